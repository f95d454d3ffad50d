/*
 * Builds a settings page of three cards: subtitle look, libvlc options per playlist, and live
 * reconnect. Each card keeps a snapshot of what is stored, and its footer is pending while the
 * widgets differ from that snapshot. Saving writes the store first and renews the snapshot only on
 * success; restoring defaults only fills the widgets, so nothing is stored until the user saves.
 * Subtitle and reconnect settings load in the constructor, while the libvlc options arrive with
 * setPlaylist. Widgets must be built before values are applied or texts translated, because the
 * change handlers and retranslate() use them without null checks.
 */
#include "ovui/settings/playersettingspanel.h"

#include "app/quit.h"
#include "app/restart.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/colorpickerfield.h"
#include "ovui/kit/combowheelguard.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/keyvalueeditor.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/stepperfield.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/private/panelparts.h"
#include "ovui/settings/subtitlepreview.h"
#include "player/engines/vlcoptions.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ovui {

// The number runs against the label: 20 is "Smaller" and 8 is "Larger". The number is what gets
// stored and the label is only shown, so labels may change freely, but changing a number orphans
// styles saved with it. Keep 16 in the table, since applySubtitleStyle falls back to it.
const std::array<SubtitleChoice, 5> kSubtitleSizeChoices{{
    {20, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Smaller")},
    {18, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Small")},
    {16, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Normal")},
    {12, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Large")},
    {8, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Larger")},
}};
// Keep the entry 4: applySubtitleStyle selects it when a stored thickness matches no entry here.
const std::array<SubtitleChoice, 4> kSubtitleOutlineChoices{{
    {0, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "None")},
    {2, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Thin")},
    {4, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Normal")},
    {6, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Thick")},
}};
// The entry 0 means no box and is also the fallback for a stored opacity that matches no entry, so
// a stored 100 shows as "None", not as the nearest step.
const std::array<SubtitleChoice, 4> kSubtitleBackgroundChoices{{
    {0, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "None")},
    {80, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Light")},
    {140, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Medium")},
    {220, QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Strong")},
}};

namespace {

namespace parts = settings_panel;

// Must equal the context in the QT_TRANSLATE_NOOP marks, because the table labels are looked up at
// run time under this name. On a mismatch the lookup finds nothing and the English source text is
// shown.
constexpr const char *kContext = "ovui::PlayerSettingsPanel";
constexpr int kComboWidth = 220;
constexpr int kToastMs = 3000;
// The pause between a successful relaunch and quitting this instance.
constexpr int kQuitDelayMs = 200;
const QString kFontIcon = QStringLiteral(":/icons/languages.svg");

// These values index both kRowTexts and m_rows, so the order here, the order of the table and its
// size of 12 must change together. DelayRow is 11, the last valid index.
enum RowIndex : int {
    CustomRow = 0, FontRow, SizeRow, TextColorRow, OutlineRow, OutlineColorRow, BoxRow, BoxColorRow,
    MediaRow, ReconnectRow, AttemptsRow, DelayRow
};

// One entry per RowIndex value, in the same order: title, description, then the longer info text,
// or nullptr where the row has none. The strings are only marked here; they are translated when a
// row is built and again in retranslate().
const std::array<parts::RowText, 12> kRowTexts{{
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Use custom styling"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel",
                       "Override VLC defaults with font, size, color, outline, and background."),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel",
                       "Off keeps VLC's built-in subtitle styling. Turn on only if you want to customize text "
                       "subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.")},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Font"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Typeface used for text-based subtitles."), nullptr},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Size"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Relative subtitle size on the video."), nullptr},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Text color"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Foreground color for rendered subtitle text."), nullptr},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Text outline"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Border around letters for readability on bright scenes."),
     nullptr},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Outline color"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Color of the letter border."), nullptr},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Background box"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Semi-transparent box behind the subtitle line."), nullptr},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Background color"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Fill color when a background box is enabled."), nullptr},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Per-stream options"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel",
                       "libvlc options applied to every stream this playlist opens, one :key=value per row (leave "
                       "the value empty for a flag). Takes effect the next time you open a stream, no restart "
                       "needed."),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel",
                       "Advanced libVLC media options passed to every stream opened from this playlist. Use one "
                       ":key=value per line, or a flag name with no value. Wrong values can break playback; restore "
                       "defaults if unsure.")},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Auto-reconnect live streams"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel",
                       "When a live stream is interrupted, try to reopen it automatically before showing an error."),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel",
                       "If the provider drops a live stream, the player reopens the same channel a few times instead "
                       "of freezing the picture. If every attempt fails, an error is shown so you are not left "
                       "waiting.")},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Reconnect attempts"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "How many times to retry before giving up."), nullptr},
    {QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "Delay between attempts"),
     QT_TRANSLATE_NOOP("ovui::PlayerSettingsPanel", "How long to wait before each retry."), nullptr},
}};

// Decides both whether the subtitle footer is pending and whether a save does anything. A field
// added to the style must be compared here too, or changing it alone would neither enable saving
// nor be written.
bool sameStyle(const player::SubtitleStyle &a, const player::SubtitleStyle &b)
{
    return a.customEnabled == b.customEnabled && a.fontFamily == b.fontFamily && a.relFontSize == b.relFontSize &&
           a.textColor == b.textColor && a.outlineThickness == b.outlineThickness &&
           a.outlineColor == b.outlineColor && a.backgroundOpacity == b.backgroundOpacity &&
           a.backgroundColor == b.backgroundColor;
}

// Refills a list in the current language while keeping the choice by its stored number, not by its
// label or position. With "Large" selected, 12 is remembered, the items are replaced, and the item
// holding 12 is selected again under its new label.
template <std::size_t N>
void fillTable(QComboBox *combo, const std::array<SubtitleChoice, N> &table, const QString &icon)
{
    // Read before clear(), which drops the selection. An empty list has no choice to keep and uses
    // 0; on the first fill this does not matter, as the constructor applies the stored style
    // afterwards.
    const int current = combo->count() > 0 ? combo->currentData().toInt() : 0;
    // Clearing and refilling change the current index several times. Without the blocker each
    // change would run onFormChanged on a half-filled list and read wrong values.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const SubtitleChoice &choice : table)
        addTintedIconItem(combo, icon, QCoreApplication::translate(kContext, choice.label), choice.value);
    parts::selectDataOrFirst(combo, current);
}

// The item with the value, else the one with the fallback, else the first.
void selectOr(QComboBox *combo, int value, int fallback)
{
    // For example, a stored size of 14 is in no entry, so findData gives -1 and the fallback 16 is
    // tried, which selects "Normal". Index 0 is the last resort if the table has lost the fallback
    // too.
    int index = combo->findData(value);
    if (index < 0)
        index = combo->findData(fallback);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

// Keeps an invalid QColor, such as a default-constructed one, out of the style that is compared,
// previewed and saved.
QColor validOr(const QColor &colour, const QColor &fallback) { return colour.isValid() ? colour : fallback; }

} // namespace

// Builds the cards, fills them from the store, then settles enabled and pending states. The
// relaunch step is a replaceable callable, and offerRestart treats an empty one like a failed
// relaunch.
PlayerSettingsPanel::PlayerSettingsPanel(QWidget *parent)
    : QWidget(parent)
    , relaunch([] { return app::restartApplication(); })
{
    setObjectName(QStringLiteral("PlayerSettingsPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    // The order of these calls is the order of the cards on the page.
    buildSubtitleCard(layout);
    buildMediaCard(layout);
    buildReconnectCard(layout);

    // The snapshot is loaded before any widget is set, because the widgets' signals are already
    // connected and their handlers compare against it.
    m_savedStyle = player::loadSubtitleStyle();
    m_customSwitch->setChecked(m_savedStyle.customEnabled);
    applySubtitleStyle(m_savedStyle);
    updatePreview();

    m_savedReconnect = player::loadLiveReconnectSettings();
    m_reconnect->setChecked(m_savedReconnect.enabled);
    m_attempts->setValue(m_savedReconnect.maxAttempts);
    m_delay->setValue(m_savedReconnect.delayMs);

    // Set explicitly instead of relying on the signals above: a widget given the value it already
    // has need not report a change, and the dependent states would then stay unset.
    m_form->setEnabled(m_customSwitch->isChecked());
    updateReconnectEnabled();
    updateSubtitlePending();
    // No playlist is known yet, so the options card starts with nothing to save; setPlaylist works
    // this out again.
    account::setFooterPending(m_mediaFooter, false);
    updateLiveReconnectPending();

    layout->addStretch(1);
    // Runs last because it needs every card in place. It refills the lists, but each refill keeps
    // the selected data, so the stored style applied above survives.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

PlayerSettingsPanel::~PlayerSettingsPanel() = default;

// The switch sits above the form it controls. It is created first because buildAppearanceForm
// reads its state, and connected last because onFormChanged touches the form and the preview.
void PlayerSettingsPanel::buildSubtitleCard(QVBoxLayout *layout)
{
    m_subtitleSection = new Section(QString(), QStringLiteral(":/icons/captions.svg"), this);
    layout->addWidget(m_subtitleSection);
    m_customSwitch = new ToggleSwitch(m_subtitleSection->card());
    const parts::RowText &text = kRowTexts[CustomRow];
    account::makeControlRow(m_subtitleSection->cardLayout(), m_subtitleSection->card(), tr(text.title),
                            tr(text.description), m_customSwitch, false, QString(), &m_rows[CustomRow].title,
                            &m_rows[CustomRow].description, &m_rows[CustomRow].info);
    buildAppearanceForm();
    connect(m_customSwitch, &ToggleSwitch::toggled, this, [this] { onFormChanged(); });
}

// Runs once: m_formBuilt is set at the end, so a second call returns without adding duplicate
// rows. The rows, the preview and the footer go in the order they appear on the card.
void PlayerSettingsPanel::buildAppearanceForm()
{
    if (m_formBuilt || !m_subtitleSection->cardLayout())
        return;
    QWidget *card = m_subtitleSection->card();
    m_form = new QWidget(card);
    auto *formLayout = new QVBoxLayout(m_form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);

    const auto combo = [this] {
        GappedComboBox *box = parts::makeCombo(m_form, this, kComboWidth);
        // StrongFocus accepts focus by click and Tab but not by the wheel. If scrolling could
        // focus a list, it would no longer count as unfocused for the wheel guard in eventFilter,
        // and scrolling the page could change a setting.
        box->setFocusPolicy(Qt::StrongFocus);
        return box;
    };
    m_font = combo();
    m_size = combo();
    m_outline = combo();
    m_background = combo();
    m_textColor = new ColorPickerField(m_form);
    m_outlineColor = new ColorPickerField(m_form);
    m_backgroundColor = new ColorPickerField(m_form);
    // Pairs each control with its row index, so that its texts come from the same slot of
    // kRowTexts that retranslate() uses later. These rows pass no info slot, matching the nullptr
    // in the table.
    const std::array<std::pair<int, QWidget *>, 7> formRows{{{FontRow, m_font},
                                                            {SizeRow, m_size},
                                                            {TextColorRow, m_textColor},
                                                            {OutlineRow, m_outline},
                                                            {OutlineColorRow, m_outlineColor},
                                                            {BoxRow, m_background},
                                                            {BoxColorRow, m_backgroundColor}}};
    for (const auto &[row, control] : formRows) {
        const parts::RowText &text = kRowTexts.at(std::size_t(row));
        account::makeControlRow(formLayout, m_form, tr(text.title), tr(text.description), control, true, QString(),
                                &m_rows.at(std::size_t(row)).title, &m_rows.at(std::size_t(row)).description);
    }
    formLayout->addWidget(account::makeRowDivider(m_form));

    auto *previewBlock = new QWidget(m_form);
    auto *previewLayout = new QVBoxLayout(previewBlock);
    previewLayout->setContentsMargins(14, 0, 14, 0);
    previewLayout->setSpacing(8);
    m_previewCaption = new Text(QString(), Text::BodyStrong, previewBlock);
    previewLayout->addWidget(m_previewCaption);
    auto *previewHolder = new QWidget(previewBlock);
    auto *holderLayout = new QVBoxLayout(previewHolder);
    holderLayout->setContentsMargins(0, 8, 0, 8);
    holderLayout->setSpacing(0);
    m_preview = new SubtitlePreview(previewHolder);
    holderLayout->addWidget(m_preview);
    previewLayout->addWidget(previewHolder);
    formLayout->addWidget(previewBlock);

    account::makeStackedRow(m_subtitleSection->cardLayout(), card, QString(), QString(), m_form, true);
    m_subtitleFooter = account::addCardSaveFooter(m_subtitleSection->cardLayout(), card);
    parts::connectFooter(m_subtitleFooter, this, &PlayerSettingsPanel::saveSubtitleAppearance,
                         &PlayerSettingsPanel::restoreSubtitleDefaults);
    // Connected before the lists are filled, which is harmless because the fill functions block
    // the lists' signals.
    for (QComboBox *box : {static_cast<QComboBox *>(m_font), static_cast<QComboBox *>(m_size),
                           static_cast<QComboBox *>(m_outline), static_cast<QComboBox *>(m_background)})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { onFormChanged(); });
    // A colour cannot change whether the form is enabled, so this skips that part of
    // onFormChanged.
    for (ColorPickerField *picker : {m_textColor, m_outlineColor, m_backgroundColor})
        connect(picker, &ColorPickerField::changed, this, [this] {
            updatePreview();
            updateSubtitlePending();
        });

    // At this point the font list gets only "System default"; the installed families are added by
    // ensureFontFamilies when needed.
    fillFontChoices();
    fillSizeChoices();
    fillOutlineChoices();
    fillBackgroundChoices();
    m_formBuilt = true;
    m_form->setEnabled(m_customSwitch->isChecked());
}

// The editor is limited to kMaxMediaRows, the same limit that setPlaylist and mediaMatchesSaved
// apply to the stored list. All three must agree, or an untouched list would compare as changed.
void PlayerSettingsPanel::buildMediaCard(QVBoxLayout *layout)
{
    m_mediaSection = new Section(QString(), QStringLiteral(":/icons/monitor-play.svg"), this);
    QWidget *card = m_mediaSection->card();
    m_editor = new KeyValueEditor(kMaxMediaRows, card);
    const parts::RowText &text = kRowTexts[MediaRow];
    account::makeStackedRow(m_mediaSection->cardLayout(), card, tr(text.title), tr(text.description), m_editor, false,
                            &m_rows[MediaRow].title, &m_rows[MediaRow].description, &m_rows[MediaRow].info);
    m_mediaFooter = account::addCardSaveFooter(m_mediaSection->cardLayout(), card);
    parts::connectFooter(m_mediaFooter, this, &PlayerSettingsPanel::saveVlcParams,
                         &PlayerSettingsPanel::restoreVlcParamDefaults);
    connect(m_editor, &KeyValueEditor::changed, this, &PlayerSettingsPanel::updateVlcParamsPending);
    layout->addWidget(m_mediaSection);
}

// The switch controls the two steppers below it. Only its own row has an info text, so only that
// row passes a slot for the info label.
void PlayerSettingsPanel::buildReconnectCard(QVBoxLayout *layout)
{
    m_reconnectSection = new Section(QString(), QStringLiteral(":/icons/refresh-cw.svg"), this);
    QWidget *card = m_reconnectSection->card();
    QVBoxLayout *body = m_reconnectSection->cardLayout();
    m_reconnect = new ToggleSwitch(card);
    m_attempts = new StepperField(card);
    m_attempts->setRange(1, 10);
    m_attempts->setStep(1);
    m_delay = new StepperField(card);
    // Milliseconds: 500 to 10000 in steps of 500 gives 20 positions, shown by delayText as "0.5 s"
    // up to "10 s".
    m_delay->setRange(500, 10000);
    m_delay->setStep(500);
    const std::array<std::pair<int, QWidget *>, 3> rows{
        {{ReconnectRow, m_reconnect}, {AttemptsRow, m_attempts}, {DelayRow, m_delay}}};
    for (const auto &[row, control] : rows) {
        const parts::RowText &text = kRowTexts.at(std::size_t(row));
        account::RowTexts &out = m_rows.at(std::size_t(row));
        account::makeControlRow(body, card, tr(text.title), tr(text.description), control, row != ReconnectRow,
                                QString(), &out.title, &out.description, row == ReconnectRow ? &out.info : nullptr);
    }
    m_reconnectFooter = account::addCardSaveFooter(body, card);
    parts::connectFooter(m_reconnectFooter, this, &PlayerSettingsPanel::saveLiveReconnect,
                         &PlayerSettingsPanel::restoreLiveReconnectDefaults);
    connect(m_attempts, &StepperField::valueChanged, this, &PlayerSettingsPanel::updateLiveReconnectPending);
    connect(m_delay, &StepperField::valueChanged, this, &PlayerSettingsPanel::updateLiveReconnectPending);
    connect(m_reconnect, &ToggleSwitch::toggled, this, [this] {
        updateReconnectEnabled();
        updateLiveReconnectPending();
    });
    layout->addWidget(m_reconnectSection);
}

// Whole seconds drop the decimal and others get one digit: 3000 gives "3 s", 2500 gives "2.5 s".
// One digit is exact for the stepper's multiples of 500. The unit is part of the translated text,
// so a language can place or write it differently.
QString PlayerSettingsPanel::delayText(int ms)
{
    const QString seconds = ms % 1000 == 0 ? QString::number(ms / 1000) : QString::number(ms / 1000.0, 'f', 1);
    return QCoreApplication::translate("ovui::PlayerSettingsPanel", "%1 s").arg(seconds);
}

// Rewrites every visible text in place. It runs at the end of the constructor and on each language
// change, and must leave the user's unsaved input and the pending states as they are.
void PlayerSettingsPanel::retranslate()
{
    m_subtitleSection->setTitle(tr("Custom subtitle appearance"));
    m_mediaSection->setTitle(tr("Playback parameters"));
    m_reconnectSection->setTitle(tr("Live reconnect"));
    // A row whose title label was never created is skipped.
    for (std::size_t row = 0; row < kRowTexts.size(); ++row)
        if (m_rows.at(row).title)
            parts::applyRowText(m_rows.at(row), kRowTexts.at(row), kContext);
    m_previewCaption->setText(tr("Preview"));
    for (const account::CardFooter *footer : {&m_subtitleFooter, &m_mediaFooter, &m_reconnectFooter})
        account::retranslateFooter(*footer);
    // Setting the formatters again redraws the value texts in the new language.
    m_attempts->setFormatter(
        [](int n) { return QCoreApplication::translate("ovui::PlayerSettingsPanel", "%n attempt(s)", nullptr, n); });
    m_delay->setFormatter([](int ms) { return delayText(ms); });
    fillFontChoices();
    fillSizeChoices();
    fillOutlineChoices();
    fillBackgroundChoices();
    m_preview->update();
}

// Rebuilds the list around the selected family name. The installed families are listed again only
// if they were already loaded, so a language change does not trigger the slow enumeration by
// itself.
void PlayerSettingsPanel::fillFontChoices()
{
    // "System default" carries an empty string as its data, so an empty result here leads back to
    // that item.
    const QString current = m_font->count() > 0 ? m_font->currentData().toString() : QString();
    const QSignalBlocker block(m_font);
    m_font->clear();
    addTintedIconItem(m_font, kFontIcon, tr("System default"), QString());
    if (m_fontsLoaded)
        for (const QString &family : player::subtitleFontFamilies())
            addTintedIconItem(m_font, kFontIcon, family, family);
    // Family names must match exactly, including case. A family that is not in the list falls back
    // to index 0, "System default".
    const int index = m_font->findData(current, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_font->setCurrentIndex(index >= 0 ? index : 0);
}

void PlayerSettingsPanel::fillSizeChoices()
{
    fillTable(m_size, kSubtitleSizeChoices, QStringLiteral(":/icons/captions.svg"));
}

void PlayerSettingsPanel::fillOutlineChoices()
{
    fillTable(m_outline, kSubtitleOutlineChoices, QStringLiteral(":/icons/pencil.svg"));
}

void PlayerSettingsPanel::fillBackgroundChoices()
{
    fillTable(m_background, kSubtitleBackgroundChoices, QStringLiteral(":/icons/app-window.svg"));
}

// Enumerating the installed fonts is slow: only once, and only when needed.
void PlayerSettingsPanel::ensureFontFamilies()
{
    // Families are appended after "System default", so existing items keep their index and the
    // current selection stays as it was.
    if (m_fontsLoaded)
        return;
    const QSignalBlocker block(m_font);
    for (const QString &family : player::subtitleFontFamilies())
        addTintedIconItem(m_font, kFontIcon, family, family);
    m_fontsLoaded = true;
}

// Puts a style into the form but leaves the custom-styling switch to the caller. Changing a list
// runs onFormChanged while the form still mixes old and new values, so callers refresh the preview
// and the footer once more afterwards.
void PlayerSettingsPanel::applySubtitleStyle(const player::SubtitleStyle &style)
{
    // A named font can only be selected once the families are in the list. An empty name means
    // "System default", which is always there, so the slow loading is avoided.
    if (!style.fontFamily.isEmpty())
        ensureFontFamilies();
    const int font = m_font->findData(style.fontFamily, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_font->setCurrentIndex(font >= 0 ? font : 0);
    selectOr(m_size, style.relFontSize, 16);
    m_textColor->setColor(style.textColor);
    selectOr(m_outline, style.outlineThickness, 4);
    m_outlineColor->setColor(style.outlineColor);
    selectOr(m_background, style.backgroundOpacity, 0);
    m_backgroundColor->setColor(style.backgroundColor);
}

// Reads the form as it stands, even when the switch is off: the disabled controls keep their
// values, and those are compared and saved as well. Colours that are not valid become white text,
// black outline and black background.
player::SubtitleStyle PlayerSettingsPanel::currentSubtitleStyle() const
{
    player::SubtitleStyle style;
    style.customEnabled = m_customSwitch->isChecked();
    style.fontFamily = m_font->currentData().toString();
    style.relFontSize = m_size->currentData().toInt();
    style.outlineThickness = m_outline->currentData().toInt();
    style.backgroundOpacity = m_background->currentData().toInt();
    style.textColor = validOr(m_textColor->color(), Qt::white);
    style.outlineColor = validOr(m_outlineColor->color(), Qt::black);
    style.backgroundColor = validOr(m_backgroundColor->color(), Qt::black);
    return style;
}

void PlayerSettingsPanel::onFormChanged()
{
    m_form->setEnabled(m_customSwitch->isChecked());
    updatePreview();
    updateSubtitlePending();
}

// The preview forces custom styling on, so it shows the chosen look even while the switch is off.
// This changes a local copy only and never reaches the comparison or the store.
void PlayerSettingsPanel::updatePreview()
{
    player::SubtitleStyle style = currentSubtitleStyle();
    style.customEnabled = true;
    m_preview->setSubtitleStyle(style);
}

void PlayerSettingsPanel::updateSubtitlePending()
{
    account::setFooterPending(m_subtitleFooter, !sameStyle(currentSubtitleStyle(), m_savedStyle));
}

// Fills in a default-constructed style with the switch off. Since m_savedStyle stays as it is, the
// footer is pending only if the stored style differs from the defaults.
void PlayerSettingsPanel::restoreSubtitleDefaults()
{
    m_customSwitch->setChecked(false);
    applySubtitleStyle(player::SubtitleStyle());
    m_form->setEnabled(false);
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("subtitle appearance reset pending save");
    updatePreview();
    updateSubtitlePending();
}

// An unchanged style returns early, so it causes neither a write nor a restart prompt.
void PlayerSettingsPanel::saveSubtitleAppearance()
{
    const player::SubtitleStyle style = currentSubtitleStyle();
    if (sameStyle(style, m_savedStyle))
        return;
    // On failure the snapshot is left alone, so the footer stays pending and the user can try
    // again with the input intact.
    if (!player::saveSubtitleStyle(style)) {
        parts::reportNotSaved(this);
        return;
    }
    m_savedStyle = style;
    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("subtitle appearance saved enabled=%1").arg(parts::flagText(style.customEnabled));
    // Clears the footer before the restart question appears, since the style is already stored
    // whatever the answer is.
    updateSubtitlePending();
    offerRestart();
}

// Choosing "Later" just returns: the style is stored and applies at the next start. If the
// relaunch fails, the app keeps running and the user is asked to reopen it by hand.
void PlayerSettingsPanel::offerRestart()
{
    const bool now = MessageDialog::ask(
        this, tr("Restart required"),
        tr("Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?"),
        MessageDialog::Information, tr("Restart now"), tr("Later"));
    if (!now)
        return;
    if (relaunch && relaunch()) {
        qCInfo(logger::lcSystem()).noquote() << QStringLiteral("restarting app for subtitle styling");
        // Set before the quit is scheduled, so that it is already in place when quitting begins.
        qApp->setProperty("orvanto/restarting", true);
        // The timer is tied to qApp and not to this panel: with the panel as context, destroying
        // it within the 200 ms would cancel the quit and leave two instances running.
        QTimer::singleShot(kQuitDelayMs, qApp, [] { app::quitApplication(); });
        return;
    }
    qCWarning(logger::lcSystem()).noquote()
        << QStringLiteral("app relaunch failed after subtitle styling change prompting manual restart");
    Toast::show(this, tr("Please close and reopen the app manually."), Toast::Warning, kToastMs);
}

// Switches the options card to another playlist and replaces any unsaved rows. With an empty id
// the card is disabled and keeps its old rows, but its footer is not pending and saving does
// nothing.
void PlayerSettingsPanel::setPlaylist(const QString &publicId)
{
    m_publicId = publicId;
    m_mediaSection->setEnabled(!publicId.isEmpty());
    if (!publicId.isEmpty()) {
        // The snapshot keeps the full stored list while the editor gets at most kMaxMediaRows of
        // it. It is set first, so a change signal from the editor compares against the new
        // playlist's list.
        m_savedMedia = player::loadPlaylistVlcParams(publicId);
        m_editor->setPairs(m_savedMedia.mid(0, kMaxMediaRows));
    }
    updateVlcParamsPending();
}

// The editor shows at most 20 rows: a longer stored list is clean while the
// rows shown equal its first 20, so opening the tab never cuts it.
bool PlayerSettingsPanel::mediaMatchesSaved() const
{
    return m_editor->pairs() == m_savedMedia.mid(0, kMaxMediaRows);
}

void PlayerSettingsPanel::updateVlcParamsPending()
{
    account::setFooterPending(m_mediaFooter, !m_publicId.isEmpty() && !mediaMatchesSaved());
}

void PlayerSettingsPanel::restoreVlcParamDefaults()
{
    // Only the editor changes. The snapshot still holds the stored list, so the footer is pending
    // if the defaults differ from it.
    m_editor->setPairs(player::defaultVlcMediaParams());
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("per-stream vlc params reset pending save");
    updateVlcParamsPending();
}

// Writes exactly what the editor holds, so stored rows beyond its limit are dropped by a save,
// though never by just viewing the list. No restart is offered, because the options apply to the
// next stream opened.
void PlayerSettingsPanel::saveVlcParams()
{
    if (m_publicId.isEmpty() || mediaMatchesSaved())
        return;
    const Pairs pairs = m_editor->pairs();
    if (!player::savePlaylistVlcParams(m_publicId, pairs)) {
        parts::reportNotSaved(this);
        return;
    }
    // Compared from now on, so the footer clears. After a failed write this line is not reached
    // and the rows stay pending.
    m_savedMedia = pairs;
    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("per-stream vlc params saved publicId=%1 count=%2").arg(m_publicId).arg(pairs.size());
    updateVlcParamsPending();
}

// Turning reconnect off only disables the steppers. Their values stay, still count as changes and
// are saved with the switch.
void PlayerSettingsPanel::updateReconnectEnabled()
{
    const bool on = m_reconnect->isChecked();
    m_attempts->setEnabled(on);
    m_delay->setEnabled(on);
}

void PlayerSettingsPanel::updateLiveReconnectPending()
{
    // saveLiveReconnect repeats this comparison on the same three fields. A new setting has to be
    // added to both, or the footer and the save would disagree.
    const bool pending = m_reconnect->isChecked() != m_savedReconnect.enabled ||
                         m_attempts->value() != m_savedReconnect.maxAttempts ||
                         m_delay->value() != m_savedReconnect.delayMs;
    account::setFooterPending(m_reconnectFooter, pending);
}

// Nothing is stored here. The last calls run even if the setters reported no change, so the
// enabled and pending states match the values just set.
void PlayerSettingsPanel::restoreLiveReconnectDefaults()
{
    const player::LiveReconnectSettings defaults;
    m_reconnect->setChecked(defaults.enabled);
    m_attempts->setValue(defaults.maxAttempts);
    m_delay->setValue(defaults.delayMs);
    updateReconnectEnabled();
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("live reconnect reset pending save");
    updateLiveReconnectPending();
}

void PlayerSettingsPanel::saveLiveReconnect()
{
    player::LiveReconnectSettings now;
    now.enabled = m_reconnect->isChecked();
    now.maxAttempts = m_attempts->value();
    now.delayMs = m_delay->value();
    if (now.enabled == m_savedReconnect.enabled && now.maxAttempts == m_savedReconnect.maxAttempts &&
        now.delayMs == m_savedReconnect.delayMs)
        return;
    if (!player::saveLiveReconnectSettings(now)) {
        parts::reportNotSaved(this);
        return;
    }
    // Renewed only after a successful write, so a failed save leaves the footer pending.
    m_savedReconnect = now;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("live reconnect saved enabled=%1 maxAttempts=%2 delay=%3ms")
                                                .arg(parts::flagText(now.enabled))
                                                .arg(now.maxAttempts)
                                                .arg(now.delayMs);
    updateLiveReconnectPending();
    Toast::show(this, tr("Live reconnect settings saved."), Toast::Success, kToastMs);
}

// Watches the lists for two things: the first use of the font list, and the wheel.
bool PlayerSettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the list handles the event, so the families are in place when a click
    // opens it; FocusIn covers keyboard use. The event is not consumed here, so the click still
    // opens the list.
    if (watched == m_font && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn))
        ensureFontFamilies();
    // Here the wheel over an unfocused list goes nowhere: neither the list nor the page moves.
    if (guardComboWheel(watched, event, ComboWheel::Swallow))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace ovui

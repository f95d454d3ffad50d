/*
 * Builds a card of four tabbed pages laid over the video: aspect and crop, picture adjustment,
 * deinterlacing and equalizer. It applies nothing to the video itself: user input leaves as
 * signals, and current values come in through the setters, which move the controls. The controls
 * hold the only copy of the combo values, so the getters read them back from there. An idle timer
 * starts when the card is shown and dismisses it on running out; pointer movement over the card
 * and the handlers that call restartIdle() start it afresh. Visible texts are set in
 * retranslate(), which runs at the end of construction and again on a language change.
 */
#include "player/overlays/videosettingsoverlay.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/seekbar.h"
#include "ovui/kit/tabbar.h"
#include "player/engines/enginechoice.h"
#include "player/overlays/equalizerpanel.h"
#include "player/overlays/playertimers.h"
#include "player/overlays/private/overlaysizing.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace player {

namespace {

// Both times, in milliseconds, pass through timerInterval() before a timer is started with them.
constexpr int kIdleMs = 10000;
constexpr int kBadgeMs = 1100;

// Picture rows in order: option, slider maximum (100 = factor 1.0).
struct PictureRow {
    // Key of the slider and its caption in the card's maps, and the option number sent with
    // videoAdjustChanged().
    int option;
    // In hundredths of the factor, so 200 lets the user go up to 2.0 and 300 up to 3.0.
    int maximum;
    // Untranslated source text; the macro only marks it for extraction, and retranslate() does the
    // lookup.
    const char *caption;
};
constexpr PictureRow kPictureRows[] = {
    {VideoSettingsOverlay::Brightness, 200, QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "Brightness")},
    {VideoSettingsOverlay::Contrast, 200, QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "Contrast")},
    {VideoSettingsOverlay::Saturation, 300, QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "Saturation")},
    {VideoSettingsOverlay::Gamma, 200, QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "Gamma")},
};

struct Item {
    const char *text;
    // False for texts such as "16:9" or "Yadif" that read the same in every language; they are
    // shown as written and retranslate() does not touch them.
    bool translated;
    // The value the card's signals and getters pass on; the text is for display only.
    QVariant data;
};

// Entries keep the order of the list, and retranslate() later addresses the translated ones by
// index. Whoever inserts or moves an entry must adjust the indexes there too.
void fill(QComboBox *combo, std::initializer_list<Item> items)
{
    for (const Item &item : items) {
        combo->addItem(item.translated ? QCoreApplication::translate("player::VideoSettingsOverlay", item.text)
                                       : QString::fromUtf8(item.text),
                       item.data);
        combo->setItemData(combo->count() - 1, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
}

// A value that is not on offer falls back to the first entry, so an aspect ratio of "3:2" is shown
// as "Default". setCurrentIndex() does not emit activated(), so a value pushed in by a setter is
// not sent out again as a user choice.
void selectData(QComboBox *combo, const QVariant &data)
{
    const int at = combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(at >= 0 ? at : 0);
}

int roundScaled(double px, double scale)
{
    return int(std::lround(px * scale));
}

} // namespace

// The order matters at the end: styleCombos() and retranslate() dereference the badge, the tab
// bar, the combos and the captions, so they can run only once all pages are built. The sizes given
// here are unscaled; onMetricsChanged() replaces them.
VideoSettingsOverlay::VideoSettingsOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("VideoSettingsOverlay"));
    // Without tracking, Qt delivers move events only while a button is held, and plain hovering
    // would not keep the card open.
    setMouseTracking(true);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(16, 14, 16, 14);
    root->setSpacing(6);

    QHBoxLayout *header = makeCardHeader(this, &m_title);
    m_savedBadge = new QLabel(this);
    m_savedBadge->setObjectName(QStringLiteral("videoSettingsSaved"));
    m_savedBadge->setFont(typography::semibold11());
    // Stays hidden until showSaved(); pressing the save button alone does not bring it up.
    m_savedBadge->hide();
    header->addWidget(m_savedBadge, 0, Qt::AlignVCenter);
    m_restoreButton = makeHeaderIconButton(QStringLiteral(":/icons/rotate-ccw.svg"), 26, QString());
    m_restoreButton->setObjectName(QStringLiteral("videoSettingsRestore"));
    header->addWidget(m_restoreButton, 0, Qt::AlignVCenter);
    m_saveButton = makeHeaderIconButton(QStringLiteral(":/icons/save.svg"), 26, QString());
    m_saveButton->setObjectName(QStringLiteral("videoSettingsSave"));
    header->addWidget(m_saveButton, 0, Qt::AlignVCenter);
    m_closeButton = makeCloseButton(26);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    root->addLayout(header);
    // Both header buttons only send a request. The controls stay as they are here, so restored
    // defaults become visible when they are pushed back through the setters.
    connect(m_restoreButton, &ovui::IconButton::clicked, this, [this] {
        qCInfo(logger::lcPlayer()) << "video settings restore defaults requested";
        emit restoreDefaultsRequested();
        restartIdle();
    });
    connect(m_saveButton, &ovui::IconButton::clicked, this, [this] {
        qCInfo(logger::lcPlayer()) << "video settings save requested";
        emit saveRequested();
        restartIdle();
    });

    m_tabBar = new ovui::TabBar(this);
    m_tabBar->setObjectName(QStringLiteral("videoSettingsTabs"));
    m_tabBar->setVariant(ovui::TabBar::OverVideo);
    m_tabBar->setSizing(ovui::TabBar::Equal);
    m_tabBar->setBarHeight(32);
    m_tabBar->setFont(typography::semibold11());
    root->addWidget(m_tabBar);

    m_pages = new QStackedWidget(this);
    m_pages->setStyleSheet(QStringLiteral("background: transparent;"));
    root->addWidget(m_pages, 1);
    // Tabs and pages are matched by position. The order of the addWidget() calls on the stack must
    // therefore equal the order of the names in retranslate(): aspect, picture, deinterlace,
    // equalizer.
    connect(m_tabBar, &ovui::TabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_pages->count())
            m_pages->setCurrentIndex(index);
        restartIdle();
    });

    // Aspect page.
    m_aspect = makeCombo("videoSettingsAspect");
    // The first entry carries an empty string, which stands for no forced ratio and is logged as
    // "default". It must stay first, as selectData() falls back to index 0.
    fill(m_aspect, {{QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "Default"), true, QString()},
                    {"16:9", false, QStringLiteral("16:9")},
                    {"4:3", false, QStringLiteral("4:3")},
                    {"1:1", false, QStringLiteral("1:1")},
                    {"16:10", false, QStringLiteral("16:10")},
                    {"2.21:1", false, QStringLiteral("2.21:1")},
                    {"2.35:1", false, QStringLiteral("2.35:1")},
                    {"2.39:1", false, QStringLiteral("2.39:1")},
                    {"5:4", false, QStringLiteral("5:4")}});
    m_crop = makeCombo("videoSettingsCrop");
    fill(m_crop, {{QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "None"), true, QString()},
                  {QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "Fill"), true, QStringLiteral("fill")},
                  {"16:9", false, QStringLiteral("16:9")},
                  {"4:3", false, QStringLiteral("4:3")},
                  {"2.35:1", false, QStringLiteral("2.35:1")}});
    m_aspectCaption = makeCaption();
    m_cropCaption = makeCaption();
    m_pages->addWidget(makeComboPage(m_aspectCaption, m_aspect, m_cropCaption, m_crop));
    // activated() reports choices by the user only, including a repeated pick of the current
    // entry. With currentIndexChanged() the setters would trigger this as well.
    connect(m_aspect, &QComboBox::activated, this, [this](int index) {
        const QString ratio = m_aspect->itemData(index).toString();
        qCDebug(logger::lcPlayer()).noquote()
            << QStringLiteral("video settings aspect ratio=%1").arg(ratio.isEmpty() ? QStringLiteral("default") : ratio);
        emit aspectRatioSelected(ratio);
        restartIdle();
    });
    connect(m_crop, &QComboBox::activated, this, [this](int index) {
        const QString crop = m_crop->itemData(index).toString();
        qCDebug(logger::lcPlayer()).noquote()
            << QStringLiteral("video settings crop=%1").arg(crop.isEmpty() ? QStringLiteral("none") : crop);
        emit cropSelected(crop);
    });

    // Picture page.
    auto *picture = new QWidget(m_pages);
    auto *pictureColumn = new QVBoxLayout(picture);
    pictureColumn->setContentsMargins(0, 4, 0, 0);
    pictureColumn->setSpacing(8);
    // Read once while building, so the set of sliders is fixed for the life of the card.
    const bool vlc4 = isVlc4EngineSelected();
    for (const PictureRow &row : kPictureRows) {
        if (row.option == Gamma && vlc4)
            continue; // libVLC 4 has no gamma adjustment
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        QLabel *caption = makeCaption();
        caption->setFixedWidth(78);
        auto *slider = new VlcSeekBar(picture);
        slider->setObjectName(QStringLiteral("videoSettingsSlider%1").arg(row.option));
        slider->setSliderRange(row.maximum, 100);
        slider->setFixedHeight(20);
        slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A copy for the lambda, which runs long after the loop has moved on to other rows.
        const int option = row.option;
        // Each move first asks for picture adjustment to be switched on and then sends the value.
        // The slider counts in hundredths: position 150 goes out as 1.5, and 100 as the neutral
        // 1.0.
        connect(slider, &VlcSeekBar::sliderMoved, this, [this, option](double value) {
            emit adjustEnabledRequested();
            emit videoAdjustChanged(option, value / 100.0);
            restartIdle();
        });
        line->addWidget(caption);
        line->addWidget(slider, 1);
        pictureColumn->addLayout(line);
        // A skipped row has no entry in either map, so code that uses them must iterate the map or
        // check for null.
        m_sliders.insert(option, slider);
        m_sliderCaptions.insert(option, caption);
    }
    pictureColumn->addStretch(1);
    m_pages->addWidget(picture);

    // Deinterlace page.
    m_deinterlaceState = makeCombo("videoSettingsDeinterlace");
    // The stored numbers are what deinterlaceChanged() carries: -1 for automatic, 1 for on, 0 for
    // off.
    fill(m_deinterlaceState, {{QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "Auto"), true, -1},
                              {QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "On"), true, 1},
                              {QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "Off"), true, 0}});
    m_deinterlaceMode = makeCombo("videoSettingsFilter");
    fill(m_deinterlaceMode, {{QT_TRANSLATE_NOOP("player::VideoSettingsOverlay", "Auto"), true, QString()},
                             {"Discard", false, QStringLiteral("discard")},
                             {"Blend", false, QStringLiteral("blend")},
                             {"Mean", false, QStringLiteral("mean")},
                             {"Bob", false, QStringLiteral("bob")},
                             {"Linear", false, QStringLiteral("linear")},
                             {"X", false, QStringLiteral("x")},
                             {"Yadif", false, QStringLiteral("yadif")},
                             {"Yadif 2x", false, QStringLiteral("yadif2x")},
                             {"Phosphor", false, QStringLiteral("phosphor")},
                             {"IVTC", false, QStringLiteral("ivtc")}});
    m_stateCaption = makeCaption();
    m_modeCaption = makeCaption();
    m_pages->addWidget(makeComboPage(m_stateCaption, m_deinterlaceState, m_modeCaption, m_deinterlaceMode));
    // Both combos share one slot because the signal carries state and filter together.
    connect(m_deinterlaceState, &QComboBox::activated, this, &VideoSettingsOverlay::onDeinterlaceActivated);
    connect(m_deinterlaceMode, &QComboBox::activated, this, &VideoSettingsOverlay::onDeinterlaceActivated);

    // Equalizer page.
    auto *eqPage = new QWidget(m_pages);
    auto *eqColumn = new QVBoxLayout(eqPage);
    eqColumn->setContentsMargins(0, 0, 0, 0);
    eqColumn->setSpacing(0);
    m_equalizer = new EqualizerPanel(eqPage);
    eqColumn->addWidget(m_equalizer);
    m_pages->addWidget(eqPage);
    // The panel's four signals are relayed as signals of the card, and each relay also counts as
    // activity for the idle timer.
    connect(m_equalizer, &EqualizerPanel::enabledToggled, this, [this](bool on) {
        qCDebug(logger::lcPlayer()).noquote()
            << QStringLiteral("video settings equalizer enabled=%1").arg(on ? QStringLiteral("true") : QStringLiteral("false"));
        emit equalizerEnabledToggled(on);
        restartIdle();
    });
    connect(m_equalizer, &EqualizerPanel::presetSelected, this, [this](int index) {
        qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("video settings equalizer preset index=%1").arg(index);
        emit equalizerPresetSelected(index);
        restartIdle();
    });
    connect(m_equalizer, &EqualizerPanel::preampChanged, this, [this](float db) {
        emit equalizerPreampChanged(db);
        restartIdle();
    });
    connect(m_equalizer, &EqualizerPanel::bandChanged, this, [this](int band, float db) {
        emit equalizerBandChanged(band, db);
        restartIdle();
    });

    m_badgeTimer = new QTimer(this);
    m_badgeTimer->setObjectName(QStringLiteral("videoSettingsBadgeTimer"));
    m_badgeTimer->setSingleShot(true);
    // Only the badge is hidden when this runs out; the card itself stays open.
    connect(m_badgeTimer, &QTimer::timeout, m_savedBadge, &QWidget::hide);
    m_idleTimer = new QTimer(this);
    m_idleTimer->setObjectName(QStringLiteral("videoSettingsIdleTimer"));
    m_idleTimer->setSingleShot(true);
    connect(m_idleTimer, &QTimer::timeout, this, [this] { dismiss(); });

    styleCombos();
    theme::onAppearanceChanged(this, [this] { styleCombos(); });
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // An explicit hide keeps the card closed when its parent is shown; otherwise Qt would show it
    // along with the parent.
    hide();
}

VideoSettingsOverlay::~VideoSettingsOverlay() = default;

// The combo starts as a child of the card and is moved to its page by makeComboPage(). The name
// becomes the object name.
ovui::GappedComboBox *VideoSettingsOverlay::makeCombo(const char *name)
{
    auto *combo = new ovui::GappedComboBox(this);
    combo->setObjectName(QLatin1String(name));
    // Neither a click nor the Tab key moves the keyboard focus here, so it can stay with the card,
    // which takes it in showEvent().
    combo->setFocusPolicy(Qt::NoFocus);
    combo->setCursor(Qt::PointingHandCursor);
    combo->setMinimumHeight(32);
    combo->setFont(typography::regular11());
    // Qt ignores this limit in styles that open the list as a menu-like popup; "combobox-popup: 0"
    // in the sheet of styleCombos() makes it count.
    combo->setMaxVisibleItems(6);
    combo->popupGap = 4;
    return combo;
}

// Created without text; retranslate() fills it in, so a new caption needs a line there.
QLabel *VideoSettingsOverlay::makeCaption()
{
    auto *label = new QLabel(this);
    label->setFont(typography::regular11());
    label->setStyleSheet(overlaySecondaryLabelStyle());
    return label;
}

// Lays out two cells of equal width side by side, each with its caption above its combo.
QWidget *VideoSettingsOverlay::makeComboPage(QLabel *firstCaption, QComboBox *first, QLabel *secondCaption,
                                             QComboBox *second)
{
    auto *page = new QWidget(m_pages);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    for (auto [caption, combo] : {std::pair{firstCaption, first}, std::pair{secondCaption, second}}) {
        auto *cell = new QVBoxLayout;
        cell->setContentsMargins(0, 0, 0, 0);
        cell->setSpacing(4);
        // Caption and combo were created as children of the card. As children of the page they
        // appear and vanish with it when the stack switches.
        caption->setParent(page);
        combo->setParent(page);
        cell->addWidget(caption);
        cell->addWidget(combo);
        row->addLayout(cell, 1);
    }
    column->addLayout(row);
    // Takes up the spare height so that the row stays at the top of the page.
    column->addStretch(1);
    return page;
}

// Runs once during construction and again on each appearance change, reading the palette afresh
// because the colours are baked into the style sheets as text.
void VideoSettingsOverlay::styleCombos()
{
    const theme::Palette &pal = theme::palette();
    m_savedBadge->setStyleSheet(overlayLabelStyle(pal.chartGreen));
    // The numbered places are filled in one call in argument order: text, list background, list
    // border, hovered item, selected item, scroll handle, hovered handle. Adding a colour means
    // keeping both in step. The sheet blanks its own arrow because the icon is set separately
    // below.
    const QString sheet =
        QStringLiteral("QComboBox { background: transparent; color: %1; border: none; padding: 4px 6px; combobox-popup: 0; }"
                       "QComboBox::drop-down { width: 24px; border: none; }"
                       "QComboBox::down-arrow { image: none; width: 0px; height: 0px; }"
                       "QComboBox QAbstractItemView { background: %2; color: %1; border: 1px solid %3; border-radius: 8px;"
                       " padding: 2px; outline: none; }"
                       "QComboBox QAbstractItemView::item { padding: 2px 6px; margin: 2px 6px; border-radius: 4px;"
                       " min-height: 22px; background: transparent; }"
                       "QComboBox QAbstractItemView::item:hover { background: %4; }"
                       "QComboBox QAbstractItemView::item:selected { background: %5; }"
                       "QComboBox QAbstractItemView QScrollBar:vertical { width: 6px; margin: 2px 2px 2px 0px;"
                       " background: transparent; }"
                       "QComboBox QAbstractItemView QScrollBar::handle:vertical { background: %6; min-height: 24px;"
                       " border-radius: 3px; }"
                       "QComboBox QAbstractItemView QScrollBar::handle:vertical:hover { background: %7; }"
                       "QComboBox QAbstractItemView QScrollBar::add-line:vertical,"
                       " QComboBox QAbstractItemView QScrollBar::sub-line:vertical { height: 0px; }"
                       "QComboBox QAbstractItemView QScrollBar::add-page:vertical,"
                       " QComboBox QAbstractItemView QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(pal.videoTextPrimary, pal.videoBase, pal.videoFillMedium, pal.videoFill, pal.videoFillPressed,
                 pal.videoBorderLight, pal.videoBorderStrong);
    for (ovui::GappedComboBox *combo : {m_aspect, m_crop, m_deinterlaceState, m_deinterlaceMode}) {
        combo->setArrowIcon(QStringLiteral("chevron-down.svg"), theme::parseColor(pal.videoTextSecondary));
        combo->setColorOverride(theme::parseColor(pal.videoFill), theme::parseColor(pal.videoFillHover),
                                theme::parseColor(pal.videoFillMedium), theme::parseColor(pal.videoFillPressed),
                                theme::parseColor(pal.videoTextPrimary), 8);
        combo->setStyleSheet(sheet);
    }
}

// Replaces texts in place by index. Entry data and current selection stay untouched, so a language
// change alters no setting and sends nothing out.
void VideoSettingsOverlay::retranslate()
{
    m_title->setText(tr("Advanced Settings"));
    m_savedBadge->setText(tr("Saved"));
    m_restoreButton->setToolTip(tr("Restore defaults"));
    m_saveButton->setToolTip(tr("Save to playlist"));
    // New labels make the bar's first tab current: keep it on the page shown.
    const int page = m_pages->currentIndex();
    {
        // Blocked because the change to the first tab would otherwise reach the handler that
        // switches the page and restarts the idle timer. The block ends with this scope.
        const QSignalBlocker block(m_tabBar);
        m_tabBar->setTabs({tr("Aspect"), tr("Picture"), tr("Deinterlace"), tr("Equalizer")});
        m_tabBar->setCurrentIndex(page, false);
    }
    m_aspectCaption->setText(tr("Aspect ratio"));
    m_cropCaption->setText(tr("Crop"));
    m_stateCaption->setText(tr("Deinterlace"));
    m_modeCaption->setText(tr("Filter"));
    m_aspect->setItemText(0, tr("Default"));
    m_crop->setItemText(0, tr("None"));
    m_crop->setItemText(1, tr("Fill"));
    m_deinterlaceState->setItemText(0, tr("Auto"));
    m_deinterlaceState->setItemText(1, tr("On"));
    m_deinterlaceState->setItemText(2, tr("Off"));
    m_deinterlaceMode->setItemText(0, tr("Auto"));
    // Walks the full table, so a row without a slider finds no caption; value() then returns null
    // and the row is passed over.
    for (const PictureRow &row : kPictureRows)
        if (QLabel *caption = m_sliderCaptions.value(row.option))
            caption->setText(tr(row.caption));
    m_equalizer->retranslate();
}

// Serves both combos and reads both, whichever was used. With "On" and "Yadif" it sends 1 and
// "yadif"; the automatic filter is sent as an empty string and only logged as "auto".
void VideoSettingsOverlay::onDeinterlaceActivated()
{
    const int state = m_deinterlaceState->currentData().toInt();
    const QString mode = m_deinterlaceMode->currentData().toString();
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("video settings deinterlace state=%1 mode=%2")
                                                 .arg(state)
                                                 .arg(mode.isEmpty() ? QStringLiteral("auto") : mode);
    emit deinterlaceChanged(state, mode);
    restartIdle();
}

// Moves the selection without emitting aspectRatioSelected(). After an unknown ratio,
// aspectRatio() returns the value of the first entry, not the one passed in.
void VideoSettingsOverlay::setAspectRatio(const QString &value)
{
    selectData(m_aspect, value);
}

void VideoSettingsOverlay::setCrop(const QString &value)
{
    selectData(m_crop, value);
}

// Goes by the sliders that exist, so an option without one is ignored. An option missing from the
// hash returns to the neutral factor 1.0, position 100; a factor of 0.8 moves its slider to 80.
void VideoSettingsOverlay::setVideoAdjust(const QHash<int, double> &values)
{
    for (auto it = m_sliders.cbegin(); it != m_sliders.cend(); ++it)
        it.value()->setPosition(values.value(it.key(), 1.0) * 100.0);
}

// State and filter fall back separately: an unknown state shows "Auto" while a known filter beside
// it is still selected.
void VideoSettingsOverlay::setDeinterlace(int state, const QString &mode)
{
    selectData(m_deinterlaceState, state);
    selectData(m_deinterlaceMode, mode);
}

void VideoSettingsOverlay::setEqualizerPresetNames(const QStringList &names)
{
    m_equalizer->setPresetNames(names);
}

void VideoSettingsOverlay::setEqualizerBandFrequencies(const QList<int> &hertz)
{
    m_equalizer->setBandFrequencies(hertz);
}

// The preset is not part of this call; it comes in through setEqualizerPreset().
void VideoSettingsOverlay::setEqualizerState(bool enabled, float preamp, const QList<float> &gains)
{
    m_equalizer->setState(enabled, preamp, gains);
}

void VideoSettingsOverlay::setEqualizerPreset(int index)
{
    m_equalizer->setPreset(index);
}

void VideoSettingsOverlay::setEqualizerEnabled(bool on)
{
    m_equalizer->setEnabledState(on);
}

// To be called once the save has gone through, as the button only requests it. Starting a running
// timer begins it anew, so a second call keeps the badge up for its full time.
void VideoSettingsOverlay::showSaved()
{
    qCDebug(logger::lcPlayer()) << "video settings applied";
    m_savedBadge->show();
    m_badgeTimer->start(timerInterval(kBadgeMs));
}

// Takes the badge away at once instead of waiting for its timer; calling it with no badge showing
// changes nothing.
void VideoSettingsOverlay::withdrawSaved()
{
    m_badgeTimer->stop();
    m_savedBadge->hide();
}

QString VideoSettingsOverlay::aspectRatio() const
{
    return m_aspect->currentData().toString();
}

QString VideoSettingsOverlay::crop() const
{
    return m_crop->currentData().toString();
}

int VideoSettingsOverlay::deinterlaceState() const
{
    return m_deinterlaceState->currentData().toInt();
}

QString VideoSettingsOverlay::deinterlaceMode() const
{
    return m_deinterlaceMode->currentData().toString();
}

// Asks for the badge's own hidden flag. isVisible() would also be false whenever the card itself
// is closed.
bool VideoSettingsOverlay::isSavedBadgeVisible() const
{
    return !m_savedBadge->isHidden();
}

int VideoSettingsOverlay::currentPage() const
{
    return m_pages->currentIndex();
}

// Grows the card slowly with the area, within limits that follow the UI scale. At scale 1, an area
// 1000 wide and 800 high gives 545 by 291: 500 plus 15% of 300, and 260 plus 13% of 240, cut to a
// whole number.
void VideoSettingsOverlay::fitToArea(const QSize &available)
{
    // Keeps an empty or invalid area from producing a fixed size of zero or less.
    const int w = std::max(1, available.width());
    const int h = std::max(1, available.height());
    const double s = uiScale();
    const int wLo = roundScaled(500, s), wHi = roundScaled(600, s);
    const int hLo = roundScaled(260, s), hHi = roundScaled(320, s);
    // Both limits are capped at the available width, so the card never exceeds it: 400 gives 400.
    // At scale 1, a width of 1920 computes 683 and is held at 600.
    const int width = clampToRange(wLo + int(0.15 * double(w - 700)), std::min(w, wLo), std::min(w, wHi));
    const int height = clampToRange(hLo + int(0.13 * double(h - 560)), std::min(h, hLo), std::min(h, hHi));
    setFixedWidth(width);
    setFixedHeight(height);
    updateGeometry();
}

// Starting a running single-shot timer resets it, so the countdown runs from the latest activity.
void VideoSettingsOverlay::restartIdle()
{
    m_idleTimer->start(timerInterval(kIdleMs));
}

void VideoSettingsOverlay::onShown()
{
    restartIdle();
}

// A timer left running would call dismiss() on a card that is already closed.
void VideoSettingsOverlay::onHidden()
{
    m_idleTimer->stop();
}

// QWidget's handler leaves the event ignored, so it still travels on to the parent after counting
// as activity here.
void VideoSettingsOverlay::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    restartIdle();
}

void VideoSettingsOverlay::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
    restartIdle();
}

// Covers the pointer arriving over the card, before any movement inside it.
void VideoSettingsOverlay::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    restartIdle();
}

void VideoSettingsOverlay::showEvent(QShowEvent *event)
{
    OverlayCard::showEvent(event);
    // Done on every show, so that key presses go to the card and not to the widget that had the
    // focus before.
    setFocus(Qt::OtherFocusReason);
}

// Reapplies the fonts and sizes from the constructor in scaled form. The base numbers, such as 32
// for the bar and 78 for the captions, appear in both places and must be changed together.
void VideoSettingsOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_title->setFont(scaledFont(typography::semibold14()));
    m_savedBadge->setFont(scaledFont(typography::semibold11()));
    m_tabBar->setFont(scaledFont(typography::semibold11()));
    m_tabBar->setBarHeight(scaled(32));
    for (QLabel *caption : {m_aspectCaption, m_cropCaption, m_stateCaption, m_modeCaption})
        caption->setFont(scaledFont(typography::regular11()));
    for (QComboBox *combo : {static_cast<QComboBox *>(m_aspect), static_cast<QComboBox *>(m_crop),
                             static_cast<QComboBox *>(m_deinterlaceState), static_cast<QComboBox *>(m_deinterlaceMode)}) {
        combo->setFont(scaledFont(typography::regular11()));
        combo->setMinimumHeight(scaled(32));
    }
    // Iterating the maps covers just the rows that were built, and as_const keeps the loop from
    // detaching a shared hash.
    for (QLabel *caption : std::as_const(m_sliderCaptions)) {
        caption->setFont(scaledFont(typography::regular11()));
        caption->setFixedWidth(scaled(78));
    }
    for (VlcSeekBar *slider : std::as_const(m_sliders))
        slider->setFixedHeight(scaled(20));
}

// The page stack has a transparent background, so the card painted here shows through behind the
// controls.
void VideoSettingsOverlay::paintEvent(QPaintEvent *)
{
    paintCard(kCardFillAlpha, kCardRingAlpha);
}

} // namespace player

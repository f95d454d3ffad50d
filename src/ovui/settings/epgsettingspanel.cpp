/*
 * Edits one playlist's program guide settings and shows the live state of its guide download.
 * Edits change widgets and draft members; the pending checks compare these with m_saved, the
 * values last loaded or saved, and each of the two footers writes its own card. setPlaylist()
 * brings in the settings, bindGuide() the guide manager and database. Manager signals set m_phase
 * and m_busy, from which setRefreshing() and refreshStatusChip() rebuild the button, progress bar
 * and chip, while refreshGuideStatus() reads the stored times and counts.
 */
#include "ovui/settings/epgsettingspanel.h"

#include "guide/epgmanager.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/combowheelguard.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/private/panelparts.h"
#include "storage/playlistdb.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace ovui {

namespace {

using iptv::playlist_settings::EpgSettings;
namespace parts = settings_panel;

// Hours in either direction: setShiftHours() clamps to -23..23 and the stepper disables the button
// at the end it has reached.
constexpr int kShiftLimit = 23;
// Seconds. It is both the countdown used when the guide gives no wait of its own and the limit
// above which the failed chip counts in minutes.
constexpr int kRetrySeconds = 60;
constexpr int kComboWidth = 220;
constexpr int kMaxUrlLength = 500;

// These two values travel as segment data and are stored in the playlist's settings, so they stay
// untranslated. Changing one would leave settings saved earlier without a matching segment.
const QString kInternal = QStringLiteral("internal");
const QString kExternal = QStringLiteral("external");

using parts::RowText;

// QT_TRANSLATE_NOOP only marks the text for extraction. These constants are built before main(),
// so the translation itself has to wait for tr() or applyRowText().
const RowText kManualRefresh = {
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Manual refresh"),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Force re-download now."),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Force the player to re-download the program guide for this "
                                                "playlist, even if the cache hasn't expired yet.")};
const RowText kFetching = {
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Enable EPG fetching"),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Download program guide data for this playlist."),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Master switch for this playlist. When off the app stops "
                                                "downloading new program guide data but keeps anything already "
                                                "cached.")};
const RowText kSource = {
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "EPG source"),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Where this playlist's program guide comes from."),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Provider EPG uses the guide served by your provider. XMLTV URL "
                                                "downloads guide data from a separate file you specify. Changing "
                                                "the source discards stale cache on the next refresh.")};
// This row has no fixed title beside its description, because updateSourceTexts() picks the title
// from the selected source.
const char *const kAddressDescription = QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Used when source is XMLTV URL.");
const RowText kInterval = {
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Refresh interval"),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "How often this device redownloads the guide."),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Minimum wait before this device automatically re-downloads the "
                                                "program guide in the background. Manual refresh can always fetch "
                                                "sooner.")};
const RowText kShift = {
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Time shift"),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Offset every programme time by this many hours."),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Shifts every programme start and end time by the chosen offset. "
                                                "Use when guide times are consistently early or late compared to "
                                                "what actually airs.")};
const RowText kNowPlaying = {
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Show now-playing on channel cards"),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Current programme under each title."),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Display the current programme name and a thin progress bar under "
                                                "each live channel's title.")};
const RowText kTimeDisplay = {
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "EPG time display"),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Timezone for programme times."),
    QT_TRANSLATE_NOOP("ovui::EpgSettingsPanel", "Auto follows your system's timezone. Override only if the provider "
                                                "publishes times in a fixed timezone that differs from yours.")};

// One MB here is 1024 * 1024 bytes, shown with one decimal: 1572864 bytes give "1.5".
QString megabytes(qint64 bytes) { return QString::number(double(bytes) / 1048576.0, 'f', 1); }

// HexRgb yields #rrggbb and drops any alpha, so a translucent role comes out opaque.
QString colorName(const QString &role) { return theme::parseColor(role).name(QColor::HexRgb); }

// The provider's guide address with its credentials masked, for showing.
QString maskedGuideUrl(const QString &address)
{
    // An empty result leaves the address field empty, so its placeholder can show.
    if (address.isEmpty())
        return {};
    QUrl url(address);
    const QString masked = QStringLiteral("***");
    // Checked first because setting a password on an address without one would add a part that was
    // never there.
    if (!url.password().isEmpty())
        url.setPassword(masked);
    QUrlQuery query(url);
    for (const QString &key : {QStringLiteral("username"), QStringLiteral("password")}) {
        if (!query.hasQueryItem(key))
            continue;
        // Each occurrence gets its own masked item, so a repeated key stays repeated. Items are
        // removed and appended again, which can change their order: "password=x&type=a" becomes
        // "type=a&password=***".
        const int count = query.allQueryItemValues(key).size();
        query.removeAllQueryItems(key);
        for (int i = 0; i < count; ++i)
            query.addQueryItem(key, masked);
    }
    url.setQuery(query);
    return url.toString();
}

} // namespace

// The cards must be built before retranslate(), which uses their sections, rows and controls
// without checking most of them for null. The clock timer is only prepared here; showEvent()
// starts it.
EpgSettingsPanel::EpgSettingsPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EpgSettingsPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    buildUpdatesCard(layout);
    buildEpgCard(layout);
    buildDisplayCard(layout);
    layout->addStretch(1);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &EpgSettingsPanel::tickDeviceClock);
    connect(m_refreshButton, &QPushButton::clicked, this, &EpgSettingsPanel::onRefreshClicked);

    // More than captions: this first call also gives the source control its segments and fills
    // both combo boxes, which the builders leave without choices.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

EpgSettingsPanel::~EpgSettingsPanel() = default;

QLabel *EpgSettingsPanel::lastUpdateValue() const { return m_lastUpdate; }
QLabel *EpgSettingsPanel::nextUpdateValue() const { return m_nextUpdate; }
QLabel *EpgSettingsPanel::cachedValue() const { return m_cached; }
QLabel *EpgSettingsPanel::chipText() const { return m_chipText; }
QLabel *EpgSettingsPanel::deviceClockLine() const { return m_deviceClock; }

// Builds the status rows, the refresh button and the progress strip. The title labels are
// collected in row members so that retranslate() can set them again later.
void EpgSettingsPanel::buildUpdatesCard(QVBoxLayout *layout)
{
    m_updatesSection = new Section(QString(), QStringLiteral(":/icons/cloud-download.svg"), this);
    QVBoxLayout *body = m_updatesSection->cardLayout();
    QWidget *card = m_updatesSection->card();
    buildStatusChipRow(body, card);

    account::makeValueRow(body, card, tr("Last update"), &m_lastUpdate, true, &m_lastUpdateRow.title);
    account::makeValueRow(body, card, tr("Next update"), &m_nextUpdate, true, &m_nextUpdateRow.title);
    account::makeValueRow(body, card, tr("Cached"), &m_cached, true, &m_cachedRow.title);

    m_refreshButton = new Button(tr("Refresh now"), Button::Solid, Button::Small);
    m_refreshButton->setObjectName(QStringLiteral("EpgRefreshButton"));
    m_refreshButton->setCursor(Qt::PointingHandCursor);
    m_refreshButton->setFocusPolicy(Qt::NoFocus);
    // Stays off until setRefreshing() finds a refresh running, or fetching enabled together with
    // an available source.
    m_refreshButton->setEnabled(false);
    account::makeControlRow(body, card, tr(kManualRefresh.title), tr(kManualRefresh.description), m_refreshButton,
                            true, QString(), &m_refreshRow.title, &m_refreshRow.description, &m_refreshRow.info);

    auto *strip = new QWidget(card);
    // The strip is 13 high, the 3 of the bar plus the bottom margin of 10, and keeps that height
    // while the bar is hidden. The card therefore does not jump when a refresh starts or ends.
    strip->setFixedHeight(13);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(14, 0, 14, 10);
    stripLayout->setSpacing(0);
    m_progress = new ProgressBar(strip);
    m_progress->setBarHeight(3);
    m_progress->setTrackVisible(false);
    m_progress->setIndeterminate(true);
    m_progress->hide();
    stripLayout->addWidget(m_progress);
    body->addWidget(strip);
    layout->addWidget(m_updatesSection);
}

// The dot's style sheet is bound to a function that asks chipColor() again at each restyle, so a
// tone change needs no new style sheet, just theme::restyle().
void EpgSettingsPanel::buildStatusChipRow(QVBoxLayout *body, QWidget *card)
{
    auto *row = new QWidget(card);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(14, 10, 14, 10);
    rowLayout->setSpacing(8);
    m_chipDot = new QLabel(row);
    m_chipDot->setObjectName(QStringLiteral("EpgStatusDot"));
    m_chipDot->setFixedSize(8, 8);
    m_chipDot->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(m_chipDot, [this] {
        // A radius of 4 is half the dot's size of 8, which makes it a circle.
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }").arg(chipColor()).arg(4);
    });
    rowLayout->addWidget(m_chipDot, 0, Qt::AlignVCenter);
    m_chipText = new Text(QString(), Text::Body, Text::Muted, row);
    m_chipText->setObjectName(QStringLiteral("EpgStatusText"));
    rowLayout->addWidget(m_chipText, 1, Qt::AlignVCenter);
    body->addWidget(row);

    m_countdownTimer = new QTimer(this);
    m_countdownTimer->setInterval(1000);
    connect(m_countdownTimer, &QTimer::timeout, this, &EpgSettingsPanel::countdownTick);
    // Runs from construction on and is not tied to show and hide events as the clock timer is, so
    // the retry count keeps going down while the panel is out of view.
    m_countdownTimer->start();
    // Runs before the other two cards exist, so refreshStatusChip() must not touch their controls.
    refreshStatusChip();
}

// Each control reports edits through updateGuidePending(). That method does nothing while
// m_loading is set, which lets setPlaylist() push values through the same controls without marking
// the card as edited.
void EpgSettingsPanel::buildEpgCard(QVBoxLayout *layout)
{
    m_epgSection = new Section(QString(), QStringLiteral(":/icons/calendar.svg"), this);
    QVBoxLayout *body = m_epgSection->cardLayout();
    QWidget *card = m_epgSection->card();

    m_fetching = new ToggleSwitch;
    m_fetching->setObjectName(QStringLiteral("EpgFetchingSwitch"));
    account::makeControlRow(body, card, tr(kFetching.title), tr(kFetching.description), m_fetching, false, QString(),
                            &m_fetchingRow.title, &m_fetchingRow.description, &m_fetchingRow.info);
    connect(m_fetching, &ToggleSwitch::toggled, this, [this](bool checked) {
        // Greys the dependent rows at once, but the refresh button and the chip go by
        // m_saved.enabled and so follow after a save.
        setFetchingEnabled(checked);
        updateGuidePending();
    });

    m_source = new SegmentedControl;
    m_source->setObjectName(QStringLiteral("EpgSourceControl"));
    // The whole row is kept, not just the control, because setPlaylist() hides it for playlists
    // without a provider guide.
    m_sourceRow = account::makeControlRow(body, card, tr(kSource.title), tr(kSource.description), m_source, true,
                                          QString(), &m_sourceRowTexts.title, &m_sourceRowTexts.description,
                                          &m_sourceRowTexts.info);
    connect(m_source, &SegmentedControl::valueChanged, this, [this] {
        applySourceMode();
        updateGuidePending();
    });

    m_address = parts::makeUnlabelledField(kMaxUrlLength);
    m_address->setObjectName(QStringLiteral("EpgAddressField"));
    m_addressRowWidget = account::makeStackedRow(body, card, tr("Custom XMLTV URL"), tr(kAddressDescription),
                                                 m_address, true, &m_addressRow.title, &m_addressRow.description);
    // textEdited fires for typing and not for setText(). This keeps the masked provider address
    // that applySourceMode() puts in the field from ever becoming the draft.
    connect(m_address->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        // Trimmed here so that blanks around the address do not count as a change against the
        // saved one.
        m_customUrlDraft = text.trimmed();
        updateGuidePending();
    });

    m_refreshCombo = parts::makeCombo(nullptr, this, kComboWidth);
    parts::fitToLongestItem(m_refreshCombo, kComboWidth);
    m_refreshCombo->setObjectName(QStringLiteral("EpgRefreshCombo"));
    account::makeControlRow(body, card, tr(kInterval.title), tr(kInterval.description), m_refreshCombo, true,
                            QString(), &m_intervalRow.title, &m_intervalRow.description, &m_intervalRow.info);
    connect(m_refreshCombo, &QComboBox::currentIndexChanged, this, [this] { updateGuidePending(); });

    m_shiftStepper = buildShiftStepper();
    account::makeControlRow(body, card, tr(kShift.title), tr(kShift.description), m_shiftStepper, true, QString(),
                            &m_shiftRow.title, &m_shiftRow.description, &m_shiftRow.info);

    m_guideFooter = account::addCardSaveFooter(body, card);
    parts::connectFooter(m_guideFooter, this, &EpgSettingsPanel::saveGuide, &EpgSettingsPanel::restoreGuideDefaults);
    layout->addWidget(m_epgSection);
}

// These settings have their own footer, so saving them leaves unsaved edits in the guide card
// pending, and the other way round.
void EpgSettingsPanel::buildDisplayCard(QVBoxLayout *layout)
{
    m_displaySection = new Section(QString(), QStringLiteral(":/icons/eye.svg"), this);
    QVBoxLayout *body = m_displaySection->cardLayout();
    QWidget *card = m_displaySection->card();

    m_nowPlaying = new ToggleSwitch;
    m_nowPlaying->setObjectName(QStringLiteral("EpgNowPlayingSwitch"));
    account::makeControlRow(body, card, tr(kNowPlaying.title), tr(kNowPlaying.description), m_nowPlaying, false,
                            QString(), &m_nowPlayingRow.title, &m_nowPlayingRow.description, &m_nowPlayingRow.info);
    connect(m_nowPlaying, &ToggleSwitch::toggled, this, [this] { updateDisplayPending(); });

    m_timezoneCombo = parts::makeCombo(nullptr, this, kComboWidth);
    parts::fitToLongestItem(m_timezoneCombo, kComboWidth);
    m_timezoneCombo->setObjectName(QStringLiteral("EpgTimezoneCombo"));
    account::makeControlRow(body, card, tr(kTimeDisplay.title), tr(kTimeDisplay.description), m_timezoneCombo, true,
                            QString(), &m_timezoneRow.title, &m_timezoneRow.description, &m_timezoneRow.info);
    connect(m_timezoneCombo, &QComboBox::currentIndexChanged, this, [this] { updateDisplayPending(); });

    m_deviceClock = new Text(QString(), Text::BodySmall, Text::Subtle, card);
    m_deviceClock->setObjectName(QStringLiteral("EpgDeviceClock"));
    m_deviceClock->setContentsMargins(14, 0, 14, 10);
    body->addWidget(m_deviceClock);

    m_displayFooter = account::addCardSaveFooter(body, card);
    parts::connectFooter(m_displayFooter, this, &EpgSettingsPanel::saveDisplay,
                         &EpgSettingsPanel::restoreDisplayDefaults);
    layout->addWidget(m_displaySection);
}

// Returns the stepper without a parent; buildEpgCard() hands it to the row. The buttons and the
// label must all exist before the closing setShiftHours(0), which updates the three of them.
QWidget *EpgSettingsPanel::buildShiftStepper()
{
    auto *stepper = new QWidget;
    stepper->setObjectName(QStringLiteral("AccountShiftStepper"));
    // Lets a plain QWidget paint the background and border given by the style sheet.
    stepper->setAttribute(Qt::WA_StyledBackground);
    stepper->setFixedSize(140, 32);
    theme::bindStyleSheet(stepper, [] {
        const theme::Palette &p = theme::palette();
        // Each arg() call fills the lowest markers still open, so the order of the calls matters:
        // the first takes %1 and %2, the number 8 takes %3 and the last pair takes %4 and %5.
        return QStringLiteral("QWidget#AccountShiftStepper {  background: %1; border: 1px solid %2; border-radius: "
                              "%3px;}QWidget#AccountShiftStepper:disabled {  background: %4; border-color: %5;}")
            .arg(p.surface, p.border)
            .arg(8)
            .arg(p.backgroundAlt, p.borderSubtle);
    });
    auto *row = new QHBoxLayout(stepper);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(0);

    const auto makeButton = [stepper](const QString &text, const QString &name) {
        auto *button = new QPushButton(text, stepper);
        button->setObjectName(name);
        button->setFixedSize(28, 28);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(typography::semibold15());
        theme::bindStyleSheet(button, [] {
            const theme::Palette &p = theme::palette();
            return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }"
                                  "QPushButton:hover { color: %2; }QPushButton:disabled { color: %3; }")
                .arg(p.textPrimary, theme::accent().base, p.textDisabled);
        });
        return button;
    };
    m_shiftMinus = makeButton(QStringLiteral("-"), QStringLiteral("AccountShiftMinus"));
    m_shiftLabel = new QLabel(stepper);
    m_shiftLabel->setObjectName(QStringLiteral("AccountShiftValue"));
    m_shiftLabel->setAlignment(Qt::AlignCenter);
    m_shiftLabel->setFont(typography::semibold13());
    theme::bindStyleSheet(m_shiftLabel, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QLabel { color: %1; background: transparent; }"
                              "QLabel:disabled { color: %2; background: transparent; }")
            .arg(p.textPrimary, p.textDisabled);
    });
    m_shiftPlus = makeButton(QStringLiteral("+"), QStringLiteral("AccountShiftPlus"));
    row->addWidget(m_shiftMinus);
    row->addWidget(m_shiftLabel, 1);
    row->addWidget(m_shiftPlus);

    // The handlers pass the next value unchecked because setShiftHours() clamps it. They also call
    // updateGuidePending() themselves, since setShiftHours() does not.
    connect(m_shiftMinus, &QPushButton::clicked, this, [this] {
        setShiftHours(m_shiftHours - 1);
        updateGuidePending();
    });
    connect(m_shiftPlus, &QPushButton::clicked, this, [this] {
        setShiftHours(m_shiftHours + 1);
        updateGuidePending();
    });
    setShiftHours(0);
    return stepper;
}

// The one place that changes m_shiftHours, so the value, the label and the buttons stay in step.
// From 23, a request for 24 is clamped back to 23 and the plus button stays disabled.
void EpgSettingsPanel::setShiftHours(int hours)
{
    m_shiftHours = std::clamp(hours, -kShiftLimit, kShiftLimit);
    updateShiftLabel();
    m_shiftMinus->setEnabled(m_shiftHours > -kShiftLimit);
    m_shiftPlus->setEnabled(m_shiftHours < kShiftLimit);
}

// Only positive values need an added sign: 3 gives "+3 h", 0 gives "0 h", and -2 gives "-2 h"
// because the number brings its own minus.
void EpgSettingsPanel::updateShiftLabel()
{
    if (m_shiftLabel)
        m_shiftLabel->setText(tr("%1%2 h").arg(m_shiftHours >= 1 ? QStringLiteral("+") : QString()).arg(m_shiftHours));
}

// Runs once at the end of construction and again at each language change. Unsaved edits must
// survive it, so it works from the controls and the draft and never reloads the stored settings.
void EpgSettingsPanel::retranslate()
{
    m_updatesSection->setTitle(tr("Updates"));
    m_epgSection->setTitle(tr("Program guide"));
    m_displaySection->setTitle(tr("Display"));

    m_lastUpdateRow.title->setText(tr("Last update"));
    m_nextUpdateRow.title->setText(tr("Next update"));
    m_cachedRow.title->setText(tr("Cached"));
    // The class name serves as the translation context and has to equal the
    // "ovui::EpgSettingsPanel" written in the marked texts. If the class is renamed or moved to
    // another namespace, those strings must follow or the lookups fail.
    const auto rowTexts = [](const account::RowTexts &row, const RowText &text) {
        parts::applyRowText(row, text, staticMetaObject.className());
    };
    rowTexts(m_refreshRow, kManualRefresh);
    rowTexts(m_fetchingRow, kFetching);
    rowTexts(m_sourceRowTexts, kSource);
    // The title of this row is left to updateSourceTexts(), as it depends on the source.
    if (m_addressRow.description)
        m_addressRow.description->setText(tr(kAddressDescription));
    rowTexts(m_intervalRow, kInterval);
    rowTexts(m_shiftRow, kShift);
    rowTexts(m_nowPlayingRow, kNowPlaying);
    rowTexts(m_timezoneRow, kTimeDisplay);

    {
        // Putting the same source back is not an edit.
        const QSignalBlocker block(m_source);
        const QVariant source = m_source->currentValue();
        m_source->setSegments({tr("Provider EPG"), tr("XMLTV URL")}, {kInternal, kExternal});
        // The value is invalid when nothing was selected before, and then there is nothing to put
        // back.
        if (source.isValid())
            m_source->setCurrentValue(source);
    }
    // Has to follow the block above, because the texts depend on the selection restored there.
    updateSourceTexts();
    account::retranslateFooter(m_guideFooter);
    account::retranslateFooter(m_displayFooter);
    fillRefreshChoices();
    fillTimezoneChoices();
    updateShiftLabel();

    // Sets the caption alone; whether the button is enabled and the bar visible does not depend on
    // the language.
    if (m_busy)
        m_refreshButton->setText(tr("Cancel"));
    else
        m_refreshButton->setText(storedStatusFailed() ? tr("Try again") : tr("Refresh now"));

    refreshStatusChip();
    refreshGuideStatus();
    tickDeviceClock();
    updateGuidePending();
    updateDisplayPending();
}

// The item data has to be in hours: refreshGuideStatus() multiplies it by 3600 and saveGuide()
// stores it as refreshHours.
void EpgSettingsPanel::fillRefreshChoices()
{
    parts::fillIntervalChoices(m_refreshCombo, account::kGuideRefreshChoices, &account::guideRefreshLabel);
}

// The item data is the offset in minutes, the unit of tzOffsetMinutes. Selection and comparison go
// by this data, so the translated labels are free to change.
void EpgSettingsPanel::fillTimezoneChoices()
{
    parts::refill(m_timezoneCombo, [this] {
        for (const account::TimezoneChoice &row : account::kTimezoneChoices)
            addTintedIconItem(m_timezoneCombo, QStringLiteral(":/icons/clock.svg"),
                              account::timezoneLabel(row.offsetMinutes), row.offsetMinutes);
    });
}

// Loads a playlist's settings into the controls. With an empty id the panel is just disabled and
// the controls keep their old contents; both save methods refuse an empty id as well. Without
// apiMode there is no provider guide to choose, so the source is forced to external and its row
// hidden.
void EpgSettingsPanel::setPlaylist(const QString &publicId, bool apiMode)
{
    m_publicId = publicId;
    m_apiMode = apiMode;
    if (publicId.isEmpty()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // The setters below fire the same signals as user edits. Without this flag the pending checks
    // would compare m_saved with controls that are only partly filled.
    m_loading = true;

    m_saved = iptv::playlist_settings::loadEpg(publicId);
    // Changes the copy in memory only. As the control is set from the same value, a playlist
    // stored as "internal" does not open with a pending edit.
    if (!apiMode)
        m_saved.source = kExternal;
    m_sourceRow->setVisible(apiMode);
    m_fetching->setChecked(m_saved.enabled);
    m_nowPlaying->setChecked(m_saved.showOnCards);
    m_source->setCurrentValue(m_saved.source);
    // Must come before applySourceMode(), which copies the draft into the address field.
    m_customUrlDraft = m_saved.url;
    applySourceMode();
    parts::selectDataOrFirst(m_refreshCombo, m_saved.refreshHours);
    parts::selectDataOrFirst(m_timezoneCombo, m_saved.tzOffsetMinutes);
    setShiftHours(m_saved.shiftHours);
    setFetchingEnabled(m_saved.enabled);
    m_loading = false;

    updateGuidePending();
    updateDisplayPending();
    // Must come before setRefreshing(): both write the last update label, and "Downloading…" or a
    // status message has to win over the stored time.
    refreshGuideStatus();
    setRefreshing(m_busy, m_statusMessage);
    refreshStatusChip();
}

// Attaches the panel to a guide manager and its database; either may be null, and the panel
// deletes neither. The connections to the previous manager are dropped first, so binding again
// does not make the handlers run twice or react to the old manager.
void EpgSettingsPanel::bindGuide(guide::EpgManager *manager, storage::PlaylistDb *store)
{
    for (const QMetaObject::Connection &c : std::as_const(m_guideConnections))
        disconnect(c);
    m_guideConnections.clear();
    m_guide = manager;
    m_store = store;
    m_busy = false;

    if (manager) {
        using guide::EpgManager;
        m_guideConnections << connect(manager, &EpgManager::started, this, [this] {
            m_phase = Phase::Downloading;
            setRefreshing(true, QString());
            refreshStatusChip();
        });
        m_guideConnections << connect(manager, &EpgManager::completed, this, [this] {
            m_phase = Phase::Idle;
            // Without this an earlier "Canceled" would come back at the next setRefreshing() call
            // that passes m_statusMessage.
            m_statusMessage.clear();
            setRefreshing(false, QString());
            // Needed after setRefreshing(), which leaves the label at its last progress text when
            // the message is empty.
            refreshGuideStatus();
            refreshStatusChip();
        });
        m_guideConnections << connect(manager, &EpgManager::failed, this, [this](const QString &message) {
            m_phase = Phase::Failed;
            m_statusMessage.clear();
            m_retryCountdown = retrySeconds(); // the wait this failure set
            // The error goes straight to the label and is not kept in m_statusMessage; later
            // updates take it from the status in the database.
            setRefreshing(false, message);
            refreshStatusChip();
        });
        m_guideConnections << connect(manager, &EpgManager::canceled, this, [this] {
            m_phase = Phase::Idle;
            // Kept in the member, unlike a failure text, so that setPlaylist() and
            // setFetchingEnabled() show it again when they call setRefreshing().
            m_statusMessage = tr("Canceled");
            setRefreshing(false, m_statusMessage);
            refreshStatusChip();
        });
        m_guideConnections << connect(manager, &EpgManager::progress, this,
                                      [this](qlonglong received, qlonglong total) {
                                          showDownloadProgress(received, total);
                                          // With an unknown size (total below 1) the phase stays
                                          // Downloading however much arrives. With a known size, 5
                                          // of 10 bytes is still Downloading and 10 of 10 is
                                          // Writing.
                                          m_phase = (total < 1 || received < total) ? Phase::Downloading
                                                                                    : Phase::Writing;
                                          refreshStatusChip();
                                      });
        m_guideConnections << connect(manager, &EpgManager::saveProgress, this,
                                      [this](int done, int total) { showSaveProgress(done, total); });
        // The stored guide replaced or discarded: the counts follow.
        m_guideConnections << connect(manager, &EpgManager::onAirChanged, this, [this] { refreshGuideStatus(); });
        m_guideConnections << connect(manager, &EpgManager::periodicTick, this, [this] {
            // Starts the countdown over at each periodic check, since countdownTick() stops at
            // zero and never restarts it.
            m_retryCountdown = retrySeconds();
            refreshStatusChip();
        });
        // A refresh that began before the binding has already sent its started signal, so its
        // state has to be asked for.
        if (manager->isInFlight())
            m_busy = true;
    }
    m_retryCountdown = retrySeconds();
    // The provider address shown in the field comes from the manager, so it has to be read again
    // after a change of manager.
    applySourceMode();
    setRefreshing(m_busy, m_statusMessage);
    refreshGuideStatus();
    refreshStatusChip();
}

int EpgSettingsPanel::retrySeconds() const
{
    // Until the next periodic check, or longer while failures hold it back.
    const qint64 held = m_guide ? m_guide->retryInSecs() : 0;
    // A held time of 300 gives 300; zero, or no manager, gives 60. The cap is applied in 64 bits
    // before the cast, so a huge wait cannot wrap to a negative int.
    return held > 0 ? int(std::min<qint64>(held, std::numeric_limits<int>::max())) : kRetrySeconds;
}

// One button both starts and cancels. The manager is asked as well as m_busy, because m_busy
// follows signals and can lag behind. Nothing in the panel changes here; the manager's signals
// bring the new state.
void EpgSettingsPanel::onRefreshClicked()
{
    if (!m_guide)
        return;
    if (m_busy || m_guide->isInFlight())
        m_guide->cancel();
    else
        m_guide->refreshNow();
}

// Covers both a missing and a closed database; the status and count reads in this class go through
// this check first.
bool EpgSettingsPanel::storeOpen() const { return m_store && m_store->isOpen(); }

// Reads the stored status afresh at each call, and answers false when no database is open.
bool EpgSettingsPanel::storedStatusFailed() const
{
    return storeOpen() && m_store->epgStatus().status == QLatin1String("failed");
}

bool EpgSettingsPanel::sourceAvailable() const { return m_guide && m_guide->isAttached() && m_guide->hasSource(); }

QString EpgSettingsPanel::selectedSource() const { return m_source->currentValue().toString(); }

// Programmes come first in the arguments but second in the text: 12000 programmes on 85 channels
// read "85 ch  /  12,000 pg" in an English locale. With no programmes it gives a dash, whatever
// the channel count.
QString EpgSettingsPanel::formatCacheCounts(int programmes, int channels)
{
    if (programmes <= 0)
        return QStringLiteral("-");
    const QLocale locale;
    return tr("%1 ch  /  %2 pg").arg(locale.toString(channels), locale.toString(programmes));
}

// Fills the three status values from the database. The cases are tested in order: no open
// database, update in progress, failed, nothing downloaded, and last a dated guide. During an
// update or after a failure the counts are still shown, as an earlier guide may remain in the
// cache.
void EpgSettingsPanel::refreshGuideStatus()
{
    if (!m_lastUpdate || !m_cached)
        return;
    const QString dash = QStringLiteral("-");
    if (!storeOpen()) {
        m_lastUpdate->setText(dash);
        m_nextUpdate->setText(dash);
        m_cached->setText(dash);
        return;
    }
    const storage::PlaylistDb::EpgStatus status = m_store->epgStatus();
    const int programmes = m_store->epgProgrammeCount();
    const int channels = m_store->epgDistinctChannelCount();
    const QString counts = formatCacheCounts(programmes, channels);
    if (status.status == QLatin1String("in_progress")) {
        m_lastUpdate->setText(tr("Updating now…"));
        m_nextUpdate->setText(dash);
        m_cached->setText(counts);
        return;
    }
    if (status.status == QLatin1String("failed")) {
        const QString error = status.lastError.isEmpty() ? tr("unknown error") : status.lastError;
        m_lastUpdate->setText(tr("Failed · %1").arg(error));
        m_nextUpdate->setText(dash);
        m_cached->setText(counts);
        return;
    }
    // A time without any programmes counts as not downloaded, so an empty guide never shows an
    // update date.
    if (status.lastUpdatedAt < 1 || programmes < 1) {
        m_lastUpdate->setText(tr("Not downloaded yet"));
        m_nextUpdate->setText(dash);
        m_cached->setText(dash);
        return;
    }
    m_lastUpdate->setText(account::formatDateTimeShort(QDateTime::fromSecsSinceEpoch(status.lastUpdatedAt)));
    // Read from the combo box, so an interval not yet saved counts as soon as this method runs. An
    // empty combo box gives 0, which is raised to 1 hour; 24 stands in while the box does not
    // exist.
    const int interval = std::max(1, m_refreshCombo ? m_refreshCombo->currentData().toInt() : 24);
    // Seconds since the epoch: a guide stored at 1000000 with an interval of 6 hours is due at
    // 1000000 + 21600 = 1021600. The 64-bit cast keeps the product from being computed as int.
    const qint64 next = status.lastUpdatedAt + qint64(interval) * 3600;
    const QString nextText = account::formatDateTimeShort(QDateTime::fromSecsSinceEpoch(next));
    // Once the time has passed it stays visible behind "Due now", so the user can see how long the
    // update has been due.
    m_nextUpdate->setText(QDateTime::currentSecsSinceEpoch() < next ? nextText : tr("Due now · %1").arg(nextText));
    m_cached->setText(counts);
}

// Reads the palette at each call, so a restyle after a theme change picks up the new colours.
// Neutral leaves the switch and gets the colour at the end.
QString EpgSettingsPanel::chipColor() const
{
    const theme::Palette &p = theme::palette();
    switch (m_chipTone) {
    case ChipTone::Downloading:
        return colorName(p.infoSolid);
    case ChipTone::Writing:
        return colorName(p.warningSolid);
    case ChipTone::Failed:
        return colorName(p.dangerSolid);
    case ChipTone::UpToDate:
        return colorName(p.successSolid);
    case ChipTone::Neutral:
        break;
    }
    return colorName(p.neutralSolid);
}

// Works out the chip's text and tone by precedence: fetching switched off comes first, then a
// missing source, and only then the phase. The first test uses the saved value, so flipping the
// switch changes nothing here until it is saved.
void EpgSettingsPanel::refreshStatusChip()
{
    if (!m_chipDot || !m_chipText)
        return;
    // A failure recorded in the database overrides an idle phase, so it shows even if this panel
    // never received the failed signal. m_phase itself is left alone.
    Phase effective = m_phase;
    if (effective == Phase::Idle && storedStatusFailed())
        effective = Phase::Failed;

    QString text;
    ChipTone tone = ChipTone::Neutral;
    if (!m_saved.enabled) {
        text = tr("Cache sync disabled");
    } else if (!sourceAvailable()) {
        text = tr("Waiting for an EPG source");
    } else {
        switch (effective) {
        case Phase::Downloading:
            text = tr("Downloading guide data…");
            tone = ChipTone::Downloading;
            break;
        case Phase::Writing:
            text = tr("Writing to local cache…");
            tone = ChipTone::Writing;
            break;
        // Minutes are rounded up: 61 seconds give (61 + 59) / 60 = 2 min, and 120 also give 2. At
        // 60 or below the seconds are shown.
        case Phase::Failed:
            // A guide that keeps failing waits minutes between attempts.
            if (m_retryCountdown > kRetrySeconds)
                text = tr("Last sync failed · retrying in %1 min").arg((m_retryCountdown + 59) / 60);
            else
                text = tr("Last sync failed · retrying in %1s").arg(std::max(0, m_retryCountdown));
            tone = ChipTone::Failed;
            break;
        case Phase::Idle:
            text = tr("Cache up to date");
            tone = ChipTone::UpToDate;
            break;
        }
    }
    // This method runs every second from the countdown, so the dot is restyled only when its tone
    // really changes.
    if (tone != m_chipTone) {
        m_chipTone = tone;
        theme::restyle(m_chipDot);
    }
    m_chipText->setText(text);
}

// Counts down in every phase, not just after a failure, and stops at zero. A new value comes from
// a failure, a periodic check or bindGuide().
void EpgSettingsPanel::countdownTick()
{
    if (m_retryCountdown > 0)
        --m_retryCountdown;
    refreshStatusChip();
}

// Switches button, progress bar and label between running and idle. With busy false and an empty
// message the last update label is not touched, so a caller that wants the stored time back must
// call refreshGuideStatus().
void EpgSettingsPanel::setRefreshing(bool busy, const QString &message)
{
    m_busy = busy;
    if (busy)
        m_progress->setIndeterminate(true);
    m_progress->setVisible(busy);
    if (busy) {
        m_refreshButton->setText(tr("Cancel"));
        // Enabled without looking at the settings, so a running refresh can be canceled even if
        // fetching was switched off or the source went away meanwhile.
        m_refreshButton->setEnabled(true);
        m_lastUpdate->setText(tr("Downloading…"));
        return;
    }
    m_refreshButton->setText(storedStatusFailed() ? tr("Try again") : tr("Refresh now"));
    // Goes by the saved switch, not the one on screen, so a refresh cannot be started on an edit
    // that has not been saved.
    m_refreshButton->setEnabled(m_saved.enabled && sourceAvailable());
    if (!message.isEmpty())
        m_lastUpdate->setText(message);
}

// Takes the state shown by the switch, saved or not, and enables the rows that depend on it. The
// switch itself is left out, or it could not be turned on again.
void EpgSettingsPanel::setFetchingEnabled(bool enabled)
{
    m_sourceRow->setEnabled(enabled);
    m_addressRowWidget->setEnabled(enabled);
    m_refreshCombo->setEnabled(enabled);
    m_shiftStepper->setEnabled(enabled);
    setRefreshing(m_busy, m_statusMessage);
    refreshStatusChip();
}

// One field serves two purposes: an editable custom address, or a read-only view of the
// provider's. The typed address is kept in m_customUrlDraft, so switching to the provider and back
// brings it back.
void EpgSettingsPanel::applySourceMode()
{
    if (!m_source || !m_address)
        return;
    if (selectedSource() == kExternal) {
        m_address->setReadOnly(false);
        // Written only when it differs, so applying the same mode again leaves the field as it is.
        if (m_address->text() != m_customUrlDraft)
            m_address->setText(m_customUrlDraft);
    } else {
        m_address->setReadOnly(true);
        // The masked address goes into the field and never into the draft, so saving cannot store
        // the asterisks as an address. Without a manager the field is empty.
        m_address->setText(m_guide ? maskedGuideUrl(m_guide->internalSourceUrl()) : QString());
    }
    updateSourceTexts();
}

void EpgSettingsPanel::updateSourceTexts()
{
    const bool external = selectedSource() == kExternal;
    if (m_addressRow.title)
        m_addressRow.title->setText(external ? tr("Custom XMLTV URL") : tr("Provider EPG URL"));
    m_address->setHelperText(external ? tr("Supported formats: .xml, .xml.gz, .gz")
                                      : tr("Read-only, provided by your provider."));
    m_address->setPlaceholderText(tr("https://guide.example.com/epg.xml.gz"));
}

// Compares the guide card with m_saved instead of counting edits, so moving the shift from 0 to 1
// and back to 0 clears the pending state again. The address is compared through the draft, because
// in provider mode the field holds the masked text. The null checks cover signals that arrive
// before the card is complete.
void EpgSettingsPanel::updateGuidePending()
{
    if (m_loading || !m_fetching || !m_source || !m_address || !m_refreshCombo)
        return;
    const bool pending = m_fetching->isChecked() != m_saved.enabled || selectedSource() != m_saved.source ||
                         m_customUrlDraft != m_saved.url ||
                         m_refreshCombo->currentData().toInt() != m_saved.refreshHours ||
                         m_shiftHours != m_saved.shiftHours;
    // Without a playlist there is nothing to save to, so the footer never shows as pending.
    account::setFooterPending(m_guideFooter, pending && !m_publicId.isEmpty());
}

void EpgSettingsPanel::updateDisplayPending()
{
    if (m_loading || !m_nowPlaying || !m_timezoneCombo)
        return;
    const bool pending = m_nowPlaying->isChecked() != m_saved.showOnCards ||
                         m_timezoneCombo->currentData().toInt() != m_saved.tzOffsetMinutes;
    account::setFooterPending(m_displayFooter, pending && !m_publicId.isEmpty());
}

// Writes the guide card. The stored settings are loaded again and only the five guide fields
// replaced, so the display settings keep their stored values even while the other card has unsaved
// edits. If writing fails, m_saved is unchanged and the card stays pending, ready for another try.
void EpgSettingsPanel::saveGuide()
{
    if (m_publicId.isEmpty())
        return;
    EpgSettings settings = iptv::playlist_settings::loadEpg(m_publicId);
    settings.enabled = m_fetching->isChecked();
    // Applies the same rule as setPlaylist(): without a provider guide the stored source is
    // external, whatever the hidden control says.
    settings.source = m_apiMode ? selectedSource() : kExternal;
    settings.url = m_customUrlDraft.trimmed();
    settings.refreshHours = m_refreshCombo->currentData().toInt();
    settings.shiftHours = m_shiftHours;
    if (!iptv::playlist_settings::saveEpg(m_publicId, settings)) {
        settings_panel::reportNotSaved(this);
        return;
    }
    // The guide address is kept out of this line, since it can carry a user name and password.
    qCInfo(logger::lcEpg()).noquote()
        << QStringLiteral("program guide saved publicId=%1 enabled=%2 source=%3 refresh=%4 shift=%5")
               .arg(m_publicId, parts::flagText(settings.enabled), settings.source)
               .arg(settings.refreshHours)
               .arg(settings.shiftHours);
    // Reached only after a successful write. The two display fields are left for saveDisplay() to
    // update.
    m_saved.enabled = settings.enabled;
    m_saved.source = settings.source;
    m_saved.url = settings.url;
    m_saved.refreshHours = settings.refreshHours;
    m_saved.shiftHours = settings.shiftHours;
    updateGuidePending();
    // Sent after m_saved is up to date, so a handler that calls back into the panel meets the new
    // values.
    emit configChanged();
    // A new interval moves the next update time, and a handler of the signal may have changed the
    // guide's source, so the status is read after it.
    refreshGuideStatus();
    setRefreshing(m_busy, m_statusMessage);
    refreshStatusChip();
}

// The counterpart of saveGuide() for the display card, with the same reload before writing. It
// refreshes no status, because neither value affects the chip, the times or the counts.
void EpgSettingsPanel::saveDisplay()
{
    if (m_publicId.isEmpty())
        return;
    EpgSettings settings = iptv::playlist_settings::loadEpg(m_publicId);
    settings.showOnCards = m_nowPlaying->isChecked();
    settings.tzOffsetMinutes = m_timezoneCombo->currentData().toInt();
    if (!iptv::playlist_settings::saveEpg(m_publicId, settings)) {
        settings_panel::reportNotSaved(this);
        return;
    }
    qCInfo(logger::lcEpg()).noquote() << QStringLiteral("display settings saved publicId=%1 cards=%2 tz=%3")
                                             .arg(m_publicId, parts::flagText(settings.showOnCards))
                                             .arg(settings.tzOffsetMinutes);
    m_saved.showOnCards = settings.showOnCards;
    m_saved.tzOffsetMinutes = settings.tzOffsetMinutes;
    updateDisplayPending();
    emit configChanged();
}

// Puts defaults into the controls only; m_saved and the stored settings stay as they are until the
// user saves. The footer then shows pending if a default differs from what is saved.
void EpgSettingsPanel::restoreGuideDefaults()
{
    const EpgSettings defaults;
    m_fetching->setChecked(true);
    // Without a provider guide the default source does not apply, so external is selected as in
    // setPlaylist().
    m_source->setCurrentValue(m_apiMode ? defaults.source : kExternal);
    m_customUrlDraft.clear();
    parts::selectDataIfPresent(m_refreshCombo, defaults.refreshHours);
    setShiftHours(0);
    // Called directly because the source may not have changed, and the cleared draft still has to
    // reach the field.
    applySourceMode();
    // Called directly so the rows are enabled even when the switch was already on and reports no
    // change.
    setFetchingEnabled(true);
    qCInfo(logger::lcEpg()).noquote() << "program guide reset pending save";
    updateGuidePending();
}

void EpgSettingsPanel::restoreDisplayDefaults()
{
    m_nowPlaying->setChecked(true);
    parts::selectDataIfPresent(m_timezoneCombo, account::kAutoTimezone);
    qCInfo(logger::lcEpg()).noquote() << "display settings reset pending save";
    updateDisplayPending();
}

// The percentage appears in the text alone; the bar stays indeterminate. With 5242880 of 10485760
// bytes the label reads 50% and 5.0 / 10.0 MB. An unknown size gives just the amount received, and
// reaching the total switches to the saving text.
void EpgSettingsPanel::showDownloadProgress(qint64 received, qint64 total)
{
    m_progress->setIndeterminate(true);
    if (total < 1)
        m_lastUpdate->setText(tr("Downloading…  ·  %1 MB").arg(megabytes(received)));
    else if (received < total)
        m_lastUpdate->setText(tr("Downloading… %1%  ·  %2 / %3 MB")
                                  .arg(received * 100 / total)
                                  .arg(megabytes(received), megabytes(total)));
    else
        m_lastUpdate->setText(tr("Saving programmes…"));
}

// Sets the phase itself, because a download of unknown size never reaches Writing through the
// progress signal. With a total of zero the label keeps its text, which also avoids dividing by
// zero.
void EpgSettingsPanel::showSaveProgress(int done, int total)
{
    m_phase = Phase::Writing;
    if (total > 0) {
        const QLocale locale;
        // Widened before multiplying: as int, the product would overflow once more than about 21
        // million programmes were done.
        m_lastUpdate->setText(tr("Writing… %1%  ·  %2 / %3 programmes")
                                  .arg(qint64(done) * 100 / total)
                                  .arg(locale.toString(done), locale.toString(total)));
    }
    refreshStatusChip();
}

// The sign is taken apart first, so the divisions work on a positive number: -12600 gives 3 hours
// and 30 minutes, written "UTC-03:30". An offset of zero counts as positive and gives "UTC+00:00".
QString EpgSettingsPanel::utcOffsetText(int offsetSeconds)
{
    const int magnitude = std::abs(offsetSeconds);
    return QStringLiteral("UTC%1%2:%3")
        .arg(offsetSeconds >= 0 ? QStringLiteral("+") : QStringLiteral("-"))
        .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
        .arg((magnitude % 3600) / 60, 2, 10, QLatin1Char('0'));
}

// The offset is taken from the current time at each tick, so a change to or from daylight saving
// shows without a restart.
void EpgSettingsPanel::tickDeviceClock()
{
    if (!m_deviceClock)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    m_deviceClock->setText(tr("Device clock: %1  (%2)")
                               .arg(now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                    utcOffsetText(now.offsetFromUtc())));
}

// Ticks once right away; otherwise the line would show an old time until the timer first fires, a
// second later.
void EpgSettingsPanel::showEvent(QShowEvent *event)
{
    m_clockTimer->start();
    tickDeviceClock();
    QWidget::showEvent(event);
}

// The clock line cannot be seen while the panel is hidden, so its timer rests until the next
// showEvent().
void EpgSettingsPanel::hideEvent(QHideEvent *event)
{
    m_clockTimer->stop();
    QWidget::hideEvent(event);
}

// Returning true stops the event before the watched object sees it; whatever guardComboWheel()
// does not claim goes on to the base class.
bool EpgSettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (guardComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace ovui

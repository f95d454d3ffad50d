/*
 * Builds the settings page of one playlist, with two ways of storing a change. Edits on the data
 * card stay in the widgets, where updatePending compares them with m_saved, and are written only
 * by savePlaylistData. The continue watching switch and the unlock choice are written as soon as
 * they change, and the widget is put back if the write fails. setPlaylist selects the playlist
 * that the later writes go to and raises m_loading while it fills the widgets, which holds back
 * updatePending and saveUnlockTimeout. Row texts are kept as source strings so that retranslate
 * can apply them again in another language.
 */
#include "ovui/settings/playlistsettingspanel.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/combowheelguard.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/private/panelparts.h"
#include "ovui/settings/private/resumeflag.h"
#include "settings/parental.h"
#include "settings/writecheck.h"
#include "storage/playlistdb.h"
#include "storage/userwriter.h"

#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ovui {

namespace {

using iptv::playlist_settings::CacheSettings;
namespace parts = settings_panel;

constexpr int kComboWidth = 220;
constexpr int kToastMs = 3000;
// Offered in addition to the "Always ask" row, which carries 0. Each number serves both as the
// item's stored data and in its label.
constexpr int kUnlockMinutes[] = {1, 5, 15, 30};

using parts::RowText;

// QT_TRANSLATE_NOOP only marks a string for extraction and leaves it in the source language; the
// lookup happens in the constructor and in retranslate. The context given here must equal the
// class name that retranslate takes from staticMetaObject, or the translation is not found. The
// three strings are, in order, the title, the description and the info text.
const RowText kIntervalText = {
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel", "Refresh interval"),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel", "How long the local catalog is considered fresh."),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel",
                      "Live channels, movies, and series stay cached on this device for the chosen window. After it "
                      "elapses, the next playlist open re-fetches from the server.")};
const RowText kRefreshOnOpenText = {
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel", "Refresh on every open"),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel", "Always re-fetch when entering this playlist."),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel",
                      "Bypasses the cache window. Use it for small playlists where freshness matters more than load "
                      "time.")};
const RowText kBackgroundText = {
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel", "Update in the background"),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel", "Open instantly from cache, then refresh quietly."),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel",
                      "When a cache already exists, the playlist opens right away and the catalog updates in the "
                      "background. A small spinner in the header shows while it runs. Unavailable when \"Refresh on "
                      "every open\" is on.")};
const RowText kContinueText = {
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel", "Continue watching"),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel",
                      "Remember where you left off in movies and episodes and offer to resume."),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel",
                      "When on, this playlist tracks your position in movies and episodes, shows progress bars, and "
                      "offers to continue. Turning it off clears the saved positions for this playlist.")};
const RowText kResumeText = {
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel", "Resume positions"),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel",
                      "Forget where you left off on every movie and episode in this playlist. Progress bars and the "
                      "resume prompt reset."),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel",
                      "Clears stored watch progress for this playlist only. Movies and episodes forget where you "
                      "stopped; the continue prompt and progress bars reset. Does not affect catalog cache or "
                      "favorites.")};
const RowText kUnlockText = {
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel", "Remember unlock for"),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel",
                      "How long a locked category stays open before the password is asked again."),
    QT_TRANSLATE_NOOP("ovui::PlaylistSettingsPanel",
                      "After you enter the parental password, locked categories in this playlist stay open for this "
                      "long without asking again. Leaving the playlist always resets it. Choose \"Always ask\" to "
                      "require the password on every locked category.")};

} // namespace

// Creates the three cards from top to bottom, keeping pointers to the row labels for later changes
// of language. The combo boxes are connected while still empty and get their items from the
// retranslate call at the end.
PlaylistSettingsPanel::PlaylistSettingsPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaylistSettingsPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    // Adds one labelled row to a card and records its label and info widgets in texts. The info
    // string is left empty here because retranslate sets it. The first row of each card passes
    // false for the divider, and later rows pass true.
    const auto row = [](Section *section, const RowText &text, QWidget *control, bool divider,
                        account::RowTexts &texts) {
        account::makeControlRow(section->cardLayout(), section->card(), tr(text.title), tr(text.description), control,
                                divider, QString(), &texts.title, &texts.description, &texts.info);
    };

    m_dataSection = new Section(QString(), QStringLiteral(":/icons/database.svg"), this);
    // The panel passes itself as the wheel filter, which is what brings this combo's events to
    // eventFilter below.
    m_refreshCombo = parts::makeCombo(nullptr, this, kComboWidth);
    m_refreshCombo->setObjectName(QStringLiteral("PlaylistRefreshCombo"));
    row(m_dataSection, kIntervalText, m_refreshCombo, false, m_intervalRow);
    connect(m_refreshCombo, &QComboBox::currentIndexChanged, this, [this] { updatePending(); });
    m_refreshOnOpen = new ToggleSwitch;
    m_refreshOnOpen->setObjectName(QStringLiteral("PlaylistRefreshOnOpenSwitch"));
    row(m_dataSection, kRefreshOnOpenText, m_refreshOnOpen, true, m_refreshOnOpenRow);
    connect(m_refreshOnOpen, &ToggleSwitch::toggled, this, [this] {
        // The rule comes first because it may switch m_background off, and the pending check has
        // to see that final state.
        applyRefreshOnOpenRule();
        updatePending();
    });
    m_background = new ToggleSwitch;
    m_background->setObjectName(QStringLiteral("PlaylistBackgroundSwitch"));
    row(m_dataSection, kBackgroundText, m_background, true, m_backgroundRow);
    connect(m_background, &ToggleSwitch::toggled, this, [this] { updatePending(); });
    m_footer = account::addCardSaveFooter(m_dataSection->cardLayout(), m_dataSection->card());
    parts::connectFooter(m_footer, this, &PlaylistSettingsPanel::savePlaylistData,
                         &PlaylistSettingsPanel::restorePlaylistDataDefaults);
    layout->addWidget(m_dataSection);

    m_watchSection = new Section(QString(), QStringLiteral(":/icons/history.svg"), this);
    m_continueWatching = new ToggleSwitch;
    m_continueWatching->setObjectName(QStringLiteral("PlaylistContinueWatchingSwitch"));
    row(m_watchSection, kContinueText, m_continueWatching, false, m_continueRow);
    connect(m_continueWatching, &ToggleSwitch::toggled, this, &PlaylistSettingsPanel::onContinueWatchingToggled);
    m_clearButton = new Button(tr("Clear watch history"), Button::Outlined, Button::Small);
    m_clearButton->setObjectName(QStringLiteral("PlaylistClearHistoryButton"));
    // No database is set yet. updateClearButton enables the button once there is one and continue
    // watching is on.
    m_clearButton->setEnabled(false);
    row(m_watchSection, kResumeText, m_clearButton, true, m_resumeRow);
    connect(m_clearButton, &QPushButton::clicked, this, &PlaylistSettingsPanel::clearWatchHistory);
    layout->addWidget(m_watchSection);

    m_parentalSection = new Section(QString(), QStringLiteral(":/icons/lock.svg"), this);
    m_unlockCombo = parts::makeCombo(nullptr, this, kComboWidth);
    m_unlockCombo->setObjectName(QStringLiteral("PlaylistUnlockCombo"));
    row(m_parentalSection, kUnlockText, m_unlockCombo, false, m_unlockRow);
    connect(m_unlockCombo, &QComboBox::currentIndexChanged, this, &PlaylistSettingsPanel::saveUnlockTimeout);
    layout->addWidget(m_parentalSection);
    layout->addStretch(1);

    // Has to come after all three cards are built, since it uses their sections, rows, button and
    // combo boxes without checking for null. It also fills both combo boxes for the first time.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

PlaylistSettingsPanel::~PlaylistSettingsPanel() = default;

// Applies every visible text again in the current language. It can run at any time after
// construction, because edits that are not yet saved survive it.
void PlaylistSettingsPanel::retranslate()
{
    m_dataSection->setTitle(tr("Playlist data"));
    m_watchSection->setTitle(tr("Watch history"));
    m_parentalSection->setTitle(tr("Parental controls"));
    const auto texts = [](const account::RowTexts &row, const RowText &text) {
        parts::applyRowText(row, text, staticMetaObject.className());
    };
    texts(m_intervalRow, kIntervalText);
    texts(m_refreshOnOpenRow, kRefreshOnOpenText);
    texts(m_backgroundRow, kBackgroundText);
    texts(m_continueRow, kContinueText);
    texts(m_resumeRow, kResumeText);
    texts(m_unlockRow, kUnlockText);
    m_clearButton->setText(tr("Clear watch history"));
    account::retranslateFooter(m_footer);
    // The item labels are translated too, so the lists are rebuilt. The refill helper keeps the
    // selected value and blocks the combo's signals, so a change of language neither stores an
    // unlock time nor alters the pending state.
    fillRefreshChoices();
    fillUnlockTimeoutChoices();
}

void PlaylistSettingsPanel::fillRefreshChoices()
{
    parts::fillIntervalChoices(m_refreshCombo, account::kContentRefreshChoices, &account::contentRefreshLabel);
}

void PlaylistSettingsPanel::fillUnlockTimeoutChoices()
{
    // Items are identified by their data in minutes and not by their label: "5 min" carries 5 and
    // "Always ask" carries 0. saveUnlockTimeout stores that number.
    parts::refill(m_unlockCombo, [this] {
        addTintedIconItem(m_unlockCombo, QStringLiteral(":/icons/lock.svg"), tr("Always ask"), 0);
        for (const int minutes : kUnlockMinutes)
            addTintedIconItem(m_unlockCombo, QStringLiteral(":/icons/timer.svg"), tr("%1 min").arg(minutes), minutes);
    });
}

void PlaylistSettingsPanel::setDatabase(storage::PlaylistDb *store)
{
    m_store = store;
    updateClearButton();
}

void PlaylistSettingsPanel::updateClearButton()
{
    // Both conditions are needed: without a database there is nothing to clear, and with continue
    // watching off the button stays disabled. Call this after either one changes.
    m_clearButton->setEnabled(m_store && m_continueWatching->isChecked());
}

void PlaylistSettingsPanel::setPlaylist(const QString &publicId)
{
    m_publicId = publicId;
    // The widgets and m_saved keep the previous playlist's values here. The save methods also
    // return early on an empty identifier, so those values are not written anywhere.
    if (publicId.isEmpty()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // Selecting the stored values changes the widgets one at a time. Without this flag,
    // updatePending would compare a half-filled form, and saveUnlockTimeout would write back the
    // value just being loaded.
    m_loading = true;
    m_saved = iptv::playlist_settings::loadCache(publicId);
    // If the stored interval has no matching item, the first one is shown. The combo then differs
    // from m_saved, so the final updatePending marks the card as pending.
    parts::selectDataOrFirst(m_refreshCombo, m_saved.refreshHours);
    m_refreshOnOpen->setChecked(m_saved.refreshOnEveryOpen);
    m_background->setChecked(m_saved.silentSync);
    m_continueWatching->setChecked(
        QSettings().value(settings_panel::resumeFlagKey(publicId), settings_panel::kResumeFlagDefault).toBool());
    m_savedUnlockMinutes = iptv::parental::unlockTimeoutMinutes(publicId);
    // A stored value with no row, such as 10, shows the first row, "Always ask", while
    // m_savedUnlockMinutes keeps the 10. Nothing is written, because m_loading is still set.
    parts::selectDataOrFirst(m_unlockCombo, m_savedUnlockMinutes);
    updateClearButton();
    applyRefreshOnOpenRule();
    // Has to be cleared before the call below, which would otherwise return at once and leave the
    // footer as it was for the previous playlist.
    m_loading = false;
    updatePending();
}

// Keeps the two switches from being on together: refreshing on every open turns background
// updating off and greys out its row. Turning the first switch off again makes the second one
// usable but does not restore its earlier state.
void PlaylistSettingsPanel::applyRefreshOnOpenRule()
{
    const bool everyOpen = m_refreshOnOpen->isChecked();
    if (everyOpen && m_background->isChecked())
        m_background->setChecked(false);
    m_background->setEnabled(!everyOpen);
    if (m_backgroundRow.title)
        m_backgroundRow.title->setEnabled(!everyOpen);
    if (m_backgroundRow.description)
        m_backgroundRow.description->setEnabled(!everyOpen);
}

// Compares with the saved values instead of recording that something was touched, so undoing an
// edit clears the mark. With 24 hours saved, choosing 12 makes the card pending and going back to
// 24 ends that.
void PlaylistSettingsPanel::updatePending()
{
    if (m_loading)
        return;
    const bool pending = m_refreshCombo->currentData().toInt() != m_saved.refreshHours ||
                         m_refreshOnOpen->isChecked() != m_saved.refreshOnEveryOpen ||
                         m_background->isChecked() != m_saved.silentSync;
    account::setFooterPending(m_footer, pending && !m_publicId.isEmpty());
}

void PlaylistSettingsPanel::savePlaylistData()
{
    if (m_publicId.isEmpty())
        return;
    CacheSettings settings;
    settings.refreshHours = m_refreshCombo->currentData().toInt();
    settings.refreshOnEveryOpen = m_refreshOnOpen->isChecked();
    // Repeats the rule of applyRefreshOnOpenRule on the data itself, so the stored pair can never
    // have both flags set, whatever the switch shows.
    settings.silentSync = !settings.refreshOnEveryOpen && m_background->isChecked();
    // On failure m_saved is left alone, so the card stays pending with the user's edits in place
    // and the save can be tried again.
    if (!iptv::playlist_settings::saveCache(m_publicId, settings)) {
        settings_panel::reportNotSaved(this);
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("playlist data saved publicId=%1 refreshHours=%2 refreshOnEveryOpen=%3 silentSync=%4")
               .arg(m_publicId)
               .arg(settings.refreshHours)
               .arg(parts::flagText(settings.refreshOnEveryOpen), parts::flagText(settings.silentSync));
    // The new baseline must be set before the check; with the old one the card would still count
    // as pending.
    m_saved = settings;
    updatePending();
}

// Changes only the widgets. The defaults reach the settings file when the user saves, and until
// then the card is pending if they differ from m_saved.
void PlaylistSettingsPanel::restorePlaylistDataDefaults()
{
    // The default comes from a freshly built CacheSettings, so it follows that type. If the list
    // has no such item, the current choice stays.
    parts::selectDataIfPresent(m_refreshCombo, CacheSettings{}.refreshHours);
    m_refreshOnOpen->setChecked(false);
    m_background->setChecked(false);
    applyRefreshOnOpenRule();
    qCInfo(logger::lcPlaylists()).noquote() << "playlist data reset pending save";
    updatePending();
}

bool PlaylistSettingsPanel::setResumeEnabled(const QString &publicId, bool enabled)
{
    if (publicId.isEmpty())
        return true;
    return iptv::storeSetting(settings_panel::resumeFlagKey(publicId), enabled, "continue_watching");
}

void PlaylistSettingsPanel::revertContinueWatching(bool stored)
{
    // Without the blocker, setting the switch would run onContinueWatchingToggled again: putting
    // it back to off would ask the user to confirm, and putting it back to on would write the flag
    // once more.
    const QSignalBlocker block(m_continueWatching);
    m_continueWatching->setChecked(stored);
    settings_panel::reportNotSaved(this);
}

void PlaylistSettingsPanel::reportCleared(bool ok, const QString &success, const QString &failure)
{
    Toast::show(this, ok ? success : failure, ok ? Toast::Success : Toast::Warning, kToastMs);
}

// Turning on stores the flag right away. Turning off asks first, then stores the flag, and only
// then clears the positions, so a refused write loses no data. If the flag is stored but the
// clearing fails, the feature stays off and the user gets a warning.
void PlaylistSettingsPanel::onContinueWatchingToggled(bool checked)
{
    if (m_publicId.isEmpty())
        return;
    if (checked) {
        if (!setResumeEnabled(m_publicId, true))
            return revertContinueWatching(false);
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("continue watching enabled publicId=%1").arg(m_publicId);
        updateClearButton();
        return;
    }
    const bool confirmed = MessageDialog::ask(
        this, tr("Turn off continue watching"),
        tr("Stop remembering where you left off and clear the saved positions for every movie and episode in this "
           "playlist? This cannot be undone."),
        MessageDialog::Warning, tr("Turn off"), tr("Cancel"));
    if (!confirmed) {
        // Signals are not blocked here, unlike in revertContinueWatching. A toggled signal raised
        // by this call takes the branch above, which stores true again and refreshes the button.
        m_continueWatching->setChecked(true);
        return;
    }
    // Still on in the file: the saved positions stay with it.
    if (!setResumeEnabled(m_publicId, false))
        return revertContinueWatching(true);
    updateClearButton();
    // The identifier is copied because the result may arrive after the panel has moved to another
    // playlist, and the log line must name the one that was cleared.
    const auto answered = [this, publicId = m_publicId](bool cleared) {
        if (cleared)
            qCInfo(logger::lcDatabase()).noquote()
                << QStringLiteral("continue watching disabled, history cleared publicId=%1").arg(publicId);
        else
            qCWarning(logger::lcDatabase()).noquote()
                << QStringLiteral("continue watching disabled, history not cleared publicId=%1").arg(publicId);
        reportCleared(cleared, tr("Continue watching turned off."),
                      tr("Continue watching turned off, but the saved positions could not be cleared."));
    };
    // With no database there are no positions to remove, so this counts as success and the same
    // toast is shown.
    if (!m_store)
        return answered(true);
    // The answer is delivered through a callback, so the lambda takes its own copy of answered,
    // which is a local and is gone once this method returns.
    m_store->userWriter()->clearAllWatchProgress(this, [answered](const storage::WriteAnswer &answer) {
        answered(answer.ok);
    });
}

// Removes the positions but leaves the continue watching flag as it is, so new positions can be
// recorded afterwards. The identifier is copied for the log for the same reason as above.
void PlaylistSettingsPanel::clearWatchHistory()
{
    if (!m_store)
        return;
    const bool confirmed = MessageDialog::ask(
        this, tr("Clear watch history"),
        tr("Forget your resume positions for every movie and episode in this playlist? This cannot be undone."),
        MessageDialog::Warning, tr("Clear"), tr("Cancel"));
    if (!confirmed)
        return;
    m_store->userWriter()->clearAllWatchProgress(
        this, [this, publicId = m_publicId](const storage::WriteAnswer &answer) {
            if (answer.ok)
                qCInfo(logger::lcDatabase()).noquote() << QStringLiteral("watch history cleared publicId=%1").arg(publicId);
            else
                qCWarning(logger::lcDatabase()).noquote()
                    << QStringLiteral("watch history clear failed publicId=%1").arg(publicId);
            reportCleared(answer.ok, tr("Watch history cleared."), tr("Watch history could not be cleared."));
        });
}

void PlaylistSettingsPanel::saveUnlockTimeout()
{
    // Filling the form also changes the combo, and that must not count as a choice by the user.
    if (m_loading || m_publicId.isEmpty() || !m_unlockCombo)
        return;
    const int minutes = m_unlockCombo->currentData().toInt();
    if (!iptv::parental::setUnlockTimeoutMinutes(m_publicId, minutes)) {
        // Not read back: the settings object still answers with the refused value.
        const QSignalBlocker block(m_unlockCombo);
        // Goes back to the last value known to be stored: with 15 saved and 30 refused, the combo
        // shows 15 again. The blocker above keeps this from starting another save.
        parts::selectDataOrFirst(m_unlockCombo, m_savedUnlockMinutes);
        settings_panel::reportNotSaved(this);
        return;
    }
    // Updated only after a successful write, since the failure path above relies on it to restore
    // the combo.
    m_savedUnlockMinutes = minutes;
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("parental unlock timeout saved publicId=%1 minutes=%2").arg(m_publicId).arg(minutes);
}

bool PlaylistSettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Receives the events of the two combo boxes that were created with this panel as their wheel
    // filter. Returning true ends the event here; everything else goes to the base class.
    if (guardComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace ovui

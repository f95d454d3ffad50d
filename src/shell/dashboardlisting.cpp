// What the dashboard does with every playlist list the account service
// delivers, its error screens, "Try again" with server failover, and the
// offline mode on the saved copy of the list.

#include "shell/dashboardpage.h"

#include "app/offlinemode.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "settings/playlistsettings.h"
#include "shell/playlistcarousel.h"

#include <QPushButton>
#include <QThreadPool>

#include <memory>

namespace {

// Turns each answer of the account service into what the dashboard shows, with m_playlists as the
// working list and m_shownPlaylists as the copy handed on for display. Network and cached lists
// take the same route: API support flags are resolved, the copy is made, then showLoadedList runs.
// A failure is reduced to a kind, a message and a retry flag, kept in members so that the error
// screen can be worded again later. m_retrySameServer picks the path of the next retry, either the
// same server or a failover first.
constexpr int kRefreshSpinMs = 900;

// Serves the log only. The switch in onPlaylistsFailed decides on the retry button by itself, for
// the same three kinds, so a new retryable kind has to be added in both places.
bool isRetryable(int kind)
{
    return kind == ApiClient::Unreachable || kind == ApiClient::ServerError || kind == ApiClient::Maintenance;
}

const char *boolText(bool value) { return value ? "true" : "false"; }

} // namespace

void DashboardPage::onPlaylistsListed(QList<ApiClient::Playlist> playlists)
{
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("loaded count=%1").arg(playlists.size());
    // On the pool: the disk write and its flush are not this turn's to wait for.
    app::OfflineMode::saveCachedPlaylistsLater(playlists);
    // A delivered list shows that the service answers, so offline mode ends here. The flag is
    // cleared first because applyOfflineState reads it.
    app::OfflineMode *offline = app::OfflineMode::instance();
    if (offline->isEnabled()) {
        offline->setEnabled(false);
        qCInfo(logger::lcApp()).noquote() << "offline mode exited";
        applyOfflineState();
    }
    m_playlists = playlists;
    // Must come before the copy to m_shownPlaylists, or the shown list would carry the unresolved
    // flags.
    resolveApiSupport();
    qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("resolved api_support count=%1").arg(m_playlists.size());
    m_shownPlaylists = m_playlists;
    m_listPending = true;
    showLoadedList();
}

// Part of the return to sign-in: both lists and the cards are emptied so that nothing of the ended
// session stays on the page.
void DashboardPage::clearPlaylists()
{
    m_playlists.clear();
    m_shownPlaylists.clear();
    m_listPending = false;
    m_carousel->setPlaylists({});
    // Offline mode runs on the copy sign-out deletes: the next account starts online.
    app::OfflineMode *offline = app::OfflineMode::instance();
    if (offline->isEnabled()) {
        offline->setEnabled(false);
        applyOfflineState();
    }
}

// Replaces each playlist's apiSupport in m_playlists with the value the playlist settings resolve
// for it. Entries reported as unstored are written afterwards in the background.
void DashboardPage::resolveApiSupport()
{
    QList<std::pair<QString, bool>> asked;
    asked.reserve(m_playlists.size());
    for (const ApiClient::Playlist &p : std::as_const(m_playlists))
        asked.append({p.publicId, p.apiSupport});
    // Read here, stored on the pool: storing rewrites and flushes the whole
    // settings file, a disk wait this turn need not take.
    QList<std::pair<QString, bool>> unstored;
    const QList<bool> resolved = iptv::playlist_settings::peekApiSupportAll(asked, &unstored);
    // Matched by position: the third pair asked about gives resolved.at(2), which goes to
    // m_playlists[2]. The answer must therefore have the length and order of the question.
    for (qsizetype i = 0; i < m_playlists.size(); ++i)
        m_playlists[i].apiSupport = resolved.at(i);
    // The task owns its list and touches no member, so it does not depend on the page still
    // existing when it runs.
    if (!unstored.isEmpty())
        QThreadPool::globalInstance()->start(
            [unstored = std::move(unstored)] { iptv::playlist_settings::seedApiSupport(unstored); });
}

void DashboardPage::onPlaylistsFailed(ApiClient::Error err)
{
    // Undoes what a running request left behind, including the carousel that onEditRequested
    // disabled.
    m_listPending = false;
    setRefreshSpinning(false);
    m_carousel->setEnabled(true);
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("load failed retryable=%1 http=%2 xBackend=%3")
               .arg(QLatin1String(boolText(isRetryable(err.kind))))
               .arg(err.httpStatus)
               .arg(QLatin1String(boolText(err.fromBackend)));
    QString title;
    QString message;
    bool retry = true;
    switch (err.kind) {
    case ApiClient::Maintenance:
        qCWarning(logger::lcPlaylists()).noquote() << "backend maintenance showing error screen";
        // Maintenance means the server was reached, so the next retry asks it again rather than
        // looking for another.
        m_retrySameServer = 1;
        title = tr("Under maintenance");
        message = tr("The service is briefly down for maintenance. Please try again shortly.");
        break;
    case ApiClient::Unreachable:
        title = tr("Couldn't reach the server");
        message = tr("Check your connection and try again.");
        break;
    case ApiClient::ServerError:
        title = tr("Something went wrong on the server");
        message = tr("Please try again in a moment.");
        break;
    // For other kinds a repeat is not offered, and the error's own message is shown in place of a
    // fixed text.
    default:
        title = tr("Couldn't load your playlists");
        message = err.userMessage();
        retry = false;
        break;
    }
    // The kind is stored rather than the title, so retranslateErrorTexts can look the texts up
    // again in a new language.
    m_errorKind = err.kind;
    m_errorMessage = err.userMessage();
    m_retryVisible = retry;
    showErrorState(title, message, retry);
}

// Shared by showUnreachableError and a failed failover, each of which writes its own log line
// first. Clearing m_retrySameServer makes the next retry run a failover.
void DashboardPage::showUnreachableTexts()
{
    m_retrySameServer = 0;
    m_errorKind = ApiClient::Unreachable;
    m_errorMessage.clear();
    m_retryVisible = true;
    showErrorState(tr("Couldn't reach the server"), tr("Check your connection and try again."), true);
}

void DashboardPage::showUnreachableError()
{
    qCWarning(logger::lcPlaylists()).noquote() << "backend unreachable showing error screen";
    showUnreachableTexts();
}

// Reached without an error object when start-up is halted, so the stored message is empty; the
// maintenance screen does not use it.
void DashboardPage::showMaintenanceError()
{
    qCWarning(logger::lcPlaylists()).noquote() << "backend maintenance showing error screen";
    m_retrySameServer = 1;
    m_errorKind = ApiClient::Maintenance;
    m_errorMessage.clear();
    m_retryVisible = true;
    showErrorState(tr("Under maintenance"),
                   tr("The service is briefly down for maintenance. Please try again shortly."), true);
}

void DashboardPage::retryLoad()
{
    showLoadingState();
    emit loadingStarted();
    if (m_retrySameServer == 1) {
        qCInfo(logger::lcPlaylists()).noquote() << "retry maintenance same server";
        m_api->fetchMe();
        m_api->listPlaylists();
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote() << "retry running failover";
    // One press reacts to one answer, however many failovers others start.
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Taken before the failover starts. If the session ends while it runs, the late answer is
    // recognised and dropped instead of loading data for someone else. The connection handle is
    // shared because the lambda needs it, yet it exists only once connect has returned.
    const quint64 session = m_api->sessionGeneration();
    *connection = connect(m_api, &ApiClient::failoverReady, this, [this, connection, session](bool ok) {
        // First of all, so that every way out below, the outdated session included, leaves no
        // connection behind.
        disconnect(*connection);
        if (!m_api->isCurrentSession(session, u"failover retry"))
            return;
        qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("failover complete ok=%1").arg(QLatin1String(boolText(ok)));
        if (ok) {
            m_api->fetchMe();
            m_api->listPlaylists();
            return;
        }
        qCWarning(logger::lcPlaylists()).noquote() << "backend unreachable showing error screen";
        showUnreachableTexts();
    });
    // Started only after connecting, so an answer given during this very call is not missed.
    m_api->startFailover();
}

void DashboardPage::continueOffline()
{
    qCInfo(logger::lcPlaylists()).noquote() << "offline mode cached playlists";
    app::OfflineMode::instance()->setEnabled(true);
    m_playlists = app::OfflineMode::loadCachedPlaylists();
    resolveApiSupport();
    // A saved list is shown just like a delivered one. With nothing saved, the offline state is
    // applied after the empty state, so its hiding of the beacon, arrow and add button has the
    // last word.
    if (!m_playlists.isEmpty()) {
        m_shownPlaylists = m_playlists;
        m_listPending = true;
        showLoadedList();
        return;
    }
    showEmptyState();
    applyOfflineState();
}

// Takes the mode from OfflineMode itself, so callers must switch the flag before calling. Going
// back online restores the buttons and subtitle but does not restart the beacon or show the arrow.
void DashboardPage::applyOfflineState()
{
    const bool online = !app::OfflineMode::instance()->isEnabled();
    if (!online) {
        m_beacon->stop();
        m_beacon->hide();
        m_arrow->hide();
    }
    m_addButton->setVisible(online);
    m_listRefreshButton->setEnabled(online);
    m_emptyRefreshButton->setEnabled(online);
    if (online) {
        m_subtitle->setText(tr("Manage and switch between your saved sources."));
        m_subtitle->setTone(ovui::Text::Muted);
    } else {
        m_subtitle->setText(tr("Offline mode. Showing your saved playlists from cache."));
        m_subtitle->setTone(ovui::Text::Warning);
    }
}

// Both refresh buttons are kept in step, whichever of the two views is showing.
void DashboardPage::setRefreshSpinning(bool on)
{
    for (ovui::IconButton *button : {m_listRefreshButton, m_emptyRefreshButton}) {
        if (on)
            button->startSpin(kRefreshSpinMs);
        else
            button->stopSpin();
    }
}

void DashboardPage::refreshPlaylists()
{
    qCInfo(logger::lcPlaylists()).noquote() << "refreshing playlist list";
    setRefreshSpinning(true);
    m_api->listPlaylists();
}

void DashboardPage::retranslateErrorTexts()
{
    if (!m_errorView->isVisible())
        return;
    // The strings repeat those of onPlaylistsFailed and the two show functions. Translations are
    // looked up by source text, so a change to the wording has to be made in every place.
    switch (m_errorKind) {
    case ApiClient::Unreachable:
        m_errorTitle->setText(tr("Couldn't reach the server"));
        m_errorText->setText(tr("Check your connection and try again."));
        break;
    case ApiClient::ServerError:
        m_errorTitle->setText(tr("Something went wrong on the server"));
        m_errorText->setText(tr("Please try again in a moment."));
        break;
    case ApiClient::Maintenance:
        m_errorTitle->setText(tr("Under maintenance"));
        m_errorText->setText(tr("The service is briefly down for maintenance. Please try again shortly."));
        break;
    default:
        m_errorTitle->setText(tr("Couldn't load your playlists"));
        // The message is set again as it was stored, since the error it came from is no longer at
        // hand.
        m_errorText->setText(m_errorMessage);
        break;
    }
    m_retryButton->setVisible(m_retryVisible);
}

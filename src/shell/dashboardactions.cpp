// Adding, editing and deleting playlists from the dashboard, and the account
// service's answers to them. None of the three is available offline.

#include "shell/dashboardpage.h"

#include "app/offlinemode.h"
#include "logger/logger.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/toast.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "shell/playlistformdialog.h"
#include "shell/richtext.h"

#include <QPointer>

namespace {

constexpr int kToastMs = 3000;

// The entry of the list with that id, or null.
const ApiClient::Playlist *findPlaylist(const QList<ApiClient::Playlist> &playlists, int id)
{
    for (const ApiClient::Playlist &p : playlists) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

// True (and the toast shown) when offline mode forbids the flow.
bool refusedOffline(QWidget *page)
{
    if (!app::OfflineMode::instance()->isEnabled())
        return false;
    ovui::Toast::show(page, DashboardPage::tr("Not available in offline mode."), ovui::Toast::Info, kToastMs);
    return true;
}

} // namespace

void DashboardPage::onAddPlaylist()
{
    if (refusedOffline(this))
        return;
    qCDebug(logger::lcUi()).noquote() << "opening add playlist dialog";
    m_addDialogOpen = true;
    QPointer<DashboardPage> self(this);
    ovui::PlaylistFormDialog dialog(m_api, this);
    dialog.setMode(ovui::PlaylistFormDialog::Add);
    const int result = dialog.exec();
    if (!self)
        return;
    m_addDialogOpen = false;
    animateFabRotation(0);
    if (result == 1) {
        ovui::Toast::show(this, tr("\"%1\" has been added to your list.").arg(dialog.playlist().name),
                          ovui::Toast::Success, kToastMs);
    } else {
        qCDebug(logger::lcUi()).noquote() << "add playlist cancelled";
    }
}

void DashboardPage::onEditRequested(int playlistId)
{
    if (refusedOffline(this))
        return;
    const ApiClient::Playlist *found = findPlaylist(m_playlists, playlistId);
    if (!found)
        return;
    // The list can be replaced while the prompts run: work on a copy.
    const ApiClient::Playlist playlist = *found;
    QPointer<DashboardPage> self(this);
    if (!passwordGate(this, playlist, tr("edit")) || !self)
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("opening edit dialog name=\"%1\"").arg(playlist.name);
    ovui::PlaylistFormDialog dialog(m_api, this);
    dialog.setMode(ovui::PlaylistFormDialog::Edit);
    dialog.loadPlaylist(playlist);
    dialog.exec();
    if (!self)
        return;
    resolveApiSupport();
    if (!m_playlists.isEmpty())
        m_carousel->setPlaylists(m_playlists);
    if (dialog.saved()) {
        setRefreshSpinning(true);
        m_carousel->setEnabled(false);
        m_api->listPlaylists();
    }
}

void DashboardPage::onDeleteRequested(int playlistId)
{
    if (refusedOffline(this))
        return;
    const ApiClient::Playlist *found = findPlaylist(m_playlists, playlistId);
    if (!found)
        return;
    const ApiClient::Playlist playlist = *found;
    QPointer<DashboardPage> self(this);
    if (!passwordGate(this, playlist, tr("delete")) || !self)
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("delete requested name=\"%1\"").arg(playlist.name);

    ovui::MessageDialog dialog(this);
    dialog.setWindowTitle(tr("Delete playlist"));
    dialog.setKind(ovui::MessageDialog::Warning);
    dialog.setRichText(tr("Are you sure you want to delete <b>%1</b>?<br>This will remove the playlist and its "
                          "local cache.")
                           .arg(shell::toRichText(playlist.name)));
    dialog.setButtons(ovui::MessageDialog::YesNo);
    dialog.setConfirmText(tr("Yes"));
    dialog.setCancelText(tr("No"));
    const int result = dialog.exec();
    if (!self)
        return;
    if (result != 1) {
        qCDebug(logger::lcUi()).noquote() << "delete cancelled";
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("delete confirmed name=\"%1\"").arg(playlist.name);
    if (ovui::PlaylistCard *card = m_carousel->cardFor(playlistId))
        card->setDeleting(true);
    m_api->deletePlaylist(playlistId);
}

void DashboardPage::onPlaylistCreated(ApiClient::Playlist)
{
    qCInfo(logger::lcPlaylists()).noquote() << "playlist created";
    m_scrollToNewest = true;
    m_api->listPlaylists();
}

void DashboardPage::onPlaylistUpdated(ApiClient::Playlist)
{
    qCInfo(logger::lcPlaylists()).noquote() << "playlist updated";
}

void DashboardPage::onPlaylistDeleted(int playlistId)
{
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("playlist deleted id=%1").arg(playlistId);
    for (const ApiClient::Playlist &p : std::as_const(m_playlists)) {
        if (p.id == playlistId && !p.publicId.isEmpty()) {
            emit playlistCacheOrphaned(p.publicId);
            break;
        }
    }
    m_playlists.removeIf([playlistId](const ApiClient::Playlist &p) { return p.id == playlistId; });
    m_carousel->removePlaylist(playlistId);
    if (!m_playlists.isEmpty())
        updateCountLabel(int(m_playlists.size()));
    else
        showEmptyState();
}

void DashboardPage::onPlaylistDeleteFailed(int playlistId, ApiClient::Error err)
{
    if (ovui::PlaylistCard *card = m_carousel->cardFor(playlistId))
        card->setDeleting(false);
    const bool retryable =
        err.kind == ApiClient::Unreachable || err.kind == ApiClient::ServerError || err.kind == ApiClient::Maintenance;
    qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("delete failed retryable=%1 http=%2")
                                                      .arg(retryable ? QStringLiteral("true") : QStringLiteral("false"))
                                                      .arg(err.httpStatus);
    ovui::MessageDialog::showError(this, tr("Delete failed"), err.userMessage());
}

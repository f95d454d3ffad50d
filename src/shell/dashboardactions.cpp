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

#include <algorithm>
#include <optional>

namespace {

// Runs each user action as a chain of blocking prompts and hands the result to the account service
// through m_api. The answers arrive later in the onPlaylist handlers, so nothing is added to or
// removed from m_playlists when a request is sent. A creation asks for the whole list again, while
// a deletion is applied directly to m_playlists and the carousel. Prompts run their own event
// loop, in which the list can change or the page can go, so code after a prompt works on a copy of
// the playlist and checks a QPointer before touching members.
constexpr int kToastMs = 3000;

// True (and the toast shown) when offline mode forbids the flow.
bool refusedOffline(QWidget *page)
{
    if (!app::OfflineMode::instance()->isEnabled())
        return false;
    ovui::Toast::show(page, DashboardPage::tr("Not available in offline mode."), ovui::Toast::Info, kToastMs);
    return true;
}

// The playlist an edit or delete acts on, once offline mode and its password
// gate let it through; a copy, as the list can be replaced while the prompts run.
std::optional<ApiClient::Playlist> gatedPlaylist(DashboardPage *page, int playlistId, const QString &action)
{
    // An empty result covers four cases alike: offline mode, an unknown id, a refused password
    // gate and a page that went away. Callers just return on it; only the offline case shows a
    // toast from here.
    if (refusedOffline(page))
        return std::nullopt;
    // This refers to the page's own list, so both it and the iterator below may be used only until
    // the gate starts its prompt.
    const QList<ApiClient::Playlist> &playlists = page->playlists();
    const auto found = std::find_if(playlists.begin(), playlists.end(),
                                    [playlistId](const ApiClient::Playlist &p) { return p.id == playlistId; });
    if (found == playlists.end())
        return std::nullopt;
    const ApiClient::Playlist playlist = *found;
    QPointer<DashboardPage> alive(page);
    // The order matters: alive is read after the gate has returned, which is when the page may be
    // gone.
    if (!DashboardPage::passwordGate(page, playlist, action) || !alive)
        return std::nullopt;
    return playlist;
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
    // Only a result of 1 counts as added. The toast takes the name from the dialog; the new card
    // comes from the list that onPlaylistCreated requests.
    if (result == 1) {
        ovui::Toast::show(this, tr("\"%1\" has been added to your list.").arg(dialog.playlist().name),
                          ovui::Toast::Success, kToastMs);
    } else {
        qCDebug(logger::lcUi()).noquote() << "add playlist cancelled";
    }
}

void DashboardPage::onEditRequested(int playlistId)
{
    const std::optional<ApiClient::Playlist> gated = gatedPlaylist(this, playlistId, tr("edit"));
    if (!gated)
        return;
    const ApiClient::Playlist &playlist = *gated;
    QPointer<DashboardPage> self(this);
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("opening edit dialog name=\"%1\"").arg(playlist.name);
    ovui::PlaylistFormDialog dialog(m_api, this);
    dialog.setMode(ovui::PlaylistFormDialog::Edit);
    dialog.loadPlaylist(playlist);
    dialog.exec();
    if (!self)
        return;
    // Done whether or not the form was saved: the stored API support flags are read again and the
    // cards rebuilt with them. An empty list leaves the carousel alone.
    resolveApiSupport();
    if (!m_playlists.isEmpty())
        m_carousel->setPlaylists(m_playlists);
    // The carousel stays disabled while the fresh list is on its way, so no card is used with
    // outdated details. If the request fails, onPlaylistsFailed enables it again and stops the
    // spinners.
    if (dialog.saved()) {
        setRefreshSpinning(true);
        m_carousel->setEnabled(false);
        m_api->listPlaylists();
    }
}

void DashboardPage::onDeleteRequested(int playlistId)
{
    const std::optional<ApiClient::Playlist> gated = gatedPlaylist(this, playlistId, tr("delete"));
    if (!gated)
        return;
    const ApiClient::Playlist &playlist = *gated;
    QPointer<DashboardPage> self(this);
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("delete requested name=\"%1\"").arg(playlist.name);

    ovui::MessageDialog dialog(this);
    dialog.setWindowTitle(tr("Delete playlist"));
    dialog.setKind(ovui::MessageDialog::Warning);
    // The text is markup, so the name goes through shell::toRichText before it is inserted between
    // the bold tags.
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
    // The mark lasts until the service answers: onPlaylistDeleted removes the card,
    // onPlaylistDeleteFailed clears the mark. There may be no card if the list changed during the
    // prompts.
    if (ovui::PlaylistCard *card = m_carousel->cardFor(playlistId))
        card->setDeleting(true);
    m_api->deletePlaylist(playlistId);
}

void DashboardPage::onPlaylistCreated(ApiClient::Playlist)
{
    qCInfo(logger::lcPlaylists()).noquote() << "playlist created";
    // Set before the request so that it is already in place when the new list arrives.
    m_scrollToNewest = true;
    m_api->listPlaylists();
}

// Nothing to refresh here, as onEditRequested asks for the list itself once the dialog reports a
// save.
void DashboardPage::onPlaylistUpdated(ApiClient::Playlist)
{
    qCInfo(logger::lcPlaylists()).noquote() << "playlist updated";
}

void DashboardPage::onPlaylistDeleted(int playlistId)
{
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("playlist deleted id=%1").arg(playlistId);
    // The public id has to be read before the entry is removed below, since the service's answer
    // carries only the numeric id. An entry without a public id emits no signal.
    for (const ApiClient::Playlist &p : std::as_const(m_playlists)) {
        if (p.id == playlistId && !p.publicId.isEmpty()) {
            emit playlistCacheOrphaned(p.publicId);
            break;
        }
    }
    m_playlists.removeIf([playlistId](const ApiClient::Playlist &p) { return p.id == playlistId; });
    m_carousel->removePlaylist(playlistId);
    // Deleting one of three playlists leaves a count of 2; deleting the last one switches to the
    // empty state instead of showing a zero.
    if (!m_playlists.isEmpty())
        updateCountLabel(int(m_playlists.size()));
    else
        showEmptyState();
}

void DashboardPage::onPlaylistDeleteFailed(int playlistId, ApiClient::Error err)
{
    if (ovui::PlaylistCard *card = m_carousel->cardFor(playlistId))
        card->setDeleting(false);
    // Used for the log line only; the user sees the same error dialog for every kind of failure.
    const bool retryable =
        err.kind == ApiClient::Unreachable || err.kind == ApiClient::ServerError || err.kind == ApiClient::Maintenance;
    qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("delete failed retryable=%1 http=%2")
                                                      .arg(retryable ? QStringLiteral("true") : QStringLiteral("false"))
                                                      .arg(err.httpStatus);
    ovui::MessageDialog::showError(this, tr("Delete failed"), err.userMessage());
}

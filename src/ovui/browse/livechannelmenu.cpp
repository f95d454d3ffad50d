/*
 * Builds the right-click menu of a live channel row and wires its entries to the player, the guide
 * drawer, the store and the owner's callbacks. readFacts takes a snapshot of the player and the
 * store for one row; build turns that snapshot into labels, icons and enabled states, and show
 * places the result on the screen. The snapshot is not refreshed while the menu is open, so facts
 * are best read right before build or show. The click handlers hold copies of the row and of the
 * targets they use, because both arrive as references that may be gone by the time of a click.
 */
#include "ovui/browse/livechannelmenu.h"

#include "ovui/kit/userwrites.h"
#include "logger/logger.h"
#include "ovui/browse/epgguidedrawer.h"
#include "ovui/kit/inlinepopupmenu.h"
#include "player/player.h"
#include "storage/playlistdb.h"

#include <QCoreApplication>
#include <QTimer>

namespace ovui {

bool LiveChannelMenuFacts::playerActive() const
{
    switch (playerState) {
    case player::Player::Connecting:
    case player::Player::Playing:
    case player::Player::Paused:
    case player::Player::Buffering:
        return true;
    // Idle, which readFacts stores when there is no player, ends up here, so such a row gets Play
    // rather than Restart, with Pause and Stop disabled.
    default:
        return false;
    }
}

namespace live_channel_menu {

namespace {

// Runs fn on the next event-loop turn, unless the owner is gone by then.
void deferred(QObject *owner, std::function<void()> fn)
{
    // Without an owner nothing bounds the lifetime of the step, so it is dropped rather than run
    // unbound.
    if (!owner)
        return;
    // The zero timer fires after the click handler has returned to the event loop, so fn does not
    // run inside the menu's own click. With the owner as context, Qt discards the call if the
    // owner is destroyed first.
    QTimer::singleShot(0, owner, std::move(fn));
}

} // namespace

LiveChannelMenuFacts readFacts(const storage::ContentRow &row, int playingId, const player::Player *player,
                               const storage::PlaylistDb *db, qint64 nowUtc)
{
    LiveChannelMenuFacts facts;
    facts.hasPlayer = player != nullptr;
    // The test above 0 keeps two unset ids from matching: a row with id 0 and a playingId of 0
    // gives false.
    facts.isPlayingRow = row.xtreamId > 0 && row.xtreamId == playingId;
    facts.playerState = player ? int(player->state()) : int(player::Player::Idle);
    // Without a store both isFavorite and hasGuide stay false.
    if (db) {
        facts.isFavorite = db->isFavorite(row.type, row.xtreamId);
        const QString guideId = row.epgChannelId.trimmed();
        // A blank id costs no query, and the next programme is looked up only when none is on air.
        facts.hasGuide = !guideId.isEmpty()
                      && (db->currentProgrammeFor(guideId, nowUtc) || db->nextProgrammeFor(guideId, nowUtc));
    }
    return facts;
}

InlinePopupMenu *build(QWidget *list, const storage::ContentRow &row, const LiveChannelMenuFacts &facts,
                       const LiveChannelMenuTargets &targets)
{
    if (!list || row.xtreamId <= 0)
        return nullptr;
    auto *menu = new InlinePopupMenu(QStringLiteral("LiveChannelMenu"), 208, list);
    // Closing deletes the menu, so a caller must not keep the plain pointer beyond that; the list,
    // as parent, deletes it too if it goes first.
    menu->setAttribute(Qt::WA_DeleteOnClose);

    // For the playing row in Paused all three are true: the menu offers Restart, Resume and an
    // enabled Stop. In Playing only resume turns false, which gives Pause. For another row all
    // three are false, whatever the player does.
    const bool restart = facts.isPlayingRow && facts.playerActive();
    const bool resume = facts.isPlayingRow && facts.playerState == player::Player::Paused;
    const bool controls = facts.isPlayingRow && facts.playerActive();

    const QString playText = restart ? QCoreApplication::translate("ovui::LivePane", "Restart")
                                     : QCoreApplication::translate("ovui::LivePane", "Play");
    MenuItemButton *play = menu->addAction(
        restart ? QStringLiteral(":/icons/refresh-cw.svg") : QStringLiteral(":/icons/play.svg"), playText,
        [owner = targets.owner, fn = targets.contentSelected, row] {
            // The deferred step takes its own fn and row, since this handler can be deleted with
            // the menu before the step runs.
            if (fn)
                deferred(owner, [fn, row] { fn(row); });
        });
    play->setObjectName(QStringLiteral("menuPlay"));
    play->setEnabled(facts.hasPlayer);

    const QString pauseText = resume ? QCoreApplication::translate("ovui::LivePane", "Resume")
                                     : QCoreApplication::translate("ovui::LivePane", "Pause");
    MenuItemButton *pause = menu->addAction(
        resume ? QStringLiteral(":/icons/play.svg") : QStringLiteral(":/icons/pause.svg"), pauseText,
        [player = targets.player] {
            // The captured QPointer reads null if the player was destroyed while the menu was
            // open.
            if (player)
                player->togglePause();
        });
    pause->setObjectName(QStringLiteral("menuPause"));
    pause->setEnabled(controls);

    MenuItemButton *stop = menu->addAction(QStringLiteral(":/icons/circle-stop.svg"),
                                           QCoreApplication::translate("ovui::LivePane", "Stop"),
                                           [player = targets.player] {
                                               if (!player)
                                                   return;
                                               player->hideVideo();
                                               player->stop();
                                           });
    stop->setObjectName(QStringLiteral("menuStop"));
    stop->setEnabled(controls);

    // Unlike Play and Stream info, this callback runs directly within the click and does not
    // depend on the owner.
    menu->addAction(QStringLiteral(":/icons/monitor-play.svg"),
                    QCoreApplication::translate("ovui::LivePane", "Play in Multi Screen"),
                    [fn = targets.multiScreenRequested, row] {
                        qCInfo(logger::lcUi()).noquote() << QStringLiteral("menu multiscreen name=\"%1\"").arg(row.name);
                        if (fn)
                            fn(row);
                    })
        ->setObjectName(QStringLiteral("menuMultiScreen"));

    menu->addGap();
    menu->addDivider();
    menu->addGap();

    menu->addAction(QStringLiteral(":/icons/file-text.svg"),
                    QCoreApplication::translate("ovui::LivePane", "Stream info"),
                    [owner = targets.owner, fn = targets.streamInfoRequested, row] {
                        if (fn)
                            deferred(owner, [fn, row] { fn(row); });
                    })
        ->setObjectName(QStringLiteral("menuStreamInfo"));

    // Without a guide the entry is left out, not disabled.
    if (facts.hasGuide) {
        menu->addAction(QStringLiteral(":/icons/calendar-days.svg"),
                        QCoreApplication::translate("ovui::LivePane", "Program guide"),
                        [drawer = targets.drawer, row] {
                            if (drawer)
                                drawer->openForChannel(row);
                        })
            ->setObjectName(QStringLiteral("menuGuide"));
    }

    // The toggle starts from the favourite state read at opening, the one the label shows. db is
    // captured as a plain pointer, so the store must outlive the menu.
    menu->addAction(QStringLiteral(":/icons/heart.svg"),
                    facts.isFavorite ? QCoreApplication::translate("ovui::LivePane", "Remove from favorites")
                                     : QCoreApplication::translate("ovui::LivePane", "Add to favorites"),
                    [db = targets.db, fn = targets.favoritesChanged, wasFavorite = facts.isFavorite, row,
                     host = QPointer<QWidget>(list)] {
                        // The list's pane owns fn: with the list gone there is no one to tell.
                        if (!host)
                            return;
                        // A refusal puts the marks back as the store holds them.
                        if (favourite_toggle::toggle(db, row, wasFavorite, host, fn) && fn)
                            fn();
                    })
        ->setObjectName(QStringLiteral("menuFavorite"));
    return menu;
}

InlinePopupMenu *show(QWidget *list, const QPoint &listPos, const storage::ContentRow &row,
                      const LiveChannelMenuFacts &facts, const LiveChannelMenuTargets &targets)
{
    InlinePopupMenu *menu = build(list, row, facts, targets);
    // build has already refused a null list, so a menu here means the list can map the point to
    // the global coordinates popupAt is given.
    if (menu)
        menu->popupAt(list->mapToGlobal(listPos));
    return menu;
}

} // namespace live_channel_menu

} // namespace ovui

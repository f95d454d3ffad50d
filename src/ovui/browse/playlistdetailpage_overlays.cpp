// Detail pages laid over the browser, their pills when minimised, and the
// rule that only one player plays at a time.
#include "ovui/browse/playlistdetailpage.h"

#include "logger/logger.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/detail/detailpage.h"
#include "player/player.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QGraphicsOpacityEffect>

#include <algorithm>

namespace ovui {

namespace {

constexpr int kOverlayMargin = 24;
constexpr int kOverlayMaxWidth = 1280;
constexpr int kOverlayMaxHeight = 720;
constexpr int kPillHeight = 64;
// Leaves a 12 pixel gap between stacked pills: 76 minus the 64 of kPillHeight.
constexpr int kPillPitch = 76;   // between stacked pills
constexpr int kPillBottom = 94;  // from the page's bottom edge to the lowest pill's top
constexpr int kPillRight = 50;   // from the page's right edge
constexpr int kPillMinWidth = 240;
constexpr int kPillMaxWidth = 340;

// Does nothing for a widget without an opacity effect. Backdrops get theirs in buildOverlay().
void setOpacity(QWidget *widget, double opacity)
{
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect()))
        effect->setOpacity(opacity);
}

// Paused and buffering count as active, so a segment keeps its playing mark through a pause or a
// stall.
bool isActive(player::Player::PlaybackState state)
{
    return state == player::Player::Connecting || state == player::Player::Playing
        || state == player::Player::Paused || state == player::Player::Buffering;
}

} // namespace

// The page is loaded before it is shown. Any kind other than Movie is opened as a series, so
// callers have to sort out other kinds first, as onContentSelected() does by turning an episode
// into its series.
void PlaylistDetailPage::openDetail(const storage::ContentRow &row)
{
    DetailOverlay *overlay = acquireOverlay();
    if (!overlay || !overlay->page)
        return;
    if (row.kind() == storage::MediaKind::Movie)
        overlay->page->openMovie(row);
    else
        overlay->page->openSeries(row);
    showOverlay(overlay);
}

// A null page, or any mode other than 1, counts as Movies.
int PlaylistDetailPage::segmentTypeOf(const DetailOverlay *overlay)
{
    return overlay->page && overlay->page->mode() == 1 ? CategoryBrowserView::Series : CategoryBrowserView::Movies;
}

// The pointers are borrowed: m_overlays keeps ownership.
QList<PlaylistDetailPage::DetailOverlay *> PlaylistDetailPage::overlays() const
{
    QList<DetailOverlay *> out;
    out.reserve(qsizetype(m_overlays.size()));
    for (const auto &o : m_overlays)
        out.append(o.get());
    return out;
}

// Closed overlays are kept for reuse, so a new one is built just when all the existing ones are
// open or minimised. Closing leaves pillPos as it was, so a reused page minimises to the place its
// pill was last dragged to.
PlaylistDetailPage::DetailOverlay *PlaylistDetailPage::acquireOverlay()
{
    for (const auto &o : m_overlays) {
        if (o->state != DetailOverlay::Closed)
            continue;
        // The pre-warmed page may still be in parts.
        if (o->page)
            o->page->completeBuild();
        return o.get();
    }
    // The entry lives on the heap, so its address holds when m_overlays grows. The lambdas
    // connected in buildOverlay() capture that raw pointer and depend on this.
    m_overlays.push_back(std::make_unique<DetailOverlay>());
    DetailOverlay *overlay = m_overlays.back().get();
    buildOverlay(overlay);
    return overlay;
}

// Backdrop and page are hidden siblings under the overlay host, which owns both as their Qt
// parent; the overlay just points at them. With inParts set, buildNextPart() or completeBuild()
// has to finish the page later.
void PlaylistDetailPage::buildOverlay(DetailOverlay *overlay, bool inParts)
{
    QWidget *host = overlayHost();
    auto *backdrop = new QWidget(host);
    backdrop->setObjectName(QStringLiteral("DetailBackdrop"));
    backdrop->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(backdrop, [] {
        return QStringLiteral("QWidget#DetailBackdrop { background: %1; }").arg(theme::palette().scrim);
    });
    auto *fade = new QGraphicsOpacityEffect(backdrop);
    fade->setOpacity(0.0);
    // The backdrop takes ownership of the effect, and setOpacity() finds it again through
    // graphicsEffect().
    backdrop->setGraphicsEffect(fade);
    backdrop->hide();
    overlay->backdrop = backdrop;

    auto *page = new DetailPage(host, inParts ? DetailPage::Build::InParts : DetailPage::Build::Whole);
    page->setSession(m_session);
    page->setHandoverHost(m_handover);
    page->hide();
    overlay->page = page;

    connect(page, &DetailPage::backRequested, this, [this, overlay] { closeOverlay(overlay); });
    connect(page, &DetailPage::minimizeRequested, this, [this, overlay] { minimizeOverlay(overlay); });
    connect(page, &DetailPage::restoreRequested, this, [this, overlay] { restoreOverlay(overlay); });
    connect(page, &DetailPage::pillMoved, this, [overlay] {
        if (!overlay->page)
            return;
        // pos() is in the host's coordinates, the same ones pillRect() returns. From here on
        // layoutOverlays() keeps the pill where it was dropped instead of stacking it.
        overlay->pillMoved = true;
        overlay->pillPos = overlay->page->pos();
    });
    connect(page, &DetailPage::playbackStarting, this, [this, overlay] { onOverlayPlaybackStarting(overlay); });
    connect(page, &DetailPage::favoritesChanged, this, [this] {
        if (m_browser)
            m_browser->refreshFavoriteState();
    });
    // Whoever finishes a page built in parts, its player is wired then.
    if (page->isBuilt())
        wireOverlayPlayer(overlay);
    else
        connect(page, &DetailPage::partsBuilt, this, [this, overlay] { wireOverlayPlayer(overlay); });
}

// Needs the page's player to exist, which is why a page built in parts gets here through
// partsBuilt.
void PlaylistDetailPage::wireOverlayPlayer(DetailOverlay *overlay)
{
    player::Player *p = overlay->page ? overlay->page->player() : nullptr;
    if (!p)
        return;
    // The segment is worked out at each state change, not once here, because a reused page can
    // show a movie now and a series next time.
    connect(p, &player::Player::playbackStateChanged, this, [this, overlay](player::Player::PlaybackState state) {
        if (m_browser)
            m_browser->setSegmentPlaying(segmentTypeOf(overlay), isActive(state));
    });
}

// The host is also stored, because overlays built later take it from m_handover in buildOverlay().
void PlaylistDetailPage::setHandoverHost(player::HandoverHost *host)
{
    m_handover = host;
    if (m_browser)
        m_browser->setHandoverHost(host);
    for (const auto &o : m_overlays)
        if (o->page)
            o->page->setHandoverHost(host);
}

// Runs all the remaining steps in one go, for when a page is needed at once.
void PlaylistDetailPage::prewarmDetailOverlay()
{
    while (prewarmDetailOverlayPart()) {
    }
}

// Does one step and returns true if the caller should call again, so the work can be spread out.
// False means there is nothing left to do, or that the browser or stack does not exist yet.
bool PlaylistDetailPage::prewarmDetailOverlayPart()
{
    if (!m_browser || !m_stack)
        return false;
    // Just the first overlay is prepared ahead; acquireOverlay() builds further ones whole. The
    // browser is completed in the same step, before the overlay is added.
    if (m_overlays.empty()) {
        m_browser->completeBuild();
        m_overlays.push_back(std::make_unique<DetailOverlay>());
        buildOverlay(m_overlays.back().get(), true);
        return true;
    }
    // Then the rest of its page, then its player's cards, one a call.
    DetailPage *page = m_overlays.front()->page;
    if (!page)
        return false;
    if (!page->isBuilt()) {
        page->buildNextPart();
        return true;
    }
    return page->player() && page->player()->prepareNextCard();
}

void PlaylistDetailPage::prewarmPlayers()
{
    prewarmLivePlayer();
    prewarmDetailPlayer();
}

void PlaylistDetailPage::prewarmLivePlayer()
{
    if (m_browser)
        m_browser->warmupPlayer();
}

// Warms up the first player found and stops there. Without a built page that has a player, nothing
// happens.
void PlaylistDetailPage::prewarmDetailPlayer()
{
    for (const auto &o : m_overlays) {
        if (o->page && o->page->player()) {
            o->page->player()->warmup();
            return;
        }
    }
}

// Centres the page in the host. A host of 1400x800 leaves 1352x752 inside the margins, capped to
// 1280x720 and placed at (60, 40). A host of 1000x600 gives 952x552 at (24, 24).
QRect PlaylistDetailPage::overlayRect() const
{
    const QRect area = overlayHost()->rect().adjusted(kOverlayMargin, kOverlayMargin, -kOverlayMargin, -kOverlayMargin);
    const int w = std::min(area.width(), kOverlayMaxWidth);
    const int h = std::min(area.height(), kOverlayMaxHeight);
    const QRect host = overlayHost()->rect();
    return {host.x() + (host.width() - w) / 2, host.y() + (host.height() - h) / 2, w, h};
}

// Index 0 is the lowest pill and higher ones stack upwards, in host coordinates. For a page of
// 1200x800 at the host's origin, slot 0 is 340 wide at (809, 705) and slot 1 sits at y 629.
QRect PlaylistDetailPage::pillRect(int index) const
{
    const QWidget *host = overlayHost();
    QPoint topLeft;
    // mapTo() requires the host to be an ancestor of this page; for any other host the way goes
    // through global coordinates.
    if (host != this)
        topLeft = host->isAncestorOf(this) ? mapTo(host, QPoint()) : host->mapFromGlobal(mapToGlobal(QPoint()));
    const QRect page(topLeft, size());
    const int w = std::min(std::max(page.width() - 100, kPillMinWidth), kPillMaxWidth);
    const int x = std::max(page.left(), page.right() - (w + kPillRight));
    // Clamped to the page's top, so a tall stack on a low page overlaps there instead of leaving
    // the page.
    const int y = std::max(page.top(), page.bottom() - (kPillPitch * index + kPillBottom));
    return {x, y, w, kPillHeight};
}

// Counts in the order layoutOverlays() uses, and like it includes pills that were dragged away, so
// both give a pill the same slot.
int PlaylistDetailPage::minimizedBefore(const DetailOverlay *overlay) const
{
    int n = 0;
    for (const auto &o : m_overlays) {
        if (o.get() == overlay)
            break;
        if (o->state == DetailOverlay::Minimized)
            ++n;
    }
    return n;
}

void PlaylistDetailPage::showOverlay(DetailOverlay *overlay)
{
    if (!overlay || !overlay->page)
        return;
    overlay->page->setMinimized(false);
    overlay->state = DetailOverlay::Open;
    overlay->backdrop->setGeometry(overlayHost()->rect());
    overlay->backdrop->show();
    // The backdrop is raised first and the page after it; the other way round the scrim would
    // cover the page.
    overlay->backdrop->raise();
    setOpacity(overlay->backdrop, 1.0);
    overlay->page->setGeometry(overlayRect());
    overlay->page->show();
    overlay->page->raise();
}

void PlaylistDetailPage::minimizeOverlay(DetailOverlay *overlay)
{
    if (!overlay || !overlay->page || overlay->state != DetailOverlay::Open)
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("detail minimized");
    QRect rect = pillRect(minimizedBefore(overlay));
    // A negative coordinate means there is no saved place, and the pill takes its slot in the
    // stack.
    if (overlay->pillPos.x() >= 0 && overlay->pillPos.y() >= 0) {
        rect.moveTopLeft(overlay->pillPos);
        overlay->pillMoved = true;
    } else {
        overlay->pillMoved = false;
    }
    overlay->page->setMinimized(true);
    setOpacity(overlay->backdrop, 0.0);
    overlay->backdrop->hide();
    overlay->state = DetailOverlay::Minimized;
    overlay->page->setGeometry(rect);
    overlay->page->raise();
    // Also pulls a saved place back inside the host, which may have shrunk since the pill was
    // dragged.
    layoutOverlays();
}

void PlaylistDetailPage::restoreOverlay(DetailOverlay *overlay)
{
    if (!overlay || !overlay->page || overlay->state != DetailOverlay::Minimized)
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("detail restored");
    overlay->page->setMinimized(false);
    overlay->backdrop->setGeometry(overlayHost()->rect());
    overlay->backdrop->show();
    setOpacity(overlay->backdrop, 1.0);
    overlay->state = DetailOverlay::Open;
    overlay->page->setGeometry(overlayRect());
    overlay->backdrop->raise();
    overlay->page->raise();
    // The remaining pills close the gap: with two stacked, restoring the lower one moves the other
    // from slot 1 to slot 0.
    layoutOverlays();
}

// Hides the page and stops its playback but keeps both for acquireOverlay() to reuse. A second
// call on a closed overlay does nothing.
void PlaylistDetailPage::closeOverlay(DetailOverlay *overlay)
{
    if (!overlay || overlay->state == DetailOverlay::Closed)
        return;
    if (m_browser && overlay->page)
        m_browser->setSegmentPlaying(segmentTypeOf(overlay), false);
    if (overlay->page) {
        // Sent before stopPlayback(), so a directly connected receiver lets go of the player
        // before it is stopped.
        emit pipDismissRequested(overlay->page->player());
        overlay->page->stopPlayback();
        overlay->page->setMinimized(false);
        overlay->page->hide();
    }
    // Has to be set before layoutOverlays(), which would otherwise still give this page a slot.
    overlay->state = DetailOverlay::Closed;
    if (overlay->backdrop)
        overlay->backdrop->hide();
    layoutOverlays();
}

void PlaylistDetailPage::closeAllOverlays()
{
    // closeOverlay() changes an entry's state but does not remove it, so the loop's iterators stay
    // valid.
    for (const auto &o : m_overlays)
        closeOverlay(o.get());
}

// The page about to play wins: other overlays are closed, minimised ones included, and the
// browser's preview is stopped. playLive() covers the opposite direction by closing the overlays.
void PlaylistDetailPage::onOverlayPlaybackStarting(DetailOverlay *overlay)
{
    if (!overlay->page)
        return;
    emit pipDismissExceptRequested(overlay->page->player());
    for (const auto &o : m_overlays)
        if (o.get() != overlay && o->page && o->state != DetailOverlay::Closed)
            closeOverlay(o.get());
    if (m_browser)
        m_browser->stopPreviewForParentalGate();
}

// Places open pages and pills anew from their states. It runs after each minimise, restore and
// close.
void PlaylistDetailPage::layoutOverlays()
{
    const QWidget *host = overlayHost();
    int minimized = 0;
    for (const auto &o : m_overlays) {
        if (!o->page)
            continue;
        switch (o->state) {
        case DetailOverlay::Open:
            o->backdrop->setGeometry(host->rect());
            o->page->setGeometry(overlayRect());
            break;
        case DetailOverlay::Minimized:
            if (o->pillMoved) {
                const QSize pill = o->page->size();
                // Keeps a dragged pill inside the host: 340 wide at x 900 in a host of 1000 moves
                // to 660. The inner max() gives 0 when the host is narrower than the pill.
                const int x = std::max(0, std::min(o->page->x(), std::max(0, host->width() - pill.width())));
                const int y = std::max(0, std::min(o->page->y(), std::max(0, host->height() - pill.height())));
                o->page->move(x, y);
            } else {
                o->page->setGeometry(pillRect(minimized));
            }
            // A dragged pill uses up a slot too, so the others do not shift when one is pulled out
            // of the stack.
            ++minimized;
            break;
        default:
            break;
        }
    }
}

} // namespace ovui

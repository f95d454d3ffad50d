/*
 * Plays several live streams side by side in one window, each in a tile with its own player.
 * openStream creates the window on demand, adds a tile and presents the window; adding or removing
 * a tile makes layoutGrid rebuild the grid from m_tiles. One player at a time can move into a
 * FullscreenWindow and back. Closing with streams shows a standby overlay, then hands the tiles to
 * a queue that shuts them down step by step, while closeAllImmediately does it all in one call.
 * Either way the window is only hidden and serves the next stream again.
 */
#include "player/windows/multiscreenwindow.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/windowchrome.h"
#include "player/player.h"
#include "player/windows/fullscreenwindow.h"
#include "player/windows/private/windowsupport.h"
#include "player/windows/windowgeometry.h"
#include "settings/keys/multiscreen.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QPainter>
#include <QPauseAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QSettings>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace player {

namespace {

const QColor kTitleBarColor(40, 44, 52);
// Matches the overlay's animation: 500 ms settle + 700 ms pause + 300 ms fade = 1500 ms. Change
// them together, or the window closes before the fade ends or lingers on a bare scrim.
constexpr int kStandbyMs = 1500;
constexpr int kUncloakDelayMs = 140;

// Tiles of closed windows, shut down one per turn of the event loop so a
// window with four streams does not freeze the interface while it goes.
// Process-wide; the parking widget holds the waiting tiles and runs the steps.
struct Drain {
    QPointer<QWidget> parking;
    // Guarded pointers: a tile deleted while it waits reads as null and is skipped.
    QList<QPointer<MultiScreenTile>> queue;
};

Drain &drain()
{
    static Drain d;
    return d;
}

// Created on demand and again if it has gone. As parent of the queued tiles it owns them once
// their window has let go, so deleting it would delete them too.
QWidget *parkingWidget()
{
    Drain &d = drain();
    if (!d.parking) {
        d.parking = new QWidget;
        d.parking->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return d.parking;
}

// Trims the front only, so a null behind a live tile still counts. For example [null, A, null, B]
// becomes [A, null, B], and drainPending reports 3.
void dropGoneEntries()
{
    auto &q = drain().queue;
    while (!q.isEmpty() && !q.first())
        q.removeFirst();
}

// Declared ahead because drainStep and scheduleDrainStep refer to each other.
void scheduleDrainStep();

void drainStep()
{
    dropGoneEntries();
    auto &q = drain().queue;
    if (q.isEmpty())
        return;
    // Taken off the queue before the shutdown, so that a flush or another step entered meanwhile
    // cannot pick the same tile.
    const QPointer<MultiScreenTile> tile = q.takeFirst();
    if (tile) {
        qCDebug(logger::lcPlayer()).noquote()
            << QStringLiteral("background drain name=\"%1\" remaining=%2").arg(tile->name()).arg(q.size());
        tile->shutdown();
        tile->deleteLater();
    }
    scheduleDrainStep();
}

// The zero timer lets the event loop handle other work between two tiles. Queueing more tiles
// during a drain starts a second chain of steps on the same queue; a chain ends when it finds the
// queue empty.
void scheduleDrainStep()
{
    dropGoneEntries();
    if (!drain().queue.isEmpty())
        QTimer::singleShot(0, parkingWidget(), &drainStep);
}

void queueForDrain(const QList<MultiScreenTile *> &tiles)
{
    if (tiles.isEmpty())
        return;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("background drain queued count=%1").arg(tiles.size());
    for (MultiScreenTile *tile : tiles) {
        // The new parent takes the tile out of the old window's ownership, so it outlives that
        // window if need be.
        tile->setParent(parkingWidget());
        tile->hide();
        drain().queue.append(tile);
    }
    scheduleDrainStep();
}

// Shuts the waiting tiles down before returning. A step already scheduled then finds the queue
// empty and ends.
void flushDrain()
{
    auto &q = drain().queue;
    if (q.isEmpty())
        return;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("background drain flush count=%1").arg(q.size());
    // The queue is emptied first, so a nested call sees nothing left to do and the loop walks a
    // list that cannot change.
    const auto pending = std::exchange(q, {});
    for (const QPointer<MultiScreenTile> &tile : pending) {
        if (tile) {
            tile->shutdown();
            tile->deleteLater();
        }
    }
}

// Reads as null once the window is deleted, upon which ensure builds a new one.
QPointer<MultiScreenWindow> &theWindow()
{
    static QPointer<MultiScreenWindow> w;
    return w;
}

} // namespace

// The application logo over a dark scrim while a window with streams closes.
class StandbyOverlay : public QWidget {
public:
    explicit StandbyOverlay(QWidget *parent) : QWidget(parent), m_logo(QStringLiteral(":/logos/logo-light.svg"))
    {
        setObjectName(QStringLiteral("StandbyOverlay"));
        // paintEvent fills the whole widget itself, so Qt does not need to erase it first.
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

    void start()
    {
        // Ends a run still in progress; otherwise two groups would write m_scale and m_opacity at
        // the same time.
        stop();
        if (parentWidget())
            setGeometry(parentWidget()->rect());
        m_opacity = 1;
        m_scale = 1.28;
        show();
        raise();
        auto *group = new QSequentialAnimationGroup(this);
        auto *settle = new QVariantAnimation(group);
        settle->setDuration(500);
        settle->setStartValue(1.28);
        settle->setEndValue(1.0);
        settle->setEasingCurve(QEasingCurve::OutCubic);
        connect(settle, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_scale = v.toDouble();
            update();
        });
        group->addAnimation(settle);
        group->addPause(700);
        auto *fade = new QVariantAnimation(group);
        fade->setDuration(300);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setEasingCurve(QEasingCurve::InCubic);
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_opacity = v.toDouble();
            update();
        });
        group->addAnimation(fade);
        m_animation = group;
        // The group deletes itself when it stops, and the QPointer in m_animation then turns null,
        // so stop never reaches a deleted group.
        group->start(QAbstractAnimation::DeleteWhenStopped);
    }

    // The end of the animation does not hide the overlay: the scrim stays up until hideAndSave
    // calls this.
    void stop()
    {
        if (m_animation)
            m_animation->stop();
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillRect(rect(), theme::parseColor(theme::palette().scrim));
        if (!m_logo.isValid() || m_opacity <= 0)
            return;
        const QSize logo = m_logo.defaultSize();
        // Also keeps the divisions below from a zero width or height.
        if (logo.isEmpty())
            return;
        // Fits the logo within 18% of the width and 11% of the height, keeping its proportions.
        // For a 1000x600 window and a 200x100 logo the ratios are 0.9 and 0.66, so k is 0.66 and
        // the logo settles at 132x66, having started 1.28 times larger.
        const double k = std::min(0.18 * width() / logo.width(), 0.11 * height() / logo.height());
        const QSizeF drawn = QSizeF(logo) * (k * m_scale);
        const QRectF target((width() - drawn.width()) / 2, (height() - drawn.height()) / 2, drawn.width(),
                            drawn.height());
        // Set after the scrim is filled, so only the logo fades.
        p.setOpacity(m_opacity);
        m_logo.render(&p, target);
    }

private:
    QSvgRenderer m_logo;
    double m_opacity = 0;
    double m_scale = 1.0;
    QPointer<QSequentialAnimationGroup> m_animation;
};

// Copies what it needs from the request and builds the player, but starts nothing; playback begins
// with play().
MultiScreenTile::MultiScreenTile(const MultiScreenRequest &request, QWidget *parent)
    : QFrame(parent), m_url(request.url), m_name(request.name), m_playlistTitle(request.playlistTitle),
      m_playlistKey(request.playlistKey), m_mediaOptions(request.mediaOptions)
{
    setObjectName(QStringLiteral("MultiScreenTile"));
    windows::fillWithVideoBackground(this);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_player = new Player(Player::Config::tilePreset(), this);
    box->addWidget(m_player);
    m_player->setTitle(m_name);
    m_player->setBadgeText(m_playlistTitle);
    // The player's signals do not say which tile they come from, so they are passed on with the
    // tile as argument for the window's slots.
    connect(m_player, &Player::closeRequested, this, [this] { emit removeRequested(this); });
    connect(m_player, &Player::fullscreenToggleRequested, this, [this] { emit fullscreenRequested(this); });
    connect(m_player, &Player::restartRequested, this, [this] {
        qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("tile restart name=\"%1\"").arg(m_name);
        play();
    });
}

// Builds the context anew from the stored request, so a restart opens the same stream with the
// same options. The playlist key serves as settings scope, which tiles of one playlist therefore
// share.
void MultiScreenTile::play()
{
    PlaybackContext context;
    context.url = m_url;
    context.title = m_name;
    context.kind = storage::MediaKind::Live;
    context.settingsScope = m_playlistKey;
    context.mediaOptions = m_mediaOptions;
    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("tile play name=\"%1\" playlist=\"%2\"").arg(m_name, m_playlistTitle);
    m_player->play(context);
}

// Stops playback and then the engine, once only, however many closing paths reach the tile. The
// tile itself remains, and the caller has to delete it.
void MultiScreenTile::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("tile shutdown name=\"%1\"").arg(m_name);
    m_player->stopForShutdown();
    m_player->shutdownEngine();
}

FullscreenWindow *MultiScreenWindow::fullscreenWindow() const { return m_fullscreenWindow; }

MultiScreenWindow::MultiScreenWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("MultiScreenWindow"));
    setWindowTitle(QStringLiteral("Multi Screen"));
    setAttribute(Qt::WA_StyledBackground);
    // Closing this window must not count towards Qt's quitting when the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    windows::fillWithVideoBackground(this);
    platform::setTitleBarColor(this, kTitleBarColor);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#MultiScreenWindow { background: %1; }").arg(theme::palette().videoBackground);
    });
    setMinimumSize(kMultiScreenEmptyMinimum);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_stack = new QStackedWidget(this);
    outer->addWidget(m_stack, 1);

    auto *emptyPage = new QWidget(m_stack);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(24, 24, 24, 24);
    emptyLayout->addStretch();
    m_emptyState = new ovui::EmptyState(QStringLiteral(":/icons/layout-grid.svg"), tr("No Streams Yet"),
                                        tr("Right-click a live channel and choose Play in Multi Screen. "
                                           "Up to %1 streams can play at once.")
                                            .arg(kMultiScreenTileLimit),
                                        ovui::EmptyState::Large, emptyPage);
    m_emptyState->useOverlayTone();
    // Full width with centred lines: given only its hint width, the wrapped message would be cut.
    emptyLayout->addWidget(m_emptyState);
    emptyLayout->addStretch();
    // This is page 0 and the grid page 1. layoutGrid selects them by index, so the order of the
    // two addWidget calls matters.
    m_stack->addWidget(emptyPage);

    m_gridPage = new QWidget(m_stack);
    windows::fillWithVideoBackground(m_gridPage);
    m_grid = new QGridLayout(m_gridPage);
    m_grid->setContentsMargins(4, 4, 4, 4);
    m_grid->setSpacing(4);
    m_stack->addWidget(m_gridPage);

    // A child of the window outside its layout, so it can cover everything; resizeEvent keeps it
    // at the window's size.
    m_standby = new StandbyOverlay(this);
    m_stack->setCurrentIndex(0);

    m_revealTimer = new QTimer(this);
    m_revealTimer->setSingleShot(true);
    m_revealTimer->setInterval(kUncloakDelayMs);
    connect(m_revealTimer, &QTimer::timeout, this, &MultiScreenWindow::reveal);

    // Comes after setMinimumSize, because the restored geometry is worked out with minimumSize().
    restoreGeometryFromSettings();
    qCInfo(logger::lcPlayer()).noquote() << "window created";
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

MultiScreenWindow *MultiScreenWindow::instance() { return theWindow(); }

MultiScreenWindow *MultiScreenWindow::ensure()
{
    if (!theWindow())
        theWindow() = new MultiScreenWindow;
    return theWindow();
}

int MultiScreenWindow::openStream(const MultiScreenRequest &request)
{
    MultiScreenWindow *w = ensure();
    const int result = w->addStream(request);
    // A duplicate also brings up a hidden window, since its stream is already there. A visible
    // window is left where it is and not raised.
    if (result != Refused && !w->isVisible())
        w->present();
    return result;
}

void MultiScreenWindow::showWindow() { ensure()->present(); }

int MultiScreenWindow::tileCount() { return theWindow() ? int(theWindow()->m_tiles.size()) : 0; }

int MultiScreenWindow::drainPending()
{
    dropGoneEntries();
    return int(drain().queue.size());
}

void MultiScreenWindow::retranslate()
{
    setWindowTitle(tr("Multi Screen"));
    m_emptyState->setTitle(tr("No Streams Yet"));
    m_emptyState->setMessage(tr("Right-click a live channel and choose Play in Multi Screen. "
                                "Up to %1 streams can play at once.")
                                 .arg(kMultiScreenTileLimit));
}

void MultiScreenWindow::restoreGeometryFromSettings()
{
    const QRect geometry = multiScreenRestoredGeometry(
        QSettings().value(settings::multiscreen::kSize).toSize(), windows::storedPoint(settings::multiscreen::kPos),
        windows::workAreaUnderCursor(), windows::availableGeometries(), minimumSize());
    resize(geometry.size());
    move(geometry.topLeft());
}

// The duplicate check precedes the limit check, so asking again for a stream in a full window
// yields Duplicate and not Refused. Streams are compared by exact URL; the name plays no part.
int MultiScreenWindow::addStream(const MultiScreenRequest &request)
{
    if (m_closing) {
        qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("add rejected reason=closing name=\"%1\"").arg(request.name);
        return Refused;
    }
    for (const MultiScreenTile *tile : std::as_const(m_tiles)) {
        if (tile->url() == request.url) {
            qCInfo(logger::lcPlayer()).noquote()
                << QStringLiteral("add rejected reason=duplicate name=\"%1\"").arg(request.name);
            return Duplicate;
        }
    }
    if (m_tiles.size() >= kMultiScreenTileLimit) {
        qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("add rejected reason=full name=\"%1\"").arg(request.name);
        return Refused;
    }
    auto *tile = new MultiScreenTile(request, m_gridPage);
    connect(tile, &MultiScreenTile::removeRequested, this, &MultiScreenWindow::removeTile);
    connect(tile, &MultiScreenTile::fullscreenRequested, this, &MultiScreenWindow::toggleFullscreen);
    m_tiles.append(tile);
    layoutGrid();
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("tile added name=\"%1\" count=%2 limit=%3")
                                                .arg(request.name)
                                                .arg(m_tiles.size())
                                                .arg(kMultiScreenTileLimit);
    tile->play();
    return Added;
}

// Rebuilds the whole grid, since the number of tiles decides which cell each one gets. It must run
// after every change to m_tiles.
void MultiScreenWindow::layoutGrid()
{
    // takeAt hands over the layout item, which has to be deleted here; the tile widget it refers
    // to is not touched.
    while (QLayoutItem *item = m_grid->takeAt(0))
        delete item;
    // A QGridLayout keeps stretch factors for rows and columns that have become empty. Without the
    // reset, going from two columns to one would leave half the width blank.
    for (int i = 0; i < 2; ++i) {
        m_grid->setColumnStretch(i, 0);
        m_grid->setRowStretch(i, 0);
    }
    const int n = int(m_tiles.size());
    if (n == 0) {
        m_stack->setCurrentIndex(0);
        setMinimumSize(kMultiScreenEmptyMinimum);
        return;
    }
    m_stack->setCurrentIndex(1);
    for (int i = 0; i < n; ++i) {
        const GridCell cell = multiScreenCell(i, n);
        // A widget created under a parent that is already visible stays hidden until it is shown
        // explicitly.
        m_tiles.at(i)->setVisible(true);
        m_grid->addWidget(m_tiles.at(i), cell.row, cell.column);
    }
    for (int c = 0; c < multiScreenColumns(n); ++c)
        m_grid->setColumnStretch(c, 1);
    for (int r = 0; r < multiScreenRows(n); ++r)
        m_grid->setRowStretch(r, 1);
    setMinimumSize(multiScreenMinimumSize(n, m_grid->contentsMargins(), m_grid->spacing()));
}

void MultiScreenWindow::present()
{
    // A minimised window counts as visible too, so this branch also restores it.
    if (isVisible()) {
        showNormal();
        raise();
        activateWindow();
        return;
    }
    // Shown hidden from composition and without the opening animation, then
    // revealed once it has painted in its final colours.
    platform::disableTransitions(this);
    platform::setCloaked(this, true);
    showNormal();
    raise();
    activateWindow();
    platform::setTitleBarColor(this, kTitleBarColor);
    // One reveal per showing: a hide and show in quick succession must not
    // uncloak the new showing before it has painted.
    m_revealTimer->start();
}

// The repaint is forced while the window is still cloaked, so the first frame to appear is a
// finished one. Transitions return last, so that the uncloaking itself is not animated.
void MultiScreenWindow::reveal()
{
    platform::setTitleBarColor(this, kTitleBarColor);
    platform::flushRepaint(this);
    platform::setCloaked(this, false);
    platform::enableTransitions(this);
}

void MultiScreenWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    platform::setTitleBarColor(this, kTitleBarColor);
    // On the first showing the colour is applied once more a turn later, after the native window
    // has gone through its initial show.
    if (!m_shownOnce) {
        m_shownOnce = true;
        QTimer::singleShot(0, this, [this] { platform::setTitleBarColor(this, kTitleBarColor); });
    }
}

void MultiScreenWindow::removeTile(MultiScreenTile *tile)
{
    // Ignores a repeated request from a tile already removed but still awaiting deletion.
    if (!m_tiles.contains(tile))
        return;
    // The player must be back in its tile first: in full screen it is a child of the other window
    // and would not be deleted along with the tile.
    if (tile == m_fullscreenTile)
        leaveFullscreen();
    m_tiles.removeOne(tile);
    tile->shutdown();
    m_grid->removeWidget(tile);
    tile->hide();
    // Deferred because the request comes from a signal of the tile's own player, which is still on
    // the call stack. The log line below relies on it as well.
    tile->deleteLater();
    layoutGrid();
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("tile removed name=\"%1\" count=%2 limit=%3")
                                                .arg(tile->name())
                                                .arg(m_tiles.size())
                                                .arg(kMultiScreenTileLimit);
}

// Moves the tile's player, not the tile, into a new top-level window; the empty tile keeps its
// cell in the grid. The stream is not reopened.
void MultiScreenWindow::toggleFullscreen(MultiScreenTile *tile)
{
    // Any tile's request while one is full screen brings that one back.
    if (m_fullscreenTile) {
        leaveFullscreen();
        return;
    }
    if (!m_tiles.contains(tile))
        return;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("enter fullscreen name=\"%1\"").arg(tile->name());
    m_fullscreenTile = tile;
    Player *p = tile->player();
    // Layout and video are held back while the player changes parent and size, so that the steps
    // in between are neither laid out nor seen.
    p->setLayoutFrozen(true);
    p->setVideoHidden(true);
    auto *window = new FullscreenWindow(nullptr);
    m_fullscreenWindow = window;
    connect(window, &FullscreenWindow::closeRequested, this, &MultiScreenWindow::leaveFullscreen);
    QRect geometry(0, 0, 1280, 720);
    if (const QScreen *s = screen()) {
        geometry = s->geometry();
    } else {
        qCDebug(logger::lcPlayer()).noquote() << "no screen, using fallback geometry";
    }
    window->setGeometry(geometry);
    p->setParent(window);
    p->setFullscreenAppearance(true);
    window->setContent(p);
    p->setGeometry(0, 0, window->width(), window->height());
    p->setLayoutFrozen(false);
    window->show();
    window->raise();
    window->activateWindow();
    // Changing the parent hid the player, so it has to be shown explicitly.
    p->show();
    p->raise();
    // In full screen the player takes the keyboard; leaveFullscreen sets the policy back to
    // NoFocus.
    p->setFocusPolicy(Qt::StrongFocus);
    p->setFocus(Qt::OtherFocusReason);
    p->setVideoHidden(false);
    // Comes after the new window is shown, so the video widget is attached inside the window it
    // will be drawn in.
    p->reattachRender();
    p->repaintVideo();
}

// Reverses toggleFullscreen. With no tile in full screen it only disposes of a leftover window, so
// the closing paths call it without checking first.
void MultiScreenWindow::leaveFullscreen()
{
    if (!m_fullscreenTile) {
        if (m_fullscreenWindow)
            m_fullscreenWindow->deleteLater();
        m_fullscreenWindow = nullptr;
        return;
    }
    MultiScreenTile *tile = m_fullscreenTile;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("exit fullscreen name=\"%1\"").arg(tile->name());
    Player *p = tile->player();
    p->setLayoutFrozen(true);
    p->setVideoHidden(true);
    p->setFullscreenAppearance(false);
    // Must precede the deletion of the full-screen window, which would otherwise delete the player
    // as its child.
    p->setParent(tile);
    // Leaving for the other window took the player out of this layout, so the new parent alone
    // would not size it.
    if (auto *box = qobject_cast<QBoxLayout *>(tile->layout()))
        box->addWidget(p);
    p->setLayoutFrozen(false);
    p->show();
    p->setVideoHidden(false);
    p->reattachRender();
    p->repaintVideo();
    p->setFocusPolicy(Qt::NoFocus);
    if (m_fullscreenWindow)
        m_fullscreenWindow->deleteLater();
    m_fullscreenWindow = nullptr;
    m_fullscreenTile = nullptr;
    raise();
    activateWindow();
}

// Leaves m_tiles empty and gives up the list, not the ownership: the tiles stay children of the
// grid page until they are reparented or deleted.
QList<MultiScreenTile *> MultiScreenWindow::takeTiles() { return std::exchange(m_tiles, {}); }

void MultiScreenWindow::closeEvent(QCloseEvent *event)
{
    // The window is hidden in place of being closed, on whichever path follows.
    event->ignore();
    if (m_closing)
        return;
    if (!m_tiles.isEmpty()) {
        // Until finishStandby or closeAllImmediately clears the flag, addStream refuses new
        // streams and further close requests do nothing.
        m_closing = true;
        qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("standby close streams=%1").arg(m_tiles.size());
        beginStandby();
        return;
    }
    qCInfo(logger::lcPlayer()).noquote() << "window hide (empty)";
    leaveFullscreen();
    hideAndSave();
}

void MultiScreenWindow::beginStandby()
{
    // Brings a full-screen player home first, since the overlay covers only this window.
    leaveFullscreen();
    for (MultiScreenTile *tile : std::as_const(m_tiles)) {
        tile->player()->hideVideo();
        tile->player()->hide();
    }
    m_stack->hide();
    m_standby->start();
    QTimer::singleShot(kStandbyMs, this, [guard = QPointer<MultiScreenWindow>(this)] {
        // closeAllImmediately clears m_closing, so a timer still running from before it finds
        // nothing to finish.
        if (guard && guard->m_closing)
            guard->finishStandby();
    });
}

void MultiScreenWindow::finishStandby()
{
    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("standby close finishing streams=%1").arg(m_tiles.size());
    const QList<MultiScreenTile *> taken = takeTiles();
    // With m_tiles now empty this releases the tiles from the grid and returns to the empty page,
    // before they move to the parking widget.
    layoutGrid();
    m_closing = false;
    queueForDrain(taken);
    hideAndSave();
}

void MultiScreenWindow::hideAndSave(bool bringMainWindowForward)
{
    // A maximised size is not stored, so the last normal geometry stays on record.
    if (!isMaximized())
        windows::storeGeometry(*this, settings::multiscreen::kPos, settings::multiscreen::kSize);
    // Undoes beginStandby, so that the next showing finds the pages and not the overlay.
    m_standby->stop();
    m_stack->show();
    hide();
    if (!bringMainWindowForward)
        return;
    // The main window is found by its object name, so renaming that object would leave it in the
    // background.
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (w->objectName() != QLatin1String("AppWindow"))
            continue;
        if (w->isMinimized() || !w->isVisible())
            w->showNormal();
        else
            w->show();
        w->raise();
        w->activateWindow();
        break;
    }
}

void MultiScreenWindow::closeAllImmediately()
{
    // Comes before the window check, since tiles may still be queued when there is no window left.
    flushDrain();
    MultiScreenWindow *w = theWindow();
    if (!w)
        return;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("immediate close streams=%1").arg(w->m_tiles.size());
    // Cancels a standby in progress: its timer tests this flag before finishing.
    w->m_closing = false;
    w->leaveFullscreen();
    for (MultiScreenTile *tile : w->takeTiles()) {
        tile->shutdown();
        w->m_grid->removeWidget(tile);
        tile->hide();
        tile->deleteLater();
    }
    w->layoutGrid();
    // At quit the main window may sit hidden in the tray: leave it there.
    w->hideAndSave(false);
}

void MultiScreenWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // isHidden reports an explicit hide, so the size is followed just between the overlay's start
    // and stop.
    if (!m_standby->isHidden())
        m_standby->setGeometry(rect());
}

} // namespace player

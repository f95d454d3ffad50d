/*
 * Slides a panel over its parent and keeps three sibling widgets in step with it: the drawer, a
 * dimming scrim and a thin edge shadow. openDrawer stacks and places them, then animates the
 * drawer's position; each step sets the scrim's opacity, and the move events carry the shadow
 * along. Parent resizes and outside clicks arrive through eventFilter, which leads to relayout or
 * closeDrawer. m_open gates nearly every path, so it changes before any widget is moved, shown or
 * hidden. Active video widgets are restacked above the scrim so that they stay undimmed.
 */
#include "ovui/kit/slideoverdrawer.h"

#include "ovui/kit/private/motion.h"
#include "ovui/kit/private/painting.h"
#include "ovui/kit/videolayer.h"
#include "ovui/kit/windowchrome.h"
#include "theme/palette.h"
#include "theme/pixmaps.h"
#include "theme/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ovui {

namespace {

constexpr int kShadowWidth = 18;
constexpr int kShadowBlur = 14;

} // namespace

VideoLayer::~VideoLayer() = default;

DrawerScrim::DrawerScrim(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void DrawerScrim::setOpacity(double opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (std::abs(opacity - m_opacity) < 0.001)
        return;
    m_opacity = opacity;
    update();
}

void DrawerScrim::paintEvent(QPaintEvent *)
{
    if (m_opacity <= 0)
        return;
    QPainter p(this);
    detail::SmoothHints hints(p);
    QColor c = theme::parseColor(theme::palette().scrim);
    // The palette's own alpha is the ceiling: an alpha of 0.6 at opacity 0.5 paints at 0.3, and
    // opacity 1 gives the palette colour unchanged.
    c.setAlphaF(float(c.alphaF() * m_opacity));
    p.fillRect(rect(), c);
}

SlideOverDrawer::SlideOverDrawer(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SlideOverDrawer"));
    setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QFrame#SlideOverDrawer { background: %1; }").arg(theme::palette().background);
    });
    // An explicit hide keeps the drawer hidden when the parent is shown later; Qt would otherwise
    // show it with its parent. The scrim and strip are hidden for the same reason.
    hide();

    m_scrim = new DrawerScrim(parent);
    m_scrim->setObjectName(QStringLiteral("DrawerScrim"));
    m_scrim->hide();
    m_shadow = new QLabel(parent);
    m_shadow->setObjectName(QStringLiteral("DrawerEdgeShadow"));
    m_shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shadow->setAttribute(Qt::WA_TranslucentBackground);
    m_shadow->setScaledContents(false);
    m_shadow->hide();
    m_scrim->installEventFilter(this);
    if (parent)
        parent->installEventFilter(this);

    // renderShadow skips a height it has already drawn, so the stored height is zeroed first to
    // make it draw again in the new theme's colour.
    auto rerender = [this] {
        m_shadowHeight = 0;
        if (m_shadow && m_shadow->height() > 0)
            renderShadow(m_shadow->height());
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, rerender);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, rerender);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("SlideOverDrawerContent"));
    m_content->setAttribute(Qt::WA_TranslucentBackground);
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(20, 16, 20, 16);
    m_contentLayout->setSpacing(12);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_content);

    m_slide = new QPropertyAnimation(this, "pos", this);
    m_slide->setDuration(m_openDuration);
    m_slide->setEasingCurve(QEasingCurve::OutCirc);
    connect(m_slide, &QVariantAnimation::valueChanged, this, &SlideOverDrawer::onSlideStep);
    connect(m_slide, &QAbstractAnimation::finished, this, &SlideOverDrawer::slideFinished);
}

SlideOverDrawer::~SlideOverDrawer()
{
    // A drawer destroyed while open has not been through closeDrawer, so the application filter
    // and the window's overlay mark are given back here.
    removeAppFilter();
    setScrimCounted(false);
    // Scrim and strip belong to the parent; they go with the drawer unless
    // the parent already deleted them.
    delete m_scrim.data();
    delete m_shadow.data();
}

void SlideOverDrawer::setSide(int side)
{
    m_side = side == 1 ? 1 : 0;
    relayout();
}

void SlideOverDrawer::setWidthRatio(double ratio)
{
    // Only stored: the next openDrawer or relayout picks it up through drawerWidth.
    m_widthRatio = std::clamp(ratio, 0.1, 1.0);
}

void SlideOverDrawer::setMinimumDrawerWidth(int px)
{
    m_minimumWidth = std::max(0, px);
}

void SlideOverDrawer::setScrimEnabled(bool enabled)
{
    m_scrimEnabled = enabled;
}

void SlideOverDrawer::setEdgeShadowEnabled(bool enabled)
{
    m_edgeShadowEnabled = enabled;
    if (!enabled && m_shadow)
        m_shadow->hide();
}

int SlideOverDrawer::drawerWidth() const
{
    const QWidget *p = parentWidget();
    if (!p)
        return 0;
    // With the defaults of 0.5 and 360, a parent 1000 px wide gives 500, while one 600 px wide
    // gives 360 because half of it is below the minimum.
    return std::max(m_minimumWidth, int(p->width() * m_widthRatio));
}

void SlideOverDrawer::openDrawer()
{
    QWidget *p = parentWidget();
    if (m_open || !p || !m_scrim || !m_shadow)
        return;
    // Set before anything moves, because placeShadow hides the strip and relayout leaves the
    // position alone while this is false.
    m_open = true;
    const int W = p->width();
    const int H = p->height();
    const int dw = drawerWidth();
    // The start lies just outside the parent. For a parent 1000 wide and a drawer of 500, the
    // right side slides x from 1000 to 500, the left side from -500 to 0.
    const QPoint start = m_side == 1 ? QPoint(-dw, 0) : QPoint(W, 0);
    const QPoint end = m_side == 1 ? QPoint(0, 0) : QPoint(W - dw, 0);

    m_scrim->setGeometry(0, 0, W, H);
    if (m_scrimEnabled) {
        // The scrim may still hold full opacity from the last opening, so it is reset before it is
        // shown.
        m_scrim->setOpacity(0);
        m_scrim->show();
        m_scrim->raise();
        setScrimCounted(true);
    } else {
        m_scrim->hide();
        // Without a scrim no widget catches clicks beside the drawer, so presses are watched
        // across the whole application until the drawer closes.
        if (!m_appFilterInstalled) {
            qApp->installEventFilter(this);
            m_appFilterInstalled = true;
        }
    }
    restackPlayers();

    resize(dw, H);
    move(start);
    show();
    raise();
    placeShadow();
    raise();

    m_slide->stop();
    m_slide->setEasingCurve(QEasingCurve::OutCirc);
    m_slide->setDuration(m_openDuration);
    // Set explicitly, since a resize event handled while no slide runs makes relayout move the
    // open drawer to its resting place.
    m_slide->setStartValue(start);
    m_slide->setEndValue(end);
    m_slide->start();
    setFocus(Qt::OtherFocusReason);
}

void SlideOverDrawer::closeDrawer()
{
    if (!m_open)
        return;
    // Cleared first, so a second closeDrawer from an aboutToClose handler returns at once and
    // hideEvent does not treat the hide as an interrupted opening.
    m_open = false;
    emit aboutToClose();
    repaintPlayers();
    m_slide->stop();
    removeAppFilter();
    hide();
    if (m_scrim)
        m_scrim->hide();
    setScrimCounted(false);
    if (m_shadow)
        m_shadow->hide();
    emit closed();
}

void SlideOverDrawer::onSlideStep(const QVariant &value)
{
    if (!m_scrimEnabled || !parentWidget() || !m_scrim)
        return;
    const int x = value.toPoint().x();
    const double dw = std::max(1, width());
    // Progress is the visible share of the drawer's width. From the right with a parent of 1000
    // and a drawer of 500, x = 750 gives 250 / 500 = 0.5. The width is at least 1 to avoid
    // dividing by zero.
    const double progress = m_side == 1 ? (x + dw) / dw : (parentWidget()->width() - x) / dw;
    m_scrim->setOpacity(progress);
}

void SlideOverDrawer::slideFinished()
{
    // A slide stopped by closeDrawer does not finish.
    if (!m_open)
        return;
    // Restacking raises the players, so the drawer has to be raised after it, and the strip last
    // of all.
    restackPlayers();
    repaintPlayers();
    placeShadow();
    raise();
    if (m_edgeShadowEnabled && m_shadow)
        m_shadow->raise();
    emit opened();
}

QList<QWidget *> SlideOverDrawer::activePlayers() const
{
    QList<QWidget *> players;
    const QWidget *p = parentWidget();
    if (!p)
        return players;
    // The search is recursive, so players nested at any depth below the parent are found,
    // including those inside the drawer.
    const QList<QWidget *> all = p->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (const auto *layer = dynamic_cast<const VideoLayer *>(w); layer && w->isVisible() && layer->isVideoActive())
            players.append(w);
    }
    return players;
}

void SlideOverDrawer::restackPlayers()
{
    if (!m_scrim)
        return;
    for (QWidget *player : activePlayers()) {
        // stackUnder works only between siblings. The raised player would also cover the drawer,
        // which openDrawer and slideFinished therefore raise again afterwards.
        m_scrim->stackUnder(player);
        player->raise();
    }
}

void SlideOverDrawer::repaintPlayers()
{
    for (QWidget *player : activePlayers())
        dynamic_cast<VideoLayer *>(player)->repaintVideo();
}

void SlideOverDrawer::relayout()
{
    QWidget *p = parentWidget();
    if (!p || !m_scrim)
        return;
    const int W = p->width();
    const int H = p->height();
    const int dw = drawerWidth();
    m_scrim->setGeometry(0, 0, W, H);
    if (m_open && !detail::isRunning(m_slide)) {
        move(m_side == 1 ? 0 : W - dw, 0);
        restackPlayers();
    } else if (m_open) {
        // Mid-slide: the glide heads for the new resting place.
        m_slide->setEndValue(m_side == 1 ? QPoint(0, 0) : QPoint(W - dw, 0));
        restackPlayers();
    }
    // A changed size brings resizeEvent and so this method again; the second pass asks for the
    // same size, which sends no further event, and the recursion ends.
    resize(dw, H);
    placeShadow();
}

void SlideOverDrawer::placeShadow()
{
    QWidget *p = parentWidget();
    if (!m_shadow)
        return;
    if (!m_edgeShadowEnabled || !m_open || !p) {
        m_shadow->hide();
        return;
    }
    const int h = p->height();
    m_shadow->resize(kShadowWidth, h);
    renderShadow(h);
    // The strip touches the drawer's inner edge from outside: a right-hand drawer at x = 500 puts
    // it at 482.
    m_shadow->move(m_side == 1 ? x() + width() : x() - kShadowWidth, 0);
    m_shadow->show();
    m_shadow->raise();
}

void SlideOverDrawer::renderShadow(int height)
{
    if (!m_shadow || height <= 0 || height == m_shadowHeight)
        return;
    // The strip shows the blur thrown by a rectangle where the drawer stands.
    const QRect caster = m_side == 1 ? QRect(-2 * kShadowWidth, 0, 2 * kShadowWidth, height)
                                     : QRect(kShadowWidth, 0, 2 * kShadowWidth, height);
    m_shadow->setPixmap(gfx::blurredRoundedRect(QSize(kShadowWidth, height), caster, 0, kShadowBlur, 0,
                                                theme::drawerEdgeShadowColor()));
    m_shadowHeight = height;
}

void SlideOverDrawer::setScrimCounted(bool counted)
{
    // The window is remembered so that repeated calls count once and the release goes to the same
    // window that was marked, even if the drawer has since changed parents.
    if (counted && !m_countedWindow) {
        m_countedWindow = parentWidget() ? parentWidget()->window() : nullptr;
        if (m_countedWindow)
            platform::setOverlayActive(m_countedWindow, true);
    } else if (!counted && m_countedWindow) {
        platform::setOverlayActive(m_countedWindow, false);
        m_countedWindow = nullptr;
    }
}

void SlideOverDrawer::removeAppFilter()
{
    if (m_appFilterInstalled) {
        qApp->removeEventFilter(this);
        m_appFilterInstalled = false;
    }
}

bool SlideOverDrawer::eventFilter(QObject *watched, QEvent *event)
{
    // Type first: the scrim may be mid-destruction when its last events arrive.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_scrim) {
        closeDrawer();
        return true;
    }
    if (m_appFilterInstalled && !m_scrimEnabled && m_open && event->type() == QEvent::MouseButtonPress
        && dynamic_cast<QMouseEvent *>(event)) {
        // An application filter also sees events for objects that are not widgets; the cast gives
        // null for those and they close nothing.
        auto *target = qobject_cast<QWidget *>(watched);
        // A press the drawer ignored travels on to its ancestors: still inside.
        const bool propagated = target && target->isAncestorOf(this)
            && QRect(mapToGlobal(QPoint(0, 0)), size())
                   .contains(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        if (target && target != this && !isAncestorOf(target) && !propagated)
            closeDrawer(); // the press still reaches its target
        return false;
    }
    // While the application filter is installed, a parent resize can come through here twice;
    // relayout gives the same result both times.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        relayout();
    return QFrame::eventFilter(watched, event);
}

void SlideOverDrawer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_open) {
        closeDrawer();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void SlideOverDrawer::moveEvent(QMoveEvent *event)
{
    QFrame::moveEvent(event);
    // Runs on each step of the slide, yet costs no new blur because renderShadow keeps the pixmap
    // while the height is unchanged.
    placeShadow();
}

void SlideOverDrawer::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    relayout();
}

void SlideOverDrawer::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // Hidden with its window while sliding: settle at once, no glide runs unseen.
    if (m_open && detail::isRunning(m_slide)) {
        // Stopping early emits no finished signal, so the end position, full scrim and
        // slideFinished are applied by hand, and opened is still emitted.
        m_slide->stop();
        move(m_slide->endValue().toPoint());
        if (m_scrimEnabled && m_scrim)
            m_scrim->setOpacity(1);
        slideFinished();
    }
}

} // namespace ovui

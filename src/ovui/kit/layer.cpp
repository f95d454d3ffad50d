/*
 * Shows dialogs as child widgets stacked over a window instead of as windows of their own. The
 * host covers the window with a scrim and keeps the open layers in m_stack, with the last one
 * visible and the ones below hidden. Showing a layer goes through findHost() to present(); done()
 * goes through dismiss() to finishClosing(), which emits the result and ends the loop of exec(). A
 * host must already be registered for the window, otherwise exec() returns 0 and a plain show
 * opens an ordinary window. Both destructors undo the links between layer and host.
 */
#include "ovui/kit/layer.h"

#include "logger/logger.h"
#include "ovui/kit/private/painting.h"
#include "ovui/kit/windowchrome.h"
#include "theme/theme.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace ovui {

namespace {

// Filled by the host's constructor and emptied by its destructor; forWindow() looks hosts up here.
QHash<QWidget *, LayerHost *> &registry()
{
    static QHash<QWidget *, LayerHost *> hosts;
    return hosts;
}

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Keeps x and y inside [0, limit - extent], never below 0.
QPoint clampInside(QPoint pos, QSize extent, QSize area)
{
    // A width of 300 in an area of 800 allows x from 0 to 500; a width of 900 allows only 0. The
    // inner max is required because std::clamp is undefined when the upper bound is below the
    // lower.
    return {std::clamp(pos.x(), 0, std::max(0, area.width() - extent.width())),
            std::clamp(pos.y(), 0, std::max(0, area.height() - extent.height()))};
}

} // namespace

// Starts without a parent: the owner only tells findHost() which window to look in, and present()
// sets the real parent.
LayerWidget::LayerWidget(QWidget *owner)
    : QWidget(nullptr)
    , m_owner(owner)
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    theme::onAppearanceChanged(this, [this] {
        update();
        // The frame around the layer is painted by the host, so the host must repaint too.
        if (m_host)
            m_host->update();
    });
}

LayerWidget::~LayerWidget()
{
    // A host that is destroyed first clears m_host, so this calls only a living host.
    if (m_host && m_host->m_stack.contains(this))
        m_host->forget(this);
    // Lets a waiting exec() return when the layer is deleted under it.
    if (m_loop)
        m_loop->exit(0);
}

LayerHost *LayerWidget::findHost()
{
    if (!m_host) {
        QWidget *anchor = m_owner ? m_owner.data() : parentWidget();
        m_host = anchor ? LayerHost::forWindow(anchor) : nullptr;
    }
    return m_host;
}

int LayerWidget::exec()
{
    LayerHost *host = findHost();
    if (!host) {
        qCWarning(logger::lcUi()).noquote()
            << QStringLiteral("dialog present failed no layer host name=%1").arg(objectName());
        return 0;
    }
    m_result = 0;
    m_closing = false;
    // A layer that is already on the host is not presented twice.
    if (parentWidget() != host)
        host->present(this);
    QEventLoop loop;
    // The previous pointer is put back after the loop, because m_loop points at a local variable
    // and must not outlive it; this also lets exec() calls nest.
    QEventLoop *outer = m_loop;
    m_loop = &loop;
    const QPointer<LayerWidget> self(this);
    const int code = loop.exec(QEventLoop::DialogExec);
    // No member may be touched once the layer is gone.
    if (!self)
        return 0; // destroyed during the loop, with or by its host
    m_loop = outer;
    return code;
}

void LayerWidget::done(int result)
{
    // Ignores a second call while closing, for instance from a slot of finished(), so the first
    // result stands.
    if (m_closing)
        return;
    m_result = result;
    m_closing = true;
    // A presented layer leaves through its host, which also restores the focus; an ordinary window
    // just hides.
    if (m_host && parentWidget() == m_host) {
        m_host->dismiss(this);
        return;
    }
    hide();
    finishClosing();
}

// Slots may delete the layer, so it is checked after each emission and the result is kept in a
// local. Only 1 counts as accepted; any other number is a rejection.
void LayerWidget::finishClosing()
{
    const QPointer<LayerWidget> self(this);
    const int r = m_result;
    emit finished(r);
    if (!self)
        return;
    if (r == 1)
        emit accepted();
    else
        emit rejected();
    if (!self)
        return;
    // The loop ends after the signals, so directly connected slots have run before exec() returns.
    if (m_loop)
        m_loop->exit(r);
    // Cleared so that the same layer can be shown and closed again.
    m_closing = false;
}

void LayerWidget::setBackgroundColorFunction(ColorFn fn)
{
    m_color = fn;
    update();
}

// Showing a layer outside its host is turned into present(), which sets host and parent and then
// calls show() again. That second call fails the test here and reaches QWidget, so the detour
// happens once.
void LayerWidget::setVisible(bool visible)
{
    if (visible && !(m_host && parentWidget() == m_host)) {
        if (LayerHost *host = findHost()) {
            host->present(this);
            return;
        }
        // No host: an ordinary top-level window.
    }
    QWidget::setVisible(visible);
}

void LayerWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_dragHandle && m_dragHandle->isVisible()) {
        // The handle may be nested deeper, so its rectangle is mapped to the layer's own
        // coordinates.
        const QRect handle(m_dragHandle->mapTo(this, QPoint(0, 0)), m_dragHandle->size());
        if (handle.contains(event->position().toPoint())) {
            m_dragging = true;
            m_pressGlobal = event->globalPosition().toPoint();
            m_pressPos = pos();
            if (m_host)
                m_host->update(geometry().adjusted(-2, -2, 2, 2));
        }
    }
    // Never reaches the host as a click on the scrim.
    event->accept();
}

void LayerWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    // Measured from the press and not from the last move: a layer at (100, 50) dragged by (30,
    // -10) goes to (130, 40). After hitting an edge it therefore meets the pointer again at the
    // same spot.
    QPoint target = m_pressPos + (event->globalPosition().toPoint() - m_pressGlobal);
    if (QWidget *area = parentWidget())
        target = clampInside(target, size(), area->size());
    move(target);
    // From now on place() keeps this position instead of centring the layer.
    m_moved = true;
    event->accept();
}

void LayerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging) {
        m_dragging = false;
        if (m_host)
            m_host->update(geometry().adjusted(-2, -2, 2, 2));
    }
    event->accept();
}

void LayerWidget::keyPressEvent(QKeyEvent *event)
{
    // A hidden layer (closed by the same key a moment ago) does nothing.
    if (!isVisible()) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        done(0);
        event->accept();
        return;
    }
    // The keypad modifier is allowed so that the Enter key there works; Shift+Enter and the like
    // go to the base class.
    if (isEnterKey(event->key()) && !(event->modifiers() & ~(Qt::KeypadModifier))) {
        const auto buttons = findChildren<QPushButton *>();
        for (QPushButton *b : buttons) {
            if (b->isDefault() && b->isEnabled() && b->isVisible()) {
                b->click();
                event->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

// Walks the window's circular focus chain from the focused widget, or from the layer if the focus
// is elsewhere, and skips what lies outside the layer or cannot take Tab. Coming back to the start
// ends the walk with the focus unchanged.
bool LayerWidget::focusNextPrevChild(bool next)
{
    QWidget *start = QApplication::focusWidget();
    if (!start || !(start == this || isAncestorOf(start)))
        start = this;
    QWidget *w = start;
    for (;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            break;
        if (w != this && isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true; // the focus never leaves the layer
}

void LayerWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color ? m_color() : theme::backgroundColor());
    p.drawRoundedRect(QRectF(rect()), 12, 12);
}

void LayerWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_host && parentWidget() == m_host) {
        // The host's frame reaches 2 px beyond the layer, so the old and the new place both need
        // repainting or a trace of the frame would stay.
        m_host->update(QRect(event->oldPos(), size()).adjusted(-2, -2, 2, 2));
        m_host->update(QRect(event->pos(), size()).adjusted(-2, -2, 2, 2));
    }
}

void LayerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_host && parentWidget() == m_host)
        m_host->update();
}

LayerHost::LayerHost(QWidget *window)
    : QWidget(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("LayerHost"));
    hide();
    if (window) {
        // Lets the host follow the window's size.
        window->installEventFilter(this);
        setGeometry(window->rect());
        registry().insert(window, this);
    }
    theme::onAppearanceChanged(this, [this] { update(); });
}

LayerHost::~LayerHost()
{
    // The layers are children and go with the host; they must not call back.
    for (LayerWidget *layer : std::as_const(m_stack)) {
        // Without its filter and m_host a layer's destructor finds no host to call.
        layer->removeEventFilter(this);
        layer->m_host = nullptr;
    }
    m_stack.clear();
    auto &hosts = registry();
    // Searches by value, so the entry is found even if m_window is already null.
    for (auto it = hosts.begin(); it != hosts.end();) {
        if (it.value() == this)
            it = hosts.erase(it);
        else
            ++it;
    }
    // A window being destroyed has been hidden already; its overlay entry goes with it.
    if (m_overlayReported && m_window && m_window->isVisible())
        platform::setOverlayActive(m_window, false);
}

LayerHost *LayerHost::forWindow(QWidget *widget)
{
    if (!widget)
        return nullptr;
    return registry().value(widget->window(), nullptr);
}

void LayerHost::present(LayerWidget *layer)
{
    if (!layer)
        return;
    // A layer that is already open is only raised; its place in the stack stays.
    if (m_stack.contains(layer)) {
        layer->raise();
        return;
    }
    // Only the first layer records the outside focus. When a later one closes, the focus goes to
    // the layer beneath it.
    if (m_stack.isEmpty())
        m_focusToRestore = QApplication::focusWidget();
    // Re-parenting clears the focus child a dialog chose before it was shown.
    const QPointer<QWidget> chosen = layer->focusWidget();
    // Host and parent must both be set before show(), or setVisible() would send the layer back
    // here.
    layer->m_host = this;
    layer->setParent(this);
    if (chosen && chosen != layer && layer->isAncestorOf(chosen))
        chosen->setFocus(Qt::OtherFocusReason);
    layer->installEventFilter(this);
    // Taken before the append, so this is the layer that was on top until now. It stays in the
    // stack and returns through revealTop().
    if (LayerWidget *covered = topLayer())
        covered->hide();
    m_stack.append(layer);
    // A layer that was dragged earlier opens centred again.
    layer->m_moved = false;
    // The host takes the window's size first because place() centres within it, and the layer is
    // placed before it becomes visible.
    if (m_window)
        setGeometry(m_window->rect());
    place(layer);
    raise();
    show();
    layer->show();
    layer->raise();
    updateScrim();
    update();
    focusLayer(layer);
}

// Prefers the child that last had the focus in this layer; otherwise the layer takes it, so Escape
// and Enter reach its key handler.
void LayerHost::focusLayer(LayerWidget *layer)
{
    if (QWidget *f = layer->focusWidget())
        f->setFocus(Qt::OtherFocusReason);
    else
        layer->setFocus(Qt::OtherFocusReason);
}

void LayerHost::dismiss(LayerWidget *layer)
{
    if (!layer)
        return;
    // A layer outside the stack still has to emit its result and end its loop.
    if (!m_stack.contains(layer)) {
        layer->finishClosing();
        return;
    }
    QWidget *focus = QApplication::focusWidget();
    // Hiding a focused widget makes Qt pick the next one by itself. Parking the focus on the host
    // first leaves the choice to revealTop().
    if (focus && (focus == layer || layer->isAncestorOf(focus)))
        setFocus(Qt::OtherFocusReason);
    m_stack.removeOne(layer);
    layer->hide();
    layer->removeEventFilter(this);
    // Detached from the host, the layer survives it and no longer belongs to it.
    layer->setParent(nullptr);
    revealTop();
    // Comes last because its slots may delete the layer or present another one, and the stack is
    // consistent by then.
    layer->finishClosing();
}

// Called from the layer's destructor, so it emits nothing and leaves the layer's loop to that
// destructor.
void LayerHost::forget(LayerWidget *layer)
{
    m_stack.removeOne(layer);
    layer->removeEventFilter(this);
    revealTop();
}

void LayerHost::revealTop()
{
    if (LayerWidget *top = topLayer()) {
        top->show();
        top->raise();
        focusLayer(top);
    } else if (m_focusToRestore) {
        m_focusToRestore->setFocus(Qt::OtherFocusReason);
    }
    updateScrim();
}

void LayerHost::reposition(LayerWidget *layer)
{
    if (layer && m_stack.contains(layer))
        place(layer);
}

void LayerHost::place(LayerWidget *layer)
{
    // The resize below comes back through eventFilter(), which calls place() again; the flag stops
    // that recursion.
    if (m_placing)
        return;
    m_placing = true;
    const int W = width(), H = height();
    const QSize hint = layer->sizeHint();
    int w = hint.width();
    const int maxW = layer->maximumWidth();
    // QWIDGETSIZE_MAX is Qt's value for "no maximum".
    if (maxW >= 1 && maxW < QWIDGETSIZE_MAX)
        w = std::min(w, maxW);
    w = std::max(w, layer->minimumWidth());
    // Leaves 16 px on each side: a hint of 500 in a host 400 wide becomes 368, and (400 - 368) / 2
    // centres it at x = 16. A host of 32 px or less asks for 0.
    w = std::min(w, W > 32 ? W - 32 : 0);
    int h = std::max(hint.height(), layer->minimumHeight());
    h = std::min(h, H > 32 ? H - 32 : 0);
    layer->resize(w, h);
    const QSize s = layer->size(); // the layer's own limits may have won
    if (layer->m_moved)
        layer->move(clampInside(layer->pos(), s, size()));
    else
        layer->move(std::max((W - s.width()) / 2, 16), std::max((H - s.height()) / 2, 16));
    m_placing = false;
}

void LayerHost::updateScrim()
{
    // The opacity jumps straight to its target, 0 or 1.
    m_target = m_stack.isEmpty() ? 0.0 : 1.0;
    m_opacity = m_target;
    // The flag limits the report to changes, so a second layer on top does not announce the
    // overlay again.
    if (m_target > 0 && !m_overlayReported) {
        m_overlayReported = true;
        platform::setOverlayActive(m_window ? m_window.data() : parentWidget(), true);
    }
    if (m_opacity <= 0 && m_stack.isEmpty()) {
        if (m_overlayReported) {
            m_overlayReported = false;
            platform::setOverlayActive(m_window ? m_window.data() : parentWidget(), false);
        }
        // A hidden host lets the mouse reach the window again.
        hide();
    }
    update();
}

// Queued, so the layer closes after the current event handler has returned. The pointer check
// covers a layer deleted in between.
void LayerHost::postReject(LayerWidget *layer)
{
    QMetaObject::invokeMethod(
        layer, [l = QPointer<LayerWidget>(layer)] { if (l) l->done(0); }, Qt::QueuedConnection);
}

bool LayerHost::eventFilter(QObject *watched, QEvent *event)
{
    // Serves two sources: the window, whose size the host copies, and the layers, which are placed
    // again when their size changes. The events themselves go on to their targets.
    if (watched == m_window && event->type() == QEvent::Resize) {
        setGeometry(m_window->rect());
    } else if (event->type() == QEvent::Resize) {
        auto *layer = qobject_cast<LayerWidget *>(watched);
        if (layer && m_stack.contains(layer))
            place(layer);
    }
    return QWidget::eventFilter(watched, event);
}

void LayerHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Covered layers are placed as well, so they are in position when they are revealed.
    for (LayerWidget *layer : std::as_const(m_stack))
        place(layer);
}

void LayerHost::mousePressEvent(QMouseEvent *event)
{
    if (LayerWidget *top = topLayer(); top && top->closesOnOutsideClick())
        postReject(top);
    event->accept(); // nothing under the scrim is reached
}

void LayerHost::keyPressEvent(QKeyEvent *event)
{
    // Handles Escape while the host itself has the focus; a focused layer deals with the key on
    // its own.
    if (event->key() == Qt::Key_Escape && !m_stack.isEmpty()) {
        postReject(topLayer());
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LayerHost::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    if (m_opacity > 0) {
        QColor scrim = theme::parseColor(theme::palette().scrim);
        // Scales the palette's own alpha, so an opacity of 1 gives exactly the scrim colour.
        scrim.setAlphaF(float(scrim.alphaF() * m_opacity));
        p.fillRect(event->rect(), scrim);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(theme::borderColor());
    for (LayerWidget *layer : std::as_const(m_stack)) {
        // Each visible layer gets a shape 2 px larger beneath it, of which only the rim shows.
        // Radius 14 is the layer's 12 plus those 2, so the corners stay parallel.
        if (!layer->isHidden())
            p.drawRoundedRect(QRectF(layer->geometry().adjusted(-2, -2, 2, 2)), 14, 14);
    }
}

} // namespace ovui

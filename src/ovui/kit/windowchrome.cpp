/*
 * Finds a widget's top-level window and passes title bar colours, cloaking, transitions and
 * stacking on to the platform backend or the QWindow. Calls that need a handle go through
 * nativeWindow, which creates a missing one. A process-wide map counts the overlays of each
 * window; setOverlayActive changes the count and then colours the title bar again. The rest warms
 * up the modal dialog path and empties layouts.
 */
#include "ovui/kit/windowchrome.h"

#include "logger/logger.h"
#include "platform/titlebar.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// The top-level window with a native handle, or null.
QWidget *nativeWindow(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *window = widget->window();
    if (!window)
        return nullptr;
    // Not winId() or WA_NativeWindow: on a parented window (a dialog over the
    // main window) either one forces a native window on every sibling, so all
    // the main window's children turn native and anything see-through on them
    // draws black on X11. A top-level gets its own handle without them.
    if (!window->internalWinId())
        window->createWinId();
    return window->internalWinId() ? window : nullptr;
}

// Drops the alpha byte, so opaque white 0xFFFFFFFF becomes 0x00FFFFFF.
quint32 rgbOf(const QColor &c) { return c.rgb() & 0xFFFFFFu; }

void applyLook(QWidget *window, const TitleBarLook &look) { titleBarBackend().apply(window->winId(), look); }

// Keyed by the window's address, so an entry must go when its window is destroyed, or a later
// window at the same address would inherit the count. An entry that exists is at least 1.
QHash<const QWidget *, int> &overlays()
{
    static QHash<const QWidget *, int> map;
    return map;
}

} // namespace

void applyTitleBarColors(QWidget *widget)
{
    QWidget *window = nativeWindow(widget);
    if (!window)
        return;
    const theme::Palette &p = theme::palette();
    applyLook(window, {p.isDark(), rgbOf(theme::parseColor(p.captionBackground)),
                       rgbOf(theme::parseColor(p.textPrimary)), true});
}

void attachWindowChrome(QWidget *widget)
{
    QWidget *window = nativeWindow(widget);
    if (!window)
        return;
    applyTitleBarColors(window);
    // The window is the connection's context object, so the handler goes away with it and never
    // uses a dangling pointer. A second attach would add a second connection.
    QObject::connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, window,
                     [window] { applyTitleBarColors(window); });
}

void setTitleBarColor(QWidget *widget, const QColor &caption)
{
    QWidget *window = nativeWindow(widget);
    if (!window)
        return;
    // These colours last only until applyTitleBarColors next runs for the window, which
    // setOverlayActive also causes.
    applyLook(window, {true, rgbOf(caption), rgbOf(QColor(230, 230, 234)), true});
}

void setCloaked(QWidget *widget, bool cloaked)
{
    if (QWidget *window = nativeWindow(widget))
        titleBarBackend().setCloaked(window->winId(), cloaked);
}

void disableTransitions(QWidget *widget)
{
    if (QWidget *window = nativeWindow(widget))
        titleBarBackend().setTransitionsDisabled(window->winId(), true);
}

void enableTransitions(QWidget *widget)
{
    if (QWidget *window = nativeWindow(widget))
        titleBarBackend().setTransitionsDisabled(window->winId(), false);
}

void flushRepaint(QWidget *widget)
{
    if (!widget)
        return;
    widget->repaint();
    // Other queued slots can run here and change or delete objects before this returns; only user
    // input is held back.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::sync();
}

void setTopmost(QWidget *widget, bool topmost)
{
    QWidget *window = nativeWindow(widget);
    if (!window || !window->windowHandle())
        return;
    // Set on the QWindow because changing the flag through QWidget would hide the window and need
    // another show.
    window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

QSize clientSize(QWidget *widget)
{
    if (!widget)
        return {};
    QWidget *window = nativeWindow(widget);
    if (!window || !window->windowHandle())
        return widget->size();
    const QSize size = window->windowHandle()->size();
    return size.isValid() ? size : widget->size();
}

void setOverlayActive(QWidget *widget, bool shown)
{
    QWidget *window = widget ? widget->window() : nullptr;
    if (!window)
        return;
    auto &map = overlays();
    const auto it = map.find(window);
    if (shown) {
        if (it == map.end()) {
            map.insert(window, 1);
            QObject::connect(window, &QObject::destroyed, [window] { overlays().remove(window); });
        } else {
            ++*it;
        }
    } else if (it != map.end()) {
        // The last hide erases the entry instead of leaving a 0: two shows and two hides give 1,
        // 2, 1, no entry. A surplus hide finds no entry and changes nothing.
        if (*it >= 2)
            --*it;
        else
            map.erase(it);
    }
    applyTitleBarColors(window);
}

int overlayCount(QWidget *widget)
{
    QWidget *window = widget ? widget->window() : nullptr;
    return window ? overlays().value(window, 0) : 0;
}

bool hasOverlayEntry(QWidget *widget)
{
    QWidget *window = widget ? widget->window() : nullptr;
    return window && overlays().contains(window);
}

void AutoAcceptDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Queued because exec shows the dialog before starting its event loop; a direct accept would
    // come before there is a loop to end.
    QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
}

void warmUpModalStack(QWidget *widget)
{
    static bool done = false;
    if (done)
        return;
    // Set before exec, whose nested event loop could lead back into this function.
    done = true;
    auto *dialog = new AutoAcceptDialog(widget ? widget->window() : nullptr,
                                        Qt::Tool | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    dialog->setWindowOpacity(0);
    dialog->setFixedSize(1, 1);
    dialog->move(-32000, -32000);
    attachWindowChrome(dialog);
    dialog->exec();
    qCDebug(logger::lcSystem()).noquote() << "modal stack warmup complete";
    delete dialog;
}

void clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide(); // otherwise it stays on screen until the deferred delete
            w->deleteLater();
        }
        if (QLayout *child = item->layout())
            clearLayout(child);
        // takeAt gives up ownership, so the item is freed here. A nested layout is its own item,
        // so this also deletes the child layout just emptied.
        delete item;
    }
}

} // namespace platform

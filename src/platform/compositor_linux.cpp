/*
 * Answers two questions about the Linux display: whether pending window work has reached the
 * display server, and whether translucent windows will be blended. Both first check for a GUI
 * application. The second decides by Qt platform name and asks the X server only under xcb.
 */
#include "platform/compositor.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform {

void waitForCompositor()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Clicks and key presses stay queued, so no input handler runs inside the wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::sync();
}

bool hasCompositor()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return false;
    const QString name = QGuiApplication::platformName();
    // A prefix test, so platform names such as "wayland-egl" match too.
    if (name.startsWith(QLatin1String("wayland")))
        return true;
    if (name != QLatin1String("xcb"))
        return true; // offscreen and the like draw into memory with alpha
    const auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    // A compositing manager owns the selection _NET_WM_CM_S<screen>.
    int screen = 0;
    const QByteArray display = qgetenv("DISPLAY");
    // Only a dot after the last colon marks a screen number: ":0.1" gives 1, while ":0" and
    // "a.b:0" keep screen 0.
    if (const int dot = display.lastIndexOf('.'); dot > display.lastIndexOf(':'))
        screen = display.mid(dot + 1).toInt();
    const QByteArray atomName = "_NET_WM_CM_S" + QByteArray::number(screen);
    const xcb_intern_atom_cookie_t atomCookie = xcb_intern_atom(c, 0, uint16_t(atomName.size()), atomName.constData());
    // xcb replies are allocated with malloc and belong to the caller, hence the free deleter. A
    // null reply means the request failed and counts as no compositor.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(xcb_intern_atom_reply(c, atomCookie, nullptr),
                                                                         &free);
    if (!atom)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr), &free);
    return owner && owner->owner != XCB_NONE;
}

} // namespace platform

/*
 * Chooses the process's title-bar back end and speaks raw xcb for the X11 one. One function-local
 * slot holds the back end: titleBarBackend() fills it on first use, and setTitleBarBackend()
 * overwrites it. The X11 writer and the x11ThemeVariant() reader share the connection and atom
 * helpers, so both do nothing without an X11 connection or with window id 0.
 */
#include "platform/titlebar.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

xcb_connection_t *x11Connection()
{
    // Null before the application object exists and on platforms other than xcb; the connection
    // belongs to Qt and must not be closed here.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // Blocks for a server round trip. The 0 asks the server to create a missing atom, so
    // XCB_ATOM_NONE here means the request failed.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

class X11TitleBar final : public TitleBarBackend {
public:
    void apply(quintptr window, const TitleBarLook &look) override
    {
        xcb_connection_t *c = x11Connection();
        if (!c || !window)
            return;
        const xcb_atom_t variant = atom(c, "_GTK_THEME_VARIANT");
        const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
        if (variant == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
            return;
        const char *value = look.dark ? "dark" : "light";
        // Format 8 makes the length a byte count: 4 for "dark", 5 for "light", with no terminator
        // sent.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window), variant, utf8, 8,
                            uint32_t(std::strlen(value)), value);
        // xcb only queues the change; without the flush it could sit in the buffer.
        xcb_flush(c);
    }
};

class NullTitleBar final : public TitleBarBackend {
public:
    void apply(quintptr, const TitleBarLook &) override {}
};

std::unique_ptr<TitleBarBackend> &current()
{
    static std::unique_ptr<TitleBarBackend> backend;
    return backend;
}

} // namespace

std::unique_ptr<TitleBarBackend> makeX11TitleBar() { return std::make_unique<X11TitleBar>(); }
std::unique_ptr<TitleBarBackend> makeNullTitleBar() { return std::make_unique<NullTitleBar>(); }

void RecordingTitleBar::apply(quintptr window, const TitleBarLook &look)
{
    calls.append({QStringLiteral("apply"), window, look, false});
}

void RecordingTitleBar::setCloaked(quintptr window, bool cloaked)
{
    calls.append({QStringLiteral("cloak"), window, {}, cloaked});
}

void RecordingTitleBar::setTransitionsDisabled(quintptr window, bool disabled)
{
    calls.append({QStringLiteral("transitions"), window, {}, disabled});
}

TitleBarBackend &titleBarBackend()
{
    std::unique_ptr<TitleBarBackend> &b = current();
    // The choice sticks, so the first call must come after the application object exists. A
    // reference returned earlier dies when the slot is replaced.
    if (!b)
        b = x11Connection() ? makeX11TitleBar() : makeNullTitleBar();
    return *b;
}

void setTitleBarBackend(std::unique_ptr<TitleBarBackend> backend) { current() = std::move(backend); }

QByteArray x11ThemeVariant(quintptr window)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window)
        return {};
    const xcb_atom_t variant = atom(c, "_GTK_THEME_VARIANT");
    if (variant == XCB_ATOM_NONE)
        return {};
    // The length limit counts 32-bit units, so 64 reads at most 256 bytes.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window), variant, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    QByteArray value;
    if (reply) {
        // Copies the bytes, since they live inside the reply freed next.
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return value;
}

} // namespace platform

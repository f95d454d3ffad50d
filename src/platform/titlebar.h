#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace platform {

// What a title bar should look like; colours as 0xRRGGBB.
struct TitleBarLook {
    bool dark = false;
    quint32 caption = 0;
    quint32 text = 0;
    bool defaultBorder = true;
};

// The desktop's side of window chrome, by native window id. The window manager
// decides what it does with a request; none returns a result.
class TitleBarBackend {
public:
    virtual ~TitleBarBackend() = default;
    virtual void apply(quintptr window, const TitleBarLook &look) = 0;
    // Hiding a window from composition while it is rebuilt; nothing on Linux.
    virtual void setCloaked(quintptr window, bool cloaked) { Q_UNUSED(window) Q_UNUSED(cloaked) }
    // The window manager's show and hide animations; nothing on Linux.
    virtual void setTransitionsDisabled(quintptr window, bool disabled) { Q_UNUSED(window) Q_UNUSED(disabled) }
};

// X11: sets _GTK_THEME_VARIANT ("dark" or "light"), which GNOME and KDE window
// managers read to pick their title-bar variant. Caption colours have no
// standard property and are left to the window manager.
[[nodiscard]] std::unique_ptr<TitleBarBackend> makeX11TitleBar();
// Offscreen, Wayland (where the compositor draws no per-window variant we can ask for).
[[nodiscard]] std::unique_ptr<TitleBarBackend> makeNullTitleBar();

// Keeps every call for tests.
class RecordingTitleBar : public TitleBarBackend {
public:
    struct Call {
        QString op; // "apply", "cloak", "transitions"
        quintptr window = 0;
        TitleBarLook look;
        bool flag = false;
    };
    void apply(quintptr window, const TitleBarLook &look) override;
    void setCloaked(quintptr window, bool cloaked) override;
    void setTransitionsDisabled(quintptr window, bool disabled) override;

    QList<Call> calls;
};

// The back end in use: X11 on the xcb platform, else the null form. GUI thread.
[[nodiscard]] TitleBarBackend &titleBarBackend();
// Replaces it (tests); null restores the platform's own.
void setTitleBarBackend(std::unique_ptr<TitleBarBackend> backend);

// The X11 window property value of the variant, for checks: empty when unset.
[[nodiscard]] QByteArray x11ThemeVariant(quintptr window);

} // namespace platform

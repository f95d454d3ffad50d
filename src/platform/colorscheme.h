#pragma once

#include <QObject>

namespace platform {

// The desktop's light or dark preference.
enum class ColorScheme : int { Unknown = 0, Light = 1, Dark = 2 };

// Process-wide; lives on the GUI thread. changed() is emitted only when the
// reported scheme actually changes.
//
// Where it comes from, first that answers: a test override; the desktop
// portal's "org.freedesktop.appearance" "color-scheme" (read once, then
// followed through its SettingChanged signal); the fallback the caller gives
// (the theme guesses it from the desktop palette's lightness).
class SystemColorScheme : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static SystemColorScheme *instance();

    [[nodiscard]] ColorScheme scheme() const;
    void setFallback(ColorScheme scheme);
    // Test hook: Unknown removes the override.
    void setOverride(ColorScheme scheme);

    // The portal reported a new value.
    void setPortalScheme(ColorScheme scheme);

signals:
    void changed();

private:
    SystemColorScheme();
    void connectPortal();
    void update(void (*mutate)(SystemColorScheme &, ColorScheme), ColorScheme value);

    ColorScheme m_override = ColorScheme::Unknown;
    ColorScheme m_portal = ColorScheme::Unknown;
    ColorScheme m_fallback = ColorScheme::Unknown;
};

// The portal's number: 0 no preference, 1 dark, 2 light; anything else Unknown.
[[nodiscard]] ColorScheme colorSchemeFromPortal(uint value);

} // namespace platform

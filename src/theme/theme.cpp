#include "theme/theme.h"

#include "platform/identity.h"
#include "settings/keys/ui.h"

#include <QApplication>
#include <QPalette>
#include <QSettings>
#include <QStyle>

#include <optional>

namespace theme {

namespace {

struct Palette {
    const char *key;
    QColor background;
    QColor textPrimary;
    QColor textMuted;
    QColor textOnAccent;
    bool dark = false;
};

const Palette &lightPalette()
{
    static const Palette p{"light", QColor(0xf7, 0xf7, 0xf8), QColor(0x1a, 0x1a, 0x1e),
                           QColor(0x6b, 0x6b, 0x75), QColor(0xff, 0xff, 0xff), false};
    return p;
}

const Palette &darkPalette()
{
    static const Palette p{"dark", QColor(0x14, 0x14, 0x18), QColor(0xf2, 0xf2, 0xf5),
                           QColor(0x8c, 0x8c, 0x96), QColor(0xff, 0xff, 0xff), true};
    return p;
}

QColor accentColor(const QString &key)
{
    if (key == QLatin1String("ocean"))
        return QColor(0x2f, 0x80, 0xed);
    if (key == QLatin1String("forest"))
        return QColor(0x2e, 0x9e, 0x5b);
    return QColor(0xff, 0x6b, 0x5a); // coral, also for unknown keys
}

QString g_themeKey = QStringLiteral("system");
QString g_accentKey = QStringLiteral("coral");

QString loadThemeKey()
{
    QSettings s;
    QString key = s.value(QLatin1String(settings::ui::kTheme)).toString();
    if (key.isEmpty()) {
        // Older builds stored a mode number; carry it over once.
        const int mode = s.value(QLatin1String(settings::ui::kThemeMode), settings::ui::kThemeModeDefault).toInt();
        key = mode == 0 ? QStringLiteral("light") : mode == 1 ? QStringLiteral("dark") : QStringLiteral("system");
        s.setValue(QLatin1String(settings::ui::kTheme), key);
    }
    if (key != QLatin1String("system") && key != QLatin1String(lightPalette().key)
        && key != QLatin1String(darkPalette().key))
        key = QStringLiteral("system");
    return key;
}

// The palette the platform theme gave the application before ours replaced it.
std::optional<QPalette> g_systemPalette;

bool systemPrefersDark()
{
    // Qt 6.4 reports no colour scheme; the desktop's own window colour is the best
    // hint. Fusion's standard palette cannot tell: it is light on every desktop.
    return g_systemPalette && g_systemPalette->color(QPalette::Window).lightness() < 128;
}

void applyPalette()
{
    const Palette &p = g_themeKey == QLatin1String("dark") ? darkPalette()
                       : g_themeKey == QLatin1String("light") ? lightPalette()
                       : systemPrefersDark() ? darkPalette()
                                             : lightPalette();
    QPalette pal = QApplication::palette();
    pal.setBrush(QPalette::Highlight, accentColor(g_accentKey));
    pal.setBrush(QPalette::Window, p.background);
    pal.setBrush(QPalette::Base, p.background);
    pal.setBrush(QPalette::Text, p.textPrimary);
    pal.setBrush(QPalette::WindowText, p.textPrimary);
    pal.setBrush(QPalette::HighlightedText, p.textOnAccent);
    pal.setBrush(QPalette::PlaceholderText, p.textMuted);
    QApplication::setPalette(pal);
}

} // namespace

void initialize()
{
    if (!qApp)
        return;
    QApplication::setStyle(platform::applicationStyleName());
    if (!g_systemPalette)
        g_systemPalette = QApplication::palette();
    g_themeKey = loadThemeKey();
    g_accentKey = QSettings()
                      .value(QLatin1String(settings::ui::kColorScheme), QLatin1String(settings::ui::kColorSchemeDefault))
                      .toString();
    applyPalette();
}

QString themeKey() { return g_themeKey; }

} // namespace theme

/*
 * Gives widget tests the same fonts, settings and screenshot folder on every machine. The
 * constructor changes state of the whole process: font substitutions, the first-run mark and the
 * English plurals. The screenshot helpers differ in source, as saveScreenshot() renders the widget
 * itself while screenPixels() copies a piece of the primary screen.
 */
#include "support/widgettestenv.h"

#include "i18n/i18n.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace orvanto::test {

WidgetTestEnv::WidgetTestEnv()
{
    // Every name the interface font lists may start with maps to the pinned family.
    for (const char *alias : {"Sans Serif", "sans-serif", "Segoe UI", "Arial"})
        QFont::insertSubstitution(QString::fromLatin1(alias), pinnedFamily());
    QFont::insertSubstitution(QStringLiteral("Monospace"), QStringLiteral("DejaVu Sans Mono"));
    markFirstRunDone();
    // English counts ("1 result", "2 results") come from a catalogue, as in the application.
    i18n::installEnglishPlurals();
}

void WidgetTestEnv::resetSettings()
{
    // Clearing comes first, since it would wipe a mark set before it.
    TestEnv::resetSettings();
    markFirstRunDone();
}

void WidgetTestEnv::markFirstRunDone()
{
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
}

QString WidgetTestEnv::pinnedFamily() { return QStringLiteral("DejaVu Sans"); }

bool WidgetTestEnv::pinnedFamilyInstalled() { return QFontDatabase::hasFamily(pinnedFamily()); }

QString WidgetTestEnv::screenshotDir() const
{
    const QByteArray build = qgetenv("ORVANTO_TEST_BUILD_DIR");
    // An empty variable counts as unset. With /b in it the folder is /b/screenshots.
    const QString dir = (build.isEmpty() ? root() : QFile::decodeName(build)) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

QString WidgetTestEnv::saveScreenshot(QWidget *widget, const QString &name) const
{
    if (!widget)
        return {};
    const QString path = screenshotDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    return widget->grab().save(path, "PNG") ? path : QString();
}

QImage WidgetTestEnv::screenPixels(const QWidget *widget)
{
    QScreen *screen = widget ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return {};
    // The grab counts from the screen's corner: a widget at global x 1930 on a screen starting at
    // 1920 is read from x 10.
    const QPoint at = widget->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
    return screen->grabWindow(0, at.x(), at.y(), widget->width(), widget->height()).toImage();
}

} // namespace orvanto::test

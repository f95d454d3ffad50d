/*
 * Helpers that find the usable area of screens, save a window's position and size, read a stored
 * point back, and paint a widget's background. The caller chooses the settings keys, so
 * storedPoint finds a position only under the same key that storeGeometry was given.
 */
#include "player/windows/private/windowsupport.h"

#include "settings/writecheck.h"
#include "theme/palette.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace player::windows {

QRect workAreaUnderCursor()
{
    if (const QScreen *s = QGuiApplication::screenAt(QCursor::pos()))
        return s->availableGeometry();
    // Reached when no screen contains the cursor position, for instance in a gap between monitors.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    // Without any screen, callers still get a non-empty rectangle to place a window in.
    return {0, 0, 1280, 720};
}

QList<QRect> availableGeometries()
{
    QList<QRect> out;
    for (const QScreen *s : QGuiApplication::screens())
        out.append(s->availableGeometry());
    return out;
}

std::optional<QPoint> storedPoint(const char *key)
{
    const QVariant v = QSettings().value(QLatin1String(key));
    // A missing key yields an invalid QVariant; testing here keeps it from turning into the point
    // (0, 0).
    if (!v.isValid() || !v.canConvert<QPoint>())
        return std::nullopt;
    return v.toPoint();
}

void storeGeometry(const QWidget &window, const char *posKey, const char *sizeKey)
{
    static iptv::RefusalRun refusals; // one for every window
    QSettings s;
    const iptv::SettingsRollback rollback(s, {QLatin1String(posKey), QLatin1String(sizeKey)});
    // For a top-level widget pos() includes the window frame while size() excludes it, so the pair
    // fits move() and resize(), not setGeometry().
    s.setValue(QLatin1String(posKey), window.pos());
    s.setValue(QLatin1String(sizeKey), window.size());
    (void)rollback.written(s, "window_geometry", &refusals);
}

void fillWithVideoBackground(QWidget *widget)
{
    // Without this flag a plain child widget lets its parent's background show and the Window
    // brush set below is not painted.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setBrush(QPalette::Window, theme::parseColor(theme::palette().videoBackground));
    widget->setPalette(pal);
}

} // namespace player::windows

#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace gfx {

// How the SVG is drawn: as drawn, or with every fill="none" filled (a solid heart).
enum FillMode : int { AsDrawn = 0, Filled = 1 };

// A monochrome SVG resource with currentColor replaced by the colour's #rrggbb
// and drawn at the colour's alpha, at the logical size for the device pixel
// ratio (0: the application's). Cached per path, colour, size, fill mode and
// ratio in quarter steps; at most 256 entries (a full cache is emptied).
// Null for an empty size or a file that cannot be read (not cached). The cache
// is locked, but the first call must come from the GUI thread (it hooks the theme).
[[nodiscard]] QPixmap tintedSvgPixmap(const QString &path, const QColor &color, const QSize &size,
                                      int fillMode = AsDrawn, qreal devicePixelRatio = 0);
// Emptied by the theme on every palette or accent change.
void clearIconCache();

struct IconCacheStats {
    quint64 hits = 0;
    quint64 misses = 0; // renders
    int size = 0;       // entries now
};
[[nodiscard]] IconCacheStats iconCacheStats();

[[nodiscard]] QPixmap heartFilledPixmap(const QSize &size);
[[nodiscard]] QPixmap heartOutlinePixmap(const QSize &size);
// Normal: textMuted; selected: textOnAccent.
[[nodiscard]] QIcon themedIcon(const QString &path, int size);
[[nodiscard]] QIcon folderIcon(int size);

// An SVG (a logo) at a logical height, untinted and not cached; null when the
// SVG has no positive height.
[[nodiscard]] QPixmap svgPixmapForHeight(const QString &path, int height);

// The application's device pixel ratio, 1 without an application object.
[[nodiscard]] qreal devicePixelRatio();

} // namespace gfx

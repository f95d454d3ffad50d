/*
 * Renders SVG files into pixmaps and keeps the tinted ones in one process-wide cache.
 * tintedSvgPixmap answers from the cache or puts the colour into the SVG text and draws it; the
 * heart and icon helpers only choose path, colour and size. The pixmaps hold fixed colours, so a
 * theme change empties the cache, and icons already handed out must be built again to follow it.
 */
#include "theme/icons.h"

#include "theme/palette.h"
#include "theme/theme.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

struct IconKey {
    QString path;
    QRgb argb = 0;
    int width = 0;
    int height = 0;
    int fillMode = 0;
    int dprSteps = 4;

    bool operator==(const IconKey &o) const
    {
        return argb == o.argb && width == o.width && height == o.height && fillMode == o.fillMode
               && dprSteps == o.dprSteps && path == o.path;
    }
};

// Covers the same fields as operator==; a new field belongs in both and in the key tintedSvgPixmap
// builds.
size_t qHash(const IconKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.path, k.argb, k.width, k.height, k.fillMode, k.dprSteps);
}

constexpr int kCacheLimit = 256;

struct IconCache {
    QMutex lock;
    QHash<IconKey, QPixmap> map;
    quint64 hits = 0;
    quint64 misses = 0;
};

IconCache &cache()
{
    static IconCache *c = new IconCache; // outlives every static that may still paint
    return *c;
}

// Connects the theme signals once. Without an application object the flag stays false, so a later
// call tries again.
void makeHooks()
{
    static bool made = false;
    if (made || !QCoreApplication::instance())
        return;
    made = true;
    theme::ThemeNotifier *n = theme::notifier();
    QObject::connect(n, &theme::ThemeNotifier::modeChanged, n, &clearIconCache);
    QObject::connect(n, &theme::ThemeNotifier::schemeChanged, n, &clearIconCache);
}

// 1.25 gives 5 and 1.5 gives 6. Ratios that round to the same step share an entry.
int quarterSteps(qreal dpr) { return std::clamp(int(std::lround(dpr * 4)), 1, 255); }

void setHints(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// Allocates device pixels but is painted in logical ones: 15 at ratio 1.5 is 22.5, rounded to 23
// pixels.
QPixmap transparentPixmap(const QSize &logical, qreal dpr)
{
    QPixmap pm(QSize(int(std::lround(logical.width() * dpr)), int(std::lround(logical.height() * dpr))));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

qreal devicePixelRatio() { return qApp ? qApp->devicePixelRatio() : 1.0; }

QPixmap tintedSvgPixmap(const QString &path, const QColor &color, const QSize &size, int fillMode,
                        qreal devicePixelRatio)
{
    if (size.width() < 1 || size.height() < 1)
        return {};
    makeHooks();
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : gfx::devicePixelRatio();
    const IconKey key{path, color.rgba(), size.width(), size.height(), fillMode, quarterSteps(dpr)};
    IconCache &c = cache();
    {
        // Held for the lookup only, not while rendering. Two threads missing the same key both
        // render, and the later insert replaces the earlier.
        QMutexLocker locker(&c.lock);
        const auto it = c.map.constFind(key);
        if (it != c.map.constEnd()) {
            ++c.hits;
            return *it;
        }
        ++c.misses;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // Must come before the next replacement, which turns the currentColor written here into the
    // real colour.
    if (fillMode == Filled)
        svg.replace("fill=\"none\"", "fill=\"currentColor\"");
    // The #rrggbb form drops the alpha, so the painter's opacity applies it below.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    QPixmap pm = transparentPixmap(size, dpr);
    // An SVG that does not parse leaves the pixmap transparent, and that result is cached too.
    if (renderer.isValid()) {
        QPainter p(&pm);
        setHints(p);
        p.setOpacity(color.alphaF());
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }

    QMutexLocker locker(&c.lock);
    if (c.map.size() >= kCacheLimit)
        c.map.clear();
    c.map.insert(key, pm);
    return pm;
}

void clearIconCache()
{
    IconCache &c = cache();
    QMutexLocker locker(&c.lock);
    c.map.clear();
}

// The hit and miss counters run on when the cache is cleared.
IconCacheStats iconCacheStats()
{
    IconCache &c = cache();
    QMutexLocker locker(&c.lock);
    return {c.hits, c.misses, int(c.map.size())};
}

QPixmap heartFilledPixmap(const QSize &size)
{
    return tintedSvgPixmap(QStringLiteral(":/icons/heart.svg"), theme::parseColor(theme::palette().favorite), size,
                           Filled);
}

QPixmap heartOutlinePixmap(const QSize &size)
{
    return tintedSvgPixmap(QStringLiteral(":/icons/heart.svg"), theme::parseColor(theme::palette().textMuted), size);
}

QIcon themedIcon(const QString &path, int size)
{
    const QSize s(size, size);
    QIcon icon;
    icon.addPixmap(tintedSvgPixmap(path, theme::parseColor(theme::palette().textMuted), s), QIcon::Normal, QIcon::Off);
    icon.addPixmap(tintedSvgPixmap(path, theme::parseColor(theme::palette().textOnAccent), s), QIcon::Selected,
                   QIcon::Off);
    return icon;
}

QIcon folderIcon(int size) { return themedIcon(QStringLiteral(":/icons/folder.svg"), size); }

QPixmap svgPixmapForHeight(const QString &path, int height)
{
    QSvgRenderer renderer(path);
    const QSize def = renderer.defaultSize();
    if (def.height() <= 0 || height < 1)
        return {};
    // Keeps the proportions: a 200 by 50 SVG at height 25 becomes 100 wide.
    const QSize logical(int(double(height) / def.height() * def.width()), height);
    const qreal dpr = devicePixelRatio();
    QPixmap pm = transparentPixmap(logical, dpr);
    QPainter p(&pm);
    setHints(p);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(logical)));
    return pm;
}

} // namespace gfx

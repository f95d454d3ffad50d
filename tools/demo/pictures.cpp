/*
 * Paints a placeholder picture for a path, encodes it and keeps the bytes in a map keyed by that
 * path. picture() answers from the map or draws and stores, and drawAll() only calls picture() in
 * a loop, so pictures drawn ahead and on request share one cache under one mutex.
 */
#include "pictures.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QMutexLocker>
#include <QPainter>
#include <QStringList>

namespace {

struct Kind {
    const char *name;
    int width;
    int height;
    const char *title; // %1: the id
    const char *format;
};

// Sizes as panels send them: square logos, 2:3 posters, 16:9 backdrops and stills.
const Kind kKinds[] = {
    {"live", 256, 256, "CH %1", "PNG"},
    {"movie", 400, 600, "Movie %1", "JPEG"},
    {"series", 400, 600, "Series %1", "JPEG"},
    {"season", 400, 600, "Season %1", "JPEG"},
    {"backdrop", 1280, 720, "Demo %1", "JPEG"},
    {"episode", 640, 360, "Episode %1", "JPEG"},
};

QImage draw(const Kind &kind, int id)
{
    QImage image(kind.width, kind.height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A hue per id, so neighbouring tiles differ.
    const int hue = (id * 47) % 360;
    // The hue above steps by 47 degrees and wraps: id 7 gives 329, id 8 gives 376 % 360 = 16.
    QLinearGradient g(0, 0, kind.width, kind.height);
    g.setColorAt(0, QColor::fromHsv(hue, 170, 235));
    g.setColorAt(1, QColor::fromHsv((hue + 60) % 360, 220, 90));
    p.fillRect(image.rect(), g);
    p.setPen(QColor(255, 255, 255, 60));
    // Each line leans right by the full height, so starting at 0 would leave the upper left bare.
    for (int x = -kind.height; x < kind.width; x += kind.width / 8)
        p.drawLine(x, kind.height, x + kind.height, 0);

    const int side = std::min(kind.width, kind.height);
    QFont big;
    big.setBold(true);
    // Text scales with the shorter side: 51 pixels on a 256 logo, 144 on a 1280x720 backdrop.
    big.setPixelSize(side / 5);
    p.setFont(big);
    p.setPen(Qt::white);
    const QString title = QString::fromLatin1(kind.title).arg(id);
    p.drawText(image.rect().adjusted(side / 12, 0, -side / 12, 0), Qt::AlignCenter | Qt::TextWordWrap, title);
    QFont small;
    small.setPixelSize(std::max(12, side / 14));
    p.setFont(small);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(image.rect().adjusted(0, 0, -side / 20, -side / 24), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Orvanto demo"));
    p.end();
    return image;
}

} // namespace

void DemoPictures::drawAll(const QStringList &paths, const std::atomic<bool> &stop)
{
    for (const QString &path : paths) {
        // Checked between pictures, so a stop waits for the one in progress.
        if (stop.load())
            return;
        (void)picture(path);
    }
}

QByteArray DemoPictures::picture(const QString &path)
{
    {
        // Held for the lookup only, so a slow drawing blocks no other caller. Two threads may draw
        // the same path; the later insert replaces equal bytes.
        QMutexLocker lock(&m_lock);
        const auto it = m_drawn.constFind(path);
        if (it != m_drawn.cend())
            return *it;
    }
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts); // images, kind, id.png
    if (parts.size() != 3)
        return {};
    // Text that is not a number gives id 0 and still draws.
    const int id = parts.at(2).section(QLatin1Char('.'), 0, 0).toInt();
    for (const Kind &kind : kKinds) {
        if (parts.at(1) != QLatin1String(kind.name))
            continue;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The kind sets the encoding, not the suffix: "/images/movie/12.png" yields JPEG bytes.
        draw(kind, id).save(&buffer, kind.format, 85);
        QMutexLocker lock(&m_lock);
        m_drawn.insert(path, bytes);
        return bytes;
    }
    return {};
}

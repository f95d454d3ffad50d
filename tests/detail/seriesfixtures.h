#pragma once

#include "xtreamcodes/records.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include <optional>

// Small builders of the panel's series records for the detail tests.
namespace orvanto::test::series {

inline xtreamcodes::Episode episode(int id, std::optional<int> number, std::optional<QString> title = std::nullopt,
                                    int season = 1)
{
    xtreamcodes::Episode ep;
    if (id != 0)
        ep.id = id;
    ep.episodeNum = number;
    ep.title = title;
    ep.season = season;
    return ep;
}

// Seasons under the given keys, `perSeason` episodes each; ids are
// 1000 * (position of the key + 1) + episode number.
inline xtreamcodes::SeriesInfo withKeys(const QStringList &keys, int perSeason = 3)
{
    xtreamcodes::SeriesInfo info;
    info.info.name = QStringLiteral("Harbour Lights");
    info.seasons = QList<xtreamcodes::Season>{};
    QHash<QString, QList<xtreamcodes::Episode>> episodes;
    for (int k = 0; k < keys.size(); ++k) {
        QList<xtreamcodes::Episode> list;
        for (int e = 1; e <= perSeason; ++e)
            list << episode(1000 * (k + 1) + e, e, QStringLiteral("Chapter %1.%2").arg(k + 1).arg(e), k + 1);
        episodes.insert(keys.at(k), list);
    }
    info.episodes = episodes;
    return info;
}

inline xtreamcodes::Season seasonRecord(int number, std::optional<QString> name = std::nullopt,
                                        std::optional<int> episodeCount = std::nullopt)
{
    xtreamcodes::Season s;
    s.seasonNumber = number;
    s.name = name;
    s.episodeCount = episodeCount;
    return s;
}

// A PNG of one colour, the body a loopback image server answers with.
inline QByteArray pngBytes(const QColor &colour, const QSize &size = QSize(32, 18))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace orvanto::test::series

#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace player {

struct EpisodePlaylistEntry {
    int id = 0;         // the episode's stream id; 0 is never the current one
    int number = 0;     // within its season; below 1 when the source gives none
    QString title;
};

struct EpisodePlaylistSeason {
    QString name;                          // shown as is
    QList<EpisodePlaylistEntry> episodes;  // display order
};

} // namespace player

Q_DECLARE_METATYPE(player::EpisodePlaylistSeason)

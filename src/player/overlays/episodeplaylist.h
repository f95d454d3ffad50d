#pragma once

#include <QList>
#include <QString>

namespace player {

// One episode as the series page hands it to the player's episode picker.
struct EpisodePlaylistEntry {
    int id = 0;     // the episode's stream id; 0 is never the playing episode
    int number = 0; // within its season; below 1 when the source gives none
    QString title;
};

struct EpisodePlaylistSeason {
    QString name; // shown as is
    QList<EpisodePlaylistEntry> episodes; // in display order
};

} // namespace player

/*
 * Registers the track and statistics records with Qt's meta-type system, once per process.
 */
#include "player/engines/tracks.h"

namespace player {

void registerTrackMetaTypes()
{
    // C++ initialises a local static once, even when threads race, so the lambda is a run-once
    // block and its result carries no meaning.
    static const bool done = [] {
        qRegisterMetaType<player::AudioTrack>("player::AudioTrack");
        qRegisterMetaType<QList<player::AudioTrack>>("QList<player::AudioTrack>");
        qRegisterMetaType<player::SubtitleTrack>("player::SubtitleTrack");
        qRegisterMetaType<QList<player::SubtitleTrack>>("QList<player::SubtitleTrack>");
        qRegisterMetaType<player::StatsSnapshot>("player::StatsSnapshot");
        qRegisterMetaType<player::TrackInfo>("player::TrackInfo");
        qRegisterMetaType<player::StreamTracks>("player::StreamTracks");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace player

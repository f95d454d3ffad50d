#pragma once

#include "player/engines/tracks.h"

#include <QList>
#include <QString>
#include <QStringList>

// The playback engine's signals, one table: X(name, (parameters)). The engine
// interface declares them from it and the video surface declares and forwards
// the same list, so a new signal is one line here. The order is part of the
// interface: append, never reorder.
#define ORVANTO_VIDEO_ENGINE_SIGNALS(X)                                       \
    X(framePresented, ())                                                     \
    X(errorMessage, (QString message))                                        \
    X(pausedChanged, (bool paused))                                           \
    X(volumeChanged, (int percent))                                           \
    X(mutedChanged, (bool muted))                                             \
    X(bufferingChanged, (bool buffering))                                     \
    X(positionChanged, (double seconds))                                      \
    X(durationChanged, (double seconds))                                      \
    X(streamEndReached, ())                                                   \
    X(streamStopped, ())                                                      \
    X(audioTracksChanged, (QList<player::AudioTrack> tracks))                 \
    X(subtitleTracksChanged, (QList<player::SubtitleTrack> tracks))           \
    X(statsChanged, (player::StatsSnapshot stats))                            \
    X(bufferingPercentChanged, (float percent))                               \
    X(trackDetailsChanged, (player::StreamTracks tracks))                     \
    X(playingStarted, ())                                                     \
    X(seekableChanged, (bool seekable))                                       \
    X(renderersChanged, (QStringList deviceNames))                            \
    X(castingChanged, (QString deviceName))

// One declaration of the table, for a signals: section.
#define ORVANTO_DECLARE_SIGNAL(name, parameters) void name parameters;

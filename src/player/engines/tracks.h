#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace player {

// One selectable audio track.
struct AudioTrack {
    int id = -1;      // libVLC's track id, what setAudioTrack takes
    QString name;     // libVLC's description
    QString label;    // text to show; the engines set it to name
    bool current = false;
};

// One selectable subtitle track; id is what setSubtitleTrack takes.
struct SubtitleTrack {
    int id = -1;
    QString name;
    QString label;
    bool current = false;
};

// One elementary stream of the current media.
struct TrackInfo {
    int type = -1;         // -1 unknown, 0 audio, 1 video, 2 text (libVLC's numbers)
    QString codec;
    int width = 0;         // video, pixels
    int height = 0;
    int sarNum = 0;        // video sample aspect ratio
    int sarDen = 0;
    int frameRateNum = 0;
    int frameRateDen = 0;
    int channels = 0;      // audio
    int sampleRate = 0;    // audio, Hz
    unsigned int bitrate = 0; // as libVLC reports it
    QString language;
};

using StreamTracks = QList<TrackInfo>;

// Decoder and output counters of the playing stream.
struct StatsSnapshot {
    bool valid = false;    // libVLC returned statistics
    float inputBitrate = 0;
    float demuxBitrate = 0;
    qint64 readBytes = 0;
    qint64 demuxReadBytes = 0;
    int decodedVideo = 0;
    int decodedAudio = 0;
    int displayedPictures = 0;
    int lostPictures = 0;
    int playedAudioBuffers = 0;
    int lostAudioBuffers = 0;
    int demuxCorrupted = 0;
    int demuxDiscontinuity = 0;
    float bufferingPercent = 100; // last cache fill; 100 when not buffering
};

// Registers the records under their queued-signal names; safe to call often.
void registerTrackMetaTypes();

} // namespace player

Q_DECLARE_METATYPE(player::AudioTrack)
Q_DECLARE_METATYPE(player::SubtitleTrack)
Q_DECLARE_METATYPE(player::TrackInfo)
Q_DECLARE_METATYPE(player::StatsSnapshot)

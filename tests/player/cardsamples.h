#pragma once

#include "player/engines/tracks.h"

#include <QWidget>

namespace orvanto::test {

// A card of type Card on a shown stand-in for the player.
template<typename Card>
struct CardRig {
    QWidget player;
    Card *card = nullptr;
    explicit CardRig(const QSize &size = QSize(1000, 700))
    {
        player.resize(size);
        card = new Card(&player);
        player.show();
    }
};

// A 1080p H.264 video and a 48 kHz AAC audio track, audio listed first.
inline player::StreamTracks sampleTracks(int channels = 2)
{
    player::TrackInfo v;
    v.type = 1;
    v.codec = "H264 - MPEG-4 AVC (part 10) (avc1)";
    v.width = 1920;
    v.height = 1080;
    v.sarNum = v.sarDen = 1;
    v.frameRateNum = 25;
    v.frameRateDen = 1;
    player::TrackInfo a;
    a.type = 0;
    a.codec = "MPEG AAC Audio (mp4a)";
    a.channels = channels;
    a.sampleRate = 48000;
    return {a, v};
}

// A valid snapshot a few minutes into a stream.
inline player::StatsSnapshot sampleStats()
{
    player::StatsSnapshot s;
    s.valid = true;
    s.inputBitrate = 0.6f;
    s.demuxBitrate = 0.5f;
    s.readBytes = 3 * 1048576;
    s.displayedPictures = 250;
    s.lostPictures = 1;
    s.decodedVideo = 251;
    s.decodedAudio = 400;
    s.bufferingPercent = 100;
    return s;
}

} // namespace orvanto::test

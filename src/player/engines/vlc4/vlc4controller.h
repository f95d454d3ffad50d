#pragma once

#include "player/engines/vlccontrollerbase.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace player::vlc4 {

struct Vlc4Api;
struct Vlc4Callbacks;

// The libVLC 4.x player behind the libVLC 4 engine. libVLC 4 is loaded at run
// time by initialize() (or loadEqualizerInfo()) from its engine folder; media
// open on the GUI thread. Lives on the GUI thread; libVLC's event and log
// callbacks arrive on its threads and are re-posted, guarded against this
// object's destruction. Once prepareDestroy() ran every operation that needs
// the player does nothing.
class Vlc4Controller : public VlcControllerTable<Vlc4Api> {
    Q_OBJECT
public:
    explicit Vlc4Controller(QObject *parent = nullptr);
    ~Vlc4Controller() override;

    // Loads the table when needed, creates the instance and media player and
    // attaches the events. True at once when the instance exists.
    bool initialize(const QString &engineDir);

    // Loads libVLC (no instance) so the equalizer queries answer before the
    // first stream.
    bool loadEqualizerInfo(const QString &engineDir);

    bool tileAudio = false;  // copied from the engine before initialize()
    bool liveStream = false; // the next stream is live: no re-seek after an audio switch

    void refreshStats() override;

    // streamEndReached is never emitted here: libVLC 4 ends a stream with streamStopped.
public slots:
    // False when nothing was loaded: a refused address (an error follows) or no player.
    bool loadUrl(const QString &url, const QStringList &options);
    void stop();
    void setVolume(int percent);
    void setAudioTrack(int id);
    void setSubtitleTrack(int id);
    void setAspectRatio(const QString &ratio);
    void setVideoAdjustEnabled(bool enabled);
    void setVideoAdjust(int option, double value);
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerEnabled(bool enabled);
    void applyEqualizerPreset(int presetIndex);
    void setEqualizerPreamp(float v);
    void setEqualizerBand(int band, float v);
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands);
    void setPosition(double seconds);
    void prepareDestroy();
    void releasePlayer();

private:
    friend struct Vlc4Callbacks;

    // Reached only through loadUrl, which has checked the address.
    bool openMedia(const QString &url, const QStringList &options);
    void attachEvents(bool attach);
    void stopAndDetach();
    void handlePlaybackError();
    void onPlaying();
    void onLengthChanged(double seconds);
    void setSeekable(bool seekable);
    void refreshAudioTracks() override;
    void refreshSubtitleTracks() override;
    void refreshTrackDetails() override;
    void selectTrack(int type, int id);
    void reseekAfterAudioSwitch(int generation);
    void applyEqualizerToPlayer() override;

    libvlc_equalizer_t *m_flatEqualizer = nullptr;
    bool m_equalizerApplied = false;
    bool m_started = false; // the start-of-stream work ran for the current stream
    int m_loadGeneration = 0;
    double m_duration = -1; // seconds
    std::optional<bool> m_seekable; // unset again by every openMedia
    // Copied by libVLC's threads into posted calls; null once this object is gone.
    QPointer<Vlc4Controller> m_self;
};

} // namespace player::vlc4

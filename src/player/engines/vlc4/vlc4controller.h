#pragma once

#include "player/engines/tracks.h"
#include "player/engines/videooutput.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

extern "C" {
struct libvlc_instance_t;
struct libvlc_media_t;
struct libvlc_media_player_t;
struct libvlc_equalizer_t;
}

namespace player::vlc4 {

struct Vlc4Api;
struct Vlc4Callbacks;

// The libVLC 4.x player behind the libVLC 4 engine. libVLC 4 is loaded at run
// time by initialize() (or loadEqualizerInfo()) from its engine folder; media
// open on the GUI thread. Lives on the GUI thread; libVLC's event and log
// callbacks arrive on its threads and are re-posted, guarded against this
// object's destruction. Once prepareDestroy() ran every operation that needs
// the player does nothing.
class Vlc4Controller : public QObject, public VideoOutputSource {
    Q_OBJECT
public:
    explicit Vlc4Controller(QObject *parent = nullptr);
    ~Vlc4Controller() override;

    // Loads the table when needed, creates the instance and media player and
    // attaches the events. True at once when the instance exists.
    bool initialize(const QString &engineDir);
    [[nodiscard]] bool isPlaying() const;

    // Equalizer queries; loadEqualizerInfo loads libVLC (no instance) so they
    // answer before the first stream.
    bool loadEqualizerInfo(const QString &engineDir);
    [[nodiscard]] QStringList equalizerPresetNames() const;
    [[nodiscard]] QList<int> equalizerBandFrequencies() const; // Hz, rounded
    [[nodiscard]] float equalizerPreamp() const;
    [[nodiscard]] float equalizerBandValue(int band) const;

    bool tileAudio = false;  // copied from the engine before initialize()
    bool liveStream = false; // the next stream is live: no re-seek after an audio switch

    [[nodiscard]] const Vlc4Api *api() const { return m_api.get(); }
    [[nodiscard]] libvlc_media_player_t *mediaPlayer() const { return m_mediaPlayer; }

    [[nodiscard]] QObject *videoOutputObject() override { return this; }
    [[nodiscard]] libvlc_media_player_t *videoOutputPlayer() const override { return m_mediaPlayer; }
    [[nodiscard]] SetCallbacksFn videoSetCallbacks() const override;
    [[nodiscard]] SetFormatCallbacksFn videoSetFormatCallbacks() const override;
    void keepAlive(std::shared_ptr<void> object) override { m_keptAlive.push_back(std::move(object)); }

signals:
    void errorMessage(QString message);
    void playingStarted();
    void pausedChanged(bool paused);
    void volumeChanged(int percent);
    void mutedChanged(bool muted);
    void bufferingChanged(bool buffering);
    void bufferingPercentChanged(float percent);
    void positionChanged(double seconds);
    void durationChanged(double seconds);
    void seekableChanged(bool seekable);
    void streamStopped();
    void streamEndReached(); // declared for the interface: libVLC 4 ends a stream with streamStopped
    void audioTracksChanged(QList<player::AudioTrack> tracks);
    void subtitleTracksChanged(QList<player::SubtitleTrack> tracks);
    void statsChanged(player::StatsSnapshot stats);
    void trackDetailsChanged(player::StreamTracks tracks);

public slots:
    void loadUrl(const QString &url, const QStringList &options);
    void play();
    void stop();
    void togglePause();
    void setVolume(int percent);
    void setMuted(bool muted);
    void toggleMute();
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
    void setRate(float rate);
    void applySubtitleDelayFromSettings();
    void applyAudioDelayFromSettings();
    void refreshStats();
    void prepareDestroy();
    void releasePlayer();

private:
    friend struct Vlc4Callbacks;

    [[nodiscard]] bool ready() const; // table and media player exist, not destroying
    void openMedia(const QString &url, const QStringList &options);
    void attachEvents(bool attach);
    void stopAndDetach();
    void handlePlaybackError();
    void onPlaying();
    void onBuffering(float percent);
    void onLengthChanged(double seconds);
    void setSeekable(bool seekable);
    void refreshAudioTracks();
    void refreshSubtitleTracks();
    void refreshTrackDetails();
    void selectTrack(int type, int id);
    void reseekAfterAudioSwitch(int generation);
    void applyEqualizerToPlayer();
    bool ensureEqualizer();

    std::unique_ptr<Vlc4Api> m_api;
    libvlc_instance_t *m_instance = nullptr;
    libvlc_media_t *m_media = nullptr;
    libvlc_media_player_t *m_mediaPlayer = nullptr;
    libvlc_equalizer_t *m_equalizer = nullptr;
    libvlc_equalizer_t *m_flatEqualizer = nullptr;
    QString m_url;
    QStringList m_mediaOptions;
    QTimer m_statsTimer;
    QTimer m_delayTimer;
    QTimer m_trackRefreshTimer;
    std::atomic<bool> m_destroying{false};
    int m_volume = 100; // last requested, unclamped
    bool m_muted = false;
    bool m_paused = false;
    bool m_equalizerEnabled = false;
    bool m_equalizerApplied = false;
    bool m_started = false; // the start-of-stream work ran for the current stream
    float m_bufferingPercent = 100;
    bool m_buffering = false;
    int m_loadGeneration = 0;
    double m_duration = -1; // seconds
    std::optional<bool> m_seekable; // unset again by every openMedia
    // Copied by libVLC's threads into posted calls; null once this object is gone.
    QPointer<Vlc4Controller> m_self;
    std::vector<std::shared_ptr<void>> m_keptAlive; // destroyed after the player
};

} // namespace player::vlc4

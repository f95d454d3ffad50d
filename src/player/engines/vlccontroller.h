#pragma once

#include "player/engines/tracks.h"
#include "player/engines/videooutput.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

class QThread;

// libVLC's own incomplete types, as its headers declare them.
extern "C" {
struct libvlc_instance_t;
struct libvlc_media_t;
struct libvlc_media_player_t;
struct libvlc_equalizer_t;
struct libvlc_renderer_discoverer_t;
struct libvlc_renderer_item_t;
struct libvlc_event_t;
struct vlc_log_t;
}

namespace player {

struct VlcApi;

// The libVLC 2.x/3.x player behind the 2/3 engines. libVLC is loaded at run time
// by initialize() (or loadEqualizerInfo()) from the engine folder. Lives on the
// GUI thread; every slot is called there. libVLC's callbacks arrive on its own
// threads and are re-posted, guarded against this object's destruction.
// Once prepareDestroy() ran every operation does nothing.
class VlcController : public QObject, public VideoOutputSource {
    Q_OBJECT
public:
    explicit VlcController(QObject *parent = nullptr);
    ~VlcController() override;

    // Loads libVLC when needed, creates the instance and media player, installs
    // the log and event callbacks and, when allowed, starts renderer discovery.
    // True when the media player exists; a failure emits initializationFailed.
    bool initialize();
    [[nodiscard]] bool isPlaying() const;

    // Equalizer queries; loadEqualizerInfo loads libVLC (no instance) so they
    // answer before the first stream.
    bool loadEqualizerInfo();
    [[nodiscard]] QStringList equalizerPresetNames() const;
    [[nodiscard]] QList<int> equalizerBandFrequencies() const; // Hz, rounded
    [[nodiscard]] float equalizerPreamp() const;
    [[nodiscard]] float equalizerBandValue(int band) const;

    // Copied from the engine before initialize().
    bool tileAudio = false;
    bool castingAllowed = true;

    // For the video widget: the table and player its callbacks go on (null
    // before initialize and after destruction).
    [[nodiscard]] const VlcApi *api() const { return m_api.get(); }
    [[nodiscard]] libvlc_media_player_t *mediaPlayer() const { return m_mediaPlayer; }
    [[nodiscard]] QString currentUrl() const { return m_url; }
    [[nodiscard]] QString castingDevice() const { return m_castingDevice; }
    [[nodiscard]] int volume() const { return m_volume; }
    [[nodiscard]] bool isMuted() const { return m_muted; }
    [[nodiscard]] QObject *videoOutputObject() override { return this; }
    [[nodiscard]] libvlc_media_player_t *videoOutputPlayer() const override { return m_mediaPlayer; }
    [[nodiscard]] SetCallbacksFn videoSetCallbacks() const override;
    [[nodiscard]] SetFormatCallbacksFn videoSetFormatCallbacks() const override;
    void keepAlive(std::shared_ptr<void> object) override { m_keptAlive.push_back(std::move(object)); }

signals:
    void initializationFailed(QString reason);
    void durationChanged(double seconds);
    void positionChanged(double seconds);
    void pausedChanged(bool paused);
    void volumeChanged(int percent); // declared for the interface; never emitted
    void mutedChanged(bool muted);
    void bufferingChanged(bool buffering);
    void streamEndReached();
    void streamStopped();
    void errorMessage(QString message);
    void audioTracksChanged(QList<player::AudioTrack> tracks);
    void subtitleTracksChanged(QList<player::SubtitleTrack> tracks);
    void statsChanged(player::StatsSnapshot stats);
    void bufferingPercentChanged(float percent);
    void trackDetailsChanged(player::StreamTracks tracks);
    void playingStarted();
    void seekableChanged(bool seekable);
    void renderersChanged(QStringList deviceNames);
    void castingChanged(QString deviceName);

public slots:
    void openUrl(const QString &url, const QStringList &mediaOptions);
    void openUrl(const QString &url);
    // A finite stream that ends before its clock moved reports an error, not an end.
    void setLiveStream(bool live) { m_live = live; }
    void play();
    void togglePause();
    void stop();
    void setVolume(int percent);
    void setMuted(bool muted);
    void toggleMute();
    void setAudioTrack(int id);
    void setSubtitleTrack(int id);
    void setAspectRatio(const QString &ratio);
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerEnabled(bool enabled);
    void applyEqualizerPreset(int presetIndex);
    void setEqualizerPreamp(float v);
    void setEqualizerBand(int band, float v);
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands);
    void applySubtitleDelayFromSettings();
    void applyAudioDelayFromSettings();
    void setPosition(double seconds);
    void setRate(float rate);
    void refreshStats();
    void prepareDestroy();
    void castToRenderer(const QString &deviceName);
    void stopCasting();

private:
    friend struct VlcCallbacks;

    void loadOnSwapThread(const QString &url, const QStringList &options, quint64 token);
    void finishMediaSwap(libvlc_media_t *media, quint64 token);
    void loadMediaNow(const QString &url, const QStringList &options);
    void handlePlaybackError();
    void refreshAudioTracks();
    void refreshSubtitleTracks();
    void refreshTrackDetails();
    void applyEqualizerToPlayer();
    bool ensureEqualizer();
    void releaseEqualizer();
    void startRendererDiscovery();
    void onRendererAdded(libvlc_renderer_item_t *item, const QString &name, int flags);
    void onRendererRemoved(libvlc_renderer_item_t *item);
    void releaseRenderers();
    void revertToLocal();
    void attachEvents(bool attach);
    [[nodiscard]] bool ready() const; // table and media player exist, not destroying

    // Player event handlers (GUI thread).
    void onOpening();
    void onBuffering(float percent);
    void onPlaying();
    void onPaused();
    void onStopped();
    void onEndReached();
    void playWithoutSound();
    void onMutedEvent(bool muted);

    std::unique_ptr<VlcApi> m_api;
    libvlc_instance_t *m_instance = nullptr;
    libvlc_media_player_t *m_mediaPlayer = nullptr;
    libvlc_media_t *m_media = nullptr;
    libvlc_renderer_discoverer_t *m_discoverer = nullptr;
    QHash<QString, libvlc_renderer_item_t *> m_renderers;
    QString m_castingDevice;
    QString m_url;
    QStringList m_mediaOptions;
    QThread *m_swapThread = nullptr;
    QObject *m_swapWorker = nullptr;
    std::atomic<quint64> m_swapToken{0};
    std::atomic<bool> m_destroying{false};
    int m_volume = 100;   // last requested, unclamped
    bool m_muted = false;
    bool m_paused = true;
    QTimer m_statsTimer;
    QTimer m_delayTimer;
    QTimer m_trackRefreshTimer;
    float m_bufferingPercent = 100;
    bool m_buffering = false;
    bool m_live = false;
    std::atomic<bool> m_audioFailed{false}; // set on libVLC's log thread
    bool m_played = false; // the clock moved past zero since the last open
    qint64 m_lengthMs = 0;  // the stream's length as libVLC last told it, 0 unknown
    libvlc_equalizer_t *m_equalizer = nullptr;
    bool m_equalizerEnabled = false;
    // Copied by libVLC's threads into posted calls; null once this object is gone.
    QPointer<VlcController> m_self;
    std::vector<std::shared_ptr<void>> m_keptAlive; // destroyed after the player
};

} // namespace player

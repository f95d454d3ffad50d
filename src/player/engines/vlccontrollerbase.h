#pragma once

#include "player/engines/tracks.h"
#include "player/engines/videooutput.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

extern "C" {
struct libvlc_instance_t;
struct libvlc_media_t;
struct libvlc_media_player_t;
struct libvlc_equalizer_t;
}

namespace player {

// What the libVLC 2/3 and 4 controllers share whatever libVLC generation they
// drive: their signals, timers, delay re-application, buffering state, error
// text and the buffers kept for the video widget. GUI thread only.
class VlcControllerBase : public QObject, public VideoOutputSource {
    Q_OBJECT
public:
    ~VlcControllerBase() override;

    [[nodiscard]] QObject *videoOutputObject() override { return this; }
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
    void streamEndReached();
    void audioTracksChanged(QList<player::AudioTrack> tracks);
    void subtitleTracksChanged(QList<player::SubtitleTrack> tracks);
    void statsChanged(player::StatsSnapshot stats);
    void trackDetailsChanged(player::StreamTracks tracks);

public slots:
    virtual void refreshStats() = 0;
    virtual void applySubtitleDelayFromSettings() = 0;
    virtual void applyAudioDelayFromSettings() = 0;

protected:
    // logPrefix starts the log lines both controllers write alike ("" or "vlc4 ").
    VlcControllerBase(QObject *parent, QString logPrefix);

    virtual void refreshAudioTracks() = 0;
    virtual void refreshSubtitleTracks() = 0;
    virtual void refreshTrackDetails() = 0;

    void onOpening();
    void onBuffering(float percent);
    // The stream plays: the start-of-stream work (delays, tracks, statistics).
    void onStreamStarted();
    // Stops the statistics and reports libVLC's last error, else fallback.
    void reportPlaybackError(const QString &fallback);
    // Every address bound for libVLC passes here first. True when it is not a
    // network stream (player/engines/streamaddress.h): nothing may be opened,
    // and errorMessage follows on a later turn unless another open comes first.
    [[nodiscard]] bool refuseUnplayable(const QString &url);
    // libVLC's last error for this stream, credentials removed, else fallback.
    [[nodiscard]] static QString takeErrorText(const QString &fallback);
    // One libVLC log line, on libVLC's thread: kept as the stream's error text
    // and logged, throttled. A null module is left out of the line.
    static void forwardVlcLog(int level, const QString &module, const QString &text);

    const QString m_logPrefix;
    QString m_url;
    QStringList m_mediaOptions;
    QTimer m_statsTimer;
    QTimer m_delayTimer;
    QTimer m_trackRefreshTimer;
    std::atomic<bool> m_destroying{false};
    int m_volume = 100; // last requested, unclamped
    bool m_muted = false;
    bool m_paused = false;
    float m_bufferingPercent = 100;
    bool m_buffering = false;
    bool m_equalizerEnabled = false;
    quint64 m_openGeneration = 0; // one per refuseUnplayable call: a late refusal drops itself
    std::vector<std::shared_ptr<void>> m_keptAlive; // destroyed after the player
};

// The part that reads libVLC's function table; Api is VlcApi or Vlc4Api. The
// members are defined in private/vlccontrollertable.h and instantiated once
// per table by its controller.
template <typename Api>
class VlcControllerTable : public VlcControllerBase {
public:
    ~VlcControllerTable() override;

    [[nodiscard]] bool isPlaying() const;

    // Equalizer queries; they answer once the table is loaded.
    [[nodiscard]] QStringList equalizerPresetNames() const;
    [[nodiscard]] QList<int> equalizerBandFrequencies() const; // Hz, rounded
    [[nodiscard]] float equalizerPreamp() const;
    [[nodiscard]] float equalizerBandValue(int band) const;

    // For the video widget: the table and player its callbacks go on (null
    // before initialize and after destruction).
    [[nodiscard]] const Api *api() const { return m_api.get(); }
    [[nodiscard]] libvlc_media_player_t *mediaPlayer() const { return m_mediaPlayer; }
    [[nodiscard]] libvlc_media_player_t *videoOutputPlayer() const override { return m_mediaPlayer; }
    [[nodiscard]] SetCallbacksFn videoSetCallbacks() const override;
    [[nodiscard]] SetFormatCallbacksFn videoSetFormatCallbacks() const override;

    void play();
    void togglePause();
    void setMuted(bool muted);
    void toggleMute();
    void setRate(float rate);
    void applySubtitleDelayFromSettings() override;
    void applyAudioDelayFromSettings() override;

protected:
    using VlcControllerBase::VlcControllerBase;

    [[nodiscard]] bool ready() const; // table and media player exist, not destroying
    // Loads the table alone, for the equalizer queries; failure is logged as given.
    bool loadTableForQueries(const QString &engineDir, const char *failure);
    bool ensureEqualizer();
    void releaseEqualizer();
    // Drops the table after a failed start; the equalizer made on it goes first,
    // or a later setter would call through a table that is gone.
    void releaseTable();
    // Sets preamp and bands on our own equalizer (made when missing) and applies it.
    void applyEqualizerValues(float preamp, const QList<float> &bands);
    // Replaces our equalizer by preset presetIndex and applies it; false when
    // there is none (a negative index included).
    bool usePresetEqualizer(int presetIndex);
    // One value on our equalizer (made when missing), applied while it is on.
    void setEqualizerPreampValue(float v);
    void setEqualizerBandValue(int band, float v);
    virtual void applyEqualizerToPlayer() = 0;

    std::unique_ptr<Api> m_api;
    libvlc_instance_t *m_instance = nullptr;
    libvlc_media_player_t *m_mediaPlayer = nullptr;
    libvlc_media_t *m_media = nullptr;
    libvlc_equalizer_t *m_equalizer = nullptr;
};

struct VlcApi;
namespace vlc4 {
struct Vlc4Api;
}
extern template class VlcControllerTable<VlcApi>;
extern template class VlcControllerTable<vlc4::Vlc4Api>;

} // namespace player

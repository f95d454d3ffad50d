#pragma once

#include "player/engines/vlccontrollerbase.h"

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
class VlcController : public VlcControllerTable<VlcApi> {
    Q_OBJECT
public:
    explicit VlcController(QObject *parent = nullptr);
    ~VlcController() override;

    // Loads libVLC when needed, creates the instance and media player, installs
    // the log and event callbacks and, when allowed, starts renderer discovery.
    // True when the media player exists; a failure emits initializationFailed.
    bool initialize();

    // Loads libVLC (no instance) so the equalizer queries answer before the
    // first stream.
    bool loadEqualizerInfo();

    // Copied from the engine before initialize().
    bool tileAudio = false;
    bool castingAllowed = true;

    [[nodiscard]] QString currentUrl() const { return m_url; }
    [[nodiscard]] QString castingDevice() const { return m_castingDevice; }
    [[nodiscard]] int volume() const { return m_volume; }
    [[nodiscard]] bool isMuted() const { return m_muted; }
    void refreshStats() override;

    // volumeChanged is never emitted here: the volume is ours.
signals:
    void initializationFailed(QString reason);
    void renderersChanged(QStringList deviceNames);
    void castingChanged(QString deviceName);

public slots:
    void openUrl(const QString &url, const QStringList &mediaOptions);
    void openUrl(const QString &url);
    // A finite stream that ends before its clock moved reports an error, not an end.
    void setLiveStream(bool live) { m_live = live; }
    void stop();
    void setVolume(int percent);
    void setAudioTrack(int id);
    void setSubtitleTrack(int id);
    void setAspectRatio(const QString &ratio);
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerEnabled(bool enabled);
    void applyEqualizerPreset(int presetIndex);
    void setEqualizerPreamp(float v);
    void setEqualizerBand(int band, float v);
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands);
    void setPosition(double seconds);
    void prepareDestroy();
    void castToRenderer(const QString &deviceName);
    void stopCasting();

private:
    friend struct VlcCallbacks;

    void loadOnSwapThread(const QString &url, const QStringList &options, quint64 token);
    void finishMediaSwap(libvlc_media_t *media, quint64 token);
    void loadMediaNow(const QString &url, const QStringList &options);
    void handlePlaybackError();
    void refreshAudioTracks() override;
    void refreshSubtitleTracks() override;
    void refreshTrackDetails() override;
    void applyEqualizerToPlayer() override;
    void startRendererDiscovery();
    void onRendererAdded(libvlc_renderer_item_t *item, const QString &name, int flags);
    void onRendererRemoved(libvlc_renderer_item_t *item);
    void releaseRenderers();
    void revertToLocal();
    void attachEvents(bool attach);

    // Player event handlers (GUI thread).
    void onPlaying();
    void onPaused();
    void onStopped();
    void onEndReached();
    void playWithoutSound();
    void onMutedEvent(bool muted);

    libvlc_renderer_discoverer_t *m_discoverer = nullptr;
    QHash<QString, libvlc_renderer_item_t *> m_renderers;
    QString m_castingDevice;
    QThread *m_swapThread = nullptr;
    QObject *m_swapWorker = nullptr;
    std::atomic<quint64> m_swapToken{0};
    bool m_live = false;
    std::atomic<bool> m_audioFailed{false}; // set on libVLC's log thread
    bool m_played = false; // the clock moved past zero since the last open
    qint64 m_lengthMs = 0;  // the stream's length as libVLC last told it, 0 unknown
    // Copied by libVLC's threads into posted calls; null once this object is gone.
    QPointer<VlcController> m_self;
};

} // namespace player

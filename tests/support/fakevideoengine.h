#pragma once

#include "player/engines/videoengine.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace orvanto::test {

// The engine every player test runs on: records each call with its arguments
// as "name(arg, ...)", answers from fields the test sets, emits any of the
// engine's signals on demand, and shows a colour-bar test pattern.
class FakeVideoEngine : public player::IVideoEngine {
    Q_OBJECT
public:
    explicit FakeVideoEngine(QObject *parent = nullptr);
    ~FakeVideoEngine() override;

    // Makes every createVideoEngine build a FakeVideoEngine; last() is the
    // newest one. uninstall() restores the real choice.
    static void install();
    static void uninstall();
    [[nodiscard]] static FakeVideoEngine *last();

    [[nodiscard]] QStringList calls() const { return m_calls; }
    [[nodiscard]] int count(const QString &name) const; // calls whose name is name
    void clearCalls() { m_calls.clear(); }

    // Emits signal number index (0 framePresented … 18 castingChanged, the
    // interface's order) with fixed sample arguments.
    void emitSignal(int index);
    static constexpr int kSignalCount = 19;

    bool initResult = true;
    bool playing = false;
    bool casting = true;
    QStringList presetNames{QStringLiteral("Flat"), QStringLiteral("Rock")};
    QList<int> bandHz{60, 170, 310};

    [[nodiscard]] bool initialize() override;
    void shutdown() override;
    [[nodiscard]] bool isPlaying() const override;
    [[nodiscard]] bool supportsCasting() const override;
    [[nodiscard]] QWidget *videoWidget() const override;
    void setVideoHidden(bool hidden) override;
    void hideVideo() override;
    void repaintVideo(int hint) override;
    void open(const QString &url, const QStringList &mediaOptions) override;
    void stop() override;
    void stopForShutdown() override;
    void togglePause() override;
    void setVolume(int percent) override;
    void setMuted(bool muted) override;
    void toggleMute() override;
    void setPosition(double seconds) override;
    void setRate(float rate) override;
    void setAudioTrack(int id) override;
    void setSubtitleTrack(int id) override;
    void refreshStats() override;
    void setAspectRatio(const QString &ratio) override;
    void setCrop(const QString &crop) override;
    void setVideoAdjustEnabled(bool enabled) override;
    void setVideoAdjust(int option, double value) override;
    void setDeinterlace(int state, const QString &mode) override;
    [[nodiscard]] bool loadEqualizerInfo() override;
    [[nodiscard]] QStringList equalizerPresetNames() const override;
    [[nodiscard]] QList<int> equalizerBandFrequencies() const override;
    [[nodiscard]] float equalizerPreamp() const override;
    [[nodiscard]] float equalizerBandValue(int band) const override;
    void setEqualizerEnabled(bool enabled) override;
    void applyEqualizerPreset(int presetIndex) override;
    void setEqualizerPreamp(float v) override;
    void setEqualizerBand(int band, float v) override;
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands) override;
    void castToRenderer(const QString &deviceName) override;
    void stopCasting() override;
    void setLiveStream(bool live) override;

private:
    void log(const QString &name, const QStringList &args = {}) const;

    mutable QStringList m_calls;
    QPointer<QWidget> m_widget; // its parent may delete it first
    bool m_shutDown = false;
};

// Colour bars, so screenshots show where the video lies.
class TestPatternWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    bool hiddenVideo = false;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace orvanto::test

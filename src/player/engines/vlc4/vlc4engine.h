#pragma once

#include "player/engines/vlc4/vlc4controller.h"
#include "player/engines/vlcenginebase.h"

namespace player {

// The libVLC 4 engine folder: ORVANTO_VLC4_ENGINE when set and not empty,
// else "engine/vlc-4.0.0-dev" under the application folder. Read at each use.
[[nodiscard]] QString vlc4EngineDir();

// The libVLC 4.x engine, on the shared engine base: libVLC's video memory
// callbacks feed the same video widget as the libVLC 2/3 engines. No casting.
class Vlc4Engine : public VlcEngineBase<vlc4::Vlc4Controller> {
    Q_OBJECT
public:
    // The widget is made with parent's widget as its parent (the surface).
    explicit Vlc4Engine(QObject *parent = nullptr);
    ~Vlc4Engine() override;

    [[nodiscard]] bool initialize() override;
    [[nodiscard]] bool engineTraitA() const override { return false; }
    [[nodiscard]] bool engineTraitB() const override { return true; }
    [[nodiscard]] bool supportsCasting() const override { return false; }
    void open(const QString &url, const QStringList &mediaOptions) override;
    void setAspectRatio(const QString &ratio) override;
    void setVideoAdjustEnabled(bool enabled) override;
    void setVideoAdjust(int option, double value) override;
    [[nodiscard]] bool loadEqualizerInfo() override;
    void setLiveStream(bool live) override;
};

} // namespace player

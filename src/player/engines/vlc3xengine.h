#pragma once

#include "player/engines/vlccontroller.h"
#include "player/engines/vlcenginebase.h"

namespace player {


// The libVLC 2/3 engines, on the shared engine base, with casting.
class Vlc3xEngineBase : public VlcEngineBase<VlcController> {
    Q_OBJECT
public:
    // The widget is made with parent's widget as its parent (the surface).
    explicit Vlc3xEngineBase(QObject *parent = nullptr);
    ~Vlc3xEngineBase() override;

    [[nodiscard]] bool initialize() override;
    [[nodiscard]] bool engineTraitA() const override { return true; }
    [[nodiscard]] bool engineTraitB() const override { return false; }
    [[nodiscard]] bool supportsCasting() const override { return true; }
    void open(const QString &url, const QStringList &mediaOptions) override;
    void setAspectRatio(const QString &ratio) override;
    void setVideoAdjustEnabled(bool enabled) override;
    void setVideoAdjust(int option, double value) override;
    [[nodiscard]] bool loadEqualizerInfo() override;
    void castToRenderer(const QString &deviceName) override;
    void stopCasting() override;
    void setLiveStream(bool live) override;
};

// libVLC 3.x: offers casting.
class Vlc3Engine : public Vlc3xEngineBase {
    Q_OBJECT
public:
    using Vlc3xEngineBase::Vlc3xEngineBase;
};

// libVLC 2.x: no renderer discovery to cast with.
class Vlc2Engine : public Vlc3xEngineBase {
    Q_OBJECT
public:
    using Vlc3xEngineBase::Vlc3xEngineBase;
    [[nodiscard]] bool supportsCasting() const override { return false; }
};

} // namespace player

#pragma once

// A player on the fake engine with a clock the test moves, for the tests of
// its reconnect, DVR, resume, auto-next, media, volume and casting behaviour.
#include "player/player.h"
#include "player/playertimers.h"
#include "support/fakevideoengine.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace orvanto::test {

inline qint64 &testNowMs()
{
    static qint64 now = 1'800'000'000'000; // a fixed wall-clock moment
    return now;
}

// Timers at a hundredth of their length and the clock at testNowMs().
inline void useFastTime()
{
    testNowMs() = 1'800'000'000'000;
    player::setTimerScaleForTests(0.01);
    player::setClockForTests([] { return testNowMs(); });
}

inline void restoreTime()
{
    player::holdTimerLengthForTests(0);
    player::setTimerScaleForTests(1.0);
    player::setClockForTests({});
}

inline player::PlaybackContext playRequest(const QString &url, int kind, const QString &scope = {})
{
    player::PlaybackContext c;
    c.url = url;
    c.kind = storage::MediaKind(kind); // the player's stream kind number
    c.title = QStringLiteral("Title of %1").arg(url.section(QLatin1Char('/'), -1));
    c.settingsScope = scope;
    return c;
}

struct BehaviourRig {
    explicit BehaviourRig(const player::Player::Config &config = player::Player::Config::detailPreset(),
                          QSize size = QSize(800, 450))
    {
        host = std::make_unique<QWidget>();
        host->resize(size);
        player = new player::Player(config, host.get());
        player->resize(size);
        engine = FakeVideoEngine::last();
        host->show();
    }
    [[nodiscard]] int opens() const { return engine->count(QStringLiteral("open")); }
    // Plays the request and waits until it reached the engine. The connect
    // watchdog (12 s, 120 ms here) started meanwhile never runs out: on a
    // loaded machine it could otherwise beat the open; picture() ends it.
    [[nodiscard]] bool start(const player::PlaybackContext &request)
    {
        const int before = opens();
        player::holdTimerLengthForTests(kConnectWatchdogMs);
        player->play(request);
        const bool opened = QTest::qWaitFor([&] { return opens() > before; }, 3000);
        player::holdTimerLengthForTests(0);
        return opened;
    }
    static constexpr int kConnectWatchdogMs = 12000;
    [[nodiscard]] bool reopened(int before)
    {
        return QTest::qWaitFor([&] { return opens() > before; }, 3000);
    }
    // The engine starts the stream and shows its first picture.
    void picture()
    {
        emit engine->playingStarted();
        emit engine->framePresented();
    }
    // Calls after the mark, without the volume and repaint noise.
    [[nodiscard]] QStringList callsSince(int mark) const
    {
        QStringList out = engine->calls().mid(mark);
        out.removeIf([](const QString &c) {
            return c.startsWith(QLatin1String("setVolume")) || c.startsWith(QLatin1String("setMuted"))
                || c.startsWith(QLatin1String("repaint")) || c.startsWith(QLatin1String("isPlaying"))
                || c.startsWith(QLatin1String("setVideoHidden")) || c.startsWith(QLatin1String("hideVideo"));
        });
        return out;
    }
    [[nodiscard]] int mark() const { return int(engine->calls().size()); }

    std::unique_ptr<QWidget> host;
    player::Player *player = nullptr;
    QPointer<FakeVideoEngine> engine;
};

// Base of these test classes: the fake engine for the whole case, fresh
// settings and fast time for each test.
class BehaviourTestCase : public QObject {
    Q_OBJECT
protected slots:
    void initTestCase()
    {
        theme::initialize();
        FakeVideoEngine::install();
    }
    void cleanupTestCase() { FakeVideoEngine::uninstall(); }
    void init()
    {
        m_env.resetSettings();
        useFastTime();
    }
    void cleanup() { restoreTime(); }

protected:
    WidgetTestEnv m_env;
};

} // namespace orvanto::test

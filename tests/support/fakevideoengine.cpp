/*
 * Replaces the real video engine in tests: calls are written to a text log, and a painted test
 * pattern takes the place of the video. install() makes the engine factory build these fakes, and
 * last() gives a test the newest one. The test then reads the log through count() or sends engine
 * signals to the program with emitSignal(). Playback commands change no playback state and emit
 * nothing, so the test itself decides what the program sees.
 */
#include "support/fakevideoengine.h"

#include "player/engines/enginechoice.h"

#include <QPainter>
#include <QPointer>

namespace orvanto::test {

namespace {

// Becomes null when that engine is destroyed, so last() does not return a dangling pointer. With
// several engines, the one constructed last wins.
QPointer<FakeVideoEngine> g_last;

QString num(double v)
{
    return QString::number(v);
}

} // namespace

FakeVideoEngine::FakeVideoEngine(QObject *parent)
    : player::IVideoEngine(parent)
{
    // Created without a parent, so the engine deletes it unless shutdown() has already handed it
    // to deleteLater().
    m_widget = new TestPatternWidget;
    m_widget->setObjectName(QStringLiteral("FakeVideoWidget"));
    g_last = this;
}

FakeVideoEngine::~FakeVideoEngine()
{
    delete m_widget.data();
}

// Affects engines the factory creates from now on; existing ones stay as they are. uninstall()
// clears the factory again.
void FakeVideoEngine::install()
{
    player::setVideoEngineFactoryForTests([](QObject *parent) { return new FakeVideoEngine(parent); });
}

void FakeVideoEngine::uninstall()
{
    player::setVideoEngineFactoryForTests({});
}

FakeVideoEngine *FakeVideoEngine::last()
{
    return g_last.data();
}

int FakeVideoEngine::count(const QString &name) const
{
    int n = 0;
    // The bracket makes the match exact: counting stop finds stop() but not stopForShutdown() or
    // stopCasting().
    const QString prefix = name + QLatin1Char('(');
    for (const QString &c : m_calls)
        if (c.startsWith(prefix))
            ++n;
    return n;
}

// Entries read like setDeinterlace(1, blend), or stop() without arguments. It is const so that
// const queries such as isPlaying() can be logged too.
void FakeVideoEngine::log(const QString &name, const QStringList &args) const
{
    m_calls.append(name + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

// The index picks a signal with a fixed payload, so tests can loop over the numbers and compare
// what arrives. Renumbering a case or changing a payload breaks such expectations. An index
// outside the list emits nothing.
void FakeVideoEngine::emitSignal(int index)
{
    switch (index) {
    case 0: emit framePresented(); break;
    case 1: emit errorMessage(QStringLiteral("boom")); break;
    case 2: emit pausedChanged(true); break;
    case 3: emit volumeChanged(73); break;
    case 4: emit mutedChanged(true); break;
    case 5: emit bufferingChanged(true); break;
    case 6: emit positionChanged(12.5); break;
    case 7: emit durationChanged(3600.0); break;
    case 8: emit streamEndReached(); break;
    case 9: emit streamStopped(); break;
    case 10: emit audioTracksChanged({player::AudioTrack{3, QStringLiteral("English"), QStringLiteral("English"), true}}); break;
    case 11: emit subtitleTracksChanged({player::SubtitleTrack{5, QStringLiteral("French"), QStringLiteral("French"), false}}); break;
    case 12: {
        player::StatsSnapshot s;
        s.valid = true;
        // Larger than 32 bits can hold, so a narrowing on the way to the receiver would show.
        s.readBytes = 123456789012LL;
        s.lostPictures = 7;
        emit statsChanged(s);
        break;
    }
    case 13: emit bufferingPercentChanged(42.5f); break;
    case 14: {
        player::TrackInfo t;
        t.type = 1;
        t.codec = QStringLiteral("h264");
        t.width = 1920;
        t.height = 1080;
        emit trackDetailsChanged({t});
        break;
    }
    case 15: emit playingStarted(); break;
    case 16: emit seekableChanged(true); break;
    case 17: emit renderersChanged({QStringLiteral("Living room"), QStringLiteral("Kitchen")}); break;
    case 18: emit castingChanged(QStringLiteral("Living room")); break;
    default: break;
    }
}

bool FakeVideoEngine::initialize()
{
    // A main-window style setup without casting logs initialize(main, nocast). Set tileAudio,
    // castingAllowed and initResult before this call; an initResult of false plays a failed start.
    log(QStringLiteral("initialize"), {tileAudio ? QStringLiteral("tile") : QStringLiteral("main"),
                                       castingAllowed ? QStringLiteral("cast") : QStringLiteral("nocast")});
    return initResult;
}

void FakeVideoEngine::shutdown()
{
    // Logged before the check, so a repeated shutdown is still counted although its work is done
    // once.
    log(QStringLiteral("shutdown"));
    if (m_shutDown)
        return;
    m_shutDown = true;
    playing = false;
    if (m_widget) {
        // Deferred deletion lets events already being handled for the widget finish. Clearing the
        // pointer at once makes videoWidget() return null from here on and keeps the destructor
        // from deleting the widget a second time.
        m_widget->deleteLater();
        m_widget = nullptr;
    }
}

// Returns the playing field. Neither open() nor stop() changes it, so a test has to set it;
// shutdown() clears it. Asking also adds a log entry, which matters when a test compares the whole
// log.
bool FakeVideoEngine::isPlaying() const
{
    log(QStringLiteral("isPlaying"));
    return playing;
}

bool FakeVideoEngine::supportsCasting() const
{
    return casting;
}

QWidget *FakeVideoEngine::videoWidget() const
{
    return m_widget;
}

void FakeVideoEngine::setVideoHidden(bool hidden)
{
    log(QStringLiteral("setVideoHidden"), {hidden ? QStringLiteral("true") : QStringLiteral("false")});
    // The cast gives null once shutdown() has dropped the widget, so a late call is logged and
    // otherwise ignored.
    if (auto *w = qobject_cast<TestPatternWidget *>(m_widget)) {
        w->hiddenVideo = hidden;
        w->update();
    }
}

void FakeVideoEngine::hideVideo()
{
    log(QStringLiteral("hideVideo"));
    if (auto *w = qobject_cast<TestPatternWidget *>(m_widget)) {
        w->hiddenVideo = true;
        w->update();
    }
}

void FakeVideoEngine::repaintVideo(int hint)
{
    log(QStringLiteral("repaintVideo"), {QString::number(hint)});
    if (m_widget)
        m_widget->update();
}

void FakeVideoEngine::open(const QString &url, const QStringList &mediaOptions)
{
    // The address comes first and the media options follow, as in open(url, option1, option2).
    log(QStringLiteral("open"), QStringList{url} + mediaOptions);
    if (auto *w = qobject_cast<TestPatternWidget *>(m_widget)) {
        // Undoes an earlier hideVideo() or setVideoHidden(true), so a newly opened stream shows
        // the pattern.
        w->hiddenVideo = false;
        w->show();
    }
}

// The one-line commands from here on just record their arguments. A test that needs the program to
// react, for example to a new volume, must emit the matching signal itself.
void FakeVideoEngine::stop() { log(QStringLiteral("stop")); }
void FakeVideoEngine::stopForShutdown() { log(QStringLiteral("stopForShutdown")); }
void FakeVideoEngine::togglePause() { log(QStringLiteral("togglePause")); }
void FakeVideoEngine::setVolume(int percent) { log(QStringLiteral("setVolume"), {QString::number(percent)}); }
void FakeVideoEngine::setMuted(bool muted) { log(QStringLiteral("setMuted"), {muted ? "true" : "false"}); }
void FakeVideoEngine::toggleMute() { log(QStringLiteral("toggleMute")); }
void FakeVideoEngine::setPosition(double seconds) { log(QStringLiteral("setPosition"), {num(seconds)}); }
void FakeVideoEngine::setRate(float rate) { log(QStringLiteral("setRate"), {num(rate)}); }
void FakeVideoEngine::setAudioTrack(int id) { log(QStringLiteral("setAudioTrack"), {QString::number(id)}); }
void FakeVideoEngine::setSubtitleTrack(int id) { log(QStringLiteral("setSubtitleTrack"), {QString::number(id)}); }
void FakeVideoEngine::refreshStats() { log(QStringLiteral("refreshStats")); }
void FakeVideoEngine::setAspectRatio(const QString &ratio) { log(QStringLiteral("setAspectRatio"), {ratio}); }
void FakeVideoEngine::setCrop(const QString &crop) { log(QStringLiteral("setCrop"), {crop}); }
void FakeVideoEngine::setVideoAdjustEnabled(bool enabled)
{
    log(QStringLiteral("setVideoAdjustEnabled"), {enabled ? "true" : "false"});
}
void FakeVideoEngine::setVideoAdjust(int option, double value)
{
    log(QStringLiteral("setVideoAdjust"), {QString::number(option), num(value)});
}
void FakeVideoEngine::setDeinterlace(int state, const QString &mode)
{
    log(QStringLiteral("setDeinterlace"), {QString::number(state), mode});
}
bool FakeVideoEngine::loadEqualizerInfo()
{
    log(QStringLiteral("loadEqualizerInfo"));
    return true;
}
// These equalizer getters are not logged. Names and frequencies come from fields a test can fill,
// while preamp and band values are fixed.
QStringList FakeVideoEngine::equalizerPresetNames() const { return presetNames; }
QList<int> FakeVideoEngine::equalizerBandFrequencies() const { return bandHz; }
float FakeVideoEngine::equalizerPreamp() const { return 6.0f; }
// Gives each band its own value, such as 3.5 for band 3, so mixed-up bands are noticed.
float FakeVideoEngine::equalizerBandValue(int band) const { return float(band) + 0.5f; }
void FakeVideoEngine::setEqualizerEnabled(bool enabled)
{
    log(QStringLiteral("setEqualizerEnabled"), {enabled ? "true" : "false"});
}
void FakeVideoEngine::applyEqualizerPreset(int presetIndex)
{
    log(QStringLiteral("applyEqualizerPreset"), {QString::number(presetIndex)});
}
void FakeVideoEngine::setEqualizerPreamp(float v) { log(QStringLiteral("setEqualizerPreamp"), {num(v)}); }
void FakeVideoEngine::setEqualizerBand(int band, float v)
{
    log(QStringLiteral("setEqualizerBand"), {QString::number(band), num(v)});
}
void FakeVideoEngine::applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands)
{
    // Bands are joined with spaces inside square brackets, which keeps them apart from the
    // comma-separated arguments: applyEqualizerState(true, 2, 6, [0.5 1.5]).
    QStringList b;
    for (float f : bands)
        b.append(num(f));
    log(QStringLiteral("applyEqualizerState"), {enabled ? "true" : "false", QString::number(presetIndex), num(preamp),
                                                QLatin1Char('[') + b.join(QLatin1Char(' ')) + QLatin1Char(']')});
}
void FakeVideoEngine::castToRenderer(const QString &deviceName) { log(QStringLiteral("castToRenderer"), {deviceName}); }
void FakeVideoEngine::stopCasting() { log(QStringLiteral("stopCasting")); }
void FakeVideoEngine::setLiveStream(bool live) { log(QStringLiteral("setLiveStream"), {live ? "true" : "false"}); }

void TestPatternWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A hidden video is painted black while the widget itself stays in place, so a screenshot
    // tells the two states apart.
    if (hiddenVideo) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    static const QColor bars[] = {QColor(192, 192, 192), QColor(192, 192, 0), QColor(0, 192, 192), QColor(0, 192, 0),
                                  QColor(192, 0, 192),   QColor(192, 0, 0),   QColor(0, 0, 192)};
    const int n = int(std::size(bars));
    // The colour bars take the upper two thirds; at a height of 90 the ramp starts at 60.
    const int top = height() * 2 / 3;
    for (int i = 0; i < n; ++i) {
        // Multiplying before dividing makes one bar's right edge the next bar's left edge, with no
        // gaps from rounding. At width 100 the first bars span 0 to 14 and 14 to 28, and the last
        // ends at exactly 100.
        const int x0 = width() * i / n;
        const int x1 = width() * (i + 1) / n;
        p.fillRect(x0, 0, x1 - x0, top, bars[i]);
    }
    // A grey ramp below the bars.
    for (int i = 0; i < 8; ++i) {
        const int x0 = width() * i / 8;
        const int x1 = width() * (i + 1) / 8;
        // Dividing by 7 lets the eight steps reach both ends: 0 is black, step 3 gives 109 and
        // step 7 gives 255, white.
        const int g = 255 * i / 7;
        p.fillRect(x0, top, x1 - x0, height() - top, QColor(g, g, g));
    }
}

} // namespace orvanto::test

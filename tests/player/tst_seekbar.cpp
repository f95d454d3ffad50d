#include "ovui/kit/seekbar.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QEnterEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <limits>

using player::VlcSeekBar;

class TestSeekBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void formatTime_data();
    void formatTime();
    void valueRules();
    void sliderModeIsPermanent();
    void geometryKeepsHandleOnTrack();
    void pointer_data();
    void pointer();
    void wheel_data();
    void wheel();
    void interactionSignalOnlyOnChange();
    void faintTrackWithoutDuration();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

void enter(QWidget *w)
{
    QEnterEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), w->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(w, &e);
}

void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

void mouse(QWidget *w, QEvent::Type type, int x, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF p(x, w->height() / 2);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

bool wheelOn(QWidget *w, int delta)
{
    const QPointF p(10, 10);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    e.setAccepted(false);
    QCoreApplication::sendEvent(w, &e);
    return e.isAccepted();
}

} // namespace

void TestSeekBar::initTestCase()
{
    m_env.resetSettings();
    theme::initialize();
}

void TestSeekBar::formatTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "00:00";
    QTest::newRow("negative") << -5.0 << "00:00";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "00:00";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "00:00";
    QTest::newRow("rounds down") << 0.4 << "00:00";
    QTest::newRow("rounds up to a minute") << 59.6 << "01:00";
    QTest::newRow("minutes") << 307.0 << "05:07";
    QTest::newRow("last below an hour") << 3599.0 << "59:59";
    QTest::newRow("rounds up to an hour") << 3599.5 << "1:00:00";
    QTest::newRow("hours unpadded") << 43389.0 << "12:03:09";
    QTest::newRow("beyond a day") << 90061.0 << "25:01:01";
}

void TestSeekBar::formatTime()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(player::formatPlaybackTime(seconds), text);
}

void TestSeekBar::valueRules()
{
    VlcSeekBar bar;
    QVERIFY(bar.isEnabled()); // a new bar is enabled until a duration arrives
    bar.setDuration(100);
    bar.setPosition(150);
    QCOMPARE(bar.position(), 100.0);
    bar.setPosition(-3);
    QCOMPARE(bar.position(), 0.0);
    bar.setDuration(0);
    QVERIFY(!bar.isEnabled());
    bar.setPosition(500); // no known duration: no upper clamp
    QCOMPARE(bar.position(), 500.0);
    bar.setDuration(10); // the position is not re-clamped
    QCOMPARE(bar.position(), 500.0);
    QVERIFY(bar.isEnabled());
    bar.setEnabled(false);
    bar.setDuration(10.0 + 1e-13); // fuzzy-equal: nothing changes
    QVERIFY(!bar.isEnabled());
    bar.setDuration(-4);
    QCOMPARE(bar.duration(), 0.0);

    bar.setDuration(60);
    bar.setChapters({10, 20});
    bar.resetPlayback();
    QCOMPARE(bar.position(), 0.0);
    QCOMPARE(bar.duration(), 0.0);
    QVERIFY(!bar.isEnabled());
    QCOMPARE(bar.chapters(), (QList<double>{10, 20}));

    bar.setLive(true);
    QCOMPARE(bar.cursor().shape(), Qt::ArrowCursor);
    bar.setLive(false);
    QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
}

void TestSeekBar::sliderModeIsPermanent()
{
    VlcSeekBar bar;
    bar.setChapters({5});
    bar.setSliderRange(0, 7);
    QCOMPARE(bar.duration(), 1.0);
    QCOMPARE(bar.position(), 1.0);
    QVERIFY(bar.chapters().isEmpty());
    bar.setSliderRange(125, 100);
    bar.resetPlayback();
    bar.setDuration(30);
    QVERIFY(bar.isSliderMode());
    QCOMPARE(bar.duration(), 125.0);
    QCOMPARE(bar.position(), 100.0);
    QVERIFY(bar.isEnabled());
}

void TestSeekBar::geometryKeepsHandleOnTrack()
{
    VlcSeekBar bar;
    bar.resize(220, 20);
    // Handle hidden: radius 7, inset 9; track 5 px thick centred.
    QCOMPARE(bar.trackRect(), QRect(9, 7, 202, 5));
    QCOMPARE(bar.handleX(0), 9); // no duration: track left
    bar.setDuration(100);
    QCOMPARE(bar.handleX(0), 9 + 7);
    QCOMPARE(bar.handleX(50), 9 + 101);
    QCOMPARE(bar.handleX(100), 9 + 202 - 7);
    bar.setHandleOpacity(1); // radius 8, inset 10
    bar.setTrackThickness(8);
    QCOMPARE(bar.trackRect(), QRect(10, 6, 200, 8));
    bar.setSliderRange(125, 100);
    QCOMPARE(bar.trackRect().left(), 3);
}

void TestSeekBar::pointer_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<QList<int>>("xs"); // press, moves…, release
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("moved");     // sliderMoved count
    QTest::addColumn<double>("last");   // last sliderMoved / the released value; -1 when none
    QTest::newRow("click in the middle") << 100.0 << QList<int>{110, 110} << int(Qt::LeftButton) << 1 << 50.0;
    QTest::newRow("drag past the right end") << 100.0 << QList<int>{110, 180, 400, 400} << int(Qt::LeftButton) << 3
                                             << 100.0;
    QTest::newRow("drag past the left end") << 100.0 << QList<int>{110, -50, -50} << int(Qt::LeftButton) << 2 << 0.0;
    QTest::newRow("press outside the track") << 100.0 << QList<int>{2, 2} << int(Qt::LeftButton) << 1 << 0.0;
    QTest::newRow("no duration") << 0.0 << QList<int>{110, 150, 150} << int(Qt::LeftButton) << 0 << -1.0;
    QTest::newRow("right button") << 100.0 << QList<int>{110, 150, 150} << int(Qt::RightButton) << 0 << -1.0;
}

void TestSeekBar::pointer()
{
    QFETCH(double, duration);
    QFETCH(QList<int>, xs);
    QFETCH(int, button);
    QFETCH(int, moved);
    QFETCH(double, last);
    VlcSeekBar bar;
    bar.resize(220, 20);
    bar.setDuration(duration);
    bar.setEnabled(true); // events are sent directly; enabled state is the duration rule's
    QSignalSpy movedSpy(&bar, &VlcSeekBar::sliderMoved);
    QSignalSpy releasedSpy(&bar, &VlcSeekBar::sliderReleased);
    const auto b = Qt::MouseButton(button);
    mouse(&bar, QEvent::MouseButtonPress, xs.first(), b);
    for (int i = 1; i + 1 < xs.size(); ++i)
        mouse(&bar, QEvent::MouseMove, xs[i], b);
    mouse(&bar, QEvent::MouseButtonRelease, xs.last(), b);
    QCOMPARE(movedSpy.count(), moved);
    QVERIFY(!bar.isDragging());
    if (last < 0) {
        QCOMPARE(releasedSpy.count(), 0);
        return;
    }
    QCOMPARE(releasedSpy.count(), 1);
    const double lastMoved = movedSpy.last().at(0).toDouble();
    const double released = releasedSpy.last().at(0).toDouble();
    QCOMPARE(released, lastMoved);
    QVERIFY2(std::abs(released - last) <= duration / 100, qPrintable(QString::number(released)));
    QCOMPARE(bar.position(), released);
}

void TestSeekBar::wheel_data()
{
    QTest::addColumn<bool>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("expected");
    QTest::newRow("slider up") << true << 100 << 120 << true << 102.0;
    QTest::newRow("slider down") << true << 100 << -120 << true << 98.0;
    QTest::newRow("slider at the maximum") << true << 125 << 120 << true << 125.0;
    QTest::newRow("slider at zero") << true << 0 << -120 << true << 0.0;
    QTest::newRow("seek bar passes it on") << false << 30 << 120 << false << 30.0;
}

void TestSeekBar::wheel()
{
    QFETCH(bool, slider);
    QFETCH(int, value);
    QFETCH(int, delta);
    QFETCH(bool, accepted);
    QFETCH(double, expected);
    VlcSeekBar bar;
    bar.resize(120, 20);
    if (slider) {
        bar.setSliderRange(125, value);
    } else {
        bar.setDuration(60);
        bar.setPosition(value);
    }
    QSignalSpy movedSpy(&bar, &VlcSeekBar::sliderMoved);
    QSignalSpy releasedSpy(&bar, &VlcSeekBar::sliderReleased);
    QCOMPARE(wheelOn(&bar, delta), accepted);
    QCOMPARE(bar.position(), expected);
    QCOMPARE(movedSpy.count(), accepted ? 1 : 0);
    QCOMPARE(releasedSpy.count(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(movedSpy.at(0).at(0).toDouble(), expected);
        QCOMPARE(releasedSpy.at(0).at(0).toDouble(), expected);
    }
}

void TestSeekBar::interactionSignalOnlyOnChange()
{
    VlcSeekBar bar;
    bar.resize(220, 20);
    bar.setDuration(100);
    QSignalSpy spy(&bar, &VlcSeekBar::interactionChanged);
    enter(&bar);
    mouse(&bar, QEvent::MouseButtonPress, 50);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    leave(&bar); // dragging: the interaction goes on
    QCOMPARE(spy.count(), 1);
    mouse(&bar, QEvent::MouseMove, 300);
    mouse(&bar, QEvent::MouseButtonRelease, 300); // released outside
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    // A press without entering first still announces the interaction.
    mouse(&bar, QEvent::MouseButtonPress, 50);
    QCOMPARE(spy.count(), 3);
}

void TestSeekBar::faintTrackWithoutDuration()
{
    const auto trackAlpha = [](VlcSeekBar &bar) {
        QImage img(bar.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        bar.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return img.pixelColor(bar.width() - 20, bar.height() / 2).alpha();
    };
    VlcSeekBar bar;
    bar.resize(220, 20);
    QCOMPARE(trackAlpha(bar), 28);
    bar.setLive(true);
    QCOMPARE(trackAlpha(bar), 0x33); // the theme's own alpha
    bar.setLive(false);
    bar.setDuration(100);
    bar.setPosition(0);
    QCOMPARE(trackAlpha(bar), 28); // nothing elapsed yet
    bar.setPosition(50);
    QCOMPARE(trackAlpha(bar), 0x33);
}

QTEST_MAIN(TestSeekBar)
#include "tst_seekbar.moc"

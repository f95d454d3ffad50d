#include "overlaystage.h"
#include "player/overlays/bufferingoverlay.h"
#include "player/overlays/playeridlelogo.h"
#include "player/overlays/playerposteroverlay.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QEnterEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using orvanto::test::PlayerStandIn;
using orvanto::test::renderWidget;

// The spinner, the poster with its play button and the idle logo.
class TestStatusLayers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void spinnerPausesWhileHidden();
    void cometHeadAtTheAngle_data();
    void cometHeadAtTheAngle();
    void posterClicks_data();
    void posterClicks();
    void posterNeverPassesInputOn();
    void posterCoverCrop_data();
    void posterCoverCrop();
    void playButtonOpacities();
    void idleLogoPlacement_data();
    void idleLogoPlacement();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// A point on the spinner's arc, `degrees` clockwise from twelve o'clock.
QPoint onArc(const QSize &size, double degrees)
{
    const double r = size.width() / 2.0 - 2.5;
    const double a = (90.0 - degrees) * M_PI / 180.0;
    return QPoint(int(std::lround(size.width() / 2.0 + r * std::cos(a))),
                  int(std::lround(size.height() / 2.0 - r * std::sin(a))));
}

// Black at alpha 76 over a colour, as the poster dims everything.
int dimmed(int channel)
{
    return channel * (255 - 76) / 255;
}

// A first accent whose light and dark bases differ.
int accentWithTwoBases()
{
    for (int i = 1; i < theme::kAccentCount; ++i)
        if (theme::lightAccent(i).base != theme::darkAccent(i).base)
            return i;
    return -1;
}

} // namespace

void TestStatusLayers::initTestCase()
{
    m_env.resetSettings();
    theme::initialize();
}

void TestStatusLayers::spinnerPausesWhileHidden()
{
    PlayerStandIn player;
    auto *spinner = new player::BufferingOverlay(&player);
    QCOMPARE(spinner->objectName(), QString("BufferingOverlay"));
    QCOMPARE(spinner->sizeHint(), QSize(50, 50));
    QVERIFY(spinner->testAttribute(Qt::WA_TransparentForMouseEvents));
    spinner->hide();
    player.show();
    QVERIFY(!spinner->isSpinning()); // the first show starts it

    spinner->show();
    QVERIFY(spinner->isSpinning());
    QPropertyAnimation *anim = spinner->spinAnimation();
    QCOMPARE(anim->duration(), 1100);
    QCOMPARE(anim->loopCount(), -1);
    anim->setCurrentTime(550);
    QCOMPARE(spinner->spinAngle(), 180.0);

    spinner->hide();
    QCOMPARE(anim->state(), QAbstractAnimation::Paused);
    QCOMPARE(spinner->spinAngle(), 180.0);
    spinner->show(); // goes on from the same angle
    QCOMPARE(anim->state(), QAbstractAnimation::Running);
    QCOMPARE(anim->currentTime(), 550);

    spinner->stop();
    QCOMPARE(spinner->spinAngle(), 0.0);
    QVERIFY(!spinner->isSpinning());
    spinner->hide();
    spinner->show(); // from the start again
    QVERIFY(spinner->isSpinning());
    QCOMPARE(anim->currentTime(), 0);
}

void TestStatusLayers::cometHeadAtTheAngle_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<double>("angle");
    QTest::newRow("light, noon") << "light" << 0.0;
    QTest::newRow("light, quarter past") << "light" << 90.0;
    QTest::newRow("light, 200") << "light" << 200.0;
    QTest::newRow("dark, 315") << "dark" << 315.0;
}

void TestStatusLayers::cometHeadAtTheAngle()
{
    QFETCH(QString, theme);
    QFETCH(double, angle);
    const int accent = accentWithTwoBases();
    QVERIFY(accent > 0);
    theme::setThemeKey(theme);
    theme::setAccentIndex(accent);
    QTRY_COMPARE(theme::accent().base, theme == "light" ? theme::lightAccent(accent).base : theme::darkAccent(accent).base);

    player::BufferingOverlay spinner;
    spinner.resize(50, 50);
    spinner.setSpinAngle(angle);
    const QImage img = renderWidget(&spinner);
    const QColor base = theme::parseColor(theme::darkAccent(accent).base);

    // Just behind the head, inside the first segment: the dark base at 220.
    const QColor head = img.pixelColor(onArc(img.size(), angle - 2.5));
    QVERIFY2(head.alpha() > 190, qPrintable(QString::number(head.alpha())));
    QVERIFY2(std::abs(head.red() - base.red()) <= 4 && std::abs(head.green() - base.green()) <= 4
                 && std::abs(head.blue() - base.blue()) <= 4,
             qPrintable(head.name() + " vs " + base.name()));
    // Ahead of the head lies the 60 degree gap; the tail fades behind.
    QCOMPARE(img.pixelColor(onArc(img.size(), angle + 30)).alpha(), 0);
    const QColor tail = img.pixelColor(onArc(img.size(), angle - 250));
    QVERIFY(tail.alpha() > 0 && tail.alpha() < head.alpha() / 4);
    theme::setAccentIndex(0);
    theme::setThemeKey("light");
}

void TestStatusLayers::posterClicks_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<int>("clicks");
    const QPoint centre(200, 150);
    QTest::newRow("on the play button") << centre << centre << int(Qt::LeftButton) << false << 1;
    QTest::newRow("off the button, released inside") << QPoint(10, 10) << QPoint(390, 290) << int(Qt::LeftButton) << false << 1;
    QTest::newRow("released outside the widget") << centre << QPoint(500, 150) << int(Qt::LeftButton) << false << 0;
    QTest::newRow("right button") << centre << centre << int(Qt::RightButton) << false << 0;
    QTest::newRow("while loading") << centre << centre << int(Qt::LeftButton) << true << 0;
}

void TestStatusLayers::posterClicks()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, button);
    QFETCH(bool, loading);
    QFETCH(int, clicks);
    PlayerStandIn player(QSize(400, 300));
    auto *poster = new player::PlayerPosterOverlay(&player);
    poster->setGeometry(player.rect());
    player.show();
    poster->setLoading(loading);
    QSignalSpy played(poster, &player::PlayerPosterOverlay::playClicked);
    const auto b = Qt::MouseButton(button);
    QTest::mousePress(poster, b, {}, press);
    QTest::mouseRelease(poster, b, {}, release);
    QCOMPARE(played.size(), clicks);
    QCOMPARE(player.presses, 0);
}

void TestStatusLayers::posterNeverPassesInputOn()
{
    PlayerStandIn player(QSize(400, 300));
    auto *poster = new player::PlayerPosterOverlay(&player);
    poster->setGeometry(player.rect());
    poster->hide();
    player.show();
    poster->setLoading(true);
    poster->show();
    QCOMPARE(poster->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseDClick(poster, Qt::LeftButton, {}, QPoint(200, 150));
    QCOMPARE(player.presses, 0);
    poster->hide(); // hiding ends loading
    QVERIFY(!poster->isLoading());
    poster->show();
    QCOMPARE(poster->cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy played(poster, &player::PlayerPosterOverlay::playClicked);
    QTest::mouseClick(poster, Qt::LeftButton, {}, QPoint(200, 150));
    QCOMPARE(played.size(), 1);
    QCOMPARE(poster->cursor().shape(), Qt::ArrowCursor);
}

void TestStatusLayers::posterCoverCrop_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRectF>("source");
    QTest::newRow("wide image") << QSize(400, 100) << QSize(200, 200) << QRectF(150, 0, 100, 100);
    QTest::newRow("tall image") << QSize(100, 400) << QSize(200, 200) << QRectF(0, 150, 100, 100);
    QTest::newRow("same shape") << QSize(320, 180) << QSize(640, 360) << QRectF(0, 0, 320, 180);
    QTest::newRow("empty image") << QSize(0, 0) << QSize(640, 360) << QRectF();
}

void TestStatusLayers::posterCoverCrop()
{
    QFETCH(QSize, image);
    QFETCH(QSize, widget);
    QFETCH(QRectF, source);
    QCOMPARE(player::PlayerPosterOverlay::coverSource(image, widget), source);
    if (image.isEmpty())
        return;

    // Three bands along the long side: only the middle one may show.
    QImage picture(image, QImage::Format_RGB32);
    const bool wide = image.width() > image.height();
    const double lo = wide ? source.x() : source.y();
    const double hi = wide ? source.right() : source.bottom();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int along = wide ? x : y;
            picture.setPixelColor(x, y, along < lo ? Qt::red : along >= hi ? Qt::blue : Qt::green);
        }
    player::PlayerPosterOverlay poster;
    poster.resize(widget);
    poster.setPoster(picture);
    const QImage img = renderWidget(&poster);
    for (const QPoint p : {QPoint(1, 1), QPoint(widget.width() - 2, widget.height() - 2), QPoint(1, widget.height() - 2)}) {
        const QColor c = img.pixelColor(p);
        QVERIFY2(c.red() < 8 && c.blue() < 8 && std::abs(c.green() - dimmed(255)) <= 3, qPrintable(c.name()));
    }
}

void TestStatusLayers::playButtonOpacities()
{
    PlayerStandIn player(QSize(400, 300));
    auto *poster = new player::PlayerPosterOverlay(&player); // no picture: the theme's surface under it
    poster->setGeometry(player.rect());
    player.show();
    const QColor surface = theme::parseColor(theme::palette().surfacePressed);
    const QPoint inDisc(200 - 30, 150); // inside the circle, left of the triangle
    const auto expect = [&](double opacity) { return int(dimmed(surface.green()) * (1 - opacity)); };

    QCOMPARE(renderWidget(poster).pixelColor(5, 5).green(), dimmed(surface.green()));
    QCOMPARE(renderWidget(poster).pixelColor(inDisc).green(), expect(0.42));
    QEnterEvent enter(QPointF(200, 150), QPointF(200, 150), poster->mapToGlobal(QPointF(200, 150)));
    QCoreApplication::sendEvent(poster, &enter);
    QVERIFY(std::abs(renderWidget(poster).pixelColor(inDisc).green() - expect(0.58)) <= 1);
    QTest::mousePress(poster, Qt::LeftButton, {}, QPoint(200, 150));
    QVERIFY(std::abs(renderWidget(poster).pixelColor(inDisc).green() - expect(0.66)) <= 1);
    QTest::mouseRelease(poster, Qt::LeftButton, {}, QPoint(200, 150));

    // The triangle, in the over-video icon colour.
    const QColor glyph = renderWidget(poster).pixelColor(205, 150);
    QVERIFY2(glyph.red() > 180 && glyph.green() > 180 && glyph.blue() > 180, qPrintable(glyph.name()));
    // Loading: no button at all.
    poster->setLoading(true);
    QCOMPARE(renderWidget(poster).pixelColor(inDisc).green(), dimmed(surface.green()));
    QCOMPARE(renderWidget(poster).pixelColor(205, 150).green(), dimmed(surface.green()));
}

void TestStatusLayers::idleLogoPlacement_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::newRow("wide") << QSize(1000, 500);
    QTest::newRow("narrow") << QSize(300, 600);
}

void TestStatusLayers::idleLogoPlacement()
{
    QFETCH(QSize, widget);
    player::PlayerIdleLogo logo;
    QVERIFY(logo.testAttribute(Qt::WA_TransparentForMouseEvents));
    logo.resize(widget);
    const QRectF r = logo.logoRect(widget);
    QVERIFY(!r.isEmpty());
    // 32 % of the width or of the height, whichever binds; the logo keeps its shape.
    const bool widthBinds = r.width() / widget.width() < 0.32 + 1e-9 && std::abs(r.width() - widget.width() * 0.32) < 0.01;
    const bool heightBinds = std::abs(r.height() - widget.height() * 0.32) < 0.01;
    QVERIFY(widthBinds || heightBinds);
    QVERIFY(r.width() <= widget.width() * 0.32 + 0.01 && r.height() <= widget.height() * 0.32 + 0.01);
    QCOMPARE(r.center().x(), widget.width() / 2.0);
    QCOMPARE(r.center().y(), widget.height() * 0.43);

    // Drawn pixels stay inside that rectangle, at 0.95 opacity at most.
    const QImage img = renderWidget(&logo);
    QRect painted;
    int maxAlpha = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(img.pixel(x, y));
            if (a == 0)
                continue;
            painted |= QRect(x, y, 1, 1);
            maxAlpha = std::max(maxAlpha, a);
        }
    QVERIFY(!painted.isEmpty());
    QVERIFY2(r.adjusted(-1, -1, 1, 1).contains(QRectF(painted)), qPrintable(QString("%1,%2 %3x%4").arg(painted.x()).arg(painted.y()).arg(painted.width()).arg(painted.height())));
    QVERIFY2(std::abs(maxAlpha - 242) <= 2, qPrintable(QString::number(maxAlpha)));
}

QTEST_MAIN(TestStatusLayers)
#include "tst_statuslayers.moc"

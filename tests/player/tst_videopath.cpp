// Which way the video widget draws, from the OpenGL renderer the process got:
// on a software renderer (this X server's Mesa) pictures go through the CPU
// path, the window is never composed through OpenGL, and the picture shows on
// the screen with the chrome over it, also after a move into another window.

#include "player/engines/openglinfo.h"
#include "player/engines/videoframe.h"
#include "player/engines/vlcvideowidget.h"
#include "support/videochecks.h"
#include "support/widgettestenv.h"

#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QWindow>
#include <QtTest>

#include <vector>

namespace {

using orvanto::test::nearRgb;

// Upper limit for a polled screen check. The wait ends as soon as the colour is right, so only a
// failing run takes this long.
constexpr int kWaitMs = 10000;

// A 160x90 picture of one colour; 63/102/240 in limited-range BT.709 is red.
std::vector<uint8_t> redPicture(const player::Nv12Layout &l)
{
    // The whole buffer gets the luma value first; the loop then overwrites what follows the luma
    // plane. For red this works out as (63 - 16) / 219 = 0.215 plus 1.5748 * (240 - 128) / 224 =
    // 0.787, about 1.0, while green and blue end near 0.
    std::vector<uint8_t> f(size_t(l.totalSize()), 63);
    // Chroma starts at ySize() as U, V byte pairs. Testing i + 1 keeps the second write of a pair
    // inside the buffer even for an odd chroma size.
    for (qsizetype i = l.ySize(); i + 1 < l.totalSize(); i += 2) {
        f[size_t(i)] = 102;
        f[size_t(i + 1)] = 240;
    }
    return f;
}

// A null capture gives an invalid QColor, whose channels read as 0, so a caller that polls for red
// tries again instead of failing at once.
QColor centreOnScreen(const QWidget *w)
{
    const QImage shown = orvanto::test::WidgetTestEnv::screenPixels(w);
    return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

} // namespace

// The two table-driven tests feed in fixed renderer names and outcomes, so they give the same
// result on any machine. The last test looks at the OpenGL the process really has and skips itself
// where that does not fit.
class TestVideoPath : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;

private slots:
    void softwareRenderers_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("swrast") << QByteArray("swrast") << true;
        QTest::newRow("classic swrast") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("zink over llvmpipe") << QByteArray("zink (llvmpipe (LLVM 15.0.6, 256 bits))") << true;
        // The inner name is in capitals here and in lower case in the row above, so the match must
        // depend neither on case nor on the name standing first.
        QTest::newRow("virgl, host in software") << QByteArray("virgl (LLVMPIPE (LLVM 15.0.6, 256 bits))") << true;
        QTest::newRow("windows without driver") << QByteArray("GDI Generic") << true;
        QTest::newRow("warp") << QByteArray("D3D12 (Microsoft Basic Render Driver)") << true;
        QTest::newRow("swiftshader") << QByteArray("Google SwiftShader") << true;
        QTest::newRow("apple") << QByteArray("Apple Software Renderer") << true;
        // LLVM in the name is Mesa's shader compiler, not its software renderer.
        QTest::newRow("radeon") << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)")
                                << false;
        QTest::newRow("intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("nvidia") << QByteArray("NVIDIA GeForce RTX 3060/PCIe/SSE2") << false;
        QTest::newRow("vmware") << QByteArray("SVGA3D; build: RELEASE;  LLVM;") << false;
        QTest::newRow("virgl, host gpu") << QByteArray("virgl (Mesa Intel(R) UHD Graphics 620)") << false;
        QTest::newRow("d3d12 on a gpu") << QByteArray("D3D12 (NVIDIA GeForce RTX 3060)") << false;
        // An unread name does not count as software. The table below covers that case through the
        // available flag instead.
        QTest::newRow("unknown") << QByteArray() << false;
    }

    void softwareRenderers()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(player::isSoftwareRenderer(renderer), software);
    }

    // What the process's one look at the OpenGL makes of each outcome: a
    // renderer it could not read is unknown, and unknown takes the CPU path.
    void unknownRendererIsNoOpenGL_data()
    {
        QTest::addColumn<bool>("context");
        QTest::addColumn<bool>("surface");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("software");
        const QByteArray gpu("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
        // Context, surface and current build on each other, so a row that fails at one stage
        // leaves the later ones false.
        QTest::newRow("no context") << false << false << false << QByteArray() << false << false;
        QTest::newRow("no surface") << true << false << false << QByteArray() << false << false;
        QTest::newRow("not made current") << true << true << false << QByteArray() << false << false;
        QTest::newRow("no renderer string") << true << true << true << QByteArray() << false << false;
        QTest::newRow("software") << true << true << true << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true
                                  << true;
        QTest::newRow("gpu") << true << true << true << gpu << true << false;
    }

    void unknownRendererIsNoOpenGL()
    {
        QFETCH(bool, context);
        QFETCH(bool, surface);
        QFETCH(bool, current);
        QFETCH(QByteArray, renderer);
        QFETCH(bool, available);
        QFETCH(bool, software);
        const player::OpenGLInfo info = player::openGLInfoFrom(
            {.contextMade = context, .surfaceMade = surface, .madeCurrent = current, .renderer = renderer});
        QCOMPARE(info.available, available);
        QCOMPARE(info.software, software);
        // The renderer name is passed on only when the result is available; otherwise it has to be
        // empty.
        QCOMPARE(info.renderer, available ? renderer : QByteArray());
    }

    void softwareRendererDrawsOnTheCpu()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (runs under xvfb-run)");
        const player::OpenGLInfo &gl = player::openGLInfo();
        QVERIFY2(gl.available, "no OpenGL context on this X server");
        // On a hardware renderer the expectations below would not apply, so the test is skipped,
        // not failed.
        if (!gl.software)
            QSKIP(qPrintable("this X server's OpenGL is not a software one: " + gl.renderer));
        QCOMPARE(player::rhiBackendName(), QStringLiteral("Software"));

        QWidget window;
        window.resize(640, 360);
        auto *video = new player::VlcVideoWidget(&window);
        QVERIFY(!video->usesOpenGL());
        QVERIFY(orvanto::test::showUnderChrome(video, window));

        const player::Nv12Layout l = player::nv12Layout(160, 90);
        const std::vector<uint8_t> red = redPicture(l);
        video->setSourceAspect(16.0f / 9.0f);
        video->frameStore()->deliverForTest(red.data(), l.width, l.height);
        QTRY_VERIFY_WITH_TIMEOUT(nearRgb(centreOnScreen(video), 255, 0, 0, 8), kWaitMs);
        // findChild() searches all descendants. One QOpenGLWidget anywhere in the window would
        // make Qt compose the whole top-level window through OpenGL, which is also why the surface
        // type is checked next.
        QVERIFY(!window.findChild<QOpenGLWidget *>());
        QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
        QCOMPARE(video->gpuResourceGenerations(), 0);
        // The chrome over the picture blends with it on the screen.
        const QImage composed = orvanto::test::WidgetTestEnv::screenPixels(&window);
        // Half-transparent white over pure red gives 255 for red and 255 / 2 = 127 for green and
        // blue. The point at y = 330 lies under the chrome, the one at y = 100 outside it, where
        // the red must be unmixed.
        const QColor under = composed.pixelColor(320, 330);
        QVERIFY2(nearRgb(under, 255, 127, 127, 12), qPrintable(under.name()));
        const QColor above = composed.pixelColor(320, 100);
        QVERIFY2(nearRgb(above, 255, 0, 0, 8), qPrintable(above.name()));

        // Into another top-level window, as picture-in-picture does.
        QWidget other;
        other.resize(480, 270);
        QVERIFY(orvanto::test::moveIntoWindow(video, other));
        // A new picture is delivered after the move, so the check does not rest on the earlier one
        // having been kept.
        video->frameStore()->deliverForTest(red.data(), l.width, l.height);
        QTRY_VERIFY_WITH_TIMEOUT(nearRgb(centreOnScreen(video), 255, 0, 0, 8), kWaitMs);
        QCOMPARE(other.windowHandle()->surfaceType(), QSurface::RasterSurface);
        // Deleting the widget by hand is no double delete: a QObject takes itself out of its
        // parent's child list when it is destroyed.
        delete video;
    }
};

QTEST_MAIN(TestVideoPath)
#include "tst_videopath.moc"

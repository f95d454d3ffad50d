// The video widget's shared pieces, headless: geometry, frame format, colour
// settings, the CPU conversion and the render rules, fed with frames made here.

#include "player/engines/videoframe.h"
#include "player/engines/videogeometry.h"
#include "player/engines/vlcvideowidget.h"
#include "support/widgettestenv.h"

#include <QDir>
#include <QMutexLocker>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

using player::ColorUniforms;
using player::Nv12Layout;

namespace {

// An NV12 picture of one colour, sized exactly as the layout says.
std::vector<uint8_t> solidFrame(const Nv12Layout &l, int y, int u, int v)
{
    // Sized by the layout, not by width times height times 1.5, because odd pictures round chroma
    // up. For 3x3 the luma takes 9 bytes and the chroma two lines of 4, so 17 in all.
    std::vector<uint8_t> f(size_t(l.totalSize()));
    std::fill(f.begin(), f.begin() + l.ySize(), uint8_t(y));
    // Chroma bytes go in pairs, U first. Testing i + 1 keeps the V write inside the buffer: at 3x3
    // the pairs start at 9, 11, 13 and 15, and the last V lands on byte 16, the final one.
    for (qsizetype i = l.ySize(); i + 1 < l.totalSize(); i += 2) {
        f[size_t(i)] = uint8_t(u);
        f[size_t(i + 1)] = uint8_t(v);
    }
    return f;
}

// Works out the expected colour in doubles, straight from the uniforms, so that the converter's
// tables are checked against separate arithmetic. The order matters: range expansion, adjustments,
// matrix, clamp, gamma, rounding.
QColor reference(int y, int u, int v, const ColorUniforms &m)
{
    const bool full = m.gam[1] > 0.5f;
    const bool adjust = m.bcs[3] > 0.5f;
    double Y = y / 255.0;
    double U = u / 255.0 - 128.0 / 255.0;
    double V = v / 255.0 - 128.0 / 255.0;
    // Limited range puts luma in 16 to 235 and chroma in 16 to 240. Y 235 becomes (235 - 16) / 219
    // = 1, Y 16 becomes 0, and V 240 becomes 112 / 224 = 0.5.
    if (!full) {
        Y = (Y - 16.0 / 255.0) * 255.0 / 219.0;
        U *= 255.0 / 224.0;
        V *= 255.0 / 224.0;
    }
    // Contrast turns about mid grey before brightness scales the result. With contrast 1.3 and
    // brightness 0.9, white gives (0.5 * 1.3 + 0.5) * 0.9 = 1.035, which the clamp below brings
    // back to 1.
    if (adjust) {
        Y = ((Y - 0.5) * m.bcs[1] + 0.5) * m.bcs[0];
        U *= m.bcs[2];
        V *= m.bcs[2];
    }
    // mat[0] carries V into red, mat[1] and mat[2] take U and V out of green, and mat[3] carries U
    // into blue. Limited 601 red (81, 90, 240) gives 0.2968 + 1.402 * 0.5 = 0.9978 for red, which
    // rounds to 254.
    double rgb[3] = {Y + m.mat[0] * V, Y - m.mat[1] * U - m.mat[2] * V, Y + m.mat[3] * U};
    int out[3];
    for (int i = 0; i < 3; ++i) {
        // The clamp has to come before the gamma, since pow of a negative base with a fractional
        // exponent is not a number. The floor of 0.1 on gamma rules out a division by zero.
        double c = std::clamp(rgb[i], 0.0, 1.0);
        if (adjust)
            c = std::pow(c, 1.0 / std::max(double(m.gam[0]), 0.1));
        out[i] = int(std::lround(c * 255));
    }
    return QColor(out[0], out[1], out[2]);
}


// A 4:3 160x120 picture: left half blue, right half red.
std::vector<uint8_t> blueRedFrame(const Nv12Layout &l)
{
    // Starts all blue, then overwrites the right half of each row with red. The column numbers are
    // fixed, so the layout passed in must be 160 pixels wide.
    std::vector<uint8_t> frame = solidFrame(l, 41, 240, 110);
    const std::vector<uint8_t> red = solidFrame(l, 81, 90, 240);
    for (int row = 0; row < l.height; ++row)
        std::copy_n(red.begin() + row * l.yPitch + 80, 80, frame.begin() + row * l.yPitch + 80);
    // The same offset of 80 bytes serves for chroma: a chroma row holds 80 pairs in 160 bytes, so
    // byte 80 starts pair 40, which covers pixels 80 and 81.
    for (int row = 0; row < l.uvLines; ++row)
        std::copy_n(red.begin() + l.ySize() + row * l.uvPitch + 80, 80,
                    frame.begin() + l.ySize() + row * l.uvPitch + 80);
    return frame;
}

// A change of size or settings, by name, as the player makes it.
void applyChange(player::VlcVideoWidget &w, const QString &change)
{
    // A name not listed here changes nothing. The rows "none" and "first paint" depend on that.
    if (change == "adjust") {
        w.setVideoAdjustEnabled(true);
        w.setVideoAdjust(2, 0.5);
    } else if (change == "colour range") {
        // The setting has to be stored before applyColorSettings is called, because that call
        // takes its values from the settings.
        QSettings().setValue("render/color_range", "full");
        w.applyColorSettings();
    } else if (change == "fill") {
        w.setCrop("fill");
    } else if (change == "aspect") {
        w.setAspectRatio("16:9");
    } else if (change == "resize") {
        w.resize(400, 300);
    } else if (change == "hidden") {
        w.setVideoHidden(true);
    } else if (change == "source aspect") {
        w.setSourceAspect(1.0f);
    }
}

// The 4:3 picture playing in a 320x180 widget. painted: after a paint and one
// more delivery, which libVLC's thread drew for that paint's size.
void play(player::VlcVideoWidget &w, const Nv12Layout &l, const std::vector<uint8_t> &frame, bool painted)
{
    w.resize(320, 180);
    // With a known source aspect the first pass shows the picture. Without one the widget only
    // clears for its first 20 passes, as renderRules checks.
    w.setSourceAspect(4.0f / 3.0f);
    const auto store = w.frameStore();
    store->deliverForTest(frame.data(), l.width, l.height);
    if (!painted)
        return;
    (void)w.grab(); // the first paint draws it itself and names the size
    // Joined at once, so the delivery happens on another thread as in playback, yet is complete
    // when play returns. The references captured by the lambda stay valid for the same reason.
    std::thread([&] { store->deliverForTest(frame.data(), l.width, l.height); }).join();
}

// The store whose frame lock every drawing checks, and what they found.
std::atomic<player::VideoFrameStore *> g_watchedStore{nullptr};
// Atomic, because drawings are counted both on the GUI thread and on the delivering thread. They
// live at file level since the observer is called without arguments.
std::atomic<int> g_drawsUnlocked{0};
std::atomic<int> g_drawsLocked{0};

// Called by the picture drawer for each drawing, on the thread that draws. It tests the lock from
// inside the drawing and counts the outcome. With no watched store it does nothing.
void noteFrameLock()
{
    player::VideoFrameStore *store = g_watchedStore.load();
    if (!store)
        return;
    // Success means that nobody held the lock at this moment. A non-recursive mutex also refuses
    // the thread that already holds it, so a drawing made under its own thread's lock is caught
    // too. The lock is given back at once, or the next delivery would wait for it.
    if (store->mutex.tryLock()) {
        store->mutex.unlock();
        ++g_drawsUnlocked;
    } else {
        ++g_drawsLocked;
    }
}

} // namespace

// Each slot ending in _data builds the rows for the slot of the same name. The first tests call
// plain functions and the format callback, the later ones drive whole widgets through their frame
// store, with a second thread standing in for libVLC's.
class TestVideoWidget : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;

    // Kept for people to look at. The result of the save is ignored, so an unwritable folder fails
    // no test.
    void saveShot(const QImage &image, const QString &name) const { image.save(m_env.screenshotDir() + "/" + name); }

private slots:
    // Runs before the first widget is made, so the widgets here draw on the CPU and their pixels
    // can be compared without a graphics driver.
    void initTestCase() { player::VlcVideoWidget::setOpenGLDisabledForTests(true); }
    // Runs before each data row, so a colour setting stored by one row cannot colour the next. The
    // "missing keys" row needs this.
    void init() { m_env.resetSettings(); }

    // Zero in source, override or crop means not set, and a crop of -1 means fill. The box is the
    // part of the target that shows picture; the viewport is where the whole picture lies and may
    // reach outside the box.
    void layout_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<float>("source");
        QTest::addColumn<float>("override");
        QTest::addColumn<float>("crop");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QRect>("viewport");
        // At full height the picture is 360 * 4 / 3 = 480 wide, which leaves (640 - 480) / 2 = 80
        // on each side.
        QTest::newRow("4:3 pillarboxed in 16:9") << QSize(640, 360) << QSize(640, 480) << 0.f << 0.f << 0.f
                                                << QRect(80, 0, 480, 360) << QRect(80, 0, 480, 360);
        QTest::newRow("16:9 letterboxed in 4:3") << QSize(640, 480) << QSize(1920, 1080) << 0.f << 0.f << 0.f
                                                << QRect(0, 60, 640, 360) << QRect(0, 60, 640, 360);
        // Fill takes the full width, so the height becomes 640 * 3 / 4 = 480. The surplus of 120
        // is split, which puts the viewport at y = -60 while the box stays the size of the target.
        QTest::newRow("fill crops top and bottom of 4:3") << QSize(640, 360) << QSize(640, 480) << 0.f << 0.f << -1.f
                                                         << QRect(0, 0, 640, 360) << QRect(0, -60, 640, 480);
        // A crop narrows the box but not the viewport. A 1:1 box is 360 wide and starts at (640 -
        // 360) / 2 = 140, while the picture keeps its full 640x360.
        QTest::newRow("1:1 crop of 16:9") << QSize(640, 360) << QSize(1920, 1080) << 0.f << 0.f << 1.f
                                          << QRect(140, 0, 360, 360) << QRect(0, 0, 640, 360);
        // 640 / 2.35 = 272.3, rounded to 272, with (360 - 272) / 2 = 44 above it.
        QTest::newRow("2.35 override") << QSize(640, 360) << QSize(1920, 1080) << 0.f << 2.35f << 0.f
                                       << QRect(0, 44, 640, 272) << QRect(0, 44, 640, 272);
        // The source aspect wins over the frame's own 16:9. Here it is 1920 / 1080 * 4 / 3 =
        // 2.37037, so the height is 640 / 2.37037 = 270 and the bars are 45 high.
        QTest::newRow("source aspect with 4:3 pixels") << QSize(640, 360) << QSize(1920, 1080) << 2.3703704f << 0.f
                                                       << 0.f << QRect(0, 45, 640, 270) << QRect(0, 45, 640, 270);
        // The exact height would be 1280 * 719 / 1279 = 719.56. It must round to 720, or a picture
        // one pixel short would leave a line of background.
        QTest::newRow("odd picture fills 16:9") << QSize(1280, 720) << QSize(1279, 719) << 0.f << 0.f << 0.f
                                                << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 720);
        // An empty target or frame must give null rectangles and not reach a division by a zero
        // side.
        QTest::newRow("no target") << QSize(0, 0) << QSize(640, 480) << 0.f << 0.f << 0.f << QRect() << QRect();
        QTest::newRow("no frame") << QSize(640, 360) << QSize(0, 0) << 0.f << 0.f << 0.f << QRect() << QRect();
    }

    void layout()
    {
        QFETCH(QSize, target);
        QFETCH(QSize, frame);
        QFETCH(float, source);
        QFETCH(float, override);
        QFETCH(float, crop);
        QFETCH(QRect, box);
        QFETCH(QRect, viewport);
        const player::VideoLayout l = player::layoutVideo(target, frame, source, override, crop);
        QCOMPARE(l.box, box);
        QCOMPARE(l.viewport, viewport);
    }

    // Each text goes through both parsers. Anything unreadable gives 0, the value layoutVideo
    // takes as not set; "fill" means something to the crop parser alone, and only in lower case.
    void ratios_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("aspect");
        QTest::addColumn<float>("crop");
        QTest::newRow("16:9") << "16:9" << 1.7777778f << 1.7777778f;
        QTest::newRow("decimal") << "2.35:1" << 2.35f << 2.35f;
        QTest::newRow("zero denominator") << "16:0" << 0.f << 0.f;
        QTest::newRow("negative denominator") << "16:-9" << 0.f << 0.f;
        QTest::newRow("a word") << "wide" << 0.f << 0.f;
        QTest::newRow("three parts") << "16:9:1" << 0.f << 0.f;
        QTest::newRow("empty") << "" << 0.f << 0.f;
        QTest::newRow("fill") << "fill" << 0.f << -1.f;
        QTest::newRow("Fill is not fill") << "Fill" << 0.f << 0.f;
    }

    void ratios()
    {
        QFETCH(QString, text);
        QFETCH(float, aspect);
        QFETCH(float, crop);
        // QCOMPARE on floats allows a small relative error, so the rounded 1.7777778f matches 16 /
        // 9. Zero has no such margin and matches nothing but zero.
        QCOMPARE(player::parseAspectRatio(text), aspect);
        QCOMPARE(player::parseCrop(text), crop);
    }

    void frameFormat_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("uvPitch");
        QTest::addColumn<int>("uvLines");
        QTest::newRow("1080p") << 1920 << 1080 << 1920 << 540;
        // Chroma covers 2x2 pixels and rounds up: (1279 + 1) / 2 = 640 pairs make 1280 bytes, and
        // (719 + 1) / 2 = 360 lines.
        QTest::newRow("odd 1279x719") << 1279 << 719 << 1280 << 360;
        QTest::newRow("one pixel") << 1 << 1 << 2 << 1;
    }

    void frameFormat()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, uvPitch);
        QFETCH(int, uvLines);
        player::VideoFrameStore store(nullptr);
        // The callback receives the address of the opaque pointer, not the pointer itself, which
        // is the form libVLC uses for format callbacks.
        void *opaque = &store;
        char chroma[5] = {};
        unsigned w = unsigned(width);
        unsigned h = unsigned(height);
        unsigned pitches[3] = {};
        unsigned lines[3] = {};
        // The return value is the number of picture buffers, where 0 tells libVLC that the format
        // is refused. Width and height go in by pointer; chroma, pitches and lines come back
        // filled.
        QCOMPARE(player::VideoFrameStore::formatSetup(&opaque, chroma, &w, &h, pitches, lines), 1u);
        QCOMPARE(QByteArray(chroma, 4), QByteArray("NV12"));
        QCOMPARE(int(pitches[0]), width);
        QCOMPARE(int(pitches[1]), uvPitch);
        QCOMPARE(int(lines[0]), height);
        QCOMPARE(int(lines[1]), uvLines);
        // For 1279x719 this is 919601 bytes of luma plus 460800 of chroma, 1380401 together. The
        // sum is done in qsizetype so that it cannot overflow an int at large sizes.
        QCOMPARE(store.layout.totalSize(), qsizetype(width) * height + qsizetype(uvPitch) * uvLines);
        QVERIFY(store.frontSize() >= store.layout.totalSize());
        // libVLC writes each chroma row as whole U/V pairs.
        QVERIFY(uvPitch >= 2 * ((width + 1) / 2));
    }

    // An answer of 0 declines the offered chroma and 1 accepts it with the picture format changed
    // to NV12. Software formats are accepted whatever their bit depth or layout, since libVLC
    // converts them.
    void gpuSurfacesAreDeclined_data()
    {
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<unsigned>("answer");
        QTest::newRow("VA-API") << QByteArray("VAOP") << 0u;
        QTest::newRow("VDPAU") << QByteArray("VDV0") << 0u;
        QTest::newRow("D3D11") << QByteArray("DX11") << 0u;
        QTest::newRow("I420 software") << QByteArray("I420") << 1u;
        QTest::newRow("J420 software") << QByteArray("J420") << 1u;
        QTest::newRow("10-bit software") << QByteArray("I0AL") << 1u;
    }

    // Answering NV12 to a GPU surface sends libVLC through every converter
    // chain, each failure logged; declined, it offers a software chroma next.
    void gpuSurfacesAreDeclined()
    {
        QFETCH(QByteArray, offered);
        QFETCH(unsigned, answer);
        player::VideoFrameStore store(nullptr);
        void *opaque = &store;
        char chroma[5] = {};
        // The chroma is four bytes without a terminator, so exactly four are copied. The fifth
        // byte of the array stays zero.
        std::memcpy(chroma, offered.constData(), 4);
        unsigned w = 640;
        unsigned h = 360;
        unsigned pitches[3] = {};
        unsigned lines[3] = {};
        QCOMPARE(player::VideoFrameStore::formatSetup(&opaque, chroma, &w, &h, pitches, lines), answer);
        // A declined format must leave the store without a layout, so nothing can take it for one
        // that is ready for pictures.
        if (answer)
            QCOMPARE(QByteArray(chroma, 4), QByteArray("NV12"));
        else
            QVERIFY(store.layout.isEmpty());
    }

    void emptyFormatIsRefused()
    {
        player::VideoFrameStore store(nullptr);
        void *opaque = &store;
        char chroma[5] = {};
        // One zero side is enough for a refusal; the height is valid on purpose.
        unsigned w = 0;
        unsigned h = 480;
        unsigned pitches[3] = {};
        unsigned lines[3] = {};
        QCOMPARE(player::VideoFrameStore::formatSetup(&opaque, chroma, &w, &h, pitches, lines), 0u);
    }

    // An invalid QVariant stands for a key that is not stored at all, which differs from an empty
    // text. Unknown, empty and missing values all fall back to 709 and limited range, and the
    // match is case-sensitive.
    void colourSettings_data()
    {
        QTest::addColumn<QVariant>("space");
        QTest::addColumn<QVariant>("range");
        QTest::addColumn<float>("rv");
        QTest::addColumn<float>("bu");
        QTest::addColumn<float>("full");
        // The factors follow from the standard's luma weights: 2 * (1 - 0.299) = 1.402 for red and
        // 2 * (1 - 0.114) = 1.772 for blue. For 709 the same sum with 0.2126 and 0.0722 gives
        // 1.5748 and 1.8556.
        QTest::newRow("601") << QVariant("601") << QVariant() << 1.402f << 1.772f << 0.f;
        QTest::newRow("2020 full") << QVariant("2020") << QVariant("full") << 1.4746f << 1.8814f << 1.f;
        QTest::newRow("709") << QVariant("709") << QVariant() << 1.5748f << 1.8556f << 0.f;
        QTest::newRow("unknown text") << QVariant("bt.601") << QVariant() << 1.5748f << 1.8556f << 0.f;
        QTest::newRow("empty") << QVariant("") << QVariant("limited") << 1.5748f << 1.8556f << 0.f;
        QTest::newRow("missing keys") << QVariant() << QVariant() << 1.5748f << 1.8556f << 0.f;
        QTest::newRow("Full in another case") << QVariant("709") << QVariant("Full") << 1.5748f << 1.8556f << 0.f;
    }

    void colourSettings()
    {
        QFETCH(QVariant, space);
        QFETCH(QVariant, range);
        QFETCH(float, rv);
        QFETCH(float, bu);
        QFETCH(float, full);
        QSettings s;
        if (space.isValid())
            s.setValue("render/color_space", space);
        if (range.isValid())
            s.setValue("render/color_range", range);
        s.sync();
        player::VlcVideoWidget w;
        w.applyColorSettings();
        const auto store = w.frameStore();
        // The uniforms are shared with the thread that delivers pictures, so they are read under
        // the frame lock. The locker is declared last and is therefore released before the store
        // and the widget go.
        QMutexLocker lock(&store->mutex);
        QCOMPARE(store->uniforms.mat[0], rv);
        QCOMPARE(store->uniforms.mat[3], bu);
        QCOMPARE(store->uniforms.gam[1], full);
    }

    void cpuConversion_data()
    {
        QTest::addColumn<QString>("space");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("adjust");
        for (const char *space : {"601", "709", "2020"}) {
            for (bool full : {false, true}) {
                for (bool adjust : {false, true}) {
                    QTest::addRow("%s %s%s", space, full ? "full" : "limited", adjust ? " adjusted" : "")
                        << QString::fromLatin1(space) << full << adjust;
                }
            }
        }
    }

    void cpuConversion()
    {
        QFETCH(QString, space);
        QFETCH(bool, full);
        QFETCH(bool, adjust);
        ColorUniforms u;
        player::setColorSpace(u, space);
        u.gam[1] = full ? 1.f : 0.f;
        if (adjust) {
            u.bcs[0] = 0.9f;  // brightness
            u.bcs[1] = 1.3f;  // contrast
            u.bcs[2] = 0.6f;  // saturation
            u.bcs[3] = 1.f;
            u.gam[0] = 1.8f;
        }
        player::Nv12Converter conv;
        // True means the tables were built for these uniforms. The second call must return false,
        // or each picture would pay for a rebuild.
        QVERIFY(conv.prepare(u));
        QVERIFY(!conv.prepare(u)); // tables kept while nothing changes
        // An odd 3x3 picture in a buffer of exactly its size: the last chroma
        // pair of each row must be read inside the buffer.
        const Nv12Layout l = player::nv12Layout(3, 3);
        // Black, white, red, green and blue in limited range, then two triples outside the valid
        // colours. Those two push the channels below 0 and above 1, so the clamping is checked as
        // well.
        const int samples[][3] = {{16, 128, 128}, {235, 128, 128}, {81, 90, 240}, {145, 54, 34}, {41, 240, 110}, {0, 0, 255}, {255, 255, 0}};
        for (const auto &s : samples) {
            const std::vector<uint8_t> frame = solidFrame(l, s[0], s[1], s[2]);
            QImage out(3, 3, QImage::Format_RGB32);
            conv.convert(frame.data(), l, out.bits(), out.bytesPerLine());
            const QColor want = reference(s[0], s[1], s[2], u);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 3; ++x) {
                    const QColor got = out.pixelColor(x, y);
                    // One step of difference is allowed per channel, because the converter's
                    // tables and the doubles in reference may round to either side. All nine
                    // pixels are checked, including the odd last column and row.
                    QVERIFY2(std::abs(got.red() - want.red()) <= 1 && std::abs(got.green() - want.green()) <= 1
                                 && std::abs(got.blue() - want.blue()) <= 1,
                             qPrintable(QStringLiteral("yuv %1,%2,%3 got %4 want %5")
                                            .arg(s[0]).arg(s[1]).arg(s[2]).arg(got.name(), want.name())));
                }
            }
        }
    }

    void renderRules()
    {
        player::VlcVideoWidget w;
        w.resize(320, 180);
        QVERIFY(!w.usesOpenGL());
        const auto store = w.frameStore();
        const Nv12Layout l = player::nv12Layout(160, 120);
        const std::vector<uint8_t> grey = solidFrame(l, 126, 128, 128);
        // Each call is one render pass, so calling this also advances the count of passes that the
        // widget waits for at the start.
        const auto centre = [&] {
            const QImage img = w.renderedPicture();
            return img.pixelColor(img.width() / 2, img.height() / 2);
        };
        const QColor black(Qt::black);

        // Without track details the first 20 passes with a frame only clear.
        store->deliverForTest(grey.data(), 160, 120);
        // Passes 1 to 20 must be black, and the next one shows the grey picture. An extra call to
        // centre before this loop would shift the count and break it.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(centre(), black);
        QVERIFY(centre() != black);

        // A hidden widget clears while frames arrive.
        w.setVideoHidden(true);
        store->deliverForTest(grey.data(), 160, 120);
        QCOMPARE(centre(), black);
        w.setVideoHidden(false);
        // The picture comes back without a new delivery, so hiding must not throw away the stored
        // frame.
        QVERIFY(centre() != black);

        // A new stream: nothing of the old picture, frames before playing are
        // swallowed, then the next displayed frame shows at once.
        w.clearFrame();
        w.setFramesSuppressed(true);
        store->deliverForTest(grey.data(), 160, 120);
        QCOMPARE(centre(), black);
        w.setFramesSuppressed(false);
        // Ending the suppression does not bring back the frame that was swallowed. The widget
        // stays black until another one is delivered.
        QCOMPARE(centre(), black);
        const std::vector<uint8_t> white = solidFrame(l, 235, 128, 128);
        store->deliverForTest(white.data(), 160, 120);
        // Limited luma 235 with neutral chroma is exactly white, so this compares for equality. It
        // also shows that the wait of 20 passes is not repeated for the second stream.
        QCOMPARE(centre(), QColor(Qt::white));

        // Hue (3) and unknown options change nothing.
        ColorUniforms before;
        {
            // The lock lives in its own scope and ends before the setters below run; a setter that
            // takes the same lock would otherwise wait for ever.
            QMutexLocker lock(&store->mutex);
            before = store->uniforms;
        }
        w.setVideoAdjust(3, 0.5);
        w.setVideoAdjust(0, 2.0);
        w.setVideoAdjust(9, 2.0);
        {
            QMutexLocker lock(&store->mutex);
            QCOMPARE(std::memcmp(&before, &store->uniforms, sizeof before), 0);
        }
        // The numbers are libVLC's adjust options: 1 contrast, 2 brightness, 4 saturation, 5
        // gamma. They do not follow the order of the uniforms, as brightness sits in bcs[0] and
        // contrast in bcs[1].
        w.setVideoAdjust(1, 2.0);
        w.setVideoAdjust(2, 0.5);
        w.setVideoAdjust(4, 0.25);
        w.setVideoAdjust(5, 2.2);
        QMutexLocker lock(&store->mutex);
        QCOMPARE(store->uniforms.bcs[1], 2.0f);
        QCOMPARE(store->uniforms.bcs[0], 0.5f);
        QCOMPARE(store->uniforms.bcs[2], 0.25f);
        QCOMPARE(store->uniforms.gam[0], 2.2f);
    }

    void cropAndAspectOnScreen()
    {
        player::VlcVideoWidget w;
        w.resize(640, 360);
        const auto store = w.frameStore();
        const Nv12Layout l = player::nv12Layout(160, 120);
        const std::vector<uint8_t> frame = blueRedFrame(l);
        w.setSourceAspect(4.0f / 3.0f);
        store->deliverForTest(frame.data(), 160, 120);
        QImage boxed = w.renderedPicture();
        saveShot(boxed, "videowidget-4x3-pillarbox.png");
        // The 4:3 picture is 480 wide and starts at x = 80. So x = 40 lies in the left bar, 200 in
        // the blue half (80 to 319) and 440 in the red half (320 to 559).
        QCOMPARE(boxed.pixelColor(40, 180), QColor(Qt::black));
        QVERIFY(boxed.pixelColor(200, 180).blue() > 150);
        QVERIFY(boxed.pixelColor(440, 180).red() > 150);

        w.setCrop("fill");
        QImage filled = w.renderedPicture();
        saveShot(filled, "videowidget-4x3-fill.png");
        QVERIFY(filled.pixelColor(5, 5).blue() > 150);   // no side bars left
        QVERIFY(filled.pixelColor(634, 354).red() > 150);

        // The crop is cleared first so that the aspect ratio acts alone. With the fill still set,
        // x = 5 would be blue either way and the next check would prove nothing.
        w.setCrop(QString());
        w.setAspectRatio("16:9"); // stretched over the whole widget
        QImage stretched = w.renderedPicture();
        QVERIFY(stretched.pixelColor(5, 180).blue() > 150);
        w.setSourceAspect(-2.0f); // negative reads as unknown
        QMutexLocker lock(&store->mutex);
        QCOMPARE(store->sourceAspect, 0.0f);
    }

    // A picture is drawn on the thread that delivers it (libVLC's), for the
    // size and settings of the last paint. A paint after a change, with no
    // new picture (paused), shows what a widget given the change first shows.
    void picturesDrawnOnDeliveryFollowLaterChanges_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"none", "adjust", "fill", "aspect", "resize", "hidden", "source aspect"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    // Compares two widgets: one that had a picture drawn on delivery and was then changed, and one
    // that was given the change before its only picture arrived.
    void picturesDrawnOnDeliveryFollowLaterChanges()
    {
        QFETCH(QString, change);
        const Nv12Layout l = player::nv12Layout(160, 120);
        const std::vector<uint8_t> frame = blueRedFrame(l);

        player::VlcVideoWidget w;
        play(w, l, frame, true);
        const auto store = w.frameStore();
        {
            QMutexLocker lock(&store->mutex);
            // Confirms that the delivered picture really was drawn for the present size and
            // settings. Otherwise the paint below would draw afresh anyway and would not test
            // whether an outdated drawing is recognised.
            QVERIFY(store->drawnFront().key == store->cpuKey(QSize(320, 180), 1.0));
        }
        applyChange(w, change);
        const QImage shown = w.renderedPicture();

        player::VlcVideoWidget fresh;
        fresh.resize(320, 180);
        fresh.setSourceAspect(4.0f / 3.0f);
        applyChange(fresh, change);
        fresh.frameStore()->deliverForTest(frame.data(), l.width, l.height);
        const QImage expected = fresh.renderedPicture();
        // Guards against two images that agree because both are black. 20 pixels right of the
        // centre lies in the red half for each change in the list, except for the hidden widget,
        // which must be black.
        QVERIFY(shown.pixelColor(shown.width() / 2 + 20, shown.height() / 2) != QColor(Qt::black)
                || change == "hidden");
        QCOMPARE(shown, expected);
    }

    // libVLC's thread takes the frame lock to hand over each picture, so no
    // drawing of one, on either thread, may happen while it is held: a paint
    // that draws for itself (paused, after a resize or a settings change)
    // would hold up the next delivery for as long as it draws.
    void drawingHoldsNoFrameLock_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"first paint", "resize", "adjust", "colour range", "fill", "aspect"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    void drawingHoldsNoFrameLock()
    {
        QFETCH(QString, change);
        const Nv12Layout l = player::nv12Layout(160, 120);
        const std::vector<uint8_t> frame = blueRedFrame(l);
        player::VlcVideoWidget w;
        // For "first paint" the widget gets a picture but no paint, so the grab below is the one
        // that draws it.
        play(w, l, frame, change != "first paint");
        applyChange(w, change);
        const auto store = w.frameStore();
        // Counters and store are set before the observer, so the drawings made by play are not
        // counted and the observer finds a store from its first call.
        g_drawsUnlocked = 0;
        g_drawsLocked = 0;
        g_watchedStore = store.get();
        player::CpuPictureDrawer::setDrawObserverForTests(&noteFrameLock);
        const QImage painted = w.grab().toImage();
        // The next picture, drawn on its own thread for the new size and settings.
        std::thread([&] { store->deliverForTest(frame.data(), l.width, l.height); }).join();
        // Removed before the checks, because a failing QCOMPARE returns from the test at once and
        // would leave the observer active for the tests that follow.
        player::CpuPictureDrawer::setDrawObserverForTests(nullptr);
        g_watchedStore = nullptr;
        QCOMPARE(g_drawsLocked.load(), 0);
        // One drawing for the grab and one for the delivery. Without this count, a zero above
        // could just mean that nothing was drawn.
        QCOMPARE(g_drawsUnlocked.load(), 2);
        QVERIFY(painted.pixelColor(painted.width() / 2 + 20, painted.height() / 2).red() > 150);
        QMutexLocker lock(&store->mutex);
        QVERIFY(store->drawnFront().key == store->cpuKey(w.size(), 1.0));
    }

    // A painted picture fills only the bars beside its box; what shows must be
    // what a fill of the whole target under it shows, at any pixel ratio,
    // over whatever the target held before.
    void picturePaintsAsOverAFullFill_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QRectF>("share"); // the box as a share of the device target; none at x < 0
        for (const qreal dpr : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            // The shares are uneven so that box edges fall between logical pixels. At 1.25 the
            // device is 416 wide, the pillarbox starts at 0.113 * 416 = 47, and that is 37.6 in
            // logical units.
            const auto row = [dpr](const char *name, QRectF share) {
                QTest::addRow("%s at %.2f", name, dpr) << dpr << share;
            };
            row("pillarbox", QRectF(0.113, 0, 0.771, 1));
            row("letterbox", QRectF(0, 0.127, 1, 0.741));
            row("whole", QRectF(0, 0, 1, 1));
            row("inside", QRectF(0.021, 0.031, 0.303, 0.411));
            row("one pixel", QRectF(0.5, 0.5, 0, 0));
            row("no picture", QRectF(-1, -1, 0, 0));
        }
    }

    void picturePaintsAsOverAFullFill()
    {
        QFETCH(qreal, dpr);
        QFETCH(QRectF, share);
        const QSize target(333, 187);
        const QSize device(qRound(target.width() * dpr), qRound(target.height() * dpr));
        player::CpuPicture picture;
        picture.key.dpr = dpr;
        if (share.x() >= 0) {
            const QPoint at(qRound(share.x() * device.width()), qRound(share.y() * device.height()));
            const QSize size(std::max(1, qRound(share.width() * device.width())),
                             std::max(1, qRound(share.height() * device.height())));
            picture.box = QRect(at, size);
            picture.image = QImage(size, QImage::Format_RGB32);
            // Neighbouring pixels differ, so a shift by one pixel shows. Blue is 90 throughout,
            // which neither the background (56) nor the magenta (255) has, so no picture pixel can
            // pass for either.
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    picture.image.setPixel(x, y, qRgb(x % 251, y % 241, 90));
            picture.image.setDevicePixelRatio(dpr);
        }
        const QColor background(12, 34, 56);
        const auto painted = [&](bool fullFill) {
            QImage out(device, QImage::Format_RGB32);
            out.fill(Qt::magenta); // what the target held before
            out.setDevicePixelRatio(dpr);
            QPainter p(&out);
            if (fullFill) {
                // The reference way: fill all of the target, then draw the picture on top. The box
                // is in device pixels, hence the division by the ratio for the painter's logical
                // coordinates.
                p.fillRect(QRect(QPoint(), target), background);
                if (!picture.image.isNull())
                    p.drawImage(QPointF(picture.box.x() / dpr, picture.box.y() / dpr), picture.image);
            } else {
                picture.paint(p, target, background);
            }
            return out;
        };
        const QImage expected = painted(true);
        // Checks the reference itself. If the fill did not reach the corner, both images could
        // agree on leftover magenta.
        QCOMPARE(expected.pixelColor(0, 0) == QColor(Qt::magenta), false);
        QCOMPARE(painted(false), expected);
    }

    // A picture taken for someone else (renderedPicture) is no paint of the
    // widget: libVLC's thread keeps drawing for the size of the widget's own
    // paints, and not at all for a widget no one sees.
    void copiesLeaveTheDeliveredSizeAlone_data()
    {
        QTest::addColumn<bool>("shownFirst");
        QTest::newRow("never painted") << false;
        QTest::newRow("hidden after a paint") << true;
    }

    void copiesLeaveTheDeliveredSizeAlone()
    {
        QFETCH(bool, shownFirst);
        const Nv12Layout l = player::nv12Layout(160, 120);
        const std::vector<uint8_t> frame = blueRedFrame(l);
        QWidget window;
        window.resize(320, 180);
        auto *w = new player::VlcVideoWidget(&window);
        w->resize(320, 180);
        w->setSourceAspect(4.0f / 3.0f);
        const auto store = w->frameStore();
        // Reads, under the lock, the size that deliveries are drawn for. The lock ends with the
        // call, so polling this does not hold up the store. An empty size means that deliveries
        // are not drawn.
        const auto drawnFor = [&store] {
            QMutexLocker lock(&store->mutex);
            return store->cpuTarget;
        };
        store->deliverForTest(frame.data(), l.width, l.height);
        if (shownFirst) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_COMPARE(drawnFor(), QSize(320, 180));
            window.hide();
            // Compared without waiting: hiding the parent window must clear the size within the
            // hide call itself.
            QCOMPARE(drawnFor(), QSize());
        }
        const QImage copy = w->renderedPicture();
        QVERIFY(copy.pixelColor(copy.width() / 2 + 20, copy.height() / 2).red() > 150);
        QCOMPARE(drawnFor(), QSize());
        std::thread([&] { store->deliverForTest(frame.data(), l.width, l.height); }).join();
        QMutexLocker lock(&store->mutex);
        // The picture was delivered but no image was made from it, so an unseen widget costs no
        // drawing time.
        QVERIFY(store->drawnFront().image.isNull());
    }
};

// The class is declared in a .cpp file, so its generated moc code has to be included below it in
// the same file.
QTEST_MAIN(TestVideoWidget)
#include "tst_videowidget.moc"

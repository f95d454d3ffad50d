#pragma once

#include <QImage>
#include <QMutex>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QColor;
class QPainter;

namespace player {

// The uniform block of the colour conversion, exactly as the shader reads it
// (std140, 48 bytes). The CPU path converts with the same values.
struct ColorUniforms {
    float bcs[4] = {1.0f, 1.0f, 1.0f, 0.0f};   // brightness, contrast, saturation, adjustment on (1/0)
    float gam[4] = {1.0f, 0.0f, 0.0f, 0.0f};   // gamma, full range (1/0), unused, unused
    float mat[4] = {1.5748f, 0.1873f, 0.4681f, 1.8556f}; // Rv, Gu, Gv, Bu (BT.709)
};
static_assert(sizeof(ColorUniforms) == 48);
// Byte for byte, as the shader receives them: a NaN left by a bad setting
// still equals itself, so cached tables and drawings stay valid.
[[nodiscard]] bool operator==(const ColorUniforms &a, const ColorUniforms &b);

// Matrix for a "render/color_space" value: "601", "2020", anything else 709.
void setColorSpace(ColorUniforms &u, const QString &space);

// Geometry of one NV12 picture in our buffers: a Y plane, then interleaved U/V
// rows. The U/V pitch is the width rounded up to even, so an odd width still
// holds its last chroma pair (libVLC writes 2 * ceil(width / 2) bytes a row).
struct Nv12Layout {
    int width = 0;
    int height = 0;
    int yPitch = 0;
    int uvPitch = 0;
    int yLines = 0;
    int uvLines = 0;
    [[nodiscard]] qsizetype ySize() const { return qsizetype(yPitch) * yLines; }
    [[nodiscard]] qsizetype uvSize() const { return qsizetype(uvPitch) * uvLines; }
    [[nodiscard]] qsizetype totalSize() const { return ySize() + uvSize(); }
    [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }
};
// Largest picture side taken from libVLC. The size comes from the stream; a
// larger one is refused rather than allocated (twice 1.5 bytes a pixel, and
// 4 more on the CPU path) inside libVLC's callback, where a failed allocation
// ends the program.
inline constexpr int kMaxFrameSide = 8192;
// Empty for a side below 1 or past kMaxFrameSide.
[[nodiscard]] Nv12Layout nv12Layout(int width, int height);

// NV12 to 32-bit RGB on the CPU with the shader's arithmetic, through lookup
// tables rebuilt only when the uniforms change.
class Nv12Converter {
public:
    // True when the tables were rebuilt (the uniforms changed).
    bool prepare(const ColorUniforms &u);
    [[nodiscard]] bool isPreparedFor(const ColorUniforms &u) const { return m_ready && u == m_prepared; }
    // dst: width x height pixels of QImage::Format_RGB32, dstStride bytes a row.
    void convert(const uint8_t *frame, const Nv12Layout &layout, uint8_t *dst, qsizetype dstStride) const;

private:
    static constexpr int kShift = 12;
    static constexpr int kOne = 1 << kShift;
    ColorUniforms m_prepared;
    bool m_ready = false;
    // Fixed point, kOne = 1.0. m_y carries the offset of m_out, which maps any
    // reachable sum straight to its clamped (and gamma-corrected) byte, so the
    // inner loop needs no range checks.
    int m_y[256] = {};
    int m_rv[256] = {};
    int m_gu[256] = {};
    int m_gv[256] = {};
    int m_bu[256] = {};
    std::vector<uint8_t> m_out;
};

// Everything the CPU path's drawing of a picture depends on besides its bytes.
struct CpuPictureKey {
    QSize target; // the widget, device pixels
    qreal dpr = 1;
    ColorUniforms uniforms;
    float sourceAspect = 0;
    float aspectOverride = 0;
    float crop = 0;
    quint64 serial = 0; // of the picture drawn
    [[nodiscard]] bool operator==(const CpuPictureKey &other) const = default;
};

// One picture as the CPU path shows it: converted, scaled into its place and
// cut to the visible box.
struct CpuPicture {
    QImage image; // box size, device pixels
    QRect box;
    CpuPictureKey key;
    // The whole target (painter coordinates): background beside the box.
    void paint(QPainter &painter, const QSize &target, const QColor &background) const;
};

// Draws CpuPictures, keeping the last conversion while the picture and the
// colour values stay. One per thread that draws.
class CpuPictureDrawer {
public:
    // Whether draw would convert frame afresh; otherwise it reads no byte of it.
    [[nodiscard]] bool needsFrame(const Nv12Layout &layout, const CpuPictureKey &key) const;
    void draw(const uint8_t *frame, const Nv12Layout &layout, const CpuPictureKey &key, CpuPicture &out);

    // Called at the start of every draw, on the drawing thread (tests).
    static void setDrawObserverForTests(void (*observer)());

private:
    Nv12Converter m_converter;
    QImage m_converted; // frame size
    quint64 m_convertedSerial = 0;
};

// Decoded pictures handed over by libVLC's video output thread. libVLC writes
// into the back buffer; display swaps it with the front one, which the GUI
// thread reads. Everything below the mutex is guarded by it, except that the
// back buffer's bytes are written between lock and display without it: only
// libVLC's thread touches them then, and every swap and resize holds the mutex.
class VideoFrameStore {
public:
    // Called on libVLC's thread, outside the lock, for each shown picture.
    using DisplayedFn = std::function<void()>;
    explicit VideoFrameStore(DisplayedFn displayed);

    // libVLC's video callbacks; opaque is the store.
    static unsigned formatSetup(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                                unsigned *lines);
    static void formatCleanup(void *opaque);
    static void *lockFrame(void *opaque, void **planes);
    static void displayFrame(void *opaque, void *picture);

    mutable QMutex mutex;
    Nv12Layout layout;
    bool frameAvailable = false;
    bool framesSuppressed = false;
    bool hidden = false;
    float aspectOverride = 0; // 0: none
    float sourceAspect = 0;   // 0: not reported yet
    float crop = 0;           // 0 none, -1 fill, else width / height
    int skipCount = 0;        // passes skipped for want of a source aspect, in the widget's life
    quint64 serial = 0;       // increases with every shown picture
    ColorUniforms uniforms;
    // The CPU path: each picture is also drawn on libVLC's thread for the
    // target the last paint used, so a paint of it only copies.
    bool drawsOnCpu = false;
    QSize cpuTarget; // device pixels; empty before the first paint
    qreal cpuDpr = 1;

    [[nodiscard]] const uint8_t *front() const { return m_front.data(); }
    [[nodiscard]] qsizetype frontSize() const { return qsizetype(m_front.size()); }

    // Render decision for one pass, under the mutex: true to draw the front
    // buffer; counts a skipped pass while no source aspect is known.
    [[nodiscard]] bool shouldDraw();
    // Under the mutex: the key a paint of the front picture into target uses.
    [[nodiscard]] CpuPictureKey cpuKey(QSize target, qreal dpr) const;
    // Under the mutex: the front picture as drawn on libVLC's thread; its key
    // tells whether it still fits.
    [[nodiscard]] const CpuPicture &drawnFront() const { return m_drawnFront; }

    // For tests and benches: a picture as libVLC would deliver it.
    void deliverForTest(const uint8_t *nv12, int width, int height);

private:
    DisplayedFn m_displayed;
    std::vector<uint8_t> m_back;
    std::vector<uint8_t> m_front;
    CpuPicture m_drawnBack;  // libVLC's thread only
    CpuPicture m_drawnFront; // under the mutex
    CpuPictureDrawer m_drawer; // libVLC's thread only
};

} // namespace player

/*
 * Receives decoded pictures from libVLC as NV12 and turns them into 32-bit RGB for the CPU path.
 * formatSetup fixes the layout and sizes both buffers, lockFrame hands out the back one, and
 * displayFrame may draw it before swapping it to the front. The drawing step and the reader meet
 * through the serial in CpuPictureKey, which tells whether a finished drawing belongs to the
 * picture now in front. Nv12Converter needs prepare before convert, because the tables start out
 * empty.
 */
#include "player/engines/videoframe.h"

#include "logger/logger.h"

#include <QMutexLocker>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstring>

namespace player {

namespace {

// libVLC's converters may write a little past the last row with wide stores.
constexpr size_t kSlackBytes = 64;

// Decoder surfaces that live on a GPU (VA-API, VDPAU, DXVA, D3D11,
// VideoToolbox, MMAL, Android). Hardware decoders offer them first; no
// converter reads them into memory, and answering NV12 to one makes libVLC
// try every chain of converters and log each failure ("Failed to create
// video converter", "Too high level of recursion") before it falls back.
bool isGpuSurface(const char *chroma)
{
    // Each entry is exactly four bytes long, as the comparison below takes four; "VDO " needs its
    // trailing space. The chroma itself need not be null-terminated.
    static constexpr const char *kSurfaces[] = {"VAOP", "VAO0", "VDV0", "VDV2", "VDV4", "VDO ", "DXA9", "DXA0",
                                                "DX11", "DX10", "DXRG", "DAGR", "CVPN", "CVPY", "CVPI", "CVPB",
                                                "CVPP", "MMAL", "ANOP"};
    return std::any_of(std::begin(kSurfaces), std::end(kSurfaces),
                       [chroma](const char *s) { return std::memcmp(chroma, s, 4) == 0; });
}

} // namespace

void setColorSpace(ColorUniforms &u, const QString &space)
{
    // The match is exact, so a value such as "bt2020" ends in the last branch and gets the 709
    // factors.
    if (space == QLatin1String("601")) {
        u.mat[0] = 1.402f;
        u.mat[1] = 0.344f;
        u.mat[2] = 0.714f;
        u.mat[3] = 1.772f;
    } else if (space == QLatin1String("2020")) {
        u.mat[0] = 1.4746f;
        u.mat[1] = 0.1646f;
        u.mat[2] = 0.5714f;
        u.mat[3] = 1.8814f;
    } else {
        u.mat[0] = 1.5748f;
        u.mat[1] = 0.1873f;
        u.mat[2] = 0.4681f;
        u.mat[3] = 1.8556f;
    }
}

bool operator==(const ColorUniforms &a, const ColorUniforms &b)
{
    // A byte comparison works because twelve floats fill the 48 bytes without padding. It tells
    // 0.0 from -0.0, which at worst costs one needless rebuild.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A 5x3 picture gets a Y plane of 5 x 3 = 15 bytes and a U/V plane of 6 x 2 = 12, so 27 in total.
// Both roundings go up, so the last odd column and row keep their chroma.
Nv12Layout nv12Layout(int width, int height)
{
    Nv12Layout l;
    if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide)
        return l;
    l.width = width;
    l.height = height;
    l.yPitch = width;
    l.uvPitch = width + (width & 1);
    l.yLines = height;
    l.uvLines = (height + 1) / 2;
    return l;
}

// Fills one table per colour term, then a table that maps each possible sum to its output byte. An
// unchanged set of uniforms returns early and leaves the tables alone.
bool Nv12Converter::prepare(const ColorUniforms &u)
{
    if (isPreparedFor(u))
        return false;
    m_prepared = u;
    m_ready = true;
    const bool full = u.gam[1] > 0.5f;
    const bool adjust = u.bcs[3] > 0.5f;
    for (int i = 0; i < 256; ++i) {
        const double c = double(i) / 255.0;
        // Limited range stretches luma 16..235 to 0..1 and chroma 16..240 to -0.5..0.5. Luma 255
        // becomes 239/219, about 1.09; such overshoot is kept here and clamped when m_out is
        // filled.
        double y = full ? c : (c - 16.0 / 255.0) * 255.0 / 219.0;
        double d = full ? c - 128.0 / 255.0 : (c - 128.0 / 255.0) * 255.0 / 224.0;
        if (adjust) {
            // Contrast turns around mid grey and must come before brightness. With y 0.75,
            // contrast 2 and brightness 0.5 this gives 0.5; the other order would give 0.25.
            y = (y - 0.5) * u.bcs[1] + 0.5;
            y *= u.bcs[0];
            d *= u.bcs[2];
        }
        m_y[i] = int(std::lround(y * kOne));
        m_rv[i] = int(std::lround(u.mat[0] * d * kOne));
        m_gu[i] = int(std::lround(u.mat[1] * d * kOne));
        m_gv[i] = int(std::lround(u.mat[2] * d * kOne));
        m_bu[i] = int(std::lround(u.mat[3] * d * kOne));
    }
    const auto [minGu, maxGu] = std::minmax_element(std::begin(m_gu), std::end(m_gu));
    const auto [minGv, maxGv] = std::minmax_element(std::begin(m_gv), std::end(m_gv));
    // Green subtracts both chroma terms, so its largest chroma sum sets the lower bound and its
    // smallest the upper one, hence the swapped signs below.
    const int minG = *minGu + *minGv;
    const int maxG = *maxGu + *maxGv;
    const auto [minY, maxY] = std::minmax_element(std::begin(m_y), std::end(m_y));
    const auto [minRv, maxRv] = std::minmax_element(std::begin(m_rv), std::end(m_rv));
    const auto [minBu, maxBu] = std::minmax_element(std::begin(m_bu), std::end(m_bu));
    // The bounds combine extremes that may not occur together, so the table can be larger than
    // needed but not too small. With the default uniforms lo is -299 - 4343 = -4642 and hi is 4470
    // + 4309 = 8779, which makes 13422 entries.
    const int lo = *minY + std::min({*minRv, -maxG, *minBu});
    const int hi = *maxY + std::max({*maxRv, -minG, *maxBu});
    // The floor of 0.1 keeps a gamma of zero or below from dividing by zero or inverting the
    // curve; the exponent is at most 10.
    const double inv = adjust ? 1.0 / std::max(double(u.gam[0]), 0.1) : 1.0;
    m_out.assign(size_t(hi - lo + 1), 0);
    for (int sum = lo; sum <= hi; ++sum) {
        double c = std::clamp(double(sum) / kOne, 0.0, 1.0);
        if (adjust)
            c = std::pow(c, inv);
        m_out[size_t(sum - lo)] = uint8_t(std::lround(c * 255.0));
    }
    // Moves the offset into luma, so luma plus chroma indexes m_out from 0. In the example above,
    // luma 16 with neutral chroma lands on entry 4642, which is black.
    for (int &y : m_y)
        y -= lo;
    return true;
}

// Leaves dst untouched when there is no frame, no layout or no prepared table. The layout must be
// the one the frame was written with, since the U/V plane is found from its ySize.
void Nv12Converter::convert(const uint8_t *frame, const Nv12Layout &l, uint8_t *dst, qsizetype dstStride) const
{
    if (!frame || l.isEmpty() || m_out.empty())
        return;
    const uint8_t *yPlane = frame;
    const uint8_t *uvPlane = frame + l.ySize();
    const uint8_t *out = m_out.data();
    const auto pixel = [out](int y, int rv, int g, int bu) {
        return 0xff000000u | uint32_t(out[y + rv]) << 16 | uint32_t(out[y - g]) << 8 | uint32_t(out[y + bu]);
    };
    const int pairs = l.width / 2;
    for (int row = 0; row < l.height; ++row) {
        const uint8_t *ys = yPlane + qsizetype(row) * l.yPitch;
        // Two luma rows share one chroma row: rows 0 and 1 read row 0, and the last row of a
        // three-row picture reads row 1.
        const uint8_t *uvs = uvPlane + qsizetype(row / 2) * l.uvPitch;
        auto *o = reinterpret_cast<uint32_t *>(dst + qsizetype(row) * dstStride);
        for (int p = 0; p < pairs; ++p) {
            const int u = uvs[2 * p];
            const int v = uvs[2 * p + 1];
            const int rv = m_rv[v];
            const int g = m_gu[u] + m_gv[v];
            const int bu = m_bu[u];
            o[2 * p] = pixel(m_y[ys[2 * p]], rv, g, bu);
            o[2 * p + 1] = pixel(m_y[ys[2 * p + 1]], rv, g, bu);
        }
        if (l.width & 1) {
            // The last pair of an odd row: the chroma pitch holds it whole.
            const int x = l.width - 1;
            // x is even here, so it is also the byte offset of the U value. At width 5 it is 4,
            // and U and V are bytes 4 and 5 of the six-byte row.
            const int u = uvs[x];
            const int v = uvs[x + 1];
            o[x] = pixel(m_y[ys[x]], m_rv[v], m_gu[u] + m_gv[v], m_bu[u]);
        }
    }
}

VideoFrameStore::VideoFrameStore(DisplayedFn displayed)
    : m_displayed(std::move(displayed))
{
}

unsigned VideoFrameStore::formatSetup(void **opaque, char *chroma, unsigned *width, unsigned *height,
                                      unsigned *pitches, unsigned *lines)
{
    auto *store = static_cast<VideoFrameStore *>(*opaque);
    if (isGpuSurface(chroma)) {
        // Declined: libVLC asks again with the decoder's software chroma.
        qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("video format declined chroma=%1")
                                                     .arg(QString::fromLatin1(chroma, 4));
        return 0;
    }
    std::memcpy(chroma, "NV12", 4);
    // Compared while still unsigned, so a huge stream size cannot turn negative in the cast to
    // int. A zero side passes here and is caught by nv12Layout.
    const bool inRange = *width <= unsigned(kMaxFrameSide) && *height <= unsigned(kMaxFrameSide);
    const Nv12Layout l = inRange ? nv12Layout(int(*width), int(*height)) : Nv12Layout{};
    if (l.isEmpty()) {
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("video format refused size=%1x%2").arg(*width).arg(*height);
        return 0; // libVLC treats 0 as a refused format
    }
    pitches[0] = unsigned(l.yPitch);
    pitches[1] = unsigned(l.uvPitch);
    lines[0] = unsigned(l.yLines);
    lines[1] = unsigned(l.uvLines);
    {
        // The layout and both buffers change under one lock, so a reader cannot pair the new
        // layout with an old buffer. The flag drops because the fresh front buffer holds no
        // picture yet.
        QMutexLocker lock(&store->mutex);
        store->layout = l;
        store->m_back.assign(size_t(l.totalSize()) + kSlackBytes, 0);
        store->m_front.assign(size_t(l.totalSize()) + kSlackBytes, 0);
        store->frameAvailable = false;
    }
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("video format chroma=NV12 size=%1x%2").arg(l.width).arg(l.height);
    return 1;
}

// Drops only the flag. Layout and buffers stay allocated until the next formatSetup replaces them,
// so front() does not dangle after a stream ends.
void VideoFrameStore::formatCleanup(void *opaque)
{
    auto *store = static_cast<VideoFrameStore *>(opaque);
    QMutexLocker lock(&store->mutex);
    store->frameAvailable = false;
}

void *VideoFrameStore::lockFrame(void *opaque, void **planes)
{
    auto *store = static_cast<VideoFrameStore *>(opaque);
    uint8_t *base = store->m_back.data();
    planes[0] = base;
    planes[1] = base + store->layout.ySize();
    // The picture identifier stays null: there is a single back buffer, and displayFrame ignores
    // the identifier.
    return nullptr;
}

void VideoFrameStore::displayFrame(void *opaque, void *picture)
{
    auto *store = static_cast<VideoFrameStore *>(opaque);
    // Drawn here, off the GUI thread and outside the lock: libVLC is done with
    // the back buffer, and nothing else touches it.
    bool draw = false;
    {
        QMutexLocker lock(&store->mutex);
        draw = store->drawsOnCpu && !store->framesSuppressed && !store->hidden && !store->cpuTarget.isEmpty();
        if (draw) {
            CpuPictureKey key = store->cpuKey(store->cpuTarget, store->cpuDpr);
            // The drawing is for the picture about to be shown, whose number is assigned only
            // after the swap. With serial at 7 the key gets 8, and a later cpuKey also yields 8.
            ++key.serial;
            store->m_drawnBack.key = key;
        }
    }
    if (draw)
        store->m_drawer.draw(store->m_back.data(), store->layout, store->m_drawnBack.key, store->m_drawnBack);
    {
        QMutexLocker lock(&store->mutex);
        // Swapping vectors exchanges their storage without copying pixels, so the lock is held
        // only briefly.
        store->m_back.swap(store->m_front);
        if (draw)
            std::swap(store->m_drawnBack, store->m_drawnFront);
        else
            store->m_drawnFront.key = CpuPictureKey{};
        if (store->framesSuppressed)
            return;
        store->frameAvailable = true;
        ++store->serial;
    }
    // Called after the lock is released, because QMutex is not recursive and a callback that took
    // it would deadlock.
    if (store->m_displayed)
        store->m_displayed();
}

CpuPictureKey VideoFrameStore::cpuKey(QSize target, qreal dpr) const
{
    return {.target = target, .dpr = dpr, .uniforms = uniforms, .sourceAspect = sourceAspect,
            .aspectOverride = aspectOverride, .crop = crop, .serial = serial};
}

bool VideoFrameStore::shouldDraw()
{
    if (hidden || !frameAvailable || layout.isEmpty())
        return false;
    // The negated test also catches NaN. Up to 20 passes wait for an aspect; the next one draws
    // regardless, so a stream that reports none still appears.
    if (!(sourceAspect > 0) && skipCount < 20) {
        ++skipCount;
        return false;
    }
    return true;
}

// Runs the callbacks on the calling thread in libVLC's order, with formatSetup only when the size
// changes. nv12 must hold totalSize() bytes, packed as nv12Layout describes.
void VideoFrameStore::deliverForTest(const uint8_t *nv12, int width, int height)
{
    unsigned w = unsigned(width);
    unsigned h = unsigned(height);
    unsigned pitches[3] = {};
    unsigned lines[3] = {};
    // An all-zero chroma matches no GPU surface, so formatSetup goes on to the size check.
    char chroma[5] = {};
    void *opaque = this;
    const bool sizeChanged = layout.width != width || layout.height != height;
    if (sizeChanged && !formatSetup(&opaque, chroma, &w, &h, pitches, lines))
        return;
    void *planes[2] = {};
    lockFrame(this, planes);
    std::memcpy(planes[0], nv12, size_t(layout.totalSize()));
    displayFrame(this, nullptr);
}

} // namespace player

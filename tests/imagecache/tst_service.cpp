/*
 * Runs the image cache against a local HTTP server and checks what reaches the caller, the disk
 * and the log. init() sets up a fresh environment and server; a case then adds routes, makes a
 * service, fetches, and waits for the ready, failed or dropped signals. Cases about queueing first
 * fill the download slots with slow, stalled or held replies, so that later fetches have to wait.
 * The helpers build pictures, collect log lines and can park the check for a cache file on its
 * worker thread. The captured log, the log level and the file check are shared by the whole
 * process, so cases clear or restore them.
 */
#include "imagecache/private/filechecks.h"
#include "imagecache/private/imagejobs.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "settings/keys/cache.h"
#include "support/filemodes.h"
#include "support/httptestserver.h"
#include "support/logcapture.h"
#include "support/poolheld.h"
#include "support/testenv.h"

#include <QBuffer>
#include <QtEndian>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include <zlib.h>

using orvanto::test::HttpFault;
using orvanto::test::HttpMatch;
using orvanto::test::HttpResponse;
using orvanto::test::HttpTestServer;
using imagecache::Kind;

// Lets QTest carry a whole response as a data column. The macro has to stand at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(orvanto::test::HttpResponse)

namespace {

// Encodes in memory. JPEG is lossy and has no alpha, so the cases compare the size and alpha flag
// of what comes back, not its pixels.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture with a transparent half, so a kept or dropped alpha shows.
QImage picture(int width, int height, bool alpha)
{
    // hasAlphaChannel() goes by the format, not by the pixels, so this choice decides whether a
    // PNG made from the picture carries alpha.
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? Qt::transparent : QColor(Qt::darkCyan));
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, QColor(200, 40, 40));
    return image;
}

// PNG stores its numbers with the high byte first: 1 becomes 00 00 00 01. The constructor copies
// the four bytes, so the local may go.
QByteArray be32(quint32 v)
{
    const quint32 big = qToBigEndian(v);
    return QByteArray(reinterpret_cast<const char *>(&big), 4);
}

// Writes one PNG chunk: length, type, data, checksum. The length counts the data alone, while the
// checksum covers type and data. For an empty IEND the length is 0 and the checksum runs over the
// four letters of the type, so type must have exactly four characters.
void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    png += be32(quint32(data.size())) + body
           + be32(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
}

// A valid PNG of the given size, every pixel zero: tiny on disk whatever
// its size, since the rows deflate to almost nothing.
QByteArray blankPng(int width, int height, int bitDepth, int colourType, int channels)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header = be32(quint32(width)) + be32(quint32(height));
    header += char(bitDepth);
    header += char(colourType);
    // The explicit length is needed because a zero byte would otherwise end the string, leaving
    // the header three bytes short.
    header += QByteArray("\x00\x00\x00", 3); // deflate, adaptive filters, no interlace
    appendChunk(png, "IHDR", header);
    z_stream z{};
    deflateInit(&z, 9);
    // Rounds the bits of a row up to whole bytes: 8193 one-bit pixels need (8193 + 7) / 8 = 1025
    // bytes, and 30000 need 3750.
    const qint64 rowBytes = (qint64(width) * channels * bitDepth + 7) / 8;
    const QByteArray row(qsizetype(1 + rowBytes), '\0'); // filter byte, then zeros
    QByteArray out;
    char buffer[65536];
    // Runs height + 1 times. The extra pass has no input and asks for Z_FINISH, which writes out
    // what zlib still holds and ends the stream.
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        // The same blank row is fed for each line, so memory use does not grow with the height.
        // zlib only reads the input; the const_cast is there for the pointer type.
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        z.avail_in = last ? 0 : uInt(row.size());
        // A completely filled buffer means more output may be waiting, so deflate is called again.
        // Space left over shows that the input has been taken in full.
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, int(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    appendChunk(png, "IDAT", out);
    appendChunk(png, "IEND", {});
    return png;
}

// A few hundred kilobytes, 400000x100 RGBA: 160 MB once decoded, beyond
// Qt's allocation limit (128 MiB).
QByteArray decompressionBomb()
{
    // Colour type 6 has four channels of 8 bits: 400000 x 100 x 4 = 160,000,000 bytes against a
    // limit of 134,217,728. The width is also far past the 8192 that the cache allows for a side.
    return blankPng(400000, 100, 8, 6, 4);
}

// 30000 x 30000 one-bit grey, about 110 KB: seconds of inflating for
// a reader that scales while it decodes. Made once.
const QByteArray &pictureBomb()
{
    // Building it deflates 30000 rows of 3751 bytes, about 112 MB, so the cases that need it share
    // one copy.
    static const QByteArray bomb = blankPng(30000, 30000, 1, 0, 1);
    return bomb;
}

// Guards g_log, because a message handler runs on whichever thread logs, worker threads included.
QMutex g_logMutex;
// Keeps its lines from one case to the next, so a case that reads it clears it first.
QStringList g_log;

// Qt takes a plain function here, with no room for state, which is why the list is global.
// Messages are not passed on to the previous handler, so nothing is printed while this one is
// installed.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&g_logMutex);
    g_log.append(message);
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int logCount(const QString &text)
{
    QMutexLocker lock(&g_logMutex);
    int n = 0;
    for (const QString &line : std::as_const(g_log))
        n += line.contains(text) ? 1 : 0;
    return n;
}

// Stands in for the look for cache files: counts the looks per path, notes
// one made on the GUI thread, and holds the first look for one path until
// released. Ends the hold and the stand-in when it goes.
class HeldLook {
public:
    // Must be built before the first fetch of heldPath, since only the first look for that path is
    // held.
    explicit HeldLook(const QString &heldPath)
        : m_state(std::make_shared<State>())
    {
        m_state->heldPath = heldPath;
        // The check owns a share of the state, so a look still running on a worker when this
        // object goes has a valid mutex and gate to finish with.
        imagecache::setFileCheckForTests([state = m_state](const QString &path) {
            bool hold = false;
            {
                QMutexLocker lock(&state->mutex);
                // The count goes up for each path before the comparison. With /a held, the first
                // look for /a gives 1 and parks, a second gives 2 and passes, and a first look for
                // /b passes as well.
                hold = ++state->looks[path] == 1 && path == state->heldPath;
                if (QThread::currentThread() == QCoreApplication::instance()->thread())
                    state->onGuiThread = true;
            }
            // Parks outside the lock. Holding the mutex here would block looks() and the checks
            // for other paths for as long as the hold lasts.
            if (hold) {
                state->entered.release();
                state->gate.acquire();
            }
            // Asked after the hold, so a file removed in the meantime counts as missing. The "file
            // removed" rows depend on this order.
            return QFileInfo::exists(path);
        });
    }
    ~HeldLook()
    {
        // Opens the gate before taking the check away, since a worker left at the gate would wait
        // for ever.
        release();
        imagecache::setFileCheckForTests(nullptr);
    }
    HeldLook(const HeldLook &) = delete;
    HeldLook &operator=(const HeldLook &) = delete;

    // Gives up after ten seconds and returns false. It uses up the one permit that the held look
    // gives, so a second call would time out.
    [[nodiscard]] bool waitUntilHeld() { return m_state->entered.tryAcquire(1, 10000); }
    void release()
    {
        // May be called by the case and again by the destructor; the exchange lets just the first
        // call through. One permit is enough because a single look is ever held.
        if (!std::exchange(m_released, true))
            m_state->gate.release();
    }
    [[nodiscard]] int looks(const QString &path) const
    {
        // Looks are counted on other threads, so reading needs the lock as well. A path never
        // looked for gives 0.
        QMutexLocker lock(&m_state->mutex);
        return m_state->looks.value(path);
    }
    [[nodiscard]] bool lookedOnGuiThread() const
    {
        QMutexLocker lock(&m_state->mutex);
        return m_state->onGuiThread;
    }

private:
    struct State {
        QMutex mutex;
        QHash<QString, int> looks;
        QString heldPath;
        bool onGuiThread = false;
        // The two semaphores work in opposite directions: entered tells the case that the look has
        // arrived, gate tells the look that it may go on.
        QSemaphore entered;
        QSemaphore gate;
    };
    std::shared_ptr<State> m_state;
    bool m_released = false;
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure. QFile does not create missing folders, so the target
    // folder must exist already.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Every case gets its own cache folder, settings and service.
class TestImageCache : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fetchDecodesScalesAndStores_data();
    void fetchDecodesScalesAndStores();
    void failuresAnswerOnceAndAreNotRemembered_data();
    void failuresAnswerOnceAndAreNotRemembered();
    void picturesPastTheBoundsAreRefusedFromTheirHeader_data();
    void picturesPastTheBoundsAreRefusedFromTheirHeader();
    void bombsHoldNoPosterBehindThem();
    void decodingNeedsNoThreadOfTheGlobalPool();
    void failureLogHidesTheAccount();
    void unsupportedAddressesGetNoAnswer();
    void sameKeyJoinsKindsStaySeparate();
    void diskHitSurvivesRestartAndBadFileIsRefetched();
    void downloadsAreBoundedToSix();
    void cancelPendingFailsInFlightAndDropsQueue();
    void withdrawDropsOnlyWaitingReachFetches_data();
    void withdrawDropsOnlyWaitingReachFetches();
    void waitingFetchesStartInAskedOrder();
    void fetchesWhileTheCacheFileIsLookedFor_data();
    void fetchesWhileTheCacheFileIsLookedFor();
    void requestersTakeBackWhatTheyAsked_data();
    void requestersTakeBackWhatTheyAsked();
    void memoryBudgetEvictsLeastRecentlyUsed();
    void pruneDeletesOldestUntilWithinBudget();
    void pruneRequestsCoalesce();
    void avatarCacheIsBounded();
    void cacheIsOwnerOnly();

private:
    [[nodiscard]] std::unique_ptr<imagecache::Service> makeService();
    // Needs the server from init(), since the address contains whatever host and port that server
    // has.
    [[nodiscard]] QString url(const QString &path) const { return m_server->url(path).toString(); }

    std::unique_ptr<orvanto::test::TestEnv> m_env;
    std::unique_ptr<HttpTestServer> m_server;
};

void TestImageCache::init()
{
    // Comes before anything that reads settings or the cache location, so that a service never
    // picks up those of another case.
    m_env = std::make_unique<orvanto::test::TestEnv>();
    m_server = std::make_unique<HttpTestServer>();
    // A failed check in init() makes QTest skip the test function, so no case runs without a
    // server.
    QVERIFY(m_server->start());
}

void TestImageCache::cleanup()
{
    // Undoes init() in reverse order. The services are locals of the test functions and are gone
    // by now.
    m_server.reset();
    m_env.reset();
}

// A service looks at the disk budget as it starts, so a case that needs a certain setting must
// store it before calling this.
std::unique_ptr<imagecache::Service> TestImageCache::makeService()
{
    return std::make_unique<imagecache::Service>();
}

void TestImageCache::fetchDecodesScalesAndStores_data()
{
    // Held as an int so that a row can pass 9, which is no known kind, and the test can cast it
    // back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("alpha");
    // Folder and extension in one column, split at the slash: "icon/.png" means a path through
    // /images/icon/ that ends in .png.
    QTest::addColumn<QString>("folderAndExtension");

    QTest::newRow("300-pixel JPEG poster stays as it is")
        << int(Kind::Poster) << encode(picture(200, 300, false), "JPEG") << QSize(200, 300) << false << "poster/.jpg";
    // Posters are cut to a height of 352 and the width follows: 401 x 352 / 704 = 200.5, which
    // rounds to 201. The 300-pixel poster above is already lower and is not enlarged.
    QTest::newRow("704-pixel poster halves, alpha dropped")
        << int(Kind::Poster) << encode(picture(401, 704, true), "PNG") << QSize(201, 352) << false << "poster/.jpg";
    QTest::newRow("PNG logo keeps its alpha")
        << int(Kind::Icon) << encode(picture(192, 192, true), "PNG") << QSize(96, 96) << true << "icon/.png";
    QTest::newRow("thumb") << int(Kind::Thumb) << encode(picture(480, 270, false), "JPEG") << QSize(240, 135) << false
                           << "thumb/.jpg";
    // The height is again what counts, here 504: 1920 x 504 / 1080 = 896.
    QTest::newRow("backdrop") << int(Kind::Backdrop) << encode(picture(1920, 1080, false), "JPEG")
                              << QSize(896, 504) << false << "backdrop/.jpg";
    QTest::newRow("unknown kind reads as poster")
        << 9 << encode(picture(100, 704, false), "JPEG") << QSize(50, 352) << false << "poster/.jpg";
}

void TestImageCache::fetchDecodesScalesAndStores()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, body);
    QFETCH(QSize, expected);
    QFETCH(bool, alpha);
    QFETCH(QString, folderAndExtension);

    // JPEG and PNG bodies share this vague type and the address has no extension, so the format
    // has to come from the bytes themselves.
    m_server->addRoute("GET", "/img", HttpResponse::ok(body, "image/*"));
    auto service = makeService();
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    QSignalSpy failed(service.get(), &imagecache::Service::imageFailed);
    // The scheme is matched without regard to case.
    const QString address = url("/img").replace("http://", "HTTP://");
    service->fetch(address, Kind(kind));
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(failed.count(), 0);
    // The signal carries the address exactly as it was asked for, capital scheme included, so a
    // caller can match it against its own string.
    QCOMPARE(ready.at(0).at(0).toString(), address);
    const QImage image = ready.at(0).at(1).value<QImage>();
    QCOMPARE(image.size(), expected);
    QCOMPARE(image.hasAlphaChannel(), alpha);
    QCOMPARE(m_server->lastRequest().header("Referer"), QByteArray());
    QVERIFY(!m_server->lastRequest().header("User-Agent").isEmpty());

    const QString path = service->diskPath(address, Kind(kind));
    const QStringList parts = folderAndExtension.split('/');
    QVERIFY2(path.contains("/images/" + parts.at(0) + "/") && path.endsWith(parts.at(1)), qPrintable(path));
    // Read back from the file rather than through the service: the disk holds the scaled picture,
    // not the downloaded one.
    QImage stored(path);
    QCOMPARE(stored.size(), expected);
    QCOMPARE(stored.hasAlphaChannel(), alpha);

    // Memory hit: answered inside the call, no second request.
    QVERIFY(!service->cachedImage(address, Kind(kind)).isNull());
    // The count is compared without waiting, so an answer that came through the event loop would
    // fail here.
    service->fetch(address, Kind(kind));
    QCOMPARE(ready.count(), 2);
    QCOMPARE(m_server->requestCount(), 1);
}

void TestImageCache::failuresAnswerOnceAndAreNotRemembered_data()
{
    QTest::addColumn<HttpResponse>("response");
    QTest::newRow("empty 200") << HttpResponse::ok(QByteArray(), "image/jpeg");
    QTest::newRow("not an image") << HttpResponse::ok("<html>nope</html>", "text/html");
    QTest::newRow("404") << HttpResponse::withStatus(404, "gone");
    QTest::newRow("closed mid-body") << HttpResponse::ok(encode(picture(100, 100, false), "JPEG")).withFault(HttpFault::WrongLength);
    QTest::newRow("over Qt's decoding allocation limit") << HttpResponse::ok(decompressionBomb(), "image/png");
    // One byte past the cap with a declared length. The chunked row that follows declares none, so
    // there the excess can only be noticed by counting the bytes as they arrive.
    QTest::newRow("declared over the size cap") << HttpResponse::generated(imagecache::Service::kMaxDownloadBytes + 1);
    QTest::newRow("chunked past the size cap")
        << HttpResponse::generated(imagecache::Service::kMaxDownloadBytes + 65536).withChunked(65536);
}

void TestImageCache::failuresAnswerOnceAndAreNotRemembered()
{
    QFETCH(HttpResponse, response);
    m_server->addRoute("GET", "/bad", response);
    auto service = makeService();
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    QSignalSpy failed(service.get(), &imagecache::Service::imageFailed);
    const QString address = url("/bad");
    service->fetch(address, Kind::Poster);
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), address);
    QCOMPARE(ready.count(), 0);
    // A failure must leave nothing at either level, or the next fetch would be answered from the
    // cache instead of trying again.
    QVERIFY(!QFileInfo::exists(service->diskPath(address, Kind::Poster)));
    QVERIFY(service->cachedImage(address, Kind::Poster).isNull());

    const int before = m_server->requestCount();
    service->fetch(address, Kind::Poster);
    QTRY_COMPARE(failed.count(), 2);
    // Asks for growth rather than for exactly one more, which still holds if the network layer
    // repeats a request by itself.
    QVERIFY(m_server->requestCount() > before);
}

void TestImageCache::picturesPastTheBoundsAreRefusedFromTheirHeader_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<bool>("refused");
    QTest::newRow("30000 x 30000") << pictureBomb() << true;
    // These rows sit right at the bounds. 8193 is one past the longest side; 8000 x 5001 is
    // 40,008,000 pixels, just over 40 million with both sides allowed; 8192 x 100 touches the side
    // bound and is accepted.
    QTest::newRow("one side past 8192") << blankPng(8193, 10, 1, 0, 1) << true;
    QTest::newRow("past 40 megapixels, both sides within") << blankPng(8000, 5001, 1, 0, 1) << true;
    QTest::newRow("a side of 8192") << blankPng(8192, 100, 1, 0, 1) << false;
}

void TestImageCache::picturesPastTheBoundsAreRefusedFromTheirHeader()
{
    QFETCH(QByteArray, png);
    QFETCH(bool, refused);
    QImage image;
    {
        // The capture ends with this block, so a line logged by the disk check further down cannot
        // add to the count.
        const orvanto::test::LogCapture log;
        image = imagecache::decodeAndSave(png, QString(), 352, false);
        QCOMPARE(log.messages("network").filter("decode refused reason=too-large").size(), refused ? 1 : 0);
    }
    QCOMPARE(image.isNull(), refused);
    // The disk level holds the same bounds (an older release kept any size).
    QTemporaryDir dir;
    // Written directly, without decodeAndSave, so that loadFromDisk has to refuse the file by
    // itself.
    QFile file(dir.filePath("old.png"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();
    QCOMPARE(imagecache::loadFromDisk(file.fileName()).isNull(), refused);
}

void TestImageCache::bombsHoldNoPosterBehindThem()
{
    // One prefix route serves /bomb0 to /bomb4. The addresses differ, so the cache sees five
    // separate pictures and cannot join them into one.
    m_server->addRoute("GET", "/bomb", HttpResponse::ok(pictureBomb(), "image/png"), HttpMatch::Prefix);
    m_server->addRoute("GET", "/poster", HttpResponse::ok(encode(picture(200, 300, false), "JPEG")));
    auto service = makeService();
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    QSignalSpy failed(service.get(), &imagecache::Service::imageFailed);
    const orvanto::test::LogCapture log;
    // Five bombs and one poster make six fetches, just as many as there are download slots. None
    // has to queue, so only decoding could keep the poster back.
    constexpr int kBombs = 5;
    for (int i = 0; i < kBombs; ++i)
        service->fetch(url(QStringLiteral("/bomb%1").arg(i)), Kind::Poster);
    service->fetch(url("/poster"), Kind::Poster);
    QTRY_COMPARE(ready.count() + failed.count(), kBombs + 1);
    // The sum of six and this single success together mean that all five bombs failed.
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(1).value<QImage>().size(), QSize(200, 300));
    // Each one refused from its header, none decoded.
    QCOMPARE(log.messages("network").filter("decode refused reason=too-large size=30000x30000").size(), kBombs);
}

void TestImageCache::decodingNeedsNoThreadOfTheGlobalPool()
{
    // Panel and playlist decoding run on the global pool; pictures must
    // neither wait for it nor hold it.
    m_server->addRoute("GET", "/poster", HttpResponse::ok(encode(picture(200, 300, false), "JPEG")));
    auto service = makeService();
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    // Taken before the fetch: if decoding needed a thread of the global pool, the wait below would
    // run into its timeout.
    orvanto::test::PoolHeld held;
    service->fetch(url("/poster"), Kind::Poster);
    QTRY_COMPARE(ready.count(), 1);
    held.release();
    // From the disk too.
    auto second = makeService();
    QSignalSpy fromDisk(second.get(), &imagecache::Service::imageReady);
    orvanto::test::PoolHeld heldAgain;
    second->fetch(url("/poster"), Kind::Poster);
    QTRY_COMPARE(fromDisk.count(), 1);
    QCOMPARE(m_server->requestCount(), 1);
}

void TestImageCache::failureLogHidesTheAccount()
{
    m_server->addRoute("GET", "/live", HttpResponse::withStatus(404, "gone"), HttpMatch::Prefix);
    auto service = makeService();
    QSignalSpy failed(service.get(), &imagecache::Service::imageFailed);
    const orvanto::test::LogCapture log;
    // The path carries a name and a secret as segments, and the 404 makes the service log a
    // failure about this very address.
    service->fetch(url("/live/jo/s3cret/1.jpg"), Kind::Poster);
    QTRY_COMPARE(failed.count(), 1);
    const QStringList failures = log.messages("network").filter("fetch failed");
    QCOMPARE(failures.size(), 1);
    // Qt's error text repeats the whole address.
    QVERIFY2(failures.at(0).contains("error=\"") && !failures.at(0).contains("s3cret"), qPrintable(failures.at(0)));
    // Goes through all captured lines, since a trace or a network warning could give the secret
    // away just as well as the failure line.
    QVERIFY2(!log.anyContains("s3cret"), qPrintable(log.lines().join('\n')));
}

void TestImageCache::unsupportedAddressesGetNoAnswer()
{
    m_server->addRoute("GET", "/ok", HttpResponse::ok(encode(picture(10, 10, false), "JPEG")));
    auto service = makeService();
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    QSignalSpy failed(service.get(), &imagecache::Service::imageFailed);
    {
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }
    // The skip lines are traces, so the level has to be raised before the fetches for them to be
    // logged at all.
    logger::setLevel(5); // the traces
    const QtMessageHandler previous = qInstallMessageHandler(&captureLog);
    for (const QString &address : {QString(), QStringLiteral("ftp://host/a.jpg"), QStringLiteral("no-scheme"),
                                   QStringLiteral("file:///etc/passwd"), QStringLiteral(":odd"),
                                   QStringLiteral("averyverylongscheme://x")})
        service->fetch(address, Kind::Poster);
    // Handler, level and category rules hold for the whole process; left as they are, they would
    // follow into later cases.
    qInstallMessageHandler(previous);
    logger::setLevel(1);
    QLoggingCategory::setFilterRules(QString());
    {
        QMutexLocker lock(&g_logMutex);
        const QString prefix = QStringLiteral("skipped reason=unsupported-scheme scheme=");
        QStringList traces;
        for (const QString &line : std::as_const(g_log)) {
            if (line.startsWith(prefix))
                traces.append(line.mid(prefix.size()));
        }
        // Six addresses give five traces, because the empty one is passed over silently. A missing
        // scheme, as in "no-scheme" and ":odd", is logged as (none), and a long one is cut to 12
        // characters.
        QCOMPARE(traces, (QStringList{"\"ftp\"", "\"(none)\"", "\"file\"", "\"(none)\"", "\"averyverylon\""}));
    }
    // One good fetch after them: when it has answered, the others had their chance.
    service->fetch(url("/ok"), Kind::Poster);
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), url("/ok"));
    QCOMPARE(failed.count(), 0);
    // The one request belongs to /ok, so none of the refused addresses reached the server.
    QCOMPARE(m_server->requestCount(), 1);
    QVERIFY(service->cachedImage(QString(), Kind::Poster).isNull());
}

void TestImageCache::sameKeyJoinsKindsStaySeparate()
{
    // The delay keeps the first icon fetch in flight while the second one is asked for, so the two
    // can join.
    m_server->addRoute("GET", "/logo", HttpResponse::ok(encode(picture(64, 64, true), "PNG")).withDelay(200));
    auto service = makeService();
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    const QString address = url("/logo");
    service->fetch(address, Kind::Icon);
    service->fetch(address, Kind::Icon);
    service->fetch(address, Kind::Poster);
    // Three fetches give two answers and two requests: the icon fetches share one of each, while
    // the poster has its own although the address is the same.
    QTRY_COMPARE(ready.count(), 2);
    QCOMPARE(m_server->requestCount(), 2);
    const QString icon = service->diskPath(address, Kind::Icon);
    const QString poster = service->diskPath(address, Kind::Poster);
    QVERIFY(icon.endsWith(".png") && QFileInfo::exists(icon));
    QVERIFY(poster.endsWith(".jpg") && QFileInfo::exists(poster));
    // Without the four characters of the extension the names are equal: the name comes from the
    // address alone, and the folder tells the kinds apart.
    QCOMPARE(QFileInfo(icon).fileName().chopped(4), QFileInfo(poster).fileName().chopped(4));
}

void TestImageCache::diskHitSurvivesRestartAndBadFileIsRefetched()
{
    m_server->addRoute("GET", "/p", HttpResponse::ok(encode(picture(120, 180, false), "JPEG")));
    const QString address = url("/p");
    QString path;
    {
        // The inner block ends this service and with it the pictures in memory, so the next
        // service has only the disk to answer from.
        auto first = makeService();
        QSignalSpy ready(first.get(), &imagecache::Service::imageReady);
        first->fetch(address, Kind::Poster);
        QTRY_COMPARE(ready.count(), 1);
        path = first->diskPath(address, Kind::Poster);
    }
    // Compared further down to show that a disk hit reads the file without writing it again.
    const QDateTime written = QFileInfo(path).lastModified();
    {
        auto second = makeService();
        QSignalSpy ready(second.get(), &imagecache::Service::imageReady);
        second->fetch(address, Kind::Poster);
        QCOMPARE(ready.count(), 0); // disk loads answer later, off the GUI thread
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(1).value<QImage>().size(), QSize(120, 180));
        QCOMPARE(m_server->requestCount(), 1);
        QCOMPARE(QFileInfo(path).lastModified(), written);
    }

    // A truncated file is downloaded again and replaced.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The file still exists, so the check for it succeeds and only decoding can tell that it is
    // damaged. The service must then turn to the network instead of reporting a failure.
    QVERIFY(file.resize(40));
    file.close();
    auto third = makeService();
    QSignalSpy ready(third.get(), &imagecache::Service::imageReady);
    third->fetch(address, Kind::Poster);
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(m_server->requestCount(), 2);
    QCOMPARE(QImage(path).size(), QSize(120, 180));
}

void TestImageCache::downloadsAreBoundedToSix()
{
    // Two servers, so the network manager's own limit per host cannot be what holds them back.
    HttpTestServer other;
    QVERIFY(other.start());
    const QByteArray slowBody = encode(picture(16, 16, false), "JPEG");
    // Pieces of size / 6 + 1 bytes split the body into at most six, so a slow transfer stays open
    // long enough for the seventh fetch to be asked for while all slots are taken.
    const HttpResponse slow = HttpResponse::ok(slowBody).withDrip(int(slowBody.size() / 6) + 1, 150);
    m_server->addRoute("GET", "/slow", slow, HttpMatch::Prefix);
    other.addRoute("GET", "/slow", slow, HttpMatch::Prefix);
    other.addRoute("GET", "/fast", HttpResponse::ok(encode(picture(8, 8, false), "JPEG")));

    auto service = makeService();
    QStringList order;
    connect(service.get(), &imagecache::Service::imageReady, this,
            [&order](const QString &u) { order.append(QUrl(u).path()); });
    // Three per server fill the six slots. Even with /fast added, the second server has four,
    // below the six connections that Qt's manager allows per host.
    for (int i = 0; i < 3; ++i) {
        service->fetch(m_server->url(QStringLiteral("/slow%1").arg(i)).toString(), Kind::Poster);
        service->fetch(other.url(QStringLiteral("/slow%1").arg(i)).toString(), Kind::Poster);
    }
    service->fetch(other.url("/fast").toString(), Kind::Poster);
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 7, 20000);
    // The seventh waited for a slot: it cannot have been answered first.
    QVERIFY2(order.indexOf("/fast") > 0, qPrintable(order.join(',')));
    // Seven fetches and seven requests: waiting for a slot neither loses a fetch nor sends it
    // twice.
    QCOMPARE(m_server->requestCount() + other.requestCount(), 7);
}

void TestImageCache::cancelPendingFailsInFlightAndDropsQueue()
{
    m_server->addRoute("GET", "/stall", HttpResponse::faulty(HttpFault::Stall), HttpMatch::Prefix);
    m_server->addRoute("GET", "/after", HttpResponse::ok(encode(picture(8, 8, false), "JPEG")));
    auto service = makeService();
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    QSignalSpy failed(service.get(), &imagecache::Service::imageFailed);
    for (int i = 0; i < 8; ++i)
        service->fetch(url(QStringLiteral("/stall%1").arg(i)), Kind::Poster);
    // Two of the eight have to queue. Waiting for six requests makes sure that the others are
    // really at the server before they are cancelled.
    QVERIFY(m_server->waitForRequests(6));

    // Made before the cancel, because the drops are announced during that call and not afterwards.
    QSignalSpy dropped(service.get(), &imagecache::Service::fetchDropped);
    service->cancelPending();
    QCOMPARE(failed.count(), 6); // before cancelPending returned
    // The queued ones are told they were dropped, so a caller can ask again.
    QCOMPARE(dropped.count(), 2);
    // Drops are reported in the order in which the fetches were queued.
    QCOMPARE(QUrl(dropped.at(0).at(0).toString()).path(), u"/stall6");
    QCOMPARE(QUrl(dropped.at(1).at(0).toString()).path(), u"/stall7");
    QCOMPARE(service->queuedCount(), 0);
    QStringList failedUrls;
    for (const auto &args : std::as_const(failed))
        failedUrls.append(QUrl(args.at(0).toString()).path());
    // Sorted because the order in which running downloads fail is not part of the contract.
    failedUrls.sort();
    QCOMPARE(failedUrls, (QStringList{"/stall0", "/stall1", "/stall2", "/stall3", "/stall4", "/stall5"}));

    // The two queued ones were dropped, not started by the freed slots.
    service->fetch(url("/after"), Kind::Poster);
    QTRY_COMPARE(ready.count(), 1);
    // The answer to /after shows that the freed slots are in use again, so a leftover queued fetch
    // would have had its chance by now.
    QCOMPARE(m_server->requestsTo("/stall6").size() + m_server->requestsTo("/stall7").size(), 0);
    QCOMPARE(failed.count(), 6);
}

void TestImageCache::withdrawDropsOnlyWaitingReachFetches_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("dropped");
    // Of these rows just the first is dropped. A fetch can be withdrawn while it waits and has
    // been asked for in reach only; a plain fetch, before or after, keeps it, and so does a
    // download that has started.
    QTest::newRow("in reach, waiting for a slot") << "reach" << true;
    QTest::newRow("plain fetch") << "plain" << false;
    QTest::newRow("in reach, then fetched plainly") << "reach+plain" << false;
    QTest::newRow("plain, then in reach") << "plain+reach" << false;
    QTest::newRow("in reach, already downloading") << "in-flight" << false;
    QTest::newRow("never asked") << "none" << false;
}

void TestImageCache::withdrawDropsOnlyWaitingReachFetches()
{
    QFETCH(QString, asked);
    QFETCH(bool, dropped);
    // Shared between the case and the route's replies: they stay open until release(), so the
    // slots remain taken for as long as the case needs.
    const auto gate = std::make_shared<orvanto::test::HttpHold>();
    const QByteArray jpeg = encode(picture(12, 18, false), "JPEG");
    m_server->addRoute("GET", "/held", HttpResponse::ok(jpeg).withHold(gate), HttpMatch::Prefix);
    m_server->addRoute("GET", "/t", HttpResponse::ok(jpeg));
    auto service = makeService();
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    QSignalSpy failed(service.get(), &imagecache::Service::imageFailed);
    QSignalSpy droppedSpy(service.get(), &imagecache::Service::fetchDropped);
    for (int i = 0; i < imagecache::Service::kMaxConcurrentDownloads; ++i)
        service->fetchInReach(url(QStringLiteral("/held%1").arg(i)), Kind::Poster);
    // Each fetch takes its slot inside the call, so the queue is already empty here although no
    // reply has arrived.
    QCOMPARE(service->queuedCount(), 0);

    QString target = url("/t");
    if (asked == "reach") {
        service->fetchInReach(target, Kind::Poster);
    } else if (asked == "plain") {
        service->fetch(target, Kind::Poster);
    } else if (asked == "reach+plain") {
        service->fetchInReach(target, Kind::Poster);
        service->fetch(target, Kind::Poster);
    } else if (asked == "plain+reach") {
        service->fetch(target, Kind::Poster);
        service->fetchInReach(target, Kind::Poster);
    } else if (asked == "in-flight") {
        // Points at one of the six that already hold a slot, and these were asked for in reach, so
        // only their having started protects them.
        target = url("/held0");
    }
    const int waiting = service->queuedCount();
    service->withdraw(target, Kind::Poster);
    service->withdraw(target, Kind::Poster); // a second withdraw finds nothing
    QCOMPARE(droppedSpy.count(), dropped ? 1 : 0);
    if (dropped)
        QCOMPARE(droppedSpy.at(0).at(0).toString(), target);
    // Read without waiting: the queue shrinks inside withdraw() itself.
    QCOMPARE(service->queuedCount(), waiting - (dropped ? 1 : 0));

    gate->release();
    const bool askedForT = asked != "none" && asked != "in-flight";
    // The six held pictures are answered in any case. /t adds a seventh if it was asked for and
    // kept; for "none" and "in-flight" the total stays at 6.
    const int answers = imagecache::Service::kMaxConcurrentDownloads + ((askedForT && !dropped) ? 1 : 0);
    QTRY_COMPARE(ready.count(), answers);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(m_server->requestsTo("/t").size(), (askedForT && !dropped) ? 1 : 0);
    if (asked == "in-flight")
        QCOMPARE(m_server->requestsTo("/held0").size(), 1);

    if (dropped) {
        // Asked again later, it is fetched like any other.
        service->fetchInReach(target, Kind::Poster);
        QTRY_COMPARE(ready.count(), answers + 1);
        QCOMPARE(ready.last().at(0).toString(), target);
        // Still a single request, so the withdrawn fetch never reached the server and only the new
        // one did.
        QCOMPARE(m_server->requestsTo("/t").size(), 1);
    }
    QCOMPARE(droppedSpy.count(), dropped ? 1 : 0);
}

void TestImageCache::requestersTakeBackWhatTheyAsked_data()
{
    QTest::addColumn<QString>("others");  // who else asked for /t: "", "plain", "anonymous", "second"
    QTest::addColumn<QString>("takeBack"); // "destroy", "all" or "one"
    QTest::addColumn<bool>("dropped");
    // The first three rows take back the only wish for /t in three different ways. In the last
    // three rows someone else's wish remains, and one is enough to keep the fetch queued.
    QTest::newRow("requester destroyed") << "" << "destroy" << true;
    QTest::newRow("all of the requester's") << "" << "all" << true;
    QTest::newRow("one address of the requester's") << "" << "one" << true;
    QTest::newRow("another requester still wants it") << "second" << "destroy" << false;
    QTest::newRow("an anonymous reach fetch still wants it") << "anonymous" << "all" << false;
    QTest::newRow("fetched plainly too") << "plain" << "destroy" << false;
}

void TestImageCache::requestersTakeBackWhatTheyAsked()
{
    QFETCH(QString, others);
    QFETCH(QString, takeBack);
    QFETCH(bool, dropped);
    const auto gate = std::make_shared<orvanto::test::HttpHold>();
    const QByteArray jpeg = encode(picture(12, 18, false), "JPEG");
    m_server->addRoute("GET", "/held", HttpResponse::ok(jpeg).withHold(gate), HttpMatch::Prefix);
    m_server->addRoute("GET", "/t", HttpResponse::ok(jpeg));
    m_server->addRoute("GET", "/next", HttpResponse::ok(jpeg));
    auto service = makeService();
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    QSignalSpy droppedSpy(service.get(), &imagecache::Service::fetchDropped);
    for (int i = 0; i < imagecache::Service::kMaxConcurrentDownloads; ++i)
        service->fetch(url(QStringLiteral("/held%1").arg(i)), Kind::Poster);

    // On the heap so that the case can destroy it at a chosen moment.
    auto requester = std::make_unique<QObject>();
    QObject second;
    const QString target = url("/t");
    service->fetchInReach(target, Kind::Poster, requester.get());
    service->fetchInReach(target, Kind::Poster, requester.get()); // asked twice, taken back once
    if (others == "plain")
        service->fetch(target, Kind::Poster);
    else if (others == "anonymous")
        service->fetchInReach(target, Kind::Poster);
    else if (others == "second")
        service->fetchInReach(target, Kind::Poster, &second);
    // Someone else's wish is not the requester's to take back.
    service->withdrawAll(&second);
    // In the "second" row this takes back a real wish, and in the other rows there is none to
    // find. Either way the requester's own wish keeps /t in its place in the queue.
    service->withdraw(target, Kind::Poster, &second);
    if (others == "second")
        service->fetchInReach(target, Kind::Poster, &second);
    service->fetch(url("/next"), Kind::Poster); // asked after: starts after /t unless /t is dropped
    // /t and /next. Repeated wishes for /t join the waiting fetch and do not lengthen the queue.
    QCOMPARE(service->queuedCount(), 2);

    if (takeBack == "destroy") {
        requester.reset();
        // Announced from the event loop, never inside the requester's destructor.
        QCOMPARE(droppedSpy.count(), 0);
    } else if (takeBack == "all") {
        service->withdrawAll(requester.get());
    } else {
        service->withdraw(target, Kind::Poster, requester.get());
    }
    // The queue shrinks at once in all three ways, also on destruction, where just the
    // announcement comes later.
    QCOMPARE(service->queuedCount(), dropped ? 1 : 2);
    if (dropped) {
        QTRY_COMPARE(droppedSpy.count(), 1);
        QCOMPARE(droppedSpy.at(0).at(0).toString(), target);
    }

    gate->release();
    // Six held pictures plus /next make 7, and 8 when /t was kept.
    const int answers = imagecache::Service::kMaxConcurrentDownloads + (dropped ? 1 : 2);
    QTRY_COMPARE(ready.count(), answers);
    QStringList order;
    // Requests in the order the server received them, without those that only filled the slots.
    for (const orvanto::test::HttpRequest &request : m_server->requests())
        if (!request.path.startsWith(QLatin1String("/held")))
            order << request.path;
    const QStringList expected = dropped ? QStringList{"/next"} : QStringList{"/t", "/next"};
    QCOMPARE(order, expected);
    QCOMPARE(droppedSpy.count(), dropped ? 1 : 0);
    // Nothing is left watching a requester whose fetches are done.
    requester.reset();
    // Lets a late announcement come through before the last count. When the requester was
    // destroyed earlier, the reset above does nothing.
    QCoreApplication::processEvents();
    QCOMPARE(droppedSpy.count(), dropped ? 1 : 0);
}

void TestImageCache::waitingFetchesStartInAskedOrder()
{
    const auto gate = std::make_shared<orvanto::test::HttpHold>();
    const QByteArray jpeg = encode(picture(12, 18, false), "JPEG");
    m_server->addRoute("GET", "/held", HttpResponse::ok(jpeg).withHold(gate), HttpMatch::Prefix);
    m_server->addRoute("GET", "/q", HttpResponse::ok(jpeg), HttpMatch::Prefix);
    auto service = makeService();
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    for (int i = 0; i < imagecache::Service::kMaxConcurrentDownloads; ++i)
        service->fetch(url(QStringLiteral("/held%1").arg(i)), Kind::Poster);
    // Plain and in-reach fetches share one line; withdrawn ones leave gaps.
    for (int i = 0; i < 6; ++i) {
        // Odd numbers are in-reach fetches, so /q1 and /q5 below can be withdrawn; a plain fetch
        // would stay in the queue.
        if (i % 2)
            service->fetchInReach(url(QStringLiteral("/q%1").arg(i)), Kind::Poster);
        else
            service->fetch(url(QStringLiteral("/q%1").arg(i)), Kind::Poster);
    }
    service->withdraw(url("/q1"), Kind::Poster);
    service->withdraw(url("/q5"), Kind::Poster);
    service->fetchInReach(url("/q1"), Kind::Poster); // back at the end of the line
    // Six queued, two withdrawn and one asked again leaves 5.
    QCOMPARE(service->queuedCount(), 5);
    // The six start once their cache files are found missing, before the log below.
    QVERIFY(m_server->waitForRequests(imagecache::Service::kMaxConcurrentDownloads));

    {
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }
    logger::setLevel(5);
    const QtMessageHandler previous = qInstallMessageHandler(&captureLog);
    // Only now do slots come free, with the level raised and the handler in place, so no start of
    // a queued fetch is missed.
    gate->release();
    QTRY_COMPARE(ready.count(), imagecache::Service::kMaxConcurrentDownloads + 5);
    qInstallMessageHandler(previous);
    logger::setLevel(1);
    QLoggingCategory::setFilterRules(QString());
    QStringList started;
    {
        QMutexLocker lock(&g_logMutex);
        // The order is taken from the service's own log. Several downloads run at once, so
        // requests could reach the server in a different order from the one they were started in.
        const QString prefix = QStringLiteral("fetch started url=");
        for (const QString &line : std::as_const(g_log))
            if (line.startsWith(prefix))
                started.append(QUrl(line.mid(prefix.size())).path());
    }
    // /q1 comes last: asking again after a withdrawal does not give it back its old place between
    // /q0 and /q2.
    QCOMPARE(started, (QStringList{"/q0", "/q2", "/q3", "/q4", "/q1"}));
    QCOMPARE(m_server->requestsTo("/q5").size(), 0);
}

void TestImageCache::fetchesWhileTheCacheFileIsLookedFor_data()
{
    QTest::addColumn<bool>("busy");          // six downloads hold every slot
    QTest::addColumn<QString>("during");     // what happens while /t's file is looked for
    QTest::addColumn<int>("queuedAfter");    // queuedCount once that happened
    QTest::addColumn<QStringList>("dropped"); // fetchDropped inside that call
    QTest::addColumn<QStringList>("started"); // downloads of /t and /n, in order
    // /t has a file on disk; /n, asked during the look, has none.
    const QStringList none;
    // Asking twice changes nothing: /t is answered once from its file, so only /n is downloaded.
    // With a free slot the queue stays at 0, because a fetch takes its slot before the look for
    // its file has ended.
    QTest::newRow("free slot, asked again") << false << "again" << 0 << none << QStringList{"/n"};
    QTest::newRow("slots busy, asked again") << true << "again" << 2 << none << QStringList{"/n"};
    // With a free slot /t already counts as started, so withdrawing has no effect and the picture
    // still arrives. With the slots busy it is waiting, so it is dropped and the queue goes from 2
    // to 1.
    QTest::newRow("free slot, withdrawn") << false << "withdraw" << 0 << none << QStringList{"/n"};
    QTest::newRow("slots busy, withdrawn") << true << "withdraw" << 1 << QStringList{"/t"} << QStringList{"/n"};
    // Cancelling reports both as dropped, even with free slots: no download had begun, so there is
    // none to fail.
    QTest::newRow("free slot, cancelled") << false << "cancel" << 0 << QStringList{"/t", "/n"} << none;
    QTest::newRow("slots busy, cancelled") << true << "cancel" << 0 << QStringList{"/t", "/n"} << none;
    // The look is answered after the removal and finds no file, so /t is downloaded as well, still
    // ahead of /n.
    QTest::newRow("free slot, file removed") << false << "remove" << 0 << none << QStringList{"/t", "/n"};
    QTest::newRow("slots busy, file removed") << true << "remove" << 2 << none << QStringList{"/t", "/n"};
}

void TestImageCache::fetchesWhileTheCacheFileIsLookedFor()
{
    QFETCH(bool, busy);
    QFETCH(QString, during);
    QFETCH(int, queuedAfter);
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, started);
    const auto gate = std::make_shared<orvanto::test::HttpHold>();
    const QByteArray small = encode(picture(12, 18, false), "JPEG");
    m_server->addRoute("GET", "/held", HttpResponse::ok(small).withHold(gate), HttpMatch::Prefix);
    // The server's picture is 40 x 60 and the one on disk 20 x 30, so the size of the answer tells
    // where it came from.
    m_server->addRoute("GET", "/t", HttpResponse::ok(encode(picture(40, 60, false), "JPEG")));
    m_server->addRoute("GET", "/n", HttpResponse::ok(small));
    auto service = makeService();
    // The sentinel has a file but no route, so it can be answered from the disk alone.
    const QString target = url("/t"), next = url("/n"), sentinel = url("/s");
    const QString targetFile = service->diskPath(target, Kind::Poster);
    QVERIFY(writeFile(targetFile, encode(picture(20, 30, false), "JPEG")));
    QVERIFY(writeFile(service->diskPath(sentinel, Kind::Poster), small));
    // Declared after the service, so it is destroyed first and lets a parked look finish before
    // the service is taken down.
    HeldLook look(targetFile);
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    QSignalSpy droppedSpy(service.get(), &imagecache::Service::fetchDropped);
    const auto readyFor = [&ready](const QString &address) {
        QList<QImage> images;
        for (const QList<QVariant> &args : std::as_const(ready))
            if (args.at(0).toString() == address)
                images.append(args.at(1).value<QImage>());
        return images;
    };
    const orvanto::test::LogCapture log;
    logger::setLevel(5); // the traces of downloads started
    if (busy) {
        // The looks for these paths are not held, so the downloads go ahead and take all slots.
        for (int i = 0; i < imagecache::Service::kMaxConcurrentDownloads; ++i)
            service->fetch(url(QStringLiteral("/held%1").arg(i)), Kind::Poster);
        QVERIFY(m_server->waitForRequests(imagecache::Service::kMaxConcurrentDownloads));
    }

    // The queue is current when each fetch returns, the look still held.
    service->fetchInReach(target, Kind::Poster);
    QVERIFY(look.waitUntilHeld());
    // The look is still open, yet /t already has its place: in a slot when one is free, otherwise
    // in the queue.
    QCOMPARE(service->queuedCount(), busy ? 1 : 0);
    service->fetchInReach(next, Kind::Poster);
    QCOMPARE(service->queuedCount(), busy ? 2 : 0);
    if (during == "again")
        service->fetchInReach(target, Kind::Poster);
    else if (during == "withdraw")
        service->withdraw(target, Kind::Poster);
    else if (during == "cancel")
        service->cancelPending();
    else if (during == "remove")
        QVERIFY(QFile::remove(targetFile));
    QCOMPARE(service->queuedCount(), queuedAfter);
    QStringList droppedPaths;
    for (const QList<QVariant> &args : std::as_const(droppedSpy))
        droppedPaths.append(QUrl(args.at(0).toString()).path());
    // Compared without waiting, so the drops must have been announced inside the call itself.
    QCOMPARE(droppedPaths, dropped);
    QVERIFY(ready.isEmpty());

    look.release();
    gate->release();
    if (dropped.contains("/t")) {
        // Once a later look has answered, the dropped one's answer started
        // nothing: asked again, /t is looked for anew and read from the disk.
        service->fetch(sentinel, Kind::Poster);
        QTRY_COMPARE(readyFor(sentinel).size(), 1);
        service->fetchInReach(target, Kind::Poster);
        QVERIFY(readyFor(target).isEmpty());
        // The second look shows that the answer of the first, released above, was not kept for the
        // new fetch. It is not held, as only the first one is.
        QTRY_COMPARE(look.looks(targetFile), 2);
    }
    // One answer, even in the rows where /t was asked for twice.
    QTRY_COMPARE(readyFor(target).size(), 1);
    QCOMPARE(readyFor(target).at(0).size(), started.contains("/t") ? QSize(40, 60) : QSize(20, 30));
    // In the cancelled rows /n is not asked for again, so waiting for its answer would time out.
    if (started.contains("/n"))
        QTRY_COMPARE(readyFor(next).size(), 1);
    QCOMPARE(m_server->requestsTo("/t").size(), started.contains("/t") ? 1 : 0);
    QCOMPARE(m_server->requestsTo("/n").size(), started.contains("/n") ? 1 : 0);
    QStringList startedPaths;
    const QString prefix = QStringLiteral("fetch started url=");
    // The text is searched for anywhere in the line, so whatever the capture puts before it does
    // no harm. Downloads that only filled the slots are left out.
    for (const QString &line : log.lines())
        if (const qsizetype at = line.indexOf(prefix); at >= 0)
            if (const QString path = QUrl(line.mid(at + prefix.size())).path(); !path.startsWith("/held"))
                startedPaths.append(path);
    QCOMPARE(startedPaths, started);
    QCOMPARE(droppedSpy.count(), dropped.size());
    // A look at the disk can block, so it must stay off the GUI thread in each of the rows.
    QVERIFY(!look.lookedOnGuiThread());
    logger::setLevel(1);
    QLoggingCategory::setFilterRules(QString());
}

void TestImageCache::memoryBudgetEvictsLeastRecentlyUsed()
{
    // The largest picture the bounds let through: 8192 x 504 x 4 bytes, about
    // 15.75 MiB each once decoded.
    const QByteArray wide = encode(picture(8192, 504, false), "JPEG");
    m_server->addRoute("GET", "/w", HttpResponse::ok(wide), HttpMatch::Prefix);

    auto service = makeService();
    service->setRamLimitMb(10); // reads as 64 MiB: four of them fit, a fifth does not
    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    const QString a = url("/w/a"), b = url("/w/b"), c = url("/w/c"), d = url("/w/d"), e = url("/w/e");
    for (const QString &address : {a, b, c, d})
        service->fetch(address, Kind::Backdrop);
    QTRY_COMPARE(ready.count(), 4);
    // Exactly 504 high, so the backdrop is not scaled and keeps its full weight in memory.
    QCOMPARE(ready.at(0).at(1).value<QImage>().size(), QSize(8192, 504));
    // Reading a picture refreshes it. The four answers may have come in any order, so these reads
    // fix it: from oldest to newest b, c, d, and then a.
    for (const QString &address : {b, c, d})
        QVERIFY(!service->cachedImage(address, Kind::Backdrop).isNull());
    QVERIFY(!service->cachedImage(a, Kind::Backdrop).isNull()); // a is now the most recently used
    service->fetch(e, Kind::Backdrop);
    QTRY_COMPARE(ready.count(), 5);
    // b was the oldest. Dropping it takes 63 MiB down to 47.25, and the new picture brings the
    // total back to 63, so no other has to go.
    QVERIFY(service->cachedImage(b, Kind::Backdrop).isNull());
    for (const QString &address : {e, a, c, d})
        QVERIFY(!service->cachedImage(address, Kind::Backdrop).isNull());
}

void TestImageCache::pruneDeletesOldestUntilWithinBudget()
{
    QTemporaryDir root;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // name, size, age in hours
    const QList<std::tuple<QString, int, int>> files = {
        {"poster/old.jpg", 400'000, 50}, {"icon/older.png", 300'000, 60},
        {"thumb/new.jpg", 500'000, 1},   {"backdrop/mid.jpg", 600'000, 10},
    };
    for (const auto &[name, size, age] : files) {
        QDir(root.path()).mkpath(QFileInfo(name).path());
        QFile f(root.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
        // Sets the time that pruning sorts by. setFileTime needs an open file, so it is called
        // before f goes out of scope.
        QVERIFY(f.setFileTime(now.addSecs(-3600 * age), QFileDevice::FileModificationTime));
    }
    // 1.8 MB in all; a 1 MB budget takes the two oldest.
    imagecache::pruneFolder(root.path(), 1'100'000);
    // The oldest goes first, whatever folder it is in: 1,800,000 less 300,000 leaves 1,500,000,
    // and less 400,000 leaves 1,100,000. That equals the budget, which is enough, so the other two
    // stay.
    QVERIFY(!QFileInfo::exists(root.filePath("icon/older.png")));
    QVERIFY(!QFileInfo::exists(root.filePath("poster/old.jpg")));
    QVERIFY(QFileInfo::exists(root.filePath("backdrop/mid.jpg")));
    QVERIFY(QFileInfo::exists(root.filePath("thumb/new.jpg")));
    // Within budget, or no budget: nothing goes.
    imagecache::pruneFolder(root.path(), 1'100'000);
    // Zero stands for no limit, not for an empty cache.
    imagecache::pruneFolder(root.path(), 0);
    QVERIFY(QFileInfo::exists(root.filePath("backdrop/mid.jpg")));

    // The service prunes its own folder at start when a budget is set, never with 0.
    const QString cacheRoot = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/images";
    // No service has been made in this case yet, so the folder has to be created here.
    QDir().mkpath(cacheRoot + "/poster");
    QFile big(cacheRoot + "/poster/big.jpg");
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Two MiB are more than the budget of 1 set further down, so this single file is enough to
    // make pruning act.
    big.write(QByteArray(2 * 1024 * 1024, 'x'));
    big.close();
    {
        // Tries both ways in with no budget: the start of the service and an explicit prune().
        QSettings().setValue(settings::cache::kImageDiskMb, 0);
        auto service = makeService();
        service->prune();
    }
    QVERIFY(QFileInfo::exists(big.fileName()));
    // Stored before the service is made, because the prune at the start is what should delete the
    // file here.
    QSettings().setValue(settings::cache::kImageDiskMb, 1);
    auto service = makeService();
    QTRY_VERIFY(!QFileInfo::exists(big.fileName()));
}

void TestImageCache::pruneRequestsCoalesce()
{
    // A budget above zero is needed, otherwise the prune at the start would not run and the later
    // requests would have nothing to join.
    QSettings().setValue(settings::cache::kImageDiskMb, 5);
    {
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }
    // Installed before the service is made, so that the line about the first prune is caught too.
    const QtMessageHandler previous = qInstallMessageHandler(&captureLog);
    auto service = makeService(); // the start-up prune
    service->prune();
    service->prune();
    service->prune();
    // The three requests made while the first prune counts as running are folded into one more run
    // after it.
    QTRY_COMPARE(logCount("prune rerun reason=coalesced"), 1);
    qInstallMessageHandler(previous);
    QCOMPARE(logCount("prune scheduled"), 1);
    // One line for each explicit request. The start-up prune is the one that was scheduled, and
    // the rerun does not log itself as scheduled again.
    QCOMPARE(logCount("prune coalesced state=running"), 3);
}

void TestImageCache::cacheIsOwnerOnly()
{
    // What an older release left: 0755 folders, a 0644 cover.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString root = location + "/images";
    QVERIFY(QDir().mkpath(root + "/poster"));
    // Read and enter for everyone, write for the owner: 0755. Set explicitly below, so the result
    // does not depend on the umask.
    const auto openDir = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                         | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                         | QFileDevice::ExeOther;
    for (const QString &folder : {root, root + "/poster"})
        QVERIFY(QFile::setPermissions(folder, openDir));
    QFile old(root + "/poster/old.jpg");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(encode(picture(20, 30, false), "JPEG"));
    old.close();
    QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                               | QFileDevice::ReadOther));

    m_server->addRoute("GET", "/img", HttpResponse::ok(encode(picture(200, 300, false), "JPEG"), "image/*"));
    auto service = makeService();
    // Checked right after construction, so the service must have closed the folders by the time
    // its constructor returns. The old file may follow a little later, hence the wait for it.
    for (const QString &folder : {root, root + "/poster", root + "/icon", root + "/backdrop"})
        QVERIFY2(!orvanto::test::othersMayAccess(folder), qPrintable(folder));
    QTRY_VERIFY(!orvanto::test::othersMayAccess(old.fileName()));

    QSignalSpy ready(service.get(), &imagecache::Service::imageReady);
    // Poster and icon cover both file types that the cache writes, .jpg and .png.
    for (const Kind kind : {Kind::Poster, Kind::Icon}) {
        service->fetch(url("/img"), kind);
        QTRY_VERIFY(QFileInfo::exists(service->diskPath(url("/img"), kind)));
        // Checked without waiting as soon as the file appears, so it must be closed to others from
        // the moment it has its final name, not some time after.
        QVERIFY(!orvanto::test::othersMayAccess(service->diskPath(url("/img"), kind)));
    }
    QTRY_COMPARE(ready.count(), 2);
}

void TestImageCache::avatarCacheIsBounded()
{
    // 1024 x 1024 pixels of 4 bytes are exactly 4 MiB.
    QImage fourMiB(1024, 1024, QImage::Format_ARGB32);
    fourMiB.fill(Qt::red);
    imagecache::insertImage(QString(), fourMiB);
    // A null picture is not stored, so a lookup cannot take a failed picture for a hit.
    imagecache::insertImage("https://a/null", QImage());
    QVERIFY(imagecache::lookupImage("https://a/null").isNull());
    // These are free functions that need no service. Four pictures fill the 16 MiB, so the fifth
    // pushes out the first, which has not been used since it was inserted.
    for (int i = 0; i < 5; ++i)
        imagecache::insertImage(QStringLiteral("https://a/%1").arg(i), fourMiB);
    QVERIFY(imagecache::lookupImage("https://a/0").isNull()); // 20 MiB do not fit in 16
    QCOMPARE(imagecache::lookupImage("https://a/4"), fourMiB);
    QVERIFY(imagecache::lookupImage(QString()).isNull());
}

QTEST_MAIN(TestImageCache)
#include "tst_service.moc"

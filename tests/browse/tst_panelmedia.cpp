// The local panel's stream addresses: live, files with byte ranges,
// timeshift, the server clock and per-path delays and stalls.
#include "support/localpanel.h"
#include "support/testenv.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QElapsedTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;

// Sends real HTTP requests to a local panel and compares status, body and Content-Range with the
// clip files read into memory at the start. Each test goes through get(), which waits for the
// reply and packs what arrived into an Answer. A fresh panel is started before every data row, so
// a clock, delay or stall set by one test does not reach the next. Without the clips the whole run
// is skipped.
class TstPanelMedia : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void streams_data();
    void streams();
    void byteRanges_data();
    void byteRanges();
    void serverClock();
    void delayAndStallPerPath();

private:
    struct Answer {
        int status = 0;
        QByteArray body;
        QByteArray contentRange;
        bool finished = false;
    };
    Answer get(const QString &path, const QByteArray &range = {}, int timeoutMs = 15000);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<LocalPanel> m_panel;
    QNetworkAccessManager m_net;
    QByteArray m_ts;
    QByteArray m_mp4;
};

void TstPanelMedia::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    QFile ts(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts"));
    QFile mp4(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4"));
    if (!ts.open(QIODevice::ReadOnly) || !mp4.open(QIODevice::ReadOnly))
        QSKIP("no clips (ffmpeg missing or the fixture did not run)");
    m_ts = ts.readAll();
    m_mp4 = mp4.readAll();
    QVERIFY(m_ts.size() > 1000);
}

void TstPanelMedia::init()
{
    m_panel = std::make_unique<LocalPanel>();
    m_panel->setCredentials(u"u"_s, u"p"_s);
    QVERIFY(m_panel->start());
    m_panel->setMediaFiles(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts"),
                           QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4"));
}

// Runs one request to its end or to the time-out. A time-out is not a failure here: finished stays
// false and the caller decides, as the stall test does. Without response headers the status
// attribute is invalid and toInt() gives 0.
TstPanelMedia::Answer TstPanelMedia::get(const QString &path, const QByteArray &range, int timeoutMs)
{
    QNetworkRequest request(m_panel->url(path));
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    std::unique_ptr<QNetworkReply> reply(m_net.get(request));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    Answer a;
    a.finished = done.wait(timeoutMs);
    a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    a.body = reply->readAll();
    a.contentRange = reply->rawHeader("Content-Range");
    // abort() makes the reply emit finished as well, so the result of the wait is stored before
    // this.
    if (!a.finished)
        reply->abort();
    return a;
}

void TstPanelMedia::streams_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("copies"); // of the TS clip; -1 the MP4
    QTest::newRow("live") << u"/live/u/p/7.ts"_s << 200 << LocalPanel::kLiveRepeats;
    QTest::newRow("live without extension") << u"/live/u/p/7"_s << 200 << LocalPanel::kLiveRepeats;
    QTest::newRow("timeshift") << u"/timeshift/u/p/60/2026-12-26:18-00/7.ts"_s << 200 << 1;
    QTest::newRow("movie") << u"/movie/u/p/3.mp4"_s << 200 << -1;
    QTest::newRow("episode") << u"/series/u/p/100001.mp4"_s << 200 << -1;
    // With copies at 0 the rows for refused requests compare only the status, not the error body.
    QTest::newRow("wrong password") << u"/movie/u/x/3.mp4"_s << 401 << 0;
    QTest::newRow("short path") << u"/live/u/7.ts"_s << 404 << 0;
}

void TstPanelMedia::streams()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(int, copies);
    const Answer a = get(path);
    QVERIFY(a.finished);
    QCOMPARE(a.status, status);
    if (copies > 0)
        QCOMPARE(a.body, m_ts.repeated(copies));
    else if (copies < 0)
        QCOMPARE(a.body, m_mp4);
}

void TstPanelMedia::byteRanges_data()
{
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to"); // -1: the last byte
    QTest::newRow("middle") << QByteArray("bytes=100-199") << 206 << qint64(100) << qint64(199);
    QTest::newRow("open end") << QByteArray("bytes=1000-") << 206 << qint64(1000) << qint64(-1);
    // A negative "from" stands for a suffix range and is turned into a real offset in the test,
    // once the file size is known.
    QTest::newRow("suffix") << QByteArray("bytes=-500") << 206 << qint64(-500) << qint64(-1);
    QTest::newRow("past the end") << QByteArray("bytes=999999999-") << 416 << qint64(0) << qint64(0);
}

void TstPanelMedia::byteRanges()
{
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    const Answer a = get(u"/movie/u/p/3.mp4"_s, range);
    QVERIFY(a.finished);
    QCOMPARE(a.status, status);
    const qint64 size = m_mp4.size();
    if (status != 206) {
        QCOMPARE(a.contentRange, "bytes */" + QByteArray::number(size));
        return;
    }
    // Both ends of a byte range are inclusive, hence the + 1 in the length. "bytes=100-199" gives
    // mid(100, 100). For a file of 10000 bytes "bytes=-500" gives first 9500, last 9999 and 500
    // bytes.
    const qint64 first = from < 0 ? size + from : from;
    const qint64 last = to < 0 ? size - 1 : to;
    QCOMPARE(a.body, m_mp4.mid(first, last - first + 1));
    QCOMPARE(a.contentRange, "bytes %1-%2/%3"_ba.replace("%1", QByteArray::number(first))
                                 .replace("%2", QByteArray::number(last))
                                 .replace("%3", QByteArray::number(size)));
}

void TstPanelMedia::serverClock()
{
    const QDateTime now(QDate(2026, 12, 26), QTime(18, 30, 0), Qt::UTC);
    // The wall time moves with the offset and the epoch stamp does not: 18:30 UTC plus 3600 s must
    // read 19:30 in time_now, while timestamp_now stays the seconds of 18:30 UTC.
    m_panel->setServerClock(u"Europe/Berlin"_s, 3600, now);
    const Answer a = get(u"/player_api.php?username=u&password=p"_s);
    QVERIFY(a.finished);
    const QJsonObject server = QJsonDocument::fromJson(a.body).object().value("server_info"_L1).toObject();
    QCOMPARE(server.value("timezone"_L1).toString(), u"Europe/Berlin"_s);
    QCOMPARE(server.value("time_now"_L1).toString(), u"2026-12-26 19:30:00"_s);
    QCOMPARE(qint64(server.value("timestamp_now"_L1).toDouble()), now.toSecsSinceEpoch());
}

void TstPanelMedia::delayAndStallPerPath()
{
    m_panel->setPathDelay(u"/movie/"_s, 300);
    QElapsedTimer timer;
    timer.start();
    // Ten bytes keep the transfer itself short. Only the lower bound of the time is checked, so a
    // slow machine cannot fail this.
    QVERIFY(get(u"/movie/u/p/3.mp4"_s, "bytes=0-9").finished);
    QVERIFY(timer.elapsed() >= 300);
    m_panel->setPathStall(u"/live/"_s, true);
    // The stalled request has to run into its time-out, so it gets 500 ms instead of the default
    // 15 s.
    QVERIFY(!get(u"/live/u/p/7.ts"_s, {}, 500).finished);
    QVERIFY(get(u"/timeshift/u/p/60/2026-12-26:18-00/7.ts"_s).finished); // other paths answer
    m_panel->setPathStall(u"/live/"_s, false);
    QVERIFY(get(u"/live/u/p/7.ts"_s).finished);
}

QTEST_MAIN(TstPanelMedia)
#include "tst_panelmedia.moc"

/*
 * Drives guide::EpgWorker on the test's own thread against a local HTTP panel and checks what it
 * reports, what it stores and what it leaves on disk. A case gets a fresh store from init, wraps a
 * worker in Run, changes what the panel answers, calls checkAndFetch or forceFetch and waits for
 * the next completed, failed or canceled. It then compares the spies, the stored rows and the
 * store's epg_ meta values with what the panel served. Cases about keeping a guide store a good
 * one first and set the status by hand so that the next check downloads again. The executable also
 * serves as its own child process: main branches to runStallingChild, which killedMidRun starts
 * and kills in the middle of a download or of the inserts.
 */
#include "guide/epgworker.h"
#include "guide/xmltv.h"
#include "guidefixture.h"
#include "support/httptestserver.h"
#include "support/testpart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <atomic>
#include <cstdio>
#include <memory>

#include <unistd.h>

using orvanto::test::GuideEncoding;
using orvanto::test::HttpFault;
using orvanto::test::HttpResponse;
using orvanto::test::PanelCatalogue;
using orvanto::test::PanelFault;
using orvanto::test::gzipCompress;
using namespace Qt::StringLiterals;

namespace {

// The source signature most cases pass with the address. It is stored beside the guide, and a
// check with another signature counts as a change of source, as sourceChangeDiscardsFirst shows.
const QString kSignature = QStringLiteral("internal|");
// First argument of the child process. killedMidRun passes it and main compares against it, so
// both sides use this one constant.
const char kChildArgument[] = "--stalling-child";
constexpr int kDefaultProgrammes = 10 * 6; // the local panel's default catalogue

// A worker on the test's thread with spies on everything it reports.
struct Run {
    // Shared with the worker, so the flag lives as long as either side holds it. A case raises it
    // from outside while the worker is busy.
    std::shared_ptr<std::atomic_bool> cancel = std::make_shared<std::atomic_bool>(false);
    // Declared before the spies because members are initialised in order and each spy below needs
    // a live worker. On destruction the spies go first.
    std::unique_ptr<guide::EpgWorker> worker = std::make_unique<guide::EpgWorker>();
    QSignalSpy started{worker.get(), &guide::EpgWorker::started};
    QSignalSpy completed{worker.get(), &guide::EpgWorker::completed};
    QSignalSpy failed{worker.get(), &guide::EpgWorker::failed};
    QSignalSpy canceled{worker.get(), &guide::EpgWorker::canceled};
    QSignalSpy saved{worker.get(), &guide::EpgWorker::saveProgress};
    QSignalSpy windows{worker.get(), &guide::EpgWorker::onAirWindowReady};

    explicit Run(const QString &dbPath)
    {
        worker->setDatabasePath(dbPath);
        worker->setPlaylistKey(QStringLiteral("guidetest"));
        worker->setCancelFlag(cancel);
    }

    // The spies are not cleared, so this count just grows. A case can take it before a call and
    // wait until it has gone up.
    [[nodiscard]] qsizetype outcomes() const { return completed.size() + failed.size() + canceled.size(); }

    // Waits for the next completed, failed or canceled.
    [[nodiscard]] bool waitOutcome(qsizetype before, int timeoutMs = 10000) const
    {
        // The caller passes the count taken before its request, so an outcome reported during the
        // call itself is not missed: the condition then holds at once. After storeFirstGuide on a
        // fresh Run the count is 1, which is why later waits there pass 1. Waiting runs the event
        // loop, which a worker on this same thread needs to get on with a transfer.
        return QTest::qWaitFor([&] { return outcomes() > before; }, timeoutMs);
    }

    // The text of the latest failure, or an empty string when there was none. A later success does
    // not clear it, so cases check the number of failures as well.
    [[nodiscard]] QString lastFailure() const { return failed.isEmpty() ? QString() : failed.last().at(0).toString(); }
};

// Builds a guide of ten channels, ch0 to ch9, in half-hour slots. Programme 23 falls on channel
// ch3 (23 % 10) in slot 2 (23 / 10), so it starts 3600 seconds after firstStart and is titled
// "Show 23". Times have a fixed width, so two guides with the same count have the same size
// whatever their start; the default start is midnight UTC on 1 January 2026. A count of 0 gives an
// empty tv element.
QByteArray guideWith(int programmes, qint64 firstStart = 1767225600)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (int i = 0; i < programmes; ++i) {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(firstStart + qint64(i / 10) * 1800, QTimeZone::utc());
        xml += "<programme start=\"" + start.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + " +0000\" stop=\""
               + start.addSecs(1800).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + " +0000\" channel=\"ch"
               + QByteArray::number(i % 10) + "\"><title>Show " + QByteArray::number(i) + "</title></programme>\n";
    }
    return xml + "</tv>\n";
}

} // namespace

// QTest runs the private slots as cases, so the helpers stay above that section. A function ending
// in _data supplies the rows for the case of the same name, and init runs again before every row.
class TestEpgWorker : public QObject, private orvanto::test::GuideFixture {
    Q_OBJECT

    // Downloads the panel's guide once so a later case has something to keep.
    void storeFirstGuide(Run &run)
    {
        // Needs a Run that has completed nothing yet, since exactly one completed is expected
        // below. A failing check returns from this helper and not from the calling case, though
        // the case is still marked as failed.
        const qsizetype before = run.outcomes();
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(before));
        QCOMPARE(run.completed.size(), 1);
        QCOMPARE(storedGuide().second, kDefaultProgrammes);
    }

    // Spool files of downloads beside the database.
    [[nodiscard]] QStringList spools() const
    {
        // Matches names that begin with the database's own file name, so other files in the folder
        // are not counted. An empty list after a failed or refused download means it cleaned up
        // after itself.
        const QFileInfo file(m_db->filePath());
        return file.absoluteDir().entryList({file.fileName() + QStringLiteral(".guide-*")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    }

    // The stored guide's digest and length, for verifyFirstGuideKept.
    [[nodiscard]] QPair<QString, QString> storedRecord() const
    {
        return {meta("epg_content_hash"), meta("epg_content_length")};
    }

    // After a failed or cancelled attempt the first guide and its record are untouched.
    void verifyFirstGuideKept(const QString &hash, const QString &length)
    {
        // The status is left out on purpose, because it differs by case: "failed" after an error,
        // "none" after a cancel. Callers check it themselves where it matters. The signature must
        // still be kSignature, so this suits guides stored by storeFirstGuide.
        QCOMPARE(storedGuide().second, kDefaultProgrammes);
        QCOMPARE(meta("epg_content_hash"), hash);
        QCOMPARE(meta("epg_content_length"), length);
        QCOMPARE(meta("epg_source_signature"), kSignature);
    }

private slots:
    void initTestCase() { setUpGuide(); }
    void cleanupTestCase() { tearDownGuide(); }
    void init()
    {
        // Parts, each a CTest case of its own: the downloads and their
        // answers, and every other function with the runs ("runs").
        static const QSet<QByteArray> kDownloads = {
            "firstDownload", "headProbe", "headFallsBackToGet", "unusableBodies", "failureTextsCarryNoCredentials",
            "brokenAndEmptyGuides", "trailingBytesAfterGzip", "sizeLimits", "invalidAddress"};
        // The split goes by function name. A function that is renamed or new, and so not in the
        // set, lands in "runs" and is not lost. The skip comes before a store is opened, so a
        // skipped row costs next to nothing.
        if (!orvanto::test::inTestPart(kDownloads.contains(QTest::currentTestFunction()) ? "downloads" : "runs"))
            QSKIP("runs in another part");
        openFreshStore(QStringLiteral("guidetest"));
    }

    void firstDownload_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::newRow("plain") << int(GuideEncoding::Plain);
        QTest::newRow("gzip file") << int(GuideEncoding::GzipFile);
        QTest::newRow("content-encoding gzip") << int(GuideEncoding::ContentEncoding);
    }

    // With nothing stored there is nothing to compare a HEAD with, so a single GET is expected.
    // The three rows differ in how the panel packs the same XML; the digest must come out the same
    // for all of them, while the recorded length follows the packing.
    void firstDownload()
    {
        QFETCH(int, encoding);
        m_panel->setGuideEncoding(GuideEncoding(encoding));
        Run run(m_db->filePath());
        run.worker->cleanIfDirty();
        QCOMPARE(run.windows.size(), 1); // the table is sent at start, empty here
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(0));
        QVERIFY2(run.failed.isEmpty(), qPrintable(run.lastFailure()));
        QCOMPARE(run.started.size(), 1);
        // The argument tells whether the stored guide changed: true after a replacement, false
        // when the check found the same guide again.
        QCOMPARE(run.completed.at(0).at(0).toBool(), true);
        QCOMPARE(storedGuide().second, kDefaultProgrammes);

        const auto gets = m_panel->server().requestsTo(QStringLiteral("/xmltv.php"));
        QCOMPARE(gets.size(), 1);
        QCOMPARE(gets.at(0).method, QByteArray("GET"));
        QCOMPARE(gets.at(0).header("Accept-Encoding"), QByteArray("gzip, deflate"));
        // The digest is that of the XML; the length is what came over the wire.
        const QByteArray xml = guideDocument();
        QCOMPARE(meta("epg_content_hash"), sha256(xml));
        // Both gzip rows record the packed size. The comparison relies on gzipCompress producing
        // the same number of bytes here as in the panel's answer.
        const qint64 wire = encoding == int(GuideEncoding::Plain) ? xml.size() : gzipCompress(xml).size();
        QCOMPARE(meta("epg_content_length"), QString::number(wire));
        QCOMPARE(meta("epg_status"), QStringLiteral("complete"));
        QCOMPARE(meta("epg_source_signature"), kSignature);
        QVERIFY(meta("epg_last_error").isEmpty());
        QVERIFY(qAbs(meta("epg_last_updated_at").toLongLong() - QDateTime::currentSecsSinceEpoch()) < 60);
        QVERIFY(run.windows.size() >= 2); // renewed after the replacement
    }

    // HEAD with the stored length keeps the guide: no GET, no started.
    // A document changed without changing its size is therefore not noticed
    // by the probe; only a GET (here after a failing HEAD) finds it by digest.
    void headProbe()
    {
        Run run(m_db->filePath());
        storeFirstGuide(run);
        // Together with the window of 0 below, the old time makes the stored guide count as due.
        // It also lets the later check see that an unchanged probe renews the time.
        m_db->setMeta(QStringLiteral("epg_last_updated_at"), QStringLiteral("1"));
        const qint64 firstStart = storedGuide().first;

        m_panel->setGuideStart(QDateTime::fromSecsSinceEpoch(1767225600, QTimeZone::utc())); // same size
        // The case rests on this: if the moved guide had another size, the HEAD would show a
        // different length and a GET would follow. The stored length can be compared with the XML
        // because the panel serves it unpacked here.
        QCOMPARE(guideDocument().size(), QByteArray(meta("epg_content_length").toLatin1()).toLongLong());
        // Forgets the first download, so the request counted below can be the probe alone.
        m_panel->server().clearRequests();
        run.worker->checkAndFetch(guideUrl(), kSignature, 0);
        QVERIFY(run.waitOutcome(1));
        QCOMPARE(run.completed.last().at(0).toBool(), false);
        // Still the one from the first download. A probe that settles the matter does not announce
        // a start.
        QCOMPARE(run.started.size(), 1);
        QCOMPARE(m_panel->server().requestCount(), 1);
        QCOMPARE(m_panel->server().lastRequest().method, QByteArray("HEAD"));
        QVERIFY(meta("epg_last_updated_at").toLongLong() > 1);
        QCOMPARE(storedGuide().first, firstStart);

        // The route covers HEAD alone, so a GET still reaches the guide. forceFetch takes no
        // freshness window but does begin with a probe; a 503 gives no length to compare, and the
        // GET then finds new content by its digest.
        const int route = m_panel->server().addRoute("HEAD", QStringLiteral("/xmltv.php"), HttpResponse::withStatus(503));
        run.worker->forceFetch(guideUrl(), kSignature);
        QVERIFY(run.waitOutcome(2));
        // Taken away before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the route behind.
        m_panel->server().removeRoute(route);
        QCOMPARE(run.completed.last().at(0).toBool(), true);
        QCOMPARE(storedGuide().first, qint64(1767225600));
    }

    void headFallsBackToGet_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("no Content-Length") << 0;
        QTest::newRow("Content-Length 0") << 1;
        QTest::newRow("HEAD fails") << 2;
    }

    // Each unusable probe turns into a GET; unchanged content is then
    // recognised by its digest and nothing is rewritten.
    void headFallsBackToGet()
    {
        QFETCH(int, kind);
        Run run(m_db->filePath());
        storeFirstGuide(run);
        // Three ways for a probe to tell nothing: a chunked answer has no length, a length of 0 is
        // not taken as a size, and a connection closed before the status line is an error.
        HttpResponse head = kind == 0   ? HttpResponse::ok({}).withChunked()
                            : kind == 1 ? HttpResponse::ok({}).withHeader("Content-Length", "0")
                                        : HttpResponse::faulty(HttpFault::CloseBeforeStatus);
        const int route = m_panel->server().addRoute("HEAD", QStringLiteral("/xmltv.php"), head);
        m_db->setMeta(QStringLiteral("epg_content_length"), QStringLiteral("17")); // the GET must store the real size
        run.worker->forceFetch(guideUrl(), kSignature);
        QVERIFY(run.waitOutcome(1));
        m_panel->server().removeRoute(route);
        QVERIFY2(run.failed.isEmpty(), qPrintable(run.lastFailure()));
        // The content was fetched but has the stored digest, so the guide counts as unchanged. The
        // second started on the next line tells this path from a successful probe, which reports
        // none.
        QCOMPARE(run.completed.last().at(0).toBool(), false);
        QCOMPARE(run.started.size(), 2);
        QCOMPARE(meta("epg_content_length"), QString::number(guideDocument().size()));
        QCOMPARE(meta("epg_status"), QStringLiteral("complete"));
    }

    void unusableBodies_data()
    {
        // A value of 0 or more picks a panel fault and the body is ignored; -1 serves the body as
        // given. The failure column is a part of the expected text, so the empty one in the last
        // row accepts whatever text the dropped connection yields.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        const QByteArray gz = gzipCompress(guideWith(40));
        QTest::newRow("html error page") << int(PanelFault::HtmlErrorPage) << QByteArray() << "could not be read";
        QTest::newRow("plain text") << -1 << QByteArray("Account expired") << "could not be read";
        QTest::newRow("cut before the first programme") << -1 << guideWith(3).left(50) << "could not be read";
        // Over a stored guide, the first part of a body cut short is not a guide.
        const QByteArray many = guideWith(100);
        // The closing tag and its line break are 13 bytes, so the cut falls exactly between two
        // whole programmes. What comes before it is readable; only the missing end shows that the
        // body is incomplete.
        const qsizetype between = many.indexOf("</programme>\n", many.size() / 2) + 13;
        QTest::newRow("cut between programmes") << -1 << many.left(between) << "could not be read";
        // Twenty bytes further is inside the next tag: "<programme start=" and its quote take 18,
        // so two digits of the time are left.
        QTest::newRow("cut inside a tag") << -1 << many.left(between + 20) << "could not be read";
        // The byte 0xC3 opens a two-byte UTF-8 character whose second byte never comes.
        QTest::newRow("cut inside a character")
            << -1 << QByteArray(many.left(between) + "<programme start=\"20260101000000 +0000\" channel=\"ch1\"><title>\xc3")
            << "could not be read";
        QTest::newRow("gzip cut short") << -1 << gz.left(gz.size() / 2) << "Gzip stream truncated.";
        // The first 20 bytes still carry the gzip signature, so the body is taken for gzip and
        // fails while being unpacked. It must not fall back to being read as text.
        QTest::newRow("gzip damaged") << -1 << gz.left(20) + QByteArray(200, 'x') << "Gzip decompression failed";
        // The gzip signature is two bytes, 0x1F 0x8B. The first one alone must not send the body
        // to the unpacker, which would report a gzip error instead.
        QTest::newRow("one byte 0x1F is not gzip") << -1 << QByteArray("\x1f") << "could not be read";
        // 32 MiB of one comment gzip to a few kB; the programmes before it do
        // not replace the stored guide.
        QTest::newRow("comment that never ends")
            << -1 << gzipCompress(guideWith(40).chopped(6) + "<!--" + QByteArray(32 << 20, 'x'))
            << "longer than";
        QTest::newRow("empty body") << int(PanelFault::NoContent) << QByteArray() << "Empty EPG response.";
        QTest::newRow("server error") << int(PanelFault::ServerError) << QByteArray() << "HTTP 503";
        QTest::newRow("connection drops") << int(PanelFault::BreakMidBody) << QByteArray() << "";
    }

    // A body that yields no guide is a failure that keeps the stored guide
    // and records nothing of itself.
    void unusableBodies()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        Run run(m_db->filePath());
        storeFirstGuide(run);
        const QString hash = meta("epg_content_hash");
        const QString length = meta("epg_content_length");
        if (fault >= 0)
            m_panel->setFault(QStringLiteral("xmltv.php"), PanelFault(fault));
        else
            m_panel->setBody(QStringLiteral("xmltv.php"), body, "application/octet-stream");
        // The guide was stored a moment ago, well within the 3600 seconds passed below. A status
        // of "failed" makes the check download again all the same.
        m_db->setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(1));
        QCOMPARE(run.failed.size(), 1);
        QVERIFY2(run.lastFailure().contains(failure), qPrintable(run.lastFailure()));
        QCOMPARE(meta("epg_status"), QStringLiteral("failed"));
        // The stored text is the reported one, word for word, so what is shown after a restart
        // agrees with what was announced.
        QCOMPARE(meta("epg_last_error"), run.lastFailure());
        verifyFirstGuideKept(hash, length);
    }

    // Texts that are stored and shown never carry the panel credentials.
    void failureTextsCarryNoCredentials()
    {
        Run run(m_db->filePath());
        m_panel->setCredentials(QStringLiteral("alice"), QStringLiteral("s3cret"));
        // The right user with a wrong password: the panel refuses the request, and the address
        // that failed contains both words the texts must not repeat.
        const QString wrong = m_panel->url(QStringLiteral("/xmltv.php?username=alice&password=wrong")).toString();
        run.worker->checkAndFetch(wrong, kSignature, 3600);
        QVERIFY(run.waitOutcome(0));
        // The panel is shared by all cases. Its usual credentials are put back before the checks,
        // so a failing one cannot spoil the cases that follow.
        m_panel->setCredentials(QStringLiteral("user"), QStringLiteral("pass"));
        QCOMPARE(run.failed.size(), 1);
        for (const QString &text : {run.lastFailure(), meta("epg_last_error")}) {
            QVERIFY(!text.isEmpty());
            QVERIFY2(!text.contains(QStringLiteral("alice")) && !text.contains(QStringLiteral("wrong")),
                     qPrintable(text));
        }
    }

    void brokenAndEmptyGuides_data()
    {
        QTest::addColumn<int>("stored");       // programmes of a good guide stored first; 0: none
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("keptAtLeast");  // programmes stored afterwards, within [keptAtLeast, keptAtMost]
        QTest::addColumn<int>("keptAtMost");
        QTest::addColumn<QString>("failure");
        const QByteArray full = guideWith(100);
        const qsizetype twoThirds = full.indexOf("</programme>\n", full.size() * 2 / 3) + 13;
        // A bare ampersand inside a tag is not well-formed XML, so reading stops about two thirds
        // of the way through the 100 programmes, although the rest of the document is fine.
        // Against 100 stored programmes that part is smaller and is dropped; against 20 it is
        // larger and is stored. The upper bound of 99 shows that nothing after the break made up
        // the full number.
        const QByteArray broken = full.left(twoThirds) + "<programme start=\"x\" & channel=\"ch1\">" + full.mid(twoThirds);
        const QByteArray empty = "<?xml version=\"1.0\"?><tv></tv>";
        // With nothing stored, the part read beats no guide at all.
        QTest::newRow("cut short, nothing stored") << 0 << full.left(full.size() / 2) << 11 << 99 << "broken";
        QTest::newRow("broken over a larger guide") << 100 << broken << 100 << 100 << "stored guide is kept";
        QTest::newRow("broken over a smaller guide") << 20 << broken << 21 << 99 << "broken";
        QTest::newRow("empty over a stored guide") << 100 << empty << 100 << 100 << "no programmes; the stored guide is kept";
        QTest::newRow("empty, nothing stored") << 0 << empty << 0 << 0 << "no programmes";
    }

    // A guide read with an error or without a programme is never a complete
    // guide: it replaces only a smaller stored one, is reported as a failure
    // naming where it broke, and its digest is not kept, so the next check
    // reads it again.
    void brokenAndEmptyGuides()
    {
        QFETCH(int, stored);
        QFETCH(QByteArray, body);
        QFETCH(int, keptAtLeast);
        QFETCH(int, keptAtMost);
        QFETCH(QString, failure);
        Run run(m_db->filePath());
        // The good guide goes in through a normal download, so its digest and signature are
        // recorded as in real use. The status is then set to "failed" so that the check of the
        // broken body is not put off as too early.
        if (stored > 0) {
            m_panel->setBody(QStringLiteral("xmltv.php"), guideWith(stored), "application/xml");
            run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
            QVERIFY(run.waitOutcome(0));
            QCOMPARE(storedGuide().second, stored);
            m_db->setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
        }
        const QString hashBefore = meta("epg_content_hash");
        m_panel->setBody(QStringLiteral("xmltv.php"), body, "application/xml");
        const qsizetype before = run.outcomes();
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(before));
        // The good guide's completion is the one allowed here. A broken or empty body must not
        // count as completed even when its programmes were stored.
        QCOMPARE(run.completed.size(), stored > 0 ? 1 : 0);
        QVERIFY2(run.lastFailure().contains(failure), qPrintable(run.lastFailure()));
        if (failure == QLatin1String("broken"))
            QVERIFY2(run.lastFailure().contains(QStringLiteral(" line ")), qPrintable(run.lastFailure()));
        const int kept = storedGuide().second;
        QVERIFY2(kept >= keptAtLeast && kept <= keptAtMost, qPrintable(QString::number(kept)));
        QCOMPARE(meta("epg_status"), QStringLiteral("failed"));
        QCOMPARE(meta("epg_last_error"), run.lastFailure());
        QVERIFY(meta("epg_content_hash") != sha256(body));
        // Nothing was replaced in these rows, so the digest must still describe what is stored:
        // the good guide's, or none when nothing was stored. When a partial guide did replace a
        // smaller one, the check above is enough.
        if (kept == stored)
            QCOMPARE(meta("epg_content_hash"), hashBefore);

        // The next check reads the same document again rather than taking it as known.
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(before + 1));
        // Had the digest of the broken body been kept, this check would have found the content
        // unchanged and reported completed. A second failure shows that it was read again.
        QCOMPARE(run.failed.size(), 2);
        QCOMPARE(storedGuide().second, kept);
    }

    void trailingBytesAfterGzip()
    {
        Run run(m_db->filePath());
        // Zero bytes after the end of the gzip data are padding and do not make the guide
        // unreadable. The digest below is that of the XML alone, so the padding leaves no trace in
        // it.
        m_panel->setBody(QStringLiteral("xmltv.php"), gzipCompress(guideWith(30)) + QByteArray(100, '\0'),
                         "application/gzip");
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(0));
        QVERIFY2(run.failed.isEmpty(), qPrintable(run.lastFailure()));
        QCOMPARE(storedGuide().second, 30);
        QCOMPARE(meta("epg_content_hash"), sha256(guideWith(30)));
    }

    // 12000 programmes report in steps of 5000; a cancel during the inserts
    // rolls back to the previous guide with the status "none".
    void progressAndCancelDuringInsert()
    {
        Run run(m_db->filePath());
        m_panel->setBody(QStringLiteral("xmltv.php"), guideWith(12000), "application/xml");
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(0, 30000));
        QVERIFY2(run.failed.isEmpty(), qPrintable(run.lastFailure()));
        QList<QPair<int, int>> steps;
        for (const auto &args : std::as_const(run.saved))
            steps.append({args.at(0).toInt(), args.at(1).toInt()});
        // One report before the first row, one after every 5000, and a last one for the remaining
        // 2000. The total is known from the start because the document has been read before the
        // inserts begin.
        const QList<QPair<int, int>> expected = {{0, 12000}, {5000, 12000}, {10000, 12000}, {12000, 12000}};
        QCOMPARE(steps, expected);
        const auto before = storedGuide();
        QCOMPARE(before.second, 12000);

        // The same number of programmes a day later: both the content and the first start differ,
        // so a replacement that slipped through would show in storedGuide.
        m_panel->setBody(QStringLiteral("xmltv.php"), guideWith(12000, 1767225600 + 86400), "application/xml");
        // Worker and test share a thread, so the slot runs inside the report, between two batches
        // of inserts. It lets the report of 0 pass and raises the flag at 5000, when there are
        // rows to roll back. The flag alone is enough here, with no call to cancelInFlight.
        connect(run.worker.get(), &guide::EpgWorker::saveProgress, this, [&run](int done) {
            if (done >= 5000)
                run.cancel->store(true);
        });
        m_db->setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(1, 30000));
        QCOMPARE(run.canceled.size(), 1);
        // Compares the first start and the count at once. The count would be 12000 either way, so
        // it is the start that tells the old guide from the new one.
        QCOMPARE(storedGuide(), before);
        QCOMPARE(meta("epg_status"), QStringLiteral("none"));
    }

    // A transfer that stalls halfway, cancelled and shut down.
    void cancelMidDownload()
    {
        Run run(m_db->filePath());
        storeFirstGuide(run);
        const QString hash = meta("epg_content_hash");
        const QString length = meta("epg_content_length");
        m_panel->setResponse(QStringLiteral("xmltv.php"),
                             HttpResponse::ok(guideWith(2000), "application/xml").withDrip(4096, 20));
        m_db->setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
        QSignalSpy progress(run.worker.get(), &guide::EpgWorker::progress);
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        // Waits until bytes have arrived, so the cancel hits a running transfer and not one that
        // is still connecting. The dripped answer leaves the time for it.
        QTRY_VERIFY(!progress.isEmpty() && progress.last().at(0).toLongLong() > 0);
        QCOMPARE(meta("epg_status"), QStringLiteral("in_progress"));
        // A second check meanwhile finds the download running and does nothing.
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        // One request for the first guide and one for the running download. The second check has
        // added none.
        QCOMPARE(m_panel->server().requestsTo(QStringLiteral("/xmltv.php")).size(), 2);

        // A cancel takes both steps here: the flag, which the worker also checks while storing,
        // and the call that deals with the open transfer.
        run.cancel->store(true);
        run.worker->cancelInFlight();
        QVERIFY(run.waitOutcome(1));
        QCOMPARE(run.canceled.size(), 1);
        // A cancel leaves "none" and not the earlier "failed", even though a guide is still
        // stored; the next line shows that guide untouched.
        QCOMPARE(meta("epg_status"), QStringLiteral("none"));
        verifyFirstGuideKept(hash, length);
    }

    // Shutdown aborts silently and puts the status back: the next start finds
    // nothing to clean and the stored guide survives.
    void shutdownMidDownload()
    {
        const QString dbPath = m_db->filePath();
        QString hash;
        {
            Run run(dbPath);
            storeFirstGuide(run);
            hash = meta("epg_content_hash");
            m_panel->setResponse(QStringLiteral("xmltv.php"),
                                 HttpResponse::ok(guideWith(2000), "application/xml").withDrip(4096, 20));
            // An old time and a length that matches nothing bring on a download without touching
            // the status. It has to stay "complete" here, where other cases write "failed",
            // because shutdown is expected to put exactly that value back.
            m_db->setMeta(QStringLiteral("epg_last_updated_at"), QStringLiteral("1"));
            m_db->setMeta(QStringLiteral("epg_content_length"), QStringLiteral("5"));
            QSignalSpy progress(run.worker.get(), &guide::EpgWorker::progress);
            run.worker->checkAndFetch(guideUrl(), kSignature, 60);
            QTRY_VERIFY(!progress.isEmpty() && progress.last().at(0).toLongLong() > 0);
            QCOMPARE(meta("epg_status"), QStringLiteral("in_progress"));
            run.cancel->store(true);
            run.worker->shutdown();
            // Delivers whatever may still be queued, so a canceled or failed sent late would be
            // counted by the check below.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCOMPARE(run.outcomes(), qsizetype(1)); // no canceled, no failed
        }
        QCOMPARE(meta("epg_status"), QStringLiteral("complete"));
        // The first Run has been destroyed by now, so this worker opens the store as a new start
        // of the program would. With the status back at "complete", cleanIfDirty finds no sign of
        // an interrupted run.
        Run next(dbPath);
        next.worker->cleanIfDirty();
        QCOMPARE(storedGuide().second, kDefaultProgrammes);
        QCOMPARE(meta("epg_content_hash"), hash);
    }

    void killedMidRun_data()
    {
        QTest::addColumn<QByteArray>("stage");
        QTest::newRow("while downloading") << QByteArray("download");
        QTest::newRow("while storing") << QByteArray("store");
    }

    // A process killed at either stage leaves the stored guide whole: the
    // next start removes its files and keeps the guide, and the next check
    // downloads again.
    void killedMidRun()
    {
        QFETCH(QByteArray, stage);
        {
            // The scope ends the first worker before the child opens the same database.
            Run run(m_db->filePath());
            storeFirstGuide(run);
        }
        const auto [hash, length] = storedRecord();
        HttpResponse body = HttpResponse::ok(guideWith(12000, 1767225600 + 86400), "application/xml");
        // Dripping is wanted only where the child must be caught in mid-transfer. For the storing
        // stage the body comes at once, so the child soon reaches the inserts.
        if (stage == "download")
            body.withDrip(4096, 20);
        m_panel->setResponse(QStringLiteral("xmltv.php"), body);
        m_db->setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));

        QProcess child;
        // The child's error output goes straight to the test's own, where it can be read, while
        // its standard output stays in the pipe for the wait below.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable again. With the program name these make the five arguments
        // main looks for: the flag, the stage, the database path and the address.
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kChildArgument), QString::fromLatin1(stage), m_db->filePath(), guideUrl()});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // The word may arrive in pieces, so the output is collected over the repeated tries. If
        // the child finishes or fails before it stalls, the word never comes and the wait runs
        // out.
        QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains("stalled"), 30000);
        QVERIFY(!spools().isEmpty());
        child.kill();
        QVERIFY(child.waitForFinished());
        // The child was ended by the signal and had no chance to tidy up. The status below still
        // says "in_progress", which is the mark the next start works from.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(meta("epg_status"), QStringLiteral("in_progress"));
        // The next start sweeps the files of the killed download, and only them.
        const QString folder = QFileInfo(m_db->filePath()).absolutePath();
        // The name contains ".guide-" but does not begin like the database's files. Removing it
        // afterwards succeeds only if the sweep has left it alone.
        QFile other(folder + QStringLiteral("/notes.guide-kept"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        QCOMPARE(guide::EpgWorker::removeLeftoverDownloads(folder), 2); // the spool and its row file
        QCOMPARE(spools(), QStringList());
        QVERIFY(QFile::exists(m_db->filePath()));
        QVERIFY(other.remove());

        Run next(m_db->filePath());
        next.worker->cleanIfDirty();
        verifyFirstGuideKept(hash, length);
        QCOMPARE(spools(), QStringList());
        // An interrupted run over a stored guide becomes "failed" with a text, and the guide
        // stays. interruptedFirstDownload shows the other branch: with nothing stored the status
        // goes back to "none". Being "failed" also lets the check below download again, though the
        // stored guide is recent.
        QCOMPARE(meta("epg_status"), QStringLiteral("failed"));
        QVERIFY(!meta("epg_last_error").isEmpty());
        QCOMPARE(next.windows.size(), 1);

        m_panel->setResponse(QStringLiteral("xmltv.php"), HttpResponse::ok(guideWith(20), "application/xml"));
        next.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(next.waitOutcome(0));
        QVERIFY2(next.failed.isEmpty(), qPrintable(next.lastFailure()));
        // A complete guide replaces the stored one even when it is smaller, here 20 programmes
        // after 60. The rule that the larger guide wins applies only to documents read with an
        // error.
        QCOMPARE(storedGuide().second, 20);
    }

    // Nothing stored before the interrupted download: nothing to keep.
    void interruptedFirstDownload()
    {
        // Imitates a process that was killed during its first download: the mark is there, but no
        // guide.
        m_db->setMeta(QStringLiteral("epg_status"), QStringLiteral("in_progress"));
        Run next(m_db->filePath());
        next.worker->cleanIfDirty();
        QCOMPARE(meta("epg_status"), QStringLiteral("none"));
        QCOMPARE(storedGuide().second, 0);
    }

    void fullDisk_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("gets"); // GET requests sent
        // The worker keeps this much of the disk free. With half of it available, the download is
        // refused before a request is sent, hence 0; with a little more than the reserve, the
        // request goes out and the refusal comes afterwards, hence 1.
        const qint64 reserve = guide::EpgWorker::kFreeSpaceReserveBytes;
        QTest::newRow("no room to download") << reserve / 2 << 0;
        // Room for the document, not for storing it beside the stored guide.
        QTest::newRow("no room to store") << reserve + (qint64(1) << 20) << 1;
    }

    // A disk without room refuses the download with words saying so, before
    // the disk fills: the stored guide stays and nothing is left behind.
    void fullDisk()
    {
        QFETCH(qint64, free);
        QFETCH(int, gets);
        Run run(m_db->filePath());
        storeFirstGuide(run);
        const auto [hash, length] = storedRecord();
        m_panel->setBody(QStringLiteral("xmltv.php"), guideWith(12000, 1767225600 + 86400), "application/xml");
        // The first guide's request is dropped from the record, so the count below belongs to the
        // refused attempt alone.
        m_panel->server().clearRequests();
        QStringList asked;
        // Replaces the real disk query with a fixed answer and notes which folder was asked about.
        // It must be the database's own folder, since that is where the download is spooled.
        run.worker->setFreeSpaceQuery([&asked, free](const QString &folder) {
            asked << folder;
            return free;
        });
        m_db->setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(1));
        QCOMPARE(run.failed.size(), 1);
        QVERIFY2(run.lastFailure().startsWith(QStringLiteral("The disk is full")), qPrintable(run.lastFailure()));
        QCOMPARE(m_panel->server().requestsTo(QStringLiteral("/xmltv.php")).size(), gets);
        QCOMPARE(asked.first(), QFileInfo(m_db->filePath()).absolutePath());
        verifyFirstGuideKept(hash, length);
        QCOMPARE(meta("epg_last_error"), run.lastFailure());
        QCOMPARE(spools(), QStringList());
    }

    // A first open that fails (the folder is not there yet) leaves nothing
    // half-made: the open that succeeds later gets the store's settings.
    void reopenAfterFailedOpen()
    {
        // Declared before the Run, so the folder is removed only after the worker has closed its
        // database in it.
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/later");
        Run run(folder + QStringLiteral("/guide.sqlite"));
        run.worker->cleanIfDirty();
        // SQLite does not create missing folders, so the open fails. No table is sent, not even an
        // empty one, because nothing could be read.
        QCOMPARE(run.windows.size(), 0);
        QVERIFY(QDir().mkpath(folder));
        run.worker->refreshOnAir(0);
        QCOMPARE(run.windows.size(), 1);
        QString name;
        // Looks up the worker's own connection by its name prefix and its file, since connections
        // to other databases may be registered too. The false keeps the lookup from opening a
        // connection itself.
        for (const QString &connection : QSqlDatabase::connectionNames()) {
            if (connection.startsWith(QLatin1String(storage::PlaylistDb::kEpgWorkerPrefix))
                && QSqlDatabase::database(connection, false).databaseName().startsWith(folder))
                name = connection;
        }
        QVERIFY(!name.isEmpty());
        QSqlQuery q(QSqlDatabase::database(name, false));
        const auto pragma = [&q](const char *what) {
            return q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(what))) && q.next() ? q.value(0).toString()
                                                                                          : QString();
        };
        // The journal mode is kept in the database file, but foreign_keys and synchronous belong
        // to a single connection. That is why they are read through the worker's connection and
        // not a new one. A synchronous value of 1 is NORMAL; a query that fails gives an empty
        // string and so fails the comparison.
        QCOMPARE(pragma("journal_mode"), QStringLiteral("wal"));
        QCOMPARE(pragma("foreign_keys"), QStringLiteral("1"));
        QCOMPARE(pragma("synchronous"), QStringLiteral("1"));
        q.finish();
    }

    void sourceChangeDiscardsFirst()
    {
        Run run(m_db->filePath());
        storeFirstGuide(run);
        const QString external = QStringLiteral("external|") + guideUrl();
        m_panel->setBody(QStringLiteral("xmltv.php"), guideWith(20), "application/xml");
        // The address is the same and the guide is fresh, and the status has not been touched as
        // in other cases. The different signature alone must bring on the download, and the
        // smaller guide then replaces the first one.
        run.worker->checkAndFetch(guideUrl(), external, 3600);
        QVERIFY(run.waitOutcome(1));
        QCOMPARE(run.completed.last().at(0).toBool(), true);
        QCOMPARE(storedGuide().second, 20);
        QCOMPARE(meta("epg_source_signature"), external);
    }

    void sizeLimits()
    {
        {
            Run run(m_db->filePath());
            // The first limit is for bytes received and the second for bytes after unpacking. At
            // 1000 bytes even the default guide of 60 programmes is too large to download.
            run.worker->setLimits(1000, guide::EpgWorker::kDefaultMaxInflatedBytes);
            run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
            QVERIFY(run.waitOutcome(0));
            QVERIFY2(run.lastFailure().contains(QStringLiteral("larger than")), qPrintable(run.lastFailure()));
            QCOMPARE(spools(), QStringList());
        }
        {
            // 64 MiB of blanks inside a guide, a few kilobytes on the wire.
            Run run(m_db->filePath());
            // The other way round: the download limit is generous, so only the unpacked size can
            // stop this body. 1 << 20 bytes is the "1.0 MB" of the message.
            run.worker->setLimits(guide::EpgWorker::kDefaultMaxDownloadBytes, 1 << 20);
            m_panel->setBody(QStringLiteral("xmltv.php"), gzipCompress("<tv>" + QByteArray(64 << 20, ' ') + "</tv>"),
                             "application/gzip");
            run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
            QVERIFY(run.waitOutcome(0));
            // The limit as the program writes sizes, not a count of bytes.
            QCOMPARE(run.lastFailure(), QStringLiteral("The program guide is larger than 1.0 MB once unpacked."));
            QCOMPARE(meta("epg_status"), QStringLiteral("failed"));
            // A refused download leaves nothing on disk: a guide that keeps
            // failing must not fill it a spool at a time.
            QCOMPARE(spools(), QStringList());
        }
    }

    void invalidAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("ftp") << "ftp://127.0.0.1/guide.xml";
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("no scheme") << "guide.xml";
    }

    void invalidAddress()
    {
        QFETCH(QString, url);
        Run run(m_db->filePath());
        run.worker->checkAndFetch(url, kSignature, 3600);
        // Checked without waiting, because the address is refused within the call itself. The
        // status and text are recorded as for other failures, and the panel sees no request.
        QCOMPARE(run.failed.size(), 1);
        QCOMPARE(run.lastFailure(), QStringLiteral("Invalid EPG URL."));
        QCOMPARE(meta("epg_status"), QStringLiteral("failed"));
        QCOMPARE(m_panel->server().requestCount(), 0);
    }

    // The on-air table gives the store's all-channels answer at every moment it covers.
    // Every stored row is the programme as read, NULLs included, across
    // full multi-row statements and the single-row remainder.
    void storedRowsAreTheParsedRows()
    {
        Run run(m_db->filePath());
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><tv>";
        // The remainders mix the optional parts. Programme 65 starts at 01:05 with offset +0100
        // (65 % 3 is 2), has a stop (65 % 4 is 1), no title element (65 is a multiple of 5 but not
        // of 10) and a description (65 is odd). The apostrophe in the channel name would break a
        // statement that pasted values into its text.
        for (int i = 0; i < 123; ++i) {
            const QByteArray n = QByteArray::number(i);
            xml += "<programme channel=\"ch'" + QByteArray::number(i % 7) + "\" start=\"20260101"
                   + QByteArray::number(i / 60).rightJustified(2, '0') + QByteArray::number(i % 60).rightJustified(2, '0')
                   + "00" + (i % 3 ? " +0100" : "") + "\"";
            // 23:00 at offset -0230 is 01:30 UTC on the next day, so a half-hour offset that
            // crosses midnight is covered too.
            if (i % 4)
                xml += " stop=\"20260101230000 -0230\"";
            xml += ">";
            // Three kinds of title: blank, missing, and one with a two-byte and a four-byte UTF-8
            // character.
            if (i % 10 == 0)
                xml += "<title>   </title>"; // empty after trimming: stored as NULL
            else if (i % 5)
                xml += "<title>Caf\xc3\xa9 \xf0\x9f\x93\xba " + n + "</title>";
            if (i % 2)
                xml += "<desc>Line &amp; \"quoted\" " + n + "</desc>";
            xml += "</programme>";
        }
        xml += "</tv>";
        // The worker's result is measured against the parser's own. This case is about storing
        // rows faithfully; whether the parser reads a document correctly is not judged here.
        const guide::XmltvParseResult parsed = guide::parseXmltv(xml, {});
        QCOMPARE(parsed.programmes.size(), 123);
        m_panel->setBody(QStringLiteral("xmltv.php"), xml, "application/xml");
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(0));
        QVERIFY2(run.failed.isEmpty(), qPrintable(run.lastFailure()));

        QSqlQuery q(QSqlDatabase::database(m_db->connectionName()));
        // Ordering by id gives the order of insertion, so row i can be compared with programme i.
        // The typeof columns catch a time stored as text, which toLongLong would convert without a
        // sign of it.
        QVERIFY(q.exec(QStringLiteral("SELECT channel_id, start_utc, stop_utc, title, description, typeof(start_utc), "
                                      "typeof(stop_utc) FROM epg_programmes ORDER BY id")));
        qsizetype i = 0;
        for (; q.next(); ++i) {
            // Guards the at() below against surplus rows. Missing rows are caught after the loop,
            // where i must equal the number of programmes.
            QVERIFY(i < parsed.programmes.size());
            const storage::EpgProgrammeRow &row = parsed.programmes.at(i);
            QCOMPARE(q.value(0).toString(), row.channelId);
            QCOMPARE(q.value(1).toLongLong(), row.startUtc);
            QCOMPARE(q.value(5).toString(), QStringLiteral("integer"));
            QCOMPARE(q.value(2).isNull(), !row.stopUtc);
            QCOMPARE(q.value(6).toString(), row.stopUtc ? QStringLiteral("integer") : QStringLiteral("null"));
            if (row.stopUtc)
                QCOMPARE(q.value(2).toLongLong(), *row.stopUtc);
            // An empty title must be stored as NULL and not as an empty string. Read back, both
            // give an empty QString, so the next line alone could not tell them apart.
            QCOMPARE(q.value(3).isNull(), row.title.isEmpty());
            QCOMPARE(q.value(3).toString(), row.title);
            QCOMPARE(q.value(4).isNull(), !row.description);
            QCOMPARE(q.value(4).toString(), row.description.value_or(QString()));
        }
        QCOMPARE(i, parsed.programmes.size());
        // The store's own reads see them too.
        const auto day = m_db->programmesFor(QStringLiteral("ch'1"), 1767225600 - 86400, 1767225600 + 86400);
        // Programmes 1, 8, 15 up to 120 are on this channel, which makes 18. The range begins a
        // day early because of the offsets: programme 1 starts at 00:01 +0100, which is still 31
        // December in UTC.
        QCOMPARE(day.size(), 18);
    }

    // A replacement keeps some indexes up to date as it inserts and builds
    // the others again: afterwards the file has the same indexes, each one
    // matching the table, for a guide whose channels and times are mixed.
    void replacementKeepsEveryIndex()
    {
        Run run(m_db->filePath());
        storeFirstGuide(run);
        QSqlQuery q(QSqlDatabase::database(m_db->connectionName()));
        // Joins the name and definition of each index into one text, so a single comparison finds
        // an index that is missing, added or defined differently.
        const QString indexes = QStringLiteral(
            "SELECT group_concat(name || ':' || sql, '|') FROM (SELECT name, sql FROM sqlite_master "
            "WHERE type = 'index' AND tbl_name = 'epg_programmes' ORDER BY name)");
        QVERIFY(q.exec(indexes) && q.next());
        const QString before = q.value(0).toString();
        // Makes sure the comparison means something: the table has an index on the channel and a
        // partial one, with a WHERE clause, before the replacement.
        QVERIFY(before.contains(QStringLiteral("channel_id")) && before.contains(QStringLiteral("WHERE")));
        // Ends the read, so the test's connection does not hold the database while the worker
        // replaces the guide.
        q.finish();

        QByteArray xml = "<tv>";
        for (int i = 0; i < 400; ++i) {
            const int channel = (i * 7) % 13;
            // 37 and 400 have no common factor, so each of the 400 ten-minute slots is used once,
            // but out of order: programme 1 gets slot 37 and programme 11 gets slot 7 (407 % 400).
            const qint64 start = 1767225600 + qint64((i * 37) % 400) * 600;
            xml += "<programme channel=\"c" + QByteArray::number(channel) + "\" start=\""
                   + QDateTime::fromSecsSinceEpoch(start, QTimeZone::utc()).toString(u"yyyyMMddHHmmss"_s).toLatin1()
                   + " +0000\"";
            // Every ninth programme has no stop; the others last one to five slots.
            if (i % 9)
                xml += " stop=\""
                       + QDateTime::fromSecsSinceEpoch(start + 600 * (1 + i % 5), QTimeZone::utc())
                             .toString(u"yyyyMMddHHmmss"_s)
                             .toLatin1()
                       + " +0000\"";
            xml += "><title>P" + QByteArray::number(i) + "</title></programme>";
        }
        xml += "</tv>";
        m_panel->setBody(QStringLiteral("xmltv.php"), xml, "application/xml");
        const qsizetype outcomes = run.outcomes();
        run.worker->forceFetch(guideUrl(), kSignature);
        QVERIFY(run.waitOutcome(outcomes));
        QVERIFY2(run.failed.isEmpty(), qPrintable(run.lastFailure()));
        QCOMPARE(run.completed.size(), 2);
        QCOMPARE(storedGuide().second, 400);

        QVERIFY(q.exec(indexes) && q.next());
        QCOMPARE(q.value(0).toString(), before);
        q.finish();
        // Checks, among other things, that the entries of every index agree with the table. It
        // answers with a single row "ok", or else with a row for each problem, hence the check
        // that no second row follows.
        QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        QVERIFY(!q.next());
    }

    // The worker announces a new guide before its log is copied into the
    // file. A commit on another connection in between (the GUI's, here with
    // its automatic checkpoint at every page) must not be the one that copies
    // the whole guide on its thread; the worker does, right after.
    void otherCommitsBeforeTheCheckpointCopyNoGuide()
    {
        Run run(m_db->filePath());
        m_panel->setBody(QStringLiteral("xmltv.php"), guideWith(3000), "application/xml");
        QSqlDatabase gui = QSqlDatabase::database(m_db->connectionName());
        QSqlQuery q(gui);
        // With this setting, a commit on the connection tries to copy the log into the file as
        // soon as the log holds a page. It stands for the least favourable moment at which the GUI
        // could write.
        QVERIFY(q.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 1")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"))); // only the guide left to copy
        q.finish();
        // Measures the main database file alone. Pages still waiting in the log are not included,
        // so growth means that a checkpoint has copied them.
        const auto fileSize = [this] { return QFileInfo(m_db->filePath()).size(); };
        qint64 beforeCommit = -1;
        qint64 afterCommit = -1;
        // Runs inside the worker's signal, before the worker can go on to its own checkpoint, so
        // the insert falls exactly in the gap. If the insert fails, afterCommit stays at -1 and
        // the comparison below fails.
        connect(run.worker.get(), &guide::EpgWorker::completed, this, [&](bool changed) {
            if (!changed)
                return;
            beforeCommit = fileSize();
            QSqlQuery write(gui);
            if (write.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('other_writer', 'x')")))
                afterCommit = fileSize();
        }, Qt::DirectConnection);
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(0));
        QVERIFY2(run.failed.isEmpty(), qPrintable(run.lastFailure()));
        QCOMPARE(storedGuide().second, 3000);
        QVERIFY(beforeCommit > 0);
        // The commit would have copied the whole guide if that had been possible, and the file
        // would have grown. An equal size shows that the work was left to the worker.
        QCOMPARE(afterCommit, beforeCommit);
        // The worker's own checkpoint put the guide into the file.
        QVERIFY2(fileSize() > beforeCommit + 100 * 1024, qPrintable(QString::number(fileSize() - beforeCommit)));
        // Puts back SQLite's default for this connection.
        QVERIFY(q.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 1000")));
    }

    void onAirWindowMatchesTheStore()
    {
        Run run(m_db->filePath());
        const qint64 base = 1767225600;
        QByteArray xml = "<tv>";
        // Overlaps, an open-ended programme, back-to-back boundaries, a long one.
        const char *rows[] = {
            R"(<programme channel="a" start="20260101000000 +0000" stop="20260101020000 +0000"><title>A1</title></programme>)",
            R"(<programme channel="a" start="20260101010000 +0000" stop="20260101013000 +0000"><title>A2</title></programme>)",
            R"(<programme channel="a" start="20260101020000 +0000" stop="20260101030000 +0000"><title>A3</title></programme>)",
            R"(<programme channel="b" start="20251231000000 +0000"><title>B open</title></programme>)",
            R"(<programme channel="b" start="20260101013000 +0000" stop="20260101023000 +0000"><title>B1</title></programme>)",
            R"(<programme channel="c" start="20251225000000 +0000" stop="20260102000000 +0000"><title>C long</title></programme>)",
            R"(<programme channel="d" start="20260101050000 +0000" stop="20260101060000 +0000"><title>D later</title></programme>)",
        };
        for (const char *row : rows)
            xml += row;
        m_panel->setBody(QStringLiteral("xmltv.php"), xml + "</tv>", "application/xml");
        run.worker->checkAndFetch(guideUrl(), kSignature, 3600);
        QVERIFY(run.waitOutcome(0));
        // Asks for a window that begins at a fixed time within the test guide, whatever the clock
        // says. The last window received is therefore the one examined.
        run.worker->refreshOnAir(base + 1800);
        guide::OnAirTable table;
        table.reset(run.windows.last().at(0).value<guide::OnAirWindow>());
        // Steps of 15 minutes land exactly on the starts and stops of the guide, for example
        // 02:00, where A1 ends and A3 begins. The end of the window is not part of it.
        for (qint64 t = base + 1800; t < base + 1800 + guide::EpgWorker::kOnAirWindowSecs; t += 900) {
            const auto kept = table.currentForAllChannels(t);
            QVERIFY(kept);
            const auto stored = m_db->currentProgrammesForAllChannels(t);
            // Equal numbers of channels, and below a matching title for each stored one, together
            // mean that the table has neither lost nor added a channel.
            QCOMPARE(kept->keys().size(), stored.keys().size());
            for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
                QCOMPARE(kept->value(it.key()).title, it.value().title);
                QCOMPARE(kept->value(it.key()).startUtc, it.value().startUtc);
            }
        }
        // Overlapping entries: the later start is the one on air, as in the store.
        QCOMPARE(table.currentForAllChannels(base + 4500)->value(QStringLiteral("a")).title, QStringLiteral("A2"));
        // 6300 seconds is 01:45. A2 ended at 01:30 and A1 runs until 02:00, so the earlier
        // programme is on air again.
        QCOMPARE(table.currentForAllChannels(base + 6300)->value(QStringLiteral("a")).title, QStringLiteral("A1"));
        // At the same moment B1, begun at 01:30, takes precedence over the open-ended programme
        // from the day before.
        QCOMPARE(table.currentForAllChannels(base + 6300)->value(QStringLiteral("b")).title, QStringLiteral("B1"));
        // Outside its window the table gives no answer at all, which differs from an empty answer
        // saying that nothing is on. The caller can then turn to the store.
        QVERIFY(!table.currentForAllChannels(base));
        QVERIFY(!table.currentForAllChannels(base + 1800 + guide::EpgWorker::kOnAirWindowSecs));
    }

    // The kept table's now and next agree with the store's two reads for every
    // channel at every moment of the window, the awkward guides included.
    void nowNextMatchesTheStore()
    {
        const qint64 base = 1767225600;
        const qint64 h = 3600;
        struct P {
            const char *channel;
            qint64 start;
            std::optional<qint64> stop;
            const char *title;
        };
        const P programmes[] = {
            {"a", base, base + 2 * h, "A1"},              // overlapped by A2
            {"a", base + h, base + h + 1800, "A2"},
            {"a", base + 2 * h, base + 3 * h, "A3"},      // back to back with A1
            {"b", base - 24 * h, std::nullopt, "B open"}, // open-ended since yesterday
            {"b", base + 3 * h, base + 4 * h, "B1"},
            {"c", base - 5 * 24 * h, base + 2 * 24 * h, "C long"},
            {"c", base + 30 * h, base + 31 * h, "C far"},   // next only beyond the window
            {"d", base + 10 * h, base + 11 * h, "D later"}, // nothing before it
            {"e", base + 2 * h, base - h, "E backwards"},   // stops before the window starts
            {"e", base + 3 * h, base + 4 * h, "E after"},
            {"f", base + h, base + 2 * h, "F one"},         // two at one start
            {"f", base + h, base + 2 * h, "F two"},
            {"g", base - 2 * h, base - h, "G over"},        // all in the past
        };
        // The rows are written straight into the table, so the store and the window work from
        // exactly these values, including the stop that lies before its start.
        QSqlQuery insert(QSqlDatabase::database(m_db->connectionName()));
        QVERIFY(insert.prepare(QStringLiteral(
            "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, ?)")));
        for (const P &p : programmes) {
            insert.addBindValue(QString::fromLatin1(p.channel));
            insert.addBindValue(p.start);
            // A missing stop is bound as a typed null, which the store reads as open-ended.
            insert.addBindValue(p.stop ? QVariant(*p.stop) : QVariant(QMetaType(QMetaType::LongLong)));
            insert.addBindValue(QString::fromLatin1(p.title));
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        }

        Run run(m_db->filePath());
        run.worker->refreshOnAir(base);
        QCOMPARE(run.windows.size(), 1);
        guide::OnAirTable table;
        table.reset(run.windows.last().at(0).value<guide::OnAirWindow>());
        // The last name has no rows. The table must still answer for it within the window, with
        // neither a now nor a next.
        const QString channels[] = {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"none"_s};
        const auto title = [](const std::optional<storage::EpgProgrammeRow> &row) {
            return row ? row->title : u"-"_s;
        };
        for (qint64 t = base; t < base + guide::EpgWorker::kOnAirWindowSecs; t += 900) {
            for (const QString &channel : channels) {
                const std::optional<guide::NowNext> kept = table.nowNextFor(channel, t);
                QVERIFY(kept);
                const QString at = u"%1 at +%2 min"_s.arg(channel).arg((t - base) / 60);
                const auto storedNow = m_db->currentProgrammeFor(channel, t);
                const auto storedNext = m_db->nextProgrammeFor(channel, t);
                QCOMPARE(kept->now.has_value(), storedNow.has_value());
                // The comparison above has established that both sides have a programme or neither
                // has, so the dereferences are reached only when both exist.
                QVERIFY2(!kept->now || kept->now->startUtc == storedNow->startUtc, qPrintable(at));
                // Of two at one start either may be answered, as in the store.
                if (channel != u"f"_s)
                    QVERIFY2(title(kept->now) == title(storedNow), qPrintable(at + u" now "_s + title(kept->now)));
                QCOMPARE(kept->next.has_value(), storedNext.has_value());
                QVERIFY2(!kept->next || kept->next->startUtc == storedNext->startUtc, qPrintable(at));
                if (channel != u"f"_s)
                    QVERIFY2(title(kept->next) == title(storedNext), qPrintable(at + u" next "_s + title(kept->next)));
            }
        }
        // The next programme is found although it starts 30 hours after the base: the window
        // limits the moments that may be asked about, not how far ahead the answer may lie.
        QCOMPARE(title(table.nowNextFor(u"c"_s, base + h)->next), u"C far"_s);
        // What comes next is decided by the start alone. This programme starts at two hours, so it
        // is next at one hour, even though its stop lies before the window.
        QCOMPARE(title(table.nowNextFor(u"e"_s, base + h)->next), u"E backwards"_s);
        QVERIFY(!table.nowNextFor(u"a"_s, base - 1));
        QVERIFY(!table.nowNextFor(u"a"_s, base + guide::EpgWorker::kOnAirWindowSecs));
    }
};

// The child of killedMidRun: downloads the guide into the given store and
// stops dead at the given stage, to be killed there.
int runStallingChild(const QByteArray &stage, const QString &dbPath, const QString &url)
{
    // Runs in the child process with a worker and a cancel flag of its own; nobody raises that
    // flag. The playlist key is the one the parent uses for the same store.
    guide::EpgWorker worker;
    worker.setDatabasePath(dbPath);
    worker.setPlaylistKey(QStringLiteral("guidetest"));
    worker.setCancelFlag(std::make_shared<std::atomic_bool>(false));
    // Stops the process inside the worker's signal, so the worker is caught between two steps with
    // its files and any transaction still open. The flush is needed because output to a pipe is
    // buffered and the parent waits for the word. pause returns after a handled signal, hence the
    // loop.
    const auto stall = [] {
        std::fputs("stalled\n", stdout);
        std::fflush(stdout);
        for (;;)
            pause();
    };
    if (stage == "download")
        QObject::connect(&worker, &guide::EpgWorker::progress, &worker, [stall](qlonglong received) {
            // A report of 0 bytes is passed over, so the spool has begun to receive data when the
            // process stops.
            if (received > 0)
                stall();
        });
    else
        QObject::connect(&worker, &guide::EpgWorker::saveProgress, &worker, [stall](int done) {
            // The first report of this stage is 0 of 12000. Waiting for the next one, at 5000,
            // means that rows have been inserted but not committed when the parent kills the
            // process.
            if (done > 0)
                stall();
        });
    // If the worker reaches an end without stalling, the child exits and never prints its word,
    // and the parent's wait fails. The two codes tell success from failure.
    QObject::connect(&worker, &guide::EpgWorker::completed, qApp, [] { QCoreApplication::exit(1); });
    QObject::connect(&worker, &guide::EpgWorker::failed, qApp, [] { QCoreApplication::exit(2); });
    worker.checkAndFetch(url, kSignature, 3600);
    return QCoreApplication::exec();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Decided before QTest sees the arguments, since it would not know the child's flag. A
    // written-out main is needed because one executable plays both parts.
    if (argc == 5 && qstrcmp(argv[1], kChildArgument) == 0)
        return runStallingChild(argv[2], QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    TestEpgWorker test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_epgworker.moc"

/*
 * Checks how XMLTV text becomes programme rows and times. Documents go through guide::parseXmltv()
 * in one call or through an XmltvReader fed in pieces, and the size of the pieces must not change
 * the result. The reader hands rows to a callback as it goes, so those before a fault are kept;
 * finish() then settles whether the body was complete, cut short or faulty. Single times go
 * through a direct parser, a QDateTime reference and a zone cache, whose answers must agree.
 */
#include "guide/xmltv.h"

#include "guide/private/zonecache.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

using guide::XmltvTime;
using Status = guide::XmltvTime::Status;

namespace {

// 17:30 UTC on 31 January 2024, which is 18:30 at +0100; most of the times below are this moment
// written differently.
constexpr qint64 k20240131_1730Utc = 1706722200;

// Head and root tag take 43 bytes with nothing between them and the first programme; the tests
// that cut at a fixed byte count depend on that.
QByteArray document(const QByteArray &programmes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>" + programmes + "</tv>\n";
}

// Feeds the body in pieces of the given size, as a download arrives.
guide::XmltvParseResult parseInPieces(const QByteArray &body, int piece)
{
    // Declared before the reader, whose callback appends to it by reference.
    guide::XmltvParseResult result;
    guide::XmltvReader reader([&](storage::EpgProgrammeRow &&row) { result.programmes.append(std::move(row)); });
    auto state = guide::XmltvReader::State::NeedData;
    // Stops as soon as the reader no longer asks for data, so an early failure is not followed by
    // further feeding.
    for (qsizetype at = 0; at < body.size() && state == guide::XmltvReader::State::NeedData; at += piece)
        state = reader.feed(body.mid(at, piece));
    // finish() is called only when the reader still waits for data; an end reached during feeding
    // keeps its state.
    if (state == guide::XmltvReader::State::NeedData)
        state = reader.finish();
    // A cancelled reading is not an error, so Cancelled is left out here.
    result.hasError = state == guide::XmltvReader::State::Failed || state == guide::XmltvReader::State::TokenTooLong;
    result.error = reader.errorString();
    result.timezoneLessCount = reader.timezoneLessCount();
    result.unparseableCount = reader.unparseableCount();
    result.missingChannelCount = reader.missingChannelCount();
    return result;
}

QString publicFixtures()
{
    // The directory is a macro that the build has to define; the tests using it skip themselves
    // when a file is not there.
    return QStringLiteral(ORVANTO_PUBLIC_FIXTURES);
}

} // namespace

class TestXmltv : public QObject {
    Q_OBJECT

private slots:
    // For unparseable rows the last column is a mere filler: times() then checks that no time is
    // given at all, not that it is zero.
    void times_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("utc");
        const int ok = int(Status::Ok);
        const int noZone = int(Status::NoTimeZone);
        const int bad = int(Status::Unparseable);
        QTest::newRow("+0100") << "20240131183000 +0100" << ok << k20240131_1730Utc;
        // 18:30 at five hours behind UTC is 23:30 UTC, six hours after the reference moment.
        QTest::newRow("-0500") << "20240131183000 -0500" << ok << k20240131_1730Utc + 6 * 3600;
        QTest::newRow("+0000") << "20240131173000 +0000" << ok << k20240131_1730Utc;
        QTest::newRow("-0000") << "20240131173000 -0000" << ok << k20240131_1730Utc;
        QTest::newRow("+0530") << "20240131230000 +0530" << ok << k20240131_1730Utc;
        // 07:30 on 1 February less 14 hours is 17:30 on 31 January, so the offset also carries the
        // date back over a month's end.
        QTest::newRow("widest +1400") << "20240201073000 +1400" << ok << k20240131_1730Utc;
        QTest::newRow("past the widest +1401") << "20240131183000 +1401" << bad << qint64(0);
        QTest::newRow("offset minutes 60") << "20240131183000 +0160" << bad << qint64(0);
        // Two offset digits read as whole hours, while three are refused, as the next row shows.
        QTest::newRow("truncated offset +01") << "20240131183000 +01" << ok << k20240131_1730Utc;
        QTest::newRow("truncated offset +010") << "20240131183000 +010" << bad << qint64(0);
        QTest::newRow("offset with colon") << "20240131183000 +01:00" << ok << k20240131_1730Utc;
        QTest::newRow("UTC") << "20240131173000 UTC" << ok << k20240131_1730Utc;
        QTest::newRow("Z") << "20240131173000 Z" << ok << k20240131_1730Utc;
        QTest::newRow("zone name") << "20240131183000 Europe/Paris" << ok << k20240131_1730Utc;
        QTest::newRow("unknown zone name") << "20240131183000 Mars/Phobos" << bad << qint64(0);
        // The date-time parser reads a bare abbreviation as a POSIX rule: BST comes out as UTC.
        QTest::newRow("abbreviation") << "20240131173000 BST" << ok << k20240131_1730Utc;
        // Without a zone XMLTV means UTC; a zone given but not understood is not guessed.
        QTest::newRow("no zone") << "20240131173000" << noZone << k20240131_1730Utc;
        QTest::newRow("no zone, trailing blanks") << "20240131173000  " << noZone << k20240131_1730Utc;
        QTest::newRow("no zone, leap day") << "20240229000000" << noZone << qint64(1709164800);
        // Times before 1970 are negative but valid: one hour before the epoch is -3600.
        QTest::newRow("no zone, before 1970") << "19691231230000" << noZone << qint64(-3600);
        // 354,650 days before 1970, counted with Gregorian leap years throughout; a leading zero
        // in the year is accepted.
        QTest::newRow("no zone, year 0999") << "09990101000000" << noZone << qint64(-30641760000);
        QTest::newRow("no zone, 30 February") << "20240230183000" << bad << qint64(0);
        // A zone must follow exactly one blank. Blanks with no zone after them are still accepted
        // as "no zone", as above.
        QTest::newRow("no blank before zone") << "20240131183000+0100" << bad << qint64(0);
        QTest::newRow("two blanks") << "20240131183000  +0100" << bad << qint64(0);
        QTest::newRow("trailing blank") << "20240131183000 +0100 " << bad << qint64(0);
        QTest::newRow("no seconds") << "202401311830" << bad << qint64(0);
        QTest::newRow("no seconds with zone") << "202401311830 +0100" << bad << qint64(0);
        QTest::newRow("ten digits") << "2024013118" << bad << qint64(0);
        QTest::newRow("month 13") << "20241331183000 +0100" << bad << qint64(0);
        QTest::newRow("30 February") << "20240230183000 +0100" << bad << qint64(0);
        QTest::newRow("hour 24") << "20240131243000" << bad << qint64(0);
        QTest::newRow("letters") << "2024013118300x +0100" << bad << qint64(0);
        QTest::newRow("empty") << "" << bad << qint64(0);
        QTest::newRow("leap day") << "20240229000000 +0000" << ok << qint64(1709164800);
        QTest::newRow("year 1970") << "19700101000000 +0000" << ok << qint64(0);
        QTest::newRow("before 1970") << "19691231230000 +0000" << ok << qint64(-3600);
    }

    // The direct reading and the QDateTime one must never disagree.
    void times()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(qint64, utc);
        const XmltvTime fast = guide::parseXmltvTime(text);
        const XmltvTime reference = guide::parseXmltvTimeReference(text);
        // Compared before the expected values, so a disagreement between the two parsers shows up
        // as such.
        QCOMPARE(int(fast.status), int(reference.status));
        QCOMPARE(fast.utcSecs, reference.utcSecs);
        QCOMPARE(int(fast.status), status);
        if (status == int(Status::Unparseable))
            QVERIFY(!fast.utcSecs);
        else
            QCOMPARE(fast.utcSecs, std::optional<qint64>(utc));
        // The reader's per-minute cache of zones must give the same answer.
        guide::detail::ZoneCache cache;
        // The cache is new for each row, so this checks a first lookup; namedZonesInDocuments()
        // covers repeated ones.
        const XmltvTime cached = cache.parse(text);
        QCOMPARE(int(cached.status), status);
        QCOMPARE(cached.utcSecs, fast.utcSecs);
    }

    void programmes()
    {
        // The first five programmes are accepted and the last six refused, each for its own reason
        // or combination of reasons; the counters checked below follow from that.
        const QByteArray body = document(
            "<channel id=\"a\"><display-name>A</display-name></channel>"
            "<programme start=\"20240131183000 +0100\" channel=\"a\"><title>  </title><title lang=\"en\"> Second </title>"
            "<desc>First &amp; best</desc><desc>Other</desc><category>News</category></programme>"
            "<programme start=\"20240131193000 +0100\" stop=\"20240131203000 +0100\" channel=\"a\">"
            "<sub><title>Nested</title></sub><desc>   </desc></programme>"
            "<programme start=\"20240131203000 +0100\" stop=\"20240131\" channel=\"a\"><title><![CDATA[<b>Raw</b>]]></title></programme>"
            "<programme start=\"20240131173000\" stop=\"20240131183000\" channel=\"z\"><title>UTC</title></programme>"
            "<programme start=\"20240131183000 +0100\" stop=\"20240131193000\" channel=\"z\"/>"
            "<programme start=\"20240131183000 Mars/Phobos\" channel=\"z\"/>" // a zone not understood
            "<programme start=\"20240131183000\" channel=\"\"/>"          // missing channel, zone-less
            "<programme start=\"20240131183000 +0100\" channel=\"\"/>"    // missing channel
            "<programme start=\"garbage\" channel=\"\"/>"                 // not counted anywhere
            "<programme start=\"garbage\" channel=\"b\"/>"
            "<programme channel=\"b\"><title>No start</title></programme>");
        const guide::XmltvParseResult result = guide::parseXmltv(body, {});
        QVERIFY2(!result.hasError, qPrintable(result.error));
        QCOMPARE(result.programmes.size(), 5);
        const storage::EpgProgrammeRow &first = result.programmes.at(0);
        QCOMPARE(first.channelId, QStringLiteral("a"));
        QCOMPARE(first.startUtc, k20240131_1730Utc);
        QVERIFY(!first.stopUtc);
        // The first title holds only blanks and is passed over; the next one is taken with its
        // outer blanks removed.
        QCOMPARE(first.title, QStringLiteral("Second"));
        // Of two descriptions the first with text wins, and its entity is resolved.
        QCOMPARE(first.description, std::optional<QString>(QStringLiteral("First & best")));
        const storage::EpgProgrammeRow &second = result.programmes.at(1);
        QCOMPARE(second.stopUtc, std::optional<qint64>(k20240131_1730Utc + 2 * 3600));
        // A title inside another child element does not belong to the programme.
        QVERIFY(second.title.isEmpty());
        // A description of blanks counts as absent rather than empty.
        QVERIFY(!second.description);
        const storage::EpgProgrammeRow &third = result.programmes.at(2);
        QVERIFY(!third.stopUtc); // an unreadable stop is left out, not counted
        QCOMPARE(third.title, QStringLiteral("<b>Raw</b>"));
        // No zone reads as UTC, for the start and the stop alike.
        const storage::EpgProgrammeRow &utc = result.programmes.at(3);
        QCOMPARE(utc.channelId, QStringLiteral("z"));
        QCOMPARE(utc.startUtc, k20240131_1730Utc);
        QCOMPARE(utc.stopUtc, std::optional<qint64>(k20240131_1730Utc + 3600));
        QCOMPARE(utc.title, QStringLiteral("UTC"));
        const storage::EpgProgrammeRow &mixed = result.programmes.at(4);
        QCOMPARE(mixed.startUtc, k20240131_1730Utc);
        // The start has a zone and the stop has none: 19:30 is read as UTC and not in the start's
        // zone, which gives two hours instead of one.
        QCOMPARE(mixed.stopUtc, std::optional<qint64>(k20240131_1730Utc + 2 * 3600));
        // The accepted programme of channel z without a zone and the refused one without zone and
        // channel. A stop without a zone is not counted, as the mixed programme shows.
        QCOMPARE(result.timezoneLessCount, 2);
        // Both have a readable start; one of them also lacks a zone and is counted in each of the
        // two. With a garbage start and no channel nothing is counted.
        QCOMPARE(result.missingChannelCount, 2);
        // The unknown zone, the garbage start on channel b and the programme without a start
        // attribute.
        QCOMPARE(result.unparseableCount, 3);

        // A download arrives in arbitrary pieces; the reading must not change.
        for (int piece : {1, 7, 64}) {
            // Pieces of one byte put a cut at every position, inside tags, entities and CDATA
            // alike.
            const guide::XmltvParseResult pieces = parseInPieces(body, piece);
            QCOMPARE(pieces.programmes.size(), result.programmes.size());
            for (qsizetype i = 0; i < result.programmes.size(); ++i) {
                QCOMPARE(pieces.programmes.at(i).title, result.programmes.at(i).title);
                QCOMPARE(pieces.programmes.at(i).description, result.programmes.at(i).description);
                QCOMPARE(pieces.programmes.at(i).startUtc, result.programmes.at(i).startUtc);
                QCOMPARE(pieces.programmes.at(i).stopUtc, result.programmes.at(i).stopUtc);
            }
            QCOMPARE(pieces.unparseableCount, result.unparseableCount);
            QCOMPARE(pieces.timezoneLessCount, result.timezoneLessCount);
            QVERIFY(!pieces.hasError);
        }
    }

    // Named zones are parsed once per minute and zone inside the reader; the
    // answer must stay the date-time parser's, clock changes included.
    void namedZonesInDocuments()
    {
        // 01:59:59 and 03:00:00 in Paris are one second apart on the spring change, 02:20 that day
        // does not exist, and 02:30 on 26 October happens twice. Pairs in the same minute differ
        // in their seconds, so a cached minute must still have the seconds added. One time lies
        // before 1970, where seconds are negative, and one has 60 as its seconds.
        const QStringList starts = {
            QStringLiteral("20250330015959 Europe/Paris"), QStringLiteral("20250330030000 Europe/Paris"),
            QStringLiteral("20250330030001 Europe/Paris"), QStringLiteral("20251026023015 Europe/Paris"),
            QStringLiteral("20251026023045 Europe/Paris"), QStringLiteral("20240131183007 BST"),
            QStringLiteral("20240131183059 BST"),          QStringLiteral("20250330022000 Europe/Paris"),
            QStringLiteral("19690101000030 Europe/Paris"), QStringLiteral("20240131183060 BST"),
        };
        QByteArray body = "<tv>";
        // Start and stop carry the same text, so the stop asks again for a minute and zone just
        // looked up.
        for (const QString &start : starts)
            body += "<programme channel=\"a\" start=\"" + start.toLatin1() + "\" stop=\"" + start.toLatin1() + "\"/>";
        const guide::XmltvParseResult result = guide::parseXmltv(body + "</tv>", {});
        // Programmes whose start the reference refuses must be missing from the result, so only
        // readable starts are listed.
        QList<std::optional<qint64>> expected;
        for (const QString &start : starts) {
            const XmltvTime reference = guide::parseXmltvTimeReference(start);
            if (reference.status == Status::Ok)
                expected.append(reference.utcSecs);
        }
        QCOMPARE(result.programmes.size(), expected.size());
        // Guards against a run in which nearly all starts are refused, for example without zone
        // data, and the loop below checks next to nothing.
        QVERIFY(expected.size() >= 8);
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(std::optional<qint64>(result.programmes.at(i).startUtc), expected.at(i));
            QCOMPARE(result.programmes.at(i).stopUtc, expected.at(i));
        }
    }

    void brokenDocuments_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("programmes");
        QTest::addColumn<bool>("hasError");
        const QByteArray one = "<programme start=\"20240131183000 +0100\" channel=\"a\"><title>One</title></programme>";
        // An empty body is no error here, unlike a body with text that is not a guide.
        QTest::newRow("empty body") << QByteArray() << 0 << false;
        QTest::newRow("well-formed, no programmes") << document("<channel id=\"a\"/>") << 0 << false;
        // A programme takes 82 bytes, so the first ends at 125 and the second would end at 207;
        // the cut at 200 falls inside its end tag and leaves one row.
        QTest::newRow("cut after a programme") << document(one + one).left(200) << 1 << true;
        QTest::newRow("cut before the first") << document(one).left(60) << 0 << true;
        // The unquoted attribute value already breaks the XML rules, so this fails although all of
        // its tags up to then are matched or open.
        QTest::newRow("html error page")
            << QByteArray("<!DOCTYPE html><html><head><meta charset=utf-8><title>502</title></head></html>") << 0 << true;
        QTest::newRow("plain text") << QByteArray("Invalid credentials") << 0 << true;
        // The fault comes after the root is closed, so the row read before it stays.
        QTest::newRow("content after the root") << document(one) + "<tv>junk" << 1 << true;
        QTest::newRow("mismatched tag after one") << document(one + "<programme></tv>") << 1 << true;
    }

    void brokenDocuments()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, programmes);
        QFETCH(bool, hasError);
        const guide::XmltvParseResult result = guide::parseXmltv(body, {});
        QCOMPARE(result.programmes.size(), programmes);
        QCOMPARE(result.hasError, hasError);
        // An error text must be present exactly when an error is reported.
        QCOMPARE(result.error.isEmpty(), !hasError);
    }

    // A body cut short is told from one with a fault inside it, fed whole or
    // in pieces: only the first leaves a stored guide in place.
    void endedEarlyOnlyAtTheEnd_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("endedEarly");
        const QByteArray one = "<programme start=\"20240131183000 +0100\" channel=\"a\"><title>One</title></programme>";
        const QByteArray two = document(one + one);
        QTest::newRow("whole") << two << false << false;
        // 12 is the length of the end tag found by indexOf(), so the cut comes right after the
        // first programme at byte 125, with the root still open.
        QTest::newRow("cut between programmes") << two.left(two.indexOf("</programme>") + 12) << true << true;
        QTest::newRow("cut inside a tag") << two.left(200) << true << true;
        // 0xC3 opens a two-byte UTF-8 character whose second byte never comes; that counts as cut
        // short, not as a fault in the text.
        QTest::newRow("cut inside a character") << QByteArray(two.left(two.indexOf("One")) + "\xc3") << true << true;
        QTest::newRow("cut inside CDATA") << QByteArray(two.left(two.indexOf("One")) + "<![CDATA[O") << true << true;
        QTest::newRow("mismatched tag") << document(one + "<programme></tv>") << true << false;
        QTest::newRow("bare ampersand") << document(one + "<programme & >" + one) << true << false;
        QTest::newRow("content after the root") << document(one) + "<tv>junk" << true << false;
        // The page itself is well-formed, and the paragraph after its root is the fault, so this
        // is not taken for a download cut short.
        QTest::newRow("html error page") << QByteArray("<html><body>502</body></html>\n<p>") << true << false;
    }

    void endedEarlyOnlyAtTheEnd()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, failed);
        QFETCH(bool, endedEarly);
        for (const qsizetype piece : {body.size(), qsizetype(7)}) {
            guide::XmltvReader reader([](storage::EpgProgrammeRow &&) {});
            // Feeding goes on whatever the state, so a failure met early must survive later pieces
            // and still be there in finish().
            for (qsizetype at = 0; at < body.size(); at += piece)
                reader.feed(body.mid(at, piece));
            const guide::XmltvReader::State state = reader.finish();
            QCOMPARE(state == guide::XmltvReader::State::Failed, failed);
            // True for a missing end alone: the faulty documents fail too, but must leave it
            // false.
            QCOMPARE(reader.endedEarly(), endedEarly);
        }
    }

    void cancellation()
    {
        QByteArray programmes;
        for (int i = 0; i < 300; ++i)
            programmes += "<programme start=\"20240131183000 +0100\" channel=\"a\"><title>T</title></programme>";
        int asked = 0;
        const guide::XmltvParseResult result = guide::parseXmltv(document(programmes), [&asked] {
            ++asked;
            return true;
        });
        // Once told to cancel, the reader does not ask again, and it asks before the first row is
        // handed over.
        QCOMPARE(asked, 1);
        QVERIFY(result.programmes.isEmpty());
        // A cancelled reading is reported without an error.
        QVERIFY(!result.hasError);
    }

    // A comment, instruction or section that never ends is neither read again
    // at every piece nor allowed to hold the reader: past the token bound the
    // guide fails, and a cancel is seen at the next piece.
    void longUnfinishedTokens_data()
    {
        QTest::addColumn<QByteArray>("opening");
        QTest::addColumn<bool>("cancel");
        const QList<QPair<const char *, QByteArray>> kinds = {
            {"comment", "<!--"}, {"processing instruction", "<?pi "}, {"CDATA section", "<![CDATA["}};
        for (const auto &[name, opening] : kinds) {
            QTest::addRow("%s, read on", name) << opening << false;
            QTest::addRow("%s, cancelled after the first piece", name) << opening << true;
        }
    }

    void longUnfinishedTokens()
    {
        QFETCH(QByteArray, opening);
        QFETCH(bool, cancel);
        constexpr int kPiece = 256 * 1024;
        // The reader should stop well before this; the limit keeps the loop from running for ever
        // if it does not.
        constexpr int kPieces = 128; // 32 MiB
        const QByteArray one = "<programme start=\"20240131183000 +0100\" channel=\"a\"><title>One</title></programme>";
        // The two programmes are complete before the token opens, so they must come out of the
        // first feed() call.
        const QByteArray head = "<?xml version=\"1.0\"?>\n<tv>" + one + one + opening;
        const QByteArray filler(kPiece, 'x');
        bool cancelled = false;
        int accepted = 0;
        guide::XmltvReader reader([&accepted](storage::EpgProgrammeRow &&) { ++accepted; },
                                  [&cancelled] { return cancelled; });
        QElapsedTimer timer;
        timer.start();
        auto state = reader.feed(head);
        QCOMPARE(state, guide::XmltvReader::State::NeedData);
        QCOMPARE(accepted, 2);
        // Set only after the head was read, so the cancel meets a reader that is already inside
        // the unfinished token.
        cancelled = cancel;
        int pieces = 0;
        while (state == guide::XmltvReader::State::NeedData && pieces < kPieces) {
            state = reader.feed(filler);
            ++pieces;
        }
        const qint64 elapsed = timer.elapsed();
        if (cancel) {
            QCOMPARE(state, guide::XmltvReader::State::Cancelled);
            // A cancel must be seen at the very next piece although the token has not ended.
            QCOMPARE(pieces, 1);
        } else {
            QCOMPARE(state, guide::XmltvReader::State::TokenTooLong);
            // The bound may be passed by at most two pieces, which covers the head and the piece
            // during which the excess is noticed.
            QVERIFY2(qint64(pieces) * kPiece <= guide::XmltvReader::kMaxTokenBytes + 2 * kPiece,
                     qPrintable(QString::number(pieces)));
            QVERIFY(reader.errorString().contains(QStringLiteral("longer than")));
            // finish() must not turn this end into an ordinary failure for a missing end.
            QCOMPARE(reader.finish(), guide::XmltvReader::State::TokenTooLong);
        }
        // Neither the cancel nor the overlong token may add or repeat a row.
        QCOMPARE(accepted, 2);
        // Generous for 32 MiB read once, but too short if every new piece made the reader go over
        // the whole token again, where the work grows with the square of its length.
        QVERIFY2(elapsed < 3000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    // Under the bound a long token is read once however small the pieces,
    // and what follows it is read as usual.
    void longTokenUnderTheBound_data()
    {
        QTest::addColumn<QByteArray>("opening");
        QTest::addColumn<QByteArray>("closing");
        QTest::newRow("comment") << QByteArray("<!--") << QByteArray("-->");
        QTest::newRow("processing instruction") << QByteArray("<?pi ") << QByteArray("?>");
        QTest::newRow("CDATA section") << QByteArray("<![CDATA[") << QByteArray("]]>");
    }

    void longTokenUnderTheBound()
    {
        QFETCH(QByteArray, opening);
        QFETCH(QByteArray, closing);
        const QByteArray one = "<programme start=\"20240131183000 +0100\" channel=\"a\"><title>One</title></programme>";
        // 64 KiB below the bound leaves room for the opening and closing marks and for the pieces
        // around them. The token lies between two programmes, so the second shows that reading
        // goes on after it.
        const QByteArray body = document(one + opening
                                         + QByteArray(guide::XmltvReader::kMaxTokenBytes - 64 * 1024, 'x') + closing
                                         + one);
        QElapsedTimer timer;
        timer.start();
        // Small pieces make the number of calls large, which is what would expose a token read
        // again from its start each time.
        const guide::XmltvParseResult result = parseInPieces(body, 4096);
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(!result.hasError, qPrintable(result.error));
        QCOMPARE(result.programmes.size(), 2);
        QVERIFY2(elapsed < 3000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    void declaredEncoding()
    {
        // In ISO-8859-1 the byte 0xE8 is a whole character, while in UTF-8 it would open a
        // three-byte one; the title comes out right only if the declaration is followed.
        QByteArray body = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tv>"
                          "<programme start=\"20240131183000 +0100\" channel=\"a\"><title>Cr\xe8me</title></programme></tv>";
        const guide::XmltvParseResult result = guide::parseXmltv(body, {});
        QCOMPARE(result.programmes.size(), 1);
        QCOMPARE(result.programmes.at(0).title, QStringLiteral("Cr\u00e8me"));
    }

    // Guides written outside this project, read where they lie.
    void publicGuides_data()
    {
        // The expected counts belong to these exact files and have to change with them. Where
        // programmes and zone-less ones are equal, no start in the file names a zone.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("programmes");
        QTest::addColumn<int>("timezoneLess");
        QTest::addColumn<int>("unparseable");
        QTest::newRow("amp (entities, named zone)") << "xmltv-project/amp.xml" << 2 << 0 << 0;
        QTest::newRow("attrs across lines") << "xmltv-project/attrs.xml" << 1 << 0 << 0;
        QTest::newRow("intervals (no stop, zero length)") << "xmltv-project/intervals.xml" << 6 << 6 << 0;
        // The start has no seconds and is refused, so the guide is read without an error and yet
        // gives no row.
        QTest::newRow("test (no seconds, no zone)") << "xmltv-project/test.xml" << 0 << 0 << 1;
        QTest::newRow("ISO-8859-1, no zone") << "xmltv-project/test_livre.xml" << 1 << 1 << 0;
        QTest::newRow("empty guide") << "xmltv-project/empty.xml" << 0 << 0 << 0;
        QTest::newRow("overlaps") << "xmltv-project/overlap.xml" << 14 << 14 << 0;
        QTest::newRow("jellyfin multilanguage") << "jellyfin-xmltv/MultilanguageData.xml" << 2 << 0 << 0;
        QTest::newRow("jellyfin schedules direct") << "jellyfin-xmltv/schedulesdirect.xml" << 2 << 0 << 0;
    }

    void publicGuides()
    {
        QFETCH(QString, file);
        QFETCH(int, programmes);
        QFETCH(int, timezoneLess);
        QFETCH(int, unparseable);
        QFile f(publicFixtures() + QLatin1Char('/') + file);
        if (!f.exists())
            QSKIP("public fixtures not present");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray body = f.readAll();
        const guide::XmltvParseResult result = guide::parseXmltv(body, {});
        QVERIFY2(!result.hasError, qPrintable(result.error));
        QCOMPARE(result.programmes.size(), programmes);
        QCOMPARE(result.timezoneLessCount, timezoneLess);
        QCOMPARE(result.unparseableCount, unparseable);
        for (const auto &p : result.programmes) {
            QVERIFY(!p.channelId.isEmpty());
            QVERIFY(!p.title.isEmpty());
        }
        // 13 bears no relation to the lines or tags of a file, so the cuts fall at changing
        // places.
        const guide::XmltvParseResult pieces = parseInPieces(body, 13);
        QCOMPARE(pieces.programmes.size(), result.programmes.size());
    }

    // Real guides whose times carry no zone: every programme is kept, its
    // start and stop being the attribute's digits read as UTC.
    void zoneLessPublicGuides_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("intervals") << "xmltv-project/intervals.xml";
        QTest::newRow("overlaps") << "xmltv-project/overlap.xml";
        QTest::newRow("ISO-8859-1") << "xmltv-project/test_livre.xml";
    }

    void zoneLessPublicGuides()
    {
        QFETCH(QString, file);
        QFile f(publicFixtures() + QLatin1Char('/') + file);
        if (!f.exists())
            QSKIP("public fixtures not present");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray body = f.readAll();
        // The digits are first read as local time; setTimeZone() then keeps the date and clock
        // time and changes just the zone, so nothing is converted. Digits that were not found give
        // no time.
        const auto asUtc = [](const QString &digits) -> std::optional<qint64> {
            if (digits.isEmpty())
                return std::nullopt;
            QDateTime t = QDateTime::fromString(digits, QStringLiteral("yyyyMMddHHmmss"));
            t.setTimeZone(QTimeZone::utc());
            return t.toSecsSinceEpoch();
        };
        QList<std::optional<qint64>> starts;
        QList<std::optional<qint64>> stops;
        // The class [^>] also matches line breaks, so a tag spread over several lines is found
        // whole.
        const QRegularExpression tag(QStringLiteral("<programme\\b[^>]*>"));
        // The closing quote right after 14 digits makes a value with a zone fail to match; its
        // start would then be unset and caught by the check in the loop below.
        const QRegularExpression start(QStringLiteral("\\bstart=\"(\\d{14})\""));
        const QRegularExpression stop(QStringLiteral("\\bstop=\"(\\d{14})\""));
        // Latin-1 turns every byte into one character, so a guide in any of these encodings can be
        // searched for its ASCII attributes.
        for (const QRegularExpressionMatch &m : tag.globalMatch(QString::fromLatin1(body))) {
            starts.append(asUtc(start.match(m.captured()).captured(1)));
            stops.append(asUtc(stop.match(m.captured()).captured(1)));
        }
        // Without a match the comparisons below would pass on two empty lists.
        QVERIFY(!starts.isEmpty());
        const guide::XmltvParseResult result = guide::parseXmltv(body, {});
        QVERIFY2(!result.hasError, qPrintable(result.error));
        QCOMPARE(result.programmes.size(), starts.size());
        QCOMPARE(result.timezoneLessCount, starts.size());
        for (qsizetype i = 0; i < starts.size(); ++i) {
            QVERIFY(starts.at(i));
            QCOMPARE(std::optional<qint64>(result.programmes.at(i).startUtc), starts.at(i));
            // A programme without a stop attribute must have no stop in its row either; both sides
            // are then unset.
            QCOMPARE(result.programmes.at(i).stopUtc, stops.at(i));
        }
    }
};

QTEST_GUILESS_MAIN(TestXmltv)
#include "tst_xmltv.moc"

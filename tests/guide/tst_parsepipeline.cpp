// The reading thread that follows a document while it is written: what it
// hands over must be what the reader gives for the whole document.
#include "guide/private/parsepipeline.h"
#include "guide/xmltv.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using guide::XmltvReader;
using guide::detail::ParsePipeline;
using guide::detail::ReadSpread;

namespace {

// The start is a fixed 2026010, one day digit and a two-digit hour, so index must stay below 216:
// from there the day takes two digits and the ten characters kept for the stop no longer end at
// the hour. Index 25 gives 20260102150000 and, from start.left(10) plus 3000, a stop at
// 20260102153000.
QByteArray programme(const QByteArray &channel, int index, const QByteArray &inner, bool withStop = true)
{
    const QByteArray start = "2026010" + QByteArray::number(1 + index / 24) + QByteArray::number(10 + index % 10)
                             + "0000 +0000";
    QByteArray tag = "<programme channel=\"" + channel + "\" start=\"" + start + '"';
    if (withStop)
        tag += " stop=\"" + start.left(10) + "3000 +0000\"";
    return tag + '>' + inner + "</programme>\n";
}

// The programmes go in as raw bytes, so a caller can slip in broken or unusual markup and still
// have a proper head and a closed root around it.
QByteArray document(const QByteArray &programmes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n" + programmes + "</tv>\n";
}

// Spreads the rows over 37 channels and wraps the index at 200, inside the range programme() can
// turn into a date; start times therefore repeat in a long guide while the titles stay distinct.
// The 120-byte description gives the rows bulk, so that 12000 of them need more than one block.
QByteArray manyProgrammes(int count)
{
    QByteArray body;
    for (int i = 0; i < count; ++i)
        body += programme("ch" + QByteArray::number(i % 37) + ".tv", i % 200,
                          "<title>Programme " + QByteArray::number(i) + "</title><desc>" + QByteArray(120, 'd')
                              + "</desc>");
    return document(body);
}

// What one run gave: the rows decoded back from the blocks and the pipeline's own account of the
// reading, copied out before the pipeline goes out of scope.
struct Read {
    QList<storage::EpgProgrammeRow> rows;
    XmltvReader::State state = XmltvReader::State::NeedData;
    ParsePipeline::Outcome outcome;
    int blocks = 0;
    QByteArray firstBlock; // as encoded
    // Turns false when a row does not decode or when a block's row count differs from the rows
    // found in its bytes, and then stays false.
    bool decoded = true;
    // Separate from state: a document cut short ends in State::Failed while this stays false. It
    // is true when the document could not be opened.
    bool failed = false;
    int piecesApart = 0;
    bool byOneReader = false;
};

// The one reader alone.
constexpr ReadSpread kOneReader{0, 0};

// Writes body to a file in pieces on a thread of its own, saying how far it
// has got after each, while this thread takes the rows; decodes them back.
Read readWhileWriting(const QByteArray &body, qsizetype piece, std::function<bool()> cancelled = {},
                      ReadSpread spread = {})
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guide.xml"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    // Comes after out.open(), which creates the file: a pipeline started on a missing path fails,
    // as unreadableDocumentFails() checks.
    ParsePipeline pipeline(path, dir.filePath(QStringLiteral("rows-XXXXXX")), std::move(cancelled), spread);
    std::thread writer([&] {
        for (qsizetype at = 0; at < body.size(); at += piece) {
            out.write(body.mid(at, piece));
            // QFile buffers what it writes, so the bytes have to reach the file before
            // documentGrew() announces them; otherwise the pipeline would be told of bytes it
            // cannot read yet.
            out.flush();
            // Capped at the body's size because the last piece may be short: 10 bytes in pieces of
            // 7 are announced as 7 and then 10, not 14.
            pipeline.documentGrew(std::min(body.size(), at + piece));
        }
        // Sent for an empty body too, for which the loop above does not run; without it the reader
        // could not tell the end of the document from a slow writer.
        pipeline.documentEnded();
    });
    Read read;
    ParsePipeline::Block block;
    // The same block is filled again by the next call, so its rows are turned into texts of their
    // own before the loop comes round.
    while (pipeline.next(block)) {
        if (read.blocks++ == 0)
            read.firstBlock = block.bytes;
        int rows = 0;
        // decode() moves the offset past the row it has read, so the loop header counts rows only.
        // A failed decode has to leave the loop, since where the next row starts is then unknown.
        for (qsizetype at = 0; at < block.bytes.size(); ++rows) {
            storage::EncodedProgramme row;
            if (!ParsePipeline::decode(block.bytes, &at, &row)) {
                read.decoded = false;
                break;
            }
            storage::EpgProgrammeRow back;
            back.channelId = QString::fromUtf8(row.channelId);
            back.startUtc = row.startUtc;
            back.stopUtc = row.stopUtc;
            back.title = QString::fromUtf8(row.title);
            // An absent description stays unset, so that sameRows() can tell it from an empty one.
            if (row.description)
                back.description = QString::fromUtf8(*row.description);
            read.rows.append(back);
        }
        read.decoded = read.decoded && rows == block.rows;
    }
    // next() can return false while the writer is still at work, for example after a cancel. The
    // writer uses out, body and pipeline by reference, so it must have ended before those go and
    // before the outcome is read.
    writer.join();
    pipeline.stop();
    read.state = pipeline.state();
    read.failed = pipeline.failed();
    read.outcome = pipeline.outcome();
    read.piecesApart = pipeline.piecesReadApart();
    read.byOneReader = pipeline.readByOneReader();
    return read;
}

// Rows must match position by position. Comparing the optionals themselves makes a missing stop or
// description differ from a zero or an empty one.
bool sameRows(const QList<storage::EpgProgrammeRow> &a, const QList<storage::EpgProgrammeRow> &b)
{
    // Has to come first, since the loop indexes b by the size of a.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].channelId != b[i].channelId || a[i].startUtc != b[i].startUtc || a[i].stopUtc != b[i].stopUtc
            || a[i].title != b[i].title || a[i].description != b[i].description)
            return false;
    }
    return true;
}

// Gives bare elements without head or root, so a test can put them before and after a special case
// or inside a root of its own.
QByteArray programmes(int count, const QByteArray &inner = "<title>T</title>")
{
    QByteArray body;
    for (int i = 0; i < count; ++i)
        body += programme("c" + QByteArray::number(i % 7) + ".tv", i % 200, inner);
    return body;
}

// One string for the whole outcome lets a single comparison cover state, counters and error, and
// lets a failed check print both sides. The error goes in last because arg() fills the lowest
// marker left: a %1 inside the error text would otherwise be filled by a later value.
QString describe(const ParsePipeline::Outcome &o)
{
    return QStringLiteral("state %1 accepted %2 zoneless %3 unparseable %4 missing %5 early %6 error \"%7\"")
        .arg(int(o.state))
        .arg(o.accepted)
        .arg(o.timezoneLess)
        .arg(o.unparseable)
        .arg(o.missingChannel)
        .arg(o.endedEarly)
        .arg(o.error);
}

// Which reader a document must come to.
enum class Readers { Apart, One, Either };

} // namespace

// Two references are used: guide::parseXmltv() where only rows are compared, and the pipeline run
// with kOneReader where the counters, error and end must match as well.
class TestParsePipeline : public QObject {
    Q_OBJECT

private slots:
    // The end is written out for each row rather than taken from parseXmltv(), which reports no
    // error for an empty body while the pipeline ends in Failed for it.
    void rowsAsTheReaderGivesThem_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("state");
        const int ended = int(XmltvReader::State::Ended);
        const int failed = int(XmltvReader::State::Failed);
        QTest::newRow("plain programmes")
            << document(programme("a.tv", 1, "<title>One</title><desc>First</desc>")
                        + programme("b.tv", 2, "<title>Two</title>"))
            << ended;
        QTest::newRow("no stop, no title, an empty description")
            << document(programme("a.tv", 1, "<desc></desc>", false) + programme("a.tv", 2, "<title></title>"))
            << ended;
        // Written in pieces of 7, the 14 bytes of the seven two-byte Cyrillic letters hold two
        // cuts 7 bytes apart; one of them is at an odd offset and so splits a letter.
        QTest::newRow("non-ASCII texts and channel")
            << document(programme("k\xc3\xa4n\xc3\xa4l.tv", 3,
                                  "<title>\xd0\x9d\xd0\xbe\xd0\xb2\xd0\xbe\xd1\x81\xd1\x82\xd0\xb8 &amp; more</title>"
                                  "<desc>\xe3\x83\x8b\xe3\x83\xa5\xe3\x83\xbc\xe3\x82\xb9 \xf0\x9f\x93\xba</desc>"))
            << ended;
        QTest::newRow("several row blocks") << manyProgrammes(12000) << ended;
        const QByteArray many = manyProgrammes(300);
        // The root is never closed, so the end is Failed, yet the rows before the cut must still
        // come out and match.
        QTest::newRow("cut in the middle") << many.left(many.size() / 2) << failed;
        QTest::newRow("not a guide") << QByteArray("<html><body>Account expired</body></html>") << ended;
        QTest::newRow("empty document") << QByteArray() << failed;
    }

    // Whole, in small pieces and in pieces cut anywhere: the same rows in the
    // same order, the same end as the reader fed directly.
    void rowsAsTheReaderGivesThem()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, state);
        const guide::XmltvParseResult expected = guide::parseXmltv(body, {});
        // 300000 takes the short bodies in one write but cuts the guide of 12000 programmes
        // several times, since its descriptions alone come to 1,440,000 bytes.
        for (const qsizetype piece : {qsizetype(7), qsizetype(4096), qsizetype(300000), qMax<qsizetype>(1, body.size())}) {
            const Read read = readWhileWriting(body, piece);
            QVERIFY2(read.decoded, qPrintable(QStringLiteral("piece %1").arg(piece)));
            QVERIFY(!read.failed);
            QCOMPARE(int(read.state), state);
            QCOMPARE(read.rows.size(), expected.programmes.size());
            QVERIFY2(sameRows(read.rows, expected.programmes), qPrintable(QStringLiteral("piece %1").arg(piece)));
        }
    }

    // Apart means the one reader must not be used at any piece size, One that it must be used when
    // pieces are a single byte, and Either that just the result is checked.
    void piecesReadAsTheOneReader_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("readers");
        const int apart = int(Readers::Apart);
        const int one = int(Readers::One);
        const int either = int(Readers::Either);
        const QByteArray many = programmes(300, "<title>Some title</title><desc>A description</desc>");
        QTest::newRow("plain guide") << document(many) << apart;
        QTest::newRow("no declaration") << "<tv>\n" + many + "</tv>" << apart;
        QTest::newRow("a byte-order mark") << "\xEF\xBB\xBF" + document(many) << apart;
        QTest::newRow("blanks in end tags, comments and instructions between programmes")
            << document(programme("a.tv", 1, "<title>A</title>").replace("</programme>", "</programme \n >")
                        + "<!-- a note --><?pi data?>" + many)
            << apart;
        QTest::newRow("texts, entities and markup in titles")
            << document(programmes(40, "<title>Tom &amp; <b>Jerry</b> &#233;&#x1F4FA;</title><desc>  x  </desc>")
                        + programmes(40, "<desc>Only a <i>description</i></desc><title>later</title>"))
            << apart;
        // The x prefix is declared on the root alone, so a piece from the middle can be read only
        // if the root's declarations are known to its reader.
        QTest::newRow("namespaces declared on the root")
            << "<?xml version=\"1.0\"?>\n<tv xmlns=\"urn:guide\" xmlns:x=\"urn:extra\">\n"
                   + programmes(50, "<x:title>Prefixed</x:title><title>Plain</title>")
                   + "<x:programme channel=\"n.tv\" start=\"20260101120000 +0000\"><x:title>X</x:title></x:programme>\n"
                   + programmes(50) + "</tv>\n"
            << apart;
        // The first replace does not touch the end tags, which start with a slash after the
        // bracket, so the second is needed to keep the elements matched.
        QTest::newRow("prefixed programmes only: one piece")
            << "<tv xmlns:x=\"urn:x\">"
                   + programmes(60).replace("<programme", "<x:programme").replace("</programme", "</x:programme")
                   + "</tv>"
            << apart;
        QTest::newRow("an undeclared prefix in a later programme")
            << document(many + programme("u.tv", 3, "<y:title>?</y:title>") + many) << one;
        // With an external DTD an undeclared entity still lets the pieces be read apart; the next
        // row has the same entity without a DTD and expects the one reader.
        QTest::newRow("external DTD, undeclared entity")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n<tv a=\"1\">"
                   + programmes(80, "<title>A&nbsp;B</title>") + "</tv>"
            << apart;
        QTest::newRow("undeclared entity without a DTD") << document(many + programmes(3, "<title>&nbsp;</title>") + many)
                                                         << one;
        // The entity gets its text from the subset at the head, which a piece taken from the
        // middle does not contain.
        QTest::newRow("internal DTD subset")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE tv [<!ENTITY ch \"Channel\">]>\n<tv>"
                   + programmes(80, "<title>&ch; one</title>") + "</tv>"
            << one;
        QTest::newRow("declared windows-1251")
            << "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<tv>"
                   + programmes(80, "<title>\xcd\xee\xe2\xee\xf1\xf2\xe8</title>") + "</tv>"
            << one;
        QTest::newRow("declared ISO-8859-1")
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<tv>" + programmes(80, "<title>caf\xe9</title>")
                   + "</tv>"
            << one;
        {
            QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
            // The literal is UTF-8 and is decoded before it is encoded again. In the result each
            // ASCII letter of a tag takes two bytes, so tags no longer look as they do in UTF-8.
            const QByteArray wide = utf16(QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<tv>"
                                                            + programmes(80, "<title>\xc3\xa9t\xc3\xa9</title>")
                                                            + "</tv>"));
            QTest::newRow("UTF-16 with its mark") << wide << one;
        }
        QTest::newRow("XML 1.1") << "<?xml version=\"1.1\"?>\n<tv>" + many + "</tv>" << one;
        QTest::newRow("root is a programme")
            << QByteArray("<programme channel=\"a\" start=\"20260101120000 +0000\">") + many + "</programme>" << one;
        QTest::newRow("empty root") << QByteArray("<?xml version=\"1.0\"?>\n<tv/>\n") << one;
        QTest::newRow("not a guide") << QByteArray("<html><body>Account expired</body></html>") << apart;
        // Where the cuts fall decides which reader ends up with such a document, so only rows and
        // outcome are pinned down.
        QTest::newRow("a comment holding a programme end")
            << document(many + "<!-- old: </programme> <programme> -->\n" + many) << either;
        QTest::newRow("CDATA holding a programme end")
            << document(many + programme("d.tv", 2, "<title><![CDATA[a </programme> b]]></title>") + many) << either;
        QTest::newRow("programmes nested in other elements")
            << document(many + "<channel id=\"x\">" + programme("x", 5, "<title>In</title>") + "</channel>\n"
                        + programme("o.tv", 6, "<title>Out</title>" + programme("i.tv", 7, "<title>I</title>"))
                        + many)
            << either;
        // Covers a missing channel, an unreadable start, a start without a zone beside an
        // unreadable stop, and a named zone. The counters must come out the same however many
        // readers shared the work.
        QTest::newRow("counted and refused programmes")
            << document(many + "<programme start=\"20260101120000 +0000\"><title>no channel</title></programme>\n"
                        + "<programme channel=\"a\" start=\"bad\"><title>bad start</title></programme>\n"
                        + "<programme channel=\"a\" start=\"20260101120000\" stop=\"x\"><title>no zone</title></programme>\n"
                        + "<programme channel=\"a\" start=\"20260101120000 Europe/Paris\"><title>named</title></programme>\n"
                        + many)
            << apart;
        QTest::newRow("broken in the middle")
            << document(many + programme("b.tv", 4, "<title>open</desc>") + many) << one;
        // The cut falls about 1500 bytes into the second batch of programmes, well after many of
        // them could have been read apart.
        QTest::newRow("ended early") << document(many + many).left(document(many).size() + 1500) << one;
        QTest::newRow("ended right after a programme") << "<tv>\n" + many << one;
        QTest::newRow("junk after the root") << document(many) + "<tv></tv>" << one;
        // 5 << 20 is 5 MiB of text in one element. The row below repeats the shape with 3 MiB, and
        // both expect the one reader.
        QTest::newRow("an item over the bound in a later piece")
            << document(many + programme("l.tv", 8, "<desc>" + QByteArray(5 << 20, 'd') + "</desc>") + many) << one;
        QTest::newRow("a long item under the bound")
            << document(many + programme("l.tv", 8, "<desc>" + QByteArray(3 << 20, 'd') + "</desc>") + many) << one;
        QTest::newRow("empty document") << QByteArray() << one;
    }

    // Cut into pieces of any size and read side by side, a document gives
    // the rows, end, error and counters of the one reader; a document that
    // cannot be cut safely is read by the one reader.
    void piecesReadAsTheOneReader()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, readers);
        // The reference runs through the same pipeline, so its error text and counters can be
        // compared word for word.
        const Read expected = readWhileWriting(body, 4096, {}, kOneReader);
        QVERIFY(!expected.failed);
        // One byte asks for a cut wherever one is possible; 1 << 30 is larger than any document
        // here.
        for (const qint64 pieceBytes : {qint64(1), qint64(500), qint64(16384), qint64(1) << 30}) {
            for (const qsizetype written : {qsizetype(4096), qMax<qsizetype>(1, body.size())}) {
                const QString where = QStringLiteral("piece %1 written %2").arg(pieceBytes).arg(written);
                const Read read = readWhileWriting(body, written, {}, ReadSpread{3, pieceBytes});
                QVERIFY2(read.decoded && !read.failed, qPrintable(where));
                QCOMPARE(int(read.state), int(expected.state));
                QVERIFY2(describe(read.outcome) == describe(expected.outcome),
                         qPrintable(where + QStringLiteral(": ") + describe(read.outcome) + QStringLiteral(" against ") + describe(expected.outcome)));
                QVERIFY2(sameRows(read.rows, expected.rows), qPrintable(where));
                if (readers == int(Readers::Apart)) {
                    QVERIFY2(!read.byOneReader, qPrintable(where));
                    // A lower bound, so that reading apart cannot pass with a handful of pieces.
                    // The x:programme exception matters for the namespaces row, which has 101
                    // programmes, one of them prefixed.
                    if (pieceBytes == 1 && expected.rows.size() > 100 && !body.contains("x:programme"))
                        QVERIFY2(read.piecesApart > 100, qPrintable(where + QLatin1Char(' ') + QString::number(read.piecesApart)));
                } else if (readers == int(Readers::One) && pieceBytes == 1) {
                    // Checked at the smallest piece size alone; at the larger ones the rows and
                    // outcome above are the whole check.
                    QVERIFY2(read.byOneReader, qPrintable(where));
                }
            }
        }
    }

    void largeGuideComesInSeveralBlocks()
    {
        const Read read = readWhileWriting(manyProgrammes(12000), 65536);
        QCOMPARE(read.rows.size(), 12000);
        QVERIFY2(read.blocks > 1, qPrintable(QString::number(read.blocks)));
    }

    // A stop while the reader waits for bytes that never come returns at
    // once; a cancel ends the reading with Cancelled.
    void stopAndCancel()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("guide.xml"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QByteArray half = manyProgrammes(50).left(2000);
        out.write(half);
        out.flush();
        for (const ReadSpread spread : {kOneReader, ReadSpread{3, 1}, ReadSpread{}}) {
            {
                // documentEnded() is never called here, so stop() and the destructor have to
                // release a reader that still expects bytes.
                ParsePipeline pipeline(path, dir.filePath(QStringLiteral("rows-XXXXXX")), {}, spread);
                pipeline.documentGrew(half.size());
                pipeline.stop();
                ParsePipeline::Block block;
                // A block finished before the stop may still be handed over, but not an empty one.
                QVERIFY(!pipeline.next(block) || block.rows > 0);
            }
            // Set before the reading starts, so Cancelled is expected whatever the timing. It is
            // atomic because the callback may be asked on the reading thread.
            std::atomic_bool cancel{true};
            const Read read =
                readWhileWriting(manyProgrammes(3000), 4096, [&cancel] { return cancel.load(); }, spread);
            QCOMPARE(int(read.state), int(XmltvReader::State::Cancelled));
        }
    }

    void unreadableDocumentFails()
    {
        QTemporaryDir dir;
        ParsePipeline pipeline(dir.filePath(QStringLiteral("missing.xml")), dir.filePath(QStringLiteral("rows-XXXXXX")),
                               {});
        // The failure shows right after construction, and next() returns false instead of waiting,
        // although no end was ever announced.
        QVERIFY(pipeline.failed());
        ParsePipeline::Block block;
        QVERIFY(!pipeline.next(block));
    }

    // A row cut short is refused, not read past its end.
    void truncatedRowIsRefused()
    {
        const QByteArray encoded =
            readWhileWriting(document(programme("a.tv", 1, "<title>One</title><desc>D</desc>")), 64).firstBlock;
        QVERIFY(!encoded.isEmpty());
        // Tries each length from 0 to one byte short of the block, which holds a single row, so a
        // cut falls inside every field and length in turn.
        for (qsizetype cut = 0; cut < encoded.size(); ++cut) {
            qsizetype at = 0;
            storage::EncodedProgramme row;
            QVERIFY2(!ParsePipeline::decode(encoded.left(cut), &at, &row), qPrintable(QString::number(cut)));
        }
    }
};

QTEST_GUILESS_MAIN(TestParsePipeline)
#include "tst_parsepipeline.moc"

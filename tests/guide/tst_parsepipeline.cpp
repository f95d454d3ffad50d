// The reading thread that follows a document while it is written: what it
// hands over must be what the reader gives for the whole document.
#include "guide/private/parsepipeline.h"
#include "guide/xmltv.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using guide::XmltvReader;
using guide::detail::ParsePipeline;

namespace {

QByteArray programme(const QByteArray &channel, int index, const QByteArray &inner, bool withStop = true)
{
    const QByteArray start = "2026010" + QByteArray::number(1 + index / 24) + QByteArray::number(10 + index % 10)
                             + "0000 +0000";
    QByteArray tag = "<programme channel=\"" + channel + "\" start=\"" + start + '"';
    if (withStop)
        tag += " stop=\"" + start.left(10) + "3000 +0000\"";
    return tag + '>' + inner + "</programme>\n";
}

QByteArray document(const QByteArray &programmes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n" + programmes + "</tv>\n";
}

QByteArray manyProgrammes(int count)
{
    QByteArray body;
    for (int i = 0; i < count; ++i)
        body += programme("ch" + QByteArray::number(i % 37) + ".tv", i % 200,
                          "<title>Programme " + QByteArray::number(i) + "</title><desc>" + QByteArray(120, 'd')
                              + "</desc>");
    return document(body);
}

struct Read {
    QList<storage::EpgProgrammeRow> rows;
    XmltvReader::State state = XmltvReader::State::NeedData;
    int blocks = 0;
    QByteArray firstBlock; // as encoded
    bool decoded = true;
    bool failed = false;
};

// Writes body to a file in pieces on a thread of its own, saying how far it
// has got after each, while this thread takes the rows; decodes them back.
Read readWhileWriting(const QByteArray &body, qsizetype piece, std::function<bool()> cancelled = {})
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guide.xml"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    ParsePipeline pipeline(path, dir.filePath(QStringLiteral("rows-XXXXXX")), std::move(cancelled));
    std::thread writer([&] {
        for (qsizetype at = 0; at < body.size(); at += piece) {
            out.write(body.mid(at, piece));
            out.flush();
            pipeline.documentGrew(std::min(body.size(), at + piece));
        }
        pipeline.documentEnded();
    });
    Read read;
    ParsePipeline::Block block;
    while (pipeline.next(block)) {
        if (read.blocks++ == 0)
            read.firstBlock = block.bytes;
        int rows = 0;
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
            if (row.description)
                back.description = QString::fromUtf8(*row.description);
            read.rows.append(back);
        }
        read.decoded = read.decoded && rows == block.rows;
    }
    writer.join();
    pipeline.stop();
    read.state = pipeline.state();
    read.failed = pipeline.failed();
    return read;
}

bool sameRows(const QList<storage::EpgProgrammeRow> &a, const QList<storage::EpgProgrammeRow> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].channelId != b[i].channelId || a[i].startUtc != b[i].startUtc || a[i].stopUtc != b[i].stopUtc
            || a[i].title != b[i].title || a[i].description != b[i].description)
            return false;
    }
    return true;
}

} // namespace

class TestParsePipeline : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("non-ASCII texts and channel")
            << document(programme("k\xc3\xa4n\xc3\xa4l.tv", 3,
                                  "<title>\xd0\x9d\xd0\xbe\xd0\xb2\xd0\xbe\xd1\x81\xd1\x82\xd0\xb8 &amp; more</title>"
                                  "<desc>\xe3\x83\x8b\xe3\x83\xa5\xe3\x83\xbc\xe3\x82\xb9 \xf0\x9f\x93\xba</desc>"))
            << ended;
        QTest::newRow("several row blocks") << manyProgrammes(12000) << ended;
        const QByteArray many = manyProgrammes(300);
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
        for (const qsizetype piece : {qsizetype(7), qsizetype(4096), qsizetype(300000), qMax<qsizetype>(1, body.size())}) {
            const Read read = readWhileWriting(body, piece);
            QVERIFY2(read.decoded, qPrintable(QStringLiteral("piece %1").arg(piece)));
            QVERIFY(!read.failed);
            QCOMPARE(int(read.state), state);
            QCOMPARE(read.rows.size(), expected.programmes.size());
            QVERIFY2(sameRows(read.rows, expected.programmes), qPrintable(QStringLiteral("piece %1").arg(piece)));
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
        {
            ParsePipeline pipeline(path, dir.filePath(QStringLiteral("rows-XXXXXX")), {});
            pipeline.documentGrew(half.size());
            pipeline.stop();
            ParsePipeline::Block block;
            QVERIFY(!pipeline.next(block) || block.rows > 0);
        }
        std::atomic_bool cancel{true};
        const Read read = readWhileWriting(manyProgrammes(3000), 4096, [&cancel] { return cancel.load(); });
        QCOMPARE(int(read.state), int(XmltvReader::State::Cancelled));
    }

    void unreadableDocumentFails()
    {
        QTemporaryDir dir;
        ParsePipeline pipeline(dir.filePath(QStringLiteral("missing.xml")), dir.filePath(QStringLiteral("rows-XXXXXX")),
                               {});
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
        for (qsizetype cut = 0; cut < encoded.size(); ++cut) {
            qsizetype at = 0;
            storage::EncodedProgramme row;
            QVERIFY2(!ParsePipeline::decode(encoded.left(cut), &at, &row), qPrintable(QString::number(cut)));
        }
    }
};

QTEST_GUILESS_MAIN(TestParsePipeline)
#include "tst_parsepipeline.moc"

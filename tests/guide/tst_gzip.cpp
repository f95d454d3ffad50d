/*
 * Checks guide::inflateGzip on whole buffers and guide::GzipInflater on input fed in pieces,
 * comparing both with data compressed on the spot. QtTest runs inflate() once per row that
 * inflate_data() builds, so the columns there and the QFETCH names and types must agree. The other
 * two tests drive the inflater directly through a callback that receives the decompressed bytes:
 * one counts them against a limit, the other joins them and compares the result with the source.
 */
#include "guide/gzip.h"
#include "support/httptestserver.h"

#include <QTest>

#include <zlib.h>

namespace {

QByteArray zlibCompress(const QByteArray &data)
{
    // compressBound gives the worst-case size, so compress has room even for data that doesn't
    // shrink. size holds the capacity going in and the real length coming out, hence the resize
    // afterwards.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
             uLong(data.size()));
    out.resize(qsizetype(size));
    return out;
}

QByteArray sample()
{
    QByteArray xml = "<tv>";
    for (int i = 0; i < 5000; ++i)
        xml += "<programme channel=\"c" + QByteArray::number(i % 37) + "\"/>";
    return xml + "</tv>";
}

} // namespace

class TestGzip : public QObject {
    Q_OBJECT

private slots:
    void inflate_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("error");
        const QByteArray plain = sample();
        const QByteArray gz = orvanto::test::gzipCompress(plain);
        const qint64 noLimit = guide::kDefaultInflateLimit;
        QTest::newRow("gzip") << gz << noLimit << plain << QString();
        QTest::newRow("zlib header") << zlibCompress(plain) << noLimit << plain << QString();
        QTest::newRow("trailing bytes ignored") << gz + QByteArray("garbage after the member") << noLimit << plain
                                                << QString();
        QTest::newRow("second member ignored") << gz + orvanto::test::gzipCompress("more") << noLimit << plain
                                               << QString();
        QTest::newRow("truncated") << gz.left(gz.size() / 2) << noLimit << QByteArray()
                                   << QStringLiteral("Gzip stream truncated.");
        QTest::newRow("header only") << gz.left(10) << noLimit << QByteArray() << QStringLiteral("Gzip stream truncated.");
        QTest::newRow("empty") << QByteArray() << noLimit << QByteArray() << QStringLiteral("Empty gzip body.");
        // The fixed part of a gzip header is 10 bytes, so offsets 12 and 13 lie beyond it and the
        // magic bytes stay intact.
        QByteArray corrupt = gz;
        corrupt[12] = char(0xFF);
        corrupt[13] = char(0xFF);
        QTest::newRow("corrupt") << corrupt << noLimit << QByteArray() << QStringLiteral("Gzip decompression failed:");
        QTest::newRow("not gzip") << QByteArray("<tv></tv>") << noLimit << QByteArray()
                                  << QStringLiteral("Gzip decompression failed:");
        // Together with the last row this pins the limit as inclusive: a limit of plain.size()
        // passes, one byte less fails and leaves the output empty.
        QTest::newRow("over the limit") << gz << qint64(plain.size() - 1) << QByteArray()
                                        << QStringLiteral("Decompressed guide exceeds");
        QTest::newRow("exactly the limit") << gz << qint64(plain.size()) << plain << QString();
    }

    void inflate()
    {
        QFETCH(QByteArray, input);
        QFETCH(qint64, limit);
        QFETCH(QByteArray, expected);
        QFETCH(QString, error);
        // Starts non-empty so that failure rows, which expect an empty array, prove old content is
        // cleared.
        QByteArray output = "stale";
        QString message;
        const bool ok = guide::inflateGzip(input, output, message, limit);
        QCOMPARE(ok, error.isEmpty());
        // A prefix match lets rows leave out the variable tail of a message.
        QVERIFY2(message.startsWith(error), qPrintable(message));
        QCOMPARE(output, expected);
    }

    // A bomb: 64 MiB of zeros squeezed into a few kilobytes must stop at the
    // limit while the output is still small, whatever the piece size.
    void bombStopsAtTheLimit()
    {
        const QByteArray zeros(64 << 20, '\0');
        const QByteArray bomb = orvanto::test::gzipCompress(zeros);
        // Deflate shrinks data about 1032 times at best, so 64 MiB still takes some 65 KB, under
        // this bound.
        QVERIFY(bomb.size() < 128 * 1024);
        qint64 seen = 0;
        guide::GzipInflater inflater([&seen](const char *, qsizetype size) { seen += size; }, 1 << 20);
        bool ok = true;
        for (qsizetype at = 0; at < bomb.size() && ok; at += 1000)
            ok = inflater.feed(bomb.constData() + at, std::min<qsizetype>(1000, bomb.size() - at));
        QVERIFY(!ok);
        QVERIFY(inflater.error().startsWith(QStringLiteral("Decompressed guide exceeds")));
        QVERIFY(seen <= 1 << 20);
    }

    void piecesMatchWhole()
    {
        const QByteArray plain = sample();
        const QByteArray gz = orvanto::test::gzipCompress(plain);
        // Pieces of 1 and 3 bytes split the 10-byte header across calls; mid() shortens the last
        // piece by itself.
        for (int piece : {1, 3, 4096}) {
            QByteArray out;
            guide::GzipInflater inflater([&out](const char *data, qsizetype size) { out.append(data, size); });
            for (qsizetype at = 0; at < gz.size(); at += piece)
                QVERIFY(inflater.feed(gz.mid(at, piece)));
            QVERIFY(inflater.finish());
            QCOMPARE(out, plain);
        }
    }
};

QTEST_GUILESS_MAIN(TestGzip)
#include "tst_gzip.moc"

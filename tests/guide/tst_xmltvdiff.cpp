// The expat guide reader against the reader it replaced (QXmlStreamReader),
// on the fuzz corpus, the public guides and documents that probe where two
// XML readers tend to part: encodings, namespaces, entities, odd markup and
// broken documents, each fed whole and in pieces.
#include "guide/gzip.h"
#include "guide/xmltv.h"
#include "xmltvcompare.h"
#include "xmltvreference.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

using orvanto::test::readXmltv;
using orvanto::test::ReferenceXmltvReader;
using orvanto::test::xmltvDifference;
using State = guide::XmltvReader::State;

namespace {

// One complete programme that yields exactly one row. Rows that expect a failure put it before the
// broken part, so a count of 1 shows that what was read before the error is still delivered.
const QByteArray kOne = "<programme start=\"20240131183000 +0100\" stop=\"20240131193000 +0100\" channel=\"a\">"
                        "<title>One</title><desc>First</desc></programme>";

// With the default declaration, 26 bytes come before the programmes: 21 for the declaration, 1 for
// the line end and 4 for the root tag. The truncation rows count their cuts from there.
QByteArray document(const QByteArray &programmes, const QByteArray &declaration = "<?xml version=\"1.0\"?>")
{
    return declaration + "\n<tv>" + programmes + "</tv>\n";
}

// Text in an encoding, with an XML declaration naming it; the channel is
// "k" and the title's first character.
QByteArray encoded(const char *encoding, const QString &title)
{
    // The encoder is made without the WriteBom flag, so its output has no byte order mark; rows
    // that want one prepend it.
    QStringEncoder encoder(encoding);
    // The title must not be empty, since its first character is looked at. A high surrogate takes
    // its partner along, so a title starting with U+1F600 gives a channel of "k" and the whole
    // pair. The three values go in through a single arg() call, so a percent marker inside a title
    // would not be replaced in turn.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<tv>"
                                        "<programme start=\"20240131183000 +0100\" channel=\"k%2\">"
                                        "<title>%3</title></programme></tv>\n")
                             .arg(QLatin1String(encoding), title.left(title.at(0).isHighSurrogate() ? 2 : 1), title);
    return encoder.encode(text);
}

// Compares the two readers on one body at several piece sizes; the first
// difference fails the test with the piece size that showed it.
void compareReaders(const QByteArray &body, std::initializer_list<qsizetype> pieces = {0, 1, 7, 4096})
{
    for (const qsizetype piece : pieces) {
        // Each call reads the body three times: the reference whole, the reference in pieces and
        // the new reader in pieces. No `stricter` pointer is passed, so a document that only the
        // new reader refuses counts as a difference.
        const QString difference = xmltvDifference<ReferenceXmltvReader>(body, piece);
        // On failure the macro returns from this helper alone; the failure is recorded, and the
        // calling test goes on with its next statement. The difference is filled in last, so
        // percent signs in it stay as they are.
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("piece %1: %2").arg(piece).arg(difference)));
    }
}

// Looks at one directory level only. A directory that does not exist gives an empty list, which
// the callers test for.
QStringList filesIn(const QString &path, const QStringList &filters = {})
{
    QStringList files;
    const QDir dir(path);
    // Sorting by name keeps the order of the test rows stable between runs; an empty filter list
    // lets every file name through.
    for (const QString &name : dir.entryList(filters, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

} // namespace

// Qt Test runs each slot once per row that its _data slot adds. documents() checks stated outcomes
// and then agreement, decodedTexts() checks literal texts, and the corpus and public guide tests
// check agreement alone, so there a mistake shared by both readers would pass.
class TestXmltvDiff : public QObject {
    Q_OBJECT

private slots:
    // The programmes column counts the rows handed over by the time reading stops, also for
    // documents that end in failure.
    void documents_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("programmes");
        const int ended = int(State::Ended);
        const int failed = int(State::Failed);

        // The same programme twice must give two rows: the reader does not merge duplicates.
        QTest::newRow("plain") << document(kOne + kOne) << ended << 2;
        QTest::newRow("no declaration") << QByteArray("<tv>" + kOne + "</tv>") << ended << 1;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF" + document(kOne)) << ended << 1;
        QTest::newRow("declaration across lines")
            << document(kOne, "<?xml\n  version='1.0'\n  encoding = 'windows-1252' ?>") << ended << 1;
        QTest::newRow("ISO-8859-1") << encoded("ISO-8859-1", QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e")) << ended << 1;
        QTest::newRow("latin1 by another name") << encoded("latin1", QStringLiteral("Cr\u00e8me")) << ended << 1;
        // The euro sign and the dash are bytes 0x80 and 0x96 here, which are control codes in
        // ISO-8859-1, so treating the two encodings as one would show in the comparison.
        QTest::newRow("windows-1252") << encoded("windows-1252", QStringLiteral("\u20ac 5 \u2013 Caf\u00e9")) << ended << 1;
        QTest::newRow("windows-1251") << encoded("windows-1251", QStringLiteral("\u041d\u043e\u0432\u043e\u0441\u0442\u0438")) << ended << 1;
        QTest::newRow("KOI8-R") << encoded("KOI8-R", QStringLiteral("\u041d\u043e\u0432\u043e\u0441\u0442\u0438")) << ended << 1;
        // The euro sign and the oe ligature sit at 0xA4 and 0xBD, where ISO-8859-1 has other
        // characters.
        QTest::newRow("ISO-8859-15") << encoded("ISO-8859-15", QStringLiteral("\u20ac \u0153uvre")) << ended << 1;
        // The long vowel mark is encoded as 81 5B, whose second byte alone would be an ASCII
        // bracket. One-byte pieces also split every such character between two feeds.
        QTest::newRow("Shift_JIS") << encoded("Shift_JIS", QStringLiteral("\u30cb\u30e5\u30fc\u30b9")) << ended << 1;
        QTest::newRow("GB18030") << encoded("GB18030", QStringLiteral("\u65b0\u95fb \U0001F600")) << ended << 1;
        QTest::newRow("Big5") << encoded("Big5", QStringLiteral("\u65b0\u805e")) << ended << 1;
        QTest::newRow("UTF-16LE with mark")
            << QByteArray("\xFF\xFE" + encoded("UTF-16LE", QStringLiteral("\u65b0\u805e \U0001F600"))) << ended << 1;
        QTest::newRow("UTF-16BE with mark")
            << QByteArray("\xFE\xFF" + encoded("UTF-16BE", QStringLiteral("\u65b0\u805e"))) << ended << 1;
        // The mark needs its explicit length of 4, because a plain C string would end at the first
        // zero byte. Its first two bytes equal the UTF-16LE mark, so two bytes are not enough to
        // tell the encodings apart.
        QTest::newRow("UTF-32LE with mark")
            << QByteArray(QByteArray("\xFF\xFE\x00\x00", 4) + encoded("UTF-32LE", QStringLiteral("\u65b0 \U0001F600")))
            << ended << 1;
        // A byte outside ASCII must not fail the document, although the declared encoding has no
        // such character.
        QTest::newRow("US-ASCII with high bytes")
            << document("<programme start=\"20240131183000 +0100\" channel=\"a\"><title>Cr\xe8me</title></programme>",
                        "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>")
            << ended << 1;
        // Once renamed, the first line is an ordinary processing instruction and its encoding has
        // no effect. The windows-1251 bytes are then read as UTF-8 and are invalid already in the
        // channel attribute, so no programme comes out.
        QTest::newRow("an instruction, not a declaration")
            << QByteArray(encoded("windows-1251", QStringLiteral("\u041d\u043e\u0432\u043e\u0441\u0442\u0438"))
                              .replace("<?xml ", "<?xmlv "))
            << failed << 0;
        QTest::newRow("version 1.1") << document(kOne, "<?xml version=\"1.1\"?>") << failed << 0;
        QTest::newRow("unknown encoding") << document(kOne, "<?xml version=\"1.0\" encoding=\"x-no-such\"?>") << failed << 0;

        // Elements have to be recognised by their local name, with a prefix here and with a
        // default namespace in the next row.
        QTest::newRow("prefixed elements")
            << QByteArray("<x:tv xmlns:x=\"urn:tv\"><x:programme start=\"20240131183000 +0100\" channel=\"a\">"
                          "<x:title>Prefixed</x:title></x:programme></x:tv>")
            << ended << 1;
        QTest::newRow("default namespace")
            << QByteArray("<tv xmlns=\"urn:tv\">" + kOne + "</tv>") << ended << 1;
        // The count is 1 whichever attribute is taken; that both readers pick the same channel is
        // settled by compareReaders.
        QTest::newRow("prefixed attribute is not the channel")
            << QByteArray("<tv xmlns:x=\"urn:x\"><programme start=\"20240131183000 +0100\" x:channel=\"a\" channel=\"b\">"
                          "<title xml:lang=\"en\">T</title></programme></tv>")
            << ended << 1;
        QTest::newRow("undeclared prefix")
            << QByteArray("<tv>" + kOne + "<y:programme start=\"20240131183000 +0100\" channel=\"a\"/></tv>") << failed
            << 1;

        QTest::newRow("entities and character references")
            << document("<programme start=\"20240131183000 +0100\" channel=\"a&amp;b\"><title>A &lt;&gt; &quot;&apos; "
                        "&#233;&#x20AC;&#x1F600;</title><desc>  &#32; x &#10; </desc></programme>")
            << ended << 1;
        // The entities nest: &show; brings in &chan;, which by XML's rules gives "The News hour".
        QTest::newRow("entity declared inside")
            << QByteArray("<!DOCTYPE tv [<!ENTITY chan \"News\"><!ENTITY show \"The &chan; hour\">]>\n<tv>"
                          "<programme start=\"20240131183000 +0100\" channel=\"a\"><title>&show;</title></programme></tv>")
            << ended << 1;
        // With an external DTD that is not loaded, an unknown entity is not a well-formedness
        // error, so reading goes on. The next row has no DTD, and there the same reference is
        // fatal.
        QTest::newRow("undeclared entity with an outside DTD")
            << QByteArray("<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n<tv>"
                          "<programme start=\"20240131183000 +0100\" channel=\"a\"><title>A &nbsp; B</title></programme></tv>")
            << ended << 1;
        QTest::newRow("undeclared entity") << document(kOne + "<programme><title>&nbsp;</title></programme>") << failed
                                           << 1;
        QTest::newRow("CDATA, comments and instructions in a title")
            << document("<programme start=\"20240131183000 +0100\" channel=\"a\"><title> <!-- c --><![CDATA[<b>]]>"
                        "x<?pi data?>y <i>z</i> </title></programme>")
            << ended << 1;
        // XML turns each line end into one newline, and in attribute values every blank into a
        // space, so the channel reads "a b c" and the tab in the start time becomes a space.
        QTest::newRow("line ends and blanks")
            << QByteArray("<tv>\r\n<programme start=\"20240131183000\t+0100\" stop=\"20240131193000 +0100\"\r\n"
                          " channel=\"a\tb\r\nc\"><title>\r\n Two\r\nlines \r\n</title></programme>\r\n</tv>\r\n")
            << ended << 1;
        // A programme without any children still counts, hence 2. The title within credits and the
        // second, late one test which title is kept, which the comparison checks.
        QTest::newRow("empty elements and skipped children")
            << document("<programme start=\"20240131183000 +0100\" channel=\"a\"/><programme start=\"20240131183000 "
                        "+0100\" channel=\"a\"><title/><desc/><category>c</category><credits><actor>A</actor>"
                        "<title>no</title></credits><title>late</title></programme>")
            << ended << 2;
        // Only one of the four becomes a row. The reader's three counters have no column here;
        // compareReaders compares them, which it does only when both readings ended cleanly.
        QTest::newRow("counts") << document("<programme start=\"20240131183000\" channel=\"\"/>"
                                            "<programme start=\"20240131183000 +0100\" channel=\"\"/>"
                                            "<programme start=\"garbage\" channel=\"b\"/>"
                                            "<programme start=\"20240131183000 Europe/Paris\" channel=\"b\"/>")
                                << ended << 1;

        // The cut falls 60 - 26 = 34 bytes into the second programme, inside its start value just
        // after the plus sign. Only the first programme is complete.
        QTest::newRow("truncated in a tag") << document(kOne + kOne).left(kOne.size() + 60) << failed << 1;
        QTest::newRow("truncated in text") << document(kOne + kOne).left(kOne.size() + 140) << failed << 1;
        QTest::newRow("mismatched tag") << document(kOne + "<programme></tv>") << failed << 1;
        // The failure lies after the closing root tag, so the reader must not report success as
        // soon as the root ends.
        QTest::newRow("junk after the root") << QByteArray(document(kOne) + "<tv>junk") << failed << 1;
        QTest::newRow("text before the root") << QByteArray("junk" + document(kOne)) << failed << 0;
        QTest::newRow("duplicate attribute")
            << document(kOne + "<programme start=\"20240131183000 +0100\" start=\"x\" channel=\"a\"/>") << failed << 1;
        // 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte.
        QTest::newRow("invalid UTF-8") << document(kOne + "<programme start=\"20240131183000 +0100\" channel=\"a\">"
                                                          "<title>\xC3\x28</title></programme>")
                                       << failed << 1;
        QTest::newRow("control character") << document(kOne + "<programme><title>\x01</title></programme>") << failed << 1;
        QTest::newRow("html page")
            << QByteArray("<!DOCTYPE html><html><head><meta charset=utf-8><title>502</title></head></html>") << failed << 0;
        // With no bytes, readXmltv never calls feed(), so finish() alone has to report the
        // failure.
        QTest::newRow("empty") << QByteArray() << failed << 0;
        QTest::newRow("blank") << QByteArray(" \n") << failed << 0;
    }

    void documents()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, state);
        QFETCH(int, programmes);
        // What the row says must hold for the new reader, whole and in pieces,
        // and the old one must agree with it.
        for (const qsizetype piece : {0, 1, 3, 64}) {
            const auto actual = readXmltv<guide::XmltvReader>(body, piece);
            QVERIFY2(int(actual.state) == state,
                     qPrintable(QStringLiteral("piece %1: state %2 %3").arg(piece).arg(int(actual.state)).arg(actual.error)));
            QCOMPARE(actual.rows.size(), programmes);
            // The error text must be empty exactly when the document ended cleanly.
            QCOMPARE(actual.error.isEmpty(), state == int(State::Ended));
        }
        // Reached only when every piece size matched the row, since a failed check above returns
        // from the test.
        compareReaders(body, {0, 1, 3, 64});
    }

    // The decoded texts themselves, where the readers decode for themselves.
    void decodedTexts_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("title");
        const QString cyrillic = QStringLiteral("\u041d\u043e\u0432\u043e\u0441\u0442\u0438");
        QTest::newRow("windows-1251") << encoded("windows-1251", cyrillic) << QStringLiteral("k\u041d") << cyrillic;
        QTest::newRow("Shift_JIS") << encoded("Shift_JIS", QStringLiteral("\u30cb\u30e5\u30fc\u30b9"))
                                   << QStringLiteral("k\u30cb") << QStringLiteral("\u30cb\u30e5\u30fc\u30b9");
        QTest::newRow("UTF-32LE")
            << QByteArray(QByteArray("\xFF\xFE\x00\x00", 4) + encoded("UTF-32LE", QStringLiteral("\U0001F600")))
            << QStringLiteral("k\U0001F600") << QStringLiteral("\U0001F600");
        // The blanks around the title are expected to be trimmed, and the numeric references to
        // become characters, one of them a surrogate pair.
        QTest::newRow("entities")
            << document("<programme start=\"20240131183000 +0100\" channel=\"a&amp;b\"><title> &#233;&#x1F600; "
                        "</title></programme>")
            << QStringLiteral("a&b") << QStringLiteral("\u00e9\U0001F600");
    }

    void decodedTexts()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, channel);
        QFETCH(QString, title);
        for (const qsizetype piece : {0, 1}) {
            const auto actual = readXmltv<guide::XmltvReader>(body, piece);
            // Must come before the at(0) calls: a wrong count returns here instead of indexing an
            // empty list.
            QCOMPARE(actual.rows.size(), 1);
            QCOMPARE(actual.rows.at(0).channelId, channel);
            QCOMPARE(actual.rows.at(0).title, title);
        }
    }

    // Every seed the fuzzer starts from, read as the fuzzer reads it (the
    // first byte picks the piece size and whether to inflate) and whole.
    void fuzzCorpus_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = filesIn(QStringLiteral(ORVANTO_FUZZ_CORPUS "/xmltv"));
        // A missing or empty corpus is a failure, unlike the public guides, which are skipped.
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }

    void fuzzCorpus()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray seed = f.readAll();
        // The seed is first compared as it stands, control byte included.
        compareReaders(seed);
        if (seed.isEmpty())
            return;
        QByteArray body = seed.mid(1);
        // Bit 0x40 of the first byte asks for inflating, and the low six bits plus one give a
        // piece size from 1 to 64. A first byte of 0x45 means inflate, then feed pieces of 6
        // bytes.
        if (seed.at(0) & 0x40) {
            QByteArray inflated;
            QString error;
            // The last argument is 4194304 bytes. A body that does not inflate leaves nothing more
            // to compare, so the row ends without failing.
            if (!guide::inflateGzip(body, inflated, error, qint64(1) << 22))
                return;
            body = inflated;
        }
        compareReaders(body, {0, 1 + (seed.at(0) & 0x3F)});
    }

    void publicGuides_data()
    {
        QTest::addColumn<QString>("file");
        const QString root = QStringLiteral(ORVANTO_PUBLIC_FIXTURES);
        const QStringList files = filesIn(root + QStringLiteral("/xmltv-project"), {QStringLiteral("*.xml")})
                                  + filesIn(root + QStringLiteral("/jellyfin-xmltv"), {QStringLiteral("*.xml")});
        if (files.isEmpty())
            QSKIP("public fixtures not present");
        // Rows are named by path relative to the root, which keeps files of the same name in the
        // two directories apart.
        for (const QString &file : files)
            QTest::newRow(qPrintable(QDir(root).relativeFilePath(file))) << file;
    }

    void publicGuides()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray body = f.readAll();
        // A file of at most 262144 bytes arrives in one piece at the last size, just as with 0;
        // only larger ones are split there.
        compareReaders(body, {0, 1, 13, 256 * 1024});
    }
};

// The tests need no GUI, so this main creates only a QCoreApplication. The moc file is included
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestXmltvDiff)
#include "tst_xmltvdiff.moc"

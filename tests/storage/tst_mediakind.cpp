// The one reading of an item's kind: the stored texts, the catalogue kinds
// and the player's stream kinds must agree.
#include "storage/records.h"

#include <QTest>

#include <optional>

using storage::MediaKind;
using namespace Qt::StringLiterals;

// Registers the optional type with Qt's meta-type system so that it can be a column of the test
// table and be read back by QFETCH.
Q_DECLARE_METATYPE(std::optional<MediaKind>)

class TestMediaKind : public QObject {
    Q_OBJECT

private slots:
    void fromText_data();
    void fromText();
    void storedTextsRoundTrip();
    void catalogueKindsAgree();
    void onDemand();
};

void TestMediaKind::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<MediaKind>>("kind");
    QTest::newRow("live") << u"live"_s << std::optional(MediaKind::Live);
    QTest::newRow("movie") << u"movie"_s << std::optional(MediaKind::Movie);
    QTest::newRow("series") << u"series"_s << std::optional(MediaKind::Series);
    QTest::newRow("episode") << u"episode"_s << std::optional(MediaKind::Episode);
    // The stored text of Timeshift is empty, so a lookup that compared the input with every kind's
    // text would read an empty type as Timeshift. This row pins that it gives no kind.
    QTest::newRow("empty is no kind, not a timeshift") << QString() << std::optional<MediaKind>();
    QTest::newRow("category word for movies") << u"vod"_s << std::optional<MediaKind>();
    QTest::newRow("other case") << u"Live"_s << std::optional<MediaKind>();
    QTest::newRow("padded") << u" movie"_s << std::optional<MediaKind>();
    QTest::newRow("timeshift is never stored") << u"timeshift"_s << std::optional<MediaKind>();
}

void TestMediaKind::fromText()
{
    QFETCH(QString, text);
    QFETCH(std::optional<MediaKind>, kind);
    QCOMPARE(storage::mediaKindFrom(text), kind);
    // A catalogue row must read its type just as the free function does, for valid and rejected
    // texts alike.
    storage::ContentRow row;
    row.type = text;
    QCOMPARE(row.kind(), kind);
}

void TestMediaKind::storedTextsRoundTrip()
{
    // Timeshift stays out of the list because its text is empty and cannot be read back.
    for (const MediaKind kind : {MediaKind::Live, MediaKind::Movie, MediaKind::Series, MediaKind::Episode})
        QCOMPARE(storage::mediaKindFrom(QString(storage::mediaKindText(kind))), std::optional(kind));
    QVERIFY(storage::mediaKindText(MediaKind::Timeshift).isEmpty());
}

void TestMediaKind::catalogueKindsAgree()
{
    // The catalogue kinds are the first media kinds, with the same texts.
    for (const storage::ContentKind kind :
         {storage::ContentKind::Live, storage::ContentKind::Movie, storage::ContentKind::Series}) {
        // The cast goes through the plain number, so it holds only while both enums give Live,
        // Movie and Series the same values.
        QCOMPARE(storage::mediaKindText(MediaKind(int(kind))), storage::contentKindText(kind));
        // An episode has a media kind but no catalogue kind, so the same text must be refused
        // here.
        QCOMPARE(storage::contentKindFrom(u"episode"_s), std::nullopt);
    }
    // The player's stream kinds (0 Live, 1 Movie, 2 Series, 3 Timeshift).
    QCOMPARE(int(MediaKind::Live), 0);
    QCOMPARE(int(MediaKind::Movie), 1);
    QCOMPARE(int(MediaKind::Series), 2);
    QCOMPARE(int(MediaKind::Timeshift), 3);
}

void TestMediaKind::onDemand()
{
    QVERIFY(!storage::isOnDemand(MediaKind::Live));
    QVERIFY(!storage::isOnDemand(MediaKind::Timeshift));
    QVERIFY(storage::isOnDemand(MediaKind::Movie));
    QVERIFY(storage::isOnDemand(MediaKind::Series));
    QVERIFY(storage::isOnDemand(MediaKind::Episode));
}

// The tests call plain functions, so no application object is created.
QTEST_APPLESS_MAIN(TestMediaKind)
#include "tst_mediakind.moc"

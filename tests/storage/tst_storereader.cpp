// The store's reader: the same answers as the store's own reads, from a
// thread of its own, only what is committed, nothing delivered once the
// store or the receiver is gone, and no value when the file cannot be read.
#include "storage/playlistdb.h"
#include "storage/storereader.h"
#include "support/logcapture.h"
#include "support/testenv.h"
#include "readerhold.h"
#include "storagefixture.h"

#include <QFile>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using orvanto::test::LogCapture;
using orvanto::test::ReaderHold;
using orvanto::test::readAndWait;
using storage::PlaylistDb;
using storage::StoreReader;

namespace {

// A fixed moment that the seeded programmes are placed around and that the on-air lookup receives
// as its argument, so the result does not depend on the clock.
constexpr qint64 kNow = 1767268800;

// Turns rows into text, one line a row in the order given, so one comparison covers order, count
// and the printed fields, and a failure shows the differing text. An absent direct source prints
// as "-", so it can be told from an empty one.
QString describe(const QList<storage::ContentRow> &rows)
{
    QStringList out;
    for (const storage::ContentRow &r : rows)
        out << u"%1|%2|%3|%4|%5|%6|%7|%8|%9"_s.arg(r.id)
                   .arg(r.type, QString::number(r.xtreamId), QString::number(r.seriesId), r.name, r.iconUrl,
                        r.categoryName, r.epgChannelId)
                   .arg(r.directSource.value_or(u"-"_s))
               + u'|' + r.url + u'|' + QString::number(r.categoryId) + u'|' + QString::number(r.rating);
    return out.join(u'\n');
}

// Hash iteration order is unspecified, so the lines are sorted before joining; two hashes with
// equal content then give equal text. A programme without a stop time prints "-" in that place.
QString describe(const QHash<QString, storage::EpgProgrammeRow> &programmes)
{
    QStringList out;
    for (auto it = programmes.cbegin(); it != programmes.cend(); ++it)
        out << u"%1=%2|%3|%4|%5"_s.arg(it.key(), it->channelId, QString::number(it->startUtc),
                                      it->stopUtc ? QString::number(*it->stopUtc) : u"-"_s, it->title);
    out.sort();
    return out.join(u'\n');
}

} // namespace

// Runs the same query twice, once on the store in the test's thread and once through its reader,
// and compares the answers as text. The fixture base supplies the store, a raw connection for
// seeding and the test environment. The store is opened and seeded before each test and closed
// after it.
class TestStoreReader : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init()
    {
        QVERIFY(openStore(u"reader"_s));
        orvanto::test::RawDb &r = *m_raw;
        // Seeding goes through the raw connection in one transaction. It has to be committed
        // before a test starts, since neither the store nor its reader sees another connection's
        // open transaction.
        r.transaction();
        r.category(1, u"live"_s, u"News"_s);
        r.category(2, u"live"_s, u"Adults"_s);
        r.category(10, u"vod"_s, u"Desserts"_s);
        // Channels 1 to 30 go to category 1 and 31 to 40 to category 2, so hiding category 2 must
        // leave 30. Every third channel has a direct source and the others have null, which puts
        // both cases into the compared text.
        for (int i = 1; i <= 40; ++i) {
            const QVariant direct = i % 3 ? QVariant() : QVariant(u"http://d/%1"_s.arg(i));
            r.live(i, u"Night News %1"_s.arg(i), i, u"ch%1.tv"_s.arg(i), i % 2, 3, direct);
            r.link(u"live"_s, i, i <= 30 ? 1 : 2);
        }
        // One title has accents and mixed case, the other is plain capitals, so a search for
        // "eclair" exercises both kinds of folding. Only the first is linked to a category, which
        // also covers a row without one.
        r.movie(20, u"Éclair au chocolat"_s, 1, {}, 7.5);
        r.movie(21, u"ECLAIR"_s, 2, {}, {});
        r.link(u"movie"_s, 20, 10);
        r.series(30, u"Night Shift"_s, 1, {}, {}, 8.0);
        // Around kNow, ch1.tv has two overlapping programmes, ch2.tv has one with no stop time,
        // and ch3.tv has one that ended an hour before. The on-air lookup must therefore find two
        // channels, with one programme for ch1.tv.
        r.programme(u"ch1.tv"_s, kNow - 3600, kNow + 3600, u"Long Show"_s);
        r.programme(u"ch1.tv"_s, kNow - 600, kNow + 60, u"Breaking"_s);
        r.programme(u"ch2.tv"_s, kNow - 600, QVariant(), u"Open End"_s);
        r.programme(u"ch3.tv"_s, kNow - 7200, kNow - 3600, u"Over"_s);
        r.commit();
    }
    void cleanup() { QVERIFY(closeStore()); }

    void searchAnswersAsTheStore_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("hideAdults");
        QTest::newRow("folded, limited") << u"night news"_s << u"live"_s << 10 << false;
        QTest::newRow("every match") << u"news"_s << u"live"_s << -1 << false;
        QTest::newRow("hidden category left out") << u"news"_s << u"live"_s << -1 << true;
        QTest::newRow("accent folded, category name") << u"eclair"_s << u"movie"_s << 100 << false;
        QTest::newRow("quoted: case fold function") << u"\"ÉCLAIR au\""_s << u"movie"_s << 100 << false;
        QTest::newRow("series") << u"night"_s << u"series"_s << 100 << false;
        QTest::newRow("no match") << u"zzz"_s << u"live"_s << 100 << false;
    }
    void searchAnswersAsTheStore()
    {
        QFETCH(QString, query);
        QFETCH(QString, type);
        QFETCH(int, limit);
        QFETCH(bool, hideAdults);
        // The filter is set on the store alone, so the reader's answer shows whether it reached
        // the reader's own reads as well.
        if (hideAdults) {
            PlaylistDb::CategoryFilter filter;
            filter.active = true;
            filter.hiddenLive = {2};
            m_db->setCategoryFilter(filter);
        }
        // The store's answer is taken first, in this thread, and serves as the expected value. The
        // reader's query captures its arguments by value because it runs on another thread.
        const QList<storage::ContentRow> here = m_db->searchContent(query, type, limit);
        const std::optional<QList<storage::ContentRow>> there = readAndWait<QList<storage::ContentRow>>(
            *m_db->reader(), [=](const PlaylistDb &db) { return db.searchContent(query, type, limit); });
        // An empty optional means that the read failed, and it must be ruled out before the value
        // is dereferenced.
        QVERIFY(there);
        QCOMPARE(describe(*there), describe(here));
        if (hideAdults)
            QCOMPARE(there->size(), 30);
    }

    void m3uSearchAnswersAsTheStore()
    {
        // The playlist's kind and its local groups come from the reader's own reads.
        QVERIFY(m_db->setMeta(u"kind"_s, u"m3u"_s));
        QCOMPARE(m_raw->exec(u"INSERT INTO categories (type, name) VALUES ('live', 'Grp')"_s), QString());
        // The insert left the id to the database, so it is read back here; the channel and the
        // lock filter below both need it.
        const int grp = m_raw->scalar(u"SELECT id FROM categories WHERE name = 'Grp'"_s).toInt();
        // One matching channel sits in the group and the other has no group, so locking the group
        // hides exactly one of the two.
        m_raw->m3u(grp, 1, u"Ñoño TV"_s, u"http://n"_s);
        m_raw->m3u({}, 0, u"nono plus"_s, u"http://p"_s);
        PlaylistDb::CategoryFilter filter;
        filter.isApi = false;
        filter.lockedM3u = {grp};
        // The unlocked pass has to come first: the filter stays on the store once set, and nothing
        // here takes it off again.
        for (bool locked : {false, true}) {
            if (locked)
                m_db->setCategoryFilter(filter);
            for (const QString &type : {u"live"_s, u"movie"_s}) {
                const QList<storage::ContentRow> here = m_db->searchContent(u"nono"_s, type, -1);
                const auto there = readAndWait<QList<storage::ContentRow>>(
                    *m_db->reader(), [type](const PlaylistDb &db) { return db.searchContent(u"nono"_s, type, -1); });
                QVERIFY(there);
                QCOMPARE(describe(*there), describe(here));
                // Equal answers could both be wrong, so the count is pinned too: two live matches,
                // one when the group is locked, and none for movies.
                QCOMPARE(there->size(), type == u"movie"_s ? 0 : locked ? 1 : 2);
            }
        }
    }

    void onAirAnswersAsTheStore()
    {
        const QHash<QString, storage::EpgProgrammeRow> here = m_db->currentProgrammesForAllChannels(kNow);
        QCOMPARE(here.size(), 2);
        const auto there = readAndWait<QHash<QString, storage::EpgProgrammeRow>>(
            *m_db->reader(), [](const PlaylistDb &db) { return db.currentProgrammesForAllChannels(kNow); });
        QVERIFY(there);
        QCOMPARE(describe(*there), describe(here));
    }

    void readsLaterOnAThreadOfItsOwn()
    {
        // The receiver belongs to the test's thread, which is where the answer is expected to be
        // delivered.
        QObject receiver;
        QThread *ranOn = nullptr;
        bool answered = false;
        m_db->reader()->read<int>(
            &receiver,
            [&ranOn](const PlaylistDb &) {
                ranOn = QThread::currentThread();
                return 1;
            },
            [&](std::optional<int> answer) {
                // A failed QCOMPARE returns from this callback only. The flag then stays false and
                // the wait below fails too, so the test cannot run on as if it had been answered.
                QCOMPARE(QThread::currentThread(), qApp->thread());
                QCOMPARE(answer, std::optional<int>(1));
                answered = true;
            });
        QVERIFY(!answered); // never inside the call
        QTRY_VERIFY(answered);
        // The pointer was written on the reader's thread; it is looked at only after the answer
        // has arrived, when that write is finished.
        QVERIFY(ranOn && ranOn != qApp->thread());
        QVERIFY(m_db->reader()->isUsable());
    }

    void seesOnlyWhatIsCommitted()
    {
        // A failed read counts as -1, so it cannot pass for a search that found nothing.
        const auto count = [this] {
            return readAndWait<qsizetype>(*m_db->reader(), [](const PlaylistDb &db) {
                       return db.searchContent(u"late"_s, u"live"_s, -1).size();
                   }).value_or(-1);
        };
        QCOMPARE(count(), 0);
        QVERIFY(m_raw->transaction());
        m_raw->live(500, u"Late Show"_s, 500);
        QCOMPARE(count(), 0); // written, not committed
        QVERIFY(m_raw->commit());
        QCOMPARE(count(), 1);
        // The store's own writes, committed as they go.
        storage::ContentRow fav;
        // The favourite goes through the store's own connection, with no explicit commit here, and
        // the very next read has to find it.
        fav.type = u"live"_s;
        fav.xtreamId = 500;
        fav.name = u"Late Show"_s;
        QVERIFY(m_db->addFavorite(fav));
        QCOMPARE(readAndWait<qsizetype>(*m_db->reader(),
                                        [](const PlaylistDb &db) { return db.favoriteKeys(u"live"_s).size(); }),
                 std::optional<qsizetype>(1));
    }

    void nothingDeliveredOnceTheStoreCloses()
    {
        QObject receiver;
        int answers = 0;
        {
            // The read is asked while the hold is in place, and this test runs no event loop
            // between asking and closing, so an answer has no chance to arrive before the store is
            // gone.
            ReaderHold hold(*m_db->reader());
            m_db->reader()->read<int>(
                &receiver, [](const PlaylistDb &db) { return int(db.searchContent(u"news"_s, u"live"_s, -1).size()); },
                [&answers](std::optional<int>) { ++answers; });
            hold.releaseElsewhere();
            m_db->close();
        }
        QVERIFY(!m_db->reader());
        // The reader's thread has ended with the close: whatever it answered
        // is already posted, so delivering the posted events shows it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(answers, 0);
        // Opened again, the store reads again.
        QVERIFY(m_db->open(1, u"reader"_s));
        // The 40 live channels seeded in init are still in the file, so this count shows that the
        // new reader reads the same data after the reopening.
        const auto count = [](const PlaylistDb &db) { return db.contentCountFor(-1, u"live"_s); };
        QCOMPARE(readAndWait<int>(*m_db->reader(), count), std::optional<int>(40));
    }

    void nothingDeliveredToAGoneReceiver()
    {
        auto receiver = std::make_unique<QObject>();
        int answers = 0;
        {
            // The receiver is destroyed inside this scope, before the hold's own destructor runs
            // at the closing brace. The order matters: a reader let go earlier could answer while
            // the receiver still exists.
            ReaderHold hold(*m_db->reader());
            m_db->reader()->read<int>(receiver.get(), [](const PlaylistDb &) { return 1; },
                                      [&answers](std::optional<int>) { ++answers; });
            receiver.reset();
        }
        // A read asked later is answered later: the first had its turn.
        QCOMPARE(readAndWait<int>(*m_db->reader(), [](const PlaylistDb &) { return 2; }), std::optional<int>(2));
        QCOMPARE(answers, 0);
    }

    void unreadableFileAnswersNoValue()
    {
        // The file's name is gone (the store keeps its open file): the reader cannot open it.
        const QString path = m_db->filePath();
        // No read is asked before the rename, because a reader that had already opened the file
        // could go on reading it under the new name.
        const QString moved = path + u".moved"_s;
        QVERIFY(QFile::rename(path, moved));
        // The capture lives to the end of the test, so the count of log lines below takes in the
        // second read as well.
        LogCapture log;
        const std::optional<int> answer = readAndWait<int>(*m_db->reader(), [](const PlaylistDb &) { return 1; });
        // The name is put back before the answer is checked, since a failed check leaves the
        // function at once and the file would stay moved.
        QVERIFY(QFile::rename(moved, path));
        QVERIFY(!answer);
        QVERIFY(!m_db->reader()->isUsable());
        QVERIFY(log.has("database", u"reader open failed path=\"%1\""_s.arg(path)));
        QVERIFY(log.has("database", u"fallback=gui thread"_s));
        // No second try, no second line.
        QVERIFY(!readAndWait<int>(*m_db->reader(), [](const PlaylistDb &) { return 1; }));
        QCOMPARE(log.messages("database").filter(u"reader open failed"_s).size(), 1);
        QCOMPARE(m_db->contentCountFor(-1, u"live"_s), 40); // the store itself reads on
    }
};

// Creates a core application without a GUI, which the tests need for qApp and for delivering
// answers through the event loop.
QTEST_GUILESS_MAIN(TestStoreReader)
#include "tst_storereader.moc"

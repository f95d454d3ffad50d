/*
 * Fills an SQLite playlist database with seeded random rows and hands it to benchmarks through one
 * shared object. The first call to fixture() points the data folder at its target, writes schema
 * and rows over a private connection, and then opens the store on the finished file. BigCategory
 * later changes that same file through a second short-lived connection and puts it back when
 * destroyed. measure() is independent of the data: it times whatever callable it gets and turns
 * the samples into counters.
 */
#pragma once

// The catalogue at real scale every store and screen benchmark reads: 100,000
// channels, 200,000 movies, 50,000 series, 2,000,000 programmes, built once per
// run in a temporary folder (ORVANTO_BENCH_DATA_DIR keeps and reuses it).
#include "storage/folding.h"
#include "storage/playlistdb.h"
#include "storage/private/migrations.h"
#include "storage/private/readaids.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace benchfixture {

// Ids run from 1 to these counts. Favourites reach id 18,500 in each of the three tables and
// BigCategory reaches channel 99,987, so lowering a count can leave those rows pointing at
// nothing.
constexpr int kLive = 100000;
constexpr int kMovies = 200000;
constexpr int kSeries = 50000;
constexpr int kGuideChannels = 10000;
constexpr int kProgrammesPerChannel = 200; // 2,000,000 programmes
constexpr int kLiveCategories = 500;
constexpr int kVodCategories = 1000;
constexpr int kSeriesCategories = 300;
// In seconds, since the guide subtracts days of 86,400 from it. The added and modified times
// written below are on a scale a thousand times larger.
constexpr qint64 kNow = 1767268800; // a fixed "now" inside the guide

// Accented and special letters are mixed in so that foldForSearch() has real work to do. The
// entries are decoded as UTF-8, so the file must stay in that encoding.
const char *const kWords[] = {"Captain", "Night", "Crème", "Brûlée", "Straße", "Ærø", "İstanbul", "Łódź", "News",
                              "Sport", "Kids", "Movie", "Drama", "Comedy", "Action", "Éclair", "Ocean", "River",
                              "Mountain", "Winter", "Summer", "Galaxy", "Empire", "Shadow", "Legend", "Secret",
                              "Dragon", "Garden", "Harbour", "Signal", "Journey", "Hunter"};
constexpr int kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));

// Draws 2 to 4 words, repeats allowed, and appends the id. The id keeps names distinct within one
// table even when the words coincide.
inline QString randomName(QRandomGenerator &rng, int id)
{
    QString name;
    const int words = 2 + int(rng.bounded(3));
    for (int w = 0; w < words; ++w) {
        if (w)
            name += QLatin1Char(' ');
        name += QString::fromUtf8(kWords[rng.bounded(kWordCount)]);
    }
    return name + QStringLiteral(" %1").arg(id);
}

// Stops the whole process on a failed insert, because timings over a partly filled catalogue would
// look valid and mean nothing.
inline void mustExec(QSqlQuery &q)
{
    if (!q.exec()) {
        std::fprintf(stderr, "fixture insert failed: %s\n", qPrintable(q.lastError().text()));
        std::abort();
    }
}

struct Fixture {
    // Declared before db so that it is destroyed after it: the store goes first, then the
    // temporary folder is removed with its contents.
    QTemporaryDir dir;
    storage::PlaylistDb db;

    Fixture()
    {
        // ORVANTO_BENCH_DATA_DIR keeps (and reuses) the fixture for query-plan work.
        const QByteArray keep = qgetenv("ORVANTO_BENCH_DATA_DIR");
        // Has to come before the first path is asked of PlaylistDb, so that the file lands in the
        // chosen folder and not in the user's own data. The variable stays set for the rest of the
        // process.
        qputenv("XDG_DATA_HOME", keep.isEmpty() ? QFile::encodeName(dir.path()) : keep);
        QElapsedTimer timer;
        timer.start();
        // The file's presence alone decides on reuse; its contents are not compared with the
        // constants above. After changing a count, the seed or the order of draws, empty the kept
        // folder to get a new catalogue.
        if (!keep.isEmpty() && QFileInfo::exists(storage::PlaylistDb::cachePathFor(QStringLiteral("bench")))) {
            db.open(1, QStringLiteral("bench"));
            std::fprintf(stderr, "fixture reused at %s\n", qPrintable(db.filePath()));
            return;
        }
        // Schema first, rows next, then the store's open adds its read indexes
        // in one pass each (as on a file upgraded from an older release).
        fill();
        // Times the open by itself; the outer timer keeps running, so the total printed last
        // includes this figure.
        QElapsedTimer indexTimer;
        indexTimer.start();
        if (!db.open(1, QStringLiteral("bench"))) {
            std::fprintf(stderr, "cannot open the fixture database\n");
            std::abort();
        }
        std::fprintf(stderr, "first open (read indexes) took %lld ms\n", indexTimer.elapsed());
        std::fprintf(stderr, "fixture built in %lld ms at %s\n", timer.elapsed(), qPrintable(db.filePath()));
    }

    // Writes everything in one transaction on its own connection, so the inserts avoid a commit
    // each and a failure part way leaves no half-filled tables behind. The store must not be open
    // on the file yet, as its first open is timed separately.
    void fill()
    {
        const QString name = QStringLiteral("bench_writer");
        {
            QDir().mkpath(storage::PlaylistDb::playlistsFolder());
            QSqlDatabase w = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            w.setDatabaseName(storage::PlaylistDb::cachePathFor(QStringLiteral("bench")));
            w.open();
            QSqlQuery pragma(w);
            pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
            pragma.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            w.transaction();
            // Replays the migrations from version 1 upwards and records each one, so the tables
            // come from the same statements as the store's own and the version table matches them.
            for (int v = 1; v <= storage::PlaylistDb::kSchemaVersion; ++v) {
                for (const QString &sql : storage::detail::migrationStatements(v)) {
                    QSqlQuery step(w);
                    if (!step.exec(sql))
                        std::abort();
                }
                QSqlQuery version(w);
                version.prepare(QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (?, 0)"));
                version.addBindValue(v);
                mustExec(version);
            }
            // The fixed seed gives the same rows on each build, which keeps runs comparable. The
            // generator is shared by all the loops below, so adding, dropping or moving one draw
            // changes the random values after it.
            QRandomGenerator rng(42);
            QSqlQuery cat(w);
            cat.prepare(QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"));
            // Movie categories are stored as "vod", while movie links, favourites and history use
            // "movie". Ids restart at 1 for each kind, so a category is identified by type and id
            // together.
            const std::pair<const char *, int> kinds[] = {
                {"live", kLiveCategories}, {"vod", kVodCategories}, {"series", kSeriesCategories}};
            for (const auto &[kind, count] : kinds) {
                for (int i = 1; i <= count; ++i) {
                    cat.bindValue(0, i);
                    cat.bindValue(1, QLatin1String(kind));
                    cat.bindValue(2, QStringLiteral("%1 category %2").arg(QLatin1String(kind)).arg(i));
                    cat.bindValue(3, i);
                    mustExec(cat);
                }
            }
            QSqlQuery link(w);
            link.prepare(QStringLiteral("INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) VALUES (?, ?, ?)"));
            const auto linkTo = [&](const char *type, int id, int categories) {
                // About one item in ten gets two links. Both draws may hit the same category,
                // which is why the insert is an OR IGNORE.
                const int links = rng.bounded(10) == 0 ? 2 : 1;
                for (int l = 0; l < links; ++l) {
                    link.bindValue(0, QLatin1String(type));
                    link.bindValue(1, id);
                    link.bindValue(2, 1 + int(rng.bounded(categories)));
                    mustExec(link);
                }
            };

            QSqlQuery live(w);
            live.prepare(QStringLiteral(
                "INSERT INTO live_streams (stream_id, num, name, folded_name, stream_type, stream_icon, epg_channel_id, "
                "added, category_id, tv_archive, tv_archive_duration) VALUES (?, ?, ?, ?, 'live', ?, ?, ?, ?, ?, ?)"));
            for (int i = 1; i <= kLive; ++i) {
                const QString n = randomName(rng, i);
                live.bindValue(0, i);
                live.bindValue(1, i);
                live.bindValue(2, n);
                live.bindValue(3, storage::foldForSearch(n));
                live.bindValue(4, QStringLiteral("http://img.example/live/%1.png").arg(i));
                // The remainder gives ch0.tv to ch9999.tv, the same names the guide loop writes,
                // so ten channels share each guide: 1, 10001, 20001 and so on all use ch1.tv.
                live.bindValue(5, QStringLiteral("ch%1.tv").arg(i % kGuideChannels));
                live.bindValue(6, qint64(1600000000000) + rng.bounded(100000000));
                live.bindValue(7, 1 + int(rng.bounded(kLiveCategories)));
                live.bindValue(8, int(rng.bounded(2)));
                live.bindValue(9, int(rng.bounded(8)));
                mustExec(live);
                linkTo("live", i, kLiveCategories);
            }

            QSqlQuery movie(w);
            movie.prepare(QStringLiteral(
                "INSERT INTO vod_streams (stream_id, num, name, folded_name, title, year, stream_type, stream_icon, "
                "rating, rating_5based, added, category_id, container_extension) "
                "VALUES (?, ?, ?, ?, ?, ?, 'movie', ?, ?, ?, ?, ?, 'mkv')"));
            for (int i = 1; i <= kMovies; ++i) {
                const QString n = randomName(rng, i);
                movie.bindValue(0, i);
                movie.bindValue(1, i);
                movie.bindValue(2, n);
                movie.bindValue(3, storage::foldForSearch(n));
                movie.bindValue(4, n);
                movie.bindValue(5, QString::number(1950 + rng.bounded(75)));
                movie.bindValue(6, QStringLiteral("http://img.example/vod/%1.jpg").arg(i));
                // About one movie in five has no rating and gets NULL in both columns. Otherwise
                // the rating is 0.0 to 9.9 and its five-point form is half of it, such as 8.4 and
                // 4.2.
                const bool rated = rng.bounded(5) != 0;
                const double rating = rng.bounded(100) / 10.0;
                movie.bindValue(7, rated ? QVariant(rating) : QVariant());
                movie.bindValue(8, rated ? QVariant(rating / 2) : QVariant());
                // About one movie in twenty has no added time. The LL factor forces 64-bit
                // arithmetic, since 200,000,000 times 1,000 does not fit in an int.
                movie.bindValue(9, rng.bounded(20) ? QVariant(qint64(1500000000000) + rng.bounded(200000000) * 1000LL)
                                                   : QVariant());
                movie.bindValue(10, 1 + int(rng.bounded(kVodCategories)));
                mustExec(movie);
                linkTo("movie", i, kVodCategories);
            }

            QSqlQuery show(w);
            show.prepare(QStringLiteral(
                "INSERT INTO series (series_id, num, name, folded_name, cover, plot, release_date, last_modified, "
                "rating, category_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (int i = 1; i <= kSeries; ++i) {
                const QString n = randomName(rng, i);
                show.bindValue(0, i);
                show.bindValue(1, i);
                show.bindValue(2, n);
                show.bindValue(3, storage::foldForSearch(n));
                show.bindValue(4, QStringLiteral("http://img.example/series/%1.jpg").arg(i));
                show.bindValue(5, QStringLiteral("A story about %1.").arg(n));
                show.bindValue(6, qint64(1300000000000) + rng.bounded(400000000) * 1000LL);
                show.bindValue(7, rng.bounded(3) ? QVariant(qint64(1600000000000) + rng.bounded(100000000) * 1000LL)
                                                 : QVariant());
                show.bindValue(8, rng.bounded(100) / 10.0);
                show.bindValue(9, 1 + int(rng.bounded(kSeriesCategories)));
                mustExec(show);
                linkTo("series", i, kSeriesCategories);
            }

            // Guide: each channel runs from three days back to four days ahead.
            QSqlQuery epg(w);
            epg.prepare(QStringLiteral(
                "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) VALUES (?, ?, ?, ?, ?)"));
            for (int c = 0; c < kGuideChannels; ++c) {
                const QString channel = QStringLiteral("ch%1.tv").arg(c);
                // The random offset of under an hour keeps channels from changing programme
                // together. Even 200 programmes of the shortest length, 1,800 s, span 360,000 s,
                // so kNow falls inside each channel's guide.
                qint64 start = kNow - 3 * 86400 + qint64(rng.bounded(3600));
                for (int p = 0; p < kProgrammesPerChannel; ++p) {
                    const qint64 length = 1800 + qint64(rng.bounded(5400));
                    epg.bindValue(0, channel);
                    epg.bindValue(1, start);
                    epg.bindValue(2, start + length);
                    epg.bindValue(3, QStringLiteral("Programme %1").arg(p));
                    epg.bindValue(4, QStringLiteral("Episode %1 of the show on %2").arg(p).arg(channel));
                    mustExec(epg);
                    // The next programme starts exactly where this one stops, leaving neither gaps
                    // nor overlaps.
                    start += length;
                }
            }

            QSqlQuery fav(w);
            fav.prepare(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, icon_url, url, added_at) VALUES (?, ?, ?, '', '', ?)"));
            QSqlQuery hist(w);
            hist.prepare(QStringLiteral(
                "INSERT INTO watch_history (type, xtream_id, dedup_key, name, folded_name, category, played_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)"));
            for (const char *type : {"live", "movie", "series"}) {
                for (int i = 1; i <= 500; ++i) {
                    fav.bindValue(0, QLatin1String(type));
                    // Steps of 37 spread the favourites over ids 37 to 18,500, which exist in all
                    // three tables.
                    fav.bindValue(1, i * 37);
                    fav.bindValue(2, QStringLiteral("Favourite %1").arg(i));
                    fav.bindValue(3, qint64(i));
                    mustExec(fav);
                }
            }
            for (const char *type : {"live", "movie", "episode"}) {
                for (int i = 1; i <= 100; ++i) {
                    const QString n = randomName(rng, i);
                    hist.bindValue(0, QLatin1String(type));
                    hist.bindValue(1, i * 11);
                    hist.bindValue(2, QStringLiteral("x%1").arg(i * 11));
                    hist.bindValue(3, n);
                    // The folded text covers the category as well as the name, so a search for
                    // "drama" can match through either.
                    hist.bindValue(4, storage::foldForSearch(n + QStringLiteral(" Drama")));
                    hist.bindValue(5, QStringLiteral("Drama"));
                    hist.bindValue(6, qint64(i));
                    mustExec(hist);
                }
            }
            // What the writer keeps beside each rewrite.
            storage::detail::ensureReadAids(w);
            for (const char *kind : {"live", "movie", "series"})
                storage::detail::refreshReadAids(w, QLatin1String(kind));
            if (!w.commit())
                std::abort();
            w.close();
        }
        // Stands outside the block because Qt wants no QSqlDatabase or QSqlQuery alive on a
        // connection when it is removed; the closing brace has just destroyed them.
        QSqlDatabase::removeDatabase(name);
    }
};

inline Fixture &fixture()
{
    // Built on the first call, so a run whose benchmarks never ask for it does not pay for it.
    // Being inline, the function shares one instance across all source files that include it.
    static Fixture f;
    return f;
}

constexpr int kBigCategory = 90000; // panel id, outside the fixture's 1..500
// Must not exceed kLive: the id step in write() is the integer quotient of the two, and a step of
// 0 would repeat one channel.
constexpr int kBigCount = 5000;

// Links 5,000 of the fixture's channels to one more category while it lives;
// the other benchmarks see the fixture as it was.
class BigCategory {
public:
    // Goes through fixture(), so the first use may build the whole catalogue; create the object
    // outside the timed loop. Two objects alive at once share the same rows, and the first to die
    // removes them for both.
    BigCategory() { write(true); }
    ~BigCategory() { write(false); }
    // A copy's destructor would delete the rows while the original still needs them.
    BigCategory(const BigCategory &) = delete;
    BigCategory &operator=(const BigCategory &) = delete;

    // Reads the list through the store, so the caller gets the row as the store reports it; a
    // default row comes back if the category is absent.
    [[nodiscard]] storage::CategoryRow row() const
    {
        for (const storage::CategoryRow &c : fixture().db.categoriesFor(QStringLiteral("live")))
            if (c.xtreamId == kBigCategory)
                return c;
        return {};
    }

private:
    // Deletes first in both modes, so adding can be repeated without duplicates, and removing is
    // simply the same path without the inserts.
    static void write(bool add)
    {
        const QString name = QStringLiteral("bench_big_category");
        {
            QSqlDatabase w = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            w.setDatabaseName(fixture().db.filePath());
            w.open();
            w.transaction();
            QSqlQuery q(w);
            // A kept fixture may hold a run's leftovers.
            q.prepare(QStringLiteral("DELETE FROM content_categories WHERE type = 'live' AND category_id = ?"));
            q.addBindValue(kBigCategory);
            mustExec(q);
            q.prepare(QStringLiteral("DELETE FROM categories WHERE type = 'live' AND xtream_id = ?"));
            q.addBindValue(kBigCategory);
            mustExec(q);
            if (add) {
                // Sort index 0 comes before the fixture's own categories, which start at 1.
                q.prepare(QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) "
                                         "VALUES (?, 'live', 'Big category', 0)"));
                q.addBindValue(kBigCategory);
                mustExec(q);
                q.prepare(QStringLiteral(
                    "INSERT INTO content_categories (type, xtream_id, category_id) VALUES ('live', ?, ?)"));
                for (int i = 0; i < kBigCount; ++i) {
                    // With 100,000 channels and 5,000 links the step is 20, giving ids 7, 27, 47
                    // up to 99,987: distinct, existing and spread across the table.
                    q.bindValue(0, 7 + i * (kLive / kBigCount));
                    q.bindValue(1, kBigCategory);
                    mustExec(q);
                }
            }
            // The links of live channels have changed, so their aids are refreshed in the same
            // transaction; readers see both changes or neither.
            storage::detail::refreshReadAids(w, QStringLiteral("live"));
            if (!w.commit())
                std::abort();
            w.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

// Times each call of fn (which answers a row count) and reports the
// percentiles and the longest call over the run's iterations, in ms.
template <typename Fn>
void measure(benchmark::State &state, Fn &&fn)
{
    std::vector<double> ms;
    ms.reserve(256);
    size_t rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Only the count from the last call is kept and reported, so fn should answer the same
        // number each time.
        rows = size_t(fn());
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(rows);
    }
    std::sort(ms.begin(), ms.end());
    // Takes the sorted sample at p times the count, rounded down. With 200 samples p50 is index
    // 100 and p99 index 198; with 10 samples p99 is index 9, the longest call. No samples give 0.
    const auto pct = [&](double p) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(p * double(ms.size())))]; };
    state.counters["p50_ms"] = pct(0.50);
    state.counters["p99_ms"] = pct(0.99);
    state.counters["max_ms"] = ms.empty() ? 0.0 : ms.back();
    state.counters["rows"] = double(rows);
}

} // namespace benchfixture

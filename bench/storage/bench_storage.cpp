// Store reads at real catalogue scale. The fixture database is built once per
// run in a temporary folder; each benchmark reports p50 and p99 (ms) counters.
#include "catalogfixture.h"
#include "storage/folding.h"
#include "storage/playlistdb.h"
#include "storage/private/migrations.h"
#include "storage/private/readaids.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace benchfixture;

// Reads with the writer's aids (1) or the plain statements (0), in one run.
void useReadAids(bool on)
{
    // The map lives for the whole process, since the call that blanks an aid and the one that puts
    // it back come from different benchmark runs. The setting itself sits in the shared database
    // and outlasts the caller, so a benchmark that compares both ways calls this before it
    // measures.
    static QHash<QString, QString> saved;
    auto &db = fixture().db;
    for (const char *kind : {"live", "movie", "series"}) {
        const QString key = QStringLiteral("read_aids_") + QLatin1String(kind);
        if (!on) {
            // Only a value that is still there is saved: a second call with false finds the key
            // already blanked and would otherwise overwrite the saved value with nothing, leaving
            // no aid to restore.
            if (!db.getMeta(key).isEmpty())
                saved.insert(key, db.getMeta(key));
            db.setMeta(key, QString());
        } else if (saved.contains(key)) {
            // A kind that was never switched off has no saved entry, so calling with true first
            // leaves the fixture's own values untouched.
            db.setMeta(key, saved.value(key));
        }
    }
}

// Maps a benchmark's kind argument to the store's type name; every value other than 0 and 1 gives
// series.
const char *typeName(int t)
{
    return t == 0 ? "live" : t == 1 ? "movie" : "series";
}

// Arguments are kind, sort and deep. The row count is taken before measuring, so the figures hold
// the page read alone.
void BM_ListingPage(benchmark::State &state)
{
    auto &db = fixture().db;
    const QString type = QLatin1String(typeName(int(state.range(0))));
    const int sort = int(state.range(1));
    const bool deep = state.range(2) != 0;
    const int total = db.contentCountFor(-1, type);
    // The deep page is the listing's last 1,000 rows: a kind of 50,000 rows is read from offset
    // 49,000. The kind must hold at least 1,000 rows, or the offset turns negative.
    const int offset = deep ? total - 1000 : 0;
    measure(state, [&] { return size_t(db.contentFor(-1, type, sort, offset, 1000).size()); });
}

// Live is run with sorts 0, 5 and 6 only, movies and series with all of 0 to 6: 17 pairs, each at
// the start and at the end of the listing, so 34 runs.
void ListingArgs(benchmark::internal::Benchmark *b)
{
    for (int deep : {0, 1}) {
        for (int sort : {0, 5, 6})
            b->Args({0, sort, deep});
        for (int type : {1, 2})
            for (int sort = 0; sort <= 6; ++sort)
                b->Args({type, sort, deep});
    }
}

// The last 1,000 rows of BM_ListingPage's deep page, read from the key of
// the row before them as a list growing to its end reads them.
void BM_KeyedListingPage(benchmark::State &state)
{
    auto &db = fixture().db;
    const QString type = QLatin1String(typeName(int(state.range(0))));
    const int sort = int(state.range(1));
    // The row before the page, found from the listing's end.
    const storage::PlaylistDb::ListingKey before = db.contentPageFrom(-1, type, sort, {}, true, 1000, 1).first;
    // The lookup above skips 1,000 rows from the end and takes one; this read starts at that row's
    // key, skips none and takes 1,000. The lookup stays outside the measured call, so its cost is
    // not in the figures.
    measure(state, [&] { return size_t(db.contentPageFrom(-1, type, sort, before, false, 0, 1000).rows.size()); });
}

// The same 17 pairs of kind and sort as ListingArgs, so that each run has a deep offset page to be
// set against.
void KeyedListingArgs(benchmark::internal::Benchmark *b)
{
    for (int sort : {0, 5, 6})
        b->Args({0, sort});
    for (int type : {1, 2})
        for (int sort = 0; sort <= 6; ++sort)
            b->Args({type, sort});
}

void BM_CategoryPage(benchmark::State &state)
{
    auto &db = fixture().db;
    const QString type = QLatin1String(typeName(int(state.range(0))));
    // Categories of movies are stored under "vod", while the content calls name the same kind
    // "movie"; the two names are not interchangeable here.
    const QString categoryType = type == QLatin1String("movie") ? QStringLiteral("vod") : type;
    const int category = db.categoriesFor(categoryType).value(7).id;
    measure(state, [&] { return size_t(db.contentFor(category, type, int(state.range(1)), 0, -1).size()); });
}

// One live category as the live pane and the channel card read it: second
// argument 0 and 1, its first 1,000 rows in own and name A-Z order; 2, its
// count; 3, all its rows at once. First argument 0: the fixture's largest
// category; 1: one of 5,000 channels.
void BM_CategoryListing(benchmark::State &state)
{
    auto &db = fixture().db;
    // Declared outside the branch so that the category lives until the function returns; inside
    // it, the object would be destroyed before the measuring starts.
    std::optional<BigCategory> big;
    int category = 0;
    if (state.range(0) == 1) {
        big.emplace();
        category = big->row().id;
    } else {
        const QHash<int, int> counts = db.categoryContentCountsFor(QStringLiteral("live"));
        // Picks the key with the highest count. With counts met as 3: 40, 9: 75, 4: 75 the choice
        // goes to 3, then 9, and stays there, because a tie does not replace it. An empty hash
        // leaves category at 0.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (!category || it.value() > counts.value(category))
                category = it.key();
    }
    const QString live = QStringLiteral("live");
    const int what = int(state.range(1));
    measure(state, [&] {
        if (what == 2)
            return size_t(db.contentCountFor(category, live));
        // Argument 1 alone changes the sort, to 5, and argument 3 alone lifts the limit, with -1;
        // argument 0 is sort 0 with 1,000 rows.
        return size_t(db.contentFor(category, live, what == 1 ? 5 : 0, 0, what == 3 ? -1 : 1000).size());
    });
}

void BM_CategoryCounts(benchmark::State &state)
{
    auto &db = fixture().db;
    useReadAids(state.range(0) != 0);
    measure(state, [&] {
        size_t n = 0;
        n += size_t(db.categoryContentCountsFor(QStringLiteral("live")).size());
        n += size_t(db.categoryContentCountsFor(QStringLiteral("vod")).size());
        n += size_t(db.categoryContentCountsFor(QStringLiteral("series")).size());
        return n;
    });
}

void BM_ContentCounts(benchmark::State &state)
{
    auto &db = fixture().db;
    measure(state, [&] {
        const auto c = db.contentCounts();
        return size_t(c.live + c.movies + c.series);
    });
}

void BM_FilteredWholeKindCount(benchmark::State &state)
{
    auto &db = fixture().db;
    useReadAids(state.range(0) != 0);
    // Hides 50 movie categories, the ids 7, 14 and so on up to 350, so the count can't be taken
    // for the kind as a whole.
    storage::PlaylistDb::CategoryFilter filter;
    for (int i = 1; i <= 50; ++i)
        filter.hiddenMovie.insert(i * 7);
    db.setCategoryFilter(filter);
    measure(state, [&] { return size_t(db.contentCountFor(-1, QStringLiteral("movie"))); });
    // The filter is set on the database all benchmarks share; left in place, it would also narrow
    // the movie reads of those that run later.
    db.setCategoryFilter({});
}

// One keystroke of the search screen: the three kinds with its result limit.
void BM_SearchKeystroke(benchmark::State &state)
{
    auto &db = fixture().db;
    static const QStringList kTyped = {QStringLiteral("c"), QStringLiteral("ca"), QStringLiteral("cap"),
                                       QStringLiteral("capt"), QStringLiteral("captain"), QStringLiteral("captain n"),
                                       QStringLiteral("captain ni"), QStringLiteral("captain night 1"),
                                       // Quoted: the folded names pick, the case-folded names decide.
                                       QStringLiteral("\"Captain Night 1\""), QStringLiteral("\"c\"")};
    // The first argument indexes kTyped and must be 0 to 9: 0 to 7 are the growing text, 8 and 9
    // the quoted ones.
    const QString query = kTyped.at(int(state.range(0)));
    const int limit = int(state.range(1));
    useReadAids(state.range(2) != 0);
    // One round is three searches, and the limit goes to each kind separately, so a limit of 100
    // allows up to 300 rows in all.
    measure(state, [&] {
        size_t n = 0;
        for (const char *type : {"live", "movie", "series"})
            n += size_t(db.searchContent(query, QLatin1String(type), limit).size());
        return n;
    });
}

// Each triple is text, limit and read aids. The three plain runs at the end repeat triples that
// also run with the aids on, which gives 16 runs with three direct comparisons.
void SearchArgs(benchmark::internal::Benchmark *b)
{
    for (int q = 0; q < 8; ++q)
        b->Args({q, 100, 1});
    b->Args({0, 500, 1});
    b->Args({7, 500, 1});
    b->Args({8, 100, 1});
    b->Args({9, 100, 1});
    b->Args({9, 500, 1});
    // The plain statements, for the same texts in the same run.
    b->Args({4, 100, 0});
    b->Args({7, 100, 0});
    b->Args({7, 500, 0});
}

void BM_OnAirAllChannels(benchmark::State &state)
{
    auto &db = fixture().db;
    measure(state, [&] { return size_t(db.currentProgrammesForAllChannels(kNow).size()); });
}

void BM_ChannelGuideDay(benchmark::State &state)
{
    auto &db = fixture().db;
    int c = 0;
    measure(state, [&] {
        // The counter is kept outside the lambda, so each round asks for another channel: 0, 97,
        // 194 and so on, wrapped at kGuideChannels. Stepping by 97 keeps successive rounds from
        // reading neighbouring channels.
        const QString channel = QStringLiteral("ch%1.tv").arg((c++ * 97) % kGuideChannels);
        // The window reaches 43,200 to either side of kNow, and the current and next programme are
        // looked up as separate queries within the same timed round.
        return size_t(db.programmesFor(channel, kNow - 43200, kNow + 43200).size())
            + (db.currentProgrammeFor(channel, kNow) ? 1 : 0) + (db.nextProgrammeFor(channel, kNow) ? 1 : 0);
    });
}

// Reads each kind's favourites twice over, as full rows and as keys alone, so the figure covers
// both queries for all three kinds.
void BM_Favourites(benchmark::State &state)
{
    auto &db = fixture().db;
    measure(state, [&] {
        size_t n = 0;
        for (const char *type : {"live", "movie", "series"}) {
            n += size_t(db.favoritesFor(QLatin1String(type)).size());
            n += size_t(db.favoriteKeys(QLatin1String(type)).size());
        }
        return n;
    });
}

void BM_History(benchmark::State &state)
{
    auto &db = fixture().db;
    // Argument 0 passes a null string, for history without a text filter; 1 passes a word to
    // match.
    const QString filter = state.range(0) ? QStringLiteral("drama") : QString();
    measure(state, [&] {
        size_t n = 0;
        // History is asked for "episode" where the listings and favourites use "series".
        for (const char *type : {"live", "movie", "episode"})
            n += size_t(db.watchHistory(QLatin1String(type), filter, 100).size());
        return n;
    });
}

} // namespace

BENCHMARK(BM_ListingPage)->Apply(ListingArgs)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyedListingPage)->Apply(KeyedListingArgs)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryPage)->Args({1, 0})->Args({1, 1})->Args({0, 5})->Args({2, 3})->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryListing)->ArgsProduct({{0, 1}, {0, 1, 2, 3}})->Iterations(50)->Unit(benchmark::kMillisecond);
// Runs go in the order registered, so the aids are measured as the fixture left them before the
// run with 0 blanks them.
BENCHMARK(BM_CategoryCounts)->Arg(1)->Arg(0)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContentCounts)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilteredWholeKindCount)->Arg(1)->Arg(0)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)->Apply(SearchArgs)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnAirAllChannels)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChannelGuideDay)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Favourites)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_History)->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Qt's SQL drivers need an application object, so it is created before any benchmark can open
    // the database and outlives them all.
    QCoreApplication app(argc, argv);
    // Qt derives its standard data and settings paths from these two names, so they are set before
    // anything could ask for such a path.
    QCoreApplication::setOrganizationName(QStringLiteral("Dunmere"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanto"));
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the options it knows from argv; whatever is left is reported
    // and ends the run before the costly fixture is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The read fixture is built by the first benchmark that needs it.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

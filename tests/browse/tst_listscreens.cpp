// The search, history and favourites tabs over a store of their own: the
// debounces through the player's time hook, searches that overtake each
// other, the hint forms, thousands of rows shown at once with icons asked
// only near the screen, the clear dialogs answered from a timer, the M3U
// column and the retention.
#include "ovui/browse/favoritesview.h"
#include "ovui/browse/historyview.h"
#include "ovui/browse/resultlist.h"
#include "ovui/browse/resultlistmodel.h"
#include "ovui/browse/searchview.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "ovui/kit/userwrites.h"
#include "i18n/i18n.h"
#include "player/playertimers.h"
#include "storage/readerhold.h"
#include "storage/storagefixture.h"
#include "support/layerresponder.h"
#include "support/fulldisk.h"
#include "support/logcapture.h"
#include "support/toasttexts.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
namespace lc = ovui::list_column;

namespace {

// init() hands this to the player's timers and cleanup() sets the scale back to 1. The tests that
// check an interval compare it with player::timerInterval(700) or (200), not with a literal, so
// the scale can be changed here alone.
constexpr double kTimeScale = 0.05; // 700 ms -> 35 ms, 200 ms -> 10 ms

using ovui::ResultList;
using ovui::ResultListModel;

// The names come from the model in row order, not from what is painted, so rows scrolled out of
// sight count too and a comparison also checks the order.
QStringList chipNames(const ResultList *list) { return orvanto::test::names(list->rows()->rows()); }

// A row past the end gives an invalid index and so an empty QVariant, which the two helpers below
// read as false and as an empty string. A check that expects either of those means something only
// once count() has shown that the row is there.
QVariant roleAt(const ResultList *list, int row, int role) { return list->rows()->index(row).data(role); }
bool favouriteAt(const ResultList *list, int row) { return roleAt(list, row, ResultListModel::FavoriteRole).toBool(); }
QString timeTextAt(const ResultList *list, int row)
{
    return roleAt(list, row, ResultListModel::TimeTextRole).toString();
}

// A left click on a shown card: on its trailing action, or on its body.
void clickChip(ResultList *list, int row, bool action)
{
    // The areas asked for below are in viewport coordinates, so the row is brought into view
    // first; otherwise the click could land outside the viewport.
    list->scrollTo(list->rows()->index(row));
    // The body point is 60 to the right and 30 down from the card's corner, which must stay clear
    // of the trailing action for the two kinds of click to mean different things.
    const QPoint at = action ? list->actionArea(row).center() : list->chipRect(row).topLeft() + QPoint(60, 30);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// What each screen keeps: history has episodes, favourites series.
QStringList kindsOf(const QString &screen)
{
    return screen == u"history"_s ? QStringList{u"live"_s, u"movie"_s, u"episode"_s}
                                  : QStringList{u"live"_s, u"movie"_s, u"series"_s};
}

// isHidden() looks at the widget's own flag, where isVisible() would also be false for a shown
// widget under a hidden parent. A column without an empty state counts as not showing one.
bool emptyShown(const lc::Column &c) { return c.emptyState && !c.emptyState->isHidden(); }

QString emptyIcon(const lc::Column &c) { return c.emptyIcon ? c.emptyIcon->property("iconAlias").toString() : QString(); }

// Answers the screens' and chips' texts with a marked copy, as a catalogue would.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The list decides which texts get marked: a class whose translation context is missing
        // here keeps its plain text even while the translator is installed.
        static const QByteArrayList contexts = {"ovui::SearchView", "ovui::HistoryView", "ovui::ResultListModel"};
        // A null string tells Qt that this translator has nothing for the text, so it goes on to
        // the next translator and at last to the source text.
        if (!contexts.contains(QByteArray(context)))
            return {};
        // The count is ignored and the plural source kept as it stands. Qt puts the number in for
        // %n afterwards, so three results read "<3 result(s)>".
        return u"<"_s + QString::fromUtf8(source) + u">"_s;
    }
    // A QTranslator that has loaded no file calls itself empty, and for an empty one
    // installTranslator() sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each test gets a store and a window of its own from init(). m_db is the store the views work on,
// m_raw a separate connection that puts rows into the same file behind its back. Views are handed
// to the window by show(), which then owns them, so tests create them with new and mostly leave
// them to cleanup().
class TstListScreens : public QObject, public StoreFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchDebounce();
    void searchHints_data();
    void searchHints();
    void secondSearchLeavesNoChipOfTheFirst();
    void columnsFilledInTheAnswersTurn();
    void emptySearchSettlesAtOnce();
    void thousandsListedIconsAskedNearTheScreen();
    void searchHeartTogglesFavourite();
    void searchHeartOnAFullDisk();
    void searchHeartDuringALongWrite();
    void favouriteToggledWithoutAToastHost();
    void pressOutsideTakesFieldFocus();
    void chipActivationEmitsNextTurn();
    void searchAnswersFromTheReader();
    void searchOutlivedByStoreOrView_data();
    void searchOutlivedByStoreOrView();
    void searchWithoutAReaderRunsHere();

    void historyEmptyThenContent();
    void columnsFollowPlaylistKind_data();
    void columnsFollowPlaylistKind();
    void historyRetention_data();
    void historyRetention();
    void historyFilter();
    void historyColumnsScrollApart();
    void removingLastEntriesShowsEmptyPage_data();
    void removingLastEntriesShowsEmptyPage();
    void clearAllAnsweredByTimer_data();
    void clearAllAnsweredByTimer();

    void languageChangeRetranslates();
    void favouritesFilterAndCounts();
    void favouriteFromSearchListedAfterReload();

    void screensDoNotWidenTheWindow();
    void screenshots_data();
    void screenshots();

private:
    void addLive(int n, const QString &prefix, int from = 1);
    void addHistory(const QString &type, int n, const QString &prefix = u"Watched"_s);
    void show(QWidget *view);
    void typeSearch(ovui::SearchView &view, const QString &text);
    // A search view shown with the two "Garden" channels found.
    ovui::SearchView *gardenSearch();
    void waitForSearch(ovui::SearchView &view, const QString &text);

    std::unique_ptr<WidgetTestEnv> m_widgetEnv;
    std::unique_ptr<QWidget> m_window;
};

void TstListScreens::initTestCase()
{
    m_widgetEnv = std::make_unique<WidgetTestEnv>();
    // The chip activation test takes a ContentRow back out of a signal spy, which stores arguments
    // as QVariant and so needs the type known to the meta system.
    qRegisterMetaType<storage::ContentRow>();
    // LogCapture looks for messages of the "database" and "ui" categories. With debug output on
    // for all categories, none of them is dropped for its level before it can be captured.
    QLoggingCategory::setFilterRules(u"*.debug=true"_s);
}

void TstListScreens::init()
{
    // The reset comes first, since what is written below, and what a test writes before it builds
    // its view, has to survive it. A limit or retention left by one test would otherwise change
    // the row counts of the next.
    m_widgetEnv->resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    // In place before any view exists, so a debounce timer made by a view already gets the short
    // interval.
    player::setTimerScaleForTests(kTimeScale);
    QVERIFY(openStore(u"lists"_s));
    m_window = std::make_unique<QWidget>();
    m_window->resize(1100, 700);
    // show() adds views to this layout through m_window->layout(). The window owns the layout and
    // the layer host below, so no pointer to either is kept.
    new QVBoxLayout(m_window.get());
    new ovui::LayerHost(m_window.get());
}

void TstListScreens::cleanup()
{
    // The views hold the plain pointer from m_db.get(), so the window and the views in it have to
    // go before closeStore().
    m_window.reset();
    player::setTimerScaleForTests(1);
    // Some tests put in a fixed clock; an empty function takes it out again so that later tests do
    // not run at that time.
    player::setClockForTests({});
    theme::setThemeKey(u"light"_s);
    QVERIFY(closeStore());
}

// Ids run from "from" to from + n - 1 and the number is padded to five digits, so names sort as
// their ids do: 20 rows of "Beta" from 1000 are "Beta 01000" to "Beta 01019". A second batch in
// one test starts well above the first to keep the ids apart. A single transaction keeps thousands
// of rows quick to write.
void TstListScreens::addLive(int n, const QString &prefix, int from)
{
    m_raw->transaction();
    for (int i = from; i < from + n; ++i)
        m_raw->live(i, u"%1 %2"_s.arg(prefix).arg(i, 5, 10, QChar(u'0')), i);
    m_raw->commit();
}

// Writes the rows directly instead of through recordWatchHistory(), because the tests need to
// choose the time played. Each row is one second later than the one before, so the highest number
// is the newest: of 8 movies, "Watched movie 8" is listed first. The folded name is made with the
// store's own foldForSearch(), as the insert goes round the code that would fill it.
void TstListScreens::addHistory(const QString &type, int n, const QString &prefix)
{
    m_raw->transaction();
    for (int i = 1; i <= n; ++i) {
        const QString name = u"%1 %2 %3"_s.arg(prefix, type).arg(i);
        QCOMPARE(m_raw->exec(u"INSERT INTO watch_history (type, xtream_id, dedup_key, name, folded_name, category, "
                             "played_at) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                             {type, i, u"x%1"_s.arg(i), name, storage::foldForSearch(name), u"Drama"_s,
                              qint64(1'700'000'000'000) + i * 1000}),
                 QString());
    }
    m_raw->commit();
}

void TstListScreens::show(QWidget *view)
{
    // setParent() leaves a widget hidden, even one shown before, so show() has to come after it.
    // From here on the window owns the view.
    view->setParent(m_window.get());
    m_window->layout()->addWidget(view);
    view->show();
    m_window->show();
    // Without this wait, checks of isVisible(), of scroll ranges and of icons asked for while
    // painting could run before the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Returns in the turn the answers of the three queries arrived, before any fill step.
void TstListScreens::waitForSearch(ovui::SearchView &view, const QString &text)
{
    // Both spies are set up before the text is typed, so neither signal can slip by. The first
    // wait comes back after the pause has run out but before the answers are in, which is the one
    // moment at which isQuerying() can be seen true.
    QSignalSpy ran(const_cast<QTimer *>(&view.debounceTimer()), &QTimer::timeout);
    QSignalSpy answered(&view, &ovui::SearchView::searched);
    view.searchField()->setText(text);
    QVERIFY(ran.wait());
    QVERIFY(view.isQuerying()); // asked in the pause's own turn
    QVERIFY(!view.hasResults());
    QVERIFY(answered.wait());
    QVERIFY(!view.isQuerying());
}

// Both conditions are needed: between the end of the pause and the answer the timer is already
// idle while the query is still out. The first check cannot pass too early, because setText() has
// started the timer by the time it returns. For stale or half-filled states use waitForSearch(),
// which stops at an exact turn.
void TstListScreens::typeSearch(ovui::SearchView &view, const QString &text)
{
    view.searchField()->setText(text);
    QTRY_VERIFY(!view.debounceTimer().isActive() && !view.isQuerying());
}

ovui::SearchView *TstListScreens::gardenSearch()
{
    // Row 0 is then "Garden 00001" with id 1, the row whose heart the callers click and which they
    // look up in the store as live 1.
    addLive(2, u"Garden"_s);
    auto *view = new ovui::SearchView(m_db.get());
    show(view);
    typeSearch(*view, u"garden"_s);
    return view;
}

// Walks one view through its states: one letter is too short and leaves it idle, two letters start
// the pause, the answer fills the columns, and going back to one letter must undo all of it
// without waiting for a timer.
void TstListScreens::searchDebounce()
{
    addLive(5, u"Abba"_s);
    auto *view = new ovui::SearchView(m_db.get());
    show(view);
    QCOMPARE(view->debounceTimer().interval(), player::timerInterval(700));
    view->searchField()->setText(u"a"_s);
    QVERIFY(!view->debounceTimer().isActive()); // one letter: idle at once
    QVERIFY(!view->hasResults());
    QCOMPARE(view->column(0).emptyText->text(), u"Find a channel"_s);
    view->searchField()->setText(u"ab"_s);
    QVERIFY(view->debounceTimer().isActive());
    QVERIFY(!view->hasResults()); // nothing asked before the pause
    QTRY_VERIFY(view->hasResults());
    QTRY_COMPARE(view->resultList(0)->count(), 5);
    // A column shows either its result list or the scroll area holding its empty state, never
    // both. Column 0 has matches here and column 1 has none, so both sides are checked.
    QVERIFY(view->resultList(0)->isVisible() && !view->column(0).scroll->isVisible());
    QVERIFY(!view->resultList(1)->isVisible() && emptyShown(view->column(1)));
    QTRY_VERIFY(view->elapsedLabel()->isVisible());
    QVERIFY(view->elapsedLabel()->text().endsWith(u" ms"_s));
    // Back to one letter: idle at once, spinner and time hidden.
    view->searchField()->setText(u"a"_s);
    QVERIFY(!view->hasResults());
    QCOMPARE(view->resultList(0)->count(), 0);
    QVERIFY(!view->resultList(0)->isVisible() && emptyShown(view->column(0)));
    QVERIFY(!view->elapsedLabel()->isVisible());
    QVERIFY(!view->spinner()->isVisible() && !view->spinner()->isRunning());
    // Back at one letter the column invites a search again instead of saying "No matches", which
    // is kept for a search that was really asked.
    QCOMPARE(view->column(1).emptyText->text(), u"Find a movie"_s);
    QCOMPARE(view->column(0).hint->text(), u"0 results"_s);
}

// The hint follows from the rows found against the limit. Exactly 100 rows at a limit of 100
// already read "First 100 of many", since a full answer does not tell whether more would have
// matched; 99 rows are a complete answer and are counted. A limit of 0 or below lifts the limit,
// so all 140 are found and counted.
void TstListScreens::searchHints_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("hint");
    QTest::newRow("limit reached") << 100 << 100 << 100 << "First 100 of many";
    QTest::newRow("more than the limit") << 100 << 140 << 100 << "First 100 of many";
    QTest::newRow("one short") << 100 << 99 << 99 << "99 results";
    QTest::newRow("one") << 100 << 1 << 1 << "1 result";
    QTest::newRow("0: no limit") << 0 << 140 << 140 << "140 results";
    QTest::newRow("negative: no limit") << -5 << 140 << 140 << "140 results";
}

void TstListScreens::searchHints()
{
    QFETCH(int, limit);
    QFETCH(int, matches);
    QFETCH(int, found);
    QFETCH(QString, hint);
    addLive(matches, u"Ocean"_s);
    // This key carries the path with "lists", the name init() opens the store under, while other
    // tests write the plain "customize/search_result_limit". The checks expect either to be
    // honoured. It is written before the view is built.
    QSettings().setValue(u"orvanto/playlist/lists/customize/search_result_limit"_s, limit);
    auto *view = new ovui::SearchView(m_db.get());
    show(view);
    typeSearch(*view, u"ocean"_s);
    QCOMPARE(view->column(0).hint->text(), hint);
    QCOMPARE(view->column(1).hint->text(), u"0 results"_s);
    // Every row is in the column at once, the last one reached by scrolling down.
    ResultList *list = view->resultList(0);
    QCOMPARE(list->count(), found);
    QScrollBar *bar = list->verticalScrollBar();
    // The scroll range is set only when the list has been laid out, so it is waited for. A short
    // list such as the single row may fit without scrolling, and waiting for a range there would
    // run into the timeout.
    if (found > 20)
        QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    // Rows count from 0, so for 99 found the last row shown must be 98.
    QCOMPARE(list->shownRows().second, found - 1);
}

void TstListScreens::secondSearchLeavesNoChipOfTheFirst()
{
    addLive(300, u"Alpha"_s);
    addLive(20, u"Beta"_s, 1000);
    // The 300 first matches must all be listed, so the limit is lifted.
    QSettings().setValue(u"customize/search_result_limit"_s, 0);
    auto *view = new ovui::SearchView(m_db.get());
    show(view);
    typeSearch(*view, u"alpha"_s);
    QCOMPARE(view->resultList(0)->count(), 300);
    QScrollBar *bar = view->resultList(0)->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    // The old list is left at its end on purpose: a scroll position carried over to the 20 new
    // rows would show up in the checks below.
    bar->setValue(bar->maximum());
    typeSearch(*view, u"beta"_s);
    const QStringList names = chipNames(view->resultList(0));
    QCOMPARE(names.size(), 20);
    QVERIFY(names.filter(u"Alpha"_s).isEmpty());
    // The new rows are shown from their first, not where the old ones were left.
    QCOMPARE(bar->value(), 0);
    QCOMPARE(view->resultList(0)->shownRows().first, 0);

    // A search typed while the queries of another still take their turns.
    QSignalSpy ran(const_cast<QTimer *>(&view->debounceTimer()), &QTimer::timeout);
    // This text matches "Alpha 00001" to "Alpha 00009", so if its late answer were still taken,
    // names of the first search would turn up in the final comparison.
    view->searchField()->setText(u"alpha 0000"_s);
    QVERIFY(ran.wait());
    QVERIFY(view->isQuerying());
    typeSearch(*view, u"beta 01019"_s);
    // Gives an answer of the overtaken search several turns in which to arrive before the list is
    // compared; without them a late overwrite could go unseen.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(chipNames(view->resultList(0)), QStringList{u"Beta 01019"_s});
}

void TstListScreens::columnsFilledInTheAnswersTurn()
{
    addLive(10, u"River"_s);
    m_raw->movie(1, u"River Movie"_s, 1, {}, {});
    m_raw->movie(2, u"River Movie Two"_s, 2, {}, {});
    m_raw->series(1, u"River Series"_s, 1, {}, {}, {});
    auto *view = new ovui::SearchView(m_db.get());
    show(view);
    // waitForSearch() and not typeSearch(): the point is that the columns are complete in the very
    // turn that searched() is emitted, and typeSearch() could let further turns pass and hide a
    // later fill.
    waitForSearch(*view, u"river"_s);
    QVERIFY(view->hasResults());
    // Every row of every kind, the spinner stopped and the time shown, before another turn.
    QCOMPARE(view->resultList(0)->count(), 10);
    QCOMPARE(chipNames(view->resultList(1)), (QStringList{u"River Movie"_s, u"River Movie Two"_s}));
    QCOMPARE(chipNames(view->resultList(2)), QStringList{u"River Series"_s});
    // The columns stand in a fixed order, live, movies and then series on this screen, and the row
    // carries its kind as well.
    QCOMPARE(roleAt(view->resultList(0), 0, ResultListModel::KindRole).toString(), u"live"_s);
    QVERIFY(!view->spinner()->isRunning());
    QVERIFY(view->elapsedLabel()->isVisible());
}

void TstListScreens::emptySearchSettlesAtOnce()
{
    addLive(3, u"Harbour"_s);
    auto *view = new ovui::SearchView(m_db.get());
    show(view);
    waitForSearch(*view, u"zzz"_s);
    // True even though nothing was found: it says that an answer is in, not that there are rows.
    // That is what separates "No matches" from the idle texts.
    QVERIFY(view->hasResults());
    // In the same turn as the queries: no fill, the spinner stopped, the time shown.
    QVERIFY(!view->spinner()->isRunning());
    QVERIFY(view->elapsedLabel()->isVisible());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(emptyShown(view->column(i)));
        QCOMPARE(view->column(i).emptyText->text(), u"No matches"_s);
        QCOMPARE(emptyIcon(view->column(i)), u":/icons/search-x.svg"_s);
        // The empty state lives in the scroll area, so a column without matches shows that and
        // hides its list.
        QVERIFY(view->column(i).scroll->isVisible() && !view->resultList(i)->isVisible());
    }
}

// Thousands of rows are listed at once; icons are asked for only as far as
// the column is seen, and those scrolled past are given up.
void TstListScreens::thousandsListedIconsAskedNearTheScreen()
{
    addLive(3000, u"Signal"_s);
    QSettings().setValue(u"customize/search_result_limit"_s, 0);
    auto *view = new ovui::SearchView(m_db.get());
    show(view);
    typeSearch(*view, u"signal"_s);
    QCOMPARE(view->column(0).hint->text(), u"3,000 results"_s);
    ResultList *list = view->resultList(0);
    QCOMPARE(list->count(), 3000);
    QVERIFY(view->elapsedLabel()->isVisible());
    const ovui::ResultChipDelegate *chips = list->chips();
    QTRY_VERIFY(chips->isRequested(u"icon1"_s)); // painted, so asked
    // The bound is three screens of rows, measured anew at each call because shownRows() moves
    // with the list. With rows 0 to 11 in view it is 3 * 12 = 36, far below the 3000 rows listed.
    const auto near = [&] {
        const auto [first, last] = list->shownRows();
        return 3 * (last - first + 1);
    };
    QVERIFY2(chips->requestedCount() <= near(), qPrintable(QString::number(chips->requestedCount())));
    QScrollBar *bar = list->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    // Jumping to the end must ask for the last icon and also give up the first; a count alone
    // would not show which icons are still wanted.
    QTRY_VERIFY(chips->isRequested(u"icon3000"_s));
    QVERIFY(!chips->isRequested(u"icon1"_s));
    QVERIFY2(chips->requestedCount() <= near(), qPrintable(QString::number(chips->requestedCount())));
    // A screen left asks for nothing, so the next screen's pictures go first;
    // coming back asks again for what is shown.
    m_window->hide();
    // Checked without letting a turn pass, so the requests have to be dropped while the window is
    // being hidden.
    QCOMPARE(chips->requestedCount(), 0);
    m_window->show();
    QTRY_VERIFY(chips->isRequested(u"icon3000"_s));
}

void TstListScreens::searchHeartTogglesFavourite()
{
    addLive(2, u"Garden"_s);
    // Stored before the search runs, so that the mark on row 1 can only have come with the rows
    // and not from a click.
    storage::ContentRow fav;
    fav.type = u"live"_s;
    fav.xtreamId = 2;
    fav.name = u"Garden 00002"_s;
    QVERIFY(m_db->addFavorite(fav));
    auto *view = new ovui::SearchView(m_db.get());
    show(view);
    typeSearch(*view, u"garden"_s);
    ResultList *list = view->resultList(0);
    QCOMPARE(list->count(), 2);
    QVERIFY(!favouriteAt(list, 0));
    QVERIFY(favouriteAt(list, 1)); // known when the rows came
    QCOMPARE(list->chips()->trailingIcon(list->rows()->index(1)), u"favorite"_s);
    LogCapture log;
    clickChip(list, 0, true);
    QVERIFY(favouriteAt(list, 0));
    // The store already answers with the new state here, while the writing is done on another
    // thread. The log lines that report the finished writes are therefore waited for at the end.
    QVERIFY(m_db->isFavorite(u"live"_s, 1));
    clickChip(list, 0, true);
    QVERIFY(!favouriteAt(list, 0));
    QVERIFY(!m_db->isFavorite(u"live"_s, 1));
    QTRY_VERIFY(log.has("database", u"favorite added name=\"Garden 00001\""_s));
    QTRY_VERIFY(log.has("database", u"favorite removed name=\"Garden 00001\""_s));
}

// Another connection's long write (a guide replacement) holds the file:
// the heart answers at once and is read back, waits on the writer thread
// instead of here, and lands when the hold ends, with nothing refused.
void TstListScreens::searchHeartDuringALongWrite()
{
    ovui::SearchView *view = gardenSearch();
    ResultList *list = view->resultList(0);
    QCOMPARE(list->count(), 2);
    // A third connection, which sees only what has been committed to the file. m_db cannot be used
    // for this, as it already counts the favourite that is still waiting to be written.
    RawDb other(m_db->filePath());
    const auto stored = [&other] { return other.scalar(u"SELECT COUNT(*) FROM favorites"_s).toInt(); };
    QVERIFY(m_raw->transaction());
    // The insert makes sure that the write lock is really held: a deferred SQLite transaction
    // takes it only with its first write.
    QCOMPARE(m_raw->exec(u"INSERT INTO meta (key, value) VALUES ('hold', '1')"_s), QString());
    LogCapture log;
    clickChip(list, 0, true);
    QVERIFY(favouriteAt(list, 0));
    QVERIFY(m_db->isFavorite(u"live"_s, 1));
    QCOMPARE(m_db->favoritesFor(u"live"_s).size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(stored(), 0); // still held: nothing can have landed
    QVERIFY(toastTexts(view).isEmpty());

    // Ends the hold. From here the waiting write can go through, and the count read from the file
    // has to go from 0 to 1 without another click.
    QVERIFY(m_raw->commit());
    QTRY_COMPARE(stored(), 1);
    QTRY_VERIFY(log.has("database", u"favorite added name=\"Garden 00001\""_s));
    QVERIFY(favouriteAt(list, 0));
    QVERIFY(toastTexts(view).isEmpty());
}

// On a full disk the store refuses the favourite: the heart goes back as the
// store holds it and a warning names the full disk; nothing says "added".
void TstListScreens::searchHeartOnAFullDisk()
{
    ovui::SearchView *view = gardenSearch();
    ResultList *list = view->resultList(0);
    QCOMPARE(list->count(), 2);
    QVERIFY(fillLikeAFullDisk(*m_db));
    // Runs on an early return too, so the disk is freed before cleanup() closes the store even
    // when a check below fails.
    const auto freed = qScopeGuard([this] { freeTheDisk(*m_db); });
    LogCapture log;
    clickChip(list, 0, true);
    // The refusal comes after the click has returned, so the toast is waited for. Once it is up,
    // the heart and the store are checked without a further wait and have to agree already.
    QTRY_COMPARE(toastTexts(view), QStringList{u"The disk is full: the favourite could not be saved."_s});
    QVERIFY(!favouriteAt(list, 0));
    QVERIFY(!m_db->isFavorite(u"live"_s, 1));
    QVERIFY(!log.has("database", u"favorite added name=\"Garden 00001\""_s));
}

// A caller with no widget to show a toast on still hears a refusal, so
// its mark goes back; no toast shows anywhere.
void TstListScreens::favouriteToggledWithoutAToastHost()
{
    addLive(1, u"Lone"_s);
    storage::ContentRow row;
    row.type = u"live"_s;
    row.xtreamId = 1;
    row.name = u"Lone 00001"_s;
    QVERIFY(fillLikeAFullDisk(*m_db));
    const auto freed = qScopeGuard([this] { freeTheDisk(*m_db); });
    int refused = 0;
    // The row is passed as not yet a favourite and the call at once returns true, the state it is
    // going to. The refusal follows later through the callback, which is the only way this caller
    // can learn of it, as the widget passed is null. It must come exactly once.
    QCOMPARE(ovui::favourite_toggle::toggle(m_db.get(), row, false, nullptr, [&refused] { ++refused; }),
             std::optional<bool>(true));
    QTRY_COMPARE(refused, 1);
    QVERIFY(!m_db->isFavorite(u"live"_s, 1));
}

void TstListScreens::pressOutsideTakesFieldFocus()
{
    auto *search = new ovui::SearchView(m_db.get());
    show(search);
    // A widget reports hasFocus() only while its window is the active one, which showing the
    // window does not ensure on each platform.
    QApplication::setActiveWindow(m_window.get());
    QTest::mouseClick(search->searchField(), Qt::LeftButton);
    QTRY_VERIFY(search->searchField()->hasFocus());
    QTest::mouseClick(search->searchField(), Qt::LeftButton, {}, QPoint(20, 5));
    QVERIFY(search->searchField()->hasFocus()); // inside keeps it
    // Nothing has been searched, so column 1 shows its scroll area and there is a visible viewport
    // outside the field to press on.
    QTest::mouseClick(search->column(1).scroll->viewport(), Qt::LeftButton);
    QVERIFY(!search->searchField()->hasFocus());
}

void TstListScreens::chipActivationEmitsNextTurn()
{
    addHistory(u"movie"_s, 1);
    auto *view = new ovui::HistoryView(m_db.get());
    show(view);
    view->reload();
    QSignalSpy selected(view, &ovui::HistoryView::contentSelected);
    ResultList *list = view->resultList(1);
    QCOMPARE(list->count(), 1);
    clickChip(list, 0, false);
    // The click has been handled in full and yet nothing is sent; the signal comes in a later
    // turn, when the list's mouse handler is no longer on the stack.
    QCOMPARE(selected.size(), 0);
    QTRY_COMPARE(selected.size(), 1);
    const auto row = selected.at(0).at(0).value<storage::ContentRow>();
    QCOMPARE(row.type, u"movie"_s);
    QCOMPARE(row.xtreamId, 1);
    QVERIFY(!timeTextAt(list, 0).isEmpty()); // history chips carry when they were played
}

void TstListScreens::searchAnswersFromTheReader()
{
    addLive(30, u"Alpha"_s);
    addLive(20, u"Beta"_s, 1000);
    auto *view = new ovui::SearchView(m_db.get());
    show(view);
    QSignalSpy ran(const_cast<QTimer *>(&view->debounceTimer()), &QTimer::timeout);
    QSignalSpy answered(view, &ovui::SearchView::searched);
    {
        // While this stands the reader answers nothing, so both searches can be typed with the
        // first still unanswered. The end of the block lets the reader go, and only after that is
        // an answer waited for.
        ReaderHold hold(*m_db->reader());
        view->searchField()->setText(u"alpha"_s);
        QVERIFY(ran.wait());
        QVERIFY(view->isQuerying());
        // Typed while the first search is still out: only the second is shown.
        view->searchField()->setText(u"beta 0101"_s);
        QVERIFY(ran.wait());
        QVERIFY(view->isQuerying());
        QVERIFY(!view->hasResults());
        QVERIFY(view->spinner()->isRunning());
    }
    QVERIFY(answered.wait());
    // A read asked now is answered after anything the first search had left.
    QVERIFY(orvanto::test::readAndWait<int>(*m_db->reader(), [](const storage::PlaylistDb &) { return 0; }));
    QCoreApplication::processEvents();
    // Two searches were asked but searched() came once: the overtaken one ends without a signal,
    // and the read above made sure that nothing of it is still on the way.
    QCOMPARE(answered.size(), 1);
    const QStringList expected = orvanto::test::names(m_db->searchContent(u"beta 0101"_s, u"live"_s, 100));
    // "beta 0101" matches "Beta 01010" to "Beta 01019", ten rows. The size is checked so that the
    // comparison below cannot pass on two empty lists.
    QCOMPARE(expected.size(), 10);
    QCOMPARE(chipNames(view->resultList(0)), expected);
    QCOMPARE(view->column(0).hint->text(), u"10 results"_s);
    QVERIFY(emptyShown(view->column(1)));
    QVERIFY(!view->isQuerying());
    QVERIFY(view->elapsedLabel()->isVisible());
}

void TstListScreens::searchOutlivedByStoreOrView_data()
{
    QTest::addColumn<bool>("closeStore");
    QTest::newRow("store closed") << true;
    QTest::newRow("view deleted") << false;
}

// The query is held on the reader while either the store is closed or the view is deleted under
// it. A closed store must end the search and leave the view idle and empty; a deleted view must
// leave an answer that reaches nobody.
void TstListScreens::searchOutlivedByStoreOrView()
{
    QFETCH(bool, closeStore);
    addLive(5, u"Gamma"_s);
    // The pointer turns null when the view is deleted, so it can be asked about afterwards without
    // touching the dead object.
    QPointer<ovui::SearchView> view = new ovui::SearchView(m_db.get());
    show(view);
    QSignalSpy ran(const_cast<QTimer *>(&view->debounceTimer()), &QTimer::timeout);
    QSignalSpy answered(view.data(), &ovui::SearchView::searched);
    {
        ReaderHold hold(*m_db->reader());
        view->searchField()->setText(u"gamma"_s);
        QVERIFY(ran.wait());
        QVERIFY(view->isQuerying() && view->spinner()->isRunning());
        if (closeStore) {
            // close() runs on this thread inside the block, before the hold would end by itself,
            // so the hold has to be released from elsewhere while the close is under way.
            hold.releaseElsewhere();
            m_db->close();
        } else {
            delete view.data();
        }
    }
    if (!closeStore) {
        // The answer comes back to no one.
        QVERIFY(orvanto::test::readAndWait<int>(*m_db->reader(), [](const storage::PlaylistDb &) { return 0; }));
        QVERIFY(!view);
        return;
    }
    // The search ends with nothing to show and nothing still turning.
    QVERIFY(!view->isQuerying());
    QVERIFY(!view->spinner()->isRunning() && !view->spinner()->isVisible());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // searched() stands for an answer shown, so a search cut off by the closing store must not
    // emit it, not even some turns later.
    QCOMPARE(answered.size(), 0);
    QVERIFY(!view->hasResults());
    QVERIFY((view->resultList(0)->count() == 0));
}

void TstListScreens::searchWithoutAReaderRunsHere()
{
    addLive(3, u"Delta"_s);
    m_raw->movie(1, u"Delta Movie"_s, 1, {}, {});
    // The file's name is gone while the store keeps it open: no read-only connection.
    const QString path = m_db->filePath();
    // Has to happen before the first search, which is when the view turns to the reader and the
    // opening by name fails. The store's own connection goes on working, since it has the file
    // open already.
    QVERIFY(QFile::rename(path, path + u".moved"_s));
    LogCapture log;
    auto *view = new ovui::SearchView(m_db.get());
    show(view);
    typeSearch(*view, u"delta"_s);
    // Put back before the checks, so that a failing one does not leave the file under the other
    // name for cleanup().
    QVERIFY(QFile::rename(path + u".moved"_s, path));
    QVERIFY(log.has("database", u"reader open failed path=\"%1\""_s.arg(path)));
    QVERIFY(!m_db->reader()->isUsable());
    QCOMPARE(chipNames(view->resultList(0)), (QStringList{u"Delta 00001"_s, u"Delta 00002"_s, u"Delta 00003"_s}));
    QCOMPARE(chipNames(view->resultList(1)), QStringList{u"Delta Movie"_s});
    QVERIFY(view->elapsedLabel()->isVisible());
    // The next search runs here at once, one kind per turn, as without a reader.
    QSignalSpy ran(const_cast<QTimer *>(&view->debounceTimer()), &QTimer::timeout);
    QSignalSpy answered(view, &ovui::SearchView::searched);
    view->searchField()->setText(u"delta 00002"_s);
    QVERIFY(ran.wait());
    QVERIFY(view->isQuerying());
    // With one kind asked per turn and the first of them in the pause's own turn, two more turns
    // are enough for the three kinds.
    for (int turn = 0; turn < 2; ++turn)
        QCoreApplication::processEvents();
    QVERIFY(!view->isQuerying());
    QCOMPARE(answered.size(), 1);
    QCOMPARE(chipNames(view->resultList(0)), QStringList{u"Delta 00002"_s});
}

void TstListScreens::historyEmptyThenContent()
{
    auto *view = new ovui::HistoryView(m_db.get());
    show(view);
    view->reload();
    // Page 0 is the empty page for the whole screen and page 1 holds the columns. One entry of a
    // single kind is enough for page 1, and the columns without entries then show their own short
    // text.
    QCOMPARE(view->pages()->currentIndex(), 0);
    QCOMPARE(view->emptyBlock()->titleLabel()->text(), u"No history yet"_s);
    QCOMPARE(view->emptyBlock()->messageLabel()->text(),
             u"Channels, movies, and episodes you watch will show up here."_s);
    storage::ContentRow played;
    played.type = u"live"_s;
    played.xtreamId = 4;
    played.name = u"Winter News"_s;
    QVERIFY(m_db->recordWatchHistory(played, 100));
    view->reload();
    QCOMPARE(view->pages()->currentIndex(), 1);
    QCOMPARE(chipNames(view->resultList(0)), QStringList{u"Winter News"_s});
    QCOMPARE(view->column(0).hint->text(), u"1 item"_s);
    QCOMPARE(view->column(1).hint->text(), u"0 items"_s);
    QCOMPARE(view->column(1).emptyText->text(), u"Nothing here yet"_s);
}

// A panel playlist shows three columns, an M3U playlist just the first one, titled "CHANNELS". The
// wording of the clear dialog follows the same switch.
void TstListScreens::columnsFollowPlaylistKind_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("xtream");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("dialogTitle");
    QTest::newRow("history, panel") << "history" << true << QStringList{"LIVE", "MOVIES", "EPISODES"}
                                    << "Clear live channels history?";
    QTest::newRow("history, M3U") << "history" << false << QStringList{"CHANNELS"} << "Clear channels history?";
    QTest::newRow("favourites, panel") << "favorites" << true << QStringList{"LIVE", "MOVIES", "SERIES"}
                                       << "Clear live channels?";
    QTest::newRow("favourites, M3U") << "favorites" << false << QStringList{"CHANNELS"} << "Clear channels?";
}

void TstListScreens::columnsFollowPlaylistKind()
{
    QFETCH(QString, screen);
    QFETCH(bool, xtream);
    QFETCH(QStringList, titles);
    QFETCH(QString, dialogTitle);
    // Entries of all three kinds are stored in the M3U rows as well, so a column missing there is
    // hidden because of the mode and not because it is empty.
    for (const QString &type : kindsOf(screen)) {
        storage::ContentRow r;
        r.type = type;
        r.xtreamId = 3;
        r.name = u"Item "_s + type;
        QVERIFY(screen == u"history"_s ? m_db->recordWatchHistory(r, 100) : m_db->addFavorite(r));
    }
    // The two views are siblings, and the conditional operator finds no common type for them by
    // itself, hence the cast of one side to the base class.
    ovui::SavedItemsView *view = screen == u"history"_s ? static_cast<ovui::SavedItemsView *>(new ovui::HistoryView(m_db.get()))
                                                       : new ovui::FavoritesView(m_db.get());
    show(view);
    view->setXtreamMode(xtream);
    view->reload();
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        if (view->column(i).root->isVisible())
            shown << view->column(i).title->text();
    }
    QCOMPARE(shown, titles);
    QCOMPARE(view->dividerA()->isVisible(), xtream);
    QCOMPARE(view->dividerB()->isVisible(), xtream);
    // Has to be in place before the click that opens the dialog, since the answer is expected to
    // have been given by the time click() returns. Closing with 0 cancels, so nothing is cleared.
    LayerResponder answer(m_window.get(), LayerResponder::closeWith(0), u"MessageDialog"_s);
    view->column(0).clearButton->click();
    QVERIFY(answer.answered());
    QCOMPARE(answer.seen().title, dialogTitle);
    QVERIFY(answer.seen().text.contains(xtream ? u"live channels"_s : u"channels"_s));
}

void TstListScreens::historyRetention_data()
{
    QTest::addColumn<QVariant>("retention");
    QTest::addColumn<int>("shown");
    QTest::newRow("5") << QVariant(5) << 5;
    // An invalid QVariant means that no setting is written at all, so the default applies; 8
    // entries lie below 100 and are all shown.
    QTest::newRow("default 100") << QVariant() << 8;
    QTest::newRow("0: all") << QVariant(0) << 8;
    QTest::newRow("negative: all") << QVariant(-2) << 8;
}

void TstListScreens::historyRetention()
{
    QFETCH(QVariant, retention);
    QFETCH(int, shown);
    for (const QString &type : {u"live"_s, u"movie"_s, u"episode"_s})
        addHistory(type, 8);
    if (retention.isValid())
        QSettings().setValue(u"orvanto/playlist/lists/customize/history_retention"_s, retention);
    auto *view = new ovui::HistoryView(m_db.get());
    show(view);
    view->reload();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(view->resultList(i)->count(), shown);
        QCOMPARE(view->column(i).hint->text(), u"%1 items"_s.arg(shown));
    }
    // Newest first; reading never deleted anything.
    QCOMPARE(chipNames(view->resultList(1)).first(), u"Watched movie 8"_s);
    // Read with no limit and straight from the store: with a retention of 5 the view lists 5 rows
    // while all 8 are still kept.
    QCOMPARE(m_db->watchHistory(u"movie"_s, QString(), -1).size(), 8);
}

void TstListScreens::historyFilter()
{
    addHistory(u"live"_s, 3, u"Ocean"_s);
    addHistory(u"movie"_s, 2, u"Desert"_s);
    auto *view = new ovui::HistoryView(m_db.get());
    show(view);
    view->reload();
    QCOMPARE(view->debounceTimer().interval(), player::timerInterval(200));
    view->filterField()->setText(u"nothing like it"_s);
    QVERIFY(view->debounceTimer().isActive());
    // The pause has only begun, so the list must still be the unfiltered one; the wait below then
    // covers the pause and the new read.
    QCOMPARE(view->resultList(0)->count(), 3); // not before the pause
    QTRY_COMPARE(view->resultList(0)->count(), 0);
    QCOMPARE(view->pages()->currentIndex(), 1); // a filter keeps the content page
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(view->column(i).emptyText->text(), u"No matches"_s);
        QCOMPARE(emptyIcon(view->column(i)), u":/icons/search-x.svg"_s);
    }
    // The upper case must match "Ocean live 2" all the same, and the number picks one of the
    // three.
    view->filterField()->setText(u"OCEAN live 2"_s);
    QTRY_COMPARE(chipNames(view->resultList(0)), QStringList{u"Ocean live 2"_s});
    view->filterField()->clear();
    QTRY_COMPARE(view->resultList(0)->count(), 3);
    QCOMPARE(view->resultList(1)->count(), 2);
    // No episodes were stored. With the filter gone this column must go back from the "No matches"
    // icon to the screen's own.
    QCOMPARE(emptyIcon(view->column(2)), u":/icons/history.svg"_s);
}

// Hundreds a kind are listed at once and each column scrolls on its own.
void TstListScreens::historyColumnsScrollApart()
{
    for (const QString &type : {u"live"_s, u"movie"_s, u"episode"_s})
        addHistory(type, 200);
    // Lifts the retention, whose default of 100 would cut each column of 200 in half.
    QSettings().setValue(u"customize/history_retention"_s, 0);
    auto *view = new ovui::HistoryView(m_db.get());
    show(view);
    view->reload();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(view->resultList(i)->count(), 200);
    ResultList *movies = view->resultList(1);
    QScrollBar *bar = movies->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QCOMPARE(movies->shownRows().second, 199);
    QCOMPARE(chipNames(movies).last(), u"Watched movie 1"_s); // oldest last
    QCOMPARE(view->resultList(0)->verticalScrollBar()->value(), 0);
    QCOMPARE(view->resultList(0)->shownRows().first, 0);
}

void TstListScreens::removingLastEntriesShowsEmptyPage_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("history") << "history";
    QTest::newRow("favourites") << "favorites";
}

void TstListScreens::removingLastEntriesShowsEmptyPage()
{
    QFETCH(QString, screen);
    const bool history = screen == u"history"_s;
    storage::ContentRow r;
    r.xtreamId = 9;
    r.name = u"Only One"_s;
    r.type = u"live"_s;
    QVERIFY(history ? m_db->recordWatchHistory(r, 100) : m_db->addFavorite(r));
    // The same id is stored again under another type, so removing the live entry in the first
    // round must leave the movie alone.
    r.type = u"movie"_s;
    QVERIFY(history ? m_db->recordWatchHistory(r, 100) : m_db->addFavorite(r));
    ovui::SavedItemsView *view = history ? static_cast<ovui::SavedItemsView *>(new ovui::HistoryView(m_db.get()))
                                         : new ovui::FavoritesView(m_db.get());
    show(view);
    view->reload();
    LogCapture log;
    // The first round removes the live entry, and the page must still be 1 at the start of the
    // second because the movie is left. Only when that is gone too does the screen turn to its
    // empty page.
    for (int column : {0, 1}) {
        QCOMPARE(view->pages()->currentIndex(), 1);
        ResultList *list = view->resultList(column);
        QCOMPARE(list->count(), 1);
        clickChip(list, 0, true);
        QTRY_COMPARE(list->count(), 0);
    }
    QCOMPARE(view->pages()->currentIndex(), 0);
    QVERIFY(log.has("database", history ? u"history removed type=movie name=\"Only One\""_s
                                        : u"favorite removed name=\"Only One\""_s));
    QCOMPARE(view->emptyBlock()->titleLabel()->text(), history ? u"No history yet"_s : u"No favorites yet"_s);
}

void TstListScreens::clearAllAnsweredByTimer_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("answer");
    QTest::newRow("history, cancelled") << "history" << 0;
    QTest::newRow("history, confirmed") << "history" << 1;
    QTest::newRow("favourites, cancelled") << "favorites" << 0;
    QTest::newRow("favourites, confirmed") << "favorites" << 1;
}

void TstListScreens::clearAllAnsweredByTimer()
{
    QFETCH(QString, screen);
    QFETCH(int, answer);
    const bool history = screen == u"history"_s;
    for (const QString &type : kindsOf(screen)) {
        for (int i = 1; i <= 3; ++i) {
            storage::ContentRow r;
            r.type = type;
            r.xtreamId = i;
            r.name = u"%1 %2"_s.arg(type).arg(i);
            QVERIFY(history ? m_db->recordWatchHistory(r, 100) : m_db->addFavorite(r));
        }
    }
    ovui::SavedItemsView *view = history ? static_cast<ovui::SavedItemsView *>(new ovui::HistoryView(m_db.get()))
                                         : new ovui::FavoritesView(m_db.get());
    show(view);
    view->reload();
    LogCapture log;
    LayerResponder responder(m_window.get(), LayerResponder::closeWith(answer), u"MessageDialog"_s);
    view->column(1).clearButton->click(); // movies
    QVERIFY(responder.answered());
    QCOMPARE(responder.seen().title, history ? u"Clear movies history?"_s : u"Clear movies?"_s);
    QCOMPARE(responder.seen().kind, 2);
    // Counts in the store and without a limit, so the checks cover what is kept as well as what
    // the column lists.
    const auto count = [&](const QString &type) {
        return history ? m_db->watchHistory(type, QString(), -1).size() : m_db->favoritesFor(type).size();
    };
    // Only the movies may go, and only when confirmed: the other two kinds keep their three
    // entries whichever answer is given.
    QCOMPARE(count(u"movie"_s), answer ? 0 : 3);
    QCOMPARE(count(u"live"_s), 3);
    QCOMPARE(count(history ? u"episode"_s : u"series"_s), 3);
    QCOMPARE(view->resultList(1)->count(), answer ? 0 : 3);
    if (answer)
        QVERIFY(log.has("database", history ? u"history cleared type=movie count=3"_s
                                            : u"favorites cleared type=\"movies\" count=3"_s));
    else
        QVERIFY(log.has("database", history ? u"history clear cancelled"_s : u"favorites clear cancelled"_s));

    // A kind with nothing in it opens no dialog.
    if (answer) {
        // A second responder for the movies column, now empty after the confirmed clear. It would
        // answer any dialog that came up, so a dialog opened by mistake fails the check instead of
        // standing open.
        LayerResponder none(m_window.get(), LayerResponder::closeWith(1), u"MessageDialog"_s);
        view->column(1).clearButton->click();
        QCoreApplication::processEvents();
        QVERIFY(!none.answered());
    }
}

void TstListScreens::languageChangeRetranslates()
{
    addLive(3, u"Summer"_s);
    addHistory(u"movie"_s, 2);
    // Ten minutes after the base time of addHistory(), so the newest of the two movies was played
    // 9 minutes and 58 seconds ago and its time text does not depend on the day the test is run.
    player::setClockForTests([] { return qint64(1'700'000'000'000) + 600'000; });
    auto *search = new ovui::SearchView(m_db.get());
    auto *history = new ovui::HistoryView(m_db.get());
    show(search);
    m_window->layout()->addWidget(history);
    history->show();
    history->reload();
    typeSearch(*search, u"summer"_s);
    LogCapture log;
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // Sent by hand, since installing a translator through Qt does not go through this notifier.
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCOMPARE(search->column(0).title->text(), u"<LIVE>"_s);
    QCOMPARE(search->column(0).hint->text(), u"<3 result(s)>"_s);
    QCOMPARE(search->column(1).emptyText->text(), u"<No matches>"_s);
    QCOMPARE(search->resultList(0)->count(), 3); // the results stay
    // The search screen must put its texts in the new language from the rows it already has; a
    // logged query would mean that it had searched again.
    QVERIFY(log.messages("ui").filter(u"search query"_s).isEmpty()); // without asking the store again
    QCOMPARE(history->column(2).title->text(), u"<EPISODES>"_s);
    QCOMPARE(history->column(1).hint->text(), u"<2 item(s)>"_s);
    // The lists were read again, so the chips' own texts follow too.
    QVERIFY(timeTextAt(history->resultList(1), 0).startsWith(u"<"_s));
    QCoreApplication::removeTranslator(&marking);
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCOMPARE(search->column(0).title->text(), u"LIVE"_s);
}

void TstListScreens::favouritesFilterAndCounts()
{
    for (const QString &name : {u"evening news"_s, u"Morning Show"_s}) {
        storage::ContentRow r;
        r.type = u"live"_s;
        // Any id will do, as the rows are checked by name; the remainder plus one keeps it between
        // 1 and 1000 and so never 0.
        r.xtreamId = int(qHash(name) % 1000) + 1;
        r.name = name;
        QVERIFY(m_db->addFavorite(r));
    }
    storage::ContentRow movie;
    movie.type = u"movie"_s;
    movie.xtreamId = 5;
    movie.name = u"Evening Light"_s;
    QVERIFY(m_db->addFavorite(movie));
    auto *view = new ovui::FavoritesView(m_db.get());
    show(view);
    view->reload();
    QCOMPARE(view->column(0).hint->text(), u"2 favorites"_s);
    QCOMPARE(view->column(1).hint->text(), u"1 favorite"_s);
    QCOMPARE(view->column(2).hint->text(), u"0 favorites"_s);
    QCOMPARE(view->column(2).emptyText->text(), u"Nothing here yet"_s);
    QCOMPARE(emptyIcon(view->column(2)), u":/icons/heart.svg"_s);
    QVERIFY(timeTextAt(view->resultList(0), 0).isEmpty()); // no time on favourites
    view->filterField()->setText(u"EVENING"_s);
    // "EVENING" must find both the lower case channel and the capitalised movie, and drop "Morning
    // Show". One filter text serves all columns.
    QTRY_COMPARE(chipNames(view->resultList(0)), QStringList{u"evening news"_s});
    QCOMPARE(chipNames(view->resultList(1)), QStringList{u"Evening Light"_s});
    view->filterField()->setText(u"xyz"_s);
    QTRY_VERIFY((view->resultList(0)->count() == 0));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(view->column(i).emptyText->text(), u"No matches"_s);
        QCOMPARE(emptyIcon(view->column(i)), u":/icons/search-x.svg"_s);
    }
    QCOMPARE(view->pages()->currentIndex(), 1);
}

void TstListScreens::favouriteFromSearchListedAfterReload()
{
    m_raw->series(77, u"Dragon Harbour"_s, 1, {}, {}, {});
    auto *search = new ovui::SearchView(m_db.get());
    auto *favourites = new ovui::FavoritesView(m_db.get());
    show(search);
    m_window->layout()->addWidget(favourites);
    favourites->reload();
    QCOMPARE(favourites->pages()->currentIndex(), 0);
    typeSearch(*search, u"dragon"_s);
    QCOMPARE(search->resultList(2)->count(), 1);
    clickChip(search->resultList(2), 0, true);
    // The favourites screen was read before the heart was clicked and shows its empty page; this
    // call brings the new entry in.
    favourites->reload();
    QCOMPARE(favourites->pages()->currentIndex(), 1);
    QCOMPARE(chipNames(favourites->resultList(2)), QStringList{u"Dragon Harbour"_s});
}

void TstListScreens::screensDoNotWidenTheWindow()
{
    // As the browser holds them: pages of one stack in a window the user may narrow.
    auto *stack = new QStackedWidget;
    stack->addWidget(new ovui::SearchView(m_db.get()));
    stack->addWidget(new ovui::HistoryView(m_db.get()));
    stack->addWidget(new ovui::FavoritesView(m_db.get()));
    show(stack);
    // A stack asks for at least the width of its widest page, so one wide screen is enough to
    // break the bound, even one that is not in front.
    QVERIFY2(stack->minimumSizeHint().width() < 400, qPrintable(QString::number(stack->minimumSizeHint().width())));
    m_window->resize(800, 600);
    // A window with a layout does not go below the layout's minimum size, so a screen that needs
    // more room would hold the width above 800.
    QTRY_COMPARE(m_window->width(), 800);
}

void TstListScreens::screenshots_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TstListScreens::screenshots()
{
    QFETCH(QString, theme);
    // Set before the first widget is built, so that the whole picture is drawn in one theme.
    theme::setThemeKey(theme);
    addLive(40, u"Night News"_s);
    m_raw->movie(1, u"Night at the Museum"_s, 1, {}, {});
    m_raw->series(1, u"Night Shift"_s, 1, {}, {}, {});
    // Episodes get no rows, so the history picture also shows an empty column beside filled ones.
    for (const QString &type : {u"live"_s, u"movie"_s, u"episode"_s})
        addHistory(type, type == u"episode"_s ? 0 : 6, u"Night"_s);
    storage::ContentRow fav;
    fav.type = u"live"_s;
    fav.xtreamId = 2;
    fav.name = u"Night News 00002"_s;
    fav.categoryName = u"News"_s;
    QVERIFY(m_db->addFavorite(fav));
    // Three hours after the base time of the history rows, so the time texts in the pictures stay
    // the same from run to run.
    player::setClockForTests([] { return qint64(1'700'000'000'000) + 3 * 3600 * 1000; });

    auto *search = new ovui::SearchView(m_db.get());
    show(search);
    typeSearch(*search, u"night"_s);
    m_widgetEnv->saveScreenshot(m_window.get(), u"listscreens-search-%1"_s.arg(theme));
    QVERIFY(favouriteAt(search->resultList(0), 1));

    // Each view is deleted before the next is shown; otherwise both would share the window's
    // layout and the picture.
    delete search;
    auto *history = new ovui::HistoryView(m_db.get());
    show(history);
    history->reload();
    QCoreApplication::processEvents();
    m_widgetEnv->saveScreenshot(m_window.get(), u"listscreens-history-%1"_s.arg(theme));

    delete history;
    auto *favourites = new ovui::FavoritesView(m_db.get());
    show(favourites);
    favourites->setXtreamMode(false);
    favourites->reload();
    QCoreApplication::processEvents();
    m_widgetEnv->saveScreenshot(m_window.get(), u"listscreens-favorites-m3u-%1"_s.arg(theme));
    // This was the only favourite, so the reload below turns the screen to its empty page for the
    // last picture.
    QVERIFY(m_db->removeFavorite(u"live"_s, 2));
    favourites->reload();
    QCoreApplication::processEvents();
    m_widgetEnv->saveScreenshot(m_window.get(), u"listscreens-favorites-empty-%1"_s.arg(theme));
}

// Builds a QApplication, which widgets need, before the test object. The moc output is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstListScreens)
#include "tst_listscreens.moc"

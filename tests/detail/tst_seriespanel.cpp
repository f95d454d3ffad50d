/*
 * Drives a DetailSeriesPanel through its public calls inside a real, shown scroll area and checks
 * what it then reports and displays. Tests follow one path: makePanel builds the area and names
 * the series, setSeriesInfo feeds in details made by the series fixtures, and then a selection, a
 * playing mark, progress or a scroll position is applied and read back. The area is held in a
 * member so that the panel outlives makePanel, and cleanup destroys both after each test. Cards,
 * layout and scrolling may settle over later turns of the event loop, so checks that depend on
 * them process events first or retry until a timeout.
 */
#include "ovui/detail/episodecard.h"
#include "ovui/detail/seriesinfopanel.h"
#include "ovui/detail/seriespanel.h"
#include "ovui/kit/hcarousel.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/text.h"
#include "seriesfixtures.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

// Test data columns carry their values by meta type, and seasonRecords_data has a column of each
// of these optional types.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

using namespace orvanto::test;
using ovui::DetailSeriesPanel;

namespace {

// Collects the labels in the control's own order, so one comparison with a list checks the number
// of segments, their order and their text.
QStringList segmentLabels(const DetailSeriesPanel &panel)
{
    QStringList labels;
    const ovui::SegmentedControl *c = panel.seasonControl();
    for (int i = 0; i < c->count(); ++i)
        labels << c->segment(i).label;
    return labels;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the rows for
// the test of the same name, and init and cleanup run around every row rather than once per test.
class TestSeriesPanel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void seasonOrder_data();
    void seasonOrder();
    void seasonRecords_data();
    void seasonRecords();
    void pagesBuiltOnceAndKept();
    void selectingTheSelectedSeasonDoesNothing();
    void playingEpisodeSwitchesSeasonAndScrolls();
    void progressReachesEveryBuiltPage();
    void longSeasonComesInOverTurns();
    void stickySeasonsBar();
    void cardClickRequestsPlay();
    void noEpisodesNoSeasons();
    void seasonArrowsOnlyWithSeasonsToChoose_data();
    void seasonArrowsOnlyWithSeasonsToChoose();
    void screenshots_data();
    void screenshots();

private:
    // The panel inside a scroll area the way the content panel holds it.
    DetailSeriesPanel *makePanel(int height = 520);

    // Declared before m_area, so it is destroyed after it and is still there while the widgets go
    // away.
    WidgetTestEnv m_env;
    // Owns the area and, through it, the panel. A pointer from makePanel is good until cleanup or
    // the next makePanel call.
    std::unique_ptr<QScrollArea> m_area;
};

// The theme key is global and outlives a test: the dark row of screenshots leaves it changed, so
// each test starts again from light.
void TestSeriesPanel::init()
{
    theme::setThemeKey(QStringLiteral("light"));
}

// Runs after a failed test too. QVERIFY and QCOMPARE leave the test function at once, so the
// widgets are released here and not at the end of each test.
void TestSeriesPanel::cleanup()
{
    m_area.reset();
}

// Returns null when the window is not exposed in time, and the caller must check for that: QVERIFY
// returns without a value, so it can't be used in a function that returns a pointer. The panel
// comes back with its item set but no seasons, which arrive with setSeriesInfo.
DetailSeriesPanel *TestSeriesPanel::makePanel(int height)
{
    m_area = std::make_unique<QScrollArea>();
    // Lets the panel take the viewport's width. Without this the area would leave the panel at its
    // own size.
    m_area->setWidgetResizable(true);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's background behind a transparent area, as on the detail page.
    theme::bindStyleSheet(m_area.get(), [] {
        return QStringLiteral("QScrollArea { background: %1; border: none; }"
                              "QScrollArea > QWidget > QWidget { background: transparent; }")
            .arg(theme::palette().background);
    });
    auto *panel = new DetailSeriesPanel;
    // The area takes ownership of the panel here, so nothing else deletes it.
    m_area->setWidget(panel);
    panel->setScrollArea(m_area.get());
    m_area->resize(760, height);
    // Shown before any details arrive, because isVisible stays false for a child until its window
    // is shown, and several tests rely on it.
    m_area->show();
    if (!QTest::qWaitForWindowExposed(m_area.get()))
        return nullptr;
    storage::ContentRow row;
    row.type = QStringLiteral("series");
    row.xtreamId = 42;
    row.name = QStringLiteral("Harbour Lights");
    panel->setItem(row);
    return panel;
}

// Each row gives the keys as they come in, then the expected order and the labels in that order.
// Keys keep their spelling, since they are what episodes are looked up by; just the label is made
// from the number.
void TestSeriesPanel::seasonOrder_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("ordered");
    QTest::addColumn<QStringList>("labels");
    // Sorted as text these would come out as 1, 10, 2.
    QTest::newRow("numbers, not text") << QStringList{"10", "2", "1"} << QStringList{"1", "2", "10"}
                                       << QStringList{"Season 1", "Season 2", "Season 10"};
    // "S1" is not a number as a whole, so it is expected to count as 0: it goes before "1" and is
    // labelled Season 0.
    QTest::newRow("a word counts as 0") << QStringList{"1", "S1"} << QStringList{"S1", "1"}
                                        << QStringList{"Season 0", "Season 1"};
    // The padding goes from the label but stays in the key: "02" is shown as Season 2 and is still
    // looked up as "02".
    QTest::newRow("zero-padded keys") << QStringList{"02", "01"} << QStringList{"01", "02"}
                                      << QStringList{"Season 1", "Season 2"};
}

void TestSeriesPanel::seasonOrder()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, ordered);
    QFETCH(QStringList, labels);
    DetailSeriesPanel *panel = makePanel();
    QVERIFY(panel);
    panel->setSeriesInfo(series::withKeys(keys));
    QCOMPARE(panel->seasonKeys(), ordered);
    QCOMPARE(segmentLabels(*panel), labels);
    // The selected key, the value of the control and the page on show are asked for separately, so
    // each must have followed the new details to the first season in order, with no event
    // processing in between.
    QCOMPARE(panel->selectedSeasonKey(), ordered.first());
    QCOMPARE(panel->seasonControl()->currentValue().toString(), ordered.first());
    QCOMPARE(panel->shownSeasonKey(), ordered.first());
    QVERIFY(panel->firstEpisodeOfSelectedSeason().has_value());
    // The first episode must be the one on the first card, which also shows that the first page
    // already has its cards.
    QCOMPARE(panel->firstEpisodeOfSelectedSeason()->id, panel->cards(ordered.first()).first()->episodeId());
}

// The header shows the record's count, or the number of listed episodes when the record has none,
// and the label is the record's trimmed name or else "Season 1".
void TestSeriesPanel::seasonRecords_data()
{
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<std::optional<int>>("episodeCount");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("header");
    // The record says 24 while ten episodes are listed, so the header tells which of the two was
    // used.
    QTest::newRow("count from the record") << std::optional<QString>() << std::optional<int>(24) << "Season 1"
                                           << "Episode \u00B7 24";
    QTest::newRow("count of the listed episodes") << std::optional<QString>() << std::optional<int>() << "Season 1"
                                                  << "Episode \u00B7 10";
    QTest::newRow("blank name") << std::optional<QString>("   ") << std::optional<int>() << "Season 1"
                                << "Episode \u00B7 10";
    QTest::newRow("padded name trimmed") << std::optional<QString>("  Specials ") << std::optional<int>()
                                         << "Specials" << "Episode \u00B7 10";
    // A count of 0 is a value and not a missing one: it does not fall back to the ten listed
    // episodes, and the header is empty.
    QTest::newRow("no episodes shown as none") << std::optional<QString>("Pilot") << std::optional<int>(0)
                                               << "Pilot" << "";
}

void TestSeriesPanel::seasonRecords()
{
    QFETCH(std::optional<QString>, name);
    QFETCH(std::optional<int>, episodeCount);
    QFETCH(QString, label);
    QFETCH(QString, header);
    DetailSeriesPanel *panel = makePanel();
    QVERIFY(panel);
    // Ten episodes under key "1" are the fallback count that the data rows expect as "10".
    xtreamcodes::SeriesInfo info = series::withKeys({"1"}, 10);
    xtreamcodes::Season record = series::seasonRecord(1, name, episodeCount);
    // The spaces around the address must be gone when the cover is read back below.
    record.coverBig = QStringLiteral("  http://127.0.0.1:9/s1-big.jpg ");
    // A record without episodes is left out; a later record of a key replaces an earlier one.
    info.seasons = QList<xtreamcodes::Season>{series::seasonRecord(1, QStringLiteral("Old")), record,
                                             series::seasonRecord(7, QStringLiteral("Lost"), 3)};
    panel->setSeriesInfo(info);
    // Key 7 has a record but no episodes, so it must not become a season.
    QCOMPARE(panel->seasonKeys(), QStringList{"1"});
    QCOMPARE(segmentLabels(*panel), QStringList{label});
    QCOMPARE(panel->season("1").cover, QStringLiteral("http://127.0.0.1:9/s1-big.jpg"));
    // The header is hidden exactly when its expected text is empty, so no blank line is left in
    // its place.
    QCOMPARE(panel->header()->isHidden(), header.isEmpty());
    QCOMPARE(panel->header()->text(), header);
    // The season's cover is asked of the info panel first.
    QCOMPARE(panel->infoPanel()->coverUrl(), QStringLiteral("http://127.0.0.1:9/s1-big.jpg"));
}

// A page is built on the first visit to its season and then kept, so going back shows the same
// card objects.
void TestSeriesPanel::pagesBuiltOnceAndKept()
{
    DetailSeriesPanel *panel = makePanel();
    QVERIFY(panel);
    panel->setSeriesInfo(series::withKeys({"1", "2", "3"}, 4));
    QVERIFY(panel->isPageBuilt("1"));
    QVERIFY(!panel->isPageBuilt("2"));
    // Kept as pointers: comparing them later tells kept cards from new ones with the same content.
    const QList<ovui::DetailEpisodeCard *> first = panel->cards("1");
    QCOMPARE(first.size(), 4);
    panel->selectSeason("2");
    QVERIFY(panel->isPageBuilt("2"));
    QCOMPARE(panel->shownSeasonKey(), QStringLiteral("2"));
    // The card may be hidden itself or through its page; either counts as out of sight.
    QVERIFY(first.first()->isHidden() || !first.first()->isVisible());
    panel->selectSeason("1");
    QCOMPARE(panel->cards("1"), first); // the same cards, not rebuilt
    QVERIFY(panel->shownPage()->isVisible());
    // Cards follow the width of the host.
    QCOMPARE(first.first()->width(), panel->shownPage()->width());
    // A new series drops every page.
    panel->setSeriesInfo(series::withKeys({"5"}, 2));
    // The cards in first belonged to the dropped page, so they must not be used from here on.
    QVERIFY(!panel->isPageBuilt("1"));
    QCOMPARE(panel->cards("5").size(), 2);
}

void TestSeriesPanel::selectingTheSelectedSeasonDoesNothing()
{
    DetailSeriesPanel *panel = makePanel();
    QVERIFY(panel);
    panel->setSeriesInfo(series::withKeys({"1", "2"}));
    // Capturing starts after the details are set, so a message from choosing the first season
    // would not be counted.
    LogCapture log;
    panel->selectSeason("1");
    // An empty key names no season and must be ignored as quietly as the selected one.
    panel->selectSeason(QString());
    QVERIFY(log.messages("ui").filter("season selected").isEmpty());
    panel->selectSeason("2");
    // Comparing with a list of one checks that the change is logged once and not merely that it is
    // logged.
    QCOMPARE(log.messages("ui").filter("season selected"), QStringList{"season selected key=\"2\""});
}

// A newly playing episode pulls the view to its own season and card. The ids used here start with
// the season: 3001 is the first episode of season 3.
void TestSeriesPanel::playingEpisodeSwitchesSeasonAndScrolls()
{
    DetailSeriesPanel *panel = makePanel(420);
    QVERIFY(panel);
    panel->setSeriesInfo(series::withKeys({"1", "2", "3"}, 8));
    // Gives the layout a turn, so that the maximum of the scroll bar reflects the eight cards.
    QCoreApplication::processEvents();
    // From the bottom of season 1, play the first episode of season 3.
    QScrollBar *bar = m_area->verticalScrollBar();
    bar->setValue(bar->maximum());
    panel->setPlayingEpisode(3001, true);
    QCOMPARE(panel->selectedSeasonKey(), QStringLiteral("3"));
    QCOMPARE(panel->seasonControl()->currentValue().toString(), QStringLiteral("3"));
    ovui::DetailEpisodeCard *card = panel->cards("3").first();
    QVERIFY(card->isCurrent());
    QVERIFY(card->isPlaying());
    // The card's top comes to rest right below the seasons bar; at 0 the bar would cover it.
    // Scrolling may take some turns, hence the retry.
    QTRY_COMPARE(card->mapTo(m_area->viewport(), QPoint(0, 0)).y(), DetailSeriesPanel::kSeasonsBarHeight);

    // The same id again only refreshes the marks: the season chosen meanwhile stays.
    panel->selectSeason("1");
    panel->setPlayingEpisode(3001, false);
    QCOMPARE(panel->selectedSeasonKey(), QStringLiteral("1"));
    // The card's page is hidden by now, yet it must keep the current mark and lose the playing
    // one.
    QVERIFY(card->isCurrent());
    QVERIFY(!card->isPlaying());
    // Pages built later get the mark too.
    panel->selectSeason("2");
    for (ovui::DetailEpisodeCard *c : panel->cards("2"))
        QVERIFY(!c->isCurrent());
    // An id of 0 means no episode: the mark is cleared and the chosen season stays.
    panel->setPlayingEpisode(0, false);
    QVERIFY(!card->isCurrent());
    QCOMPARE(panel->selectedSeasonKey(), QStringLiteral("2"));
}

// Progress is kept in the panel's map apart from the cards, so it can arrive before the details,
// before a page is built or while a page is hidden.
void TestSeriesPanel::progressReachesEveryBuiltPage()
{
    DetailSeriesPanel *panel = makePanel();
    QVERIFY(panel);
    panel->setEpisodeProgressMap({{1002, {600, 2400}}});
    panel->setSeriesInfo(series::withKeys({"1", "2"}));
    // The map survives the details and reaches the first page.
    ovui::DetailEpisodeCard *watched = panel->cards("1").at(1);
    QVERIFY(watched->progressChip() && !watched->progressChip()->isHidden());
    // The chip shows the position, not the length: 600 seconds become 00:10:00.
    QCOMPARE(watched->progressChip()->label(), QStringLiteral("00:10:00"));
    // A card that never had progress has no chip at all, while one whose progress is cleared keeps
    // a hidden chip. The checks below therefore ask isHidden.
    QCOMPARE(panel->cards("1").at(0)->progressChip(), nullptr);

    // Progress for a season not built yet shows when it is visited.
    panel->setEpisodeProgress(2003, 120, 2400);
    panel->selectSeason("2");
    // Id 2003 is the third episode of season 2, at index 2.
    ovui::DetailEpisodeCard *later = panel->cards("2").at(2);
    QVERIFY(later->progressChip() && !later->progressChip()->isHidden());
    // A hidden page follows too.
    panel->setEpisodeProgress(1002, 0, 2400);
    // A position of 0 counts as no progress: the chip is hidden and the entry leaves the map.
    QVERIFY(watched->progressChip()->isHidden());
    QVERIFY(!panel->progressMap().contains(1002));
    // A negative id belongs to no episode and must not be stored.
    panel->setEpisodeProgress(-1, 100, 200);
    QVERIFY(!panel->progressMap().contains(-1));
    // A new map clears cards it does not name.
    panel->setEpisodeProgressMap({});
    QVERIFY(later->progressChip()->isHidden());
}

// A season longer than the view: the cards the viewport shows come at once,
// the rest over later turns, in episode order and with the marks and progress
// they would have had if built at once.
void TestSeriesPanel::longSeasonComesInOverTurns()
{
    DetailSeriesPanel *panel = makePanel(420);
    QVERIFY(panel);
    constexpr int kEpisodes = 120;
    // Id 1100 sits at index 99, far below the first cards, so its progress has to reach a card
    // made in a later turn.
    panel->setEpisodeProgressMap({{1100, {600, 2400}}});
    panel->setSeriesInfo(series::withKeys({"1", "2"}, kEpisodes));
    // Read before the event loop runs again, so it counts just the cards built within
    // setSeriesInfo.
    const qsizetype atOnce = panel->cards("1").size();
    // Enough cards to cover the 420 pixels of the window, so no gap shows while the rest come in.
    QVERIFY2(atOnce * ovui::DetailEpisodeCard::kHeight >= 420, qPrintable(QString::number(atOnce)));
    QVERIFY(atOnce < kEpisodes);
    QVERIFY(panel->isFilling());
    // Played before its card exists: marked and scrolled to once it comes.
    panel->setPlayingEpisode(1110, true);
    QTRY_VERIFY(!panel->isFilling());
    const QList<ovui::DetailEpisodeCard *> cards = panel->cards("1");
    QCOMPARE(cards.size(), kEpisodes);
    // Ids run from 1001 to 1120 in step with the index, so a batch that is out of order, missing
    // or doubled shows up here.
    for (int i = 0; i < kEpisodes; ++i)
        QCOMPARE(cards.at(i)->episodeId(), 1001 + i);
    QVERIFY(cards.at(99)->progressChip() && !cards.at(99)->progressChip()->isHidden());
    QVERIFY(cards.at(109)->isCurrent());
    // Scrolled down to show it whole below the seasons bar.
    const auto top = [&] { return cards.at(109)->mapTo(m_area->viewport(), QPoint(0, 0)).y(); };
    // Checks a range rather than one position: the card must lie between the seasons bar and the
    // bottom edge of the viewport, wherever the scrolling stops.
    QTRY_VERIFY2(top() >= DetailSeriesPanel::kSeasonsBarHeight
                     && top() + ovui::DetailEpisodeCard::kHeight <= m_area->viewport()->height(),
                 qPrintable(QString::number(top())));
    QTRY_VERIFY(std::all_of(cards.cbegin(), cards.cend(), [&](const ovui::DetailEpisodeCard *c) {
        return c->isVisible() && c->width() == panel->shownPage()->width();
    }));

    // A new series while a season is still coming in: the old fill stops.
    panel->setSeriesInfo(series::withKeys({"1", "2"}, kEpisodes));
    // Starts a second long fill, so the next setSeriesInfo interrupts it halfway.
    panel->selectSeason("2");
    panel->setSeriesInfo(series::withKeys({"7"}, 3));
    QCOMPARE(panel->cards("7").size(), 3);
    QVERIFY(!panel->isPageBuilt("2"));
    QTRY_VERIFY(!panel->isFilling());
    // Counted again after filling has ended: a leftover turn of the old fill would have added
    // cards.
    QCOMPARE(panel->cards("7").size(), 3);
}

// The seasons bar moves onto the viewport once its holder scrolls past the top, and back again
// when it returns.
void TestSeriesPanel::stickySeasonsBar()
{
    DetailSeriesPanel *panel = makePanel(400);
    QVERIFY(panel);
    panel->setSeriesInfo(series::withKeys({"1", "2"}, 12));
    QCoreApplication::processEvents();
    QVERIFY(!panel->isStuck());
    QCOMPARE(panel->carousel()->parentWidget(), panel->seasonsHolder());
    // The holder's top within the panel is also the scroll value at which it reaches the top of
    // the viewport. It is measured while the bar is not stuck.
    const int holderTop = panel->seasonsHolder()->mapTo(panel, QPoint(0, 0)).y();
    QScrollBar *bar = m_area->verticalScrollBar();
    // Twelve episodes must make the panel tall enough; otherwise the scroll bar would stop short
    // of the value set next.
    QVERIFY(bar->maximum() > holderTop + 20);

    bar->setValue(holderTop + 20);
    // No events are processed after setValue, so the change has to happen within that call.
    QVERIFY(panel->isStuck());
    QVERIFY(panel->stickyBar() && panel->stickyBar()->isVisible());
    QCOMPARE(panel->stickyBar()->parentWidget(), m_area->viewport());
    // The one carousel is moved between the two parents and not copied, so the selection goes with
    // it.
    QCOMPARE(panel->carousel()->parentWidget(), panel->stickyBar());
    // Lined up with the holder in x and width, fixed at the top, and 16 pixels taller than the
    // seasons bar itself.
    QCOMPARE(panel->stickyBar()->geometry(),
             QRect(panel->seasonsHolder()->mapTo(panel, QPoint(0, 0)).x(), 0, panel->seasonsHolder()->width(),
                   DetailSeriesPanel::kSeasonsBarHeight + 16));
    // Switching seasons while stuck keeps working.
    panel->selectSeason("2");
    QCOMPARE(panel->seasonControl()->currentValue().toString(), QStringLiteral("2"));
    QVERIFY(!m_env.saveScreenshot(m_area.get(), QStringLiteral("seriespanel-sticky-light")).isEmpty());

    bar->setValue(holderTop - 1);
    QVERIFY(!panel->isStuck());
    QVERIFY(panel->stickyBar()->isHidden());
    QCOMPARE(panel->carousel()->parentWidget(), panel->seasonsHolder());
    // Changing a widget's parent hides it in Qt, so the carousel must be shown again after the
    // move back.
    QVERIFY(panel->carousel()->isVisible());
}

void TestSeriesPanel::cardClickRequestsPlay()
{
    DetailSeriesPanel *panel = makePanel(700);
    QVERIFY(panel);
    panel->setSeriesInfo(series::withKeys({"1"}, 2));
    // The click point is taken from the card's width, which needs a finished layout.
    QCoreApplication::processEvents();
    QSignalSpy spy(panel, &DetailSeriesPanel::playEpisodeRequested);
    ovui::DetailEpisodeCard *card = panel->cards("1").at(1);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 40));
    QCOMPARE(spy.count(), 1);
    // The signal carries the whole episode, so the receiver needs no lookup by id.
    QCOMPARE(spy.at(0).at(0).value<xtreamcodes::Episode>().id, std::optional<int>(1002));
}

// Neither a record that claims four episodes nor a key with an empty list makes a season; the
// series cover is still used for the thumbnails and the panel.
void TestSeriesPanel::noEpisodesNoSeasons()
{
    DetailSeriesPanel *panel = makePanel();
    QVERIFY(panel);
    xtreamcodes::SeriesInfo info;
    info.info.cover = QStringLiteral("http://127.0.0.1:9/cover.jpg");
    info.seasons = QList<xtreamcodes::Season>{series::seasonRecord(1, QStringLiteral("One"), 4)};
    info.episodes = QHash<QString, QList<xtreamcodes::Episode>>{{"1", {}}};
    panel->setSeriesInfo(info);
    QVERIFY(panel->seasonKeys().isEmpty());
    QCOMPARE(panel->seasonControl()->count(), 0);
    QVERIFY(panel->header()->isHidden());
    QVERIFY(!panel->firstEpisodeOfSelectedSeason());
    QCOMPARE(panel->shownPage(), nullptr);
    QCOMPARE(panel->fallbackThumbnailUrl(), QStringLiteral("http://127.0.0.1:9/cover.jpg"));
    QCOMPARE(panel->coverUrl(), QStringLiteral("http://127.0.0.1:9/cover.jpg"));
}

// The before column is a series shown first, empty for none. The last two rows check that the
// arrows follow a change in the number of seasons in both directions.
void TestSeriesPanel::seasonArrowsOnlyWithSeasonsToChoose_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("arrows");
    QTest::newRow("one season") << QStringList{} << QStringList{"1"} << false;
    QTest::newRow("two seasons") << QStringList{} << QStringList{"1", "2"} << true;
    QTest::newRow("one season after eight") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}
                                            << QStringList{"1"} << false;
    QTest::newRow("eight seasons after one") << QStringList{"1"} << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}
                                             << true;
}

void TestSeriesPanel::seasonArrowsOnlyWithSeasonsToChoose()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, keys);
    QFETCH(bool, arrows);
    DetailSeriesPanel *panel = makePanel();
    QVERIFY(panel);
    if (!before.isEmpty()) {
        panel->setSeriesInfo(series::withKeys(before));
        // Lets the first series be laid out fully, so the second one has to undo a settled state.
        QCoreApplication::processEvents();
    }
    panel->setSeriesInfo(series::withKeys(keys));
    QCoreApplication::processEvents();
    const ovui::HCarousel *carousel = panel->carousel();
    QVERIFY(carousel->isVisible());
    // isVisibleTo leaves out whatever lies above the carousel, so the answer depends on the arrow
    // alone; the carousel's own visibility is checked just before.
    QCOMPARE(carousel->leftArrow()->isVisibleTo(carousel), arrows);
    QCOMPARE(carousel->rightArrow()->isVisibleTo(carousel), arrows);
    // A language change lays the segments out again: the arrows stay as they are.
    panel->refreshTexts();
    QCoreApplication::processEvents();
    QCOMPARE(carousel->rightArrow()->isVisibleTo(carousel), arrows);
}

void TestSeriesPanel::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestSeriesPanel::screenshots()
{
    QFETCH(QString, themeKey);
    // Set before the panel is made, so the widgets are built in the theme being pictured, over the
    // light one set by init.
    theme::setThemeKey(themeKey);
    DetailSeriesPanel *panel = makePanel(760);
    QVERIFY(panel);
    xtreamcodes::SeriesInfo info = series::withKeys({"1", "2", "3", "4", "5", "6", "7", "8"}, 5);
    info.info.plot = QStringLiteral("A lighthouse keeper on a northern island and the town below keep each "
                                    "other's secrets through one long winter of storms and shipwrecks.");
    info.info.genre = QStringLiteral("Drama, Mystery");
    info.info.rating5based = 4.3;
    info.info.year = QStringLiteral("2021");
    info.info.episodeRunTime = 48;
    info.info.cast = QStringLiteral("Ada Lind, Tomas Berg, Inez Moor");
    info.info.director = QStringLiteral("Ruth Hale");
    // Season 1 alone has a record, so the picture shows a named season next to numbered ones.
    info.seasons = QList<xtreamcodes::Season>{series::seasonRecord(1, QStringLiteral("The Storm"), 5)};
    // The lists are taken by reference, since the episodes are changed in place before the panel
    // gets them.
    for (auto &list : *info.episodes)
        for (auto &ep : list) {
            ep.info.durationSecs = 2880;
            ep.info.videoHeight = 1080;
            ep.info.plot = QStringLiteral("Boats go missing, the keeper sees a second light, and a stranger "
                                          "arrives on the ferry with a map of the old wrecks.");
        }
    panel->setSeriesInfo(info);
    // With episode 1002 playing, the first three cards show a nearly finished, a playing and a
    // barely started episode: 2400 and 700 of 2880 seconds.
    panel->setEpisodeProgressMap({{1001, {2400, 2880}}, {1003, {700, 2880}}});
    panel->setPlayingEpisode(1002, true);
    QCoreApplication::processEvents();
    QVERIFY(!m_env.saveScreenshot(m_area.get(), QStringLiteral("seriespanel-season-") + themeKey).isEmpty());
}

// Creates the application object before the test object, which the widget environment member
// needs.
QTEST_MAIN(TestSeriesPanel)
#include "tst_seriespanel.moc"

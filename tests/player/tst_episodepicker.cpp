#include "overlaystage.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/progress.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/playertimers.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::PlayerStandIn;
using player::EpisodePickerOverlay;
using player::EpisodePlaylistEntry;
using player::EpisodePlaylistSeason;

// The episode picker on a plain parent standing in for the player.
class TestEpisodePicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void geometry_data();
    void geometry();
    void adjacency_data();
    void adjacency();
    void openWithoutSeasonsDoesNothing();
    void rightPressIgnoredLeftPressClosesOnce();
    void resizeFollowsTheEdge();
    void chevronsAndTitle();
    void seasonsPage();
    void rowsAndSelection();
    void currentWhileHiddenOnlyStored();
    void scaleRebuildsRows();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// Numbers count from 1 by position while the title uses the id, so an entry with id 0 still takes
// a number. For {4, 0, 5} the numbers are 1, 2 and 3.
EpisodePlaylistSeason season(const QString &name, const QList<int> &ids)
{
    EpisodePlaylistSeason s;
    s.name = name;
    int n = 1;
    for (int id : ids)
        s.episodes.append({id, n++, QStringLiteral("Episode %1").arg(id)});
    return s;
}

// Season 1: 1 2 3; season 2: 4 0 5; season 3: 2 (again) 6.
QList<EpisodePlaylistSeason> threeSeasons()
{
    return {season("Season 1", {1, 2, 3}), season("Season 2", {4, 0, 5}), season("Season 3", {2, 6})};
}

struct Rig {
    PlayerStandIn player{QSize(1000, 600)};
    EpisodePickerOverlay *picker = nullptr;
    Rig()
    {
        picker = new EpisodePickerOverlay(&player);
        player.show();
    }
    // Spins the event loop until the slide stops. On a timeout QTRY_VERIFY returns from settle()
    // only; the calling test records the failure but carries on with its next line.
    void settle() const { QTRY_VERIFY(picker->slideAnimation()->state() != QAbstractAnimation::Running); }
};

} // namespace

void TestEpisodePicker::initTestCase()
{
    m_env.resetSettings();
    theme::initialize();
}

// Qt Test calls this before each test function and again for each data row, so a scale changed
// inside one test does not reach the next.
void TestEpisodePicker::init()
{
    player::setTimerScaleForTests(0.1); // 200 ms slides become 20 ms
}

// Runs after a failed test as well, which matters for resizeFollowsTheEdge: it raises the scale to
// 100 and could return before it sets it back.
void TestEpisodePicker::cleanup()
{
    player::setTimerScaleForTests(1.0);
}

void TestEpisodePicker::geometry_data()
{
    QTest::addColumn<QSize>("parent");
    QTest::addColumn<QRect>("panel");
    // The width is 30 % of the parent held between 360 and 460, with a 12 px margin. Here 30 % is
    // 300, raised to 360, so x = 1000 - 360 - 12 = 628 and the height is 600 - 24 = 576.
    QTest::newRow("1000 x 600") << QSize(1000, 600) << QRect(628, 12, 360, 576);
    // 30 % would be 600, so the upper limit of 460 applies and x = 2000 - 460 - 12 = 1528.
    QTest::newRow("2000 x 1000") << QSize(2000, 1000) << QRect(1528, 12, 460, 976);
    QTest::newRow("1400 x 800: 30 %") << QSize(1400, 800) << QRect(968, 12, 420, 776);
    // The minimum size wins over fitting the parent: 300 - 360 - 12 gives x = -72, and the height
    // stays at 160 although 100 - 24 leaves only 76.
    QTest::newRow("tiny parent") << QSize(300, 100) << QRect(-72, 12, 360, 160);
}

void TestEpisodePicker::geometry()
{
    QFETCH(QSize, parent);
    QFETCH(QRect, panel);
    Rig rig;
    rig.player.resize(parent);
    rig.picker->setSeasons(threeSeasons());
    rig.picker->setUiScale(1.1); // the panel is not scaled
    rig.picker->open();
    QCOMPARE(rig.picker->panelGeometry(), panel);
    // The event loop has not run since open(), so the picker still stands at the start of its
    // slide.
    QCOMPARE(rig.picker->pos(), QPoint(parent.width(), 12)); // starts beyond the right edge
    rig.settle();
    QCOMPARE(rig.picker->geometry(), panel);
}

void TestEpisodePicker::adjacency_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("found");
    QTest::newRow("next in the season") << 1 << 1 << 2 << true;
    QTest::newRow("two on") << 1 << 2 << 3 << true;
    // Neighbours are looked up inside one season only. Id 3 is the last of season 1, so one step
    // on finds nothing although season 2 follows.
    QTest::newRow("last of a season: not the next season") << 3 << 1 << 0 << false;
    QTest::newRow("first of a season: not the previous season") << 4 << -1 << 0 << false;
    // Id 2 is in seasons 1 and 3. The match in season 1 gives 3 as the next id; the one in season
    // 3 would give 6.
    QTest::newRow("one id in two seasons: the first wins") << 2 << 1 << 3 << true;
    QTest::newRow("one id in two seasons, back") << 2 << -1 << 1 << true;
    // From 4 one step on is the middle entry of season 2, whose id is 0. adjacentEpisodeId()
    // returns 0 here just as it does for no neighbour, so only the optional from adjacentEpisode()
    // tells the two apart.
    QTest::newRow("an entry with id 0 is found but has no id") << 4 << 1 << 0 << true;
    // Offsets count entries, not usable ids: from 5, two steps back pass the id 0 entry and reach
    // 4.
    QTest::newRow("past an id 0 entry") << 5 << -2 << 4 << true;
    QTest::newRow("no current episode") << 0 << 1 << 0 << false;
    QTest::newRow("an id no season holds") << 99 << 1 << 0 << false;
    QTest::newRow("offset 0") << 6 << 0 << 6 << true;
}

void TestEpisodePicker::adjacency()
{
    QFETCH(int, current);
    QFETCH(int, offset);
    QFETCH(int, id);
    QFETCH(bool, found);
    // The picker has no parent and is never opened, so the lookup must work from the stored
    // seasons and current id alone.
    EpisodePickerOverlay picker;
    picker.setSeasons(threeSeasons());
    picker.setCurrentEpisode(current);
    QCOMPARE(picker.adjacentEpisodeId(offset), id);
    const std::optional<EpisodePlaylistEntry> e = picker.adjacentEpisode(offset);
    QCOMPARE(e.has_value(), found);
    if (e)
        QCOMPARE(e->id, id);
}

void TestEpisodePicker::openWithoutSeasonsDoesNothing()
{
    Rig rig;
    QSignalSpy closed(rig.picker, &EpisodePickerOverlay::closed);
    rig.picker->open();
    QVERIFY(!rig.picker->isVisible());
    QVERIFY(!rig.picker->isOpen());
    rig.picker->setSeasons({season("Empty", {})}); // a season with no episodes can still open
    // Replacing the list with an empty one brings back the state without seasons, so the next
    // open() is refused as well and the title shows its fallback text.
    rig.picker->setSeasons({});
    rig.picker->open();
    QVERIFY(!rig.picker->isVisible());
    QCOMPARE(closed.size(), 0);
    QCOMPARE(rig.picker->findChild<QPushButton *>("episodePickerTitle")->text(), QString("Episodes"));
}

void TestEpisodePicker::rightPressIgnoredLeftPressClosesOnce()
{
    Rig rig;
    QSignalSpy closed(rig.picker, &EpisodePickerOverlay::closed);
    // The capture has to exist before open(), which writes the line checked below.
    orvanto::test::LogCapture log;
    rig.picker->setSeasons(threeSeasons());
    rig.picker->open();
    QVERIFY(rig.picker->isOpen());
    QVERIFY(log.has("player", "episode picker opened season=\"Season 1\""));
    rig.settle();

    QTest::mousePress(&rig.player, Qt::RightButton, {}, QPoint(100, 300));
    QVERIFY(rig.picker->isVisible());
    QVERIFY(rig.picker->isOpen());
    QCOMPARE(rig.player.rightPresses, 1);

    QTest::mousePress(&rig.player, Qt::LeftButton, {}, QPoint(100, 300));
    // isOpen() turns false as soon as closing starts, while isVisible() stays true and closed()
    // waits until the slide has ended and the picker is hidden.
    QVERIFY(!rig.picker->isOpen());
    QVERIFY(rig.picker->isVisible()); // sliding out
    QCOMPARE(closed.size(), 0);
    QTRY_VERIFY(!rig.picker->isVisible());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(rig.picker->x(), 1000); // slid beyond the edge
    // With the picker already closed, a further press outside must not emit closed() again.
    QTest::mousePress(&rig.player, Qt::LeftButton, {}, QPoint(100, 300));
    QCOMPARE(closed.size(), 1);

    // Escape closes it the same way; a hide by the player emits too.
    rig.picker->open();
    QTest::keyClick(&rig.player, Qt::Key_Escape);
    QTRY_COMPARE(closed.size(), 2);
    QCOMPARE(rig.player.escapes, 0);
    rig.picker->open();
    // Hiding directly skips the slide out, so closed() is expected at once, without waiting. The
    // slide in from open() may still be running here.
    rig.picker->hide();
    QCOMPARE(closed.size(), 3);
    QVERIFY(!rig.picker->isOpen());
}

void TestEpisodePicker::resizeFollowsTheEdge()
{
    Rig rig;
    rig.picker->setSeasons(threeSeasons());
    rig.picker->open();
    // During the slide the picker is not moved.
    player::setTimerScaleForTests(100); // a long slide
    // Dismissing and opening again starts a slide under the new scale, where 200 ms become 20 s.
    // That keeps it running through the checks below.
    rig.picker->dismiss();
    rig.picker->open();
    QCOMPARE(rig.picker->slideAnimation()->state(), QAbstractAnimation::Running);
    const QPoint during = rig.picker->pos();
    rig.player.resize(1400, 800);
    QCOMPARE(rig.picker->pos(), during);
    // panelGeometry() already gives the target for the new parent size, while pos() still belongs
    // to the running slide.
    QCOMPARE(rig.picker->panelGeometry(), QRect(968, 12, 420, 776));
    // Jumps to the end of the animation instead of waiting 20 s. The picker must land at the edge
    // of the resized parent, x = 968, not at the 628 that was right when the slide began.
    rig.picker->slideAnimation()->setCurrentTime(rig.picker->slideAnimation()->duration());
    QCOMPARE(rig.picker->pos(), QPoint(968, 12));
    player::setTimerScaleForTests(0.1);

    // Open and still: moved at once.
    rig.player.resize(2000, 1000);
    QCOMPARE(rig.picker->geometry(), QRect(1528, 12, 460, 976));
}

void TestEpisodePicker::chevronsAndTitle()
{
    Rig rig;
    auto *prev = rig.picker->findChild<ovui::IconButton *>("episodePickerPrevious");
    auto *next = rig.picker->findChild<ovui::IconButton *>("episodePickerNext");
    auto *title = rig.picker->findChild<QPushButton *>("episodePickerTitle");
    QCOMPARE(prev->toolTip(), QString("Previous season"));
    QCOMPARE(title->toolTip(), QString("Browse seasons"));

    rig.picker->setSeasons({season("Only", {1, 2})});
    rig.picker->open();
    // isVisibleTo() tells whether a button would show if the picker does, so the check depends on
    // the button's own hidden state.
    QVERIFY(!prev->isVisibleTo(rig.picker) && !next->isVisibleTo(rig.picker));
    title->click(); // one season: nothing
    QVERIFY(!rig.picker->isSeasonsPage());
    QCOMPARE(title->text(), QString("Only"));

    // The list is replaced while the picker is open, so the chevrons and the selected season have
    // to update without another open().
    rig.picker->setSeasons(threeSeasons());
    QVERIFY(prev->isVisibleTo(rig.picker) && next->isVisibleTo(rig.picker));
    QCOMPARE(rig.picker->selectedSeason(), 0);
    // The chevrons stop at the ends and do not wrap: the first season disables Previous and the
    // last one disables Next.
    QVERIFY(!prev->isEnabled() && next->isEnabled());
    next->click();
    next->click();
    QCOMPARE(rig.picker->selectedSeason(), 2);
    QCOMPARE(title->text(), QString("Season 3"));
    QVERIFY(prev->isEnabled() && !next->isEnabled());
    QCOMPARE(rig.picker->episodeRows().size(), 2);
    prev->click();
    QCOMPARE(title->text(), QString("Season 2"));
}

void TestEpisodePicker::seasonsPage()
{
    Rig rig;
    rig.picker->setSeasons(threeSeasons());
    rig.picker->open();
    auto *title = rig.picker->findChild<QPushButton *>("episodePickerTitle");
    title->click();
    QVERIFY(rig.picker->isSeasonsPage());
    QCOMPARE(title->text(), QString("Seasons"));
    QVERIFY(!rig.picker->findChild<ovui::IconButton *>("episodePickerNext")->isVisibleTo(rig.picker));
    // Rows removed with deleteLater() stay children until their deferred delete is handled.
    // Flushing those events keeps stale rows out of the findChildren() count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<player::SeasonRow *> rows = rig.picker->findChildren<player::SeasonRow *>();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(1)->countText(), QString("3"));
    QVERIFY(rows.at(0)->isCurrent());

    QTest::mouseClick(rows.at(2), Qt::LeftButton);
    QVERIFY(!rig.picker->isSeasonsPage());
    QCOMPARE(rig.picker->selectedSeason(), 2);
    QCOMPARE(title->text(), QString("Season 3"));

    // Back from the seasons page by the title; open always lands on episodes.
    title->click();
    title->click();
    QVERIFY(!rig.picker->isSeasonsPage());
    title->click();
    // open() is called on a picker that is already open; it still has to switch back from the
    // seasons page to the episodes.
    rig.picker->open();
    QVERIFY(!rig.picker->isSeasonsPage());
}

void TestEpisodePicker::rowsAndSelection()
{
    Rig rig;
    QSignalSpy selected(rig.picker, &EpisodePickerOverlay::episodeSelected);
    QList<EpisodePlaylistSeason> seasons = threeSeasons();
    // Changes the numbers but not the ids, so the badge checks below are independent of the lookup
    // by id. A badge pads to two digits, so 2 gives "B02", and longer numbers stay whole.
    seasons[1].episodes[0].number = 123;
    seasons[1].episodes[2].number = 0; // no number in the source
    rig.picker->setSeasons(seasons);
    rig.picker->setCurrentEpisode(5);
    rig.picker->open();
    QCOMPARE(rig.picker->selectedSeason(), 1); // the playing episode's season

    const QList<player::EpisodeRow *> rows = rig.picker->episodeRows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0)->badgeText(), QString("B123"));
    QCOMPARE(rows.at(1)->badgeText(), QString("B02"));
    QCOMPARE(rows.at(1)->episodeId(), 0);
    QVERIFY(!rows.at(1)->isCurrent()); // id 0 is never playing
    QVERIFY(rows.at(2)->isCurrent());
    QVERIFY(rows.at(2)->marker());
    QVERIFY(!rows.at(0)->marker());

    QTest::mouseClick(rows.at(2), Qt::LeftButton); // the playing one
    // Choosing the episode that is already playing emits nothing.
    QCOMPARE(selected.size(), 0);
    QTest::mouseClick(rows.at(0), Qt::LeftButton);
    QCOMPARE(selected.size(), 1);
    // The signal carries the episode id, 4, not the row index or the number 123. The picker stays
    // open after a choice.
    QCOMPARE(selected.at(0).at(0).toInt(), 4);
    QVERIFY(rig.picker->isOpen());
    // A press that leaves the row before its release is not a choice.
    QTest::mousePress(rows.at(0), Qt::LeftButton);
    // Row coordinates start at its top left corner, so (-5, -5) lies outside it.
    QTest::mouseRelease(rows.at(0), Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(selected.size(), 1);

    // The player reports the new episode: the marker moves without a rebuild.
    rig.picker->setCurrentEpisode(4);
    // These are the pointers fetched before the change. They are still valid only because a
    // current episode within the listed season updates the rows in place.
    QVERIFY(rows.at(0)->isCurrent() && rows.at(0)->marker());
    QVERIFY(!rows.at(2)->isCurrent());
    // One in another season: that season is listed.
    rig.picker->setCurrentEpisode(6);
    QCOMPARE(rig.picker->selectedSeason(), 2);
    // Listing another season replaces the rows, so they must be fetched again and the pointers in
    // rows are no longer used.
    const QList<player::EpisodeRow *> third = rig.picker->episodeRows();
    QVERIFY(third.at(1)->isCurrent());
}

void TestEpisodePicker::currentWhileHiddenOnlyStored()
{
    Rig rig;
    rig.picker->setSeasons(threeSeasons());
    rig.picker->setCurrentEpisode(6);
    // Id 6 belongs to the third season, but a hidden picker keeps its selected season at 0. The
    // matching season is looked up at the next open().
    QCOMPARE(rig.picker->selectedSeason(), 0);
    QCOMPARE(rig.picker->currentEpisode(), 6);
    // The same id in two seasons: the first season wins on open.
    rig.picker->setCurrentEpisode(2);
    rig.picker->open();
    QCOMPARE(rig.picker->selectedSeason(), 0);
    QVERIFY(rig.picker->episodeRows().at(1)->isCurrent());
    rig.picker->hide();
    rig.picker->setCurrentEpisode(6);
    rig.picker->open();
    QCOMPARE(rig.picker->selectedSeason(), 2);
    QVERIFY(rig.picker->episodeRows().at(1)->isCurrent());
}

void TestEpisodePicker::scaleRebuildsRows()
{
    Rig rig;
    rig.picker->setSeasons(threeSeasons());
    rig.picker->open();
    QCOMPARE(rig.picker->episodeRows().at(0)->sizeHint().height(), 42);
    rig.picker->setUiScale(1.1);
    // The row height is scaled and rounded: 42 * 1.1 = 46.2 gives 46. The rows are fetched again
    // because a new scale rebuilds them.
    QCOMPARE(rig.picker->episodeRows().at(0)->sizeHint().height(), 46);
    QCOMPARE(rig.picker->findChild<ovui::IconButton *>("episodePickerClose")->width(), 33);
    QCOMPARE(rig.picker->findChild<QPushButton *>("episodePickerTitle")->font().pixelSize(), 15);
}

QTEST_MAIN(TestEpisodePicker)
#include "tst_episodepicker.moc"

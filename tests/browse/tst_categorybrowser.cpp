// The content browser over a store filled by a real load from the local panel:
// the category column, hiding, the parental gate and the remembered position.
#include "app/offlinemode.h"
#include "app/playlistsession.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/browse/contentmodel.h"
#include "ovui/browse/gridpane.h"
#include "ovui/browse/livepane.h"
#include "ovui/browse/parentalgate.h"
#include "ovui/settings/settingshost.h"
#include "ovui/kit/button.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/textfield.h"
#include "settings/categoryhide.h"
#include "settings/parental.h"
#include "storage/playlistdb.h"
#include "support/fakevideoengine.h"
#include "support/handoverrecorder.h"
#include "support/layerresponder.h"
#include "support/localpanel.h"
#include "support/logcapture.h"
#include "support/panelload.h"
#include "support/toasttexts.h"
#include "support/unwritablesettings.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::CategoryBrowserView;

namespace {

// The main window's part the browser reaches: which settings panes it was sent to.
class SettingsHostWindow : public QWidget, public ovui::SettingsHost {
public:
    [[nodiscard]] ApiClient *settingsApiClient() const override { return nullptr; }
    void resetWindowGeometry() override {}
    // Kept in order, so a case can compare the whole list and notice a second opening as well as a
    // wrong pane.
    void openSettingsPane(int pane) override { panes << pane; }
    QList<int> panes;
};

} // namespace

namespace {

// The upper limit for the one load in initTestCase; the cases themselves read what that load
// stored.
constexpr int kWaitMs = 30000;
const QString kPublicId = u"browse-1"_s;
// Goes together with kPublicId: the load in initTestCase and every open() pass the same pair, so
// the cases find the store that the load filled.
constexpr int kPlaylistId = 7;

// The names as listed, the All row first, since they are read from the list widget and not from
// the store.
QStringList rowNames(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// One load in initTestCase fills a store on disk. Before each case, and each data row, init resets
// the settings and opens that store anew; the case builds its own window with makeBrowser, and
// cleanup takes both down. Hidden categories, locks and the password are settings and go with the
// reset, but the last tab and category sit in the store, so init has to put those back by hand.
class TstCategoryBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void columnFillsWithCountsAndFirstCategory();
    void filterKeepsAllRowAndCurrent_data();
    void filterKeepsAllRowAndCurrent();
    void hidingMovesSelectionAndLowersTotal_data();
    void hidingMovesSelectionAndLowersTotal();
    void hideThatDoesNotLandWarns();
    void staleHiddenKeysArePruned();
    void firstFillCountsWithoutHiddenCategories();
    void lockShowsGateAndPasswordOpens();
    void unreadablePasswordSendsToSettings();
    void lockingWithoutPasswordChangesNothing();
    void gracePeriod_data();
    void gracePeriod();
    void positionSurvivesStoreReopen_data();
    void positionSurvivesStoreReopen();
    void tabsFollowPlaylistKind();
    void reviewTriggerFiresOnce();
    void menuNeverOnAllRowOrOtherTabs();
    void emptyKindHidesColumn();
    void playFromAnotherTabJumpsToItsCategory();
    void pressOutsideTakesSearchFocus();
    void screenshots();

private:
    void makeBrowser(bool xtream = true);
    void lockCategory(const storage::CategoryRow &row);

    // Members are destroyed in reverse order, so the window goes before the store its browser
    // points to, and the environment goes last.
    std::unique_ptr<WidgetTestEnv> m_env;
    std::unique_ptr<LocalPanel> m_panel;
    std::unique_ptr<storage::PlaylistDb> m_db;
    std::unique_ptr<QWidget> m_window;
    SettingsHostWindow *m_host = nullptr; // m_window
    // Owned by m_window through the widget tree; valid from makeBrowser until the window is reset.
    CategoryBrowserView *m_browser = nullptr;
    // Milliseconds, read by the browser through the clock set in makeBrowser. Qt Test runs all
    // cases on one object and init does not set this back, so a case may rely on differences only,
    // not on this starting value.
    qint64 m_now = 1'800'000'000'000;
};

// Runs once. A QVERIFY that fails here keeps all the cases from running, which is wanted, as none
// of them can do without the loaded store.
void TstCategoryBrowser::initTestCase()
{
    m_env = std::make_unique<WidgetTestEnv>();
    // Registered so that the meta-object system can carry these types as arguments of queued
    // signals.
    qRegisterMetaType<storage::PlaylistDb::ContentCountsByType>();
    qRegisterMetaType<storage::SyncContentDiff>();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    app::OfflineMode::instance()->setEnabled(false);
    // The live pane's inline player plays on the fake engine.
    FakeVideoEngine::install();
    m_panel = std::make_unique<LocalPanel>();
    PanelCatalogue catalogue;
    // The cases check against these numbers: 5 live categories and the All row make the 6 rows
    // they expect, 23 is the total on All Channels and 17 the one on All Movies. A change here has
    // to be carried through to them.
    catalogue.liveCategories = 5;
    catalogue.vodCategories = 4;
    catalogue.liveStreams = 23;
    catalogue.movies = 17;
    m_panel->setCatalogue(catalogue);
    QVERIFY(m_panel->start());
    // One real load fills the store every case reads.
    QVERIFY(loadPanelIntoStore(*m_panel, kPlaylistId, kPublicId, u"Browse"_s, kWaitMs));
}

// Runs before every case and every data row, so nothing a previous one hid, locked or selected is
// left over.
void TstCategoryBrowser::init()
{
    m_env->resetSettings();
    QSettings().setValue("ui/theme", "light");
    // The stored key alone does not reach a theme already initialized, so the running one is
    // switched too; a case that stopped halfway may have left another.
    theme::setThemeKey(u"light"_s);
    m_db = std::make_unique<storage::PlaylistDb>();
    QVERIFY(m_db->open(kPlaylistId, kPublicId));
    // Every case starts where a first visit would.
    m_db->setLastTab(u"live"_s);
    for (const QString &key : {u"live"_s, u"vod"_s, u"series"_s})
        m_db->setLastCategory(key, 0);
}

// The window goes first, because the browser in it holds a plain pointer to the store. The browser
// dies with the window, so its pointer is cleared as well.
void TstCategoryBrowser::cleanup()
{
    m_window.reset();
    m_browser = nullptr;
    m_db.reset();
}

// Builds a shown window with the browser over m_db. The position is left to the case, which calls
// restorePosition when it is ready: reviewTriggerFiresOnce, for one, attaches its spy before that.
void TstCategoryBrowser::makeBrowser(bool xtream)
{
    auto host = std::make_unique<SettingsHostWindow>();
    // Taken before the move, since m_window knows the window only as a QWidget and the panes it
    // records would be out of reach.
    m_host = host.get();
    m_window = std::move(host);
    auto *layout = new QVBoxLayout(m_window.get());
    m_browser = new CategoryBrowserView(m_db.get(), m_window.get());
    layout->addWidget(m_browser);
    // The lambda reads m_now at each call, so a case moves the browser's time just by adding to
    // it.
    m_browser->setClock([this] { return m_now; });
    m_window->resize(1000, 640);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_browser->setXtreamMode(xtream);
    m_browser->setPlaylistContext(kPublicId, xtream, {}, QString());
}

// Writes the lock straight to the settings, past the password check and the browser's own refresh.
// The key is built from the current tab, so row must belong to the tab that is open. The caller
// then has to make the browser take notice, with syncCategoryFilter or rebuildCategoryRows.
void TstCategoryBrowser::lockCategory(const storage::CategoryRow &row)
{
    iptv::parental::setCategoryLocked(kPublicId, true,
                                      iptv::parental::categoryKey(CategoryBrowserView::tabKeyFor(m_browser->currentTab()),
                                                                  row.xtreamId, row.name, true),
                                      true);
}

void TstCategoryBrowser::columnFillsWithCountsAndFirstCategory()
{
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    QCOMPARE(m_browser->currentTab(), 0);
    QListWidget *list = m_browser->categoryList();
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->item(0)->text(), u"All Channels"_s);
    // In the column's items Qt::UserRole holds the category id, + 2 the number of entries and + 3
    // whether the row is locked.
    QCOMPARE(list->item(0)->data(Qt::UserRole + 2).toInt(), 23);
    // A first visit opens the first real category in row 1, not the All row above it.
    QCOMPARE(list->currentRow(), 1);
    int sum = 0;
    for (int i = 1; i < list->count(); ++i)
        sum += list->item(i)->data(Qt::UserRole + 2).toInt();
    // The five category counts add up to the All row's total, so no channel is counted twice or
    // left out.
    QCOMPARE(sum, 23);
    QCOMPARE(m_browser->categorySearch()->placeholderText(), u"Search in 5 categories"_s);
    // The column and the pane have to agree: the pane shows the selected category, and lists as
    // many channels as that category's row announces.
    QCOMPARE(m_browser->livePane()->shownCategoryId(), m_browser->currentCategory().id);
    QCOMPARE(m_browser->livePane()->list()->count(), list->item(1)->data(Qt::UserRole + 2).toInt());
    // Movies: the same on the other kind, and the column hides on Favorites.
    m_browser->switchTab(1);
    QCOMPARE(m_browser->tabBar()->currentValue().toString(), u"vod"_s); // a switch from code moves the bar too
    QCOMPARE(list->item(0)->text(), u"All Movies"_s);
    QCOMPARE(list->item(0)->data(Qt::UserRole + 2).toInt(), 17);
    QVERIFY(m_browser->gridPane(1)->contentModel()->rowCount() > 0);
    m_browser->switchTab(3);
    QVERIFY(m_browser->categoryColumn()->isHidden());
    m_browser->switchTab(2);
    QVERIFY(!m_browser->categoryColumn()->isHidden());
}

void TstCategoryBrowser::filterKeepsAllRowAndCurrent_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    // The filter ignores the spaces around it and the case of its letters; the 2 rows are the All
    // row and the one category that matches.
    QTest::newRow("one match, any case") << u"  live 3 "_s << 2;
    QTest::newRow("shared word") << u"LIVE"_s << 6;
    // The All row is no subject of the filter, so one row is left even when no category matches.
    QTest::newRow("nothing matches") << u"zzz"_s << 1;
}

void TstCategoryBrowser::filterKeepsAllRowAndCurrent()
{
    QFETCH(QString, filter);
    QFETCH(int, rows);
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    QListWidget *list = m_browser->categoryList();
    // Taken before typing. With "zzz" the row of this category leaves the list, yet the category
    // must stay the current one and get its row back once the filter is cleared.
    const int current = m_browser->currentCategory().id;
    m_browser->categorySearch()->setText(filter);
    QCOMPARE(list->count(), rows);
    QCOMPARE(list->item(0)->data(Qt::UserRole).toInt(), -1);
    QCOMPARE(m_browser->currentCategory().id, current); // typing never selects
    m_browser->categorySearch()->clear();
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt(), current);
}

void TstCategoryBrowser::hidingMovesSelectionAndLowersTotal_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expectedRow"); // in the list before hiding; 0 the All row
    // Of the rows 0 to 5, row 2 is hidden and the category of row 3 takes over; it then stands in
    // row 2, which is why the case compares ids and not rows.
    QTest::newRow("middle moves to the next") << 2 << 3;
    // Row 5 has none after it, and the selection goes to the All row rather than back to row 4.
    QTest::newRow("last falls back to All") << 5 << 0;
}

void TstCategoryBrowser::hidingMovesSelectionAndLowersTotal()
{
    QFETCH(int, row);
    QFETCH(int, expectedRow);
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    QListWidget *list = m_browser->categoryList();
    // Has to be read before hiding, while expectedRow still points at the intended category.
    const int expectedId = list->item(expectedRow)->data(Qt::UserRole).toInt();
    list->setCurrentRow(row);
    const storage::CategoryRow hidden = m_browser->currentCategory();
    const int hiddenCount = list->item(row)->data(Qt::UserRole + 2).toInt();
    // With an empty category the totals below would agree even if hiding had no effect on them.
    QVERIFY(hiddenCount > 0);
    const int before = m_browser->allTotal();
    m_browser->hideCategory(hidden);
    QCOMPARE(m_browser->allTotal(), before - hiddenCount);
    // The 6 rows less the hidden one.
    QCOMPARE(list->count(), 5);
    QVERIFY(!rowNames(list).contains(hidden.name));
    QCOMPARE(m_browser->currentCategory().id, expectedId);
    QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt(), expectedId);
    QCOMPARE(list->item(0)->data(Qt::UserRole + 2).toInt(), before - hiddenCount);
    // The store's whole-kind list leaves the hidden category out too.
    QCOMPARE(m_db->contentFor(-1, u"live"_s, 0, 0, -1).size(), before - hiddenCount);
}

// The column's "Hide category" on a settings file that refuses the write:
// the category stays listed and counted, and a toast says it was not saved.
void TstCategoryBrowser::hideThatDoesNotLandWarns()
{
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    QListWidget *list = m_browser->categoryList();
    const storage::CategoryRow current = m_browser->currentCategory();
    const int before = m_browser->allTotal();
    {
        // The block ends before the checks below, so they read the settings after the file has
        // been released again.
        const UnwritableSettings blocked(m_env->root() + u"/config"_s);
        // Makes sure the write really is refused; otherwise the case would go through an ordinary
        // hide.
        QVERIFY(blocked.isBlocked());
        const LogCapture log;
        m_browser->hideCategory(current);
        // The log line belongs to a hide that was stored, so it must not appear for one that was
        // refused.
        QVERIFY(!log.has("ui", "category hidden"));
    }
    QVERIFY(rowNames(list).contains(current.name));
    QCOMPARE(m_browser->allTotal(), before);
    QCOMPARE(m_browser->currentCategory().id, current.id);
    QVERIFY(iptv::category_hide::hiddenCategories(kPublicId, true).isEmpty());
    QCOMPARE(toastTexts(m_browser), QStringList{u"The settings could not be saved."_s});
}

void TstCategoryBrowser::staleHiddenKeysArePruned()
{
    // No category of the loaded catalogue has this id, so both keys are stale; the part before the
    // bar names the tab they belong to. Only the live tab is opened below, so only its key may go.
    iptv::category_hide::setHidden(kPublicId, true, u"live|x999999"_s, true);
    iptv::category_hide::setHidden(kPublicId, true, u"vod|x999999"_s, true);
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    const QStringList left = iptv::category_hide::hiddenCategories(kPublicId, true);
    QVERIFY(!left.contains(u"live|x999999"_s));
    QVERIFY(left.contains(u"vod|x999999"_s)); // another tab's keys wait for that tab
}

void TstCategoryBrowser::firstFillCountsWithoutHiddenCategories()
{
    // A fresh store filter: nothing pushed yet when the column first fills.
    const storage::CategoryRow second = m_db->categoriesFor(u"live"_s).at(1);
    // Read while the store has no filter yet, to get the full count of the category that is about
    // to be hidden.
    const int count = m_db->categoryContentCountsFor(u"live"_s).value(second.id);
    QVERIFY(count > 0);
    // Stored before the browser exists, in the key format that hiding uses. The first fill must
    // therefore push the filter to the store before it counts, or the total would still be 23.
    iptv::category_hide::setHidden(kPublicId, true, u"live|x%1"_s.arg(second.xtreamId), true);
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    QCOMPARE(m_browser->allTotal(), 23 - count);
    QCOMPARE(m_browser->categoryList()->item(0)->data(Qt::UserRole + 2).toInt(), 23 - count);
    QCOMPARE(m_browser->categoryList()->count(), 5);
}

void TstCategoryBrowser::lockShowsGateAndPasswordOpens()
{
    iptv::parental::setPassword(u"1234"_s);
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    const storage::CategoryRow current = m_browser->currentCategory();
    const int before = m_browser->allTotal();
    // The second argument is the lock state as it stands: false here puts the lock on, true
    // further down takes it off.
    m_browser->toggleCategoryLock(current, false);
    QVERIFY(m_browser->isCategoryLocked(current));
    QCOMPARE(m_browser->paneStack()->currentWidget(), m_browser->parentalGate());
    QCOMPARE(m_browser->livePane()->gateStops(), 1);
    QCOMPARE(m_browser->categoryList()->currentItem()->data(Qt::UserRole + 3).toInt(), 1);
    // A locked category's channels leave the All total as well, or they could be reached through
    // that row; the total is back at its old value once the lock is removed.
    QVERIFY(m_browser->allTotal() < before);

    ovui::ParentalGate *gate = m_browser->parentalGate();
    QCOMPARE(gate->message(), u"Enter your parental password to view '%1'."_s.arg(current.name));
    gate->passwordField()->setText(u"0000"_s);
    gate->unlockButton()->click();
    QCOMPARE(m_browser->paneStack()->currentWidget(), gate);
    QVERIFY(gate->passwordField()->hasError());
    QCOMPARE(gate->passwordField()->messageLabel()->text(), u"Incorrect password"_s);
    // A wrong password stays in the field for correction instead of being cleared.
    QCOMPARE(gate->passwordField()->text(), u"0000"_s);
    gate->passwordField()->setText(u"1234"_s);
    // Return in the field submits just as the button does, and the right password also clears the
    // earlier error.
    QTest::keyClick(gate->passwordField()->lineEdit(), Qt::Key_Return);
    QVERIFY(!gate->passwordField()->hasError());
    QCOMPARE(m_browser->paneStack()->currentWidget(), m_browser->livePane());
    QCOMPARE(m_browser->unlockedCategoryId(), current.id);
    // Only now can the lock be removed; it takes effect at once.
    m_browser->toggleCategoryLock(current, true);
    QVERIFY(!m_browser->isCategoryLocked(current));
    QCOMPARE(m_browser->categoryList()->currentItem()->data(Qt::UserRole + 3).toInt(), 0);
    QCOMPARE(m_browser->allTotal(), before);
}

// A stored password this device cannot decrypt matches nothing: the gate
// says so and sends the user to the settings dialog's parental pane.
void TstCategoryBrowser::unreadablePasswordSendsToSettings()
{
    iptv::parental::setPassword(u"1234"_s);
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    const storage::CategoryRow current = m_browser->currentCategory();
    m_browser->toggleCategoryLock(current, false);
    ovui::ParentalGate *gate = m_browser->parentalGate();
    QCOMPARE(m_browser->paneStack()->currentWidget(), gate);
    gate->passwordField()->setText(u"0000"_s);
    gate->unlockButton()->click();
    // The counterpart of the check below: being wrong alone must not send the user to the
    // settings.
    QVERIFY(m_host->panes.isEmpty()); // a readable password: just wrong

    // Written past setPassword, so that the settings hold a value that isPasswordUnreadable
    // reports as such, which the next line confirms before the gate is tried.
    QSettings().setValue(u"parental/password"_s, u"ovp1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"_s);
    QVERIFY(iptv::parental::isPasswordUnreadable());
    // Even the password that was set above is refused now, since there is nothing readable left to
    // compare it with.
    gate->passwordField()->setText(u"1234"_s);
    gate->unlockButton()->click();
    QCOMPARE(m_host->panes, QList<int>{ovui::ParentalPane});
    QCOMPARE(m_browser->paneStack()->currentWidget(), gate);
    QCOMPARE(gate->passwordField()->messageLabel()->text(),
             u"The parental password can't be read on this device. Remove protection in Settings, under "
             u"Parental control."_s);
    QVERIFY(m_browser->isCategoryLocked(current));
}

void TstCategoryBrowser::lockingWithoutPasswordChangesNothing()
{
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    new ovui::LayerHost(m_window.get());
    // Has to be in place before the toggle: the dialog opens and is answered within that call, as
    // the check right after it shows.
    LayerResponder responder(m_window.get(), LayerResponder::closeWith(1));
    const storage::CategoryRow current = m_browser->currentCategory();
    m_browser->toggleCategoryLock(current, false);
    QVERIFY(responder.answered());
    QCOMPARE(responder.seen().title, u"Parental password required"_s);
    QVERIFY(!m_browser->isCategoryLocked(current));
    QCOMPARE(m_browser->paneStack()->currentWidget(), m_browser->livePane());
}

void TstCategoryBrowser::gracePeriod_data()
{
    QTest::addColumn<int>("timeoutMinutes");
    QTest::addColumn<qint64>("laterMs");
    QTest::addColumn<bool>("otherGated");
    // Five minutes are 300,000 ms. One millisecond less is still inside the grace period, the full
    // 300,000 are already outside, so its end does not count as part of it.
    QTest::newRow("inside five minutes") << 5 << qint64(299'999) << false;
    QTest::newRow("at five minutes") << 5 << qint64(300'000) << true;
    // A timeout of 0 gives no grace at all; one millisecond later the other category asks for the
    // password.
    QTest::newRow("always ask") << 0 << qint64(1) << true;
}

// Locks two categories and unlocks the first. While the grace period runs, the second opens
// without asking; after it both are gated again, the first too, as soon as it has been left.
void TstCategoryBrowser::gracePeriod()
{
    QFETCH(int, timeoutMinutes);
    QFETCH(qint64, laterMs);
    QFETCH(bool, otherGated);
    iptv::parental::setPassword(u"1234"_s);
    iptv::parental::setUnlockTimeoutMinutes(kPublicId, timeoutMinutes);
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    QListWidget *list = m_browser->categoryList();
    list->setCurrentRow(2);
    const storage::CategoryRow other = m_browser->currentCategory();
    lockCategory(other);
    list->setCurrentRow(1);
    const storage::CategoryRow first = m_browser->currentCategory();
    lockCategory(first);
    // lockCategory only wrote the settings, so the browser has to read the locks before it can
    // gate anything.
    m_browser->syncCategoryFilter();
    // Row 1 is current already and setting it again would signal no change, so the category is
    // selected explicitly to bring up the gate.
    m_browser->selectCategory(first);
    QCOMPARE(m_browser->paneStack()->currentWidget(), m_browser->parentalGate());
    m_browser->onGateSubmitted(u"1234"_s);
    QCOMPARE(m_browser->paneStack()->currentWidget(), m_browser->livePane());

    m_now += laterMs;
    QCOMPARE(m_browser->isCategoryGated(other), otherGated);
    list->setCurrentRow(2);
    QCOMPARE(m_browser->paneStack()->currentWidget() == m_browser->parentalGate(), otherGated);
    // Going back to the first asks again unless the grace period still runs.
    list->setCurrentRow(1);
    QCOMPARE(m_browser->paneStack()->currentWidget() == m_browser->parentalGate(), otherGated);
    // A reload of the tab forgets every unlock.
    m_browser->openTab(kPlaylistId, 0);
    QCOMPARE(m_browser->unlockedCategoryId(), 0);
    QCOMPARE(m_browser->graceEndMs(), qint64(0));
}

void TstCategoryBrowser::positionSurvivesStoreReopen_data()
{
    QTest::addColumn<bool>("xtream");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("storedTab");
    QTest::addColumn<int>("reopenedTab");
    // A row of -1 in this table means that the case picks no category, only the tab.
    QTest::newRow("movies category") << true << 1 << 3 << u"vod"_s << 1;
    QTest::newRow("all channels") << true << 0 << 0 << u"live"_s << 0;
    // The account tab is not remembered as such: it is stored as live, and the next visit opens
    // there.
    QTest::newRow("account counts as live") << true << 6 << -1 << u"live"_s << 0;
    QTest::newRow("history") << true << 5 << -1 << u"history"_s << 5;
    // The tab is saved in Xtream mode and read back as an M3U playlist, where search is not
    // reopened; the stored name stays "search" all the same.
    QTest::newRow("m3u opens search on live") << false << 4 << -1 << u"search"_s << 0;
}

void TstCategoryBrowser::positionSurvivesStoreReopen()
{
    QFETCH(bool, xtream);
    QFETCH(int, tab);
    QFETCH(int, row);
    QFETCH(QString, storedTab);
    QFETCH(int, reopenedTab);
    makeBrowser(true);
    m_browser->restorePosition(kPlaylistId);
    m_browser->switchTab(tab);
    int category = 0;
    if (row >= 0) {
        m_browser->categoryList()->setCurrentRow(row);
        category = m_browser->currentCategory().id;
        QCOMPARE(category, row == 0 ? -1 : m_browser->categoryList()->item(row)->data(Qt::UserRole).toInt());
    }
    // Writes the position while both the browser and the store are still there; the new store
    // object below can only know it from the file.
    m_browser->flushPosition();
    m_browser->resetPanes();
    // As in cleanup, the window goes before the store that its browser uses.
    m_window.reset();
    m_db.reset();

    m_db = std::make_unique<storage::PlaylistDb>();
    QVERIFY(m_db->open(kPlaylistId, kPublicId));
    QCOMPARE(m_db->lastTab(), storedTab);
    makeBrowser(xtream);
    m_browser->restorePosition(kPlaylistId);
    QCOMPARE(m_browser->currentTab(), reopenedTab);
    if (row >= 0)
        QCOMPARE(m_browser->currentCategory().id, category);
}

void TstCategoryBrowser::tabsFollowPlaylistKind()
{
    makeBrowser(false);
    ovui::SegmentedControl *bar = m_browser->tabBar();
    QCOMPARE(bar->count(), 4);
    QCOMPARE(bar->segment(0).label, u"Channels"_s);
    QCOMPARE(bar->segment(3).value.toString(), u"account"_s);
    // Chosen because both kinds have it: the selection must survive the change from 4 segments to
    // 7, although its place in the bar moves.
    bar->setCurrentValue(u"history"_s);
    m_browser->setXtreamMode(true);
    QCOMPARE(bar->count(), 7);
    QCOMPARE(bar->segment(0).label, u"Live"_s);
    QCOMPARE(bar->currentValue().toString(), u"history"_s);
    QCOMPARE(bar->segmentCount(u"live"_s), -1);
    // The account pane is built on the next turn, then shown at once.
    m_browser->switchTab(6);
    QVERIFY(!m_browser->accountView());
    QTRY_VERIFY(m_browser->accountView());
    QCOMPARE(m_browser->paneStack()->currentWidget(), m_browser->paneFor(6));
}

void TstCategoryBrowser::reviewTriggerFiresOnce()
{
    makeBrowser(false);
    // Attached before restorePosition, as the tab opened there is the first of the three that
    // count.
    QSignalSpy browsed(m_browser, &CategoryBrowserView::allContentTabsBrowsed);
    m_browser->restorePosition(kPlaylistId);
    m_browser->switchTab(1);
    m_browser->switchTab(2);
    QCOMPARE(browsed.size(), 0); // M3U playlists never ask
    m_browser->setXtreamMode(true);
    // The visits made in M3U mode were remembered, so the signal comes with the change of mode
    // itself, without another tab switch; visiting the tabs again does not repeat it.
    QCOMPARE(browsed.size(), 1);
    m_browser->switchTab(0);
    m_browser->switchTab(1);
    QCOMPARE(browsed.size(), 1);
}

void TstCategoryBrowser::menuNeverOnAllRowOrOtherTabs()
{
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    QListWidget *list = m_browser->categoryList();
    // Counts by object name among the list's descendants, which works because showCategoryMenu
    // returns with the menu still there.
    const auto menus = [list] { return list->findChildren<QWidget *>(u"CategoryMenu"_s).size(); };
    m_browser->showCategoryMenu(list->visualItemRect(list->item(0)).center());
    QCOMPARE(menus(), 0);
    m_browser->showCategoryMenu(list->visualItemRect(list->item(1)).center());
    QCOMPARE(menus(), 1);
}

void TstCategoryBrowser::emptyKindHidesColumn()
{
    makeBrowser();
    m_db->setCategoryFilter({});
    // Nothing of the kind: the store has no categories typed "nothing".
    m_browser->restorePosition(kPlaylistId);
    // The loaded store has live and movie categories, so the empty list is handed to the browser
    // directly in place of a store answer.
    m_browser->applyCategories({});
    QVERIFY(m_browser->categoryColumn()->isHidden());
    QVERIFY(m_browser->livePane()->isShowingEmptyState());
    m_browser->switchTab(1);
    m_browser->applyCategories({});
    QVERIFY(m_browser->gridPane(1)->isShowingEmpty());
    // With nothing to sort or search, the grid's controls are switched off along with the empty
    // display.
    QVERIFY(!m_browser->gridPane(1)->controlsEnabled());
}

void TstCategoryBrowser::playFromAnotherTabJumpsToItsCategory()
{
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    m_browser->switchTab(1);
    storage::ContentRow row;
    row.xtreamId = 12;
    row.name = u"Channel 12"_s;
    // The row carries only the name of its category, here with spaces around it; the jump has to
    // find "Live 2" regardless.
    row.categoryName = u" Live 2 "_s;
    player::PlaybackContext ctx;
    ctx.url = u"http://example.invalid/live/u/p/12.ts"_s;
    m_browser->playInlinePreview(ctx, row);
    QCOMPARE(m_browser->currentTab(), 0);
    QCOMPARE(m_browser->tabBar()->currentValue().toString(), u"live"_s);
    QCOMPARE(m_browser->currentCategory().name, u"Live 2"_s);
    QCOMPARE(m_browser->livePane()->lastPlayed().url, ctx.url);
    QCOMPARE(m_browser->livePane()->revealedChannel(), 0); // on the next turn
    QTRY_COMPARE(m_browser->livePane()->revealedChannel(), 12);
    // It plays in the pane's own player, which the page scopes, warms up and stops.
    player::Player *player = m_browser->livePane()->inlinePlayer();
    QVERIFY(player);
    QCOMPARE(player->request().url, ctx.url);
    QCOMPARE(player->state(), player::Player::Connecting);
    QCOMPARE(m_browser->livePane()->nowPlayingRow().xtreamId, 12);
    m_browser->setPlayerSettingsScope(kPublicId);
    QCOMPARE(player->settingsScope(), kPublicId);
    m_browser->warmupPlayer();
    orvanto::test::HandoverRecorder host;
    m_browser->setHandoverHost(&host);
    QSignalSpy goLive(m_browser, &CategoryBrowserView::goLiveRequested);
    // The two requests take different ways: fullscreen goes to the handover host, go live comes
    // out as the browser's own signal. The single call on the host shows that the second did not
    // end up there too.
    emit player->fullscreenToggleRequested();
    emit player->goLiveRequested();
    QCOMPARE(host.calls.size(), 1);
    QCOMPARE(host.calls.at(0).ask, orvanto::test::HandoverRecorder::Fullscreen);
    QCOMPARE(host.calls.at(0).player, player);
    QCOMPARE(goLive.count(), 1);
    // Stopping for the gate leaves the player Stopped and the pane marked so; only the release
    // after it brings the player back to Idle.
    m_browser->stopPreviewForParentalGate();
    QCOMPARE(player->state(), player::Player::Stopped);
    QVERIFY(m_browser->livePane()->isStoppedMark());
    m_browser->releaseInlinePreview();
    QCOMPARE(player->state(), player::Player::Idle);
}

void TstCategoryBrowser::pressOutsideTakesSearchFocus()
{
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    // A widget gets keyboard focus only in an active window, so the focus checks have to wait for
    // that.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QLineEdit *search = m_browser->categorySearch();
    QTest::mouseClick(search, Qt::LeftButton);
    QVERIFY(search->hasFocus());
    // A second press inside the field, near its left edge, must not be taken for one outside.
    QTest::mouseClick(search, Qt::LeftButton, {}, QPoint(5, search->height() / 2));
    QVERIFY(search->hasFocus());
    // An item view gets its mouse events on the viewport, and visualItemRect is in the viewport's
    // coordinates too.
    QTest::mouseClick(m_browser->categoryList()->viewport(), Qt::LeftButton, {},
                      m_browser->categoryList()->visualItemRect(m_browser->categoryList()->item(2)).center());
    QVERIFY(!search->hasFocus());
    // The press still did its work.
    QCOMPARE(m_browser->categoryList()->currentRow(), 2);
}

void TstCategoryBrowser::screenshots()
{
    iptv::parental::setPassword(u"1234"_s);
    makeBrowser();
    m_browser->restorePosition(kPlaylistId);
    QListWidget *list = m_browser->categoryList();
    lockCategory(m_browser->loadedCategories().at(3));
    // The lock was written past the browser, so the rows are rebuilt to show it.
    m_browser->rebuildCategoryRows();
    for (const char *key : {"light", "dark"}) {
        theme::setThemeKey(QString::fromLatin1(key));
        // Lets the widgets handle the theme change before they are captured.
        QCoreApplication::processEvents();
        const QString k = QString::fromLatin1(key);
        // Also leaves the gated row of the previous round, so that selecting row 3 brings up the
        // gate afresh in each theme.
        list->setCurrentRow(1);
        QVERIFY(!m_env->saveScreenshot(m_window.get(), u"browse_browser_live_"_s + k).isEmpty());
        list->setCurrentRow(3);
        QCOMPARE(m_browser->paneStack()->currentWidget(), m_browser->parentalGate());
        m_browser->parentalGate()->showError(u"Incorrect password"_s);
        QVERIFY(!m_env->saveScreenshot(m_window.get(), u"browse_gate_"_s + k).isEmpty());
    }
    // The theme belongs to the whole process, not to the window that cleanup destroys.
    theme::setThemeKey(u"light"_s);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TstCategoryBrowser)
#include "tst_categorybrowser.moc"

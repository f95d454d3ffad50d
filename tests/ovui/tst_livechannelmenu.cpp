#include "../storage/storagefixture.h"
#include "ovui/browse/livechannelmenu.h"
#include "ovui/kit/inlinepopupmenu.h"
#include "player/player.h"
#include "storage/playlistdb.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace orvanto::test;
using ovui::LiveChannelMenuFacts;
using ovui::LiveChannelMenuTargets;
namespace menu = ovui::live_channel_menu;

namespace {

struct Entry {
    QString text;
    bool enabled = false;
    QString icon;
};

QList<Entry> entriesOf(ovui::InlinePopupMenu *m)
{
    QList<Entry> out;
    for (auto *b : m->findChildren<ovui::MenuItemButton *>(Qt::FindDirectChildrenOnly))
        out.append({b->text(), b->isEnabled(), b->iconPath()});
    return out;
}

QString describe(const QList<Entry> &entries)
{
    QStringList parts;
    for (const Entry &e : entries)
        parts << (e.enabled ? QString() : QStringLiteral("-")) + e.text;
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class TestLiveChannelMenu : public QObject, private StoreFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void entriesPerState_data();
    void entriesPerState();
    void factsFromStore();
    void playEmitsOnNextTurn();
    void streamInfoAndMultiScreen();
    void favoriteActsOnStateReadAtOpen();
    void noMenuForRowWithoutId();
    void geometryIsClamped_data();
    void geometryIsClamped();
    void screenshots_data();
    void screenshots();

private:
    [[nodiscard]] static storage::ContentRow row(int xtreamId = 330, const QString &epg = QStringLiteral("news.example"));
    [[nodiscard]] static ovui::MenuItemButton *entry(ovui::InlinePopupMenu *m, const char *name);

    std::unique_ptr<QWidget> m_list;
};

void TestLiveChannelMenu::initTestCase()
{
    m_env = std::make_unique<WidgetTestEnv>();
}

void TestLiveChannelMenu::init()
{
    QVERIFY(openStore(QStringLiteral("channelmenu")));
    theme::setThemeKey(QStringLiteral("light"));
    m_list = std::make_unique<QWidget>();
    m_list->resize(400, 600);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
}

void TestLiveChannelMenu::cleanup()
{
    m_list.reset();
    QVERIFY(closeStore());
}

storage::ContentRow TestLiveChannelMenu::row(int xtreamId, const QString &epg)
{
    storage::ContentRow r;
    r.id = 1;
    r.type = QStringLiteral("live");
    r.xtreamId = xtreamId;
    r.name = QStringLiteral("News HD");
    r.epgChannelId = epg;
    return r;
}

ovui::MenuItemButton *TestLiveChannelMenu::entry(ovui::InlinePopupMenu *m, const char *name)
{
    return m->findChild<ovui::MenuItemButton *>(QLatin1String(name));
}

void TestLiveChannelMenu::entriesPerState_data()
{
    QTest::addColumn<bool>("hasPlayer");
    QTest::addColumn<bool>("playingRow");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("favorite");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<QString>("entries"); // "-" marks a disabled entry

    const QString tail = QStringLiteral("Play in Multi Screen | Stream info | Program guide | Add to favorites");
    QTest::newRow("no player") << false << false << 0 << false << true
                               << "-Play | -Pause | -Stop | " + tail;
    QTest::newRow("another channel plays") << true << false << int(player::Player::Playing) << false << true
                                           << "Play | -Pause | -Stop | " + tail;
    QTest::newRow("this channel plays") << true << true << int(player::Player::Playing) << false << true
                                        << "Restart | Pause | Stop | " + tail;
    QTest::newRow("this channel connects") << true << true << int(player::Player::Connecting) << false << true
                                           << "Restart | Pause | Stop | " + tail;
    QTest::newRow("this channel buffers") << true << true << int(player::Player::Buffering) << false << true
                                          << "Restart | Pause | Stop | " + tail;
    QTest::newRow("this channel paused") << true << true << int(player::Player::Paused) << false << true
                                         << "Restart | Resume | Stop | " + tail;
    QTest::newRow("this channel stopped") << true << true << int(player::Player::Stopped) << false << true
                                          << "Play | -Pause | -Stop | " + tail;
    QTest::newRow("this channel ended") << true << true << int(player::Player::Ended) << false << true
                                        << "Play | -Pause | -Stop | " + tail;
    QTest::newRow("this channel failed") << true << true << int(player::Player::Error) << false << true
                                         << "Play | -Pause | -Stop | " + tail;
    QTest::newRow("no guide, a favourite") << true << false << 0 << true << false
                                           << "Play | -Pause | -Stop | Play in Multi Screen | Stream info | "
                                              "Remove from favorites";
}

void TestLiveChannelMenu::entriesPerState()
{
    QFETCH(bool, hasPlayer);
    QFETCH(bool, playingRow);
    QFETCH(int, state);
    QFETCH(bool, favorite);
    QFETCH(bool, guide);
    QFETCH(QString, entries);
    LiveChannelMenuFacts facts;
    facts.hasPlayer = hasPlayer;
    facts.isPlayingRow = playingRow;
    facts.playerState = state;
    facts.isFavorite = favorite;
    facts.hasGuide = guide;
    auto *m = menu::build(m_list.get(), row(), facts, {});
    QVERIFY(m);
    QCOMPARE(describe(entriesOf(m)), entries);
    const QList<Entry> all = entriesOf(m);
    QCOMPARE(all.first().icon,
             all.first().text == QLatin1String("Restart") ? QStringLiteral(":/icons/refresh-cw.svg")
                                                           : QStringLiteral(":/icons/play.svg"));
    QCOMPARE(all.at(1).icon, all.at(1).text == QLatin1String("Resume") ? QStringLiteral(":/icons/play.svg")
                                                                       : QStringLiteral(":/icons/pause.svg"));
    QVERIFY(m->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(m->objectName(), QStringLiteral("LiveChannelMenu"));
    delete m;
}

void TestLiveChannelMenu::factsFromStore()
{
    const qint64 now = 1'773'144'000;
    m_raw->programme(QStringLiteral("news.example"), now + 600, now + 1200, QStringLiteral("Next"));
    QVERIFY(m_db->addFavorite(row()));

    const LiveChannelMenuFacts withNext = menu::readFacts(row(), 330, nullptr, m_db.get(), now);
    QVERIFY(withNext.hasGuide);
    QVERIFY(withNext.isFavorite);
    QVERIFY(withNext.isPlayingRow);
    QVERIFY(!withNext.hasPlayer);
    QCOMPARE(withNext.playerState, int(player::Player::Idle));

    QVERIFY(!menu::readFacts(row(330, QStringLiteral("  ")), 330, nullptr, m_db.get(), now).hasGuide);
    QVERIFY(!menu::readFacts(row(330, QStringLiteral("other")), 330, nullptr, m_db.get(), now).hasGuide);
    QVERIFY(!menu::readFacts(row(330), 331, nullptr, m_db.get(), now).isPlayingRow);
    QVERIFY(!menu::readFacts(row(331), 0, nullptr, m_db.get(), now).isFavorite);
    // After the last programme ended nothing is current or next.
    QVERIFY(!menu::readFacts(row(), 330, nullptr, m_db.get(), now + 1300).hasGuide);
}

void TestLiveChannelMenu::playEmitsOnNextTurn()
{
    QObject owner;
    QList<storage::ContentRow> played;
    LiveChannelMenuTargets targets;
    targets.owner = &owner;
    targets.contentSelected = [&](const storage::ContentRow &r) { played << r; };
    LiveChannelMenuFacts facts;
    facts.hasPlayer = true;
    auto *m = menu::show(m_list.get(), {10, 10}, row(), facts, targets);
    QPointer<ovui::InlinePopupMenu> guard = m;
    entry(m, "menuPlay")->click();
    QCOMPARE(played.size(), 0); // not at once
    QTRY_COMPARE(played.size(), 1);
    QCOMPARE(played.first().xtreamId, 330);
    QTRY_VERIFY(guard.isNull()); // closed and deleted

    // An owner gone before the next turn: nothing.
    auto *owner2 = new QObject;
    targets.owner = owner2;
    m = menu::show(m_list.get(), {10, 10}, row(), facts, targets);
    entry(m, "menuPlay")->click();
    delete owner2;
    // A later deferred step runs after the dropped one would have.
    bool turned = false;
    QTimer::singleShot(0, m_list.get(), [&] { turned = true; });
    QTRY_VERIFY(turned);
    QCOMPARE(played.size(), 1);
}

void TestLiveChannelMenu::streamInfoAndMultiScreen()
{
    LogCapture log;
    QObject owner;
    QStringList calls;
    LiveChannelMenuTargets targets;
    targets.owner = &owner;
    targets.streamInfoRequested = [&](const storage::ContentRow &r) { calls << "info " + r.name; };
    targets.multiScreenRequested = [&](const storage::ContentRow &r) { calls << "multi " + r.name; };
    auto *m = menu::show(m_list.get(), {10, 10}, row(), {}, targets);
    QPointer<ovui::InlinePopupMenu> guard = m;
    entry(m, "menuStreamInfo")->click();
    QVERIFY(calls.isEmpty());
    QVERIFY(!guard || !guard->isVisible()); // closed first
    QTRY_COMPARE(calls, QStringList{"info News HD"});

    m = menu::show(m_list.get(), {10, 10}, row(), {}, targets);
    entry(m, "menuMultiScreen")->click();
    QCOMPARE(calls.last(), QStringLiteral("multi News HD"));
    QVERIFY(log.messages("ui").contains(QStringLiteral("menu multiscreen name=\"News HD\"")));
}

void TestLiveChannelMenu::favoriteActsOnStateReadAtOpen()
{
    int changed = 0;
    LiveChannelMenuTargets targets;
    targets.db = m_db.get();
    targets.favoritesChanged = [&] { ++changed; };
    const qint64 now = 1'773'144'000;
    for (const char *expected : {"Add to favorites", "Remove from favorites", "Add to favorites"}) {
        const LiveChannelMenuFacts facts = menu::readFacts(row(), 0, nullptr, m_db.get(), now);
        auto *m = menu::show(m_list.get(), {10, 10}, row(), facts, targets);
        QCOMPARE(entry(m, "menuFavorite")->text(), QString::fromLatin1(expected));
        // The store changes behind the open menu; the entry still does what it said.
        entry(m, "menuFavorite")->click();
    }
    QCOMPARE(changed, 3);
    QVERIFY(m_db->isFavorite(QStringLiteral("live"), 330));
    QVERIFY(m_db->removeFavorite(QStringLiteral("live"), 330));

    LiveChannelMenuFacts stale;
    stale.isFavorite = false;
    auto *m = menu::show(m_list.get(), {10, 10}, row(), stale, targets);
    QVERIFY(m_db->addFavorite(row())); // added elsewhere while the menu was open
    entry(m, "menuFavorite")->click();
    QVERIFY(m_db->isFavorite(QStringLiteral("live"), 330)); // "Add" stays an add
}

void TestLiveChannelMenu::noMenuForRowWithoutId()
{
    QVERIFY(!menu::build(m_list.get(), row(0), {}, {}));
    QVERIFY(!menu::build(m_list.get(), row(-4), {}, {}));
    QVERIFY(!menu::build(nullptr, row(), {}, {}));
}

void TestLiveChannelMenu::geometryIsClamped_data()
{
    QTest::addColumn<QPoint>("at"); // relative to the screen's available area: negative from the far edge
    QTest::newRow("inside") << QPoint(40, 40);
    QTest::newRow("bottom right corner") << QPoint(-1, -1);
    QTest::newRow("past the top left") << QPoint(-100000, -100000);
}

void TestLiveChannelMenu::geometryIsClamped()
{
    QFETCH(QPoint, at);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint global = area.topLeft() + at;
    if (at.x() < 0 && at.x() > -1000)
        global = area.bottomRight() + at;
    if (at.x() <= -1000)
        global = area.topLeft() + QPoint(1, 1);
    auto *m = menu::show(m_list.get(), m_list->mapFromGlobal(global), row(), {}, {});
    QVERIFY(m->isVisible());
    QVERIFY(m->windowFlags().testFlag(Qt::Popup));
    QVERIFY(m->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY2(area.contains(m->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(m->x()).arg(m->y()).arg(m->width()).arg(m->height())));
    QVERIFY(m->width() >= 208);
    m->close();
}

void TestLiveChannelMenu::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestLiveChannelMenu::screenshots()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    LiveChannelMenuFacts facts;
    facts.hasPlayer = true;
    facts.isPlayingRow = true;
    facts.playerState = player::Player::Playing;
    facts.hasGuide = true;
    auto *m = menu::show(m_list.get(), {10, 10}, row(), facts, {});
    QVERIFY(!static_cast<WidgetTestEnv *>(m_env.get())->saveScreenshot(m, "livechannelmenu-" + themeKey).isEmpty());
    m->close();
}

QTEST_MAIN(TestLiveChannelMenu)
#include "tst_livechannelmenu.moc"

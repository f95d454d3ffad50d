/*
 * Drives an AccountView through its public interface and checks how it builds, shows and refreshes
 * the settings tabs of a playlist. A test gives the view a playlist context, shows it and lets the
 * event loop run until isReady(), because the panels are built by later events and not by the call
 * itself. Once ready, it reaches a panel by its kind, types text or emits a signal, and compares
 * the tab bar, the page stack and the panel.
 */
#include "i18n/i18n.h"
#include "ovui/kit/card.h"
#include "ovui/kit/tabbar.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "ovui/settings/accountview.h"
#include "ovui/settings/connectionspanel.h"
#include "ovui/settings/epgsettingspanel.h"
#include "ovui/settings/playlistsettingspanel.h"
#include "panelchecks.h"
#include "support/testpart.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLineEdit>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using ovui::AccountView;
using Kind = ovui::AccountView::TabKind;
using namespace panelchecks;

namespace {

xtreamcodes::GeneralInformation account()
{
    xtreamcodes::GeneralInformation info;
    info.userInfo.username = QStringLiteral("viewer");
    info.userInfo.status = QStringLiteral("Active");
    info.serverInfo.url = QStringLiteral("panel.example");
    info.serverInfo.port = 8080;
    return info;
}

// Counts the kinds whose panel exists; panel() gives null for a kind not built so far. A counted
// panel need not be up to date: after a change of playlist it can still hold the old identifier.
int builtPanels(const AccountView &view)
{
    int n = 0;
    for (int k = 0; k < AccountView::kKindCount; ++k)
        n += view.panel(Kind(k)) ? 1 : 0;
    return n;
}

} // namespace

class TestAccountView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and again before each data row. A QSKIP here keeps the
    // function itself from running and returns before the settings are reset.
    void init()
    {
        // Two parts, each a CTest case of its own: the screenshots and the
        // warm-up, and every other function with the first part ("view").
        static const QSet<QByteArray> kShown = {"warmUpAfterFirstShow", "screenshots"};
        if (!orvanto::test::inTestPart(kShown.contains(QTest::currentTestFunction()) ? "shown" : "view"))
            QSKIP("runs in another part");
        m_env.resetSettings();
    }
    void resumeFlag_data();
    void resumeFlag();
    void warmUpAfterFirstShow_data();
    void warmUpAfterFirstShow();
    void newPlaylistRefreshesFirstTabAtOnce();
    void selectionShowsBuiltPageWithoutReload();
    void languageChangeKeepsPendingEdits();
    void relaysEpgConfigChanged();
    void screenshots();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestAccountView::initTestCase()
{
    // The reset comes first so that it does not drop the theme key, and the key is written before
    // theme::initialize() so that it is there when the theme starts.
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestAccountView::resumeFlag_data()
{
    QTest::addColumn<QString>("publicId");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("expected");
    // resumeFlag() files this false under "x", and the empty identifier must still yield true.
    QTest::newRow("empty identifier") << QString() << QVariant(false) << true;
    // An invalid QVariant means that nothing is written, which leaves the default, true.
    QTest::newRow("key absent") << "pl-1" << QVariant() << true;
    QTest::newRow("stored false") << "pl-1" << QVariant(false) << false;
    QTest::newRow("stored true") << "pl-1" << QVariant(true) << true;
}

void TestAccountView::resumeFlag()
{
    QFETCH(QString, publicId);
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("orvanto/playlist/%1/watch/resume_enabled")
                                 .arg(publicId.isEmpty() ? QStringLiteral("x") : publicId),
                             stored);
    QCOMPARE(AccountView::isResumeEnabled(publicId), expected);
}

void TestAccountView::warmUpAfterFirstShow_data()
{
    QTest::addColumn<bool>("xtream");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("first");
    // The bar starts with seven titles in both rows; an m3u playlist has no General info, so six
    // remain and EPG settings moves to the front.
    QTest::newRow("xtream codes") << true << 7 << "General info";
    QTest::newRow("m3u") << false << 6 << "EPG settings";
}

void TestAccountView::warmUpAfterFirstShow()
{
    QFETCH(bool, xtream);
    QFETCH(int, tabs);
    QFETCH(QString, first);

    AccountView view;
    QCOMPARE(view.tabBar()->count(), 7); // before any context: every title, disabled
    QVERIFY(!view.tabBar()->isEnabled());
    view.setPlaylistContext("pl-1", xtream, account(), "http://panel.example:8080/get.php");
    // A context alone builds nothing while the view is hidden; running the pending events would
    // expose a build started too early.
    QCoreApplication::processEvents();
    QCOMPARE(builtPanels(view), 0);

    view.resize(900, 700);
    view.show();
    QCOMPARE(view.pageStack()->currentWidget(), view.waitPage());
    QCOMPARE(view.waitPage()->findChild<ovui::Text *>()->text(), QString("Please wait..."));
    QCOMPARE(view.tabBar()->count(), tabs);
    QCOMPARE(view.tabBar()->tabs().constFirst(), first);
    QCOMPARE(view.tabKinds().constFirst(), xtream ? Kind::GeneralInfo : Kind::Epg);

    // The first tab only after the delay; the bar stays disabled until the last.
    QTRY_VERIFY_WITH_TIMEOUT(builtPanels(view) > 0, 10000);
    // One pass of the event loop may build several panels, so a partial count is accepted, but a
    // full one only if the view already reports itself ready.
    QVERIFY(builtPanels(view) < tabs || view.isReady());
    // Events are pumped by hand so that the locked bar and the wait page are checked between
    // rounds of building, not just at the end.
    while (!view.isReady()) {
        QVERIFY(!view.tabBar()->isEnabled());
        QCOMPARE(view.pageStack()->currentWidget(), view.waitPage());
        QCoreApplication::processEvents();
    }
    QCOMPARE(builtPanels(view), tabs);
    QVERIFY(view.tabBar()->isEnabled());
    QCOMPARE(view.pageStack()->currentWidget(), view.tabPage(0));
    if (!xtream)
        QVERIFY(!view.panel(Kind::GeneralInfo));
    // The cast is unchecked and relies on the kind naming the right class; the count above has
    // shown that the panel exists.
    const auto *playlist = static_cast<ovui::PlaylistSettingsPanel *>(view.panel(Kind::Playlist));
    QCOMPARE(playlist->publicId(), QString("pl-1"));
    QCOMPARE(playlist->watchHistorySection()->isHidden(), !xtream);
}

void TestAccountView::newPlaylistRefreshesFirstTabAtOnce()
{
    AccountView view;
    view.setPlaylistContext("pl-1", true, account(), "http://panel.example:8080/get.php");
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), 10000);
    view.tabBar()->setCurrentIndex(4, false);
    QCOMPARE(view.pageStack()->currentWidget(), view.tabPage(4));

    // A second context on a ready, visible view brings no wait page: the first page is there when
    // the call returns, while the other five follow through the event loop.
    view.setPlaylistContext("pl-2", false, {}, "http://list.example/tv.m3u");
    QCOMPARE(view.tabBar()->count(), 6);
    QCOMPARE(view.tabBar()->currentIndex(), 0);
    QVERIFY(view.tabPage(0));
    QCOMPARE(view.pageStack()->currentWidget(), view.tabPage(0));
    // tabPage() is null for a tab not yet refreshed for the new playlist, even where its panel
    // lives on, as Connections does with "pl-1".
    for (int i = 1; i < 6; ++i)
        QVERIFY(!view.tabPage(i));
    QVERIFY(view.tabBar()->isEnabled());
    const auto *connections = static_cast<ovui::ConnectionsPanel *>(view.panel(Kind::Connections));
    QCOMPARE(connections->publicId(), QString("pl-1"));
    // Tab 5 is the last of the six. By then the same Connections object, not a new one, carries
    // "pl-2".
    QTRY_VERIFY_WITH_TIMEOUT(view.tabPage(5), 10000);
    QCOMPARE(connections->publicId(), QString("pl-2"));
    QVERIFY(view.tabBar()->isEnabled());
    QCOMPARE(view.pageStack()->currentWidget(), view.tabPage(0));
}

void TestAccountView::selectionShowsBuiltPageWithoutReload()
{
    AccountView view;
    view.setPlaylistContext("pl-1", true, account(), "http://panel.example:8080/get.php");
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), 10000);
    auto *connections = static_cast<ovui::ConnectionsPanel *>(view.panel(Kind::Connections));
    QLineEdit *edit = connections->userAgentField(0)->lineEdit();
    view.tabBar()->setCurrentIndex(4, false);
    // The unsaved text acts as a marker: a reload on selection would put the stored agent back and
    // wipe it.
    QTest::keyClicks(edit, "Edited/1");
    view.tabBar()->setCurrentIndex(1, false);
    view.tabBar()->setCurrentIndex(4, false);
    QCOMPARE(edit->text(), QString("Edited/1"));
    QVERIFY(pending(connections->userAgentsFooter()));
}

void TestAccountView::languageChangeKeepsPendingEdits()
{
    AccountView view;
    view.setPlaylistContext("pl-1", true, account(), "http://panel.example:8080/get.php");
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), 10000);
    view.tabBar()->setCurrentIndex(4, false);
    auto *connections = static_cast<ovui::ConnectionsPanel *>(view.panel(Kind::Connections));
    QTest::keyClicks(connections->userAgentField(0)->lineEdit(), "Edited/1");
    QWidget *page = view.tabPage(4);

    // Sent by hand with no language actually changed, so the title stays "Connections"; selection,
    // page and typed text must survive the retitling.
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCoreApplication::processEvents();
    QCOMPARE(view.tabBar()->currentIndex(), 4);
    QCOMPARE(view.tabBar()->tabs().at(4), QString("Connections"));
    QCOMPARE(view.tabPage(4), page);
    QCOMPARE(view.pageStack()->currentWidget(), page);
    QCOMPARE(connections->userAgentField(0)->lineEdit()->text(), QString("Edited/1"));
    QVERIFY(pending(connections->userAgentsFooter()));
}

void TestAccountView::relaysEpgConfigChanged()
{
    AccountView view;
    view.setPlaylistContext("pl-1", false, {}, "http://list.example/tv.m3u");
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), 10000);
    QSignalSpy spy(&view, &AccountView::epgConfigChanged);
    auto *epg = static_cast<ovui::EpgSettingsPanel *>(view.panel(Kind::Epg));
    emit epg->configChanged();
    QCOMPARE(spy.count(), 1);
    // Setting the manager, even to null, must neither cut the relay nor connect it twice: the next
    // signal takes the count from 1 to 2, not to 3.
    view.setEpgManager(nullptr, nullptr);
    emit epg->configChanged();
    QCOMPARE(spy.count(), 2);
}

void TestAccountView::screenshots()
{
    for (const char *look : {"light", "dark"}) {
        // The theme is set before the view is made, so each round builds its widgets under the
        // look it captures.
        theme::setThemeKey(QLatin1String(look));
        QCoreApplication::processEvents();
        AccountView view;
        view.setPlaylistContext("pl-1", true, account(), "http://panel.example:8080/get.php");
        view.resize(1000, 760);
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), 10000);
        for (int i = 0; i < view.tabBar()->count(); ++i) {
            view.tabBar()->setCurrentIndex(i, false);
            QVERIFY(settle(&view));
            QVERIFY(!m_env.saveScreenshot(&view, QStringLiteral("accountview-%1-%2").arg(i).arg(QLatin1String(look)))
                         .isEmpty());
        }
    }
    theme::setThemeKey(QStringLiteral("light"));
}

// Creates the QApplication before the test object, so m_env can rely on it. The class is declared
// in a .cpp file, which is why the moc output is included below.
QTEST_MAIN(TestAccountView)
#include "tst_accountview.moc"

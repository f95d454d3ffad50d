/*
 * Runs a PlaylistSettingsPanel for one fixed playlist id in a shown window and checks what it
 * displays, stores, logs and reports in toasts. Before each test the playlist's stored keys are
 * cleared and a new database, window and panel are built; the test then seeds settings, hands the
 * panel its database and playlist, and works the controls. The refresh card keeps its edits until
 * Save, while continue watching and the unlock time-out are written as soon as they are chosen.
 * Values have to be seeded before setPlaylist, which loads them into the controls. The window is
 * dropped before the database its panel points to.
 */
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/accountview.h"
#include "ovui/settings/playlistsettingspanel.h"
#include "settings/parental.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/layerresponder.h"
#include "support/logcapture.h"
#include "support/unwritablesettings.h"
#include "panelchecks.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using ovui::PlaylistSettingsPanel;
using orvanto::test::LayerResponder;
using iptv::playlist_settings::CacheSettings;

using namespace panelchecks;

namespace {

// The key constants and cacheKey below repeat this id literally, so a different id has to be
// changed in each of them or the tests would seed keys the panel does not read.
const QString kId = QStringLiteral("plset-1");

// Builds the stored name of one refresh-card value: "silent_sync" gives
// orvanto/playlist/plset-1/cache/silent_sync. Seeding and checking by raw key keeps the tests
// independent of the panel's own load and save code.
QString cacheKey(const char *name) { return QStringLiteral("orvanto/playlist/plset-1/cache/%1").arg(name); }
const QString kResumeKey = QStringLiteral("orvanto/playlist/plset-1/watch/resume_enabled");
const QString kUnlockKey = QStringLiteral("parental/unlock_timeout/plset-1");

} // namespace

// Qt Test runs the private slots as tests, apart from initTestCase, init, cleanup and the _data
// functions, which it calls around them. The helpers are plain private methods so that they are
// not run as tests.
class TestPlaylistSettingsPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loading_data();
    void loading();
    void refreshOnOpenRule();
    void pendingAndSaveWritesOnlyTheCard();
    void saveThatDoesNotLandWarns();
    void restoreDefaults();
    void continueWatchingOffCancelledThenConfirmed();
    void clearWatchHistory();
    void clearFailureWarns();
    void unlockTimeout();
    void instantChoiceThatDoesNotLandWarns_data();
    void instantChoiceThatDoesNotLandWarns();
    void screenshots();

private:
    void openStore();
    void addPositions();
    [[nodiscard]] int positions() const;
    [[nodiscard]] QList<ovui::Toast *> toasts() const;

    // Declared first and therefore destroyed last, after the window and the database. Its root is
    // also where the tests find the config directory they block.
    orvanto::test::WidgetTestEnv m_env;
    std::unique_ptr<storage::PlaylistDb> m_db;
    // Owns the panel, the layer host and the toasts as Qt children, so resetting it ends all of
    // them at once.
    std::unique_ptr<QWidget> m_window;
    // Borrowed from m_window, which deletes it. It is valid from init until the window is reset,
    // so a test that resets the window itself must not touch it afterwards.
    PlaylistSettingsPanel *m_panel = nullptr;
};

// Runs once for the whole class. The theme key is stored before theme::initialize so that the run
// starts in light whatever the default is.
void TestPlaylistSettingsPanel::initTestCase()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

// Runs before each test and again before each data row, so a row cannot inherit what the previous
// one stored.
void TestPlaylistSettingsPanel::init()
{
    iptv::playlist_settings::removeCache(kId);
    QSettings().remove(kResumeKey);
    QSettings().remove(kUnlockKey);
    openStore();
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 1000);
    auto *layout = new QVBoxLayout(m_window.get());
    m_panel = new PlaylistSettingsPanel;
    layout->addWidget(m_panel);
    // Parented to the window, so nothing here has to keep or delete it. The confirmation questions
    // that LayerResponder answers open as layers of this window.
    new ovui::LayerHost(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPlaylistSettingsPanel::cleanup()
{
    // The window goes first because the panel inside it was handed a raw pointer to the database;
    // in the other order that pointer would dangle while the panel is destroyed.
    m_window.reset();
    m_panel = nullptr;
    m_db.reset();
}

void TestPlaylistSettingsPanel::openStore()
{
    // The file left by an earlier test is deleted before open, so saved positions do not carry
    // over from one test to the next.
    m_db = std::make_unique<storage::PlaylistDb>();
    storage::PlaylistDb::deleteCacheFile(kId);
    QVERIFY(m_db->open(1, kId));
}

void TestPlaylistSettingsPanel::addPositions()
{
    // One movie and one episode, so that a clear has to cover both types. Counting them straight
    // away means a later 0 proves a deletion and not a save that failed.
    QVERIFY(m_db->saveWatchProgress("movie", 11, 0, 600, 5400));
    QVERIFY(m_db->saveWatchProgress("episode", 21, 7, 120, 2400));
    QCOMPARE(positions(), 2);
}

int TestPlaylistSettingsPanel::positions() const
{
    // Asks for exactly the two ids addPositions saves, so the result is 0, 1 or 2. An id changed
    // there has to be changed here too.
    int n = 0;
    for (const auto &[type, id] : {std::pair{"movie", 11}, std::pair{"episode", 21}})
        n += m_db->watchProgress(QString::fromLatin1(type), id) ? 1 : 0;
    return n;
}

QList<ovui::Toast *> TestPlaylistSettingsPanel::toasts() const { return m_window->findChildren<ovui::Toast *>(); }

void TestPlaylistSettingsPanel::loading_data()
{
    QTest::addColumn<QVariant>("hours"); // invalid: not stored
    QTest::addColumn<bool>("everyOpen");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("backgroundOn");
    QTest::addColumn<bool>("backgroundEnabled");
    QTest::addColumn<bool>("isPending");

    // Only the hours are left out in this row; loading still writes both switches as false.
    QTest::newRow("nothing stored") << QVariant() << false << false << 24 << false << true << false;
    QTest::newRow("never") << QVariant(-1) << false << true << -1 << true << true << false;
    QTest::newRow("72 hours, every open") << QVariant(72) << true << false << 72 << false << false << false;
    // An unknown number shows 6 hours, not the 24 an absent value gives. The panel then differs
    // from the file, which is why it opens as pending.
    QTest::newRow("48 is no choice: 6 hours, pending") << QVariant(48) << false << false << 6 << false << true << true;
    // The two switches exclude each other. Refreshing on every open wins, and the corrected state
    // waits for Save instead of being written on load.
    QTest::newRow("every open and silent: silent off, pending")
        << QVariant(24) << true << true << 24 << false << false << true;
}

void TestPlaylistSettingsPanel::loading()
{
    QFETCH(QVariant, hours);
    QFETCH(bool, everyOpen);
    QFETCH(bool, silent);
    QFETCH(int, selected);
    QFETCH(bool, backgroundOn);
    QFETCH(bool, backgroundEnabled);
    QFETCH(bool, isPending);

    // An invalid hours leaves the key absent, which is a case of its own and not the same as
    // storing a number.
    if (hours.isValid())
        QSettings().setValue(cacheKey("refresh_hours"), hours);
    QSettings().setValue(cacheKey("refresh_on_every_open"), everyOpen);
    QSettings().setValue(cacheKey("silent_sync"), silent);
    m_panel->setDatabase(m_db.get());
    m_panel->setPlaylist(kId);
    QCOMPARE(m_panel->refreshCombo()->currentData().toInt(), selected);
    QCOMPARE(m_panel->refreshOnOpenSwitch()->isChecked(), everyOpen);
    QCOMPARE(m_panel->backgroundSwitch()->isChecked(), backgroundOn);
    QCOMPARE(m_panel->backgroundSwitch()->isEnabled(), backgroundEnabled);
    // The title is disabled together with its switch, but the info button stays usable, so the
    // explanation can be read while the choice is locked.
    QCOMPARE(m_panel->backgroundRow().title->isEnabled(), backgroundEnabled);
    QVERIFY(m_panel->backgroundRow().info->isEnabled());
    QCOMPARE(pending(m_panel->footer()), isPending);
    QCOMPARE(clean(m_panel->footer()), !isPending);
    // With no resume key stored, continue watching counts as on. The clear button is enabled
    // although the store holds no position: it depends on having a database, not on having
    // something to clear.
    QVERIFY(m_panel->continueWatchingSwitch()->isChecked());
    QVERIFY(m_panel->clearButton()->isEnabled());

    // Save stores the corrected values: the 48 row ends with 6 in the file, and the conflict row
    // with silent_sync off.
    if (isPending) {
        m_panel->footer().saveButton->click();
        QVERIFY(clean(m_panel->footer()));
        QCOMPARE(QSettings().value(cacheKey("silent_sync")).toBool(), false);
        QCOMPARE(QSettings().value(cacheKey("refresh_hours")).toInt(), selected);
    }
}

void TestPlaylistSettingsPanel::refreshOnOpenRule()
{
    // Seeded on, so that turning on refresh at every open has something to switch off. This card
    // needs no database, so none is set.
    QSettings().setValue(cacheKey("silent_sync"), true);
    m_panel->setPlaylist(kId);
    QVERIFY(m_panel->backgroundSwitch()->isChecked());
    flip(m_panel->refreshOnOpenSwitch());
    QVERIFY(m_panel->refreshOnOpenSwitch()->isChecked());
    QVERIFY(!m_panel->backgroundSwitch()->isChecked());
    QVERIFY(!m_panel->backgroundSwitch()->isEnabled());
    QVERIFY(pending(m_panel->footer()));

    m_panel->footer().saveButton->click();
    const CacheSettings saved = iptv::playlist_settings::loadCache(kId);
    QVERIFY(saved.refreshOnEveryOpen);
    QVERIFY(!saved.silentSync);

    // Turning the rule off unlocks the background switch but does not bring back its earlier on
    // state.
    flip(m_panel->refreshOnOpenSwitch());
    QVERIFY(m_panel->backgroundSwitch()->isEnabled());
    QVERIFY(!m_panel->backgroundSwitch()->isChecked());
}

// Pending is a comparison with the stored values, not a record of edits: going from 24 to -1 and
// back to 24 is clean again, as is flipping a switch twice.
void TestPlaylistSettingsPanel::pendingAndSaveWritesOnlyTheCard()
{
    QSettings().setValue(kUnlockKey, 15);
    m_panel->setDatabase(m_db.get());
    m_panel->setPlaylist(kId);
    QVERIFY(clean(m_panel->footer()));
    QComboBox *combo = m_panel->refreshCombo();
    combo->setCurrentIndex(combo->findData(-1));
    QVERIFY(pending(m_panel->footer()));
    combo->setCurrentIndex(combo->findData(24));
    QVERIFY(clean(m_panel->footer()));
    flip(m_panel->backgroundSwitch());
    QVERIFY(pending(m_panel->footer()));
    flip(m_panel->backgroundSwitch());
    QVERIFY(clean(m_panel->footer()));

    combo->setCurrentIndex(combo->findData(-1));
    const orvanto::test::LogCapture log;
    m_panel->footer().saveButton->click();
    QVERIFY(clean(m_panel->footer()));
    const QSettings fresh;
    QCOMPARE(fresh.value(cacheKey("refresh_hours")), QVariant(-1));
    QCOMPARE(fresh.value(cacheKey("refresh_on_every_open")).toBool(), false);
    QCOMPARE(fresh.value(cacheKey("silent_sync")).toBool(), false);
    // The other two controls write for themselves, so Save must neither create the resume key nor
    // touch the 15 minutes stored above.
    QVERIFY(!fresh.contains(kResumeKey));
    QCOMPARE(fresh.value(kUnlockKey), QVariant(15));
    QVERIFY(log.has("playlists",
                    "playlist data saved publicId=plset-1 refreshHours=-1 refreshOnEveryOpen=false silentSync=false"));
    // "Never" stays -1: the session skips the age check for it.
    QCOMPARE(iptv::playlist_settings::loadCache(kId).refreshHours, -1);
}

void TestPlaylistSettingsPanel::saveThatDoesNotLandWarns()
{
    m_panel->setPlaylist(kId);
    QComboBox *combo = m_panel->refreshCombo();
    combo->setCurrentIndex(combo->findData(-1));
    QVERIFY(pending(m_panel->footer()));
    {
        // The scope limits the block: once this object is gone the settings can be written again,
        // which the second Save below needs. isBlocked is checked first, because otherwise the
        // test could pass without anything having been refused.
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config");
        QVERIFY(blocked.isBlocked());
        const orvanto::test::LogCapture log;
        m_panel->footer().saveButton->click();
        QVERIFY(log.has("system", "settings not saved what=cache status=access"));
        QVERIFY(!log.has("playlists", "playlist data saved"));
    }
    QCOMPARE(toasts().size(), 1);
    QCOMPARE(toasts().first()->text(), QString("The settings could not be saved."));
    QCOMPARE(toasts().first()->kind(), ovui::Toast::Warning);
    // Still unsaved, so Save stays offered and a later one can land.
    QVERIFY(pending(m_panel->footer()));
    // The refused value must not linger in this process's settings either, or a later sync could
    // store a choice the user was told had failed.
    QVERIFY(!QSettings().contains(cacheKey("refresh_hours")));

    m_panel->footer().saveButton->click();
    QVERIFY(clean(m_panel->footer()));
    QCOMPARE(QSettings().value(cacheKey("refresh_hours")), QVariant(-1));
}

// Restore changes the controls alone. They go to 24 hours with both switches off, while the file
// keeps 72 and true until Save.
void TestPlaylistSettingsPanel::restoreDefaults()
{
    QSettings().setValue(cacheKey("refresh_hours"), 72);
    QSettings().setValue(cacheKey("refresh_on_every_open"), true);
    m_panel->setPlaylist(kId);
    const orvanto::test::LogCapture log;
    m_panel->footer().restoreButton->click();
    QCOMPARE(m_panel->refreshCombo()->currentData().toInt(), 24);
    QVERIFY(!m_panel->refreshOnOpenSwitch()->isChecked());
    QVERIFY(!m_panel->backgroundSwitch()->isChecked());
    QVERIFY(m_panel->backgroundSwitch()->isEnabled());
    QVERIFY(pending(m_panel->footer()));
    QCOMPARE(QSettings().value(cacheKey("refresh_hours")), QVariant(72));
    QCOMPARE(QSettings().value(cacheKey("refresh_on_every_open")).toBool(), true);
    QVERIFY(log.has("playlists", "playlist data reset pending save"));
}

void TestPlaylistSettingsPanel::continueWatchingOffCancelledThenConfirmed()
{
    addPositions();
    m_panel->setDatabase(m_db.get());
    m_panel->setPlaylist(kId);
    ovui::ToggleSwitch *toggle = m_panel->continueWatchingSwitch();

    {
        // Set up before the flip, because the question opens during it. Closing with 0 cancels,
        // and answered can be checked as soon as flip returns.
        LayerResponder no(m_window.get(), LayerResponder::closeWith(0), "MessageDialog");
        flip(toggle);
        QVERIFY(no.answered());
        QCOMPARE(no.seen().title, QString("Turn off continue watching"));
        QCOMPARE(no.seen().kind, int(ovui::MessageDialog::Warning));
    }
    QVERIFY(toggle->isChecked());
    QVERIFY(ovui::AccountView::isResumeEnabled(kId));
    QCOMPARE(positions(), 2);
    QVERIFY(toasts().isEmpty());

    {
        const orvanto::test::LogCapture log;
        LayerResponder yes(m_window.get(), LayerResponder::closeWith(1), "MessageDialog");
        flip(toggle);
        QVERIFY(yes.answered());
        // The history may be cleared after flip has returned, so the test waits for the log line
        // before it counts positions.
        QTRY_VERIFY(log.has("database", "continue watching disabled, history cleared publicId=plset-1"));
    }
    QVERIFY(!toggle->isChecked());
    QCOMPARE(QSettings().value(kResumeKey), QVariant(false));
    QVERIFY(!ovui::AccountView::isResumeEnabled(kId));
    QCOMPARE(positions(), 0);
    // With the feature off, the clear button is locked as well; turning it on again below unlocks
    // it.
    QVERIFY(!m_panel->clearButton()->isEnabled());
    QCOMPARE(toasts().size(), 1);
    QCOMPARE(toasts().first()->text(), QString("Continue watching turned off."));
    QCOMPARE(toasts().first()->kind(), ovui::Toast::Success);

    // On again: no question.
    flip(toggle);
    QVERIFY(toggle->isChecked());
    QCOMPARE(QSettings().value(kResumeKey), QVariant(true));
    QVERIFY(m_panel->clearButton()->isEnabled());
}

void TestPlaylistSettingsPanel::clearWatchHistory()
{
    addPositions();
    // Playlist before database, the reverse of the other tests, to show that the clear button
    // follows the database when it arrives later.
    m_panel->setPlaylist(kId);
    QVERIFY(!m_panel->clearButton()->isEnabled()); // no store yet
    m_panel->setDatabase(m_db.get());
    QVERIFY(m_panel->clearButton()->isEnabled());
    {
        LayerResponder no(m_window.get(), LayerResponder::closeWith(0), "MessageDialog");
        m_panel->clearButton()->click();
        QVERIFY(no.answered());
        QCOMPARE(no.seen().title, QString("Clear watch history"));
    }
    QCOMPARE(positions(), 2);
    LayerResponder yes(m_window.get(), LayerResponder::closeWith(1), "MessageDialog");
    m_panel->clearButton()->click();
    QTRY_COMPARE(toasts().size(), 1);
    QCOMPARE(positions(), 0);
    // Clearing deletes the positions but leaves the feature on.
    QVERIFY(ovui::AccountView::isResumeEnabled(kId));
    QCOMPARE(toasts().first()->text(), QString("Watch history cleared."));
}

// A store that cannot delete the positions is not reported as a success.
void TestPlaylistSettingsPanel::clearFailureWarns()
{
    m_panel->setDatabase(m_db.get());
    m_panel->setPlaylist(kId);
    // Looks up the store's own connection by name and drops the table behind its back, so the
    // database stays open but the positions can no longer be deleted.
    QSqlQuery drop(QSqlDatabase::database(m_db->connectionName()));
    QVERIFY(drop.exec("DROP TABLE watch_progress"));
    {
        LayerResponder yes(m_window.get(), LayerResponder::closeWith(1), "MessageDialog");
        m_panel->clearButton()->click();
    }
    QTRY_COMPARE(toasts().size(), 1);
    QCOMPARE(toasts().first()->kind(), ovui::Toast::Warning);
    QCOMPARE(toasts().first()->text(), QString("Watch history could not be cleared."));

    // Here the choice has to be stored although the history cannot be deleted: the key becomes
    // false and the toast warns instead of confirming.
    const orvanto::test::LogCapture log;
    LayerResponder yes(m_window.get(), LayerResponder::closeWith(1), "MessageDialog");
    flip(m_panel->continueWatchingSwitch());
    QTRY_VERIFY(log.warned("database", "continue watching disabled, history not cleared publicId=plset-1"));
    QCOMPARE(QSettings().value(kResumeKey), QVariant(false));
    bool warned = false;
    // The toast of the first attempt may still exist, so the whole list is searched instead of
    // taking the first entry.
    for (const ovui::Toast *t : toasts())
        warned = warned || (t->kind() == ovui::Toast::Warning && t->text().startsWith("Continue watching turned off"));
    QVERIFY(warned);
}

void TestPlaylistSettingsPanel::unlockTimeout()
{
    // 10 minutes is not among the choices. The panel shows "Always ask" for it and leaves the 10
    // in the file until the user chooses something.
    QSettings().setValue(kUnlockKey, 10);
    m_panel->setPlaylist(kId);
    QComboBox *combo = m_panel->unlockCombo();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i) + "=" + combo->itemData(i).toString();
    QCOMPARE(items, (QStringList{"Always ask=0", "1 min=1", "5 min=5", "15 min=15", "30 min=30"}));
    QCOMPARE(combo->currentData().toInt(), 0);
    QCOMPARE(QSettings().value(kUnlockKey), QVariant(10)); // loading writes nothing

    m_panel->retranslate(); // a language change keeps the choice and writes nothing
    QCOMPARE(combo->currentData().toInt(), 0);
    QCOMPARE(QSettings().value(kUnlockKey), QVariant(10));

    const orvanto::test::LogCapture log;
    combo->setCurrentIndex(combo->findData(15));
    QCOMPARE(iptv::parental::unlockTimeoutMinutes(kId), 15);
    QVERIFY(log.has("playlists", "parental unlock timeout saved publicId=plset-1 minutes=15"));
    // An unsaved choice in the refresh card has to survive the retranslate as well, and still
    // count as pending.
    m_panel->refreshCombo()->setCurrentIndex(m_panel->refreshCombo()->findData(168));
    m_panel->retranslate();
    QCOMPARE(combo->currentData().toInt(), 15);
    QCOMPARE(m_panel->refreshCombo()->currentData().toInt(), 168);
    QVERIFY(pending(m_panel->footer()));

    // An empty id means there is no playlist to edit, so the whole panel is disabled.
    m_panel->setPlaylist(QString());
    QVERIFY(!m_panel->isEnabled());
}

// Choices written as they are made: one the settings file refuses goes back
// to what the file holds, with the warning, and costs no saved position.
void TestPlaylistSettingsPanel::instantChoiceThatDoesNotLandWarns_data()
{
    QTest::addColumn<int>("choice"); // 0 continue watching on, 1 off, 2 unlock time-out
    QTest::newRow("continue watching turned on") << 0;
    QTest::newRow("continue watching turned off") << 1;
    QTest::newRow("unlock time-out") << 2;
}

void TestPlaylistSettingsPanel::instantChoiceThatDoesNotLandWarns()
{
    QFETCH(int, choice);
    // Choice 0 needs the switch to start off; the others start from the default on. After the
    // refusal the switch must be back there, which is what choice != 0 expresses below.
    if (choice == 0)
        QSettings().setValue(kResumeKey, false);
    // Saved in each row so that turning off has something to lose: a refused turn-off must leave
    // both positions.
    addPositions();
    m_panel->setDatabase(m_db.get());
    m_panel->setPlaylist(kId);
    ovui::ToggleSwitch *toggle = m_panel->continueWatchingSwitch();
    QComboBox *combo = m_panel->unlockCombo();
    const int minutes = combo->currentData().toInt();
    {
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config");
        QVERIFY(blocked.isBlocked());
        const orvanto::test::LogCapture log;
        if (choice == 2) {
            combo->setCurrentIndex(combo->findData(30));
        } else {
            LayerResponder yes(m_window.get(), LayerResponder::closeWith(1), "MessageDialog");
            flip(toggle);
            // Only turning off asks a question. When turning on, the responder must be left
            // without anything to answer.
            QCOMPARE(yes.answered(), choice == 1);
        }
        QVERIFY(!log.has("playlists", "parental unlock timeout saved"));
        QVERIFY(!log.has("playlists", "continue watching enabled"));
        QVERIFY(!log.has("database", "continue watching disabled"));
    }
    QCOMPARE(toasts().size(), 1);
    QCOMPARE(toasts().first()->text(), QString("The settings could not be saved."));
    QCOMPARE(toasts().first()->kind(), ovui::Toast::Warning);
    QCOMPARE(toggle->isChecked(), choice != 0);
    QCOMPARE(ovui::AccountView::isResumeEnabled(kId), choice != 0);
    QCOMPARE(combo->currentData().toInt(), minutes);
    QCOMPARE(iptv::parental::unlockTimeoutMinutes(kId), minutes);
    QCOMPARE(positions(), 2);
}

void TestPlaylistSettingsPanel::screenshots()
{
    // The shared window is not needed here. Each theme gets its own panel, created after the theme
    // is set.
    m_window.reset();
    for (const QString &mode : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme::setThemeKey(mode);
        QScrollArea area;
        area.setWidgetResizable(true);
        auto *panel = new PlaylistSettingsPanel;
        // The scroll area takes ownership and deletes the panel at the end of each pass, while the
        // database is still open.
        area.setWidget(panel);
        panel->setDatabase(m_db.get());
        panel->setPlaylist(kId);
        // The height follows the panel's size hint, so that the picture holds the whole panel and
        // not a scrolled part of it.
        area.resize(760, panel->sizeHint().height() + 4);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(settle(&area));
        m_env.saveScreenshot(&area, "playlistsettings-clean-" + mode);
        panel->refreshCombo()->setCurrentIndex(panel->refreshCombo()->findData(-1));
        flip(panel->refreshOnOpenSwitch());
        QVERIFY(settle(&area));
        m_env.saveScreenshot(&area, "playlistsettings-pending-" + mode);
    }
    theme::setThemeKey("light");
}

// Provides main with a QApplication. The .moc include below is needed because the Q_OBJECT class
// is defined in this .cpp and not in a header.
QTEST_MAIN(TestPlaylistSettingsPanel)
#include "tst_playlistsettingspanel.moc"

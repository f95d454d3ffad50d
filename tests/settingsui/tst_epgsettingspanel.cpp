/*
 * Drives an EPG settings panel through a real EpgManager, a real playlist database and a local
 * HTTP server, and compares the texts, button states and stored settings that result. Most tests
 * emit the manager's signals by hand or write status rows straight into the database; a few click
 * the refresh button and let a download run. The panel, manager and database are rebuilt around
 * each test row, while the server and the test environment live for the whole run. Settings that a
 * test depends on have to be written before setPlaylist(), because that call loads them into the
 * panel.
 */
#include "guide/epgmanager.h"
#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/epgsettingspanel.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/httptestserver.h"
#include "support/localpanel.h"
#include "support/logcapture.h"
#include "panelchecks.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <memory>

using guide::EpgManager;
using ovui::EpgSettingsPanel;
using iptv::playlist_settings::EpgSettings;
using Tone = EpgSettingsPanel::ChipTone;

using namespace panelchecks;

namespace {

// Shared by the settings keys, the cache file name and the playlist's publicId, which must agree
// for the panel, manager and database to meet. epgKey() and the expected log lines spell the same
// id out, so they change along with it.
const QString kId = QStringLiteral("epgpanel-1");

// Gives the full settings key, so a test can store a value without the panel's help, including one
// the panel itself would not offer, such as a shift of 30 hours.
QString epgKey(const char *name) { return QStringLiteral("orvanto/playlist/epgpanel-1/epg/%1").arg(name); }

// Formats in local time to the minute, the form expected in the panel's update rows. Seconds are
// dropped, so the expected text has to come from the same timestamp that was stored, not from a
// second reading of the clock.
QString shortLocal(qint64 epochSeconds)
{
    return QDateTime::fromSecsSinceEpoch(epochSeconds).toString("dd/MM/yyyy HH:mm");
}

} // namespace

// Qt Test runs the private slots in declaration order and pairs a test with the slot of the same
// name ending in _data. init() and cleanup() run around every data row, not just once per test
// function, so rows cannot see each other's database content.
class TestEpgSettingsPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void statusValues_data();
    void statusValues();
    void countsText_data();
    void countsText();
    void cachedCountsFollowTheGuide();
    void chipWithoutSource();
    void chipFollowsTheManager();
    void progressTexts_data();
    void progressTexts();
    void failedCountdown();
    void realDownloadThenFailure();
    void failingGuideWaitsLonger();
    void manualRefreshCancelled();
    void shiftStepper();
    void cardsSaveTheirOwnKeys();
    void apiSourceAndAddress();
    void playlistWithoutApi();
    void disabledFetching();
    void retranslateKeepsChoices();
    void utcOffsets_data();
    void utcOffsets();
    void listsShowTheirWholeChoices_data();
    void listsShowTheirWholeChoices();
    void screenshots();

private:
    // The default of true gives a playlist with an API, for which the panel offers the choice
    // between internal and external source.
    ApiClient::Playlist playlist(bool api = true) const;
    void bindAttached(bool api = true);
    void storeProgrammes(int channels, int perChannel);
    void setStatus(const QString &status, qint64 lastUpdated, const QString &error = QString());

    orvanto::test::WidgetTestEnv m_env;
    // Kept across tests, so faults and canned responses set by one test have to be cleared in
    // init().
    std::unique_ptr<orvanto::test::LocalPanel> m_server;
    // Declared ahead of the manager and the panel, so it is also destroyed after them if cleanup()
    // has not already released all three.
    std::unique_ptr<storage::PlaylistDb> m_db;
    std::unique_ptr<EpgManager> m_manager;
    std::unique_ptr<EpgSettingsPanel> m_panel;
};

void TestEpgSettingsPanel::initTestCase()
{
    // The reset comes first so that the theme written next survives it, and the theme is stored
    // before theme::initialize() so that the setting is in place by then.
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    // Expected texts such as "1,234 ch" and "5.0 / 10.0 MB" are written with US separators, so the
    // locale of the machine must not decide them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_server = std::make_unique<orvanto::test::LocalPanel>();
    // The server answers from a thread of its own and does not depend on the test thread's event
    // loop.
    QVERIFY(m_server->start(orvanto::test::HttpTestServer::ThreadMode::OwnThread));
    // Distinct credentials, so a leak cannot hide in an ordinary word.
    m_server->setCredentials(QStringLiteral("guideuser7"), QStringLiteral("Zq8-secret-41"));
}

void TestEpgSettingsPanel::cleanupTestCase() { m_server.reset(); }

// Brings settings, cache file, server and objects back to a known start. Nothing is attached or
// bound yet: a test either calls bindAttached() or makes those calls itself when the state in
// between matters.
void TestEpgSettingsPanel::init()
{
    iptv::playlist_settings::removeEpg(kId);
    m_db = std::make_unique<storage::PlaylistDb>();
    // Deleted before open(), since an open database would otherwise start with the programmes and
    // status rows of the previous test.
    storage::PlaylistDb::deleteCacheFile(kId);
    QVERIFY(m_db->open(1, kId));
    // Removes the faults and slow responses that download tests leave on the shared server;
    // without it a later download would meet the previous test's error page.
    m_server->clearOverrides();
    m_server->server().clearRequests();
    // No automatic checks: the test starts every download itself.
    m_manager = std::make_unique<EpgManager>();
    m_manager->setTimings(3600 * 1000, 3600 * 1000);
    m_panel = std::make_unique<EpgSettingsPanel>();
    m_panel->resize(760, 1200);
}

// Releases in reverse order of dependence: the panel was handed raw pointers to the manager and
// the database, and the manager was attached to the database's file.
void TestEpgSettingsPanel::cleanup()
{
    m_panel.reset();
    m_manager.reset();
    m_db.reset();
}

// The id of 1 and the publicId repeat what init() passes to PlaylistDb::open(), so that manager
// and database speak of the same playlist.
ApiClient::Playlist TestEpgSettingsPanel::playlist(bool api) const
{
    ApiClient::Playlist p;
    p.id = 1;
    p.publicId = kId;
    p.name = QStringLiteral("Local panel");
    p.url = m_server->playlistUrl();
    p.apiSupport = api;
    return p;
}

// Puts the panel into its normal state: the manager knows the playlist, the settings are loaded,
// then both data sources are bound. Attaching comes first so that the panel finds a manager with a
// source; bound to an unattached one, it could not be expected to offer a refresh.
void TestEpgSettingsPanel::bindAttached(bool api)
{
    m_manager->attach(playlist(api), m_db->filePath());
    m_panel->setPlaylist(kId, api);
    m_panel->bindGuide(m_manager.get(), m_db.get());
}

// Inserts channels times perChannel rows through the database's own connection, without telling
// the manager or the panel. Channel names restart at ch0 on each call, so a second call adds rows
// to existing channels: (2, 3) followed by (5, 4) gives 26 rows but 5 distinct channels.
void TestEpgSettingsPanel::storeProgrammes(int channels, int perChannel)
{
    QSqlDatabase db = QSqlDatabase::database(m_db->connectionName());
    // A QVERIFY that fails in a helper returns from the helper only. The test is marked as failed,
    // yet the caller carries on with the rows missing.
    QVERIFY(db.transaction());
    QSqlQuery insert(db);
    QVERIFY(insert.prepare("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, ?)"));
    for (int c = 0; c < channels; ++c) {
        for (int i = 0; i < perChannel; ++i) {
            insert.addBindValue(QStringLiteral("ch%1").arg(c));
            // Half-hour slots without gaps: programme 0 runs from 1700000000 to 1700001800, which
            // is where programme 1 starts.
            insert.addBindValue(qint64(1700000000) + i * 1800);
            insert.addBindValue(qint64(1700000000) + (i + 1) * 1800);
            insert.addBindValue(QStringLiteral("Show %1").arg(i));
            QVERIFY(insert.exec());
        }
    }
    QVERIFY(db.commit());
}

// Writes the stored outcome of a download as if a manager had left it there. No signal is emitted,
// so a panel that is already bound shows it only after its refresh methods are called.
void TestEpgSettingsPanel::setStatus(const QString &status, qint64 lastUpdated, const QString &error)
{
    QVERIFY(m_db->setMeta("epg_status", status));
    QVERIFY(m_db->setMeta("epg_last_updated_at", QString::number(lastUpdated)));
    QVERIFY(m_db->setMeta("epg_last_error", error));
}

void TestEpgSettingsPanel::statusValues_data()
{
    QTest::addColumn<QString>("status"); // empty: nothing stored
    QTest::addColumn<qint64>("age");     // seconds before now; -1: last update 0
    QTest::addColumn<int>("programmes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("last"); // "@" stands for the last update time, "#" for the next
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("cached");

    const QString counts = "2 ch  /  6 pg";
    QTest::newRow("nothing stored") << QString() << qint64(-1) << 0 << "" << 6 << "Not downloaded yet" << "-" << "-";
    // Programmes are present here, yet the counts are expected to stay "-": a last update of 0
    // means no guide, whatever the table holds.
    QTest::newRow("complete, never updated") << "complete" << qint64(-1) << 6 << "" << 6 << "Not downloaded yet" << "-"
                                             << "-";
    // The opposite case: a valid update time, but an empty table. Both halves are needed before a
    // guide counts as downloaded.
    QTest::newRow("complete, no programmes") << "complete" << qint64(600) << 0 << "" << 6 << "Not downloaded yet"
                                             << "-" << "-";
    // Updated 3600 s ago with an interval of 6 h: the next update is at last + 21600 s, which is
    // 18000 s or five hours from now.
    QTest::newRow("complete, due in five hours") << "complete" << qint64(3600) << 6 << "" << 6 << "@" << "#" << counts;
    // The boundary: last + 6 h is exactly the moment the row is set up. Time passing before the
    // panel reads the clock only makes it more overdue, so the row does not depend on speed.
    QTest::newRow("complete, six hours ago: due now")
        << "complete" << qint64(6 * 3600) << 6 << "" << 6 << "@" << "Due now · #" << counts;
    QTest::newRow("every hour: one hour later") << "complete" << qint64(60) << 6 << "" << 1 << "@" << "#" << counts;
    QTest::newRow("in progress") << "in_progress" << qint64(60) << 6 << "" << 6 << "Updating now…" << "-" << counts;
    // With an empty stored error the panel has to supply a text of its own. The counts stay, since
    // a failed update leaves the older programmes in use.
    QTest::newRow("failed without error") << "failed" << qint64(60) << 6 << "" << 6 << "Failed · unknown error" << "-"
                                          << counts;
    QTest::newRow("failed with error") << "failed" << qint64(60) << 0 << "HTTP 503" << 6 << "Failed · HTTP 503" << "-"
                                       << "-";
}

void TestEpgSettingsPanel::statusValues()
{
    QFETCH(QString, status);
    QFETCH(qint64, age);
    QFETCH(int, programmes);
    QFETCH(QString, error);
    QFETCH(int, interval);
    QFETCH(QString, last);
    QFETCH(QString, next);
    QFETCH(QString, cached);

    // The clock is read once and the result reused for the stored value and both expected texts,
    // so a minute turning over in mid-test cannot make them differ.
    const qint64 lastUpdated = age < 0 ? 0 : QDateTime::currentSecsSinceEpoch() - age;
    if (!status.isEmpty())
        setStatus(status, lastUpdated, error);
    // The programmes are split over two channels, so the column must hold an even number: 6
    // becomes 2 channels of 3, matching "2 ch  /  6 pg".
    if (programmes > 0)
        storeProgrammes(2, programmes / 2);
    // Stored before setPlaylist() so that the panel computes the next update from this row's
    // interval.
    QSettings().setValue(epgKey("refresh_hours"), interval);

    m_panel->setPlaylist(kId, true);
    QCOMPARE(m_panel->lastUpdateValue()->text(), QString("-")); // no store yet
    m_panel->bindGuide(m_manager.get(), m_db.get());
    // Rows without a placeholder pass through unchanged, which is why a last update of 0 does no
    // harm here.
    last.replace("@", shortLocal(lastUpdated));
    next.replace("#", shortLocal(lastUpdated + qint64(interval) * 3600));
    QCOMPARE(m_panel->lastUpdateValue()->text(), last);
    QCOMPARE(m_panel->nextUpdateValue()->text(), next);
    QCOMPARE(m_panel->cachedValue()->text(), cached);

    // A database closed under a bound panel must bring the rows back to "-" rather than leave the
    // old figures standing.
    m_db->close();
    m_panel->refreshGuideStatus();
    m_panel->setRefreshing(false, QString());
    QCOMPARE(m_panel->lastUpdateValue()->text(), QString("-"));
    QCOMPARE(m_panel->cachedValue()->text(), QString("-"));
    QCOMPARE(m_panel->refreshButton()->text(), QString("Refresh now"));
}

void TestEpgSettingsPanel::countsText_data()
{
    QTest::addColumn<int>("programmes");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("text");
    QTest::newRow("grouped digits") << 56789 << 1234 << "1,234 ch  /  56,789 pg";
    QTest::newRow("small") << 3 << 1 << "1 ch  /  3 pg";
    // Without programmes the channel count is not shown at all, even when it is 12.
    QTest::newRow("no programmes") << 0 << 12 << "-";
}

void TestEpgSettingsPanel::countsText()
{
    QFETCH(int, programmes);
    QFETCH(int, channels);
    QFETCH(QString, text);
    // The arguments are programmes first, then channels, while the text names the channels first.
    // Both are plain ints, so swapping them would compile.
    QCOMPARE(EpgSettingsPanel::formatCacheCounts(programmes, channels), text);
}

// The guide replaced or discarded under an open panel: the counts follow it.
void TestEpgSettingsPanel::cachedCountsFollowTheGuide()
{
    setStatus(QStringLiteral("complete"), QDateTime::currentSecsSinceEpoch() - 60);
    storeProgrammes(2, 3);
    m_panel->setPlaylist(kId, true);
    m_panel->bindGuide(m_manager.get(), m_db.get());
    QCOMPARE(m_panel->cachedValue()->text(), EpgSettingsPanel::formatCacheCounts(6, 2));

    storeProgrammes(5, 4); // another guide written beside the old one
    // Emitted by hand because the rows were inserted behind the manager's back; the signal alone
    // has to make the bound panel count again.
    emit m_manager->onAirChanged();
    QCOMPARE(m_panel->cachedValue()->text(), EpgSettingsPanel::formatCacheCounts(26, 5));

    QSqlQuery(QSqlDatabase::database(m_db->connectionName())).exec(QStringLiteral("DELETE FROM epg_programmes"));
    emit m_manager->onAirChanged();
    QCOMPARE(m_panel->cachedValue()->text(), QStringLiteral("-"));
}

void TestEpgSettingsPanel::chipWithoutSource()
{
    // Neither manager nor database is bound at this point, so the panel has to cope with having
    // only a playlist.
    m_panel->setPlaylist(kId, true);
    QCOMPARE(m_panel->chipText()->text(), QString("Waiting for an EPG source"));
    QCOMPARE(m_panel->chipTone(), Tone::Neutral);
    QVERIFY(!m_panel->refreshButton()->isEnabled());

    // Attached, but an external source without an address: still no source.
    QSettings().setValue(epgKey("source"), "external");
    m_manager->attach(playlist(), m_db->filePath());
    // Called again because the source was changed directly in the settings; the panel still holds
    // the values of the first load.
    m_panel->setPlaylist(kId, true);
    m_panel->bindGuide(m_manager.get(), m_db.get());
    QCOMPARE(m_panel->chipText()->text(), QString("Waiting for an EPG source"));
    QVERIFY(!m_panel->refreshButton()->isEnabled());
    QVERIFY(m_panel->addressField()->text().isEmpty());
}

// Walks through one run after another by emitting the manager's signals, with no network involved.
// This makes the states between start and finish observable one at a time, which a real download
// would pass through too quickly.
void TestEpgSettingsPanel::chipFollowsTheManager()
{
    bindAttached();
    const QColor success = theme::parseColor(theme::palette().successSolid);
    QCOMPARE(m_panel->chipText()->text(), QString("Cache up to date"));
    QCOMPARE(m_panel->chipTone(), Tone::UpToDate);
    // The dot has no text or state to ask for, so its colour is looked up in the style sheet in
    // the notation QColor::name() gives.
    QVERIFY(m_panel->chipDot()->styleSheet().contains(success.name()));
    QCOMPARE(m_panel->refreshButton()->text(), QString("Refresh now"));
    QVERIFY(m_panel->refreshButton()->isEnabled());
    // isHidden() is used because the panel is never shown in this test: isVisible() would be false
    // for the bar in either state.
    QVERIFY(m_panel->progressBar()->isHidden());

    emit m_manager->started();
    QCOMPARE(m_panel->phase(), EpgSettingsPanel::Phase::Downloading);
    QCOMPARE(m_panel->chipText()->text(), QString("Downloading guide data…"));
    QVERIFY(m_panel->chipDot()->styleSheet().contains(theme::parseColor(theme::palette().infoSolid).name()));
    QCOMPARE(m_panel->refreshButton()->text(), QString("Cancel"));
    QVERIFY(m_panel->refreshButton()->isEnabled());
    QCOMPARE(m_panel->lastUpdateValue()->text(), QString("Downloading…"));
    QVERIFY(!m_panel->progressBar()->isHidden());
    // No byte count has arrived yet, so there is no share to draw.
    QVERIFY(m_panel->progressBar()->isIndeterminate());

    emit m_manager->saveProgress(10, 100);
    QCOMPARE(m_panel->chipText()->text(), QString("Writing to local cache…"));
    QCOMPARE(m_panel->chipTone(), Tone::Writing);

    emit m_manager->canceled();
    QCOMPARE(m_panel->lastUpdateValue()->text(), QString("Canceled"));
    QCOMPARE(m_panel->chipText()->text(), QString("Cache up to date"));
    QCOMPARE(m_panel->refreshButton()->text(), QString("Refresh now"));
    QVERIFY(m_panel->progressBar()->isHidden());
    // The note stays through a save of the guide card.
    m_panel->guideFooter().saveButton->setEnabled(true);
    m_panel->guideFooter().saveButton->click();
    QCOMPARE(m_panel->lastUpdateValue()->text(), QString("Canceled"));

    emit m_manager->started();
    emit m_manager->completed(true);
    // The signal reports success, but nothing was written to the database. The row is read from
    // the stored status, not deduced from the signal, and it replaces the "Canceled" note.
    QCOMPARE(m_panel->lastUpdateValue()->text(), QString("Not downloaded yet"));
    QCOMPARE(m_panel->chipTone(), Tone::UpToDate);

    // Idle with a stored failure: the retry text and "Try again".
    setStatus("failed", QDateTime::currentSecsSinceEpoch(), "");
    // The status was written directly, so the rows, the button and the chip are each refreshed by
    // an explicit call.
    m_panel->refreshGuideStatus();
    m_panel->setRefreshing(false, QString());
    m_panel->refreshStatusChip();
    QCOMPARE(m_panel->chipText()->text(), QString("Last sync failed · retrying in 60s"));
    QCOMPARE(m_panel->chipTone(), Tone::Failed);
    QCOMPARE(m_panel->refreshButton()->text(), QString("Try again"));
}

void TestEpgSettingsPanel::progressTexts_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("phase");
    // 3670016 bytes are 3.5 times 1048576. With a total of 0 no percentage can be given, only the
    // amount received.
    QTest::newRow("unknown total") << qint64(3670016) << qint64(0) << "Downloading…  ·  3.5 MB"
                                   << int(EpgSettingsPanel::Phase::Downloading);
    QTest::newRow("half") << qint64(5242880) << qint64(10485760) << "Downloading… 50%  ·  5.0 / 10.0 MB"
                          << int(EpgSettingsPanel::Phase::Downloading);
    // Once everything has arrived the phase moves on to Writing, although no saveProgress() has
    // been emitted yet. This covers the gap before the first batch is reported.
    QTest::newRow("all received") << qint64(10485760) << qint64(10485760) << "Saving programmes…"
                                  << int(EpgSettingsPanel::Phase::Writing);
}

void TestEpgSettingsPanel::progressTexts()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    // The phase travels as an int, so the enum needs no metatype registration to serve as a data
    // column.
    QFETCH(int, phase);
    bindAttached();
    emit m_manager->started();
    emit m_manager->progress(received, total);
    QCOMPARE(m_panel->lastUpdateValue()->text(), text);
    QCOMPARE(int(m_panel->phase()), phase);

    emit m_manager->saveProgress(250, 1000);
    QCOMPARE(m_panel->lastUpdateValue()->text(), QString("Writing… 25%  ·  250 / 1,000 programmes"));
    QCOMPARE(m_panel->chipText()->text(), QString("Writing to local cache…"));
}

void TestEpgSettingsPanel::failedCountdown()
{
    bindAttached();
    emit m_manager->started();
    emit m_manager->failed("The guide could not be read.");
    QCOMPARE(m_panel->lastUpdateValue()->text(), QString("The guide could not be read."));
    QCOMPARE(m_panel->chipText()->text(), QString("Last sync failed · retrying in 60s"));
    QVERIFY(m_panel->chipDot()->styleSheet().contains(theme::parseColor(theme::palette().dangerSolid).name()));
    // Stands in for three seconds passing: 60 - 3 = 57.
    for (int i = 0; i < 3; ++i)
        m_panel->tickCountdownForTest();
    QCOMPARE(m_panel->chipText()->text(), QString("Last sync failed · retrying in 57s"));
    // Seventy more ticks from 57 would lead to -13, so this proves that the countdown stops at 0.
    for (int i = 0; i < 70; ++i)
        m_panel->tickCountdownForTest();
    QCOMPARE(m_panel->retryCountdown(), 0);
    QCOMPARE(m_panel->chipText()->text(), QString("Last sync failed · retrying in 0s"));
    // The manager's periodic check starts a new wait, and the panel takes its length from the
    // manager again.
    emit m_manager->periodicTick();
    QCOMPARE(m_panel->chipText()->text(), QString("Last sync failed · retrying in 60s"));
    QCOMPARE(m_panel->phase(), EpgSettingsPanel::Phase::Failed); // a tick is no new outcome
}

// One real download from the local panel's guide, then a failing one whose
// message reaches the panel without the playlist's credentials.
void TestEpgSettingsPanel::realDownloadThenFailure()
{
    bindAttached();
    QSignalSpy completed(m_manager.get(), &EpgManager::completed);
    QSignalSpy failed(m_manager.get(), &EpgManager::failed);
    // From here the request, parsing and storing are real. The QTRY macros keep the event loop
    // running meanwhile, and the test moves on as soon as the signal has been counted.
    m_panel->refreshButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);
    QCOMPARE(m_panel->chipText()->text(), QString("Cache up to date"));
    QCOMPARE(m_panel->cachedValue()->text(),
             EpgSettingsPanel::formatCacheCounts(m_db->epgProgrammeCount(), m_db->epgDistinctChannelCount()));
    // Needed beside the comparison above, which an empty cache would also pass: both sides would
    // then be "-".
    QVERIFY(m_db->epgProgrammeCount() > 0);
    // A slash occurs in the date format dd/MM/yyyy, so this tells a real update time from a status
    // text without knowing the exact minute.
    QVERIFY(m_panel->lastUpdateValue()->text().contains('/'));
    QCOMPARE(m_panel->refreshButton()->text(), QString("Refresh now"));

    m_server->setFault(QStringLiteral("xmltv.php"), orvanto::test::PanelFault::HtmlErrorPage);
    m_db->setMeta(QStringLiteral("epg_content_length"), QStringLiteral("1")); // so a GET follows the HEAD
    m_panel->refreshButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
    const QString shown = m_panel->lastUpdateValue()->text();
    QVERIFY(!shown.isEmpty());
    // The live message is shown exactly as the signal carried it. After refreshGuideStatus() the
    // row comes from the database instead and gains the "Failed · " prefix, so both routes are
    // checked for credentials.
    QCOMPARE(shown, failed.first().first().toString());
    QVERIFY2(!shown.contains(m_server->password()), qPrintable(shown));
    QVERIFY2(!shown.contains(m_server->username()), qPrintable(shown));
    QCOMPARE(m_panel->chipTone(), Tone::Failed);
    m_panel->refreshGuideStatus();
    QVERIFY(m_panel->lastUpdateValue()->text().startsWith("Failed · "));
    QVERIFY(!m_panel->lastUpdateValue()->text().contains(m_server->password()));
    QCOMPARE(m_panel->refreshButton()->text(), QString("Try again"));
}

// Failures in a row hold the periodic check back for minutes: the chip says
// when the guide is tried again, not the next minute's check.
void TestEpgSettingsPanel::failingGuideWaitsLonger()
{
    qint64 now = 1767225600000;
    // The lambda captures now by reference, so adding to the variable moves the manager's clock
    // forward without any waiting.
    m_manager->setClock([&] { return now; });
    m_server->setFault(QStringLiteral("xmltv.php"), orvanto::test::PanelFault::HtmlErrorPage);
    bindAttached();
    QSignalSpy failed(m_manager.get(), &EpgManager::failed);
    m_panel->refreshButton()->click();
    // The first failure sets a wait of 60 s, and the second in a row raises it to 300 s. The clock
    // stands still in between, so these figures are exact.
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
    emit m_manager->periodicTick();
    QCOMPARE(m_panel->chipText()->text(), QString("Last sync failed · retrying in 60s"));
    QCOMPARE(m_panel->refreshButton()->text(), QString("Try again"));

    m_panel->refreshButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 2, 20000);
    // The failure itself shows the wait it set, before any tick.
    QCOMPARE(m_panel->retryCountdown(), 300);
    emit m_manager->periodicTick();
    QCOMPARE(m_panel->retryCountdown(), 300);
    QCOMPARE(m_panel->chipText()->text(), QString("Last sync failed · retrying in 5 min"));
    QCOMPARE(m_panel->chipTone(), Tone::Failed);
    // 300 - 241 = 59 s remain. The display changes from minutes to seconds, and the panel must not
    // restart at 300 on this tick.
    now += 241 * 1000; // the countdown goes on from the manager's answer
    emit m_manager->periodicTick();
    QCOMPARE(m_panel->chipText()->text(), QString("Last sync failed · retrying in 59s"));
    // A panel bound later reads the same wait.
    m_panel->bindGuide(m_manager.get(), m_db.get());
    QCOMPARE(m_panel->retryCountdown(), 59);
}

void TestEpgSettingsPanel::manualRefreshCancelled()
{
    // The guide is sent in small pieces with pauses, which keeps the download running long enough
    // for the second click to act as a cancel.
    m_server->setResponse(QStringLiteral("xmltv.php"),
                          orvanto::test::HttpResponse::ok(m_server->document(QStringLiteral("xmltv.php")),
                                                          "application/xml")
                              .withDrip(256, 50));
    bindAttached();
    QSignalSpy started(m_manager.get(), &EpgManager::started);
    QSignalSpy canceled(m_manager.get(), &EpgManager::canceled);
    m_panel->refreshButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
    QCOMPARE(m_panel->refreshButton()->text(), QString("Cancel"));
    // The same button as before: its meaning depends on the running download, so the click has to
    // wait until started() was seen.
    m_panel->refreshButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(canceled.size(), 1, 10000);
    QCOMPARE(m_panel->lastUpdateValue()->text(), QString("Canceled"));
    QCOMPARE(m_panel->refreshButton()->text(), QString("Refresh now"));
    QVERIFY(!m_panel->isBusy());
}

void TestEpgSettingsPanel::shiftStepper()
{
    m_panel->setPlaylist(kId, true);
    QCOMPARE(m_panel->shiftLabel()->text(), QString("0 h"));
    // Exactly as many clicks as the upper limit allows; at +23 the plus button switches itself
    // off.
    for (int i = 0; i < 23; ++i)
        m_panel->shiftPlus()->click();
    QCOMPARE(m_panel->shiftLabel()->text(), QString("+23 h"));
    QVERIFY(!m_panel->shiftPlus()->isEnabled());
    QVERIFY(pending(m_panel->guideFooter()));
    // Restoring sets the default of 0 without saving. It equals what is in force for a playlist
    // with no stored settings, so nothing is pending afterwards.
    m_panel->guideFooter().restoreButton->click();
    QCOMPARE(m_panel->shiftLabel()->text(), QString("0 h"));
    QVERIFY(m_panel->shiftPlus()->isEnabled());
    QVERIFY(m_panel->shiftMinus()->isEnabled());
    QVERIFY(clean(m_panel->guideFooter()));
    for (int i = 0; i < 5; ++i)
        m_panel->shiftMinus()->click();
    QCOMPARE(m_panel->shiftLabel()->text(), QString("-5 h"));

    QSettings().setValue(epgKey("shift_hours"), 30);
    // Loading again drops the unsaved -5 and brings the stored 30 down to the limit of 23 in the
    // display, while the settings keep 30 until a save.
    m_panel->setPlaylist(kId, true);
    QCOMPARE(m_panel->shiftLabel()->text(), QString("+23 h"));
    QVERIFY(!m_panel->shiftPlus()->isEnabled());
    QVERIFY(pending(m_panel->guideFooter())); // 23 is not the stored 30
}

// Saving one card leaves the other's unsaved edits out of the file and
// still pending, and the reverse.
void TestEpgSettingsPanel::cardsSaveTheirOwnKeys()
{
    m_panel->setPlaylist(kId, true);
    QSignalSpy changed(m_panel.get(), &EpgSettingsPanel::configChanged);
    QVERIFY(clean(m_panel->guideFooter()));
    QVERIFY(clean(m_panel->displayFooter()));

    QComboBox *interval = m_panel->refreshCombo();
    interval->setCurrentIndex(interval->findData(24));
    QVERIFY(pending(m_panel->guideFooter()));
    // Going back to the stored value ends the pending state: it is a comparison with the settings,
    // not a mark left by touching the control.
    interval->setCurrentIndex(interval->findData(6));
    QVERIFY(clean(m_panel->guideFooter()));
    interval->setCurrentIndex(interval->findData(24));
    QComboBox *zone = m_panel->timezoneCombo();
    zone->setCurrentIndex(zone->findData(330));
    QVERIFY(pending(m_panel->displayFooter()));

    // Created before the first save, so that it catches the log lines of both cards.
    const orvanto::test::LogCapture log;
    m_panel->displayFooter().saveButton->click();
    QCOMPARE(changed.size(), 1);
    QVERIFY(clean(m_panel->displayFooter()));
    QVERIFY(pending(m_panel->guideFooter()));
    const EpgSettings afterDisplay = iptv::playlist_settings::loadEpg(kId);
    QCOMPARE(afterDisplay.tzOffsetMinutes, 330);
    // The guide card still shows 24 at this moment; 6 in the settings proves that the display
    // card's save did not carry it along.
    QCOMPARE(afterDisplay.refreshHours, 6);
    QVERIFY(log.has("epg", "display settings saved publicId=epgpanel-1 cards=true tz=330"));


    m_panel->nowPlayingSwitch()->setCheckedAnimated(false);
    QVERIFY(pending(m_panel->displayFooter()));
    m_panel->guideFooter().saveButton->click();
    QCOMPARE(changed.size(), 2);
    const EpgSettings afterGuide = iptv::playlist_settings::loadEpg(kId);
    QCOMPARE(afterGuide.refreshHours, 24);
    // The switch is already off in the panel but not saved, so the guide card's save must leave
    // the stored value at true.
    QCOMPARE(afterGuide.showOnCards, true);
    QCOMPARE(QSettings().value(epgKey("tz_offset_minutes")), QVariant(330));
    QVERIFY(pending(m_panel->displayFooter()));
    QVERIFY(log.has("epg", "program guide saved publicId=epgpanel-1 enabled=true source=internal refresh=24 shift=0"));

    m_panel->displayFooter().restoreButton->click();
    // Restoring goes to the default, not to the stored value: the time zone returns to automatic
    // although 330 was saved a moment ago. That is why the card is pending again.
    QCOMPARE(zone->currentData().toInt(), ovui::account::kAutoTimezone);
    QVERIFY(m_panel->nowPlayingSwitch()->isChecked());
    QVERIFY(pending(m_panel->displayFooter())); // 330 is stored
    QVERIFY(log.has("epg", "display settings reset pending save"));
    // Restoring only changes the controls, so configChanged is not emitted until something is
    // saved.
    QCOMPARE(changed.size(), 2);
}

void TestEpgSettingsPanel::apiSourceAndAddress()
{
    bindAttached();
    QVERIFY(!m_panel->sourceRow()->isHidden());
    ovui::TextField *address = m_panel->addressField();
    // The provider's address, read-only, its credentials masked.
    QVERIFY(address->lineEdit()->isReadOnly());
    const QString shown = address->text();
    QVERIFY2(shown.contains("/xmltv.php"), qPrintable(shown));
    QVERIFY2(shown.contains("username=***") && shown.contains("password=***"), qPrintable(shown));
    QVERIFY(!shown.contains(m_server->password()));
    QVERIFY(!shown.contains(m_server->username()));
    QCOMPARE(address->helperText(), QString("Read-only, provided by your provider."));

    choose(m_panel->sourceControl(), "external");
    QVERIFY(!address->lineEdit()->isReadOnly());
    QVERIFY(address->text().isEmpty());
    QCOMPARE(address->helperText(), QString("Supported formats: .xml, .xml.gz, .gz"));
    QTest::keyClicks(address->lineEdit(), "  https://guide.example/all.xml.gz  ");
    QVERIFY(pending(m_panel->guideFooter()));
    choose(m_panel->sourceControl(), "internal");
    // The switch to internal must not lose what was typed: it is kept aside and comes back below,
    // with the surrounding spaces removed.
    QVERIFY(address->text().contains("username=***"));
    choose(m_panel->sourceControl(), "external");
    QCOMPARE(address->text(), QString("https://guide.example/all.xml.gz"));

    m_panel->guideFooter().saveButton->click();
    const EpgSettings saved = iptv::playlist_settings::loadEpg(kId);
    QCOMPARE(saved.source, QString("external"));
    QCOMPARE(saved.url, QString("https://guide.example/all.xml.gz"));
    QVERIFY(clean(m_panel->guideFooter()));
}

void TestEpgSettingsPanel::playlistWithoutApi()
{
    // A playlist without an API cannot use the internal source, yet the settings may still name
    // it. The panel then acts as if external were chosen.
    QSettings().setValue(epgKey("source"), "internal");
    QSettings().setValue(epgKey("url"), "http://lists.example/guide.xml");
    m_panel->setPlaylist(kId, false);
    QVERIFY(m_panel->sourceRow()->isHidden());
    QVERIFY(!m_panel->addressField()->lineEdit()->isReadOnly());
    QCOMPARE(m_panel->addressField()->text(), QString("http://lists.example/guide.xml"));
    // The replaced source alone does not count as an edit, so merely opening the panel asks for no
    // save. The next real save, here of the shift, writes "external" along with it.
    QVERIFY(clean(m_panel->guideFooter()));
    m_panel->shiftPlus()->click();
    m_panel->guideFooter().saveButton->click();
    QCOMPARE(QSettings().value(epgKey("source")), QVariant("external"));
    QCOMPARE(QSettings().value(epgKey("shift_hours")), QVariant(1));
}

// With fetching off in the file, the refresh button stays off even when the
// switch is turned on but not saved; the chip says why.
void TestEpgSettingsPanel::disabledFetching()
{
    QSettings().setValue(epgKey("enabled"), false);
    bindAttached();
    QCOMPARE(m_panel->chipText()->text(), QString("Cache sync disabled"));
    QVERIFY(!m_panel->refreshButton()->isEnabled());
    QVERIFY(!m_panel->refreshCombo()->isEnabled());
    // Asks the container of the stepper, because the buttons also switch off singly at the ends of
    // their range.
    QVERIFY(!m_panel->shiftPlus()->parentWidget()->isEnabled());
    m_panel->fetchingSwitch()->setCheckedAnimated(true);
    QVERIFY(m_panel->refreshCombo()->isEnabled());
    QVERIFY(pending(m_panel->guideFooter()));
    QVERIFY(!m_panel->refreshButton()->isEnabled());
    emit m_manager->started();
    // A running download does not override the disabled text, since fetching is still off in the
    // settings.
    QCOMPARE(m_panel->chipText()->text(), QString("Cache sync disabled"));
    // Ends the run begun above, so that the refresh button is judged as idle after the save and
    // not as a cancel button.
    emit m_manager->completed(false);
    m_panel->guideFooter().saveButton->click();
    QVERIFY(m_panel->refreshButton()->isEnabled());
    QCOMPARE(m_panel->chipText()->text(), QString("Cache up to date"));
}

void TestEpgSettingsPanel::retranslateKeepsChoices()
{
    bindAttached();
    choose(m_panel->sourceControl(), "external");
    // 168 hours are seven days, hence "Every week" below. The -300 on the next line is an offset
    // in minutes, five hours behind UTC.
    m_panel->refreshCombo()->setCurrentIndex(m_panel->refreshCombo()->findData(168));
    m_panel->timezoneCombo()->setCurrentIndex(m_panel->timezoneCombo()->findData(-300));
    m_panel->retranslate();
    QCOMPARE(m_panel->sourceControl()->currentValue().toString(), QString("external"));
    QCOMPARE(m_panel->refreshCombo()->currentData().toInt(), 168);
    QCOMPARE(m_panel->refreshCombo()->currentText(), QString("Every week"));
    QCOMPARE(m_panel->timezoneCombo()->currentData().toInt(), -300);
    // Guards against retranslate() adding a second set of entries to the list instead of replacing
    // it.
    QCOMPARE(m_panel->timezoneCombo()->count(), 30);
    QVERIFY(pending(m_panel->guideFooter()));
    QVERIFY(pending(m_panel->displayFooter()));
}

void TestEpgSettingsPanel::utcOffsets_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("plus five and a half") << 19800 << "UTC+05:30";
    // -12600 s are three and a half hours behind UTC. The sign belongs to the whole offset, so
    // hours and minutes must come from the absolute value; otherwise the minutes would carry a
    // minus of their own.
    QTest::newRow("minus three and a half") << -12600 << "UTC-03:30";
    QTest::newRow("utc") << 0 << "UTC+00:00";
    QTest::newRow("plus fourteen") << 50400 << "UTC+14:00";
}

void TestEpgSettingsPanel::utcOffsets()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(EpgSettingsPanel::utcOffsetText(seconds), text);
}

void TestEpgSettingsPanel::listsShowTheirWholeChoices_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en-US", "de-DE", "ru-RU"})
        QTest::newRow(language) << language;
}

void TestEpgSettingsPanel::listsShowTheirWholeChoices()
{
    QFETCH(QString, language);
    i18n::setLanguage(language);
    // A failing QVERIFY returns early, so the language is restored by a guard; the other tests
    // compare English texts.
    const auto restore = qScopeGuard([] { i18n::setLanguage(QStringLiteral("en-US")); });
    bindAttached();
    // The measurements need a laid-out window, unlike most tests here, which never show the panel.
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    for (QComboBox *combo : {static_cast<QComboBox *>(m_panel->refreshCombo()),
                             static_cast<QComboBox *>(m_panel->timezoneCombo())}) {
        QVERIFY(combo->width() >= 220);
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            QCoreApplication::processEvents();
            // Where the style draws the current choice: the field less its icon.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.currentText = combo->currentText();
            option.currentIcon = combo->itemIcon(i);
            option.iconSize = combo->iconSize();
            option.frame = true;
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            // The icon and a gap of 4 px come off the field. With a field of 200 px and an icon of
            // 16 px, the text may be 180 px wide.
            const int room = field.width() - combo->iconSize().width() - 4;
            const int text = combo->fontMetrics().horizontalAdvance(combo->currentText());
            QVERIFY2(text <= room, qPrintable(QStringLiteral("%1: %2 px in %3").arg(combo->currentText()).arg(text).arg(room)));
        }
    }
    m_panel->timezoneCombo()->setCurrentIndex(0);
    QVERIFY(!m_env.saveScreenshot(m_panel.get(), QStringLiteral("epgsettings-lists-%1").arg(language)).isEmpty());
}

// Takes pictures of four states in both themes: unedited, pending, downloading and failed. It uses
// a manager and a panel of its own for each theme, so both start in the theme just set and nothing
// carries over from the first pass.
void TestEpgSettingsPanel::screenshots()
{
    storeProgrammes(12, 40);
    setStatus("complete", QDateTime::currentSecsSinceEpoch() - 1800);
    for (const QString &mode : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme::setThemeKey(mode);
        // Declared before the scroll area, so that it is destroyed after the area and the panel
        // bound to it.
        auto manager = std::make_unique<EpgManager>();
        manager->setTimings(3600 * 1000, 3600 * 1000);
        manager->attach(playlist(), m_db->filePath());
        QScrollArea area;
        area.setWidgetResizable(true);
        auto *panel = new EpgSettingsPanel;
        // The scroll area takes ownership of the panel, which is why it is created with a bare new
        // and never deleted here.
        area.setWidget(panel);
        panel->setPlaylist(kId, true);
        panel->bindGuide(manager.get(), m_db.get());
        // The height follows the panel's own size hint, so the picture is meant to show both cards
        // without scrolling.
        area.resize(760, panel->sizeHint().height() + 4);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(!panel->deviceClockLine()->text().isEmpty());
        QVERIFY(settle(&area));
        m_env.saveScreenshot(&area, "epgsettings-clean-" + mode);

        panel->refreshCombo()->setCurrentIndex(panel->refreshCombo()->findData(24));
        panel->timezoneCombo()->setCurrentIndex(panel->timezoneCombo()->findData(60));
        QVERIFY(settle(&area));
        m_env.saveScreenshot(&area, "epgsettings-pending-" + mode);

        emit manager->started();
        // Half of 10 MiB, so the picture shows the 50% text together with the moving bar.
        emit manager->progress(5242880, 10485760);
        // The sweep starts left of the bar; wait until it is inside.
        QTRY_VERIFY(panel->progressBar()->isSweeping() && panel->progressBar()->phase() > 500);
        QVERIFY(settle(&area));
        m_env.saveScreenshot(&area, "epgsettings-downloading-" + mode);

        emit manager->failed("The guide could not be read (HTTP 503).");
        QVERIFY(settle(&area));
        m_env.saveScreenshot(&area, "epgsettings-failed-" + mode);
    }
    // The theme is shared by the whole process, so the light one set up in initTestCase() is put
    // back.
    theme::setThemeKey("light");
}

// Provides main() with an application object for the widgets. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestEpgSettingsPanel)
#include "tst_epgsettingspanel.moc"

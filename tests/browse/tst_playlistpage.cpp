// The playlist page on its session's signals, and real loads from the local panel.
#include "app/offlinemode.h"
#include "app/playlistsession.h"
#include "i18n/i18n.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/browse/contentmodel.h"
#include "ovui/browse/gridpane.h"
#include "ovui/browse/livepane.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/detail/detailpage.h"
#include "player/player.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toast.h"
#include "shell/pagestack.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/blockedfolder.h"
#include "support/fakevideoengine.h"
#include "support/layerresponder.h"
#include "support/localpanel.h"
#include "support/testpart.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::PlaylistDetailPage;
using State = PlaylistDetailPage::PageState;

// Lets State be used as a column type: addColumn<State>() and QFETCH keep test values in QVariant,
// which needs the enum declared as a metatype. State is an alias of this same nested enum, so one
// declaration serves both spellings.
Q_DECLARE_METATYPE(PlaylistDetailPage::PageState)

namespace {

// An upper bound, not a delay: the QTRY macros poll and go on as soon as their condition holds.
constexpr int kWaitMs = 30000; // sanitizer builds on a shared machine are slow

// Builds a diff for one content type with the given number of made-up names. changes(2, 0) gives
// "Added 0" and "Added 1" and an empty removed list. The tests here check counts and sentences, so
// the names carry no meaning.
storage::SyncTypeDiff changes(int added, int removed)
{
    storage::SyncTypeDiff d;
    for (int i = 0; i < added; ++i)
        d.added.append({u"Added %1"_s.arg(i), QString()});
    for (int i = 0; i < removed; ++i)
        d.removed.append({u"Removed %1"_s.arg(i), QString()});
    return d;
}

// The sentence without its markup.
QString plain(const QString &html)
{
    QString out = html;
    // Cuts from a "<" to the next ">", so "<b>1 movie</b> added" becomes "1 movie added". Entities
    // such as "&amp;" are left as they are.
    out.remove(QRegularExpression(u"<[^>]*>"_s));
    return out;
}

// Fills the three totals that the summary of an Xtream playlist shows. The M3U fields keep their
// defaults; skippedEntriesAreSaid() sets those by hand.
storage::PlaylistDb::ContentCountsByType counts(int live, int movies, int series)
{
    storage::PlaylistDb::ContentCountsByType c;
    c.live = live;
    c.movies = movies;
    c.series = series;
    return c;
}

} // namespace

// Tests a real PlaylistDetailPage in two ways. Some tests emit the session's signals themselves
// (loadStarted, syncProgress, finished, failed) and check the state, texts and reported signals
// that follow, without a request. Others call startLoad() against a LocalPanel and wait for the
// page to reach Summary, Browsing or Error. init() makes a new panel, window and page for a test
// row, and cleanup() takes them down and deletes the cache files, so a catalogue stored by one row
// does not turn the next row's first load into a reopening.
class TstPlaylistPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settlesOncePerLoad_data();
    void settlesOncePerLoad();
    void progressSubtitles();
    void countsReadAsTheLanguageWrites();
    void skippedEntriesAreSaid_data();
    void skippedEntriesAreSaid();
    void failureShowsRedactedTechnicalText_data();
    void failureShowsRedactedTechnicalText();
    void technicalTextReadsAsAParagraph_data();
    void technicalTextReadsAsAParagraph();
    void backgroundSyncFailureStaysQuiet();
    void backgroundSyncEndingOnSummaryOnlyToasts();
    void tryAgainWithoutPlaylistGoesBack();
    void hideKeepsOrReleases_data();
    void hideKeepsOrReleases();
    void describeChanges_data();
    void describeChanges();
    void countsTakeTheNounFormOfTheirNumber_data();
    void countsTakeTheNounFormOfTheirNumber();
    void summaryLinkAndNote_data();
    void summaryLinkAndNote();
    void summaryFollowsLanguageWithoutDuplicates();
    void xtreamOpenThroughSummaryAndReopenWhereLeft();
    void m3uOpenShowsCategoriesAndChannels();
    void failedOpenThenTryAgain();
    void storeThatCannotBeMadeShowsTheError();
    void failedUpdateOpensOnTheSavedCatalogue();
    void reopenedLiveShowsNoPlayerUntilAChannelIsChosen_data();
    void reopenedLiveShowsNoPlayerUntilAChannelIsChosen();
    void prewarmRunsInShortParts();
    void callDuringPrewarmFindsItWhole_data();
    void callDuringPrewarmFindsItWhole();
    void screenshots();

private:
    ApiClient::Playlist panelPlaylist() const;
    // Finds the rows by object name, shown or not. A row counts for as long as its object lives,
    // so the test that rebuilds the summary waits for the number with QTRY_COMPARE.
    [[nodiscard]] int summaryRowCount() const;

    // Made once in initTestCase() and kept for the whole run, unlike the panel, window and page
    // below, which init() makes again for each row it does not skip.
    std::unique_ptr<WidgetTestEnv> m_env;
    std::unique_ptr<LocalPanel> m_panel;
    std::unique_ptr<QWidget> m_window;
    // Owned by its parent widget, normally m_window, so it is not deleted by hand. Null means that
    // init() skipped before making anything, which cleanup() relies on.
    PlaylistDetailPage *m_page = nullptr;
};

void TstPlaylistPage::initTestCase()
{
    m_env = std::make_unique<WidgetTestEnv>();
    // The session's finished signal carries both types. Registering them lets Qt copy them as
    // arguments of queued signals.
    qRegisterMetaType<storage::PlaylistDb::ContentCountsByType>();
    qRegisterMetaType<storage::SyncContentDiff>();
    // The live pane's inline player plays on the fake engine.
    FakeVideoEngine::install();
}

void TstPlaylistPage::init()
{
    // Parts, each a CTest case of its own: the functions named here, and
    // every other one with the first part ("page").
    static const QHash<QByteArray, const char *> kParts = {
        {"xtreamOpenThroughSummaryAndReopenWhereLeft", "opening"},
        {"m3uOpenShowsCategoriesAndChannels", "opening"},
        {"failedOpenThenTryAgain", "opening"},
        {"storeThatCannotBeMadeShowsTheError", "opening"},
        {"failedUpdateOpensOnTheSavedCatalogue", "opening"},
        {"reopenedLiveShowsNoPlayerUntilAChannelIsChosen", "opening"},
        {"prewarmRunsInShortParts", "prewarm"},
        {"callDuringPrewarmFindsItWhole", "prewarm"},
    };
    // A function missing from the table gets "page", so a new test runs in the first part without
    // an entry here. currentTestFunction() gives the name without the data row, so all rows of a
    // function run in the same part.
    if (!inTestPart(kParts.value(QTest::currentTestFunction(), "page")))
        QSKIP("runs in another part");
    m_env->resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    // Offline mode is a single object for the whole process, so its state would outlast a test. It
    // is switched off here because the loads below have to reach the panel.
    app::OfflineMode::instance()->setEnabled(false);
    // A new server for each row: a fault set with setFault() cannot reach the next one.
    m_panel = std::make_unique<LocalPanel>();
    // Must agree with the user name and password that panelPlaylist() writes into its address.
    m_panel->setCredentials(u"user"_s, u"s3cret"_s);
    QVERIFY(m_panel->start());
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_page = new PlaylistDetailPage(nullptr, m_window.get());
    layout->addWidget(m_page);
    // Short pauses keep the real loads quick. The phase timeout of 10 s stays below kWaitMs (30
    // s), so a phase that times out can still show as an error before the test stops waiting.
    app::PlaylistSession::Timings t;
    t.phaseTimeoutMs = 10000;
    t.pauseMs = 5;
    t.importPauseMs = 0;
    m_page->session()->setTimings(t);
    m_window->resize(1100, 720);
    m_window->show();
    // Tests below check isVisible(), which needs a shown window and not just a shown child.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TstPlaylistPage::cleanup()
{
    if (!m_page)
        return; // skipped before anything was made
    // The order matters: the page drops its load first, the window then deletes the page as its
    // child, the server goes next, and the cache files are deleted when this page is no longer
    // there to use them.
    m_page->reset();
    m_window.reset();
    // The window has just deleted the page, so the pointer would dangle. Null also marks "nothing
    // made" for the cleanup() that follows a skipped init().
    m_page = nullptr;
    m_panel.reset();
    storage::PlaylistDb::deleteCacheFile(u"panel-1"_s);
    storage::PlaylistDb::deleteCacheFile(u"m3u-1"_s);
}

// The address is read from the running panel, so this can be called only after init() has started
// it. The public id names the cache file that cleanup() deletes and the settings that the update
// tests save, so those places must change together.
ApiClient::Playlist TstPlaylistPage::panelPlaylist() const
{
    ApiClient::Playlist p;
    p.id = 1;
    p.publicId = u"panel-1"_s;
    // The markup is there on purpose: xtreamOpenThroughSummaryAndReopenWhereLeft() checks that the
    // page escapes it.
    p.name = u"Panel <b>One</b>"_s;
    p.url = m_panel->url(u"/player_api.php?username=user&password=s3cret"_s).toString();
    return p;
}

int TstPlaylistPage::summaryRowCount() const
{
    return int(m_page->summaryPane()->findChildren<QWidget *>(u"PlaylistSummaryRow"_s).size());
}

// The steps are played after a first loadStarted. "settled" counts loadSettled and "syncs" counts
// syncStarted. The rule behind the rows is that a load is reported once, either as settled or as a
// started synchronisation, and not as both.
void TstPlaylistPage::settlesOncePerLoad_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("settled");
    QTest::addColumn<int>("syncs");
    QTest::addColumn<State>("state");
    QTest::newRow("cached playlist") << QStringList{u"ready"_s} << 1 << 0 << State::Browsing;
    // Going on from the summary reaches the browser but adds no settle, since syncStarted has
    // already reported this load: 0 settled, 1 sync.
    QTest::newRow("foreground sync then continue")
        << QStringList{u"syncStarting"_s, u"finished"_s, u"continue"_s} << 0 << 1 << State::Browsing;
    QTest::newRow("second syncStarting is quiet")
        << QStringList{u"syncStarting"_s, u"syncStarting"_s, u"finished"_s} << 0 << 1 << State::Summary;
    QTest::newRow("failure") << QStringList{u"failed"_s} << 1 << 0 << State::Error;
    // The page still shows the error, but the failure is not reported as a settle because the
    // synchronisation was announced first. Without syncStarting, as in the row "failure", it
    // counts as one.
    QTest::newRow("failure after sync started") << QStringList{u"syncStarting"_s, u"failed"_s} << 0 << 1 << State::Error;
    // "ready" settles the first load, loadStarted opens a new one, and "failed" settles that: 1 +
    // 1 = 2.
    QTest::newRow("a new load settles again")
        << QStringList{u"ready"_s, u"loadStarted"_s, u"failed"_s} << 2 << 0 << State::Error;
    QTest::newRow("summary alone settles nothing") << QStringList{u"finished"_s} << 0 << 0 << State::Summary;
}

void TstPlaylistPage::settlesOncePerLoad()
{
    QFETCH(QStringList, steps);
    QFETCH(int, settled);
    QFETCH(int, syncs);
    QFETCH(State, state);
    // Both spies are connected before the first loadStarted, so a report made by that very signal
    // would be counted too.
    QSignalSpy settledSpy(m_page, &PlaylistDetailPage::loadSettled);
    QSignalSpy syncSpy(m_page, &PlaylistDetailPage::syncStarted);
    app::PlaylistSession *s = m_page->session();
    emit s->loadStarted();
    for (const QString &step : std::as_const(steps)) {
        if (step == "ready"_L1)
            emit s->readyToBrowse();
        else if (step == "syncStarting"_L1)
            emit s->syncStarting();
        else if (step == "finished"_L1)
            emit s->finished(counts(0, 0, 0), counts(5, 0, 0), {}, 1200, true, u"x"_s);
        else if (step == "continue"_L1)
            m_page->continueButton()->click();
        else if (step == "failed"_L1)
            emit s->failed(u"No answer"_s, QString());
        else if (step == "loadStarted"_L1)
            emit s->loadStarted();
    }
    // No turn of the event loop lies between the emits and these checks, so the page has to change
    // its state and report within the signal itself.
    QCOMPARE(settledSpy.size(), settled);
    QCOMPARE(syncSpy.size(), syncs);
    QCOMPARE(m_page->state(), state);
}

void TstPlaylistPage::progressSubtitles()
{
    app::PlaylistSession *s = m_page->session();
    emit s->loadStarted();
    QCOMPARE(m_page->loadingTitle(), u"Connecting"_s);
    QCOMPARE(m_page->loadingSubtitle(), u"Reaching server"_s);
    // 3 / 7 is 42.86 %, which is shown rounded as 43%. The bar below gets the unrounded fraction
    // on a scale from 0 to 1, not the percentage.
    emit s->syncProgress(u"Live"_s, 3, 7);
    QCOMPARE(m_page->loadingSubtitle(), u"3 / 7  ·  43%"_s);
    QVERIFY(!m_page->progressBar()->isIndeterminate());
    QCOMPARE(m_page->progressBar()->value(), 3.0 / 7.0);
    emit s->syncProgress(u"Live"_s, 5, 0); // no total: nothing changes
    QCOMPARE(m_page->loadingSubtitle(), u"3 / 7  ·  43%"_s);
    emit s->syncProgress(u"Live"_s, 1, 8); // 12.5 rounds away from zero
    QCOMPARE(m_page->loadingSubtitle(), u"1 / 8  ·  13%"_s);
    // A total of 0 must not lead to a division: the bar stands at 0 and the subtitle is the text
    // sent with the signal, without counts.
    emit s->progressDeterminate(4, 0, u"Saving"_s);
    QCOMPARE(m_page->progressBar()->value(), 0.0);
    QCOMPARE(m_page->loadingSubtitle(), u"Saving"_s);
    // A new phase has no count yet, so the bar turns indeterminate again and the subtitle is
    // cleared. Otherwise the last phase's text would stand under the new title.
    emit s->workerPhaseChanged(u"Importing"_s);
    QCOMPARE(m_page->loadingTitle(), u"Importing"_s);
    QVERIFY(m_page->progressBar()->isIndeterminate());
    QVERIFY(m_page->loadingSubtitle().isEmpty());
    // 2048 bytes read as "2.0 KB", at 1024 bytes to the KB. The ticker may write the subtitle a
    // little later, hence the QTRY, and the check covers the beginning of the text only.
    emit s->parseStarted(2048);
    QVERIFY(m_page->isParseTickerActive());
    QTRY_VERIFY(m_page->loadingSubtitle().startsWith(u"Parsing 2.0 KB  ·  "_s));
    // The end of parsing must stop the ticker, or it would go on writing over the subtitle of the
    // next phase.
    emit s->parseFinished();
    QVERIFY(!m_page->isParseTickerActive());
}

void TstPlaylistPage::countsReadAsTheLanguageWrites()
{
    // The program runs with the C locale by default (numbers parse with a
    // dot); counts still read as English writes them.
    QLocale::setDefault(QLocale::c());
    app::PlaylistSession *s = m_page->session();
    emit s->loadStarted();
    // QLocale::c() writes numbers without group separators, so the commas in "4,000 / 100,000"
    // show that the page does not format with the default locale. 4000 of 100000 is 4%.
    emit s->syncProgress(u"Movies"_s, 4000, 100000);
    QCOMPARE(m_page->loadingSubtitle(), u"4,000 / 100,000  \u00B7  4%"_s);
    storage::SyncContentDiff diff;
    diff.movies = changes(1140, 0);
    // The channel total rises from 1000 to 1009 while diff.live stays empty. This sets the totals
    // and the diff apart for the badge check below.
    emit s->finished(counts(1000, 5000, 300), counts(1009, 6140, 300), diff, 8421, true, u"x"_s);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
    QStringList totals;
    for (const QLabel *l : m_page->summaryPane()->findChildren<QLabel *>(u"PlaylistSummaryTotal"_s))
        totals << l->text();
    QVERIFY2(totals.contains(u"6,140 movies"_s), qPrintable(totals.join(u'|')));
    QVERIFY2(totals.contains(u"1,009 channels"_s), qPrintable(totals.join(u'|')));
    QStringList badges;
    for (const ovui::Badge *b : m_page->summaryPane()->findChildren<ovui::Badge *>(u"PlaylistSummaryAdded"_s))
        badges << b->text();
    // Exactly one badge, for the 1,140 added movies. The nine extra channels give none, since the
    // badges follow the diff and not the difference between the two totals.
    QCOMPARE(badges, QStringList{u"1,140"_s});
    // The default locale belongs to the whole process, so it is set back for the tests that run
    // after this one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstPlaylistPage::skippedEntriesAreSaid_data()
{
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("note"); // empty: no note
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one") << 1 << u"1 entry without an address was skipped."_s;
    // Covers two things at once: the plural sentence ("entries ... were") and the grouping of 1200
    // as "1,200".
    QTest::newRow("many") << 1200 << u"1,200 entries without an address were skipped."_s;
}

void TstPlaylistPage::skippedEntriesAreSaid()
{
    QFETCH(int, skipped);
    QFETCH(QString, note);
    app::PlaylistSession *s = m_page->session();
    emit s->loadStarted();
    storage::SyncContentDiff diff;
    diff.skippedEntries = skipped;
    // The counts of an M3U playlist lie in fields of their own, channels and categories, and the
    // fifth argument of finished() is false to go with them.
    storage::PlaylistDb::ContentCountsByType after;
    after.m3uChannels = 40;
    after.liveCategories = 3;
    emit s->finished({}, after, diff, 900, false, u"x"_s);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
    // isVisibleTo() asks whether the note would show if the page does, so the answer does not
    // depend on the state of the window.
    QCOMPARE(m_page->summaryNote()->isVisibleTo(m_page), !note.isEmpty());
    if (!note.isEmpty())
        QCOMPARE(m_page->summaryNote()->text(), note);
}

// "secret" is the text that must not reach the label. An empty secret marks the row in which the
// label is expected to be hidden.
void TstPlaylistPage::failureShowsRedactedTechnicalText_data()
{
    QTest::addColumn<QString>("technical");
    QTest::addColumn<QString>("secret");
    QTest::newRow("query") << u"GET http://p.example/player_api.php?username=bob&password=hunter2 failed"_s
                           << u"hunter2"_s;
    // Here the password is a segment of the path and not a query value, so it has to be recognised
    // by its place in the stream address. The blanks around the text test the trimming as well.
    QTest::newRow("path") << u"  Error opening http://p.example:8080/live/bob/hunter2/42.ts: 404  "_s << u"hunter2"_s;
    // Blanks alone count as no technical text.
    QTest::newRow("empty") << u"   "_s << QString();
}

void TstPlaylistPage::technicalTextReadsAsAParagraph_data()
{
    QTest::addColumn<QString>("technical");
    // The limit holds for both window sizes that the test goes through, and the narrower one wraps
    // the text sooner.
    QTest::addColumn<int>("lines"); // at most
    QTest::newRow("an empty list") << u"GET get_live_streams: []"_s << 1;
    QTest::newRow("a refused request")
        << u"Request to http://127.0.0.1:44521/player_api.php?action=get_vod_streams&password=***&username=*** "
           "failed: the answer broke off after 1024 of 4096 bytes (Connection closed)"_s
        << 4;
}

void TstPlaylistPage::technicalTextReadsAsAParagraph()
{
    QFETCH(QString, technical);
    QFETCH(int, lines);
    for (const QSize window : {QSize(1024, 700), QSize(1600, 1000)}) {
        m_window->resize(window);
        // Starts a new load in each round, so the second failure is shown by a page that has left
        // the error state of the first.
        emit m_page->session()->loadStarted();
        emit m_page->session()->failed(u"The panel sent no channels."_s, technical);
        QCOMPARE(m_page->currentPane(), m_page->errorPane());
        QLabel *tech = m_page->technicalLabel();
        QTRY_VERIFY(tech->isVisible());
        // Lets pending layout work finish before the label is measured; its width and height may
        // still be the old ones until then.
        QCoreApplication::processEvents();
        // As wide as the message above it, its lines as many as the text needs.
        const QLabel *message = m_page->findChild<QLabel *>(u"PlaylistErrorMessage"_s);
        // A long text must be as wide as the message. A short one such as "GET get_live_streams:
        // []" needs only the width of its own single line, which is why the smaller of the two is
        // the limit.
        QVERIFY2(tech->width() >= std::min(message->width(), tech->fontMetrics().horizontalAdvance(tech->text())),
                 qPrintable(u"%1 px beside %2"_s.arg(tech->width()).arg(message->width())));
        // Whole-number division drops the rest, so a margin smaller than a line is not counted:
        // with a line spacing of 16 px, a height of 70 px gives 4 lines.
        const int shownLines = tech->height() / tech->fontMetrics().lineSpacing();
        QVERIFY2(shownLines <= lines, qPrintable(u"%1 lines at %2 px"_s.arg(shownLines).arg(tech->width())));
        m_env->saveScreenshot(m_window.get(), u"playlist-error-details-%1"_s.arg(window.width()));
    }
}

void TstPlaylistPage::failureShowsRedactedTechnicalText()
{
    QFETCH(QString, technical);
    QFETCH(QString, secret);
    emit m_page->session()->loadStarted();
    // The tags in the message are literal text. The checks below want the message unchanged and
    // its label set to plain text, so that markup sent by a server is shown and not rendered.
    emit m_page->session()->failed(u"The panel <b>refused</b>"_s, technical);
    QCOMPARE(m_page->state(), State::Error);
    QCOMPARE(m_page->currentPane(), m_page->errorPane());
    QCOMPARE(m_page->errorMessage(), u"The panel <b>refused</b>"_s);
    QCOMPARE(m_page->findChild<QLabel *>(u"PlaylistErrorMessage"_s)->textFormat(), Qt::PlainText);
    QLabel *tech = m_page->technicalLabel();
    if (secret.isEmpty()) {
        // isHidden() tells that the label itself was hidden, not merely that some parent is out of
        // sight.
        QVERIFY(tech->isHidden());
        QVERIFY(tech->text().isEmpty());
        return;
    }
    QVERIFY(tech->isVisible());
    QVERIFY(!tech->text().contains(secret));
    QVERIFY(!tech->text().startsWith(u' '));
    // The host has to survive: removing the secret must leave enough of the address to find the
    // cause.
    QVERIFY(tech->text().contains(u"p.example"_s));
}

void TstPlaylistPage::backgroundSyncFailureStaysQuiet()
{
    app::PlaylistSession *s = m_page->session();
    emit s->loadStarted();
    emit s->readyToBrowse();
    // Connected after readyToBrowse, so the sizes checked below count the changes of the
    // background sync alone.
    QSignalSpy active(m_page, &PlaylistDetailPage::silentSyncActiveChanged);
    emit s->silentSyncStarted();
    QCOMPARE(active.size(), 1);
    QCOMPARE(active.last().first().toBool(), true);
    // This failure belongs to the background sync. It ends that sync, so the second
    // silentSyncActiveChanged carries false, while the browser stays in place and no toast
    // appears. Because it is over, the same signal sent again below leads to the error pane.
    emit s->failed(u"Timed out"_s, u"details"_s);
    QCOMPARE(m_page->state(), State::Browsing);
    QCOMPARE(m_page->currentPane(), m_page->browser());
    QCOMPARE(active.size(), 2);
    QCOMPARE(active.last().first().toBool(), false);
    QVERIFY(m_page->findChildren<ovui::Toast *>().isEmpty());
    // A failure after that is a foreground one again.
    emit s->failed(u"Timed out"_s, QString());
    QCOMPARE(m_page->state(), State::Error);
}

void TstPlaylistPage::backgroundSyncEndingOnSummaryOnlyToasts()
{
    app::PlaylistSession *s = m_page->session();
    emit s->loadStarted();
    // Puts the page on its summary first; the background sync then starts and ends while the user
    // is still reading it.
    emit s->finished(counts(1, 1, 1), counts(2, 1, 1), {}, 500, true, u"x"_s);
    emit s->silentSyncStarted();
    storage::SyncContentDiff diff;
    diff.live = changes(2, 0);
    // The result must not take the summary away. The page ends its active state and says what
    // changed in a single toast.
    emit s->silentSyncFinished(diff);
    QCOMPARE(m_page->state(), State::Summary);
    QVERIFY(!m_page->isSilentSyncActive());
    const QList<ovui::Toast *> toasts = m_page->findChildren<ovui::Toast *>();
    QCOMPARE(toasts.size(), 1);
}

void TstPlaylistPage::tryAgainWithoutPlaylistGoesBack()
{
    QSignalSpy back(m_page, &PlaylistDetailPage::backToListRequested);
    // No startLoad() has run, so the page has no playlist to try again with, and the retry button
    // has to lead back to the list.
    emit m_page->session()->failed(u"x"_s, QString());
    m_page->retryButton()->click();
    QCOMPARE(back.size(), 1);
    // click() works on a hidden button as long as it is enabled, so Cancel on the loading pane can
    // be pressed while the error pane shows. With the retry above, Cancel and Back make three
    // requests.
    m_page->findChild<QPushButton *>(u"PlaylistLoadingCancel"_s)->click();
    m_page->findChild<QPushButton *>(u"PlaylistErrorBack"_s)->click();
    QCOMPARE(back.size(), 3);
}

// "kept" means that the playlist stays loaded and its store open after the hide. The four rows
// differ only in how the page comes to be hidden.
void TstPlaylistPage::hideKeepsOrReleases_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    QTest::newRow("tray hide") << u"tray"_s << true;
    QTest::newRow("child dialog while current") << u"current"_s << true;
    QTest::newRow("dashboard becomes current") << u"dashboard"_s << false;
    QTest::newRow("plain hide outside a page stack") << u"plain"_s << false;
}

void TstPlaylistPage::hideKeepsOrReleases()
{
    QFETCH(QString, how);
    QFETCH(bool, kept);
    // A real open, so that there is something to keep or release.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *stack = new PageStack(&window);
    layout->addWidget(stack);
    auto *dashboard = new QWidget;
    stack->addPage(dashboard);
    // Taken out of m_window first, because the page goes on to live in the stack of the local
    // window.
    m_page->setParent(nullptr);
    stack->addPage(m_page);
    stack->setCurrentPage(m_page);
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy settled(m_page, &PlaylistDetailPage::loadSettled);
    QSignalSpy synced(m_page, &PlaylistDetailPage::syncStarted);
    m_page->startLoad(panelPlaylist(), true);
    // Waits for either outcome, so a failed load is reported by the comparison below at once and
    // not after the full waiting time.
    QTRY_VERIFY_WITH_TIMEOUT(m_page->state() == State::Summary || m_page->state() == State::Error, kWaitMs);
    QCOMPARE(m_page->state(), State::Summary);
    QVERIFY(m_page->isLoaded());

    if (how == "tray"_L1) {
        // Has to be set before hide(), since the hide events are delivered inside that call and
        // the page must already be able to tell a tray hide from leaving.
        window.setProperty("ovui/trayHide", true);
        window.hide();
    } else if (how == "current"_L1) {
        // The page is hidden but is still the current page of the stack, so this does not count as
        // leaving it.
        m_page->hide();
    } else if (how == "dashboard"_L1) {
        stack->setCurrentPage(dashboard);
    } else {
        // Moves the page out of the stack, so there is no current page to go by and a plain hide
        // counts as leaving.
        m_page->setParent(&window);
        layout->addWidget(m_page);
        m_page->show();
        m_page->hide();
    }
    // Checks the page and the store separately: releasing must also close the database, and
    // keeping must leave it open.
    QCOMPARE(m_page->isLoaded(), kept);
    QCOMPARE(m_page->session()->store()->isOpen(), kept);
    // The local window deletes its children when it goes out of scope, and cleanup() still uses
    // the page, so the page returns to m_window first.
    m_page->setParent(m_window.get());
}

void TstPlaylistPage::describeChanges_data()
{
    QTest::addColumn<storage::SyncContentDiff>("diff");
    QTest::addColumn<QString>("sentence");
    storage::SyncContentDiff oneMovie;
    oneMovie.movies = changes(1, 0);
    QTest::newRow("one added movie") << oneMovie << u"Since the last update, 1 movie added."_s;
    // Additions come before removals, whatever their type: the series are named ahead of the
    // movies here because the movies were removed. Three parts take commas with ", and" before the
    // last.
    storage::SyncContentDiff mixed;
    mixed.live = changes(2, 0);
    mixed.series = changes(1, 0);
    mixed.movies = changes(0, 4);
    QTest::newRow("two added kinds and one removed")
        << mixed << u"Since the last update, 2 channels added, 1 series added, and 4 movies removed."_s;
    // Within the additions the order is channels, movies, series. The number 1200 is grouped, and
    // 1 takes the singular "channel".
    storage::SyncContentDiff three;
    three.live = changes(1, 0);
    three.movies = changes(1200, 0);
    three.series = changes(3, 0);
    QTest::newRow("three added kinds")
        << three << u"Since the last update, 1 channel added, 1,200 movies added, and 3 series added."_s;
    storage::SyncContentDiff removedOnly;
    removedOnly.series = changes(0, 2);
    QTest::newRow("removed only") << removedOnly << u"Since the last update, 2 series removed."_s;
}

void TstPlaylistPage::describeChanges()
{
    QFETCH(storage::SyncContentDiff, diff);
    QFETCH(QString, sentence);
    // The expected sentences use English grouping. The default locale is shared by the process, so
    // the test sets it and does not rely on what ran before.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString html = PlaylistDetailPage::describeChanges(diff);
    QCOMPARE(plain(html), sentence);
    // Added items are marked in the theme's success colour. The colour is asked for in the rows
    // that add movies; for the other rows the second condition holds.
    QVERIFY(html.contains(theme::palette().successText) || diff.movies.added.isEmpty());
}

void TstPlaylistPage::countsTakeTheNounFormOfTheirNumber_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("liveAdded");
    QTest::addColumn<int>("seriesRemoved");
    QTest::addColumn<QString>("sentence");
    // Russian and Polish have three forms, so one word per count cannot be right for every number;
    // the verb is counted with its noun, as Russian makes it agree ("1 канал добавлен").
    QTest::newRow("en 1 and 1") << u"en-US"_s << 1 << 1 << u"Since the last update, 1 channel added and 1 series removed."_s;
    // 1 takes the singular and 2 the form for a few. The participle changes with the noun, so both
    // have to be chosen by the same number.
    QTest::newRow("ru 1 and 2") << u"ru-RU"_s << 1 << 2 << u"С последнего обновления: 1 канал добавлен и 2 сериала удалено."_s;
    QTest::newRow("ru 3 and 5") << u"ru-RU"_s << 3 << 5 << u"С последнего обновления: 3 канала добавлено и 5 сериалов удалено."_s;
    // The last digit alone does not decide: 21 takes the singular form like 1, but 11 takes the
    // form for many, like 5, although both end in 1.
    QTest::newRow("ru 21 and 11") << u"ru-RU"_s << 21 << 11 << u"С последнего обновления: 21 канал добавлен и 11 сериалов удалено."_s;
    // 2 takes the form for a few and 12 the form for many, though both end in 2. Polish also puts
    // the verb before the count, so the sentence cannot be joined in the English word order.
    QTest::newRow("pl 2 and 12") << u"pl-PL"_s << 2 << 12 << u"Od ostatniej aktualizacji: dodano 2 kanały i usunięto 12 seriali."_s;
    QTest::newRow("de 1 and 2") << u"de-DE"_s << 1 << 2 << u"Seit der letzten Aktualisierung: 1 Sender hinzugefügt und 2 Serien entfernt."_s;
    QTest::newRow("fr 1 and 2") << u"fr-FR"_s << 1 << 2
                                << u"Depuis la dernière mise à jour : 1 chaîne ajoutée et 2 séries supprimées."_s;
}

void TstPlaylistPage::countsTakeTheNounFormOfTheirNumber()
{
    QFETCH(QString, language);
    QFETCH(int, liveAdded);
    QFETCH(int, seriesRemoved);
    QFETCH(QString, sentence);
    i18n::setLanguage(language);
    // A failed QCOMPARE returns from the function at once. The guard sets English back on that
    // path too, since the language is shared by the whole process.
    const auto back = qScopeGuard([] { i18n::setLanguage(u"en-US"_s); });
    storage::SyncContentDiff diff;
    diff.live = changes(liveAdded, 0);
    diff.series = changes(0, seriesRemoved);
    QCOMPARE(plain(PlaylistDetailPage::describeChanges(diff)), sentence);
}

// The link to the details and the note exclude each other: 2000 changes still get the link, 2500
// get the note instead. The sentence is shown in both cases.
void TstPlaylistPage::summaryLinkAndNote_data()
{
    QTest::addColumn<int>("liveAdded");
    QTest::addColumn<bool>("firstLoad");
    QTest::addColumn<bool>("sentence");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("note");
    // On a first load the whole catalogue is new, so no sentence, link or note appears, although
    // the diff holds five added channels.
    QTest::newRow("first load") << 5 << true << false << false << false;
    QTest::newRow("3 changes") << 3 << false << true << true << false;
    QTest::newRow("2000 changes") << 2000 << false << true << true << false;
    QTest::newRow("2500 changes") << 2500 << false << true << false << true;
    QTest::newRow("no change") << 0 << false << false << false << false;
}

void TstPlaylistPage::summaryLinkAndNote()
{
    QFETCH(int, liveAdded);
    QFETCH(bool, firstLoad);
    QFETCH(bool, sentence);
    QFETCH(bool, link);
    QFETCH(bool, note);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    storage::SyncContentDiff diff;
    diff.live = changes(liveAdded, 0);
    // A first load is given by counts of zero before it. The total after it is 10 plus the added
    // channels, so the numbers agree with the diff in the update rows. The elapsed time is in
    // milliseconds: 12345 is shown as "12.3s".
    emit m_page->session()->finished(firstLoad ? counts(0, 0, 0) : counts(10, 5, 2), counts(10 + liveAdded, 5, 2),
                                     diff, 12345, true, u"x"_s);
    QCOMPARE(m_page->state(), State::Summary);
    QCOMPARE(m_page->elapsedText()->text(), u"12.3s"_s);
    QCOMPARE(summaryRowCount(), 3);
    QCOMPARE(m_page->changeSentence()->isVisibleTo(m_page), sentence);
    QCOMPARE(m_page->viewDetailsLink()->isVisibleTo(m_page), link);
    QCOMPARE(m_page->summaryNote()->isVisibleTo(m_page), note);
    if (note)
        QCOMPARE(m_page->summaryNote()->text(), u"Too many changes to list individually (2,500 total)."_s);
    // Only the channel row can have a badge here, because the diff changes nothing but channels.
    // The first load has one too, unlike the sentence and the link.
    const auto added = m_page->summaryPane()->findChildren<QWidget *>(u"PlaylistSummaryAdded"_s);
    QCOMPARE(added.size(), liveAdded > 0 ? 1 : 0);
    if (link) {
        // The details open as a modal layer; close it as a person would.
        auto *host = new ovui::LayerHost(m_window.get());
        Q_UNUSED(host)
        LayerResponder responder(m_window.get(), LayerResponder::closeWith(1), u"SyncChangesDialog"_s);
        // answered() is checked straight after the click, so the dialog has to open and close
        // within it. That is why the responder is set up before the button is clicked.
        m_page->viewDetailsLink()->click();
        QVERIFY(responder.answered());
    }
}

void TstPlaylistPage::summaryFollowsLanguageWithoutDuplicates()
{
    storage::SyncContentDiff diff;
    diff.movies = changes(1, 0);
    emit m_page->session()->finished(counts(1, 1, 1), counts(1, 2, 1), diff, 900, true, u"x"_s);
    QCOMPARE(summaryRowCount(), 3);
    // The language hook re-renders from the stored record: rebuilt, not added to.
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QTRY_COMPARE(summaryRowCount(), 3);
    QCOMPARE(m_page->state(), State::Summary);
    QVERIFY(m_page->changeSentence()->isVisibleTo(m_page));
    // The same page now ends an M3U load. The three rows must give way to two, for categories and
    // channels, and the sentence of the earlier result must disappear because this diff is empty.
    emit m_page->session()->finished(counts(0, 0, 0), counts(0, 0, 0), {}, 0, false, u"x"_s);
    QTRY_COMPARE(summaryRowCount(), 2);
    const auto titles = m_page->summaryPane()->findChildren<ovui::Text *>(u"PlaylistSummaryRowTitle"_s);
    QStringList names;
    for (const ovui::Text *t : titles)
        if (t->parentWidget()->parentWidget())
            names << t->text();
    QVERIFY(names.contains(u"Categories"_s));
    QVERIFY(names.contains(u"Channels"_s));
    QVERIFY(!m_page->changeSentence()->isVisibleTo(m_page));
}

void TstPlaylistPage::xtreamOpenThroughSummaryAndReopenWhereLeft()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QSignalSpy settled(m_page, &PlaylistDetailPage::loadSettled);
    QSignalSpy synced(m_page, &PlaylistDetailPage::syncStarted);
    m_page->prepareBrowser();
    m_page->startLoad(panelPlaylist(), true);
    // The playlist's name comes from the user and goes into a line with markup, so its tags have
    // to appear escaped.
    QVERIFY(m_page->playlistLine().contains(u"&lt;b&gt;One&lt;/b&gt;"_s));
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
    // A first open has no stored catalogue and must synchronise. It is reported by syncStarted
    // alone; settled stays at 0 even after Continue.
    QCOMPARE(synced.size(), 1);
    QCOMPARE(settled.size(), 0);
    const auto totals = m_page->summaryPane()->findChildren<QLabel *>(u"PlaylistSummaryTotal"_s);
    QStringList texts;
    for (const QLabel *l : totals)
        texts << l->text();
    QVERIFY2(texts.contains(u"10 channels"_s), qPrintable(texts.join(u'|')));
    QVERIFY(texts.contains(u"10 movies"_s));
    QVERIFY(texts.contains(u"4 series"_s));

    m_page->continueButton()->click();
    QCOMPARE(m_page->state(), State::Browsing);
    QCOMPARE(settled.size(), 0); // the load settled as a synchronisation
    ovui::CategoryBrowserView *browser = m_page->browser();
    QCOMPARE(browser->currentTab(), 0);
    QListWidget *list = browser->categoryList();
    QCOMPARE(list->count(), 4); // All Channels and three categories
    QCOMPARE(list->item(0)->text(), u"All Channels"_s);
    // Qt::UserRole + 2 holds the number of entries of a category; for "All Channels" it is the
    // total.
    QCOMPARE(list->item(0)->data(Qt::UserRole + 2).toInt(), 10);
    // The first real category is selected at the start, not the "All Channels" row above it.
    QCOMPARE(list->currentRow(), 1);
    // The categories must add up to the total of the first row, which shows that no channel is
    // missing from the counts or counted twice. The loop starts at 1 to leave that row out.
    int sum = 0;
    for (int i = 1; i < list->count(); ++i)
        sum += list->item(i)->data(Qt::UserRole + 2).toInt();
    QCOMPARE(sum, 10);

    // Movies tab, third category, then leave for the list.
    browser->switchTab(1);
    // The tab bar is moved by hand to match switchTab(), so that the view and the bar agree on the
    // movies tab when the page is left.
    browser->tabBar()->setCurrentValue(u"vod"_s);
    QCOMPARE(list->count(), 4);
    list->setCurrentRow(3);
    // Kept to compare with the category that the fresh page opens on. An id above 0 shows that a
    // real category was selected.
    const int movieCategory = browser->currentCategory().id;
    QVERIFY(movieCategory > 0);
    QVERIFY(browser->gridPane(1)->contentModel()->rowCount() > 0);
    m_page->reset();
    QVERIFY(!m_page->isLoaded());

    // A fresh page, as after a restart: the store remembers.
    m_window.reset();
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_page = new PlaylistDetailPage(nullptr, m_window.get());
    layout->addWidget(m_page);
    m_window->show();
    // New spies are needed, because the page that the first two were watching was deleted with its
    // window.
    QSignalSpy settledAgain(m_page, &PlaylistDetailPage::loadSettled);
    QSignalSpy syncedAgain(m_page, &PlaylistDetailPage::syncStarted);
    m_page->startLoad(panelPlaylist(), true);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Browsing, kWaitMs);
    // The reverse of the first open: the stored catalogue is used, so the load settles once and no
    // synchronisation starts.
    QCOMPARE(settledAgain.size(), 1);
    QCOMPARE(syncedAgain.size(), 0);
    browser = m_page->browser();
    QCOMPARE(browser->currentTab(), 1);
    // The bar, the current category and the selected list row are each checked, since restoring
    // the view's tab alone would leave them out of step. Qt::UserRole holds the id of a category.
    QCOMPARE(browser->tabBar()->currentValue().toString(), u"vod"_s);
    QCOMPARE(browser->currentCategory().id, movieCategory);
    QCOMPARE(browser->categoryList()->currentItem()->data(Qt::UserRole).toInt(), movieCategory);
}

void TstPlaylistPage::m3uOpenShowsCategoriesAndChannels()
{
    ApiClient::Playlist p;
    p.id = 2;
    p.publicId = u"m3u-1"_s;
    p.name = u"List"_s;
    p.url = m_panel->url(u"/player_api.php?username=user&password=s3cret"_s).toString();
    // Without API support the playlist is loaded as an M3U list, although it names the same panel.
    // The summary then has two rows and the first tab reads "Channels".
    p.apiSupport = false;
    m_page->startLoad(p, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
    QCOMPARE(summaryRowCount(), 2);
    // On a first load of a list no additions are marked and no details are offered.
    QVERIFY(m_page->summaryPane()->findChildren<QWidget *>(u"PlaylistSummaryAdded"_s).isEmpty());
    QVERIFY(!m_page->viewDetailsLink()->isVisibleTo(m_page));
    m_page->continueButton()->click();
    ovui::CategoryBrowserView *browser = m_page->browser();
    QCOMPARE(browser->tabBar()->count(), 4);
    QCOMPARE(browser->tabBar()->segment(0).label, u"Channels"_s);
    QVERIFY(browser->categoryList()->count() > 1);
}

void TstPlaylistPage::failedOpenThenTryAgain()
{
    QSignalSpy settled(m_page, &PlaylistDetailPage::loadSettled);
    QSignalSpy synced(m_page, &PlaylistDetailPage::syncStarted);
    // Set before the load so that the request for channels fails. By then the synchronisation has
    // started, which is what makes this an error without a settle.
    m_panel->setFault(u"get_live_streams"_s, PanelFault::ServerError);
    m_page->startLoad(panelPlaylist(), true);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Error, kWaitMs);
    // The synchronisation had started: the main window heard that, not a settle.
    QCOMPARE(synced.size(), 1);
    QCOMPARE(settled.size(), 0);
    QVERIFY(!m_page->errorMessage().isEmpty());
    QVERIFY(!m_page->technicalLabel()->text().contains(u"s3cret"_s));
    m_panel->clearOverrides();
    // The retry is a load of its own and announces its own synchronisation, hence 2 below. The
    // page has kept the playlist through the failure, so nothing is passed in again.
    m_page->retryButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
    QCOMPARE(synced.size(), 2);
    QCOMPARE(settled.size(), 0);
    QCOMPARE(m_page->playlist().publicId, u"panel-1"_s);
}

// Opening a new playlist: its file is made off the GUI thread, then the
// catalogue loads into it and the first list shows; when it cannot be made,
// the page says so and a retry opens it once it can.
void TstPlaylistPage::storeThatCannotBeMadeShowsTheError()
{
    {
        // The folder is blocked for the life of this object. The inner braces end it before the
        // retry, which then finds a folder it can write to.
        const BlockedFolder blocked(storage::PlaylistDb::playlistsFolder());
        QVERIFY(blocked.isBlocked());
        m_page->startLoad(panelPlaylist(), true);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Error, kWaitMs);
        QCOMPARE(m_page->errorMessage(), u"Could not open the local cache for this playlist."_s);
    }
    m_page->retryButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
    m_page->continueButton()->click();
    ovui::CategoryBrowserView *browser = m_page->browser();
    // The categories may arrive after the browser is shown, so the list is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(browser->categoryList()->count() > 1, kWaitMs);
    QVERIFY(browser->isVisible());
}

namespace {

// The panes of the browser's stack, in order, by class.
QStringList paneClasses(const ovui::CategoryBrowserView *browser)
{
    QStringList out;
    for (int i = 0; i < browser->paneStack()->count(); ++i)
        out << QString::fromLatin1(browser->paneStack()->widget(i)->metaObject()->className());
    return out;
}

// Every pre-warm part of a fresh page, as the window runs them a turn apart.
struct PrewarmParts {
    int browser = 0;
    int overlay = 0;
};

// Calls each part function until it returns false, which means that nothing is left to build, and
// counts the calls that did some work. The browser is finished before the first overlay is begun.
PrewarmParts runPrewarm(PlaylistDetailPage *page)
{
    PrewarmParts n;
    while (page->prewarmBrowserPart())
        ++n.browser;
    while (page->prewarmDetailOverlayPart())
        ++n.overlay;
    return n;
}

} // namespace

// The pre-warm builds the browser and the first detail overlay in several
// parts, and ends with what building them whole gives.
void TstPlaylistPage::prewarmRunsInShortParts()
{
    const PrewarmParts parts = runPrewarm(m_page);
    // Lower bounds, not exact numbers: the building must stay split up, but a further part does
    // not break the test.
    QVERIFY2(parts.browser >= 5, qPrintable(QString::number(parts.browser)));
    QVERIFY2(parts.overlay >= 3, qPrintable(QString::number(parts.overlay)));
    QVERIFY(!m_page->prewarmBrowserPart());
    QVERIFY(!m_page->prewarmDetailOverlayPart());

    // Declared before the page that it is the parent of. Locals are destroyed in reverse order, so
    // the page goes first and its parent does not try to delete an object on the stack.
    QWidget other;
    PlaylistDetailPage whole(nullptr, &other);
    // Builds in one call what the parts built step by step, the first detail overlay included.
    // This page is the measure for the comparisons below.
    whole.prepareBrowser();

    ovui::CategoryBrowserView *browser = m_page->browser();
    QVERIFY(browser->isBuilt());
    QCOMPARE(paneClasses(browser), paneClasses(whole.browser()));
    for (int tab = 0; tab <= 5; ++tab)
        QVERIFY2(browser->paneFor(tab), qPrintable(QString::number(tab)));
    QVERIFY(browser->guideDrawer());
    // Both players' cards are made: none is left for their first use.
    QVERIFY(browser->livePane()->inlinePlayer()->trackOverlay());
    QVERIFY(!browser->livePane()->inlinePlayer()->prepareNextCard());
    QCOMPARE(m_page->overlays().size(), 1);
    ovui::DetailPage *detail = m_page->overlays().first()->page;
    QVERIFY(detail->isBuilt());
    QVERIFY(detail->player() && detail->contentPanel()->seriesPanel());
    QVERIFY(!detail->player()->prepareNextCard());
    QCOMPARE(whole.overlays().size(), 1);
    // Equal numbers of child widgets show that the parts left nothing out and built nothing twice.
    QCOMPARE(detail->findChildren<QWidget *>().size(), whole.overlays().first()->page->findChildren<QWidget *>().size());
}

// The two numbers say how many parts run before the call is made. 99 stands for "to the end",
// since the loops in the test stop as soon as a part reports that nothing is left.
void TstPlaylistPage::callDuringPrewarmFindsItWhole_data()
{
    QTest::addColumn<int>("browserParts");
    QTest::addColumn<int>("overlayParts");
    QTest::addColumn<QString>("call");
    QTest::newRow("open, browser shell only") << 1 << 0 << u"open"_s;
    QTest::newRow("open, browser half built") << 4 << 0 << u"open"_s;
    QTest::newRow("open, overlay page half built") << 99 << 2 << u"open"_s;
    QTest::newRow("browser, live pane without its cards") << 2 << 0 << u"browser"_s;
    QTest::newRow("reset, browser half built") << 5 << 0 << u"reset"_s;
    QTest::newRow("overlay, page half built") << 99 << 1 << u"overlay"_s;
    QTest::newRow("overlay, cards half made") << 99 << 5 << u"overlay"_s;
}

// A call of the page while the pre-warm is part way finds, or builds at
// once, what it needs; the pre-warm then has nothing left.
void TstPlaylistPage::callDuringPrewarmFindsItWhole()
{
    QFETCH(int, browserParts);
    QFETCH(int, overlayParts);
    QFETCH(QString, call);
    // The body is empty because the work is done in the condition. The count is tested first, so 0
    // runs no part at all.
    for (int i = 0; i < browserParts && m_page->prewarmBrowserPart(); ++i) {
    }
    for (int i = 0; i < overlayParts && m_page->prewarmDetailOverlayPart(); ++i) {
    }

    if (call == u"open"_s) {
        m_page->startLoad(panelPlaylist(), true);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
        m_page->continueButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_page->browser()->categoryList()->count() > 1, kWaitMs);
        QVERIFY(m_page->browser()->isVisible());
    } else if (call == u"browser"_s) {
        ovui::CategoryBrowserView *browser = m_page->browser();
        QVERIFY(browser->isBuilt());
        QVERIFY(browser->livePane() && browser->gridPane(1) && browser->historyView() && browser->parentalGate());
    } else if (call == u"reset"_s) {
        // The reset comes in the middle of the building; the browser asked for afterwards must
        // still be complete.
        m_page->reset();
        QVERIFY(m_page->browser()->isBuilt());
    } else {
        PlaylistDetailPage::DetailOverlay *overlay = m_page->acquireOverlay();
        QVERIFY(overlay && overlay->page);
        // The overlay begun by the pre-warm is the one handed out. A second one would make this 2.
        QCOMPARE(m_page->overlays().size(), 1);
        QVERIFY(overlay->page->isBuilt());
        player::Player *p = overlay->page->player();
        QVERIFY(p);
        QVERIFY(p->streamInfoOverlay() && p->videoSettingsOverlay() && p->trackOverlay());
    }
    QVERIFY(m_page->browser()->isBuilt());
    // The call finished the building itself, so a pre-warm that goes on afterwards must find
    // nothing to do and not build a pane twice.
    QVERIFY(!m_page->prewarmBrowserPart());
}

// An update that fails over a stored catalogue opens the browser on it with
// a notice saying what failed and when the catalogue was saved; Try again
// there runs the update.
void TstPlaylistPage::failedUpdateOpensOnTheSavedCatalogue()
{
    m_page->prepareBrowser();
    m_page->startLoad(panelPlaylist(), true);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
    m_page->continueButton()->click();
    QWidget *notice = m_page->updateNotice();
    QVERIFY(notice->isHidden());
    iptv::playlist_settings::CacheSettings cache;
    // Without this setting the second open would use the stored catalogue without an update, as in
    // xtreamOpenThroughSummaryAndReopenWhereLeft(), and the fault below would not be met.
    cache.refreshOnEveryOpen = true;
    iptv::playlist_settings::saveCache(u"panel-1"_s, cache);
    m_panel->setFault(u"get_vod_streams"_s, PanelFault::InternalError);

    m_page->reset();
    m_page->startLoad(panelPlaylist(), true);
    // The notice is the sign that the update has failed. The state is compared after it: Browsing
    // and not Error, because there is a stored catalogue to show.
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), kWaitMs);
    QCOMPARE(m_page->state(), State::Browsing);
    QCOMPARE(m_page->currentPane(), m_page->browser());
    QTRY_VERIFY_WITH_TIMEOUT(m_page->browser()->categoryList()->count() > 1, kWaitMs);
    auto *message = notice->findChild<QLabel *>(u"PlaylistUpdateNoticeMessage"_s);
    auto *saved = notice->findChild<QLabel *>(u"PlaylistUpdateNoticeSaved"_s);
    QVERIFY2(message->text().contains(u"HTTP 500"_s), qPrintable(message->text()));
    // The message can hold text from the server, so it must not be read as markup.
    QCOMPARE(message->textFormat(), Qt::PlainText);
    QVERIFY2(saved->text().startsWith(u"Showing the catalogue saved on "_s), qPrintable(saved->text()));
    // The tooltip must keep the password out as well.
    QVERIFY(!message->toolTip().contains(u"s3cret"_s));
    QVERIFY(!m_env->saveScreenshot(m_window.get(), u"browse_page_update_failed"_s).isEmpty());

    m_panel->clearOverrides();
    notice->findChild<QPushButton *>(u"PlaylistUpdateNoticeRetry"_s)->click();
    // The notice goes with the click itself, before the new update has an answer.
    QVERIFY(notice->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
}

void TstPlaylistPage::reopenedLiveShowsNoPlayerUntilAChannelIsChosen_data()
{
    QTest::addColumn<bool>("savedCopy");
    QTest::newRow("the same playlist on its saved catalogue") << true;
    QTest::newRow("another playlist") << false;
}

// A channel played before the page was left: the next opening starts on
// "Select a channel" with no player beside it, and a channel chosen plays.
void TstPlaylistPage::reopenedLiveShowsNoPlayerUntilAChannelIsChosen()
{
    QFETCH(bool, savedCopy);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto playFirstChannel = [this] {
        ovui::LivePane *pane = m_page->browser()->livePane();
        QTRY_VERIFY_WITH_TIMEOUT(pane->list()->count() > 0, kWaitMs);
        // Emits the list's own signal, as activating the first channel would. The helper waits for
        // the list to fill first, since item(0) needs an entry.
        emit pane->list()->itemActivated(pane->list()->item(0));
        QTRY_VERIFY_WITH_TIMEOUT(pane->inlinePlayer()->isVisible(), kWaitMs);
        QVERIFY(pane->titleLabel()->text() != u"Select a channel"_s);
    };
    m_page->prepareBrowser();
    m_page->startLoad(panelPlaylist(), true);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
    m_page->continueButton()->click();
    QCOMPARE(m_page->browser()->currentTab(), 0);
    playFirstChannel();

    m_page->reset();
    if (savedCopy) {
        iptv::playlist_settings::CacheSettings cache;
        cache.refreshOnEveryOpen = true;
        iptv::playlist_settings::saveCache(u"panel-1"_s, cache);
        // The update has to fail, so that the same playlist opens straight on its saved catalogue,
        // with the notice and without a summary.
        m_panel->setFault(u"get_vod_streams"_s, PanelFault::InternalError);
        m_page->startLoad(panelPlaylist(), true);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->updateNotice()->isVisible(), kWaitMs);
    } else {
        // A different public id gives this playlist a cache file of its own, so it opens through a
        // summary and cannot use the first one's catalogue.
        ApiClient::Playlist other;
        other.id = 2;
        other.publicId = u"m3u-1"_s;
        other.name = u"List"_s;
        other.url = m_panel->url(u"/player_api.php?username=user&password=s3cret"_s).toString();
        m_page->startLoad(other, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
        m_page->continueButton()->click();
    }
    QCOMPARE(m_page->state(), State::Browsing);
    ovui::LivePane *pane = m_page->browser()->livePane();
    // Waits until channels are listed, so that the missing player is not simply due to a list that
    // is still empty.
    QTRY_VERIFY_WITH_TIMEOUT(pane->list()->count() > 0, kWaitMs);
    QCOMPARE(pane->titleLabel()->text(), u"Select a channel"_s);
    QVERIFY(!pane->inlinePlayer()->isVisible());
    // Played a second time to show that the player was put away by the reset and can still be
    // used.
    playFirstChannel();
}

void TstPlaylistPage::screenshots()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const char *key : {"light", "dark"}) {
        theme::setThemeKey(QString::fromLatin1(key));
        QCoreApplication::processEvents();
        const QString k = QString::fromLatin1(key);
        emit m_page->session()->loadStarted();
        emit m_page->session()->syncProgress(u"Movies"_s, 1234, 5000);
        QVERIFY(!m_env->saveScreenshot(m_window.get(), u"browse_page_loading_"_s + k).isEmpty());
        emit m_page->session()->failed(u"The server did not answer in time."_s,
                                       u"GET http://panel.example:8080/player_api.php?username=bob&password=pw: timeout"_s);
        QVERIFY(!m_env->saveScreenshot(m_window.get(), u"browse_page_error_"_s + k).isEmpty());
        storage::SyncContentDiff diff;
        diff.live = changes(12, 3);
        diff.movies = changes(140, 0);
        diff.series = changes(0, 2);
        // The totals agree with the diff: 1000 + 12 - 3 = 1009 channels, 5000 + 140 = 5140 movies
        // and 300 - 2 = 298 series.
        emit m_page->session()->finished(counts(1000, 5000, 300), counts(1009, 5140, 298), diff, 8421, true, u"x"_s);
        // Two badges and a four-digit total fit; no total is cut.
        QCoreApplication::processEvents();
        // A label narrower than its size hint would cut its text, so the width is measured in both
        // themes before the picture is taken.
        for (const QLabel *total : m_page->summaryPane()->findChildren<QLabel *>(u"PlaylistSummaryTotal"_s))
            QVERIFY2(total->width() >= total->sizeHint().width(), qPrintable(total->text()));
        QVERIFY(!m_env->saveScreenshot(m_window.get(), u"browse_page_summary_"_s + k).isEmpty());
    }
    // The theme is shared by the process, so the light one is put back after the dark round.
    theme::setThemeKey(u"light"_s);
}

QTEST_MAIN(TstPlaylistPage)
#include "tst_playlistpage.moc"

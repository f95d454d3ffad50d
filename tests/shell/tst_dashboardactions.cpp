/*
 * Runs the dashboard page's add, edit and delete flows against a local account service and checks
 * what the user sees and what the server receives. Each test starts the shared fixture with its
 * own playlists, waits for the list, then triggers a flow by a button click or by emitting a
 * carousel signal. A responder for the dialog has to exist before the trigger, because the tests
 * check that it answered as soon as the trigger returns. Request counts taken before the trigger
 * show whether a flow reloaded the list, and how often.
 */
#include "dashboardfixture.h"

#include "ovui/kit/button.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toast.h"
#include "player/playertimers.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "shell/playlistformdialog.h"
#include "support/layerresponder.h"
#include "support/logcapture.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

using namespace orvanto::test;
using ovui::PlaylistFormDialog;

class TestDashboardActions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void addShowsToastAndReloadsOnce();
    void addCancelledShowsNothing();
    void editReloadsOnlyAfterASave_data();
    void editReloadsOnlyAfterASave();
    void deleteOutcomes_data();
    void deleteOutcomes();
    void deleteQuestionShowsTheNameLiterally();
    void deletingTheLastShowsTheEmptyView();
    void offlineRefusesTheThreeFlows();
    void staleIdDoesNothing();

private:
    // List requests (GET) so far.
    [[nodiscard]] int lists();
    // Texts of the toasts that are still children of the page, at any depth. A destroyed toast
    // drops out, so tests read this right after the flow.
    [[nodiscard]] QStringList toasts() const;
    // Null when the index is out of range, so callers that dereference it must know the card is
    // there.
    [[nodiscard]] ovui::PlaylistCard *card(int index) const { return m_fx.page->carousel()->cards().value(index); }

    DashboardFixture m_fx;
};

void TestDashboardActions::initTestCase()
{
    // A skip in initTestCase skips every test function of the class, so none runs on a fixture
    // that is not ready.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    // The scale is global to the process; cleanupTestCase sets it back to 1.
    player::setTimerScaleForTests(0.01);
}

void TestDashboardActions::cleanupTestCase()
{
    player::setTimerScaleForTests(1);
}

int TestDashboardActions::lists()
{
    int n = 0;
    // Filtered by method so that a write to the same path is not counted as a reload.
    for (const HttpRequest &r : m_fx.account.service.server().requestsTo("/v1/playlists"))
        n += r.method == "GET" ? 1 : 0;
    return n;
}

QStringList TestDashboardActions::toasts() const
{
    QStringList out;
    for (const ovui::Toast *t : m_fx.page->findChildren<ovui::Toast *>())
        out.append(t->text());
    return out;
}

void TestDashboardActions::addShowsToastAndReloadsOnce()
{
    m_fx.start({panelPlaylist("First", "https://example.com/1.m3u")});
    QVERIFY(m_fx.list());
    // Taken after the first listing, so that only the reload after the add makes the difference.
    const int before = lists();
    // A failed QVERIFY in here leaves only the lambda, but Qt Test still records the test as
    // failed.
    LayerResponder fill(m_fx.window.get(), [](ovui::LayerWidget *layer) {
        auto *form = qobject_cast<PlaylistFormDialog *>(layer);
        QVERIFY(form);
        QCOMPARE(form->mode(), int(PlaylistFormDialog::Add));
        form->nameField()->setText("Bedroom");
        form->addressField()->setText("https://example.com/bedroom.m3u");
        form->saveButton()->click();
    }, "PlaylistFormDialog");
    m_fx.page->addButton()->click();
    QVERIFY(fill.answered());
    QCOMPARE(toasts(), QStringList{"\"Bedroom\" has been added to your list."});
    // The toast is already there, but the new list needs a round trip to the server: one playlist
    // at the start plus the added one makes 2.
    QTRY_COMPARE_WITH_TIMEOUT(m_fx.page->playlists().size(), 2, 10000);
    // Exactly one GET more; a second reload for the same add would fail here.
    QCOMPARE(lists(), before + 1);
    QCOMPARE(card(1)->playlist().name, QStringLiteral("Bedroom"));
    QTRY_COMPARE(m_fx.page->fabAngle(), 0.0);
    m_fx.screenshot("dashboard-added");
}

void TestDashboardActions::addCancelledShowsNothing()
{
    m_fx.start({panelPlaylist("First", "https://example.com/1.m3u")});
    QVERIFY(m_fx.list());
    // Counts every request, not just listings: a cancelled add must send nothing at all.
    const int before = m_fx.account.service.server().requestCount();
    LogCapture log;
    LayerResponder cancel(m_fx.window.get(), LayerResponder::closeWith(0), "PlaylistFormDialog");
    m_fx.page->addButton()->click();
    QVERIFY(cancel.answered());
    QVERIFY(toasts().isEmpty());
    QVERIFY(log.messages("ui").contains("add playlist cancelled"));
    QTRY_COMPARE(m_fx.page->fabAngle(), 0.0);
    QCOMPARE(m_fx.account.service.server().requestCount(), before);
}

void TestDashboardActions::editReloadsOnlyAfterASave_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("renamed") << true;
    QTest::newRow("closed unsaved") << false;
}

void TestDashboardActions::editReloadsOnlyAfterASave()
{
    QFETCH(bool, rename);
    m_fx.start({panelPlaylist("Kitchen", "https://example.com/k.m3u")});
    QVERIFY(m_fx.list());
    // The count before the edit; a rename adds one GET, closing unsaved adds none.
    const int before = lists();
    const int id = m_fx.page->playlists().value(0).id;
    LayerResponder answer(m_fx.window.get(), [rename](ovui::LayerWidget *layer) {
        auto *form = qobject_cast<PlaylistFormDialog *>(layer);
        QVERIFY(form);
        QCOMPARE(form->nameField()->text(), QStringLiteral("Kitchen"));
        if (!rename) {
            form->reject();
            return;
        }
        form->nameField()->setText("Kitchen TV");
        form->saveButton()->click();
    }, "PlaylistFormDialog");
    // Emitting the carousel's signal starts the flow without going through a card's own controls.
    emit m_fx.page->carousel()->editRequested(id);
    QVERIFY(answer.answered());
    if (rename) {
        // Checked before any waiting, since the carousel is locked only from the save until the
        // reloaded list is in.
        QVERIFY(!m_fx.page->carousel()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.page->playlists().value(0).name, QStringLiteral("Kitchen TV"), 10000);
        QTRY_VERIFY(m_fx.page->carousel()->isEnabled());
    }
    QCOMPARE(lists(), before + (rename ? 1 : 0));
}

void TestDashboardActions::deleteOutcomes_data()
{
    QTest::addColumn<int>("answer"); // 1 Yes, 0 No
    QTest::addColumn<bool>("serviceFails");
    QTest::addColumn<bool>("removed");
    // The "refused" row answers Yes as well, but the service fails, so the playlist has to stay.
    QTest::newRow("confirmed") << 1 << false << true;
    QTest::newRow("cancelled") << 0 << false << false;
    QTest::newRow("refused") << 1 << true << false;
}

void TestDashboardActions::deleteOutcomes()
{
    QFETCH(int, answer);
    QFETCH(bool, serviceFails);
    QFETCH(bool, removed);
    m_fx.start({panelPlaylist("One", "https://example.com/1.m3u"), panelPlaylist("Two", "https://example.com/2.m3u")});
    QVERIFY(m_fx.list());
    // A copy, because the page's own entry is gone by the time its publicId is compared below.
    const ApiClient::Playlist target = m_fx.page->playlists().value(0);
    QSignalSpy orphaned(m_fx.page.get(), &DashboardPage::playlistCacheOrphaned);
    QSignalSpy deleted(m_fx.api.get(), &ApiClient::playlistDeleted);
    QSignalSpy failed(m_fx.api.get(), &ApiClient::playlistDeleteFailed);
    // Set only after the listing, which would otherwise fail too.
    if (serviceFails)
        m_fx.account.service.setMode(AccountServiceMode::ServerError);
    LayerResponder question(m_fx.window.get(), LayerResponder::closeWith(answer), "MessageDialog");
    emit m_fx.page->carousel()->deleteRequested(target.id);
    QVERIFY(question.answered());
    QCOMPARE(question.seen().title, QStringLiteral("Delete playlist"));
    QCOMPARE(question.seen().kind, int(ovui::MessageDialog::Warning));
    // After No the card is not marked as deleting and the service still holds both playlists.
    if (answer == 0) {
        QVERIFY(!card(0)->isDeleting());
        QCOMPARE(m_fx.account.service.playlists(m_fx.userId).size(), 2);
        return;
    }
    QVERIFY(card(0)->isDeleting());
    if (serviceFails) {
        // In place before the event loop runs again, so it is there when the failure opens the
        // error dialog.
        LayerResponder error(m_fx.window.get(), LayerResponder::closeWith(1), "MessageDialog");
        QTRY_VERIFY_WITH_TIMEOUT(error.answered(), 10000);
        QCOMPARE(error.seen().title, QStringLiteral("Delete failed"));
        QCOMPARE(failed.size(), 1);
        // A refused delete gives the card back: no deleting mark, both playlists listed, no cache
        // reported as orphaned.
        QVERIFY(!card(0)->isDeleting());
        QCOMPARE(m_fx.page->playlists().size(), 2);
        QCOMPARE(orphaned.size(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, 10000);
    // Only the "confirmed" row gets this far, so 2 - 1 = 1 playlist is left, and "Two" moves up to
    // index 0.
    QCOMPARE(m_fx.page->playlists().size(), removed ? 1 : 2);
    QCOMPARE(m_fx.page->carousel()->cards().size(), 1);
    QCOMPARE(card(0)->playlist().name, QStringLiteral("Two"));
    // The page announces the removed playlist's cache once, by publicId, and only after the
    // service has confirmed the delete.
    QCOMPARE(orphaned.size(), 1);
    QCOMPARE(orphaned.at(0).at(0).toString(), target.publicId);
    QCOMPARE(m_fx.account.service.playlists(m_fx.userId).size(), 1);
}

void TestDashboardActions::deleteQuestionShowsTheNameLiterally()
{
    m_fx.start({panelPlaylist("Tom & <i>Jerry</i>", "https://example.com/1.m3u")});
    QVERIFY(m_fx.list());
    LayerResponder question(m_fx.window.get(), [](ovui::LayerWidget *layer) {
        auto *dialog = qobject_cast<ovui::MessageDialog *>(layer);
        QVERIFY(dialog);
        // The label renders rich text, so the name has to be escaped or its tags would act as
        // markup: "&" becomes "&amp;" and "<i>" becomes "&lt;i&gt;". Only the <b> and <br> of the
        // question itself may stay tags.
        QCOMPARE(dialog->messageLabel()->textFormat(), Qt::RichText);
        layer->done(0);
    }, "MessageDialog");
    emit m_fx.page->carousel()->deleteRequested(m_fx.page->playlists().value(0).id);
    QVERIFY(question.answered());
    QCOMPARE(question.seen().text, QStringLiteral("Are you sure you want to delete <b>Tom &amp; &lt;i&gt;Jerry&lt;/i&gt;</b>?"
                                                  "<br>This will remove the playlist and its local cache."));
}

void TestDashboardActions::deletingTheLastShowsTheEmptyView()
{
    m_fx.start({panelPlaylist("Only", "https://example.com/1.m3u")});
    QVERIFY(m_fx.list());
    // Created after the listing, so it counts only what the deletion emits.
    QSignalSpy empty(m_fx.page.get(), &DashboardPage::playlistListEmptyDetected);
    LayerResponder question(m_fx.window.get(), LayerResponder::closeWith(1), "MessageDialog");
    emit m_fx.page->carousel()->deleteRequested(m_fx.page->playlists().value(0).id);
    QVERIFY(question.answered());
    QTRY_COMPARE_WITH_TIMEOUT(empty.size(), 1, 10000);
    QVERIFY(m_fx.page->emptyView()->isVisible());
    m_fx.screenshot("dashboard-deleted-last");
}

void TestDashboardActions::offlineRefusesTheThreeFlows()
{
    m_fx.start({panelPlaylist("One", "https://example.com/1.m3u", "lock")});
    QVERIFY(m_fx.list());
    // Switched on after the listing, because a successful listing ends offline mode.
    app::OfflineMode::instance()->setEnabled(true);
    const ApiClient::Playlist p = m_fx.page->playlists().value(0);
    const int before = m_fx.account.service.server().requestCount();
    ovui::LayerHost *host = ovui::LayerHost::forWindow(m_fx.window.get());
    // The add flow is invoked by slot name since the add button is hidden offline. Page and test
    // share a thread, so the call is direct and its toast can be checked at once.
    const std::function<void()> flows[] = {
        [&] { QMetaObject::invokeMethod(m_fx.page.get(), "onAddPlaylist"); },
        [&] { emit m_fx.page->carousel()->editRequested(p.id); },
        [&] { emit m_fx.page->carousel()->deleteRequested(p.id); },
    };
    int shown = 0;
    for (const auto &flow : flows) {
        flow();
        QVERIFY(!host->topLayer()); // not even the lock password prompt
        // The toasts pile up, so the count goes 1, 2, 3 and last() is the one from this flow.
        QCOMPARE(toasts().size(), ++shown);
        QCOMPARE(toasts().last(), QStringLiteral("Not available in offline mode."));
    }
    // Actions on the local cache and settings still pass through the page offline, each forwarded
    // once with id and publicId.
    QSignalSpy reload(m_fx.page.get(), &DashboardPage::reloadCacheRequested);
    QSignalSpy cache(m_fx.page.get(), &DashboardPage::deleteCacheRequested);
    QSignalSpy settings(m_fx.page.get(), &DashboardPage::deleteSettingsRequested);
    emit m_fx.page->carousel()->reloadCacheRequested(p.id, p.publicId);
    emit m_fx.page->carousel()->deleteCacheRequested(p.id, p.publicId);
    emit m_fx.page->carousel()->deleteSettingsRequested(p.id, p.publicId);
    QCOMPARE(reload.size(), 1);
    QCOMPARE(cache.size(), 1);
    QCOMPARE(settings.size(), 1);
    QCOMPARE(cache.at(0).at(1).toString(), p.publicId);
    // Neither the three refused flows nor the three local actions reached the server.
    QCOMPARE(m_fx.account.service.server().requestCount(), before);
    // The offline switch is a process-wide instance, so it must not stay on for the next test.
    app::OfflineMode::instance()->setEnabled(false);
}

void TestDashboardActions::staleIdDoesNothing()
{
    m_fx.start({panelPlaylist("One", "https://example.com/1.m3u")});
    QVERIFY(m_fx.list());
    ovui::LayerHost *host = ovui::LayerHost::forWindow(m_fx.window.get());
    // An id that is not in the list, as when a playlist has gone since its card was used: no
    // dialog opens and no toast appears.
    emit m_fx.page->carousel()->editRequested(999999);
    emit m_fx.page->carousel()->deleteRequested(999999);
    QVERIFY(!host->topLayer());
    QVERIFY(toasts().isEmpty());
}

// The class with Q_OBJECT lives in this .cpp, so the moc output has to be included below it.
QTEST_MAIN(TestDashboardActions)
#include "tst_dashboardactions.moc"

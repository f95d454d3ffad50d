/*
 * Exercises the form that adds and edits playlists and the generator that builds an address for
 * it, against a test service whose received requests can be counted and read. The save tests
 * present a form, fill it, press Save and look separately at the finished signal, at saved() and
 * at the requests. The API switch takes its own path: it is stored in the local settings under the
 * playlist's public id and is not sent in the add request. Dialogs opened on top of the form are
 * answered by a LayerResponder, which has to exist before the click that opens them.
 */
#include "dashboardfixture.h"

#include "ovui/kit/button.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toggleswitch.h"
#include "player/playertimers.h"
#include "settings/playlistsettings.h"
#include "shell/m3ugeneratordialog.h"
#include "shell/playlistformdialog.h"
#include "support/layerresponder.h"
#include "support/logcapture.h"

#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace orvanto::test;
using ovui::M3uGeneratorDialog;
using ovui::PlaylistFormDialog;

class TestPlaylistForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportAddress_data();
    void exportAddress();
    void encodedCredentialsReachTheProviderCheck();
    void generatorChecksFieldsInOrder();
    void generatorFillsTheForm();
    void apiCardFollowsTheAddress();
    void emptyFieldsBlockTheSave();
    void addSendsTheFixedGuideValues();
    void editWithoutChangesSendsNothing();
    void editOfTheSwitchOnlyWritesTheSetting();
    void answerForAnotherPlaylistIsIgnored();
    void validationDetailsOnTwoLinesThenRetry();
    void screenshots_data();
    void screenshots();

private:
    // A form on the fixture's window, presented without blocking.
    std::unique_ptr<PlaylistFormDialog> present(int mode);
    [[nodiscard]] QList<QJsonObject> bodies(const QByteArray &method);

    // Shared by all tests of the class, so a test compares request counts with a figure taken at
    // its own start and not with zero.
    DashboardFixture m_fx;
};

void TestPlaylistForm::initTestCase()
{
    // Skipping in initTestCase() skips every test of the class, with the fixture's reason as the
    // message.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    // The form's close and status waits come down to a few milliseconds.
    player::setTimerScaleForTests(0.01);
}

void TestPlaylistForm::cleanupTestCase()
{
    // The scale is a global setting, so it goes back to real time at the end.
    player::setTimerScaleForTests(1);
}

// The caller owns the form although the window is its parent. The unique_ptr deletes it when the
// test ends, and a deleted QObject leaves its parent's child list, so the window does not delete
// it again. The form is already on show when it is returned; tests in Edit mode call
// loadPlaylist() afterwards.
std::unique_ptr<PlaylistFormDialog> TestPlaylistForm::present(int mode)
{
    auto form = std::make_unique<PlaylistFormDialog>(m_fx.api.get(), m_fx.window.get());
    form->setMode(mode);
    ovui::LayerHost::forWindow(m_fx.window.get())->present(form.get());
    return form;
}

// Gives the JSON bodies of the playlist requests the service has received, in the order the server
// lists them. Rejected requests are included, so the size counts attempts and not successes.
QList<QJsonObject> TestPlaylistForm::bodies(const QByteArray &method)
{
    QList<QJsonObject> out;
    for (const HttpRequest &r : m_fx.account.service.server().requests()) {
        // The prefix matches the collection as well as a single playlist below it. A body that is
        // not a JSON object still adds an entry, an empty one.
        if (r.method == method && r.path.startsWith(QLatin1String("/v1/playlists")))
            out.append(QJsonDocument::fromJson(r.body).object());
    }
    return out;
}

void TestPlaylistForm::exportAddress_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    // In the rows below + binds tighter than <<, so the tail is joined to the expected address and
    // does not become a column of its own.
    const QString tail = QStringLiteral("&type=m3u_plus&output=ts");
    QTest::newRow("plain") << "http://panel.test:8080" << "u" << "p"
                           << "http://panel.test:8080/get.php?username=u&password=p" + tail;
    QTest::newRow("every trailing slash goes") << "http://panel.test:8080///" << "u" << "p"
                                               << "http://panel.test:8080/get.php?username=u&password=p" + tail;
    QTest::newRow("no scheme gets http") << "panel.test:8080" << "u" << "p"
                                         << "http://panel.test:8080/get.php?username=u&password=p" + tail;
    QTest::newRow("https kept") << "https://panel.test" << "u" << "p"
                                << "https://panel.test/get.php?username=u&password=p" + tail;
    QTest::newRow("blanks around dropped, inside kept")
        << "  http://panel.test  " << " john smith " << " p w " << "http://panel.test/get.php?username=john%20smith&password=p%20w" + tail;
    // The percent sign itself is encoded, so %1 becomes %251. If the text were put into a template
    // unencoded, a later arg() call could take it for a placeholder.
    QTest::newRow("a placeholder in the name is literal") << "http://s" << "%1" << "%2"
                                                         << "http://s/get.php?username=%251&password=%252" + tail;
    // Left bare, & would start a new query field, # would end the query, and + is read as a blank
    // by many servers.
    QTest::newRow("query characters survive") << "http://s" << "a&b#c" << "x+y=z?"
                                             << "http://s/get.php?username=a%26b%23c&password=x%2By%3Dz%3F" + tail;
    // Each letter becomes its two UTF-8 bytes: ö is C3 B6 and ü is C3 BC.
    QTest::newRow("non-ASCII as UTF-8") << "http://s" << "jörg" << "ü" << "http://s/get.php?username=j%C3%B6rg&password=%C3%BC" + tail;
    // Stripping the trailing slashes leaves no server, and without one the result is an empty
    // address and not a broken one.
    QTest::newRow("slashes only") << "///" << "u" << "p" << "";
    // Blanks alone count as no user, since the name is trimmed before it is checked.
    QTest::newRow("no user") << "http://s" << "  " << "p" << "";
    QTest::newRow("no password") << "http://s" << "u" << "" << "";
}

void TestPlaylistForm::exportAddress()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    // Not presented on a window: url() works from the fields alone.
    M3uGeneratorDialog dialog;
    dialog.serverField()->setText(server);
    dialog.userField()->setText(user);
    dialog.passwordField()->setText(password);
    QCOMPARE(dialog.url(), expected);
}

// The dashboard reads the credentials back fully decoded: what the user typed
// is what the panel gets.
void TestPlaylistForm::encodedCredentialsReachTheProviderCheck()
{
    // Pairs that come back changed if a step is left out or done twice. "&password=evil" must not
    // turn into a second password field, "p+q" must keep its plus, and "%41" decoded twice would
    // become "A".
    const struct {
        const char *user;
        const char *password;
    } cases[] = {{"a&b", "x#y"}, {"100% sure", "p+q"}, {"u", "&password=evil"}, {"%41", "a b+c"}};
    for (const auto &c : cases) {
        ApiClient::Playlist p;
        p.url = M3uGeneratorDialog::exportUrl("http://panel.test:8080", QString::fromUtf8(c.user),
                                              QString::fromUtf8(c.password));
        const xtreamcodes::ClientConfig config = DashboardPage::providerCheckConfig(p);
        QCOMPARE(config.username, QString::fromUtf8(c.user));
        QCOMPARE(config.password, QString::fromUtf8(c.password));
        // The check wants scheme and host apart from the port, so the address is split: 8080 moves
        // into its own string.
        QCOMPARE(config.baseUrl, QStringLiteral("http://panel.test"));
        QCOMPARE(config.port, QStringLiteral("8080"));
    }
}

void TestPlaylistForm::generatorChecksFieldsInOrder()
{
    m_fx.start();
    M3uGeneratorDialog dialog(m_fx.window.get());
    QSignalSpy finished(&dialog, &ovui::LayerWidget::finished);
    ovui::LayerHost::forWindow(m_fx.window.get())->present(&dialog);
    // With all three fields empty only the first one is marked; the check stops at the first gap.
    dialog.okButton()->click();
    QVERIFY(dialog.serverField()->hasError());
    QCOMPARE(dialog.serverField()->messageLabel()->text(), QStringLiteral("Enter the server URL."));
    QVERIFY(!dialog.userField()->hasError());
    QVERIFY(!dialog.passwordField()->hasError());

    QTest::keyClicks(dialog.serverField()->lineEdit(), "http://s");
    QVERIFY(!dialog.serverField()->hasError()); // cleared by typing
    dialog.okButton()->click();
    QCOMPARE(dialog.userField()->messageLabel()->text(), QStringLiteral("Enter the username."));
    QVERIFY(!dialog.passwordField()->hasError());

    dialog.userField()->setText("u");
    // Return in the password field works like the OK button, here with the password still missing.
    QTest::keyClick(dialog.passwordField()->lineEdit(), Qt::Key_Return);
    QCOMPARE(dialog.passwordField()->messageLabel()->text(), QStringLiteral("Enter the password."));
    // None of the three failed attempts may have closed the dialog.
    QCOMPARE(finished.size(), 0);

    QTest::keyClicks(dialog.passwordField()->lineEdit(), "p");
    QTest::keyClick(dialog.passwordField()->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE(finished.size(), 1);
    // The result 1 stands for acceptance; the form relies on it to tell OK from Cancel.
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
}

void TestPlaylistForm::generatorFillsTheForm()
{
    m_fx.start();
    auto form = present(PlaylistFormDialog::Add);
    form->addressField()->setText("https://old.example/list.m3u");

    // Makes a responder that fills in the generator and presses OK. The user and password stay the
    // same, so the outcome depends on the server text alone. The inner lambda keeps just the
    // pointer, which is enough for string literals.
    const auto fill = [](const char *server) {
        return [server](ovui::LayerWidget *layer) {
            auto *g = qobject_cast<M3uGeneratorDialog *>(layer);
            QVERIFY(g);
            g->serverField()->setText(server);
            g->userField()->setText("u");
            g->passwordField()->setText("p w");
            g->okButton()->click();
        };
    };
    {
        // Cancel after typing keeps the address.
        LayerResponder cancel(m_fx.window.get(), [](ovui::LayerWidget *layer) {
            static_cast<M3uGeneratorDialog *>(layer)->serverField()->setText("http://x");
            static_cast<M3uGeneratorDialog *>(layer)->cancelButton()->click();
        }, "M3uGeneratorDialog");
        // click() returns only after the generator has been answered, which is why answered() can
        // be checked on the next line without waiting.
        form->generateButton()->click();
        QVERIFY(cancel.answered());
        QCOMPARE(form->addressField()->text(), QStringLiteral("https://old.example/list.m3u"));
    }
    {
        // A server of slashes passes the check but gives no address.
        LayerResponder slashes(m_fx.window.get(), fill("///"), "M3uGeneratorDialog");
        form->generateButton()->click();
        QVERIFY(slashes.answered());
        QCOMPARE(form->addressField()->text(), QStringLiteral("https://old.example/list.m3u"));
        // The switch stays off as well, since the address field never received an export address.
        QVERIFY(!form->apiSwitch()->isChecked());
    }
    {
        LayerResponder ok(m_fx.window.get(), fill("http://panel.test:8080/"), "M3uGeneratorDialog");
        form->generateButton()->click();
        QVERIFY(ok.answered());
        // The trailing slash is gone and the blank in "p w" is encoded as %20.
        QCOMPARE(form->addressField()->text(),
                 QStringLiteral("http://panel.test:8080/get.php?username=u&password=p%20w&type=m3u_plus&output=ts"));
        // An export address enables the card and turns the switch on without further action by the
        // user.
        QVERIFY(form->apiSwitch()->isChecked());
        QVERIFY(form->apiCard()->isEnabled());
    }
    {
        // A server typed without a scheme: the generator shows the one it
        // adds, and the address it builds names the panel's host.
        QString shown;
        LayerResponder bare(m_fx.window.get(), [&shown](ovui::LayerWidget *layer) {
            auto *g = qobject_cast<M3uGeneratorDialog *>(layer);
            QVERIFY(g);
            g->serverField()->setText(" panel.test:8080 ");
            g->userField()->setText("u");
            g->passwordField()->setText("p");
            g->okButton()->click();
            // Read inside the responder, while the generator still exists; the form only receives
            // the finished address.
            shown = g->serverField()->text();
        }, "M3uGeneratorDialog");
        form->generateButton()->click();
        QVERIFY(bare.answered());
        QCOMPARE(shown, QStringLiteral("http://panel.test:8080"));
        ApiClient::Playlist p;
        p.url = form->addressField()->text();
        // Without the added scheme "panel.test:8080" would parse with "panel.test" as the scheme
        // and no host at all.
        const xtreamcodes::ClientConfig config = DashboardPage::providerCheckConfig(p);
        QCOMPARE(config.baseUrl, QStringLiteral("http://panel.test"));
        QCOMPARE(config.port, QStringLiteral("8080"));
    }
}

// Walks one form through a series of addresses, where each step builds on the state the last one
// left. The switch turns on by itself when an export address appears, stays off if the user turned
// it off while the address remains one, and turns on again once the address has been something
// else in between.
void TestPlaylistForm::apiCardFollowsTheAddress()
{
    m_fx.start();
    auto form = present(PlaylistFormDialog::Add);
    QLineEdit *address = form->addressField()->lineEdit();
    const struct {
        const char *text;
        bool userSwitchesOff; // before the next step
        bool checked;
        bool enabled;
    } steps[] = {
        {"https://example.com/list.m3u", false, false, false},
        {"http://p/get.php?username=u&password=p", true, true, true}, // turned on once
        {"http://p/get.php?username=u&password=pq", false, false, true}, // the user's off stands
        {"http://p/get.php?username=u&pass=pq", false, false, false}, // not an export address
        {"HTTP://P/GET.PHP?USERNAME=U&PASSWORD=P", false, true, true}, // back, in capitals
    };
    for (const auto &s : steps) {
        address->setText(QString::fromUtf8(s.text));
        QCOMPARE(form->apiCard()->isEnabled(), s.enabled);
        // The switch must have turned itself on before the user turns it off, so it is checked
        // here and the comparison below is left out.
        if (s.userSwitchesOff) {
            QVERIFY(form->apiSwitch()->isChecked());
            form->apiSwitch()->setChecked(false);
            continue;
        }
        QVERIFY2(form->apiSwitch()->isChecked() == s.checked, s.text);
    }
    form->nameField()->setText("n");
    // The last step left the switch on. With a plain address the resulting playlist must still
    // report no API support.
    address->setText("https://example.com/list.m3u");
    QVERIFY(!form->playlist().apiSupport);
}

void TestPlaylistForm::emptyFieldsBlockTheSave()
{
    m_fx.start();
    auto form = present(PlaylistFormDialog::Add);
    const int before = m_fx.account.service.server().requestCount();
    LogCapture log;
    // Blanks only, to show that the name is trimmed before the check for emptiness.
    form->nameField()->setText("   ");
    form->saveButton()->click();
    QCOMPARE(form->nameField()->messageLabel()->text(), QStringLiteral("Name cannot be empty."));
    // Unlike the generator, the form marks every empty field at once and moves the focus to the
    // first of them.
    QCOMPARE(form->addressField()->messageLabel()->text(), QStringLiteral("Playlist URL cannot be empty."));
    QVERIFY(form->nameField()->lineEdit()->hasFocus());
    QVERIFY(log.messages("playlists").contains("Playlist form · save blocked · validation"));

    form->nameField()->setText("Name");
    form->saveButton()->click();
    QVERIFY(!form->nameField()->hasError());
    // With the name filled in, the address is the first gap and gets the focus.
    QVERIFY(form->addressField()->lineEdit()->hasFocus());
    // A blocked save must not reach the service, nor leave the form busy.
    QCOMPARE(m_fx.account.service.server().requestCount(), before);
    QVERIFY(!form->isBusy());
}

void TestPlaylistForm::addSendsTheFixedGuideValues()
{
    m_fx.start();
    auto form = present(PlaylistFormDialog::Add);
    QSignalSpy finished(form.get(), &ovui::LayerWidget::finished);
    const qsizetype postsBefore = bodies("POST").size();
    LogCapture log;
    form->nameField()->setText("  Living room  ");
    // An export address, so the API switch turns on by itself; the settings check at the end
    // depends on that.
    form->addressField()->setText("http://panel.test/get.php?username=u&password=p");
    form->setAdvancedExpanded(true);
    form->lockField()->setText("s3cret-lock");
    QTest::keyClick(form->nameField()->lineEdit(), Qt::Key_Return);
    // The form is busy as soon as the key press returns, so there is no gap in which a second Save
    // could start.
    QVERIFY(form->isBusy());
    QCOMPARE(form->saveButton()->text(), QStringLiteral("Adding…"));
    form->saveButton()->click(); // a second Save while busy sends nothing more
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QVERIFY(form->saved());
    QCOMPARE(form->statusText()->text(), QStringLiteral("Added successfully"));

    const QList<QJsonObject> posts = bodies("POST");
    // Exactly one more, although Save was pressed twice.
    QCOMPARE(posts.size(), postsBefore + 1);
    const QJsonObject body = posts.last();
    // The blanks around the typed name are gone before it is sent.
    QCOMPARE(body.value("name").toString(), QStringLiteral("Living room"));
    QCOMPARE(body.value("lock_password").toString(), QStringLiteral("s3cret-lock"));
    QCOMPARE(body.value("epg_source").toString(), QStringLiteral("internal"));
    QCOMPARE(body.value("stream_format").toString(), QStringLiteral("ts"));
    QCOMPARE(body.value("epg_refresh_hours").toInt(), 24);
    QCOMPARE(body.value("epg_shift_hours").toInt(), 0);
    // The service is not told about the switch; it is kept locally, as the check of the settings
    // below shows.
    QVERIFY(!body.contains("api_support"));
    const QJsonArray stored = m_fx.account.service.playlists(m_fx.userId);
    QCOMPARE(stored.size(), 1);
    // The setting is stored under the public id, which a new playlist has only once the service
    // has created it.
    const QString publicId = stored.at(0).toObject().value("public_id").toString();
    QVERIFY(!publicId.isEmpty());
    // The fallback passed in is false, so true can only come from a stored value.
    QCOMPARE(iptv::playlist_settings::apiSupport(publicId, false), true);
    // Covers the whole save: the lock password must not turn up in a log line, whatever its
    // category.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains("s3cret-lock"), qPrintable(line));
}

void TestPlaylistForm::editWithoutChangesSendsNothing()
{
    m_fx.start({panelPlaylist("Kitchen", "https://example.com/a.m3u", "lockpw")});
    QVERIFY(m_fx.list());
    // Loaded from the dashboard's list, so the form starts from exactly the values the service
    // returned.
    const ApiClient::Playlist p = m_fx.page->playlists().value(0);
    auto form = present(PlaylistFormDialog::Edit);
    form->loadPlaylist(p);
    QVERIFY(form->isAdvancedExpanded()); // it has a lock password
    QSignalSpy finished(form.get(), &ovui::LayerWidget::finished);
    // Counted after start() and list(), which send requests of their own.
    const int before = m_fx.account.service.server().requestCount();
    form->nameField()->setText("Kitchen "); // a trailing blank is no change
    form->saveButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    // Result 1 with saved() false is a valid pair: the form was accepted, but nothing was written
    // to the service.
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QVERIFY(!form->saved());
    QCOMPARE(m_fx.account.service.server().requestCount(), before);

    auto plain = present(PlaylistFormDialog::Edit);
    ApiClient::Playlist unlocked = p;
    // The same playlist without its lock password, so only that value can account for the closed
    // section.
    unlocked.lockPassword.clear();
    plain->loadPlaylist(unlocked);
    QVERIFY(!plain->isAdvancedExpanded());
}

void TestPlaylistForm::editOfTheSwitchOnlyWritesTheSetting()
{
    m_fx.start({panelPlaylist("Panel", "http://panel.test/get.php?username=u&password=p")});
    QVERIFY(m_fx.list());
    const ApiClient::Playlist p = m_fx.page->playlists().value(0);
    QVERIFY(!p.publicId.isEmpty());
    auto form = present(PlaylistFormDialog::Edit);
    form->loadPlaylist(p);
    QCOMPARE(form->apiSwitch()->isChecked(), p.apiSupport);
    // Flipped relative to the loaded value, so the test holds whichever way the playlist starts.
    form->apiSwitch()->setChecked(!p.apiSupport);
    QSignalSpy finished(form.get(), &ovui::LayerWidget::finished);
    const int before = m_fx.account.service.server().requestCount();
    form->saveButton()->click();
    // Stored within the click, so no waiting is needed. The old value is passed as the fallback,
    // so a missing entry would give that and fail.
    QCOMPARE(iptv::playlist_settings::apiSupport(p.publicId, p.apiSupport), !p.apiSupport);
    QCOMPARE(form->statusText()->text(), QStringLiteral("Updated successfully"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    // Stays false because the service's copy did not change, even though the form reports an
    // update.
    QVERIFY(!form->saved());
    QCOMPARE(m_fx.account.service.server().requestCount(), before);
}

void TestPlaylistForm::answerForAnotherPlaylistIsIgnored()
{
    m_fx.start({panelPlaylist("One", "https://example.com/1.m3u"), panelPlaylist("Two", "https://example.com/2.m3u")});
    QVERIFY(m_fx.list());
    const ApiClient::Playlist one = m_fx.page->playlists().value(0);
    const ApiClient::Playlist two = m_fx.page->playlists().value(1);
    auto form = present(PlaylistFormDialog::Edit);
    form->loadPlaylist(one);
    QSignalSpy finished(form.get(), &ovui::LayerWidget::finished);
    // Hold the real answer back so the foreign ones arrive first.
    m_fx.account.service.setFault(HttpFault::Stall);
    form->nameField()->setText("One renamed");
    form->saveButton()->click();
    QVERIFY(form->isBusy());
    // All forms share one ApiClient and its signals, so an open form also hears answers meant for
    // others and has to compare the playlist id. Both kinds of answer are tried, a success and a
    // failure for playlist two.
    emit m_fx.api->playlistUpdated(two);
    ApiClient::Error e;
    e.kind = ApiClient::BackendError;
    emit m_fx.api->playlistUpdateFailed(two.id, e);
    QVERIFY(form->isBusy());
    QVERIFY(!form->saved());
    QCOMPARE(finished.size(), 0);
    ApiClient::Playlist answer = one;
    answer.name = "One renamed";
    // The same signal with the form's own id ends the save, although the real answer is still held
    // back.
    emit m_fx.api->playlistUpdated(answer);
    QVERIFY(form->saved());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    // The stall is lifted before the connections are closed, so the held request ends here and
    // later tests get normal answers.
    m_fx.account.service.setFault(HttpFault::None);
    m_fx.account.service.server().closeAllConnections();
}

void TestPlaylistForm::validationDetailsOnTwoLinesThenRetry()
{
    m_fx.start();
    auto form = present(PlaylistFormDialog::Add);
    QSignalSpy finished(form.get(), &ovui::LayerWidget::finished);
    QSignalSpy created(m_fx.api.get(), &ApiClient::playlistCreated);
    const qsizetype postsBefore = bodies("POST").size();
    LogCapture log;
    // Too long a name for the service and no web address: two details.
    form->nameField()->setText(QString(110, QLatin1Char('n')));
    form->addressField()->setText("ftp://example.com/list.m3u");
    // Closes the message with result 1 as soon as it opens, which hands control back to the form.
    LayerResponder error(m_fx.window.get(), LayerResponder::closeWith(1), "MessageDialog");
    form->saveButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(error.answered(), 10000);
    QCOMPARE(error.seen().title, QStringLiteral("Could not add playlist"));
    // The service reports one detail per field, and the form shows them on separate lines of a
    // single message.
    QCOMPARE(error.seen().text, QStringLiteral("Use at most 100 characters.\nEnter an http or https address."));
    QVERIFY(log.messages("playlists").contains("playlist form save failed mode=add code=validation_failed http=422"));
    // The message can be answered a moment before the form leaves its busy state, so this is
    // awaited.
    QTRY_VERIFY(!form->isBusy());
    QVERIFY(form->saveButton()->isEnabled());
    QCOMPARE(form->saveButton()->text(), QStringLiteral("Add"));
    // What was typed stays in the form, so the user can correct it and try again.
    QCOMPARE(form->addressField()->text(), QStringLiteral("ftp://example.com/list.m3u"));
    QCOMPARE(finished.size(), 0);

    form->nameField()->setText("Fixed");
    form->addressField()->setText("https://example.com/list.m3u");
    form->saveButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QCOMPARE(created.size(), 1);
    // Two requests were sent, the refused one and the corrected one, but just one led to a created
    // signal and a stored playlist.
    QCOMPARE(bodies("POST").size(), postsBefore + 2);
    QCOMPARE(m_fx.account.service.playlists(m_fx.userId).size(), 1);
}

void TestPlaylistForm::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestPlaylistForm::screenshots()
{
    QFETCH(QString, themeKey);
    m_fx.start();
    theme::setThemeKey(themeKey);
    auto form = present(PlaylistFormDialog::Edit);
    ApiClient::Playlist p;
    // Built by hand and loaded straight into the form, so the picture does not depend on any
    // playlist in the account.
    p.id = 7;
    p.name = "Living room";
    p.url = "http://panel.test:8080/get.php?username=u&password=p&type=m3u_plus&output=ts";
    // A lock password makes the form open its advanced section, which puts that part into the
    // picture too.
    p.lockPassword = "1234";
    form->loadPlaylist(p);
    // Lets pending layout and style changes take effect before the picture is taken.
    QApplication::processEvents();
    m_fx.screenshot("playlistform-edit-" + themeKey);
    form->reject();
    M3uGeneratorDialog generator(m_fx.window.get());
    ovui::LayerHost::forWindow(m_fx.window.get())->present(&generator);
    // Pressed with empty fields on purpose, so that the picture shows the error below the server
    // field.
    generator.okButton()->click();
    QApplication::processEvents();
    m_fx.screenshot("m3ugenerator-" + themeKey);
    // Closed before it goes out of scope; being a local object, it is destroyed before the
    // fixture's window.
    generator.reject();
    theme::setThemeKey("light");
}

QTEST_MAIN(TestPlaylistForm)
#include "tst_playlistform.moc"

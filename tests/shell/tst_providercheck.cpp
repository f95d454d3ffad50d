/*
 * Checks what lies between a click on a playlist card and its outcome: a request to the provider's
 * panel, then either playlistOpened or a message dialog. Tests list playlists on a dashboard page,
 * tell a local panel how to answer, click, and compare signals, dialogs, log lines and the number
 * of requests the panel received. One fixture and one panel serve the whole run, so tests clear
 * the panel's overrides before setting their own; a fault or body therefore has to be set after
 * startWith(), which clears them. Dialogs are answered from a timer, so a test goes on even when a
 * dialog holds up the click that raised it.
 */
#include "dashboardfixture.h"

#include "ovui/kit/button.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/textfield.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "support/localpanel.h"
#include "support/logcapture.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

#include <deque>
#include <functional>

using namespace orvanto::test;

namespace {

// How long a wait for the local services or the window may take: over at
// the event, and far longer than a loaded machine needs.
constexpr int kWaitMs = 30000;

// Answers the message dialogs of a window's layer host as they come up, in
// order, and remembers each one's title and text.
class DialogAnswerer : public QObject {
public:
    // Copied out when the dialog comes up, so tests can still compare the texts after the dialog
    // has been closed.
    struct Seen {
        QString title;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
    };
    using Answer = std::function<void(ovui::MessageDialog *)>;

    // The window is only watched, not owned, and has to outlive the answerer. Polling needs a
    // running event loop: dialogs are noticed during a spy's wait, a QTRY macro or a loop the
    // dialog runs itself.
    explicit DialogAnswerer(QWidget *window)
        : m_window(window)
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start();
    }

    // Queues the answer for the next dialog that has none yet. Answers are used up in the order
    // they were added, one for each dialog.
    void then(Answer answer) { m_answers.push_back(std::move(answer)); }
    [[nodiscard]] const QList<Seen> &seen() const { return m_seen; }

    static Answer ok()
    {
        return [](ovui::MessageDialog *d) { d->accept(); };
    }
    static Answer cancel()
    {
        return [](ovui::MessageDialog *d) { d->reject(); };
    }
    // Types into the dialog's password field and confirms with Return, as a user would, instead of
    // calling accept(). It also insists that the field hides its input.
    static Answer type(const QString &text)
    {
        return [text](ovui::MessageDialog *d) {
            auto *field = d->findChild<ovui::TextField *>("MessageDialogField");
            QVERIFY(field);
            QCOMPARE(field->lineEdit()->echoMode(), QLineEdit::Password);
            field->lineEdit()->setText(text);
            QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        };
    }

private:
    // Handles at most one dialog per tick. The title and text are read before the answer runs,
    // because the answer may close the dialog.
    void poll()
    {
        ovui::LayerHost *host = ovui::LayerHost::forWindow(m_window);
        auto *dialog = host ? qobject_cast<ovui::MessageDialog *>(host->topLayer()) : nullptr;
        // A dialog can stay on top for several ticks while it closes; comparing with m_last keeps
        // it from being recorded twice or using up the next dialog's answer.
        if (!dialog || dialog == m_last || !dialog->isVisible())
            return;
        m_last = dialog;
        m_seen.append({dialog->titleLabel()->text(), dialog->messageLabel()->text(),
                       dialog->messageLabel()->textFormat()});
        // With no answer queued the dialog is accepted, so an unexpected one is still recorded and
        // does not block the run. The answer is copied because pop_front() destroys the queued one
        // before the call.
        Answer answer = m_answers.empty() ? ok() : m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        answer(dialog);
    }

    QWidget *m_window = nullptr;
    QTimer m_poll;
    // Turns null when the dialog is destroyed, so a later dialog created at the same address still
    // counts as new.
    QPointer<ovui::MessageDialog> m_last;
    std::deque<Answer> m_answers;
    QList<Seen> m_seen;
};

QByteArray userInfo(const QJsonObject &user)
{
    return QJsonDocument(QJsonObject{{"user_info", user}, {"server_info", QJsonObject{{"url", "127.0.0.1"}}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a matching _data
// slot once for each row. The panel and its request log live on from one test to the next, which
// is why requests are counted as differences.
class TestProviderCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void clientConfig_data();
    void clientConfig();
    void answers_data();
    void answers();
    void encodedPasswordReachesThePanel();
    void noAnswer_data();
    void noAnswer();
    void busyForAtLeastHalfASecond();
    void answerAfterThePageIsGone_data();
    void answerAfterThePageIsGone();
    void oneCheckAtATime();
    void everyEndFreesTheCard_data();
    void everyEndFreesTheCard();
    void missingCredentials();
    void passwordGate();
    void passwordGateCancelled();
    void offlineOpensWithoutACheck();
    void m3uOpensWithoutACheck();

private:
    // A page listing one playlist for the panel (url: its address; empty: the panel's own).
    DashboardPage *startWith(const QString &url = QString(), const QString &lock = QString());
    // Server-information requests since the last startWith.
    [[nodiscard]] int checksSent() { return allChecks() - m_checksBefore; }
    // The panel's total over the whole run. Tests that do not renew m_checksBefore compare two
    // readings of checksSent() instead, so the old starting point cancels out.
    [[nodiscard]] int allChecks() { return int(m_panel.server().requestsTo("/player_api.php").size()); }
    void clickCard();

    DashboardFixture m_fx;
    LocalPanel m_panel;
    int m_checksBefore = 0;
};

// A skip or a failure here keeps Qt Test from running the other slots, so they may rely on a ready
// fixture and a started panel.
void TestProviderCheck::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    QVERIFY(m_panel.start());
}

// Returns null when the playlist list does not load, so callers verify the result before using it.
DashboardPage *TestProviderCheck::startWith(const QString &url, const QString &lock)
{
    m_panel.clearOverrides();
    // Set again on each start, because encodedPasswordReachesThePanel gives the panel other
    // credentials.
    m_panel.setCredentials("user", "pass");
    m_fx.start({panelPlaylist("Demo panel", url.isEmpty() ? m_panel.playlistUrl() : url, lock)});
    // Taken before the list is loaded, so a check sent by merely listing the playlists would be
    // counted too and break the tests that expect exactly one.
    m_checksBefore = allChecks();
    if (!m_fx.list())
        return nullptr;
    return m_fx.page.get();
}

void TestProviderCheck::clickCard()
{
    // value(0) yields null for an empty carousel where first() would assert, so a missing card is
    // reported as a failed check.
    ovui::PlaylistCard *card = m_fx.page->carousel()->cards().value(0);
    QVERIFY(card);
    // Emits the card's signal directly, so the click depends on neither the layout nor the mouse
    // position.
    emit card->clicked(card->playlist().id);
}

// Each row splits a playlist address into the parts the client takes separately: scheme and host,
// port as text, and the decoded credentials.
void TestProviderCheck::clientConfig_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::newRow("port 8080") << "http://panel.test:8080/get.php?username=u&password=p&type=m3u_plus"
                               << "http://panel.test" << "8080" << "u" << "p";
    QTest::newRow("no port") << "https://panel.test/get.php?username=u&password=p" << "https://panel.test" << ""
                             << "u" << "p";
    QTest::newRow("IPv6 host keeps its brackets") << "http://[2001:db8::7]:25461/get.php?username=u&password=p"
                                                  << "http://[2001:db8::7]" << "25461" << "u" << "p";
    // The credentials are expected decoded: %2B becomes + and %26 becomes &, so x%26y%2Bz is
    // x&y+z. An encoded & must not end the password early.
    QTest::newRow("& and + encoded in the password")
        << "http://panel.test/get.php?username=a%2Bb&password=x%26y%2Bz" << "http://panel.test" << "" << "a+b"
        << "x&y+z";
    QTest::newRow("percent and space") << "http://panel.test/get.php?username=u&password=100%25%20sure"
                                       << "http://panel.test" << "" << "u" << "100% sure";
    QTest::newRow("no credentials") << "http://panel.test/get.php" << "http://panel.test" << "" << "" << "";
}

// Needs neither a page nor the panel, as providerCheckConfig is static and works from the playlist
// alone.
void TestProviderCheck::clientConfig()
{
    QFETCH(QString, url);
    QFETCH(QString, base);
    QFETCH(QString, port);
    QFETCH(QString, username);
    QFETCH(QString, password);
    ApiClient::Playlist p;
    p.url = url;
    p.publicId = "pl_config";
    const xtreamcodes::ClientConfig c = DashboardPage::providerCheckConfig(p);
    QCOMPARE(c.baseUrl, base);
    QCOMPARE(c.port, port);
    QCOMPARE(c.username, username);
    QCOMPARE(c.password, password);
    // The playlist's public id has to arrive as the client's key. The values below are pinned
    // exactly, so a change to the check's settings shows up here.
    QCOMPARE(c.playlistKey, QStringLiteral("pl_config"));
    QCOMPARE(c.parseMode, 0);
    QCOMPARE(c.asyncDecode, 1);
    QCOMPARE(c.asyncDecodeMinBytes, 131072);
    QCOMPARE(c.asyncDecodeAltMinBytes, 98304);
    QCOMPARE(c.apiPath, QStringLiteral("player_api.php"));
    QCOMPARE(c.xmltvPath, QStringLiteral("xmltv.php"));
    QCOMPARE(c.getPath, QStringLiteral("get.php"));
    QVERIFY(c.extraQuery.isEmpty());
}

// Each row holds the account fields the panel sends and either that the playlist opens or the
// exact title and text of the refusal.
void TestProviderCheck::answers_data()
{
    QTest::addColumn<QJsonObject>("user");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString rejected = "The provider rejected this playlist's username and password.\n\nOpen the playlist's edit "
                             "menu and double-check the credentials, or contact your provider if you believe they "
                             "should still work.";
    const QString renew = "Renew with your provider, then come back and try again.";
    // This row and the next show that the status is compared without regard to case or surrounding
    // spaces.
    QTest::newRow("active, lower case") << QJsonObject{{"auth", 1}, {"status", "active"}} << true << "" << "";
    QTest::newRow("ACTIVE with spaces") << QJsonObject{{"auth", 1}, {"status", "  ACTIVE "}} << true << "" << "";
    // A missing auth counts as a refusal even though the status is Active, so the status alone
    // never opens a playlist.
    QTest::newRow("auth absent") << QJsonObject{{"status", "Active"}} << false << "Credentials rejected" << rejected;
    // The provider's own message is trimmed and added as a last paragraph: " Call us " ends up as
    // "Provider message: Call us".
    QTest::newRow("auth 0, provider message")
        << QJsonObject{{"auth", 0}, {"status", "Active"}, {"message", " Call us "}} << false << "Credentials rejected"
        << rejected + "\n\nProvider message: Call us";
    QTest::newRow("expired, no date") << QJsonObject{{"auth", 1}, {"status", "expired"}} << false
                                      << "Subscription expired" << renew;
    const qint64 expiry = 1767225600; // 2026-01-01T00:00:00Z
    // The expiry is sent as a string of seconds. The expected date is built with this machine's
    // time zone and locale, so the row holds anywhere: at UTC+1 the time part reads 01:00.
    QTest::newRow("expired with date")
        << QJsonObject{{"auth", 1}, {"status", "Expired"}, {"exp_date", QString::number(expiry)}} << false
        << "Subscription expired"
        << "Your subscription ended on "
               + QLocale::system().toString(QDateTime::fromSecsSinceEpoch(expiry).toLocalTime(),
                                            QStringLiteral("ddd, dd MMM yyyy  \u00B7  HH:mm"))
               + ".\n\n" + renew;
    QTest::newRow("banned") << QJsonObject{{"auth", 1}, {"status", "Banned"}} << false << "Account banned"
                            << "The provider has permanently banned this account.\n\nContact your provider to find out "
                               "why. We can't open the playlist while the account is in this state.";
    // A message of nothing but spaces counts as none, so no "Provider message" paragraph follows.
    QTest::newRow("disabled, blank message")
        << QJsonObject{{"auth", 1}, {"status", "DISABLED"}, {"message", "   "}} << false << "Account disabled"
        << "The provider has temporarily disabled this account.\n\nThis usually clears once the provider re-enables "
           "it. Try again later, or contact them if it persists.";
    // Without a status to quote, the sentence leaves out the bracketed part that the next row has.
    QTest::newRow("empty status") << QJsonObject{{"auth", 1}, {"status", ""}} << false << "Account not active"
                                  << "The provider returned an unexpected status for this account, so we can't open "
                                     "the playlist right now.";
    QTest::newRow("other status, markup kept as text")
        << QJsonObject{{"auth", 1}, {"status", "<b>Trial</b>"}} << false << "Account not active"
        << "The provider returned an unexpected status (\"<b>Trial</b>\") for this account, so we can't open the "
           "playlist right now.";
}

void TestProviderCheck::answers()
{
    QFETCH(QJsonObject, user);
    QFETCH(bool, opens);
    QFETCH(QString, title);
    QFETCH(QString, text);
    DashboardPage *page = startWith();
    QVERIFY(page);
    m_panel.setBody(QString(), userInfo(user));
    DialogAnswerer dialogs(m_fx.window.get());
    // The picture has to be taken while the dialog is up, so this row's answer does so before
    // accepting.
    if (QByteArray(QTest::currentDataTag()) == "expired with date")
        dialogs.then([this](ovui::MessageDialog *d) {
            m_fx.screenshot("provider-refusal");
            d->accept();
        });
    // The spy and the log capture are set up before the click, so that nothing the click does at
    // once is missed.
    QSignalSpy opened(page, &DashboardPage::playlistOpened);
    LogCapture log;
    clickCard();
    // Checked with no event loop in between: the card has to turn busy within the click itself.
    QVERIFY(page->carousel()->cards().first()->isBusy());
    QVERIFY(log.has("playlists", "validating credentials name=\"Demo panel\""));
    if (opens) {
        // wait() counts only an emission made after it is called. That works here because the page
        // holds the result back for about half a second, as busyForAtLeastHalfASecond checks.
        QVERIFY(opened.wait(kWaitMs));
        // The second argument is true when a check was made; the offline and M3U tests expect
        // false. The third then carries the panel's answer.
        QCOMPARE(opened.at(0).at(1).toBool(), true);
        const auto answer = opened.at(0).at(2).value<xtreamcodes::GeneralInformation>();
        // The status is handed on as it was sent: for "  ACTIVE " the spaces and capitals are
        // still there, although the comparison ignored them.
        QCOMPARE(answer.userInfo.status, user.value("status").toString());
        QCOMPARE(opened.at(0).at(0).value<ApiClient::Playlist>().name, QStringLiteral("Demo panel"));
        QVERIFY(dialogs.seen().isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.seen().size(), 1, kWaitMs);
        QCOMPARE(dialogs.seen().at(0).title, title);
        QCOMPARE(dialogs.seen().at(0).text, text);
        // Provider text must not be read as markup: the "<b>Trial</b>" row has to appear
        // literally.
        QCOMPARE(dialogs.seen().at(0).format, Qt::PlainText);
        // The log gives the dialog's title as the reason, so both are checked against the same
        // column.
        QVERIFY(log.warned("playlists", QStringLiteral("open refused name=\"Demo panel\" reason=\"%1\"").arg(title)));
        QCOMPARE(opened.count(), 0);
    }
    // The answerer records a dialog before it answers it, so the page may still be opening at this
    // point and the end has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!page->isOpening(), kWaitMs);
    QVERIFY(!page->carousel()->cards().first()->isBusy());
    QCOMPARE(checksSent(), 1);
}

void TestProviderCheck::encodedPasswordReachesThePanel()
{
    m_panel.clearOverrides();
    m_panel.setCredentials("me+you", "p&ss+w%rd");
    QUrl url = m_panel.url("/get.php");
    QUrlQuery q;
    // Encoded before being added, so the address carries me%2Byou and p%26ss%2Bw%25rd. Left bare,
    // the &, + and % could be taken as query syntax.
    q.addQueryItem("username", QUrl::toPercentEncoding("me+you"));
    q.addQueryItem("password", QUrl::toPercentEncoding("p&ss+w%rd"));
    url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    m_fx.start({panelPlaylist("Encoded", url.toString(QUrl::FullyEncoded))});
    QVERIFY(m_fx.list());
    QSignalSpy opened(m_fx.page.get(), &DashboardPage::playlistOpened);
    DialogAnswerer dialogs(m_fx.window.get());
    clickCard();
    QVERIFY(opened.wait(kWaitMs)); // the panel checked the credentials: they arrived unchanged
    QVERIFY(dialogs.seen().isEmpty());
    // Puts the usual credentials back, since a test such as oneCheckAtATime uses the panel without
    // setting any.
    m_panel.setCredentials("user", "pass");
}

// These rows give no verdict on the account, so the texts blame the server or the connection and
// never the credentials.
void TestProviderCheck::noAnswer_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("detailHas");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prefix");
    const QString noReply = "We couldn't verify this playlist's account because the server didn't respond. Check "
                            "your network and try again.";
    // The %1 takes the HTTP status, so the first row expects "(HTTP 500)" and the second "(HTTP
    // 403)".
    const QString status = "We couldn't verify this playlist's account because the server answered with an error "
                           "(HTTP %1). Try again later.";
    QTest::newRow("HTTP 500") << "500" << "status code 500" << "Server error" << status.arg(500);
    QTest::newRow("HTML 403 page") << "403" << "status code 403" << "Server error" << status.arg(403);
    QTest::newRow("undecodable body") << "garbage" << "" << "Unexpected answer"
                                      << "We couldn't verify this playlist's account because the server's answer "
                                         "is not a panel's (an error or sign-in page, for example). Try again later.";
    QTest::newRow("connection dropped") << "drop" << "" << "Couldn't reach server" << noReply;
    // An empty answer refuses nothing: it is no panel's answer, not rejected credentials.
    QTest::newRow("empty object") << "{}" << "user_info" << "Unexpected answer"
                                  << "We couldn't verify this playlist's account because the server's answer "
                                     "is not a panel's (an error or sign-in page, for example). Try again later.";
    QTest::newRow("empty user_info") << R"({"user_info":{}})" << "user_info" << "Unexpected answer"
                                     << "We couldn't verify this playlist's account because the server's answer "
                                        "is not a panel's (an error or sign-in page, for example). Try again later.";
    // Cut short of its Content-Length: Qt keeps the 200 it began with.
    QTest::newRow("body cut short") << "cut" << "" << "Connection closed"
                                    << "We couldn't verify this playlist's account because the connection closed "
                                       "before the server's answer was complete. Try again.";
}

void TestProviderCheck::noAnswer()
{
    QFETCH(QString, fault);
    QFETCH(QString, detailHas);
    QFETCH(QString, title);
    QFETCH(QString, prefix);
    DashboardPage *page = startWith();
    QVERIFY(page);
    // Turns the row's word into a panel setup. A word starting with a brace is itself the body to
    // send, and anything not named here, such as "garbage", gets the HTML error page.
    if (fault == "500")
        m_panel.setResponse(QString(), HttpResponse::withStatus(500, "<html>boom</html>"));
    else if (fault == "403")
        m_panel.setFault(QString(), PanelFault::HtmlForbidden);
    else if (fault == "drop")
        m_panel.setFault(QString(), PanelFault::DropConnection);
    else if (fault == "cut")
        m_panel.setFault(QString(), PanelFault::BreakMidBody);
    else if (fault.startsWith(u'{'))
        m_panel.setBody(QString(), fault.toUtf8());
    else
        m_panel.setFault(QString(), PanelFault::HtmlErrorPage);
    DialogAnswerer dialogs(m_fx.window.get());
    QSignalSpy opened(page, &DashboardPage::playlistOpened);
    LogCapture log;
    clickCard();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.seen().size(), 1, kWaitMs);
    QCOMPARE(dialogs.seen().at(0).title, title);
    const QString text = dialogs.seen().at(0).text;
    // Only the beginning is compared, because technical detail that varies with the failure may
    // follow it.
    QVERIFY2(text.startsWith(prefix), qPrintable(text));
    QVERIFY2(!text.contains("saved copy"), qPrintable(text)); // nothing stored to offer
    QVERIFY(text.contains(detailHas));
    // The detail names the panel but never the account's password.
    QVERIFY(!text.contains("password=pass"));
    QVERIFY(log.warned("playlists", "validation failed name=\"Demo panel\" detail="));
    QCOMPARE(opened.count(), 0);
    // The dialog is recorded while it is still up, so the card may be freed only a little later.
    QTRY_VERIFY_WITH_TIMEOUT(!page->carousel()->cards().first()->isBusy(), kWaitMs);
}

void TestProviderCheck::busyForAtLeastHalfASecond()
{
    DashboardPage *page = startWith();
    QVERIFY(page);
    ovui::PlaylistCard *card = page->carousel()->cards().first();
    QSignalSpy opened(page, &DashboardPage::playlistOpened);
    bool busyWhenOpened = true;
    // Notes the card's state at the very moment of the signal: the page has to free the card
    // before it announces the playlist. The flag starts as true, so a slot that never ran would
    // fail the check below.
    connect(page, &DashboardPage::playlistOpened, this, [&] { busyWhenOpened = card->isBusy(); });
    QElapsedTimer clock;
    clock.start();
    clickCard();
    QVERIFY(card->isBusy());
    QTRY_COMPARE_WITH_TIMEOUT(checksSent(), 1, kWaitMs); // the loopback panel answers at once
    QVERIFY(opened.wait(kWaitMs));
    // The bound leaves 20 ms of slack below the half second for timer inaccuracy.
    QVERIFY2(clock.elapsed() >= 480, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!busyWhenOpened);
}

// The two rows destroy the page at different stages: with a refusal on its way to a dialog, and
// with a request the panel never answers.
void TestProviderCheck::answerAfterThePageIsGone_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("answered, dialog pending") << true;
    QTest::newRow("request still out") << false;
}

void TestProviderCheck::answerAfterThePageIsGone()
{
    QFETCH(bool, answered);
    DashboardPage *page = startWith();
    QVERIFY(page);
    if (answered)
        m_panel.setBody(QString(), userInfo({{"auth", 0}}));
    else
        m_panel.setFault(QString(), PanelFault::Stall);
    // Shows that reset() below really destroys the page and does not merely let go of it.
    QPointer<DashboardPage> guard(page);
    // Gone within the half second as a rule; on a slow turn the refusal may
    // show first, while the page is still there, and is answered. Nothing
    // shows once the page is gone.
    DialogAnswerer dialogs(m_fx.window.get());
    clickCard();
    QTRY_COMPARE_WITH_TIMEOUT(checksSent(), 1, kWaitMs);
    m_fx.page.reset();
    QVERIFY(!guard);
    // Counted after the page is gone, so a refusal that came up earlier on a slow machine is not
    // held against it.
    const qsizetype shownBefore = dialogs.seen().size();
    QTimer later;
    later.setSingleShot(true);
    QSignalSpy passed(&later, &QTimer::timeout);
    // 800 ms is longer than the half second a result is held back, so a dialog still pending would
    // come up in this time. Waiting through a spy keeps the event loop running, which a sleep
    // would not.
    later.start(800);
    QVERIFY(passed.wait(kWaitMs));
    QCOMPARE(dialogs.seen().size(), shownBefore);
    // Also catches a layer the answerer would not record, such as one that is not a message
    // dialog.
    QVERIFY(ovui::LayerHost::forWindow(m_fx.window.get())->layers().isEmpty());
}

// Both playlists point at the same panel, so a check for either one raises the count, and a count
// of 1 proves the second request was never sent.
void TestProviderCheck::oneCheckAtATime()
{
    m_panel.clearOverrides();
    m_fx.start({panelPlaylist("One", m_panel.playlistUrl()), panelPlaylist("Two", m_panel.playlistUrl())});
    // Done here because startWith() lists a single playlist only.
    m_checksBefore = allChecks();
    QVERIFY(m_fx.list());
    DashboardPage *page = m_fx.page.get();
    QSignalSpy opened(page, &DashboardPage::playlistOpened);
    const QList<ovui::PlaylistCard *> cards = page->carousel()->cards();
    emit cards.at(0)->clicked(cards.at(0)->playlist().id);
    // The page is taken from the moment of the first click, so the two attempts that follow are
    // turned away without a wait in between.
    QVERIFY(page->isOpening());
    emit cards.at(1)->clicked(cards.at(1)->playlist().id); // a second card
    page->openPlaylist(cards.at(1)->playlist().id);        // the chrome bar's switcher
    QVERIFY(!cards.at(1)->isBusy());
    // A refresh while the check runs replaces the list; the answer finds the
    // card again (on a slow turn it may come while the list is read).
    QVERIFY(m_fx.list());
    // Tests the count instead of calling opened.wait(), which would miss a signal that already
    // came during the refresh above.
    QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), kWaitMs);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).value<ApiClient::Playlist>().name, QStringLiteral("One"));
    QVERIFY(!page->carousel()->cards().at(0)->isBusy());
    QCOMPARE(checksSent(), 1);
    QVERIFY(!page->isOpening());
    // Free again: the next click checks.
    page->openPlaylist(cards.at(1)->playlist().id);
    QVERIFY(opened.wait(kWaitMs));
    QCOMPARE(opened.at(1).at(0).value<ApiClient::Playlist>().name, QStringLiteral("Two"));
}

void TestProviderCheck::everyEndFreesTheCard_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("dialog"); // the title shown, empty for none
    QTest::newRow("active account") << "active" << "";
    QTest::newRow("refused") << "refused" << "Credentials rejected";
    QTest::newRow("HTTP failure") << "failure" << "Server error";
    // Its client (with the fetcher) destroyed while the request is out: the
    // request ends with neither an answer nor an error.
    QTest::newRow("client destroyed") << "client" << "Couldn't reach server";
}

// However a check ends, the page can open a playlist again: a check left
// "opening" would turn every later click away unseen.
void TestProviderCheck::everyEndFreesTheCard()
{
    QFETCH(QString, end);
    QFETCH(QString, dialog);
    DashboardPage *page = startWith();
    QVERIFY(page);
    // The "client" row gets the stalling panel, so its request is certain to be unanswered when
    // the client is deleted.
    if (end == "refused")
        m_panel.setBody(QString(), userInfo({{"auth", 0}}));
    else if (end == "failure")
        m_panel.setResponse(QString(), HttpResponse::withStatus(500, "<html>boom</html>"));
    else if (end != "active")
        m_panel.setFault(QString(), PanelFault::Stall);
    DialogAnswerer dialogs(m_fx.window.get());
    QSignalSpy opened(page, &DashboardPage::playlistOpened);
    clickCard();
    QVERIFY(page->isOpening());
    if (end == "client") {
        // The request has to have reached the panel first; otherwise the row would test a client
        // destroyed before it sent anything.
        QTRY_COMPARE(checksSent(), 1);
        const QList<xtreamcodes::Client *> clients = page->findChildren<xtreamcodes::Client *>();
        // The page keeps the check's client among its children, and exactly one of them, so the
        // one deleted is the one in use.
        QCOMPARE(clients.size(), 1);
        delete clients.first();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!page->isOpening(), 5000);
    QVERIFY(!page->carousel()->cards().first()->isBusy());
    if (dialog.isEmpty()) {
        // Not waited for: once the page no longer counts as opening, the signal has to be out
        // already.
        QCOMPARE(opened.count(), 1);
        QVERIFY(dialogs.seen().isEmpty());
    } else {
        // The dialog, unlike the signal, may come up after the opening has ended, so it is waited
        // for.
        QTRY_COMPARE(dialogs.seen().size(), 1);
        QCOMPARE(dialogs.seen().at(0).title, dialog);
        QCOMPARE(opened.count(), 0);
    }

    // With the faults cleared the second click has to succeed whatever the first one met. The spy
    // then holds 2 signals for "active" and 1 for the other rows, and the panel has seen 2
    // requests.
    m_panel.clearOverrides();
    const int before = int(opened.count());
    clickCard();
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), before + 1, 5000);
    QCOMPARE(checksSent(), 2);
}

// The address names a user but no password, so the playlist is refused before a request is sent.
void TestProviderCheck::missingCredentials()
{
    DashboardPage *page = startWith(m_panel.url("/get.php?username=user").toString());
    QVERIFY(page);
    const int before = checksSent();
    DialogAnswerer dialogs(m_fx.window.get());
    QSignalSpy opened(page, &DashboardPage::playlistOpened);
    LogCapture log;
    clickCard();
    // Compared right after the click: the dialog has to come up and be answered within the click,
    // which lets the answerer's timer run meanwhile.
    QCOMPARE(dialogs.seen().size(), 1);
    QCOMPARE(dialogs.seen().at(0).title, QStringLiteral("Invalid playlist"));
    QVERIFY(log.warned("playlists", "missing credentials name=\"Demo panel\""));
    QCOMPARE(checksSent(), before);
    QCOMPARE(opened.count(), 0);
    QVERIFY(!page->carousel()->cards().first()->isBusy());
    QVERIFY(!page->isOpening());
}

// Five dialogs are planned: prompt, error, prompt, error, prompt. Only the third password matches
// the lock, and the provider check follows it.
void TestProviderCheck::passwordGate()
{
    DashboardPage *page = startWith(QString(), "S3cret");
    QVERIFY(page);
    DialogAnswerer dialogs(m_fx.window.get());
    dialogs.then([this](ovui::MessageDialog *d) {
        m_fx.screenshot("provider-password-prompt");
        DialogAnswerer::type("s3cret")(d); // case matters
    });
    dialogs.then(DialogAnswerer::ok());             // "Wrong password"
    dialogs.then(DialogAnswerer::type(" S3cret"));  // nothing is trimmed
    dialogs.then(DialogAnswerer::ok());
    dialogs.then(DialogAnswerer::type("S3cret"));
    QSignalSpy opened(page, &DashboardPage::playlistOpened);
    LogCapture log;
    clickCard();
    QVERIFY(opened.wait(kWaitMs));
    QCOMPARE(dialogs.seen().size(), 5);
    QCOMPARE(dialogs.seen().at(0).title, QStringLiteral("Unlock playlist"));
    // The prompt is rich text because it sets the name in bold, unlike the plain text of the
    // refusals.
    QCOMPARE(dialogs.seen().at(0).format, Qt::RichText);
    QCOMPARE(dialogs.seen().at(0).text,
             QStringLiteral("<p>This playlist is password-protected.</p><p>Enter the password to open "
                            "<b>Demo panel</b>.</p>"));
    QCOMPARE(dialogs.seen().at(1).title, QStringLiteral("Wrong password"));
    QCOMPARE(dialogs.seen().at(1).text, QStringLiteral("The password is incorrect. Please try again."));
    // Failed attempts are numbered from 1, and the total of 3 in the unlock line includes the
    // successful one.
    QVERIFY(log.warned("ui", "wrong password name=\"Demo panel\" attempt=1 context=open"));
    QVERIFY(log.warned("ui", "wrong password name=\"Demo panel\" attempt=2 context=open"));
    QVERIFY(log.has("ui", "unlocked name=\"Demo panel\" attempts=3 context=open"));
    // Neither the right password nor a wrong one may reach the log; " S3cret" is covered because
    // it contains the right one.
    QVERIFY(!log.anyContains("S3cret") && !log.anyContains("s3cret"));
}

void TestProviderCheck::passwordGateCancelled()
{
    m_panel.clearOverrides();
    // The name holds markup and an ampersand, so it would change the prompt's formatting if it
    // were inserted as it stands.
    m_fx.start({panelPlaylist("<i>Kids</i> & co", m_panel.playlistUrl(), "pin")});
    QVERIFY(m_fx.list());
    DashboardPage *page = m_fx.page.get();
    const int before = checksSent();
    DialogAnswerer dialogs(m_fx.window.get());
    dialogs.then(DialogAnswerer::cancel());
    QSignalSpy opened(page, &DashboardPage::playlistOpened);
    LogCapture log;
    clickCard();
    QCOMPARE(dialogs.seen().size(), 1);
    // The name is escaped into the one rich text.
    QVERIFY(dialogs.seen().at(0).text.contains("<b>&lt;i&gt;Kids&lt;/i&gt; &amp; co</b>"));
    // The log keeps the name as it is; only the dialog text is escaped.
    QVERIFY(log.has("ui", "unlock cancelled name=\"<i>Kids</i> & co\" context=open"));
    QCOMPARE(opened.count(), 0);
    QCOMPARE(checksSent(), before);
    QVERIFY(!page->isOpening());
}

void TestProviderCheck::offlineOpensWithoutACheck()
{
    DashboardPage *page = startWith();
    QVERIFY(page);
    // The fault is set on the account service and not on the panel, so it is the refresh of the
    // list that fails before the offline button is clicked.
    m_fx.account.service.setFault(HttpFault::CloseBeforeStatus);
    QVERIFY(m_fx.list());
    page->offlineButton()->click();
    QVERIFY(app::OfflineMode::instance()->isEnabled());
    const int before = checksSent();
    QSignalSpy opened(page, &DashboardPage::playlistOpened);
    clickCard();
    QCOMPARE(opened.count(), 1); // at once
    QCOMPARE(opened.at(0).at(1).toBool(), false);
    // The answer passed along is an empty one, with no status set, so nothing can be mistaken for
    // a verdict from the provider.
    QVERIFY(!opened.at(0).at(2).value<xtreamcodes::GeneralInformation>().userInfo.status.has_value());
    QCOMPARE(checksSent(), before);
    // Offline mode is a single object shared by the whole process; left on, it would carry over
    // into the next test.
    app::OfflineMode::instance()->setEnabled(false);
}

void TestProviderCheck::m3uOpensWithoutACheck()
{
    m_panel.clearOverrides();
    // The api_support flag is what sets this playlist apart: without it there is no account to ask
    // about, even though the address is on the same panel.
    QJsonObject m3u{{"name", "Demo M3U"}, {"url", m_panel.url("/demo.m3u").toString()}, {"api_support", false}};
    m_fx.start({m3u});
    QVERIFY(m_fx.list());
    const int before = checksSent();
    QSignalSpy opened(m_fx.page.get(), &DashboardPage::playlistOpened);
    clickCard();
    // Opened within the click, without the half second of busy time, as there is no result to wait
    // for.
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(1).toBool(), false);
    QCOMPARE(opened.at(0).at(0).value<ApiClient::Playlist>().apiSupport, false);
    QCOMPARE(checksSent(), before);
}

// Supplies main() with an application object. The moc output is included after it because the
// Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(TestProviderCheck)
#include "tst_providercheck.moc"

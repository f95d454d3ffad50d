// Google and Apple sign-in in the browser: the test captures the address the
// client opens and plays the browser against the loopback callback listener,
// Google's stand-in and the local account service.
#include "accountfixture.h"

#include "account/appleoauth.h"
#include "account/browseropener.h"
#include "account/googleoauth.h"
#include "account/oauthpage.h"
#include "settings/keys/oauth.h"
#include "support/localgoogleoauth.h"
#include "support/logcapture.h"
#include "support/testbrowser.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using orvanto::test::AccountFixture;
using orvanto::test::AccountSeed;
using orvanto::test::HttpFault;
using orvanto::test::HttpMatch;
using orvanto::test::HttpResponse;
using orvanto::test::LocalAccountService;
using orvanto::test::LocalGoogleOAuth;
using orvanto::test::LogCapture;
using orvanto::test::TestBrowser;

namespace {

const QString kIdToken = QStringLiteral("google-id-token-ada");

// Returns an empty string when the key is absent. Full decoding matters for redirect_uri, whose
// value is itself an address that the caller parses again.
QString queryValue(const QUrl &url, const char *key)
{
    return QUrlQuery(url).queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

// The loopback callback address of a flow with the given query.
QUrl callback(quint16 port, const QByteArray &query)
{
    // fromEncoded() takes the bytes as they would travel, so an escape such as Try%20later in a
    // test row reaches the listener still escaped. An empty query also leaves out the '?', which
    // is what the "no query" row needs.
    return QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(port) + "/callback"
                             + (query.isEmpty() ? QByteArray() : '?' + query));
}

// Probes the port by opening a connection and sending no bytes, so a listener that is still open
// sees no request line and its flow isn't ended by the probe.
bool canConnect(quint16 port)
{
    return TestBrowser::sendRaw(port, {}, 0).connected;
}

} // namespace

// Every flow test follows the same path: start a flow, read the address that the opener set in
// init() recorded, then act as the browser against the port and state found in that address. The
// signal spies tell how the flow ended. Some tests drive ApiClient, which includes the call to the
// account service; others drive GoogleOAuth or AppleOAuth alone and see their bare signals.
class TestBrowserSignIn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void googleSignInEndToEnd();
    void googleCallbackOutcomes_data();
    void googleCallbackOutcomes();
    void googleMalformedRequestLine();
    void callbackListenerReadsWholeRequestLineOnly();
    void googleTokenExchangeRefusals_data();
    void googleTokenExchangeRefusals();
    void googleServiceRefusesIdToken();
    void googleRestartEmitsNothingForReplacedFlow();
    void googleCancel();
    void googleTimeoutAndBrowserFailure();

    void appleSignInEndToEnd();
    void appleCallbackOutcomes_data();
    void appleCallbackOutcomes();
    void appleBrowserFailureKeepsWaiting();
    void appleRestartAndTimeout();

    void pageRendering();

private:
    // The helpers below read the newest address, so after a restart they describe the new flow. A
    // test that still needs the old port or state must save it before calling start again.
    [[nodiscard]] QUrl lastOpened() const { return m_opened.isEmpty() ? QUrl() : m_opened.last(); }
    // The port is nested: redirect_uri is taken out of the consent address and parsed as an
    // address of its own. Call it only after a flow has opened something, since without a port
    // QUrl gives -1, which the cast turns into 65535.
    [[nodiscard]] quint16 googlePort() const
    {
        return quint16(QUrl(queryValue(lastOpened(), "redirect_uri")).port());
    }
    // Apple's flow passes the bare port number as rport, so no second address has to be parsed
    // here.
    [[nodiscard]] quint16 applePort() const { return quint16(queryValue(lastOpened(), "rport").toInt()); }

    AccountFixture m_fx;
    LocalGoogleOAuth m_google;
    QList<QUrl> m_opened;
    // What the fake opener reports back to the client; false plays a system that couldn't open a
    // browser. The address is recorded in both cases.
    bool m_openerWorks = true;
    int m_user = 0;
};

// Runs once before the tests. A QSKIP here skips the whole class, so a machine on which the
// fixture can't be set up reports skipped tests and not failures.
void TestBrowserSignIn::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    QVERIFY2(m_google.start(), qPrintable(m_google.errorString()));
    // The id returned here is needed for the token registration below and for the Apple start in
    // init(), so the user has to be added first.
    m_user = m_fx.service.addUser(AccountSeed{QStringLiteral("ada@example.org"), QStringLiteral("pw"), {},
                                              QStringLiteral("Ada"), QStringLiteral("Lovelace"), {}, true});
    m_fx.service.addGoogleIdToken(kIdToken, m_user);
    m_google.setIdToken(kIdToken);
}

// Qt Test calls this before each test function and again before each data row, so a row never sees
// the token, Apple start or opener result that an earlier row set.
void TestBrowserSignIn::init()
{
    m_fx.reset();
    m_google.configureClientSettings();
    m_opened.clear();
    m_openerWorks = true;
    // Takes the place of the real browser for both providers. It records before it answers, which
    // lets the tests with m_openerWorks false still find the port of the flow. The lambda holds
    // this, so cleanup() has to remove it.
    account::setBrowserOpener([this](const QUrl &url) {
        m_opened.append(url);
        return m_openerWorks;
    });
    // The normal Apple start: it signs in m_user, sends no error, echoes the client's state and
    // forces no other one. appleCallbackOutcomes() replaces it for its rows.
    m_fx.service.setAppleStart(LocalAccountService::AppleStart{m_user, {}, true, {}});
    m_google.setRefuseConsent(false);
    m_google.setIdToken(kIdToken);
}

// Runs after failed tests too. Clearing the recorded requests keeps the counts local to one test:
// the waits for two requests and the check for no /token request would otherwise count the traffic
// of earlier tests.
void TestBrowserSignIn::cleanup()
{
    account::setBrowserOpener({});
    m_google.server().clearRequests();
}

void TestBrowserSignIn::googleSignInEndToEnd()
{
    ApiClient client;
    QSignalSpy browserDone(&client, &ApiClient::googleSignInBrowserCompleted);
    QSignalSpy succeeded(&client, &ApiClient::loginSucceeded);
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    // The address is opened before this call returns, which is why the size is compared at once
    // without waiting. The spies must exist by then or they'd miss early signals.
    client.startGoogleSignIn();
    QCOMPARE(m_opened.size(), 1);

    const QUrl consent = lastOpened();
    QCOMPARE(consent.toString(QUrl::RemoveQuery), m_google.authUrl());
    QStringList keys;
    for (const auto &item : QUrlQuery(consent).queryItems())
        keys.append(item.first);
    // Compares names and order together, so an added, missing or moved parameter fails the test.
    QCOMPARE(keys, (QStringList{"client_id", "redirect_uri", "response_type", "scope", "code_challenge",
                                "code_challenge_method", "state", "access_type", "prompt"}));
    QCOMPARE(queryValue(consent, "scope"), QStringLiteral("openid email profile"));
    // A SHA-256 digest has 256 bits; at 6 bits per base64url character that takes 42.7, so 43
    // characters without padding.
    QCOMPARE(queryValue(consent, "code_challenge").size(), 43);
    QCOMPARE(queryValue(consent, "state").size(), 36);
    const quint16 port = googlePort();
    QCOMPARE(queryValue(consent, "redirect_uri"), QStringLiteral("http://127.0.0.1:%1/callback").arg(port));
    // The listener must already accept connections when the address is handed to the browser,
    // because a fast consent could redirect back right away.
    QVERIFY(canConnect(port));

    // The consent approves and sends the browser back; its code holds '/' and
    // '+', so only a correctly encoded exchange form is accepted.
    const QUrl back = TestBrowser::redirectOf(consent);
    // QUrl::port() returns int and QCOMPARE wants the same type on both sides, hence the cast.
    QCOMPARE(back.port(), int(port));
    const TestBrowser::Answer answer = TestBrowser::visit(back);
    QCOMPARE(answer.status(), 200);
    QVERIFY(answer.body().contains("You're signed in"));
    // The header has to count the bytes of the body and not its characters, or a browser would cut
    // the page short or wait for more.
    QCOMPARE(answer.header("Content-Length").toInt(), answer.body().size());
    QCOMPARE(answer.header("Content-Type"), QByteArray("text/html; charset=utf-8"));

    // The page is answered before the sign-in is finished: the token exchange with Google and then
    // the request to the account service still have to run, so this has to wait.
    QTRY_COMPARE(succeeded.size(), 1);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(browserDone.size(), 1);
    QCOMPARE(m_google.grantedCount() >= 1, true);
    QCOMPARE(succeeded.at(0).at(0).value<ApiClient::UserFull>().email, QStringLiteral("ada@example.org"));
    QVERIFY(client.hasAccessToken());
    // The last request at the account service must be the one that trades the id token for a
    // session. It is sent while no session exists yet, so it must carry no Authorization header.
    const orvanto::test::HttpRequest completion = m_fx.service.server().lastRequest();
    QCOMPARE(completion.path, QStringLiteral("/v1/auth/oauth/google"));
    QVERIFY(!completion.hasHeader("Authorization"));
    // The listener is gone once the page was sent.
    QTRY_VERIFY(!canConnect(port));
}

// Each row is one query the browser might bring back. The failure column is left empty when
// cancelled is true, because the test reads it only for rows that end in loginFailed.
void TestBrowserSignIn::googleCallbackOutcomes_data()
{
    QTest::addColumn<QByteArray>("query"); // "STATE" stands for the flow's own state
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("failure");

    QTest::newRow("access denied") << QByteArray("error=access_denied&state=STATE") << QByteArray("Sign-in cancelled")
                                   << true << QString();
    // Covers two things at once: the error name is matched without regard to case, and a refusal
    // counts as a cancel even when it brings no state.
    QTest::newRow("access denied, other case") << QByteArray("error=Access_Denied") << QByteArray("Sign-in cancelled")
                                               << true << QString();
    // The browser shows the same page as for a cancel, but the client reports a failure that
    // carries the error name. Only access_denied counts as the user's own choice.
    QTest::newRow("other error") << QByteArray("error=temporarily_unavailable")
                                 << QByteArray("Sign-in cancelled") << false << QStringLiteral("temporarily_unavailable");
    // With a description the two parts are joined by a colon and the escape is decoded:
    // server_error and Try%20later become "server_error: Try later".
    QTest::newRow("error with description")
        << QByteArray("error=server_error&error_description=Try%20later") << QByteArray("Sign-in cancelled") << false
        << QStringLiteral("server_error: Try later");
    QTest::newRow("wrong state") << QByteArray("code=abc&state=forged") << QByteArray("<h1>State mismatch.</h1>")
                                 << false << QStringLiteral("OAuth state mismatch.");
    QTest::newRow("no state") << QByteArray("code=abc") << QByteArray("<h1>State mismatch.</h1>") << false
                              << QStringLiteral("OAuth state mismatch.");
    // The state is right here, so the missing code is what ends the flow. In the "no state" row
    // above a code is present and the state is what fails.
    QTest::newRow("no code") << QByteArray("state=STATE") << QByteArray("<h1>Missing authorization code.</h1>")
                             << false << QStringLiteral("Authorization code missing from callback.");
    QTest::newRow("no query") << QByteArray() << QByteArray("<h1>Missing query parameters</h1>") << false
                              << QStringLiteral("OAuth callback missing query parameters.");
}

void TestBrowserSignIn::googleCallbackOutcomes()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, page);
    QFETCH(bool, cancelled);
    QFETCH(QString, failure);

    ApiClient client;
    QSignalSpy cancelledSpy(&client, &ApiClient::googleSignInCancelled);
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    client.startGoogleSignIn();
    const quint16 port = googlePort();
    // The state exists only once the flow has started, so the placeholder is filled in after
    // startGoogleSignIn(). Rows without the placeholder stay as they are.
    query.replace("STATE", queryValue(lastOpened(), "state").toUtf8());

    const TestBrowser::Answer answer = TestBrowser::visit(callback(port, query));
    QCOMPARE(answer.status(), 200);
    QVERIFY2(answer.body().contains(page), answer.body().constData());
    // Adding both counts waits for whichever signal comes and fails if both do; the next line then
    // checks that it was the right one.
    QTRY_COMPARE(cancelledSpy.size() + failed.size(), 1);
    QCOMPARE(cancelledSpy.size(), cancelled ? 1 : 0);
    if (!cancelled) {
        // The error has the kind BackendError yet fromBackend is false, because the text was made
        // by the client's own flow and no reply from the account service stands behind it.
        // userMessage() must pass that text on unchanged.
        const auto err = failed.at(0).at(0).value<ApiClient::Error>();
        QCOMPARE(err.code, QStringLiteral("oauth_failed"));
        QCOMPARE(err.kind, int(ApiClient::BackendError));
        QCOMPARE(err.fromBackend, false);
        QCOMPARE(err.message, failure);
        QCOMPARE(err.userMessage(), failure);
    }
    // Nothing answers after the page: the exchange never started.
    QVERIFY(!canConnect(port));
    QCOMPARE(m_google.server().requestsTo(QStringLiteral("/token")).size(), 0);
}

// Works on GoogleOAuth directly, so the failure is a plain text and not an ApiClient::Error. A
// line that can't be read as a request ends the flow, unlike a readable request for another path,
// which only gets a 404. The signal must be out by the time the answer has been read, so nothing
// waits for it.
void TestBrowserSignIn::googleMalformedRequestLine()
{
    GoogleOAuth oauth;
    QSignalSpy failed(&oauth, &GoogleOAuth::failed);
    oauth.start();
    const TestBrowser::Answer answer = TestBrowser::sendRaw(googlePort(), {"GARBAGE\r\n\r\n"});
    QCOMPARE(answer.status(), 200);
    QCOMPARE(answer.body(), QByteArray("<h1>Bad Request</h1>"));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Invalid OAuth callback request."));
}

void TestBrowserSignIn::callbackListenerReadsWholeRequestLineOnly()
{
    GoogleOAuth oauth;
    QSignalSpy received(&oauth, &GoogleOAuth::idTokenReceived);
    QSignalSpy failed(&oauth, &GoogleOAuth::failed);
    oauth.start();
    const quint16 port = googlePort();

    // Anything but GET /callback is refused without ending the flow.
    QCOMPARE(TestBrowser::sendRaw(port, {"GET /favicon.ico HTTP/1.1\r\n\r\n"}).status(), 404);
    // Right path with the wrong method, then the right method with a path that merely starts with
    // /callback. Both bring a code, so a listener that compared only a prefix, or ignored the
    // method, would end the flow here.
    QCOMPARE(TestBrowser::sendRaw(port, {"POST /callback?code=x HTTP/1.1\r\n\r\n"}).status(), 404);
    QCOMPARE(TestBrowser::sendRaw(port, {"GET /callbackx?code=x HTTP/1.1\r\n\r\n"}).status(), 404);
    QCOMPARE(failed.size(), 0);

    // A request line that arrives in three reads is answered once it is whole.
    const QUrl back = TestBrowser::redirectOf(lastOpened());
    const QByteArray line = TestBrowser::getLine(back);
    // Cuts the line after 9 and after 29 bytes. The first piece is "GET /call", which a listener
    // that judged each read on its own would refuse with 404.
    const TestBrowser::Answer answer = TestBrowser::sendRaw(port, {line.left(9), line.mid(9, 20), line.mid(29) + "\r\n"});
    QVERIFY(!answer.answeredEarly);
    QCOMPARE(answer.status(), 200);
    QVERIFY(answer.body().contains("You're signed in"));
    QTRY_COMPARE(received.size(), 1);
    // GoogleOAuth stops at the id token; the account service takes no part in this test.
    QCOMPARE(received.at(0).at(0).toString(), kIdToken);
    QCOMPARE(failed.size(), 0);
}

// Each row lets the callback succeed and breaks the step after it. The failure texts show that an
// error from the token endpoint is reported as name, colon, description, the same shape as an
// error in the callback.
void TestBrowserSignIn::googleTokenExchangeRefusals_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("idToken");
    QTest::addColumn<bool>("forgeChallenge");
    QTest::addColumn<QString>("failure");

    QTest::newRow("wrong client secret") << QStringLiteral("not-the-secret") << kIdToken << false
                                         << QStringLiteral("invalid_client: The OAuth client was not found.");
    QTest::newRow("verifier does not match the challenge")
        << QStringLiteral("test-secret") << kIdToken << true << QStringLiteral("invalid_grant: Invalid code verifier.");
    QTest::newRow("no id token") << QStringLiteral("test-secret") << QString() << false
                                 << QStringLiteral("Google did not return an id_token.");
}

void TestBrowserSignIn::googleTokenExchangeRefusals()
{
    QFETCH(QString, secret);
    QFETCH(QString, idToken);
    QFETCH(bool, forgeChallenge);
    QFETCH(QString, failure);
    QSettings().setValue(QLatin1String(settings::oauth::kGoogleClientSecret), secret);
    m_google.setIdToken(idToken);

    ApiClient client;
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    QSignalSpy browserDone(&client, &ApiClient::googleSignInBrowserCompleted);
    client.startGoogleSignIn();
    QUrl consent = lastOpened();
    if (forgeChallenge) {
        // A code obtained for another verifier's challenge, as an intercepted code would be.
        QUrlQuery q(consent);
        // Only the challenge in the visited address changes; the client keeps its own verifier.
        // State and redirect address stay intact, so the callback is accepted and the mismatch
        // shows up only when the code is exchanged.
        q.removeAllQueryItems(QStringLiteral("code_challenge"));
        q.addQueryItem(QStringLiteral("code_challenge"), QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
        consent.setQuery(q);
    }
    // The callback itself is good in all rows, so the browser still gets its page with status 200;
    // the refusal reaches the client afterwards.
    QCOMPARE(TestBrowser::visit(TestBrowser::redirectOf(consent)).status(), 200);
    QTRY_COMPARE(failed.size(), 1);
    const auto err = failed.at(0).at(0).value<ApiClient::Error>();
    QCOMPARE(err.code, QStringLiteral("oauth_failed"));
    QCOMPARE(err.message, failure);
    // The browser part counts as completed only once an id token has arrived, so a refused
    // exchange must not announce it. googleServiceRefusesIdToken() is the counterpart, where the
    // token arrives and the signal is expected once.
    QCOMPARE(browserDone.size(), 0);
    QVERIFY(!client.hasAccessToken());
}

// Google's side succeeds here and the account service says no, so the error has to carry the
// service's own code and the HTTP status, with fromBackend true.
void TestBrowserSignIn::googleServiceRefusesIdToken()
{
    m_google.setIdToken(QStringLiteral("a-token-the-service-does-not-know"));
    ApiClient client;
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    QSignalSpy browserDone(&client, &ApiClient::googleSignInBrowserCompleted);
    QSignalSpy invalidated(&client, &ApiClient::sessionInvalidated);
    client.startGoogleSignIn();
    QCOMPARE(TestBrowser::visit(TestBrowser::redirectOf(lastOpened())).status(), 200);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(browserDone.size(), 1);
    const auto err = failed.at(0).at(0).value<ApiClient::Error>();
    QCOMPARE(err.code, QStringLiteral("invalid_id_token"));
    QCOMPARE(err.httpStatus, 401);
    QCOMPARE(err.fromBackend, true);
    // A 401 on a sign-in request means that the token was refused, not that a session ran out, so
    // the client must not report a lost session.
    QCOMPARE(invalidated.size(), 0);
}

// Replaces a flow at two points, first while it waits for the browser and then while its code is
// being exchanged. Neither replaced flow may emit a signal, and the last one must still sign in.
void TestBrowserSignIn::googleRestartEmitsNothingForReplacedFlow()
{
    GoogleOAuth oauth;
    QSignalSpy failed(&oauth, &GoogleOAuth::failed);
    QSignalSpy cancelled(&oauth, &GoogleOAuth::cancelled);
    QSignalSpy received(&oauth, &GoogleOAuth::idTokenReceived);

    oauth.start();
    const QUrl first = lastOpened();
    oauth.start();
    const QUrl second = lastOpened();
    // A different port and state keep a late callback of the first flow from being taken for the
    // second one's.
    QVERIFY(googlePort() != quint16(QUrl(queryValue(first, "redirect_uri")).port()));
    QVERIFY(queryValue(first, "state") != queryValue(second, "state"));
    QVERIFY(queryValue(first, "code_challenge") != queryValue(second, "code_challenge"));
    // Exactly one named timer may remain; a left-over one would later time out a flow that no
    // longer exists. The check retries because the old timer may go away only when the event loop
    // runs.
    QTRY_COMPARE(oauth.findChildren<QTimer *>(QStringLiteral("oauthFlowTimeout")).size(), 1);
    QTRY_VERIFY(!canConnect(quint16(QUrl(queryValue(first, "redirect_uri")).port())));

    // A restart while the token exchange hangs drops it silently too.
    const int stall = m_google.server().addRoute("POST", QStringLiteral("/token"), HttpResponse::faulty(HttpFault::Stall));
    QCOMPARE(TestBrowser::visit(TestBrowser::redirectOf(second)).status(), 200);
    // The two requests are the consent visit made by redirectOf() and the POST to /token. Waiting
    // for the second makes sure the exchange is really under way before the restart.
    QVERIFY(m_google.server().waitForRequests(2));
    oauth.start();
    // The route goes first so that the third flow's exchange gets a normal answer. Closing the
    // connections then breaks the stalled exchange, an error that a flow still listening to it
    // would report as failed.
    m_google.server().removeRoute(stall);
    m_google.server().closeAllConnections();
    // wait() returns false when no signal came within 200 ms, so here the silence is the expected
    // result.
    QVERIFY(!failed.wait(200));
    QCOMPARE(cancelled.size(), 0);
    QCOMPARE(received.size(), 0);

    // The third flow still works.
    QCOMPARE(TestBrowser::visit(TestBrowser::redirectOf(lastOpened())).status(), 200);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(failed.size(), 0);
}

void TestBrowserSignIn::googleCancel()
{
    ApiClient client;
    QSignalSpy cancelled(&client, &ApiClient::googleSignInCancelled);
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    QSignalSpy browserDone(&client, &ApiClient::googleSignInBrowserCompleted);
    client.cancelGoogleSignIn(); // no flow yet: nothing
    client.startGoogleSignIn();
    client.cancelGoogleSignIn();
    client.cancelGoogleSignIn(); // already ended: nothing
    // No waiting here: the cancel is reported before cancelGoogleSignIn() returns, and the calls
    // before the start and after the end add nothing to the count.
    QCOMPARE(cancelled.size(), 1);
    QTRY_VERIFY(!canConnect(googlePort()));

    // During the exchange: cancelled, and the exchange's answer is ignored.
    const int stall = m_google.server().addRoute("POST", QStringLiteral("/token"),
                                                 HttpResponse::json(R"({"id_token":"late"})").withDelay(300));
    client.startGoogleSignIn();
    QCOMPARE(TestBrowser::visit(TestBrowser::redirectOf(lastOpened())).status(), 200);
    // Again the consent visit and the POST to /token. Cancelling any earlier would test the
    // listener once more and not the running exchange.
    QVERIFY(m_google.server().waitForRequests(2));
    client.cancelGoogleSignIn();
    QCOMPARE(cancelled.size(), 2);
    // The delayed answer is due after 300 ms, so a wait of 500 ms covers its arrival. A cancelled
    // flow that still handled it would emit the signal within this time.
    QVERIFY(!browserDone.wait(500));
    m_google.server().removeRoute(stall);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(browserDone.size(), 0);
}

// Each block has its own GoogleOAuth, destroyed at the closing brace, so no listener or timer
// reaches the next block.
void TestBrowserSignIn::googleTimeoutAndBrowserFailure()
{
    {
        GoogleOAuth oauth;
        oauth.setFlowTimeoutMs(150);
        QSignalSpy failed(&oauth, &GoogleOAuth::failed);
        oauth.start();
        const quint16 port = googlePort();
        QVERIFY(failed.wait(3000));
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Sign in timed out. Please try again."));
        QTRY_VERIFY(!canConnect(port));
    }
    {
        // The time-out after an answered callback does nothing.
        GoogleOAuth oauth;
        // Long enough for the local exchange to finish first. The timer must then disappear, which
        // leaves nothing to fire at 400 ms.
        oauth.setFlowTimeoutMs(400);
        QSignalSpy failed(&oauth, &GoogleOAuth::failed);
        QSignalSpy received(&oauth, &GoogleOAuth::idTokenReceived);
        oauth.start();
        QCOMPARE(TestBrowser::visit(TestBrowser::redirectOf(lastOpened())).status(), 200);
        QTRY_COMPARE(received.size(), 1);
        QTRY_VERIFY(oauth.findChildren<QTimer *>(QStringLiteral("oauthFlowTimeout")).isEmpty());
        QCOMPARE(failed.size(), 0);
    }
    {
        m_openerWorks = false;
        GoogleOAuth oauth;
        QSignalSpy failed(&oauth, &GoogleOAuth::failed);
        oauth.start();
        // The failure is emitted inside start(), so it's checked at once. The port is still known
        // because the opener records the address before it reports failure.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Couldn't open your browser to sign in."));
        QTRY_VERIFY(!canConnect(googlePort()));
    }
}

// Unlike Google's flow, the client opens the account service's own start address and sends just
// the port and a state. The callback brings back a one-time code, which the client trades for a
// session at the finish address.
void TestBrowserSignIn::appleSignInEndToEnd()
{
    ApiClient client;
    QSignalSpy browserDone(&client, &ApiClient::appleSignInBrowserCompleted);
    QSignalSpy succeeded(&client, &ApiClient::loginSucceeded);
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    client.startAppleSignIn();

    const QUrl start = lastOpened();
    QCOMPARE(start.toString(QUrl::RemoveQuery), client.baseUrl() + QStringLiteral("/v1/auth/oauth/apple/start"));
    QStringList keys;
    for (const auto &item : QUrlQuery(start).queryItems())
        keys.append(item.first);
    QCOMPARE(keys, (QStringList{"rport", "state"}));
    QCOMPARE(queryValue(start, "state").size(), 36);

    const QUrl back = TestBrowser::redirectOf(start);
    QCOMPARE(back.port(), int(applePort()));
    QCOMPARE(queryValue(back, "state"), queryValue(start, "state"));
    const TestBrowser::Answer answer = TestBrowser::visit(back);
    QVERIFY(answer.body().contains("You're signed in"));
    QTRY_COMPARE(succeeded.size(), 1);
    QCOMPARE(browserDone.size(), 1);
    QCOMPARE(failed.size(), 0);
    QVERIFY(client.hasAccessToken());
    QCOMPARE(m_fx.service.server().lastRequest().path, QStringLiteral("/v1/auth/oauth/apple/finish"));

    // The handoff code works once: a replayed one is refused by the service.
    client.completeAppleSignIn(queryValue(back, "code"));
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).value<ApiClient::Error>().code, QStringLiteral("invalid_code"));
}

void TestBrowserSignIn::appleCallbackOutcomes_data()
{
    QTest::addColumn<QString>("serviceError"); // the Apple start sends this error instead of a code
    QTest::addColumn<bool>("echoState");
    QTest::addColumn<QString>("forcedState");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("outcome"); // "signed in", "cancelled" or the failure text

    // The service sends the error in place of a code, and this error name must end as a cancel and
    // not as a failure.
    QTest::newRow("user cancelled at Apple") << QStringLiteral("user_cancelled_authorize") << true << QString()
                                             << QByteArray("Sign-in cancelled") << QStringLiteral("cancelled");
    QTest::newRow("state of another flow") << QString() << true << QStringLiteral("forged")
                                           << QByteArray("<h1>State mismatch.</h1>")
                                           << QStringLiteral("Sign-in state mismatch.");
    // A callback that brings no state at all is accepted in Apple's flow, while a wrong one is
    // refused by the row above. Google's flow treats both as a mismatch.
    QTest::newRow("service without state") << QString() << false << QString() << QByteArray("You're signed in")
                                           << QStringLiteral("signed in");
}

void TestBrowserSignIn::appleCallbackOutcomes()
{
    QFETCH(QString, serviceError);
    QFETCH(bool, echoState);
    QFETCH(QString, forcedState);
    QFETCH(QByteArray, page);
    QFETCH(QString, outcome);
    // Set before the sign-in starts, since the service uses it to build the redirect that
    // redirectOf() follows.
    m_fx.service.setAppleStart(LocalAccountService::AppleStart{m_user, serviceError, echoState, forcedState});

    ApiClient client;
    QSignalSpy cancelled(&client, &ApiClient::appleSignInCancelled);
    QSignalSpy succeeded(&client, &ApiClient::loginSucceeded);
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    client.startAppleSignIn();
    const quint16 port = applePort();
    const TestBrowser::Answer answer = TestBrowser::visit(TestBrowser::redirectOf(lastOpened()));
    QVERIFY2(answer.body().contains(page), answer.body().constData());
    // Three ways to end, and exactly one may happen; the branches below then check which one it
    // was.
    QTRY_COMPARE(cancelled.size() + succeeded.size() + failed.size(), 1);
    if (outcome == QLatin1String("cancelled")) {
        QCOMPARE(cancelled.size(), 1);
    } else if (outcome == QLatin1String("signed in")) {
        QCOMPARE(succeeded.size(), 1);
    } else {
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).value<ApiClient::Error>().message, outcome);
        QCOMPARE(failed.at(0).at(0).value<ApiClient::Error>().code, QStringLiteral("oauth_failed"));
    }
    // Later requests get no answer: the listener is closed.
    QTRY_VERIFY(!canConnect(port));
    // A cancel after the flow ended changes nothing.
    client.cancelAppleSignIn();
    QCOMPARE(cancelled.size(), outcome == QLatin1String("cancelled") ? 1 : 0);
}

// A browser that won't open is only logged in Apple's flow, and the listener stays up, whereas
// Google's flow fails at once. The rest of the test relies on this: it plays callbacks and a
// cancel while the opener keeps reporting failure.
void TestBrowserSignIn::appleBrowserFailureKeepsWaiting()
{
    m_openerWorks = false;
    // Has to exist before start(), because the warning is logged during that call.
    LogCapture log;
    AppleOAuth oauth;
    QSignalSpy failed(&oauth, &AppleOAuth::failed);
    QSignalSpy cancelled(&oauth, &AppleOAuth::cancelled);
    oauth.start(m_fx.service.baseUrl());
    QVERIFY(log.warned("auth", QStringLiteral("apple failed to open system browser")));
    QCOMPARE(failed.size(), 0);
    const quint16 port = applePort();

    const TestBrowser::Answer noQuery = TestBrowser::visit(callback(port, {}));
    QCOMPARE(noQuery.body(), QByteArray("<h1>Missing query parameters</h1>"));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Sign-in callback missing query parameters."));

    // The missing query ended the first flow, so each further case needs a new start and has to
    // read its new port. The failure count grows from 1 to 2 on the same spy.
    oauth.start(m_fx.service.baseUrl());
    const TestBrowser::Answer noCode = TestBrowser::visit(callback(applePort(), "foo=1"));
    QCOMPARE(noCode.body(), QByteArray("<h1>Missing sign-in code.</h1>"));
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed.at(1).at(0).toString(), QStringLiteral("Sign-in code missing from callback."));

    oauth.start(m_fx.service.baseUrl());
    oauth.cancel();
    QCOMPARE(cancelled.size(), 1);
    QTRY_VERIFY(!canConnect(applePort()));
}

void TestBrowserSignIn::appleRestartAndTimeout()
{
    AppleOAuth oauth;
    // Set once and used by both starts, so the second flow gets the same 300 ms.
    oauth.setFlowTimeoutMs(300);
    QSignalSpy failed(&oauth, &AppleOAuth::failed);
    QSignalSpy cancelled(&oauth, &AppleOAuth::cancelled);
    oauth.start(m_fx.service.baseUrl());
    const quint16 first = applePort();
    oauth.start(m_fx.service.baseUrl());
    QVERIFY(applePort() != first);
    QTRY_VERIFY(!canConnect(first));
    // The replaced flow's timer must be gone. If both were left, the first would fire for a flow
    // that was already dropped.
    QCOMPARE(oauth.findChildren<QTimer *>().size(), 1);
    // Far longer than the 300 ms time-out, so a slow machine doesn't fail the test; wait() returns
    // as soon as the signal comes.
    QVERIFY(failed.wait(3000));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Sign in timed out. Please try again."));
    QCOMPARE(cancelled.size(), 0);
    QTRY_VERIFY(!canConnect(applePort()));
}

// Checks the page text without any flow: title, heading, message and glow colour must each land in
// their own place in the markup.
void TestBrowserSignIn::pageRendering()
{
    const QString message = QStringLiteral("Welcome back. You can return to Orvanto and continue.");
    const QByteArray page = renderOAuthPage(QStringLiteral("Signed in"), QStringLiteral("You're signed in"), message,
                                            QStringLiteral("rgba(250,44,7,0.10)"));
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    // The title gets the product name after a middle dot. That dot takes two bytes in UTF-8, so
    // the expected text is converted the same way as the page.
    QVERIFY(page.contains(QStringLiteral("<title>Signed in · Orvanto</title>").toUtf8()));
    // The apostrophe has to come out as it went in; the flow tests look for this same heading in
    // the answers they receive.
    QVERIFY(page.contains("<h1>You're signed in</h1>"));
    QVERIFY(page.contains("<p>" + message.toUtf8() + "</p>"));
    // The colour argument is put into the gradient word for word, so callers have to pass a
    // complete CSS colour.
    QVERIFY(page.contains("radial-gradient(ellipse 80% 50% at 50% -10%,rgba(250,44,7,0.10),transparent 60%)"));
    QVERIFY(page.contains("<html lang=\"en\">"));
}

// Supplies main(). The .moc include after it is needed because the class with Q_OBJECT is declared
// in a .cpp file; without it the meta-object code is missing and the program doesn't link.
QTEST_MAIN(TestBrowserSignIn)
#include "tst_browsersignin.moc"

// Sign-in with and without the one-time code, the account request and sign-out,
// against the local account service.
#include "accountfixture.h"

#include "platform/protect.h"
#include "support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <cstring>
#include <dlfcn.h>

using orvanto::test::AccountFixture;
using orvanto::test::AccountSeed;
using orvanto::test::AccountServiceMode;
using orvanto::test::HttpResponse;
using orvanto::test::LogCapture;

namespace {

const QString kEmail = QStringLiteral("ada@example.org");
const QString kPassword = QStringLiteral("correct horse");
// initTestCase registers this address together with kTotpCode, so a sign-in that leaves the code
// out is answered with totpRequired instead of success.
const QString kTotpEmail = QStringLiteral("grace@example.org");
const QString kTotpCode = QStringLiteral("123456");

// Every flush to disk the GUI thread makes, seen by standing in for the C
// library's calls (a flush can hold the thread for hundreds of milliseconds).
std::atomic<int> g_guiThreadSyncs{0};

// Counts the call when it comes from the application's thread, then passes it on to the next
// definition of the same name. RTLD_NEXT skips the object this code sits in; a plain lookup could
// find the function defined below and call itself without end.
int forwardSync(const char *name, int fd)
{
    // A flush can come before the application object exists or after it is gone. Such a call is
    // still forwarded, but there is no GUI thread to count it against.
    const QCoreApplication *app = QCoreApplication::instance();
    if (app != nullptr && QThread::currentThread() == app->thread())
        ++g_guiThreadSyncs;
    int (*real)(int) = nullptr;
    void *symbol = dlsym(RTLD_NEXT, name);
    // C++ does not promise a conversion from an object pointer to a function pointer, so the
    // address is copied byte by byte. This needs both pointer kinds to have the same size, as they
    // do wherever dlsym can return functions.
    std::memcpy(&real, &symbol, sizeof real);
    return real(fd);
}

} // namespace

// C linkage keeps the symbol name plain, which is what lets the dynamic linker bind a library's
// call to this definition. With a C++ name the calls would go past it and the counter would stay
// at zero.
extern "C" int fsync(int fd)
{
    return forwardSync("fsync", fd);
}

// Both names have to be covered, since a file can be flushed through either one. With just fsync
// counted, a write that used fdatasync would go unseen.
extern "C" int fdatasync(int fd)
{
    return forwardSync("fdatasync", fd);
}

class TestSignIn : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, then init and cleanup around each data row. A slot ending
    // in _data is run first, to fill the table for the test of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void loginBody_data();
    void loginBody();
    void twoFactorFlow();
    void refusals_data();
    void refusals();
    void replyWithoutToken_data();
    void replyWithoutToken();
    void tokenWithoutUser();
    void connectionFailureLogged();
    void redirectToAnotherHostNotFollowed();
    void fetchMeStoresUser();
    void accountStoredOffTheGuiThread_data();
    void accountStoredOffTheGuiThread();
    void refusedAccountWriteIsLogged();
    void fetchMeEndsRevokedSession();
    void logoutTellsServiceAndClears();
    void logoutWhileUnreachable();
    void sessionEndDropsItsAnswers_data();
    void sessionEndDropsItsAnswers();

private:
    // A body that is not a JSON object gives an empty object here, so a comparison of its keys
    // fails with a readable difference.
    [[nodiscard]] QJsonObject lastBody()
    {
        return QJsonDocument::fromJson(m_fx.service.server().lastRequest().body).object();
    }

    // One service is shared by the whole class. The accounts are added once and must still be
    // there after the reset that init makes before each test.
    AccountFixture m_fx;
    // The ids come from the service when the accounts are added, and the tests compare them with
    // the ids in its answers.
    int m_user = 0;
    int m_totpUser = 0;
    // Routes laid over the service's own by the running test. They are kept in a member because a
    // failed QVERIFY or QCOMPARE returns from the test at once, and cleanup still has to find
    // them.
    QList<int> m_overrides;
};

void TestSignIn::initTestCase()
{
    // Skipping here skips every test in the class, so a machine that cannot run the service
    // reports the reason once instead of a row of failures.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    m_user = m_fx.service.addUser(AccountSeed{kEmail, kPassword, {}, "Ada", "Lovelace", "https://a/ada.png"});
    m_totpUser = m_fx.service.addUser(AccountSeed{kTotpEmail, kPassword, kTotpCode, "Grace", "Hopper", {}});
    // The closing false makes this the account whose sign-in is refused with email_not_verified in
    // refusals(), although its password is right.
    m_fx.service.addUser(AccountSeed{"new@example.org", kPassword, {}, {}, {}, {}, false});
}

void TestSignIn::init()
{
    m_fx.reset();
    // Some tests leave the service in another mode, such as Impostor in logoutWhileUnreachable.
    // Without this line the next test would inherit it.
    m_fx.service.setMode(AccountServiceMode::Serving);
}

void TestSignIn::cleanup()
{
    // An override that stayed behind would answer the sign-ins of later tests in place of the
    // service.
    for (int id : std::as_const(m_overrides))
        m_fx.service.server().removeRoute(id);
    m_overrides.clear();
}

void TestSignIn::loginBody_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("keys");
    // QJsonObject::keys() returns the keys sorted, so the expected lists have to be in
    // alphabetical order. Without a code the totp_code member must be missing altogether, not sent
    // as an empty string.
    QTest::newRow("without a code") << QString() << QStringList{"email", "password"};
    QTest::newRow("with a code") << kTotpCode << QStringList{"email", "password", "totp_code"};
}

void TestSignIn::loginBody()
{
    QFETCH(QString, code);
    ApiClient client;
    // The spy is attached before the request starts, as in the other tests, so that no signal can
    // slip by before anyone listens.
    QSignalSpy done(&client, &ApiClient::loginSucceeded);
    // The row's code also picks the account: the empty one goes with kEmail, which needs no second
    // step, and 123456 goes with kTotpEmail.
    client.login(code.isEmpty() ? kEmail : kTotpEmail, kPassword, code);
    QVERIFY(done.wait());
    const orvanto::test::HttpRequest sent = m_fx.service.server().lastRequest();
    QCOMPARE(sent.path, QStringLiteral("/v1/auth/login"));
    QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
    QVERIFY(!sent.hasHeader("Authorization"));
    // Indented JSON would contain line breaks, so this holds the body to the compact form.
    QVERIFY(!sent.body.contains('\n'));
    QTEST(lastBody().keys(), "keys");
}

// One client makes three attempts: without a code, with a wrong one and with the right one. The
// spies stay attached throughout, so the counts at the end cover the whole sequence and not just
// the last step.
void TestSignIn::twoFactorFlow()
{
    LogCapture log;
    ApiClient client;
    QSignalSpy totp(&client, &ApiClient::totpRequired);
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    QSignalSpy succeeded(&client, &ApiClient::loginSucceeded);
    QSignalSpy ended(&client, &ApiClient::sessionInvalidated);

    client.login(kTotpEmail, kPassword);
    QVERIFY(totp.wait());
    // A missing code is a question to the user and not a failure, so it has a signal of its own.
    // The takeFirst below also relies on this spy being empty here.
    QCOMPARE(failed.count(), 0);
    QVERIFY(log.has("auth", "two-factor authentication required"));

    client.login(kTotpEmail, kPassword, QStringLiteral("000000"));
    QVERIFY(failed.wait());
    // takeFirst removes the entry as it reads it, which leaves the spy empty again after the wrong
    // code.
    const auto wrong = failed.takeFirst().at(0).value<ApiClient::Error>();
    QCOMPARE(wrong.code, QStringLiteral("totp_invalid"));
    QCOMPARE(wrong.userMessage(), QStringLiteral("That two-factor code isn't right."));
    QVERIFY(!client.hasAccessToken());

    client.login(kTotpEmail, kPassword, kTotpCode);
    QVERIFY(succeeded.wait());
    QVERIFY(log.has("auth", "submitting two-factor code"));
    QVERIFY(log.has("auth", "sign in succeeded"));
    const auto user = succeeded.at(0).at(0).value<ApiClient::UserFull>();
    QCOMPARE(user.id, m_totpUser);
    QCOMPARE(user.firstname, QStringLiteral("Grace"));
    QCOMPARE(client.storedUser(), user);
    QVERIFY(client.hasAccessToken());
    // Still one after three attempts: the wrong code was reported through loginFailed and did not
    // ask for a code a second time.
    QCOMPARE(totp.count(), 1);
    QCOMPARE(ended.count(), 0);

    // The token stored before the signal is the one later requests carry.
    QSignalSpy me(&client, &ApiClient::meFetched);
    client.fetchMe();
    QVERIFY(me.wait());
    QCOMPARE(m_fx.service.server().lastRequest().header("Authorization"),
             "Bearer " + client.storedAccessToken().toUtf8());
}

void TestSignIn::refusals_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("override"); // a login reply of the row's own, with X-Backend
    // These numbers are compared with err.kind as plain integers, so a change in the order or
    // values of that enum has to be carried over to the rows.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    const int serving = int(AccountServiceMode::Serving);
    QTest::newRow("wrong password") << kEmail << "nope" << serving << QByteArray() << 2 << 401 << "invalid_credentials"
                                    << "Invalid email or password.";
    QTest::newRow("unverified address") << "new@example.org" << kPassword << serving << QByteArray() << 2 << 403
                                        << "email_not_verified"
                                        << "Please verify your email address before signing in.";
    QTest::newRow("empty email") << "" << kPassword << serving << QByteArray() << 2 << 422 << "validation_failed"
                                 << "Please check the highlighted fields and try again.";
    QTest::newRow("maintenance") << kEmail << kPassword << int(AccountServiceMode::Maintenance) << QByteArray() << 3
                                 << 503 << ""
                                 << "The service is briefly down for maintenance. Please try again shortly.";
    // The status is 200 and the sign-in still fails, with the text for a lost connection. Success
    // therefore cannot be judged by the HTTP status alone.
    QTest::newRow("not the service") << kEmail << kPassword << int(AccountServiceMode::Impostor) << QByteArray() << 0
                                     << 200 << "" << "Couldn't reach the server. Check your connection and try again.";
    QTest::newRow("server error") << kEmail << kPassword << int(AccountServiceMode::ServerError) << QByteArray() << 1
                                  << 500 << "internal" << "The server ran into a problem. Please try again in a moment.";
    // During a sign-in there is no session of this request's own to end. The code keeps its usual
    // text, but refusals() expects loginFailed and no sessionInvalidated.
    QTest::newRow("session code is a refusal here")
        << kEmail << kPassword << serving << QByteArray(R"({"error":{"code":"invalid_token"}})") << 2 << 401
        << "invalid_token" << "Your session has expired. Please sign in again.";
    // Codes are matched exactly. In capitals this one must not raise totpRequired, and as an
    // unknown code it gets the general text.
    QTest::newRow("totp code differs in case")
        << kEmail << kPassword << serving << QByteArray(R"({"error":{"code":"TOTP_REQUIRED"}})") << 2 << 401
        << "TOTP_REQUIRED" << "Something went wrong. Please try again.";
}

void TestSignIn::refusals()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(int, mode);
    QFETCH(QByteArray, override);
    m_fx.service.setMode(AccountServiceMode(mode));
    if (!override.isEmpty()) {
        // The route's id is noted so that cleanup can remove it. The 401 applies to both rows that
        // bring a reply of their own.
        m_overrides.append(m_fx.service.server().addRoute(
            "POST", "/v1/auth/login", HttpResponse::json(override, 401).withHeader("X-Backend", "1")));
    }
    LogCapture log;
    ApiClient client;
    // A token from before the attempt shows that a refused sign-in leaves an existing session
    // alone; it is compared again after the failure.
    client.setAccessToken(QStringLiteral("earlier-token"));
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    QSignalSpy totp(&client, &ApiClient::totpRequired);
    QSignalSpy ended(&client, &ApiClient::sessionInvalidated);
    client.login(email, password);
    QVERIFY(failed.wait());
    const auto err = failed.at(0).at(0).value<ApiClient::Error>();
    QTEST(err.kind, "kind");
    QTEST(err.httpStatus, "status");
    QTEST(err.code, "code");
    QTEST(err.userMessage(), "text");
    QCOMPARE(totp.count(), 0);
    QCOMPARE(ended.count(), 0);
    QCOMPARE(client.storedAccessToken(), QStringLiteral("earlier-token"));
    // An empty code is logged as a dash, so the maintenance row expects code="-" and status=503.
    // Giving all three values to one arg() call fills the places in a single pass, so a percent
    // sign inside a value is not taken for another place.
    QVERIFY(log.warned("auth", QStringLiteral("sign in failed code=\"%1\" kind=%2 status=%3")
                                   .arg(err.code.isEmpty() ? QStringLiteral("-") : err.code,
                                        ApiClient::Error::kindName(err.kind), QString::number(err.httpStatus))));
    // Just the row with the empty email gets this far. Its details are keyed by field name, which
    // lets a form mark the input at fault.
    if (err.code == QLatin1String("validation_failed"))
        QVERIFY(!err.details.value("email").toString().isEmpty());
}

void TestSignIn::replyWithoutToken_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("no data") << QByteArray("{}");
    // The reply does carry a user. Since the token is empty, that user must not replace the stored
    // one either.
    QTest::newRow("empty token") << QByteArray(R"({"data":{"access_token":"","user":{"id":3}}})");
    QTest::newRow("token of another type") << QByteArray(R"({"data":{"access_token":12}})");
    QTest::newRow("not JSON") << QByteArray("<html>ok</html>");
}

// Each body arrives as an answer to the sign-in but holds no usable token. The client has to find
// this out before it stores anything, so the earlier token and the earlier user are both expected
// to survive.
void TestSignIn::replyWithoutToken()
{
    QFETCH(QByteArray, body);
    m_overrides.append(m_fx.service.server().addRoute(
        "POST", "/v1/auth/login", HttpResponse::json(body).withHeader("X-Backend", "1")));
    LogCapture log;
    ApiClient client;
    client.setAccessToken(QStringLiteral("earlier-token"));
    client.storeUser(ApiClient::UserFull{5, "Kept", {}, {}, {}});
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    client.login(kEmail, kPassword);
    QVERIFY(failed.wait());
    const auto err = failed.at(0).at(0).value<ApiClient::Error>();
    QCOMPARE(err.code, QStringLiteral("missing_access_token"));
    QCOMPARE(err.kind, int(ApiClient::BackendError));
    // The fault lies in what the body says, so the error has no HTTP status, while fromBackend
    // still records that the service was the one to answer.
    QCOMPARE(err.httpStatus, 0);
    QVERIFY(err.fromBackend);
    QVERIFY(log.has("auth", "sign in response missing access token, aborting"));
    QCOMPARE(client.storedAccessToken(), QStringLiteral("earlier-token"));
    QCOMPARE(client.storedUser().firstname, QStringLiteral("Kept"));
}

// A token alone is enough to sign in. The missing user becomes a default one and is stored as
// such, so that the earlier account's name does not stay behind next to the new token.
void TestSignIn::tokenWithoutUser()
{
    m_overrides.append(m_fx.service.server().addRoute(
        "POST", "/v1/auth/login",
        HttpResponse::json(R"({"data":{"access_token":"t-1"}})").withHeader("X-Backend", "1")));
    ApiClient client;
    client.storeUser(ApiClient::UserFull{5, "Earlier", {}, {}, {}});
    QSignalSpy succeeded(&client, &ApiClient::loginSucceeded);
    client.login(kEmail, kPassword);
    QVERIFY(succeeded.wait());
    QCOMPARE(succeeded.at(0).at(0).value<ApiClient::UserFull>(), ApiClient::UserFull());
    QCOMPARE(client.storedUser(), ApiClient::UserFull());
    QCOMPARE(client.storedAccessToken(), QStringLiteral("t-1"));
}

void TestSignIn::connectionFailureLogged()
{
    // Listening and closing again yields a port that was free a moment ago. A connection to it is
    // refused quickly, with no need to wait for a timeout.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const net::EndpointConfig saved = net::endpointConfig();
    net::EndpointConfig refused = saved;
    refused.defaultApiBase = QStringLiteral("https://localhost:%1").arg(port);
    // The endpoint configuration is global, so it is changed just around the constructor and put
    // back at once. This works because the client keeps the address it was built with: login runs
    // after the restore and still goes to the closed port.
    net::setEndpointConfig(refused);
    ApiClient client;
    net::setEndpointConfig(saved);

    LogCapture log;
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    QSignalSpy unreachable(&client, &ApiClient::backendUnreachable);
    client.login(kEmail, kPassword);
    QVERIFY(failed.wait());
    QVERIFY(log.warned("auth", "sign in failed code=\"-\" kind=unreachable status=0"));
    // One failed connection raises both signals, loginFailed for the attempt and
    // backendUnreachable for the state of the service.
    QCOMPARE(unreachable.count(), 1);
    // The password went nowhere in the log.
    QVERIFY(!log.anyContains(kPassword));
}

void TestSignIn::redirectToAnotherHostNotFollowed()
{
    orvanto::test::HttpTestServer elsewhere;
    elsewhere.setTlsConfiguration(orvanto::test::TestCa::shared()->serverConfiguration());
    QVERIFY(elsewhere.start());
    // The prefix "/" matches any path, so a followed redirect would be served and counted whatever
    // path it asked for.
    elsewhere.addRoute("", "/", HttpResponse::json("{}").withHeader("X-Backend", "1"), orvanto::test::HttpMatch::Prefix);
    // A 307 tells the client to repeat the same method and body at the new address. If it were
    // followed, the password would be posted to the second server.
    m_overrides.append(m_fx.service.server().addRoute(
        "POST", "/v1/auth/login",
        HttpResponse::redirect(307, elsewhere.localhostUrl("/v1/auth/login")).withHeader("X-Backend", "1")));
    ApiClient client;
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    client.login(kEmail, kPassword);
    QVERIFY(failed.wait());
    QCOMPARE(elsewhere.requestCount(), 0); // the password went nowhere else
    QVERIFY(!client.hasAccessToken());
}

void TestSignIn::fetchMeStoresUser()
{
    ApiClient client;
    // The session is opened on the service directly, without a sign-in, so the stored user can
    // have come from fetchMe alone.
    client.setAccessToken(m_fx.service.openSession(m_user));
    QSignalSpy fetched(&client, &ApiClient::meFetched);
    client.fetchMe();
    QVERIFY(fetched.wait());
    const auto user = fetched.at(0).at(0).value<ApiClient::UserFull>();
    // The extra parentheses keep the preprocessor from splitting the braced value at its commas
    // into separate macro arguments.
    QCOMPARE(user, (ApiClient::UserFull{m_user, "Ada", "Lovelace", kEmail, "https://a/ada.png"}));
    QCOMPARE(client.storedUser(), user);
}

void TestSignIn::accountStoredOffTheGuiThread_data()
{
    QTest::addColumn<bool>("signIn");
    QTest::newRow("sign-in reply") << true;
    QTest::newRow("account info") << false;
}

// Both ways of receiving an account, the sign-in reply and fetchMe, must store it without a flush
// on this thread. The test then checks that the data is readable at once and that a later client
// finds it on disk.
void TestSignIn::accountStoredOffTheGuiThread()
{
    QFETCH(bool, signIn);
    bool keyReady = false;
    // First-use writes are not this path: the key and the device's id and name.
    (void)platform::protect(QStringLiteral("warm"), &keyReady);
    QVERIFY(keyReady);
    (void)ApiClient::makeRequest(QUrl(m_fx.service.baseUrl()));
    const ApiClient::UserFull expected{m_user, "Ada", "Lovelace", kEmail, "https://a/ada.png"};
    QString token;
    {
        ApiClient client;
        if (!signIn)
            client.setAccessToken(m_fx.service.openSession(m_user));
        {
            // The watch sees this thread's flushes.
            QSettings s;
            // The changed value gives sync() something to write; with nothing pending it might not
            // flush at all.
            s.setValue(QStringLiteral("test/mark"), 1);
            g_guiThreadSyncs = 0;
            s.sync();
            QVERIFY(g_guiThreadSyncs > 0);
        }
        // The control's own flushes are cleared here, so what is counted from now on belongs to
        // the request and its answer.
        g_guiThreadSyncs = 0;
        if (signIn) {
            QSignalSpy done(&client, &ApiClient::loginSucceeded);
            client.login(kEmail, kPassword);
            QVERIFY(done.wait());
        } else {
            QSignalSpy done(&client, &ApiClient::meFetched);
            client.fetchMe();
            QVERIFY(done.wait());
        }
        QCOMPARE(g_guiThreadSyncs.load(), 0);
        // Read back at once, while the write may still be on its way.
        QCOMPARE(client.storedUser(), expected);
        token = client.storedAccessToken();
        QVERIFY(!token.isEmpty());
    } // the client waits for its writes

    // A second client has none of the first one's memory, so whatever it returns has been written
    // and read back.
    ApiClient next;
    QCOMPARE(next.storedUser(), expected);
    QCOMPARE(next.storedAccessToken(), token);
    QFile ini(m_fx.env.settingsFile());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray onDisk = ini.readAll();
    QVERIFY(onDisk.contains("Lovelace"));
    // The name is stored in readable form but the token is not: its raw text must be missing from
    // the file, and the stored value must be recognised as protected.
    QVERIFY(!onDisk.contains(token.toUtf8()));
    QVERIFY(platform::isProtected(QSettings().value("auth/access_token").toString()));
}

void TestSignIn::refusedAccountWriteIsLogged()
{
    const QString file = m_fx.env.settingsFile();
    // mkpath would fail while a file of this name exists, so the file goes first. The folder then
    // makes each attempt to write the settings fail, whatever rights the user has.
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file)); // a folder where the file should be
    // Declared outside the block so that it is still capturing while the client's destructor waits
    // for the write that fails.
    LogCapture log;
    {
        ApiClient client;
        QSignalSpy done(&client, &ApiClient::loginSucceeded);
        client.login(kEmail, kPassword);
        QVERIFY(done.wait());
        QVERIFY(client.hasAccessToken()); // the session goes on for this run
    } // the client waits for its writes
    // The folder is removed before the log is checked, because a failed check returns from the
    // test and would leave it in the way.
    QVERIFY(QDir(file).removeRecursively());
    QVERIFY(log.warned("system", "settings not saved what=signed-in account status=access"));
}

void TestSignIn::fetchMeEndsRevokedSession()
{
    // An account of its own, so that revoking all its sessions does not touch those of the shared
    // accounts.
    const int user = m_fx.service.addUser(AccountSeed{"revoked@example.org", kPassword, {}, {}, {}, {}});
    ApiClient client;
    client.setAccessToken(m_fx.service.openSession(user));
    client.storeUser(ApiClient::UserFull{user, "Stored", {}, {}, {}});
    m_fx.service.revokeSessions(user);

    QStringList order;
    // Both handlers write to one list, which records their order; two separate spies would show
    // only that each signal came.
    connect(&client, &ApiClient::sessionInvalidated, this, [&] { order << "invalidated"; });
    connect(&client, &ApiClient::meFailed, this, [&](const ApiClient::Error &e) { order << "failed:" + e.code; });
    client.fetchMe();
    // The session's end must be announced before the failed request. Waiting for the full list
    // also fails if either signal comes twice before the other.
    QTRY_COMPARE(order, (QStringList{"invalidated", "failed:session_revoked"}));
    // The client leaves clearing to the main window.
    QCOMPARE(client.storedUser().firstname, QStringLiteral("Stored"));
}

void TestSignIn::logoutTellsServiceAndClears()
{
    LogCapture log;
    ApiClient client;
    QSignalSpy succeeded(&client, &ApiClient::loginSucceeded);
    client.login(kEmail, kPassword);
    QVERIFY(succeeded.wait());
    // Taken after the sign-in, so it includes the session about to end. The token is copied for
    // the same reason: logout wipes it, and the request must still carry it.
    const int sessions = m_fx.service.sessionCount();
    const QByteArray bearer = "Bearer " + client.storedAccessToken().toUtf8();

    QSignalSpy out(&client, &ApiClient::loggedOut);
    client.logout();
    // Local state goes at once, without waiting for the service.
    QCOMPARE(out.count(), 1);
    QVERIFY(!client.hasAccessToken());
    QVERIFY(!QSettings().contains("auth/access_token"));
    // The whole group has to go and not just the token, since any key left in auth would keep it
    // listed.
    QVERIFY(!QSettings().childGroups().contains("auth"));
    // The request is answered after logout() has returned. Reading lastRequest() before it settles
    // could still show the sign-in.
    QTRY_VERIFY(log.has("auth", "logout request settled ok=true code=-"));
    const orvanto::test::HttpRequest sent = m_fx.service.server().lastRequest();
    QCOMPARE(sent.path, QStringLiteral("/v1/auth/logout"));
    QCOMPARE(sent.header("Authorization"), bearer);
    QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
    QVERIFY(sent.body.isEmpty());
    QCOMPARE(m_fx.service.sessionCount(), sessions - 1);
}

void TestSignIn::logoutWhileUnreachable()
{
    LogCapture log;
    ApiClient client;
    client.setAccessToken(QStringLiteral("t"));
    // The client has to learn that the service is away before it can skip the request, so a
    // fetchMe is sent first and its backendUnreachable awaited.
    m_fx.service.setMode(AccountServiceMode::Impostor);
    QSignalSpy unreachable(&client, &ApiClient::backendUnreachable);
    client.fetchMe();
    QVERIFY(unreachable.wait());
    const int requests = m_fx.service.server().requestCount();

    QSignalSpy out(&client, &ApiClient::loggedOut);
    client.logout();
    QCOMPARE(out.count(), 1);
    QVERIFY(!client.hasAccessToken());
    QVERIFY(log.has("auth", "backend unreachable, skipping logout request"));
    // Gives a request that had been queued by mistake a turn to go out before the count is
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(m_fx.service.server().requestCount(), requests);
}

void TestSignIn::sessionEndDropsItsAnswers_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("ends");
    QTest::newRow("sign-out") << "logout" << true;
    QTest::newRow("session cleared") << "clear" << true;
    QTest::newRow("another sign-in") << "other" << true;
    // Setting the token already in use does not begin a new session, so here the list is still
    // delivered.
    QTest::newRow("the same token again") << "same" << false;
}

// A list asked for in one session and answered after it ended is neither
// delivered nor taken as a failure; the sign-out request itself still goes.
void TestSignIn::sessionEndDropsItsAnswers()
{
    QFETCH(QString, end);
    QFETCH(bool, ends);
    ApiClient client;
    const QString token = m_fx.service.openSession(m_user);
    client.setAccessToken(token);
    const std::shared_ptr<orvanto::test::HttpHold> held = m_fx.service.holdPlaylists();
    QSignalSpy listed(&client, &ApiClient::playlistsListed);
    QSignalSpy failed(&client, &ApiClient::playlistsFailed);
    QSignalSpy unreachable(&client, &ApiClient::backendUnreachable);
    QSignalSpy ended(&client, &ApiClient::sessionEnded);
    client.listPlaylists();
    // The session may end only once the request has reached the service and is held there;
    // otherwise no answer would be outstanding.
    QTRY_COMPARE(held->waiting(), 1);
    const quint64 generation = client.sessionGeneration();
    const int sessions = m_fx.service.sessionCount();

    LogCapture log;
    if (end == "logout")
        client.logout();
    else if (end == "clear")
        client.clearAccessToken();
    else
        client.setAccessToken(end == "same" ? token : m_fx.service.openSession(m_user));
    QCOMPARE(ended.count(), ends ? 1 : 0);
    // A generation taken before the end no longer counts as current afterwards. In the row with
    // the same token it stays valid, which is why the expectation is the opposite of ends.
    QCOMPARE(client.isCurrentSession(generation, u"test"), !ends);
    m_fx.service.releasePlaylists();
    if (ends) {
        QVERIFY(log.has("auth", "late answer dropped what=playlists.list"));
        // Released first: a list still listened for would be in before this answer.
        QSignalSpy version(&client, &ApiClient::appVersionFetched);
        client.fetchAppVersion();
        QVERIFY(version.wait());
        QCOMPARE(listed.count(), 0);
    } else {
        QVERIFY(listed.wait());
    }
    QCOMPARE(failed.count(), 0);
    QCOMPARE(unreachable.count(), 0);
    QVERIFY(client.isBackendUp());
    // Dropping the session's open answers must not drop the sign-out request too. With 3 sessions
    // before, the service is left with 2. The other rows change only the client's side or open a
    // further session.
    if (end == "logout")
        QTRY_COMPARE(m_fx.service.sessionCount(), sessions - 1);
}

// No GUI application is needed. The main thread owns the QCoreApplication and so is the one
// forwardSync takes for the GUI thread.
QTEST_GUILESS_MAIN(TestSignIn)
#include "tst_signin.moc"

#include "net/httpclient.h"
#include "settings/keys/net.h"
#include "settings/playlistsettings.h"
#include "support/localpanel.h"
#include "support/testenv.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/requesterror.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QSettings>
#include <QThreadPool>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <vector>

using namespace orvanto::test;
using namespace xtreamcodes;

namespace {

const QString kPlaylistKey = QStringLiteral("pl_client_test");

// Every message of the process while installed, with the thread it came from.
struct LogLine {
    QtMsgType type;
    QString category;
    QString message;
    QThread *thread;
};

QMutex g_logMutex;
QList<LogLine> g_log;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker lock(&g_logMutex);
    g_log.append({type, QString::fromLatin1(context.category ? context.category : "default"), message,
                  QThread::currentThread()});
}

QList<LogLine> logLines()
{
    QMutexLocker lock(&g_logMutex);
    return g_log;
}

void clearLog()
{
    QMutexLocker lock(&g_logMutex);
    g_log.clear();
}

QList<LogLine> linesContaining(const QString &needle)
{
    QList<LogLine> found;
    for (const LogLine &line : logLines()) {
        if (line.message.contains(needle))
            found.append(line);
    }
    return found;
}

QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

void enablePanelCategories(QLoggingCategory *category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    const QByteArray name = category->categoryName();
    if (name == "network" || name == "playlists") {
        for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
            category->setEnabled(type, true);
    }
}

template <typename T>
QString futureError(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const RequestError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what());
    }
    return {};
}

// Type-erased view of one request's future, so one table covers all nine.
struct Launched {
    std::function<bool()> isFinished;
    std::function<bool()> isCanceled;
    std::function<QString()> error;
    std::function<qsizetype()> size; // items in the value; records count 1 when sane
    std::function<QUrl()> url;
    std::function<int()> status;
};

template <typename T>
Launched wrap(QFuture<ApiResult<T>> f, std::function<qsizetype(const T &)> size)
{
    Launched l;
    l.isFinished = [f] { return f.isFinished(); };
    l.isCanceled = [f] { return f.isCanceled(); };
    l.error = [f] { return futureError(f); };
    l.size = [f, size] { return size(f.result().value); };
    l.url = [f] { return f.result().url; };
    l.status = [f] { return f.result().httpStatus; };
    return l;
}

enum class Req {
    ServerInformation,
    LiveCategories,
    LiveItemsAll,
    LiveItemsNoId,
    LiveItemsCategory,
    VodCategories,
    VodItemsZero,
    VodItemsNegative,
    VodInfo,
    SeriesCategories,
    SeriesItemsCategory,
    SeriesInfo,
};

Launched launch(Client &client, Req req)
{
    auto listSize = [](const auto &list) { return qsizetype(list.size()); };
    switch (req) {
    case Req::ServerInformation:
        return wrap<GeneralInformation>(client.serverInformation(), [](const GeneralInformation &g) {
            return qsizetype(g.userInfo.status == QStringLiteral("Active") && g.userInfo.auth == true);
        });
    case Req::LiveCategories:
        return wrap<QList<Category>>(client.liveStreamCategories(), listSize);
    case Req::LiveItemsAll:
        return wrap<QList<LiveStreamItem>>(client.liveStreamItems(), listSize);
    case Req::LiveItemsNoId:
        return wrap<QList<LiveStreamItem>>(client.liveStreamItems(Category{}), listSize);
    case Req::LiveItemsCategory: {
        Category c;
        c.categoryId = 1002;
        return wrap<QList<LiveStreamItem>>(client.liveStreamItems(c), listSize);
    }
    case Req::VodCategories:
        return wrap<QList<Category>>(client.vodCategories(), listSize);
    case Req::VodItemsZero: {
        Category c;
        c.categoryId = 0;
        return wrap<QList<VodItem>>(client.vodItems(c), listSize);
    }
    case Req::VodItemsNegative: {
        Category c;
        c.categoryId = -3;
        return wrap<QList<VodItem>>(client.vodItems(c), listSize);
    }
    case Req::VodInfo: {
        VodItem item;
        item.streamId = 3;
        return wrap<VodInfo>(client.vodInfo(item), [](const VodInfo &v) {
            return qsizetype(v.movieData.streamId == 3 && v.info.name == QStringLiteral("Movie 3"));
        });
    }
    case Req::SeriesCategories:
        return wrap<QList<Category>>(client.seriesCategories(), listSize);
    case Req::SeriesItemsCategory: {
        Category c;
        c.categoryId = 3001;
        return wrap<QList<SeriesItem>>(client.seriesItems(c), listSize);
    }
    case Req::SeriesInfo: {
        SeriesItem item;
        item.seriesId = 2;
        return wrap<SeriesInfo>(client.seriesInfo(item), [](const SeriesInfo &s) {
            return qsizetype(s.episodes ? s.episodes->size() : -1);
        });
    }
    }
    return {};
}

// One spy per signal of the client, to prove exactly one of them fired.
class SignalSpies {
public:
    explicit SignalSpies(const QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            m_names.append(method.name());
            m_spies.push_back(std::make_unique<QSignalSpy>(object, method));
        }
    }
    [[nodiscard]] int count(const QByteArray &name) const
    {
        const int i = int(m_names.indexOf(name));
        return i < 0 ? -1 : int(m_spies[size_t(i)]->count());
    }
    [[nodiscard]] int total() const
    {
        int n = 0;
        for (const auto &spy : m_spies)
            n += int(spy->count());
        return n;
    }
    [[nodiscard]] QSignalSpy &spy(const QByteArray &name) const
    {
        return *m_spies[size_t(m_names.indexOf(name))];
    }

private:
    QList<QByteArray> m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace

Q_DECLARE_METATYPE(Req)
Q_DECLARE_METATYPE(orvanto::test::PanelFault)

class TestClient : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requests_data();
    void requests();
    void sameRequestTwiceGoesOutTwice();
    void userAgentFollowsPlaylistSetting();
    void redirectsAreFollowedButUrlStaysRequested();

    void refusals_data();
    void refusals();
    void timeshiftUrl();

    void failures_data();
    void failures();
    void failureMessageKeepsEscapes();
    void refusedConnection();
    void transferTimeout();
    void replySizeCap_data();
    void replySizeCap();

    void lenientWarnings_data();
    void lenientWarnings();
    void strictMode_data();
    void strictMode();
    void decodePlacement_data();
    void decodePlacement();
    void largeListDecodesOnPool();
    void transferForms_data();
    void transferForms();

    void destroyedWhileWaitingForReply();
    void destroyedWhileDecodingOnPool();
    void destroyedFromCallersContinuation();
    void cancelledFutureStillSignals();
    void noCredentialsInAnyLogLine();
    void noAwkwardCredentialsInAnyLogLine_data();
    void noAwkwardCredentialsInAnyLogLine();

private:
    [[nodiscard]] ClientConfig config() const;
    [[nodiscard]] QString address(const QString &query) const;

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<LocalPanel> m_panel;
    QtMessageHandler m_previousHandler = nullptr;
};

void TestClient::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    m_previousHandler = qInstallMessageHandler(captureMessage);
    // The pipeline's debug lines are part of what is checked, whatever rules
    // the environment sets.
    g_previousFilter = QLoggingCategory::installFilter(enablePanelCategories);
}

void TestClient::init()
{
    m_env->resetSettings();
    m_panel = std::make_unique<LocalPanel>();
    QVERIFY(m_panel->start());
    clearLog();
}

void TestClient::cleanup()
{
    m_panel.reset();
}

ClientConfig TestClient::config() const
{
    ClientConfig c;
    c.baseUrl = m_panel->baseUrl();
    c.port = m_panel->portText();
    c.username = m_panel->username();
    c.password = m_panel->password();
    c.playlistKey = kPlaylistKey;
    return c;
}

QString TestClient::address(const QString &query) const
{
    return QStringLiteral("http://127.0.0.1:%1/player_api.php?%2").arg(m_panel->portText(), query);
}

void TestClient::requests_data()
{
    QTest::addColumn<Req>("req");
    QTest::addColumn<QByteArray>("query"); // as sent, in order
    QTest::addColumn<QByteArray>("ready");
    QTest::addColumn<qsizetype>("size");

    QTest::newRow("serverInformation: no action")
        << Req::ServerInformation << QByteArray("password=pass&username=user")
        << QByteArray("serverInformationReady") << qsizetype(1);
    QTest::newRow("liveStreamCategories")
        << Req::LiveCategories << QByteArray("action=get_live_categories&password=pass&username=user")
        << QByteArray("liveStreamCategoriesReady") << qsizetype(3);
    QTest::newRow("liveStreamItems without category")
        << Req::LiveItemsAll << QByteArray("action=get_live_streams&password=pass&username=user")
        << QByteArray("liveStreamItemsReady") << qsizetype(10);
    QTest::newRow("liveStreamItems, category without id")
        << Req::LiveItemsNoId << QByteArray("action=get_live_streams&password=pass&username=user")
        << QByteArray("liveStreamItemsReady") << qsizetype(10);
    QTest::newRow("liveStreamItems, category 1002")
        << Req::LiveItemsCategory
        << QByteArray("action=get_live_streams&category_id=1002&password=pass&username=user")
        << QByteArray("liveStreamItemsReady") << qsizetype(3);
    QTest::newRow("vodCategories")
        << Req::VodCategories << QByteArray("action=get_vod_categories&password=pass&username=user")
        << QByteArray("vodCategoriesReady") << qsizetype(3);
    QTest::newRow("vodItems, category 0 is sent")
        << Req::VodItemsZero
        << QByteArray("action=get_vod_streams&category_id=0&password=pass&username=user")
        << QByteArray("vodItemsReady") << qsizetype(0);
    QTest::newRow("vodItems, negative category")
        << Req::VodItemsNegative
        << QByteArray("action=get_vod_streams&category_id=-3&password=pass&username=user")
        << QByteArray("vodItemsReady") << qsizetype(0);
    QTest::newRow("vodInfo")
        << Req::VodInfo << QByteArray("action=get_vod_info&password=pass&username=user&vod_id=3")
        << QByteArray("vodInfoReady") << qsizetype(1);
    QTest::newRow("seriesCategories")
        << Req::SeriesCategories
        << QByteArray("action=get_series_categories&password=pass&username=user")
        << QByteArray("seriesCategoriesReady") << qsizetype(3);
    QTest::newRow("seriesItems, category 3001")
        << Req::SeriesItemsCategory
        << QByteArray("action=get_series&category_id=3001&password=pass&username=user")
        << QByteArray("seriesItemsReady") << qsizetype(2);
    QTest::newRow("seriesInfo: two seasons")
        << Req::SeriesInfo << QByteArray("action=get_series_info&password=pass&series_id=2&username=user")
        << QByteArray("seriesInfoReady") << qsizetype(2);
}

void TestClient::requests()
{
    QFETCH(Req, req);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, ready);
    QFETCH(qsizetype, size);

    Client client(config());
    SignalSpies spies(&client);
    const Launched l = launch(client, req);
    QVERIFY(!l.isFinished()); // returned at once, completed later
    QTRY_VERIFY(l.isFinished());

    QCOMPARE(l.error(), QString());
    QCOMPARE(l.size(), size);
    QCOMPARE(l.status(), 200);
    QCOMPARE(l.url(), QUrl(address(QString::fromLatin1(query))));
    QCOMPARE(spies.count(ready), 1);
    QCOMPARE(spies.total(), 1);

    QCOMPARE(m_panel->server().requestCount(), 1);
    const HttpRequest sent = m_panel->server().lastRequest();
    QCOMPARE(sent.method, QByteArray("GET"));
    QCOMPARE(sent.path, QStringLiteral("/player_api.php"));
    QCOMPARE(sent.rawQuery, query);
    QCOMPARE(sent.header("User-Agent"), net::HttpClient::apiConfig(kPlaylistKey).userAgent.toUtf8());
    QVERIFY(!sent.header("User-Agent").isEmpty());

    // The Ready signal carries the same result as the future.
    const QVariant arg = spies.spy(ready).at(0).at(0);
    QVERIFY(arg.isValid());
    QCOMPARE(linesContaining(QStringLiteral("json request endpoint=")).size(), 1);
    QCOMPARE(linesContaining(QStringLiteral("http response endpoint=")).size(), 1);
    QCOMPARE(linesContaining(QStringLiteral("parsed endpoint=")).size(), 1);
}

void TestClient::sameRequestTwiceGoesOutTwice()
{
    Client client(config());
    QSignalSpy ready(&client, &Client::vodItemsReady);
    auto first = client.vodItems();
    auto second = client.vodItems();
    QTRY_VERIFY(first.isFinished() && second.isFinished());
    QCOMPARE(first.result().value.size(), 10);
    QCOMPARE(second.result().value.size(), 10);
    QCOMPARE(ready.count(), 2);
    QCOMPARE(m_panel->server().requestCount(), 2);
}

void TestClient::userAgentFollowsPlaylistSetting()
{
    iptv::playlist_settings::ConnectionSettings connection;
    connection.uaXtream = QStringLiteral("PanelTester/1.0");
    iptv::playlist_settings::saveConnection(kPlaylistKey, connection);

    Client client(config());
    auto future = client.liveStreamCategories();
    QTRY_VERIFY(future.isFinished());
    QCOMPARE(m_panel->server().lastRequest().header("User-Agent"), QByteArray("PanelTester/1.0"));
}

void TestClient::redirectsAreFollowedButUrlStaysRequested()
{
    m_panel->setFault(QStringLiteral("get_vod_categories"), PanelFault::Redirect, 3);
    Client client(config());
    auto future = client.vodCategories();
    QTRY_VERIFY(future.isFinished());
    QCOMPARE(futureError(future), QString());
    QCOMPARE(future.result().value.size(), 3);
    QCOMPARE(future.result().url,
             QUrl(address(QStringLiteral("action=get_vod_categories&password=pass&username=user"))));
    QCOMPARE(m_panel->server().requestCount(), 4);
}

void TestClient::refusals_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");

    QTest::newRow("vodInfo without streamId")
        << 0 << "user" << "pass" << "streamId is required for vodInfo requests.";
    QTest::newRow("seriesInfo without seriesId")
        << 1 << "user" << "pass" << "seriesId is required for seriesInfo requests.";
    QTest::newRow("timeshift, empty user name")
        << 2 << "" << "pass" << "Unable to infer stream credentials for timeshift URL generation.";
    QTest::newRow("timeshift, empty password")
        << 2 << "user" << "" << "Unable to infer stream credentials for timeshift URL generation.";
}

void TestClient::refusals()
{
    QFETCH(int, which);
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(QString, message);

    ClientConfig c = config();
    c.username = username;
    c.password = password;
    Client client(c);
    SignalSpies spies(&client);
    clearLog();

    QString thrown;
    try {
        if (which == 0)
            (void)client.vodInfo(VodItem{});
        else if (which == 1)
            (void)client.seriesInfo(SeriesItem{});
        else
            (void)client.timeshiftUrl(7, QDateTime::currentDateTimeUtc(), 60, QStringLiteral("ts"), 0);
    } catch (const RequestError &e) {
        thrown = e.message();
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
    QCOMPARE(thrown, message);
    QCoreApplication::processEvents();
    QCOMPARE(spies.total(), 0);
    QCOMPARE(m_panel->server().requestCount(), 0);
    QVERIFY(linesContaining(QStringLiteral("endpoint=")).isEmpty());
}

void TestClient::timeshiftUrl()
{
    Client client(config());
    const QDateTime start(QDate(2025, 3, 4), QTime(10, 5, 59), QTimeZone::utc());
    QCOMPARE(client.timeshiftUrl(42, start, 0, QStringLiteral("ts"), 3600),
             QStringLiteral("http://127.0.0.1:%1/timeshift/user/pass/1/2025-03-04:11-05/42.ts")
                 .arg(m_panel->portText()));
    QCOMPARE(m_panel->server().requestCount(), 0);
}

void TestClient::failures_data()
{
    QTest::addColumn<PanelFault>("fault");
    QTest::addColumn<int>("status"); // 0: a network error without status

    QTest::newRow("404") << PanelFault::NotFound << 404;
    QTest::newRow("204 is not an answer") << PanelFault::NoContent << 204;
    QTest::newRow("redirect chain ending in 302") << PanelFault::RedirectDeadEnd << 302;
    QTest::newRow("503 HTML page") << PanelFault::ServerError << 503;
    QTest::newRow("break after headers of a 200") << PanelFault::BreakAfterHeaders << 200;
    QTest::newRow("break inside the body of a 200") << PanelFault::BreakMidBody << 200;
    QTest::newRow("closed before the status line") << PanelFault::DropConnection << 0;
}

void TestClient::failures()
{
    QFETCH(PanelFault, fault);
    QFETCH(int, status);

    m_panel->setFault(QStringLiteral("get_live_categories"), fault);
    Client client(config());
    SignalSpies spies(&client);
    auto future = client.liveStreamCategories();
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 15000);

    const QString where = address(QStringLiteral("action=get_live_categories&password=***&username=***"));
    const QString message = futureError(future);
    if (status == 200) {
        // A 200 that broke off says so, with how much of the answer came, not
        // that 200 was a failing status.
        const QRegularExpression brokeOff(QStringLiteral("^Request to \\S+ failed: the answer broke off after "
                                                         "\\d+ of (\\d+|\\?) bytes \\(.+\\)$"));
        QVERIFY2(brokeOff.match(message).hasMatch(), qPrintable(message));
        QVERIFY(message.startsWith(QStringLiteral("Request to %1 failed: ").arg(where)));
        QCOMPARE(linesContaining(QStringLiteral("request failed status=200 error=\"")).size(), 1);
    } else if (status != 0) {
        QCOMPARE(message, QStringLiteral("Request to %1 failed with status code %2.").arg(where).arg(status));
        QCOMPARE(linesContaining(QStringLiteral("request failed status=%1 duration=").arg(status)).size(), 1);
    } else {
        QVERIFY2(message.startsWith(QStringLiteral("Request to %1 failed: ").arg(where)), qPrintable(message));
        QVERIFY(message.size() > QStringLiteral("Request to %1 failed: ").arg(where).size());
        QCOMPARE(linesContaining(QStringLiteral("request failed error=\"")).size(), 1);
    }
    QCOMPARE(spies.count("requestFailed"), 1);
    QCOMPARE(spies.total(), 1);
    const QList<QVariant> args = spies.spy("requestFailed").at(0);
    QCOMPARE(args.at(0).toString(), QStringLiteral("liveStreamCategories"));
    QCOMPARE(args.at(1).toString(), message);

    const auto failedLines = linesContaining(QStringLiteral("http failed endpoint=liveStreamCategories error=\""));
    QCOMPARE(failedLines.size(), 1);
    QCOMPARE(failedLines.first().type, QtWarningMsg);
    QCOMPARE(failedLines.first().category, QStringLiteral("network"));
    QVERIFY(linesContaining(QStringLiteral("parsed endpoint=")).isEmpty());
    QVERIFY(linesContaining(QStringLiteral("http response endpoint=")).isEmpty());
}

void TestClient::failureMessageKeepsEscapes()
{
    // "+" travels as %2B: the message must not read it as a placeholder.
    m_panel->setFault(QStringLiteral("get_vod_categories"), PanelFault::NotFound);
    ClientConfig c = config();
    c.extraQuery.insert(QStringLiteral("note"), QStringLiteral("a+b"));
    Client client(c);
    auto future = client.vodCategories();
    QTRY_VERIFY(future.isFinished());
    QCOMPARE(futureError(future),
             QStringLiteral("Request to %1 failed with status code 404.")
                 .arg(address(QStringLiteral("action=get_vod_categories&note=a%2Bb&password=***&username=***"))));
}

void TestClient::refusedConnection()
{
    const QUrl refused = LocalPanel::refusedUrl();
    ClientConfig c = config();
    c.port = QString::number(refused.port());
    Client client(c);
    QSignalSpy failed(&client, &Client::requestFailed);
    auto future = client.serverInformation();
    QTRY_VERIFY(future.isFinished());

    const QString where = QStringLiteral("http://127.0.0.1:%1/player_api.php?password=***&username=***")
                              .arg(refused.port());
    const QString message = futureError(future);
    QVERIFY2(message.startsWith(QStringLiteral("Request to %1 failed: ").arg(where)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("refused"), Qt::CaseInsensitive), qPrintable(message));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(1).toString(), message);
    const auto line = linesContaining(QStringLiteral("request failed error=\""));
    QCOMPARE(line.size(), 1);
    QCOMPARE(line.first().type, QtWarningMsg);
}

void TestClient::transferTimeout()
{
    iptv::playlist_settings::ConnectionSettings connection;
    connection.timeoutXtream = 1; // seconds
    iptv::playlist_settings::saveConnection(kPlaylistKey, connection);
    m_panel->setFault(QStringLiteral("get_series"), PanelFault::Stall);

    Client client(config());
    QSignalSpy failed(&client, &Client::requestFailed);
    auto future = client.seriesItems();
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 15000);
    const QString message = futureError(future);
    QVERIFY2(message.startsWith(QStringLiteral("Request to %1 failed: ")
                                    .arg(address(QStringLiteral("action=get_series&password=***&username=***")))),
             qPrintable(message));
    // Says what happened, not Qt's "Operation canceled".
    QVERIFY2(message.endsWith(QStringLiteral("no answer within 1 s (timed out)")), qPrintable(message));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("seriesItems"));
}

void TestClient::replySizeCap_data()
{
    QTest::addColumn<int>("form"); // 0 declared length past the cap, 1 endless chunked, 2 the cap exactly
    QTest::addColumn<bool>("fits");
    QTest::newRow("declared past the cap") << 0 << false;
    QTest::newRow("endless, chunked without a length") << 1 << false;
    QTest::newRow("exactly the cap") << 2 << true;
}

// A reply past the cap is dropped as it arrives, never held whole.
void TestClient::replySizeCap()
{
    QFETCH(int, form);
    QFETCH(bool, fits);
    const QString key = QLatin1String(settings::net::kPanelReplyMaxBytes);
    QCOMPARE(net::HttpClient::apiConfig(kPlaylistKey).maxBodyBytes, qint64(256) << 20);
    QSettings().setValue(key, 0);
    QCOMPARE(net::HttpClient::apiConfig(kPlaylistKey).maxBodyBytes, qint64(256) << 20);
    constexpr qint64 kCap = 1 << 20;
    QSettings().setValue(key, kCap);
    QCOMPARE(net::HttpClient::apiConfig(kPlaylistKey).maxBodyBytes, kCap);

    HttpResponse response = HttpResponse::generated(kCap + 1, "application/json");
    if (form == 1)
        response = HttpResponse::generated(qint64(1) << 40, "application/json").withChunked(65536);
    else if (form == 2)
        response = HttpResponse::json("[" + QByteArray(kCap - 2, ' ') + "]");
    m_panel->setResponse(QStringLiteral("get_live_streams"), response);

    Client client(config());
    SignalSpies spies(&client);
    auto future = client.liveStreamItems();
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 15000);
    const QString message = futureError(future);
    if (fits) {
        QCOMPARE(message, QString());
        QCOMPARE(future.result().value.size(), 0);
        QCOMPARE(spies.count("liveStreamItemsReady"), 1);
        return;
    }
    QCOMPARE(message, QStringLiteral("Request to %1 failed: the reply is larger than %2 bytes")
                          .arg(address(QStringLiteral("action=get_live_streams&password=***&username=***")))
                          .arg(kCap));
    QCOMPARE(spies.count("requestFailed"), 1);
    QCOMPARE(spies.total(), 1);
    QCOMPARE(linesContaining(QStringLiteral("request failed error=\"the reply is larger than")).size(), 1);
}

void TestClient::lenientWarnings_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("warningLine");

    QTest::newRow("HTML page instead of JSON")
        << QByteArray("<html><body>502 Bad Gateway</body></html>") << 0
        << "parse warnings endpoint=vodCategories count=1 codes=invalid_json firstPath=\"$\" firstMsg=\"Failed to decode JSON body: ";
    QTest::newRow("codes a, b, a")
        << QByteArray(R"([{"category_id":"x"},{"category_name":{}},{"parent_id":"y"}])") << 3
        << "parse warnings endpoint=vodCategories count=3 codes=invalid_int,invalid_string "
           "firstPath=\"$[0].category_id\" firstMsg=\"Could not parse value as int.\"";
}

void TestClient::lenientWarnings()
{
    QFETCH(QByteArray, body);
    QFETCH(int, items);
    QFETCH(QString, warningLine);

    m_panel->setBody(QStringLiteral("get_vod_categories"), body, "text/html");
    Client client(config());
    QSignalSpy ready(&client, &Client::vodCategoriesReady);
    QSignalSpy failed(&client, &Client::requestFailed);
    auto future = client.vodCategories();
    QTRY_VERIFY(future.isFinished());

    QCOMPARE(futureError(future), QString());
    const ApiResult<QList<Category>> result = future.result();
    QCOMPARE(result.value.size(), items);
    QVERIFY(!result.warnings.isEmpty());
    QCOMPARE(ready.count(), 1);
    QCOMPARE(failed.count(), 0);
    const auto signalled = qvariant_cast<ApiResult<QList<Category>>>(ready.at(0).at(0));
    QCOMPARE(signalled.warnings.size(), result.warnings.size());

    const auto lines = linesContaining(QStringLiteral("parse warnings endpoint="));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().message.startsWith(warningLine), qPrintable(lines.first().message));
    QCOMPARE(lines.first().type, QtWarningMsg);
    QCOMPARE(lines.first().category, QStringLiteral("playlists"));
    QVERIFY(linesContaining(QStringLiteral("parsed endpoint=vodCategories warnings=%1 elapsed=")
                                .arg(result.warnings.size()))
                .size()
            == 1);
}

void TestClient::strictMode_data()
{
    QTest::addColumn<int>("asyncDecode");
    QTest::newRow("decoded in place") << 0;
    QTest::newRow("decoded on the pool") << 2;
}

void TestClient::strictMode()
{
    QFETCH(int, asyncDecode);

    m_panel->setBody(QStringLiteral("get_live_categories"),
                     R"([{"category_id":"1"},{"category_id":"abc"},{"category_name":{}}])");
    ClientConfig c = config();
    c.parseMode = 1;
    c.asyncDecode = asyncDecode;
    Client client(c);
    QSignalSpy ready(&client, &Client::liveStreamCategoriesReady);
    QSignalSpy failed(&client, &Client::requestFailed);
    auto future = client.liveStreamCategories();
    QTRY_VERIFY(future.isFinished());

    QCOMPARE(futureError(future), QStringLiteral("Could not parse value as int."));
    QCOMPARE(ready.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("liveStreamCategories"));
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Could not parse value as int."));
    const auto lines = linesContaining(QStringLiteral("parse failed endpoint=liveStreamCategories "
                                                      "error=\"Could not parse value as int.\""));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().type, QtCriticalMsg);
    QCOMPARE(lines.first().category, QStringLiteral("playlists"));
    QCOMPARE(linesContaining(QStringLiteral("http response endpoint=liveStreamCategories status=200")).size(), 1);
}

void TestClient::decodePlacement_data()
{
    QTest::addColumn<int>("asyncDecode");
    QTest::addColumn<int>("bodySize");
    QTest::addColumn<bool>("onPool");

    QTest::newRow("by size, one byte below the limit") << 1 << 131071 << false;
    QTest::newRow("by size, at the limit") << 1 << 131072 << true;
    QTest::newRow("in place, large") << 0 << 400000 << false;
    QTest::newRow("unknown mode acts as in place") << 7 << 400000 << false;
    QTest::newRow("always on the pool, small") << 2 << 10 << true;
}

void TestClient::decodePlacement()
{
    QFETCH(int, asyncDecode);
    QFETCH(int, bodySize);
    QFETCH(bool, onPool);

    // Not JSON: the decoder logs its failure from the thread it runs on.
    m_panel->setBody(QStringLiteral("get_live_streams"), QByteArray(bodySize, 'x'), "text/plain");
    ClientConfig c = config();
    c.asyncDecode = asyncDecode;
    Client client(c);
    QSignalSpy ready(&client, &Client::liveStreamItemsReady);
    auto future = client.liveStreamItems();
    QTRY_VERIFY(future.isFinished());
    QCOMPARE(ready.count(), 1);
    QCOMPARE(future.result().warnings.size(), 1);
    QCOMPARE(future.result().warnings.first().code, QStringLiteral("invalid_json"));

    const auto lines = linesContaining(QStringLiteral("json decode failed"));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().thread != QThread::currentThread(), onPool);
    // Delivery is always on the client's thread.
    QCOMPARE(linesContaining(QStringLiteral("parse warnings endpoint=liveStreamItems")).first().thread,
             QThread::currentThread());
}

void TestClient::largeListDecodesOnPool()
{
    PanelCatalogue catalogue;
    catalogue.liveStreams = 3000;
    m_panel->setCatalogue(catalogue);
    m_panel->setStyle(PanelStyle::Loose);

    Client client(config());
    QThread *deliveredOn = nullptr;
    connect(&client, &Client::liveStreamItemsReady, this, [&] { deliveredOn = QThread::currentThread(); });
    auto future = client.liveStreamItems();
    QTRY_VERIFY(future.isFinished());
    const auto result = future.result();
    QVERIFY(result.value.size() == 3000);
    QCOMPARE(result.value.at(41).streamId, 42); // "42" as text in the loose style
    QVERIFY(!result.value.at(10).name.has_value()); // null name on item 11
    QCOMPARE(deliveredOn, QThread::currentThread());
    QVERIFY(result.headers.contains(QStringLiteral("Content-Type")));
    QVERIFY(result.elapsedMs >= 0);
}

void TestClient::transferForms_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("form"); // 0 chunked, 1 gzip, 2 drip, 3 plain
    QTest::newRow("chunked, large") << 2500 << 0;
    QTest::newRow("gzip content encoding, large") << 2500 << 1;
    QTest::newRow("drip, small") << 20 << 2;
    QTest::newRow("plain, several read buffers") << 5000 << 3;
}

void TestClient::transferForms()
{
    QFETCH(int, items);
    QFETCH(int, form);

    PanelCatalogue catalogue;
    catalogue.liveStreams = items;
    m_panel->setCatalogue(catalogue);
    const QByteArray body = m_panel->document(QStringLiteral("get_live_streams"));
    HttpResponse response = HttpResponse::json(body);
    if (form == 0)
        response.withChunked(7000);
    else if (form == 1)
        response.withGzip();
    else if (form == 2)
        response.withDrip(1500, 2);
    m_panel->setResponse(QStringLiteral("get_live_streams"), response);

    Client client(config());
    auto future = client.liveStreamItems();
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 20000);
    QCOMPARE(futureError(future), QString());
    const auto result = future.result();
    QVERIFY(result.warnings.isEmpty());
    QCOMPARE(result.value.size(), items);
    QCOMPARE(result.value.last().streamId, items);
    QCOMPARE(linesContaining(QStringLiteral("request ok status=200 duration=")).first().message.section(
                 QStringLiteral("size="), 1),
             QString::number(body.size()));
}

void TestClient::destroyedWhileWaitingForReply()
{
    m_panel->setFault(QStringLiteral("get_vod_streams"), PanelFault::Stall);
    auto client = std::make_unique<Client>(config());
    SignalSpies spies(client.get());
    auto future = client->vodItems();
    QVERIFY(m_panel->server().waitForRequests(1));
    clearLog();

    client.reset();
    QVERIFY(future.isFinished());
    QVERIFY(future.isCanceled());
    QCOMPARE(futureError(future), QString()); // cancelled, not failed
    // The stalled exchange was aborted with its client.
    QTRY_COMPARE(m_panel->server().openConnectionCount(), 0);

    // Let the event loop run a full exchange so anything late would show.
    Client other(config());
    auto probe = other.vodCategories();
    QTRY_VERIFY(probe.isFinished());
    QCOMPARE(spies.total(), 0);
    QVERIFY(linesContaining(QStringLiteral("endpoint=vodItems")).isEmpty());
}

void TestClient::destroyedWhileDecodingOnPool()
{
    // Occupy every pool thread so the decoding waits in the queue until the
    // client is gone.
    QThreadPool *pool = QThreadPool::globalInstance();
    QSemaphore release;
    QSemaphore started;
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i) {
        pool->start([&] {
            started.release();
            release.acquire();
        });
    }
    started.acquire(threads);

    ClientConfig c = config();
    c.asyncDecode = 2;
    auto *client = new Client(c);
    SignalSpies spies(client);
    auto future = client->vodItems();
    // Written just before the decoding is handed to the pool.
    QTRY_VERIFY(!linesContaining(QStringLiteral("http response endpoint=vodItems")).isEmpty());
    delete client;
    QVERIFY(future.isCanceled());

    release.release(threads);
    pool->waitForDone();
    Client other(config());
    auto probe = other.vodCategories();
    QTRY_VERIFY(probe.isFinished());
    QCOMPARE(future.resultCount(), 0);
    QCOMPARE(spies.total(), 0);
    QVERIFY(linesContaining(QStringLiteral("parsed endpoint=vodItems")).isEmpty());
}

void TestClient::destroyedFromCallersContinuation()
{
    auto *client = new Client(config());
    QPointer<Client> guard(client);
    bool continued = false;
    auto chained = client->vodCategories().then([client, &continued](const ApiResult<QList<Category>> &) {
        continued = true;
        delete client; // runs inside the pipeline's completion
    });
    QTRY_VERIFY(continued);
    QVERIFY(guard.isNull());

    auto *failing = new Client(config());
    m_panel->setFault(QStringLiteral("get_series_categories"), PanelFault::NotFound);
    bool failedContinued = false;
    auto chainedFailure = failing->seriesCategories().onFailed([failing, &failedContinued](const RequestError &) {
        failedContinued = true;
        delete failing;
        return ApiResult<QList<Category>>{};
    });
    QTRY_VERIFY(failedContinued);
}

void TestClient::cancelledFutureStillSignals()
{
    Client client(config());
    QSignalSpy ready(&client, &Client::seriesItemsReady);
    auto future = client.seriesItems();
    future.cancel();
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(future.resultCount(), 0);
    QCOMPARE(qvariant_cast<ApiResult<QList<SeriesItem>>>(ready.at(0).at(0)).value.size(), 4);
}

void TestClient::noCredentialsInAnyLogLine()
{
    const QString user = QStringLiteral("alice.secret");
    const QString pass = QStringLiteral("Pw-9f3k2");
    m_panel->setCredentials(user, pass);
    // A panel that echoes the credentials inside its own JSON.
    m_panel->setBody(QStringLiteral("get_live_categories"),
                     QStringLiteral(R"([{"category_id":"%1","category_name":"%2"}])").arg(pass, user).toUtf8());
    m_panel->setFault(QStringLiteral("get_vod_categories"), PanelFault::NotFound);
    m_panel->setFault(QStringLiteral("get_series_categories"), PanelFault::DropConnection);

    ClientConfig c = config();
    c.username = user;
    c.password = pass;
    Client client(c);
    ClientConfig strict = c;
    strict.parseMode = 1;
    Client strictClient(strict);
    ClientConfig refused = c;
    refused.port = QString::number(LocalPanel::refusedUrl().port());
    Client refusedClient(refused);

    auto a = client.serverInformation();
    auto b = client.liveStreamCategories();
    auto d = client.vodCategories();
    auto e = client.seriesCategories();
    auto f = strictClient.liveStreamCategories();
    auto g = refusedClient.liveStreamItems();
    QTRY_VERIFY(a.isFinished() && b.isFinished() && d.isFinished() && e.isFinished() && f.isFinished()
                && g.isFinished());
    QVERIFY(!futureError(d).isEmpty());
    QVERIFY(!futureError(f).isEmpty());
    QVERIFY(!futureError(g).isEmpty());

    const QList<LogLine> lines = logLines();
    QVERIFY(lines.size() >= 12);
    for (const LogLine &line : lines) {
        QVERIFY2(!line.message.contains(user), qPrintable(line.message));
        QVERIFY2(!line.message.contains(pass), qPrintable(line.message));
    }
    for (const auto &message : {futureError(d), futureError(e), futureError(f), futureError(g)}) {
        QVERIFY2(!message.contains(user) && !message.contains(pass), qPrintable(message));
    }
}

void TestClient::noAwkwardCredentialsInAnyLogLine_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("pass");
    QTest::newRow("at and blank") << QStringLiteral("al ice@home") << QStringLiteral("p@ss w0rd:x");
    QTest::newRow("slash, hash, query") << QStringLiteral("ann/bob#c") << QStringLiteral("x?y&z=w1");
    QTest::newRow("percent") << QStringLiteral("100%real") << QStringLiteral("%2Fpw%zz");
    QTest::newRow("plus") << QStringLiteral("ann+bob") << QStringLiteral("c+d=eve");
    QTest::newRow("non-ASCII") << QStringLiteral("zo\u00eb.user") << QStringLiteral("p\u00e4ssw\u00f6rt");
}

// Credentials that an address must escape, on every road to the log: the
// request line, a 404, a broken transfer, a refused connection, warnings
// whose path holds a credential, a strict failure and a catch-up refusal.
// Neither the plain nor the percent-encoded form may show.
void TestClient::noAwkwardCredentialsInAnyLogLine()
{
    QFETCH(QString, user);
    QFETCH(QString, pass);
    m_panel->setCredentials(user, pass);
    m_panel->setBody(QStringLiteral("get_live_categories"), QByteArrayLiteral(R"([{"category_id":"x"}])"));
    QJsonObject bySeason;
    bySeason.insert(pass, QJsonObject{{QStringLiteral("id"), QStringLiteral("x")}});
    m_panel->setBody(QStringLiteral("get_series_info"),
                     QJsonDocument(QJsonObject{{QStringLiteral("info"), QJsonObject()},
                                               {QStringLiteral("episodes"), bySeason}})
                         .toJson(QJsonDocument::Compact));
    m_panel->setFault(QStringLiteral("get_vod_categories"), PanelFault::NotFound);
    m_panel->setFault(QStringLiteral("get_series_categories"), PanelFault::DropConnection);

    ClientConfig c = config();
    c.username = user;
    c.password = pass;
    Client client(c);
    ClientConfig strict = c;
    strict.parseMode = 1;
    Client strictClient(strict);
    ClientConfig refused = c;
    refused.port = QString::number(LocalPanel::refusedUrl().port());
    Client refusedClient(refused);
    ClientConfig noUser = c;
    noUser.username.clear();
    Client noUserClient(noUser);

    SeriesItem series;
    series.seriesId = 1;
    auto a = client.serverInformation();
    auto b = client.liveStreamCategories();
    auto d = client.vodCategories();
    auto e = client.seriesCategories();
    auto f = strictClient.liveStreamCategories();
    auto g = refusedClient.liveStreamItems();
    auto h = client.seriesInfo(series);
    QString refusal;
    try {
        (void)noUserClient.timeshiftUrl(7, QDateTime::currentDateTimeUtc(), 30, QStringLiteral("ts"), 0);
    } catch (const RequestError &error) {
        refusal = error.message();
    }
    QVERIFY(!refusal.isEmpty());
    QTRY_VERIFY(a.isFinished() && b.isFinished() && d.isFinished() && e.isFinished() && f.isFinished()
                && g.isFinished() && h.isFinished());
    QCOMPARE(a.result().value.userInfo.auth, std::optional<bool>(true)); // the panel read them right
    QCOMPARE(h.result().warnings.constFirst().path, QStringLiteral("$.episodes.") + pass);
    QVERIFY(!futureError(d).isEmpty());
    QVERIFY(!futureError(f).isEmpty());
    QVERIFY(!futureError(g).isEmpty());
    QVERIFY(!linesContaining(QStringLiteral("parse warnings endpoint=seriesInfo")).isEmpty());
    QVERIFY(!linesContaining(QStringLiteral("timeshift url empty")).isEmpty());

    QStringList forms;
    for (const QString &secret : {user, pass}) {
        forms << secret << QString::fromUtf8(QUrl::toPercentEncoding(secret));
    }
    const QList<LogLine> lines = logLines();
    QVERIFY(lines.size() >= 14);
    for (const LogLine &line : lines) {
        for (const QString &form : std::as_const(forms))
            QVERIFY2(!line.message.contains(form), qPrintable(line.message));
    }
    for (const auto &message : {futureError(d), futureError(e), futureError(f), futureError(g), refusal}) {
        for (const QString &form : std::as_const(forms))
            QVERIFY2(!message.contains(form), qPrintable(message));
    }
}

QTEST_GUILESS_MAIN(TestClient)
#include "tst_client.moc"

// The demo services as scripts/run.sh starts them: the seeded account signs
// in, lists its two playlists, and the panel playlist's streams play bytes.
#include "account/apiclient.h"
#include "net/endpointresolver.h"
#include "net/httpclient.h"
#include "product/product.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDemo : public QObject {
    Q_OBJECT

public:
    TestDemo() { QCoreApplication::setApplicationName(QStringLiteral("Orvanto")); }

private slots:
    void signInAndPlay();

private:
    orvanto::test::TestEnv m_env;
};

namespace {

QByteArray fetch(QNetworkAccessManager &manager, const QUrl &url, int *status)
{
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    QSignalSpy done(reply, &QNetworkReply::finished);
    // The sanitizer build answers slowly on a loaded machine; the test's own time-out bounds it.
    done.wait(60000);
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    delete reply;
    return body;
}

} // namespace

void TestDemo::signInAndPlay()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("the ffmpeg command is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QSKIP("the openssl command is not installed");
    QTemporaryDir dir;
    QProcess demo;
    demo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demo.start(QStringLiteral(ORVANTO_DEMO), {"--dir", dir.path(), "--port", "0", "--ready-file",
                                              dir.filePath("ready"), "--clip-seconds", "1"});
    QVERIFY(demo.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("ready")) || demo.state() == QProcess::NotRunning, 90000);
    QVERIFY2(demo.state() == QProcess::Running, demo.readAllStandardOutput().constData());
    QFile ready(dir.filePath("ready"));
    QVERIFY(ready.open(QIODevice::ReadOnly));
    const QString base = QString::fromUtf8(ready.readAll()).trimmed();
    QVERIFY(base.startsWith("https://localhost:"));

    // Pointed at the demo the way run.sh builds the client.
    net::EndpointConfig config = net::buildEndpointConfig();
    config.defaultApiBase = base;
    config.serviceCaFile = dir.filePath("ca.pem");
    net::setEndpointConfig(config);
    ApiClient client;
    QSignalSpy signedIn(&client, &ApiClient::loginSucceeded);
    client.login(QStringLiteral("demo@orvanto.test"), QStringLiteral("orvanto-demo"));
    QVERIFY(signedIn.wait(15000));
    QSignalSpy listed(&client, &ApiClient::playlistsListed);
    client.listPlaylists();
    QVERIFY(listed.wait(15000));
    const auto playlists = listed.at(0).at(0).value<QList<ApiClient::Playlist>>();
    QCOMPARE(playlists.size(), 2);
    QCOMPARE(playlists.at(0).name, QStringLiteral("Demo panel"));
    QVERIFY(playlists.at(0).apiSupport);
    QCOMPARE(playlists.at(1).name, QStringLiteral("Demo M3U"));
    QVERIFY(!playlists.at(1).epgUrl.isEmpty());

    QNetworkAccessManager manager;
    int status = 0;
    const QByteArray m3u = fetch(manager, QUrl(playlists.at(0).url), &status);
    QCOMPARE(status, 200);
    QVERIFY(m3u.startsWith("#EXTM3U"));
    const QRegularExpressionMatch live =
        QRegularExpression(QStringLiteral("(http://\\S+/live/\\S+\\.ts)")).match(QString::fromUtf8(m3u));
    QVERIFY2(live.hasMatch(), m3u.left(400).constData());
    const QByteArray stream = fetch(manager, QUrl(live.captured(1)), &status);
    QCOMPARE(status, 200);
    QVERIFY(stream.size() > 188);
    QCOMPARE(stream.at(0), char(0x47)); // MPEG-TS sync byte

    const QByteArray list = fetch(manager, QUrl(playlists.at(1).url), &status);
    QCOMPARE(status, 200);
    QVERIFY(list.contains("#EXTINF"));
    const QByteArray guide = fetch(manager, QUrl(playlists.at(1).epgUrl), &status);
    QCOMPARE(status, 200);
    QVERIFY(guide.contains("<programme"));

    // A fault named in the demo's fault file is switched on while it runs, and off again.
    QFile panelFile(dir.filePath("panel.txt"));
    QVERIFY(panelFile.open(QIODevice::ReadOnly));
    const QString address = QString::fromUtf8(panelFile.readLine()).trimmed().section(QLatin1Char(' '), 1);
    QVERIFY2(address.startsWith("http://"), qPrintable(address));
    const QUrl channels(address + QStringLiteral("/player_api.php?username=demo&password=demo&action=get_live_streams"));
    const auto writeFaults = [&dir](const QByteArray &text) {
        QFile faults(dir.filePath("panel-faults"));
        QVERIFY(faults.open(QIODevice::WriteOnly | QIODevice::Truncate));
        faults.write(text);
    };
    QVERIFY(fetch(manager, channels, &status).startsWith("[{"));
    writeFaults("get_live_streams=empty-list\nget_vod_streams=server-error\n");
    QTRY_COMPARE_WITH_TIMEOUT(fetch(manager, channels, &status), QByteArray("[]"), 15000);
    fetch(manager, QUrl(address + QStringLiteral("/player_api.php?username=demo&password=demo&action=get_vod_streams")),
          &status);
    QCOMPARE(status, 500);
    writeFaults({});
    QTRY_VERIFY_WITH_TIMEOUT(fetch(manager, channels, &status).startsWith("[{"), 15000);

    // The two-factor account: a code is asked, a wrong one refused, the README's accepted.
    ApiClient secure;
    QSignalSpy asked(&secure, &ApiClient::totpRequired);
    QSignalSpy refused(&secure, &ApiClient::loginFailed);
    QSignalSpy accepted(&secure, &ApiClient::loginSucceeded);
    secure.login(QStringLiteral("secure@orvanto.test"), QStringLiteral("orvanto-demo"));
    QVERIFY(asked.wait(15000));
    secure.login(QStringLiteral("secure@orvanto.test"), QStringLiteral("orvanto-demo"), QStringLiteral("111111"));
    QVERIFY(refused.wait(15000));
    QCOMPARE(refused.at(0).at(0).value<ApiClient::Error>().code, QStringLiteral("totp_invalid"));
    secure.login(QStringLiteral("secure@orvanto.test"), QStringLiteral("orvanto-demo"), QStringLiteral("246810"));
    QVERIFY(accepted.wait(15000));

    // The version check answers with this version itself: nothing to update.
    QSignalSpy version(&client, &ApiClient::appVersionFetched);
    client.fetchAppVersion();
    QVERIFY(version.wait(15000));
    const auto update = version.at(0).at(0).value<ApiClient::AppUpdate>();
    QCOMPARE(update.latest, QLatin1String(product::kVersion));
    QVERIFY(!update.force);

    demo.terminate();
    QVERIFY(demo.waitForFinished(10000));
    QCOMPARE(demo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(demo.exitCode(), 0);
    net::resetEndpointConfig();
}

QTEST_GUILESS_MAIN(TestDemo)
#include "tst_demo.moc"

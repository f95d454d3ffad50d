// The version check against the local account service, and the installer
// download from an HTTPS file server: verification, failures, cancel, launch.
#include "accountfixture.h"

#include "account/updatedownloader.h"
#include "support/localupdateserver.h"
#include "support/logcapture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::AccountFixture;
using orvanto::test::HttpResponse;
using orvanto::test::LocalUpdateServer;
using orvanto::test::LogCapture;

namespace {

// A shell script that writes each of its arguments on a line of its own to a file named after
// itself plus .args, which shows later whether it ran and with what. The row of # is a shell
// comment that brings the size to 4042 bytes.
const QByteArray kInstaller = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n" + QByteArray(4000, '#') + "\n";

// toHex gives 64 lowercase digits, the form the downloader compares after tidying what it was
// given.
QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// An answer that passes validation as it stands. Each row changes a member or two, so a refusal
// can be put down to that change.
QJsonObject validDoc()
{
    return QJsonObject{{"platform", "windows"},
                       {"enabled", true},
                       {"latest", "4.4.0"},
                       {"force", false},
                       {"url", "https://downloads.example.org/OrvantoSetup.exe"},
                       {"size_bytes", 1234},
                       {"sha256", QString(64, QLatin1Char('a'))},
                       {"install_args", QJsonArray{"/S", "--dir", "C:\\Program Files\\Orvanto"}},
                       {"released_at", "2026-12-01"},
                       {"notes", "Faster guide."}};
}

} // namespace

class TestUpdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void validation_data();
    void validation();
    void versionCheckAgainstService();
    void installerFileName_data();
    void installerFileName();

    void downloadVerifiesAndLaunches();
    void downloadFailures_data();
    void downloadFailures();
    void cancelAndSecondStart();
    void launchRefusesChangedFile();

private:
    AccountFixture m_fx;
    // The installer files come from a server separate from the account service, with its own
    // address and routes.
    LocalUpdateServer m_files;
};

void TestUpdate::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    // A failure in initTestCase stops the whole class, so no download test runs against a server
    // that did not start.
    QVERIFY2(m_files.start(), qPrintable(m_files.errorString()));
    m_files.setInstaller(kInstaller);
}

void TestUpdate::init()
{
    m_fx.reset();
}

void TestUpdate::validation_data()
{
    QTest::addColumn<QJsonObject>("changes"); // members replacing those of a valid answer; null removes
    QTest::addColumn<bool>("valid");

    QTest::newRow("valid") << QJsonObject{} << true;
    QTest::newRow("long digit runs") << QJsonObject{{"latest", "10.200.3000"}} << true;
    QTest::newRow("two parts") << QJsonObject{{"latest", "4.4"}} << false;
    QTest::newRow("leading letter") << QJsonObject{{"latest", "v4.4.0"}} << false;
    QTest::newRow("four parts") << QJsonObject{{"latest", "4.4.0.1"}} << false;
    QTest::newRow("plain http") << QJsonObject{{"url", "http://downloads.example.org/a.exe"}} << false;
    // The scheme is compared as written, so capitals are refused even though URL schemes ignore
    // case by standard.
    QTest::newRow("scheme in capitals") << QJsonObject{{"url", "HTTPS://downloads.example.org/a.exe"}} << false;
    QTest::newRow("no digest") << QJsonObject{{"sha256", QJsonValue::Null}} << false;
    QTest::newRow("short digest") << QJsonObject{{"sha256", QString(63, QLatin1Char('a'))}} << false;
    // Blanks and capitals in the digest are tidied while the answer is read, so this row is valid,
    // and validation() then expects 64 lowercase letters.
    QTest::newRow("digest in capitals with blanks")
        << QJsonObject{{"sha256", QStringLiteral("  ") + QString(64, QLatin1Char('A')) + QStringLiteral(" ")}} << true;
    QTest::newRow("size zero") << QJsonObject{{"size_bytes", 0}} << false;
    QTest::newRow("size as text") << QJsonObject{{"size_bytes", "1234"}} << true;
    // A download left to the browser is not checked by the application, so size and digest may be
    // missing. The next row shows that the version is still held to the same form.
    QTest::newRow("browser download, no size or digest")
        << QJsonObject{{"browser_download", true}, {"size_bytes", QJsonValue::Null}, {"sha256", QJsonValue::Null}}
        << true;
    QTest::newRow("browser download, bad version") << QJsonObject{{"browser_download", true}, {"latest", "4.4"}}
                                                   << false;
}

// The row's changes are laid over the valid answer and then go through two steps:
// appUpdateFromJson reads and tidies the members, and isValidAppUpdate judges the result.
void TestUpdate::validation()
{
    QFETCH(QJsonObject, changes);
    QFETCH(bool, valid);
    QJsonObject doc = validDoc();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        // JSON null stands for removing the member, so these rows test an absent one and not one
        // whose value is null.
        if (it.value().isNull())
            doc.remove(it.key());
        else
            doc.insert(it.key(), it.value());
    }
    const ApiClient::AppUpdate update = ApiClient::appUpdateFromJson(doc);
    QCOMPARE(ApiClient::isValidAppUpdate(update), valid);
    // Being valid is not enough for the row with the size as text: "1234" must also have become
    // the number 1234.
    if (changes.contains(QLatin1String("size_bytes")) && changes.value(QLatin1String("size_bytes")).isString())
        QCOMPARE(update.sizeBytes, qint64(1234));
    // Browser downloads are left out because their row has removed the digest, so there is nothing
    // to compare.
    if (valid && !update.browserDownload)
        QCOMPARE(update.sha256, QString(64, QLatin1Char('a')));
}

void TestUpdate::versionCheckAgainstService()
{
    QJsonObject doc = validDoc();
    // The 7 is not a string and is dropped without spoiling the rest, which leaves "/S" and "two
    // words".
    doc.insert("install_args", QJsonArray{"/S", 7, "two words"});
    // An absent enabled counts as true, so a service that leaves it out still offers the update.
    doc.remove("enabled");
    doc.insert("force", "yes"); // not a boolean: false
    m_fx.service.setAppVersion(doc);
    ApiClient client;
    QSignalSpy fetched(&client, &ApiClient::appVersionFetched);
    QSignalSpy failed(&client, &ApiClient::appVersionFailed);
    client.fetchAppVersion();
    QTRY_COMPARE(fetched.size(), 1);
    const auto update = fetched.at(0).at(0).value<ApiClient::AppUpdate>();
    QCOMPARE(update.latest, QStringLiteral("4.4.0"));
    QCOMPARE(update.enabled, true);
    QCOMPARE(update.force, false);
    QCOMPARE(update.sizeBytes, qint64(1234));
    QCOMPARE(update.installArgs, (QStringList{"/S", "two words"}));
    QCOMPARE(update.notes, QStringLiteral("Faster guide."));
    const orvanto::test::HttpRequest request = m_fx.service.server().lastRequest();
    QCOMPARE(request.path, QStringLiteral("/v1/app/version"));
    // The check has to work before anyone has signed in, so it goes out without a bearer header
    // and identifies just the device.
    QVERIFY(!request.hasHeader("Authorization"));
    QVERIFY(request.hasHeader("X-Device-Id"));

    // An answer that fails validation, and a body that is no JSON at all.
    m_fx.service.setAppVersion(QJsonObject{{"latest", "4.4"}, {"url", "https://x.example/a"}});
    client.fetchAppVersion();
    QTRY_COMPARE(failed.size(), 1);
    // The id is kept so that the route can be removed again below; otherwise it would also answer
    // the request meant for the ServerError mode.
    const int notJson = m_fx.service.server().addRoute(
        "GET", QStringLiteral("/v1/app/version"), HttpResponse::ok("<html>").withHeader("X-Backend", "local"));
    client.fetchAppVersion();
    QTRY_COMPARE(failed.size(), 2);
    m_fx.service.server().removeRoute(notJson);
    // Two different faults, a document that fails validation and a body that cannot be parsed,
    // must give the same error. The status is 0 because the fault is in the content of the answer.
    for (const QList<QVariant> &args : std::as_const(failed)) {
        const auto err = args.at(0).value<ApiClient::Error>();
        QCOMPARE(err.code, QStringLiteral("update_payload_invalid"));
        QCOMPARE(err.kind, int(ApiClient::BackendError));
        QCOMPARE(err.fromBackend, true);
        QCOMPARE(err.httpStatus, 0);
        QCOMPARE(err.message, QStringLiteral("Update payload failed validation."));
    }

    // A service failure is passed on as it is.
    m_fx.service.setMode(orvanto::test::AccountServiceMode::ServerError);
    client.fetchAppVersion();
    QTRY_COMPARE(failed.size(), 3);
    // init() resets the fixture but does not set the mode, so the test returns to Serving itself,
    // before the comparisons that could end it early.
    m_fx.service.setMode(orvanto::test::AccountServiceMode::Serving);
    QCOMPARE(failed.at(2).at(0).value<ApiClient::Error>().kind, int(ApiClient::ServerError));
    // Still the one good answer from the start: none of the three failures was also reported as
    // fetched.
    QCOMPARE(fetched.size(), 1);
}

void TestUpdate::installerFileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "https://x.example/dl/OrvantoSetup-4.4.0.exe" << "OrvantoSetup-4.4.0.exe";
    // The blank appears once %20 is decoded and is then replaced by an underscore, which gives
    // Orvanto_Setup.exe.
    QTest::newRow("blank decoded") << "https://x.example/dl/Orvanto%20Setup.exe" << "Orvanto_Setup.exe";
    QTest::newRow("ends in slash") << "https://x.example/dl/" << "OrvantoUpdate.bin";
    // Decoding comes before the last part is taken: the name becomes ../../bin/sh and then sh.
    // Taken the other way round, the slashes would end up in the file name.
    QTest::newRow("encoded traversal") << "https://x.example/dl/..%2F..%2Fbin%2Fsh" << "sh";
    // The decoded name is ..\evil.exe. The backslash turns into an underscore and the leading dots
    // are removed, leaving _evil.exe.
    QTest::newRow("encoded backslash") << "https://x.example/dl/..%5Cevil.exe" << "_evil.exe";
    // With the leading dots removed nothing remains, so the fixed fallback name is used, as it is
    // for a URL that ends in a slash.
    QTest::newRow("only dots") << "https://x.example/dl/.." << "OrvantoUpdate.bin";
    QTest::newRow("hidden file") << "https://x.example/dl/.bashrc" << "bashrc";
    // The slash inside the query must not be taken for a path separator; otherwise the name would
    // come out as 2.
    QTest::newRow("query ignored") << "https://x.example/dl/a.msi?token=1/2" << "a.msi";
}

void TestUpdate::installerFileName()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(app::UpdateDownloader::installerFileName(url), name);
}

// Follows one good download from start to launch: signals, name, content, folder rights and the
// arguments the started program received.
void TestUpdate::downloadVerifiesAndLaunches()
{
    app::UpdateDownloader downloader;
    QSignalSpy progress(&downloader, &app::UpdateDownloader::progress);
    QSignalSpy verifying(&downloader, &app::UpdateDownloader::verifying);
    QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
    QSignalSpy failed(&downloader, &app::UpdateDownloader::failed);
    QVERIFY(!downloader.launchInstaller()); // nothing downloaded yet

    // A shell would split the second argument at its blank and run the command inside the third,
    // so these show whether one is involved.
    const QStringList args{"--silent", "two words", "$(touch pwned)"};
    // The digest is given in capitals with a blank in front and must still match, so the
    // downloader tidies it as well. The size is the exact length, since any difference makes the
    // download fail.
    downloader.start(m_files.url(QStringLiteral("files"), QStringLiteral("Orvanto%20Setup.sh")), kInstaller.size(),
                     QStringLiteral(" ") + sha256(kInstaller).toUpper(), args);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(verifying.size(), 1);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toLongLong(), qlonglong(kInstaller.size()));
    QCOMPARE(progress.last().at(1).toLongLong(), qlonglong(kInstaller.size()));

    const QString path = downloader.targetPath();
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Orvanto_Setup.sh"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kInstaller);
    const QString folder = QFileInfo(path).path();
    QVERIFY(folder.startsWith(QDir::tempPath()));
    // The mask holds every right of group and others. Nothing of it may be set on the folder, so
    // other accounts on the machine can neither read the installer nor replace it before it is
    // started.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(folder) & others, QFile::Permissions());
    // Just the finished file may be there; a partial file under a working name would show up as a
    // second entry.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Orvanto_Setup.sh")});

    // Each argument arrives as one, untouched by any shell.
    QVERIFY(downloader.launchInstaller());
    QFile out(path + QStringLiteral(".args"));
    // The script runs as a process of its own, and its shell creates the output file before printf
    // fills it. Waiting for existence alone could read an empty file.
    QTRY_VERIFY(out.exists() && out.size() > 0);
    QVERIFY(out.open(QIODevice::ReadOnly));
    // printf ends each argument with a line break, so the split leaves an empty piece at the end,
    // which is skipped.
    QCOMPARE(QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), args);
    QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("pwned"))));
    QDir(folder).removeRecursively();
}

void TestUpdate::downloadFailures_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<qint64>("expectedSize");
    QTest::addColumn<bool>("wrongDigest");
    QTest::addColumn<QString>("reasonStart");
    QTest::addColumn<bool>("verifying");
    QTest::addColumn<QString>("logLine");

    const auto size = qint64(kInstaller.size());
    QTest::newRow("404") << "missing" << size << false << "The download server responded with HTTP 404." << false
                         << "download http error status=404";
    QTest::newRow("wrong digest") << "files" << size << true << "The downloaded file failed its integrity check."
                                  << true << "download checksum mismatch";
    // The size matches, so nothing but the digest can tell these bytes from the real installer.
    QTest::newRow("other bytes of the right size") << "tampered" << size << false
                                                   << "The downloaded file failed its integrity check." << true
                                                   << "download checksum mismatch";
    // The transfer ends normally and the shortfall is found in the verifying step, so both numbers
    // are known: 4042 of 4052 bytes.
    QTest::newRow("fewer bytes than expected") << "files" << size + 10 << false
                                               << QStringLiteral("The downloaded file is incomplete (%1 of %2 bytes).")
                                                      .arg(size).arg(size + 10)
                                               << true << "download size mismatch";
    // Stopped while it runs, before the file grows past what was announced.
    QTest::newRow("more bytes than expected") << "files" << size - 10 << false << "The downloaded file is incomplete ("
                                              << false << "download size mismatch";
    // The expected text stops at the bracket because the number of bytes received before the stop
    // depends on how the data arrives.
    QTest::newRow("far more bytes than expected") << "oversized" << size << false
                                                  << "The downloaded file is incomplete (" << false
                                                  << "download size mismatch";
    QTest::newRow("connection closed mid-body") << "short" << size << false << "The download failed (" << false
                                                << "download network error";
    QTest::newRow("stall") << "stall" << size << false << "The download failed (" << false
                           << "download stalled/timed out";
    QTest::newRow("https to http redirect") << "to-http" << size << false << "The download failed (" << false
                                            << "download network error";
}

void TestUpdate::downloadFailures()
{
    QFETCH(QString, route);
    QFETCH(qint64, expectedSize);
    QFETCH(bool, wrongDigest);
    QFETCH(QString, reasonStart);
    QFETCH(bool, verifying);
    QFETCH(QString, logLine);

    LogCapture log;
    app::UpdateDownloader downloader;
    // Shortens the wait for the stall row, which would otherwise last as long as the downloader's
    // own limit.
    downloader.setStallTimeoutMs(300);
    QSignalSpy verifyingSpy(&downloader, &app::UpdateDownloader::verifying);
    QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
    QSignalSpy failed(&downloader, &app::UpdateDownloader::failed);
    downloader.start(m_files.url(route), expectedSize, wrongDigest ? QString(64, QLatin1Char('0')) : sha256(kInstaller), {});
    // A failure may take longer than QTRY_COMPARE's usual five seconds on a slow machine, so this
    // allows ten.
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
    QVERIFY2(failed.at(0).at(0).toString().startsWith(reasonStart), qPrintable(failed.at(0).at(0).toString()));
    // verifying is announced only after a complete transfer, so the rows that fail on the way
    // expect none.
    QCOMPARE(verifyingSpy.size(), verifying ? 1 : 0);
    QCOMPARE(finished.size(), 0);
    QVERIFY2(log.warned("update", logLine), qPrintable(log.lines().join('\n')));
    // Nothing is left under the installer's name, nor the private folder.
    QVERIFY(!QFile::exists(downloader.targetPath()));
    // targetPath() keeps its value after a failure, which is what allows the folder to be checked
    // here.
    QVERIFY(!QFileInfo::exists(QFileInfo(downloader.targetPath()).path()));
    QVERIFY(!downloader.launchInstaller());
    // The plain HTTP server must not have been asked in any row. In the redirect row this shows
    // that the request was not sent at all, rather than sent and its answer thrown away.
    QCOMPARE(m_files.plainServer().requestCount(), 0);
}

void TestUpdate::cancelAndSecondStart()
{
    LogCapture log;
    app::UpdateDownloader downloader;
    QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
    QSignalSpy failed(&downloader, &app::UpdateDownloader::failed);
    QSignalSpy progress(&downloader, &app::UpdateDownloader::progress);
    downloader.cancel(); // idle: nothing

    downloader.start(m_files.url(QStringLiteral("drip")), kInstaller.size(), sha256(kInstaller), {});
    const QString first = downloader.targetPath();
    // Name, size and digest all differ from the first call, so if this one took over, the target
    // path would change and the download could not succeed.
    downloader.start(m_files.url(QStringLiteral("files"), QStringLiteral("other.exe")), 1, QString(64, QLatin1Char('0')), {});
    QVERIFY(log.warned("update", QStringLiteral("download start ignored, already active")));
    QCOMPARE(downloader.targetPath(), first);
    // Waits until data is arriving, so that the cancel meets a running transfer and not one still
    // connecting.
    QTRY_VERIFY(!progress.isEmpty());

    downloader.cancel();
    QVERIFY(!downloader.isActive());
    QVERIFY(log.has("update", QStringLiteral("download cancelled")));
    // wait() returns false when no signal comes within 300 ms. A cancel is the user's own choice,
    // so it is reported as neither a failure nor a finish.
    QVERIFY(!failed.wait(300));
    QCOMPARE(finished.size(), 0);
    QVERIFY(!QFile::exists(first));

    // After a cancel a new download begins afresh.
    downloader.start(m_files.url(QStringLiteral("drip")), kInstaller.size(), sha256(kInstaller), {});
    // The drip route sends the file slowly, hence the longer limit. Reaching finished also shows
    // that nothing of the cancelled download was carried over.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QDir(QFileInfo(downloader.targetPath()).path()).removeRecursively();
}

void TestUpdate::launchRefusesChangedFile()
{
    app::UpdateDownloader downloader;
    QSignalSpy finished(&downloader, &app::UpdateDownloader::finished);
    downloader.start(m_files.url(QStringLiteral("files")), kInstaller.size(), sha256(kInstaller), {"x"});
    QTRY_COMPARE(finished.size(), 1);
    {
        // The block closes the file, so the changed byte is written out before launchInstaller
        // reads it.
        QFile file(downloader.targetPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Position 2 is the first slash of #!/bin/sh. Overwriting it leaves the length at 4042
        // bytes, so comparing sizes would not notice; the content has to be checked again at
        // launch.
        file.seek(2);
        file.write("X");
    }
    LogCapture log;
    QVERIFY(!downloader.launchInstaller());
    QVERIFY(log.warned("update", QStringLiteral("install refused")));
    // The script would have created this file as soon as it ran, so its absence shows that nothing
    // was started.
    QVERIFY(!QFile::exists(downloader.targetPath() + QStringLiteral(".args")));
    QDir(QFileInfo(downloader.targetPath()).path()).removeRecursively();
}

QTEST_MAIN(TestUpdate)
#include "tst_update.moc"

/*
 * Pins the exact English texts and number formats that the functions in the human namespace
 * produce, one table row per case. Sizes, durations, masking and status texts are plain calls with
 * a value. The network error texts need a QNetworkReply, so CannedReply supplies one that is
 * already finished, with the error, status and transfer timeout of the row. The timeout test
 * installs the English plural forms before it asks for a text, since its wording changes with the
 * number of seconds.
 */
#include "i18n/humantext.h"
#include "i18n/i18n.h"

#include <QNetworkReply>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A finished reply with a chosen error and status, without any network.
class CannedReply : public QNetworkReply {
public:
    // setError, setAttribute, setRequest and setFinished are protected in QNetworkReply, so a
    // subclass is needed to call them.
    CannedReply(QNetworkReply::NetworkError error, int status, int timeoutMs = 0)
    {
        // With 0 the reply keeps a default request, which has no transfer timeout.
        if (timeoutMs > 0) {
            QNetworkRequest request;
            request.setTransferTimeout(timeoutMs);
            setRequest(request);
        }
        // The error string stays empty, so the expected wording can't have come from the reply.
        setError(error, QString());
        // With status 0 the attribute stays unset, as for a request that never got an HTTP answer.
        if (status > 0)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        setFinished(true);
    }
    void abort() override {}

protected:
    // Pure virtual in QIODevice; -1 means there is no body to read.
    qint64 readData(char *, qint64) override { return -1; }
};

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row, so the
// two must be renamed together.
class HumanTextTest : public QObject {
    Q_OBJECT

private slots:
    void formatBytes_data();
    void formatBytes();
    void formatDuration_data();
    void formatDuration();
    void redactCredentials_data();
    void redactCredentials();
    void httpStatusText_data();
    void httpStatusText();
    void networkErrorText_data();
    void networkErrorText();
    void timeoutNamesTheRequestsLimit_data();
    void timeoutNamesTheRequestsLimit();
};

void HumanTextTest::formatBytes_data()
{
    // Units step by 1024. Bytes have no decimals, KB and MB one, GB two, and a negative size reads
    // as zero.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("negative") << qint64(-1) << "0 B";
    QTest::newRow("zero") << qint64(0) << "0 B";
    QTest::newRow("one") << qint64(1) << "1 B";
    QTest::newRow("1023") << qint64(1023) << "1023 B";
    QTest::newRow("1024") << qint64(1024) << "1.0 KB";
    QTest::newRow("1536") << qint64(1536) << "1.5 KB";
    // The unit is chosen before rounding: 1048575 / 1024 is 1023.999, which becomes 1024.0 KB and
    // not 1.0 MB.
    QTest::newRow("below MB rounds up") << qint64(1048575) << "1024.0 KB";
    QTest::newRow("1 MB") << qint64(1048576) << "1.0 MB";
    QTest::newRow("1 GB") << qint64(1073741824) << "1.00 GB";
    // GB is the largest unit, so 5 × 1024 GB stays in GB. The leading qint64 keeps the product in
    // 64 bits.
    QTest::newRow("huge") << qint64(5) * 1024 * 1073741824 << "5120.00 GB";
}

void HumanTextTest::formatBytes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(human::formatBytes(bytes), expected);
}

void HumanTextTest::formatDuration_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    // 3725 = 1 × 3600 + 2 × 60 + 5.
    QTest::newRow("mixed") << qint64(3725) << "01:02:05";
    // Hours don't wrap into days: 360000 / 3600 = 100, and the field grows to three digits.
    QTest::newRow("hundred hours") << qint64(360000) << "100:00:00";
    QTest::newRow("negative") << qint64(-5) << "00:00:00";
    QTest::newRow("last second of hour") << qint64(3599) << "00:59:59";
}

void HumanTextTest::formatDuration()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, expected);
    QCOMPARE(human::formatDuration(seconds), expected);
}

void HumanTextTest::redactCredentials_data()
{
    // The mask has the same five characters for each value, so it doesn't show how long the value
    // was.
    const QString dots(5, QChar(0x25CF));
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both")
        << "http://h/get.php?username=jo&password=pw&type=m3u"
        << QString("http://h/get.php?username=" + dots + "&password=" + dots + "&type=m3u");
    // Keys match in any case but keep their spelling, and a value may end with the text.
    QTest::newRow("key case kept")
        << "x?a=1&PassWord=secret" << QString("x?a=1&PassWord=" + dots);
    // The quote ends the value. The later password= follows a blank, not ? or &, and is expected
    // to stay.
    QTest::newRow("stops at quote and blank")
        << "url=\"http://h/?username=jo\" next password=pw"
        << QString("url=\"http://h/?username=" + dots + "\" next password=pw");
    QTest::newRow("empty value masked too")
        << "http://h/?username=&x=1" << QString("http://h/?username=" + dots + "&x=1");
    // In a stream path the two segments after live are masked, while the file name stays.
    QTest::newRow("stream path")
        << "open http://h/live/jo/pw/1.ts failed"
        << QString("open http://h/live/" + dots + "/" + dots + "/1.ts failed");
    // The same path without live, with a port that must be kept, and the shorter keys user and
    // pass.
    QTest::newRow("short live form and short keys")
        << "http://h:8080/jo/pw/12 and http://h/get.php?user=jo&pass=pw"
        << QString("http://h:8080/" + dots + "/" + dots + "/12 and http://h/get.php?user=" + dots
                   + "&pass=" + dots);
    // The whole key has to match, not just its end.
    QTest::newRow("similar key unchanged") << "http://h/?my_username=jo" << "http://h/?my_username=jo";
    QTest::newRow("two addresses")
        << "a?username=x b&username=y" << QString("a?username=" + dots + " b&username=" + dots);
}

void HumanTextTest::redactCredentials()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(human::redactCredentials(text), expected);
}

void HumanTextTest::httpStatusText_data()
{
    // Some codes have their own text. The rest fall back by range, 4xx to a rejected request and
    // 5xx to a server error, and a code below 400 is only named.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");
    QTest::newRow("401") << 401 << "Authentication failed (HTTP 401). Check your username and password.";
    QTest::newRow("404") << 404 << "The playlist URL was not found on the server (HTTP 404).";
    QTest::newRow("429") << 429 << "Too many requests. Wait a moment and try again (HTTP 429).";
    QTest::newRow("511") << 511 << "Network authentication required (HTTP 511).";
    QTest::newRow("418 other client") << 418 << "The server rejected the request (HTTP 418).";
    QTest::newRow("499 other client") << 499 << "The server rejected the request (HTTP 499).";
    QTest::newRow("509 other server") << 509 << "Server error (HTTP 509). Try again later.";
    QTest::newRow("599 other server") << 599 << "Server error (HTTP 599). Try again later.";
    QTest::newRow("below 400") << 302 << "Unexpected HTTP response: 302";
}

void HumanTextTest::httpStatusText()
{
    QFETCH(int, status);
    QFETCH(QString, expected);
    QCOMPARE(human::httpStatusText(status), expected);
}

void HumanTextTest::networkErrorText_data()
{
    // The error is an int so that the last row can use a number that has no enumerator.
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");
    QTest::newRow("status wins over error")
        << int(QNetworkReply::ContentNotFoundError) << 404
        << "The playlist URL was not found on the server (HTTP 404).";
    QTest::newRow("unlisted status")
        << int(QNetworkReply::UnknownContentError) << 418 << "The server rejected the request (HTTP 418).";
    // 302 is no failure status, so the error decides the text.
    QTest::newRow("status below 400 uses error")
        << int(QNetworkReply::TooManyRedirectsError) << 302 << "The server redirected too many times.";
    QTest::newRow("no error") << int(QNetworkReply::NoError) << 0
                              << "The server returned an unexpected response.";
    QTest::newRow("timeout") << int(QNetworkReply::TimeoutError) << 0
                             << "Download timed out. The server didn't respond within 30 seconds.";
    // Qt can report an expired transfer timeout as a cancelled operation, so both errors share one
    // text.
    QTest::newRow("cancelled counts as timeout")
        << int(QNetworkReply::OperationCanceledError) << 0
        << "Download timed out. The server didn't respond within 30 seconds.";
    // A timeout at the proxy gets the proxy text, not the download one.
    QTest::newRow("proxy") << int(QNetworkReply::ProxyTimeoutError) << 0
                           << "Proxy server error. Check your proxy settings.";
    QTest::newRow("host not found") << int(QNetworkReply::HostNotFoundError) << 0
                                    << "Couldn't find the server. The URL may be wrong or you may be offline.";
    QTest::newRow("protocol") << int(QNetworkReply::ProtocolFailure) << 0
                              << "Protocol error. The server's response is malformed.";
    // Every named error has a row; a number between the named ones takes the fallback.
    QTest::newRow("unnamed error number") << 150 << 0
                                    << "Network request failed.";
}

void HumanTextTest::networkErrorText()
{
    QFETCH(int, error);
    QFETCH(int, status);
    QFETCH(QString, expected);
    // 150 lies between the proxy errors Qt names, yet must give the general text, so errors are
    // matched by value and not by range.
    CannedReply reply(QNetworkReply::NetworkError(error), status);
    QCOMPARE(human::networkErrorText(&reply), expected);
}

void HumanTextTest::timeoutNamesTheRequestsLimit_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("expected");
    const int timeout = QNetworkReply::TimeoutError, cancelled = QNetworkReply::OperationCanceledError;
    // The text for a request limited to 30 seconds, and also for one without a limit.
    const QString standard = u"Download timed out. The server didn't respond within 30 seconds."_s;
    QTest::newRow("guide's 20 s") << timeout << 20000
                                  << u"Download timed out. The server didn't respond within 20 seconds."_s;
    QTest::newRow("cancelled at 20 s") << cancelled << 20000
                                       << u"Download timed out. The server didn't respond within 20 seconds."_s;
    // The singular, which needs the installed plural forms.
    QTest::newRow("one second") << timeout << 1000 << u"Download timed out. The server didn't respond within 1 second."_s;
    // 2.5 seconds reads as 3; cutting off the fraction would give 2.
    QTest::newRow("rounded") << timeout << 2500 << u"Download timed out. The server didn't respond within 3 seconds."_s;
    QTest::newRow("standard 30 s") << timeout << 30000 << standard;
    QTest::newRow("no limit on the request") << timeout << 0 << standard;
}

void HumanTextTest::timeoutNamesTheRequestsLimit()
{
    QFETCH(int, error);
    QFETCH(int, timeoutMs);
    QFETCH(QString, expected);
    // Runs again for each row, so repeated installs must succeed too.
    QVERIFY(i18n::installEnglishPlurals());
    // Status 0 leaves the choice of text to the error.
    CannedReply reply(QNetworkReply::NetworkError(error), 0, timeoutMs);
    QCOMPARE(human::networkErrorText(&reply), expected);
}

// Starts a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(HumanTextTest)
#include "tst_humantext.moc"

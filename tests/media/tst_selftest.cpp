/*
 * Starts the built executable with environment variables that switch on its FFmpeg self-test, then
 * checks what it leaves behind: exit code, output, report file and PNG pictures. run() does this
 * for both tests: it sets the environment, waits for the process and gathers the results in a Run.
 * The HTTP server lives as long as the class, while the test environment and the temporary folder
 * are new for each row, so a run's folder cannot be mistaken for an earlier one. Failures are
 * expected in the report, not in the exit code.
 */
#include "clips.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace orvanto::test;

// Runs the real executable in its self-test mode, with its own temporary folder.
class TestSelfTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writesReportAndFramesPrivately();
    void reportsFailuresAndStillExitsWithZero_data();
    void reportsFailuresAndStillExitsWithZero();

private:
    // What one run left behind. exitCode stays -1 if the process crashed or was killed; folder and
    // both report fields stay empty unless exactly one matching folder was found.
    struct Run {
        int exitCode = -1;
        QString output;     // standard error and output
        QString folder;     // the run's own folder under the temporary folder
        QStringList report; // lines of the report file
        QByteArray reportBytes;
    };
    [[nodiscard]] Run run(const QString &url, const QByteArray &count, const QByteArray &width);

    HttpTestServer m_server;
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestSelfTest::initTestCase()
{
    QVERIFY(!clipPath("ramp.mp4").isEmpty());
    QVERIFY(m_server.start(HttpTestServer::ThreadMode::OwnThread));
    // The server answers on its own thread, so it keeps serving while run() blocks in
    // waitForFinished().
    serveClips(m_server);
}

void TestSelfTest::init()
{
    // Needed before run(), which copies the process environment with the folders set here and
    // hands it to the executable.
    m_env = std::make_unique<TestEnv>();
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
}

void TestSelfTest::cleanup()
{
    m_tmp.reset();
    m_env.reset();
}

// Count and width are passed on as plain text, so a row can also hand over something that is not a
// number.
TestSelfTest::Run TestSelfTest::run(const QString &url, const QByteArray &count, const QByteArray &width)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // holds the test's XDG folders
    env.insert("ORVANTO_FFMPEG_SELFTEST", "");
    env.insert("ORVANTO_FFMPEG_URL", url);
    env.insert("ORVANTO_FFMPEG_COUNT", QString::fromLatin1(count));
    env.insert("ORVANTO_FFMPEG_WIDTH", QString::fromLatin1(width));
    // On Unix, Qt takes its temporary path from TMPDIR, so the run's folder lands inside m_tmp,
    // where it can be found and is removed by cleanup().
    env.insert("TMPDIR", m_tmp->path());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(ORVANTO_EXECUTABLE), {});
    Run r;
    // A process that hangs for a minute is killed. The second wait lets it end before the QProcess
    // is destroyed, and the output written so far can still be read.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    r.output = QString::fromUtf8(p.readAll());
    // A killed process counts as a crash exit and so reports -1, which the tests' check for 0
    // catches.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // The folder name has a part that differs from run to run, so it is looked up by pattern. None
    // or several matches leave r.folder empty.
    const QStringList folders = QDir(m_tmp->path()).entryList({"orvanto_ffmpeg_selftest-*"}, QDir::Dirs);
    if (folders.size() == 1)
        r.folder = m_tmp->filePath(folders.first());
    QFile report(r.folder + "/orvanto_ffmpeg_selftest.txt");
    // With an empty folder the path above would point into the root directory, hence the check
    // before opening.
    if (!r.folder.isEmpty() && report.open(QIODevice::ReadOnly)) {
        r.reportBytes = report.readAll();
        r.report = QString::fromUtf8(r.reportBytes).split('\n');
    }
    return r;
}

void TestSelfTest::writesReportAndFramesPrivately()
{
    // The login in the query lets the test check that it is masked in the report and in the log.
    const QString address = m_server.url("/ramp.mp4?username=alice&password=hunter2").toString();
    const Run r = run(address, "3", "32");
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(!r.folder.isEmpty(), qPrintable(r.output));
    // Only this user may look into the folder.
    QCOMPARE(QFile::permissions(r.folder) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    // Nothing with a fixed name lands in the shared folder itself.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), QStringList());

    // Without a final line break the split gives one entry per line: settings, probe, three
    // pictures and the total make 6. A final break would add an empty seventh.
    QVERIFY(!r.reportBytes.endsWith('\n'));
    QCOMPARE(r.report.size(), 6);
    const QString shown = m_server.url("/ramp.mp4?username=***&password=***").toString();
    QCOMPARE(r.report[0], QStringLiteral("url=%1 count=3 maxWidth=32").arg(shown));
    // The duration may read 6000 to 6099, so a container slightly longer than 6 s still matches.
    const QRegularExpression probeOk(QRegularExpression::anchoredPattern(
        R"(probe OK \d+ms container="QuickTime / MOV" durMs=60\d\d bitrate=\d+ video=h264 160x90 fps=25\.000 )"
        R"(pix=yuv420p audio=aac 1ch/44100Hz vStreams=1 aStreams=1 subs=0)"));
    QVERIFY2(probeOk.match(r.report[1]).hasMatch(), qPrintable(r.report[1]));
    for (int i = 0; i < 3; ++i) {
        // A width of 32 gives a height of 90 x 32 / 160 = 18.
        const QRegularExpression frame(QRegularExpression::anchoredPattern(QStringLiteral(R"(frame %1 posMs=(\d+) OK 32x18)").arg(i)));
        const QRegularExpressionMatch m = frame.match(r.report[2 + i]);
        QVERIFY2(m.hasMatch(), qPrintable(r.report[2 + i]));
        const qint64 position = m.captured(1).toLongLong();
        // Three pictures over 6 s give slices of 2000 ms. The extra 100 allows for a clip slightly
        // over 6 s: picture 1 may lie from 2000 up to 4099.
        QVERIFY(position >= i * 2000 && position < (i + 1) * 2000 + 100);
        const QImage image(r.folder + QStringLiteral("/orvanto_ffmpeg_selftest_%1.png").arg(i, 2, 10, QLatin1Char('0')));
        QCOMPARE(image.size(), QSize(32, 18));
    }
    // The folder's path is escaped, since it goes into the pattern and may hold characters with a
    // meaning there.
    const QRegularExpression total(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(TOTAL grab 3 frames in \d+ms \(\d+\.\dms/frame\) ok=3/3 dir="%1")")
            .arg(QRegularExpression::escape(r.folder))));
    QVERIFY2(total.match(r.report[5]).hasMatch(), qPrintable(r.report[5]));

    // The same lines are logged, and no secret is anywhere.
    for (const QString &line : r.report)
        QVERIFY2(r.output.contains("ffmpeg selftest " + line), qPrintable(line));
    QVERIFY(!r.output.contains("hunter2"));
    QVERIFY(!r.reportBytes.contains("hunter2"));
}

void TestSelfTest::reportsFailuresAndStillExitsWithZero_data()
{
    QTcpServer probe;
    (void)probe.listen(QHostAddress::LocalHost);
    // The port is read while the probe still listens; once it is closed, connections to it are
    // refused.
    const QString refused = QStringLiteral("http://127.0.0.1:%1/clip.mp4").arg(probe.serverPort());
    probe.close();

    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QStringList>("lines"); // the report after the first line, as regular expressions
    // A count that is no number reads as 0. The probe still runs, and the time per picture is
    // given as 0.0, with no picture to divide by.
    QTest::newRow("count not a number")
        << m_server.url("/ramp.mp4").toString() << QByteArray("many")
        << QStringList{R"(probe OK .*)", R"(TOTAL grab 0 frames in \d+ms \(0\.0ms/frame\) ok=0/0 dir=".*")"};
    // Without a duration the positions spread over ten minutes, 300000 ms for each of two
    // pictures. Picture 1 therefore has to read 300000 to 599999, which is what its pattern spells
    // out.
    QTest::newRow("unreachable")
        << refused << QByteArray("2")
        << QStringList{R"(probe FAILED \d+ms err="Connection refused")",
                       R"(frame 0 posMs=([0-9]|[0-9]{2,6}) FAILED err="Connection refused")",
                       R"(frame 1 posMs=(3[0-9]{5}|[4-5][0-9]{5}) FAILED err="Connection refused")",
                       R"(TOTAL grab 2 frames in \d+ms \(0\.0ms/frame\) ok=0/2 dir=".*")"};
    // The probe line is OK, with an empty codec and a size of 0x0; the missing picture shows up
    // only as the grab's error.
    QTest::newRow("sound only")
        << m_server.url("/audio.m4a").toString() << QByteArray("1")
        << QStringList{R"(probe OK .* video= 0x0 fps=0\.000 pix= audio=aac .* vStreams=0 aStreams=1 subs=0)",
                       R"(frame 0 posMs=\d+ FAILED err="no video stream")",
                       R"(TOTAL grab 1 frames in \d+ms \(0\.0ms/frame\) ok=0/1 dir=".*")"};
}

void TestSelfTest::reportsFailuresAndStillExitsWithZero()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, count);
    QFETCH(QStringList, lines);
    const Run r = run(url, count, "64");
    QCOMPARE(r.exitCode, 0);
    // The report has one line more than the row lists, because the settings line comes first; that
    // is also why the loop reads entry i + 1.
    QCOMPARE(r.report.size(), lines.size() + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(lines[i]));
        QVERIFY2(re.match(r.report[i + 1]).hasMatch(), qPrintable(r.report[i + 1]));
    }
    // A picture that failed must not leave a file behind.
    QCOMPARE(QDir(r.folder).entryList({"*.png"}, QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestSelfTest)
#include "tst_selftest.moc"

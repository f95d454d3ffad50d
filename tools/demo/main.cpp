// orvanto-demo: a local account service and a local Xtream Codes panel with a
// seeded account, so the client can be tried on one machine without the
// maker's service. Streams are short clips made with the ffmpeg command at
// set-up: live channels play their clip in a loop, movies and episodes are a
// fast-start MP4 served with byte ranges, catch-up plays the first channel's
// clip. scripts/run.sh starts it beside the client.
//
//   orvanto-demo [--port 47443] [--dir <folder>] [--ready-file <path>] [--clip-seconds 20]
//                [--movie-seconds 90] [--fixture-size]
//
// Faults for trying a misbehaving panel: <folder>/panel-faults, read every
// second while the demo runs, one "<endpoint>=<fault>" a line, for example
// "get_vod_streams=refused" (the account request's endpoint is "account").
// Faults: empty-list, refused, html, html-403, server-error, unavailable,
// trickle, stall, drop, truncated (a body shorter than its Content-Length),
// headers-only (closed after the headers). An endpoint left out of the file answers normally.
//
// --fixture-size serves a catalogue of the benchmarks' size (100,000 channels,
// 200,000 movies, 50,000 series, 2,000,000 programmes); its pictures are
// drawn when asked for, not at start-up.
//
// --port 0 takes a free port; the ready file then holds the service's address.
// The panel's address, user name and password go to <folder>/panel.txt.
//
// The account service speaks TLS with a certificate of a throw-away
// authority; its certificate is written to <folder>/ca.pem for the client to
// trust. Stops on SIGINT or SIGTERM.
#include "support/localaccountservice.h"
#include "support/localpanel.h"
#include "support/testca.h"

#include "pictures.h"

#include "product/product.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

using orvanto::test::AccountSeed;
using orvanto::test::HttpMatch;
using orvanto::test::HttpRequest;
using orvanto::test::HttpResponse;
using orvanto::test::LocalAccountService;
using orvanto::test::LocalPanel;
using orvanto::test::PanelCatalogue;
using orvanto::test::PanelFault;
using orvanto::test::TestCa;

namespace {

const QString kDemoEmail = QStringLiteral("demo@orvanto.test");
const QString kDemoPassword = QStringLiteral("orvanto-demo");
// The second account asks for a one-time code; the demo's is fixed.
const QString kSecureEmail = QStringLiteral("secure@orvanto.test");
const QString kSecureCode = QStringLiteral("246810");

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &c, 1);
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// One clip: a moving test picture with a tone, made once and kept.
struct Clip {
    const char *file;
    const char *picture; // lavfi source
    int hz;
    const char *format;
    bool movie; // the movie length; else the live clip length
};

// The movie's index goes first (fast start): a player reading it over HTTP
// needs the index before the pictures.
const Clip kClips[] = {
    {"live-1.ts", "testsrc2=size=960x540:rate=25", 440, "mpegts", false},
    {"live-2.ts", "smptehdbars=size=960x540:rate=25", 660, "mpegts", false},
    {"live-3.ts", "rgbtestsrc=size=960x540:rate=25", 550, "mpegts", false},
    {"movie-faststart.mp4", "testsrc=size=960x540:rate=25", 330, "mp4", true},
};

// A live clip served over and over: hours of channel from one short clip.
constexpr qint64 kLiveLoops = 1000;

bool makeClip(const QString &ffmpeg, const QString &dir, const Clip &clip, int seconds, QString *error)
{
    const QString path = dir + QLatin1Char('/') + QLatin1String(clip.file);
    if (QFileInfo(path).size() > 0)
        return true;
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QLatin1String(clip.picture), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=%1:sample_rate=48000").arg(clip.hz), QStringLiteral("-t"),
                     QString::number(seconds), QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                     QStringLiteral("veryfast"), QStringLiteral("-g"), QStringLiteral("50"), QStringLiteral("-pix_fmt"),
                     QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac")};
    if (clip.movie)
        args << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    args << QStringLiteral("-f") << QLatin1String(clip.format) << path + QStringLiteral(".part");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(ffmpeg, args);
    if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg could not make %1: %2").arg(QLatin1String(clip.file),
                                                                    QString::fromLocal8Bit(p.readAll()).trimmed());
        QFile::remove(path + QStringLiteral(".part"));
        return false;
    }
    return QFile::rename(path + QStringLiteral(".part"), path);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The panel's own M3U export with its guide named in the header: its tvg-ids
// are the guide's channel ids.
QByteArray m3uList(const LocalPanel &panel, const QUrl &guide)
{
    QByteArray m3u = panel.document(QStringLiteral("get.php"), {{QStringLiteral("type"), QStringLiteral("m3u_plus")}});
    if (m3u.startsWith("#EXTM3U"))
        m3u.remove(0, 7);
    return "#EXTM3U url-tvg=\"" + guide.toEncoded() + "\"" + m3u;
}

struct FaultName {
    const char *name;
    PanelFault fault;
};

const FaultName kFaultNames[] = {
    {"empty-list", PanelFault::EmptyList},      {"refused", PanelFault::RefusedObject},
    {"html", PanelFault::HtmlErrorPage},        {"html-403", PanelFault::HtmlForbidden},
    {"server-error", PanelFault::InternalError}, {"unavailable", PanelFault::ServerError},
    {"trickle", PanelFault::Trickle},           {"stall", PanelFault::Stall},
    {"drop", PanelFault::DropConnection},       {"truncated", PanelFault::BreakMidBody},
    {"headers-only", PanelFault::BreakAfterHeaders},
};

// Applies the fault file when it changes; endpoints no longer named answer normally again.
class FaultFile {
public:
    FaultFile(LocalPanel &panel, QString path) : m_panel(panel), m_path(std::move(path)) {}

    void poll()
    {
        const QByteArray text = readFile(m_path);
        if (text == m_text)
            return;
        m_text = text;
        for (const QString &endpoint : std::as_const(m_set))
            m_panel.setFault(endpoint, PanelFault::None);
        m_set.clear();
        for (const QByteArray &raw : text.split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const qsizetype eq = line.indexOf('=');
            const QByteArray name = eq < 0 ? QByteArray() : line.mid(eq + 1).trimmed();
            const FaultName *known = nullptr;
            for (const FaultName &f : kFaultNames) {
                if (name == f.name)
                    known = &f;
            }
            if (!known) {
                out() << "panel-faults: ignored \"" << QString::fromUtf8(line) << "\"" << Qt::endl;
                continue;
            }
            QString endpoint = QString::fromUtf8(line.left(eq).trimmed());
            const QString shown = endpoint;
            if (endpoint == QLatin1String("account"))
                endpoint.clear();
            m_panel.setFault(endpoint, known->fault);
            m_set.append(endpoint);
            out() << "panel fault " << shown << '=' << known->name << Qt::endl;
        }
        if (m_set.isEmpty())
            out() << "panel faults cleared" << Qt::endl;
    }

private:
    LocalPanel &m_panel;
    const QString m_path;
    QByteArray m_text;
    QStringList m_set;
};

// Every way out of main stops the drawing thread first.
struct JoinOnExit {
    std::atomic<bool> &stop;
    QThread *thread;
    JoinOnExit(std::atomic<bool> &s, QThread *t) : stop(s), thread(t) {}
    JoinOnExit(const JoinOnExit &) = delete;
    JoinOnExit &operator=(const JoinOnExit &) = delete;
    ~JoinOnExit()
    {
        stop = true;
        thread->wait();
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Pictures are drawn with fonts; the demo shows no window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvanto-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local account service and panel for trying Orvanto."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Account service port."),
                                        QStringLiteral("port"), QStringLiteral("47443"));
    const QCommandLineOption dirOption(QStringLiteral("dir"), QStringLiteral("Folder for clips and the certificate."),
                                       QStringLiteral("folder"), QDir::currentPath() + QStringLiteral("/demo"));
    const QCommandLineOption readyOption(QStringLiteral("ready-file"),
                                         QStringLiteral("Written once everything answers."), QStringLiteral("path"));
    const QCommandLineOption secondsOption(QStringLiteral("clip-seconds"), QStringLiteral("Length of each clip."),
                                           QStringLiteral("seconds"), QStringLiteral("20"));
    const QCommandLineOption movieOption(QStringLiteral("movie-seconds"), QStringLiteral("Length of the movie."),
                                         QStringLiteral("seconds"), QStringLiteral("90"));
    const QCommandLineOption fixtureOption(QStringLiteral("fixture-size"),
                                           QStringLiteral("Serve a catalogue of the benchmarks' size."));
    parser.addOptions({portOption, dirOption, readyOption, secondsOption, movieOption, fixtureOption});
    parser.process(app);

    const QString dir = QDir(parser.value(dirOption)).absolutePath();
    if (!QDir().mkpath(dir)) {
        out() << "cannot make " << dir << Qt::endl;
        return 1;
    }
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        out() << "the ffmpeg command is missing (Debian package ffmpeg)" << Qt::endl;
        return 1;
    }
    out() << "making demo clips in " << dir << Qt::endl;
    for (const Clip &clip : kClips) {
        QString error;
        const int seconds = qMax(1, parser.value(clip.movie ? movieOption : secondsOption).toInt());
        if (!makeClip(ffmpeg, dir, clip, seconds, &error)) {
            out() << error << Qt::endl;
            return 1;
        }
    }

    TestCa *ca = TestCa::shared();
    if (!ca->isValid()) {
        out() << "no certificate: " << ca->errorString() << Qt::endl;
        return 1;
    }
    QFile::remove(dir + QStringLiteral("/ca.pem"));
    if (!QFile::copy(ca->caCertificatePath(), dir + QStringLiteral("/ca.pem"))) {
        out() << "cannot write " << dir << "/ca.pem" << Qt::endl;
        return 1;
    }

    // The panel, its guide from yesterday to a week ahead, and the clips behind every stream address.
    LocalPanel panel;
    panel.setCredentials(QStringLiteral("demo"), QStringLiteral("demo"));
    PanelCatalogue catalogue;
    catalogue.liveCategories = 6;
    catalogue.vodCategories = 6;
    catalogue.seriesCategories = 3;
    catalogue.liveStreams = 240;
    catalogue.movies = 300;
    catalogue.series = 12;
    catalogue.seasonsPerSeries = 4;
    catalogue.episodesPerSeason = 8;
    catalogue.unevenSeasons = true;
    catalogue.programmesPerChannel = 8 * 24;
    // Catch-up reaches as far back as the guide does.
    catalogue.archiveDays = 1;
    // Every tenth movie has a trailer (the video site needs a network to play it).
    catalogue.trailerEvery = 10;
    const bool fixtureSize = parser.isSet(fixtureOption);
    if (fixtureSize) {
        const PanelCatalogue full = PanelCatalogue::fullScale();
        catalogue.liveCategories = full.liveCategories;
        catalogue.vodCategories = full.vodCategories;
        catalogue.seriesCategories = full.seriesCategories;
        catalogue.liveStreams = full.liveStreams;
        catalogue.movies = full.movies;
        catalogue.series = full.series;
        catalogue.seasonsPerSeries = 2;
        catalogue.episodesPerSeason = 10;
        catalogue.programmesPerChannel = 20; // 2,000,000 in all
    }
    panel.setCatalogue(catalogue);
    QDateTime start = QDateTime::currentDateTimeUtc().addDays(-1);
    start.setTime(QTime(start.time().hour(), 0));
    panel.setGuideStart(start);
    if (!panel.start()) {
        out() << "panel: " << panel.server().errorString() << Qt::endl;
        return 1;
    }
    // Movies, episodes (byte ranges) and catch-up come from the panel itself;
    // live channels loop their clip, the three clips taking turns by id.
    panel.setMediaFiles(dir + QStringLiteral("/live-1.ts"), dir + QStringLiteral("/movie-faststart.mp4"));
    const char *const liveIds[] = {"[147]", "[258]", "[0369]"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray clip = readFile(dir + QStringLiteral("/live-%1.ts").arg(i + 1));
        panel.server().addRoute("GET", QStringLiteral("^/live/[^/]+/[^/]+/(\\d*%1)(\\.\\w+)?$").arg(QLatin1String(liveIds[i])),
                                HttpResponse::looped(clip, clip.size() * kLiveLoops, "video/mp2t"), HttpMatch::Regex);
    }
    auto pictures = std::make_shared<DemoPictures>();
    panel.server().addRoute("GET", QStringLiteral("/images/"), [pictures](const HttpRequest &request) {
        const QByteArray bytes = pictures->picture(request.path);
        if (bytes.isEmpty())
            return HttpResponse::withStatus(404, "no such picture");
        return HttpResponse::ok(bytes, request.path.contains(QLatin1String("/live/")) ? "image/png" : "image/jpeg");
    }, HttpMatch::Prefix);
    // Drawn at start-up on a thread of their own; a request that comes first draws its own.
    QStringList picturePaths;
    const auto add = [&picturePaths, fixtureSize](const char *kind, int id) {
        if (!fixtureSize)
            picturePaths.append(QStringLiteral("/images/%1/%2.png").arg(QLatin1String(kind)).arg(id));
    };
    for (int i = 1; i <= catalogue.liveStreams; ++i)
        add("live", i);
    for (int i = 1; i <= catalogue.movies; ++i)
        add("movie", i);
    for (int s = 1; s <= catalogue.series; ++s) {
        add("series", s);
        add("backdrop", s);
        for (int k = 1; k <= catalogue.seasonsPerSeries; ++k)
            add("season", s * 100 + k);
    }
    std::atomic<bool> stopDrawing{false};
    std::unique_ptr<QThread> drawing(QThread::create([pictures, picturePaths, &stopDrawing] {
        pictures->drawAll(picturePaths, stopDrawing);
    }));
    drawing->start(QThread::LowPriority);
    const JoinOnExit joinDrawing{stopDrawing, drawing.get()};
    const QUrl guide = panel.url(QStringLiteral("/xmltv.php?username=demo&password=demo"));
    panel.server().addRoute("GET", QStringLiteral("/demo.m3u"),
                            HttpResponse::ok(m3uList(panel, guide), "audio/x-mpegurl"));

    LocalAccountService service;
    service.setListenPort(quint16(parser.value(portOption).toUInt()));
    if (!service.start()) {
        out() << "account service: " << service.errorString() << Qt::endl;
        return 1;
    }
    const int user = service.addUser(AccountSeed{kDemoEmail, kDemoPassword, {}, QStringLiteral("Demo"),
                                                 QStringLiteral("Viewer"), {}});
    service.addPlaylist(user, {{QStringLiteral("name"), QStringLiteral("Demo panel")},
                               {QStringLiteral("url"), panel.playlistUrl()},
                               {QStringLiteral("notes"), QStringLiteral("A local Xtream Codes panel")}});
    service.addPlaylist(user, {{QStringLiteral("name"), QStringLiteral("Demo M3U")},
                               {QStringLiteral("url"), panel.url(QStringLiteral("/demo.m3u")).toString()},
                               {QStringLiteral("epg_url"), guide.toString()},
                               {QStringLiteral("epg_source"), QStringLiteral("external")}});

    const int secure = service.addUser(AccountSeed{kSecureEmail, kDemoPassword, kSecureCode, QStringLiteral("Secure"),
                                                   QStringLiteral("Viewer"), {}});
    service.addPlaylist(secure, {{QStringLiteral("name"), QStringLiteral("Demo M3U")},
                                 {QStringLiteral("url"), panel.url(QStringLiteral("/demo.m3u")).toString()},
                                 {QStringLiteral("epg_url"), guide.toString()},
                                 {QStringLiteral("epg_source"), QStringLiteral("external")}});
    // Sign-ins outlive a restart of the demo, so the client's stored one still works.
    service.setSessionFile(dir + QStringLiteral("/sessions.json"));
    // The version check finds this very version: no update to offer.
    service.setAppVersion({{QStringLiteral("platform"), QStringLiteral("linux")},
                           {QStringLiteral("enabled"), true},
                           {QStringLiteral("latest"), QLatin1String(product::kVersion)},
                           {QStringLiteral("force"), false},
                           {QStringLiteral("url"), QLatin1String(product::kWebsiteUrl) + QStringLiteral("/download")},
                           {QStringLiteral("browser_download"), true}});

    FaultFile faults(panel, dir + QStringLiteral("/panel-faults"));
    faults.poll();
    QTimer faultPoll;
    QObject::connect(&faultPoll, &QTimer::timeout, &app, [&faults] { faults.poll(); });
    faultPoll.start(1000);

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return 1;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    QSocketNotifier stop(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    // The panel's address changes with every start; the file keeps it past the client's log lines.
    const QString panelFile = dir + QStringLiteral("/panel.txt");
    {
        QFile file(panelFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            out() << "cannot write " << panelFile << Qt::endl;
            return 1;
        }
        file.write("address " + panel.url().toString().toUtf8() + "\nuser name demo\npassword demo\n");
    }
    out() << "account service " << service.baseUrl() << Qt::endl
          << "panel " << panel.url().toString() << " (user name demo, password demo; also in " << panelFile << ")"
          << Qt::endl
          << "sign in as " << kDemoEmail << " with the password " << kDemoPassword << Qt::endl
          << "or as " << kSecureEmail << " with the same password and the one-time code " << kSecureCode << Qt::endl;
    if (parser.isSet(readyOption)) {
        QFile ready(parser.value(readyOption));
        if (ready.open(QIODevice::WriteOnly))
            ready.write(service.baseUrl().toUtf8() + '\n');
    }
    return app.exec();
}

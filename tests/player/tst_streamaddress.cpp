// Which addresses the engines hand to libVLC.

#include "player/engines/streamaddress.h"

#include <QtTest>

class TestStreamAddress : public QObject {
    Q_OBJECT

private slots:
    void playable_data();
    void playable();
};

void TestStreamAddress::playable_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("playable");

    QTest::newRow("http") << "http://panel.example:8080/live/u/p/1.ts" << true;
    QTest::newRow("https") << "https://cdn.example/movie/u/p/2.mp4" << true;
    QTest::newRow("hls over https") << "https://cdn.example/hls/index.m3u8?token=a" << true;
    QTest::newRow("dash over http") << "http://cdn.example/dash/manifest.mpd" << true;
    QTest::newRow("upper case scheme") << "HTTP://panel.example/1.ts" << true;
    QTest::newRow("credentials in the address") << "http://user:pass@panel.example/1.ts" << true;
    QTest::newRow("ipv6 host") << "http://[::1]:8080/1.ts" << true;
    QTest::newRow("rtsp") << "rtsp://camera.example:554/stream1" << true;
    QTest::newRow("rtmp") << "rtmp://live.example/app/key" << true;
    QTest::newRow("rtmps") << "rtmps://live.example:443/app/key" << true;
    QTest::newRow("rtmpe") << "rtmpe://live.example/app/key" << true;
    QTest::newRow("rtmpt") << "rtmpt://live.example/app/key" << true;
    QTest::newRow("rtmpte") << "rtmpte://live.example/app/key" << true;
    QTest::newRow("rtmpts") << "rtmpts://live.example/app/key" << true;
    QTest::newRow("rtp multicast") << "rtp://@239.0.0.1:5004" << true;
    QTest::newRow("udp multicast") << "udp://@239.255.0.1:1234" << true;
    QTest::newRow("udp on a local port") << "udp://@:1234" << true;
    QTest::newRow("mms") << "mms://media.example/radio" << true;
    QTest::newRow("mmsh") << "mmsh://media.example/radio" << true;
    QTest::newRow("mmst") << "mmst://media.example/radio" << true;

    QTest::newRow("local file") << "file:///home/user/clip.mp4" << false;
    QTest::newRow("local file, upper case") << "FILE:///etc/passwd" << false;
    QTest::newRow("control command") << "vlc://quit" << false;
    QTest::newRow("pause command") << "vlc://pause:3" << false;
    QTest::newRow("windows share") << "smb://nas/share/film.mkv" << false;
    QTest::newRow("ftp") << "ftp://files.example/film.mkv" << false;
    QTest::newRow("sftp") << "sftp://files.example/film.mkv" << false;
    QTest::newRow("dvd") << "dvd:///dev/sr0" << false;
    QTest::newRow("screen capture") << "screen://" << false;
    QTest::newRow("camera") << "v4l2:///dev/video0" << false;
    QTest::newRow("sound card") << "alsa://hw:0,0" << false;
    QTest::newRow("directory listing") << "directory:///home/user" << false;
    QTest::newRow("file descriptor") << "fd://0" << false;
    QTest::newRow("image sequence") << "imem://data=0" << false;
    QTest::newRow("access and demux") << "file/ts:///tmp/a.ts" << false;
    QTest::newRow("http with a demux") << "http/ts://panel.example/1.ts" << false;
    QTest::newRow("bare path") << "/home/user/clip.mp4" << false;
    QTest::newRow("relative path") << "clip.mp4" << false;
    QTest::newRow("host without a scheme") << "panel.example/live/1.ts" << false;
    QTest::newRow("scheme without slashes") << "http:panel.example/1.ts" << false;
    QTest::newRow("no host") << "http:///etc/passwd" << false;
    QTest::newRow("nothing after the scheme") << "https://" << false;
    QTest::newRow("leading blank") << " file:///etc/passwd" << false;
    QTest::newRow("blank before http") << " http://panel.example/1.ts" << false;
    QTest::newRow("line feed inside") << "http://panel.example/1.ts\nfile:///etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("only the separator") << "://panel.example/1.ts" << false;
}

void TestStreamAddress::playable()
{
    QFETCH(QString, address);
    QFETCH(bool, playable);
    QCOMPARE(player::isPlayableAddress(address), playable);
}

QTEST_GUILESS_MAIN(TestStreamAddress)
#include "tst_streamaddress.moc"

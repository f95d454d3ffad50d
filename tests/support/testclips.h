#pragma once

#include "support/httptestserver.h"

#include <QHash>
#include <QString>
#include <QTemporaryDir>

namespace orvanto::test {

// Short media clips made at test time with the ffmpeg command, once per
// process, in a folder of their own. Each getter answers an empty path when
// ffmpeg is missing or fails; tests QSKIP then.
class TestClips {
public:
    TestClips();
    [[nodiscard]] bool available() const;   // the ffmpeg command exists
    [[nodiscard]] QString h264Mp4();         // 320x240, 2 s, H.264 + AAC
    [[nodiscard]] QString h264Mp4Long();     // 320x240, 10 s, H.264 + AAC
    [[nodiscard]] QString h264Mp4Minute();   // 320x240, 60 s: outlasts a slow run of many steps
    // 320x240, 12 s, H.264 + AAC, a key frame every second: seeks land near their target.
    [[nodiscard]] QString h264Mp4Seekable();
    [[nodiscard]] QString twoAudioMkv();     // 320x240, 1.5 s, two audio tracks (eng, ger), one subtitle track
    [[nodiscard]] QString oddSizeMkv();      // 1279x719, 1 s
    [[nodiscard]] QString audioOnlyWav();    // 1 s of a tone
    // 320x240, one colour, BT.709 limited range; 2 s, or long enough to play
    // on through the steps of a slow run.
    [[nodiscard]] QString solidColourMkv(const QString &rgbHex = QStringLiteral("C83228"), int seconds = 2);
    // One 1280x720 PNG frame of the moving test pattern, a busy picture to lay overlays on.
    [[nodiscard]] QString patternStill();

private:
    QString make(const QString &name, const QStringList &args);
    QTemporaryDir m_dir;
};

// Serves local clips over loopback HTTP, byte ranges included, for the engines:
// they open network addresses only. Listens from a thread of its own, started
// on first use.
class ClipServer {
public:
    // The clip's address ("http://127.0.0.1:<port>/clips/<n>/<file name>", the
    // same one for the same path); empty for an empty path or an unreadable file.
    [[nodiscard]] QString url(const QString &path);

private:
    HttpTestServer m_server;
    bool m_started = false;
    QHash<QString, QString> m_urls;
};

} // namespace orvanto::test

// Feeds arbitrary bytes, decoded as UTF-8 as the session decodes a download,
// to the M3U reader. Besides crashes and sanitizer findings it checks what
// every caller relies on: a failed parse has no entries and says why, every
// kept entry has a guessed kind, and line endings do not matter (the same
// text with CRLF line ends reads the same), and the kind guess agrees with
// the rules applied to lower-cased copies.

#include "playlist/m3uparser.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

bool sameEntries(const playlist::Playlist &a, const playlist::Playlist &b)
{
    if (a.entries.size() != b.entries.size() || a.ok != b.ok || a.warnings != b.warnings
        || a.headerAttributes != b.headerAttributes)
        return false;
    for (qsizetype i = 0; i < a.entries.size(); ++i) {
        const playlist::Channel &x = a.entries.at(i);
        const playlist::Channel &y = b.entries.at(i);
        if (x.name != y.name || x.url != y.url || x.groupTitle != y.groupTitle || x.kind != y.kind
            || x.extras != y.extras || x.httpHeaders != y.httpHeaders || x.kodiProps != y.kodiProps
            || x.httpUserAgent != y.httpUserAgent || x.tvgLogo != y.tvgLogo
            || !(x.duration == y.duration))
            return false;
    }
    return true;
}

// The kind rules as written, on lower-cased copies: the reader's ASCII fast
// paths must agree with them on every text.
int referenceKind(const playlist::Channel &c)
{
    const QString group = c.groupTitle.toLower();
    if (group.contains(QLatin1String("radio")) || group.contains(QLatin1String("radyo")))
        return playlist::Channel::Radio;
    static const QRegularExpression episode(QStringLiteral("\\bS(\\d{1,3})\\s*E(\\d{1,3})\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (episode.match(c.name).hasMatch())
        return playlist::Channel::Series;
    const QString url = c.url.toLower();
    if (url.endsWith(QLatin1String(".m3u8")) || url.endsWith(QLatin1String(".ts"))
        || url.contains(QLatin1String("mpegts")) || url.contains(QLatin1String("/live/")))
        return playlist::Channel::Live;
    if (url.endsWith(QLatin1String(".mp4")) || url.endsWith(QLatin1String(".mkv"))
        || url.endsWith(QLatin1String(".avi")) || url.contains(QLatin1String("/movie/")))
        return playlist::Channel::Movie;
    if (url.contains(QLatin1String("/series/")))
        return playlist::Channel::Series;
    return playlist::Channel::Live;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool installed = false;
    if (!installed) {
        qInstallMessageHandler(quiet);
        installed = true;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const playlist::Playlist parsed = playlist::parse(text);
    if (!parsed.ok && (!parsed.entries.isEmpty() || parsed.error.isEmpty()))
        abort();
    for (const playlist::Channel &entry : parsed.entries) {
        if (entry.kind < playlist::Channel::Live || entry.kind > playlist::Channel::Radio)
            abort();
        if (entry.url.startsWith(u'#'))
            abort();
        if (entry.kind != referenceKind(entry))
            abort();
    }
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (!sameEntries(parsed, playlist::parse(crlf)))
        abort();
    (void)playlist::parseAttributes(text);
    return 0;
}

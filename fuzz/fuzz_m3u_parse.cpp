// Feeds arbitrary bytes, decoded as UTF-8 as the session decodes a download,
// to the M3U reader. Besides crashes and sanitizer findings it checks what
// every caller relies on: a failed parse has no entries and says why, every
// kept entry has a guessed kind, and line endings do not matter (the same
// text with CRLF line ends reads the same).

#include "playlist/m3uparser.h"

#include <QByteArray>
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
    }
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (!sameEntries(parsed, playlist::parse(crlf)))
        abort();
    (void)playlist::parseAttributes(text);
    return 0;
}

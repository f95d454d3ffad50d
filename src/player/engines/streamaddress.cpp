/*
 * Checks an address against a fixed list of schemes, then for control characters, and last for a
 * host where the scheme needs one.
 */
#include "player/engines/streamaddress.h"

#include <QUrl>

#include <algorithm>
#include <array>

namespace player {

namespace {

struct Scheme {
    QLatin1StringView name;
    bool needsHost;
};

constexpr std::array kSchemes{
    Scheme{QLatin1StringView("http"), true},    Scheme{QLatin1StringView("https"), true},
    Scheme{QLatin1StringView("rtsp"), true},    Scheme{QLatin1StringView("rtmp"), true},
    Scheme{QLatin1StringView("rtmps"), true},   Scheme{QLatin1StringView("rtmpe"), true},
    Scheme{QLatin1StringView("rtmpt"), true},   Scheme{QLatin1StringView("rtmpte"), true},
    Scheme{QLatin1StringView("rtmpts"), true},  Scheme{QLatin1StringView("rtp"), false},
    Scheme{QLatin1StringView("udp"), false},    Scheme{QLatin1StringView("mms"), true},
    Scheme{QLatin1StringView("mmsh"), true},    Scheme{QLatin1StringView("mmst"), true},
};

} // namespace

bool isPlayableAddress(const QString &address)
{
    // libVLC splits the scheme at "://" itself: read it the same way, so what
    // is checked is what libVLC will act on.
    const qsizetype sep = address.indexOf(QLatin1String("://"));
    // Below 1 covers both a missing separator (-1) and an empty scheme (0), as in "://host".
    if (sep < 1)
        return false;
    const QStringView scheme = QStringView(address).first(sep);
    const auto known = std::find_if(kSchemes.begin(), kSchemes.end(), [scheme](const Scheme &s) {
        return scheme.compare(s.name, Qt::CaseInsensitive) == 0;
    });
    // The whole text before "://" has to match, so "http/ts" or " http" does not pass as "http".
    if (known == kSchemes.end())
        return false;
    if (std::any_of(address.cbegin(), address.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }))
        return false;
    if (!known->needsHost)
        return true;
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty();
}

} // namespace player

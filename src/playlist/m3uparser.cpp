#include "playlist/m3uparser.h"

#include "logger/logger.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace playlist {

namespace {

bool isKeyChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
            || u == u'.' || u == u'_';
    return c.isLetterOrNumber();
}

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 128)
            return false;
    }
    return true;
}

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// pattern is lower-case ASCII; text is ASCII (callers check), so folding
// ASCII letters is the whole of lower-casing.
bool asciiEqualsLower(QStringView text, QLatin1StringView pattern)
{
    if (text.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (asciiLower(text[i].unicode()) != char16_t(uchar(pattern[i].toLatin1())))
            return false;
    }
    return true;
}

bool asciiContainsLower(QStringView text, QLatin1StringView pattern)
{
    const qsizetype n = pattern.size();
    const char16_t first = char16_t(uchar(pattern[0].toLatin1()));
    for (qsizetype i = 0; i + n <= text.size(); ++i) {
        if (asciiLower(text[i].unicode()) == first && asciiEqualsLower(text.sliced(i, n), pattern))
            return true;
    }
    return false;
}

// Quotes in text; a plain loop the compiler vectorises, cheaper than a
// library call for the short attribute texts.
qsizetype countQuotes(QStringView text)
{
    const char16_t *p = text.utf16();
    qsizetype quotes = 0;
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        quotes += p[i] == u'"';
    return quotes;
}

// "The lower-cased text contains / ends with": an ASCII fast path, and Qt's
// own lower-casing for anything else, so both agree on every text.
struct LowerView {
    explicit LowerView(const QString &text)
        : ascii(isAscii(text))
        , source(text)
    {
        if (!ascii)
            lowered = text.toLower();
    }
    bool contains(QLatin1StringView pattern) const
    {
        return ascii ? asciiContainsLower(source, pattern) : lowered.contains(pattern);
    }
    bool endsWith(QLatin1StringView pattern) const
    {
        if (!ascii)
            return lowered.endsWith(pattern);
        return source.size() >= pattern.size()
            && asciiEqualsLower(QStringView(source).last(pattern.size()), pattern);
    }

    bool ascii;
    const QString &source;
    QString lowered;
};

// Most keys are written in lower case already; copy once, fold only when needed.
QString lowerKey(QStringView key)
{
    for (QChar c : key) {
        if (c.isUpper())
            return key.toString().toLower();
    }
    return key.toString();
}

// Calls fn(key, value) for every key=value pair, in order; the scanning rules of
// parseAttributes() live here once so that the parser need not build a hash.
template <typename Fn>
void forEachAttribute(QStringView text, Fn &&fn)
{
    const qsizetype n = text.size();
    qsizetype p = 0;
    while (p < n) {
        while (p < n && text[p].isSpace())
            ++p;
        if (p >= n)
            break;
        const qsizetype keyStart = p;
        while (p < n && isKeyChar(text[p]))
            ++p;
        if (p == keyStart) {
            ++p;
            continue;
        }
        const QStringView key = text.sliced(keyStart, p - keyStart);
        if (p >= n || text[p] != u'=')
            continue; // a bare word: dropped
        ++p;
        QStringView value;
        if (p < n && text[p] == u'"') {
            ++p;
            const qsizetype end = text.indexOf(u'"', p);
            const qsizetype stop = end < 0 ? n : end;
            value = text.sliced(p, stop - p);
            p = end < 0 ? n : end + 1;
        } else {
            const qsizetype start = p;
            while (p < n && !text[p].isSpace())
                ++p;
            value = text.sliced(start, p - start);
        }
        fn(key, value);
    }
}

// Options carry their field by name; anything else is kept as a header.
void applyOption(Channel &entry, const QString &lowerName, const QString &value)
{
    if (lowerName == "http-user-agent"_L1 || lowerName == "user-agent"_L1) {
        entry.httpUserAgent = value;
    } else if (lowerName == "http-referrer"_L1 || lowerName == "http-referer"_L1
               || lowerName == "referer"_L1 || lowerName == "referrer"_L1) {
        entry.httpReferrer = value;
    } else if (lowerName == "http-cookies"_L1 || lowerName == "http-cookie"_L1
               || lowerName == "cookie"_L1 || lowerName == "cookies"_L1) {
        entry.httpCookie = value;
    } else if (lowerName.startsWith("http-"_L1)) {
        entry.httpHeaders.insert(lowerName.mid(5), value);
    } else {
        entry.httpHeaders.insert(lowerName, value);
    }
}

const QRegularExpression &episodePattern()
{
    static const QRegularExpression re(u"\\bS(\\d{1,3})\\s*E(\\d{1,3})\\b"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The pattern needs an "S" directly followed by an ASCII digit; most names
// have none, and skipping the regular expression for them halves the parse.
bool mayNameEpisode(const QString &name)
{
    const qsizetype n = name.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const char16_t c = name[i].unicode();
        if ((c == u'S' || c == u's') && name[i + 1].unicode() >= u'0' && name[i + 1].unicode() <= u'9')
            return true;
    }
    return false;
}

constexpr std::pair<QLatin1StringView, QString Channel::*> kAttributeFields[] = {
    {QLatin1StringView("tvg-id"), &Channel::tvgId},
    {QLatin1StringView("tvg-name"), &Channel::tvgName},
    {QLatin1StringView("tvg-logo"), &Channel::tvgLogo},
    {QLatin1StringView("tvg-chno"), &Channel::tvgChno},
    {QLatin1StringView("tvg-shift"), &Channel::tvgShift},
    {QLatin1StringView("tvg-language"), &Channel::tvgLanguage},
    {QLatin1StringView("tvg-country"), &Channel::tvgCountry},
    {QLatin1StringView("tvg-url"), &Channel::tvgUrl},
    {QLatin1StringView("group-title"), &Channel::groupTitle},
};

// The field an attribute of this lower-case name fills, or none (extras).
QString *fieldFor(Channel &entry, QStringView lowerName)
{
    for (const auto &[name, field] : kAttributeFields) {
        if (lowerName == name)
            return &(entry.*field);
    }
    return nullptr;
}

// Texts that repeat from entry to entry share one copy: exports list a
// group's channels together, and tvg-name mostly repeats the title.
struct TextCache {
    QString group;
};

void parseExtinfWith(QStringView rest, Channel &entry, TextCache *cache);

QString shared(QStringView value, QString &last)
{
    if (value != last)
        last = value.toString();
    return last;
}

// applyAttribute() without making a key text for the fields it knows.
void applyAttributeView(Channel &entry, QStringView key, QStringView value, TextCache *cache)
{
    if (isAscii(key)) {
        for (const auto &[name, field] : kAttributeFields) {
            if (asciiEqualsLower(key, name)) {
                if (field == &Channel::groupTitle && cache)
                    entry.groupTitle = shared(value, cache->group);
                else if (field == &Channel::tvgName && value == entry.name)
                    entry.tvgName = entry.name;
                else
                    entry.*field = value.toString();
                return;
            }
        }
        entry.extras.insert(lowerKey(key), value.toString());
        return;
    }
    applyAttribute(entry, lowerKey(key), value.toString());
}

} // namespace

Playlist parse(const QString &text)
{
    qCDebug(logger::lcPlaylists()).noquote() << u"parse string chars=%1"_s.arg(text.size());
    QElapsedTimer clock;
    clock.start();
    Playlist out;
    parseStream(text, out);
    if (out.ok) {
        qCInfo(logger::lcPlaylists()).noquote()
            << u"parsed channels=%1 elapsed=%2ms"_s.arg(out.entries.size()).arg(clock.elapsed());
    } else {
        qCCritical(logger::lcPlaylists()).noquote() << u"parse failed error=\"%1\""_s.arg(out.error);
    }
    return out;
}

void parseStream(QStringView text, Playlist &out)
{
    out.ok = true;
    Channel current;
    TextCache cache;
    bool pending = false;
    bool header = false;
    int lineNumber = 0;
    qsizetype pos = 0;
    const qsizetype size = text.size();
    // No counting pass for a reservation: entries are relocatable, so the
    // list grows by reallocation in place, cheaper than reading the text twice.

    // A text ends with its last line; a final line feed opens no new line.
    while (pos < size) {
        qsizetype end = text.indexOf(u'\n', pos);
        if (end < 0)
            end = size;
        QStringView line = text.sliced(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (lineNumber == 1 && line.startsWith(QChar(0xFEFF)))
            line = line.sliced(1);
        line = line.trimmed();
        if (line.isEmpty())
            continue;

        // Address lines, the most common, skip every directive test.
        const bool comment = line.front() == u'#';
        if (comment && line.startsWith(u"#EXTM3U")) {
            header = true;
            const qsizetype space = line.indexOf(u' ');
            if (space > 0)
                out.headerAttributes = parseAttributes(line.sliced(space + 1));
            continue;
        }
        if (!header && comment) {
            out.warnings.append(u"Missing #EXTM3U header"_s);
            header = true;
        }
        if (comment && line.startsWith(u"#EXTINF:")) {
            if (pending) {
                out.warnings.append(u"EXTINF without URL at line %1"_s.arg(lineNumber));
                ++out.skippedEntries;
            }
            current = Channel();
            parseExtinfWith(line.sliced(8), current, &cache);
            pending = true;
        } else if (comment && line.startsWith(u"#EXTGRP:")) {
            if (pending)
                current.extGrp = line.sliced(8).trimmed().toString();
        } else if (comment && line.startsWith(u"#EXTVLCOPT:")) {
            if (pending) {
                const QStringView rest = line.sliced(11);
                const qsizetype eq = rest.indexOf(u'=');
                if (eq > 0)
                    applyHttpOption(current, rest.first(eq).trimmed().toString(),
                                    rest.sliced(eq + 1).toString());
            }
        } else if (comment && line.startsWith(u"#KODIPROP:")) {
            if (pending) {
                const QStringView rest = line.sliced(10);
                const qsizetype eq = rest.indexOf(u'=');
                if (eq > 0)
                    current.kodiProps.insert(rest.first(eq).trimmed().toString(),
                                             rest.sliced(eq + 1).toString());
            }
        } else if (comment) {
            // Other directives and comments carry nothing we keep.
        } else if (pending) {
            current.url = splitUrlOptions(line, current);
            if (current.groupTitle.isEmpty() && !current.extGrp.isEmpty())
                current.groupTitle = current.extGrp;
            guessKind(current);
            out.entries.append(std::move(current));
            current = Channel();
            pending = false;
        } else {
            out.warnings.append(u"URL without preceding #EXTINF at line %1"_s.arg(lineNumber));
        }
    }
    if (pending) {
        out.warnings.append(u"Dangling #EXTINF with no URL at end of file"_s);
        ++out.skippedEntries;
    }
    if (!header && out.entries.isEmpty()) {
        out.ok = false;
        out.error = u"Not a valid M3U playlist (no #EXTM3U or entries)"_s;
    }
}

namespace {

void parseExtinfWith(QStringView rest, Channel &entry, TextCache *cache)
{
    // The first comma outside quotes: a comma is inside them exactly when an
    // odd number of quotes comes before it. Searching for commas and counting
    // quotes in between beats stepping through every character.
    qsizetype comma = -1;
    bool quoted = false;
    for (qsizetype from = 0;;) {
        const qsizetype c = rest.indexOf(u',', from);
        if (c < 0)
            break;
        if (countQuotes(rest.sliced(from, c - from)) % 2 != 0)
            quoted = !quoted;
        if (!quoted) {
            comma = c;
            break;
        }
        from = c + 1;
    }
    QStringView attributes = rest;
    if (comma >= 0) {
        entry.name = rest.sliced(comma + 1).trimmed().toString();
        attributes = rest.first(comma);
    }

    qsizetype p = 0;
    while (p < attributes.size() && attributes[p].isSpace())
        ++p;
    const qsizetype tokenStart = p;
    while (p < attributes.size() && !attributes[p].isSpace())
        ++p;
    const QStringView token = attributes.sliced(tokenStart, p - tokenStart);
    if (token == u"-1" || token == u"0") { // what nearly every playlist writes
        entry.duration = token.size() == 2 ? -1.0 : 0.0;
    } else {
        bool converted = false;
        const double duration = token.toDouble(&converted);
        // "inf" and "nan" convert too, but no stored duration may be one.
        entry.duration = converted && std::isfinite(duration) ? duration : -1.0;
    }

    forEachAttribute(attributes.sliced(p), [&entry, cache](QStringView key, QStringView value) {
        applyAttributeView(entry, key, value, cache);
    });
}

} // namespace

void parseExtinf(QStringView rest, Channel &entry)
{
    parseExtinfWith(rest, entry, nullptr);
}

QHash<QString, QString> parseAttributes(QStringView text)
{
    QHash<QString, QString> out;
    forEachAttribute(text, [&out](QStringView key, QStringView value) {
        out.insert(lowerKey(key), value.toString());
    });
    return out;
}

void applyAttribute(Channel &entry, const QString &key, const QString &value)
{
    // key is lower-case already (parseAttributes folds it).
    if (QString *field = fieldFor(entry, key))
        *field = value;
    else
        entry.extras.insert(key, value);
}

void applyHttpOption(Channel &entry, const QString &key, const QString &value)
{
    applyOption(entry, lowerKey(key), value);
}

QString splitUrlOptions(QStringView line, Channel &entry)
{
    const qsizetype bar = line.indexOf(u'|');
    if (bar < 0)
        return line.toString();
    const QStringView options = line.sliced(bar + 1);
    qsizetype p = 0;
    while (p <= options.size()) {
        qsizetype amp = options.indexOf(u'&', p);
        if (amp < 0)
            amp = options.size();
        const QStringView part = options.sliced(p, amp - p);
        p = amp + 1;
        const qsizetype eq = part.indexOf(u'=');
        if (eq > 0) {
            applyHttpOption(entry, part.first(eq).trimmed().toString(),
                            QUrl::fromPercentEncoding(part.sliced(eq + 1).toUtf8()));
        }
    }
    return line.first(bar).toString();
}

void guessKind(Channel &entry)
{
    entry.seasonNumber = 0;
    entry.episodeNumber = 0;
    const LowerView group(entry.groupTitle);
    if (group.contains("radio"_L1) || group.contains("radyo"_L1)) {
        entry.kind = Channel::Radio;
        return;
    }
    if (mayNameEpisode(entry.name)) {
        const QRegularExpressionMatch match = episodePattern().match(entry.name);
        if (match.hasMatch()) {
            entry.kind = Channel::Series;
            entry.seasonNumber = match.capturedView(1).toInt();
            entry.episodeNumber = match.capturedView(2).toInt();
            return;
        }
    }
    const LowerView url(entry.url);
    const auto ends = [&url](QLatin1StringView suffix) { return url.endsWith(suffix); };
    const auto has = [&url](QLatin1StringView part) { return url.contains(part); };
    if (ends(".m3u8"_L1) || ends(".ts"_L1) || has("mpegts"_L1) || has("/live/"_L1))
        entry.kind = Channel::Live;
    else if (ends(".mp4"_L1) || ends(".mkv"_L1) || ends(".avi"_L1) || has("/movie/"_L1))
        entry.kind = Channel::Movie;
    else if (has("/series/"_L1))
        entry.kind = Channel::Series;
    else
        entry.kind = Channel::Live;
}

} // namespace playlist

// Feeds arbitrary bodies to the panel document decoders. The first byte
// picks the document kind; the rest is the body. Besides crashes and
// sanitizer findings it checks that strict mode stops exactly at the first
// warning the lenient reading raises, and that the direct list scanner gives
// exactly what reading the JSON tree gives (a leading byte-order mark, which
// the JSON reader skips, makes the scanner decline), whether it reads the
// body in place or a copy of it.

#include "xtreamcodes/decoders.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QTextStream>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

using namespace xtreamcodes;

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void put(QTextStream &out, const std::optional<int> &v) { out << (v ? QString::number(*v) : QStringLiteral("-")) << '|'; }
void put(QTextStream &out, const std::optional<double> &v)
{
    out << (v ? QString::number(*v, 'g', 17) : QStringLiteral("-")) << '|';
}
void put(QTextStream &out, const std::optional<QString> &v)
{
    out << (v ? QLatin1Char('"') + *v : QStringLiteral("-")) << '|';
}
void put(QTextStream &out, const std::optional<QDateTime> &v)
{
    out << (v ? QString::number(v->toMSecsSinceEpoch()) + QString::number(v->timeSpec()) : QStringLiteral("-"))
        << '|';
}
void put(QTextStream &out, const std::optional<QList<int>> &v)
{
    if (v) {
        for (int i : *v)
            out << i << ',';
    }
    out << (v ? "" : "-") << '|';
}
void put(QTextStream &out, const std::optional<QStringList> &v)
{
    out << (v ? v->join(QChar(0x1f)) : QStringLiteral("-")) << '|';
}
template <typename... Fields>
void putAll(QTextStream &out, const Fields &...fields)
{
    (put(out, fields), ...);
    out << '\n';
}

void dump(QTextStream &o, const Category &c) { putAll(o, c.categoryId, c.categoryName, c.parentId); }
void dump(QTextStream &o, const LiveStreamItem &s)
{
    putAll(o, s.num, s.name, s.streamType, s.streamId, s.streamIcon, s.epgChannelId, s.added, s.customSid,
           s.tvArchive, s.directSource, s.tvArchiveDuration, s.categoryId, s.categoryIds);
}
void dump(QTextStream &o, const VodItem &v)
{
    putAll(o, v.streamId, v.num, v.name, v.title, v.year, v.streamType, v.streamIcon, v.rating, v.rating5based,
           v.added, v.categoryId, v.categoryIds, v.containerExtension, v.customSid, v.directSource);
}
void dump(QTextStream &o, const SeriesItem &s)
{
    putAll(o, s.num, s.name, s.title, s.year, s.streamType, s.seriesId, s.cover, s.plot, s.cast, s.director,
           s.genre, s.releaseDate, s.lastModified, s.rating, s.rating5based, s.backdropPath, s.youtubeTrailer,
           s.episodeRunTime, s.categoryId, s.categoryIds);
}

template <typename Item>
QString text(const ParseResult<QList<Item>> &r)
{
    QString s;
    QTextStream out(&s);
    for (const Item &item : r.value)
        dump(out, item);
    for (const ParseWarning &w : r.warnings) {
        out << w.code << ' ' << w.path << ' ' << w.message << ' ' << w.value.typeId() << ' '
            << w.value.toString() << '\n';
    }
    return s;
}

template <typename Item>
void compareWithTree(ParseResult<QList<Item>> (*decoder)(const QByteArray &, const ParseOptions &),
                     const QByteArray &body)
{
    // With room left in its buffer the body is read in place, not copied
    // (check() reads the exact-size copy).
    QByteArray roomy;
    roomy.reserve(body.size() + 64);
    roomy.append(body);
    const ParseResult<QList<Item>> direct = decoder(roomy, ParseOptions{});
    const ParseResult<QList<Item>> tree = decoder("\xEF\xBB\xBF" + body, ParseOptions{});
    if (!tree.warnings.isEmpty() && tree.warnings.first().code == QLatin1StringView("invalid_json"))
        return; // the value holds the body, which differs by the mark
    if (text(direct) != text(tree))
        std::abort();

    ParseOptions strictOptions;
    strictOptions.parseMode = 1;
    QString directStop;
    QString treeStop;
    try {
        (void)decoder(body, strictOptions);
    } catch (const ParseError &e) {
        directStop = e.warning().code + e.warning().path;
    }
    try {
        (void)decoder("\xEF\xBB\xBF" + body, strictOptions);
    } catch (const ParseError &e) {
        treeStop = e.warning().code + e.warning().path;
    }
    if (directStop != treeStop)
        std::abort();
}

template <typename T>
void check(ParseResult<T> (*decoder)(const QByteArray &, const ParseOptions &), const QByteArray &body)
{
    const ParseResult<T> lenient = decoder(body, ParseOptions{});
    ParseOptions strictOptions;
    strictOptions.parseMode = 1;
    try {
        const ParseResult<T> strict = decoder(body, strictOptions);
        if (!lenient.warnings.isEmpty() || !strict.warnings.isEmpty())
            std::abort(); // strict mode let a warning through
    } catch (const ParseError &e) {
        // Invalid UTF-8 is repaired in lenient mode and refused in strict mode.
        if (e.warning().code == QLatin1StringView("invalid_json") && !QByteArrayView(body).isValidUtf8())
            return;
        if (lenient.warnings.isEmpty())
            std::abort();
        const ParseWarning &first = lenient.warnings.first();
        if (first.code != e.warning().code || first.path != e.warning().path
            || first.message != e.warning().message)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 7) {
    case 0:
        check(&decodeGeneralInformation, body);
        break;
    case 1:
        check(&decodeCategoryList, body);
        compareWithTree(&decodeCategoryList, body);
        break;
    case 2:
        check(&decodeLiveStreamList, body);
        compareWithTree(&decodeLiveStreamList, body);
        break;
    case 3:
        check(&decodeVodList, body);
        compareWithTree(&decodeVodList, body);
        break;
    case 4:
        check(&decodeVodInfo, body);
        break;
    case 5:
        check(&decodeSeriesList, body);
        compareWithTree(&decodeSeriesList, body);
        break;
    default:
        check(&decodeSeriesInfo, body);
        break;
    }
    return 0;
}

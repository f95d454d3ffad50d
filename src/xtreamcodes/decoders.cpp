/*
 * Turns the panel's JSON answers into typed records, together with the warnings raised on the way.
 * A list answer has up to three routes: a scanner that reads the bytes directly, the same scanner
 * on a copy whose broken UTF-8 has been replaced, and last a full JSON tree; single-object answers
 * go to the tree at once. The item readers used for list answers are templates over the object
 * type, so scanner and tree share one set of field rules. During a tree decode one ParseContext
 * passes by reference through the nested readers, beside a JsonPath extended at each level, and
 * its warnings move into the result at the end. Apart from the constant root path, the code here
 * keeps no state of its own between calls.
 */
#include "xtreamcodes/decoders.h"

#include "logger/logger.h"
#include "xtreamcodes/private/convert.h"
#include "xtreamcodes/private/listscanner.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace xtreamcodes {

namespace {

// Decoding may run on the client's thread or on the pool, so several threads can ask for this at
// once. A function-local static is built exactly once even then, and the returned reference stays
// valid for later calls.
const JsonPath &rootPath()
{
    static const JsonPath kRoot(u"$"_s);
    return kRoot;
}

// Gives one record per input object, in input order; an empty list gives an empty list. The reader
// gets the path of its own element, so a warning raised inside element 3 points there and not at
// the list as a whole.
template <typename Item, typename Reader>
QList<Item> readList(const QList<QJsonObject> &list, ParseContext &ctx, const JsonPath &path,
                     Reader reader)
{
    QList<Item> out;
    out.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const JsonPath itemPath = path.index(i);
        out.append(reader(list.at(i), ctx, itemPath));
    }
    return out;
}

// The generic decoder: the document step (object or list) feeds the reader.
template <typename T, typename Document, typename Reader>
ParseResult<T> decodeDocument(const QByteArray &body, const ParseOptions &options,
                              Document document, Reader reader)
{
    // The context belongs to this one decode. If a step throws, as strict mode does on a warning,
    // the context and its collected warnings are dropped with the stack and no partial result gets
    // out.
    ParseContext ctx{options, {}};
    const JsonPath &root = rootPath();
    ParseResult<T> result;
    {
        // Scoped so the parsed tree is released before the result is handed back.
        const QJsonValue doc = decodeJsonBody(body, ctx, root);
        // The document step runs first and narrows the parsed value to what the reader accepts, a
        // single object or a list of objects. Both steps share the context, so warnings from
        // parsing, narrowing and reading end up in one list.
        result.value = reader(document(doc, ctx, root), ctx, root);
    }
    // Must come after the reader has finished, since warnings are still being added until then.
    result.warnings = std::move(ctx.warnings);
    return result;
}

// Fixes the document step to a single object. T cannot be deduced from the arguments, so callers
// name it, while the reader's type is deduced.
template <typename T, typename Reader>
ParseResult<T> decodeObjectDocument(const QByteArray &body, const ParseOptions &options,
                                    Reader reader)
{
    return decodeDocument<T>(body, options, documentObject, reader);
}

// The body cut into pieces of about a megabyte, each cut between two ASCII
// bytes: no UTF-8 sequence, sound or broken, spans a cut.
template <typename F>
void forEachPiece(QByteArrayView body, F &&f)
{
    // This is a minimum for pieces before the last, not a cap: a cut that would touch a non-ASCII
    // byte moves forward, and a long run without two neighbouring ASCII bytes makes the piece
    // longer.
    constexpr qsizetype kPiece = 1024 * 1024;
    qsizetype from = 0;
    while (from < body.size()) {
        qsizetype to = std::min(body.size(), from + kPiece);
        // Both sides of the cut are tested. With 0xC3 at 1048575 and 0xA9 at 1048576 followed by
        // ASCII text, the cut moves from 1048576 to 1048578: at 1048577 the byte before the cut is
        // still 0xA9. At the end of the body the first condition stops the loop before body[to] is
        // read.
        while (to < body.size() && (uchar(body[to]) >= 0x80 || uchar(body[to - 1]) >= 0x80))
            ++to;
        // The callback gets the piece's offset in the whole body and ends the walk early by
        // returning false. An empty body never reaches it.
        if (!f(from, body.sliced(from, to - from)))
            return;
        from = to;
    }
}

// Where the first byte that starts no sound UTF-8 sequence is; -1 for none.
qsizetype firstInvalidUtf8(QByteArrayView body)
{
    qsizetype found = -1;
    forEachPiece(body, [&found](qsizetype offset, QByteArrayView piece) {
        // A sound piece costs just this one check; the slower walk below runs in the first broken
        // piece and nowhere else.
        if (piece.isValidUtf8())
            return true;
        for (qsizetype i = 0; i < piece.size();) {
            const uchar c = uchar(piece[i]);
            // The lead byte alone gives the expected length. A stray continuation byte (0x80 to
            // 0xBF) counts as length 1 and a byte above the valid lead range as 4; both then fail
            // the validity test. A Latin-1 0xE9 before the ASCII bytes of "te" claims 3 bytes, and
            // those 3 are no valid sequence, so the position of 0xE9 is reported.
            const qsizetype length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            // The length test comes first because slicing past the end is not allowed. A sequence
            // that runs over the end of its piece is truly broken and not merely split, since a
            // cut has an ASCII byte on either side.
            if (i + length > piece.size() || !piece.sliced(i, length).isValidUtf8()) {
                // Positions in the piece are turned into positions in the body: index 10 of a
                // piece starting at 1048576 is reported as 1048586.
                found = offset + i;
                return false;
            }
            i += length;
        }
        return false;
    });
    return found;
}

// QString::fromUtf8(body).toUtf8() piece by piece: the same bytes, without a
// UTF-16 copy of twice the body's size.
QByteArray repairedUtf8(QByteArrayView body)
{
    QByteArray out;
    // A starting size and not a limit: each replacement character takes three bytes in UTF-8, so a
    // single bad byte can make the output longer than the body.
    out.reserve(body.size());
    forEachPiece(body, [&out](qsizetype, QByteArrayView piece) {
        // The round trip turns malformed bytes into U+FFFD and leaves sound text alone. A leading
        // byte order mark is dropped by fromUtf8, and going piece by piece does not change that:
        // later pieces start with an ASCII byte, so a mark inside the body is kept.
        out += QString::fromUtf8(piece).toUtf8();
        return true;
    });
    return out;
}

// A list holding bytes that are no UTF-8 (a name in Latin-1) is repaired and
// read directly, as the tree reading reads it after its warning; the tree of
// a big list costs several times the body. False, with nothing raised, when
// the repaired body is no list the scanner reads: the tree reading decides.
template <typename Item, typename ScanReader>
bool scanRepairedList(const QByteArray &body, const ParseOptions &options, ScanReader scanReader,
                      ParseResult<QList<Item>> &result)
{
    // Measured in the original body and not in the repaired copy, where replacements shift what
    // follows them. A body without bad bytes leaves here, as scanning the same bytes again would
    // gain nothing.
    const qsizetype bad = firstInvalidUtf8(body);
    if (bad < 0)
        return false;
    ParseResult<QList<Item>> scanned;
    // The scan uses default options and its own result, so declining leaves the caller's result
    // untouched. The caller's options come into play only below, once the list is known to be
    // readable; raising the warning before the scan would break the promise that false means
    // nothing was raised.
    if (!detail::scanList<Item>(repairedUtf8(body), ParseOptions{}, scanReader, scanned))
        return false;
    // Sound JSON once repaired, so every bad byte sits in a text, where the
    // JSON reader stops at the first one: its warning, at that offset (in
    // strict mode it throws here, as there).
    ParseContext ctx{options, {}};
    // The offset of the first bad byte goes along as the warning's value. One warning covers the
    // whole body, however many bytes were replaced.
    addWarning(ctx, warningcode::kInvalidJson, rootPath(), qint64(bad), detail::message(detail::kMsgInvalidUtf8));
    // Reached only when the warning did not throw, so the log line stands for a body that was
    // really read with replacements.
    qCWarning(logger::lcPlaylists()).noquote()
        << u"json decode replaced invalid utf-8 path=\"%1\""_s.arg(rootPath().toString());
    // Plain assignment replaces whatever an earlier scan attempt left in the result. The encoding
    // warning goes ahead of the item warnings, in the order a tree decode would raise them.
    result.value = std::move(scanned.value);
    result.warnings = std::move(ctx.warnings);
    result.warnings.append(std::move(scanned.warnings));
    return true;
}

// The direct scanner reads a list first; what it declines goes through the tree.
template <typename Item, typename ScanReader, typename TreeReader>
ParseResult<QList<Item>> decodeListDocument(const QByteArray &body, const ParseOptions &options,
                                            ScanReader scanReader, TreeReader treeReader)
{
    ParseResult<QList<Item>> scanned;
    // The order runs from cheap to costly, and || stops at the first route that succeeds. For a
    // body of sound UTF-8 that the scanner declined, the second route ends after the validity
    // check and makes no copy.
    if (detail::scanList<Item>(body, options, scanReader, scanned)
        || scanRepairedList<Item>(body, options, scanReader, scanned))
        return scanned;
    // Starts afresh from the untouched body. Anything the declined scans left in scanned is not
    // returned, so its warnings cannot appear twice.
    return decodeDocument<QList<Item>>(body, options, valueToObjectList, treeReader);
}

} // namespace

namespace {

// Obj is either a wrapped QJsonObject or the scanner's object. A field added or changed here
// therefore takes effect on both routes; changing it elsewhere would let the same list decode
// differently depending on the route.
template <typename Obj>
Category readCategory(const Obj &o, ParseContext &ctx, const JsonPath &path)
{
    Category c;
    c.categoryId = detail::fieldIntT(o, "category_id"_L1, ctx, path);
    c.categoryName = detail::fieldStringT(o, "category_name"_L1, ctx, path);
    c.parentId = detail::fieldIntT(o, "parent_id"_L1, ctx, path);
    return c;
}

} // namespace

// Entry point for the tree route: the wrapper gives a QJsonObject the interface the shared reader
// expects.
Category parseCategory(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    return readCategory(detail::JsonObjectRef(o), ctx, path);
}

QList<Category> parseCategoryList(const QList<QJsonObject> &list, ParseContext &ctx,
                                  const JsonPath &path)
{
    return readList<Category>(list, ctx, path, parseCategory);
}

// Reads one section with the path the caller passes, so a warning about exp_date names user_info
// and not the document root. The fields are read independently; for instance, status and expDate
// are not checked against each other.
UserInfo parseUserInfo(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    UserInfo u;
    u.username = fieldString(o, "username"_L1, ctx, path);
    u.password = fieldString(o, "password"_L1, ctx, path);
    u.message = fieldString(o, "message"_L1, ctx, path);
    u.auth = fieldBool(o, "auth"_L1, ctx, path);
    u.status = fieldString(o, "status"_L1, ctx, path);
    u.expDate = fieldDateTime(o, "exp_date"_L1, ctx, path);
    u.isTrial = fieldBool(o, "is_trial"_L1, ctx, path);
    u.activeCons = fieldInt(o, "active_cons"_L1, ctx, path);
    u.createdAt = fieldDateTime(o, "created_at"_L1, ctx, path);
    u.maxConnections = fieldInt(o, "max_connections"_L1, ctx, path);
    u.allowedOutputFormats = fieldStringList(o, "allowed_output_formats"_L1, ctx, path);
    return u;
}

// timestampNow and timeNow go through the same date-time reader and are stored side by side. The
// timezone is kept as text and is not applied to either of them here.
ServerInfo parseServerInfo(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    ServerInfo s;
    s.xui = fieldBool(o, "xui"_L1, ctx, path);
    s.version = fieldString(o, "version"_L1, ctx, path);
    s.revision = fieldInt(o, "revision"_L1, ctx, path);
    s.url = fieldString(o, "url"_L1, ctx, path);
    s.port = fieldInt(o, "port"_L1, ctx, path);
    s.httpsPort = fieldInt(o, "https_port"_L1, ctx, path);
    s.serverProtocol = fieldString(o, "server_protocol"_L1, ctx, path);
    s.rtmpPort = fieldInt(o, "rtmp_port"_L1, ctx, path);
    s.timestampNow = fieldDateTime(o, "timestamp_now"_L1, ctx, path);
    s.timeNow = fieldDateTime(o, "time_now"_L1, ctx, path);
    s.timezone = fieldString(o, "timezone"_L1, ctx, path);
    return s;
}

GeneralInformation parseGeneralInformation(const QJsonObject &o, ParseContext &ctx,
                                           const JsonPath &path)
{
    // Both sections are fetched before either is read, so a problem with server_info itself comes
    // up ahead of field warnings from user_info.
    const QJsonObject user = requireObjectField(o, "user_info"_L1, ctx, path);
    const QJsonObject server = requireObjectField(o, "server_info"_L1, ctx, path);
    GeneralInformation g;
    g.userInfo = parseUserInfo(user, ctx, path.child("user_info"_L1));
    g.serverInfo = parseServerInfo(server, ctx, path.child("server_info"_L1));
    return g;
}

namespace {

// Shared by scanner and tree like the category reader. categoryId and categoryIds are both stored
// as sent: neither is filled from the other, so code that filters by category has to consider
// both.
template <typename Obj>
LiveStreamItem readLiveStreamItem(const Obj &o, ParseContext &ctx, const JsonPath &path)
{
    LiveStreamItem s;
    s.num = detail::fieldIntT(o, "num"_L1, ctx, path);
    s.name = detail::fieldStringT(o, "name"_L1, ctx, path);
    s.streamType = detail::fieldStringT(o, "stream_type"_L1, ctx, path);
    s.streamId = detail::fieldIntT(o, "stream_id"_L1, ctx, path);
    s.streamIcon = detail::fieldStringT(o, "stream_icon"_L1, ctx, path);
    s.epgChannelId = detail::fieldStringT(o, "epg_channel_id"_L1, ctx, path);
    s.added = detail::fieldDateTimeT(o, "added"_L1, ctx, path);
    // Read as a number here, whereas films and episodes read the key of the same name as text. The
    // readers cannot be merged without changing one of the record types.
    s.customSid = detail::fieldIntT(o, "custom_sid"_L1, ctx, path);
    s.tvArchive = detail::fieldIntT(o, "tv_archive"_L1, ctx, path);
    s.directSource = detail::fieldStringT(o, "direct_source"_L1, ctx, path);
    s.tvArchiveDuration = detail::fieldIntT(o, "tv_archive_duration"_L1, ctx, path);
    s.categoryId = detail::fieldIntT(o, "category_id"_L1, ctx, path);
    s.categoryIds = detail::fieldIntListT(o, "category_ids"_L1, ctx, path);
    return s;
}

} // namespace

LiveStreamItem parseLiveStreamItem(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    return readLiveStreamItem(detail::JsonObjectRef(o), ctx, path);
}

QList<LiveStreamItem> parseLiveStreamList(const QList<QJsonObject> &list, ParseContext &ctx,
                                          const JsonPath &path)
{
    return readList<LiveStreamItem>(list, ctx, path, parseLiveStreamItem);
}

namespace {

// Title and name are separate fields with no fallback between them, and year stays text. The two
// ratings are likewise read from their own keys, not computed from each other.
template <typename Obj>
VodItem readVodItem(const Obj &o, ParseContext &ctx, const JsonPath &path)
{
    VodItem v;
    v.streamId = detail::fieldIntT(o, "stream_id"_L1, ctx, path);
    v.num = detail::fieldIntT(o, "num"_L1, ctx, path);
    v.name = detail::fieldStringT(o, "name"_L1, ctx, path);
    v.title = detail::fieldStringT(o, "title"_L1, ctx, path);
    v.year = detail::fieldStringT(o, "year"_L1, ctx, path);
    v.streamType = detail::fieldStringT(o, "stream_type"_L1, ctx, path);
    v.streamIcon = detail::fieldStringT(o, "stream_icon"_L1, ctx, path);
    v.rating = detail::fieldDoubleT(o, "rating"_L1, ctx, path);
    v.rating5based = detail::fieldDoubleT(o, "rating_5based"_L1, ctx, path);
    v.added = detail::fieldDateTimeT(o, "added"_L1, ctx, path);
    v.categoryId = detail::fieldIntT(o, "category_id"_L1, ctx, path);
    v.categoryIds = detail::fieldIntListT(o, "category_ids"_L1, ctx, path);
    v.containerExtension = detail::fieldStringT(o, "container_extension"_L1, ctx, path);
    v.customSid = detail::fieldStringT(o, "custom_sid"_L1, ctx, path);
    v.directSource = detail::fieldStringT(o, "direct_source"_L1, ctx, path);
    return v;
}

} // namespace

VodItem parseVodItem(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    return readVodItem(detail::JsonObjectRef(o), ctx, path);
}

QList<VodItem> parseVodList(const QList<QJsonObject> &list, ParseContext &ctx,
                            const JsonPath &path)
{
    return readList<VodItem>(list, ctx, path, parseVodItem);
}

// Pairs such as duration and durationSecs, or actors and cast, are copied from their own keys
// without being reconciled. A consumer that finds one unset has to look at the other itself.
MovieInfo parseMovieInfo(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    // The release date can arrive under more than one key, so the value is picked first and
    // converted further down. Doing it first also puts a warning from the choice ahead of those
    // from the fields.
    const QJsonValue release = chooseAlias(o, releaseDateAliases(), ctx, path);
    MovieInfo m;
    m.kinopoiskUrl = fieldString(o, "kinopoisk_url"_L1, ctx, path);
    m.tmdbId = fieldInt(o, "tmdb_id"_L1, ctx, path);
    m.name = fieldString(o, "name"_L1, ctx, path);
    m.oName = fieldString(o, "o_name"_L1, ctx, path);
    m.coverBig = fieldString(o, "cover_big"_L1, ctx, path);
    m.movieImage = fieldString(o, "movie_image"_L1, ctx, path);
    // The path says releaseDate whichever alias supplied the value, so warnings about this date
    // look the same for different panels.
    m.releaseDate = valueToDateTime(release, ctx, path.child("releaseDate"_L1));
    m.episodeRunTime = fieldInt(o, "episode_run_time"_L1, ctx, path);
    m.youtubeTrailer = fieldString(o, "youtube_trailer"_L1, ctx, path);
    m.director = fieldString(o, "director"_L1, ctx, path);
    m.actors = fieldString(o, "actors"_L1, ctx, path);
    m.cast = fieldString(o, "cast"_L1, ctx, path);
    m.description = fieldString(o, "description"_L1, ctx, path);
    m.plot = fieldString(o, "plot"_L1, ctx, path);
    m.age = fieldString(o, "age"_L1, ctx, path);
    m.mpaaRating = fieldString(o, "mpaa_rating"_L1, ctx, path);
    m.ratingCountKinopoisk = fieldInt(o, "rating_count_kinopoisk"_L1, ctx, path);
    m.country = fieldString(o, "country"_L1, ctx, path);
    m.genre = fieldString(o, "genre"_L1, ctx, path);
    m.backdropPath = fieldStringList(o, "backdrop_path"_L1, ctx, path);
    m.durationSecs = fieldInt(o, "duration_secs"_L1, ctx, path);
    m.duration = fieldString(o, "duration"_L1, ctx, path);
    m.bitrate = fieldInt(o, "bitrate"_L1, ctx, path);
    m.rating = fieldDouble(o, "rating"_L1, ctx, path);
    m.subtitles = fieldStringList(o, "subtitles"_L1, ctx, path);
    return m;
}

// Holds what identifies the film for playback, such as streamId and containerExtension, while the
// descriptive texts come from the info section. Name and the rating-free basics are read from this
// section alone.
MovieData parseMovieData(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    MovieData d;
    d.streamId = fieldInt(o, "stream_id"_L1, ctx, path);
    d.name = fieldString(o, "name"_L1, ctx, path);
    d.title = fieldString(o, "title"_L1, ctx, path);
    d.year = fieldString(o, "year"_L1, ctx, path);
    d.added = fieldDateTime(o, "added"_L1, ctx, path);
    d.categoryId = fieldInt(o, "category_id"_L1, ctx, path);
    d.categoryIds = fieldIntList(o, "category_ids"_L1, ctx, path);
    d.containerExtension = fieldString(o, "container_extension"_L1, ctx, path);
    d.customSid = fieldString(o, "custom_sid"_L1, ctx, path);
    d.directSource = fieldString(o, "direct_source"_L1, ctx, path);
    return d;
}

VodInfo parseVodInfo(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    // Both sections are demanded before any field is read, so a film answer is judged on its
    // structure first and on its contents second.
    const QJsonObject info = requireObjectField(o, "info"_L1, ctx, path);
    const QJsonObject data = requireObjectField(o, "movie_data"_L1, ctx, path);
    VodInfo v;
    v.info = parseMovieInfo(info, ctx, path.child("info"_L1));
    v.movieData = parseMovieData(data, ctx, path.child("movie_data"_L1));
    return v;
}

namespace {

// A series item and a series' details read these fields alike, from "cover"
// on; release is what the alias chooser picked.
template <typename Record, typename Obj, typename Value>
void readSeriesDescription(Record &r, const Obj &o, const Value &release, ParseContext &ctx,
                           const JsonPath &path)
{
    r.cover = detail::fieldStringT(o, "cover"_L1, ctx, path);
    r.plot = detail::fieldStringT(o, "plot"_L1, ctx, path);
    r.cast = detail::fieldStringT(o, "cast"_L1, ctx, path);
    r.director = detail::fieldStringT(o, "director"_L1, ctx, path);
    r.genre = detail::fieldStringT(o, "genre"_L1, ctx, path);
    // The release value comes from the caller because the choice among aliases must precede the
    // other reads. Record only needs members with these names, so a change to one of the two
    // record types has to be matched in the other.
    r.releaseDate = detail::toDateTime(release, ctx, path.child("releaseDate"_L1));
    r.lastModified = detail::fieldDateTimeT(o, "last_modified"_L1, ctx, path);
    r.rating = detail::fieldDoubleT(o, "rating"_L1, ctx, path);
    r.rating5based = detail::fieldDoubleT(o, "rating_5based"_L1, ctx, path);
    r.backdropPath = detail::fieldStringListT(o, "backdrop_path"_L1, ctx, path);
    r.youtubeTrailer = detail::fieldStringT(o, "youtube_trailer"_L1, ctx, path);
    r.episodeRunTime = detail::fieldIntT(o, "episode_run_time"_L1, ctx, path);
    r.categoryId = detail::fieldIntT(o, "category_id"_L1, ctx, path);
    r.categoryIds = detail::fieldIntListT(o, "category_ids"_L1, ctx, path);
}

template <typename Obj>
SeriesItem readSeriesItem(const Obj &o, ParseContext &ctx, const JsonPath &path)
{
    // The type is left to auto because it depends on Obj: the scanner and the tree each have their
    // own value type, and toDateTime takes either.
    const auto release = detail::chooseAlias(o, releaseDateAliases(), ctx, path);
    SeriesItem s;
    s.num = detail::fieldIntT(o, "num"_L1, ctx, path);
    s.name = detail::fieldStringT(o, "name"_L1, ctx, path);
    s.title = detail::fieldStringT(o, "title"_L1, ctx, path);
    s.year = detail::fieldStringT(o, "year"_L1, ctx, path);
    s.streamType = detail::fieldStringT(o, "stream_type"_L1, ctx, path);
    s.seriesId = detail::fieldIntT(o, "series_id"_L1, ctx, path);
    readSeriesDescription(s, o, release, ctx, path);
    return s;
}

} // namespace

SeriesItem parseSeriesItem(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    return readSeriesItem(detail::JsonObjectRef(o), ctx, path);
}

QList<SeriesItem> parseSeriesList(const QList<QJsonObject> &list, ParseContext &ctx,
                                  const JsonPath &path)
{
    return readList<SeriesItem>(list, ctx, path, parseSeriesItem);
}

// Describes a season only; it holds no episodes. seasonNumber and id are separate values, and
// nothing here links them to the keys under which episodes are grouped.
Season parseSeason(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    Season s;
    s.airDate = fieldDateTime(o, "air_date"_L1, ctx, path);
    s.episodeCount = fieldInt(o, "episode_count"_L1, ctx, path);
    s.id = fieldInt(o, "id"_L1, ctx, path);
    s.name = fieldString(o, "name"_L1, ctx, path);
    s.overview = fieldString(o, "overview"_L1, ctx, path);
    s.seasonNumber = fieldInt(o, "season_number"_L1, ctx, path);
    s.voteAverage = fieldDouble(o, "vote_average"_L1, ctx, path);
    s.cover = fieldString(o, "cover"_L1, ctx, path);
    s.coverBig = fieldString(o, "cover_big"_L1, ctx, path);
    return s;
}

SeriesDetails parseSeriesDetails(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    const QJsonValue release = chooseAlias(o, releaseDateAliases(), ctx, path);
    SeriesDetails d;
    d.name = fieldString(o, "name"_L1, ctx, path);
    d.title = fieldString(o, "title"_L1, ctx, path);
    d.year = fieldString(o, "year"_L1, ctx, path);
    // The shared reader works on wrapped values, so the object and the chosen date are wrapped
    // here. The fields read above are not part of the shared set.
    readSeriesDescription(d, detail::JsonObjectRef(o), detail::JsonRef(release), ctx, path);
    return d;
}

// Also called with an empty object when an episode has no usable info, so it must not demand a
// key.
EpisodeInfo parseEpisodeInfo(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    const QJsonValue release = chooseAlias(o, releaseDateAliases(), ctx, path);
    EpisodeInfo i;
    i.tmdbId = fieldInt(o, "tmdb_id"_L1, ctx, path);
    i.releaseDate = valueToDateTime(release, ctx, path.child("releaseDate"_L1));
    i.plot = fieldString(o, "plot"_L1, ctx, path);
    i.durationSecs = fieldInt(o, "duration_secs"_L1, ctx, path);
    i.duration = fieldString(o, "duration"_L1, ctx, path);
    i.movieImage = fieldString(o, "movie_image"_L1, ctx, path);
    i.bitrate = fieldInt(o, "bitrate"_L1, ctx, path);
    i.rating = fieldDouble(o, "rating"_L1, ctx, path);
    i.season = fieldInt(o, "season"_L1, ctx, path);
    const JsonPath videoPath = path.child("video"_L1);
    // Without a usable video object both sizes keep their initial value. The nested path is passed
    // on so that a bad width is reported under video and not under info.
    if (const auto video = valueToObject(o.value("video"_L1), ctx, videoPath)) {
        i.videoWidth = fieldInt(*video, "width"_L1, ctx, videoPath);
        i.videoHeight = fieldInt(*video, "height"_L1, ctx, videoPath);
    }
    return i;
}

Episode parseEpisode(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    const JsonPath infoPath = path.child("info"_L1);
    // An episode without a usable info object is kept: an empty object takes its place and the
    // reader below runs as usual. This is looser than the info of a film or series, which is
    // demanded.
    const QJsonObject info =
        valueToObject(o.value("info"_L1), ctx, infoPath).value_or(QJsonObject());
    Episode e;
    e.id = fieldInt(o, "id"_L1, ctx, path);
    e.episodeNum = fieldInt(o, "episode_num"_L1, ctx, path);
    e.title = fieldString(o, "title"_L1, ctx, path);
    e.containerExtension = fieldString(o, "container_extension"_L1, ctx, path);
    e.info = parseEpisodeInfo(info, ctx, infoPath);
    e.subtitles = fieldStringList(o, "subtitles"_L1, ctx, path);
    e.customSid = fieldString(o, "custom_sid"_L1, ctx, path);
    e.added = fieldDateTime(o, "added"_L1, ctx, path);
    // This season, and not the one inside info, decides the group when episodes arrive as one flat
    // array.
    e.season = fieldInt(o, "season"_L1, ctx, path);
    e.directSource = fieldString(o, "direct_source"_L1, ctx, path);
    return e;
}

namespace {

// Panels written in PHP send the seasons as a JSON array when their keys run
// 0..n (element i is season "i"), and some send one flat array of episodes.
QHash<QString, QList<Episode>> readEpisodeArray(const QJsonArray &array, bool byPosition,
                                                ParseContext &ctx, const JsonPath &path)
{
    QHash<QString, QList<Episode>> episodes;
    // With [[a], [b, c]] the result is "0" for a and "1" for b and c: the position itself is the
    // key, with no shift to start at one.
    if (byPosition) {
        addWarning(ctx, warningcode::kListMapNormalized, path, array.toVariantList(),
                   detail::message(detail::kMsgListByPosition));
        for (qsizetype i = 0; i < array.size(); ++i) {
            const JsonPath seasonPath = path.index(i);
            const QList<QJsonObject> list = valueToObjectList(array.at(i), ctx, seasonPath);
            episodes.insert(QString::number(i), readList<Episode>(list, ctx, seasonPath, parseEpisode));
        }
        return episodes;
    }
    // With episodes of seasons 1, 2, 1 in that order, key "1" holds the first and third and key
    // "2" the second, so order within a season follows the array.
    addWarning(ctx, warningcode::kListMapNormalized, path, array.toVariantList(),
               detail::message(detail::kMsgListBySeason));
    for (qsizetype i = 0; i < array.size(); ++i) {
        // toObject would quietly turn a non-object into an empty episode; the caller takes this
        // branch only after checking that all elements are objects.
        Episode episode = parseEpisode(array.at(i).toObject(), ctx, path.index(i));
        // Without a season number the episode is kept under the empty key.
        const QString key = episode.season ? QString::number(*episode.season) : QString();
        // The key is computed before this line because the move empties the episode. The index
        // operator creates the list when a season is met for the first time.
        episodes[key].append(std::move(episode));
    }
    return episodes;
}

// Accepts the three shapes panels send and returns them as one map. QHash has no defined order, so
// whoever displays the seasons has to sort the keys.
QHash<QString, QList<Episode>> readEpisodesBySeason(const QJsonValue &value, ParseContext &ctx,
                                                    const JsonPath &path)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // PHP's empty array: no episodes.
        if (array.isEmpty())
            return {};
        // The empty array has to be gone by now, as both tests hold for it and it would be treated
        // as a list of seasons, with a warning. A mixed array such as [{}, []] passes neither test
        // and falls through to the object conversion below, which deals with the mismatch.
        const bool allObjects =
            std::all_of(array.begin(), array.end(), [](const QJsonValue &e) { return e.isObject(); });
        const bool allLists = std::all_of(array.begin(), array.end(), [](const QJsonValue &e) { return e.isArray(); });
        if (allObjects || allLists)
            return readEpisodeArray(array, allLists, ctx, path);
    }
    QHash<QString, QList<Episode>> episodes;
    // The usual shape: season keys are taken as they are, without checking that they are numbers.
    // QJsonObject holds each key once, so insert cannot overwrite an earlier season. If the
    // conversion gives no object, the map stays empty.
    if (const auto bySeason = valueToObject(value, ctx, path)) {
        episodes.reserve(bySeason->size());
        for (auto it = bySeason->constBegin(); it != bySeason->constEnd(); ++it) {
            const QString key = it.key();
            const JsonPath seasonPath = path.child(QStringView(key));
            const QList<QJsonObject> list = valueToObjectList(it.value(), ctx, seasonPath);
            episodes.insert(key, readList<Episode>(list, ctx, seasonPath, parseEpisode));
        }
    }
    return episodes;
}

} // namespace

// Warnings follow the order of reading: seasons, then info, then episodes. Only info is demanded;
// seasons and episodes go through the converting helpers, and the two are not matched against each
// other.
SeriesInfo parseSeriesInfo(const QJsonObject &o, ParseContext &ctx, const JsonPath &path)
{
    SeriesInfo s;

    const JsonPath seasonsPath = path.child("seasons"_L1);
    const QList<QJsonObject> seasons = valueToObjectList(o.value("seasons"_L1), ctx, seasonsPath);
    s.seasons = readList<Season>(seasons, ctx, seasonsPath, parseSeason);

    const QJsonObject info = requireObjectField(o, "info"_L1, ctx, path);
    s.info = parseSeriesDetails(info, ctx, path.child("info"_L1));

    s.episodes = readEpisodesBySeason(o.value("episodes"_L1), ctx, path.child("episodes"_L1));
    return s;
}

ParseResult<GeneralInformation> decodeGeneralInformation(const QByteArray &body,
                                                         const ParseOptions &options)
{
    return decodeObjectDocument<GeneralInformation>(body, options, parseGeneralInformation);
}

ParseResult<QList<Category>> decodeCategoryList(const QByteArray &body,
                                                const ParseOptions &options)
{
    // The scan reader has to name its object type, since a template cannot be passed without one.
    // It is called per item, while the tree reader gets the whole list, yet both end in the same
    // field code.
    return decodeListDocument<Category>(body, options, readCategory<detail::ScannedObject>,
                              parseCategoryList);
}

ParseResult<QList<LiveStreamItem>> decodeLiveStreamList(const QByteArray &body,
                                                        const ParseOptions &options)
{
    return decodeListDocument<LiveStreamItem>(body, options, readLiveStreamItem<detail::ScannedObject>,
                              parseLiveStreamList);
}

ParseResult<QList<VodItem>> decodeVodList(const QByteArray &body, const ParseOptions &options)
{
    return decodeListDocument<VodItem>(body, options, readVodItem<detail::ScannedObject>,
                              parseVodList);
}

ParseResult<VodInfo> decodeVodInfo(const QByteArray &body, const ParseOptions &options)
{
    return decodeObjectDocument<VodInfo>(body, options, parseVodInfo);
}

ParseResult<QList<SeriesItem>> decodeSeriesList(const QByteArray &body,
                                                const ParseOptions &options)
{
    return decodeListDocument<SeriesItem>(body, options, readSeriesItem<detail::ScannedObject>,
                              parseSeriesList);
}

ParseResult<SeriesInfo> decodeSeriesInfo(const QByteArray &body, const ParseOptions &options)
{
    // Series details stay on the tree route because their nested, shape-changing episodes need to
    // be inspected as a whole before they can be read.
    return decodeObjectDocument<SeriesInfo>(body, options, parseSeriesInfo);
}

} // namespace xtreamcodes

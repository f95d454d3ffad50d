/*
 * Declares the readers that turn JSON objects into typed records, and above them the decoders that
 * turn a raw reply body into a ParseResult. The record readers work on objects that are already
 * parsed and report through a shared ParseContext, which gathers the warnings. The JsonPath handed
 * along says where in the document the object sits, so that a warning can name the exact field. A
 * caller holding bytes uses the decode functions; the parse functions are the building blocks
 * below them.
 */
#pragma once

// Record readers and the seven document decoders. A decoder is a pure
// function of the body and the parse options: it may run on any thread.
// In strict mode (ParseMode::Strict) it throws ParseError at the first warning.

#include "xtreamcodes/jsonreader.h"
#include "xtreamcodes/parsewarning.h"
#include "xtreamcodes/records.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>

namespace xtreamcodes {

// The context is taken by non-const reference because addWarning appends to it. In strict mode
// that call throws instead, so the record being built never reaches the caller.
[[nodiscard]] Category parseCategory(const QJsonObject &o, ParseContext &ctx, const JsonPath &path);
// Takes objects already separated, the shape valueToObjectList returns. That function leaves out
// entries that are not objects, so a position in this list can be lower than the one in the JSON
// array: from [{..}, 7, {..}] the second object has position 1 here but 2 in the document.
[[nodiscard]] QList<Category> parseCategoryList(const QList<QJsonObject> &list, ParseContext &ctx,
                                                const JsonPath &path);
[[nodiscard]] GeneralInformation parseGeneralInformation(const QJsonObject &o, ParseContext &ctx,
                                                         const JsonPath &path);
[[nodiscard]] UserInfo parseUserInfo(const QJsonObject &o, ParseContext &ctx, const JsonPath &path);
[[nodiscard]] ServerInfo parseServerInfo(const QJsonObject &o, ParseContext &ctx,
                                         const JsonPath &path);

[[nodiscard]] LiveStreamItem parseLiveStreamItem(const QJsonObject &o, ParseContext &ctx,
                                                 const JsonPath &path);
[[nodiscard]] QList<LiveStreamItem> parseLiveStreamList(const QList<QJsonObject> &list,
                                                        ParseContext &ctx, const JsonPath &path);
[[nodiscard]] VodItem parseVodItem(const QJsonObject &o, ParseContext &ctx, const JsonPath &path);
[[nodiscard]] QList<VodItem> parseVodList(const QList<QJsonObject> &list, ParseContext &ctx,
                                          const JsonPath &path);
// Wants an object, not an optional one, so the caller settles a missing value first.
// requireObjectField does this by warning and handing back an empty object.
[[nodiscard]] VodInfo parseVodInfo(const QJsonObject &o, ParseContext &ctx, const JsonPath &path);
[[nodiscard]] MovieInfo parseMovieInfo(const QJsonObject &o, ParseContext &ctx,
                                       const JsonPath &path);
[[nodiscard]] MovieData parseMovieData(const QJsonObject &o, ParseContext &ctx,
                                       const JsonPath &path);

[[nodiscard]] SeriesItem parseSeriesItem(const QJsonObject &o, ParseContext &ctx,
                                         const JsonPath &path);
[[nodiscard]] QList<SeriesItem> parseSeriesList(const QList<QJsonObject> &list, ParseContext &ctx,
                                                const JsonPath &path);
[[nodiscard]] SeriesInfo parseSeriesInfo(const QJsonObject &o, ParseContext &ctx,
                                         const JsonPath &path);
[[nodiscard]] Season parseSeason(const QJsonObject &o, ParseContext &ctx, const JsonPath &path);
[[nodiscard]] SeriesDetails parseSeriesDetails(const QJsonObject &o, ParseContext &ctx,
                                               const JsonPath &path);
[[nodiscard]] Episode parseEpisode(const QJsonObject &o, ParseContext &ctx, const JsonPath &path);
[[nodiscard]] EpisodeInfo parseEpisodeInfo(const QJsonObject &o, ParseContext &ctx,
                                           const JsonPath &path);

// Document decoders, one per result type; the three category requests share one.
[[nodiscard]] ParseResult<GeneralInformation> decodeGeneralInformation(const QByteArray &body,
                                                                       const ParseOptions &options);
// Takes options instead of a ParseContext, so separate calls share no warning list and can run
// side by side.
[[nodiscard]] ParseResult<QList<Category>> decodeCategoryList(const QByteArray &body,
                                                              const ParseOptions &options);
[[nodiscard]] ParseResult<QList<LiveStreamItem>> decodeLiveStreamList(const QByteArray &body,
                                                                      const ParseOptions &options);
[[nodiscard]] ParseResult<QList<VodItem>> decodeVodList(const QByteArray &body,
                                                        const ParseOptions &options);
[[nodiscard]] ParseResult<VodInfo> decodeVodInfo(const QByteArray &body,
                                                 const ParseOptions &options);
[[nodiscard]] ParseResult<QList<SeriesItem>> decodeSeriesList(const QByteArray &body,
                                                              const ParseOptions &options);
[[nodiscard]] ParseResult<SeriesInfo> decodeSeriesInfo(const QByteArray &body,
                                                       const ParseOptions &options);

} // namespace xtreamcodes

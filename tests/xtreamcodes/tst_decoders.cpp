/*
 * Feeds JSON bodies to the seven decoders and compares the fields, the warnings and, in strict
 * mode, the thrown error with the expected ones. codesAndPaths turns warnings into short texts, so
 * one comparison covers their number, order and place. Two table tests decode the same series list
 * as given and again behind a byte-order mark, and require equal records and warnings from both
 * readings. init runs before each row and skips those that belong to another part, so a run may
 * cover just a share of the tables.
 */
#include "xtreamcodes/decoders.h"
#include "support/testpart.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace xtreamcodes;

namespace {

// Expected times are built in UTC so that the comparisons don't depend on the time zone of the
// machine. The epoch second 1735689600, used in many bodies, is utc(2025, 1, 1).
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// Gives "code path" per warning in the order reported, for example "invalid_int $[1].category_id".
// Message and value are left out, so tests that care about those compare them separately.
QStringList codesAndPaths(const QList<ParseWarning> &warnings)
{
    QStringList out;
    for (const ParseWarning &w : warnings)
        out << w.code + u' ' + w.path;
    return out;
}

// "key:id,id" per season, sorted by key.
QStringList seasonIdTexts(const SeriesInfo &info)
{
    QStringList out;
    // The episodes are dereferenced without a check, so the caller must know they are present. An
    // episode without an id shows up as -1 instead of vanishing from the text.
    for (auto it = info.episodes->constBegin(); it != info.episodes->constEnd(); ++it) {
        QStringList ids;
        for (const Episode &e : it.value())
            ids << QString::number(e.id.value_or(-1));
        out << it.key() + u':' + ids.join(u',');
    }
    // Makes the result independent of the container's own order. The sort is by character code,
    // and ':' comes after the digits, so a season with an empty key, ":1", stands behind "3:2" in
    // the expected lists.
    out.sort();
    return out;
}

// With this mode a decoder throws ParseError at the first warning instead of collecting it; the
// default options used elsewhere collect.
ParseOptions strict()
{
    ParseOptions o;
    o.parseMode = 1;
    return o;
}

// Runs a decoder for its warnings only, so one table can cover all seven.
using WarningsOf = std::function<QList<ParseWarning>(const QByteArray &, const ParseOptions &)>;

// T is deduced from the decoder's address, and the returned function no longer mentions it, so
// decoders with different result types fit one table column. A ParseError thrown by the decoder
// passes through unchanged, which strictMode relies on.
template <typename T>
WarningsOf warningsOf(ParseResult<T> (*decoder)(const QByteArray &, const ParseOptions &))
{
    return [decoder](const QByteArray &body, const ParseOptions &options) {
        return decoder(body, options).warnings;
    };
}

// The last decoder has no name test of its own: "seriesinfo" and any text not listed above end
// there. A row must therefore spell its decoder exactly, or it tests the series information
// decoder instead.
WarningsOf decoderNamed(const QString &name)
{
    if (name == u"general")
        return warningsOf(&decodeGeneralInformation);
    if (name == u"categories")
        return warningsOf(&decodeCategoryList);
    if (name == u"live")
        return warningsOf(&decodeLiveStreamList);
    if (name == u"vod")
        return warningsOf(&decodeVodList);
    if (name == u"vodinfo")
        return warningsOf(&decodeVodInfo);
    if (name == u"series")
        return warningsOf(&decodeSeriesList);
    return warningsOf(&decodeSeriesInfo);
}

// A server-information answer as panels send it: everything a text.
const QByteArray kGeneralInformation = R"({
  "user_info": {"username":"alice","password":"s3cret","message":"Welcome","auth":1,
                "status":"Active","exp_date":"1735689600","is_trial":"0","active_cons":"0",
                "created_at":1700000000,"max_connections":"2",
                "allowed_output_formats":["m3u8","ts","rtmp"]},
  "server_info": {"xui":true,"version":"1.5.5","revision":2,"url":"panel.example",
                  "port":"8080","https_port":"","server_protocol":"http","rtmp_port":"25462",
                  "timezone":"Europe/Berlin","timestamp_now":1735689600,
                  "time_now":"2024-05-06 07:08:09"}
})";

// Keeps absence apart from an empty value: an absent field is "-", while an empty text is a pair
// of quotes. Numbers are printed with 17 significant digits, enough to tell any two different
// doubles apart.
template <typename T>
QString show(const std::optional<T> &v)
{
    if (!v)
        return QStringLiteral("-");
    if constexpr (std::is_same_v<T, QString>)
        return u'"' + *v + u'"';
    else if constexpr (std::is_same_v<T, QDateTime>)
        return v->toString(Qt::ISODateWithMs);
    else if constexpr (std::is_same_v<T, QStringList>)
        return v->join(u'|');
    else if constexpr (std::is_same_v<T, QList<int>>) {
        // The brackets keep a present but empty list, "[]", apart from an absent one, "-".
        QStringList parts;
        for (int i : *v)
            parts << QString::number(i);
        return u'[' + parts.join(u',') + u']';
    } else
        return QString::number(*v, 'g', 17);
}

// Everything a series list decoding yields, as comparable text.
QStringList seriesListText(const ParseResult<QList<SeriesItem>> &r)
{
    // One line per record, then one per warning, so a single comparison covers both. A record
    // field takes part in the comparisons of direct and tree reading once it is listed here; a new
    // field that is not added would go uncompared.
    QStringList out;
    for (const SeriesItem &s : r.value) {
        out << QStringList{show(s.num), show(s.name), show(s.seriesId), show(s.releaseDate),
                           show(s.lastModified), show(s.rating), show(s.backdropPath),
                           show(s.categoryIds), show(s.episodeRunTime)}
                   .join(u' ');
    }
    for (const ParseWarning &w : r.warnings) {
        // The type id is included because the text alone can't tell a number 5 from a text "5":
        // both readings must store the same kind of value, not just one that prints alike.
        out << w.code + u' ' + w.path + u' ' + w.message + u' ' + QString::number(w.value.typeId())
                + u' ' + w.value.toString();
    }
    return out;
}

} // namespace

// The slots share no members; each builds its own bodies. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row.
class TstDecoders : public QObject {
    Q_OBJECT

private slots:
    void init();
    void generalInformation();
    void generalInformationWithoutUserInfo();
    void generalInformationLooseFields();
    void categoryList();
    void listDocumentShapes_data();
    void listDocumentShapes();
    void liveStreams();
    void vodItems();
    void vodInfo();
    void vodInfoForMissingMovie();
    void seriesItems();
    void seriesInfo();
    void seriesInfoEpisodeShapes_data();
    void seriesInfoEpisodeShapes();
    void seriesInfoWrongParts();
    void panelAnswerFixtures_data();
    void panelAnswerFixtures();
    void vodInfoEmptyBackdrop();
    void warningOrderFollowsReadingOrder();
    void invalidJsonBody_data();
    void invalidJsonBody();
    void strictMode_data();
    void strictMode();
    void invalidUtf8KeepsCatalogue();
    void repairedListMatchesTree_data();
    void repairedListMatchesTree();
    void directListReadingMatchesTree_data();
    void directListReadingMatchesTree();
};

void TstDecoders::init()
{
    // Parts, each a CTest case of its own: the bodies of several megabytes
    // take most of the time in the sanitizer build, the longest alone.
    const QByteArray tag = QTest::currentDataTag();
    // A test without a table has no data tag, so it lands in this default part along with the rows
    // of small bodies.
    const char *part = "decoders";
    // This tag also contains "window", so it has to be tested before the broader condition below,
    // which would otherwise put the longest row into the "windows" part.
    if (tag == "list past a window")
        part = "window";
    else if (tag.contains("window") || tag == "past a piece of the repair")
        part = "windows";
    // The skip takes effect per row, after the table has been filled. The _data slots therefore
    // build their large bodies in every part, even where the rows using them are skipped.
    if (!orvanto::test::inTestPart(part))
        QSKIP("runs in another part");
}

// Comparing an optional with a plain value also proves that it is present, since an empty optional
// equals no value. isTrial == false therefore means that "0" was read, not that the field was
// missing.
void TstDecoders::generalInformation()
{
    const auto r = decodeGeneralInformation(kGeneralInformation, {});
    QVERIFY2(r.warnings.isEmpty(), qPrintable(codesAndPaths(r.warnings).join(u';')));
    const UserInfo &u = r.value.userInfo;
    QCOMPARE(u.username, u"alice"_s);
    QCOMPARE(u.password, u"s3cret"_s);
    QCOMPARE(u.auth, true);
    QCOMPARE(u.status, u"Active"_s);
    // Numbers sent as texts are accepted without a warning: "1735689600" becomes the first second
    // of 2025, just as the plain number in created_at becomes a time.
    QCOMPARE(u.expDate, utc(2025, 1, 1));
    QCOMPARE(u.isTrial, false);
    QCOMPARE(u.activeCons, 0);
    QCOMPARE(u.createdAt, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    QCOMPARE(u.maxConnections, 2);
    QCOMPARE(u.allowedOutputFormats, (QStringList{u"m3u8"_s, u"ts"_s, u"rtmp"_s}));
    const ServerInfo &s = r.value.serverInfo;
    QCOMPARE(s.xui, true);
    QCOMPARE(s.version, u"1.5.5"_s);
    QCOMPARE(s.revision, 2);
    QCOMPARE(s.url, u"panel.example"_s);
    QCOMPARE(s.port, 8080);
    QVERIFY(!s.httpsPort); // an empty text is absence, not a warning
    QCOMPARE(s.serverProtocol, u"http"_s);
    QCOMPARE(s.rtmpPort, 25462);
    QCOMPARE(s.timestampNow, utc(2025, 1, 1));
    QCOMPARE(s.timeNow, utc(2024, 5, 6, 7, 8, 9)); // the zone name is not applied
    QCOMPARE(s.timeNow->timeSpec(), Qt::UTC);
    QCOMPARE(s.timezone, u"Europe/Berlin"_s);
}

void TstDecoders::generalInformationWithoutUserInfo()
{
    // A missing object costs one warning for the object, not one for each field in it. Its fields
    // stay absent and the other object is still read.
    const auto r = decodeGeneralInformation(R"({"server_info":{"port":80}})", {});
    QCOMPARE(codesAndPaths(r.warnings), QStringList{u"missing_object_field $.user_info"_s});
    QVERIFY(!r.value.userInfo.username && !r.value.userInfo.status && !r.value.userInfo.auth);
    QCOMPARE(r.value.serverInfo.port, 80);
}

void TstDecoders::generalInformationLooseFields()
{
    const auto r = decodeGeneralInformation(R"({
        "user_info": {"status":" active ","exp_date":null,"auth":"yes",
                      "allowed_output_formats":"ts","max_connections":"unlimited"},
        "server_info": []
    })", {});
    // The shape of both objects is settled before the fields are read, so the warning for
    // server_info comes ahead of those inside user_info. The null exp_date adds none: null counts
    // as absence, while "yes" and "unlimited" are present but unreadable.
    QCOMPARE(codesAndPaths(r.warnings),
             (QStringList{u"invalid_map $.server_info"_s, u"invalid_bool $.user_info.auth"_s,
                          u"invalid_int $.user_info.max_connections"_s}));
    QCOMPARE(r.value.userInfo.status, u" active "_s); // exactly as sent
    QVERIFY(!r.value.userInfo.expDate);
    QVERIFY(!r.value.userInfo.auth);
    // A single text where a list is expected becomes a list of one.
    QCOMPARE(r.value.userInfo.allowedOutputFormats, QStringList{u"ts"_s});
}

void TstDecoders::categoryList()
{
    const auto r = decodeCategoryList(R"([
        {"category_id":"12","category_name":"News","parent_id":0},
        {"category_id":"abc","category_name":"Sport"},
        {"category_id":7,"category_name":42,"parent_id":"3"},
        {}
    ])", {});
    // The empty object counts as a record too, so four objects give four categories. Dropping it
    // would shift the positions of whatever follows.
    QCOMPARE(r.value.size(), 4);
    QCOMPARE(r.value[0].categoryId, 12);
    QCOMPARE(r.value[0].categoryName, u"News"_s);
    QCOMPARE(r.value[0].parentId, 0); // a present zero
    // An unreadable id costs that field and one warning; the name of the same record is still
    // kept.
    QVERIFY(!r.value[1].categoryId);
    QCOMPARE(r.value[1].categoryName, u"Sport"_s);
    QCOMPARE(r.value[2].categoryName, u"42"_s);
    QCOMPARE(r.value[2].parentId, 3);
    QVERIFY(!r.value[3].categoryId && !r.value[3].categoryName && !r.value[3].parentId);
    QCOMPARE(codesAndPaths(r.warnings), QStringList{u"invalid_int $[1].category_id"_s});
}

void TstDecoders::listDocumentShapes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("warnings");

    QTest::newRow("empty array") << QByteArray("[]") << QList<int>{} << QString();
    // The expected id -1 stands for a category without an id. An empty object is taken as a single
    // record with no fields, so it gives one such category, whereas an empty array gives none.
    QTest::newRow("empty object") << QByteArray("{}") << QList<int>{-1}
                                  << u"single_object_list_normalized $"_s;
    // The keys are put in number order, which gives 1, 2, 10. Sorted as texts they would give 1,
    // 10, 2, and in the order sent 2, 10, 1.
    QTest::newRow("object keyed by index")
        << QByteArray(R"({"2":{"category_id":2},"10":{"category_id":10},"1":{"category_id":1}})")
        << QList<int>{1, 2, 10} << u"map_values_list_normalized $"_s;
    // A null element is passed over without a warning, while the text "x" is reported under its
    // position in the array, $[2].
    QTest::newRow("nulls and junk in the array")
        << QByteArray(R"([null,{"category_id":"5"},"x",{"category_id":6}])") << QList<int>{5, 6}
        << u"invalid_map $[2]"_s;
    // Two ways of counting meet here. The junk element 7 is reported by its array position 0, and
    // the object at array position 2 is also called $[0] because it is the first object. Both
    // warnings thus carry the same index for different elements.
    QTest::newRow("item paths count objects only")
        << QByteArray(R"([7,null,{"category_id":"x"}])") << QList<int>{-1}
        << u"invalid_map $[0];invalid_int $[0].category_id"_s;
    // The JSON reader refuses a bare scalar as a document.
    QTest::newRow("scalar document") << QByteArray("42") << QList<int>{} << u"invalid_json $"_s;
    QTest::newRow("null document") << QByteArray("null") << QList<int>{} << u"invalid_json $"_s;
}

void TstDecoders::listDocumentShapes()
{
    QFETCH(QByteArray, body);
    QFETCH(QList<int>, ids);
    QFETCH(QString, warnings);

    // Has to be registered before the decoding. Qt Test also fails the row if the announced
    // message does not arrive, so this checks that the failure is logged.
    if (warnings.startsWith(u"invalid_json"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^json decode failed"_s));
    const auto r = decodeCategoryList(body, {});
    QList<int> actual;
    for (const Category &c : r.value)
        actual << c.categoryId.value_or(-1);
    QCOMPARE(actual, ids);
    QCOMPARE(codesAndPaths(r.warnings).join(u';'), warnings);
}

// The second item holds the awkward values: 99999999999 does not fit a 32-bit int, "abc" is no
// number for custom_sid, and "yesterday" is no time. Each of them costs its own field and a
// warning, while the null tv_archive is just absent.
void TstDecoders::liveStreams()
{
    const auto r = decodeLiveStreamList(R"([
      {"num":1,"name":"Das Erste HD","stream_type":"live","stream_id":"1234",
       "stream_icon":"http://img/1.png","epg_channel_id":"daserste.de","added":"1735689600",
       "custom_sid":"","tv_archive":"1","direct_source":"","tv_archive_duration":"7",
       "category_id":"3","category_ids":[3,4]},
      {"num":"2","name":"Broken","stream_id":99999999999,"custom_sid":"abc","tv_archive":null,
       "category_ids":5,"added":"yesterday"},
      {"name":"No id"}
    ])", {});
    QCOMPARE(r.value.size(), 3); // no item is dropped, not even one without a stream id
    const LiveStreamItem &a = r.value[0];
    QCOMPARE(a.num, 1);
    QCOMPARE(a.name, u"Das Erste HD"_s);
    QCOMPARE(a.streamType, u"live"_s);
    QCOMPARE(a.streamId, 1234);
    QCOMPARE(a.streamIcon, u"http://img/1.png"_s);
    QCOMPARE(a.epgChannelId, u"daserste.de"_s);
    QCOMPARE(a.added, utc(2025, 1, 1));
    // An empty text is absence for a number field such as this one, but a text field keeps it:
    // directSource below is present and empty.
    QVERIFY(!a.customSid);
    QCOMPARE(a.tvArchive, 1);
    QCOMPARE(a.directSource, u""_s);
    QCOMPARE(a.tvArchiveDuration, 7);
    QCOMPARE(a.categoryId, 3);
    QCOMPARE(a.categoryIds, (QList<int>{3, 4}));

    const LiveStreamItem &b = r.value[1];
    QCOMPARE(b.num, 2);
    QVERIFY(!b.streamId);
    QVERIFY(!b.customSid);
    QVERIFY(!b.tvArchive);
    // A lone number where a list is expected becomes a list of one, as with single texts in other
    // fields.
    QCOMPARE(b.categoryIds, QList<int>{5});
    QVERIFY(!r.value[2].streamId && !r.value[2].categoryIds);

    // The order is that of the record's fields, not of the body: custom_sid is sent before added,
    // yet its warning comes last.
    QCOMPARE(codesAndPaths(r.warnings),
             (QStringList{u"invalid_int $[1].stream_id"_s, u"invalid_datetime $[1].added"_s,
                          u"invalid_int $[1].custom_sid"_s}));
}

void TstDecoders::vodItems()
{
    const auto r = decodeVodList(R"([
      {"stream_id":"77","num":1,"name":"Film","title":"Film - 2020","year":2020,
       "stream_type":"movie","stream_icon":"i","rating":"7.5","rating_5based":3.8,
       "added":1735689600000,"category_id":"11","category_ids":["11"],
       "container_extension":"mkv","custom_sid":12,"direct_source":null},
      {"stream_id":78,"rating":"","rating_5based":"n/a","year":null}
    ])", {});
    QCOMPARE(r.value.size(), 2);
    const VodItem &v = r.value[0];
    QCOMPARE(v.streamId, 77);
    // The year is a text field, so the number 2020 is turned into "2020".
    QCOMPARE(v.year, u"2020"_s);
    QCOMPARE(v.rating, 7.5);
    QCOMPARE(v.rating5based, 3.8);
    // The body gives 1735689600000, which is read as milliseconds, and so names the same moment as
    // 1735689600 seconds does in the other tests.
    QCOMPARE(v.added, utc(2025, 1, 1));
    QCOMPARE(v.categoryIds, QList<int>{11});
    QCOMPARE(v.containerExtension, u"mkv"_s);
    QCOMPARE(v.customSid, u"12"_s); // a text in movie records
    QVERIFY(!v.directSource);
    // The empty rating is absence and stays silent, whereas "n/a" in the next field is a value
    // that can't be read and brings the warning checked below.
    QVERIFY(!r.value[1].rating);
    QVERIFY(!r.value[1].rating5based);
    QCOMPARE(codesAndPaths(r.warnings), QStringList{u"invalid_double $[1].rating_5based"_s});
}

void TstDecoders::vodInfo()
{
    const auto r = decodeVodInfo(R"({
      "info": {"kinopoisk_url":"k","tmdb_id":"603","name":"The Matrix","o_name":"The Matrix",
               "cover_big":"c","movie_image":"m","release_date":"1999-03-31","releaseDate":"1999-03-30",
               "episode_run_time":"136","youtube_trailer":"yt","director":"W","actors":"K",
               "cast":"K","description":"d","plot":"p","age":"16+","mpaa_rating":"R",
               "rating_count_kinopoisk":0,"country":"US","genre":"SF",
               "backdrop_path":[null,"b1"],"duration_secs":8160,"duration":"02:16:00",
               "bitrate":"4500","rating":"8.7","subtitles":"en"},
      "movie_data": {"stream_id":"55","name":"The Matrix","added":"1735689600","category_id":"4",
                     "container_extension":"mp4","custom_sid":null}
    })", {});
    const MovieInfo &i = r.value.info;
    QCOMPARE(i.tmdbId, 603);
    QCOMPARE(i.releaseDate, utc(1999, 3, 31)); // "release_date" wins
    QCOMPARE(i.episodeRunTime, 136);
    // The null entry is left out of the list without a warning, so [null,"b1"] becomes a list of
    // one.
    QCOMPARE(i.backdropPath, QStringList{u"b1"_s});
    QCOMPARE(i.durationSecs, 8160);
    QCOMPARE(i.bitrate, 4500);
    QCOMPARE(i.rating, 8.7);
    QCOMPARE(i.subtitles, QStringList{u"en"_s});
    QCOMPARE(i.ratingCountKinopoisk, 0);
    const MovieData &d = r.value.movieData;
    QCOMPARE(d.streamId, 55);
    QCOMPARE(d.added, utc(2025, 1, 1));
    QCOMPARE(d.categoryId, 4);
    QCOMPARE(d.containerExtension, u"mp4"_s);
    // Two spellings of the release date with different values give one warning. It is placed at
    // the spelling that lost and carries its text, 1999-03-30, so the dropped value can still be
    // found.
    QCOMPARE(codesAndPaths(r.warnings), QStringList{u"alias_conflict $.info.releaseDate"_s});
    QCOMPARE(r.warnings.first().value, QVariant(u"1999-03-30"_s));

    // A third spelling, alone in the object, is read without a warning. The empty movie_data is
    // there because leaving it out would add a missing_object_field warning.
    const auto alone = decodeVodInfo(R"({"info":{"releasedate":"2001-02-03"},"movie_data":{}})", {});
    QVERIFY(alone.warnings.isEmpty());
    QCOMPARE(alone.value.info.releaseDate, utc(2001, 2, 3));
}

void TstDecoders::vodInfoForMissingMovie()
{
    // What panels answer for a movie id they no longer have.
    const auto r = decodeVodInfo(R"({"info":[]})", {});
    // The two codes mark different faults in the answer: info is present but is an array, while
    // movie_data is not there at all. The fields of both stay absent.
    QCOMPARE(codesAndPaths(r.warnings),
             (QStringList{u"invalid_map $.info"_s, u"missing_object_field $.movie_data"_s}));
    QVERIFY(!r.value.info.name && !r.value.movieData.streamId);

    const auto noData = decodeVodInfo(R"({"info":{"name":"x"}})", {});
    QCOMPARE(codesAndPaths(noData.warnings), QStringList{u"missing_object_field $.movie_data"_s});
    QCOMPARE(noData.value.info.name, u"x"_s);
}

void TstDecoders::seriesItems()
{
    const auto r = decodeSeriesList(R"([
      {"num":1,"name":"Show","series_id":"321","cover":"c","releaseDate":"2019-03-01",
       "last_modified":"1735689600","rating":"8","rating_5based":4,"backdrop_path":"b",
       "episode_run_time":"45","category_id":"9","category_ids":[9]},
      {"name":"Without id"}
    ])", {});
    // The record uses only the spelling releaseDate, so there is nothing to conflict with. The
    // numbers sent as texts and the single backdrop text are also accepted silently.
    QVERIFY(r.warnings.isEmpty());
    QCOMPARE(r.value.size(), 2);
    const SeriesItem &s = r.value[0];
    QCOMPARE(s.seriesId, 321);
    QCOMPARE(s.releaseDate, utc(2019, 3, 1));
    QCOMPARE(s.lastModified, utc(2025, 1, 1));
    QCOMPARE(s.rating, 8.0);
    QCOMPARE(s.backdropPath, QStringList{u"b"_s});
    QCOMPARE(s.episodeRunTime, 45);
    QVERIFY(!r.value[1].seriesId);
}

void TstDecoders::seriesInfo()
{
    const auto r = decodeSeriesInfo(R"({
      "seasons": [{"air_date":"2019-03-01","episode_count":"2","id":"11","name":"Season 1",
                   "overview":"o","season_number":1,"vote_average":"7.9","cover":"c","cover_big":"cb"}],
      "info": {"name":"Show","release_date":"2019-03-01","last_modified":1735689600,"rating":"8.1",
               "backdrop_path":["a","b"],"category_id":"9"},
      "episodes": {
        "1": [{"id":"12345","episode_num":"1","title":"Pilot","container_extension":"mkv",
               "info":{"tmdb_id":"9","releasedate":"2019-03-01","duration_secs":"2700",
                       "duration":"00:45:00","movie_image":"mi","bitrate":1800,"rating":7,
                       "season":"1","video":{"width":1920,"height":"1080"}},
               "subtitles":[],"custom_sid":7,"added":"1735689600","season":1,"direct_source":""},
              {"id":12346,"episode_num":2,"info":{}}],
        "2": [{"id":12347},{"id":12348}]
      }
    })", {});
    // The body mixes texts and numbers freely, leaves out many fields and has an empty episode
    // info object. None of that may count as a warning.
    QVERIFY2(r.warnings.isEmpty(), qPrintable(codesAndPaths(r.warnings).join(u';')));
    QVERIFY(r.value.seasons);
    QCOMPARE(r.value.seasons->size(), 1);
    const Season &season = r.value.seasons->first();
    QCOMPARE(season.airDate, utc(2019, 3, 1));
    QCOMPARE(season.episodeCount, 2);
    QCOMPARE(season.id, 11);
    QCOMPARE(season.voteAverage, 7.9);
    QCOMPARE(season.coverBig, u"cb"_s);
    QCOMPARE(r.value.info.name, u"Show"_s);
    QCOMPARE(r.value.info.releaseDate, utc(2019, 3, 1));
    QCOMPARE(r.value.info.backdropPath, (QStringList{u"a"_s, u"b"_s}));
    QCOMPARE(r.value.info.categoryId, 9);

    QVERIFY(r.value.episodes);
    const auto &episodes = *r.value.episodes;
    QCOMPARE(episodes.size(), 2);
    QCOMPARE(episodes.value(u"1"_s).size(), 2);
    QCOMPARE(episodes.value(u"2"_s).size(), 2);
    // value() returns a copy, so the lists are held in locals. The reference taken below points
    // into the first one and would dangle if it came from a temporary.
    const QList<Episode> first = episodes.value(u"1"_s);
    const QList<Episode> second = episodes.value(u"2"_s);
    const Episode &e = first.first();
    QCOMPARE(e.id, 12345);
    QCOMPARE(e.episodeNum, 1);
    QCOMPARE(e.title, u"Pilot"_s);
    QCOMPARE(e.containerExtension, u"mkv"_s);
    // Here custom_sid is a text, so the number 7 becomes "7", unlike in live streams, where the
    // same field is a number.
    QCOMPARE(e.customSid, u"7"_s);
    // Present and empty, which is not the same as absent: an empty optional would fail this
    // comparison.
    QCOMPARE(e.subtitles, QStringList{});
    QCOMPARE(e.added, utc(2025, 1, 1));
    QCOMPARE(e.season, 1);
    QCOMPARE(e.info.tmdbId, 9);
    QCOMPARE(e.info.releaseDate, utc(2019, 3, 1));
    QCOMPARE(e.info.durationSecs, 2700);
    QCOMPARE(e.info.bitrate, 1800);
    QCOMPARE(e.info.rating, 7.0);
    QCOMPARE(e.info.season, 1);
    // Width and height come from the nested video object but are fields of the episode information
    // itself. One is sent as a number and the other as a text.
    QCOMPARE(e.info.videoWidth, 1920);
    QCOMPARE(e.info.videoHeight, 1080);
    QCOMPARE(first.at(1).id, 12346);
    QCOMPARE(second.at(1).id, 12348);
}

void TstDecoders::seriesInfoEpisodeShapes_data()
{
    QTest::addColumn<QByteArray>("episodes"); // JSON of the "episodes" member, "" for none
    QTest::addColumn<QStringList>("seasonIds"); // "key:id,id" per season, sorted by key
    QTest::addColumn<QString>("warnings");

    QTest::newRow("object of arrays") << QByteArray(R"({"1":[{"id":1},{"id":2}],"2":[{"id":3},{"id":4}]})")
                                      << QStringList{u"1:1,2"_s, u"2:3,4"_s} << QString();
    // An object whose values are objects is taken as a list with its keys as positions, so key "0"
    // comes before "1" although it was sent later, giving 10, 11.
    QTest::newRow("season as object of episodes")
        << QByteArray(R"({"1":{"1":{"id":11},"0":{"id":10}}})") << QStringList{u"1:10,11"_s}
        << u"map_values_list_normalized $.episodes.1"_s;
    // Here the values are plain fields and not objects, so the season itself is the one episode.
    QTest::newRow("season as a single episode") << QByteArray(R"({"1":{"id":5,"title":"t"}})")
                                                << QStringList{u"1:5"_s}
                                                << u"single_object_list_normalized $.episodes.1"_s;
    // Season keys stay texts: "01" is not turned into "1", and "S2" is accepted. An empty season
    // keeps its entry, shown as "S2:" with no ids.
    QTest::newRow("season key kept as spelled") << QByteArray(R"({"01":[{"id":1}],"S2":[]})")
                                                << QStringList{u"01:1"_s, u"S2:"_s} << QString();
    // Number order gives keys 0, 2, 10 and so ids 100, 102, 110. Text order would put key 10
    // before 2.
    QTest::newRow("season of numbered episodes in number order")
        << QByteArray(R"({"1":{"10":{"id":110},"2":{"id":102},"0":{"id":100}}})") << QStringList{u"1:100,102,110"_s}
        << u"map_values_list_normalized $.episodes.1"_s;
    // With an array of lists the position becomes the season key, so the empty list in the middle
    // must keep its place as season 1; skipping it would turn season 2 into 1.
    QTest::newRow("seasons from 0 sent as an array of lists")
        << QByteArray(R"([[{"id":1},{"id":2}],[],[{"id":3}]])") << QStringList{u"0:1,2"_s, u"1:"_s, u"2:3"_s}
        << u"list_map_normalized $.episodes"_s;
    // The season key is the text "1", but the path is $.episodes[1][0].id, matching the array as
    // sent. The id 2.5 is cut to 2 and kept, with a warning.
    QTest::newRow("array of lists, paths by position")
        << QByteArray(R"([[{"id":1}],[{"id":2.5}]])") << QStringList{u"0:1"_s, u"1:2"_s}
        << u"list_map_normalized $.episodes;int_truncated $.episodes[1][0].id"_s;
    // Episodes 1 and 3 share season 1 and keep their order, though episode 2 stands between them.
    // A season sent as the text "2" groups like the number.
    QTest::newRow("flat array grouped by season")
        << QByteArray(R"([{"id":1,"season":1},{"id":2,"season":"2"},{"id":3,"season":1}])")
        << QStringList{u"1:1,3"_s, u"2:2"_s} << u"list_map_normalized $.episodes"_s;
    // An episode that names no season is filed under the empty key, so its id is not lost.
    QTest::newRow("flat array, episode without season kept")
        << QByteArray(R"([{"id":1},{"id":2,"season":3}])") << QStringList{u"3:2"_s, u":1"_s}
        << u"list_map_normalized $.episodes"_s;
    // An array has to hold lists throughout or episodes throughout. A mixture is refused as a
    // whole, even for the part that could be read.
    QTest::newRow("mixed array refused") << QByteArray(R"([[{"id":1}],{"id":2}])") << QStringList{}
                                         << u"invalid_map $.episodes"_s;
    QTest::newRow("array of texts refused") << QByteArray(R"(["x"])") << QStringList{}
                                            << u"invalid_map $.episodes"_s;
    // An empty array, a missing member and null all mean no episodes and bring no warning.
    QTest::newRow("episodes as empty array") << QByteArray("[]") << QStringList{} << QString();
    QTest::newRow("episodes missing") << QByteArray() << QStringList{} << QString();
    QTest::newRow("episodes null") << QByteArray("null") << QStringList{} << QString();
    QTest::newRow("episode info empty array") << QByteArray(R"({"1":[{"id":1,"info":[]}]})")
                                              << QStringList{u"1:1"_s}
                                              << u"invalid_map $.episodes.1[0].info"_s;
    QTest::newRow("video as text") << QByteArray(R"({"1":[{"id":1,"info":{"video":"1080p"}}]})")
                                   << QStringList{u"1:1"_s}
                                   << u"invalid_map $.episodes.1[0].info.video"_s;
    QTest::newRow("bad width") << QByteArray(R"({"1":[{"id":1,"info":{"video":{"width":"wide"}}}]})")
                               << QStringList{u"1:1"_s}
                               << u"invalid_int $.episodes.1[0].info.video.width"_s;
}

void TstDecoders::seriesInfoEpisodeShapes()
{
    QFETCH(QByteArray, episodes);
    QFETCH(QStringList, seasonIds);
    QFETCH(QString, warnings);

    // An empty table entry leaves the member out of the body, while the row with the text null
    // sends it with a null value. The empty info object keeps its own missing-object warning out
    // of the expected list.
    const QByteArray body = episodes.isEmpty() ? QByteArray(R"({"info":{}})")
                                               : R"({"info":{},"episodes":)" + episodes + "}";
    const auto r = decodeSeriesInfo(body, {});
    // Also guards the next line, which dereferences the episodes without a check.
    QVERIFY(r.value.episodes); // always present after reading
    QCOMPARE(seasonIdTexts(r.value), seasonIds);
    QCOMPARE(codesAndPaths(r.warnings).join(u';'), warnings);
}

void TstDecoders::panelAnswerFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("seasonIds"); // "key:id,id" per season, sorted by key
    QTest::addColumn<QString>("warnings");

    QTest::newRow("seasons from 0 as an array") << u"series_info_seasons_from_zero.json"_s
                                                << QStringList{u"0:5001"_s, u"1:5002,5003,5004"_s, u"2:5005,5006"_s}
                                                << u"list_map_normalized $.episodes"_s;
    // More than ten episodes are needed to show the order: with keys read as texts, 10 and 11
    // would come before 2, and ids 6011 and 6012 before 6003.
    QTest::newRow("twelve episodes keyed 0 to 11")
        << u"series_info_numbered_episodes.json"_s
        << QStringList{u"1:6001,6002,6003,6004,6005,6006,6007,6008,6009,6010,6011,6012"_s}
        << u"map_values_list_normalized $.episodes.1"_s;
    QTest::newRow("flat episode array") << u"series_info_flat_episodes.json"_s
                                        << QStringList{u"1:7001,7003"_s, u"2:7002,7004"_s}
                                        << u"list_map_normalized $.episodes"_s;
}

// Answers shaped the way PHP panels encode them.
void TstDecoders::panelAnswerFixtures()
{
    QFETCH(QString, file);
    QFETCH(QStringList, seasonIds);
    QFETCH(QString, warnings);

    // The macro has to be a string literal, because it is joined to the folder name at compile
    // time.
    QFile f(QStringLiteral(ORVANTO_TEST_FIXTURES "/xtreamcodes/") + file);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const auto r = decodeSeriesInfo(f.readAll(), {});
    QCOMPARE(seasonIdTexts(r.value), seasonIds);
    QCOMPARE(codesAndPaths(r.warnings).join(u';'), warnings);
    // The three fixtures carry the same series information, so these checks hold for each row and
    // show that an unusual episodes part leaves info readable.
    QCOMPARE(r.value.info.name, u"Harbour Lights"_s);
    QCOMPARE(r.value.info.backdropPath, QStringList{u"http://img.example/b1.jpg"_s});
}

void TstDecoders::vodInfoEmptyBackdrop()
{
    QFile f(QStringLiteral(ORVANTO_TEST_FIXTURES "/xtreamcodes/vod_info_empty_backdrop.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const auto r = decodeVodInfo(f.readAll(), {});
    // The optional has to hold an empty list. An absent value would not compare equal.
    QCOMPARE(r.value.info.backdropPath, QStringList());
    QCOMPARE(r.value.info.name, u"Quiet Field"_s);
    QCOMPARE(r.value.movieData.streamId, 812);
    QVERIFY(r.warnings.isEmpty());
}

void TstDecoders::seriesInfoWrongParts()
{
    // A wrongly shaped part costs that part only.
    const auto r = decodeSeriesInfo(R"({"seasons":["x",{"season_number":"2"}],
                                        "episodes":{"2":[{"id":"7"}]}})", {});
    QCOMPARE(codesAndPaths(r.warnings),
             (QStringList{u"invalid_map $.seasons[0]"_s, u"missing_object_field $.info"_s}));
    QCOMPARE(r.value.seasons->size(), 1);
    QCOMPARE(r.value.seasons->first().seasonNumber, 2);
    QVERIFY(!r.value.info.name);
    QCOMPARE(r.value.episodes->value(u"2"_s).value(0).id, 7);

    // Unlike info, the seasons and episodes may be missing without a warning. They come back
    // present and empty.
    const auto bare = decodeSeriesInfo(R"({"info":{"name":"n"}})", {});
    QVERIFY(bare.warnings.isEmpty());
    QVERIFY(bare.value.seasons && bare.value.seasons->isEmpty());
    QVERIFY(bare.value.episodes && bare.value.episodes->isEmpty());
}

void TstDecoders::warningOrderFollowsReadingOrder()
{
    // Alias chooser first, then the fields in record order, items in list order.
    const auto r = decodeSeriesList(R"([
      {"category_ids":"x","rating":"r","release_date":"2020-01-01","releaseDate":"2021-01-01",
       "series_id":"s","num":"n"},
      {"num":1.5}
    ])", {});
    QCOMPARE(codesAndPaths(r.warnings),
             (QStringList{u"alias_conflict $[0].releaseDate"_s, u"invalid_int $[0].num"_s,
                          u"invalid_int $[0].series_id"_s, u"invalid_double $[0].rating"_s,
                          u"invalid_int $[0].category_ids"_s, u"int_truncated $[1].num"_s}));
    QCOMPARE(r.value[1].num, 1);
}

// A body that can't be read is treated like one with no members, so invalid_json is followed by a
// warning for each object the answer must have. The list decoders have no such objects and report
// just the one; series information requires info alone.
void TstDecoders::invalidJsonBody_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<QStringList>("warnings");

    const QString invalid = u"invalid_json $"_s;
    QTest::newRow("general") << u"general"_s
                             << QStringList{invalid, u"missing_object_field $.user_info"_s,
                                            u"missing_object_field $.server_info"_s};
    QTest::newRow("categories") << u"categories"_s << QStringList{invalid};
    QTest::newRow("live") << u"live"_s << QStringList{invalid};
    QTest::newRow("vod") << u"vod"_s << QStringList{invalid};
    QTest::newRow("vodinfo") << u"vodinfo"_s
                             << QStringList{invalid, u"missing_object_field $.info"_s,
                                            u"missing_object_field $.movie_data"_s};
    QTest::newRow("series") << u"series"_s << QStringList{invalid};
    QTest::newRow("seriesinfo") << u"seriesinfo"_s
                                << QStringList{invalid, u"missing_object_field $.info"_s};
}

void TstDecoders::invalidJsonBody()
{
    QFETCH(QString, decoder);
    QFETCH(QStringList, warnings);

    const QByteArray html = "<html><head><title>503 Service Unavailable</title></head></html>";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^json decode failed path=\"\\$\""_s));
    const QList<ParseWarning> actual = decoderNamed(decoder)(html, {});
    QCOMPARE(codesAndPaths(actual), warnings);
    // The warning carries the body itself, so the text a panel sent in place of JSON can be seen
    // from it.
    QCOMPARE(actual.first().value.toString(), QString::fromUtf8(html));
}

void TstDecoders::strictMode_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("code"); // empty: decodes without throwing
    QTest::addColumn<QString>("path");

    QTest::newRow("clean list") << u"live"_s << QByteArray(R"([{"stream_id":1,"name":"a"}])")
                                << QString() << QString();
    QTest::newRow("clean general") << u"general"_s << kGeneralInformation << QString() << QString();
    QTest::newRow("single object") << u"categories"_s << QByteArray(R"({"category_id":1})")
                                   << u"single_object_list_normalized"_s << u"$"_s;
    QTest::newRow("object of objects") << u"vod"_s << QByteArray(R"({"0":{"stream_id":1}})")
                                       << u"map_values_list_normalized"_s << u"$"_s;
    // Both num and series_id of the second item are bad. The throw has to name num, the field read
    // first, and series_id is not reached.
    QTest::newRow("first of several") << u"series"_s
                                      << QByteArray(R"([{"series_id":1},{"num":"x","series_id":"y"}])")
                                      << u"invalid_int"_s << u"$[1].num"_s;
    QTest::newRow("missing movie data") << u"vodinfo"_s << QByteArray(R"({"info":{}})")
                                        << u"missing_object_field"_s << u"$.movie_data"_s;
    // The default mode replaces the bad byte and carries on, as invalidUtf8KeepsCatalogue shows;
    // here the same kind of body stops the decoding.
    QTest::newRow("invalid utf-8") << u"live"_s << QByteArray("[{\"name\":\"M\xfcnchen\"}]")
                                   << u"invalid_json"_s << u"$"_s;
    QTest::newRow("episodes as an array of lists") << u"seriesinfo"_s
                                                   << QByteArray(R"({"info":{},"episodes":[[{"id":1}]]})")
                                                   << u"list_map_normalized"_s << u"$.episodes"_s;
    // A cut-off fraction still gives a usable id in the default mode, but it is a warning and so
    // enough to throw here.
    QTest::newRow("truncation counts") << u"seriesinfo"_s
                                       << QByteArray(R"({"info":{},"episodes":{"1":[{"id":1.5}]}})")
                                       << u"int_truncated"_s << u"$.episodes.1[0].id"_s;
}

void TstDecoders::strictMode()
{
    QFETCH(QString, decoder);
    QFETCH(QByteArray, body);
    QFETCH(QString, code);
    QFETCH(QString, path);

    try {
        const QList<ParseWarning> warnings = decoderNamed(decoder)(body, strict());
        // Reached when nothing was thrown, which is right only for rows with an empty code. If
        // such a row does throw, the comparison with the empty code in the handler fails instead.
        QVERIFY2(code.isEmpty(), "strict mode must throw at the first warning");
        QVERIFY(warnings.isEmpty());
    } catch (const ParseError &e) {
        QCOMPARE(e.warning().code, code);
        QCOMPARE(e.warning().path, path);
        QCOMPARE(QString::fromUtf8(e.what()), e.warning().message);
    }
}

void TstDecoders::invalidUtf8KeepsCatalogue()
{
    // Fifty sound items and a last one with two bad spots. One wrong byte must not cost the list,
    // so the expected count is 51, including the damaged item.
    QByteArray body = "[";
    for (int i = 1; i <= 50; ++i)
        body += "{\"stream_id\":" + QByteArray::number(i) + ",\"name\":\"Channel " + QByteArray::number(i)
            + "\"},";
    body += "{\"stream_id\":51,\"name\":\"M\xfcnchen \xc3\"}]"; // Latin-1 and a cut-off sequence
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^json decode replaced invalid utf-8"_s));
    const auto r = decodeLiveStreamList(body, {});
    QCOMPARE(r.value.size(), 51);
    QCOMPARE(r.value.last().streamId, 51);
    // The Latin-1 byte becomes one replacement character and the letters around it survive. Only
    // the start is compared, which leaves open how the cut-off sequence at the end is replaced.
    QVERIFY(r.value.last().name->startsWith(u"M\uFFFDnchen"_s));
    // Two bad places in one body still give a single warning, placed at the document and not at
    // the item.
    QCOMPARE(codesAndPaths(r.warnings), QStringList{u"invalid_json $"_s});
}

void TstDecoders::repairedListMatchesTree_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("latin-1 name") << QByteArray("[{\"name\":\"M\xfcnchen\",\"num\":1},{\"name\":\"b\"}]");
    QTest::newRow("cut-off sequence before a quote") << QByteArray("[{\"name\":\"a\xc3\"}]");
    QTest::newRow("cut-off sequence before text") << QByteArray("[{\"name\":\"a\xe2\x82x\"}]");
    // Holds a lone continuation byte, an overlong form and an encoded surrogate, three kinds of
    // bytes that UTF-8 forbids although they follow its general bit pattern.
    QTest::newRow("stray continuation and overlong") << QByteArray("[{\"name\":\"\x80\xc0\xaf\xed\xa0\x80\"}]");
    QTest::newRow("after an escape and sound text") << QByteArray("[{\"plot\":\"\\n\xc3\xa9\",\"name\":\"\\u00e9\xff\"}]");
    QTest::newRow("in a key") << QByteArray("[{\"na\xffme\":\"x\",\"num\":\"n/a\"}]");
    QTest::newRow("several, with item warnings") << QByteArray("[{\"num\":\"x\",\"name\":\"\xff\"},{\"name\":\"\xfe\xfd\"}]");
    // This row and the next are syntax errors whatever becomes of the bad byte, so they take the
    // early return in the test, where just the number of warnings and the first message are
    // compared.
    QTest::newRow("outside a text") << QByteArray("[{\"num\":1}\xff]");
    QTest::newRow("syntax error after it") << QByteArray("[{\"name\":\"\xff\"},]");
    QByteArray many("[");
    // Fills the body to at least 2,621,440 bytes. Each item has a lone bad byte and a sound
    // two-byte sequence, so a repair done in pieces has to change the one and keep the other
    // wherever a piece ends. The closing "{}]" is needed after the last comma.
    for (int i = 0; many.size() < 5 * 1024 * 1024 / 2; ++i)
        many += "{\"num\":" + QByteArray::number(i) + ",\"name\":\"caf\xe9 " + QByteArray(200, 'x') + "\xc3\xa9\"},";
    QTest::newRow("past a piece of the repair") << many + "{}]";
}

// A list with bytes that are no UTF-8 is repaired and read without a tree:
// the same records, warnings (with the offset of the first bad byte) and
// strict-mode stop as the tree reading.
void TstDecoders::repairedListMatchesTree()
{
    QFETCH(QByteArray, body);
    const auto direct = decodeSeriesList(body, {});
    // A byte-order mark sends the body down the tree path; its offset counts the mark.
    auto tree = decodeSeriesList("\xEF\xBB\xBF" + body, {});
    QVERIFY(!tree.warnings.isEmpty());
    QCOMPARE(tree.warnings.first().code, u"invalid_json"_s);
    // The message tells the two outcomes apart, since both have the code invalid_json: text that
    // was repaired and read, or a body that was not read. In the second case the value holds the
    // body, which differs by the mark, so the values are not compared.
    if (tree.warnings.first().message != u"JSON body held invalid UTF-8."_s) {
        // Not read as text at all: a syntax error, whose value is the body.
        QCOMPARE(direct.warnings.size(), tree.warnings.size());
        QCOMPARE(direct.warnings.first().message, tree.warnings.first().message);
        return;
    }
    // The mark is three bytes long. In the first row the bad byte is at offset 11 counted from
    // zero, and at 14 behind the mark, so 3 is taken off before comparing. toLongLong also fixes
    // the type, which seriesListText compares.
    tree.warnings.first().value = tree.warnings.first().value.toLongLong() - 3;
    QCOMPARE(seriesListText(direct), seriesListText(tree));
    // The stop texts hold code, path and offset. The offset behind the mark is again reduced by 3,
    // which is valid because the first warning was shown above to be the one about the bad byte.
    QString directStop;
    QString treeStop;
    try {
        (void)decodeSeriesList(body, strict());
    } catch (const ParseError &e) {
        directStop = e.warning().code + e.warning().path + QString::number(e.warning().value.toLongLong());
    }
    try {
        (void)decodeSeriesList("\xEF\xBB\xBF" + body, strict());
    } catch (const ParseError &e) {
        treeStop = e.warning().code + e.warning().path + QString::number(e.warning().value.toLongLong() - 3);
    }
    QCOMPARE(directStop, treeStop);
}

void TstDecoders::directListReadingMatchesTree_data()
{
    QTest::addColumn<QByteArray>("body");

    // Big lists are read without a JSON tree; these bodies probe where the
    // direct reader could differ from the JSON reader.
    QTest::newRow("plain") << QByteArray(R"([{"num":"1","name":"a","series_id":5}])");
    QTest::newRow("escapes") << QByteArray(R"([{"name":"q\"b\\s\/\b\f\n\r\t\u00e9\u4e2d"}])");
    QTest::newRow("surrogate pair") << QByteArray(R"([{"name":"\ud83d\ude00 x"}])");
    QTest::newRow("lone surrogate") << QByteArray(R"([{"name":"\ud800"}])");
    QTest::newRow("utf-8 text") << QByteArray("[{\"name\":\"M\xc3\xbcnchen \xe2\x82\xac\"}]");
    // The values sit at the edges of the number types: 2147483648 is one more than a 32-bit int
    // holds, 9223372036854775807 is the largest 64-bit int, and the number before it is beyond
    // that. Whole numbers written as 1.0 and 1e2 are included too.
    QTest::newRow("numbers") << QByteArray(R"([{"num":1.0,"series_id":1e2,"rating":-0.5,"episode_run_time":2147483648,
        "category_ids":[12345678901234567890,9223372036854775807,1.5e300,-0,0.0]}])");
    QTest::newRow("lenient number forms") << QByteArray(R"([{"num":1.,"rating":.5}])");
    QTest::newRow("negative zero fraction") << QByteArray(R"([{"num":-0.0}])");
    QTest::newRow("underflow") << QByteArray(R"([{"rating":1e-400}])");
    QTest::newRow("denormal") << QByteArray(R"([{"rating":1e-310}])");
    // The expected result is not written down for this row or the others; what counts is that both
    // readings pick the same one of the two names.
    QTest::newRow("duplicate keys") << QByteArray(R"([{"name":"first","num":1,"name":"last"}])");
    QTest::newRow("nested values") << QByteArray(R"([{"name":{"a":[1]},"backdrop_path":[["x"],"y"],"num":[1,{}]}])");
    QTest::newRow("scalar arrays") << QByteArray(R"([{"backdrop_path":[null,"a",1,true],"category_ids":["1",2.5,"x"]}])");
    QTest::newRow("aliases") << QByteArray(R"([{"release_date":2020,"releaseDate":"2020","releasedate":"2021-01-01"}])");
    QTest::newRow("elements") << QByteArray(R"([null,7,"x",[1,2],{},true,{"num":"2"}])");
    QTest::newRow("escaped byte-order mark") << QByteArray(R"([{"name":"\ufeffa"}])");
    // The literal is split because a hex escape in C++ runs on over following hex digits, and the
    // letter a would be taken as part of \xBF.
    QTest::newRow("byte-order mark before an escape") << QByteArray("[{\"name\":\"\xEF\xBB\xBF" "a\\n\"}]");
    // Found by fuzzing: an item's path counts the objects only.
    QTest::newRow("item paths after junk elements") << QByteArray(R"([null,7,{},"x",{"num":"y"}])");
    // Found by fuzzing: the list's own warnings come before those of its items.
    QTest::newRow("junk elements after a bad item")
        << QByteArray(R"([{"nay_ids":[1,[2]],"name":{"x":1}, "cast":"dup"}, null, 7, "x", [1]])");
    QTest::newRow("white space") << QByteArray(" \r\n\t[ {\"num\" :\t1 } ,\n{ } ]\n ");
    QTest::newRow("control character") << QByteArray("[{\"name\":\"a\tb\"}]");
    QTest::newRow("escaped key") << QByteArray(R"([{"n\u0061me":"x"}])");
    // A key ends at the last quote before the colon and is checked for escapes eight bytes at a time.
    QTest::newRow("keys around the colon") << QByteArray("[{\"\":1,\"name\" \n: \"a\",\"num\"\t:\t2,\"plot\":\":\"}]");
    QTest::newRow("long escaped key") << QByteArray(R"([{"episode_run\u005ftime":5,"name":"x"}])");
    QTest::newRow("key ending in a backslash") << QByteArray(R"([{"name\\":1,"num":2}])");
    QTest::newRow("empty") << QByteArray("[]");
    QTest::newRow("trailing comma") << QByteArray("[{},]");
    QTest::newRow("garbage after") << QByteArray("[{}] x");
    QTest::newRow("leading zero") << QByteArray(R"([{"num":01}])");
    QTest::newRow("truncated") << QByteArray(R"([{"num":1)");
    // Texts of digits are read without making a string first.
    QTest::newRow("number texts") << QByteArray(R"([{"num":"007","series_id":"-12","episode_run_time":"99999999999"},
        {"num":" 12 ","series_id":"+5","episode_run_time":"1e3","rating":"12.50","rating_5based":"-"},
        {"num":"n/a","series_id":"12.5","episode_run_time":"-0","rating":"007.5","rating_5based":"0.25"},
        {"num":"nan","series_id":"inf","rating":"1.","rating_5based":".5","category_ids":["3","-4","x","2147483648"]},
        {"num":"٣","rating":"1.2.3","rating_5based":"--","category_id":"-","episode_run_time":""}])");
    // Covers ten-digit seconds and thirteen-digit milliseconds sent as texts, with a minus sign, a
    // leading blank and an ordinary date among them.
    QTest::newRow("epoch texts") << QByteArray(R"([{"last_modified":"1700000000","release_date":"1700000000000"},
        {"last_modified":"-1700000000","release_date":"170000000"},{"last_modified":"9999999999999"},
        {"last_modified":" 1700000000","release_date":"2020-01-02"}])");
    QTest::newRow("texts read in place") << QByteArray(R"([{"name":"a"","plot":"\","cast":"" , "genre":"x"  }])");
    QTest::newRow("deep nesting") << QByteArray("[{\"name\":" + QByteArray(300, '[') + QByteArray(300, ']') + "}]");

    // Past the direct reader's window (4 MiB of items), so it reads them in
    // parts: brackets, commas and quotes inside texts must not split an item,
    // and short texts repeated item after item must not carry across parts.
    QByteArray many("[");
    // Nine MiB is more than two windows, so there is a middle part as well as a first and a last
    // one. The plot length varies from 900 to 949, which keeps the items from being equally long.
    for (int i = 0; many.size() < 9 * 1024 * 1024; ++i) {
        // The comma goes before an item and not after it, so the list can be closed with a plain
        // bracket and stays valid.
        if (i > 0)
            many += ",\n";
        many += "{\"num\":" + QByteArray::number(i) + ",\"name\":\"n" + QByteArray::number(i % 13)
                + "\",\"plot\":\"" + QByteArray(900 + i % 50, 'p') + " ],}{[ \\\" \\\\\",\"genre\":\"g"
                + QByteArray::number(i % 7) + "\",\"backdrop_path\":[\"]\",\"a,b\"],\"cast\":{\"x\":[1,{\"y\":\"}\"}]}}";
    }
    QTest::newRow("list past a window") << many + "]";
    // One item of 5 MiB exceeds the 4 MiB window by itself, so the reader has to get past a window
    // with no item end in it.
    const QByteArray huge = "{\"name\":\"" + QByteArray(5 * 1024 * 1024, 'h') + "\"}";
    QTest::newRow("an item larger than a window") << "[" + huge + ",{\"num\":\"2\"}]";
    // In this row and the next four the fault comes after the huge item. The outcome must still be
    // that of a body that can't be read, not a list made of the items before the fault.
    QTest::newRow("trailing comma after a window") << "[" + huge + ",]";
    QTest::newRow("trailing comma after a window and blanks") << "[" + huge + ", \n ]";
    QTest::newRow("empty item after a window") << "[" + huge + ",,{}]";
    QTest::newRow("garbage after a list past a window") << "[" + huge + ",{}] x";
    QTest::newRow("truncated past a window") << "[" + huge + ",{\"num\":1";
}

void TstDecoders::directListReadingMatchesTree()
{
    QFETCH(QByteArray, body);

    // A byte-order mark, which the JSON reader skips, sends the body down the tree path.
    QTest::failOnWarning(QRegularExpression(u"replaced"_s));
    {
        QJsonParseError error;
        (void)QJsonDocument::fromJson(body, &error);
        // The JSON reader decides beforehand whether the body is valid, because the messages must
        // be announced before the decoders run. An invalid body is decoded four times before the
        // early return below, and each time logs one failure; a missing message fails the row.
        if (error.error != QJsonParseError::NoError) {
            for (int i = 0; i < 4; ++i) // lenient and strict, direct and tree
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^json decode failed"_s));
        }
    }
    const auto direct = decodeSeriesList(body, {});
    const auto tree = decodeSeriesList("\xEF\xBB\xBF" + body, {});
    // For an invalid body the warning count, code and message must agree and both strict readings
    // must throw. There are no records to compare, so the row ends here.
    if (!tree.warnings.isEmpty() && tree.warnings.first().code == u"invalid_json") {
        QCOMPARE(direct.warnings.size(), tree.warnings.size());
        QCOMPARE(direct.warnings.first().code, u"invalid_json"_s);
        QCOMPARE(direct.warnings.first().message, tree.warnings.first().message);
        QVERIFY_THROWS_EXCEPTION(ParseError, (void)decodeSeriesList(body, strict()));
        QVERIFY_THROWS_EXCEPTION(ParseError, (void)decodeSeriesList("\xEF\xBB\xBF" + body, strict()));
        return;
    }
    QCOMPARE(seriesListText(direct), seriesListText(tree));
    // With room left in its buffer the body is read in place, not copied.
    QByteArray roomy;
    // The room is reserved first so that append fills this buffer and leaves at least 64 spare
    // bytes behind the body. Assigning the body instead would share its buffer, with whatever room
    // that has.
    roomy.reserve(body.size() + 64);
    roomy.append(body);
    QCOMPARE(seriesListText(decodeSeriesList(roomy, {})), seriesListText(tree));

    // Strict mode stops at the same first warning either way.
    QString directError;
    QString treeError;
    try {
        (void)decodeSeriesList(body, strict());
    } catch (const ParseError &e) {
        directError = e.warning().code + e.warning().path;
    }
    try {
        (void)decodeSeriesList("\xEF\xBB\xBF" + body, strict());
    } catch (const ParseError &e) {
        treeError = e.warning().code + e.warning().path;
    }
    QCOMPARE(directError, treeError);
}

// Runs with a core application and needs no display. The moc output has to be included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TstDecoders)
#include "tst_decoders.moc"

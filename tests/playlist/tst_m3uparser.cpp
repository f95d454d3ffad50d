/*
 * Feeds small M3U texts, and a few fixture files, to playlist::parse and playlist::parseAttributes
 * and compares the resulting channels, header attributes and warnings. Most checks come in pairs:
 * a slot ending in _data fills a table, and the slot with the same base name runs once per row,
 * which Qt Test arranges from the names alone. Each test parses its own text and shares no state
 * with the others. The fixture test is skipped when its folder is absent, so the inline rows carry
 * the rules by themselves.
 */
#include "playlist/m3uparser.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;
using playlist::Channel;
using playlist::Playlist;

namespace {

QString publicFixture(const QString &name)
{
    // The macro has to expand to a string literal, since it is joined to the folder name at
    // compile time.
    return QStringLiteral(ORVANTO_PUBLIC_FIXTURES "/ipytv-m3u/") + name;
}

Playlist parseFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives a default Playlist, so the failure appears in the caller's checks
    // on ok and the entry count.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return playlist::parse(QString::fromUtf8(file.readAll()));
}

// Falls back to a default Channel unless there is exactly one entry, so a wrong count shows up as
// a field mismatch instead of a call to first() on an empty list.
Channel only(const Playlist &p)
{
    return p.entries.size() == 1 ? p.entries.first() : Channel();
}

} // namespace

class TstM3uParser : public QObject {
    Q_OBJECT

private slots:
    void hardCases_data();
    void hardCases();
    void options();
    void durations_data();
    void durations();
    void kinds_data();
    void kinds();
    void structureWarnings_data();
    void structureWarnings();
    void headerAttributes();
    void publicPlaylists();
};

// One entry per row: the document, then the fields it must yield.
void TstM3uParser::hardCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("tvgId");
    // Only the number of warnings is held here; their texts and order are checked by
    // structureWarnings.
    QTest::addColumn<int>("warnings");

    // A mark at the very start is dropped, so the header still counts and no warning appears. On a
    // later line it is kept, as a row of structureWarnings shows.
    QTest::newRow("byte-order mark") << u"\uFEFF#EXTM3U\n#EXTINF:-1,One\nhttp://h/1.ts\n"_s
                                     << u"One"_s << u"http://h/1.ts"_s << QString() << QString() << 0;
    QTest::newRow("CRLF") << u"#EXTM3U\r\n#EXTINF:-1 group-title=\"G\",One\r\nhttp://h/1.ts\r\n"_s
                          << u"One"_s << u"http://h/1.ts"_s << u"G"_s << QString() << 0;
    // The name starts after the first comma outside quotes, so the one in "News, Sport" stays part
    // of the group.
    QTest::newRow("comma inside quotes")
        << u"#EXTM3U\n#EXTINF:-1 tvg-id=\"a.b\" group-title=\"News, Sport\",Channel One\nhttp://h/1\n"_s
        << u"Channel One"_s << u"http://h/1"_s << u"News, Sport"_s << u"a.b"_s << 0;
    QTest::newRow("logo with commas")
        << u"#EXTM3U\n#EXTINF:-1 tvg-logo=\"http://i/V1_CR4,0,182,268_.jpg\",Vacanze 83\nhttp://h/2\n"_s
        << u"Vacanze 83"_s << u"http://h/2"_s << QString() << QString() << 0;
    // Attribute keys match in either case, so TVG-ID fills tvgId. A value without quotes ends at
    // the next blank or at the comma before the name.
    QTest::newRow("unquoted attributes")
        << u"#EXTM3U\n#EXTINF:-1 TVG-ID=x.y group-title=Kids,Cartoons\nhttp://h/3\n"_s
        << u"Cartoons"_s << u"http://h/3"_s << u"Kids"_s << u"x.y"_s << 0;
    // With no closing quote the comma counts as quoted too: the group takes the rest of the line,
    // "Open,Name", and the name stays empty. The entry still gets its address and no warning is
    // raised.
    QTest::newRow("unterminated quote") << u"#EXTM3U\n#EXTINF:-1 group-title=\"Open,Name\nhttp://h/4\n"_s
                                        << QString() << u"http://h/4"_s << u"Open,Name"_s << QString() << 0;
    // The blanks around " Films " are trimmed off.
    QTest::newRow("EXTGRP fills a missing group")
        << u"#EXTM3U\n#EXTINF:-1,Five\n#EXTGRP: Films \nhttp://h/5\n"_s
        << u"Five"_s << u"http://h/5"_s << u"Films"_s << QString() << 0;
    // The entry's own group-title wins even though #EXTGRP comes after it.
    QTest::newRow("EXTGRP loses to group-title")
        << u"#EXTM3U\n#EXTINF:-1 group-title=\"Own\",Six\n#EXTGRP:Other\nhttp://h/6\n"_s
        << u"Six"_s << u"http://h/6"_s << u"Own"_s << QString() << 0;
    // #EXTGRP applies to the #EXTINF already waiting for its address; it is not carried forward to
    // the next one.
    QTest::newRow("EXTGRP before EXTINF is lost")
        << u"#EXTM3U\n#EXTGRP:Lost\n#EXTINF:-1,Seven\nhttp://h/7\n"_s
        << u"Seven"_s << u"http://h/7"_s << QString() << QString() << 0;
    // The second #EXTINF replaces the one still waiting for an address, which costs one warning
    // and leaves a single entry.
    QTest::newRow("EXTINF without address, then one with")
        << u"#EXTM3U\n#EXTINF:-1,Dropped\n#EXTINF:-1,Kept\nhttp://h/8\n"_s
        << u"Kept"_s << u"http://h/8"_s << QString() << QString() << 1;
    // 9 + 2200 + 3 = 2212 characters, all of which must come back unshortened.
    const QString longUrl = u"http://h/"_s + QString(2200, u'a') + u".ts"_s;
    QTest::newRow("address over 2100 characters")
        << u"#EXTM3U\n#EXTINF:-1,Long\n"_s + longUrl + u"\n"_s << u"Long"_s << longUrl << QString()
        << QString() << 0;
    // The address ends at the pipe, and the brackets and colons of the host pass through
    // untouched.
    QTest::newRow("bracketed IPv6 host")
        << u"#EXTM3U\n#EXTINF:-1,Six\nhttp://[2001:db8::1]:8080/live/u/p/1.ts|User-Agent=A\n"_s
        << u"Six"_s << u"http://[2001:db8::1]:8080/live/u/p/1.ts"_s << QString() << QString() << 0;
    QTest::newRow("non-ASCII names")
        << u"#EXTM3U\n#EXTINF:-1 group-title=\"Ελληνικά\",SANTUÁRIO DE FÁTIMA 東京\nhttp://h/9\n"_s
        << u"SANTUÁRIO DE FÁTIMA 東京"_s << u"http://h/9"_s << u"Ελληνικά"_s << QString() << 0;
    // Once the name has begun, quotes and further commas are plain text.
    QTest::newRow("name with quotes after the comma")
        << u"#EXTM3U\n#EXTINF:-1,The \"Best\", Ever\nhttp://h/10\n"_s
        << u"The \"Best\", Ever"_s << u"http://h/10"_s << QString() << QString() << 0;
}

void TstM3uParser::hardCases()
{
    QFETCH(QString, text);
    const Playlist p = playlist::parse(text);
    QVERIFY(p.ok);
    // Must come before first(), which may not be called on an empty list; a failed QCOMPARE leaves
    // the test function here.
    QCOMPARE(p.entries.size(), 1);
    const Channel c = p.entries.first();
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QString, group);
    QFETCH(QString, tvgId);
    QCOMPARE(c.name, name);
    QCOMPARE(c.url, url);
    QCOMPARE(c.groupTitle, group);
    QCOMPARE(c.tvgId, tvgId);
    // The cast is needed because QTEST compares with the column's own type, which is int, while
    // size() returns qsizetype.
    QTEST(int(p.warnings.size()), "warnings");
    // Each row must end up classified, including those whose address gives no hint of its kind.
    QVERIFY(c.kind != Channel::Unknown);
}

// Places options before the first #EXTINF, between #EXTINF and address, on the address line and
// after the address. An option that follows an address must not alter the finished entry: the
// first keeps "Foo Bar" despite AfterEntry, and the second ends with its own value, "VLC".
void TstM3uParser::options()
{
    // Address options are percent-decoded; #EXTVLCOPT values are taken as written.
    const Playlist p = playlist::parse(
        u"#EXTM3U\n"
        "#EXTVLCOPT:http-user-agent=Ignored\n"
        "#EXTINF:-1 custom-attr=\"v\",One\n"
        "#EXTVLCOPT:network-caching=1000\n"
        "#EXTVLCOPT:http-referrer= r with spaces \n"
        "#KODIPROP:inputstream.adaptive.license_type=com.widevine.alpha\n"
        "#KODIPROP:Mixed.Case=a=b\n"
        "addr|User-Agent=Foo%20Bar&Referer=r&&X-Test=1&http-origin=o&=skip&Cookie=c%3D1\n"
        "#EXTVLCOPT:http-user-agent=AfterEntry\n"
        "#EXTINF:-1,Two\n"
        "#EXTVLCOPT:http-user-agent=VLC\n"
        "http://h/2.ts\n"_s);
    QVERIFY(p.ok);
    QCOMPARE(p.entries.size(), 2);
    const Channel one = p.entries.at(0);
    // Whatever stands before the pipe is the address, even without a scheme.
    QCOMPARE(one.url, u"addr"_s);
    QCOMPARE(one.httpUserAgent, u"Foo Bar"_s);
    QCOMPARE(one.httpReferrer, u"r"_s); // the address option came later and wins
    // Decoding turns c%3D1 into c=1, so an encoded equals sign ends up inside the value.
    QCOMPARE(one.httpCookie, u"c=1"_s);
    QCOMPARE(one.httpHeaders.value(u"x-test"_s), u"1"_s);
    // The http- prefix is dropped for http-origin, while network-caching, which has no such
    // prefix, keeps its whole name.
    QCOMPARE(one.httpHeaders.value(u"origin"_s), u"o"_s);
    QCOMPARE(one.httpHeaders.value(u"network-caching"_s), u"1000"_s);
    // X-Test, origin and network-caching make three. User agent, referrer and cookie go to fields
    // of their own, and neither the empty piece in "&&" nor "=skip", which has no key, adds a
    // header.
    QCOMPARE(one.httpHeaders.size(), 3);
    // An attribute without a field of its own is kept in extras.
    QCOMPARE(one.extras.value(u"custom-attr"_s), u"v"_s);
    QCOMPARE(one.kodiProps.value(u"inputstream.adaptive.license_type"_s), u"com.widevine.alpha"_s);
    // Unlike header names, these keys keep their case, and only the first equals sign separates
    // key from value.
    QCOMPARE(one.kodiProps.value(u"Mixed.Case"_s), u"a=b"_s);
    QCOMPARE(p.entries.at(1).httpUserAgent, u"VLC"_s);

    // An #EXTVLCOPT value keeps its blanks; the key is trimmed.
    const Channel spaced =
        only(playlist::parse(u"#EXTM3U\n#EXTINF:-1,S\n#EXTVLCOPT: http-referrer = r \nhttp://h/s\n"_s));
    QCOMPARE(spaced.httpReferrer, u" r"_s); // the line itself is trimmed at its end
}

// Each text is what follows "#EXTINF:". A duration of -1 stands for no usable number, whereas 0 is
// a value in its own right.
void TstM3uParser::durations_data()
{
    QTest::addColumn<QString>("extinf");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("name");

    QTest::newRow("zero") << u"0,Title"_s << 0.0 << u"Title"_s;
    QTest::newRow("word") << u"abc,Title"_s << -1.0 << u"Title"_s;
    QTest::newRow("empty") << u",Title"_s << -1.0 << u"Title"_s;
    // Leading blanks are skipped and the number ends at the next blank, so 3600.5 is read and the
    // attribute does not disturb it.
    QTest::newRow("seconds and attributes") << u"  3600.5 tvg-id=\"x\",Title"_s << 3600.5 << u"Title"_s;
    QTest::newRow("not finite") << u"inf,Title"_s << -1.0 << u"Title"_s;
    // Without a comma there is no name, though the entry itself survives.
    QTest::newRow("no comma") << u"-1 tvg-name=\"A\""_s << -1.0 << QString();
}

void TstM3uParser::durations()
{
    QFETCH(QString, extinf);
    const Channel c = only(playlist::parse(u"#EXTM3U\n#EXTINF:"_s + extinf + u"\nhttp://h/1\n"_s));
    QTEST(c.duration, "duration");
    QTEST(c.name, "name");
}

// The kind column uses 1 for live streams and for addresses without a hint, 2 for films, 3 for
// series and 4 for radio. Season and episode stay 0 unless they are read from the name. Several
// rows carry two conflicting hints to fix which one wins.
void TstM3uParser::kinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("season");
    QTest::addColumn<int>("episode");

    // The marker in the name beats the film-like .mp4 ending, and leading zeros are dropped:
    // S01E02 gives 1 and 2.
    QTest::newRow("S01E02") << u"Show S01E02"_s << QString() << u"http://h/x.mp4"_s << 3 << 1 << 2;
    QTest::newRow("s1 e2") << u"Show s1 e2"_s << QString() << u"http://h/x"_s << 3 << 1 << 2;
    QTest::newRow("S1E2") << u"Show S1E2"_s << QString() << u"http://h/x"_s << 3 << 1 << 2;
    // The marker must start a word. Here it follows a letter, so it is ignored and the .mkv ending
    // decides: kind 2, no season.
    QTest::newRow("no word boundary") << u"ShowS01E02"_s << QString() << u"http://h/x.mkv"_s << 2 << 0 << 0;
    // A radio group outranks both the episode marker and the .m3u8 ending, and season and episode
    // are then left at 0.
    QTest::newRow("radyo wins") << u"Show S01E02"_s << u"Radyo Türkiye"_s << u"http://h/x.m3u8"_s << 4 << 0 << 0;
    QTest::newRow("RADIO group") << u"R"_s << u"Web RADIO"_s << u"http://h/x"_s << 4 << 0 << 0;
    QTest::newRow("m3u8") << u"A"_s << QString() << u"http://h/x.M3U8"_s << 1 << 0 << 0;
    // The hint may also stand in the query; the path here has no file ending.
    QTest::newRow("mpegts") << u"A"_s << QString() << u"http://h/x?type=mpegts"_s << 1 << 0 << 0;
    // The /live/ folder is stronger than the file ending, which would suggest a film.
    QTest::newRow("live path beats mp4") << u"A"_s << QString() << u"http://h/live/u/p/1.mp4"_s << 1 << 0 << 0;
    QTest::newRow("movie path") << u"A"_s << QString() << u"http://h/movie/u/p/1"_s << 2 << 0 << 0;
    QTest::newRow("avi") << u"A"_s << QString() << u"http://h/a.avi"_s << 2 << 0 << 0;
    // The path is enough for a series, but without a marker in the name the numbers stay 0.
    QTest::newRow("series path") << u"A"_s << QString() << u"http://h/series/u/p/7"_s << 3 << 0 << 0;
    QTest::newRow("anything else") << u"A"_s << QString() << u"rtmp://h/app"_s << 1 << 0 << 0;
}

void TstM3uParser::kinds()
{
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(QString, url);
    // An empty group leaves the attribute out altogether, so those rows test an entry without
    // group-title, not one with an empty value.
    const QString attrs = group.isEmpty() ? QString() : u" group-title=\"%1\""_s.arg(group);
    // The arg() overload with several strings replaces all markers in one pass, so a percent sign
    // and digit inside a name or address would not be replaced again.
    const Channel c = only(playlist::parse(u"#EXTM3U\n#EXTINF:-1%1,%2\n%3\n"_s.arg(attrs, name, url)));
    QTEST(c.kind, "kind");
    QTEST(c.seasonNumber, "season");
    QTEST(c.episodeNumber, "episode");
}

// Rows give the whole warning list in order. Line numbers in the texts start at 1 and count blank
// lines.
void TstM3uParser::structureWarnings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<int>("skipped"); // entries dropped for want of an address

    QTest::newRow("addresses only")
        << u"http://h/1\nhttp://h/2\n"_s << false << 0
        << QStringList{u"URL without preceding #EXTINF at line 1"_s, u"URL without preceding #EXTINF at line 2"_s} << 0;
    // A leading # line makes the result ok although no entry comes out, and it brings the header
    // warning; bare addresses, as in the row before, get neither.
    QTest::newRow("addresses under a comment")
        << u"# my list\nhttp://h/1\n"_s << true << 0
        << QStringList{u"Missing #EXTM3U header"_s, u"URL without preceding #EXTINF at line 2"_s} << 0;
    // The last address has no line break after it and must still complete entry B.
    QTest::newRow("no header, entries")
        << u"#EXTINF:-1,A\nhttp://h/1\n#EXTINF:-1,B\nhttp://h/2"_s << true << 2
        << QStringList{u"Missing #EXTM3U header"_s} << 0;
    QTest::newRow("two EXTINF in a row, blank lines count")
        << u"#EXTM3U\n\n#EXTINF:-1,A\n\n#EXTINF:-1,B\nhttp://h/2\n"_s << true << 1
        << QStringList{u"EXTINF without URL at line 5"_s} << 1;
    // An entry still waiting when the text ends is counted as skipped, and its warning carries no
    // line number.
    QTest::newRow("dangling at end") << u"#EXTM3U\n#EXTINF:-1,A\nhttp://h/1\n#EXTINF:-1,B\n"_s << true << 1
                                     << QStringList{u"Dangling #EXTINF with no URL at end of file"_s} << 1;
    QTest::newRow("header only") << u"#EXTM3U\n"_s << true << 0 << QStringList() << 0;
    // Empty text gives no warning; only ok and the error text tell that it failed.
    QTest::newRow("empty text") << QString() << false << 0 << QStringList() << 0;
    // A line that does not start with # is taken for an address, which is why a web page yields
    // this warning.
    QTest::newRow("HTML error page") << u"<html><body>403 Forbidden</body></html>"_s << false << 0
                                     << QStringList{u"URL without preceding #EXTINF at line 1"_s} << 0;
    QTest::newRow("JSON answer") << u"{\"user_info\":{\"auth\":0}}"_s << false << 0
                                 << QStringList{u"URL without preceding #EXTINF at line 1"_s} << 0;
    // With the mark in front, the second line no longer starts with # and is read as an address.
    // The real address after it then has no #EXTINF either, hence two warnings.
    QTest::newRow("byte-order mark on a later line is kept")
        << u"#EXTM3U\n\uFEFF#EXTINF:-1,A\nhttp://h/1\n"_s << true << 0
        << QStringList{u"URL without preceding #EXTINF at line 2"_s, u"URL without preceding #EXTINF at line 3"_s} << 0;
}

void TstM3uParser::structureWarnings()
{
    QFETCH(QString, text);
    const Playlist p = playlist::parse(text);
    QTEST(p.ok, "ok");
    QTEST(int(p.entries.size()), "entries");
    QTEST(p.warnings, "warnings");
    QTEST(p.skippedEntries, "skipped");
    // The error text is set exactly when ok is false; warnings alone never set it in these rows.
    QCOMPARE(p.error.isEmpty(), p.ok);
    if (!p.ok)
        QCOMPARE(p.error, u"Not a valid M3U playlist (no #EXTM3U or entries)"_s);
}

void TstM3uParser::headerAttributes()
{
    const Playlist p = playlist::parse(
        u"#EXTM3U x-tvg-url=\"http://g/a.xml,http://g/b.xml\" URL-TVG=u refresh=3600\n#EXTM3U tvg-shift=1\n"_s);
    // The attributes of the two lines are not merged: a size of 1 shows that x-tvg-url, url-tvg
    // and refresh are gone.
    QCOMPARE(p.headerAttributes.size(), 1); // a later header line replaces the earlier one
    QCOMPARE(p.headerAttributes.value(u"tvg-shift"_s), u"1"_s);
    const QHash<QString, QString> attrs =
        playlist::parseAttributes(u"x-tvg-url=\"http://g/a.xml,http://g/b.xml\" URL-TVG=u bare k= =v"_s);
    QCOMPARE(attrs.value(u"x-tvg-url"_s), u"http://g/a.xml,http://g/b.xml"_s);
    QCOMPARE(attrs.value(u"url-tvg"_s), u"u"_s);
    QCOMPARE(attrs.value(u"k"_s), QString(u""_s));
    // value() returns an empty string for an absent key as well, so only contains() proves that
    // "k=" was stored.
    QVERIFY(attrs.contains(u"k"_s));
    QVERIFY(!attrs.contains(u"bare"_s));
    QCOMPARE(attrs.size(), 3); // "=v" has no key
}

void TstM3uParser::publicPlaylists()
{
    // QSKIP leaves the function and reports the test as skipped, so a checkout without the
    // fixtures does not fail.
    if (!QDir(QStringLiteral(ORVANTO_PUBLIC_FIXTURES "/ipytv-m3u")).exists())
        QSKIP("public fixtures not present");

    const Playlist plain = parseFile(publicFixture(u"m3u8.m3u"_s));
    QVERIFY(plain.ok);
    QCOMPARE(plain.entries.size(), 4);
    QVERIFY(plain.warnings.isEmpty());
    QCOMPARE(plain.entries.at(0).name, u"CA: HBO"_s);
    QCOMPARE(plain.entries.at(3).name, u"SANTUÁRIO DE FÁTIMA"_s);
    QCOMPARE(plain.entries.at(3).url, u"http://myown.link.com:8000/localchannels/jack53ls83j/601"_s);

    const Playlist plus = parseFile(publicFixture(u"m3u_plus.m3u"_s));
    QVERIFY(plus.ok);
    QCOMPARE(plus.headerAttributes.value(u"x-tvg-url"_s), u"http://myown.link:80/luke/220311/22311"_s);
    QCOMPARE(plus.entries.size(), 4);
    QCOMPARE(plus.entries.at(0).tvgLogo, u"https://static.epg.best/it/RaiUno.it.png"_s);
    QCOMPARE(plus.entries.at(0).groupTitle, u"RAI"_s);
    QCOMPARE(plus.entries.at(1).httpUserAgent,
             u"Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:76.0) Gecko/20100101 Firefox/76.0"_s);
    // The shift stays text, with its sign and fraction as written.
    QCOMPARE(plus.entries.at(2).tvgShift, u"-0.5"_s);
    QCOMPARE(plus.entries.at(3).tvgId, u"-10.5"_s);
    QCOMPARE(plus.entries.at(3).name, u"----I N T R A T T E N I M E N T O----"_s);

    const Playlist logos = parseFile(publicFixture(u"m3u_plus_unencoded_logo.m3u"_s));
    QVERIFY(logos.ok);
    QCOMPARE(logos.entries.size(), 4);
    // If a comma inside a logo address were taken for the separator, the name would begin with a
    // piece of that address.
    const QStringList names{u"Vacanze 83"_s, u"Vacanze 90"_s, u"Vacanze 91"_s, u"Vacanze 95"_s};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(logos.entries.at(i).name, names.at(i));
    QCOMPARE(logos.entries.at(0).tvgLogo,
             u"https://some.image.service.com/images/V1_UY268_CR4,0,182,268_AL_.jpg"_s);
    // Attribute values are not percent-decoded, unlike the options behind an address: %2C stays
    // %2C.
    QCOMPARE(logos.entries.at(1).tvgLogo, u"https://some.image.service.com/images/%2C,%2C,%2C.png"_s);
}

QTEST_GUILESS_MAIN(TstM3uParser)
#include "tst_m3uparser.moc"

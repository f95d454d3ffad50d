// The detail pages' formatters, the trailer filter, the inline player's size
// and the sleep timer menu's first value: pure functions, tables of cases.
#include "ovui/detail/detailformat.h"
#include "ovui/detail/detailpage.h"
#include "ovui/detail/trailerfilter.h"
#include "ovui/dialogs/sleeptimermenu.h"
#include "ovui/dialogs/trailerwindow.h"
#include "support/logcapture.h"
#include "support/testenv.h"
#include "xtreamcodes/records.h"

#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;

// Every formatter is a free or static function, so no widget is made. The table tests run once per
// row of their _data function, with the row name telling which rule broke.
class TstDetailFormat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_env = std::make_unique<TestEnv>(); }
    void runtimeLabel_data();
    void runtimeLabel();
    void seasonAndEpisodeLabels();
    void episodeMetaLine_data();
    void episodeMetaLine();
    void trailerFilter_data();
    void trailerFilter();
    void trailerFilterReadsHostsSetting();
    void trailerAddresses_data();
    void trailerAddresses();
    void inlinePlayerSize_data();
    void inlinePlayerSize();
    void sleepMenuStartsFromRemaining_data();
    void sleepMenuStartsFromRemaining();

private:
    // Made in initTestCase() and kept until the test object is destroyed, so all cases run inside
    // it.
    std::unique_ptr<TestEnv> m_env;
};

void TstDetailFormat::runtimeLabel_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // 3900 s is one hour and 300 s, and the 5 minutes are padded to two digits after an hour part.
    QTest::newRow("hours pad minutes") << 3900 << u"1h 05m"_s;
    QTest::newRow("whole hours") << 7200 << u"2h 00m"_s;
    QTest::newRow("minutes only") << 2700 << u"45m"_s;
    // Whole minutes only: 59 s gives 0m, not an empty text. Runtimes of zero or less, further
    // down, give the empty text, so a caller can leave the label out.
    QTest::newRow("under a minute") << 59 << u"0m"_s;
    QTest::newRow("1h 52m") << 6720 << u"1h 52m"_s;
    QTest::newRow("zero") << 0 << QString();
    QTest::newRow("negative") << -5 << QString();
}

void TstDetailFormat::runtimeLabel()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(ovui::detail::runtimeLabel(seconds), text);
}

void TstDetailFormat::seasonAndEpisodeLabels()
{
    using namespace ovui::detail;
    // A name of blanks alone counts as no name and falls back to the number.
    QCOMPARE(seasonLabel(3, u"  "_s), u"Season 3"_s);
    QCOMPARE(seasonLabel(3, QString()), u"Season 3"_s);
    // A real name replaces the number altogether and loses its outer blanks.
    QCOMPARE(seasonLabel(2, u"  The Return "_s), u"The Return"_s);
    // Two digits are the minimum width, not a limit: 7 is padded to 07, and 123 keeps all three
    // digits.
    QCOMPARE(episodeBadgeLabel(7), u"E07"_s);
    QCOMPARE(episodeBadgeLabel(12), u"E12"_s);
    QCOMPARE(episodeBadgeLabel(123), u"E123"_s);
    QCOMPARE(episodeFallbackTitle(4), u"Episode 4"_s);
    QCOMPARE(episodeFallbackTitle(0), u"Episode 0"_s);
    QCOMPARE(untitledLabel(), u"Untitled"_s);
}

void TstDetailFormat::episodeMetaLine_data()
{
    // The markers in these columns mean that the test leaves the field unset, which differs from a
    // field that is present and 0; rows for 0 seconds and height 0 cover the latter.
    QTest::addColumn<int>("durationSecs"); // -1 absent
    QTest::addColumn<QString>("duration"); // null absent
    QTest::addColumn<int>("height");       // -1 absent
    QTest::addColumn<int>("year");         // 0 absent
    QTest::addColumn<int>("bitrate");      // -1 absent
    QTest::addColumn<QString>("line");
    // Two spaces on each side of the dot. It stands only between parts, so a line with a single
    // part has none.
    const QString dot = u"  \u00b7  "_s;
    // Minutes are rounded to the nearest: 89 / 60 is 1.48 and gives 1, 90 / 60 is exactly 1.5 and
    // gives 2.
    QTest::newRow("89 s rounds down") << 89 << QString() << -1 << 0 << -1 << u"1 min"_s;
    QTest::newRow("90 s rounds up") << 90 << QString() << -1 << 0 << -1 << u"2 min"_s;
    QTest::newRow("duration text kept") << -1 << u"00:42:10"_s << -1 << 0 << -1 << u"00:42:10"_s;
    // When both are present the number of seconds is used, 600 / 60 = 10, and the panel's own text
    // is ignored.
    QTest::newRow("seconds win over text") << 600 << u"00:42:10"_s << -1 << 0 << -1 << u"10 min"_s;
    // A duration of 0 seconds is treated as unknown, so the text gets its turn.
    QTest::newRow("zero seconds fall back to text") << 0 << u"00:42:10"_s << -1 << 0 << -1 << u"00:42:10"_s;
    QTest::newRow("2160") << -1 << QString() << 2160 << 0 << -1 << u"4K"_s;
    QTest::newRow("1080") << -1 << QString() << 1080 << 0 << -1 << u"1080p"_s;
    QTest::newRow("720") << -1 << QString() << 720 << 0 << -1 << u"720p"_s;
    // Heights between the named steps take a lower label: 576 is under 720 and reads 480p.
    QTest::newRow("576") << -1 << QString() << 576 << 0 << -1 << u"480p"_s;
    QTest::newRow("360") << -1 << QString() << 360 << 0 << -1 << u"360p"_s;
    QTest::newRow("height 0 adds nothing") << -1 << QString() << 0 << 0 << -1 << QString();
    QTest::newRow("bitrate only") << -1 << QString() << -1 << 0 << 4500 << u"4500 kbps"_s;
    QTest::newRow("nothing") << -1 << QString() << -1 << 0 << -1 << QString();
    // All parts at once fix the order: length (2520 / 60 = 42), picture height, year, bitrate.
    QTest::newRow("every part in order") << 2520 << QString() << 1080 << 2019 << 3200
                                         << (u"42 min"_s + dot + u"1080p"_s + dot + u"2019"_s + dot + u"3200 kbps"_s);
}

void TstDetailFormat::episodeMetaLine()
{
    QFETCH(int, durationSecs);
    QFETCH(QString, duration);
    QFETCH(int, height);
    QFETCH(int, year);
    QFETCH(int, bitrate);
    QFETCH(QString, line);
    // Starts with its optional fields unset; each block below fills one only when the row has a
    // value for it.
    xtreamcodes::Episode episode;
    if (durationSecs >= 0)
        episode.info.durationSecs = durationSecs;
    // isNull() rather than isEmpty(), so a row could still pass a present but empty duration.
    if (!duration.isNull())
        episode.info.duration = duration;
    if (height >= 0)
        episode.info.videoHeight = height;
    // Noon on the first of June lies far from both ends of the year, so no time zone shift can
    // change the year shown.
    if (year > 0)
        episode.info.releaseDate = QDateTime(QDate(year, 6, 1), QTime(12, 0), Qt::UTC);
    if (bitrate >= 0)
        episode.info.bitrate = bitrate;
    QCOMPARE(ovui::detail::episodeMetaLine(episode), line);
}

void TstDetailFormat::trailerFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("video id") << u"dQw4w9WgXcQ"_s << u"dQw4w9WgXcQ"_s;
    // Outer blanks are removed from the result, and both the underscore and the hyphen are valid
    // in an id.
    QTest::newRow("video id padded") << u"  a_b-C1234xY "_s << u"a_b-C1234xY"_s;
    // Ten characters instead of eleven; a bare id has to have the exact length.
    QTest::newRow("id one short") << u"dQw4w9WgXc"_s << QString();
    QTest::newRow("id with a quote") << u"dQw4w9'gXcQ"_s << QString();
    QTest::newRow("watch address") << u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s
                                   << u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s;
    QTest::newRow("short link") << u"https://youtu.be/dQw4w9WgXcQ"_s << u"https://youtu.be/dQw4w9WgXcQ"_s;
    // The host is compared without regard to case, but the address is handed back exactly as
    // written.
    QTest::newRow("host case") << u"https://WWW.YouTube.com/embed/x"_s << u"https://WWW.YouTube.com/embed/x"_s;
    QTest::newRow("plain http") << u"http://www.youtube.com/watch?v=dQw4w9WgXcQ"_s << QString();
    QTest::newRow("other host") << u"https://example.com/trailer.mp4"_s << QString();
    // The whole host has to match. Starting with an accepted name is not enough.
    QTest::newRow("look-alike host") << u"https://www.youtube.com.evil.test/watch?v=x"_s << QString();
    // In an address, what stands before the @ is user information; the host here is evil.test.
    QTest::newRow("user info") << u"https://www.youtube.com@evil.test/x"_s << QString();
    QTest::newRow("file") << u"file:///etc/passwd"_s << QString();
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << QString();
    QTest::newRow("data") << u"data:text/html,<b>x</b>"_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << u"   "_s << QString();
}

void TstDetailFormat::trailerFilter()
{
    QFETCH(QString, text);
    QFETCH(QString, accepted);
    // Starts capturing before the call, so the line the filter may write is caught.
    LogCapture log;
    QCOMPARE(ovui::detail::acceptedTrailer(text), accepted);
    // Refusals leave a line; an empty text is no refusal.
    const bool refused = accepted.isEmpty() && !text.trimmed().isEmpty();
    // Checked in both directions: a refusal must be logged, and an accepted or blank text must log
    // nothing.
    QCOMPARE(log.has("ui", u"trailer rejected"_s), refused);
}

void TstDetailFormat::trailerFilterReadsHostsSetting()
{
    // The given list replaces the built-in hosts instead of adding to them, so the second check
    // expects a YouTube address to be refused.
    const QStringList hosts{u"trailers.example"_s};
    QCOMPARE(ovui::detail::acceptedTrailer(u"https://trailers.example/a"_s, hosts), u"https://trailers.example/a"_s);
    QCOMPARE(ovui::detail::acceptedTrailer(u"https://www.youtube.com/watch?v=x"_s, hosts), QString());
}

void TstDetailFormat::trailerAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("browser");
    const QString watch = u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s;
    // All the accepted forms of one video end in the same watch address, whichever way it was
    // written.
    QTest::newRow("bare id") << u"dQw4w9WgXcQ"_s << u"dQw4w9WgXcQ"_s << watch;
    QTest::newRow("short link") << u"https://youtu.be/dQw4w9WgXcQ"_s << u"dQw4w9WgXcQ"_s << watch;
    QTest::newRow("embed") << u"https://www.youtube.com/embed/dQw4w9WgXcQ"_s << u"dQw4w9WgXcQ"_s << watch;
    QTest::newRow("shorts") << u"https://www.youtube.com/shorts/dQw4w9WgXcQ"_s << u"dQw4w9WgXcQ"_s << watch;
    QTest::newRow("watch") << watch << u"dQw4w9WgXcQ"_s << watch;
    QTest::newRow("no scheme") << u"www.youtube.com/watch?v=dQw4w9WgXcQ"_s << u"dQw4w9WgXcQ"_s << watch;
    // The host is known but holds no id, so the address itself is what the browser gets.
    QTest::newRow("watch without v") << u"https://www.youtube.com/watch"_s << QString()
                                     << u"https://www.youtube.com/watch"_s;
    QTest::newRow("other host, no scheme") << u"example.com/t.mp4"_s << QString() << u"https://example.com/t.mp4"_s;
    QTest::newRow("other host") << u"https://cdn.example/t.mp4"_s << QString() << u"https://cdn.example/t.mp4"_s;
    // The id is found by its key v, not by being first in the query, and the other parameters are
    // dropped.
    QTest::newRow("watch with more query") << u"https://m.youtube.com/watch?t=10&v=dQw4w9WgXcQ"_s << u"dQw4w9WgXcQ"_s
                                           << watch;
    // The blank rules it out as a bare id, so it is treated like an address without a scheme.
    QTest::newRow("bare text with a space is an address") << u"dQw4 w9WgXcQ"_s << QString()
                                                          << u"https://dQw4 w9WgXcQ"_s;
    // The id is returned raw but encoded in the address: a plain & would end the v value and begin
    // another parameter.
    QTest::newRow("odd id encoded in the watch address") << u"https://youtu.be/a b&c"_s << u"a b&c"_s
                                                         << u"https://www.youtube.com/watch?v=a%20b%26c"_s;
}

void TstDetailFormat::trailerAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, id);
    QFETCH(QString, browser);
    QCOMPARE(ovui::videoIdFromUrl(address), id);
    // Takes the id from the table, not the one just parsed, so each function is tested on its own.
    QCOMPARE(ovui::trailerBrowserUrl(address, id), browser);
}

void TstDetailFormat::inlinePlayerSize_data()
{
    QTest::addColumn<int>("hostWidth");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("panel"); // -1 no episode panel
    QTest::addColumn<QSize>("size");
    // At 16:9 a width of 1280 needs 720 px of height. Only 500 are free, so the width becomes 500
    // * 16 / 9 = 888, rounded down.
    QTest::newRow("wide host, short room") << 1280 << 500 << -1 << QSize(888, 500);
    // The width does not go below 320 even when the host is narrower, and 320 wide needs just the
    // 180 px there are.
    QTest::newRow("narrow host") << 200 << 180 << -1 << QSize(320, 180);
    QTest::newRow("room enough") << 640 << 800 << -1 << QSize(640, 360);
    // A room of 0 means unknown, not full, so the height follows from the width alone: 640 * 9 /
    // 16 = 360.
    QTest::newRow("no room known") << 640 << 0 << -1 << QSize(640, 360);
    // The width is taken from the real room, 90 * 16 / 9 = 160, and only the height is raised to
    // 180, so this case leaves 16:9.
    QTest::newRow("tiny room raised to 180") << 640 << 90 << -1 << QSize(160, 180);
    // The panel's height comes off the room first: 700 - 200 = 500, which gives the same size as
    // the first row.
    QTest::newRow("panel takes room") << 1280 << 700 << 200 << QSize(888, 500);
    QTest::newRow("panel leaves enough") << 640 << 900 << 100 << QSize(640, 360);
    // With no room left for the panel the step-3 size stays, not the full width.
    QTest::newRow("panel fills the room") << 1280 << 400 << 400 << QSize(711, 400);
    // Here the room less the panel is -200. It is handled like 0, keeping the size found for the
    // room without the panel: 400 * 16 / 9 = 711.
    QTest::newRow("panel taller than room") << 1280 << 400 << 600 << QSize(711, 400);
}

void TstDetailFormat::inlinePlayerSize()
{
    QFETCH(int, hostWidth);
    QFETCH(int, room);
    QFETCH(int, panel);
    QFETCH(QSize, size);
    QSize got = ovui::DetailPage::inlinePlayerSize(hostWidth, room);
    // The panel step works on the size from the first step, as it may have to hand that size back
    // unchanged.
    if (panel >= 0)
        got = ovui::DetailPage::inlinePlayerSizeWithPanel(got, hostWidth, room, panel);
    QCOMPARE(got, size);
}

void TstDetailFormat::sleepMenuStartsFromRemaining_data()
{
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("minutes");
    // The value is rounded up to a step of 5 minutes: 61 s is just over one minute and gives 5,
    // and 3720 s is 62 minutes and gives 65.
    QTest::newRow("61 s") << 61 << 5;
    QTest::newRow("1 h 2 min") << 3720 << 65;
    // 478 minutes and one second round up to 480, the largest value; the next row shows nine hours
    // held at the same 480.
    QTest::newRow("7 h 58 min 1 s") << (7 * 3600 + 58 * 60 + 1) << 480;
    QTest::newRow("past 8 h") << 9 * 3600 << 480;
    // 0 is not offered: with no time left the menu starts from the smallest step.
    QTest::newRow("nothing left") << 0 << 5;
}

void TstDetailFormat::sleepMenuStartsFromRemaining()
{
    QFETCH(int, remaining);
    QFETCH(int, minutes);
    // Called without an instance, so the starting value is tested without opening a menu.
    QCOMPARE(ovui::SleepTimerMenu::initialMinutes(remaining), minutes);
}

// Runs on a QCoreApplication without a GUI, so a case added here must not create a widget.
QTEST_GUILESS_MAIN(TstDetailFormat)
#include "tst_detailformat.moc"

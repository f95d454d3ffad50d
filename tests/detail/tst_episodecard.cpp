/*
 * Checks the episode card from outside: a test fills an Episode, builds a card from it and reads
 * back label texts, geometry, colours and click counts. Most tests go through the card() helper,
 * which lays the card out at a chosen width without showing it. Tests that need real events or
 * painting show the card first and wait until its window is exposed. Expected elided texts are
 * computed with the font metrics of the label under test, so they don't depend on the installed
 * fonts. Thumbnails come from a local HTTP server that is started once and shared by the whole
 * run.
 */
#include "ovui/detail/detailformat.h"
#include "ovui/detail/episodecard.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "seriesfixtures.h"
#include "support/httptestserver.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <memory>

// Test columns are stored as QVariants, so a type must be known to the meta-type system before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(xtreamcodes::EpisodeInfo)

using namespace orvanto::test;
using ovui::DetailEpisodeCard;

// Qt Test pairs a slot with its _data twin by name and runs the slot once for each row, with
// init() before each run.
class TestEpisodeCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void titleAndBadge_data();
    void titleAndBadge();
    void metaLine_data();
    void metaLine();
    void elisionFollowsWidth_data();
    void elisionFollowsWidth();
    void plotKeepsTwoLines_data();
    void plotKeepsTwoLines();
    void progressChipTakesTitleRoom();
    void thumbnailSource_data();
    void thumbnailSource();
    void clicksAreDebounced();
    void pressLeaveReleaseRunsNothing();
    void paintStates_data();
    void paintStates();
    void nowPlayingBars();

private:
    // The fallback is the image address handed to the card for an episode without a picture of its
    // own.
    std::unique_ptr<DetailEpisodeCard> card(const xtreamcodes::Episode &ep, int width = 600,
                                            const QString &fallback = {});

    WidgetTestEnv m_env;
    HttpTestServer m_images;
};

void TestEpisodeCard::initTestCase()
{
    // A failure here ends the run before the first test, so no test has to check the server again.
    QVERIFY(m_images.start());
    m_images.addRoute("GET", "/thumb.png", HttpResponse::ok(series::pngBytes(Qt::darkCyan), "image/png"));
}

void TestEpisodeCard::init()
{
    // The theme is global and paintStates() leaves it on the row's key, so it is put back before
    // each test and each row.
    theme::setThemeKey(QStringLiteral("light"));
}

// Builds a card without a parent, owned by the caller. Qt holds back the resize event of a hidden
// widget until it is shown, so resize() alone would leave the texts laid out for another width;
// relayoutForWidth() does that step at once.
std::unique_ptr<DetailEpisodeCard> TestEpisodeCard::card(const xtreamcodes::Episode &ep, int width,
                                                         const QString &fallback)
{
    auto c = std::make_unique<DetailEpisodeCard>(ep, fallback);
    c->resize(width, DetailEpisodeCard::kHeight);
    c->relayoutForWidth(width);
    return c;
}

void TestEpisodeCard::titleAndBadge_data()
{
    QTest::addColumn<std::optional<int>>("number");
    QTest::addColumn<std::optional<QString>>("title");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QString>("badge"); // empty: hidden
    QTest::newRow("number 3, no title") << std::optional<int>(3) << std::optional<QString>() << "Episode 3" << "E03";
    // Number 0 still gets a badge, but it is not good enough for a title: the card says
    // "Untitled", not "Episode 0".
    QTest::newRow("number 0, no title") << std::optional<int>(0) << std::optional<QString>() << "Untitled" << "E00";
    QTest::newRow("no number, no title") << std::optional<int>() << std::optional<QString>() << "Untitled" << "";
    // A title that is present but empty differs from a missing one: it stays empty and is not
    // replaced by "Episode 4".
    QTest::newRow("empty title kept") << std::optional<int>(4) << std::optional<QString>(QString()) << "" << "E04";
    QTest::newRow("titled, three digits") << std::optional<int>(123) << std::optional<QString>("Finale") << "Finale"
                                          << "E123";
    QTest::newRow("markup shown as text") << std::optional<int>(1) << std::optional<QString>("<b>Bold</b> move")
                                          << "<b>Bold</b> move" << "E01";
}

void TestEpisodeCard::titleAndBadge()
{
    QFETCH(std::optional<int>, number);
    QFETCH(std::optional<QString>, title);
    QFETCH(QString, shownTitle);
    QFETCH(QString, badge);
    auto c = card(series::episode(7, number, title));
    QCOMPARE(c->title(), shownTitle);
    QCOMPARE(c->titleLabel()->text(), shownTitle);
    // With QLabel's default automatic format, "<b>Bold</b> move" would be taken for rich text and
    // lose its tags on screen.
    QCOMPARE(c->titleLabel()->textFormat(), Qt::PlainText);
    // The tool tip, which would render markup, reads as typed too.
    QCOMPARE(QTextDocumentFragment::fromHtml(c->titleLabel()->toolTip()).toPlainText(), shownTitle);
    // isHidden() tells whether the badge itself was hidden. isVisible() would be false in every
    // row, because this card is never shown.
    QCOMPARE(c->numberBadge()->isHidden(), badge.isEmpty());
    if (!badge.isEmpty())
        QCOMPARE(c->numberBadge()->text(), badge);
    QCOMPARE(c->episodeId(), 7);
}

void TestEpisodeCard::metaLine_data()
{
    QTest::addColumn<xtreamcodes::EpisodeInfo>("info");
    QTest::addColumn<QString>("meta");
    // Starts from a default EpisodeInfo and lets the row set a few fields, so all the others count
    // as unknown.
    const auto make = [](auto fill) {
        xtreamcodes::EpisodeInfo i;
        fill(i);
        return i;
    };
    // Seconds are rounded to the nearest minute: 89 / 60 is 1.48 and gives 1, while 90 / 60 is
    // exactly 1.5 and goes up to 2.
    QTest::newRow("89 s rounds to 1 min") << make([](auto &i) { i.durationSecs = 89; }) << "1 min";
    QTest::newRow("90 s rounds to 2 min") << make([](auto &i) { i.durationSecs = 90; }) << "2 min";
    QTest::newRow("duration text unchanged") << make([](auto &i) { i.duration = QStringLiteral("00:42:10"); })
                                             << "00:42:10";
    // When both forms of the duration are present, the seconds are used: 2400 / 60 gives "40 min"
    // and "00:40:00" is dropped.
    QTest::newRow("seconds win over text") << make([](auto &i) {
        i.durationSecs = 2400;
        i.duration = QStringLiteral("00:40:00");
    }) << "40 min";
    QTest::newRow("2160 is 4K") << make([](auto &i) { i.videoHeight = 2160; }) << "4K";
    QTest::newRow("1080p") << make([](auto &i) { i.videoHeight = 1080; }) << "1080p";
    QTest::newRow("720p") << make([](auto &i) { i.videoHeight = 720; }) << "720p";
    // A height between two labels takes the lower one: 576 is above 480 but short of 720.
    QTest::newRow("576 is 480p") << make([](auto &i) { i.videoHeight = 576; }) << "480p";
    QTest::newRow("360p") << make([](auto &i) { i.videoHeight = 360; }) << "360p";
    // A height of 0 counts as unknown, so neither a label nor a stray separator appears.
    QTest::newRow("height 0 adds nothing") << make([](auto &i) { i.videoHeight = 0; }) << "";
    QTest::newRow("bitrate only") << make([](auto &i) { i.bitrate = 4500; }) << "4500 kbps";
    QTest::newRow("nothing known") << xtreamcodes::EpisodeInfo{} << "";
    // Fixes the order of the parts (duration, picture height, year, bitrate) and the separator, a
    // middle dot with two spaces on both sides. Of the release date just the year is shown.
    QTest::newRow("all parts") << make([](auto &i) {
        i.durationSecs = 2400;
        i.videoHeight = 1080;
        i.releaseDate = QDateTime(QDate(2019, 5, 2), QTime(0, 0), Qt::UTC);
        i.bitrate = 5000;
    }) << QStringLiteral("40 min  \u00B7  1080p  \u00B7  2019  \u00B7  5000 kbps");
}

void TestEpisodeCard::metaLine()
{
    QFETCH(xtreamcodes::EpisodeInfo, info);
    QFETCH(QString, meta);
    xtreamcodes::Episode ep = series::episode(1, 1);
    ep.info = info;
    // The formatter is checked on its own first, so a wrong text can be told apart from a card
    // that shows a right text wrongly.
    QCOMPARE(ovui::detail::episodeMetaLine(ep), meta);
    auto c = card(ep);
    QCOMPARE(c->metaLabel()->isHidden(), meta.isEmpty());
    // The label holds the elided text, so this comparison also needs the longest row to fit the
    // room of a 600 px card.
    QCOMPARE(c->metaLabel()->text(), meta);
}

void TestEpisodeCard::elisionFollowsWidth_data()
{
    QTest::addColumn<int>("width");
    // The room for text is the card's width less 208 px: 600 - 208 = 392, 320 - 208 = 112, and 208
    // - 208 = 0.
    QTest::addColumn<int>("room"); // 0: the texts stay whole
    QTest::newRow("600 px card") << 600 << 392;
    QTest::newRow("320 px card") << 320 << 112;
    QTest::newRow("208 px card") << 208 << 0;
}

void TestEpisodeCard::elisionFollowsWidth()
{
    QFETCH(int, width);
    QFETCH(int, room);
    xtreamcodes::Episode ep = series::episode(1, 1, QStringLiteral("A title long enough to need eliding at every width "
                                                                   "that the tests look at, and then some more"));
    ep.info.duration = QStringLiteral("a meta text far longer than any card can show on its one line of text");
    ep.info.plot = QStringLiteral("Plot.");
    auto c = card(ep, width);
    const QString meta = *ep.info.duration;
    // Without room the two labels differ: the meta text is left whole, while the title is what
    // elidedText() returns for a width of 0.
    if (room == 0) {
        QCOMPARE(c->metaLabel()->text(), meta);
        const QFontMetrics tm(c->titleLabel()->font());
        QCOMPARE(c->titleLabel()->text(), tm.elidedText(c->title(), Qt::ElideRight, 0)); // no room at all
        return;
    }
    const QFontMetrics fm(c->metaLabel()->font());
    QCOMPARE(c->metaLabel()->text(), fm.elidedText(meta, Qt::ElideRight, room));
    QVERIFY(fm.horizontalAdvance(c->metaLabel()->text()) <= room);
    const QFontMetrics tm(c->titleLabel()->font());
    QCOMPARE(c->titleLabel()->text(), tm.elidedText(c->title(), Qt::ElideRight, room));
    // A resize re-elides by itself.
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.get()));
    // The card is visible now, so the resize event arrives within this call and the next line can
    // compare without waiting. The 600 px card grows to 700 and its room from 392 to 492.
    c->resize(width + 100, DetailEpisodeCard::kHeight);
    QCOMPARE(c->metaLabel()->text(), fm.elidedText(meta, Qt::ElideRight, room + 100));
}

void TestEpisodeCard::plotKeepsTwoLines_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("elided");
    QTest::newRow("one line") << 3 << 1 << false;
    // Sixty words need more than two lines at this width, so the text is cut after the second line
    // and ends in an ellipsis.
    QTest::newRow("three lines' worth") << 60 << 2 << true;
}

void TestEpisodeCard::plotKeepsTwoLines()
{
    QFETCH(int, words);
    QFETCH(int, lines);
    QFETCH(bool, elided);
    xtreamcodes::Episode ep = series::episode(1, 1);
    QStringList text;
    for (int i = 0; i < words; ++i)
        text << QStringLiteral("word%1").arg(i);
    ep.info.plot = text.join(' ');
    auto c = card(ep, 500);
    const QString shown = c->plotLabel()->text();
    // The card puts the line breaks into the label's text itself, so the lines can be counted from
    // the newlines: one newline means two lines.
    QCOMPARE(shown.count('\n') + 1, lines);
    QCOMPARE(shown.endsWith(QChar(0x2026)), elided);
    const QFontMetrics fm(c->plotLabel()->font());
    // Each line has to fit the 500 - 208 = 292 px beside the thumbnail. Trimming leaves out a
    // space that may remain where the line was broken.
    for (const QString &line : shown.split('\n'))
        QVERIFY2(fm.horizontalAdvance(line.trimmed()) <= 500 - 208, qPrintable(line));
    // The tool tip keeps the whole plot, also when the label shows a cut one.
    QCOMPARE(c->plotLabel()->toolTip(), *ep.info.plot);
}

void TestEpisodeCard::progressChipTakesTitleRoom()
{
    auto c = card(series::episode(1, 1, QString(200, 'x')), 600);
    const QFontMetrics fm(c->titleLabel()->font());
    // The chip is created on demand: until there is progress to show the pointer is null, so
    // callers have to check it.
    QCOMPARE(c->progressChip(), nullptr);
    c->setProgress(600, 2400);
    QVERIFY(c->progressChip() && !c->progressChip()->isHidden());
    const int chip = c->progressChip()->width();
    // QRect::right() is left + width - 1, hence the extra 1: a 12 px margin in a 600 px card puts
    // the last column at 587.
    QCOMPARE(c->progressChip()->geometry().right(), 600 - 12 - 1);
    QCOMPARE(c->progressChip()->y(), 12);
    // The title gives up the chip's width and an 8 px gap. A chip 60 px wide, for example, would
    // leave 392 - 60 - 8 = 324 px.
    QCOMPARE(c->titleLabel()->text(), fm.elidedText(c->title(), Qt::ElideRight, 392 - chip - 8));
    // Progress 0 hides the chip but keeps the object, and the title must get its full 392 px back.
    c->setProgress(0, 2400);
    QVERIFY(c->progressChip()->isHidden());
    QCOMPARE(c->titleLabel()->text(), fm.elidedText(c->title(), Qt::ElideRight, 392));
}

void TestEpisodeCard::thumbnailSource_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected"); // "server:" prefix: on the image server
    // The fallback differs from the own image here, so a card that preferred the series cover
    // would fail on the address.
    QTest::newRow("own image") << "server:/thumb.png" << "http://127.0.0.1:9/cover.jpg" << "server:/thumb.png";
    QTest::newRow("series cover when none") << "" << "server:/thumb.png" << "server:/thumb.png";
    QTest::newRow("placeholder without either") << "" << "" << "";
}

void TestEpisodeCard::thumbnailSource()
{
    QFETCH(QString, own);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    // Turns the "server:" mark of a row into the running server's address by cutting its 7
    // characters and passing on the path. Other strings, the empty one included, go through
    // unchanged.
    const auto resolve = [this](QString s) {
        return s.startsWith("server:") ? m_images.url(s.mid(7)).toString() : s;
    };
    xtreamcodes::Episode ep = series::episode(1, 1);
    if (!own.isEmpty())
        ep.info.movieImage = resolve(own);
    auto c = card(ep, 600, resolve(fallback));
    QCOMPARE(c->thumbnailUrl(), resolve(expected));
    // A pixmap's size counts device pixels: at a ratio of 2 the 160 x 90 thumbnail needs 320 x
    // 180. This holds for the placeholder too.
    QVERIFY(c->thumbnail()->pixmap().size() == QSize(160, 90) * c->thumbnail()->devicePixelRatioF());
    if (expected.isEmpty()) {
        QVERIFY(!c->hasRealThumbnail());
        return;
    }
    // The picture is loaded asynchronously, so the test polls while the event loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(c->hasRealThumbnail(), 10000);
    // Over a real picture the bars take the text-on-image colour.
    QCOMPARE(c->indicator()->color(), theme::parseColor(theme::palette().textOnImage));
}

void TestEpisodeCard::clicksAreDebounced()
{
    auto c = card(series::episode(1, 1), 400);
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.get()));
    int runs = 0;
    c->setOnActivated([&runs] { ++runs; });
    // Started before the first click, so the elapsed time can't come out shorter than the real gap
    // between the two runs.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(c.get(), Qt::LeftButton, {}, QPoint(300, 50));
    QCOMPARE(runs, 1);
    QTest::mouseClick(c.get(), Qt::LeftButton, {}, QPoint(300, 50));
    QCOMPARE(runs, 1);
    // Once the second has passed, a click runs again.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The macro evaluates this block again and again, so each poll clicks. Refused clicks
            // must not restart the guard, or the count would stay at 1 until the timeout. A
            // further click right after the second run is refused as well, so the count stays at
            // 2.
            QTest::mouseClick(c.get(), Qt::LeftButton, {}, QPoint(300, 50));
            return runs == 2;
        }(),
        5000);
    // The lower bound shows that the second run did wait for the guard; 50 ms are allowed for
    // timer tolerance.
    QVERIFY2(clock.elapsed() >= DetailEpisodeCard::kClickGuardMs - 50, qPrintable(QString::number(clock.elapsed())));
}

void TestEpisodeCard::pressLeaveReleaseRunsNothing()
{
    auto c = card(series::episode(1, 1), 400);
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.get()));
    int runs = 0;
    c->setOnActivated([&runs] { ++runs; });
    QTest::mousePress(c.get(), Qt::LeftButton, {}, QPoint(300, 50));
    QVERIFY(c->isPressed());
    // The event is sent by hand, so the test doesn't depend on where the real pointer is. Leaving
    // must drop the pressed state at once, before the release comes.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(c.get(), &leave);
    QVERIFY(!c->isPressed());
    QTest::mouseRelease(c.get(), Qt::LeftButton, {}, QPoint(500, 50));
    QCOMPARE(runs, 0);
    // Pressed inside, released outside: nothing either.
    QTest::mousePress(c.get(), Qt::LeftButton, {}, QPoint(300, 50));
    // No Leave event is sent this time, so the position of the release has to cancel the click.
    QTest::mouseRelease(c.get(), Qt::LeftButton, {}, QPoint(300, 400));
    QCOMPARE(runs, 0);
}

void TestEpisodeCard::paintStates_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::addColumn<QString>("state");
    // Crosses two themes with four states, which makes eight rows, each with its own screenshot.
    for (const char *key : {"light", "dark"})
        for (const char *state : {"rest", "hovered", "pressed", "current"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(key, state))) << QString(key) << QString(state);
}

void TestEpisodeCard::paintStates()
{
    QFETCH(QString, themeKey);
    QFETCH(QString, state);
    // Has to come before the widgets are built and before the palette is read below, so that both
    // use the row's theme.
    theme::setThemeKey(themeKey);
    xtreamcodes::Episode ep = series::episode(1, 2, QStringLiteral("The Lighthouse"));
    ep.info.durationSecs = 2580;
    ep.info.videoHeight = 1080;
    ep.info.plot = QStringLiteral("The keeper finds a letter in the lamp room and rows out to the wreck before the "
                                  "storm closes the bay; nobody on shore believes what he brings back.");
    QWidget frame;
    auto *layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(12, 12, 12, 12);
    // The frame owns this card, unlike those from card(), and the layout sets its width: 640 less
    // two 12 px margins is 616.
    auto *c = new DetailEpisodeCard(ep, QString(), &frame);
    layout->addWidget(c);
    frame.setAttribute(Qt::WA_StyledBackground);
    frame.setStyleSheet(QStringLiteral("background: %1;").arg(theme::palette().background));
    frame.resize(640, DetailEpisodeCard::kHeight + 24);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    const theme::Palette &p = theme::palette();
    // These are the colours at rest. Hovered and pressed change just the fill; the current card
    // changes its outline too.
    QColor fill = theme::parseColor(p.surface);
    QColor border = theme::parseColor(p.border);
    if (state == "hovered") {
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(c, &enter);
        fill = theme::parseColor(p.surfacePressed);
    } else if (state == "pressed") {
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(400, 50));
        fill = theme::parseColor(p.fillPressed);
    } else if (state == "current") {
        c->setNowPlaying(true, true);
        c->setProgress(1300, 2580);
        fill = theme::parseColor(theme::accent().soft);
        border = theme::parseColor(theme::accent().base);
    }
    QCOMPARE(c->look().fill, fill);
    QCOMPARE(c->look().border, border);
    // What was painted: the fill inside, the outline on the edge.
    const QImage img = frame.grab().toImage();
    // The grabbed image is measured in device pixels and mapTo() gives logical ones, so the point
    // is scaled: at a ratio of 2, (300, 100) reads pixel (600, 200).
    const qreal dpr = img.devicePixelRatio();
    const QColor inside = img.pixelColor(c->mapTo(&frame, QPoint(c->width() - 40, c->height() - 8)) * dpr);
    // A translucent fill (the accent's soft tone) shows over the page background.
    const QColor page = theme::parseColor(p.background);
    // Blends the fill over the page channel by channel. With alpha 0.25, a fill of 200 over a page
    // of 240 gives 50 + 180 = 230; an opaque fill stays as it is. This overwrites the expected
    // fill, so the comparison with look() has to come earlier.
    const double a = fill.alphaF();
    fill = QColor::fromRgbF(fill.redF() * a + page.redF() * (1 - a), fill.greenF() * a + page.greenF() * (1 - a),
                            fill.blueF() * a + page.blueF() * (1 - a));
    // The differences of the three channels are added up, so being off by 13 in each (39 in all)
    // still passes.
    QVERIFY2(qAbs(inside.red() - fill.red()) + qAbs(inside.green() - fill.green()) + qAbs(inside.blue() - fill.blue())
                 < 40,
             qPrintable(inside.name() + " vs " + fill.name()));
    QVERIFY(!m_env.saveScreenshot(&frame, QStringLiteral("episodecard-%1-%2").arg(themeKey, state)).isEmpty());
    // The button stays down through the grab and the screenshot, since releasing it earlier would
    // end the state being pictured.
    if (state == "pressed")
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(400, 300));
}

void TestEpisodeCard::nowPlayingBars()
{
    auto c = card(series::episode(1, 1), 400);
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.get()));
    QVERIFY(c->indicator()->isHidden());
    // The first flag marks the card as current, the second says whether playback is running. A
    // paused episode keeps its bars and accent outline, but the bars stand still.
    c->setNowPlaying(true, false);
    QVERIFY(!c->indicator()->isHidden());
    QVERIFY(!c->indicator()->isPlaying());
    QVERIFY(!c->indicator()->isAnimating());
    QCOMPARE(c->look().border, theme::parseColor(theme::accent().base));
    c->setNowPlaying(true, true);
    QVERIFY(c->indicator()->isAnimating());
    c->setNowPlaying(false, false);
    QVERIFY(c->indicator()->isHidden());
    QCOMPARE(c->look().border, theme::parseColor(theme::palette().border));
    // The bars sit 6 px inside the thumbnail's bottom-right corner.
    QCOMPARE(c->indicator()->geometry().bottomRight(), QPoint(160 - 6 - 1, 90 - 6 - 1));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(TestEpisodeCard)
#include "tst_episodecard.moc"

// The content panel, the movie column and the movie info panel: what each
// details record shows, the column switch, the row the page plays from, the
// genre and plot layout, the progress chip and the dot pattern.
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/detail/detailmovieinfopanel.h"
#include "ovui/detail/detailmoviepanel.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;

namespace {

// Field values of a details record; a null text leaves the field absent.
struct Fields {
    // Null and empty mean different things here. QString() leaves the field out of the record,
    // while u""_s is not null and makes a field that is present but empty.
    QString plot, description, cast, actors, director, duration, genre;
    // A negative number leaves the field absent. 0 is a real value that reaches the record.
    int durationSecs = -1;
    double rating = -1;
};

// Builds the record as the server client would hand it over, with only the chosen fields set. The
// rest stay disengaged optionals, so a test sees the panel's own choice between a missing and an
// empty value.
xtreamcodes::VodInfo vodInfo(const Fields &f)
{
    xtreamcodes::VodInfo info;
    // Tests isNull() and not isEmpty(): with isEmpty() the rows with an empty plot or an empty
    // duration text would turn into rows where the field is missing, and check another case.
    const auto set = [](std::optional<QString> &field, const QString &value) {
        if (!value.isNull())
            field = value;
    };
    set(info.info.plot, f.plot);
    set(info.info.description, f.description);
    set(info.info.cast, f.cast);
    set(info.info.actors, f.actors);
    set(info.info.director, f.director);
    set(info.info.duration, f.duration);
    set(info.info.genre, f.genre);
    // The bound includes 0, here and for the rating below. The row with rating 0 depends on it, as
    // it must hide the badge of a rating that is present.
    if (f.durationSecs >= 0)
        info.info.durationSecs = f.durationSecs;
    if (f.rating >= 0)
        info.info.rating = f.rating;
    return info;
}

// Gives a movie row with a fixed id. Tests that need a series take this row and change its type,
// and the id where they compare it.
storage::ContentRow movie(const QString &name, const QString &extension = u"mkv"_s)
{
    storage::ContentRow row;
    row.type = u"movie"_s;
    row.xtreamId = 12;
    row.name = name;
    row.containerExtension = extension;
    return row;
}

} // namespace

// QTest keeps column values by metatype, so the struct needs this before addColumn<Fields>() and
// QFETCH can use it. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Fields)

class TstDetailPanels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // QTest runs this before each test function and again before each data row, so a setting
    // changed by one case does not reach the next.
    void init() { m_env->resetSettings(); }
    void movieTexts_data();
    void movieTexts();
    void titleAndCover();
    void genreElision_data();
    void genreElision();
    void plotBreaksIntoLines();
    void progressChip();
    void modeSwitchAnnouncesEmptyTrailerFirst();
    void currentRowFollowsModeAndDetails();
    void dotPatternStaysOverInfoPanel();

private:
    // Null until initTestCase() fills it. QTest calls that before the first init(), which is why
    // init() can use the pointer without a check.
    std::unique_ptr<WidgetTestEnv> m_env;
};

void TstDetailPanels::initTestCase()
{
    m_env = std::make_unique<WidgetTestEnv>();
    theme::initialize();
}

void TstDetailPanels::movieTexts_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("plot");     // empty: hidden
    QTest::addColumn<QString>("cast");     // empty: hidden
    QTest::addColumn<QString>("director"); // empty: hidden
    QTest::addColumn<QString>("runtime");  // empty: hidden
    QTest::addColumn<bool>("rating");
    QTest::addColumn<bool>("details");     // the whole block

    Fields f;
    // The spaces around the text are not part of the expected value.
    f.plot = u"  A plot.  "_s;
    f.cast = u"Ann, Bo"_s;
    f.director = u"Cy"_s;
    f.duration = u"01:52:00"_s;
    f.rating = 7.3;
    QTest::newRow("everything") << f << u"A plot."_s << u"Cast: Ann, Bo"_s << u"Director: Cy"_s << u"01:52:00"_s
                                << true << true;
    // Assigning {} clears what the row before had set. Where a row below skips this, it builds on
    // the same record on purpose, as the padded dash and the empty duration text do.
    f = {};
    // Present but empty, so the panel must not fall back to the description. The whole details
    // block goes away with it, since no other text is left.
    f.plot = u""_s;
    f.description = u"Not shown"_s;
    QTest::newRow("empty plot wins over description") << f << QString() << QString() << QString() << QString()
                                                      << false << false;
    f = {};
    f.description = u"From the description"_s;
    QTest::newRow("description when no plot") << f << u"From the description"_s << QString() << QString()
                                              << QString() << false << true;
    f = {};
    f.actors = u"Dee"_s;
    QTest::newRow("actors when no cast") << f << QString() << u"Cast: Dee"_s << QString() << QString() << false
                                         << true;
    f = {};
    // A lone dash counts as no director, with or without spaces around it, and alone it does not
    // keep the details block open.
    f.director = u"-"_s;
    QTest::newRow("director dash") << f << QString() << QString() << QString() << QString() << false << false;
    f.director = u" - "_s;
    QTest::newRow("director padded dash") << f << QString() << QString() << QString() << QString() << false << false;
    f = {};
    // 6720 s is 1 × 3600 + 52 × 60, which the badge shows as 1h 52m. The next row keeps these
    // seconds and adds an empty duration text, which must not win over them.
    f.durationSecs = 6720;
    QTest::newRow("runtime from seconds") << f << QString() << QString() << QString() << u"1h 52m"_s << false << true;
    f.duration = u""_s;
    QTest::newRow("empty duration text uses seconds") << f << QString() << QString() << QString() << u"1h 52m"_s
                                                      << false << true;
    f = {};
    f.rating = 0;
    QTest::newRow("rating 0 hides the badge") << f << QString() << QString() << QString() << QString() << false
                                              << false;
    QTest::newRow("nothing at all") << Fields{} << QString() << QString() << QString() << QString() << false << false;
}

// Feeds one record to a fresh panel and compares each label with its column, where an empty column
// means the label is hidden.
void TstDetailPanels::movieTexts()
{
    QFETCH(Fields, fields);
    QFETCH(QString, plot);
    QFETCH(QString, cast);
    QFETCH(QString, director);
    QFETCH(QString, runtime);
    QFETCH(bool, rating);
    QFETCH(bool, details);
    ovui::DetailMovieInfoPanel panel;
    panel.resize(600, 400);
    panel.setItem(movie(u"Row name"_s));
    panel.setVodInfo(vodInfo(fields));
    // The panel is never shown, so isVisible() would be false for every child. isHidden() tells
    // only whether the label itself was hidden, and works without a window.
    QCOMPARE(!panel.plotLabel()->isHidden(), !plot.isEmpty());
    // The panel puts its own line breaks into the plot. simplified() turns them back into single
    // spaces, so the check does not depend on the font.
    if (!plot.isEmpty())
        QCOMPARE(panel.plotLabel()->text().simplified(), plot);
    QCOMPARE(!panel.castLabel()->isHidden(), !cast.isEmpty());
    if (!cast.isEmpty())
        QCOMPARE(panel.castLabel()->text(), cast);
    QCOMPARE(!panel.directorLabel()->isHidden(), !director.isEmpty());
    if (!director.isEmpty())
        QCOMPARE(panel.directorLabel()->text(), director);
    QCOMPARE(!panel.runtimeBadge()->isHidden(), !runtime.isEmpty());
    if (!runtime.isEmpty())
        QCOMPARE(panel.runtimeBadge()->text(), runtime);
    QCOMPARE(!panel.ratingBadge()->isHidden(), rating);
    // No row of this table sets a genre or a watch progress, so rating and runtime alone decide
    // whether the meta row shows.
    QCOMPARE(!panel.metaRow()->isHidden(), rating || !runtime.isEmpty());
    QCOMPARE(!panel.detailsBlock()->isHidden(), details);
    // Plain text: markup from the panel is shown, not run.
    QCOMPARE(panel.titleLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(panel.plotLabel()->textFormat(), Qt::PlainText);
}

void TstDetailPanels::titleAndCover()
{
    ovui::DetailMovieInfoPanel panel;
    storage::ContentRow row = movie(u"<b>Row</b>"_s);
    panel.setItem(row);
    QCOMPARE(panel.titleLabel()->text(), u"<b>Row</b>"_s);
    QVERIFY(panel.coverUrl().isEmpty()); // the placeholder, nothing cached
    QVERIFY(!panel.coverLabel()->pixmap().isNull());
    xtreamcodes::VodInfo info;
    info.info.name = u""_s; // present even when empty
    // Only the stored address is compared below. The test does not wait for an image to load.
    info.info.coverBig = u"http://127.0.0.1:1/images/c.png"_s;
    panel.setVodInfo(info);
    // An empty name in the details still replaces the row's name. A fallback to the row would show
    // its markup text here.
    QCOMPARE(panel.titleLabel()->text(), QString());
    QCOMPARE(panel.coverUrl(), u"http://127.0.0.1:1/images/c.png"_s);
    // A new row forgets the details and the cover address.
    panel.setItem(row);
    QVERIFY(panel.coverUrl().isEmpty());
    QCOMPARE(panel.titleLabel()->text(), u"<b>Row</b>"_s);
}

void TstDetailPanels::genreElision_data()
{
    QTest::addColumn<int>("width");
    // The pixels left for the genre text. Both rows keep 210 px for everything else: 400 - 210 =
    // 190 and 300 - 210 = 90.
    QTest::addColumn<int>("room"); // -1: whole genre
    QTest::newRow("400 px") << 400 << 190;
    QTest::newRow("300 px") << 300 << 90;
}

void TstDetailPanels::genreElision()
{
    QFETCH(int, width);
    QFETCH(int, room);
    const QString genre = u"Comedy, Drama, Science Fiction, Mystery, Thriller, Romance, Documentary"_s;
    ovui::DetailMovieInfoPanel panel;
    panel.setItem(movie(u"M"_s));
    Fields f;
    f.genre = genre;
    panel.setVodInfo(vodInfo(f));
    // A resize of the shown panel elides again.
    panel.resize(900, 300);
    // The panel is first laid out 900 px wide and narrowed only after it is exposed, so the
    // expected text can come only from the resize, not from setVodInfo().
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.resize(width, 300);
    QTRY_COMPARE(panel.width(), width);
    // Measured with the badge's own font, so that the expected text is cut at the same letter
    // whatever font the machine has.
    QFontMetrics metrics(panel.genreBadge()->font());
    const QString expected = room < 0 ? genre : metrics.elidedText(genre, Qt::ElideRight, room);
    QCOMPARE(panel.genreBadge()->text(), expected);
    QCOMPARE(panel.genreBadge()->toolTip(), genre);
}

void TstDetailPanels::plotBreaksIntoLines()
{
    ovui::DetailMovieInfoPanel panel;
    panel.resize(400, 300);
    panel.setItem(movie(u"M"_s));
    Fields f;
    // One paragraph of 60 words without a line break, so each break counted below was put in by
    // the panel.
    f.plot = QString(u"word "_s).repeated(60).trimmed();
    panel.setVodInfo(vodInfo(f));
    const QString text = panel.plotLabel()->text();
    const int breaks = int(text.count(QLatin1Char('\n')));
    QVERIFY(breaks >= 3);
    const QFontMetrics metrics(panel.plotLabel()->font());
    // Each break adds one line spacing and the last line adds its bare height. With 3 breaks the
    // label is 3 spacings and one height tall, so no line is cut off and no gap is left below.
    QCOMPARE(panel.plotLabel()->height(), breaks * metrics.lineSpacing() + metrics.height());
    // 400 - 164 leaves 236 px for the text beside the cover. A space left at a break is trimmed
    // first, as it takes no visible room.
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY(metrics.horizontalAdvance(line.trimmed()) <= 400 - 164);
}

void TstDetailPanels::progressChip()
{
    ovui::DetailMovieInfoPanel panel;
    panel.setItem(movie(u"M"_s));
    // An empty record leaves no rating, runtime or genre, so the meta row can be visible only
    // because of the chip.
    panel.setVodInfo(vodInfo(Fields{}));
    ovui::WatchProgressChip *chip = panel.progressChip();
    panel.setProgress(600, 5400);
    QVERIFY(!chip->isHidden());
    QVERIFY(!panel.metaRow()->isHidden());
    // Without a duration there is no share to show, so the chip hides although 30 s were watched,
    // and the empty meta row goes with it.
    panel.setProgress(30, 0);
    QVERIFY(chip->isHidden());
    QVERIFY(panel.metaRow()->isHidden());
    panel.setProgress(600, 5400);
    // Switching progress off hides the chip at once. Switching it on again does not bring the old
    // value back, only the next setProgress() does.
    panel.setProgressEnabled(false);
    QVERIFY(chip->isHidden());
    panel.setProgressEnabled(true);
    QVERIFY(chip->isHidden()); // until the next progress arrives
    panel.setProgress(700, 5400);
    QVERIFY(!chip->isHidden());
    panel.setItem(movie(u"N"_s));
    QVERIFY(chip->isHidden());
}

void TstDetailPanels::modeSwitchAnnouncesEmptyTrailerFirst()
{
    ovui::DetailContentPanel panel;
    panel.resize(600, 500);
    storage::ContentRow series = movie(u"Show"_s);
    series.type = u"series"_s;
    // Starts on the series column so that the later setMode() is a real switch. The signal is
    // connected after this call, so what this one announces is not counted.
    panel.setMode(true, series);
    QCOMPARE(panel.viewStack()->currentIndex(), 1);
    xtreamcodes::VodInfo info;
    info.info.youtubeTrailer = u"dQw4w9WgXcQ"_s;

    QStringList seen;
    QString nameWhenAnnounced;
    // The connection is direct, so the slot runs in the middle of setMode() and sees the movie
    // column as it is at that moment.
    connect(&panel, &ovui::DetailContentPanel::trailerChanged, &panel, [&](const QString &url) {
        seen << url;
        nameWhenAnnounced = panel.moviePanel()->item().name;
    });
    panel.setMode(false, movie(u"Film"_s));
    // A list with one empty string, not an empty list: the signal came exactly once and cleared
    // the trailer. It also proves that the slot ran, without which the name check below would pass
    // on its initial value.
    QCOMPARE(seen, QStringList{QString()});
    QCOMPARE(nameWhenAnnounced, QString()); // before the movie column was filled
    QCOMPARE(panel.viewStack()->currentIndex(), 0);
    QCOMPARE(panel.movieScroll()->verticalScrollBar()->value(), 0);
    panel.setVodInfo(info);
    QCOMPARE(seen, (QStringList{QString(), u"dQw4w9WgXcQ"_s}));
}

void TstDetailPanels::currentRowFollowsModeAndDetails()
{
    ovui::DetailContentPanel panel;
    panel.setMode(false, movie(u"Film"_s, u"mkv"_s));
    xtreamcodes::VodInfo info;
    // The details name another container than the row does, and the row to play from must take
    // theirs.
    info.movieData.containerExtension = u"mp4"_s;
    panel.setVodInfo(info);
    QCOMPARE(panel.currentRow().containerExtension, u"mp4"_s);
    storage::ContentRow series = movie(u"Show"_s);
    series.type = u"series"_s;
    series.xtreamId = 44;
    panel.setMode(true, series);
    QCOMPARE(panel.currentRow().name, u"Show"_s);
    QCOMPARE(panel.currentRow().xtreamId, 44);
    QCOMPARE(panel.currentScrollArea(), panel.seriesScroll());
    // No series details have been set, so there is no season to take an episode from.
    QVERIFY(!panel.firstEpisodeOfSelectedSeason().has_value());
}

void TstDetailPanels::dotPatternStaysOverInfoPanel()
{
    ovui::DetailMoviePanel panel;
    panel.setItem(movie(u"Film"_s));
    panel.resize(600, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const int limit = panel.patternLimit();
    QVERIFY(limit > 200 && limit < 400); // the cover's 222 px
    // Starts fully transparent, so any alpha found later was painted by the panel.
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren is left out of the flags, so the cover, the title and the info panel do not
    // paint over the dots.
    panel.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // No dot under the info panel; the right edge is clear of the cover and title.
    int bottomMost = 0;
    int alphaTop = 0;
    int alphaMiddle = 0;
    const int x = 588;
    for (int y = 0; y < image.height(); ++y) {
        // Adds up two columns, 588 and 576, so that a dot on either of them is noticed.
        const int a = qAlpha(image.pixel(x, y)) + qAlpha(image.pixel(x - 12, y));
        if (a > 0)
            bottomMost = y;
        if (y >= 10 && y <= 14)
            alphaTop = std::max(alphaTop, a);
        // The integer division finds a dot row near the middle of the pattern. For a limit of 300:
        // 300 / 2 / 24 is 6, 6 × 24 + 12 is 156, and rows 154 to 158 are searched.
        if (std::abs(y - (limit / 2 / 24 * 24 + 12)) <= 2)
            alphaMiddle = std::max(alphaMiddle, a);
    }
    QVERIFY2(bottomMost < limit + 2, qPrintable(u"%1 / %2"_s.arg(bottomMost).arg(limit)));
    // The dots grow stronger from the top towards the middle. This also fails when nothing was
    // painted, a case the check on the lowest dot would let through.
    QVERIFY(alphaMiddle > alphaTop);
}

QTEST_MAIN(TstDetailPanels)
#include "tst_detailpanels.moc"

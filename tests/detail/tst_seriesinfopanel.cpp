/*
 * Fills the series info panel with hand-made series details and checks its badges, credits, cover
 * and height. The panel() helper makes a panel with a list row already set, as before the details
 * arrive, and the tests then add them with setSeriesInfo. Covers come from a local HTTP server
 * whose routes are set up once and shared. Which cover ends up shown is known only after loads
 * have failed or succeeded, so those checks wait.
 */
#include "ovui/detail/seriesinfopanel.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/text.h"
#include "seriesfixtures.h"
#include "support/httptestserver.h"
#include "support/widgettestenv.h"
#include "imagecache/service.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QLabel>
#include <QTest>

#include <memory>

// Needed for the optional columns in runtimeAndYear_data, which QTest stores as QVariant.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

using namespace orvanto::test;
using ovui::DetailSeriesInfoPanel;

class TestSeriesInfoPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rating_data();
    void rating();
    void runtimeAndYear_data();
    void runtimeAndYear();
    void creditsAndPlainText();
    void coverFallbacks_data();
    void coverFallbacks();
    void heightFollowsContent();
    void screenshots_data();
    void screenshots();

private:
    // Turns a route's path into the full address on the local server, whose port is known only
    // once it has started.
    [[nodiscard]] QString image(const QString &path) const { return m_images.url(path).toString(); }
    std::unique_ptr<DetailSeriesInfoPanel> panel(int width = 600, const QString &icon = {});

    WidgetTestEnv m_env;
    HttpTestServer m_images;
};

void TestSeriesInfoPanel::initTestCase()
{
    QVERIFY(m_images.start());
    // Each picture has its own path and colour, so the covers can be told apart by address and by
    // eye.
    m_images.addRoute("GET", "/series.png", HttpResponse::ok(series::pngBytes(Qt::darkGreen, {60, 90}), "image/png"));
    m_images.addRoute("GET", "/season.png", HttpResponse::ok(series::pngBytes(Qt::darkRed, {60, 90}), "image/png"));
    m_images.addRoute("GET", "/icon.png", HttpResponse::ok(series::pngBytes(Qt::darkBlue, {60, 90}), "image/png"));
    // Matched by prefix, so any path that begins this way, such as /missing/s.png, answers 404.
    m_images.addRoute("GET", "/missing", HttpResponse::withStatus(404), HttpMatch::Prefix);
}

void TestSeriesInfoPanel::init()
{
    theme::setThemeKey(QStringLiteral("light"));
}

// Returns a panel of the given width that knows only the row's name and icon. The caller owns it,
// and it has no parent widget.
std::unique_ptr<DetailSeriesInfoPanel> TestSeriesInfoPanel::panel(int width, const QString &icon)
{
    auto p = std::make_unique<DetailSeriesInfoPanel>();
    p->resize(width, 222);
    storage::ContentRow row;
    row.name = QStringLiteral("Harbour Lights");
    row.iconUrl = icon;
    p->setItem(row);
    return p;
}

void TestSeriesInfoPanel::rating_data()
{
    QTest::addColumn<double>("rating");
    QTest::addColumn<double>("fiveBased");
    QTest::addColumn<QString>("shown"); // empty: hidden
    // A rating of 0 counts as not given, so the five-based value takes its place without being
    // rescaled.
    QTest::newRow("five-based when the other is 0") << 0.0 << 4.2 << QStringLiteral("\u2605 4.2");
    QTest::newRow("rating first") << 7.5 << 4.2 << QStringLiteral("\u2605 7.5");
    // With both at 0 the badge would have nothing to say and is hidden.
    QTest::newRow("both 0 hide") << 0.0 << 0.0 << QString();
}

void TestSeriesInfoPanel::rating()
{
    QFETCH(double, rating);
    QFETCH(double, fiveBased);
    QFETCH(QString, shown);
    auto p = panel();
    xtreamcodes::SeriesInfo info;
    info.info.rating = rating;
    info.info.rating5based = fiveBased;
    p->setSeriesInfo(info);
    QCOMPARE(p->ratingBadge()->isHidden(), shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(p->ratingBadge()->text(), shown);
    // The rating is the only detail given here, so the row and the whole block around the badge
    // must hide along with it.
    QCOMPARE(p->metaRow()->isHidden(), shown.isEmpty());
    QCOMPARE(p->detailsBlock()->isHidden(), shown.isEmpty());
}

void TestSeriesInfoPanel::runtimeAndYear_data()
{
    QTest::addColumn<std::optional<int>>("runTime");
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<std::optional<QString>>("yearText");
    QTest::addColumn<QDateTime>("released");
    QTest::addColumn<QString>("year");
    // The release date decides over the year text: 2021 is shown, not 1999.
    QTest::newRow("45 min/ep, release date wins") << std::optional<int>(45) << "45 min/ep"
                                                  << std::optional<QString>("1999")
                                                  << QDateTime(QDate(2021, 3, 1), QTime(), Qt::UTC) << "2021";
    // A runtime of 0 hides the badge just as a missing one does. An invalid QDateTime in this
    // column stands for no release date, so the year text is used.
    QTest::newRow("0 hides, year text") << std::optional<int>(0) << "" << std::optional<QString>("2004") << QDateTime()
                                        << "2004";
    // A year that is present but empty must hide the badge, not show an empty one.
    QTest::newRow("absent hides, empty year") << std::optional<int>() << "" << std::optional<QString>("")
                                              << QDateTime() << "";
}

void TestSeriesInfoPanel::runtimeAndYear()
{
    QFETCH(std::optional<int>, runTime);
    QFETCH(QString, runtime);
    QFETCH(std::optional<QString>, yearText);
    QFETCH(QDateTime, released);
    QFETCH(QString, year);
    auto p = panel();
    xtreamcodes::SeriesInfo info;
    info.info.episodeRunTime = runTime;
    info.info.year = yearText;
    // Left unset when the row has no date, so the panel sees a missing release date and not an
    // invalid one.
    if (released.isValid())
        info.info.releaseDate = released;
    p->setSeriesInfo(info);
    QCOMPARE(p->runtimeBadge()->isHidden(), runtime.isEmpty());
    if (!runtime.isEmpty())
        QCOMPARE(p->runtimeBadge()->text(), runtime);
    QCOMPARE(p->yearBadge()->isHidden(), year.isEmpty());
    if (!year.isEmpty())
        QCOMPARE(p->yearBadge()->text(), year);
}

// Checks that names with markup are shown letter by letter, that credits are trimmed and
// placeholders dropped, and that setting another row clears the old details.
void TestSeriesInfoPanel::creditsAndPlainText()
{
    auto p = panel();
    xtreamcodes::SeriesInfo info;
    info.info.name = QStringLiteral("<i>Harbour</i> Lights");
    // The name is preferred; this title must not appear anywhere in the label.
    info.info.title = QStringLiteral("ignored while a name is given");
    // The spaces around the name must not end up in the "Cast:" line checked below.
    info.info.cast = QStringLiteral("  Ada Lind ");
    info.info.director = QStringLiteral(" - ");
    info.info.genre = QStringLiteral("Drama");
    p->setSeriesInfo(info);
    QCOMPARE(p->titleLabel()->text(), QStringLiteral("<i>Harbour</i> Lights"));
    for (QLabel *label : {static_cast<QLabel *>(p->titleLabel()), static_cast<QLabel *>(p->castLabel()),
                          static_cast<QLabel *>(p->plotLabel())})
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(p->castLabel()->text(), QStringLiteral("Cast: Ada Lind"));
    QVERIFY(p->directorLabel()->isHidden()); // "-" after trimming
    QCOMPARE(p->genreBadge()->text(), QStringLiteral("Drama"));
    // The tooltip carries the full genre text, which remains readable if the badge has to shorten
    // it.
    QCOMPARE(p->genreBadge()->toolTip(), QStringLiteral("Drama"));
    // A new series forgets everything of the last one.
    storage::ContentRow next;
    next.name = QStringLiteral("Next");
    p->setItem(next);
    QCOMPARE(p->titleLabel()->text(), QStringLiteral("Next"));
    // The new row brings only a name, so credits and badges left from the previous series would
    // show up here.
    QVERIFY(p->detailsBlock()->isHidden());
    QVERIFY(p->castLabel()->isHidden());
}

void TestSeriesInfoPanel::coverFallbacks_data()
{
    QTest::addColumn<QString>("season");
    QTest::addColumn<QString>("seriesCover");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("shown"); // the cover address in the end, empty: the placeholder
    // The order is season cover, series cover, row icon, placeholder. The next candidate is used
    // when one is empty or fails to load.
    QTest::newRow("season cover") << "/season.png" << "/series.png" << "" << "/season.png";
    QTest::newRow("failed season, series cover") << "/missing/s.png" << "/series.png" << "" << "/series.png";
    // Two steps are skipped here: the season cover answers 404 and the series cover is empty.
    QTest::newRow("failed season, row icon") << "/missing/s.png" << "" << "/icon.png" << "/icon.png";
    QTest::newRow("no season, series cover") << "" << "/series.png" << "/icon.png" << "/series.png";
    QTest::newRow("nothing at all") << "" << "" << "" << "";
}

void TestSeriesInfoPanel::coverFallbacks()
{
    QFETCH(QString, season);
    QFETCH(QString, seriesCover);
    QFETCH(QString, icon);
    QFETCH(QString, shown);
    // Empty paths stay empty; image() would turn them into the address of the server itself, and
    // the panel would try to load it.
    const auto url = [this](const QString &path) { return path.isEmpty() ? QString() : image(path); };
    auto p = panel(600, url(icon));
    xtreamcodes::SeriesInfo info;
    if (!seriesCover.isEmpty())
        info.info.cover = QStringLiteral("  ") + url(seriesCover);
    p->setSeriesInfo(info);
    // Kept from before the season cover is requested; the finished label is compared with it.
    const QImage placeholder = p->coverLabel()->pixmap().toImage();
    p->showSeasonCover(url(season));
    // A fallback is taken only after the failed request has come back, so the address may change
    // some time after the call.
    QTRY_COMPARE_WITH_TIMEOUT(p->coverUrl(), url(shown), 10000);
    if (shown.isEmpty()) {
        // With no address at all the label must keep the same picture it had before.
        QCOMPARE(p->coverLabel()->pixmap().toImage(), placeholder);
        return;
    }
    // The picture itself arrives and replaces the placeholder.
    QTRY_VERIFY_WITH_TIMEOUT(p->coverLabel()->pixmap().toImage() != placeholder, 10000);
}

void TestSeriesInfoPanel::heightFollowsContent()
{
    auto p = panel(600);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    QCOMPARE(p->height(), DetailSeriesInfoPanel::kCoverHeight); // no details: the cover's height
    xtreamcodes::SeriesInfo info;
    // 160 words are enough to wrap onto many lines and push the panel beyond the cover's height.
    QStringList words;
    for (int i = 0; i < 160; ++i)
        words << QStringLiteral("storm%1").arg(i);
    info.info.plot = words.join(' ');
    info.info.rating = 8.1;
    p->setSeriesInfo(info);
    QVERIFY(p->plotHeight() > 0);
    const QStringList lines = p->plotLabel()->text().split('\n');
    QVERIFY(lines.size() > 3);
    const QFontMetrics fm(p->plotLabel()->font());
    // 164 px of the panel's width go to the cover and the space beside it, which leaves 436 px for
    // the text. A space at the end of a line does not count as overflow.
    for (const QString &line : lines)
        QVERIFY2(fm.horizontalAdvance(line.trimmed()) <= 600 - 164, qPrintable(line));
    QCOMPARE(p->plotLabel()->height(), p->plotHeight());
    QVERIFY(p->height() > DetailSeriesInfoPanel::kCoverHeight);
    // preferredHeight takes the width of the text column, not that of the panel.
    QCOMPARE(p->height(), p->preferredHeight(600 - 164));
    // Title, then the meta row and the plot, 12 px apart, 12 px under the title.
    // The hidden 32 px favourite button still counts.
    const int head = std::max(p->titleLabel()->heightForWidth(600 - 164 - 40), 32);
    QCOMPARE(p->height(), head + 12 + p->metaRow()->sizeHint().height() + 12 + p->plotHeight());
    // Wider: fewer lines, a lower panel.
    const int tall = p->height();
    // The text column grows from 436 to 836 px. The old height is passed in, so a lower value
    // afterwards can only come from the panel itself.
    p->resize(1000, p->height());
    QVERIFY(p->height() < tall);
}

void TestSeriesInfoPanel::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestSeriesInfoPanel::screenshots()
{
    QFETCH(QString, themeKey);
    // Chosen before the palette is read for the frame and before the panel is built.
    theme::setThemeKey(themeKey);
    QWidget frame;
    frame.setAttribute(Qt::WA_StyledBackground);
    frame.setStyleSheet(QStringLiteral("background: %1;").arg(theme::palette().background));
    auto *p = new DetailSeriesInfoPanel(&frame);
    p->move(16, 16);
    p->resize(640, 222);
    storage::ContentRow row;
    row.name = QStringLiteral("Harbour Lights");
    p->setItem(row);
    xtreamcodes::SeriesInfo info;
    info.info.plot = QStringLiteral("A lighthouse keeper on a northern island and the town below keep each other's "
                                    "secrets through one long winter of storms and shipwrecks.");
    info.info.genre = QStringLiteral("Drama, Mystery, Thriller, Period piece, Nordic noir");
    // Only the five-based rating is set, so the picture shows the fallback value.
    info.info.rating5based = 4.3;
    info.info.year = QStringLiteral("2021");
    info.info.episodeRunTime = 48;
    info.info.cast = QStringLiteral("Ada Lind, Tomas Berg, Inez Moor");
    info.info.director = QStringLiteral("Ruth Hale");
    p->setSeriesInfo(info);
    p->showSeasonCover(image("/season.png"));
    // 672 is the panel's 640 px plus a 16 px margin on both sides; the height gets the same
    // margins.
    frame.resize(672, p->height() + 32);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Waits until the cover is in the image cache; a shot taken earlier could show the
    // placeholder.
    QTRY_VERIFY_WITH_TIMEOUT(!imagecache::Service::instance()->cachedImage(image("/season.png"),
                                                                            imagecache::Kind::Poster).isNull(),
                             10000);
    // Lets pending events run, so the loaded cover can be painted before the shot.
    QCoreApplication::processEvents();
    // Fitted again, because the panel's height may have changed since the frame was first sized.
    frame.resize(672, p->height() + 32);
    QVERIFY(!m_env.saveScreenshot(&frame, QStringLiteral("seriesinfopanel-") + themeKey).isEmpty());
}

QTEST_MAIN(TestSeriesInfoPanel)
#include "tst_seriesinfopanel.moc"

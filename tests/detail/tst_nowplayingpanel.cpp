/*
 * Feeds made-up episodes into the now-playing panel and compares what its badges, labels and
 * tooltips hold and how tall it becomes. Content goes in through setEpisode and the width through
 * setPanelWidth, and elided text and heights follow from both. A data table covers the text
 * fallbacks, and single tests cover eliding, the plot's line limit and clearing. The screenshot
 * test renders the panel once in each theme.
 */
#include "ovui/detail/nowplayingpanel.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/text.h"
#include "seriesfixtures.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QTest>

using namespace orvanto::test;
using ovui::DetailNowPlayingPanel;

// The data tables keep optionals in QVariant-backed columns, and QTest can only store and fetch
// types that are declared as metatypes.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestNowPlayingPanel : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so the theme set by a dark screenshot row
    // does not leak into whatever runs next.
    void init() { theme::setThemeKey(QStringLiteral("light")); }
    void texts_data();
    void texts();
    void titleRoomLeavesTheBadges();
    void longPlotStopsAtFourLines();
    void clearedStaysHidden();
    void screenshots_data();
    void screenshots();

private:
    WidgetTestEnv m_env;
};

void TestNowPlayingPanel::texts_data()
{
    QTest::addColumn<std::optional<int>>("number");
    QTest::addColumn<std::optional<QString>>("title");
    QTest::addColumn<std::optional<int>>("season");
    QTest::addColumn<QString>("seasonName");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QString>("seasonBadge");
    // A missing title is built from the number, and the badge pads that number to two digits: 5
    // gives "Episode 5" and "E05".
    QTest::newRow("number, no title, named season") << std::optional<int>(5) << std::optional<QString>()
                                                    << std::optional<int>(2) << "Season 2" << "E05" << "Episode 5"
                                                    << "Season 2";
    // An empty season name falls back to the episode's own season, so 3 becomes "Season 3".
    QTest::newRow("season from the episode") << std::optional<int>(1) << std::optional<QString>("Pilot")
                                             << std::optional<int>(3) << "" << "E01" << "Pilot" << "Season 3";
    // With neither a name nor a season the number reads as 0; the badge still has text.
    QTest::newRow("no season at all") << std::optional<int>(1) << std::optional<QString>("Pilot")
                                      << std::optional<int>() << "" << "E01" << "Pilot" << "Season 0";
    // Without a number the badge is hidden, and without a title as well the text is "Untitled". A
    // given season name wins over the episode's season 1.
    QTest::newRow("own season name") << std::optional<int>() << std::optional<QString>() << std::optional<int>(1)
                                     << "The Storm" << "" << "Untitled" << "The Storm";
}

void TestNowPlayingPanel::texts()
{
    QFETCH(std::optional<int>, number);
    QFETCH(std::optional<QString>, title);
    QFETCH(std::optional<int>, season);
    QFETCH(QString, seasonName);
    QFETCH(QString, badge);
    QFETCH(QString, shownTitle);
    QFETCH(QString, seasonBadge);
    DetailNowPlayingPanel panel;
    QVERIFY(panel.isHidden());
    xtreamcodes::Episode ep = series::episode(9, number, title);
    ep.season = season;
    panel.setEpisode(ep, seasonName);
    QVERIFY(!panel.isHidden());
    QCOMPARE(panel.title(), shownTitle);
    QCOMPARE(panel.titleLabel()->text(), shownTitle); // no width yet: nothing elided
    // isHidden reads the badge's own hidden flag, so the result does not depend on whether its
    // parent is on screen.
    QCOMPARE(panel.numberBadge()->isHidden(), badge.isEmpty());
    if (!badge.isEmpty())
        QCOMPARE(panel.numberBadge()->text(), badge);
    QCOMPARE(panel.seasonBadge()->text(), seasonBadge);
    QCOMPARE(panel.titleLabel()->textFormat(), Qt::PlainText);
    QVERIFY(panel.metaLabel()->isHidden());
    QVERIFY(panel.plotLabel()->isHidden());
    // A width of 0 gives height 0 even while an episode is set.
    QCOMPARE(panel.heightForPanelWidth(0), 0);
}

void TestNowPlayingPanel::titleRoomLeavesTheBadges()
{
    DetailNowPlayingPanel panel;
    // 120 wide letters cannot fit in 300 px, so the title has to be elided.
    panel.setEpisode(series::episode(9, 5, QString(120, 'w'), 2), QStringLiteral("Season 2"));
    panel.setPanelWidth(300);
    QCOMPARE(panel.width(), 300);
    // Each badge takes its size hint plus an 8 px gap; the title gets what is left of the 300 px.
    const int room =
        300 - (panel.numberBadge()->sizeHint().width() + 8) - (panel.seasonBadge()->sizeHint().width() + 8);
    QCOMPARE(panel.titleRoom(), room);
    // Measured with the label's own font, because the cut point of the elided text depends on it.
    const QFontMetrics fm(panel.titleLabel()->font());
    QCOMPARE(panel.titleLabel()->text(), fm.elidedText(panel.title(), Qt::ElideRight, room));
    QCOMPARE(panel.titleLabel()->toolTip(), panel.title());
    panel.setPanelWidth(0); // ignored
    QCOMPARE(panel.panelWidth(), 300);
}

void TestNowPlayingPanel::longPlotStopsAtFourLines()
{
    DetailNowPlayingPanel panel;
    xtreamcodes::Episode ep = series::episode(9, 5, QStringLiteral("Pilot"), 2);
    // A duration puts text in the meta line, which then takes part in the height sum below.
    ep.info.durationSecs = 2700;
    QStringList words;
    for (int i = 0; i < 90; ++i)
        words << QStringLiteral("tide%1").arg(i);
    // The spaces at both ends must be gone from the tooltip, which is compared with the bare
    // joined words.
    ep.info.plot = QStringLiteral("  ") + words.join(' ') + QStringLiteral(" ");
    panel.setEpisode(ep, QString());
    panel.setPanelWidth(320);
    const QString shown = panel.plotLabel()->text();
    // The panel breaks the lines itself, so three line breaks in the label's text mean four lines.
    QCOMPARE(shown.count('\n') + 1, 4);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QCOMPARE(panel.plotLabel()->toolTip(), words.join(' '));
    const int line = panel.plotLabel()->fontMetrics().lineSpacing();
    QCOMPARE(panel.plotLabel()->height(), 4 * line);
    // The top row is as tall as the taller of badge and title, plus 12 px; the meta line adds its
    // own height plus 10 px.
    const int top = std::max(panel.numberBadge()->sizeHint().height(), panel.titleLabel()->fontMetrics().height()) + 12;
    const int meta = panel.metaLabel()->fontMetrics().height() + 10;
    QCOMPARE(panel.height(), top + meta + 4 * line + 12);
    // The height asked for in advance must match the one the panel gave itself, or a caller
    // reserving space would be off.
    QCOMPARE(panel.heightForPanelWidth(320), panel.height());
}

void TestNowPlayingPanel::clearedStaysHidden()
{
    DetailNowPlayingPanel panel;
    panel.setEpisode(series::episode(9, 5), QStringLiteral("Season 2"));
    panel.clear();
    QVERIFY(panel.isHidden());
    QVERIFY(!panel.hasEpisode());
    panel.retranslate(); // what a language change runs
    QVERIFY(panel.isHidden());
    QVERIFY(panel.title().isEmpty());
    QCOMPARE(panel.heightForPanelWidth(300), 0);
}

void TestNowPlayingPanel::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestNowPlayingPanel::screenshots()
{
    QFETCH(QString, themeKey);
    // Set before the frame reads the palette and the panel is built, so both start in the same
    // theme.
    theme::setThemeKey(themeKey);
    QWidget frame;
    frame.setAttribute(Qt::WA_StyledBackground);
    frame.setStyleSheet(QStringLiteral("background: %1;").arg(theme::palette().background));
    auto *panel = new DetailNowPlayingPanel(&frame);
    xtreamcodes::Episode ep = series::episode(9, 5, QStringLiteral("The Second Light"), 2);
    ep.info.durationSecs = 2880;
    ep.info.videoHeight = 1080;
    ep.info.bitrate = 4800;
    ep.info.plot = QStringLiteral("Boats go missing, the keeper sees a second light, and a stranger arrives on the "
                                  "ferry with a map of the old wrecks that nobody in town admits to having drawn.");
    panel->setEpisode(ep, QStringLiteral("The Storm"));
    panel->setPanelWidth(460);
    panel->move(16, 4);
    // 492 is the panel's 460 px plus 16 px on each side. The height is read only after
    // setPanelWidth, since the width decides how the plot wraps.
    frame.resize(492, panel->height() + 24);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(!m_env.saveScreenshot(&frame, QStringLiteral("nowplayingpanel-") + themeKey).isEmpty());
}

QTEST_MAIN(TestNowPlayingPanel)
#include "tst_nowplayingpanel.moc"

/*
 * Checks that the badge row shows the audio delay, subtitle delay and playback rate of the stream
 * its player is on, and hides a badge whose value is normal. The texts are tested alone through
 * the formatting functions. The other tests start a stream on the rig's player, write delays to
 * the shared TrackDelayStore under the stream's URL and emit the rate from the action menu. The
 * store outlives a single test, so tests that use URLs remove their entries at the end.
 */
#include "behaviourrig.h"

#include "ovui/kit/badge.h"
#include "player/engines/trackdelaystore.h"
#include "player/playbackbadgerow.h"
#include "player/playeractionmenu.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QVBoxLayout>

using orvanto::test::BehaviourRig;
using orvanto::test::FakeVideoEngine;
using orvanto::test::playRequest;
using player::PlaybackBadgeRow;
using player::Player;
using player::TrackDelayStore;

class TestPlaybackBadgeRow : public orvanto::test::BehaviourTestCase {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void withoutPlayer();
    void followsPlayer();
    void screenshot_data();
    void screenshot();

};

void TestPlaybackBadgeRow::texts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("audio +200") << "audio" << 200.0 << "+200 ms";
    QTest::newRow("audio -150") << "audio" << -150.0 << "-150 ms";
    QTest::newRow("audio +1") << "audio" << 1.0 << "+1 ms";
    // Whole seconds lose the decimal here (2000 gives "+2 s"), while the rate rows keep it (2
    // gives "2.0×").
    QTest::newRow("subtitle 1500") << "subtitle" << 1500.0 << "+1.5 s";
    QTest::newRow("subtitle 2000") << "subtitle" << 2000.0 << "+2 s";
    QTest::newRow("subtitle -2000") << "subtitle" << -2000.0 << "-2 s";
    QTest::newRow("subtitle -400") << "subtitle" << -400.0 << "-0.4 s";
    // 60 ms is 0.06 s, which rounds up to one decimal as 0.1.
    QTest::newRow("subtitle 60") << "subtitle" << 60.0 << "+0.1 s";
    QTest::newRow("rate 1.25") << "rate" << 1.25 << "1.25×";
    QTest::newRow("rate 2") << "rate" << 2.0 << "2.0×";
    QTest::newRow("rate 0.5") << "rate" << 0.5 << "0.5×";
    QTest::newRow("rate 1.5") << "rate" << 1.5 << "1.5×";
    // Rates are cut to three decimals at most, and shorter ones get no padding to that length.
    QTest::newRow("rate 0.333") << "rate" << 0.3333 << "0.333×";
}

void TestPlaybackBadgeRow::texts()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, text);
    // The value column is a double for all kinds, so it is converted here to the type each
    // function takes.
    if (kind == QLatin1String("audio"))
        QCOMPARE(PlaybackBadgeRow::audioDelayText(int(value)), text);
    else if (kind == QLatin1String("subtitle"))
        QCOMPARE(PlaybackBadgeRow::subtitleDelayText(int(value)), text);
    else
        QCOMPARE(PlaybackBadgeRow::rateText(float(value)), text);
}

void TestPlaybackBadgeRow::withoutPlayer()
{
    // Even an empty key holding nothing keeps every pill hidden.
    TrackDelayStore::instance()->setAudioDelay(QString(), 300);
    PlaybackBadgeRow row;
    row.show();
    QVERIFY(!row.audioBadge()->isVisible());
    QVERIFY(!row.subtitleBadge()->isVisible());
    QVERIFY(!row.rateBadge()->isVisible());
    // The row is as high as one pill even with none showing, so the layout around it doesn't jump
    // when a badge appears.
    const int height =
        int(ovui::Badge::pillSize(QStringLiteral("0"), typography::font(11, 1, 0), true).height());
    QCOMPARE(row.height(), height);
    row.setPlayer(nullptr);
    QVERIFY(!row.audioBadge()->isVisible());
}

void TestPlaybackBadgeRow::followsPlayer()
{
    BehaviourRig rig;
    const QString first = QStringLiteral("http://example.test/movie/first.mp4");
    const QString second = QStringLiteral("http://example.test/movie/second.mp4");
    TrackDelayStore *store = TrackDelayStore::instance();
    // Stored before either stream plays: the first must not show it, and the second must pick it
    // up on start.
    store->setAudioDelay(second, 120);
    // Declared after the rig, so the row is destroyed before the player it follows.
    PlaybackBadgeRow row;
    row.setPlayer(rig.player);
    row.show();
    QVERIFY(rig.start(playRequest(first, 1)));
    QVERIFY(!row.audioBadge()->isVisible());

    // There is no wait after this call, so the badge must be up to date by the time the setter
    // returns.
    store->setSubtitleDelay(first, 2500);
    QVERIFY(row.subtitleBadge()->isVisible());
    QCOMPARE(row.subtitleBadge()->text(), QStringLiteral("+2.5 s"));
    // Another stream's change leaves the row alone.
    store->setSubtitleDelay(second, -500);
    QCOMPARE(row.subtitleBadge()->text(), QStringLiteral("+2.5 s"));
    // Emitting the menu's signal stands for a user picking that rate.
    emit rig.player->actionMenu()->rateSelected(1.25f);
    QVERIFY(row.rateBadge()->isVisible());
    QCOMPARE(row.rateBadge()->text(), QStringLiteral("1.25×"));

    // A new stream key re-reads the delays; its rate starts at normal again.
    QVERIFY(rig.start(playRequest(second, 1)));
    // Both delays were stored while the second stream was not playing: 120 at the top, -500 when
    // the row ignored it.
    QCOMPARE(row.audioBadge()->text(), QStringLiteral("+120 ms"));
    QCOMPARE(row.subtitleBadge()->text(), QStringLiteral("-0.5 s"));
    QVERIFY(!row.rateBadge()->isVisible());
    // A rate this close to 1 counts as normal, so rounding noise doesn't bring up a badge.
    emit rig.player->actionMenu()->rateSelected(1.0005f);
    QVERIFY(!row.rateBadge()->isVisible());
    store->setAudioDelay(second, 0);
    QVERIFY(!row.audioBadge()->isVisible());
    store->remove(first);
    store->remove(second);
}

void TestPlaybackBadgeRow::screenshot_data()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestPlaybackBadgeRow::screenshot()
{
    QFETCH(QString, palette);
    theme::setThemeKey(palette);
    BehaviourRig rig;
    const QString url = QStringLiteral("http://example.test/movie/badges.mp4");
    QWidget page;
    page.setAutoFillBackground(true);
    page.resize(520, 60);
    auto *column = new QVBoxLayout(&page);
    auto *row = new PlaybackBadgeRow(&page);
    column->addWidget(row);
    row->setPlayer(rig.player);
    QVERIFY(rig.start(playRequest(url, 1)));
    TrackDelayStore::instance()->setAudioDelay(url, -150);
    TrackDelayStore::instance()->setSubtitleDelay(url, 1500);
    emit rig.player->actionMenu()->rateSelected(1.25f);
    // isVisible() is true only if the parents are shown too, so the page must be shown before the
    // check.
    page.show();
    QVERIFY(row->audioBadge()->isVisible() && row->subtitleBadge()->isVisible() && row->rateBadge()->isVisible());
    QVERIFY(!m_env.saveScreenshot(&page, QStringLiteral("behaviour-badge-row-%1").arg(palette)).isEmpty());
    TrackDelayStore::instance()->remove(url);
    // The theme is process-wide, so the light one is set again after each row.
    theme::setThemeKey(QStringLiteral("light"));
}

QTEST_MAIN(TestPlaybackBadgeRow)
#include "tst_playbackbadgerow.moc"

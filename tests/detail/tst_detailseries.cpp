// A series of the local panel in the detail page (fake engine): the seasons
// in number order in the series column and the player's episode picker, an
// episode card that plays, the history line of the episode, the card marked
// while it plays, and the pill a minimised page shrinks to.
#include "detailfixture.h"

#include "ovui/detail/compactheader.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/detail/episodecard.h"
#include "ovui/detail/nowplayingpanel.h"
#include "ovui/detail/seriespanel.h"
#include "ovui/kit/hcarousel.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/text.h"
#include "player/player.h"
#include "support/fakevideoengine.h"

#include <QLabel>
#include <QScrollArea>

using namespace orvanto::test;

class TstDetailSeries : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seasonsOrderAndAnEpisodePlays();
    void minimisedPageKeepsPlaying();
    void screenshots_data();
    void screenshots();

private:
    ovui::DetailSeriesPanel *openSeries(int id);
    [[nodiscard]] FakeVideoEngine *engine() const { return FakeVideoEngine::last(); }

    DetailFixture m_f;
};

void TstDetailSeries::initTestCase()
{
    FakeVideoEngine::install();
    PanelCatalogue catalogue;
    catalogue.series = 2;
    catalogue.seasonsPerSeries = 11; // keys "1" .. "11": text order would put "10" after "1"
    catalogue.episodesPerSeason = 4;
    QVERIFY(m_f.start(catalogue));
}

void TstDetailSeries::cleanupTestCase()
{
    m_f.stop();
    FakeVideoEngine::uninstall();
}

void TstDetailSeries::init()
{
    m_f.makePage();
    m_f.store()->clearAllWatchProgress();
    m_f.store()->clearWatchHistory(QStringLiteral("episode"));
}

ovui::DetailSeriesPanel *TstDetailSeries::openSeries(int id)
{
    m_f.page->openSeries(m_f.seriesRow(id));
    if (!QTest::qWaitFor([this] { return m_f.showsContent(); }, 10000))
        return nullptr;
    return m_f.page->contentPanel()->findChild<ovui::DetailSeriesPanel *>();
}

void TstDetailSeries::seasonsOrderAndAnEpisodePlays()
{
    ovui::DetailSeriesPanel *series = openSeries(1);
    QVERIFY(series);
    QStringList expected;
    for (int s = 1; s <= 11; ++s)
        expected << QString::number(s);
    QCOMPARE(series->seasonKeys(), expected);
    QCOMPARE(series->selectedSeasonKey(), QStringLiteral("1"));
    QCOMPARE(series->cards(QStringLiteral("1")).size(), 4);

    // The season picked in the column plays from its card.
    series->selectSeason(QStringLiteral("2"));
    ovui::DetailEpisodeCard *card = series->cards(QStringLiteral("2")).at(2);
    const int opens = engine()->count(QStringLiteral("open"));
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 40));
    QTRY_VERIFY(engine()->count(QStringLiteral("open")) > opens);
    QCOMPARE(m_f.page->currentEpisodeId(), card->episodeId());
    // "%1 · S%2 E%3": the series, its season and the episode number.
    QCOMPARE(m_f.page->nowPlayingRow().categoryName, QStringLiteral("Series 1 \u00B7 S2 E3"));
    QCOMPARE(m_f.page->nowPlayingRow().type, QStringLiteral("episode"));

    // Playing: the card carries the bars, the now-playing panel tells the episode.
    emit engine()->playingStarted();
    QTRY_VERIFY(card->isCurrent() && card->isPlaying());
    auto *nowPlaying = m_f.page->findChild<ovui::DetailNowPlayingPanel *>();
    QVERIFY(nowPlaying && !nowPlaying->isHidden());
    QCOMPARE(nowPlaying->title(), card->title());

    // Past the history minimum the tick writes the history row with that line.
    emit engine()->durationChanged(1800);
    emit engine()->positionChanged(15);
    QTRY_COMPARE(m_f.page->player()->position(), 15.0);
    QMetaObject::invokeMethod(m_f.page->progressTimer(), "timeout");
    const QList<storage::ContentRow> history = m_f.store()->watchHistory(QStringLiteral("episode"), QString(), 10);
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().categoryName, QStringLiteral("Series 1 \u00B7 S2 E3"));
    QCOMPARE(history.first().xtreamId, card->episodeId());

    // Another season picked from the player's episode picker switches the column.
    const int other = series->cards(QStringLiteral("1")).first()->episodeId();
    emit m_f.page->player()->episodeSelected(other);
    QTRY_COMPARE(series->selectedSeasonKey(), QStringLiteral("1"));
    emit engine()->playingStarted();
    QTRY_VERIFY(series->cards(QStringLiteral("1")).first()->isCurrent());
    QVERIFY(!card->isCurrent());
    m_f.page->stopPlayback();
}

void TstDetailSeries::minimisedPageKeepsPlaying()
{
    ovui::DetailSeriesPanel *series = openSeries(2);
    QVERIFY(series);
    auto *pill = qobject_cast<ovui::DetailCompactHeader *>(m_f.page->compactHeader());
    QVERIFY(pill);
    QVERIFY(pill->isHidden());

    // Idle: the pill shows the series, without bars or minimise button changes.
    m_f.page->setMinimized(true);
    QVERIFY(m_f.page->isMinimized());
    QVERIFY(!pill->isHidden());
    QVERIFY(m_f.page->stack()->isHidden());
    QCOMPARE(pill->titleLabel()->text(), QStringLiteral("Series 2"));
    QVERIFY(pill->indicator()->isHidden());
    m_f.page->setMinimized(true); // twice: nothing more
    m_f.page->setMinimized(false);
    QVERIFY(pill->isHidden());
    QVERIFY(!m_f.page->stack()->isHidden());

    ovui::DetailEpisodeCard *card = series->cards(QStringLiteral("1")).first();
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 40));
    QTRY_VERIFY(engine()->count(QStringLiteral("open")) > 0);
    emit engine()->playingStarted();
    emit engine()->durationChanged(7450);
    emit engine()->positionChanged(3725);
    QTRY_COMPARE(m_f.page->player()->state(), player::Player::Playing);

    QSignalSpy restore(m_f.page, &ovui::DetailPage::restoreRequested);
    QSignalSpy back(m_f.page, &ovui::DetailPage::backRequested);
    engine()->clearCalls();
    m_f.page->setMinimized(true);
    QCOMPARE(engine()->calls().filter(QStringLiteral("setVideoHidden")), QStringList{"setVideoHidden(true)"});
    QCOMPARE(pill->titleLabel()->text(), m_f.page->nowPlayingTitle());
    QVERIFY(pill->indicator()->isVisible());
    QVERIFY(pill->indicator()->isPlaying());
    QCOMPARE(pill->subtitleLabel()->text(), QStringLiteral("01:02:05"));
    QVERIFY(qAbs(pill->progressBar()->value() - 0.5) < 1e-6);
    // The position goes on while the pill shows.
    emit engine()->positionChanged(3726);
    QTRY_COMPARE(pill->subtitleLabel()->text(), QStringLiteral("01:02:06"));
    // Escape on the pill asks nothing; its Close closes at once.
    QTest::keyClick(m_f.page, Qt::Key_Escape);
    QCOMPARE(back.count(), 0);
    QTest::mouseClick(pill, Qt::LeftButton, {}, QPoint(120, 30));
    QCOMPARE(restore.count(), 1);

    engine()->clearCalls();
    m_f.page->setMinimized(false);
    const QStringList calls = engine()->calls();
    QVERIFY2(calls.contains(QStringLiteral("setVideoHidden(false)")), qPrintable(calls.join(' ')));
    QVERIFY(pill->isHidden());

    // Ended while minimised: a full bar and "Finished".
    m_f.page->setMinimized(true);
    emit engine()->streamEndReached();
    QTRY_COMPARE(m_f.page->player()->state(), player::Player::Ended);
    QTRY_COMPARE(pill->subtitleLabel()->text(), QStringLiteral("Finished"));
    QCOMPARE(pill->progressBar()->value(), 1.0);
    QVERIFY(pill->indicator()->isHidden());
    QTest::mouseClick(pill->closeButton(), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    m_f.page->setMinimized(false);
}

void TstDetailSeries::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TstDetailSeries::screenshots()
{
    QFETCH(QString, themeKey);
    m_f.makePage(themeKey);
    ovui::DetailSeriesPanel *series = openSeries(1);
    QVERIFY(series);
    ovui::DetailEpisodeCard *card = series->cards(QStringLiteral("1")).at(1);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 40));
    QTRY_VERIFY(engine()->count(QStringLiteral("open")) > 0);
    emit engine()->playingStarted();
    emit engine()->durationChanged(1800);
    emit engine()->positionChanged(420);
    QTRY_VERIFY(card->isCurrent());
    QCoreApplication::processEvents();
    // The content's fade-in is over before the picture is taken.
    QTRY_VERIFY(m_f.page->contentPanel()->graphicsEffect() == nullptr);
    // The seasons were set while the page was still loading: the row shows them all.
    QVERIFY(series->seasonControl()->width() >= series->seasonControl()->sizeHint().width());
    QVERIFY(!m_f.env->saveScreenshot(m_f.window.get(), QStringLiteral("detailseries-playing-") + themeKey).isEmpty());
    m_f.page->setMinimized(true);
    QCoreApplication::processEvents();
    // The playlist page gives the page the pill's size; the pill alone shows what it looks like.
    QVERIFY(!m_f.env->saveScreenshot(m_f.page->compactHeader(), QStringLiteral("detailseries-pill-") + themeKey)
                 .isEmpty());
    m_f.page->setMinimized(false);
    m_f.page->stopPlayback();
}

QTEST_MAIN(TstDetailSeries)
#include "tst_detailseries.moc"

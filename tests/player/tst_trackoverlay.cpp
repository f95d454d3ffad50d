/*
 * Drives the card that lists audio and subtitle tracks as a real widget: tests hand it track
 * lists, open a tab, click rows, and check the texts, current marks, signals, log lines and size.
 * Tab 0 is audio and tab 1 subtitles, and both the lists and the opening can affect which one is
 * shown. Each test that needs a card builds its own rig, but the timer scale is global and is put
 * back after every test.
 */
#include "ovui/kit/tabbar.h"
#include "player/overlays/playertimers.h"
#include "player/overlays/playertrackoverlay.h"
#include "support/logcapture.h"
#include "cardsamples.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using player::AudioTrack;
using player::PlayerTrackOverlay;
using player::SubtitleTrack;
using player::TrackRow;

namespace {

// Only a null label falls back to the name. Passing "" keeps the label empty, which is how a test
// gets a track with neither text.
AudioTrack audio(int id, const QString &name, bool current = false, const QString &label = {})
{
    return {id, name, label.isNull() ? name : label, current};
}

SubtitleTrack subtitle(int id, const QString &name, bool current = false)
{
    return {id, name, name, current};
}

QStringList texts(const QList<TrackRow *> &rows)
{
    QStringList out;
    for (TrackRow *r : rows)
        out << r->text();
    return out;
}

// Returns every marked row, not just the first, so tests can tell one mark from none or several.
QList<int> currentIds(const QList<TrackRow *> &rows)
{
    QList<int> out;
    for (TrackRow *r : rows)
        if (r->isCurrent())
            out << r->trackId();
    return out;
}

using Rig = orvanto::test::CardRig<PlayerTrackOverlay>;

} // namespace

class TestTrackOverlay : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;

private slots:
    void initTestCase()
    {
        m_env.resetSettings();
        theme::initialize();
    }
    // Runs even after a test has failed halfway, so a shortened timer scale cannot leak into later
    // tests.
    void cleanup() { player::setTimerScaleForTests(1.0); }

    void rowTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        // A name with any text wins over the label and is upper-cased. If it is blank, the label
        // is used with its case kept, and if both are blank the position, counted from 1, gives
        // the text.
        QTest::newRow("name upper-cased, trimmed") << " eng " << "x" << 1 << "ENG";
        QTest::newRow("label as it is") << "  " << " Director's Cut " << 2 << "Director's Cut";
        QTest::newRow("neither: counted") << "" << "" << 3 << "Track 3";
        // Upper-casing may lengthen a name: the sharp s becomes SS.
        QTest::newRow("non-latin name") << QString::fromUtf8("straße") << "" << 1 << QString::fromUtf8("STRASSE");
    }
    void rowTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(int, position);
        QTEST(PlayerTrackOverlay::trackText(name, label, position), "text");
    }

    void pagesAndDisableRow()
    {
        Rig rig;
        rig.card->setAudioTracks({audio(1, "eng", true), audio(2, "", false, ""), audio(7, "ger")});
        rig.card->setSubtitleTracks({subtitle(3, "fre"), subtitle(4, "spa")});
        rig.card->openTab(1);
        QVERIFY(rig.card->isVisible());
        QCOMPARE(rig.card->currentTab(), 1);
        QCOMPARE(rig.card->tabLabels(), (QStringList{"Audio", "Subtitles"}));
        // Without an argument rows() gives the open tab's rows. The subtitle list gets an extra
        // first row with id -1, so track rows start at index 1.
        QCOMPARE(texts(rig.card->rows()), (QStringList{"Disable", "FRE", "SPA"}));
        QCOMPARE(currentIds(rig.card->rows()), QList<int>{-1}); // none current: subtitles off
        // The audio rows can be read while the subtitle tab is open, and this list has no
        // "Disable" row.
        QCOMPARE(texts(rig.card->rows(0)), (QStringList{"ENG", "Track 2", "GER"}));
        QCOMPARE(rig.card->currentRow(0)->trackId(), 1);
    }

    void tabRule_data()
    {
        QTest::addColumn<bool>("hasAudio");
        QTest::addColumn<bool>("hasSubtitles");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("labels");
        // A requested tab gives way only if its own list is empty and the other is not. With both
        // empty the request stands, and the bar has no tabs.
        QTest::newRow("audio asked, only subtitles") << false << true << 0 << 1 << QStringList{"Subtitles"};
        QTest::newRow("subtitles asked, only audio") << true << false << 1 << 0 << QStringList{"Audio"};
        QTest::newRow("neither") << false << false << 1 << 1 << QStringList{};
        QTest::newRow("neither, audio asked") << false << false << 0 << 0 << QStringList{};
        QTest::newRow("both, subtitles") << true << true << 1 << 1 << QStringList{"Audio", "Subtitles"};
    }
    void tabRule()
    {
        QFETCH(bool, hasAudio);
        QFETCH(bool, hasSubtitles);
        QFETCH(int, requested);
        Rig rig;
        auto *bar = rig.card->findChild<ovui::TabBar *>("trackTabs");
        QVERIFY(bar);
        if (hasAudio)
            rig.card->setAudioTracks({audio(1, "eng")});
        if (hasSubtitles)
            rig.card->setSubtitleTracks({subtitle(2, "eng")});
        rig.card->openTab(requested);
        QTEST(rig.card->currentTab(), "tab");
        QTEST(rig.card->tabLabels(), "labels");
        QCOMPARE(rig.card->isTabBarVisible(), hasAudio || hasSubtitles);
        // The bar holds only the kinds that have tracks, so its index is not the card's tab
        // number: with subtitles alone, index 0 is "Subtitles" while currentTab() is 1. Comparing
        // the text avoids mixing the two.
        if (hasAudio || hasSubtitles)
            QCOMPARE(bar->tabs().at(bar->currentIndex()), hasAudio && rig.card->currentTab() == 0 ? "Audio" : "Subtitles");
        // The page shown is the tab's; an empty one says so.
        const bool subtitles = rig.card->currentTab() == 1;
        auto *page = rig.card->findChild<QScrollArea *>(subtitles ? "subtitlePage" : "audioPage");
        QVERIFY(page->isVisible());
        const bool empty = subtitles ? !hasSubtitles : !hasAudio;
        bool emptyShown = false;
        // Labels are searched only within the page being shown, so a message on the hidden page
        // cannot satisfy the check.
        for (QLabel *label : page->findChildren<QLabel *>())
            emptyShown |= label->isVisible() && label->text() == (subtitles ? "No subtitles" : "No audio tracks");
        QCOMPARE(emptyShown, empty);
    }

    void emptiedTabMovesToTheOther()
    {
        Rig rig;
        rig.card->setAudioTracks({audio(1, "eng", true)});
        rig.card->setSubtitleTracks({subtitle(2, "eng")});
        rig.card->openTab(0);
        // Emptying the open tab's list while the card is visible must switch tabs without another
        // openTab call.
        rig.card->setAudioTracks({});
        QCOMPARE(rig.card->currentTab(), 1);
        QCOMPARE(rig.card->tabLabels(), QStringList{"Subtitles"});
        // Pressing the tab bar moves between kinds by the tabs that exist.
        rig.card->setAudioTracks({audio(1, "eng")});
        auto *bar = rig.card->findChild<ovui::TabBar *>("trackTabs");
        QCOMPARE(rig.card->tabLabels(), (QStringList{"Audio", "Subtitles"}));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(rig.card->currentTab(), 0);
    }

    void pickingMarksAndSignals()
    {
        Rig rig;
        rig.card->setAudioTracks({audio(1, "eng", true), audio(2, "ger", true)});
        rig.card->setSubtitleTracks({subtitle(3, " fre ", true)});
        rig.card->openTab(0);
        QCOMPARE(currentIds(rig.card->rows()), (QList<int>{1, 2})); // both flagged: both paint as current
        QCOMPARE(rig.card->currentRow(0)->trackId(), 2);            // the last one scrolls into view

        QSignalSpy audioPicked(rig.card, &PlayerTrackOverlay::audioTrackSelected);
        QSignalSpy subtitlePicked(rig.card, &PlayerTrackOverlay::subtitleTrackSelected);
        orvanto::test::LogCapture log;
        TrackRow *eng = rig.card->rows().at(0);
        QTest::mouseClick(eng, Qt::LeftButton);
        QCOMPARE(audioPicked.count(), 1);
        QCOMPARE(audioPicked.at(0).at(0).toInt(), 1);
        // The pick also clears the mark on track 2, without the track list being set again.
        QCOMPARE(currentIds(rig.card->rows()), QList<int>{1});
        QVERIFY(rig.card->isVisible()); // stays open
        QVERIFY(log.has("player", "audio track selected id=1 lang=\"eng\""));

        // A press inside and a release outside picks nothing.
        TrackRow *ger = rig.card->rows().at(1);
        QTest::mousePress(ger, Qt::LeftButton);
        // The release is sent to the same row, but with a point outside its area, so it does not
        // complete a click.
        QTest::mouseRelease(ger, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(audioPicked.count(), 1);

        rig.card->openTab(1);
        QCOMPARE(currentIds(rig.card->rows()), QList<int>{3});
        // "Disable" is reported like any other pick, with id -1 and an empty language, and it
        // takes the mark from track 3.
        QTest::mouseClick(rig.card->rows().at(0), Qt::LeftButton); // "Disable"
        QCOMPARE(subtitlePicked.count(), 1);
        QCOMPARE(subtitlePicked.at(0).at(0).toInt(), -1);
        QCOMPARE(currentIds(rig.card->rows()), QList<int>{-1});
        QVERIFY(log.has("player", "subtitle track selected id=-1 lang=\"\""));
    }

    void idleTimeoutAndActivity()
    {
        // Set before the card is built and opened, so that its idle timer runs with the short
        // interval.
        player::setTimerScaleForTests(0.01); // 10 s -> 100 ms
        Rig rig;
        rig.card->setAudioTracks({audio(1, "eng")});
        rig.card->openTab(0);
        QVERIFY(rig.card->isVisible());
        // Keeps the event loop running so that the timer can fire. The limit of 2000 ms leaves
        // ample room beyond the expected 100 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!rig.card->isVisible(), 2000);
        rig.card->openTab(0);
        QVERIFY(rig.card->isVisible());
        QTest::keyClick(rig.card, Qt::Key_Escape);
        QVERIFY(!rig.card->isVisible());
    }

    void sizing_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("listMinimum");
        // At scale 1.0 the first four sizes leave 98 pixels of height outside the list: 278 - 180,
        // 200 - 102 and 260 - 162 all give 98. At 1.1 the difference is 108.
        QTest::newRow("1000x700") << QSize(1000, 700) << 1.0 << QSize(360, 278) << 180;
        // The available area overrides the width of 300 that the card keeps in a 700x500 area.
        QTest::newRow("200x200") << QSize(200, 200) << 1.0 << QSize(200, 200) << 102;
        QTest::newRow("1920x1080 full screen") << QSize(1920, 1080) << 1.1 << QSize(440, 352) << 244;
        QTest::newRow("700x500 keeps 300") << QSize(700, 500) << 1.0 << QSize(300, 260) << 162;
        // An empty area still gives a card of 1x1, and the list minimum stops at 88 instead of
        // going negative.
        QTest::newRow("0x0") << QSize(0, 0) << 1.0 << QSize(1, 1) << 88;
    }
    void sizing()
    {
        QFETCH(QSize, available);
        QFETCH(double, scale);
        Rig rig;
        // The scale is set first because the fitted size depends on it: the width of 440 in the
        // full screen row is 400 * 1.1.
        rig.card->setUiScale(scale);
        rig.card->fitToArea(available);
        QTEST(rig.card->size(), "size");
        QTEST(rig.card->findChild<QScrollArea *>("audioPage")->minimumHeight(), "listMinimum");
    }
};

// Real widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestTrackOverlay)
#include "tst_trackoverlay.moc"

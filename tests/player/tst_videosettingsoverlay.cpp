/*
 * Drives the video settings card without a player behind it and checks both directions of its
 * traffic. Values pushed in through setters must show in the combo boxes and sliders without a
 * signal coming back, while user actions must come out as signals in a fixed order. A test builds
 * a Rig for the card and, where signals matter, attaches a SignalLog before the first call it
 * wants to observe. Timer scale and the libVLC 4 switch are process-wide, so they are put back
 * after each test function. The remaining tests cover the timers, the size of the card and a
 * change of language.
 */
#include "i18n/i18n.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/seekbar.h"
#include "ovui/kit/tabbar.h"
#include "player/overlays/equalizerpanel.h"
#include "player/overlays/playertimers.h"
#include "player/overlays/videosettingsoverlay.h"
#include "cardsamples.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using player::VideoSettingsOverlay;
using player::VlcSeekBar;

using Factors = QHash<int, double>;

namespace {

// Holds a card already fitted to a 1280x720 player, which at scale 1.0 makes it 587x280 (see the
// sizing table). Child widgets are found by object name; an unknown name gives null, and the tests
// use the result without a check, so renaming a child in the card means renaming it here.
struct Rig : orvanto::test::CardRig<VideoSettingsOverlay> {
    Rig()
        : CardRig(QSize(1280, 720))
    {
        card->fitToArea(player.size());
    }
    QComboBox *combo(const char *name) const { return card->findChild<QComboBox *>(name); }
    QTimer *timer(const char *name) const { return card->findChild<QTimer *>(name); }
};

// Every signal of the card, in the order it came.
struct SignalLog {
    // One list for all signals keeps their relative order, which separate spies would lose. The
    // lambdas hold a pointer to this log, so it must stay in place while the card can still emit.
    QStringList events;
    explicit SignalLog(VideoSettingsOverlay *card)
    {
        QObject::connect(card, &VideoSettingsOverlay::aspectRatioSelected, [this](const QString &r) { events << "aspect " + r; });
        QObject::connect(card, &VideoSettingsOverlay::cropSelected, [this](const QString &c) { events << "crop " + c; });
        QObject::connect(card, &VideoSettingsOverlay::adjustEnabledRequested, [this] { events << "adjustOn"; });
        QObject::connect(card, &VideoSettingsOverlay::videoAdjustChanged,
                         [this](int o, double v) { events << QString("adjust %1 %2").arg(o).arg(v); });
        QObject::connect(card, &VideoSettingsOverlay::deinterlaceChanged,
                         [this](int s, const QString &m) { events << QString("deinterlace %1 %2").arg(s).arg(m); });
        QObject::connect(card, &VideoSettingsOverlay::equalizerEnabledToggled, [this](bool on) { events << QString("eq %1").arg(on); });
        QObject::connect(card, &VideoSettingsOverlay::equalizerPresetSelected, [this](int i) { events << QString("preset %1").arg(i); });
        QObject::connect(card, &VideoSettingsOverlay::equalizerPreampChanged, [this](float d) { events << QString("preamp %1").arg(d); });
        QObject::connect(card, &VideoSettingsOverlay::equalizerBandChanged,
                         [this](int b, float d) { events << QString("band %1 %2").arg(b).arg(d); });
        QObject::connect(card, &VideoSettingsOverlay::saveRequested, [this] { events << "save"; });
        QObject::connect(card, &VideoSettingsOverlay::restoreDefaultsRequested, [this] { events << "restore"; });
    }
};

} // namespace

class TestVideoSettingsOverlay : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;

private slots:
    void initTestCase()
    {
        m_env.resetSettings();
        theme::initialize();
    }
    // Runs after each test function and data row, also after a failed one, so a shortened timer or
    // the environment switch cannot leak into the next test.
    void cleanup()
    {
        player::setTimerScaleForTests(1.0);
        qunsetenv("ORVANTO_USE_VLC4");
    }

    void comboSetters_data()
    {
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("crop");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("shown"); // aspect, crop, state, filter texts
        // Values that are not on offer fall back to the default item: 21:9 shows as Default and
        // state 5 as Auto.
        QTest::newRow("unknown ratio") << "21:9" << "" << 5 << "yadif" << QStringList{"Default", "None", "Auto", "Yadif"};
        QTest::newRow("offered values") << "16:9" << "fill" << 0 << "" << QStringList{"16:9", "Fill", "Off", "Auto"};
        // Crop and filter names are matched exactly, so FILL and YADIF count as unknown and fall
        // back to None and Auto.
        QTest::newRow("case-sensitive") << "2.35:1" << "FILL" << 1 << "YADIF" << QStringList{"2.35:1", "None", "On", "Auto"};
        QTest::newRow("last items") << "5:4" << "2.35:1" << -1 << "ivtc" << QStringList{"5:4", "2.35:1", "Auto", "IVTC"};
    }
    void comboSetters()
    {
        QFETCH(QString, aspect);
        QFETCH(QString, crop);
        QFETCH(int, state);
        QFETCH(QString, mode);
        Rig rig;
        SignalLog log(rig.card);
        rig.card->setAspectRatio(aspect);
        rig.card->setCrop(crop);
        rig.card->setDeinterlace(state, mode);
        const QStringList shown{rig.combo("videoSettingsAspect")->currentText(), rig.combo("videoSettingsCrop")->currentText(),
                                rig.combo("videoSettingsDeinterlace")->currentText(),
                                rig.combo("videoSettingsFilter")->currentText()};
        QTEST(shown, "shown");
        // Setters only mirror the player's state. A signal here would send the same value back to
        // the player as if the user had chosen it.
        QVERIFY(log.events.isEmpty());
    }

    void pictureSetter_data()
    {
        QTest::addColumn<Factors>("values");
        QTest::addColumn<QList<double>>("positions"); // brightness, contrast, saturation, gamma
        QTest::newRow("empty") << Factors{} << QList<double>{100, 100, 100, 100};
        // A slider position is the factor times 100, so 2.5 becomes 250; options missing from the
        // hash stand at the neutral 100.
        QTest::newRow("saturation 2.5") << Factors{{4, 2.5}} << QList<double>{100, 100, 250, 100};
        // Out-of-range factors are held at the ends of the slider: 3.0 would be 300 but stops at
        // 200, and in the next row -1.0 stops at 0.
        QTest::newRow("brightness past the end") << Factors{{2, 3.0}} << QList<double>{200, 100, 100, 100};
        QTest::newRow("negative and gamma") << Factors{{1, -1.0}, {5, 0.5}} << QList<double>{100, 0, 100, 50};
    }
    void pictureSetter()
    {
        QFETCH(Factors, values);
        Rig rig;
        SignalLog log(rig.card);
        rig.card->setVideoAdjust(values);
        QList<double> positions;
        // Option numbers in the order of the positions column: brightness is 2, contrast 1,
        // saturation 4 and gamma 5.
        for (int option : {2, 1, 4, 5})
            positions << rig.card->pictureSlider(option)->position();
        QTEST(positions, "positions");
        QVERIFY(log.events.isEmpty());
    }

    void sliderPressAsksForTheFilterFirst()
    {
        Rig rig;
        rig.card->show();
        // The slider sits on the second page, so that page has to be current for isVisible() to
        // hold and for the press to be a realistic one.
        rig.card->tabBar()->setCurrentIndex(1, false);
        QCOMPARE(rig.card->currentPage(), 1);
        SignalLog log(rig.card);
        VlcSeekBar *brightness = rig.card->pictureSlider(2);
        QVERIFY(brightness->isVisible());
        const QRect track = brightness->trackRect();
        const int x = track.left() + track.width() * 3 / 4;
        QTest::mousePress(brightness, Qt::LeftButton, {}, QPoint(x, track.center().y()));
        // Three quarters of the track (to the pixel) of 0..200, as a factor: 1.5.
        const double factor = double(x - track.left()) / track.width() * 2.0;
        // One pixel of the track is worth 2.0 / width, which is the most that the integer division
        // for x may shift the factor.
        QVERIFY(std::abs(factor - 1.5) <= 2.0 / track.width());
        // The enable request has to come before the value. The expected number is formatted with
        // the same arg() call as in the log, so rounding in the text cannot make them differ.
        QCOMPARE(log.events, (QStringList{"adjustOn", QString("adjust 2 %1").arg(factor)}));
        QTest::mouseRelease(brightness, Qt::LeftButton, {}, QPoint(track.left() + track.width() * 3 / 4, track.center().y()));
    }

    void noGammaOnLibVlc4()
    {
        // Must be set before the Rig is built, because the card is created there with its slider
        // rows; cleanup() removes it again.
        qputenv("ORVANTO_USE_VLC4", "1");
        Rig rig;
        QVERIFY(!rig.card->pictureSlider(5));
        QVERIFY(rig.card->pictureSlider(2) && rig.card->pictureSlider(1) && rig.card->pictureSlider(4));
        QCOMPARE(rig.card->findChildren<VlcSeekBar *>().size(), 3);
        rig.card->setVideoAdjust({{5, 0.5}}); // an option without a row is ignored
    }

    void userActions()
    {
        Rig rig;
        // The next button needs a second preset to go to: from index 0 it moves to 1, which is the
        // "preset 1" expected below.
        rig.card->setEqualizerPresetNames({"Default", "Rock"});
        rig.card->setEqualizerBandFrequencies({60, 170, 310});
        SignalLog log(rig.card);
        // QComboBox emits activated for user choices only, so emitting it stands in for a click.
        // The current item does not change, and the card has to go by the index passed.
        emit rig.combo("videoSettingsAspect")->activated(0);
        emit rig.combo("videoSettingsCrop")->activated(1);
        // Called as a setter it leaves no entry in the log, but it sets the state 1 that the
        // filter choice then reports together with its mode.
        rig.card->setDeinterlace(1, "bob");
        emit rig.combo("videoSettingsFilter")->activated(4);
        rig.card->findChild<QPushButton *>("equalizerNext")->click();
        rig.card->findChild<ovui::IconButton *>("videoSettingsSave")->click();
        rig.card->findChild<ovui::IconButton *>("videoSettingsRestore")->click();
        // "aspect " ends in a space because the Default item sends an empty ratio.
        QCOMPARE(log.events, (QStringList{"aspect ", "crop fill", "deinterlace 1 bob", "preset 1", "save", "restore"}));
    }

    void idleTimerAndBadge()
    {
        Rig rig;
        rig.card->show();
        QTimer *idle = rig.timer("videoSettingsIdleTimer");
        QVERIFY(idle->isActive());
        // Stopped by hand, so that a running timer further down can only mean that the action in
        // between restarted it.
        idle->stop();
        emit rig.combo("videoSettingsCrop")->activated(1);
        QVERIFY(!idle->isActive()); // a crop choice is no activity
        emit rig.combo("videoSettingsAspect")->activated(2);
        QVERIFY(idle->isActive());
        rig.card->hide();
        QVERIFY(!idle->isActive());

        // The scale is set before show(), which starts the idle timer, so the card closes within
        // the 2 s limit.
        player::setTimerScaleForTests(0.01);
        rig.card->show();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.card->isVisible(), 2000); // closes by itself

        player::setTimerScaleForTests(1.0);
        QTimer *badge = rig.timer("videoSettingsBadgeTimer");
        rig.card->showSaved();
        QVERIFY(rig.card->isSavedBadgeVisible());
        QCOMPARE(badge->interval(), 1100);
        // start(10) also changes the stored interval to 10 ms. More than 1000 ms remaining
        // therefore proves that showSaved() sets the full time again and does not just restart the
        // timer.
        badge->start(10);       // as if almost over
        rig.card->showSaved();  // the second call starts the 1.1 s again
        QVERIFY(badge->remainingTime() > 1000);
        player::setTimerScaleForTests(0.01);
        rig.card->showSaved();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.card->isSavedBadgeVisible(), 2000);
    }

    void sizing_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << QSize(1280, 720) << 1.0 << QSize(587, 280);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0 << QSize(600, 320);
        // A small area limits the card: here it takes the full width of 400, and in the last row
        // the full height of 200.
        QTest::newRow("400x300") << QSize(400, 300) << 1.0 << QSize(400, 260);
        // An empty area still gives a card of 1x1, never one without a size.
        QTest::newRow("0x0") << QSize(0, 0) << 1.0 << QSize(1, 1);
        // The scale multiplies the largest size: 600 * 1.1 = 660 and 320 * 1.1 = 352.
        QTest::newRow("full screen 1920x1080") << QSize(1920, 1080) << 1.1 << QSize(660, 352);
        QTest::newRow("narrow and low") << QSize(520, 200) << 1.0 << QSize(500, 200);
    }
    void sizing()
    {
        QFETCH(QSize, available);
        QFETCH(double, scale);
        Rig rig;
        // The scale is set before the fit, and the Rig has already fitted the card at its starting
        // scale, so this fit must work the size out afresh.
        rig.card->setUiScale(scale);
        rig.card->fitToArea(available);
        QTEST(rig.card->size(), "size");
    }

    void languageChangeKeepsThePage()
    {
        Rig rig;
        // The last page is used because a reset to the first one during the language change would
        // then show up.
        rig.card->tabBar()->setCurrentIndex(3, false);
        QCOMPARE(rig.card->currentPage(), 3);
        i18n::setLanguage("en-US");
        QCOMPARE(rig.card->currentPage(), 3);
        QCOMPARE(rig.card->tabBar()->currentIndex(), 3);
        QCOMPARE(rig.card->tabBar()->tabs(), (QStringList{"Aspect", "Picture", "Deinterlace", "Equalizer"}));
    }
};

QTEST_MAIN(TestVideoSettingsOverlay)
#include "tst_videosettingsoverlay.moc"

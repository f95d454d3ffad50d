/*
 * Checks the equalizer's band slider on its own and then the whole panel: preset stepping, band
 * captions, gains and the on/off switch. The rule running through the tests is that setters change
 * what is shown without emitting, while presses, wheel steps and clicks emit, so a caller can push
 * its state into the panel without getting it back as a user change. Signal spies count emissions
 * right after each event, since the events are delivered synchronously. Each test builds its own
 * slider or panel, so no widget state passes between tests.
 */
#include "ovui/kit/toggleswitch.h"
#include "player/overlays/equalizerpanel.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using player::EqBandSlider;
using player::EqualizerPanel;

namespace {

const QList<int> kTenBands = {60, 170, 310, 600, 1000, 3000, 6000, 12000, 14000, 16000};

// Sends one wheel event to the middle of the widget. Qt gives wheel angles in eighths of a degree,
// so a deltaY of 120 is one notch of a usual mouse wheel and a positive value turns it up.
void wheel(QWidget *w, int deltaY)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QCoreApplication::sendEvent(w, &e);
}

// Finds a button by its object name and returns null if there is none, so a renamed button crashes
// the calling test instead of failing a check.
QPushButton *button(EqualizerPanel &panel, const char *name)
{
    return panel.findChild<QPushButton *>(name);
}

} // namespace

class TestEqualizerPanel : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;

private slots:
    void initTestCase()
    {
        m_env.resetSettings();
        theme::initialize();
    }

    void sliderGeometry_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<float>("value");
        // The 132 px track spans 40 units, so a pixel is worth 40 / 132, about 0.3. The value 20
        // sits at y = 8, one pixel above the track, and its first row at y = 9 already gives about
        // 19.7.
        QTest::newRow("top row of the track") << 9 << float(20.0 - 40.0 / 132.0);
        QTest::newRow("above the track") << 8 << 20.f;
        QTest::newRow("far above") << -50 << 20.f;
        // The track covers the rows 9 to 140, so the lowest value falls on its last row. Presses
        // further out are clamped to the nearer end.
        QTest::newRow("bottom row") << 140 << -20.f;
        QTest::newRow("below") << 149 << -20.f;
        // y = 74 is 66 px above the bottom value at 140, half of 132, which gives exactly 0.
        QTest::newRow("middle") << 74 << float(-20.0 + 40.0 * 66.0 / 132.0);
    }
    void sliderGeometry()
    {
        QFETCH(int, y);
        QFETCH(float, value);
        EqBandSlider slider;
        slider.resize(26, 150);
        QCOMPARE(slider.trackRect(), QRect(11, 9, 4, 132));
        QCOMPARE(slider.yForValue(0), 74);
        QCOMPARE(slider.yForValue(-20), 140);
        QCOMPARE(slider.yForValue(20), 8);
        QSignalSpy changed(&slider, &EqBandSlider::valueChanged);
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(13, y));
        QCOMPARE(slider.value(), value);
        // A new slider stands at 0, so pressing the middle changes nothing and must not emit.
        QCOMPARE(changed.count(), qFuzzyCompare(value, 0.f) ? 0 : 1);
    }

    void sliderWheelAndSetters()
    {
        EqBandSlider slider;
        slider.resize(26, 150);
        QSignalSpy changed(&slider, &EqBandSlider::valueChanged);
        slider.setValue(35); // clamped, silent
        QCOMPARE(slider.value(), 20.f);
        // The value is already at its maximum of 20, so a step up leaves it there and no signal is
        // sent.
        wheel(&slider, 120);
        QCOMPARE(changed.count(), 0);
        wheel(&slider, -120);
        QCOMPARE(changed.count(), 1);
        // One notch moves the value by one whole unit, from 20 to 19.
        QCOMPARE(changed.at(0).at(0).toFloat(), 19.f);
        slider.setRange(-5, 5); // clamps the value, silently
        QCOMPARE(slider.value(), 5.f);
        QCOMPARE(changed.count(), 1);
        // Dragging gives fractional gains.
        slider.setRange(-20, 20);
        // The press jumps to y = 100, which is -20 + 40 * 40 / 132, about -7.88, and emits. The
        // move to y = 101 gives about -8.18 and emits again, so the count goes from 1 to 3.
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(13, 100));
        // The move event is built by hand so that it carries the held left button, as a real drag
        // does.
        QMouseEvent move(QEvent::MouseMove, QPointF(13, 101), slider.mapToGlobal(QPointF(13, 101)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &move);
        QCOMPARE(changed.count(), 3);
        QVERIFY(!qFuzzyCompare(slider.value(), std::round(slider.value())));
    }

    void presetStepping_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expected"); // -2: nothing emitted
        QTest::addColumn<QString>("label");
        const QStringList three{"Default", "Rock", "Pop"};
        QTest::newRow("next wraps") << three << 2 << "equalizerNext" << 0 << "Default";
        QTest::newRow("previous wraps") << three << 0 << "equalizerPrevious" << 2 << "Pop";
        QTest::newRow("next from custom") << three << -1 << "equalizerNext" << 0 << "Default";
        // From custom (-1), stepping back goes to the last preset. Plain wrapping would give (-1 -
        // 1 + 3) % 3 = 1, so -1 needs its own case.
        QTest::newRow("previous from custom") << three << -1 << "equalizerPrevious" << 2 << "Pop";
        // The index stays at 0, yet the click still emits: presetSelected reports the user's step,
        // not a change of index.
        QTest::newRow("single preset still emits") << QStringList{"Flat"} << 0 << "equalizerNext" << 0 << "Flat";
        QTest::newRow("no presets") << QStringList{} << 0 << "equalizerNext" << -2 << "-";
    }
    void presetStepping()
    {
        QFETCH(QStringList, names);
        QFETCH(int, current);
        // This local hides the helper function of the same name, so the call below has to be
        // written ::button.
        QFETCH(QString, button);
        QFETCH(int, expected);
        EqualizerPanel panel;
        panel.setPresetNames(names);
        panel.setPreset(current);
        QSignalSpy selected(&panel, &EqualizerPanel::presetSelected);
        ::button(panel, qPrintable(button))->click();
        QCOMPARE(selected.count(), expected == -2 ? 0 : 1);
        if (expected != -2)
            QCOMPARE(selected.at(0).at(0).toInt(), expected);
        QTEST(panel.presetText(), "label");
    }

    void presetSetters()
    {
        EqualizerPanel panel;
        QSignalSpy selected(&panel, &EqualizerPanel::presetSelected);
        QCOMPARE(panel.presetText(), QString("-"));
        panel.setPresetNames({"Default", "Rock", "Pop"});
        panel.setPreset(-1);
        QCOMPARE(panel.presetText(), QString("Custom"));
        QCOMPARE(panel.preset(), -1);
        // An index past the end selects the last name.
        panel.setPreset(7);
        QCOMPARE(panel.presetText(), QString("Pop"));
        panel.setPreset(4);
        // Shrinking the list works differently from setPreset(7) above: the stored index is reset
        // to the first name, not moved to the last, which would be "B".
        panel.setPresetNames({"A", "B"}); // index past the list: back to 0
        QCOMPARE(panel.preset(), 0);
        QCOMPARE(panel.presetText(), QString("A"));
        // The player's order: names, frequencies, state, preset -1 ends as "Custom".
        panel.setPreset(-1);
        panel.setPresetNames({"Default", "Rock"});
        panel.setBandFrequencies(kTenBands);
        panel.setState(true, 2, {});
        panel.setPreset(-1);
        QCOMPARE(panel.presetText(), QString("Custom"));
        QCOMPARE(selected.count(), 0);
    }

    void bandsAndState()
    {
        EqualizerPanel panel;
        QSignalSpy toggled(&panel, &EqualizerPanel::enabledToggled);
        QSignalSpy bands(&panel, &EqualizerPanel::bandChanged);
        QSignalSpy preamp(&panel, &EqualizerPanel::preampChanged);
        // An empty list on a new panel builds no sliders at all, so preampSlider() is null until
        // real frequencies arrive.
        panel.setBandFrequencies({});
        QVERIFY(!panel.preampSlider());
        panel.setBandFrequencies(kTenBands);
        QVERIFY(panel.preampSlider());
        QCOMPARE(panel.bandCaptions(),
                 (QStringList{"60", "170", "310", "600", "1k", "3k", "6k", "12k", "14k", "16k"}));
        // Captions cut thousands off and do not round: 1500 gives "1k", not "2k".
        QCOMPARE(EqualizerPanel::bandCaption(1500), QString("1k"));

        // Three gains for ten bands: 25 is clamped to 20, and the seven bands without a gain stay
        // at 0.
        panel.setState(true, 3.5f, {1.f, -2.f, 25.f});
        QVERIFY(panel.isEqualizerOn());
        QCOMPARE(panel.preampSlider()->value(), 3.5f);
        QList<float> values;
        for (EqBandSlider *s : panel.bandSliders())
            values << s->value();
        QCOMPARE(values, (QList<float>{1.f, -2.f, 20.f, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(toggled.count() + bands.count() + preamp.count(), 0);

        // The same list again keeps the sliders and their values; an empty one keeps the row.
        EqBandSlider *first = panel.bandSliders().first();
        // Keeping the slider objects matters because a repeated call would otherwise lose the
        // gains shown and break a drag in progress.
        panel.setBandFrequencies(kTenBands);
        panel.setBandFrequencies({});
        QCOMPARE(panel.bandSliders().first(), first);
        QCOMPARE(first->value(), 1.f);

        // User moves: band index and preamp.
        panel.resize(500, 220);
        panel.show();
        EqBandSlider *third = panel.bandSliders().at(2);
        wheel(third, -120);
        QCOMPARE(bands.count(), 1);
        QCOMPARE(bands.at(0).at(0).toInt(), 2);
        // The third band was clamped to 20 above, so one notch down reports 19 together with its
        // index, 2.
        QCOMPARE(bands.at(0).at(1).toFloat(), 19.f);
        wheel(panel.preampSlider(), 120);
        QCOMPARE(preamp.count(), 1);
        // A wheel step adds 1 to the value and keeps its fraction: 3.5 becomes 4.5.
        QCOMPARE(preamp.at(0).at(0).toFloat(), 4.5f);

        // The switch reports only the user's toggles.
        auto *sw = panel.findChild<ovui::ToggleSwitch *>("equalizerSwitch");
        // Switches off what setState() turned on, without a signal, so the click that follows
        // turns it on and reports true.
        panel.setEnabledState(false);
        QCOMPARE(toggled.count(), 0);
        QTest::mouseClick(sw, Qt::LeftButton);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);

        // A different list rebuilds the row.
        panel.setBandFrequencies({31, 62, 125});
        QCOMPARE(panel.bandSliders().size(), 3);
        QCOMPARE(panel.bandSliders().first()->value(), 0.f);
    }
};

QTEST_MAIN(TestEqualizerPanel)
#include "tst_equalizerpanel.moc"

/*
 * Tests the player settings panel and its subtitle preview through the three cards that save
 * separately: subtitle appearance, per-stream options and live reconnection. init() builds a
 * window with a new panel and a LayerHost, where dialogs and toasts appear. Tests change a
 * control, check that the card's footer turns pending, click Save, and compare the footer, the log
 * and the value loaded back from the store. A LayerResponder has to be in place before the click
 * that opens a dialog. The relaunch and quit hooks are replaced where a restart is accepted, so
 * the test process keeps running.
 */
#include "app/quit.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/colorpickerfield.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/keyvalueeditor.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/stepperfield.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/playersettingspanel.h"
#include "ovui/settings/subtitlepreview.h"
#include "panelchecks.h"
#include "player/engines/livereconnect.h"
#include "player/engines/subtitlestyle.h"
#include "player/engines/vlcoptions.h"
#include "support/layerresponder.h"
#include "support/logcapture.h"
#include "support/unwritablesettings.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using ovui::PlayerSettingsPanel;
using ovui::SubtitlePreview;
using orvanto::test::LayerResponder;
using namespace panelchecks;

namespace {

const QString kId = QStringLiteral("player-1");

// Renders a preview of the style on a 600 px strip.
QImage render(const player::SubtitleStyle &style)
{
    SubtitlePreview preview;
    preview.resize(600, 104);
    preview.setSubtitleStyle(style);
    // Sized from the preview, so the resize has to come first. The 600 px width puts the centre at
    // x = 300, which previewBackgroundBox() relies on.
    QImage image(preview.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it makes two renders comparable wherever the
    // preview paints nothing.
    image.fill(Qt::transparent);
    preview.render(&image);
    return image;
}

} // namespace

class TestPlayerSettingsPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env.resetSettings();
        QSettings().setValue("ui/theme", "light");
        theme::initialize();
    }
    // The settings are reset before the panel is built, because the panel reads its starting
    // values then. The restart mark lives on the application object and would otherwise survive
    // from one test to the next.
    void init()
    {
        m_env.resetSettings();
        qApp->setProperty("orvanto/restarting", QVariant());
        m_window = std::make_unique<QWidget>();
        m_window->resize(760, 1400);
        auto *layout = new QVBoxLayout(m_window.get());
        // Owned by the window, so m_panel is valid until cleanup() resets m_window.
        m_panel = new PlayerSettingsPanel(m_window.get());
        layout->addWidget(m_panel);
        new ovui::LayerHost(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        // A handler set by a test captures that test's local counter by reference, so it must not
        // stay installed after the test returns.
        app::setQuitHandler({});
    }

    // The expected sizes follow 360 / rel, rounded and held between 13 and 46: 16 gives 22.5 and
    // so 23, while 100 gives 3.6 and is raised to 13. The pen is outline / 100 * px * 1.7 with a
    // minimum of 1: outline 2 at 18 px comes to 0.612 and becomes 1.
    void previewSizes_data()
    {
        QTest::addColumn<int>("rel");
        QTest::addColumn<int>("outline");
        QTest::addColumn<int>("px");
        QTest::addColumn<double>("pen");
        QTest::newRow("Smaller, Thin: pen at its 1 px minimum") << 20 << 2 << 18 << 1.0;
        QTest::newRow("Small, Normal") << 18 << 4 << 20 << 4 / 100.0 * 20 * 1.7;
        QTest::newRow("Normal, Normal") << 16 << 4 << 23 << 4 / 100.0 * 23 * 1.7;
        QTest::newRow("Large, Thick") << 12 << 6 << 30 << 6 / 100.0 * 30 * 1.7;
        QTest::newRow("Larger, Thick: 4.59 px") << 8 << 6 << 45 << 4.59;
        // A size of zero has no quotient, so it must end at the upper limit instead of failing.
        QTest::newRow("zero size held to 46") << 0 << 2 << 46 << 2 / 100.0 * 46 * 1.7;
        QTest::newRow("huge number held to 13") << 100 << 2 << 13 << 1.0;
    }

    void previewSizes()
    {
        QFETCH(int, rel);
        QFETCH(int, outline);
        QFETCH(int, px);
        QFETCH(double, pen);
        QCOMPARE(SubtitlePreview::pixelSize(rel), px);
        // The pen width is a floating point product, so it is compared within a tiny margin rather
        // than exactly.
        QVERIFY(qAbs(SubtitlePreview::outlineWidth(outline, px) - pen) < 1e-9);
    }

    void previewBackgroundBox_data()
    {
        QTest::addColumn<int>("opacity");
        QTest::newRow("None") << 0;
        QTest::newRow("Light") << 80;
        QTest::newRow("Strong") << 220;
    }

    void previewBackgroundBox()
    {
        QFETCH(int, opacity);
        player::SubtitleStyle style;
        // Without an outline, nothing but the background box can colour the pixel sampled beside
        // the text.
        style.outlineThickness = 0;
        // Rendered before the opacity and colour are set, as the reference for the blend below.
        const QImage plain = render(style);
        style.backgroundOpacity = opacity;
        style.backgroundColor = QColor(255, 0, 0);
        const QImage boxed = render(style);
        // Just left of the text, inside the box's 10 px margin.
        SubtitlePreview probe;
        QFont font = probe.font();
        font.setPixelSize(SubtitlePreview::pixelSize(16));
        const double w = QFontMetricsF(font).horizontalAdvance("This is a subtitle preview");
        // Centred text starts at 300 - w / 2, and five pixels further left is the middle of the 10
        // px margin. With a width of 280 that is x = 155; y = 52 is half the strip's height.
        const QPoint at(int(300 - w / 2 - 5), 52);
        const QColor before = plain.pixelColor(at);
        const QColor after = boxed.pixelColor(at);
        // At zero opacity the red must leave no trace, so the pixel has to match exactly and the
        // blend check is skipped.
        if (opacity == 0) {
            QCOMPARE(after, before);
            return;
        }
        // Normal alpha blending: the red channel gains 255 * a while the old colour fades by 1 -
        // a. At opacity 80, a is about 0.31, so a black pixel would turn to a red of about 80. The
        // margin of 3 allows for rounding.
        const double a = opacity / 255.0;
        QVERIFY2(qAbs(after.red() - (255 * a + before.red() * (1 - a))) <= 3, qPrintable(after.name()));
        QVERIFY2(qAbs(after.green() - before.green() * (1 - a)) <= 3, qPrintable(after.name()));
    }

    void fontListIsLazy()
    {
        // The panel was built with no saved font, so it holds just the default entry until the
        // combo is first opened.
        QVERIFY(!m_panel->fontListLoaded());
        QCOMPARE(m_panel->fontCombo()->count(), 1);
        QCOMPARE(m_panel->fontCombo()->itemText(0), QString("System default"));
        QTest::mouseClick(m_panel->fontCombo(), Qt::LeftButton);
        QVERIFY(m_panel->fontListLoaded());
        const int count = m_panel->fontCombo()->count();
        // One entry for the system default, then one per installed family.
        QCOMPARE(count, 1 + int(player::subtitleFontFamilies().size()));
        // An open popup would take the next click, so it is closed before the combo is clicked
        // again.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        QTest::mouseClick(m_panel->fontCombo(), Qt::LeftButton);
        // Opening the list a second time must not append the families again.
        QCOMPARE(m_panel->fontCombo()->count(), count);
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();

        // A saved family loads the list while the panel is built.
        const QStringList families = player::subtitleFontFamilies();
        // constFirst() below needs a list with at least one entry.
        if (families.isEmpty())
            QSKIP("no installed fonts");
        player::SubtitleStyle style;
        style.fontFamily = families.constFirst();
        player::saveSubtitleStyle(style);
        // A second panel is needed because m_panel was built before this font was saved.
        PlayerSettingsPanel other;
        QVERIFY(other.fontListLoaded());
        QCOMPARE(other.fontCombo()->currentData().toString(), families.constFirst());
        // Selecting the saved font during construction must not count as a change by the user.
        QVERIFY(clean(other.subtitleFooter()));
    }

    void switchOnAndOffIsClean()
    {
        QVERIFY(clean(m_panel->subtitleFooter()));
        QVERIFY(!m_panel->appearanceForm()->isEnabled());
        flip(m_panel->customStylingSwitch());
        QVERIFY(m_panel->appearanceForm()->isEnabled());
        QVERIFY(pending(m_panel->subtitleFooter()));
        // Pending means different from what is stored, not merely touched: switching on and off
        // again ends where it began.
        flip(m_panel->customStylingSwitch());
        QVERIFY(clean(m_panel->subtitleFooter()));
    }

    void saveOffersRestartOnlyWhenChanged()
    {
        bool relaunched = false;
        // Assigns the flag and returns true in one expression, so a call would both be noticed and
        // count as a successful relaunch.
        m_panel->relaunch = [&relaunched] { return relaunched = true; };
        flip(m_panel->customStylingSwitch());
        // Looks the entry up by its stored value, so the test does not depend on the order of the
        // sizes.
        m_panel->sizeCombo()->setCurrentIndex(m_panel->sizeCombo()->findData(8));
        {
            // Answers with 0, the choice to restart later. The dialog is opened and answered
            // within the click, which is why answered() can be checked right after it.
            LayerResponder later(m_window.get(), LayerResponder::closeWith(0), "MessageDialog");
            const orvanto::test::LogCapture log;
            m_panel->subtitleFooter().saveButton->click();
            QVERIFY(later.answered());
            QCOMPARE(later.seen().title, QString("Restart required"));
            QVERIFY(log.has("player", "subtitle appearance saved enabled=true"));
        }
        // Declining the restart affects the relaunch alone; the style has been saved all the same.
        QVERIFY(!relaunched);
        QVERIFY(clean(m_panel->subtitleFooter()));
        const player::SubtitleStyle saved = player::loadSubtitleStyle();
        QVERIFY(saved.customEnabled);
        QCOMPARE(saved.relFontSize, 8);

        // Nothing changed: nothing written, nothing asked.
        LayerResponder none(m_window.get(), LayerResponder::closeWith(1), "MessageDialog");
        // click() does nothing on a disabled button. Emitting the signal directly reaches the save
        // code anyway, so its own check for changes is what is being tested.
        QMetaObject::invokeMethod(m_panel->subtitleFooter().saveButton, "clicked");
        QCoreApplication::processEvents();
        QVERIFY(!none.answered());
    }

    void restartNowQuitsThroughTheHook()
    {
        int quits = 0;
        // Counts quits instead of ending the test process.
        app::setQuitHandler([&quits] { ++quits; });
        m_panel->relaunch = [] { return true; };
        flip(m_panel->customStylingSwitch());
        // Answers with 1, the choice to restart now.
        LayerResponder now(m_window.get(), LayerResponder::closeWith(1), "MessageDialog");
        const orvanto::test::LogCapture log;
        m_panel->subtitleFooter().saveButton->click();
        QVERIFY(now.answered());
        QVERIFY(qApp->property("orvanto/restarting").toBool());
        QVERIFY(log.has("system", "restarting app for subtitle styling"));
        // The quit may arrive through the event loop after the click has returned, so the count is
        // polled; it must be exactly one.
        QTRY_COMPARE(quits, 1);
    }

    void failedRelaunchWarns()
    {
        m_panel->relaunch = [] { return false; };
        flip(m_panel->customStylingSwitch());
        LayerResponder now(m_window.get(), LayerResponder::closeWith(1), "MessageDialog");
        const orvanto::test::LogCapture log;
        m_panel->subtitleFooter().saveButton->click();
        QVERIFY(log.has("system", "app relaunch failed after subtitle styling change prompting manual restart"));
        // A relaunch that fails must not leave the application marked as restarting.
        QVERIFY(!qApp->property("orvanto/restarting").toBool());
        QVERIFY(player::loadSubtitleStyle().customEnabled); // saved whatever the answer
    }

    void mediaOptions()
    {
        m_panel->setPlaylist(kId);
        QCOMPARE(m_panel->mediaEditor()->pairs(), player::defaultVlcMediaParams());
        QVERIFY(clean(m_panel->mediaFooter()));
        // Restoring the defaults while they are already shown is no change, so Save stays
        // unavailable.
        m_panel->mediaFooter().restoreButton->click();
        QVERIFY(clean(m_panel->mediaFooter()));

        // Removing every row and saving keeps an empty list.
        m_panel->mediaEditor()->setPairs({});
        // Has the footer compare the editor with the store again after the rows were replaced from
        // code.
        m_panel->updateVlcParamsPending();
        QVERIFY(pending(m_panel->mediaFooter()));
        m_panel->mediaFooter().saveButton->click();
        // Loads the list back from the store. A saved empty list has to stay empty, whereas a
        // playlist that never saved one gets the defaults.
        m_panel->setPlaylist(kId);
        QVERIFY(m_panel->mediaEditor()->pairs().isEmpty());

        // An empty identifier means no playlist is selected, so there is nothing the options could
        // belong to.
        m_panel->setPlaylist(QString());
        QVERIFY(!m_panel->mediaSection()->isEnabled());
    }

    void longStoredListIsNotCut()
    {
        // A longer list than the store writes, as a hand-edited file holds it.
        player::savePlaylistVlcParams(kId, {});
        {
            // Kept in its own scope so that this QSettings object is finished, and its values
            // written, before the list is loaded below.
            QSettings s;
            s.beginWriteArray(QStringLiteral("orvanto/playlist/%1/media/params").arg(kId));
            for (int i = 0; i < 25; ++i) {
                s.setArrayIndex(i);
                s.setValue(QStringLiteral("key"), QStringLiteral("opt-%1").arg(i));
                s.setValue(QStringLiteral("value"), QString::number(i));
            }
            s.endArray();
        }
        QCOMPARE(player::loadPlaylistVlcParams(kId).size(), 25);
        m_panel->setPlaylist(kId);
        // The editor takes 20 of the 25 stored rows, and that difference alone must not make the
        // card pending.
        QCOMPARE(m_panel->mediaEditor()->pairs().size(), 20);
        QVERIFY(clean(m_panel->mediaFooter()));
        // Goes past the disabled button to the save code. Writing the editor's 20 rows back would
        // lose opt-20 to opt-24.
        QMetaObject::invokeMethod(m_panel->mediaFooter().saveButton, "clicked");
        QCOMPARE(player::loadPlaylistVlcParams(kId).size(), 25);
    }

    void liveReconnect()
    {
        QVERIFY(clean(m_panel->reconnectFooter()));
        QCOMPARE(m_panel->delayStepper()->value(), 1500);
        // Delays are stored in milliseconds and shown in seconds, without a trailing ".0" for
        // whole numbers.
        QCOMPARE(PlayerSettingsPanel::delayText(1500), QString("1.5 s"));
        QCOMPARE(PlayerSettingsPanel::delayText(2000), QString("2 s"));
        flip(m_panel->reconnectSwitch());
        // With reconnection off, its two numbers have no effect and cannot be edited.
        QVERIFY(!m_panel->attemptsStepper()->isEnabled());
        QVERIFY(!m_panel->delayStepper()->isEnabled());
        QVERIFY(pending(m_panel->reconnectFooter()));
        flip(m_panel->reconnectSwitch());
        QVERIFY(clean(m_panel->reconnectFooter()));

        // As the user's steps report them.
        m_panel->attemptsStepper()->setValue(5);
        // Emitted by hand so that the panel hears of the value set from code, as it would after a
        // step by the user.
        emit m_panel->attemptsStepper()->valueChanged(5);
        m_panel->delayStepper()->setValue(3000);
        emit m_panel->delayStepper()->valueChanged(3000);
        QVERIFY(pending(m_panel->reconnectFooter()));
        const orvanto::test::LogCapture log;
        m_panel->reconnectFooter().saveButton->click();
        QVERIFY(log.has("player", "live reconnect saved enabled=true maxAttempts=5 delay=3000ms"));
        // Read back from the store, so the check covers what was saved and not just what the
        // steppers show.
        const player::LiveReconnectSettings saved = player::loadLiveReconnectSettings();
        QCOMPARE(saved.maxAttempts, 5);
        QCOMPARE(saved.delayMs, 3000);
        QVERIFY(clean(m_panel->reconnectFooter()));
        QVERIFY(!m_window->findChildren<ovui::Toast *>().isEmpty());
    }

    // The subtitle card, the per-stream options and live reconnection: a Save
    // the settings file refuses warns, keeps Save offered and asks for no restart.
    void cardSaveThatDoesNotLandWarns_data()
    {
        // The first column picks the card to change. The second is the start of its success
        // message, which must not be logged when the save is refused.
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("savedLog");
        QTest::newRow("subtitle appearance") << "subtitles" << "subtitle appearance saved";
        QTest::newRow("per-stream options") << "media" << "per-stream vlc params saved";
        QTest::newRow("live reconnect") << "reconnect" << "live reconnect saved";
    }
    void cardSaveThatDoesNotLandWarns()
    {
        QFETCH(QString, card);
        QFETCH(QString, savedLog);
        // Differs from the default parameters, otherwise the options card would have nothing to
        // save.
        const player::VlcParams changed{{QStringLiteral("network-caching"), QStringLiteral("4000")}};
        m_panel->setPlaylist(kId);
        if (card == u"subtitles") {
            flip(m_panel->customStylingSwitch());
        } else if (card == u"media") {
            m_panel->mediaEditor()->setPairs(changed);
            m_panel->updateVlcParamsPending();
        } else {
            m_panel->attemptsStepper()->setValue(5);
            emit m_panel->attemptsStepper()->valueChanged(5);
        }
        const ovui::account::CardFooter &footer = card == u"subtitles" ? m_panel->subtitleFooter()
                                                  : card == u"media"   ? m_panel->mediaFooter()
                                                                       : m_panel->reconnectFooter();
        // Save has to be on offer first, or the click below would do nothing and the test would
        // prove nothing.
        QVERIFY(pending(footer));
        // As stored, in this run as at the next start.
        const auto readsAsStored = [] {
            return !player::loadSubtitleStyle().customEnabled
                   && player::loadPlaylistVlcParams(kId) == player::defaultVlcMediaParams()
                   && player::loadLiveReconnectSettings().maxAttempts == 3;
        };
        QSettings().setValue("ui/theme", "dark"); // a file to start from
        {
            const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                            orvanto::test::UnwritableSettings::FromStored);
            QVERIFY(blocked.isBlocked());
            // Would close and record a restart dialog if one appeared, so an unexpected one cannot
            // hold up the test.
            LayerResponder none(m_window.get(), LayerResponder::closeWith(0), "MessageDialog");
            const orvanto::test::LogCapture log;
            footer.saveButton->click();
            QCoreApplication::processEvents();
            QVERIFY(!none.answered());
            QVERIFY(!log.has("player", savedLog));
            QVERIFY(readsAsStored());
        }
        const QList<ovui::Toast *> toasts = m_window->findChildren<ovui::Toast *>();
        // One warning and no success toast beside it.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->text(), QString("The settings could not be saved."));
        QCOMPARE(toasts.first()->kind(), ovui::Toast::Warning);
        // The edit is still unsaved, so the user can try again.
        QVERIFY(pending(footer));
        QVERIFY(readsAsStored());
    }

    void wheelOverUnfocusedComboIsSwallowed()
    {
        // Enables the combo. A disabled one would ignore the wheel anyway and the test would pass
        // without proving anything.
        flip(m_panel->customStylingSwitch());
        auto *combo = m_panel->outlineCombo();
        const int before = combo->currentIndex();
        const QPointF at = combo->rect().center();
        // An angle of -120 is one wheel notch downwards, which normally moves a combo box to its
        // next entry.
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // The rule applies to a combo without focus, so the test first makes sure it has none.
        QVERIFY(!combo->hasFocus());
        QCoreApplication::sendEvent(combo, &wheel);
        QCOMPARE(combo->currentIndex(), before);
    }

    void screenshots()
    {
        for (const char *look : {"light", "dark"}) {
            theme::setThemeKey(QLatin1String(look));
            // Lets the theme change reach existing widgets before the new panel is built and
            // drawn.
            QCoreApplication::processEvents();
            PlayerSettingsPanel panel;
            panel.setPlaylist(kId);
            // Turns the appearance controls on for the picture. Nothing is saved, so the panel for
            // the next theme starts switched off again.
            flip(panel.customStylingSwitch());
            panel.resize(630, panel.sizeHint().height());
            panel.show();
            QVERIFY(settle(&panel));
            QVERIFY(!m_env.saveScreenshot(&panel, QStringLiteral("playersettings-%1").arg(QLatin1String(look)))
                         .isEmpty());
            // Draws the preview for every pairing of size and background, so new choices get their
            // pictures without an edit here. The values go into the name to keep the files apart.
            for (const auto &size : ovui::kSubtitleSizeChoices) {
                for (const auto &box : ovui::kSubtitleBackgroundChoices) {
                    player::SubtitleStyle style;
                    style.relFontSize = size.value;
                    style.backgroundOpacity = box.value;
                    SubtitlePreview preview;
                    preview.resize(600, 104);
                    preview.setSubtitleStyle(style);
                    QVERIFY(!m_env.saveScreenshot(&preview, QStringLiteral("subtitlepreview-%1-%2-%3")
                                                                .arg(size.value)
                                                                .arg(box.value)
                                                                .arg(QLatin1String(look)))
                                 .isEmpty());
                }
            }
        }
        // The theme belongs to the whole process and init() does not set it, so it is put back by
        // hand.
        theme::setThemeKey(QStringLiteral("light"));
    }

private:
    orvanto::test::WidgetTestEnv m_env;
    std::unique_ptr<QWidget> m_window;
    // Not owned here: it dangles from cleanup() until the next init() assigns a new panel.
    PlayerSettingsPanel *m_panel = nullptr;
};

QTEST_MAIN(TestPlayerSettingsPanel)
#include "tst_playersettingspanel.moc"

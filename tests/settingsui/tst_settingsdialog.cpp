// The application settings dialog on a plain window: values read on every
// show, written only by Apply, fallbacks for stored values no entry carries,
// the engine rows, the restart prompt and the parental pane.
#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/colorschemepicker.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/keyvalueeditor.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/screenshotbutton.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/settingsdialog.h"
#include "platform/firewall.h"
#include "player/engines/vlcoptions.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "ovui/settings/settingshost.h"
#include "settings/general.h"
#include "settings/keys/cache.h"
#include "settings/keys/logging.h"
#include "settings/parental.h"
#include "support/layerresponder.h"
#include "support/logcapture.h"
#include "support/quitrecorder.h"
#include "support/restartrecorder.h"
#include "support/testpart.h"
#include "support/unwritablesettings.h"
#include "support/widgettestenv.h"
#include "support/toasttexts.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QStyleOptionViewItem>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QApplication>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using namespace orvanto::test;
using ovui::SettingsDialog;

namespace {

// Passed to LayerResponder so that it answers message dialogs and not the SettingsDialog, which is
// itself a layer of the same window.
const QString kMessage = QStringLiteral("MessageDialog");

// The combo of the row with that label.
QComboBox *rowCombo(SettingsDialog *dialog, const QString &label)
{
    // Goes from the label up to the nearest SettingsRow and from there down to its combo. A
    // matching label whose row has no combo is passed over and the search goes on; null means none
    // was found. The text is compared as shown, so the label has to be in the current language and
    // its pane already built.
    for (QLabel *l : dialog->findChildren<QLabel *>()) {
        if (l->text() != label)
            continue;
        for (QWidget *w = l->parentWidget(); w; w = w->parentWidget()) {
            if (w->objectName() == QLatin1String("SettingsRow")) {
                if (auto *combo = w->findChild<QComboBox *>())
                    return combo;
                break;
            }
        }
    }
    return nullptr;
}

// The same walk as rowCombo with one difference: it ends at the first row found for the label and
// returns null if that row has no switch, without trying another label of the same text.
ovui::ToggleSwitch *rowSwitch(SettingsDialog *dialog, const QString &label)
{
    for (QLabel *l : dialog->findChildren<QLabel *>()) {
        if (l->text() != label)
            continue;
        for (QWidget *w = l->parentWidget(); w; w = w->parentWidget()) {
            if (w->objectName() == QLatin1String("SettingsRow"))
                return w->findChild<ovui::ToggleSwitch *>();
        }
    }
    return nullptr;
}

// Starts at the control itself and returns the nearest SettingsRow, or null. Tests use it where
// the dialog acts on the whole row, such as disabling it or giving it an info button.
QWidget *rowOf(QWidget *control)
{
    for (QWidget *w = control; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("SettingsRow"))
            return w;
    return nullptr;
}

// Selects by item data and not by shown text, so it works in any language. If no entry carries the
// data, the failure is recorded and the selection stays as it was; the return leaves this helper
// alone, so the caller runs on.
void choose(QComboBox *combo, const QVariant &data)
{
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(data.toString()));
    combo->setCurrentIndex(index);
}

// Returns the raw text, so a comparison before and after catches a write to any key, including
// ones the test does not name. A file that cannot be opened reads as an empty string.
QString fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A firewall without this program's rules.
class EmptyRuleStore final : public platform::FirewallRuleStore {
public:
    // An optional that holds an empty list, not an empty optional. With it hasCastFirewallRules is
    // false, which firewallQuestionResults checks before it goes on.
    std::optional<QList<platform::FirewallRule>> rules() override { return QList<platform::FirewallRule>(); }
    bool addRule(const platform::FirewallRule &) override { return true; }
};

// Turns casting on and presses Apply.
void applyCastingOn(SettingsDialog *dialog)
{
    // The signal is emitted by hand after setChecked, so the dialog hears of the change as it
    // would from a click. Apply may open questions before it returns, so callers have to set up
    // their responders first.
    ovui::ToggleSwitch *cast = rowSwitch(dialog, "Chromecast");
    cast->setChecked(true);
    emit cast->toggled(true);
    dialog->applyButton()->click();
}

// A window that counts the dialog's window size resets.
class HostWindow : public QWidget, public ovui::SettingsHost {
public:
    // Null stands for nobody being signed in; parentalMailWithoutClient depends on it.
    [[nodiscard]] ApiClient *settingsApiClient() const override { return nullptr; }
    // Counted instead of carried out, so a test can tell that a reset ran exactly once, or not at
    // all when Apply was refused.
    void resetWindowGeometry() override { ++m_resets; }
    void openSettingsPane(int) override {}
    [[nodiscard]] int resets() const { return m_resets; }

private:
    int m_resets = 0;
};

// One reading of what an Apply changes, stored or in force.
using Reading = QString (*)(HostWindow *window); // as text: the file holds text, this run the value

// Gives "true" or "false", the same text a bool in the landed map turns into, so both sides can be
// compared as strings.
QString yesNo(bool on) { return QVariant(on).toString(); }

// An absent key reads as an empty string, so a key that should stay absent can be compared before
// and after like any other.
QString stored(const char *key) { return QSettings().value(QLatin1String(key)).toString(); }

// Pairs stored values with what is in force, because the two can drift apart: "theme" is the key
// in the file, "theme in force" the theme in use. applyThatDoesNotLandWarns runs the whole table
// around a refused Apply, so a side effect on an unrelated setting shows up too. The names are
// what the landed maps refer to, so a name used there needs an entry here.
const QList<std::pair<const char *, Reading>> &applyReadings()
{
    // The reading for the shown screenshot button dereferences the one it finds under the window,
    // so the caller has to create one first. The disk budget is shifted from bytes to MB:
    // 5368709120 bytes read as "5120".
    static const QList<std::pair<const char *, Reading>> readings{
        {"disk cache limit", [](HostWindow *) { return stored("cache/image_disk_mb"); }},
        {"disk budget in force",
         [](HostWindow *) { return QString::number(imagecache::Service::instance()->diskLimitBytes() >> 20); }},
        {"casting", [](HostWindow *) { return yesNo(QSettings().value("player/cast_enabled").toBool()); }},
        {"engine parameter", [](HostWindow *) { return player::loadVlcGlobalParams().value(0).second; }},
        {"screenshot button", [](HostWindow *) { return yesNo(ovui::ScreenshotButton::isEnabledSetting()); }},
        {"screenshot button shown",
         [](HostWindow *w) { return yesNo(w->findChild<ovui::ScreenshotButton *>()->isVisible()); }},
        {"theme", [](HostWindow *) { return stored("ui/theme"); }},
        {"theme in force", [](HostWindow *) { return theme::themeKey(); }},
        {"player log level", [](HostWindow *) { return QString::number(player::vlcLogLevel()); }},
        {"player log threshold", [](HostWindow *) { return QString::number(player::vlcLogThreshold()); }},
        {"log detail", [](HostWindow *) { return stored("logging/level"); }},
        {"verbose log in force", [](HostWindow *) { return yesNo(logger::isVerbose()); }},
        {"language", [](HostWindow *) { return stored("ui/language"); }},
        {"language in force", [](HostWindow *) { return i18n::currentLanguage(); }},
        {"window size stored", [](HostWindow *) { return yesNo(QSettings().contains("window/geometry")); }},
        {"window size resets", [](HostWindow *w) { return QString::number(w->resets()); }},
    };
    return readings;
}

using MakeChange = std::function<void(SettingsDialog *)>;

// Returns the change instead of making it, because data rows are built before init has created a
// dialog. The row pointer is captured as it is, so it has to be a string literal or something else
// that lives as long.
MakeChange chooseIn(const char *row, const QVariant &value)
{
    return [row, value](SettingsDialog *dialog) { choose(rowCombo(dialog, row), value); };
}

// The row is looked up when the change runs, by which time inDialog has built the panes.
MakeChange turnOn(const char *row)
{
    return [row](SettingsDialog *dialog) {
        ovui::ToggleSwitch *on = rowSwitch(dialog, row);
        on->setChecked(true);
        emit on->toggled(true);
    };
}

// The one combo whose entries are these.
MakeChange chooseAmong(const QString &entry, const QVariant &value)
{
    // Recognises a combo by an entry it carries, such as "system" for the theme list or "fr-FR"
    // for the languages. The loop does not stop at a match, so the entry must belong to one combo
    // only.
    return [entry, value](SettingsDialog *dialog) {
        for (auto *c : dialog->findChildren<ovui::GappedComboBox *>())
            if (c->findData(entry) >= 0)
                choose(c, value);
    };
}

} // namespace

// Lets a std::function travel through a QTest column, since addColumn and QFETCH need a known
// metatype. It stands outside the unnamed namespace because the macro specialises a Qt template at
// global scope.
Q_DECLARE_METATYPE(MakeChange)

class TestSettingsDialog : public QObject {
    Q_OBJECT

private slots:
    // init picks the part from the name of the running function. A test renamed here but not in
    // kParts silently moves to the "dialog" part.
    void init();
    void cleanup();
    void frameAndPanes();
    void panesBuiltOnFirstShow();
    void cancelWritesNothing();
    void applyWritesAndStaysOpen();
    void applyThatDoesNotLandWarns_data();
    void applyThatDoesNotLandWarns();
    void generalSwitchesReadBackFromTheFile_data();
    void generalSwitchesReadBackFromTheFile();
    void fallbacksForUnknownValues_data();
    void fallbacksForUnknownValues();
    void confirmRowFollowsCloseToTray();
    void engineRowsFollowTheEngine();
    void restartAskedOnlyForEngineChanges();
    void firewallQuestionResults_data();
    void firewallQuestionResults();
    void restartNowRelaunchesAndQuits_data();
    void restartNowRelaunchesAndQuits();
    void globalParametersKeepRowsBeyondTheEditor();
    void restoreParametersThenCancel();
    void languageRelabelsAtOnce();
    void sidebarLabelsWholeInEveryLanguage_data();
    void sidebarLabelsWholeInEveryLanguage();
    void parentalSetChangeRemove();
    void parentalFormValidation_data();
    void parentalFormValidation();
    void parentalUnreadablePasswordRemoved();
    void parentalRemovalThatDoesNotLandKeepsProtection_data();
    void parentalRemovalThatDoesNotLandKeepsProtection();
    void parentalMailWithoutClient();
    void screenshots();

private:
    // Shows the dialog with exec and runs the step inside it; the step ends
    // with the dialog still open, which is then cancelled. Every pane is
    // built first unless told otherwise, as if the user had visited each.
    void inDialog(const std::function<void()> &step, bool everyPane = true);

    // Declared first, so it outlives the window when the test object is destroyed. It supplies the
    // settings file the tests read and the root whose config directory they block.
    WidgetTestEnv m_env;
    std::unique_ptr<HostWindow> m_window;
    // Raw because the window is its parent; cleanup deletes it ahead of the window. It is null
    // while no test is running and when init skips one.
    SettingsDialog *m_dialog = nullptr;
};

// Decides whether this function belongs to the running part, then resets the settings and builds a
// fresh window and dialog. It runs again for each data row, so rows start from the same state.
void TestSettingsDialog::init()
{
    // Parts, each a CTest case of its own: the functions named here, and
    // every other one with the first part ("dialog").
    static const QHash<QByteArray, const char *> kParts = {
        {"generalSwitchesReadBackFromTheFile", "values"},
        {"fallbacksForUnknownValues", "values"},
        {"globalParametersKeepRowsBeyondTheEditor", "values"},
        {"restoreParametersThenCancel", "values"},
        {"engineRowsFollowTheEngine", "restart"},
        {"restartAskedOnlyForEngineChanges", "restart"},
        {"firewallQuestionResults", "restart"},
        {"restartNowRelaunchesAndQuits", "restart"},
        {"parentalSetChangeRemove", "parental"},
        {"parentalFormValidation", "parental"},
        {"parentalUnreadablePasswordRemoved", "parental"},
        {"parentalRemovalThatDoesNotLandKeepsProtection", "parental"},
        {"parentalMailWithoutClient", "parental"},
    };
    // The skip comes before anything is built. The window pointer is then empty and the dialog
    // null, which cleanup copes with, as resetting the one and deleting the other do nothing.
    if (!orvanto::test::inTestPart(kParts.value(QTest::currentTestFunction(), "dialog")))
        QSKIP("runs in another part");
    // The settings are reset before the theme key is written, or the reset would take the key away
    // again. Theme and language are fixed before the dialog is made, because the tests find rows
    // by their English labels.
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    i18n::setLanguage("en-US");
    m_window = std::make_unique<HostWindow>();
    m_window->resize(1100, 820);
    // Created ahead of the dialog, which opens as a layer in this host, as do the questions it
    // asks. The window owns it.
    new ovui::LayerHost(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Made but not shown: panesBuiltOnFirstShow relies on finding no pane built at this point.
    m_dialog = new SettingsDialog(m_window.get());
}

// The dialog has the window as its parent, so it is deleted first; otherwise the window would free
// it and the delete would get a dead pointer. The language is reset because it belongs to the
// process and not to the window.
void TestSettingsDialog::cleanup()
{
    delete m_dialog;
    m_window.reset();
    m_dialog = nullptr;
    i18n::setLanguage("en-US");
}

void TestSettingsDialog::inDialog(const std::function<void()> &step, bool everyPane)
{
    bool ran = false;
    // exec does not return until the dialog closes, so the step is queued first and runs inside
    // exec's event loop. Capturing the locals by reference works because this function is still
    // waiting in exec while the step uses them.
    QTimer::singleShot(0, m_dialog, [&] {
        // Closes the dialog on each way out, including the early return of a failed check. Without
        // it a failure would leave exec waiting for a user. A step may also have closed the dialog
        // already, for example with Cancel.
        const auto end = qScopeGuard([&] { m_dialog->reject(); });
        QVERIFY(m_dialog->isVisible());
        // everyPane sits in the loop condition, so false builds nothing here and leaves just what
        // showing the dialog builds. The 5 has to match the pane count that frameAndPanes checks.
        for (int row = 0; everyPane && row < 5; ++row)
            m_dialog->ensurePane(row);
        step();
        ran = true;
    });
    m_dialog->exec();
    // Catches a step that was never reached. It says nothing about the checks inside the step: a
    // failed one returns from the step's lambda, ran is still set, and the failure is recorded by
    // the check itself.
    QVERIFY(ran);
}

void TestSettingsDialog::frameAndPanes()
{
    QCOMPARE(m_dialog->objectName(), QStringLiteral("SettingsDialog"));
    QCOMPARE(m_dialog->header()->title(), QStringLiteral("Settings"));
    QListWidget *sidebar = m_dialog->sidebar();
    QCOMPARE(sidebar->count(), 5);
    const QStringList labels{"General", "Appearance", "Cache", "Playback", "Parental control"};
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(sidebar->item(i)->text().trimmed(), labels[i]);
    QCOMPARE(m_dialog->currentPane(), 0);
    // Both indexes lie outside 0 to 4, one just past the end and one below the start. They are
    // ignored and the current pane stays 0.
    m_dialog->openPane(5);
    m_dialog->openPane(-1);
    QCOMPARE(m_dialog->currentPane(), 0);
    m_dialog->openPane(SettingsDialog::Playback);
    QCOMPARE(m_dialog->paneStack()->currentIndex(), 3);
    // openPane on a hidden dialog selects the pane but does not build it, so it is built here for
    // the row lookups that follow.
    m_dialog->ensurePane(SettingsDialog::Playback);

    // A row without info text has no info button; the renderer row has none.
    QComboBox *engine = rowCombo(m_dialog, "Video engine");
    QVERIFY(engine);
    QVERIFY(rowOf(engine)->findChild<ovui::IconButton *>());
    QLabel *renderer = nullptr;
    for (QLabel *l : m_dialog->findChildren<QLabel *>())
        if (l->text() == QLatin1String("Renderer"))
            renderer = l;
    QVERIFY(renderer);
    QVERIFY(!rowOf(renderer)->findChild<ovui::IconButton *>());

    // The header's close ends exec with 0 and the pane survives for the next show.
    QTimer::singleShot(0, m_dialog, [this] { m_dialog->header()->closeButton()->click(); });
    // The close button was queued above for the same reason as in inDialog: nothing after exec
    // runs until the dialog is closed.
    QCOMPARE(m_dialog->exec(), 0);
    inDialog([this] { QCOMPARE(m_dialog->currentPane(), 3); });
}

// Made ahead of use, the dialog builds no pane; each is built when first
// shown, reads its values then, and leaves the other panes' edits alone.
void TestSettingsDialog::panesBuiltOnFirstShow()
{
    // Uses the dialog as init left it and passes false to inDialog; building the panes in advance
    // would defeat the test.
    for (int row = 0; row < 5; ++row)
        QVERIFY(!m_dialog->isPaneBuilt(row));
    QCOMPARE(m_dialog->findChildren<ovui::GappedComboBox *>().size(), 0);
    m_dialog->openPane(SettingsDialog::Cache); // not shown yet: nothing built
    QVERIFY(!m_dialog->isPaneBuilt(SettingsDialog::Cache));
    // Written before the Playback pane exists, so finding 2020 in it later shows that the pane
    // reads its values when it is built.
    QSettings().setValue("render/color_space", "2020");
    // Taken after the seed above, which changes the file itself. From here on nothing may be
    // written until Apply.
    const QString before = fileText(m_env.settingsFile());
    inDialog([this] {
        QVERIFY(m_dialog->isPaneBuilt(SettingsDialog::Cache));
        QVERIFY(!m_dialog->isPaneBuilt(SettingsDialog::General));
        QVERIFY(!m_dialog->isPaneBuilt(SettingsDialog::Playback));
        // Leaves an edit pending in the Cache pane while another pane is built. A pane that
        // reloaded the whole dialog on being built would lose it.
        choose(rowCombo(m_dialog, "Image cache size"), 1024);
        QVERIFY(m_dialog->applyButton()->isEnabled());
        m_dialog->openPane(SettingsDialog::Playback);
        QVERIFY(m_dialog->isPaneBuilt(SettingsDialog::Playback));
        QCOMPARE(rowCombo(m_dialog, "Color space")->currentData().toString(), QStringLiteral("2020"));
        QVERIFY(m_dialog->isDirty()); // the cache edit is still pending
        QCOMPARE(rowCombo(m_dialog, "Image cache size")->currentData().toInt(), 1024);
        m_dialog->cancelButton()->click();
    }, false);
    QCOMPARE(fileText(m_env.settingsFile()), before);
    // Applied: only built panes write; the unbuilt General pane leaves its keys alone.
    inDialog([this] {
        // 256 again, although 1024 was chosen in the previous show: the cancelled edit is gone,
        // and with nothing stored the default is shown.
        QCOMPARE(rowCombo(m_dialog, "Image cache size")->currentData().toInt(), 256);
        choose(rowCombo(m_dialog, "Image cache size"), 512);
        m_dialog->applyButton()->click();
        QCOMPARE(QSettings().value("cache/image_ram_mb").toInt(), 512);
        // Joins the key names and searches the whole text, so the check holds whatever group the
        // key would be stored in.
        QVERIFY(!QSettings().allKeys().join(QLatin1Char(',')).contains(QLatin1String("close_to_tray")));
        QVERIFY(!m_dialog->isPaneBuilt(SettingsDialog::General));
    }, false);
}

// Changes controls in several panes, cancels, and expects the settings file to be the same text as
// before. The second show then checks that the controls went back as well.
void TestSettingsDialog::cancelWritesNothing()
{
    const QString before = fileText(m_env.settingsFile());
    inDialog([this] {
        QVERIFY(!m_dialog->applyButton()->isEnabled());
        rowSwitch(m_dialog, "Close to tray")->setChecked(true);
        emit rowSwitch(m_dialog, "Close to tray")->toggled(true);
        choose(rowCombo(m_dialog, "Image cache size"), 1024);
        choose(rowCombo(m_dialog, "Color space"), QStringLiteral("2020"));
        m_dialog->findChild<ovui::ColorSchemePicker *>()->setValue(5);
        QVERIFY(m_dialog->applyButton()->isEnabled());
        m_dialog->cancelButton()->click();
    });
    QSettings fresh(m_env.settingsFile(), QSettings::IniFormat);
    QVERIFY(!fresh.contains("cache/image_ram_mb"));
    QVERIFY(!fresh.contains("render/color_space"));
    // The fallback passed is false, so an absent key and a stored false both pass; a stored true
    // would fail.
    QVERIFY(!settings::readGeneral(fresh, "close_to_tray", false).toBool());
    QCOMPARE(fileText(m_env.settingsFile()), before);
    // The controls are kept between shows, so dropping the edits takes more than not writing them:
    // each show has to read the stored values again.
    inDialog([this] {
        QCOMPARE(rowCombo(m_dialog, "Image cache size")->currentData().toInt(), 256);
        QVERIFY(!rowSwitch(m_dialog, "Close to tray")->isChecked());
        QVERIFY(!m_dialog->applyButton()->isEnabled());
    });
}

void TestSettingsDialog::applyWritesAndStaysOpen()
{
    inDialog([this] {
        QComboBox *ram = rowCombo(m_dialog, "Image cache size");
        // Dirty here means that something was touched, not that a value differs: 512 and back to
        // 256 still offers Apply.
        choose(ram, 512);
        choose(ram, 256); // changed back: still dirty
        QVERIFY(m_dialog->applyButton()->isEnabled());
        choose(rowCombo(m_dialog, "Disk cache limit"), 5120);
        choose(rowCombo(m_dialog, "Color space"), QStringLiteral("601"));
        choose(rowCombo(m_dialog, "Log detail"), QStringLiteral("4"));
        // Counts the signal across a single Apply, which must announce the whole set of changes
        // once and not once per key.
        QSignalSpy applied(m_dialog, &SettingsDialog::settingsApplied);
        m_dialog->applyButton()->click(); // no restart question for these
        QCOMPARE(applied.count(), 1);
        QVERIFY(m_dialog->isVisible());
        QVERIFY(!m_dialog->applyButton()->isEnabled());
        QSettings s;
        // 256 is written although it is the default and was not stored before; the Cache pane
        // writes what it shows.
        QCOMPARE(s.value("cache/image_ram_mb").toInt(), 256);
        QCOMPARE(s.value("cache/image_disk_mb").toInt(), 5120);
        QCOMPARE(s.value("render/color_space").toString(), QStringLiteral("601"));
        QCOMPARE(s.value("logging/level").toInt(), 4);
        // Apply leaves the dialog usable. The next edit offers Apply again without closing and
        // reopening.
        choose(rowCombo(m_dialog, "Color range"), QStringLiteral("full"));
        QVERIFY(m_dialog->applyButton()->isEnabled());
    });
}

// An Apply the settings file refuses says so, keeps Apply offered and asks
// for no restart; what is stored stays in force; the next Apply writes the
// whole change.
void TestSettingsDialog::applyThatDoesNotLandWarns_data()
{
    // Each row gives one change, the readings it must produce once stored, and whether it asks for
    // a restart. The readings are compared as text, so 5120 and true in the maps match "5120" and
    // "true".
    QTest::addColumn<MakeChange>("change");
    QTest::addColumn<QVariantMap>("landed"); // readings once the change is stored
    QTest::addColumn<bool>("restart");
    QTest::newRow("disk cache limit") << chooseIn("Disk cache limit", 5120)
                                      << QVariantMap{{"disk cache limit", 5120}, {"disk budget in force", 5120}}
                                      << false;
    QTest::newRow("casting") << turnOn("Chromecast") << QVariantMap{{"casting", true}} << true;
    QTest::newRow("engine parameters") << MakeChange([](SettingsDialog *dialog) {
        // Replacing the pairs and emitting changed does what typing into the editor would do. The
        // expected reading looks at the value of the first stored pair, here "7000".
        auto *editor = dialog->findChild<ovui::KeyValueEditor *>();
        editor->setPairs({{QStringLiteral("network-caching"), QStringLiteral("7000")}});
        emit editor->changed();
    }) << QVariantMap{{"engine parameter", "7000"}} << true;
    QTest::newRow("screenshot button") << turnOn("Screenshot button")
                                       << QVariantMap{{"screenshot button", true}, {"screenshot button shown", true}}
                                       << false;
    // Finds the theme list by its "system" entry, then picks dark. The stored key and the theme in
    // force are both expected to follow.
    QTest::newRow("theme") << chooseAmong("system", "dark")
                           << QVariantMap{{"theme", "dark"}, {"theme in force", "dark"}} << false;
    QTest::newRow("player log level") << chooseIn("Log level", "4") << QVariantMap{{"player log level", 4}} << false;
    QTest::newRow("log detail") << chooseIn("Log detail", "5")
                                << QVariantMap{{"log detail", 5}, {"verbose log in force", true}} << false;
    // For the language, the entry that identifies the list is also the one chosen. The next init
    // and cleanup put English back.
    QTest::newRow("language") << chooseAmong("fr-FR", "fr-FR")
                              << QVariantMap{{"language", "fr-FR"}, {"language in force", "fr-FR"}} << false;
    QTest::newRow("window size reset") << MakeChange([](SettingsDialog *dialog) {
        // "Restore defaults" also appears inside the parameter editor. Leaving out the buttons
        // below the editor keeps this row to the window size and away from the engine parameters.
        auto *editor = dialog->findChild<ovui::KeyValueEditor *>();
        for (auto *b : dialog->findChildren<ovui::Button *>())
            if (b->text() == QLatin1String("Restore defaults") && !editor->isAncestorOf(b))
                b->click();
    }) << QVariantMap{{"window size stored", false}, {"window size resets", 1}} << false;
}

// Presses Apply twice on the same edit: once with the settings file blocked, when nothing may
// change, and once unblocked, when the whole change must land. Comparing a table of readings
// around the first Apply shows that neither the file nor the running process has moved.
void TestSettingsDialog::applyThatDoesNotLandWarns()
{
    QFETCH(MakeChange, change);
    QFETCH(QVariantMap, landed);
    QFETCH(bool, restart);
    // The readings look for this button under the window and use it without a null check, so it
    // has to exist before the table is read.
    new ovui::ScreenshotButton(m_window.get());
    // Gives the window size row something to remove. For that row the key has to survive the
    // refused Apply and be gone after the second.
    QSettings().setValue("window/geometry", QByteArray("stored"));
    // The log detail row makes the whole process verbose. The guard puts the level back even when
    // a check returns early, so later tests do not inherit it.
    const auto quiet = qScopeGuard([] { logger::setLevel(settings::logging::kLevelDefault); });
    // In force as stored: an earlier Apply of this process left its budget.
    imagecache::Service::instance()->setDiskLimitMb(settings::cache::kImageDiskMbDefault);
    inDialog([&] {
        change(m_dialog);
        QSignalSpy applied(m_dialog, &SettingsDialog::settingsApplied);
        QSettings().setValue("ui/theme", "light"); // a file to start from
        // The baseline, read with the edit already in the controls but not applied. These are the
        // values the refused Apply must leave alone.
        QHash<QString, QString> before;
        for (const auto &[name, read] : applyReadings())
            before.insert(name, read(m_window.get()));
        // As stored, in this run as at the next start, and what acts on it with it.
        const auto readsAsStored = [&] {
            // Compares each reading with the baseline and names the one that moved. QVERIFY2
            // returns from this lambda alone, which is why currentTestFailed is asked after each
            // call.
            for (const auto &[name, read] : applyReadings())
                QVERIFY2(read(m_window.get()) == before.value(name), name);
        };
        {
            // The block lasts for this scope, so it covers the first Apply and is gone before the
            // second. Checking isBlocked keeps the test from passing without a refusal.
            const UnwritableSettings blocked(m_env.root() + "/config", UnwritableSettings::FromStored);
            QVERIFY(blocked.isBlocked());
            m_dialog->applyButton()->click();
            QTRY_VERIFY(!theme::switchPending()); // a switched theme's own write is refused too
            readsAsStored();
            // Without this return the test would go on to the second Apply after a failure and
            // bury the first cause under later ones.
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(ovui::LayerHost::forWindow(m_window.get())->topLayer(), m_dialog); // no restart question
        QCOMPARE(toastTexts(m_dialog), QStringList{QStringLiteral("The settings could not be saved.")});
        QVERIFY(m_dialog->applyButton()->isEnabled());
        QCOMPARE(applied.count(), 0);
        // Read once more after the block has ended, so that a refused value cannot slip into the
        // file or into force as soon as writing works again.
        readsAsStored();
        if (QTest::currentTestFailed())
            return;

        // Set up in each row, also where no question is expected; answered then has to equal
        // restart. Closing with 0 means the restart is put off.
        LayerResponder later(m_window.get(), LayerResponder::closeWith(0), kMessage);
        m_dialog->applyButton()->click();
        QCOMPARE(later.answered(), restart);
        QVERIFY(!m_dialog->applyButton()->isEnabled());
        QCOMPARE(applied.count(), 1);
        // The theme switch ends some time after Apply returns, so the readings wait for it.
        QTRY_VERIFY(!theme::switchPending());
        // Checks just the readings the row names. A name the table does not know fails the test
        // instead of passing unnoticed.
        for (auto it = landed.cbegin(); it != landed.cend(); ++it) {
            const auto &readings = applyReadings();
            const auto reading = std::find_if(readings.cbegin(), readings.cend(),
                                              [&it](const auto &r) { return it.key() == QLatin1String(r.first); });
            QVERIFY2(reading != readings.cend(), qPrintable(it.key()));
            QCOMPARE(reading->second(m_window.get()), it.value().toString());
        }
    });
}

void TestSettingsDialog::generalSwitchesReadBackFromTheFile_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("key");
    // The state each switch shows with nothing stored, so these rows also fix the defaults: single
    // instance and confirm before quit on, close to tray off.
    QTest::addColumn<bool>("stored");
    QTest::newRow("single instance") << "Single instance" << "single_instance" << true;
    QTest::newRow("close to tray") << "Close to tray" << "close_to_tray" << false;
    QTest::newRow("confirm before quit") << "Confirm before quit" << "confirm_before_quit" << true;
}

void TestSettingsDialog::generalSwitchesReadBackFromTheFile()
{
    QFETCH(QString, label);
    QFETCH(QString, key);
    QFETCH(bool, stored);
    inDialog([&] {
        ovui::ToggleSwitch *sw = rowSwitch(m_dialog, label);
        QVERIFY(sw);
        QCOMPARE(sw->isChecked(), stored);
        // Flips the switch away from its default, as a value equal to the default could not be
        // told from one that was not written.
        sw->setChecked(!stored);
        emit sw->toggled(!stored);
        m_dialog->applyButton()->click();
    });
    QSettings().sync();
    // Read the way start-up and the close handling do, over the rewritten file.
    QSettings fresh(m_env.settingsFile(), QSettings::IniFormat);
    // The fallback passed is the old state, so a key that was not written reads as the old state
    // and fails the comparison.
    QCOMPARE(settings::readGeneral(fresh, qPrintable(key), stored).toBool(), !stored);
    // The raw text has to hold the plain key and word, such as close_to_tray=true, and not just a
    // value that QSettings can convert.
    QVERIFY(fileText(m_env.settingsFile()).contains(key + (stored ? "=false" : "=true")));
    inDialog([&] { QCOMPARE(rowSwitch(m_dialog, label)->isChecked(), !stored); });
}

// A stored value without an entry need not show the default. RAM 300 shows 128 MB although an
// absent value shows 256, and disk 7 shows 512 MB while the absent row shows 2 GB.
void TestSettingsDialog::fallbacksForUnknownValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ram") << "cache/image_ram_mb" << QVariant(300) << "Image cache size" << "128 MB";
    QTest::newRow("disk absent") << "" << QVariant() << "Disk cache limit" << "2 GB";
    QTest::newRow("disk") << "cache/image_disk_mb" << QVariant(7) << "Disk cache limit" << "512 MB";
    QTest::newRow("theme") << "ui/theme" << QVariant("sepia") << "Theme" << "System";
    QTest::newRow("color space") << "render/color_space" << QVariant("1886") << "Color space" << "Rec. 709";
    QTest::newRow("color range") << "render/color_range" << QVariant("studio") << "Color range" << "Limited";
    // Log values beyond the list land at its ends: 42 shows the verbose entry, and -3 in the next
    // row shows "Off".
    QTest::newRow("log detail") << "logging/level" << QVariant(42) << "Log detail" << "Verbose (full diagnostics)";
    QTest::newRow("player log") << "player/vlc_log_level" << QVariant(-3) << "Log level" << "Off";
}

void TestSettingsDialog::fallbacksForUnknownValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, row);
    QFETCH(QString, shown);
    if (!key.isEmpty())
        QSettings().setValue(key, stored);
    // The theme in use was set up by init from "light", so the unknown name has to be passed
    // through theme::initialize again before the dialog shows it.
    if (key == QLatin1String("ui/theme"))
        theme::initialize();
    inDialog([&] {
        // Index -1 is out of range, so value returns null. The theme combo stays null until the
        // loop below finds the list with a "system" entry, and a failed search is caught by the
        // check after it.
        QComboBox *combo = row == QLatin1String("Theme") ? m_dialog->findChildren<ovui::GappedComboBox *>().value(-1)
                                                          : rowCombo(m_dialog, row);
        if (row == QLatin1String("Theme")) {
            for (auto *c : m_dialog->findChildren<ovui::GappedComboBox *>())
                if (c->findData(QStringLiteral("system")) >= 0)
                    combo = c;
        }
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), shown);
        // Showing a fallback is not an edit, so opening the dialog on an odd value must not offer
        // Apply.
        QVERIFY(!m_dialog->applyButton()->isEnabled());
        // Apply after another change writes the shown entry for the budgets
        // and leaves the other stored values alone.
        choose(rowCombo(m_dialog, "Color range"),
               key.endsWith(QLatin1String("color_range")) ? QStringLiteral("full") : QStringLiteral("limited"));
        // Gives the Apply a real change in each row. The colour range choice above may pick what
        // is already shown.
        ovui::ToggleSwitch *sw = rowSwitch(m_dialog, "Screenshot button");
        sw->setChecked(!sw->isChecked());
        emit sw->toggled(sw->isChecked());
        m_dialog->applyButton()->click();
    });
    QSettings s;
    // In numbers: the stored 300 is replaced by the 128 shown, while the unknown colour space 1886
    // stays in the file.
    if (key.startsWith(QLatin1String("cache/")))
        QCOMPARE(s.value(key).toInt(), rowCombo(m_dialog, row)->currentData().toInt());
    else if (key.startsWith(QLatin1String("render/color_space")))
        QCOMPARE(s.value(key), stored);
}

// The row follows the switch at once, before Apply. With close to tray on, the confirmation has no
// say and its row is disabled.
void TestSettingsDialog::confirmRowFollowsCloseToTray()
{
    inDialog([this] {
        ovui::ToggleSwitch *tray = rowSwitch(m_dialog, "Close to tray");
        QWidget *confirm = rowOf(rowSwitch(m_dialog, "Confirm before quit"));
        QVERIFY(confirm->isEnabled());
        tray->setChecked(true);
        emit tray->toggled(true);
        QVERIFY(!confirm->isEnabled());
        tray->setChecked(false);
        emit tray->toggled(false);
        QVERIFY(confirm->isEnabled());
        // Left on and then cancelled, so that the next show has to enable the row again from the
        // stored off state.
        tray->setChecked(true);
        emit tray->toggled(true);
        m_dialog->cancelButton()->click();
    });
    inDialog([this] { QVERIFY(rowOf(rowSwitch(m_dialog, "Confirm before quit"))->isEnabled()); });
}

void TestSettingsDialog::engineRowsFollowTheEngine()
{
    // Three bundled generations beside whatever this machine has installed.
    const QString root = player::vlcEngineRoot();
    // The guard below deletes this folder with everything in it. The check fails the test when the
    // folder already exists, before the guard is set, so engines that were there beforehand are
    // not removed.
    QVERIFY(!QFileInfo::exists(root));
    const auto removeRoot = qScopeGuard([root] { QDir(root).removeRecursively(); });
    // Empty folders are enough, as the list takes the version from the name: vlc-3.0.21 becomes
    // the entry 3.0.21.
    for (const char *v : {"4.0.0", "3.0.21", "2.2.8"})
        QVERIFY(QDir().mkpath(root + QStringLiteral("/vlc-") + QLatin1String(v)));
    // Built after the folders exist, because the engine list is filled here. Built earlier, it
    // would lack the three versions.
    m_dialog->ensurePane(SettingsDialog::Playback);
    QComboBox *engine = rowCombo(m_dialog, "Video engine");
    // The newest generation comes first. The end of this test relies on it when it removes entry 0
    // to be left without 4.x.
    QCOMPARE(engine->itemText(0), QStringLiteral("vlc-4.0.0"));
    for (const char *v : {"4.0.0", "3.0.21", "2.2.8"})
        QVERIFY(engine->findData(QString::fromLatin1(v)) >= 0);
    // Whether the machine has an engine of its own is unknown, so this is checked only when one is
    // reported.
    if (!player::systemVlcVersion().isEmpty())
        QVERIFY(engine->findData(player::systemVlcVersion()) >= 0);
    // With use_vlc4 ending as false, this stored version decides which entry the dialog selects.
    player::setVlcVersion("3.0.21");
    QSettings().setValue("player/use_vlc4", true); // no effect once a 4.x entry exists; see below
    QSettings().setValue("player/use_vlc4", false);
    QComboBox *space = rowCombo(m_dialog, "Color space");
    QComboBox *range = rowCombo(m_dialog, "Color range");
    QWidget *cast = rowOf(rowSwitch(m_dialog, "Chromecast"));
    // isVisible is true only for widgets on the current pane, so Playback is selected before the
    // note is examined.
    m_dialog->openPane(SettingsDialog::Playback);
    inDialog([&] {
        QCOMPARE(engine->currentData().toString(), QStringLiteral("3.0.21"));
        QVERIFY(space->isEnabled() && range->isEnabled() && cast->isEnabled());
        QLabel *note = nullptr;
        for (QLabel *l : m_dialog->findChildren<QLabel *>())
            if (l->text().startsWith(QLatin1String("Zero-copy rendering")))
                note = l;
        QVERIFY(note && !note->isVisible());
        // Each generation locks different rows: 4.0.0 the two colour rows and casting, with the
        // note shown; 2.2.8 casting alone; 3.0.21 none of them. The rows follow the selection
        // before Apply.
        choose(engine, QStringLiteral("4.0.0"));
        QVERIFY(!space->isEnabled() && !range->isEnabled() && !cast->isEnabled());
        QVERIFY(note->isVisible());
        choose(engine, QStringLiteral("2.2.8"));
        QVERIFY(space->isEnabled() && !cast->isEnabled());
        choose(engine, QStringLiteral("4.0.0"));
        LayerResponder later(m_window.get(), LayerResponder::closeWith(0), kMessage);
        m_dialog->applyButton()->click();
        QVERIFY(later.answered());
        QCOMPARE(later.seen().title, QStringLiteral("Restart required"));
        // A 4.x choice is stored as the flag alone and leaves 3.0.21 as the stored version.
        // Choosing 2.2.8 below clears the flag and replaces the version.
        QVERIFY(QSettings().value("player/use_vlc4").toBool());
        QCOMPARE(player::vlcVersion(), QStringLiteral("3.0.21"));
        choose(engine, QStringLiteral("2.2.8"));
        // A responder of its own, so that answered speaks for this second Apply and not for the
        // first.
        LayerResponder later2(m_window.get(), LayerResponder::closeWith(0), kMessage);
        m_dialog->applyButton()->click();
        QVERIFY(later2.answered());
        QVERIFY(!QSettings().value("player/use_vlc4").toBool());
        QCOMPARE(player::vlcVersion(), QStringLiteral("2.2.8"));
    });
    // With "use 4" stored, the first 4.x entry is shown.
    QSettings().setValue("player/use_vlc4", true);
    inDialog([&] { QCOMPARE(engine->currentData().toString(), QStringLiteral("4.0.0")); });
    // Without any 4.x engine, the flag is turned off at once.
    engine->removeItem(0);
    inDialog([&] {
        // With no 4.x entry left, the selection goes by the stored version, which the last Apply
        // set to 2.2.8.
        QCOMPARE(engine->currentData().toString(), QStringLiteral("2.2.8"));
        QVERIFY(!QSettings().value("player/use_vlc4").toBool());
    });
}

// Follows one dialog through three kinds of Apply: settings that need no restart, a real casting
// change, and a casting change undone before Apply.
void TestSettingsDialog::restartAskedOnlyForEngineChanges()
{
    inDialog([this] {
        // Colour, log level: stored, no question.
        choose(rowCombo(m_dialog, "Color space"), QStringLiteral("2020"));
        choose(rowCombo(m_dialog, "Log level"), QStringLiteral("4"));
        m_dialog->applyButton()->click();
        QCOMPARE(QSettings().value("player/vlc_log_level").toInt(), 4);
        // The settings dialog being the top layer means that no question lies over it.
        QCOMPARE(ovui::LayerHost::forWindow(m_window.get())->topLayer(), m_dialog);

        // Casting on: the restart question (the firewall question only where rules can be missing).
        ovui::ToggleSwitch *cast = rowSwitch(m_dialog, "Chromecast");
        cast->setChecked(true);
        emit cast->toggled(true);
        LayerResponder later(m_window.get(), LayerResponder::closeWith(0), kMessage);
        m_dialog->applyButton()->click();
        QVERIFY(later.answered());
        QCOMPARE(later.seen().title, QStringLiteral("Restart required"));
        QCOMPARE(later.seen().text, QStringLiteral("VLC engine settings changed. The app needs to restart for "
                                                   "them to take effect. Restart now?"));
        QVERIFY(QSettings().value("player/cast_enabled").toBool());
        // Putting the restart off must not leave the application marked as restarting.
        QVERIFY(!qApp->property("orvanto/restarting").toBool());

        // Toggled away and back before Apply: no real change, no question.
        cast->setChecked(false);
        emit cast->toggled(false);
        cast->setChecked(true);
        emit cast->toggled(true);
        // The previous Apply stored casting as on, so the switch ends where the file already is.
        // Apply is still offered, as any touch makes the dialog dirty, but the question depends on
        // the value having changed.
        m_dialog->applyButton()->click();
        QCOMPARE(ovui::LayerHost::forWindow(m_window.get())->topLayer(), m_dialog);
    });
}

// Casting turned on without the firewall rules: the question comes first,
// then "Restart required"; each grant result decides the toast.
void TestSettingsDialog::firewallQuestionResults_data()
{
    // Each row gives the answer to the firewall question, the result of the grant call, and
    // whether the hint toast must follow.
    QTest::addColumn<bool>("proceed");
    QTest::addColumn<int>("grant");
    QTest::addColumn<bool>("toast");
    // The -1 is never turned into a grant result, because skipping the question means the grant
    // call is not made.
    QTest::newRow("skip") << false << -1 << false;
    QTest::newRow("0 granted") << true << 0 << false;
    QTest::newRow("1 declined") << true << 1 << true;
    QTest::newRow("2 failed") << true << 2 << true;
}

// Plays both questions in order and checks that casting stays on for each outcome; the results
// differ in the number of grant calls and in the toast.
void TestSettingsDialog::firewallQuestionResults()
{
    QFETCH(bool, proceed);
    QFETCH(int, grant);
    QFETCH(bool, toast);
    int grants = 0;
    // Replaces the rule store and the grant call, so the machine's own firewall is neither read
    // nor changed. The counter shows whether a grant was asked for.
    platform::setFirewallStandIn({[] { return std::make_unique<EmptyRuleStore>(); },
                                  [&grants, grant] {
                                      ++grants;
                                      return platform::FirewallGrant(grant);
                                  }});
    const auto restore = qScopeGuard([] { platform::setFirewallStandIn({}); });
    // A precondition: with rules in place the firewall question would not come, and the checks
    // below would test nothing.
    QVERIFY(!platform::hasCastFirewallRules());
    inDialog([&] {
        // Declared ahead of the firewall responder, whose handler fills it, so it stays alive for
        // the checks after Apply.
        std::unique_ptr<LayerResponder> restart;
        LayerResponder firewall(
            m_window.get(),
            [&](ovui::LayerWidget *layer) {
                // Both questions are message dialogs, and the second follows as soon as the first
                // closes. The second responder is therefore made here, just before done; made
                // earlier, it could answer the firewall question itself.
                restart = std::make_unique<LayerResponder>(m_window.get(), LayerResponder::closeWith(0), kMessage);
                layer->done(proceed ? 1 : 0);
            },
            kMessage);
        applyCastingOn(m_dialog);
        QVERIFY(firewall.answered());
        QCOMPARE(firewall.seen().title, QStringLiteral("Allow casting through Windows Firewall"));
        QCOMPARE(firewall.seen().kind, int(ovui::MessageDialog::Information));
        QVERIFY(restart && restart->answered());
        QCOMPARE(restart->seen().title, QStringLiteral("Restart required"));
        QCOMPARE(grants, proceed ? 1 : 0);
        const QString hint =
            QStringLiteral("Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.");
        QCOMPARE(toastTexts(m_dialog).contains(hint), toast);
        QVERIFY(QSettings().value("player/cast_enabled").toBool()); // casting stays on whatever the answer
    });

    // With the rules in place, only the restart question.
    platform::setFirewallStandIn({});
    // Casting was stored as on above. Back to off, turning it on is a change again and asks for
    // the restart.
    QSettings().setValue("player/cast_enabled", false);
    inDialog([&] {
        LayerResponder only(m_window.get(), LayerResponder::closeWith(0), kMessage);
        applyCastingOn(m_dialog);
        QCOMPARE(only.seen().title, QStringLiteral("Restart required"));
        // The number from the first half: this Apply must not have asked for a grant.
        QCOMPARE(grants, proceed ? 1 : 0);
    });
}

// "Restart now": the relaunch is asked for; on success the property is set
// and the quit follows 200 ms later; on failure the app stays with a toast.
void TestSettingsDialog::restartNowRelaunchesAndQuits_data()
{
    QTest::addColumn<bool>("spawns");
    QTest::newRow("relaunched") << true;
    QTest::newRow("relaunch failed") << false;
}

// Answers "Restart now" with a relaunch that either works or fails, and follows the property, the
// quit and the toast from there.
void TestSettingsDialog::restartNowRelaunchesAndQuits()
{
    QFETCH(bool, spawns);
    // The two recorders count the relaunch and the quit instead of letting them happen, so the
    // test process goes on running. The argument is the result the relaunch reports.
    const RestartRecorder relaunch(spawns);
    const QuitRecorder quit;
    // The property lives on the application object and outlives the test. Left set, it would break
    // restartAskedOnlyForEngineChanges, which expects it to be false.
    const auto restore = qScopeGuard([] { qApp->setProperty("orvanto/restarting", QVariant()); });
    const LogCapture log;
    inDialog([&] {
        LayerResponder now(m_window.get(), LayerResponder::closeWith(1), kMessage);
        applyCastingOn(m_dialog); // a change that needs a restart
        QCOMPARE(now.seen().title, QStringLiteral("Restart required"));
        QCOMPARE(relaunch.count(), 1);
        QCOMPARE(qApp->property("orvanto/restarting").toBool(), spawns);
        QCOMPARE(quit.count(), 0); // not before the 200 ms have passed
        if (spawns) {
            // Waits inside the step, while the dialog is still open, for the delayed quit to
            // arrive.
            QTRY_COMPARE(quit.count(), 1);
        } else {
            QVERIFY(log.has("system", "app restart failed"));
            QVERIFY(toastTexts(m_dialog).contains(QStringLiteral("Please close and reopen the app manually.")));
        }
        QVERIFY(QSettings().value("player/cast_enabled").toBool());
    });
    // Counted again after the dialog has closed: a failed relaunch must not quit, and a successful
    // one must not quit twice.
    QCOMPARE(quit.count(), spawns ? 1 : 0);
}

void TestSettingsDialog::globalParametersKeepRowsBeyondTheEditor()
{
    player::VlcParams many;
    // 25 rows are more than the 20 the editor shows. Odd rows carry a value and even ones none:
    // opt-3 has "3", opt-4 is empty.
    for (int i = 0; i < 25; ++i)
        many.append({QStringLiteral("opt-%1").arg(i), i % 2 ? QString::number(i) : QString()});
    player::saveVlcGlobalParams(many);
    (void)player::loadVlcGlobalParams(); // the one-time migrations run on the first read
    // Read after the migrations, so it is the list as it will stay. Comparing with what was saved
    // above would count their changes as the dialog's.
    const player::VlcParams before = player::loadVlcGlobalParams();
    inDialog([&] {
        auto *editor = m_dialog->findChild<ovui::KeyValueEditor *>();
        // Written with min because the migrations decide how many rows there are; the editor shows
        // up to 20 of them.
        QCOMPARE(editor->pairs().size(), std::min<qsizetype>(before.size(), 20));
        // Unchanged rows: nothing written, no question.
        choose(rowCombo(m_dialog, "Color range"), QStringLiteral("full"));
        m_dialog->applyButton()->click();
        QCOMPARE(ovui::LayerHost::forWindow(m_window.get())->topLayer(), m_dialog);
        // Compares the whole list. Writing back what the editor shows would cut it to 20 rows and
        // fail here.
        QCOMPARE(player::loadVlcGlobalParams(), before);

        // Surrounding spaces are no change either.
        QList<ovui::KeyValueEditor::Pair> pairs = editor->pairs();
        // A name typed as "  opt-0 " counts as opt-0. The edit makes Apply available, yet no
        // restart is asked for.
        pairs[0].first = QStringLiteral("  ") + pairs[0].first + QStringLiteral(" ");
        editor->setPairs(pairs);
        emit editor->changed();
        m_dialog->applyButton()->click();
        QCOMPARE(ovui::LayerHost::forWindow(m_window.get())->topLayer(), m_dialog);

        // A real edit is stored and asks for the restart.
        pairs = editor->pairs();
        // Reads the rows back from the editor before changing one value, so that this edit builds
        // on what the last Apply left there.
        pairs[0].second = QStringLiteral("changed");
        editor->setPairs(pairs);
        emit editor->changed();
        LayerResponder later(m_window.get(), LayerResponder::closeWith(0), kMessage);
        m_dialog->applyButton()->click();
        QVERIFY(later.answered());
        QCOMPARE(player::loadVlcGlobalParams().value(0).second, QStringLiteral("changed"));
    });
}

void TestSettingsDialog::restoreParametersThenCancel()
{
    // A value of its own, so that the list differs from the defaults and an unwanted restore would
    // show at the end.
    player::saveVlcGlobalParams({{QStringLiteral("network-caching"), QStringLiteral("9000")}});
    (void)player::loadVlcGlobalParams();
    const player::VlcParams before = player::loadVlcGlobalParams();
    inDialog([&] {
        auto *editor = m_dialog->findChild<ovui::KeyValueEditor *>();
        QCOMPARE(editor->pairs().size(), before.size());
        ovui::Button *restore = nullptr;
        // Takes the "Restore defaults" button inside the parameter editor; the other button of
        // that name, outside it, resets the window size.
        for (auto *b : m_dialog->findChildren<ovui::Button *>())
            if (b->text() == QLatin1String("Restore defaults") && editor->isAncestorOf(b))
                restore = b;
        QVERIFY(restore);
        restore->click();
        QVERIFY(m_dialog->applyButton()->isEnabled());
        // The default rows are in the editor at this point but not in the settings; Apply would be
        // needed to store them.
        QCOMPARE(editor->pairs().size(), player::defaultVlcGlobalParams().size());
        m_dialog->cancelButton()->click();
    });
    // Cancel leaves the stored list as it was, restored rows and all.
    QCOMPARE(player::loadVlcGlobalParams(), before);
}

void TestSettingsDialog::languageRelabelsAtOnce()
{
    // Switched after init built the dialog in light and before its first show; the pixel check at
    // the end depends on this order.
    theme::setThemeKey("dark");
    inDialog([this] {
        // Found by its entry and not by its label, because the labels are about to change
        // language.
        QComboBox *language = nullptr;
        for (auto *c : m_dialog->findChildren<ovui::GappedComboBox *>())
            if (c->findData(QStringLiteral("fr-FR")) >= 0)
                language = c;
        QVERIFY(language);
        choose(language, QStringLiteral("fr-FR"));
        m_dialog->applyButton()->click();
        QCOMPARE(i18n::currentLanguage(), QStringLiteral("fr-FR"));
        QCOMPARE(QSettings().value("ui/language").toString(), QStringLiteral("fr-FR"));
        QCOMPARE(m_dialog->applyButton()->text(), QStringLiteral("Appliquer"));
        // The new texts and refilled lists must not count as edits, so Apply is off right after
        // the language has changed.
        QVERIFY(!m_dialog->applyButton()->isEnabled());
        QCOMPARE(m_dialog->header()->title(), QStringLiteral("Paramètres"));
        QCOMPARE(m_dialog->sidebar()->item(0)->text().trimmed(), QStringLiteral("Général"));
        QVERIFY(rowSwitch(m_dialog, QStringLiteral("Instance unique")));
        QCOMPARE(language->currentData().toString(), QStringLiteral("fr-FR"));
        QCOMPARE(theme::themeKey(), QStringLiteral("dark"));
        // The refilled lists keep their values.
        QCOMPARE(rowCombo(m_dialog, QStringLiteral("Détail du journal"))->currentData().toString(),
                 QStringLiteral("3"));
        for (int i = 0; i < 8; ++i) // the new texts' layouts settle one level per round
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The longer French entry is whole in its list.
        QComboBox *detail = rowCombo(m_dialog, QStringLiteral("Détail du journal"));
        QVERIFY(detail->width() > QFontMetrics(detail->font()).horizontalAdvance(detail->currentText()) + 40);
        // The footer follows the theme switched before the first show.
        QWidget *footer = m_dialog->findChild<QWidget *>(QStringLiteral("SettingsFooter"));
        // Reads one pixel of the rendered footer, 20 px from the left and half-way down, and
        // compares it with the surface colour of the palette now in force. A footer still painted
        // for light would differ.
        QCOMPARE(footer->grab().toImage().pixelColor(20, footer->height() / 2), QColor(theme::palette().surface));
        m_env.saveScreenshot(m_window.get(), "settings-dialog-french");
    });
}

void TestSettingsDialog::sidebarLabelsWholeInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // One row for each language the application lists, so a new translation is covered without
    // touching this test.
    for (const i18n::Language &language : i18n::availableLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

// The column has one width in every language: a label too long for it takes
// a second line, and no line is cut short with an ellipsis.
void TestSettingsDialog::sidebarLabelsWholeInEveryLanguage()
{
    QFETCH(QString, code);
    // Set after init built the dialog in English, so the sidebar has to relabel and wrap again.
    // cleanup returns to English.
    i18n::setLanguage(code);
    // Called with false, as the sidebar needs no pane built in advance.
    inDialog(
        [this] {
            QListWidget *sidebar = m_dialog->sidebar();
            const QStringList sources{"General", "Appearance", "Cache", "Playback", "Parental control"};
            const QFontMetrics metrics(sidebar->font());
            for (int row = 0; row < sidebar->count(); ++row) {
                QListWidgetItem *item = sidebar->item(row);
                const QStringList lines = item->text().split(QLatin1Char('\n'));
                // Joined with spaces, the lines must give back the whole translation. This catches
                // a dropped or shortened word as well as a break in the middle of one.
                QCOMPARE(lines.join(QLatin1Char(' ')).simplified(),
                         QCoreApplication::translate("ovui::SettingsDialog", qPrintable(sources[row])));
                // Rebuilds the options a view hands to the style for this row, so that the style
                // can be asked how much room it leaves for the text.
                QStyleOptionViewItem option;
                option.initFrom(sidebar);
                // Painted no wider than the column, as the view paints a row.
                option.rect = sidebar->visualItemRect(item);
                // A row's rectangle can be wider than what the column shows. It is cut to the
                // viewport less the spacing on both sides, because text beyond that would not be
                // seen.
                option.rect.setWidth(qMin(option.rect.width(), sidebar->viewport()->width() - 2 * sidebar->spacing()));
                option.font = sidebar->font();
                option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
                option.decorationSize = sidebar->iconSize();
                option.icon = item->icon();
                // Item views paint line breaks as this separator, so the style has to measure the
                // same text and not one with a plain newline.
                option.text = QString(item->text()).replace(QLatin1Char('\n'), QChar::LineSeparator);
                option.index = sidebar->model()->index(row, 0);
                // What is left for the text once the style has set aside room for the icon and its
                // margins.
                const QRect text = sidebar->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, sidebar);
                for (const QString &line : lines)
                    QVERIFY2(metrics.horizontalAdvance(line) <= text.width(),
                             qPrintable(QStringLiteral("\"%1\" is %2 px in %3 px")
                                            .arg(line)
                                            .arg(metrics.horizontalAdvance(line))
                                            .arg(text.width())));
                // The lines also have to fit in height: a label on two lines needs twice the line
                // spacing, or the second would be cut off.
                QVERIFY(int(lines.size()) * metrics.lineSpacing() <= text.height());
            }
            m_env.saveScreenshot(m_dialog, QStringLiteral("settings-sidebar-") + i18n::currentLanguage());
        },
        false);
}

// Takes one dialog through the life of a password: set, change refused, changed, removal
// dismissed, removal refused, removed. The steps build on each other, so their order matters.
void TestSettingsDialog::parentalSetChangeRemove()
{
    // A locked category from the start, to show that the lock survives a refused removal and goes
    // with an accepted one.
    iptv::parental::setCategoryLocked("pl1", true, "live|x1", true);
    m_dialog->openPane(SettingsDialog::Parental);
    // Captures from before the dialog opens until after it closes, for the check at the end that
    // no line holds the password.
    LogCapture log;
    inDialog([&] {
        // Looked up by object name, because the texts change with the state: this button reads
        // "Set password" and later "Change".
        auto *button = m_dialog->findChild<ovui::Button *>("ParentalPasswordButton");
        auto *remove = m_dialog->findChild<ovui::Button *>("ParentalRemoveButton");
        auto *current = m_dialog->findChild<ovui::TextField *>("CurrentPasswordField");
        auto *fresh = m_dialog->findChild<ovui::TextField *>("NewPasswordField");
        auto *confirm = m_dialog->findChild<ovui::TextField *>("ConfirmPasswordField");
        auto *save = m_dialog->findChild<ovui::Button *>("ParentalSaveButton");
        QCOMPARE(button->text(), QStringLiteral("Set password"));
        QVERIFY(!remove->isVisible());
        button->click();
        QVERIFY(!current->isVisible());
        QVERIFY(fresh->lineEdit()->hasFocus() || QApplication::focusWidget() == fresh->lineEdit());
        fresh->setText(" ");
        confirm->setText(" ");
        save->click();
        QVERIFY(iptv::parental::checkPassword(" ")); // taken exactly as typed
        QCOMPARE(button->text(), QStringLiteral("Change"));
        QVERIFY(remove->isVisible());
        QVERIFY(toastTexts(m_dialog).contains("Parental password set"));

        // Change with a wrong current password: refused, form kept.
        button->click();
        QVERIFY(current->isVisible());
        current->setText("wrong");
        fresh->setText("s3cret");
        confirm->setText("s3cret");
        save->click();
        QVERIFY(current->hasError());
        QVERIFY(iptv::parental::checkPassword(" "));
        // The new password stays in the form after the refusal, so the next step corrects just the
        // current field and saves again.
        QCOMPARE(fresh->text(), QStringLiteral("s3cret"));
        QVERIFY(log.has("ui", "parental password rejected context=change"));
        current->setText(" ");
        save->click();
        QVERIFY(iptv::parental::checkPassword("s3cret"));
        QVERIFY(toastTexts(m_dialog).contains("Parental password updated"));

        // Remove: dismissed, then wrong, then right.
        {
            LayerResponder dismiss(m_window.get(), LayerResponder::closeWith(0), kMessage);
            remove->click();
            QVERIFY(dismiss.answered());
            QVERIFY(iptv::parental::hasPassword());
        }
        // Makes the action for a responder: type the text into the question's field and accept it.
        // The text is captured by value because the action runs after this call has returned.
        auto typeAndConfirm = [](const QString &text) {
            return [text](ovui::LayerWidget *layer) {
                layer->findChild<QLineEdit *>()->setText(text);
                layer->done(1);
            };
        };
        {
            // The error dialog follows the question; its responder starts once the question is answered.
            std::unique_ptr<LayerResponder> error;
            LayerResponder wrong(
                m_window.get(),
                [&](ovui::LayerWidget *layer) {
                    typeAndConfirm("nope")(layer);
                    error = std::make_unique<LayerResponder>(m_window.get(), LayerResponder::closeWith(0), kMessage);
                },
                kMessage);
            remove->click();
            QVERIFY(wrong.answered());
            QCOMPARE(wrong.seen().title, QStringLiteral("Remove parental protection"));
            QVERIFY(error && error->answered());
            QCOMPARE(error->seen().title, QStringLiteral("Wrong password"));
            QVERIFY(iptv::parental::hasPassword());
            // The wrong password must leave the category lock alone as well as the password.
            QVERIFY(iptv::parental::isCategoryLocked("pl1", true, "live|x1"));
        }
        LayerResponder right(m_window.get(), typeAndConfirm("s3cret"), kMessage);
        remove->click();
        QVERIFY(right.answered());
        QVERIFY(!iptv::parental::hasPassword());
        // Removing the protection drops the category locks too, not just the password.
        QVERIFY(!iptv::parental::isCategoryLocked("pl1", true, "live|x1"));
        QCOMPARE(button->text(), QStringLiteral("Set password"));
        QVERIFY(!remove->isVisible());
        QVERIFY(log.has("ui", "parental password removed"));
    });
    // This password was typed, saved and used for the removal, with refused attempts in between,
    // so the log has had several chances to repeat it.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains("s3cret"), qPrintable(line));
}

// Each row breaks one or more rules and names the one field to be marked. The order shows in the
// last two rows: a wrong current password is reported first, even when the new one is empty or
// differs from its confirmation.
void TestSettingsDialog::parentalFormValidation_data()
{
    QTest::addColumn<QString>("currentText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("confirmText");
    QTest::addColumn<QString>("erroredField");
    QTest::newRow("both empty") << "old" << "" << "" << "NewPasswordField";
    QTest::newRow("differ") << "old" << "abc" << "abd" << "ConfirmPasswordField";
    QTest::newRow("case differs") << "old" << "abc" << "ABC" << "ConfirmPasswordField";
    // "OLD" against the stored "old" is wrong, so the current password is compared with regard to
    // case.
    QTest::newRow("wrong current, empty new") << "OLD" << "" << "" << "CurrentPasswordField";
    QTest::newRow("wrong current, new differ") << "x" << "a" << "b" << "CurrentPasswordField";
}

void TestSettingsDialog::parentalFormValidation()
{
    QFETCH(QString, currentText);
    QFETCH(QString, newText);
    QFETCH(QString, confirmText);
    QFETCH(QString, erroredField);
    iptv::parental::setPassword("old");
    m_dialog->openPane(SettingsDialog::Parental);
    inDialog([&] {
        m_dialog->findChild<ovui::Button *>("ParentalPasswordButton")->click();
        m_dialog->findChild<ovui::TextField *>("CurrentPasswordField")->setText(currentText);
        m_dialog->findChild<ovui::TextField *>("NewPasswordField")->setText(newText);
        m_dialog->findChild<ovui::TextField *>("ConfirmPasswordField")->setText(confirmText);
        m_dialog->findChild<ovui::Button *>("ParentalSaveButton")->click();
        // Looks at all three fields, so marking a second one beside the expected one fails too.
        for (const char *name : {"CurrentPasswordField", "NewPasswordField", "ConfirmPasswordField"})
            QCOMPARE(m_dialog->findChild<ovui::TextField *>(name)->hasError(), erroredField == QLatin1String(name));
        QVERIFY(m_dialog->findChild<QWidget *>("ParentalForm")->isVisible());
        // Whatever was wrong, the stored password must still be the old one.
        QVERIFY(iptv::parental::checkPassword("old"));
        // Cancel clears the form; reopening shows it empty.
        m_dialog->findChild<ovui::Button *>("ParentalCancelButton")->click();
        QVERIFY(!m_dialog->findChild<QWidget *>("ParentalForm")->isVisible());
        m_dialog->findChild<ovui::Button *>("ParentalPasswordButton")->click();
        QVERIFY(m_dialog->findChild<ovui::TextField *>("NewPasswordField")->text().isEmpty());
    });
    // A new show returns the card to rest.
    inDialog([&] { QVERIFY(!m_dialog->findChild<QWidget *>("ParentalForm")->isVisible()); });
}

void TestSettingsDialog::parentalUnreadablePasswordRemoved()
{
    iptv::parental::setCategoryLocked("pl1", true, "live|x1", true);
    // Protected with some other key: it will not decrypt here.
    QSettings().setValue("parental/password", "ovp1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    QVERIFY(iptv::parental::hasPassword());
    // The password counts as present although it cannot be read, so the protection stays up
    // instead of falling away.
    QVERIFY(iptv::parental::isPasswordUnreadable());
    m_dialog->openPane(SettingsDialog::Parental);
    inDialog([&] {
        // Changing the password and having it mailed both need the readable value, so those
        // buttons are hidden and removal is what remains.
        QVERIFY(!m_dialog->findChild<ovui::Button *>("ParentalPasswordButton")->isVisible());
        QVERIFY(!m_dialog->findChild<ovui::Button *>("ParentalSendButton")->isVisible());
        auto *remove = m_dialog->findChild<ovui::Button *>("ParentalRemoveButton");
        QVERIFY(remove->isVisible());
        m_env.saveScreenshot(m_window.get(), "settings-parental-unreadable");
        // There is no password to compare with, so the question is a plain warning answered with 1
        // and not a field to type into.
        LayerResponder yes(m_window.get(), LayerResponder::closeWith(1), kMessage);
        remove->click();
        QVERIFY(yes.answered());
        QCOMPARE(yes.seen().kind, int(ovui::MessageDialog::Warning));
        QVERIFY(!iptv::parental::hasPassword());
        // The locks go with the unreadable password. After that the pane is back at its starting
        // state and offers to set a new one.
        QVERIFY(!iptv::parental::isCategoryLocked("pl1", true, "live|x1"));
        QCOMPARE(m_dialog->findChild<ovui::Button *>("ParentalPasswordButton")->text(),
                 QStringLiteral("Set password"));
    });
}

void TestSettingsDialog::parentalRemovalThatDoesNotLandKeepsProtection_data()
{
    QTest::addColumn<bool>("unreadable"); // removed after a warning question instead of the password
    QTest::newRow("with the password") << false;
    QTest::newRow("unreadable password") << true;
}

void TestSettingsDialog::parentalRemovalThatDoesNotLandKeepsProtection()
{
    // Both ways of removing, with the password and through the warning, have to keep the
    // protection when the settings cannot be written.
    QFETCH(bool, unreadable);
    iptv::parental::setCategoryLocked("pl1", true, "live|x1", true);
    if (unreadable)
        QSettings().setValue("parental/password", "ovp1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    else
        QVERIFY(iptv::parental::setPassword("s3cret"));
    m_dialog->openPane(SettingsDialog::Parental);
    // Created after the seeds above, which have to reach the file, and kept until the test ends,
    // so the dialog opens and closes with the settings blocked.
    const UnwritableSettings blocked(m_env.root() + "/config", UnwritableSettings::FromStored);
    QVERIFY(blocked.isBlocked());
    QVERIFY(iptv::parental::hasPassword());
    LogCapture log;
    inDialog([&] {
        auto *remove = m_dialog->findChild<ovui::Button *>("ParentalRemoveButton");
        QVERIFY(remove->isVisible());
        LayerResponder answer(
            m_window.get(),
            [unreadable](ovui::LayerWidget *layer) {
                // The warning question for an unreadable password has no text field, so typing is
                // left out and the question is just accepted.
                if (!unreadable)
                    layer->findChild<QLineEdit *>()->setText("s3cret");
                layer->done(1);
            },
            kMessage);
        remove->click();
        QVERIFY(answer.answered());
        QCOMPARE(toastTexts(m_dialog), QStringList{QStringLiteral("The settings could not be saved.")});
        // Password and lock must both still hold. A removal that took effect in this process but
        // not in the file would open the category now and lock it again at the next start.
        QVERIFY(iptv::parental::hasPassword());
        QVERIFY(iptv::parental::isCategoryLocked("pl1", true, "live|x1"));
        QVERIFY(remove->isVisible());
        QVERIFY(!log.has("ui", "parental password removed"));
        // The failure has to be logged as a warning that names what was not saved; the line for a
        // completed removal must be absent.
        QVERIFY(log.warned("system", "settings not saved what=parental_password"));
    });
}

void TestSettingsDialog::parentalMailWithoutClient()
{
    iptv::parental::setPassword("mail-me");
    m_dialog->openPane(SettingsDialog::Parental);
    inDialog([&] {
        // HostWindow returns no client, so the request ends in the sign-in message before any mail
        // could be asked for.
        m_dialog->findChild<ovui::Button *>("ParentalSendButton")->click();
        QVERIFY(toastTexts(m_dialog).contains("You need to be signed in to do that."));
    });
}

void TestSettingsDialog::screenshots()
{
    // Both themes go through the same dialog object, so the second pass also shows how it looks
    // after a theme change between two shows.
    for (const char *key : {"light", "dark"}) {
        theme::setThemeKey(QString::fromLatin1(key));
        iptv::parental::setPassword(QString());
        inDialog([&] {
            const QStringList names{"general", "appearance", "cache", "playback", "parental"};
            // The names only label the image files; their order has to match the pane indexes, or
            // the pictures would carry the wrong names.
            for (int i = 0; i < names.size(); ++i) {
                m_dialog->openPane(i);
                m_env.saveScreenshot(m_window.get(), QStringLiteral("settings-%1-%2").arg(names[i], key));
                // Every choice lies whole inside its pane, the side-by-side ones too.
                QWidget *pane = m_dialog->paneStack()->widget(i);
                for (auto *combo : pane->findChildren<ovui::GappedComboBox *>()) {
                    // The combo's position is mapped into the pane because it may sit several
                    // parents deep. QRect's right is left + width - 1, so a combo at 600 that is
                    // 100 wide ends at 699 and just fits a pane of 700.
                    const QRect box(combo->mapTo(pane, QPoint(0, 0)), combo->size());
                    QVERIFY2(box.right() < pane->width(), qPrintable(combo->currentText()));
                }
            }
            // Opened after the loop, so that the parental picture taken in it shows the pane at
            // rest and this one shows the form.
            m_dialog->findChild<ovui::Button *>("ParentalPasswordButton")->click();
            m_env.saveScreenshot(m_window.get(), QStringLiteral("settings-parental-form-%1").arg(key));
        });
    }
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"

/*
 * Tests the theme module end to end: each test writes settings, calls theme::initialize() to load
 * them, changes the look and then checks the stored keys, the application palette, the notifier's
 * signals and the style sheets bound to widgets. The set... calls are checked against the
 * switch... calls, which give their signals at once but restyle widgets over later turns of the
 * event loop while a still picture covers each window. The theme state is shared by the whole
 * process, so init() resets the settings and the desktop scheme and waits for a running walk
 * before each test. Signal order is recorded through connections that end with a context object
 * local to the test.
 */
#include "platform/colorscheme.h"
#include "support/unwritablesettings.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QBackingStore>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <optional>

using platform::ColorScheme;

namespace {

// The children a spread switch laid over a window: every direct child not in
// the list taken before it.
QList<QWidget *> coversOf(const QWidget &window, const QList<QWidget *> &before)
{
    QList<QWidget *> added;
    // Direct children only, so widgets nested deeper never count as covers. The earlier list must
    // hold every direct child the window had; one the test adds later has to be appended to it by
    // the caller, or it is taken for a cover.
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!before.contains(child))
            added << child;
    }
    return added;
}

// Paints the current palette's background with an accent band on top, and
// again at once on every mode or accent change.
class PaletteFill : public QWidget {
public:
    // Both signals lead to the same repaint request. qOverload<> picks the update() without
    // arguments among QWidget's overloads.
    explicit PaletteFill(QWidget *parent)
        : QWidget(parent)
    {
        connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, qOverload<>(&QWidget::update));
        connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    // Colours are read at paint time and not kept, so any repaint after a switch shows the new
    // look, even while bound sheets still wait. The band fills rows 0 to 9; the rows below keep
    // the background, which lets a test sample the two apart.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), theme::parseColor(theme::palette().background));
        painter.fillRect(QRect(0, 0, width(), 10), theme::accentColor());
    }
};

// The three ways the look changes while windows show.
enum class LookChange { Theme, Accent, DesktopScheme };

// Each case is a change only from a fitting start: the theme case needs a key other than "dark",
// the accent case an index other than 4, and the desktop case the stored key "system" with a light
// desktop, which init() provides.
void changeLook(LookChange change)
{
    switch (change) {
    case LookChange::Theme:
        theme::switchThemeKey("dark");
        break;
    case LookChange::Accent:
        theme::switchAccentIndex(4);
        break;
    case LookChange::DesktopScheme:
        platform::SystemColorScheme::instance()->setOverride(ColorScheme::Dark);
        break;
    }
}

// Covers the window whole and lies above every sibling.
bool coversWhole(const QWidget &window, const QWidget *cover)
{
    // Qt moves a raised widget to the end of its parent's child list, so being the last child
    // means lying on top. Equal geometry and rect() mean that the cover starts at 0,0 and has the
    // window's full size.
    return cover->isVisible() && cover->geometry() == window.rect() && window.children().constLast() == cover;
}

// What the window's backing store holds: the frame on screen.
QImage shownFrame(QWidget &window)
{
    // Needs a platform whose backing store paints into a QImage. The copy detaches the frame from
    // later painting, and the fixed format lets frames be compared pixel by pixel with converted
    // grabs.
    const auto *image = static_cast<const QImage *>(window.backingStore()->paintDevice());
    return image->copy(window.rect()).convertToFormat(QImage::Format_RGB32);
}

// The window must be shown before this is called. A failed QVERIFY returns from this helper alone:
// the test is marked as failed, but its caller goes on.
void paintNow(QWidget &window)
{
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint(); // the frame a cover takes its picture from
}

} // namespace

// Qt Test runs the private slots in the order declared, calls init() before each one and before
// each data row, and feeds a slot from the one with the same name plus _data. One object serves
// the whole run, so its members carry over from test to test unless init() resets them.
class TestTheme : public QObject {
    Q_OBJECT

private slots:
    void init();
    void storedKey_data();
    void storedKey();
    void systemKeyFollowsDesktop();
    void styleAndPalette();
    void setThemeKey_data();
    void setThemeKey();
    void sameThemeKeyOnlyWrites();
    void windowsFrozenWhileSignalling();
    void spreadSwitchSetsSheetsOverTurns();
    void spreadSwitchShowsOldLookUntilDone_data();
    void spreadSwitchShowsOldLookUntilDone();
    void windowsComingAndGoingDuringWalk();
    void coveredWindowLaysOutOnceAtTheEnd();
    void systemSchemeRule();
    void accentChangeIsPosted();
    void accentSwitchSpreads();
    void sameAccentOnlyWrites();
    void refusedSwitchPutsTheStoredLookBack_data();
    void refusedSwitchPutsTheStoredLookBack();
    void switchAfterARefusalIsCheckedOnItsOwn();
    void registryReplacesAndSkipsUnchanged();
    void registryForgetsDestroyedWidgets();
    void sharedSheets();
    void comboListScrollBarFollowsTheme_data();
    void comboListScrollBarFollowsTheme();
    void rgba_data();
    void rgba();

private:
    // Records the notifier's signals in the order they come.
    void recordSignals(QObject *context);

    // Lives as long as the test object: it resets the settings for init(), takes the screenshots
    // and gives the root directory under which the tests of refused writes block the
    // configuration.
    orvanto::test::WidgetTestEnv m_env;
    // Filled by the lambdas of recordSignals() with "mode", "scheme" and "appearance". Tests clear
    // it between steps to look at one change alone.
    QStringList m_signals;
};

// Leaves the settings reset, the desktop light and no walk running. The theme module still holds
// the key of the test before, so each test must write its settings and call theme::initialize()
// itself.
void TestTheme::init()
{
    m_env.resetSettings();
    // Under "system" this is a desktop change, spread like any other: let it end here.
    platform::SystemColorScheme::instance()->setOverride(ColorScheme::Light);
    // Spins the event loop until the walk is over. A walk left running would send its
    // switchFinished into the next test's spies and make its first switch join an old walk.
    QTRY_VERIFY(!theme::switchPending());
    m_signals.clear();
}

void TestTheme::recordSignals(QObject *context)
{
    // The context bounds the connections: tests keep it on the stack, so recording stops when they
    // return. Without it, each further call would leave another set of lambdas and every signal
    // would be listed several times.
    theme::ThemeNotifier *n = theme::notifier();
    connect(n, &theme::ThemeNotifier::modeChanged, context, [this] { m_signals << "mode"; });
    connect(n, &theme::ThemeNotifier::schemeChanged, context, [this] { m_signals << "scheme"; });
    connect(n, &theme::ThemeNotifier::appearanceChanged, context, [this] { m_signals << "appearance"; });
}

void TestTheme::storedKey_data()
{
    QTest::addColumn<QVariant>("theme");
    QTest::addColumn<QVariant>("oldMode");
    QTest::addColumn<QString>("expected");

    // An invalid QVariant means the key is not written at all, which differs from storing an empty
    // value. The old modes 0, 1 and 2 map to light, dark and system; anything else, such as 7,
    // falls back to system, as does a key that does not match exactly.
    QTest::newRow("nothing stored") << QVariant() << QVariant() << "system";
    QTest::newRow("old light mode") << QVariant() << QVariant(0) << "light";
    QTest::newRow("old dark mode") << QVariant() << QVariant(1) << "dark";
    QTest::newRow("old system mode") << QVariant() << QVariant(2) << "system";
    QTest::newRow("old odd mode") << QVariant() << QVariant(7) << "system";
    QTest::newRow("key wins over old mode") << QVariant("dark") << QVariant(0) << "dark";
    QTest::newRow("any palette key") << QVariant("tokyo-night") << QVariant() << "tokyo-night";
    QTest::newRow("unknown key") << QVariant("purple") << QVariant() << "system";
    QTest::newRow("key is case-sensitive") << QVariant("Dark") << QVariant() << "system";
    QTest::newRow("display name is no key") << QVariant("Solarized Light") << QVariant() << "system";
}

void TestTheme::storedKey()
{
    // The local variable named theme does not hide the namespace: in front of :: C++ looks up only
    // namespaces, types and templates, so theme::initialize() still resolves.
    QFETCH(QVariant, theme);
    QFETCH(QVariant, oldMode);
    QFETCH(QString, expected);
    {
        // The block ends the QSettings object, and with it flushes the values, before initialize()
        // reads them.
        QSettings s;
        if (theme.isValid())
            s.setValue("ui/theme", theme);
        if (oldMode.isValid())
            s.setValue("ui/theme_mode", oldMode);
        s.setValue("ui/color_scheme", "teal");
    }
    // Loading the stored look is not a change, so listeners must hear nothing from it. The spy has
    // to exist before initialize() to prove that.
    QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
    theme::initialize();
    QCOMPARE(theme::themeKey(), expected);
    // "teal" is stored by name and must come back as index 10, whatever the theme row holds.
    QCOMPARE(theme::accentIndex(), 10);
    QCOMPARE(appearance.count(), 0);
    if (!theme.isValid()) // the old mode is carried over once
        QCOMPARE(QSettings().value("ui/theme").toString(), expected);
}

void TestTheme::systemKeyFollowsDesktop()
{
    // The stored and reported key stays "system" while palette() resolves to a real palette, dark
    // or light after the desktop. Nothing is stored here, so this also covers the defaults: key
    // "system" and accent 0. The second initialize() resolves the key afresh under the light
    // desktop.
    platform::SystemColorScheme::instance()->setOverride(ColorScheme::Dark);
    theme::initialize();
    QCOMPARE(theme::themeKey(), QStringLiteral("system"));
    QCOMPARE(theme::palette().key, QStringLiteral("dark"));
    QCOMPARE(theme::accentIndex(), 0);
    QCOMPARE(QSettings().value("ui/theme").toString(), QStringLiteral("system"));

    platform::SystemColorScheme::instance()->setOverride(ColorScheme::Light);
    theme::initialize();
    QCOMPARE(theme::palette().key, QStringLiteral("light"));
}

void TestTheme::styleAndPalette()
{
    QSettings().setValue("ui/theme", "dark");
    QSettings().setValue("ui/color_scheme", "blue");
    theme::initialize();
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const QPalette dark = QApplication::palette();
    QCOMPARE(dark.color(QPalette::Window), QColor("#21252B"));
    QCOMPARE(dark.color(QPalette::Base), QColor("#21252B"));
    QCOMPARE(dark.color(QPalette::Text), QColor("#DFE3E8"));
    QCOMPARE(dark.color(QPalette::WindowText), QColor("#DFE3E8"));
    QCOMPARE(dark.color(QPalette::PlaceholderText), QColor("#C4CDD5"));
    QCOMPARE(dark.color(QPalette::HighlightedText), QColor("#ffffff"));
    // An accent has one colour per mode: the same stored "blue" gives #3B82F6 here and #2563EB
    // after the light theme is loaded below.
    QCOMPARE(dark.color(QPalette::Highlight), QColor("#3B82F6")); // blue, dark variant

    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    const QPalette light = QApplication::palette();
    QCOMPARE(light.color(QPalette::Window), QColor("#FDFEFF"));
    QCOMPARE(light.color(QPalette::Highlight), QColor("#2563EB"));
}

void TestTheme::setThemeKey_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("logLine");

    // Columns are the key before, the key asked for, the key that must end up stored, the palette
    // it resolves to and the log line. Both "system" results give the light palette because init()
    // sets a light desktop.
    QTest::newRow("light to dark") << "light" << "dark" << "dark" << "dark" << "theme changed name=\"Dark\"";
    // From light to paper the mode stays the same, yet modeChanged is still expected, since
    // listeners use it to pick up new palette colours.
    QTest::newRow("same mode still announced") << "light" << "paper" << "paper" << "paper"
                                               << "theme changed name=\"Paper\"";
    QTest::newRow("to system") << "dark" << "system" << "system" << "light" << "theme changed name=System";
    QTest::newRow("unknown becomes system") << "dark" << "Purple" << "system" << "light"
                                            << "theme changed name=System";
}

void TestTheme::setThemeKey()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, stored);
    QFETCH(QString, palette);
    QFETCH(QString, logLine);
    QSettings().setValue("ui/theme", from);
    theme::initialize();

    QObject context;
    recordSignals(&context);
    // Must come before the call: Qt Test checks off the message as it is logged and fails the test
    // if it never arrives.
    QTest::ignoreMessage(QtInfoMsg, qPrintable(logLine));
    theme::setThemeKey(to);
    // Compared right after the call without running the event loop, so both signals must be sent
    // from within setThemeKey(), mode first.
    QCOMPARE(m_signals, (QStringList{"mode", "appearance"}));
    QCOMPARE(theme::themeKey(), stored);
    QCOMPARE(theme::palette().key, palette);
    QCOMPARE(QSettings().value("ui/theme").toString(), stored);
    QCOMPARE(QApplication::palette().color(QPalette::Window), theme::backgroundColor());
}

void TestTheme::sameThemeKeyOnlyWrites()
{
    QSettings().setValue("ui/theme", "mocha");
    theme::initialize();
    // With the stored value gone, finding "mocha" again at the end proves that choosing the
    // current key still writes it, though nothing is signalled.
    QSettings().remove("ui/theme");
    QObject context;
    recordSignals(&context);
    QTest::failOnWarning(QRegularExpression(".*"));
    theme::setThemeKey("mocha");
    QVERIFY(m_signals.isEmpty());
    QCOMPARE(QSettings().value("ui/theme").toString(), QStringLiteral("mocha"));
}

void TestTheme::windowsFrozenWhileSignalling()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    QWidget window;
    window.show();
    QWidget hidden; // not shown: left alone
    bool frozenDuring = false;
    bool hiddenTouched = false;
    QObject context;
    // The flags are taken inside the signal, the only moment the freeze can be seen, as updates
    // are on again when setThemeKey() returns. The context is declared after the flags the lambda
    // refers to, so it is destroyed first and the connection never outlives them.
    connect(theme::notifier(), &theme::ThemeNotifier::appearanceChanged, &context, [&] {
        frozenDuring = !window.updatesEnabled();
        hiddenTouched = !hidden.updatesEnabled();
    });
    theme::setThemeKey("dark");
    QVERIFY(frozenDuring);
    QVERIFY(!hiddenTouched);
    QVERIFY(window.updatesEnabled());
}

void TestTheme::spreadSwitchSetsSheetsOverTurns()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    const auto sheet = [] { return QStringLiteral("QWidget { background: %1; }").arg(theme::palette().background); };
    const QString light = sheet();
    QWidget window;
    QList<QWidget *> children;
    // Many bound widgets give the walk real work, so the checks right after the switch meet sheets
    // that are not yet set.
    for (int i = 0; i < 300; ++i) {
        auto *child = new QWidget(&window);
        theme::bindStyleSheet(child, sheet);
        children << child;
    }
    // Rebinds on the mode change, as tone-following labels do.
    auto *rebinding = new QWidget(&window);
    theme::bindStyleSheet(rebinding, sheet);
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, rebinding, [rebinding, sheet] {
        theme::bindStyleSheet(rebinding, [sheet] { return QStringLiteral("/* rebound */") + sheet(); });
    });
    int listenerRuns = 0;
    QString sheetSeenByListener;
    // The listener is tied to the last child and reads the first one, so neither may be the child
    // deleted during the walk. Its widget was bound after the first child, which is why it must
    // see that child's new sheet.
    theme::onAppearanceChanged(children.last(), [&] {
        ++listenerRuns;
        sheetSeenByListener = children.first()->styleSheet();
    });
    window.show();
    QWidget hidden;
    theme::bindStyleSheet(&hidden, sheet);
    QObject context;
    recordSignals(&context);
    QSignalSpy finished(theme::notifier(), &theme::ThemeNotifier::switchFinished);

    paintNow(window);
    // Taken after the last child is made and before the switch, so that whatever coversOf() finds
    // later was added by the switch or by the test itself.
    const QList<QWidget *> own = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);

    theme::switchThemeKey("dark");
    // Key, palette, log and signals at once; the sheets wait for the walk
    // under a still picture of the window, so nothing shows half switched.
    QCOMPARE(theme::themeKey(), QStringLiteral("dark"));
    QCOMPARE(QSettings().value("ui/theme").toString(), QStringLiteral("dark"));
    QCOMPARE(m_signals, (QStringList{"mode", "appearance"}));
    QVERIFY(theme::switchPending());
    const QList<QWidget *> covers = coversOf(window, own);
    QCOMPARE(covers.size(), 1);
    QVERIFY(coversWhole(window, covers.first()));
    QVERIFY(window.updatesEnabled());
    // A window that is not shown has no frame to keep, so it gets no cover; its sheet is still
    // brought up to date by the walk, as checked further down.
    QVERIFY(hidden.children().isEmpty());
    QCOMPARE(children.first()->styleSheet(), light);
    // modeChanged has already run the rebinding lambda here, so binding again during a switch must
    // not set the sheet at once: the widget keeps the old text until the walk reaches it. A widget
    // bound for the first time, like the late one below, gets the new sheet immediately.
    QCOMPARE(rebinding->styleSheet(), light);
    QCOMPARE(listenerRuns, 0);

    // Widgets come and go during the walk; a second choice joins it.
    delete children.takeAt(7);
    QWidget late(&window);
    theme::bindStyleSheet(&late, sheet);
    QCOMPARE(late.styleSheet(), sheet());
    theme::switchThemeKey("paper");
    QCOMPARE(coversOf(window, own + QList<QWidget *>{&late}), covers); // still the one picture, above the late child
    QVERIFY(coversWhole(window, covers.first()));
    // The cover has to follow the window's size, or the grown edge would show half-switched
    // widgets.
    window.resize(window.width() + 40, window.height() + 30);
    QVERIFY(coversWhole(window, covers.first()));

    // Runs the event loop until the walk reports its end; the wait gives up after five seconds.
    QVERIFY(finished.wait(5000));
    QVERIFY(!theme::switchPending());
    QVERIFY(coversOf(window, own + QList<QWidget *>{&late}).isEmpty());
    const QString paper = sheet();
    QVERIFY(paper != light);
    for (QWidget *child : std::as_const(children))
        QCOMPARE(child->styleSheet(), paper);
    QCOMPARE(hidden.styleSheet(), paper);
    QCOMPARE(late.styleSheet(), paper);
    QCOMPARE(rebinding->styleSheet(), QStringLiteral("/* rebound */") + paper);
    QCOMPARE(listenerRuns, 2); // once per switch, after the sheets bound before it
    QCOMPARE(sheetSeenByListener, paper);
    QCOMPARE(m_signals, (QStringList{"mode", "appearance", "mode", "appearance"}));
    // A few more turns give a second walk the chance to report. The count must stay at one,
    // because the second switch joined the first walk instead of starting its own.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);

    // The one-turn switch still sets everything within the call.
    theme::setThemeKey("light");
    QCOMPARE(children.first()->styleSheet(), light);
    QVERIFY(!theme::switchPending());
}

void TestTheme::spreadSwitchShowsOldLookUntilDone_data()
{
    QTest::addColumn<LookChange>("change");
    QTest::addColumn<QString>("themeKey");
    QTest::addColumn<QString>("shot");
    QTest::addColumn<bool>("modeChanges"); // else only the accent does
    // Each row starts from a look that changeLook() really leaves: light goes to dark, coral to
    // accent 4 on a dark theme, and "system" on a light desktop to dark.
    QTest::newRow("theme") << LookChange::Theme << "light" << "theme-switch" << true;
    QTest::newRow("accent") << LookChange::Accent << "dark" << "accent-switch" << false;
    QTest::newRow("desktop scheme under system") << LookChange::DesktopScheme << "system" << "scheme-switch" << true;
}

void TestTheme::spreadSwitchShowsOldLookUntilDone()
{
    QFETCH(LookChange, change);
    QFETCH(QString, themeKey);
    QFETCH(QString, shot);
    QFETCH(bool, modeChanges);
    QSettings().setValue("ui/theme", themeKey);
    QSettings().setValue("ui/color_scheme", "coral");
    theme::initialize();
    // Half a window paints from the palette at once, half is a bound sheet
    // that waits for the walk: uncovered, a frame in between would show both.
    QWidget window;
    // Without margins or spacing the 240 by 160 window splits into two halves of 80 rows: the
    // painted widget has rows 0 to 79, the bound one rows 80 to 159. The sample points below rely
    // on this.
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *painted = new PaletteFill(&window);
    layout->addWidget(painted);
    auto *bound = new QWidget(&window);
    // Makes the plain widget paint the background its sheet names.
    bound->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(bound);
    theme::bindStyleSheet(bound, [] {
        return QStringLiteral("QWidget { background: %1; border: 6px solid %2; }")
            .arg(theme::palette().surface, theme::accent().base);
    });
    // A child its owner keeps from repainting stays so after the walk.
    auto *frozenByOwner = new QWidget(bound);
    frozenByOwner->setUpdatesEnabled(false);
    window.resize(240, 160);
    window.show();
    paintNow(window);
    const QImage before = window.grab().toImage();
    m_env.saveScreenshot(&window, shot + "-before");

    changeLook(change);
    QVERIFY(theme::switchPending());
    // Forces a frame between the switch and the walk. The painted half would already draw in the
    // new colours, so only the cover can keep the grab equal to the one taken before.
    window.repaint(); // what a frame now would show
    const QImage during = window.grab().toImage();
    m_env.saveScreenshot(&window, shot + "-during");
    QCOMPARE(during.convertToFormat(QImage::Format_RGB32), before.convertToFormat(QImage::Format_RGB32));
    // Every frame until the walk ends is the old look or the new one, whole.
    QList<QImage> frames;
    // Each pass runs one turn and keeps the frame then on screen. The cap on turns ends the loop
    // if the walk never does, and the check after it then fails.
    for (int turn = 0; theme::switchPending() && turn < 100000; ++turn) {
        QCoreApplication::processEvents();
        frames << shownFrame(window);
    }
    QVERIFY(!theme::switchPending());
    const QImage after = window.grab().toImage();
    m_env.saveScreenshot(&window, shot + "-after");
    // At x 120 the rows hit one area each: 4 lies in the accent band (0 to 9), 40 in the palette
    // background, 82 in the 6 pixel border of the lower half (80 to 85) and 120 in its surface.
    const QColor band = after.pixelColor(120, 4);
    const QColor top = after.pixelColor(120, 40);
    const QColor border = after.pixelColor(120, 82);
    const QColor bottom = after.pixelColor(120, 120);
    QCOMPARE(band, theme::accentColor());
    QCOMPARE(top, theme::parseColor(theme::palette().background));
    QCOMPARE(border, theme::accentColor());
    QCOMPARE(bottom, theme::parseColor(theme::palette().surface));
    // Proves that the look did change, as otherwise equal frames would mean nothing. An accent
    // change leaves background and surface alone, so there only the band and the border can show
    // it.
    if (modeChanges) {
        QVERIFY(top != before.pixelColor(120, 40));
        QVERIFY(bottom != before.pixelColor(120, 120));
    } else {
        QVERIFY(band != before.pixelColor(120, 4));
        QVERIFY(border != before.pixelColor(120, 82));
    }
    const QImage oldLook = before.convertToFormat(QImage::Format_RGB32);
    const QImage newLook = after.convertToFormat(QImage::Format_RGB32);
    // More than two recorded turns show that the walk was really spread; with fewer, the frame
    // check below would hardly test anything.
    QVERIFY(frames.size() > 2);
    for (const QImage &frame : std::as_const(frames))
        QVERIFY(frame == oldLook || frame == newLook);
    // In the turn in which switchPending() turns false, the new look must already be painted, with
    // no extra turn for the cover to go.
    QCOMPARE(frames.constLast(), newLook);
    QVERIFY(painted->updatesEnabled());
    QVERIFY(bound->updatesEnabled());
    // The walk may only give back the updates it stopped itself. Turning them on for every child
    // would undo the owner's setting.
    QVERIFY(!frozenByOwner->updatesEnabled());
}

void TestTheme::windowsComingAndGoingDuringWalk()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    const auto sheet = [] { return QStringLiteral("QWidget { color: %1; }").arg(theme::palette().textPrimary); };
    const auto fill = [&sheet](QWidget *window) {
        for (int i = 0; i < 50; ++i)
            theme::bindStyleSheet(new QWidget(window), sheet);
        window->resize(200, 120);
    };
    // On the heap because the test deletes it in the middle of the walk; the other windows live
    // until the test returns.
    auto *closing = new QWidget;
    fill(closing);
    closing->show();
    QWidget hiding;
    fill(&hiding);
    hiding.show();
    QWidget popup(nullptr, Qt::Popup); // closes on its own: never covered
    popup.resize(80, 40);
    popup.show();
    paintNow(*closing);
    paintNow(hiding);
    const QList<QWidget *> hidingOwn = hiding.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Counted before the switch, so exactly one more child afterwards means one cover.
    const qsizetype closingOwn = closing->children().size();

    theme::switchThemeKey("dark");
    QCOMPARE(closing->children().size(), closingOwn + 1);
    QCOMPARE(coversOf(hiding, hidingOwn).size(), 1);
    QVERIFY(popup.children().isEmpty());

    // A window shown now has no old frame: its sheets are set before it paints.
    QWidget shown;
    fill(&shown);
    const QList<QWidget *> shownOwn = shown.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(theme::switchPending());
    shown.show();
    // The sheet uses only the palette's text colour, so this text stays right after the accent
    // switch below and can be compared again at the end.
    const QString dark = sheet();
    for (QWidget *child : shownOwn)
        QCOMPARE(child->styleSheet(), dark);
    QCOMPARE(coversOf(shown, shownOwn).size(), 0);
    // A second choice joining the walk would restyle it in view: it gets its picture now.
    paintNow(shown);
    // The window shown during the walk has now painted a frame worth keeping, so it gets a cover.
    // The window covered since the first switch must keep its one cover and not get a second.
    theme::switchAccentIndex(6);
    QCOMPARE(coversOf(shown, shownOwn).size(), 1);
    QCOMPARE(coversOf(hiding, hidingOwn).size(), 1);

    // The walk must cope with a window that is gone together with its cover and sheets. The hidden
    // window still exists, so it has to lose its cover and receive its sheets all the same.
    delete closing;
    hiding.hide();
    popup.hide();

    // A modal dialog opened now runs the walk in its own loop.
    QDialog dialog;
    dialog.resize(160, 80);
    QSignalSpy finished(theme::notifier(), &theme::ThemeNotifier::switchFinished);
    // exec() can only return Accepted if switchFinished arrives while the dialog's nested event
    // loop is running, which shows that the walk does not depend on the outer loop.
    connect(theme::notifier(), &theme::ThemeNotifier::switchFinished, &dialog, &QDialog::accept);
    QTimer::singleShot(5000, &dialog, &QDialog::reject); // only if the walk never ends
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!theme::switchPending());
    QVERIFY(coversOf(hiding, hidingOwn).isEmpty());
    QVERIFY(coversOf(shown, shownOwn).isEmpty());
    for (QWidget *child : hidingOwn)
        QCOMPARE(child->styleSheet(), dark);
    for (QWidget *child : hidingOwn + shownOwn)
        QVERIFY(child->updatesEnabled());
}

void TestTheme::coveredWindowLaysOutOnceAtTheEnd()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grows = new QWidget(&window); // taller in a dark theme
    layout->addWidget(grows);
    // The stretch takes all spare height, so the widget above it stays at the minimum its sheet
    // asks for: 20 in light, 60 when the palette's mode is 1, which is dark. Its height thus tells
    // whether the layout has run with the new sheet.
    layout->addStretch();
    theme::bindStyleSheet(grows, [] {
        return QStringLiteral("QWidget { min-height: %1px; }").arg(theme::palette().mode == 1 ? 60 : 20);
    });
    window.resize(200, 200);
    window.show();
    paintNow(window);
    QCOMPARE(grows->height(), 20);

    // Kept before the switch, because backgroundColor() follows the new palette at once.
    const QColor light = theme::backgroundColor();
    theme::switchThemeKey("dark");
    QVERIFY(!layout->isEnabled()); // nothing under the picture shows
    // The window grows from 200 by 200 to 220 by 240, so the point 210,230 lies outside the old
    // frame both ways. The picture has no pixels for it, and the cover must fill it with the old
    // background.
    window.resize(220, 240);
    window.repaint(); // the grown part shows the old background
    QCOMPARE(window.grab().toImage().pixelColor(210, 230), light);
    QSignalSpy finished(theme::notifier(), &theme::ThemeNotifier::switchFinished);
    QVERIFY(finished.wait(5000));
    QVERIFY(layout->isEnabled());
    QCOMPARE(grows->height(), 60);
    // The held layout missed the resize, so it must be run for the final size once the walk ends:
    // the full 220 less both side margins.
    QCOMPARE(grows->width(), 220 - layout->contentsMargins().left() - layout->contentsMargins().right());

    // Between two dark themes nothing changes size; the resize alone is laid out.
    theme::switchThemeKey("midnight");
    window.resize(260, 240);
    QVERIFY(finished.wait(5000));
    QCOMPARE(grows->height(), 60);
    QCOMPARE(grows->width(), 260 - layout->contentsMargins().left() - layout->contentsMargins().right());

    // A laid-out child deleted while its layout is held leaves no dangling item.
    auto *doomed = new QWidget(&window);
    layout->insertWidget(0, doomed);
    window.repaint();
    theme::switchThemeKey("dark");
    delete doomed;
    QVERIFY(finished.wait(5000));
    QCOMPARE(layout->indexOf(doomed), -1);
    QCOMPARE(grows->height(), 60);

    // A layout its owner turned off stays off.
    layout->setEnabled(false);
    theme::switchThemeKey("light");
    QVERIFY(finished.wait(5000));
    QVERIFY(!layout->isEnabled());
}

void TestTheme::systemSchemeRule()
{
    platform::SystemColorScheme *system = platform::SystemColorScheme::instance();
    QSettings().setValue("ui/theme", "dark");
    theme::initialize();
    QObject context;
    recordSignals(&context);

    // Goes to dark and back, so both directions are tested against a fixed key and the desktop
    // ends light, which makes the next override to dark a real change.
    system->setOverride(ColorScheme::Dark);
    system->setOverride(ColorScheme::Light);
    QVERIFY2(m_signals.isEmpty(), "a chosen palette ignores the desktop");
    QCOMPARE(theme::palette().key, QStringLiteral("dark"));

    theme::setThemeKey("system");
    // Drops the signals that choosing "system" sent itself, so the comparison below holds only
    // those caused by the desktop.
    m_signals.clear();
    QTest::ignoreMessage(QtInfoMsg, "system color scheme changed");
    system->setOverride(ColorScheme::Dark);
    // Signals, palette key and application palette are all there when setOverride() returns;
    // nothing here waits for the event loop.
    QCOMPARE(m_signals, (QStringList{"mode", "appearance"}));
    QCOMPARE(theme::palette().key, QStringLiteral("dark"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#21252B"));

    m_signals.clear();
    QTest::ignoreMessage(QtInfoMsg, "system color scheme changed");
    system->setOverride(ColorScheme::Light);
    QCOMPARE(m_signals, (QStringList{"mode", "appearance"}));
    QCOMPARE(theme::palette().key, QStringLiteral("light"));
}

void TestTheme::accentChangeIsPosted()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    QObject context;
    recordSignals(&context);
    QTest::ignoreMessage(QtInfoMsg, "accent changed name=\"Green\"");
    theme::setAccentIndex(2);
    // The index and the stored key change at once; the rest waits for the event loop.
    QCOMPARE(theme::accentIndex(), 2);
    QCOMPARE(QSettings().value("ui/color_scheme").toString(), QStringLiteral("green"));
    QVERIFY(m_signals.isEmpty());
    // Nothing was stored for the accent, so the test starts from index 0, coral, and its colour
    // must stay in the palette until the posted change runs.
    QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor("#fa2c07"));
    // Spins the event loop, in which the posted change runs and sends its signals.
    QTRY_COMPARE(m_signals, (QStringList{"scheme", "appearance"}));
    QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor("#16b364"));
    QCOMPARE(theme::accentColor(), QColor("#16b364"));

    // Out of range behaves as coral but is kept as given.
    m_signals.clear();
    QTest::ignoreMessage(QtInfoMsg, "accent changed name=\"Coral\"");
    theme::setAccentIndex(40);
    QCOMPARE(theme::accentIndex(), 40);
    QCOMPARE(QSettings().value("ui/color_scheme").toString(), QStringLiteral("coral"));
    QTRY_COMPARE(m_signals, (QStringList{"scheme", "appearance"}));
    QCOMPARE(theme::accentColor(), QColor("#fa2c07"));
    // Index 40 already looked like coral, but 40 and 0 are different indexes, so two more signals
    // come, four in all. Waiting for them ends the posted change here and keeps it out of the next
    // test.
    theme::setAccentIndex(0);
    QTRY_VERIFY(m_signals.size() == 4);
}

void TestTheme::accentSwitchSpreads()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    QWidget window;
    auto *tinted = new QWidget(&window);
    theme::bindStyleSheet(tinted, [] { return QStringLiteral("QWidget { color: %1; }").arg(theme::accent().base); });
    window.resize(120, 60);
    window.show();
    paintNow(window);
    const QString coral = tinted->styleSheet();
    QObject context;
    recordSignals(&context);
    QSignalSpy finished(theme::notifier(), &theme::ThemeNotifier::switchFinished);

    QTest::ignoreMessage(QtInfoMsg, "accent changed name=\"Green\"");
    // Unlike setAccentIndex(), which posts the signals and the palette, this call must have done
    // both when it returns; only the bound sheets are left for later.
    theme::switchAccentIndex(2);
    // Index, stored key, palette and signals at once; the sheets behind the picture.
    QCOMPARE(theme::accentIndex(), 2);
    QCOMPARE(QSettings().value("ui/color_scheme").toString(), QStringLiteral("green"));
    QCOMPARE(m_signals, (QStringList{"scheme", "appearance"}));
    QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor("#16b364"));
    QCOMPARE(tinted->styleSheet(), coral);
    QVERIFY(theme::switchPending());
    QVERIFY(finished.wait(5000));
    QCOMPARE(tinted->styleSheet(), QStringLiteral("QWidget { color: #16b364; }"));

    // The same accent again only writes.
    m_signals.clear();
    // The key is removed so that its return shows a write, while no signal and no walk may follow.
    QSettings().remove("ui/color_scheme");
    theme::switchAccentIndex(2);
    QVERIFY(m_signals.isEmpty());
    QVERIFY(!theme::switchPending());
    QCOMPARE(QSettings().value("ui/color_scheme").toString(), QStringLiteral("green"));
}

void TestTheme::sameAccentOnlyWrites()
{
    QSettings().setValue("ui/color_scheme", "sky");
    theme::initialize();
    QSettings().remove("ui/color_scheme");
    QObject context;
    recordSignals(&context);
    // Index 12 is the "sky" just loaded, so nothing changes but the stored key.
    theme::setAccentIndex(12);
    // Accent signals are posted, so an empty list proves something only after the event loop has
    // had a turn.
    QCoreApplication::processEvents();
    QVERIFY(m_signals.isEmpty());
    QCOMPARE(QSettings().value("ui/color_scheme").toString(), QStringLiteral("sky"));
}

void TestTheme::refusedSwitchPutsTheStoredLookBack_data()
{
    QTest::addColumn<QString>("theme"); // empty: the theme is not switched
    QTest::addColumn<int>("accent");    // -1: the accent is not switched
    QTest::addColumn<bool>("refused");
    QTest::newRow("theme") << "dark" << -1 << true;
    QTest::newRow("accent") << QString() << 2 << true;
    QTest::newRow("theme and accent in one walk") << "dark" << 2 << true;
    // The counterpart to the refused rows: with writes allowed, the same two switches must stay
    // and no refusal may be signalled.
    QTest::newRow("written") << "dark" << 2 << false;
}

void TestTheme::refusedSwitchPutsTheStoredLookBack()
{
    QFETCH(QString, theme);
    QFETCH(int, accent);
    QFETCH(bool, refused);
    QSettings().setValue("ui/theme", "light");
    QSettings().setValue("ui/color_scheme", "blue");
    theme::initialize();
    // Read back instead of written as a number, so the check at the end compares with whatever
    // index "blue" has.
    const int storedAccent = theme::accentIndex();
    QWidget window;
    auto *tinted = new QWidget(&window);
    theme::bindStyleSheet(tinted, [] {
        return QStringLiteral("QWidget { color: %1; background: %2; }")
            .arg(theme::accent().base, theme::backgroundColor().name());
    });
    window.resize(120, 60);
    window.show();
    paintNow(window);
    const QString storedSheet = tinted->styleSheet();
    std::optional<orvanto::test::UnwritableSettings> blocked;
    if (refused) {
        // Writes are blocked only after the starting look was stored and loaded, as those values
        // are what the refusal has to bring back. In the row without a refusal the optional stays
        // empty.
        blocked.emplace(m_env.root() + "/config", orvanto::test::UnwritableSettings::FromStored);
        QVERIFY(blocked->isBlocked());
        // The same warning is expected in each refused row, also when only the accent is switched.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings not saved what=theme "));
    }
    // Handed over with each choice and expected back as the signal's first argument, which lets a
    // listener tell whose choice was refused.
    QObject asker;
    QSignalSpy notStored(theme::notifier(), &theme::ThemeNotifier::choiceNotStored);
    QSignalSpy finished(theme::notifier(), &theme::ThemeNotifier::switchFinished);
    if (!theme.isEmpty())
        theme::switchThemeKey(theme, &asker);
    if (accent >= 0)
        theme::switchAccentIndex(accent, &asker);
    // switchFinished must come only when the way back is done too, since everything below is
    // checked without further waiting.
    QVERIFY(finished.wait(5000));

    if (!refused) {
        QCOMPARE(notStored.count(), 0);
        QCOMPARE(theme::themeKey(), theme);
        QCOMPARE(theme::accentIndex(), accent);
        QVERIFY(tinted->styleSheet() != storedSheet);
        return;
    }
    // One answer for the one write, the look and the settings as stored.
    QCOMPARE(notStored.count(), 1);
    QCOMPARE(notStored.at(0).at(0).value<QObject *>(), &asker);
    QCOMPARE(theme::themeKey(), QStringLiteral("light"));
    QCOMPARE(theme::accentIndex(), storedAccent);
    QCOMPARE(QSettings().value("ui/theme").toString(), QStringLiteral("light"));
    QCOMPARE(QSettings().value("ui/color_scheme").toString(), QStringLiteral("blue"));
    QCOMPARE(tinted->styleSheet(), storedSheet);
    QCOMPARE(QApplication::palette().color(QPalette::Window), theme::backgroundColor());
    QCOMPARE(theme::palette().key, QStringLiteral("light"));
}

// A refused switch leaves nothing behind for the next one: a switch that
// joins the same walk once the file takes writes again is stored and stays.
void TestTheme::switchAfterARefusalIsCheckedOnItsOwn()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    QWidget window;
    window.resize(120, 60);
    window.show();
    paintNow(window);
    orvanto::test::UnwritableSettings blocked(m_env.root() + "/config");
    QVERIFY(blocked.isBlocked());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings not saved what=theme "));
    QObject asker;
    QSignalSpy notStored(theme::notifier(), &theme::ThemeNotifier::choiceNotStored);
    theme::switchThemeKey("dark", &asker);
    // Waits for the refusal and not for the end of the walk: the key is already back to light
    // while widgets are still being restyled, and the next switch has to meet exactly that state.
    QVERIFY(notStored.wait(5000));
    QCOMPARE(theme::themeKey(), QStringLiteral("light"));
    QVERIFY(theme::switchPending()); // the way back is still being spread
    QVERIFY(blocked.release());

    theme::switchThemeKey("paper", &asker);
    QTRY_VERIFY_WITH_TIMEOUT(!theme::switchPending(), 5000);
    // Still the one refusal from the first switch; a second would mean that the new choice was
    // judged by the old failure.
    QCOMPARE(notStored.count(), 1);
    QCOMPARE(theme::themeKey(), QStringLiteral("paper"));
    QCOMPARE(theme::palette().key, QStringLiteral("paper"));
    QSettings s;
    QCOMPARE(s.value("ui/theme").toString(), QStringLiteral("paper"));
    // QSettings may answer from memory within the process, so the file itself is read to prove
    // that the choice reached the disk.
    QFile file(s.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("theme=paper"));
}

void TestTheme::registryReplacesAndSkipsUnchanged()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    QWidget w;
    int firstRuns = 0;
    int secondRuns = 0;
    // Binding runs the builder once and sets its text. The second bind replaces the first builder,
    // so the theme change raises secondRuns to 2 while firstRuns stays at 1.
    theme::bindStyleSheet(&w, [&] {
        ++firstRuns;
        return QStringLiteral("QWidget { color: %1; }").arg(theme::palette().textPrimary);
    });
    QCOMPARE(w.styleSheet(), QStringLiteral("QWidget { color: #212636; }"));
    theme::bindStyleSheet(&w, [&] {
        ++secondRuns;
        return QStringLiteral("QWidget { background: %1; }").arg(theme::palette().background);
    });
    QCOMPARE(firstRuns, 1);
    QCOMPARE(secondRuns, 1);
    QCOMPARE(w.styleSheet(), QStringLiteral("QWidget { background: #FDFEFF; }"));

    theme::setThemeKey("dark");
    QCOMPARE(firstRuns, 1);
    QCOMPARE(secondRuns, 2);
    QCOMPARE(w.styleSheet(), QStringLiteral("QWidget { background: #21252B; }"));

    // A sheet that does not depend on the palette is set once and never again.
    QWidget constant;
    theme::bindStyleSheet(&constant, [] { return QStringLiteral("QWidget { border: none; }"); });
    // The counters keep adding up, so only their difference tells what the switch to paper did. It
    // must be exactly 2 builder runs, so no widget of an earlier test may still be registered.
    const theme::StyleStats before = theme::styleStats();
    theme::setThemeKey("paper");
    const theme::StyleStats after = theme::styleStats();
    QCOMPARE(after.builderRuns - before.builderRuns, 2u); // both widgets rebuilt
    QCOMPARE(after.sheetsSet - before.sheetsSet, 1u);    // only w's text changed

    // Other code's sheet is overwritten only when the builder's text changes.
    constant.setStyleSheet(QStringLiteral("QWidget { margin: 1px; }"));
    theme::restyle(&constant);
    QCOMPARE(constant.styleSheet(), QStringLiteral("QWidget { margin: 1px; }"));

    // A null widget and an empty builder must both be ignored. The second call in particular must
    // not drop the builder already bound: the widget keeps its sheet for paper.
    theme::bindStyleSheet(nullptr, [] { return QString(); });
    theme::bindStyleSheet(&w, {});
    QCOMPARE(w.styleSheet(), QStringLiteral("QWidget { background: #F9F4E8; }"));
}

void TestTheme::registryForgetsDestroyedWidgets()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    int runs = 0;
    {
        // The widget dies at the end of this block while bound. Its builder counts its runs, so a
        // count still at 1 after the theme change shows that the entry went with the widget.
        QWidget w;
        theme::bindStyleSheet(&w, [&] { return QStringLiteral("QWidget { color: %1; }").arg(++runs); });
    }
    theme::setThemeKey("dark");
    QCOMPARE(runs, 1);
    // A new widget at the same address starts unregistered.
    auto *again = new QWidget;
    theme::restyle(again);
    QCOMPARE(again->styleSheet(), QString());
    delete again;
}

void TestTheme::sharedSheets()
{
    QSettings().setValue("ui/theme", "dark");
    theme::initialize();
    // The argument is the corner radius and shows up as 8px. This sheet is compared whole, while
    // the longer ones below are only searched for the rules that carry palette colours.
    QCOMPARE(theme::flatButtonStyleSheet(8),
             QStringLiteral("QPushButton { background: transparent; border: none; border-radius: 8px; }"
                            "QPushButton:hover   { background: #202029; }"
                            "QPushButton:pressed { background: #373B45; }"));
    const QString combo = theme::comboBoxStyleSheet();
    QVERIFY(combo.startsWith("QComboBox { background: #21252B; border: 1px solid #3A4452; border-radius: 8px;"));
    QVERIFY(combo.contains("QComboBox:disabled { color: #919EAB; background: #373B45; border-color: #3A4452; }"));
    QVERIFY(combo.contains("background: rgba(255, 255, 255, 0.06); color: #DFE3E8; }"));
    QVERIFY(theme::scrollBarStyleSheet().contains(
        "QScrollBar::handle:vertical { background: rgba(255,255,255,0.10); border-radius: 4px; min-height: 32px; }"));
    QVERIFY(theme::subtleScrollBarStyleSheet().contains(
        "QScrollBar::handle:horizontal:pressed { background: rgba(255,255,255,0.14); }"));
    QVERIFY(theme::solidScrollBarStyleSheet().contains(
        "QScrollBar::handle:vertical:hover { background: #3A4452; }"));
    // The sheets must parse: a widget styled with them keeps its sheet.
    QWidget w;
    w.setStyleSheet(theme::scrollBarStyleSheet() + theme::comboBoxStyleSheet());
    w.ensurePolished();
}

void TestTheme::comboListScrollBarFollowsTheme_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("dark") << "dark";
    QTest::newRow("midnight") << "midnight";
    QTest::newRow("light") << "light";
}

void TestTheme::comboListScrollBarFollowsTheme()
{
    QFETCH(QString, key);
    QSettings().setValue("ui/theme", key);
    theme::initialize();
    QWidget window;
    auto *combo = new QComboBox(&window);
    // A list popup that scrolls, as the kit's combo boxes show it.
    theme::bindStyleSheet(combo, [] { return theme::comboBoxStyleSheet() + "QComboBox { combobox-popup: 0; }"; });
    // Forty entries with eight visible at most force the list to scroll, so its vertical bar has
    // to show.
    for (int i = 0; i < 40; ++i)
        combo->addItem(QStringLiteral("Theme %1").arg(i));
    combo->setMaxVisibleItems(8);
    window.resize(240, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    QScrollBar *bar = list->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    // The list sits in a popup window of its own, so the grab and the point below refer to that
    // window and not to the one holding the combo box.
    QWidget *popup = list->window();
    m_env.saveScreenshot(popup, "combo-list-" + key);
    // The trough below the handle shows the list's own background.
    const QImage shot = popup->grab().toImage();
    // The first entry is current, so the list stands at its top and the handle at the upper end of
    // the bar. A point in the middle of the width, 8 pixels above the lower end, therefore lies in
    // the trough.
    const QPoint trough = bar->mapTo(popup, QPoint(bar->width() / 2, bar->height() - 8));
    QCOMPARE(shot.pixelColor(trough), theme::parseColor(theme::palette().inputBackground));
    combo->hidePopup();
}

void TestTheme::rgba_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QString>("expected");
    // The hex pairs 25, 63 and EB are 37, 99 and 235, and the alpha is always written with three
    // decimals, so 0.2 becomes 0.200.
    QTest::newRow("hex") << "#2563EB" << 0.2 << "rgba(37, 99, 235, 0.200)";
    // With eight digits Qt reads the first pair as alpha: 80 is dropped here and the alpha
    // argument takes its place.
    QTest::newRow("own alpha dropped") << "#80FF0000" << 1.0 << "rgba(255, 0, 0, 1.000)";
    // A role written rgba() keeps its colour (the plain colour-name parser would give black).
    QTest::newRow("rgba role") << "rgba(22, 179, 100, 0.16)" << 0.5 << "rgba(22, 179, 100, 0.500)";
    QTest::newRow("three decimals") << "#000000" << 0.12345 << "rgba(0, 0, 0, 0.123)";
}

void TestTheme::rgba()
{
    QFETCH(QString, color);
    QFETCH(double, alpha);
    QFETCH(QString, expected);
    QCOMPARE(theme::rgba(color, alpha), expected);
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included after
// it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"

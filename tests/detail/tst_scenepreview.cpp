/*
 * Drives the scene preview against a local HTTP server that serves a small generated clip. Pure
 * checks cover the grid geometry, time labels and menu placement, while the others open a real
 * dialog in a layer host and wait for its sheet thread to finish. Each test gets a fresh window
 * from init, and the server and clip are shared by them all. A dialog is presented without a
 * nested event loop, so the test's own waits let it progress.
 */
#include "ovui/detail/marqueeline.h"
#include "ovui/detail/scenecell.h"
#include "ovui/detail/scenecountmenu.h"
#include "ovui/detail/scenepreviewdialog.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/text.h"
#include "support/localpanel.h"
#include "support/logcapture.h"
#include "support/testclips.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QElapsedTimer>
#include <QEnterEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QThread>

#include <memory>

using namespace orvanto::test;
using ovui::ScenePreviewDialog;

class TestScenePreview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void geometry_data();
    void geometry();
    void timeLabel_data();
    void timeLabel();
    void realSheetFillsTheGrid_data();
    void realSheetFillsTheGrid();
    void unplayableTitle();
    void failedOrMissedCellDoesNothing();
    void countMenuStaysOnScreen_data();
    void countMenuStaysOnScreen();
    void countMenuChoosesAfterClosing();
    void closingWhileStalledIsBounded();
    void logHidesCredentials();
    void screenshots_data();
    void screenshots();

private:
    // Builds an address with the user name and password in its path, in the form the local server
    // expects. logHidesCredentials relies on the password being part of it.
    [[nodiscard]] QString movieUrl(int id = 7) const
    {
        return m_panel.url(QStringLiteral("/movie/%1/%2/%3.mp4").arg(m_panel.username(), m_panel.password()).arg(id))
            .toString();
    }
    ScenePreviewDialog *open(const QString &url, int count);

    WidgetTestEnv m_env;
    TestClips m_clips;
    LocalPanel m_panel;
    // Declared last, so it would also be destroyed first, while the server and the clip still
    // exist.
    std::unique_ptr<QWidget> m_window;
};

void TestScenePreview::initTestCase()
{
    // Without a clip there is nothing to grab; a skip here in initTestCase skips every test of the
    // class.
    const QString mp4 = m_clips.h264Mp4Seekable();
    if (mp4.isEmpty())
        QSKIP("ffmpeg is missing: no clip");
    m_panel.setCredentials(QStringLiteral("viewer"), QStringLiteral("Pa55word"));
    // On its own thread the server can answer without waiting for the test's event loop to turn.
    QVERIFY(m_panel.start(HttpTestServer::ThreadMode::OwnThread));
    m_panel.setMediaFiles(mp4, mp4);
}

void TestScenePreview::init()
{
    theme::setThemeKey(QStringLiteral("light"));
    // A test that fails early leaves its stall switched on, so it is lifted again before each
    // test.
    m_panel.setPathStall(QStringLiteral("/movie/"), false);
    m_window = std::make_unique<QWidget>();
    m_window->resize(1100, 820);
    // Owned by the window. It has to exist before open() runs, which looks it up through
    // forWindow.
    new ovui::LayerHost(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestScenePreview::cleanup()
{
    // Takes the window's children with it, including a dialog that a failed test did not get to
    // delete.
    m_window.reset();
}

// Presents the dialog and returns at once, with the captures still running. Callers hold the
// result in a QPointer and delete it themselves when done.
ScenePreviewDialog *TestScenePreview::open(const QString &url, int count)
{
    auto *dialog = new ScenePreviewDialog(url, QStringLiteral("Harbour Lights"), count, m_window.get());
    // present, not exec: a nested loop would hold the test's own code.
    ovui::LayerHost::forWindow(m_window.get())->present(dialog);
    return dialog;
}

// The sizes follow from the cells with 8 px gaps. For 8 scenes: 4 x 208 + 3 x 8 = 856 wide, 896
// with the dialog's extra 40, and 2 x 117 + 8 = 242 high.
void TestScenePreview::geometry_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("gridHeight");
    QTest::addColumn<int>("dialogWidth");
    QTest::newRow("8") << 8 << 4 << QSize(208, 117) << 2 << 242 << 896;
    QTest::newRow("16") << 16 << 4 << QSize(208, 117) << 4 << 492 << 896;
    // Above 16 scenes the grid changes to smaller cells: 6 x 148 + 5 x 8 + 40 = 968. 17 scenes
    // need a third row, so 3 x 83 + 2 x 8 = 265.
    QTest::newRow("17 goes to 6 columns") << 17 << 6 << QSize(148, 83) << 3 << 265 << 968;
    QTest::newRow("24") << 24 << 6 << QSize(148, 83) << 4 << 356 << 968;
    QTest::newRow("36 fits under 540") << 36 << 6 << QSize(148, 83) << 6 << 538 << 968;
    // A count of 0 is raised to 1, so the grid keeps one row instead of collapsing.
    QTest::newRow("0 reads as 1") << 0 << 4 << QSize(208, 117) << 1 << 117 << 896;
}

void TestScenePreview::geometry()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(QSize, cell);
    QFETCH(int, rows);
    QFETCH(int, gridHeight);
    QFETCH(int, dialogWidth);
    const ScenePreviewDialog::Geometry g = ScenePreviewDialog::geometryFor(count);
    QCOMPARE(g.columns, columns);
    QCOMPARE(QSize(g.cellWidth, g.cellHeight), cell);
    QCOMPARE(g.rows, rows);
    QCOMPARE(g.minGridHeight, gridHeight);
    QCOMPARE(g.dialogWidth, dialogWidth);
    QCOMPARE(g.gridWidth, dialogWidth - 40);
}

void TestScenePreview::timeLabel_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("label");
    // 3725000 ms is 3725 s: one hour, two minutes and five seconds.
    QTest::newRow("01:02:05") << qint64(3725000) << "01:02:05";
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    // Milliseconds are cut off, not rounded: 59999 stays at 59 seconds.
    QTest::newRow("just under a minute") << qint64(59999) << "00:00:59";
    QTest::newRow("12:34") << qint64(754000) << "00:12:34";
    QTest::newRow("over ten hours") << qint64(36610000) << "10:10:10";
}

void TestScenePreview::timeLabel()
{
    QFETCH(qint64, ms);
    QFETCH(QString, label);
    QCOMPARE(ScenePreviewDialog::timeLabel(ms), label);
}

void TestScenePreview::realSheetFillsTheGrid_data()
{
    QTest::addColumn<int>("count");
    for (int n : {8, 16, 24, 36})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// Follows one sheet from its starting state through the finished grid to a click on a scene, which
// must close the dialog with that scene's position.
void TestScenePreview::realSheetFillsTheGrid()
{
    QFETCH(int, count);
    QPointer<ScenePreviewDialog> dialog = open(movieUrl(), count);
    const ScenePreviewDialog::Geometry g = ScenePreviewDialog::geometryFor(count);
    QCOMPARE(dialog->cells().size(), count);
    QCOMPARE(dialog->width(), g.dialogWidth);
    QCOMPARE(dialog->scrollArea()->width(), g.gridWidth);
    // The starting state, read before the first wait below turns the event loop.
    QCOMPARE(dialog->statusLine()->text(), QStringLiteral("Capturing 0 / %1").arg(count));
    QVERIFY(dialog->progressLine()->isRunning());

    // Handled counts failed scenes as well as captured ones, so it reaches the full count even if
    // some grabs fail.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->handled(), count, 60000);
    // The thread pointer turns null once the sheet is done; the final status line and progress
    // line are read after that.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->sheetThread() == nullptr, 10000);
    // More than half is enough, so a few failed grabs do not break the test.
    QVERIFY(dialog->captured() > count / 2);
    QCOMPARE(dialog->statusLine()->text(), QStringLiteral("Harbour Lights"));
    QVERIFY(!dialog->progressLine()->isRunning());
    QVERIFY(dialog->progressLine()->isHidden());
    // Cells in reading order, each of the grid's size; captured ones carry their time.
    int ready = 0;
    for (int i = 0; i < count; ++i) {
        ovui::SceneCell *cell = dialog->cells().at(i);
        QCOMPARE(cell->size(), QSize(g.cellWidth, g.cellHeight));
        // Each step is a cell plus its 8 px gap. With 4 columns, cell 5 is in column 1 of row 1,
        // at x 216 and y 125.
        QCOMPARE(cell->geometry().topLeft(), QPoint((i % g.columns) * (g.cellWidth + 8), (i / g.columns) * (g.cellHeight + 8)));
        if (cell->isReady()) {
            ++ready;
            QVERIFY(!cell->image().isNull());
            QCOMPARE(cell->timeLabel(), ScenePreviewDialog::timeLabel(cell->positionMs()));
            QCOMPARE(cell->toolTip(), QStringLiteral("Play from %1").arg(cell->timeLabel()));
        }
    }
    QCOMPARE(ready, dialog->captured());

    // A captured scene ends the dialog with its position.
    ovui::SceneCell *pick = nullptr;
    // Takes the first captured scene past the start, so the position returned cannot be a plain 0.
    for (ovui::SceneCell *cell : dialog->cells())
        if (cell->isReady() && cell->positionMs() > 0 && !pick)
            pick = cell;
    QVERIFY2(pick, qPrintable(QStringLiteral("first position %1").arg(dialog->cells().first()->positionMs())));
    // Brought into view first, since the cell may lie outside the visible part of the scroll area.
    dialog->scrollArea()->ensureWidgetVisible(pick);
    QTest::mouseClick(pick, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(!dialog->isVisible());
    // A chosen scene ends with result 1, a rejected dialog with 0. Closing only hides the dialog,
    // so its cells and its choice can still be read until the delete.
    QCOMPARE(dialog->result(), 1);
    QCOMPARE(dialog->chosenPositionMs(), pick->positionMs());
    delete dialog;
}

void TestScenePreview::unplayableTitle()
{
    // An unknown stream: the panel answers 404.
    QPointer<ScenePreviewDialog> dialog = open(m_panel.url(QStringLiteral("/movie/nobody/none/1.mp4")).toString(), 8);
    // Each scene counts as handled although none was captured, so a failing title still comes to
    // an end.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->handled(), 8, 30000);
    QCOMPARE(dialog->captured(), 0);
    QCOMPARE(dialog->statusLine()->text(), QStringLiteral("Could not load a preview for this title."));
    for (ovui::SceneCell *cell : dialog->cells())
        QVERIFY(!cell->isReady());
    // A click on a cell without a picture must neither close the dialog nor change the choice; -1
    // means nothing was chosen.
    QTest::mouseClick(dialog->cells().first(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->chosenPositionMs(), qint64(-1));
    dialog->reject();
    QCOMPARE(dialog->result(), 0);
    delete dialog;
}

void TestScenePreview::failedOrMissedCellDoesNothing()
{
    QWidget frame;
    auto *failed = new ovui::SceneCell(&frame);
    auto *ready = new ovui::SceneCell(&frame);
    failed->setGeometry(0, 0, 148, 83);
    ready->setGeometry(160, 0, 148, 83);
    // Both cells report into one list, so a stray callback from either of them shows up.
    QList<qint64> played;
    failed->setPlayCallback([&played](qint64 ms) { played << ms; });
    ready->setPlayCallback([&played](qint64 ms) { played << ms; });
    failed->setFailed(5000, ScenePreviewDialog::timeLabel(5000));
    QImage frameImage(160, 90, QImage::Format_RGB32);
    frameImage.fill(Qt::darkYellow);
    ready->setFrame(frameImage, 9000, ScenePreviewDialog::timeLabel(9000));
    frame.resize(320, 100);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    QTest::mouseClick(failed, Qt::LeftButton, {}, QPoint(40, 40));
    // Sent straight to the cell, so the hover check does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(failed, &enter);
    QVERIFY(!failed->isHovered());
    QCOMPARE(failed->timeLabel(), QStringLiteral("00:00:05"));
    // Pressed on the scene, released outside it.
    QTest::mousePress(ready, Qt::LeftButton, {}, QPoint(40, 40));
    // The point is in the cell's own coordinates: x 200 lies beyond its width of 148.
    QTest::mouseRelease(ready, Qt::LeftButton, {}, QPoint(200, 40));
    // Covers both the click on the failed cell and the release outside the ready one.
    QVERIFY(played.isEmpty());
    QTest::mouseClick(ready, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(played, QList<qint64>{9000});
}

void TestScenePreview::countMenuStaysOnScreen_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("expected");
    // Menus of 224 x 200 on a 1920 x 1080 screen; QRect's centre of 36 px is its 18th pixel.
    QTest::newRow("centred above") << QRect(900, 800, 36, 36) << QPoint(917 - 112, 800 - 200 - 4);
    // Above the anchor would be 50 - 200 - 4 = -154, so the top is held at 0 and the menu may
    // cover the button.
    QTest::newRow("near the top") << QRect(900, 50, 36, 36) << QPoint(917 - 112, 0);
    // Centred it would start at 27 - 112 = -85, so the left edge is held at 0; the top is 800 -
    // 204 = 596.
    QTest::newRow("near the left") << QRect(10, 800, 36, 36) << QPoint(0, 596);
    // Centred it would start at 1909 - 112 = 1797 and end past the screen. It is pulled back from
    // 1919, the screen's last pixel column as QRect counts it.
    QTest::newRow("near the right") << QRect(1900, 800, 20, 36) << QPoint(1919 - 224, 596);
}

void TestScenePreview::countMenuStaysOnScreen()
{
    QFETCH(QRect, anchor);
    QFETCH(QPoint, expected);
    const QRect screen(0, 0, 1920, 1080);
    QCOMPARE(ovui::SceneCountMenu::placement(anchor, QSize(224, 200), screen), expected);
    // Without a screen nothing is clamped.
    QCOMPARE(ovui::SceneCountMenu::placement(QRect(10, 50, 36, 36), QSize(224, 200), std::nullopt),
             QPoint(27 - 112, 50 - 204));

    // The real menu over a button in the window's top-left corner.
    auto *button = new QPushButton(m_window.get());
    button->setGeometry(0, 0, 36, 36);
    button->show();
    ovui::SceneCountMenu *menu = ovui::SceneCountMenu::popup(button, [](int) {});
    QVERIFY(menu);
    const QRect available = button->screen()->availableGeometry();
    QVERIFY2(available.contains(menu->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(menu->x()).arg(menu->y()).arg(menu->width()).arg(menu->height())));
    menu->close();
    // Without a button there is nothing to place the menu at, and no menu is made.
    QCOMPARE(ovui::SceneCountMenu::popup(nullptr, [](int) {}), nullptr);
}

void TestScenePreview::countMenuChoosesAfterClosing()
{
    auto *button = new QPushButton(m_window.get());
    button->setGeometry(500, 600, 36, 36);
    button->show();
    int chosen = 0;
    bool menuWasOpen = true;
    // The callback reads menu by reference. That works because it runs after popup has returned
    // and filled the pointer, and the QPointer is null if the menu is already gone by then.
    QPointer<ovui::SceneCountMenu> menu = ovui::SceneCountMenu::popup(button, [&](int count) {
        chosen = count;
        menuWasOpen = menu && menu->isVisible();
    });
    QVERIFY(menu);
    QList<int> offered;
    QPushButton *sixteen = nullptr;
    for (QPushButton *item : menu->findChildren<QPushButton *>()) {
        // Only the buttons carrying this property are offers; other buttons in the menu are passed
        // over.
        if (!item->property("sceneCount").isValid())
            continue;
        offered << item->property("sceneCount").toInt();
        if (item->property("sceneCount").toInt() == 16)
            sixteen = item;
        QCOMPARE(item->text(), QStringLiteral("%1 scenes").arg(item->property("sceneCount").toInt()));
    }
    QCOMPARE(offered, (QList<int>{8, 16, 24, 36}));
    QVERIFY(sixteen);
    sixteen->click();
    QCOMPARE(chosen, 0); // not before the next turn of the loop
    QTRY_COMPARE(chosen, 16);
    // The menu must be closed before the choice is reported, so a dialog opened from the callback
    // does not appear under it.
    QVERIFY(!menuWasOpen);
}

void TestScenePreview::closingWhileStalledIsBounded()
{
    // Requests below this path now hang, which keeps the sheet thread busy while the dialog is
    // closed.
    m_panel.setPathStall(QStringLiteral("/movie/"), true);
    QPointer<ScenePreviewDialog> dialog = open(movieUrl(), 8);
    // Kept separately, because the thread outlives the dialog and is checked after the delete.
    QPointer<QThread> thread = dialog->sheetThread();
    QVERIFY(thread);
    QTRY_VERIFY(thread->isRunning());
    // Outside click closes it; the wait stays within its bound.
    QElapsedTimer clock;
    clock.start();
    // The host's corner at 5, 5 is clear of the 896 px dialog, so this counts as a click outside.
    QTest::mouseClick(ovui::LayerHost::forWindow(m_window.get()), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!dialog->isVisible());
    delete dialog;
    // The clock covers both closing and deleting; 1500 ms are allowed on top of the dialog's own
    // limit for stopping.
    QVERIFY2(clock.elapsed() < ScenePreviewDialog::kStopWaitMs + 1500, qPrintable(QString::number(clock.elapsed())));
    // The thread and its worker go by themselves.
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 10000);
    m_panel.setPathStall(QStringLiteral("/movie/"), false);
}

void TestScenePreview::logHidesCredentials()
{
    // Created before the dialog so that the start message is captured too.
    LogCapture log;
    QPointer<ScenePreviewDialog> dialog = open(movieUrl(), 8);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->sheetThread() == nullptr, 60000);
    dialog->reject();
    delete dialog;
    const QStringList lines = log.messages("player");
    // Proves that the messages were really written; with an empty log the password check below
    // would pass without testing anything.
    QVERIFY(!lines.filter(QStringLiteral("scene preview start count=8 url=")).isEmpty());
    QVERIFY(!lines.filter(QStringLiteral("scene preview finished ok=")).isEmpty());
    // Goes through the lines of the whole capture, not just those of the player category.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(m_panel.password()), qPrintable(line));
}

void TestScenePreview::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestScenePreview::screenshots()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    QPointer<ScenePreviewDialog> dialog = open(movieUrl(), 16);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->sheetThread() == nullptr, 60000);
    // Cell 5 is the second cell of the second row; its hover state is put into the picture by a
    // hand-made enter event.
    ovui::SceneCell *hovered = dialog->cells().at(5);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(hovered, &enter);
    QCoreApplication::processEvents();
    QVERIFY(!m_env.saveScreenshot(m_window.get(), QStringLiteral("scenepreview-") + themeKey).isEmpty());
    dialog->reject();
    delete dialog;
}

QTEST_MAIN(TestScenePreview)
#include "tst_scenepreview.moc"

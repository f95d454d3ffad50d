/*
 * Checks where an InfoPopover lands beside its anchor, how attach() hooks it to a button and how
 * long text wraps. The placement rows feed plain rectangles to the static placement(), so they
 * need no window; the attach tests click a button and look for popovers among its children.
 * Positions describe the whole popover, while gaps are measured from the card 10 px inside it, so
 * the expected values keep converting between the two.
 */
#include "ovui/kit/infopopover.h"
#include "support/widgettestenv.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using ovui::InfoPopover;

// Runs on a real X server: screen edges and popups behave as on a desktop.
class TestInfoPopover : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void attachOnceLatestTextOnScreen();
    void spacesOnlyOpensNothing();
    void wrapsAt320();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestInfoPopover::placement_data()
{
    // A 1920x1080 area; the popover is 200x100 with its card inset 10 px.
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("expected");
    // The card is 200 - 2 * 10 = 180 wide, so 90 px lie left of the anchor's middle at 900 + 12 =
    // 912. Its top is 6 px below the anchor: 400 + 24 + 6 = 430.
    QTest::newRow("centred under") << QRect(900, 400, 24, 24) << QPoint(912 - 90 - 10, 430 - 10);
    QTest::newRow("right edge: 8 px inside") << QRect(1900, 400, 20, 20) << QPoint(1919 - 200 + 2, 426 - 10);
    QTest::newRow("left edge: 8 px inside") << QRect(0, 400, 20, 20) << QPoint(-2, 426 - 10);
    // Below the anchor the 80 px card would end at 1070 + 80 = 1150, past the area, so it goes
    // above with y = 944.
    QTest::newRow("bottom: flips above") << QRect(900, 1040, 24, 24) << QPoint(812, 1040 + 14 - 100 - 10);
}

void TestInfoPopover::placement()
{
    QFETCH(QRect, anchor);
    QFETCH(QPoint, expected);
    const QPoint p = InfoPopover::placement(anchor, QSize(200, 100), QRect(0, 0, 1920, 1080));
    QCOMPARE(p, expected);
    if (anchor.top() > 1000)
        QCOMPARE(p.y() + 100 - 10, anchor.top() - 6); // card bottom 6 px above the anchor
}

void TestInfoPopover::attachOnceLatestTextOnScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    auto *info = new QPushButton("i", &window);
    info->setFixedSize(24, 24);
    // In the bottom right corner both the shift to the left and the flip are needed at once.
    window.setGeometry(area.right() - 40, area.bottom() - 40, 40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    InfoPopover::attach(info, "first");
    InfoPopover::attach(info, "  Second text  ");
    info->click();
    const auto popovers = info->findChildren<InfoPopover *>();
    QCOMPARE(popovers.size(), 1); // one connection
    InfoPopover *pop = popovers.first();
    QCOMPARE(pop->label()->text(), QStringLiteral("Second text"));
    QTRY_VERIFY(pop->isVisible());
    const QRect card = pop->frameGeometry().adjusted(10, 10, -10, -10);
    QVERIFY2(card.right() <= area.right() - 8, qPrintable(QStringLiteral("%1").arg(card.right())));
    const QPoint anchorTop = info->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is the last row inside the card, hence the + 1 before comparing with the
    // gap.
    QCOMPARE(card.bottom() + 1, anchorTop.y() - 6); // flipped above near the bottom
    pop->close();
}

void TestInfoPopover::spacesOnlyOpensNothing()
{
    QPushButton b("i");
    b.show();
    InfoPopover::attach(&b, "   ");
    b.click();
    QVERIFY(b.findChildren<InfoPopover *>().isEmpty());
    // An object that is no button must not even be marked as hooked.
    QObject notAButton;
    InfoPopover::attach(&notAButton, "help");
    QVERIFY(!notAButton.property("_ovuiInfoPopoverHook").toBool());
}

void TestInfoPopover::wrapsAt320()
{
    InfoPopover shortOne, longOne;
    shortOne.setText("Short.");
    longOne.setText(QString("This help text is long enough to wrap onto more than one line. ").repeated(4));
    QVERIFY(shortOne.width() < longOne.width());
    QVERIFY(longOne.label()->width() <= 320);
    QVERIFY(longOne.height() > shortOne.height() + 20); // several lines
    QVERIFY(longOne.width() <= 320 + 52);
}

QTEST_MAIN(TestInfoPopover)
#include "tst_infopopover.moc"

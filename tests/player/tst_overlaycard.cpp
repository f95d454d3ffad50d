/*
 * Exercises the behaviour shared by overlay cards through a counting subclass, Card, placed on a
 * Parent widget that counts the input reaching it. The interaction tests build a fresh Rig, send
 * synthetic mouse or key events to the card or its parent, and compare the counters to see who
 * handled them and which hooks ran. The remaining tests need no card: they paint a background into
 * an image, compare style sheet text, and check colour roles in each palette. QtTest runs
 * initTestCase first, so the theme is ready before any of them reads it.
 */
#include "ovui/kit/iconbutton.h"
#include "player/overlays/overlaycard.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using player::OverlayCard;

class TestOverlayCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pressesOnTheParent();
    void escapeDismisses();
    void filterOnlyWhileShown();
    void scaleAppliedOnceAndDeferred();
    void scaleBelowOnePixelGivesZero();
    void closeButtonDismisses();
    void cardPainting();
    void styleSheets();
    void styleSheetTemplates();
    void overVideoRoles_data();
    void overVideoRoles();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// The player's stand-in: counts what reaches it.
class Parent : public QWidget {
public:
    int presses = 0;
    int escapes = 0;

protected:
    // The event is left accepted, so a counted press stops here and goes no further up.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Escape)
            ++escapes;
    }
};

// The using declarations make these members callable from the tests, and the counters record each
// hook call. Counts build up over the card's life and are not reset, so a test compares totals or
// saves a value first.
class Card : public OverlayCard {
public:
    using OverlayCard::OverlayCard;
    using OverlayCard::makeCloseButton;
    using OverlayCard::makeHeaderIconButton;
    using OverlayCard::scaled;
    int shown = 0, hidden = 0, activity = 0, metrics = 0, dismissed = 0;

    // The override sees each dismissal that goes through the virtual call, whether by press,
    // Escape or close button, and the base call then does the hiding.
    void dismiss() override
    {
        ++dismissed;
        OverlayCard::dismiss();
    }

protected:
    void onShown() override { ++shown; }
    void onHidden() override { ++hidden; }
    void onActivity() override { ++activity; }
    // Forwards to the base after counting, whereas onShown, onHidden and onActivity only count.
    void onMetricsChanged() override
    {
        ++metrics;
        OverlayCard::onMetricsChanged();
    }
};

// The card is a child of parent and is deleted with it. It covers x 200 to 399 and y 100 to 249 of
// a 600 by 400 parent, and the test points depend on this: (250, 150) is inside, (550, 150) and
// (500, 350) are outside.
struct Rig {
    Parent parent;
    Card *card = nullptr;
    Rig()
    {
        parent.resize(600, 400);
        parent.setMouseTracking(true); // as the player, which follows the pointer for its chrome
        card = new Card(&parent);
        card->setGeometry(200, 100, 200, 150);
        // Showing the parent also shows the card created before it, so a new Rig starts with a
        // visible card and shown at 1.
        parent.show();
    }
};

} // namespace

void TestOverlayCard::initTestCase()
{
    m_env.resetSettings();
    theme::initialize();
}

void TestOverlayCard::pressesOnTheParent()
{
    Rig rig;
    auto *second = new Card(&rig.parent);
    second->setGeometry(20, 20, 100, 60);
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    second->show();
    QCOMPARE(rig.card->shown, 1);
    QVERIFY(rig.card->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(rig.card->focusPolicy(), Qt::StrongFocus);

    // An empty area of the card does not take the press: it reaches the
    // player, and the filter counts it as activity.
    QTest::mousePress(rig.card, Qt::LeftButton, {}, QPoint(50, 50));
    // The point (50, 50) is in card coordinates, which is (250, 150) on the parent: inside this
    // card, but outside the second one at x 20 to 119.
    QCOMPARE(rig.card->activity, 1);
    QCOMPARE(rig.card->dismissed, 0);
    QCOMPARE(rig.parent.presses, 1);
    QVERIFY(second->isVisible() == false); // outside the second card: it went

    for (const QPoint p : {QPoint(250, 150), QPoint(550, 150)}) {
        QMouseEvent move(QEvent::MouseMove, p, rig.parent.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&rig.parent, &move);
    }
    // Activity was 1 after the press, so exactly one of the two moves has been added.
    QCOMPARE(rig.card->activity, 2); // only the move inside the card
    QVERIFY(rig.card->isVisible());

    // Outside both: dismissed, and the player still sees the press.
    second->show();
    // The right button is used here, so dismissal is shown not to depend on the left one.
    QTest::mousePress(&rig.parent, Qt::RightButton, {}, QPoint(500, 350));
    QVERIFY(!rig.card->isVisible());
    QVERIFY(!second->isVisible());
    QCOMPARE(rig.card->dismissed, 1);
    QCOMPARE(rig.card->hidden, 1);
    // The count rises from 1 to 2, which shows that the press that dismisses a card is not
    // swallowed.
    QCOMPARE(rig.parent.presses, 2);
}

void TestOverlayCard::escapeDismisses()
{
    Rig rig;
    // The key goes to the parent, yet the card's filter must handle it before
    // Parent::keyPressEvent can count it.
    QTest::keyClick(&rig.parent, Qt::Key_Escape);
    QVERIFY(!rig.card->isVisible());
    QCOMPARE(rig.parent.escapes, 0); // consumed

    rig.card->show();
    // This time the card itself receives the key, and it must not pass on to the parent after the
    // dismissal.
    QTest::keyClick(rig.card, Qt::Key_Escape);
    QVERIFY(!rig.card->isVisible());
    QCOMPARE(rig.parent.escapes, 0);

    // Other keys on the card reach the player.
    rig.card->show();
    QTest::keyClick(rig.card, Qt::Key_A);
    QVERIFY(rig.card->isVisible());
}

void TestOverlayCard::filterOnlyWhileShown()
{
    Rig rig;
    rig.card->hide();
    QTest::mousePress(&rig.parent, Qt::LeftButton, {}, QPoint(500, 350));
    QTest::keyClick(&rig.parent, Qt::Key_Escape);
    QCOMPARE(rig.card->dismissed, 0);
    // With the card hidden, Escape belongs to the player again, so the parent counts it.
    QCOMPARE(rig.parent.escapes, 1);
    rig.card->show();
    rig.card->show(); // one filter, not two
    QTest::mousePress(&rig.parent, Qt::LeftButton, {}, QPoint(500, 350));
    QCOMPARE(rig.card->dismissed, 1);
}

void TestOverlayCard::scaleAppliedOnceAndDeferred()
{
    Rig rig;
    ovui::IconButton *b = rig.card->makeHeaderIconButton(":/icons/x.svg", 26, "Close it");
    QCOMPARE(b->toolTip(), QString("Close it"));
    QCOMPARE(b->variant(), int(ovui::IconButton::OverVideo));
    QCOMPARE(b->width(), 26);
    QCOMPARE(b->svgIconSize(), 14);

    rig.card->setUiScale(1.0);
    // The scale is already 1.0, so setting it again must not trigger a metrics update.
    QCOMPARE(rig.card->metrics, 0);
    rig.card->setUiScale(1.1); // visible: at once
    // The button made earlier is resized in the same call: 26 * 1.1 = 28.6 gives 29, and its icon
    // 14 * 1.1 = 15.4 gives 15.
    QCOMPARE(rig.card->metrics, 1);
    QCOMPARE(b->width(), 29);     // 28.6
    QCOMPARE(b->svgIconSize(), 15); // 15.4
    rig.card->setUiScale(1.1);
    QCOMPARE(rig.card->metrics, 1);

    rig.card->hide();
    // Two changes while hidden leave the count at 1. Only the last value, 1.25, matters when the
    // card is next shown.
    rig.card->setUiScale(1.0);
    rig.card->setUiScale(1.25);
    QCOMPARE(rig.card->metrics, 1);
    const int shownBefore = rig.card->shown;
    rig.card->show();
    QCOMPARE(rig.card->metrics, 2); // once, before onShown
    QCOMPARE(rig.card->shown, shownBefore + 1);
    QCOMPARE(b->width(), 33); // 32.5 away from zero
    rig.card->hide();
    rig.card->show();
    // The pending change was used up by the previous show, so hiding and showing again updates
    // nothing.
    QCOMPARE(rig.card->metrics, 2);
}

void TestOverlayCard::scaleBelowOnePixelGivesZero()
{
    Rig rig;
    rig.card->setUiScale(0.01);
    // Sizes round to the nearest pixel with no minimum of 1: 26 * 0.01 = 0.26 gives 0.
    QCOMPARE(rig.card->scaled(26), 0);
    QCOMPARE(rig.card->scaled(14), 0);
    rig.card->setUiScale(0.05);
    QCOMPARE(rig.card->scaled(26), 1); // 1.3
    QCOMPARE(rig.card->scaled(10), 1); // 0.5, away from zero
    // 9 * 0.05 = 0.45 falls just short of the half that takes 10 up to 1.
    QCOMPARE(rig.card->scaled(9), 0);
}

void TestOverlayCard::closeButtonDismisses()
{
    Rig rig;
    ovui::IconButton *close = rig.card->makeCloseButton(24);
    QCOMPARE(close->svgPath(), QString(":/icons/x.svg"));
    QVERIFY(close->toolTip().isEmpty());
    close->click();
    // No event loop runs after click(), so the dismissal has to happen within the click itself.
    QCOMPARE(rig.card->dismissed, 1);
    QVERIFY(!rig.card->isVisible());
}

void TestOverlayCard::cardPainting()
{
    // The image starts transparent, so any alpha read back comes from the painted background
    // alone. Only the ring's alpha varies between calls, and 0 gives the version without a ring.
    const auto paint = [](int ringAlpha) {
        QImage img(100, 60, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        player::paintOverlayCardBackground(p, img.rect(), 14, 224, ringAlpha);
        return img;
    };
    const QImage ringed = paint(58);
    const QImage plain = paint(0);
    const QColor centre = plain.pixelColor(50, 30);
    // The centre shows the fill by itself: black at the alpha of 224 passed in.
    QCOMPARE(centre.alpha(), 224);
    QCOMPARE(centre.red(), 0);
    // On the edge band the ring lightens the fill; without it the edge is plain fill.
    QVERIFY(ringed.pixelColor(50, 1).red() > 20);
    QCOMPARE(plain.pixelColor(50, 1).red(), 0);
    QCOMPARE(ringed.pixelColor(50, 30), centre); // the ring stays on the edge
    QCOMPARE(plain.pixelColor(0, 0).alpha(), 0); // rounded corner
}

void TestOverlayCard::styleSheets()
{
    QCOMPARE(player::overlayPrimaryLabelStyle(), QString("QLabel { color: #F2F4F7; background: transparent; }"));
    // The expected colour is read from the current palette, so this check holds whichever theme is
    // active.
    QVERIFY(player::overlaySecondaryLabelStyle().contains(theme::palette().videoTextSecondary));
    QVERIFY(player::overlayScrollAreaStyle().contains("width: 6px; margin: 2px 0;"));
    QVERIFY(player::overlayScrollAreaStyle().contains("min-height: 24px; border-radius: 3px;"));
    const QString accent = player::overlayAccentButtonStyle(8);
    QVERIFY(accent.contains("border-radius: 8px;"));
    QVERIFY(accent.contains(theme::parseColor(theme::accent().base).name()));
}

void TestOverlayCard::styleSheetTemplates()
{
    // These comparisons are exact, so spacing counts too, including the double spaces inside the
    // braces. A change to a template has to be repeated here.
    QCOMPARE(player::overlayMutedLabelStyle(), QString("QLabel { color: rgba(230,235,240,0.55); background: transparent; }"));
    QCOMPARE(player::overlayScrollAreaStyle(),
             QString("QScrollArea { background: transparent; border: none; }"
                     "QScrollBar:vertical {  background: transparent; width: 6px; margin: 2px 0;}"
                     "QScrollBar::handle:vertical {  background: rgba(255,255,255,0.18);  min-height: 24px; border-radius: 3px;}"
                     "QScrollBar::handle:vertical:hover {  background: rgba(255,255,255,0.28);}"
                     "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height: 0px;}"
                     "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {  background: transparent;}"));
    // QColor::name() gives the #rrggbb form without alpha, which is the form expected in the
    // sheet.
    const QColor base = theme::parseColor(theme::accent().base);
    QCOMPARE(player::overlayAccentButtonStyle(15),
             QString("QPushButton {  background: %1;  border: none;  border-radius: 15px;  padding: 0 12px;  color: %2;}"
                     "QPushButton:hover { background: %3; }")
                 .arg(base.name(), theme::parseColor(theme::palette().textOnAccent).name(), base.lighter(115).name()));
}

// Makes one row for each pair of palette and role, nine per palette, named by palette key and role
// so that a failure points to both.
void TestOverlayCard::overVideoRoles_data()
{
    // The over-video roles the cards paint with, and the values they must
    // hold in every palette so the cards look alike in every theme.
    QTest::addColumn<int>("paletteIndex");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("value");
    // Each role name must match a key of the hash in overVideoRoles, which looks the field up by
    // this text.
    const QList<std::pair<const char *, const char *>> roles = {
        {"videoText", "#E6EBF0"},
        {"videoBlack", "#000000"},
        {"videoTextPrimary", "#F2F4F7"},
        {"videoTextSecondary", "rgba(242,244,247,0.70)"},
        {"videoTextSubtle", "rgba(230,235,240,0.55)"},
        {"videoFill", "rgba(255,255,255,0.08)"},
        {"videoFillHover", "rgba(255,255,255,0.18)"},
        {"videoBorderLight", "rgba(255,255,255,0.18)"},
        {"videoBorderStrong", "rgba(255,255,255,0.28)"},
    };
    for (int i = 0; i < theme::paletteCount(); ++i)
        for (const auto &[role, value] : roles)
            QTest::addRow("%s %s", qPrintable(theme::paletteAt(i).key), role) << i << QString(role) << QString(value);
}

void TestOverlayCard::overVideoRoles()
{
    QFETCH(int, paletteIndex);
    QFETCH(QString, role);
    QFETCH(QString, value);
    // The palette is read by index, without switching the current theme.
    const theme::Palette &p = theme::paletteAt(paletteIndex);
    const QHash<QString, QString> fields = {
        {"videoText", p.videoText},
        {"videoBlack", p.videoBlack},
        {"videoTextPrimary", p.videoTextPrimary},
        {"videoTextSecondary", p.videoTextSecondary},
        {"videoTextSubtle", p.videoTextSubtle},
        {"videoFill", p.videoFill},
        {"videoFillHover", p.videoFillHover},
        {"videoBorderLight", p.videoBorderLight},
        {"videoBorderStrong", p.videoBorderStrong},
    };
    // Both sides go through the same parser, so colours are compared rather than their spelling.
    const QColor actual = theme::parseColor(fields.value(role));
    const QColor expected = theme::parseColor(value);
    QVERIFY(actual.isValid());
    QCOMPARE(actual.rgb(), expected.rgb());
    // rgb() ignores alpha, so it needs its own check: videoFill and videoBorderLight are both
    // white and differ only in 0.08 against 0.18.
    QCOMPARE(actual.alpha(), expected.alpha());
}

// The test class is declared in a .cpp file, so the generated moc code has to be included after
// it.
QTEST_MAIN(TestOverlayCard)
#include "tst_overlaycard.moc"

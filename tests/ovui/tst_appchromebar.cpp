/*
 * Drives the chrome bar as a user would and checks its playlist button, its updating indicator,
 * the menu that button opens, and the avatar. Entries go in through setPlaylists(), clicks and
 * events follow, and the outcome is read back as visibility, text, geometry and signal counts.
 * Slots ending in _data supply the rows for the slot they are named after, which QtTest runs once
 * per row. Every test builds its own bar or avatar, so only the environment member is shared.
 */
#include "ovui/kit/appchromebar.h"
#include "ovui/kit/button.h"
#include "ovui/kit/spinner.h"
#include "support/shownaswritten.h"
#include "support/widgettestenv.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using ovui::AppChromeBar;
using ovui::Avatar;

class TestAppChromeBar : public QObject {
    Q_OBJECT

private slots:
    void switcher_data();
    void switcher();
    void updatingShowsLoaderOnce();
    void menuSwitchesAndExits_data();
    void menuSwitchesAndExits();
    void initials_data();
    void initials();
    void avatarClicksOnlyWhileClickable();

private:
    // Built together with the test object, which is after QTEST_MAIN has created the application
    // and before the first slot runs.
    orvanto::test::WidgetTestEnv m_env;
};

void TestAppChromeBar::switcher_data()
{
    // The type given here must be the one that QFETCH names in switcher(), because QtTest checks
    // the two against each other at run time.
    QTest::addColumn<ovui::PlaylistEntries>("list");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("shown");
    const ovui::PlaylistEntries two{{1, "Home"}, {2, "Sports"}};
    QTest::newRow("current found") << two << 2 << true;
    // Id 9 matches no entry, so there is no name to show and the button must hide. An entry whose
    // name is empty leads to the same result.
    QTest::newRow("current missing") << two << 9 << false;
    QTest::newRow("empty name") << ovui::PlaylistEntries{{3, ""}} << 3 << false;
    // Sixty wide letters are meant to overrun the 218 pixel limit. switcher() recognises this row
    // by its length, so any other name of 60 characters would also be held to the ellipsis check.
    QTest::newRow("long name elided") << ovui::PlaylistEntries{{4, QString(60, 'M')}} << 4 << true;
    QTest::newRow("name that looks like markup")
        << ovui::PlaylistEntries{{5, "<b>Kids</b> &amp; Teens"}} << 5 << true;
}

void TestAppChromeBar::switcher()
{
    QFETCH(ovui::PlaylistEntries, list);
    QFETCH(int, current);
    QFETCH(bool, shown);
    AppChromeBar bar;
    bar.resize(900, 52);
    bar.show();
    bar.setPlaylists(list, current);
    QCOMPARE(bar.switcher()->isVisible(), shown);
    if (!shown)
        return;
    QString name;
    for (const auto &e : list)
        if (e.first == current)
            name = e.second;
    QCOMPARE(orvanto::test::shownText(bar.switcher()->toolTip()), name);
    // Only names that Qt would not take for rich text must be stored in the tooltip unchanged. For
    // the others the stored string may differ, as long as the helper gets the name back from it.
    if (!Qt::mightBeRichText(name))
        QCOMPARE(bar.switcher()->toolTip(), name);
    const QString text = bar.switcher()->text();
    QVERIFY(text.startsWith(' '));
    // The leading space is not part of the name, so mid(1) drops it and the limit applies to the
    // name alone.
    QVERIFY(QFontMetrics(bar.switcher()->font()).horizontalAdvance(text.mid(1)) <= 218);
    if (name.size() == 60)
        QVERIFY(text.endsWith(QChar(0x2026)));
    else
        QCOMPARE(text, ' ' + name);
}

void TestAppChromeBar::updatingShowsLoaderOnce()
{
    AppChromeBar bar;
    bar.resize(900, 52);
    bar.setPlaylists({{1, "Home"}}, 1);
    bar.show();
    // Taken before the update begins, to show at the end that the same icon is back.
    const QImage listIcon = bar.switcher()->icon().pixmap(14, 14).toImage();
    bar.setUpdating(true);
    QVERIFY(bar.loader()->isVisible());
    QVERIFY(bar.loader()->isRunning());
    // Serves as a marker: a restart by the second setUpdating(true) would lose the 90. No events
    // are processed before the check, so a timer cannot move the angle either.
    bar.loader()->setAngle(90);
    bar.setUpdating(true); // no restart
    QCOMPARE(bar.loader()->angle(), 90.0);
    bar.switcher()->setFixedHeight(40);
    // The expected y is (40 - 14) / 2 = 13, which centres the 14 pixel loader. The check is
    // retried because the new height may take effect only once the event loop has run.
    QTRY_COMPARE(bar.loader()->pos(), QPoint(14, (40 - 14) / 2));
    bar.setUpdating(false);
    QVERIFY(!bar.loader()->isVisible());
    QCOMPARE(bar.switcher()->icon().pixmap(14, 14).toImage(), listIcon);
}

void TestAppChromeBar::menuSwitchesAndExits_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("switchedTo"); // -1: none
    QTest::addColumn<bool>("exited");
    // Choosing the playlist already in use must close the menu without either signal.
    QTest::newRow("current only closes") << "Home" << -1 << false;
    QTest::newRow("other switches") << "Sports" << 2 << false;
    QTest::newRow("exit") << "Exit playlist" << -1 << true;
}

void TestAppChromeBar::menuSwitchesAndExits()
{
    QFETCH(QString, row);
    QFETCH(int, switchedTo);
    QFETCH(bool, exited);
    AppChromeBar bar;
    bar.resize(900, 52);
    bar.setPlaylists({{1, "Home"}, {2, "Sports"}}, 1);
    bar.show();
    QSignalSpy switched(&bar, &AppChromeBar::switchPlaylistRequested);
    QSignalSpy exit(&bar, &AppChromeBar::exitPlaylistRequested);
    bar.switcher()->click();
    auto *menu = bar.findChild<ovui::PlaylistNavMenu *>();
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    const QPoint corner = bar.switcher()->mapToGlobal(QPoint(bar.switcher()->width(), bar.switcher()->height()));
    // topRight() uses the last pixel inside the rectangle, left + width - 1, so one pixel is added
    // to match the button's corner, which lies just past its edge. The menu therefore hangs below
    // the button with their right edges aligned.
    QCOMPARE(menu->geometry().topRight() + QPoint(1, 0), corner);
    ovui::MenuItemButton *target = nullptr;
    for (auto *b : menu->findChildren<ovui::MenuItemButton *>())
        if (b->text() == row)
            target = b;
    QVERIFY(target);
    QCOMPARE(target->kind(), row == "Home" ? ovui::MenuItemButton::Current : ovui::MenuItemButton::Normal);
    // Records whether the menu was already hidden when the signal arrived. Checking after the
    // click alone would accept either order.
    bool closedFirst = false;
    connect(&bar, &AppChromeBar::switchPlaylistRequested, this, [&] { closedFirst = !menu->isVisible(); });
    target->click();
    QVERIFY(!menu->isVisible());
    QCOMPARE(switched.count(), switchedTo < 0 ? 0 : 1);
    if (switchedTo >= 0) {
        QCOMPARE(switched.at(0).at(0).toInt(), switchedTo);
        QVERIFY(closedFirst);
    }
    QCOMPARE(exit.count(), exited ? 1 : 0);
}

void TestAppChromeBar::initials_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Leading, trailing and repeated spaces must not count as empty words. Of three or more words
    // only the first two give a letter, and a name without letters falls back to a question mark.
    QTest::newRow("two words, extra spaces") << "  ada   lovelace  " << "AL";
    QTest::newRow("three words") << "jean luc picard" << "JL";
    QTest::newRow("one word") << "grace" << "G";
    QTest::newRow("empty") << "" << "?";
    QTest::newRow("spaces only") << "    " << "?";
}

void TestAppChromeBar::initials()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(Avatar::initials(name), expected);
}

void TestAppChromeBar::avatarClicksOnlyWhileClickable()
{
    Avatar avatar(56, nullptr);
    avatar.setName("Ada Lovelace");
    avatar.show();
    // The widget is 6 pixels larger than the requested 56 in both directions.
    QCOMPARE(avatar.size(), QSize(62, 62));
    QSignalSpy clicked(&avatar, &Avatar::clicked);
    QTest::mouseClick(&avatar, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Leaves the avatar partly hovered, so that setClickable(false) has something to clear. The
    // progress must drop to 0 at once, with no fade.
    avatar.setHoverProgress(0.7);
    avatar.setClickable(false);
    QCOMPARE(avatar.hoverProgress(), 0.0);
    QCOMPARE(avatar.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(&avatar, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Building the event by hand makes the result independent of where the real pointer is, and
    // sendEvent() delivers it before returning.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), avatar.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&avatar, &enter);
    QCOMPARE(avatar.hoverProgress(), 0.0); // never zooms or rings
}

// Generates main(). The .moc include after it is needed because a class with Q_OBJECT is defined
// in a .cpp file.
QTEST_MAIN(TestAppChromeBar)
#include "tst_appchromebar.moc"

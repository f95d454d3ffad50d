/*
 * Drives playlist cards and their menu with hand-made events, button clicks and files on disk,
 * then reads back labels, badges, geometry and signals. Each test function, and each data row,
 * gets a new window from init(), and the cards are built inside it or inside a window of the
 * test's own. The sync age tests first write a database file where the card will look for it, then
 * hand the card a playlist with the same public identifier. The theme, the count of rendered
 * shadows and the files outlive a single test, so the tests that switch the theme end by choosing
 * light again, and each file test uses its own identifiers.
 */
#include "i18n/i18n.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/cachedshadow.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "shell/playlistcard.h"
#include "shell/playlistmenu.h"
#include "storage/playlistdb.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>

using ovui::PlaylistCard;
using ovui::PlaylistMenu;

namespace {

// Fields not set here keep the defaults of ApiClient::Playlist; tests that need notes, a lock or a
// raw M3U playlist set them on the result.
ApiClient::Playlist playlist(int id, const QString &name, const QString &publicId = QString())
{
    ApiClient::Playlist p;
    p.id = id;
    p.name = name;
    p.publicId = publicId;
    return p;
}

// A database file for the playlist, last written secondsAgo before now.
bool ageDatabase(const QString &publicId, qint64 secondsAgo)
{
    const QString path = storage::PlaylistDb::cachePathFor(publicId);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // ReadWrite creates a missing file, empty, and keeps the content of an existing one.
    // syncAgeIsTheLastFinishedSync() needs the latter, as it ages a database that already holds a
    // sync time.
    if (!f.open(QIODevice::ReadWrite))
        return false;
    // A negative secondsAgo puts the time in the future: -7200 gives two hours from now. Nothing
    // is written after this, so the time set here stays.
    const bool ok = f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
    f.close();
    return ok;
}

// Delivers the event straight to the widget and returns once it is handled. No hit testing takes
// place, so pos may lie outside the widget, as it does when a pressed mouse is dragged off it.
void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, const QPoint &pos,
               Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
{
    // The buttons of a mouse event are those still held after it, so a release no longer includes
    // the button that was let go.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, w->mapTo(w->window(), pos), w->mapToGlobal(pos), button, buttons, Qt::NoModifier,
                      source);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TestPlaylistCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void syncAgeFromFileTime_data();
    void syncAgeFromFileTime();
    void syncAgeWithoutFile();
    void syncAgeFollowsTheStoredContent_data();
    void syncAgeFollowsTheStoredContent();
    void syncAgeIsTheLastFinishedSync_data();
    void syncAgeIsTheLastFinishedSync();
    void pressAndRelease_data();
    void pressAndRelease();
    void leavingClearsThePress();
    void busyAndDeletingStates();
    void deletingCardOpensNoMenu();
    void menuSignalsCarryTheCurrentPlaylist();
    void menuRowsCloseFirstAndFollowTheLanguage();
    void kindBadgeNotesAndInitial();
    void disablingReturnsToRest();
    void shadowsRenderedOncePerSwitch();
    void screenshots_data();
    void screenshots();

private:
    orvanto::test::WidgetTestEnv m_env;
    std::unique_ptr<QWidget> m_window;
};

void TestPlaylistCard::initTestCase()
{
    m_env.resetSettings();
    // Written after the reset, which could otherwise drop it, and before theme::initialize(), so
    // the value is in place when the theme starts.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

// Runs before every test function and every data row. Replacing the pointer deletes the previous
// window together with the cards it owns, which is why the tests can create cards with new and
// leave them.
void TestPlaylistCard::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 360);
    m_window->show();
}

// The rows sit on both sides of each change of unit. Units are whole and rounded down: 3599 s is
// 59 min and 86399 s is 23 h. From 30 days on the date is shown, and a time in the future counts
// as just now.
void TestPlaylistCard::syncAgeFromFileTime_data()
{
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<QString>("text");
    const qint64 day = 86400;
    QTest::newRow("59 s") << qint64(59) << "Synced just now";
    QTest::newRow("60 s") << qint64(60) << "Synced 1 min ago";
    QTest::newRow("3599 s") << qint64(3599) << "Synced 59 min ago";
    QTest::newRow("3600 s") << qint64(3600) << "Synced 1 h ago";
    QTest::newRow("86399 s") << qint64(86399) << "Synced 23 h ago";
    QTest::newRow("29 days") << 29 * day << "Synced 29 d ago";
    QTest::newRow("30 days: the date") << 30 * day << "date";
    QTest::newRow("in the future") << qint64(-7200) << "Synced just now";
}

void TestPlaylistCard::syncAgeFromFileTime()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(QString, text);
    // Gives each row a file of its own, with the spaces and the colon taken out of the name: "30
    // days: the date" becomes "aged-30-days-the-date".
    const QString id = QStringLiteral("aged-%1").arg(QTest::currentDataTag()).replace(' ', '-').remove(':');
    QVERIFY(ageDatabase(id, secondsAgo));
    PlaylistCard card(m_window.get());
    card.setPlaylist(playlist(1, "Aged", id));
    // The date depends on the day of the run, so the expected text is built from the file's own
    // modification time, in the interface language.
    if (text == "date") {
        const QDateTime modified = QFileInfo(storage::PlaylistDb::cachePathFor(id)).lastModified();
        text = "Synced " + QLocale(i18n::currentLanguage()).toString(modified, "MMM d, yyyy");
    }
    QCOMPARE(card.syncLabel()->text(), text);
    // The label does not tick; it changes when asked to look again.
    QVERIFY(ageDatabase(id, 0));
    QCOMPARE(card.syncLabel()->text(), text);
    // The file became new two steps earlier, yet the text changes only with this call. Code that
    // keeps a card on screen has to make it for the age to stay right.
    card.refreshSyncAge();
    QCOMPARE(card.syncLabel()->text(), QStringLiteral("Synced just now"));
}

// Covers three ways of having no sync time: a card that was given no playlist, an identifier
// without a file, and an invalid time passed straight to syncAgeText(), whose second argument is
// the current time.
void TestPlaylistCard::syncAgeWithoutFile()
{
    PlaylistCard card(m_window.get());
    QCOMPARE(card.syncLabel()->text(), QStringLiteral("Never synced")); // fresh card: empty identifier
    card.setPlaylist(playlist(1, "Never", "no-such-file"));
    QCOMPARE(card.syncLabel()->text(), QStringLiteral("Never synced"));
    QCOMPARE(PlaylistCard::syncAgeText(QDateTime(), QDateTime::currentDateTime()), QStringLiteral("Never synced"));
}

void TestPlaylistCard::syncAgeFollowsTheStoredContent_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QString>("text");
    QTest::newRow("synced") << true << false << "Synced just now";
    // Cleared content leaves a freshly written file behind.
    QTest::newRow("synced, cache deleted") << true << true << "Never synced";
    // Opening the store is enough to leave a new file, so a recent modification time alone must
    // not read as a sync.
    QTest::newRow("first sync unfinished") << false << false << "Never synced";
}

void TestPlaylistCard::syncAgeFollowsTheStoredContent()
{
    QFETCH(bool, finished);
    QFETCH(bool, cleared);
    QFETCH(QString, text);
    const QString id = QStringLiteral("stored-%1").arg(QTest::currentDataTag()).replace(' ', '-').remove(',');
    {
        storage::PlaylistDb db;
        QVERIFY(db.open(1, id));
        if (finished)
            QVERIFY(db.setLastFullSyncAt(-1));
        // Clearing comes after the sync was recorded, so the row shows that the record no longer
        // counts once the content is gone.
        if (cleared)
            QVERIFY(db.clearAllContent(true));
        // The card reads while the playlist's own store is open.
        PlaylistCard card(m_window.get());
        card.setPlaylist(playlist(1, "Stored", id));
        QCOMPARE(card.syncLabel()->text(), text);
    }
}

void TestPlaylistCard::syncAgeIsTheLastFinishedSync_data()
{
    QTest::addColumn<qint64>("finishedSecsAgo");
    QTest::addColumn<QString>("text");
    // 11 * 60 is 660 s, or 11 min. The next row is 259260 s, a minute past three full days, so it
    // stays clear of the step from 2 d to 3 d.
    QTest::newRow("a failed sync wrote the file since") << qint64(11 * 60) << "Synced 11 min ago";
    QTest::newRow("days ago") << qint64(3 * 86400 + 60) << "Synced 3 d ago";
}

void TestPlaylistCard::syncAgeIsTheLastFinishedSync()
{
    QFETCH(qint64, finishedSecsAgo);
    QFETCH(QString, text);
    const QString id = QStringLiteral("finished-%1").arg(QTest::currentDataTag()).replace(' ', '-');
    {
        storage::PlaylistDb db;
        QVERIFY(db.open(1, id));
        // The store takes milliseconds since the epoch, hence the factor: 660 s ago is 660000 ms
        // less than now.
        QVERIFY(db.setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - finishedSecsAgo * 1000));
        // What a sync that fails half-way leaves: a write, no new finish.
        QVERIFY(db.setLastTab(QStringLiteral("movies")));
    }
    // Done after the store has closed, so that no later write moves the time. The file now looks
    // brand new, and a card going by its modification time would say "Synced just now" instead of
    // the expected age.
    QVERIFY(ageDatabase(id, 0));
    PlaylistCard card(m_window.get());
    card.setPlaylist(playlist(1, "Finished", id));
    QCOMPARE(card.syncLabel()->text(), text);
}

void TestPlaylistCard::pressAndRelease_data()
{
    QTest::addColumn<QString>("press");   // "centre", "ellipsis+N" (N px right of the button), "right"
    QTest::addColumn<QString>("release"); // "same", "outside"
    QTest::addColumn<QString>("state");   // "", "busy", "deleting", "synthesized"
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("menuShown");
    QTest::newRow("click") << "centre" << "same" << "" << 1 << false;
    QTest::newRow("drag out, release") << "centre" << "outside" << "" << 0 << false;
    QTest::newRow("release from a touch") << "centre" << "same" << "synthesized" << 0 << false;
    QTest::newRow("right button") << "right" << "same" << "" << 0 << false;
    QTest::newRow("busy") << "centre" << "same" << "busy" << 0 << false;
    QTest::newRow("deleting") << "centre" << "same" << "deleting" << 0 << false;
    // The ellipsis button has a margin that counts as part of it. A press 8 px away still opens
    // the menu and is no click, while one at 9 px is an ordinary click on the card.
    QTest::newRow("8 px from the ellipsis") << "ellipsis+8" << "same" << "" << 0 << true;
    QTest::newRow("9 px from the ellipsis") << "ellipsis+9" << "same" << "" << 1 << false;
    QTest::newRow("ellipsis zone while deleting") << "ellipsis+4" << "same" << "deleting" << 0 << false;
}

// Sends one press and one release to a card in the row's state. The press alone decides whether
// the card looks pressed or the menu opens; clicked needs a fitting release as well.
void TestPlaylistCard::pressAndRelease()
{
    QFETCH(QString, press);
    QFETCH(QString, release);
    QFETCH(QString, state);
    QFETCH(int, clicks);
    QFETCH(bool, menuShown);
    auto *card = new PlaylistCard(m_window.get());
    card->setPlaylist(playlist(7, "Seven"));
    card->move(40, 40);
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Both setters run in every row, with false where the state does not apply, so "" and
    // "synthesized" leave an idle card.
    card->setBusy(state == "busy");
    card->setDeleting(state == "deleting");
    QSignalSpy clicked(card, &PlaylistCard::clicked);

    QPoint at = card->rect().center() + QPoint(0, 40);
    Qt::MouseButton button = Qt::LeftButton;
    if (press == "right") {
        button = Qt::RightButton;
    } else if (press.startsWith("ellipsis+")) {
        // The button's rectangle in the card's coordinates, which are those that sendMouse()
        // expects.
        const QRect more(card->moreButton()->mapTo(card, QPoint(0, 0)), card->moreButton()->size());
        // Below the button, so the press lands on the card itself.
        at = QPoint(more.center().x(), more.bottom() + press.mid(9).toInt());
    }
    sendMouse(card, QEvent::MouseButtonPress, button, at);
    // The card takes the press in three cases: the click goes through, it is dragged outside, or
    // only the release is synthesized. In the last case the press itself is an ordinary one. Busy,
    // deleting, the right button and the ellipsis margin must not show a press at all.
    QCOMPARE(card->isPressed(), clicks == 1 || (state == "synthesized") || (press == "centre" && release == "outside"));
    // 30 px past the right edge. The card still gets this release, as a widget does while it holds
    // the mouse after a press.
    const QPoint to = release == "outside" ? QPoint(card->width() + 30, card->height() / 2) : at;
    sendMouse(card, QEvent::MouseButtonRelease, button, to,
              state == "synthesized" ? Qt::MouseEventSynthesizedBySystem : Qt::MouseEventNotSynthesized);
    QCOMPARE(clicked.count(), clicks);
    if (clicks)
        QCOMPARE(clicked.at(0).at(0).toInt(), 7);
    // A card that has not opened its menu may have none, so the pointer is checked before its
    // visibility.
    QCOMPARE(card->menu() && card->menu()->isVisible(), menuShown);
    QVERIFY(!card->isPressed());
    if (card->menu())
        card->menu()->close();
}

void TestPlaylistCard::leavingClearsThePress()
{
    auto *card = new PlaylistCard(m_window.get());
    card->setPlaylist(playlist(3, "Three"));
    card->show();
    QSignalSpy clicked(card, &PlaylistCard::clicked);
    sendMouse(card, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(120, 200));
    QVERIFY(card->isPressed());
    // Sent by hand, so the result does not depend on where the real pointer is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(card, &leave);
    QVERIFY(!card->isPressed());
    // The flag drops at once but the visual press fades, so its progress is polled until it
    // reaches zero.
    QTRY_COMPARE(card->pressProgress(), 0.0);
    sendMouse(card, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(120, 200));
    QCOMPARE(clicked.count(), 0);
}

// Busy and deleting are set independently, and both hide the lock badge and bring the wait cursor.
// The test overlaps them to check that ending one does not undo what the other still needs.
void TestPlaylistCard::busyAndDeletingStates()
{
    auto *card = new PlaylistCard(m_window.get());
    ApiClient::Playlist p = playlist(4, "Locked");
    // A password that is not empty is what makes the lock badge appear.
    p.lockPassword = "secret";
    card->setPlaylist(p);
    card->show();
    QVERIFY(card->lockBadge()->isVisible());
    QCOMPARE(card->cursor().shape(), Qt::PointingHandCursor);

    card->setBusy(true);
    QVERIFY(!card->lockBadge()->isVisible());
    QVERIFY(card->busySpinner()->isVisible());
    QVERIFY(card->busySpinner()->isRunning());
    QCOMPARE(card->cursor().shape(), Qt::WaitCursor);

    // Deleting while busy: leaving busy keeps the lock hidden and the wait cursor.
    card->setDeleting(true);
    card->setBusy(false);
    QVERIFY(!card->lockBadge()->isVisible());
    QCOMPARE(card->cursor().shape(), Qt::WaitCursor);
    QVERIFY(card->deletingOverlay()->isVisible());
    QVERIFY(card->deletingBadge()->isVisible());
    QVERIFY(!card->moreButton()->isEnabled());
    QCOMPARE(card->deletingOverlay()->geometry(), card->content()->geometry());
    const QRect badge = card->deletingBadge()->geometry();
    QCOMPARE(badge.left(), card->content()->geometry().left() + 16);
    // bottom() is one less than top plus height. For a content area from 0 with a height of 200
    // and a badge 22 high, the badge starts at 199 - 22 - 8 = 169.
    QCOMPARE(badge.top(), card->content()->geometry().bottom() - badge.height() - 8);

    card->setDeleting(false);
    QVERIFY(card->lockBadge()->isVisible());
    QVERIFY(!card->deletingOverlay()->isVisible());
    QVERIFY(card->moreButton()->isEnabled());
    QCOMPARE(card->cursor().shape(), Qt::PointingHandCursor);
    // Checked again after both states have ended, so hiding the badge must not have moved it. A
    // content height of 200 gives y = 170.
    QCOMPARE(card->lockBadge()->pos(), QPoint(16, card->content()->height() - 22 - 8));
}

void TestPlaylistCard::deletingCardOpensNoMenu()
{
    auto *card = new PlaylistCard(m_window.get());
    card->setPlaylist(playlist(5, "Five"));
    card->show();
    card->setDeleting(true);
    // The same event is sent twice, first while deleting and then after, so the state of the card
    // is the only difference. sendEvent() does not take ownership, which makes reuse possible.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100), card->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(card, &event);
    QVERIFY(!card->menu() || !card->menu()->isVisible());
    card->setDeleting(false);
    QApplication::sendEvent(card, &event);
    QVERIFY(card->menu() && card->menu()->isVisible());
    // A context menu opens at the pointer, unlike the one from the ellipsis button, which is
    // placed against the button.
    QCOMPARE(card->menu()->pos(), card->mapToGlobal(QPoint(100, 100)));
    card->menu()->close();
}

void TestPlaylistCard::menuSignalsCarryTheCurrentPlaylist()
{
    auto *card = new PlaylistCard(m_window.get());
    card->setPlaylist(playlist(1, "First", "first-id"));
    card->show();
    card->moreButton()->click();
    PlaylistMenu *menu = card->menu();
    QVERIFY(menu && menu->isVisible());
    // The menu sits right-aligned 4 px under the button.
    const QPoint corner = card->moreButton()->mapToGlobal(
        QPoint(card->moreButton()->width(), card->moreButton()->height()));
    // right() is the last column inside the rectangle, so 1 is added to get the edge: a menu 180
    // px wide at x = 100 has right() 279 and its edge at 280.
    QCOMPARE(menu->geometry().right() + 1, corner.x());
    QCOMPARE(menu->y(), corner.y() + 4);
    menu->close();

    card->setPlaylist(playlist(2, "Second", "second-id")); // read when the menu fires
    QSignalSpy edit(card, &PlaylistCard::editRequested);
    QSignalSpy reload(card, &PlaylistCard::reloadCacheRequested);
    QSignalSpy cache(card, &PlaylistCard::deleteCacheRequested);
    QSignalSpy settings(card, &PlaylistCard::deleteSettingsRequested);
    QSignalSpy remove(card, &PlaylistCard::deleteRequested);
    // Each row's click closes the menu, so the button opens it again every time round. The pointer
    // comparison also shows that setPlaylist() did not replace the menu.
    for (QPushButton *row : {menu->editItem(), menu->reloadCacheItem(), menu->deleteCacheItem(),
                             menu->deleteSettingsItem(), menu->deleteItem()}) {
        card->moreButton()->click();
        QCOMPARE(card->menu(), menu); // one menu, made once
        row->click();
    }
    // value(0) gives an empty value when a signal did not fire, so the comparison fails instead of
    // reading past the end of the list. Edit and delete are checked by the id, the other three by
    // the id and the public identifier.
    QCOMPARE(edit.value(0).value(0).toInt(), 2);
    QCOMPARE(reload.value(0), (QVariantList{2, QStringLiteral("second-id")}));
    QCOMPARE(cache.value(0), (QVariantList{2, QStringLiteral("second-id")}));
    QCOMPARE(settings.value(0), (QVariantList{2, QStringLiteral("second-id")}));
    QCOMPARE(remove.value(0).value(0).toInt(), 2);
}

void TestPlaylistCard::menuRowsCloseFirstAndFollowTheLanguage()
{
    PlaylistMenu menu(m_window.get());
    menu.show();
    // Starts as true so that the test also fails if the signal is never emitted. The slot runs
    // during click(), so it records the visibility at the moment of emission.
    bool visibleWhenEmitted = true;
    connect(&menu, &PlaylistMenu::deleteTriggered, this, [&] { visibleWhenEmitted = menu.isVisible(); });
    menu.deleteItem()->click();
    QVERIFY(!visibleWhenEmitted);
    QCOMPARE(qobject_cast<ovui::MenuItemButton *>(menu.deleteItem())->kind(), ovui::MenuItemButton::Danger);
    QStringList texts;
    for (QPushButton *row : {menu.editItem(), menu.reloadCacheItem(), menu.deleteCacheItem(),
                             menu.deleteSettingsItem(), menu.deleteItem()})
        texts << row->text();
    QCOMPARE(texts, (QStringList{"Edit", "Reload cache", "Delete cache", "Delete settings", "Delete"}));
    // The divider sits between "Delete settings" and "Delete".
    const QWidget *divider = menu.findChild<QWidget *>("PopupMenuDivider");
    QVERIFY(divider);
    QVERIFY(divider->y() > menu.deleteSettingsItem()->y() && divider->y() < menu.deleteItem()->y());
}

void TestPlaylistCard::kindBadgeNotesAndInitial()
{
    auto *card = new PlaylistCard(m_window.get());
    QCOMPARE(card->kindBadge()->text(), QStringLiteral("API")); // a fresh card is an API playlist
    ApiClient::Playlist p = playlist(9, "  nova");
    p.apiSupport = false;
    // 80 letters cannot fit into 164 px: even at 5 px each they need 400. The markup and the line
    // break at the end are cut off in the label and matter only for the tool tip.
    p.notes = QString(80, QChar('w')) + "<b>!</b>\nend";
    card->setPlaylist(p);
    card->show();
    QCOMPARE(card->kindBadge()->text(), QStringLiteral("M3U"));
    QCOMPARE(card->kindBadge()->variant(), ovui::Badge::Danger);
    QCOMPARE(card->kindBadge()->toolTip(), QStringLiteral("Opens as a raw M3U playlist"));
    QCOMPARE(card->kindBadge()->pos(), QPoint(8, 22));
    QVERIFY(card->notesLabel()->text().endsWith(QChar(0x2026)));
    QVERIFY(card->notesLabel()->fontMetrics().horizontalAdvance(card->notesLabel()->text()) <= 164);
    // The tool tip shows the full notes as typed, markup and line break included.
    QTextDocument tip;
    // Reads the tool tip as rich text, the way it is displayed. Notes put in without escaping
    // would lose their tags here and no longer equal what was typed.
    tip.setHtml(card->notesLabel()->toolTip());
    QCOMPARE(tip.toPlainText(), p.notes);
    QCOMPARE(card->notesLabel()->tone(), ovui::Text::Muted);
    // The name is shown as typed, never as markup.
    p.name = "<b>Bold</b> & co";
    p.notes.clear();
    card->setPlaylist(p);
    QCOMPARE(card->nameLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(card->notesLabel()->text(), QStringLiteral("Add notes"));
    QCOMPARE(card->notesLabel()->tone(), ovui::Text::Disabled);
    // Without notes there is nothing cut off to show, so the earlier tool tip must be gone as
    // well.
    QCOMPARE(card->notesLabel()->toolTip(), QString());
    // Leading spaces: same letter, colour from the untrimmed name.
    QCOMPARE(PlaylistCard::avatarColorIndex(""), PlaylistCard::avatarColorIndex("?"));
    // The index is the low three bits of the hash, so it runs from 0 to 7: a hash of 29 gives 5.
    // The fixed seed 0 keeps the colour of a name the same from one run to the next.
    QCOMPARE(PlaylistCard::avatarColorIndex("nova"), int(qHash(QStringView(u"nova"), 0) & 7));
    QCOMPARE(PlaylistCard::avatarColorIndex("  nova"), int(qHash(QStringView(u"  nova"), 0) & 7));
}

// A disabled widget gets no mouse events, so the release that would end the press never arrives.
// Disabling therefore has to clear both the press and the hover by itself.
void TestPlaylistCard::disablingReturnsToRest()
{
    auto *card = new PlaylistCard(m_window.get());
    card->setPlaylist(playlist(6, "Six"));
    card->show();
    card->shadowEffect()->setHoverProgress(1.0);
    sendMouse(card, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(120, 200));
    card->setEnabled(false);
    QVERIFY(!card->isPressed());
    QTRY_COMPARE(card->shadowEffect()->hoverProgress(), 0.0);
    QTRY_COMPARE(card->pressProgress(), 0.0);
}

void TestPlaylistCard::shadowsRenderedOncePerSwitch()
{
    QList<PlaylistCard *> cards;
    for (int i = 0; i < 6; ++i)
        cards << new PlaylistCard(m_window.get());
    // Taken after the six cards exist, so shadows rendered while making them are left out. The
    // count is shared by all cards and keeps growing, so only differences from this value mean
    // anything.
    const int before = PlaylistCard::sharedShadowRenders();
    theme::setThemeKey("dark");
    QTRY_COMPARE(theme::palette().key, QStringLiteral("dark"));
    // Lets pending events reach every card before counting, so a late extra render would show up.
    QApplication::processEvents();
    QCOMPARE(PlaylistCard::sharedShadowRenders(), before + 2); // rest and hover, for all six
    // Picks an index that differs from the current one, 4 if it is 3 and otherwise 3, so the
    // accent really changes.
    theme::setAccentIndex(theme::accentIndex() == 3 ? 4 : 3);  // the shadows do not change
    QTRY_COMPARE(theme::palette().key, QStringLiteral("dark"));
    QApplication::processEvents();
    QCOMPARE(PlaylistCard::sharedShadowRenders(), before + 2);
    theme::setThemeKey("light");
    QTRY_COMPARE(theme::palette().key, QStringLiteral("light"));
    // Going back to light renders its two shadows again, which makes four since the start.
    QCOMPARE(PlaylistCard::sharedShadowRenders(), before + 4);
}

void TestPlaylistCard::screenshots_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestPlaylistCard::screenshots()
{
    QFETCH(QString, key);
    theme::setThemeKey(key);
    QTRY_COMPARE(theme::palette().key, key);
    QWidget host;
    host.setObjectName("Host");
    // The selector names the host alone. A bare background rule would be inherited by the cards
    // and paint over their own look.
    host.setStyleSheet(QStringLiteral("QWidget#Host { background: %1; }").arg(theme::palette().background));
    auto *row = new QHBoxLayout(&host);
    row->setContentsMargins(36, 36, 36, 36);
    row->setSpacing(28);
    QVERIFY(ageDatabase("shot-synced", 5 * 60));
    QList<PlaylistCard *> cards;
    // The order is relied on below, where cards are picked by index: 1 is hovered, 2 busy and 4
    // deleting. Rest and locked differ only in their playlist data.
    const QStringList states{"rest", "hovered", "busy", "locked", "deleting"};
    for (const QString &state : states) {
        auto *card = new PlaylistCard(&host);
        ApiClient::Playlist p = playlist(int(cards.size()) + 1, "Sports " + state, "shot-synced");
        p.notes = state == "rest" ? QString() : QStringLiteral("Football, tennis and the evening news");
        // The locked card doubles as the raw M3U one, so both kinds of badge are in the picture.
        p.apiSupport = state != "locked";
        if (state == "locked")
            p.lockPassword = "x";
        card->setPlaylist(p);
        row->addWidget(card);
        cards << card;
    }
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Set directly, since no pointer rests on the card during the test.
    cards[1]->shadowEffect()->setHoverProgress(1.0);
    cards[2]->setBusy(true);
    cards[4]->setDeleting(true);
    QVERIFY(!m_env.saveScreenshot(&host, "playlist-card-states-" + key).isEmpty());
    cards[0]->moreButton()->click();
    QVERIFY(cards[0]->menu()->isVisible());
    // The menu is a window of its own and would not be part of a picture of the host, so it is
    // saved separately.
    QVERIFY(!m_env.saveScreenshot(cards[0]->menu(), "playlist-card-menu-" + key).isEmpty());
    cards[0]->menu()->close();
    theme::setThemeKey("light");
}

// Creates the QApplication that widgets need and runs the private slots. The moc output is
// included below because a class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestPlaylistCard)
#include "tst_playlistcard.moc"

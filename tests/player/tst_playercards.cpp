/*
 * Checks the stacking of the player's child widgets by turning it into one string and comparing
 * that with a literal. A map from widget pointers to short names feeds both the string builder and
 * the reverse lookup that finds the card to show. One test shows a card directly and then calls
 * relayout(); the other opens a card through the player's own calls or signals and reads the order
 * with no relayout in between. The same card can therefore have a different place in the two
 * tables, as the poster and the menu do.
 */
#include "behaviourrig.h"
#include "player/overlays/bufferingoverlay.h"
#include "player/overlays/castoverlay.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/playerendedoverlay.h"
#include "player/overlays/playererroroverlay.h"
#include "player/overlays/playeridlelogo.h"
#include "player/overlays/playernoticeoverlay.h"
#include "player/overlays/playerposteroverlay.h"
#include "player/overlays/playertrackoverlay.h"
#include "player/overlays/resumeoverlay.h"
#include "player/overlays/streaminfooverlay.h"
#include "player/overlays/videosettingsoverlay.h"
#include "player/playeractionmenu.h"
#include "player/playercontrolbar.h"
#include "player/playpauseflash.h"
#include "player/videosurface.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using orvanto::test::BehaviourRig;
using orvanto::test::playRequest;

// The stacking of the player's children: the video at the bottom, the chrome
// over the layers, the cards over the chrome, an open notice on top.
class TestPlayerCards : public orvanto::test::BehaviourTestCase {
    Q_OBJECT

private slots:
    void stackingAfterRelayout_data();
    void stackingAfterRelayout();
    void stackingAfterOpening_data();
    void stackingAfterOpening();
};

namespace {

// The keys are live widget pointers, so the map fits only this player and is built anew for each
// use. Asking for the tracks, settings, info or cast card makes it when it does not exist yet, so
// this call can add children to p.
QHash<const QObject *, QString> namesOf(player::Player *p)
{
    QHash<const QObject *, QString> n;
    const auto add = [&n](const QObject *o, const char *name) {
        // A player configured without casting has no cast card and its accessor gives null; such a
        // name is left out of the map.
        if (o)
            n.insert(o, QString::fromLatin1(name));
    };
    add(p->surface(), "surface");
    add(p->posterOverlay(), "poster");
    add(p->idleLogo(), "idle");
    add(p->skipBackButton(), "back");
    add(p->skipForwardButton(), "forward");
    add(p->actionMenu(), "menu");
    add(p->topChrome(), "top");
    add(p->controlBar(), "bar");
    add(p->bufferingOverlay(), "spinner");
    add(p->playPauseFlash(), "flash");
    add(p->errorOverlay(), "error");
    add(p->noticeOverlay(), "notice");
    add(p->autoNextButton(), "next");
    add(p->trackOverlay(), "tracks");
    add(p->streamInfoOverlay(), "info");
    add(p->castOverlay(), "cast");
    add(p->videoSettingsOverlay(), "settings");
    add(p->resumeOverlay(), "resume");
    add(p->endedOverlay(), "ended");
    add(p->episodePicker(), "episodes");
    add(p->seekTimeLabel(), "seek");
    return n;
}

// The named children bottom to top; a '*' marks the cards and layers shown
// (the chrome and the spinner come and go on timers).
QString stacking(player::Player *p)
{
    // Being listed here drops only the star, not the place in the order: "bar" prints as bar
    // whether shown or hidden, while a shown error card prints as error*.
    static const QStringList timed = {QStringLiteral("surface"), QStringLiteral("back"), QStringLiteral("forward"),
                                      QStringLiteral("top"),     QStringLiteral("bar"),  QStringLiteral("spinner"),
                                      QStringLiteral("flash"),   QStringLiteral("next"), QStringLiteral("seek")};
    // Has to run before the loop below: the lookup can make cards, and a child added while
    // children() is being walked would invalidate the iteration.
    const QHash<const QObject *, QString> names = namesOf(p);
    QStringList order;
    // Qt keeps a widget's children in stacking order, raise() moving one to the end of the list
    // and lower() to the front, so front to back reads bottom to top.
    for (const QObject *child : p->children()) {
        const auto it = names.constFind(child);
        // Children without a name are passed over, so a new unnamed child leaves the expected
        // strings as they are.
        if (it == names.cend())
            continue;
        // The cast holds because every entry in namesOf() is a widget; a plain QObject must not be
        // added there.
        const auto *w = static_cast<const QWidget *>(child);
        // isHidden() reads the widget's own state and not that of its parents, so the star does
        // not depend on the window being on screen.
        order << (w->isHidden() || timed.contains(*it) ? *it : *it + QLatin1Char('*'));
    }
    return order.join(QLatin1Char(' '));
}

// Searches by value, since the map is keyed by pointer; the names are unique, so the first match
// is the only one. An unknown name gives null, which the caller has to check. The const is cast
// away because the caller shows the widget.
QWidget *cardNamed(player::Player *p, const QString &name)
{
    const QHash<const QObject *, QString> names = namesOf(p);
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value() == name)
            return const_cast<QWidget *>(static_cast<const QWidget *>(it.key()));
    return nullptr;
}

} // namespace

// Against the first row, showing a card adds its star and, for three of them, moves it: the notice
// goes to the very top, the menu from below the episodes to just below the top chrome, and the
// poster from above the seek label to just below the back button.
void TestPlayerCards::stackingAfterRelayout_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("expected");
    // An empty card name makes the test skip the show() step, which gives the base order.
    QTest::newRow("no card") << QString()
        << QStringLiteral("surface seek poster idle flash menu episodes next back forward "
                          "top bar spinner error notice tracks info cast settings resume ended");
    QTest::newRow("error") << QStringLiteral("error")
        << QStringLiteral("surface seek poster idle flash menu episodes next back forward "
                          "top bar spinner error* notice tracks info cast settings resume ended");
    QTest::newRow("notice") << QStringLiteral("notice")
        << QStringLiteral("surface seek poster idle flash menu episodes next back forward "
                          "top bar spinner error tracks info cast settings resume ended notice*");
    QTest::newRow("tracks") << QStringLiteral("tracks")
        << QStringLiteral("surface seek poster idle flash menu episodes next back forward "
                          "top bar spinner error notice tracks* info cast settings resume ended");
    QTest::newRow("info") << QStringLiteral("info")
        << QStringLiteral("surface seek poster idle flash menu episodes next back forward "
                          "top bar spinner error notice tracks info* cast settings resume ended");
    QTest::newRow("cast") << QStringLiteral("cast")
        << QStringLiteral("surface seek poster idle flash menu episodes next back forward "
                          "top bar spinner error notice tracks info cast* settings resume ended");
    QTest::newRow("settings") << QStringLiteral("settings")
        << QStringLiteral("surface seek poster idle flash menu episodes next back forward "
                          "top bar spinner error notice tracks info cast settings* resume ended");
    QTest::newRow("resume") << QStringLiteral("resume")
        << QStringLiteral("surface seek poster idle flash menu episodes next back forward "
                          "top bar spinner error notice tracks info cast settings resume* ended");
    QTest::newRow("ended") << QStringLiteral("ended")
        << QStringLiteral("surface seek poster idle flash menu episodes next back forward "
                          "top bar spinner error notice tracks info cast settings resume ended*");
    QTest::newRow("episodes") << QStringLiteral("episodes")
        << QStringLiteral("surface seek poster idle flash menu episodes* next back forward "
                          "top bar spinner error notice tracks info cast settings resume ended");
    QTest::newRow("menu") << QStringLiteral("menu")
        << QStringLiteral("surface seek poster idle flash episodes next back forward menu* "
                          "top bar spinner error notice tracks info cast settings resume ended");
    QTest::newRow("poster") << QStringLiteral("poster")
        << QStringLiteral("surface seek idle flash menu episodes next poster* back forward "
                          "top bar spinner error notice tracks info cast settings resume ended");
}

// One card shown while playing, then a relayout (a resize, a hand-over): the
// order every later relayout gives, whichever card is up.
void TestPlayerCards::stackingAfterRelayout()
{
    QFETCH(QString, card);
    QFETCH(QString, expected);
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://host/movie/1.mkv"), 1)));
    rig.picture();
    QTRY_COMPARE(rig.player->state(), player::Player::Playing);
    if (!card.isEmpty()) {
        QWidget *w = cardNamed(rig.player, card);
        QVERIFY(w);
        // A bare show() leaves out whatever the player does when it opens this card itself, so the
        // order compared below is the work of relayout().
        w->show();
    }
    rig.player->relayout();
    // When no card is named, the late cards may first be made inside stacking(), after the
    // relayout, and must still land in their places.
    QCOMPARE(stacking(rig.player), expected);
}

// With no relayout the open poster stays between the seek label and the idle logo, and the open
// menu lies above everything, the ended card included. The notice alone ends up where a relayout
// would also put it.
void TestPlayerCards::stackingAfterOpening_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    QTest::newRow("notice") << QStringLiteral("notice")
        << QStringLiteral("surface seek poster idle flash menu episodes next back forward "
                          "top bar spinner error tracks info cast settings resume ended notice*");
    QTest::newRow("poster") << QStringLiteral("poster")
        << QStringLiteral("surface seek poster* idle flash menu episodes next back forward "
                          "top bar spinner error notice tracks info cast settings resume ended");
    QTest::newRow("action menu") << QStringLiteral("menu")
        << QStringLiteral("surface seek poster idle flash episodes next back forward "
                          "top bar spinner error notice tracks info cast settings resume ended menu*");
}

// A card opened through the player's own path, before any later relayout.
void TestPlayerCards::stackingAfterOpening()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);
    BehaviourRig rig;
    // The poster is set on a player that has started nothing, so this row returns before the
    // stream is started; the other two need a playing one.
    if (how == QLatin1String("poster")) {
        QImage poster(320, 180, QImage::Format_RGB32);
        poster.fill(Qt::darkCyan);
        rig.player->setPosterImage(poster);
        QCOMPARE(stacking(rig.player), expected);
        return;
    }
    QVERIFY(rig.start(playRequest(QStringLiteral("http://host/movie/1.mkv"), 1)));
    rig.picture();
    QTRY_COMPARE(rig.player->state(), player::Player::Playing);
    // Only "notice" and "menu" get this far, so the else branch stands for the menu, and a new row
    // needs a branch of its own.
    if (how == QLatin1String("notice"))
        rig.player->showNotice(QStringLiteral(":/icons/cast.svg"), QStringLiteral("Title"), QStringLiteral("Body"),
                               Qt::red);
    else
        emit rig.player->controlBar()->settingsClicked();
    QCOMPARE(stacking(rig.player), expected);
}

QTEST_MAIN(TestPlayerCards)
#include "tst_playercards.moc"

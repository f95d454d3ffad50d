#include "overlaystage.h"
#include "ovui/kit/button.h"
#include "ovui/kit/iconbutton.h"
#include "player/overlays/playererroroverlay.h"
#include "player/overlays/playernoticeoverlay.h"
#include "player/overlays/playertimers.h"
#include "support/logcapture.h"
#include "support/shownaswritten.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QTest>

#include <memory>

using orvanto::test::PlayerStandIn;

// The error card and the notice card: the two message cards in the middle of the player.
class TestMessageCards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void widths_data();
    void widths();
    void errorTextsCut_data();
    void errorTextsCut();
    void errorRedactsWhatItShowsAndLogs();
    void errorShowsOutsideTextAsWritten();
    void errorDetailsLinkNeedsTheHook();
    void errorScaleWhileHidden();
    void noticeIdleTimeRestartedByActivity();
    void noticePressNeverReachesThePlayer();
    void noticeGoesByEscapeAndOutsidePress();
    void noticeIconTint();
    void noticeBodyAndScale();
    void keptBackgroundFollowsTheSize();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// The colour of the most opaque pixel of a tinted icon.
QColor iconTint(const QLabel *label)
{
    // ARGB32 is not premultiplied, so the soft edges of the icon do not come out darker than its
    // tint.
    const QImage img = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // Starts fully transparent and gives way to a higher alpha alone: the first of equally opaque
    // pixels wins, and an empty pixmap gives transparent black.
    QColor best(0, 0, 0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).alpha() > best.alpha())
                best = img.pixelColor(x, y);
    return best;
}

// Letters that run a to z and start again, so a text cut at the wrong place or with a part missing
// differs from the expected one, which a single repeated letter would hide.
QString repeated(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s.append(QChar(u'a' + i % 26));
    return s;
}

} // namespace

void TestMessageCards::initTestCase()
{
    m_env.resetSettings();
    theme::initialize();
}

// Runs after a failed test as well, so neither shortened timers nor a hook that captured a local
// of that test reaches the next one.
void TestMessageCards::cleanup()
{
    player::setTimerScaleForTests(1.0);
    player::setShowLogsHook({});
}

// 45 % is cut to whole pixels: 1022 gives 459.9 and so 459. At 622 it gives 279.9, below the
// minimum, so the card takes 280, or 308 at scale 1.1. At 1400 it gives 630, above the maximum of
// 460, or 506 at scale 1.1. Where the area is narrower than the minimum, the area wins: 160 stays
// 160 at both scales, so that floor is not scaled.
void TestMessageCards::widths_data()
{
    QTest::addColumn<bool>("notice");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("width");
    struct Row {
        double scale;
        int available, width;
    };
    // Below 160 counts as 160; 280..460 (times the scale) around 45 %.
    const Row rows[] = {{1.0, 100, 160},  {1.0, 160, 160},  {1.0, 622, 280},  {1.0, 1022, 459},
                        {1.0, 1400, 460}, {1.1, 100, 160},  {1.1, 160, 160},  {1.1, 622, 308},
                        {1.1, 1022, 459}, {1.1, 1400, 506}, {1.0, 700, 315}};
    // Both cards go through the same rows because they must keep the same width rule; the card's
    // name in the row tells which one broke it.
    for (bool notice : {false, true})
        for (const Row &r : rows)
            QTest::addRow("%s at %d, scale %.1f", notice ? "notice" : "error", r.available, r.scale)
                << notice << r.scale << r.available << r.width;
}

void TestMessageCards::widths()
{
    QFETCH(bool, notice);
    QFETCH(double, scale);
    QFETCH(int, available);
    QFETCH(int, width);
    PlayerStandIn player;
    player.show();
    const QSize area(available, 400);
    if (notice) {
        auto *card = new player::PlayerNoticeOverlay(&player);
        // The scale goes in before the fit, since the minimum and maximum widths are multiplied by
        // it.
        card->setUiScale(scale);
        card->fitToArea(area);
        QCOMPARE(card->width(), width);
    } else {
        auto *card = new player::PlayerErrorOverlay(&player);
        card->setUiScale(scale);
        card->fitToArea(area);
        QCOMPARE(card->width(), width);
    }
}

// The limits are 120 characters for the title and 240 for the detail, and a text exactly at its
// limit is still shown whole.
void TestMessageCards::errorTextsCut_data()
{
    QTest::addColumn<int>("titleLength");
    QTest::addColumn<int>("detailLength");
    QTest::addColumn<int>("shownTitle");
    QTest::addColumn<int>("shownDetail");
    QTest::newRow("both at their limit") << 120 << 240 << 120 << 240;
    QTest::newRow("one past") << 121 << 241 << 120 << 240;
    QTest::newRow("far past") << 500 << 2000 << 120 << 240;
    QTest::newRow("short") << 10 << 0 << 10 << 0;
}

void TestMessageCards::errorTextsCut()
{
    QFETCH(int, titleLength);
    QFETCH(int, detailLength);
    QFETCH(int, shownTitle);
    QFETCH(int, shownDetail);
    PlayerStandIn player;
    player.show();
    auto *card = new player::PlayerErrorOverlay(&player);
    const QString title = repeated(titleLength);
    const QString detail = repeated(detailLength);
    card->showError(title, detail);
    QVERIFY(card->isVisible());
    QCOMPARE(card->title().size(), shownTitle);
    QCOMPARE(card->detail().size(), shownDetail);
    // The three dots count towards the limit: a title of 121 letters becomes 117 letters and the
    // dots, 120 in all.
    if (titleLength > 120)
        QCOMPARE(card->title(), title.left(117) + "...");
    else
        QCOMPARE(card->title(), title);
    // The same rule with 237 letters and three dots, 240 in all.
    if (detailLength > 240)
        QCOMPARE(card->detail(), detail.left(237) + "...");
    // Without a detail its label is hidden, so the card keeps no empty line under the title.
    QCOMPARE(card->findChild<QLabel *>("errorDetail")->isVisibleTo(card), detailLength > 0);

    // Clearing hides the card and also drops both texts, so nothing of the old error is left to
    // read from it.
    card->clearError();
    QVERIFY(!card->isVisible());
    QVERIFY(card->title().isEmpty() && card->detail().isEmpty());
}

void TestMessageCards::errorRedactsWhatItShowsAndLogs()
{
    PlayerStandIn player;
    player.show();
    auto *card = new player::PlayerErrorOverlay(&player);
    // Has to exist before showError(), which writes the log line during the call.
    orvanto::test::LogCapture log;
    // The name and password appear in both forms that playlist addresses use: as path segments in
    // the title and as query values in the detail.
    card->showError("Could not play http://panel.test:8080/live/alice/s3cret/12.ts",
                    "VLC could not open http://panel.test/get.php?username=alice&password=s3cret&type=m3u");
    // The host must survive the redaction, so the user can still tell which server failed.
    for (const QString &shown : {card->title(), card->detail()}) {
        QVERIFY2(!shown.contains("s3cret") && !shown.contains("alice"), qPrintable(shown));
        QVERIFY(shown.contains("panel.test"));
    }
    const QStringList lines = log.messages("player");
    // One error gives one line, with title and detail together.
    QCOMPARE(lines.size(), 1);
    // The line keeps the address up to the path segment before the name, which shows that the
    // redaction starts there and does not swallow the whole address.
    QVERIFY(lines.first().startsWith("error title=\"Could not play http://panel.test:8080/live/"));
    QVERIFY(lines.first().contains("\" detail=\"VLC could not open"));
    QVERIFY2(!lines.first().contains("s3cret") && !lines.first().contains("alice"), qPrintable(lines.first()));
    QVERIFY(log.warned("player", "error title="));
}

void TestMessageCards::errorShowsOutsideTextAsWritten()
{
    PlayerStandIn player;
    player.show();
    auto *card = new player::PlayerErrorOverlay(&player);
    // libVLC's detail quotes what the stream sent.
    const QString title = "Could not play <b>News</b>";
    const QString detail = "<img src=\"http://x/p.png\">main: <a href=\"x\">open</a> failed";
    // The address in this detail carries no name or password, so redaction leaves the text alone
    // and the comparisons at the end can ask for the exact input.
    card->showError(title, detail);
    for (const char *name : {"errorTitle", "errorDetail"}) {
        auto *label = card->findChild<QLabel *>(name);
        QVERIFY2(label, name);
        // shownText() works out what a label displays from its text and format. The two are equal
        // only if the tags are displayed as characters; taken as rich text, they would vanish from
        // the result.
        QCOMPARE(orvanto::test::shownText(label->text(), label->textFormat()), label->text());
    }
    QCOMPARE(card->title(), title);
    QCOMPARE(card->detail(), detail);
}

void TestMessageCards::errorDetailsLinkNeedsTheHook()
{
    PlayerStandIn player;
    player.show();
    auto *card = new player::PlayerErrorOverlay(&player);
    auto *link = card->findChild<ovui::Link *>("errorDetailsLink");
    QVERIFY(link);
    QCOMPARE(link->text(), QString("Details"));
    // Neither the link nor the card takes the focus, so the keys stay with the player while an
    // error is up.
    QCOMPARE(link->focusPolicy(), Qt::NoFocus);
    // No hook is set and no detail given yet, so both the link and the detail label stay hidden.
    card->showError("Stream did not start", QString());
    QVERIFY(!link->isVisibleTo(card));
    QVERIFY(!card->findChild<QLabel *>("errorDetail")->isVisibleTo(card));

    int opened = 0;
    // The hook holds a reference to a local variable, which is valid until the test returns;
    // cleanup() replaces the hook right after that.
    player::setShowLogsHook([&opened] { ++opened; });
    card->showError("Stream did not start", "Timed out waiting for the stream");
    QVERIFY(link->isVisibleTo(card));
    link->click();
    QCOMPARE(opened, 1);
    // Not an overlay card: Escape and outside presses leave it.
    QTest::keyClick(&player, Qt::Key_Escape);
    QTest::mousePress(&player, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(card->isVisible());
    QCOMPARE(card->focusPolicy(), Qt::NoFocus);
}

// A scale set on a hidden card is kept and applied by the next show; on a visible card it takes
// effect within the call. Sizes are rounded to whole pixels: 36 times 1.1 is 39.6 and gives 40.
void TestMessageCards::errorScaleWhileHidden()
{
    PlayerStandIn player;
    player.show();
    auto *card = new player::PlayerErrorOverlay(&player);
    auto *icon = card->findChild<QLabel *>("errorIcon");
    QCOMPARE(icon->size(), QSize(36, 36));
    card->setUiScale(1.1); // hidden: at the next show
    QCOMPARE(icon->size(), QSize(36, 36));
    card->showError("Could not play stream", "x");
    QCOMPARE(icon->size(), QSize(40, 40));
    QCOMPARE(card->findChild<QLabel *>("errorTitle")->font().pixelSize(), 17); // 16.5
    card->setUiScale(1.0); // visible: at once
    QCOMPARE(icon->size(), QSize(36, 36));
    QCOMPARE(card->findChild<QLabel *>("errorTitle")->font().pixelSize(), 15);
}

void TestMessageCards::noticeIdleTimeRestartedByActivity()
{
    // Set before the notice is shown, so that its idle timer already starts with the shortened
    // interval.
    player::setTimerScaleForTests(0.05); // 10 s become 500 ms
    PlayerStandIn player;
    auto *notice = new player::PlayerNoticeOverlay(&player);
    // Placed by hand, so the test knows which points of the player lie over the card: its centre
    // does, and (20, 20) does not.
    notice->setGeometry(300, 200, 320, 160);
    player.show();
    notice->showNotice(":/icons/cast.svg", "Casting is off", "Turn it on in settings.", QColor());
    QVERIFY(notice->hasFocus() || !QApplication::focusWindow()); // offscreen may have no focus window
    const QTimer &idle = notice->idleTimer();
    QVERIFY(idle.isActive());
    QCOMPARE(idle.interval(), 500);

    // Time passes; a move over the card (seen on the player) starts the 10 s again.
    QTRY_VERIFY(idle.remainingTime() < 350);
    const QPoint inside = notice->geometry().center();
    // Sent straight to the player, without moving the real pointer, so the outcome does not depend
    // on where the pointer is or on the platform delivering a move.
    QMouseEvent move(QEvent::MouseMove, inside, player.mapToGlobal(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&player, &move);
    // The wait above let at least 150 of the 500 ms pass. A value over 400 can therefore only come
    // from a restart, and it leaves 100 ms for a slow machine.
    QVERIFY(idle.remainingTime() > 400);
    // A move elsewhere on the player does not.
    QTRY_VERIFY(idle.remainingTime() < 350);
    const QPoint outside(20, 20);
    QMouseEvent away(QEvent::MouseMove, outside, player.mapToGlobal(outside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&player, &away);
    // With no restart the remaining time can only have fallen further since the wait.
    QVERIFY(idle.remainingTime() < 350);

    QTRY_VERIFY(!notice->isVisible());
    // Hiding by timeout also empties the texts and stops the timer, so nothing fires for a notice
    // that is gone.
    QVERIFY(notice->title().isEmpty() && notice->body().isEmpty());
    QVERIFY(!idle.isActive());
}

void TestMessageCards::noticePressNeverReachesThePlayer()
{
    player::setTimerScaleForTests(0.05);
    PlayerStandIn player;
    auto *notice = new player::PlayerNoticeOverlay(&player);
    notice->setGeometry(300, 200, 320, 160);
    player.show();
    notice->showNotice(":/icons/cast.svg", "Cast timed out", QString(), QColor());
    QTRY_VERIFY(notice->idleTimer().remainingTime() < 350);
    // The point is in the card's own coordinates, on its surface and away from the close button at
    // the top right.
    QTest::mousePress(notice, Qt::LeftButton, {}, QPoint(40, 120));
    // Qt passes a mouse press that a widget ignores on to its parent, so the card has to accept it
    // or the player would count one here.
    QCOMPARE(player.presses, 0); // no pause toggle behind it
    QVERIFY(notice->isVisible());
    // A press on the card restarts the idle time, as a move over it does.
    QVERIFY(notice->idleTimer().remainingTime() > 400);
}

void TestMessageCards::noticeGoesByEscapeAndOutsidePress()
{
    PlayerStandIn player;
    auto *notice = new player::PlayerNoticeOverlay(&player);
    notice->setGeometry(300, 200, 320, 160);
    player.show();

    notice->showNotice(":/icons/cast.svg", "One", "Body", QColor());
    // The key goes to the player, yet the notice takes it and the player's own count stays at 0.
    // An outside press, further down, closes the notice and is counted by the player too.
    QTest::keyClick(&player, Qt::Key_Escape);
    QVERIFY(!notice->isVisible());
    QCOMPARE(player.escapes, 0);
    QVERIFY(notice->title().isEmpty());

    notice->showNotice(":/icons/cast.svg", "Two", "Body", QColor());
    QTest::mousePress(&player, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!notice->isVisible());
    QCOMPARE(player.presses, 1); // the player handles the press as well

    notice->showNotice(":/icons/cast.svg", "Three", "Body", QColor());
    auto *close = notice->findChild<ovui::IconButton *>("noticeClose");
    // The button is 24 pixels wide and sits 10 from the top and right edges: on a card 320 wide
    // its left edge is at 286.
    QCOMPARE(close->geometry().topLeft(), QPoint(notice->width() - 24 - 10, 10));
    close->click();
    QVERIFY(!notice->isVisible());
}

void TestMessageCards::noticeIconTint()
{
    PlayerStandIn player;
    auto *notice = new player::PlayerNoticeOverlay(&player);
    player.show();
    auto *icon = notice->findChild<QLabel *>("noticeIcon");

    // An explicit colour is used for the tint as given; QColor::name() writes it in lower case,
    // hence the spelling below.
    notice->showNotice(":/icons/circle-alert.svg", "Red", QString(), QColor("#FB7185"));
    QCOMPARE(iconTint(icon).name(), QString("#fb7185"));

    // No colour: the theme's info colour, which differs between light and dark.
    theme::setThemeKey("light");
    notice->showNotice(":/icons/circle-alert.svg", "Info", QString(), QColor());
    // Kept to show after the switch that the tint really changed, and does not merely equal a
    // colour both themes share.
    const QColor light = iconTint(icon);
    QCOMPARE(light.name(), theme::parseColor(theme::palette().infoText).name());
    theme::setThemeKey("dark");
    // The notice is not shown again here: the visible icon has to follow the theme by itself,
    // which may take a turn of the event loop.
    QTRY_COMPARE(iconTint(icon).name(), theme::parseColor(theme::palette().infoText).name());
    QVERIFY(iconTint(icon).name() != light.name());
    theme::setThemeKey("light");

    // An empty path keeps the icon shown.
    const qint64 before = icon->pixmap().cacheKey();
    notice->showNotice(QString(), "Same icon", QString(), QColor());
    // A new or repainted pixmap gets another cache key, so an equal key means that the old pixmap
    // is still in place.
    QCOMPARE(icon->pixmap().cacheKey(), before);
}

void TestMessageCards::noticeBodyAndScale()
{
    PlayerStandIn player;
    auto *notice = new player::PlayerNoticeOverlay(&player);
    player.show();
    // Fixes the width for both showings, so the difference in height comes from the body text and
    // not from other line breaks.
    notice->fitToArea(QSize(1000, 600));
    notice->showNotice(":/icons/cast.svg", "With a body", "A line of body text under the title.", QColor());
    const int withBody = notice->height();
    notice->showNotice(":/icons/cast.svg", "Without", QString(), QColor());
    QVERIFY(!notice->findChild<QLabel *>("noticeBody")->isVisibleTo(notice));
    QVERIFY(notice->height() < withBody);

    // The card is visible, so the scale applies at once: the icon goes from 36 to 39.6, rounded to
    // 40, and the close button from 24 to 26.4, rounded to 26.
    notice->setUiScale(1.1);
    QCOMPARE(notice->findChild<QLabel *>("noticeIcon")->size(), QSize(40, 40));
    auto *close = notice->findChild<ovui::IconButton *>("noticeClose");
    QCOMPARE(close->width(), 26);
    // QRect::right() is the last pixel inside, hence the extra 1. The margin stays 10 pixels at
    // scale 1.1.
    QCOMPARE(close->geometry().right(), notice->width() - 10 - 1);
}

void TestMessageCards::keptBackgroundFollowsTheSize()
{
    PlayerStandIn player;
    player.show();
    auto *error = new player::PlayerErrorOverlay(&player);
    auto *notice = new player::PlayerNoticeOverlay(&player);
    error->showError("Could not play stream", "x");
    notice->showNotice(":/icons/cast.svg", "Title", QString(), QColor());
    for (QWidget *card : {static_cast<QWidget *>(error), static_cast<QWidget *>(notice)}) {
        // The two areas give widths of 280 and 460. A background still kept from the narrower size
        // would leave the right edge of the wider card without its ring.
        for (int available : {600, 1200}) {
            if (card == error)
                error->fitToArea(QSize(available, 400));
            else
                notice->fitToArea(QSize(available, 400));
            const QImage img = orvanto::test::renderWidget(card);
            const int midY = img.height() / 2;
            // Fill in the middle, the light ring at the right edge, nothing past the corner.
            QCOMPARE(img.pixelColor(img.width() / 2, 2).alpha() >= 200, true);
            const QColor edge = img.pixelColor(img.width() - 2, midY);
            // The ring is told from the dark fill by its red part; on failure the message gives
            // the width of the card.
            QVERIFY2(edge.alpha() > 150 && edge.red() > 40, qPrintable(QString::number(card->width())));
            QCOMPARE(img.pixelColor(img.width() - 1, 0).alpha(), 0);
        }
    }
}

QTEST_MAIN(TestMessageCards)
#include "tst_messagecards.moc"

// The result chips of the list screens, painted by a list: placeholders and
// pictures, relative times, eliding, the trailing mark and where a click
// counts, a handler that replaces the rows, tool tips and painted names as
// written, what a screen reader is told, and re-colouring on theme changes.
#include "ovui/browse/resultchipdelegate.h"
#include "ovui/browse/resultlist.h"
#include "ovui/browse/resultlistmodel.h"
#include "ovui/kit/text.h"
#include "player/playertimers.h"
#include "storage/records.h"
#include "support/httptestserver.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using ovui::ResultChipDelegate;
using ovui::ResultList;
using ovui::ResultListModel;

namespace {

// Builds a row with just the fields these tests vary. No picture address is set, so such a row
// draws its placeholder until a test fills iconUrl in.
storage::ContentRow row(const QString &type, const QString &name = u"Ocean News"_s, const QString &category = {})
{
    storage::ContentRow r;
    r.type = type;
    r.name = name;
    r.categoryName = category;
    // The same id goes into each row, so two rows differ only in type, name and category and a
    // differing drawing cannot come from the id.
    r.xtreamId = 7;
    return r;
}

// Counts pixels with any alpha at all, so even a faint antialiased edge is found. QRect's right()
// and bottom() are inclusive, hence the <=: an area 12 px wide from x 0 covers columns 0 to 11.
// The area is in device pixels and must lie inside the image.
int opaquePixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    return n;
}

// Makes a single-colour PNG in memory to serve as a picture. The buffer writes straight into
// bytes, which is declared first and so outlives it.
QByteArray png(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Noon on 15 July of the year in local time: far from any year boundary.
qint64 midYear(int year) { return QDateTime(QDate(year, 7, 15), QTime(12, 0)).toMSecsSinceEpoch(); }

// Looks the index up afresh on each call. A QModelIndex should not be kept across a change of
// rows, so tests ask again instead of storing one.
QModelIndex at(const ResultList &list, int r) { return list.rows()->index(r); }

} // namespace

// Qt Test finds the private slots by name: a function ending in _data fills the table for the slot
// of the same name without that ending, and both must be renamed together. init() and cleanup()
// run around each table row, so every row starts with a new window and no list left from the one
// before.
class TestResultChip : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placeholderPerKind_data();
    void placeholderPerKind();
    void pictureReplacesPlaceholder_data();
    void pictureReplacesPlaceholder();
    void relativeTime_data();
    void relativeTime();
    void titleElidesEarlierWithATime();
    void trailingIcon_data();
    void trailingIcon();
    void pressAndReleaseAreas_data();
    void pressAndReleaseAreas();
    void handlerMayReplaceTheRows();
    void namesArePlainText();
    void screenReaderNames();
    void themeChangeRecolours();

private:
    // A shown list 300 px wide inside its gutter, tall enough for its rows.
    ResultList *shownList(const QList<storage::ContentRow> &rows);
    QImage thumb(const ResultList &list, int r, bool *placeholder = nullptr) const;

    // Declared before the window, so it is destroyed after it.
    orvanto::test::WidgetTestEnv m_env;
    std::unique_ptr<QWidget> m_window;
};

void TestResultChip::init()
{
    m_env.resetSettings();
    // The order matters: the theme key goes in after the settings are reset and before the theme
    // starts, so that a test begins in the light theme.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    m_window = std::make_unique<QWidget>();
    // 312 px is the 300 px card plus a 12 px gutter. The fixed card positions in the tests below
    // rest on this width.
    m_window->resize(312, 300);
}

void TestResultChip::cleanup()
{
    // The window takes its child list with it, and goes first so that no list is left to react
    // when the clock and the theme are put back. This also runs after a failed check, which leaves
    // the test function early.
    m_window.reset();
    player::setClockForTests({});
    theme::setThemeKey("light");
}

// The window owns the list, so callers must not delete it and may use it only until cleanup().
// QVERIFY returns without a value and does not fit a function with a result, so a window that
// never gets exposed is reported as null and each caller checks for that.
ResultList *TestResultChip::shownList(const QList<storage::ContentRow> &rows)
{
    auto *list = new ResultList(m_window.get());
    list->setGeometry(0, 0, 312, 300);
    list->setRows(rows);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return list;
}

// Asks the delegate for the thumbnail directly, without painting the list, so it also works for a
// list that was never shown. At a ratio of 1.0 the image pixels are the same as the layout's
// pixels. The flag, when given, tells whether a placeholder was drawn instead of a picture.
QImage TestResultChip::thumb(const ResultList &list, int r, bool *placeholder) const
{
    return list.chips()->thumbnail(at(list, r), 1.0, placeholder).toImage();
}

void TestResultChip::placeholderPerKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sameAs"); // a kind that draws the same icon, or empty
    QTest::addColumn<QString>("differsFrom");
    QTest::newRow("live: television") << "live" << "" << "movie";
    QTest::newRow("movie: film") << "movie" << "" << "series";
    QTest::newRow("episode like series") << "episode" << "series" << "live";
    QTest::newRow("unknown type: image-off") << "radio" << "" << "live";
    QTest::newRow("empty type like unknown") << "" << "radio" << "movie";
}

void TestResultChip::placeholderPerKind()
{
    // Row 0 is the kind under test, row 1 must draw the same image and row 2 a different one. With
    // sameAs empty, row 1 repeats the kind itself, which only shows that the drawing is
    // repeatable.
    QFETCH(QString, kind);
    QFETCH(QString, sameAs);
    QFETCH(QString, differsFrom);
    ResultList list;
    list.setRows({row(kind), row(sameAs.isEmpty() ? kind : sameAs), row(differsFrom)});
    bool placeholder = false;
    const QImage image = thumb(list, 0, &placeholder);
    QVERIFY(placeholder);
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(48, 48));
    // The 22 px icon sits at (13, 13); nothing is drawn around it.
    const qreal dpr = image.devicePixelRatio();
    QVERIFY(opaquePixels(image, QRect(QPoint(13, 13) * dpr, QSize(22, 22) * dpr)) > 0);
    // The icon covers columns 13 to 34, as (48 - 22) / 2 is 13. The strips checked here are
    // columns 0 to 11 and 36 to 47, leaving a column free on either side for a soft edge.
    QCOMPARE(opaquePixels(image, QRect(0, 0, int(12 * dpr), image.height())), 0);
    QCOMPARE(opaquePixels(image, QRect(int(36 * dpr), 0, int(12 * dpr), image.height())), 0);
    QCOMPARE(thumb(list, 1), image);
    QVERIFY(thumb(list, 2) != image);
}

void TestResultChip::pictureReplacesPlaceholder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("opaque");
    QTest::addColumn<QPoint>("clear");
    // A logo fits into 36 px in the middle, the circle clipping its corners.
    QTest::newRow("logo inside 36 px") << "live" << QSize(100, 100) << QPoint(24, 24) << QPoint(24, 4);
    // The logo covers 6 to 41 both ways. (8, 24) is inside it at mid-height, while (6, 6) is its
    // corner pixel, about 25 px from the centre and so outside even a circle as wide as the 48 px
    // thumbnail.
    QTest::newRow("logo corners clipped by the circle") << "live" << QSize(100, 100) << QPoint(8, 24) << QPoint(6, 6);
    // A tall poster fills the height, centred, corners rounded by 4 px.
    QTest::newRow("poster fitted") << "movie" << QSize(100, 150) << QPoint(24, 2) << QPoint(6, 24);
    // A square poster fills all 48 px, so only the rounding can clear (0, 0). In the row above,
    // 100 x 150 shrinks to 32 x 48 and covers columns 8 to 39, which leaves (6, 24) empty.
    QTest::newRow("poster rounded corner") << "series" << QSize(100, 100) << QPoint(24, 1) << QPoint(0, 0);
}

void TestResultChip::pictureReplacesPlaceholder()
{
    QFETCH(QString, kind);
    QFETCH(QSize, picture);
    QFETCH(QPoint, opaque);
    QFETCH(QPoint, clear);
    orvanto::test::HttpTestServer server;
    QVERIFY(server.start());
    orvanto::test::HttpResponse answer;
    answer.headers = {{"Content-Type", "image/png"}};
    answer.body = png(picture, Qt::red);
    // The prefix match lets this one route answer whatever query follows /p.png, and the query is
    // what makes the addresses differ.
    server.addRoute("GET", u"/p.png"_s, answer, orvanto::test::HttpMatch::Prefix);
    storage::ContentRow r = row(kind);
    // A fresh address per row: the image cache keeps what it loaded.
    r.iconUrl = server.url(u"/p.png?%1-%2"_s.arg(kind).arg(QTest::currentDataTag())).toString();
    ResultList *list = shownList({r});
    QVERIFY(list);
    const auto showsPicture = [&] {
        // Starts as true so that a call which leaves the flag alone counts as no picture yet.
        bool placeholder = true;
        (void)thumb(*list, 0, &placeholder);
        return !placeholder;
    };
    // The picture arrives through the event loop, so the check is repeated until it shows or the
    // time runs out. A plain QVERIFY here would look before the answer could come in.
    QTRY_VERIFY(showsPicture());
    // Once the picture is there, its address must no longer be listed as being fetched.
    QVERIFY(!list->chips()->isRequested(r.iconUrl));
    const QImage image = thumb(*list, 0);
    QVERIFY(image.pixelColor(opaque).red() > 200);
    QVERIFY(image.pixelColor(clear).alpha() < 64); // antialiased edges aside
}

void TestResultChip::relativeTime_data()
{
    QTest::addColumn<qint64>("agoSecs");
    QTest::addColumn<QString>("text");
    // The ages come in pairs on either side of a change of unit, and a unit is cut off, not
    // rounded: 3599 s is 59 whole minutes and 86399 s is 23 whole hours. A text starting with
    // "date " is a date format to fill in, not the literal result.
    QTest::newRow("59 s") << qint64(59) << "just now";
    QTest::newRow("60 s") << qint64(60) << "1m";
    QTest::newRow("3599 s") << qint64(3599) << "59m";
    QTest::newRow("3600 s") << qint64(3600) << "1h";
    QTest::newRow("86399 s") << qint64(86399) << "23h";
    QTest::newRow("86400 s") << qint64(86400) << "1d";
    QTest::newRow("604799 s") << qint64(604799) << "6d";
    QTest::newRow("604800 s: the day, this year") << qint64(604800) << "date d MMM";
    // 200 days before 15 July 2026 is 27 December 2025, so the year has to appear. The row above
    // gives 8 July 2026 and the row below 18 July 2026, both without a year.
    QTest::newRow("last year carries the year") << qint64(200 * 86400) << "date d MMM yyyy";
    QTest::newRow("in the future: day and month") << qint64(-3 * 86400) << "date d MMM";
}

void TestResultChip::relativeTime()
{
    QFETCH(qint64, agoSecs);
    QFETCH(QString, text);
    const qint64 now = midYear(2026);
    // The clock stands still, so the age the model works out is exactly agoSecs however long the
    // test takes.
    player::setClockForTests([now] { return now; });
    const qint64 then = now - agoSecs * 1000;
    QString expected = text;
    // mid(5) drops "date " and leaves the format, such as "d MMM". The month name comes from the
    // default locale, so the expected text is built here and not written into the table.
    if (text.startsWith(u"date "_s))
        expected = QLocale().toString(QDateTime::fromMSecsSinceEpoch(then).date(), text.mid(5));
    storage::ContentRow played = row(u"movie"_s);
    played.addedAt = then;
    storage::ContentRow never = played;
    // A time of 0 means no time is known: it must give an empty text, not a date in 1970.
    never.addedAt = 0;
    ResultListModel model;
    model.setRows({played, never}, {}, true);
    QCOMPARE(model.index(0).data(ResultListModel::TimeTextRole).toString(), expected);
    QCOMPARE(model.index(1).data(ResultListModel::TimeTextRole).toString(), QString());
    // Without times the same rows show none.
    model.setRows({played});
    QCOMPARE(model.index(0).data(ResultListModel::TimeTextRole).toString(), QString());
}

void TestResultChip::titleElidesEarlierWithATime()
{
    const QString name = u"The Very Long Title Of A Documentary About The Ocean Floor"_s;
    player::setClockForTests([] { return midYear(2026); });
    storage::ContentRow played = row(u"movie"_s, name);
    played.addedAt = midYear(2026) - 20 * 86400 * 1000LL; // a date, wider than the 26 px reserve
    ResultList plain;
    plain.setRows({row(u"movie"_s, name)});
    ResultList timed;
    timed.setRows({played}, {}, true);
    const QString plainTitle = plain.chips()->shownTitle(at(plain, 0), 300);
    QVERIFY(plainTitle.endsWith(QChar(0x2026)));
    // Only the lengths are compared, since where the cut falls depends on the font of the machine.
    QVERIFY(timed.chips()->shownTitle(at(timed, 0), 300).size() < plainTitle.size());
    QCOMPARE(plain.chips()->toolTipAt(at(plain, 0), QRect(0, 0, 300, 70), QPoint(100, 20)), name);
    // A narrow chip keeps at least 20 px of text.
    const QString narrow = plain.chips()->shownTitle(at(plain, 0), 60);
    QVERIFY(!narrow.isEmpty());
    // At 60 px the 48 px thumbnail alone would leave 12 px, less than the minimum, so the title is
    // cut to fit 20 px instead of vanishing.
    QVERIFY(QFontMetrics(ovui::Text::fontFor(ovui::Text::BodyStrong)).horizontalAdvance(narrow) <= 20);
}

void TestResultChip::trailingIcon_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("favorite");
    // The icon expected with the pointer elsewhere and with it on the card. An empty name means
    // that no icon is drawn.
    QTest::addColumn<QString>("resting");
    QTest::addColumn<QString>("hovered");
    QTest::newRow("cross only while hovered") << int(ResultChipDelegate::RemoveAction) << false << "" << "remove";
    QTest::newRow("outline heart only while hovered")
        << int(ResultChipDelegate::FavoriteAction) << false << "" << "favorite-outline";
    QTest::newRow("filled heart always") << int(ResultChipDelegate::FavoriteAction) << true << "favorite"
                                         << "favorite";
    QTest::newRow("cross wins over the heart") << int(ResultChipDelegate::RemoveAction) << true << "favorite"
                                               << "remove";
    QTest::newRow("nothing without an action") << int(ResultChipDelegate::NoAction) << false << "" << "";
}

void TestResultChip::trailingIcon()
{
    QFETCH(int, action);
    QFETCH(bool, favorite);
    QFETCH(QString, resting);
    QFETCH(QString, hovered);
    ResultList *list = shownList({row(u"live"_s), row(u"live"_s, u"Second"_s)});
    QVERIFY(list);
    list->setAction(ResultChipDelegate::Action(action), [](int, const storage::ContentRow &) {});
    list->rows()->setFavorite(0, favorite);
    const auto icon = [&] { return list->chips()->trailingIcon(at(*list, 0)); };
    QTest::mouseMove(list->viewport(), QPoint(40, 250)); // below the cards, wherever the pointer was
    QCOMPARE(icon(), resting);
    QTest::mouseMove(list->viewport(), QPoint(40, 20));
    // The cards are 64 px high and start 70 px apart: y 20 is on card 0, 67 in the gap, 90 on card
    // 1 and 250 below both.
    QCOMPARE(list->hoveredRow(), 0);
    QCOMPARE(icon(), hovered);
    QCOMPARE(list->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // The gap between two cards and the next card are not this card.
    QTest::mouseMove(list->viewport(), QPoint(40, 67));
    QCOMPARE(list->hoveredRow(), -1);
    QCOMPARE(icon(), resting);
    QCOMPARE(list->viewport()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(list->viewport(), QPoint(40, 90));
    QCOMPARE(list->hoveredRow(), 1);
    // The pointer is on card 1 here, so card 0 must be back to its resting icon: hovering counts
    // for one row, not for the whole list.
    QCOMPARE(icon(), resting);
    QTest::mouseMove(list->viewport(), QPoint(40, 20));
    // Leaving the viewport sends no further mouse move, so the hover has to be cleared by the
    // leave event itself. sendEvent delivers it at once, and the event can live on the stack.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(list->viewport(), &leave);
    QCOMPARE(list->hoveredRow(), -1);
    QCOMPARE(icon(), resting);
}

void TestResultChip::pressAndReleaseAreas_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("press");   // action, body
    QTest::addColumn<QString>("release"); // action, body, next card, outside
    // How often each handler must run for one press and release. A click counts only when both
    // ends fall in the same part of the same card.
    QTest::addColumn<int>("activated");
    QTest::addColumn<int>("actions");
    const int remove = ResultChipDelegate::RemoveAction;
    const int favorite = ResultChipDelegate::FavoriteAction;
    QTest::newRow("action area both ways: action only") << remove << "action" << "action" << 0 << 1;
    QTest::newRow("heart area both ways: action only") << favorite << "action" << "action" << 0 << 1;
    QTest::newRow("body click activates") << remove << "body" << "body" << 1 << 0;
    QTest::newRow("released outside: nothing") << remove << "body" << "outside" << 0 << 0;
    QTest::newRow("released on the next card: nothing") << remove << "body" << "next card" << 0 << 0;
    QTest::newRow("pressed in action, released on body: nothing") << remove << "action" << "body" << 0 << 0;
    QTest::newRow("no action: the corner is body") << int(ResultChipDelegate::NoAction) << "action" << "action" << 1
                                                  << 0;
}

void TestResultChip::pressAndReleaseAreas()
{
    QFETCH(int, action);
    QFETCH(QString, press);
    QFETCH(QString, release);
    QFETCH(int, activated);
    QFETCH(int, actions);
    ResultList *list = shownList({row(u"movie"_s), row(u"movie"_s, u"Second"_s)});
    QVERIFY(list);
    QList<int> activations;
    QList<int> actionCalls;
    list->setActivationHandler([&](int r, const storage::ContentRow &) { activations << r; });
    // Without an action setAction is not called at all, so this row tests the list as it is when
    // first made.
    if (action != ResultChipDelegate::NoAction)
        list->setAction(ResultChipDelegate::Action(action), [&](int r, const storage::ContentRow &) { actionCalls << r; });
    const QPoint corner = list->actionArea(0).center();
    QCOMPARE(list->chipRect(0), QRect(0, 0, 300, 64));
    // The area is the 16 px icon at (272, 24) with 8 px added on each side, which gives x 264 to
    // 295 and y 16 to 47.
    QCOMPARE(list->actionArea(0), QRect(300 - 36, (64 - 16) / 2 - 8, 32, 32));
    const auto where = [&](const QString &name) {
        if (name == u"action"_s)
            return corner;
        if (name == u"body"_s)
            return QPoint(60, 32);
        if (name == u"next card"_s)
            return QPoint(60, 70 + 32);
        return QPoint(60, 250);
    };
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, where(press));
    // Only a press on the body marks the card as pressed. One on the action area gives -1, unless
    // there is no action and the corner belongs to the body.
    QCOMPARE(list->chips()->pressedRow(), press == u"body"_s || action == ResultChipDelegate::NoAction ? 0 : -1);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, where(release));
    QCOMPARE(list->chips()->pressedRow(), -1);
    // The parentheses matter: QList<int>(1, 0) is one entry of value 0, so this checks both the
    // number of calls and that they were for row 0. With braces it would be the two entries 1 and
    // 0.
    QCOMPARE(activations, QList<int>(activated, 0));
    QCOMPARE(actionCalls, QList<int>(actions, 0));
    // Other buttons never act.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, where(u"body"_s));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, corner);
    QCOMPARE(activations.size(), activated);
    QCOMPARE(actionCalls.size(), actions);
}

// The screens rebuild their columns from an action: the rows change under
// the click that asked for it, and the next click reaches the new ones.
void TestResultChip::handlerMayReplaceTheRows()
{
    ResultList *list = shownList({row(u"live"_s), row(u"live"_s, u"Second"_s)});
    QVERIFY(list);
    QStringList activated;
    list->setAction(ResultChipDelegate::RemoveAction, [list](int r, const storage::ContentRow &) {
        // Works on a copy of the rows, then hands the list the shorter copy while the list is
        // still dealing with the click.
        QList<storage::ContentRow> rest = list->rows()->rows();
        rest.removeAt(r);
        list->setRows(rest);
    });
    list->setActivationHandler([&](int, const storage::ContentRow &r) {
        // The name is copied before the rows are cleared, so the handler does not need its row
        // reference to outlive them.
        activated << r.name;
        list->setRows({});
    });
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->actionArea(0).center());
    QCOMPARE(list->count(), 1);
    // The same spot now holds "Second", which moved up when row 0 was removed. The third click
    // lands on an empty list and must call nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(60, 32));
    QCOMPARE(activated, QStringList{u"Second"_s});
    QCOMPARE(list->count(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(60, 32));
    QCOMPARE(activated.size(), 1);
}

void TestResultChip::namesArePlainText()
{
    const QString name = u"<b>Bold</b> &amp; <img src=x>"_s;
    ResultList list;
    // The three rows cover a name and a category with markup, a name with a bare ampersand, and a
    // category of spaces only. At 600 px nothing is elided, so the shown texts can be compared
    // whole.
    list.setRows({row(u"live"_s, name, u"<i>Cat</i>"_s), row(u"live"_s, u"Tom & Jerry"_s),
                  row(u"live"_s, u"X"_s, u"   "_s)});
    const ResultChipDelegate &chips = *list.chips();
    // What is painted is the name as written (drawText never reads markup).
    QCOMPARE(chips.shownTitle(at(list, 0), 600), name);
    QCOMPARE(chips.shownSubtitle(at(list, 0), 600), u"<i>Cat</i>"_s);
    // Tooltips are rich text when they look like it: the name arrives escaped.
    const QRect item(0, 0, 300, 70);
    QCOMPARE(chips.toolTipAt(at(list, 0), item, QPoint(100, 18)),
             u"<p>&lt;b&gt;Bold&lt;/b&gt; &amp;amp; &lt;img src=x&gt;</p>"_s);
    // With two lines the height picks the tip: y 18 is on the title and y 40 on the category. In
    // the last row, which has no second line, y 40 still belongs to the title.
    QCOMPARE(chips.toolTipAt(at(list, 0), item, QPoint(100, 40)), u"<p>&lt;i&gt;Cat&lt;/i&gt;</p>"_s);
    // This name does not look like rich text, so it goes out unchanged. Escaping it as well would
    // show "&amp;" to the user.
    QCOMPARE(chips.toolTipAt(at(list, 1), item, QPoint(100, 32)), u"Tom & Jerry"_s);
    // A blank category has no line of its own; the gap under a card has no tip.
    QCOMPARE(chips.shownSubtitle(at(list, 2), 600), QString());
    QCOMPARE(chips.toolTipAt(at(list, 2), item, QPoint(100, 40)), u"X"_s);
    QCOMPARE(chips.toolTipAt(at(list, 2), item, QPoint(100, 67)), QString());
}

void TestResultChip::screenReaderNames()
{
    player::setClockForTests([] { return midYear(2026) + 2 * 3600 * 1000; });
    storage::ContentRow played = row(u"movie"_s, u"Deep Blue"_s, u"Documentary"_s);
    played.addedAt = midYear(2026);
    ResultList *list = shownList({});
    QVERIFY(list);
    // shownList() sets rows without times, so the list is shown empty first and the rows follow
    // with times switched on.
    list->setRows({played, row(u"movie"_s, u"Shallow"_s)}, {}, true);
    list->setAccessibleName(u"MOVIES"_s);
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
    QVERIFY(view);
    QCOMPARE(view->text(QAccessible::Name), u"MOVIES"_s);
    QList<QAccessibleInterface *> items;
    for (int i = 0; i < view->childCount(); ++i) {
        // An item view may have accessible children other than its rows, so only those with the
        // list item role are counted.
        if (view->child(i) && view->child(i)->role() == QAccessible::ListItem)
            items << view->child(i);
    }
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->text(QAccessible::Name), u"Deep Blue"_s);
    // The category and the time are joined by a comma. The second row has neither, and its
    // description must be empty, without a stray comma.
    QCOMPARE(items.at(0)->text(QAccessible::Description), u"Documentary, 2h"_s);
    QCOMPARE(items.at(1)->text(QAccessible::Name), u"Shallow"_s);
    QCOMPARE(items.at(1)->text(QAccessible::Description), QString());
}

void TestResultChip::themeChangeRecolours()
{
    ResultList *list = shownList({row(u"live"_s)});
    QVERIFY(list);
    list->setAction(ResultChipDelegate::RemoveAction, [](int, const storage::ContentRow &) {});
    // Starts below the card, so that the next move really enters it and the cross is drawn in the
    // pictures that follow.
    QTest::mouseMove(list->viewport(), QPoint(10, 250));
    QTest::mouseMove(list->viewport(), QPoint(10, 10));
    QCOMPARE(list->hoveredRow(), 0);
    const QImage placeholder = thumb(*list, 0);
    const QRect cross(300 - 28, (64 - 16) / 2, 16, 16);
    const auto grab = [&] { return list->viewport()->grab().toImage(); };
    const QImage before = grab();
    // (150, 3) is near the top edge of the card, right of the thumbnail and above the texts, so it
    // shows the card's own surface.
    const QColor surfaceBefore = before.pixelColor(150, 3);
    const QImage crossBefore = before.copy(cross);

    theme::setThemeKey("dark");
    // Recolouring may wait for the event loop, so both checks are repeated until the change is
    // seen. The thumbnail is checked apart from the grab because it is an image of its own that
    // could keep the old colours.
    QTRY_VERIFY(thumb(*list, 0) != placeholder);
    QTRY_VERIFY(grab().pixelColor(150, 3) != surfaceBefore);
    const QImage after = grab();

    // The modulo keeps the index within 0 to kAccentCount - 1. The picture taken in the dark theme
    // is the reference, so the change seen next comes from the accent and not from the theme.
    theme::setAccentIndex((theme::accentIndex() + 3) % theme::kAccentCount);
    QTRY_VERIFY(grab().copy(cross) != after.copy(cross));
    QVERIFY(grab().copy(cross) != crossBefore);
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestResultChip)
#include "tst_resultchip.moc"

// The result chip of the list screens: placeholders and pictures, relative
// times, eliding, the trailing action and where a click counts, a handler
// that deletes its own chip, and re-colouring on theme changes.
#include "ovui/browse/resultchip.h"
#include "ovui/kit/text.h"
#include "player/playertimers.h"
#include "storage/records.h"
#include "support/httptestserver.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QBuffer>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using ovui::ResultChip;

namespace {

storage::ContentRow row(const QString &type, const QString &name = u"Ocean News"_s, const QString &category = {})
{
    storage::ContentRow r;
    r.type = type;
    r.name = name;
    r.categoryName = category;
    r.xtreamId = 7;
    return r;
}

int opaquePixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    return n;
}

QImage thumb(const ResultChip &chip) { return chip.thumbnail()->pixmap().toImage(); }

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

} // namespace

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
    void handlerMayDeleteItsChip();
    void namesArePlainText();
    void themeChangeRecolours();

private:
    orvanto::test::WidgetTestEnv m_env;
    std::unique_ptr<QWidget> m_window;
};

void TestResultChip::init()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    m_window = std::make_unique<QWidget>();
    m_window->resize(320, 100);
}

void TestResultChip::cleanup()
{
    m_window.reset();
    player::setClockForTests({});
    theme::setThemeKey("light");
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
    QFETCH(QString, kind);
    QFETCH(QString, sameAs);
    QFETCH(QString, differsFrom);
    ResultChip chip(row(kind));
    QVERIFY(chip.thumbnail()->property("orvantoPlaceholder").toBool());
    const QImage image = thumb(chip);
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(48, 48));
    // The 22 px icon sits at (13, 13); nothing is drawn around it.
    const qreal dpr = image.devicePixelRatio();
    QVERIFY(opaquePixels(image, QRect(QPoint(13, 13) * dpr, QSize(22, 22) * dpr)) > 0);
    QCOMPARE(opaquePixels(image, QRect(0, 0, int(12 * dpr), image.height())), 0);
    QCOMPARE(opaquePixels(image, QRect(int(36 * dpr), 0, int(12 * dpr), image.height())), 0);
    if (!sameAs.isEmpty())
        QCOMPARE(thumb(ResultChip(row(sameAs))), image);
    QVERIFY(thumb(ResultChip(row(differsFrom))) != image);
}

void TestResultChip::pictureReplacesPlaceholder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("opaque");
    QTest::addColumn<QPoint>("clear");
    // A logo fits into 36 px in the middle, the circle clipping its corners.
    QTest::newRow("logo inside 36 px") << "live" << QSize(100, 100) << QPoint(24, 24) << QPoint(24, 4);
    QTest::newRow("logo corners clipped by the circle") << "live" << QSize(100, 100) << QPoint(8, 24) << QPoint(6, 6);
    // A tall poster fills the height, centred, corners rounded by 4 px.
    QTest::newRow("poster fitted") << "movie" << QSize(100, 150) << QPoint(24, 2) << QPoint(6, 24);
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
    server.addRoute("GET", u"/p.png"_s, answer, orvanto::test::HttpMatch::Prefix);
    storage::ContentRow r = row(kind);
    // A fresh address per row: the image cache keeps what it loaded.
    r.iconUrl = server.url(u"/p.png?%1-%2"_s.arg(kind).arg(QTest::currentDataTag())).toString();
    ResultChip chip(r);
    QVERIFY(chip.thumbnail()->property("orvantoPlaceholder").toBool());
    QTRY_VERIFY(!chip.thumbnail()->property("orvantoPlaceholder").toBool());
    const QImage image = thumb(chip);
    const qreal dpr = image.devicePixelRatio();
    QVERIFY(image.pixelColor(opaque * dpr).red() > 200);
    QVERIFY(image.pixelColor(clear * dpr).alpha() < 64); // antialiased edges aside
}

void TestResultChip::relativeTime_data()
{
    QTest::addColumn<qint64>("agoSecs");
    QTest::addColumn<QString>("text");
    QTest::newRow("59 s") << qint64(59) << "just now";
    QTest::newRow("60 s") << qint64(60) << "1m";
    QTest::newRow("3599 s") << qint64(3599) << "59m";
    QTest::newRow("3600 s") << qint64(3600) << "1h";
    QTest::newRow("86399 s") << qint64(86399) << "23h";
    QTest::newRow("86400 s") << qint64(86400) << "1d";
    QTest::newRow("604799 s") << qint64(604799) << "6d";
    QTest::newRow("604800 s: the day, this year") << qint64(604800) << "date d MMM";
    QTest::newRow("last year carries the year") << qint64(200 * 86400) << "date d MMM yyyy";
    QTest::newRow("in the future: day and month") << qint64(-3 * 86400) << "date d MMM";
}

void TestResultChip::relativeTime()
{
    QFETCH(qint64, agoSecs);
    QFETCH(QString, text);
    const qint64 now = midYear(2026);
    player::setClockForTests([now] { return now; });
    const qint64 then = now - agoSecs * 1000;
    ResultChip chip(row(u"movie"_s));
    chip.setTimestamp(then);
    QString expected = text;
    if (text.startsWith(u"date "_s))
        expected = QLocale().toString(QDateTime::fromMSecsSinceEpoch(then).date(), text.mid(5));
    QCOMPARE(chip.timeText(), expected);
    chip.setTimestamp(0);
    QCOMPARE(chip.timeText(), QString());
}

void TestResultChip::titleElidesEarlierWithATime()
{
    const QString name = u"The Very Long Title Of A Documentary About The Ocean Floor"_s;
    player::setClockForTests([] { return midYear(2026); });
    auto *plainChip = new ResultChip(row(u"movie"_s, name), m_window.get());
    auto *timedChip = new ResultChip(row(u"movie"_s, name), m_window.get());
    ResultChip &plain = *plainChip;
    ResultChip &timed = *timedChip;
    plain.setGeometry(0, 0, 300, 64);
    timed.setGeometry(0, 64, 300, 64);
    timed.setTimestamp(midYear(2026) - 20 * 86400 * 1000LL); // a date, wider than the 26 px reserve
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(plain.titleLabel()->text().endsWith(QChar(0x2026)));
    QVERIFY(timed.titleLabel()->text().size() < plain.titleLabel()->text().size());
    QCOMPARE(plain.titleLabel()->toolTip(), name);
    // A narrow chip keeps at least 20 px of text.
    plain.resize(60, 64);
    QVERIFY(!plain.titleLabel()->text().isEmpty());
    QVERIFY(plain.titleLabel()->fontMetrics().horizontalAdvance(plain.titleLabel()->text()) <= 20);
}

void TestResultChip::trailingIcon_data()
{
    QTest::addColumn<QString>("handler"); // remove, favorite or none
    QTest::addColumn<bool>("favorite");
    QTest::addColumn<QString>("resting");
    QTest::addColumn<QString>("hovered");
    QTest::newRow("cross only while hovered") << "remove" << false << "" << "remove";
    QTest::newRow("outline heart only while hovered") << "favorite" << false << "" << "favorite-outline";
    QTest::newRow("filled heart always") << "favorite" << true << "favorite" << "favorite";
    QTest::newRow("cross wins over the heart") << "remove" << true << "favorite" << "remove";
    QTest::newRow("nothing without handler") << "none" << false << "" << "";
}

void TestResultChip::trailingIcon()
{
    QFETCH(QString, handler);
    QFETCH(bool, favorite);
    QFETCH(QString, resting);
    QFETCH(QString, hovered);
    auto *chip = new ResultChip(row(u"live"_s), m_window.get());
    chip->setGeometry(0, 0, 300, 64);
    if (handler == u"remove"_s)
        chip->setRemoveHandler([] {});
    else if (handler == u"favorite"_s)
        chip->setFavoriteHandler([] {});
    chip->setFavorite(favorite);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QEvent away(QEvent::Leave); // wherever the pointer is
    QApplication::sendEvent(chip, &away);
    QCOMPARE(chip->trailingIcon(), resting);
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), chip->mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(chip, &enter);
    QCOMPARE(chip->trailingIcon(), hovered);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chip, &leave);
    QCOMPARE(chip->trailingIcon(), resting);
}

void TestResultChip::pressAndReleaseAreas_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("press");   // action, body
    QTest::addColumn<QString>("release"); // action, body, outside
    QTest::addColumn<int>("activated");
    QTest::addColumn<int>("actions");
    QTest::newRow("action area both ways: action only") << "remove" << "action" << "action" << 0 << 1;
    QTest::newRow("heart area both ways: action only") << "favorite" << "action" << "action" << 0 << 1;
    QTest::newRow("body click activates") << "remove" << "body" << "body" << 1 << 0;
    QTest::newRow("released outside: nothing") << "remove" << "body" << "outside" << 0 << 0;
    QTest::newRow("pressed in action, released on body: nothing") << "remove" << "action" << "body" << 0 << 0;
    QTest::newRow("no handler: the corner is body") << "none" << "action" << "action" << 1 << 0;
}

void TestResultChip::pressAndReleaseAreas()
{
    QFETCH(QString, handler);
    QFETCH(QString, press);
    QFETCH(QString, release);
    QFETCH(int, activated);
    QFETCH(int, actions);
    auto *chip = new ResultChip(row(u"movie"_s), m_window.get());
    chip->setGeometry(0, 0, 300, 64);
    int activations = 0;
    int actionCalls = 0;
    chip->onActivated = [&] { ++activations; };
    if (handler == u"remove"_s)
        chip->setRemoveHandler([&] { ++actionCalls; });
    else if (handler == u"favorite"_s)
        chip->setFavoriteHandler([&] { ++actionCalls; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QPoint action = chip->actionArea().center();
    QCOMPARE(chip->actionArea(), QRect(300 - 36, (64 - 16) / 2 - 8, 32, 32));
    const auto at = [&](const QString &where) {
        if (where == u"action"_s)
            return action;
        if (where == u"body"_s)
            return QPoint(60, 32);
        return QPoint(60, 120);
    };
    QTest::mousePress(chip, Qt::LeftButton, {}, at(press));
    QTest::mouseRelease(chip, Qt::LeftButton, {}, at(release));
    QCOMPARE(activations, activated);
    QCOMPARE(actionCalls, actions);
    // Other buttons never act.
    QTest::mouseClick(chip, Qt::RightButton, {}, at(u"body"_s));
    QTest::mouseClick(chip, Qt::RightButton, {}, action);
    QCOMPARE(activations, activated);
    QCOMPARE(actionCalls, actions);
}

void TestResultChip::handlerMayDeleteItsChip()
{
    QPointer<ResultChip> chip = new ResultChip(row(u"live"_s), m_window.get());
    chip->setGeometry(0, 0, 300, 64);
    chip->setRemoveHandler([&chip] { delete chip.data(); });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::mouseClick(chip, Qt::LeftButton, {}, chip->actionArea().center());
    QVERIFY(!chip);

    chip = new ResultChip(row(u"live"_s), m_window.get());
    chip->setGeometry(0, 0, 300, 64);
    chip->show();
    chip->onActivated = [&chip] { delete chip.data(); };
    QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(60, 32));
    QVERIFY(!chip);
}

void TestResultChip::namesArePlainText()
{
    ResultChip chip(row(u"live"_s, u"<b>Bold</b> &amp; <img src=x>"_s, u"<i>Cat</i>"_s));
    QCOMPARE(chip.titleLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(chip.subtitleLabel()->textFormat(), Qt::PlainText);
    QVERIFY(chip.subtitleLabel()->text().startsWith(u"<i>"_s));
    // Tooltips are rich text when they look like it: the name arrives escaped.
    QCOMPARE(chip.titleLabel()->toolTip(), u"<qt>&lt;b&gt;Bold&lt;/b&gt; &amp;amp; &lt;img src=x&gt;</qt>"_s);
    ResultChip ampersand(row(u"live"_s, u"Tom & Jerry"_s));
    QCOMPARE(ampersand.titleLabel()->toolTip(), u"Tom & Jerry"_s);
    QVERIFY(!chip.subtitleLabel()->isHidden() || chip.subtitleLabel()->isVisibleTo(&chip));
    ResultChip bare(row(u"live"_s, u"X"_s, u"   "_s));
    QVERIFY(!bare.subtitleLabel()->isVisibleTo(&bare));
}

void TestResultChip::themeChangeRecolours()
{
    auto *chip = new ResultChip(row(u"live"_s), m_window.get());
    chip->setGeometry(0, 0, 300, 64);
    chip->setRemoveHandler([] {});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), chip->mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(chip, &enter);
    const QImage placeholder = thumb(*chip);
    const QRect cross(300 - 28, (64 - 16) / 2, 16, 16);
    const QImage before = chip->grab().toImage();
    const QColor surfaceBefore = before.pixelColor(150, 3);
    const QImage crossBefore = before.copy(cross);

    theme::setThemeKey("dark");
    QTRY_VERIFY(thumb(*chip) != placeholder);
    const QImage after = chip->grab().toImage();
    QVERIFY(after.pixelColor(150, 3) != surfaceBefore);

    theme::setAccentIndex((theme::accentIndex() + 3) % theme::kAccentCount);
    QTRY_VERIFY(chip->grab().toImage().copy(cross) != after.copy(cross));
    QVERIFY(chip->grab().toImage().copy(cross) != crossBefore);
}

QTEST_MAIN(TestResultChip)
#include "tst_resultchip.moc"

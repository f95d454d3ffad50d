/*
 * Tests the programme guide drawer against a real store and a clock the tests control. Programmes
 * are written straight to the database under one guide id, the drawer is opened for a channel with
 * that id, and the results are read back from the day strip and the list model. Loading finishes
 * after the open call returns, so results are awaited instead of read at once. Clock, zone and
 * replayed programme have to be set before opening, because the day strip and the marks are worked
 * out from them.
 */
#include "../storage/storagefixture.h"
#include "guide/timeconv.h"
#include "ovui/browse/epgguidedrawer.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/text.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace orvanto::test;
using namespace Qt::StringLiterals;
using ovui::EpgGuideDrawer;
using ovui::EpgProgrammeModel;

namespace {

// 2026-03-10 is a Tuesday; no clock change near it in the zones used here.
qint64 utc(int day, int hour, int minute = 0)
{
    // Seconds since the epoch for a day of March 2026, so utc(10, 12) is noon UTC on the Tuesday
    // most tests use as now.
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc()).toSecsSinceEpoch();
}

// Start and stop are UTC epoch seconds, as utc() returns them.
struct Prog {
    QString title;
    qint64 start = 0;
    qint64 stop = 0;
};

} // namespace

// Lets a list of programmes travel through a QVariant as a test data column.
Q_DECLARE_METATYPE(QList<Prog>)

class TestEpgGuideDrawer : public QObject, private StoreFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dayStrip_data();
    void dayStrip();
    void catchupMarksByAge_data();
    void catchupMarksByAge();
    void archiveDaysOfferedInDayStrip_data();
    void archiveDaysOfferedInDayStrip();
    void releaseOnPlayButtonAsksCatchup();
    void replayedProgrammeMarkedAndShownFirst();
    void secondOpenWhileOpenReloadsInPlace();
    void descriptionLines_data();
    void descriptionLines();
    void screenshots_data();
    void screenshots();

private:
    void addProgrammes(const QList<Prog> &programmes);
    // Opens the drawer for the channel and waits for the first day to show.
    void openAndWait(const storage::ContentRow &channel);
    [[nodiscard]] QStringList dayLabels() const;
    [[nodiscard]] QStringList shownTitles() const;
    void clickDay(int index);
    [[nodiscard]] static storage::ContentRow channel(const QString &name, bool archive = false, int days = 0);

    // Owns the drawer through Qt parenting, so m_drawer is valid only between init() and
    // cleanup().
    std::unique_ptr<QWidget> m_window;
    EpgGuideDrawer *m_drawer = nullptr;
    // Read by the drawer through the clock set in init(); assigning it before opening is enough to
    // move now.
    qint64 m_now = 0;
};

void TestEpgGuideDrawer::initTestCase()
{
    // The inherited pointer is filled with a widget environment; screenshots() relies on that when
    // it casts it back.
    m_env = std::make_unique<WidgetTestEnv>();
}

void TestEpgGuideDrawer::init()
{
    QVERIFY(openStore(QStringLiteral("guidedrawer")));
    theme::setThemeKey(QStringLiteral("light"));
    m_now = utc(10, 12);
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 700);
    m_drawer = new EpgGuideDrawer(m_window.get());
    m_drawer->setDatabase(m_db.get());
    // The first number shifts programme times in hours, the second is the zone's offset from UTC
    // in minutes.
    m_drawer->setGuideZone({0, 0});
    // Captures this, not the value, so each call sees the current m_now.
    m_drawer->setClock([this] { return m_now; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestEpgGuideDrawer::cleanup()
{
    // The window goes first because the drawer in it holds a plain pointer to the database that
    // closeStore() is about to close.
    m_window.reset();
    QVERIFY(closeStore());
}

storage::ContentRow TestEpgGuideDrawer::channel(const QString &name, bool archive, int days)
{
    storage::ContentRow row;
    row.type = QStringLiteral("live");
    row.xtreamId = 330;
    row.name = name;
    // Must be the id addProgrammes() writes under, or the drawer finds no programmes.
    row.epgChannelId = QStringLiteral("news.example");
    row.hasArchive = archive;
    row.archiveDays = days;
    return row;
}

void TestEpgGuideDrawer::addProgrammes(const QList<Prog> &programmes)
{
    // Goes through the raw connection, past the drawer, so rows have to be added before the drawer
    // is opened to be seen.
    for (const Prog &p : programmes)
        m_raw->programme(QStringLiteral("news.example"), p.start, p.stop, p.title,
                         QStringLiteral("About %1.").arg(p.title));
}

void TestEpgGuideDrawer::openAndWait(const storage::ContentRow &row)
{
    m_drawer->openForChannel(row);
    QTRY_VERIFY(m_drawer->isContentShown());
    // Loading ends either with rows or with a reason for having none; waiting for both outcomes
    // lets the helper serve empty guides too.
    QTRY_VERIFY(m_drawer->model()->rowCount() > 0
                || m_drawer->emptyReason() != EpgGuideDrawer::GuideEmpty::None);
}

QStringList TestEpgGuideDrawer::dayLabels() const
{
    QStringList out;
    for (int i = 0; i < m_drawer->dayStrip()->count(); ++i)
        out << m_drawer->dayStrip()->segment(i).label;
    return out;
}

QStringList TestEpgGuideDrawer::shownTitles() const
{
    QStringList out;
    for (int i = 0; i < m_drawer->model()->rowCount(); ++i)
        out << m_drawer->model()->index(i).data(EpgProgrammeModel::TitleRole).toString();
    return out;
}

void TestEpgGuideDrawer::clickDay(int index)
{
    // Clicks the middle of the segment's own rectangle, so the index has to be one the strip
    // currently has.
    QTest::mouseClick(m_drawer->dayStrip(), Qt::LeftButton, {}, m_drawer->dayStrip()->segment(index).rect.center());
}

void TestEpgGuideDrawer::dayStrip_data()
{
    QTest::addColumn<QList<Prog>>("programmes");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("tz");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("firstDay"); // titles of the day shown first

    // "Late" began at 22:00 on the 9th and runs until 13:00, past the noon clock, so the day it
    // began leads the strip and is shown first. Nothing starts on the 11th, so the strip goes from
    // Today straight to Thursday.
    QTest::newRow("still airing from yesterday leads; gaps have no segment")
        << QList<Prog>{{"Late", utc(9, 22), utc(10, 13)},
                       {"Noon", utc(10, 13), utc(10, 14)},
                       {"Evening", utc(10, 20), utc(10, 21)},
                       {"Thursday", utc(12, 9), utc(12, 10)}}
        << 0 << 0 << QStringList{"Yesterday", "Today", "Thu, Mar 12"} << QStringList{"Late"};
    // 22:30 plus two hours is 00:30 on the 11th, which makes a segment for tomorrow.
    QTest::newRow("two hours of shift move 22:30 to tomorrow")
        << QList<Prog>{{"Now", utc(10, 11), utc(10, 13)}, {"Night", utc(10, 22, 30), utc(10, 23, 30)}}
        << 2 << 0 << QStringList{"Today", "Tomorrow"} << QStringList{"Now"};
    // -300 minutes turns 03:00 on the 11th into 22:00 on the 10th, so both programmes share one
    // day.
    QTest::newRow("a zone five hours west keeps 03:00 UTC on today")
        << QList<Prog>{{"Now", utc(10, 11), utc(10, 13)}, {"Late show", utc(11, 3), utc(11, 4)}}
        << 0 << -300 << QStringList{"Today"} << QStringList{"Now", "Late show"};
    // 330 minutes turns 20:00 into 01:30 on the 11th.
    QTest::newRow("a zone east moves the evening to tomorrow")
        << QList<Prog>{{"Now", utc(10, 11), utc(10, 13)}, {"Evening", utc(10, 20), utc(10, 21)}}
        << 0 << 330 << QStringList{"Today", "Tomorrow"} << QStringList{"Now"};
    // The two offsets add up: -3 hours and +5:30 give +2:30, so 20:00 becomes 22:30 and stays on
    // today.
    QTest::newRow("shift and zone together")
        << QList<Prog>{{"Now", utc(10, 11), utc(10, 13)}, {"Evening", utc(10, 20), utc(10, 21)}}
        << -3 << 330 << QStringList{"Today"} << QStringList{"Now", "Evening"};
}

void TestEpgGuideDrawer::dayStrip()
{
    QFETCH(QList<Prog>, programmes);
    QFETCH(int, shift);
    QFETCH(int, tz);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, firstDay);
    addProgrammes(programmes);
    // Replaces the neutral zone from init() before the drawer works out its days.
    m_drawer->setGuideZone({shift, tz});

    openAndWait(channel(QStringLiteral("News")));
    QCOMPARE(dayLabels(), labels);
    QTRY_COMPARE(shownTitles(), firstDay);
    QCOMPARE(m_drawer->emptyReason(), EpgGuideDrawer::GuideEmpty::None);
}

void TestEpgGuideDrawer::catchupMarksByAge_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("marked");
    // With now at 01:30 on the 10th, "25h ago" began at 00:30 on the 9th and "23h ago" at 02:30.
    // Seven days reach both.
    QTest::newRow("a week of archive reaches past yesterday") << true << 7
                                                              << QStringList{"25h ago", "23h ago", "airing"};
    // One day is 24 hours back from now, not the whole of yesterday: "25h ago" loses its mark
    // though it is on the same date as "23h ago".
    QTest::newRow("one day of archive") << true << 1 << QStringList{"23h ago", "airing"};
    // A count of zero on a channel with an archive acts like one day.
    QTest::newRow("archive without a day count") << true << 0 << QStringList{"23h ago", "airing"};
    // The day count means nothing without the archive flag, and even the airing programme goes
    // unmarked.
    QTest::newRow("no archive") << false << 7 << QStringList{};
}

void TestEpgGuideDrawer::catchupMarksByAge()
{
    QFETCH(bool, archive);
    QFETCH(int, days);
    QFETCH(QStringList, marked);
    // A programme airing since yesterday makes yesterday the first day, so
    // the older ones are on screen too.
    m_now = utc(10, 1, 30);
    addProgrammes({{"25h ago", utc(9, 0, 30), utc(9, 1, 30)},
                   {"23h ago", utc(9, 2, 30), utc(9, 3, 30)},
                   {"airing", utc(9, 23), utc(10, 2)},
                   {"later", utc(10, 2), utc(10, 3)}});
    openAndWait(channel(QStringLiteral("Archive"), archive, days));
    QCOMPARE(dayLabels(), (QStringList{"Yesterday", "Today"}));

    QStringList seen;
    QStringList titles;
    // Yesterday is already on screen after opening, so only the second day needs a click.
    for (int day : {0, 1}) {
        if (day == 1) {
            clickDay(1);
            // "later" starts today, so its arrival shows that the model has changed over to the
            // new day.
            QTRY_VERIFY(shownTitles().contains(QStringLiteral("later")));
        }
        for (int i = 0; i < m_drawer->model()->rowCount(); ++i) {
            const QModelIndex index = m_drawer->model()->index(i);
            const QString title = index.data(EpgProgrammeModel::TitleRole).toString();
            titles << title;
            if (index.data(EpgProgrammeModel::CatchupRole).toBool())
                seen << title;
        }
    }
    // Proves that the unmarked programmes were really listed, so a missing mark is not just a
    // missing row.
    QVERIFY(titles.contains(QStringLiteral("25h ago")));
    QVERIFY(titles.contains(QStringLiteral("later")));
    // "airing" crosses midnight and may be listed under both days; it should count once.
    seen.removeDuplicates();
    QCOMPARE(seen, marked);
}

void TestEpgGuideDrawer::archiveDaysOfferedInDayStrip_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("labels");
    // Seven days back from the 10th include Saturday the 7th but not the 2nd, which is eight days
    // away.
    QTest::newRow("a week of archive") << true << 7
                                       << QStringList{"Sat, Mar 7", "Yesterday", "Today", "Tomorrow"};
    // "Yesterday afternoon" began 22 hours before noon, inside one day; the programme on the 7th
    // is outside it.
    QTest::newRow("one day of archive") << true << 1 << QStringList{"Yesterday", "Today", "Tomorrow"};
    // Past days vanish without an archive, although their programmes are in the store.
    QTest::newRow("no archive") << false << 7 << QStringList{"Today", "Tomorrow"};
}

void TestEpgGuideDrawer::archiveDaysOfferedInDayStrip()
{
    QFETCH(bool, archive);
    QFETCH(int, days);
    QFETCH(QStringList, labels);
    m_now = utc(10, 12);
    addProgrammes({{"Beyond the archive", utc(2, 9), utc(2, 10)},
                   {"Three days ago", utc(7, 9), utc(7, 10)},
                   {"Yesterday afternoon", utc(9, 14), utc(9, 15)},
                   {"Now", utc(10, 11), utc(10, 13)},
                   {"Tomorrow", utc(11, 9), utc(11, 10)}});
    openAndWait(channel(QStringLiteral("Archive"), archive, days));
    QCOMPARE(dayLabels(), labels);
    // Today is shown first, however many archive days lead.
    QTRY_COMPARE(shownTitles(), QStringList{"Now"});
    // A segment's value is the ISO date, independent of the label shown.
    QCOMPARE(m_drawer->dayStrip()->currentValue().toString(), QStringLiteral("2026-03-10"));

    // The oldest archive day's programmes play from the archive.
    clickDay(0);
    // What the first segment holds depends on the row: the 7th, yesterday, or today when there is
    // no archive. In the last case "Now" is airing but must not be marked.
    const QString oldest = archive ? (days == 7 ? u"Three days ago"_s : u"Yesterday afternoon"_s) : u"Now"_s;
    QTRY_COMPARE(shownTitles(), QStringList{oldest});
    QCOMPARE(m_drawer->model()->index(0).data(EpgProgrammeModel::CatchupRole).toBool(), archive);
}

void TestEpgGuideDrawer::releaseOnPlayButtonAsksCatchup()
{
    m_now = utc(10, 12);
    addProgrammes({{"Morning", utc(10, 8), utc(10, 9)}, {"Now", utc(10, 11), utc(10, 13)},
                   {"Later", utc(10, 15), utc(10, 16)}});
    // Both spies are attached before the drawer opens, so an early signal would be counted as
    // well.
    QSignalSpy asks(m_drawer, &EpgGuideDrawer::catchupRequested);
    QSignalSpy closed(m_drawer, &ovui::SlideOverDrawer::closed);
    openAndWait(channel(QStringLiteral("Archive"), true, 3));
    // The rows are Morning (over), Now (airing) and Later (not begun), in that order.
    QTRY_COMPARE(m_drawer->model()->rowCount(), 3);
    QWidget *viewport = m_drawer->programmeList()->viewport();
    // Computed at each use, because a row's rectangle depends on the list's current layout and
    // scroll position.
    auto rectOf = [&](int row) { return m_drawer->programmeList()->visualRect(m_drawer->model()->index(row)); };

    // On a card beside the button, and on where a future programme's button would be: nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rectOf(0).topLeft() + QPoint(30, 30));
    // playButtonRect() works from the card's rectangle alone, so it also gives a spot on a card
    // that offers no replay.
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      ovui::EpgProgrammeDelegate::playButtonRect(rectOf(2)).center());
    QCOMPARE(asks.count(), 0);
    // A right release on the button: nothing either.
    QTest::mouseClick(viewport, Qt::RightButton, {}, ovui::EpgProgrammeDelegate::playButtonRect(rectOf(0)).center());
    QCOMPARE(asks.count(), 0);

    // The same spot as the right click just before, so the mouse button is the one thing that
    // differs.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, ovui::EpgProgrammeDelegate::playButtonRect(rectOf(0)).center());
    QCOMPARE(asks.count(), 1);
    QCOMPARE(asks.at(0).at(0).value<storage::ContentRow>().name, QStringLiteral("Archive"));
    // The request carries the programme's start in epoch seconds along with the channel.
    QCOMPARE(asks.at(0).at(1).toLongLong(), utc(10, 8));
    // Asking for a replay also closes the drawer; the signal is awaited because closing may take a
    // moment.
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!m_drawer->isOpen());
}

// The programme a replay plays is marked, and its day is the one shown first.
void TestEpgGuideDrawer::replayedProgrammeMarkedAndShownFirst()
{
    m_now = utc(10, 12);
    addProgrammes({{"Sunday film", utc(8, 20), utc(8, 22)},
                   {"Sunday late", utc(8, 22), utc(8, 23)},
                   {"Now", utc(10, 11), utc(10, 13)}});
    const auto marked = [this] {
        QStringList out;
        for (int i = 0; i < m_drawer->model()->rowCount(); ++i)
            if (m_drawer->model()->index(i).data(EpgProgrammeModel::ReplayedRole).toBool())
                out << m_drawer->model()->index(i).data(EpgProgrammeModel::TitleRole).toString();
        return out;
    };
    // A replay is identified by its start time. "Sunday late" begins at 22:00, just as the film
    // stops, and stays unmarked.
    m_drawer->setReplayedProgramme(utc(8, 20));
    openAndWait(channel(QStringLiteral("Archive"), true, 7));
    QCOMPARE(m_drawer->dayStrip()->currentValue().toString(), QStringLiteral("2026-03-08"));
    QTRY_COMPARE(shownTitles(), (QStringList{"Sunday film", "Sunday late"}));
    QCOMPARE(marked(), QStringList{"Sunday film"});

    // Back to live: nothing is marked and today leads again.
    m_drawer->setReplayedProgramme(0);
    // Opened without openAndWait(), whose wait for rows could be met by Sunday's list still in the
    // model. Waiting for the exact titles avoids that.
    m_drawer->openForChannel(channel(QStringLiteral("Archive"), true, 7));
    QTRY_COMPARE(shownTitles(), QStringList{"Now"});
    QCOMPARE(marked(), QStringList{});
}

void TestEpgGuideDrawer::secondOpenWhileOpenReloadsInPlace()
{
    addProgrammes({{"Now", utc(10, 11), utc(10, 13)}, {"Tomorrow", utc(11, 10), utc(11, 11)}});
    QSignalSpy closed(m_drawer, &ovui::SlideOverDrawer::closed);
    openAndWait(channel(QStringLiteral("First")));
    QCOMPARE(dayLabels(), (QStringList{"Today", "Tomorrow"}));
    // Kept across all the opens below, which works because the drawer is reloaded, not rebuilt.
    auto *subtitle = m_drawer->findChild<ovui::Text *>(QStringLiteral("guideSubtitle"));
    QCOMPARE(subtitle->text(), QStringLiteral("First"));

    // Another channel without guide id, then one with an unknown id.
    storage::ContentRow none = channel(QString());
    none.epgChannelId.clear();
    m_drawer->openForChannel(none);
    QVERIFY(m_drawer->isOpen());
    QCOMPARE(subtitle->text(), QStringLiteral("Channel"));
    // The old days must be gone at once, before the reason for the empty guide arrives.
    QCOMPARE(m_drawer->dayStrip()->count(), 0);
    QTRY_COMPARE(m_drawer->emptyReason(), EpgGuideDrawer::GuideEmpty::NoEpgId);
    QTRY_COMPARE(m_drawer->emptyLabel()->text(),
                 QStringLiteral("This channel has no EPG identifier, so no programme data is available."));

    storage::ContentRow unknown = channel(QStringLiteral("Second"));
    // An id that no programme uses gives a different message from having no id at all: the guide
    // may still arrive.
    unknown.epgChannelId = QStringLiteral("nobody.example");
    m_drawer->openForChannel(unknown);
    QCOMPARE(subtitle->text(), QStringLiteral("Second"));
    QTRY_COMPARE(m_drawer->emptyLabel()->text(),
                 QStringLiteral("Programme guide isn't available yet. Try again in a moment."));

    // A channel with the usual id fills the list again, so an empty state does not stick.
    m_drawer->openForChannel(channel(QStringLiteral("Third")));
    QTRY_COMPARE(shownTitles(), QStringList{"Now"});
    QCOMPARE(dayLabels(), (QStringList{"Today", "Tomorrow"}));
    // Three reopenings without one closed signal: the drawer stayed open throughout.
    QCOMPARE(closed.count(), 0);
    QVERIFY(m_drawer->isOpen());
}

void TestEpgGuideDrawer::descriptionLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<bool>("elided");
    // The last column tells whether text is lost, which must match whether the final line ends in
    // an ellipsis.
    QTest::newRow("short fits on one line") << "A short note." << 2 << false;
    QTest::newRow("long ends with an ellipsis")
        << QString("word ").repeated(80) << 2 << true;
    // There is no space to break at within 300 letters, so the word itself has to be cut to keep
    // the line inside the width.
    QTest::newRow("one word longer than the width is cut")
        << QString("x").repeated(300) + " tail" << 2 << true;
    QTest::newRow("white space collapsed") << "  two\n\n   words  " << 2 << false;
}

void TestEpgGuideDrawer::descriptionLines()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(bool, elided);
    // The same metrics are used for wrapping and for the check below; another font would make the
    // widths meaningless.
    const QFontMetrics metrics(typography::regular13());
    const int width = 240;
    const QStringList lines = ovui::EpgProgrammeDelegate::descriptionLines(text, metrics, width, maxLines);
    QVERIFY(!lines.isEmpty());
    QVERIFY(lines.size() <= maxLines);
    for (const QString &line : lines) {
        // Holds for the last line with its ellipsis included, so room for it has to be taken from
        // the text.
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        QVERIFY(!line.startsWith(' ') && !line.endsWith(' '));
    }
    QCOMPARE(lines.last().endsWith(QChar(0x2026)), elided);
    // When nothing is cut, the lines joined by single spaces must give back the whole text with
    // its white space collapsed.
    if (!elided)
        QCOMPARE(lines.join(' '), text.simplified());
}

void TestEpgGuideDrawer::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    // The key selects the theme and also ends the screenshot's name, so the two pictures do not
    // overwrite each other.
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestEpgGuideDrawer::screenshots()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    // Ten past twelve puts "Midday Live" on air and "World Report" just behind it, so the picture
    // shows several card states.
    m_now = utc(10, 12, 10);
    addProgrammes({{"Morning Briefing", utc(10, 9), utc(10, 10)},
                   {"World Report", utc(10, 11), utc(10, 12)},
                   {"Midday Live: a long title that does not fit in the card at all", utc(10, 12), utc(10, 13)},
                   {"Markets", utc(10, 13), utc(10, 14)},
                   {"Evening", utc(11, 18), utc(11, 19)},
                   {"Weekend", utc(14, 9), utc(14, 10)}});
    // "World Report" replays from the archive: the card wears the mark.
    m_drawer->setReplayedProgramme(utc(10, 11));
    openAndWait(channel(QStringLiteral("Example News HD"), true, 7));
    // Four of the six programmes are on the 10th; the other two only add days to the strip.
    QTRY_COMPARE(m_drawer->model()->rowCount(), 4);
    // Either there is no slide animation or it has finished; a picture taken earlier would catch
    // the drawer part way in.
    QTRY_VERIFY(!m_drawer->slideAnimation() || m_drawer->slideAnimation()->state() != QAbstractAnimation::Running);
    // The fade sits on the list's parent, not on the list, and has to reach full opacity before
    // the picture is taken.
    auto *fade = qobject_cast<QGraphicsOpacityEffect *>(m_drawer->programmeList()->parentWidget()->graphicsEffect());
    QVERIFY(fade);
    QTRY_COMPARE(fade->opacity(), 1.0);
    // An empty result from saveScreenshot() is taken as failure.
    QVERIFY(!static_cast<WidgetTestEnv *>(m_env.get())->saveScreenshot(m_window.get(), "epgguidedrawer-" + themeKey)
                 .isEmpty());
}

QTEST_MAIN(TestEpgGuideDrawer)
#include "tst_epgguidedrawer.moc"

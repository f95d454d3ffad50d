/*
 * Checks the building blocks of the account settings cards: the label tables for refresh times and
 * time zones, the date formats, the row builders and the save footer. The table tests compare
 * plain values. The widget tests build rows into a card's layout and then inspect the children,
 * the layout items and the pointers handed back. The theme is shared by the whole program, so it
 * is set to light before each test, and the last test switches it to dark to see the warning icon
 * redrawn.
 */
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/settings/accountform.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QDateTime>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>


namespace account = ovui::account;
using ovui::Divider;
using ovui::IconButton;
using ovui::Text;

class TestAccountForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void labels_data();
    void labels();
    void tablesInOrder();
    void dates_data();
    void dates();
    void controlRowInfoButton_data();
    void controlRowInfoButton();
    void rowParts();
    void footerBuildsClean();
    void alertIconFollowsTheTheme();

private:
    // One environment serves the whole class, so widgets and theme are the state that tests have
    // to reset or discard themselves.
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// The colour of the most opaque pixel of the label's pixmap: the icon is
// drawn in one colour, antialiased edges only lower its alpha.
QColor inkColour(const QLabel *label)
{
    // In this format the colour is not multiplied by alpha, so a partly transparent pixel can
    // still be compared with a theme colour.
    const QImage img = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // The search starts from a fully transparent pixel, so an image without any visible pixel
    // gives black.
    QRgb best = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) > qAlpha(best))
                best = px;
        }
    }
    return QColor::fromRgb(qRed(best), qGreen(best), qBlue(best));
}

// Within rounding of the alpha blend.
bool sameColour(const QColor &a, const QColor &b)
{
    // Each channel may differ by up to 3: 200 matches 203 but not 204.
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

} // namespace

void TestAccountForm::initTestCase()
{
    m_env.resetSettings();
    // The order matters: a reset after this line would drop the stored theme, and it should be in
    // place before the theme starts up.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

// Runs before each data row as well, so a test that ends in the dark theme does not affect the
// next.
void TestAccountForm::init() { theme::setThemeKey(QStringLiteral("light")); }

void TestAccountForm::labels_data()
{
    QTest::addColumn<QString>("table");
    // Hours for the content and guide tables, minutes from UTC for the zone table.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("label");

    QTest::newRow("content 6") << "content" << 6 << "6 hours";
    QTest::newRow("content 72") << "content" << 72 << "3 days";
    QTest::newRow("content never") << "content" << -1 << "Never";
    // 48 hours is a choice for the guide but not for content, so the two tables must not be mixed
    // up.
    QTest::newRow("content 48 falls back") << "content" << 48 << "6 hours";
    QTest::newRow("content 0 falls back") << "content" << 0 << "6 hours";
    QTest::newRow("guide 1") << "guide" << 1 << "Every hour";
    QTest::newRow("guide 24") << "guide" << 24 << "Every 24 hours (daily)";
    QTest::newRow("guide 168") << "guide" << 168 << "Every week";
    QTest::newRow("guide 2 falls back") << "guide" << 2 << "Every hour";
    // -1 means never only in the content table; here it is an unknown key like 2.
    QTest::newRow("guide never falls back") << "guide" << -1 << "Every hour";
    QTest::newRow("zone 0") << "zone" << 0 << "UTC +/-00:00";
    QTest::newRow("zone -720") << "zone" << -720 << "UTC -12:00";
    QTest::newRow("zone -60") << "zone" << -60 << "UTC -01:00";
    // 330 minutes are 5 times 60 plus 30, hence +05:30.
    QTest::newRow("zone 330") << "zone" << 330 << "UTC +05:30";
    QTest::newRow("zone 345") << "zone" << 345 << "UTC +05:45";
    QTest::newRow("zone 840") << "zone" << 840 << "UTC +14:00";
    // The cast makes the value an int, because QTest requires the data to have exactly the
    // column's type.
    QTest::newRow("zone auto") << "zone" << int(account::kAutoTimezone) << "Auto (system timezone)";
    // 90 would be +01:30, inside the range but not offered; 900 would be +15:00, beyond the last
    // choice of 840.
    QTest::newRow("zone 90 falls back") << "zone" << 90 << "Auto (system timezone)";
    QTest::newRow("zone 900 falls back") << "zone" << 900 << "Auto (system timezone)";
}

void TestAccountForm::labels()
{
    QFETCH(QString, table);
    QFETCH(int, key);
    QFETCH(QString, label);
    // Any name other than "content" or "guide" ends up at the time zones, so a misspelt table name
    // in a row would test the wrong function.
    const QString got = table == "content" ? account::contentRefreshLabel(key)
                        : table == "guide" ? account::guideRefreshLabel(key)
                                           : account::timezoneLabel(key);
    QCOMPARE(got, label);
}

void TestAccountForm::tablesInOrder()
{
    QList<int> hours;
    for (const auto &row : account::kContentRefreshChoices)
        hours << row.hours;
    // The first row of each of the three tables also carries the label that unknown keys get, so
    // moving it affects more than the order shown.
    QCOMPARE(hours, (QList<int>{6, 12, 24, 72, 168, 720, -1}));
    QCOMPARE(QString(account::kContentRefreshChoices.back().icon), QString(":/icons/infinity.svg"));

    hours.clear();
    for (const auto &row : account::kGuideRefreshChoices)
        hours << row.hours;
    QCOMPARE(hours, (QList<int>{1, 3, 6, 12, 24, 48, 72, 168}));
    // Index 4 is 24 hours and index 5 is 48, so this pins the step from the clock to the calendar
    // icon.
    QCOMPARE(QString(account::kGuideRefreshChoices[4].icon), QString(":/icons/clock.svg"));
    QCOMPARE(QString(account::kGuideRefreshChoices[5].icon), QString(":/icons/calendar.svg"));

    // Auto first, then ascending, each label naming its own offset.
    QCOMPARE(account::kAutoTimezone, -2147483647 - 1);
    QCOMPARE(account::kTimezoneChoices.front().offsetMinutes, account::kAutoTimezone);
    // Starting at 1 leaves out the Auto row, whose value is the lowest int; std::abs on it would
    // overflow.
    for (size_t i = 1; i < account::kTimezoneChoices.size(); ++i) {
        const auto &row = account::kTimezoneChoices[i];
        if (i > 1)
            QVERIFY(row.offsetMinutes > account::kTimezoneChoices[i - 1].offsetMinutes);
        // The zero row reads "UTC +/-00:00", which the pattern below cannot produce; labels()
        // checks it instead.
        if (row.offsetMinutes == 0)
            continue;
        // The sign is handled apart, so hours and minutes come from a positive number: -60 gives 1
        // and 0, printed as "-01:00", and 345 gives 5 and 45, printed as "+05:45".
        const int m = std::abs(row.offsetMinutes);
        const QString expected = QStringLiteral("UTC %1%2:%3")
                                     .arg(row.offsetMinutes < 0 ? "-" : "+")
                                     .arg(m / 60, 2, 10, QChar('0'))
                                     .arg(m % 60, 2, 10, QChar('0'));
        QCOMPARE(QString(row.label), expected);
    }
    // Together with the ascending order checked above, these two ends keep the offsets between
    // -12:00 and +14:00.
    QCOMPARE(account::kTimezoneChoices[1].offsetMinutes, -720);
    QCOMPARE(account::kTimezoneChoices.back().offsetMinutes, 840);
}

void TestAccountForm::dates_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("shortForm");

    // Day and month are both below 13 and differ, so a swap of the two would show. The short form
    // only drops the seconds.
    QTest::newRow("local") << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)) << "05/03/2024 07:08:09"
                           << "05/03/2024 07:08";
    // The time is printed as it stands in UTC. Converted to local time, 23:59 on the last day of
    // the year could move into the next year.
    QTest::newRow("utc keeps its own spec") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 1), Qt::UTC)
                                            << "31/12/2024 23:59:01" << "31/12/2024 23:59";
    QTest::newRow("invalid") << QDateTime() << "-" << "-";
}

void TestAccountForm::dates()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, full);
    QFETCH(QString, shortForm);
    QCOMPARE(account::formatDateTime(value), full);
    QCOMPARE(account::formatDateTimeShort(value), shortForm);
}

void TestAccountForm::controlRowInfoButton_data()
{
    QTest::addColumn<QString>("infoText");
    QTest::addColumn<bool>("wantOut");
    QTest::addColumn<bool>("buttonMade");
    QTest::addColumn<QString>("attached");

    // The button is left out only in this row: either a text or an out-pointer is enough to have
    // it made.
    QTest::newRow("no text, no out-pointer") << QString() << false << false << QString();
    QTest::newRow("no text, out-pointer") << QString() << true << true << QString();
    // The blanks around the text must be gone once it is attached to the button.
    QTest::newRow("text, no out-pointer") << "  Why this matters  " << false << true << "Why this matters";
    QTest::newRow("text and out-pointer") << "Help" << true << true << "Help";
}

void TestAccountForm::controlRowInfoButton()
{
    QFETCH(QString, infoText);
    QFETCH(bool, wantOut);
    QFETCH(bool, buttonMade);
    QFETCH(QString, attached);

    QWidget card;
    auto *layout = new QVBoxLayout(&card);
    // A marker that is not null and is never dereferenced. If the builder failed to write the
    // pointer, the comparison below would find the marker and not the button.
    IconButton *info = reinterpret_cast<IconButton *>(quintptr(1));
    QWidget *row = account::makeControlRow(layout, &card, "Title", "Description", nullptr, false, infoText, nullptr,
                                           nullptr, wantOut ? &info : nullptr);
    const auto buttons = row->findChildren<IconButton *>();
    QCOMPARE(buttons.size(), buttonMade ? 1 : 0);
    // value(0) gives null for an empty list, where first() must not be called.
    if (wantOut)
        QCOMPARE(info, buttons.value(0));
    if (buttonMade) {
        IconButton *b = buttons.first();
        QCOMPARE(b->size(), QSize(14, 14));
        QCOMPARE(b->svgPath(), QString(":/icons/info.svg"));
        QCOMPARE(b->svgIconSize(), 12);
        QCOMPARE(b->toolTip(), QString("Show info"));
        // The popover keeps its text on the button; none is kept for an empty text.
        QCOMPARE(b->property("_ovuiInfoPopoverText").toString(), attached);
        // The hook is set only when there is a text to show, so a button made just for the
        // out-pointer stays without a popover.
        QCOMPARE(b->property("_ovuiInfoPopoverHook").toBool(), !attached.isEmpty());
    }
}

void TestAccountForm::rowParts()
{
    QWidget card;
    auto *layout = new QVBoxLayout(&card);
    // Created without a parent; the row takes it over below, so it is deleted together with the
    // card.
    auto *control = new QWidget;
    Text *title = nullptr;
    // Starts as a marker that is not null, so the null found later must have been written by the
    // builder.
    Text *description = reinterpret_cast<Text *>(quintptr(1));
    QWidget *row = account::makeControlRow(layout, &card, "First", QString(), control, false, QString(), &title,
                                           &description);
    QCOMPARE(title->text(), QString("First"));
    QCOMPARE(title->role(), Text::BodyStrong);
    QCOMPARE(description, nullptr); // an empty description makes none
    QCOMPARE(control->parentWidget(), row);
    QCOMPARE(layout->count(), 1); // no divider asked for

    Text *stackedDescription = nullptr;
    IconButton *info = nullptr;
    // The item count follows the rows from here on: 1 after the first, 4 after this one, then 6
    // and 7. The rows are added in a fixed order because the index checks rely on it.
    auto *wide = new QWidget;
    QWidget *stacked = account::makeStackedRow(layout, &card, "Wide", "Explains", wide, true, nullptr,
                                               &stackedDescription, &info);
    // spacing, divider, row
    QCOMPARE(layout->count(), 4);
    // Index 0 is the first row, so the stacked row's spacing, divider and row are at 1, 2 and 3.
    QVERIFY(layout->itemAt(1)->spacerItem());
    QVERIFY(qobject_cast<Divider *>(layout->itemAt(2)->widget()));
    QCOMPARE(stackedDescription->text(), QString("Explains"));
    QCOMPARE(stackedDescription->role(), Text::BodySmall);
    QCOMPARE(stackedDescription->tone(), Text::Muted);
    QVERIFY(stackedDescription->wordWrap());
    QVERIFY(info);
    QVERIFY(!info->property("_ovuiInfoPopoverHook").toBool()); // the caller attaches its text
    QCOMPARE(wide->parentWidget(), stacked);

    Text *value = nullptr;
    account::makeValueRow(layout, &card, "Status", &value, true);
    QCOMPARE(layout->count(), 6); // divider, row: no spacing
    QVERIFY(qobject_cast<Divider *>(layout->itemAt(4)->widget()));
    // A new value row shows the same dash that the date functions give for an invalid date.
    QCOMPARE(value->text(), QString("-"));
    QVERIFY(value->textInteractionFlags() & Qt::TextSelectableByMouse);
    // The out-pointer for the value may be null, and without a divider the row adds a single
    // layout item.
    account::makeValueRow(layout, &card, "No pointers", nullptr, false);
    QCOMPARE(layout->count(), 7);
}

void TestAccountForm::footerBuildsClean()
{
    ovui::Section section(QString(), ":/icons/plug.svg");
    account::makeControlRow(section.cardLayout(), section.card(), "Row", "Text", nullptr, false, QString());
    // The footer is a set of pointers to widgets in the card, so it can be used only as long as
    // the section exists.
    const account::CardFooter footer = account::addCardSaveFooter(section.cardLayout(), section.card());
    section.resize(600, 200);
    section.show();
    // isVisible is true only when the parents are shown too, so the checks below need the window
    // on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&section));

    QVERIFY(footer.restoreButton->isVisible());
    QCOMPARE(footer.restoreButton->text(), QString("Restore defaults"));
    QCOMPARE(footer.restoreButton->toolTip(), QString("Reset these fields to their defaults, then Save to apply"));
    QCOMPARE(footer.restoreButton->variant(), ovui::Button::Outlined);
    // The restore button takes no focus, so a click on it does not move the focus away from the
    // field being edited.
    QCOMPARE(footer.restoreButton->focusPolicy(), Qt::NoFocus);
    QVERIFY(footer.saveButton->isVisible());
    QVERIFY(!footer.saveButton->isEnabled());
    QCOMPARE(footer.saveButton->variant(), ovui::Button::Solid);
    QVERIFY(!footer.pendingRow->isVisible());
    QCOMPARE(footer.pendingLabel->text(), QString("Pending changes · click Save to apply"));
    QCOMPARE(footer.pendingLabel->tone(), Text::Warning);
    m_env.saveScreenshot(&section, "accountform-footer-clean");

    // One call has to switch both the row and the save button; the way back is checked too, since
    // saving or restoring makes a card clean again.
    account::setFooterPending(footer, true);
    QVERIFY(footer.pendingRow->isVisible());
    QVERIFY(footer.saveButton->isEnabled());
    m_env.saveScreenshot(&section, "accountform-footer-pending");
    account::setFooterPending(footer, false);
    QVERIFY(!footer.pendingRow->isVisible());
    QVERIFY(!footer.saveButton->isEnabled());
}

void TestAccountForm::alertIconFollowsTheTheme()
{
    QWidget card;
    auto *layout = new QVBoxLayout(&card);
    const account::CardFooter footer = account::addCardSaveFooter(layout, &card);
    // The row is hidden while nothing is pending, so it is switched on before the card is shown.
    account::setFooterPending(footer, true);
    card.show();
    // The icon is found by its object name, so renaming it in the form breaks this test.
    auto *icon = footer.pendingRow->findChild<QLabel *>("AccountPendingIcon");
    QVERIFY(icon);
    QCOMPARE(icon->size(), QSize(14, 14));
    // Kept as a colour of its own, because the palette gives a different one after the theme
    // switch.
    const QColor light = theme::parseColor(theme::palette().warningText);
    QVERIFY(!icon->pixmap().isNull());
    QVERIFY(sameColour(inkColour(icon), light));

    theme::setThemeKey(QStringLiteral("dark"));
    // The switch may take effect only when events are processed, so this and the last check repeat
    // until they hold or time out.
    QTRY_VERIFY(theme::isDark());
    const QColor dark = theme::parseColor(theme::palette().warningText);
    // If both themes used the same warning colour, the last check would pass even with an icon
    // that was never redrawn.
    QVERIFY(dark.rgb() != light.rgb());
    QTRY_VERIFY(sameColour(inkColour(icon), dark));
}

// Widgets need a QApplication, which the guiless main does not create.
QTEST_MAIN(TestAccountForm)
#include "tst_accountform.moc"

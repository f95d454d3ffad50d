// The page behind a forced update: colours that follow the accent and the
// theme, texts re-applied on a language change, and the same centred content
// at any size with the free height split 3 : 4.
#include "i18n/i18n.h"
#include "ovui/dialogs/updategatepage.h"
#include "ovui/kit/text.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>

namespace {

// Sum of the per-channel differences, 0 to 765, alpha ignored: (250, 100, 90) against (245, 108,
// 90) gives 13.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// A point on the arrow's shaft of the 44 px icon.
QColor arrowColour(const QLabel *badge)
{
    const QPixmap pm = badge->pixmap();
    // The point is in logical pixels and the image in device pixels, so at a ratio of 2 it becomes
    // (44, 62).
    return pm.toImage().pixelColor(QPointF(QPointF(22, 31) * pm.devicePixelRatio()).toPoint());
}

} // namespace

class TestUpdateGatePage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this pair around every test, and around each data row of
    // sameContentAtAnySize().
    void init();
    void cleanup();
    void coloursFollowAccentAndTheme();
    void languageChangeReappliesTexts();
    void sameContentAtAnySize_data();
    void sameContentAtAnySize();

private:
    // Built with the test object, which QTEST_MAIN creates after the QApplication.
    orvanto::test::WidgetTestEnv m_env;
};

void TestUpdateGatePage::init()
{
    m_env.resetSettings();
    theme::setThemeKey(QStringLiteral("light"));
    theme::setAccentIndex(0);
    QTRY_COMPARE(theme::accentIndex(), 0);
}

void TestUpdateGatePage::cleanup()
{
    // Accent and language outlive the page. init() does not set the language, so without this the
    // English comparisons would depend on test order.
    theme::setAccentIndex(0);
    i18n::setLanguage(QStringLiteral("en-US"));
}

void TestUpdateGatePage::coloursFollowAccentAndTheme()
{
    UpdateGatePage page;
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.findChildren<QAbstractButton *>().size(), 0);
    QCOMPARE(page.badge()->size(), QSize(96, 96));

    // Reads the theme at call time, so one lambda serves every state. A failed QVERIFY2 returns
    // from the lambda only; the test then carries on.
    const auto check = [&](const char *when) {
        QVERIFY2(page.badge()->styleSheet().contains(theme::accent().soft), when);
        // Half of the 96 px side, which makes the badge a circle.
        QVERIFY2(page.badge()->styleSheet().contains(QStringLiteral("border-radius: 48px")), when);
        QVERIFY2(distance(arrowColour(page.badge()), theme::parseColor(theme::accent().base)) <= 24, when);
        const QImage shot = page.grab().toImage();
        // A corner pixel, clear of the centred content, shows the bare page background.
        QVERIFY2(distance(shot.pixelColor(4, 4), theme::parseColor(theme::palette().background)) <= 3, when);
    };
    check("light, coral");
    const QString coral = theme::accent().base;

    theme::setAccentIndex(6);
    QTRY_VERIFY(theme::accent().base != coral);
    // Waits for the page as well as the theme, since check() reads the style sheet without
    // retrying.
    QTRY_VERIFY(page.badge()->styleSheet().contains(theme::accent().soft));
    check("light, another accent");

    // Kept from before the switch: check() compares only with the current palette and would also
    // pass if that had never changed.
    const QColor lightBackground = page.grab().toImage().pixelColor(4, 4);
    theme::setThemeKey(QStringLiteral("dark"));
    check("dark");
    QVERIFY(distance(page.grab().toImage().pixelColor(4, 4), lightBackground) > 60);
}

void TestUpdateGatePage::languageChangeReappliesTexts()
{
    UpdateGatePage page;
    QCOMPARE(page.title()->text(), QStringLiteral("Critical update required"));
    QCOMPARE(page.message()->text(),
             QStringLiteral("Orvanto needs to install a critical update before you can continue."));
    QCOMPARE(page.title()->role(), ovui::Text::TitleLarge);
    QCOMPARE(page.message()->tone(), ovui::Text::Subtle);
    // With a placeholder in place, a re-applied text shows even if the translation equals the
    // English.
    page.title()->setText(QStringLiteral("stale"));
    page.message()->setText(QStringLiteral("stale"));
    i18n::setLanguage(QStringLiteral("de-DE"));
    QVERIFY(page.title()->text() != QStringLiteral("stale"));
    QVERIFY(page.message()->text() != QStringLiteral("stale"));
}

void TestUpdateGatePage::sameContentAtAnySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("palette");
    QTest::newRow("1200 px") << QSize(1200, 760) << "light";
    QTest::newRow("1920 px") << QSize(1920, 1040) << "dark";
    QTest::newRow("narrow: the texts wrap") << QSize(360, 700) << "light";
}

void TestUpdateGatePage::sameContentAtAnySize()
{
    QFETCH(QSize, size);
    QFETCH(QString, palette);
    theme::setThemeKey(palette);
    UpdateGatePage page;
    page.resize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The margins below are computed from the requested size, so the window must really have it.
    QCOMPARE(page.size(), size);

    const QRect badge = page.badge()->geometry();
    QCOMPARE(badge.size(), QSize(96, 96));
    QVERIFY(std::abs(badge.center().x() - page.rect().center().x()) <= 1);
    // 20 px to the title, 10 px to the message.
    QCOMPARE(page.title()->geometry().top() - badge.bottom() - 1, 20);
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: bottom 95 and top
    // 106 leave 10 free rows.
    QCOMPARE(page.message()->geometry().top() - page.title()->geometry().bottom() - 1, 10);
    for (const QWidget *text : {static_cast<QWidget *>(page.title()), static_cast<QWidget *>(page.message())}) {
        QVERIFY(text->geometry().left() >= 24);
        // right() is inclusive too: at width 360 the limit is 335, leaving columns 336 to 359 as
        // the 24 px margin.
        QVERIFY(text->geometry().right() <= size.width() - 25);
    }
    const int above = badge.top() - 24;
    const int below = size.height() - 24 - (page.message()->geometry().bottom() + 1);
    // 3 : 4 without division. One pixel moved across shifts the difference by 4 + 3 = 7, so 150 :
    // 200 gives 0 and 151 : 199 still passes.
    QVERIFY2(std::abs(above * 4 - below * 3) <= 7, qPrintable(QStringLiteral("%1 : %2").arg(above).arg(below)));
    // Only the 360 px row gets here; more than one and a half line heights means the message has
    // wrapped.
    if (size.width() < 400)
        QVERIFY(page.message()->height() > page.message()->fontMetrics().height() * 3 / 2);
    m_env.saveScreenshot(&page, QStringLiteral("update-gate-%1-%2").arg(size.width()).arg(palette));
}

QTEST_MAIN(TestUpdateGatePage)
#include "tst_updategatepage.moc"

#include "ovui/kit/toast.h"
#include "support/widgettestenv.h"
#include "theme/typography.h"

#include <QFontMetrics>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using ovui::Toast;

class TestToast : public QObject {
    Q_OBJECT

private slots:
    void nothingForEmptyTextOrNoHost();
    void geometry_data();
    void geometry();
    void hostResizeKeepsBottomCentre();
    void lifetime_data();
    void lifetime();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

std::unique_ptr<QWidget> makeHost(int width, int height = 600)
{
    auto host = std::make_unique<QWidget>();
    host->resize(width, height);
    host->show();
    return host;
}

} // namespace

void TestToast::nothingForEmptyTextOrNoHost()
{
    auto host = makeHost(800);
    Toast::show(host.get(), "   \n ");
    Toast::show(nullptr, "Saved");
    QVERIFY(host->findChildren<Toast *>().isEmpty());
}

void TestToast::geometry_data()
{
    QTest::addColumn<int>("hostWidth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    QTest::newRow("narrow host caps at width - 48") << 400 << QString("word ").repeated(15).trimmed() << 352;
    QTest::newRow("wide host caps at 480") << 1200 << QString("word ").repeated(25).trimmed() << 480;
    QTest::newRow("short text") << 1200 << "Saved" << 480;
}

void TestToast::geometry()
{
    QFETCH(int, hostWidth);
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    auto host = makeHost(hostWidth);
    Toast::show(host.get(), "  " + text + "  ", Toast::Success, 3000);
    auto *toast = host->findChild<Toast *>();
    QVERIFY(toast);
    QCOMPARE(toast->text(), text);
    const QFontMetrics fm(typography::regular13());
    const QRect bounds = fm.boundingRect(QRect(0, 0, maxWidth - 86, 10000), Qt::TextWordWrap, text);
    QVERIFY(toast->width() <= maxWidth);
    QCOMPARE(toast->width(), std::min(maxWidth, bounds.width() + 86));
    QCOMPARE(toast->height(), std::max(bounds.height(), 18) + 24);
    if (fm.horizontalAdvance(text) + 86 <= maxWidth)
        QCOMPARE(toast->height(), std::max(fm.height(), 18) + 24); // one line
    else
        QVERIFY(toast->height() > fm.height() + 24); // wrapped
    QCOMPARE(toast->iconRect(), QRect(16, (toast->height() - toast->textRect().height()) / 2, 18, 18));
    QCOMPARE(toast->closeRect().x(), toast->width() - 32);
    QCOMPARE(toast->textRect().left(), 41);
    QCOMPARE(toast->textRect().width(), toast->width() - 85);
    const QPoint rest((hostWidth - toast->width()) / 2, 600 - toast->height() - 40);
    QTRY_COMPARE(toast->pos(), rest); // after the slide
}

void TestToast::hostResizeKeepsBottomCentre()
{
    auto host = makeHost(1200);
    Toast::show(host.get(), QString("word ").repeated(16), Toast::Info, 3000);
    auto *toast = host->findChild<Toast *>();
    QTRY_COMPARE(toast->y(), 600 - toast->height() - 40);
    const int wideHeight = toast->height();
    host->resize(300, 500);
    QVERIFY(toast->width() <= 252);
    QVERIFY(toast->height() > wideHeight); // re-wrapped
    QTRY_COMPARE(toast->pos(), QPoint((300 - toast->width()) / 2, 500 - toast->height() - 40)); // a running slide retargets
}

void TestToast::lifetime_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("timer runs out") << false;
    QTest::newRow("click anywhere") << true;
}

void TestToast::lifetime()
{
    QFETCH(bool, click);
    auto host = makeHost(800);
    Toast::show(host.get(), "Playlist updated", Toast::Info, click ? 60000 : 50);
    QPointer<Toast> toast = host->findChild<Toast *>();
    QVERIFY(toast);
    if (click) {
        QTest::mouseClick(toast.data(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(toast->isClosing());
        QVERIFY(!toast->dismissTimer()->isActive());
        QTest::mouseClick(toast.data(), Qt::LeftButton, {}, QPoint(5, 5)); // during the fade: nothing new
    }
    QTRY_VERIFY(toast.isNull());
}

QTEST_MAIN(TestToast)
#include "tst_toast.moc"

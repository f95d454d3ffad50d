// The stand-ins of screens not built yet: each shows its name and closes, and
// keeps the calls the main window makes.
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/dialogs/updategatepage.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "support/widgettestenv.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class TestPlaceholders : public QObject {
    Q_OBJECT

private slots:
    void pages();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestPlaceholders::pages()
{
    UpdateGatePage gate;
    QCOMPARE(gate.objectName(), QStringLiteral("UpdateGatePage"));
    QVERIFY(gate.findChild<ovui::Text *>()->text().contains("Critical update required"));

    ovui::PlaylistDetailPage page(nullptr);
    QSignalSpy back(&page, &ovui::PlaylistDetailPage::backToListRequested);
    QSignalSpy settled(&page, &ovui::PlaylistDetailPage::loadSettled);
    ApiClient::Playlist playlist;
    playlist.publicId = QStringLiteral("p-1");
    playlist.name = QStringLiteral("<b>News</b>");
    page.startLoad(playlist, true); // no address: the load fails at once and settles
    QTRY_COMPARE(settled.size(), 1);
    QVERIFY(page.isLoaded());
    // A name from the account is never markup: escaped into the loading line.
    QVERIFY(page.playlistLine().contains(QStringLiteral("&lt;b&gt;News&lt;/b&gt;")));
    page.releaseCacheBindings(QStringLiteral("p-2"));
    QVERIFY(page.isLoaded());
    page.releaseCacheBindings(QStringLiteral("p-1"));
    QVERIFY(!page.isLoaded());
    page.reset(); // safe with nothing open
    page.findChild<QPushButton *>("PlaylistErrorBack")->click();
    QCOMPARE(back.size(), 1);
}

QTEST_MAIN(TestPlaceholders)
#include "tst_placeholders.moc"

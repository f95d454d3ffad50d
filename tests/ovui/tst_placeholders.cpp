// The stand-ins of screens not built yet: each shows its name and closes, and
// keeps the calls the main window makes.
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/dialogs/reportissuedialog.h"
#include "ovui/dialogs/reviewdialog.h"
#include "ovui/dialogs/speedtestdialog.h"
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
    void layersShowTheirNameAndClose_data();
    void layersShowTheirNameAndClose();
    void pages();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestPlaceholders::layersShowTheirNameAndClose_data()
{
    using Make = std::function<ovui::PlaceholderLayer *(QWidget *)>;
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("report") << Make([](QWidget *w) { return new ovui::ReportIssueDialog(nullptr, w); })
                            << "ReportIssueDialog" << "Report an issue";
    QTest::newRow("review") << Make([](QWidget *w) { return new ovui::ReviewDialog(nullptr, w); }) << "ReviewDialog"
                            << "Rate Orvanto";
    QTest::newRow("speed test") << Make([](QWidget *w) { return new ovui::SpeedTestDialog(w); }) << "SpeedTestDialog"
                                << "Speed test";
}

void TestPlaceholders::layersShowTheirNameAndClose()
{
    QFETCH(std::function<ovui::PlaceholderLayer *(QWidget *)>, make);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QWidget window;
    window.resize(900, 600);
    auto *host = new ovui::LayerHost(&window);
    window.show();
    std::unique_ptr<ovui::PlaceholderLayer> layer(make(&window));
    QCOMPARE(layer->objectName(), name);
    QCOMPARE(layer->title(), title);
    QTimer::singleShot(0, layer.get(), [&] {
        QCOMPARE(host->topLayer(), layer.get());
        m_env.saveScreenshot(&window, "placeholder-" + name);
        layer->header()->closeButton()->click();
    });
    QCOMPARE(layer->exec(), 0);
    QVERIFY(!host->topLayer());
}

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

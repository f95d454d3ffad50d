/*
 * Checks the card that lists cast devices: its search hint, the marking of the connected device,
 * the reuse of its rows and its size. The cases reach the inner widgets by object name and dynamic
 * property through Rig, then feed the card with setDevices() and setConnectedDevice() as a player
 * would. The hint depends on a timer whose scale is global, so it is put back after each case.
 */
#include "ovui/kit/spinner.h"
#include "player/overlays/castoverlay.h"
#include "player/overlays/playertimers.h"
#include "cardsamples.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using player::CastOverlay;

namespace {

const QString kShortHint = "Searching for cast devices...";
const QString kLongHint = "Still searching. Make sure your TV and this device are on the same network.";

// Adds lookups to the shared card rig. The widgets are searched for anew on each call, so no
// pointer goes stale when the card rebuilds its content.
struct Rig : orvanto::test::CardRig<CastOverlay> {
    QLabel *hint() const { return card->findChild<QLabel *>("castHint"); }
    ovui::Spinner *spinner() const { return card->findChild<ovui::Spinner *>("castSpinner"); }
    // Names of the rows marked as connected, in row order; a name carried by two marked rows
    // appears twice.
    QStringList marked() const
    {
        QStringList out;
        for (QPushButton *row : card->deviceRows())
            if (row->property("connected").toBool())
                out << row->property("deviceName").toString();
        return out;
    }
};

} // namespace

class TestCastOverlay : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;

private slots:
    void initTestCase()
    {
        m_env.resetSettings();
        theme::initialize();
    }
    void cleanup() { player::setTimerScaleForTests(1.0); }

    void searchingHintGrowsInsistent()
    {
        // Set before the card is opened, because the wait for the longer hint begins with the
        // search.
        player::setTimerScaleForTests(0.01); // 6 s -> 60 ms
        Rig rig;
        QVERIFY(rig.card->isHidden());
        rig.card->open();
        QVERIFY(rig.spinner()->isVisible());
        QVERIFY(rig.spinner()->isRunning());
        QCOMPARE(rig.hint()->text(), kShortHint);
        QTRY_COMPARE_WITH_TIMEOUT(rig.hint()->text(), kLongHint, 2000);

        // Devices arrive: spinner and hint go; the list empties again: the long hint is back at once.
        rig.card->setDevices({"Living room", "Kitchen"});
        QVERIFY(!rig.spinner()->isVisible());
        QVERIFY(!rig.hint()->isVisible());
        QCOMPARE(rig.card->deviceRows().size(), 2);
        // Emptying the list doesn't start the search over: the wait has already run out, so the
        // long hint appears without a new delay.
        rig.card->setDevices({});
        QVERIFY(rig.hint()->isVisible());
        QCOMPARE(rig.hint()->text(), kLongHint);

        // Hidden and shown again: the short text first.
        rig.card->dismiss();
        QVERIFY(!rig.spinner()->isRunning());
        // Back to the full 6 seconds, so the long hint can't replace the short one before the
        // check below reads it.
        player::setTimerScaleForTests(1.0);
        rig.card->open();
        QCOMPARE(rig.hint()->text(), kShortHint);
    }

    void rowsMarkTheConnectedDevice_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QString>("connected");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("one connected") << QStringList{"Living room", "Kitchen"} << "Kitchen" << QStringList{"Kitchen"};
        QTest::newRow("not discovered") << QStringList{"Living room"} << "Attic" << QStringList{};
        QTest::newRow("local playback") << QStringList{"Living room"} << "" << QStringList{};
        // Devices are matched by name alone, so two with the same name are both marked.
        QTest::newRow("same name twice") << QStringList{"TV", "TV", "Den"} << "TV" << QStringList{"TV", "TV"};
        QTest::newRow("case matters") << QStringList{"tv"} << "TV" << QStringList{};
    }
    void rowsMarkTheConnectedDevice()
    {
        QFETCH(QStringList, devices);
        QFETCH(QString, connected);
        Rig rig;
        // Here the connected name is known before the list arrives; the next case sets them the
        // other way round. Both orders must work.
        rig.card->setConnectedDevice(connected);
        rig.card->setDevices(devices);
        rig.card->open();
        QTEST(rig.marked(), "marked");

        QSignalSpy selected(rig.card, &CastOverlay::deviceSelected);
        QSignalSpy disconnect(rig.card, &CastOverlay::disconnectRequested);
        const QList<QPushButton *> rows = rig.card->deviceRows();
        QCOMPARE(rows.size(), devices.size());
        // A marked row asks to disconnect, and another row selects its device. With TV, TV and Den
        // while TV is connected, three clicks give two disconnect requests and one pick, Den.
        for (QPushButton *row : rows)
            row->click();
        QFETCH(QStringList, marked);
        QCOMPARE(disconnect.count(), marked.size());
        QStringList picked;
        for (const QList<QVariant> &args : selected)
            picked << args.at(0).toString();
        QCOMPARE(picked.size(), devices.size() - marked.size());
        for (const QString &name : picked)
            QVERIFY(name != connected);
        QVERIFY(rig.card->isVisible()); // picks leave the card open
    }

    void sameConnectedDeviceKeepsRows()
    {
        Rig rig;
        rig.card->setDevices({"Living room"});
        rig.card->setConnectedDevice("Living room");
        // A QPointer turns null when its object is deleted, which shows whether the row was kept
        // or replaced.
        QPointer<QPushButton> row = rig.card->deviceRows().value(0);
        rig.card->setConnectedDevice("Living room");
        // Rows released with deleteLater() would live on without a running event loop. Flushing
        // the deferred deletes makes a needless rebuild visible here, and the expected one visible
        // below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(row);
        QCOMPARE(rig.card->deviceRows().value(0), row.data());
        rig.card->setConnectedDevice(QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!row);
        QVERIFY(rig.marked().isEmpty());
    }

    void sizing_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("listMinimum");
        // The list gets the card's height less a fixed part: 278 - 66 = 212 and 150 - 66 = 84, and
        // at scale 1.1 it is 352 - 73 = 279. It never asks for less than 80, even when the card
        // shrinks to 1 x 1.
        QTest::newRow("1000x700") << QSize(1000, 700) << 1.0 << QSize(340, 278) << 212;
        QTest::newRow("1920x1080 full screen") << QSize(1920, 1080) << 1.1 << QSize(440, 352) << 279;
        QTest::newRow("250x150") << QSize(250, 150) << 1.0 << QSize(250, 150) << 84;
        QTest::newRow("negative") << QSize(-5, -5) << 1.0 << QSize(1, 1) << 80;
    }
    void sizing()
    {
        QFETCH(QSize, available);
        QFETCH(double, scale);
        Rig rig;
        rig.card->setUiScale(scale);
        rig.card->fitToArea(available);
        QTEST(rig.card->size(), "size");
        QTEST(rig.card->findChild<QScrollArea *>()->minimumHeight(), "listMinimum");
    }
};

QTEST_MAIN(TestCastOverlay)
#include "tst_castoverlay.moc"

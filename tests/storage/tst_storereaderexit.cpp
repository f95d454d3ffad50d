// A store closed once the application object is gone, as a static one is at
// exit: the reader's thread still ends and the close returns.
#include "storage/playlistdb.h"
#include "storage/storereader.h"
#include "support/testenv.h"
#include "readerhold.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestStoreReaderExit : public QObject {
    Q_OBJECT

private slots:
    void closesAfterTheApplication()
    {
        int argc = 1;
        char name[] = "tst_storereaderexit";
        char *argv[] = {name, nullptr};
        auto app = std::make_unique<QCoreApplication>(argc, argv);
        orvanto::test::TestEnv env;
        storage::PlaylistDb db;
        QVERIFY(db.open(1, u"exit"_s));
        const auto count = [](const storage::PlaylistDb &store) { return store.contentCountFor(-1, u"live"_s); };
        QCOMPARE(orvanto::test::readAndWait<int>(*db.reader(), count), std::optional<int>(0));
        app.reset();
        db.close();
        QVERIFY(!db.reader());
    }
};

QTEST_APPLESS_MAIN(TestStoreReaderExit)
#include "tst_storereaderexit.moc"

/*
 * Checks that audio and subtitle delays are kept per key and that the change signal fires only
 * when a stored value really changes. Both tests use the same shared instance, so the first
 * removes its entry before it ends.
 */
#include "player/engines/trackdelaystore.h"

#include <QSignalSpy>
#include <QtTest>

class TestTrackDelayStore : public QObject {
    Q_OBJECT
private slots:
    void setAndRemove()
    {
        auto *store = player::TrackDelayStore::instance();
        QSignalSpy spy(store, &player::TrackDelayStore::changed);

        QCOMPARE(store->audioDelay("a"), 0);
        store->setAudioDelay("a", 0); // new entry, same value: silent
        QCOMPARE(spy.count(), 0);
        store->setAudioDelay("a", 250);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toString(), QString("a"));
        store->setAudioDelay("a", 250);
        QCOMPARE(spy.count(), 1);

        // The two delays of one key are independent: the audio value stays at 250.
        store->setSubtitleDelay("a", -400);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(store->audioDelay("a"), 250);
        QCOMPARE(store->subtitleDelay("a"), -400);

        store->remove("missing");
        QCOMPARE(spy.count(), 2);
        // Removing an entry signals once, though it held two delays, and both read 0 afterwards.
        store->remove("a");
        QCOMPARE(spy.count(), 3);
        QCOMPARE(store->audioDelay("a"), 0);
        QCOMPARE(store->subtitleDelay("a"), 0);
    }

    void emptyKeyIgnored()
    {
        auto *store = player::TrackDelayStore::instance();
        QSignalSpy spy(store, &player::TrackDelayStore::changed);
        // A null string counts as empty, so nothing is stored or signalled.
        store->setAudioDelay(QString(), 100);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(store->audioDelay(QString()), 0);
    }
};

QTEST_GUILESS_MAIN(TestTrackDelayStore)
#include "tst_trackdelaystore.moc"

#pragma once

// One check for both libVLC controllers: an equalizer made on the table
// loaded for the queries goes with that table when no instance can be made,
// so its setters do nothing afterwards instead of calling through it.

#include "support/fakevlc/fakevlc_control.h"

#include <QtTest>

template <typename Controller, typename Initialize>
void checkEqualizerAfterFailedInitialize(Controller &c, orvanto::test::FakeVlc &fake, const QString &failMode,
                                         Initialize initialize)
{
    c.setEqualizerPreamp(3.0f);
    QVERIFY(fake.calls().contains("equalizer_new"));
    fake.setFail(failMode.toUtf8().constData());
    QVERIFY(!initialize());
    QVERIFY(!c.api());
    QVERIFY(fake.calls().contains("equalizer_release"));
    fake.reset();
    c.setEqualizerPreamp(1.0f);
    c.setEqualizerBand(1, 2.0f);
    c.setEqualizerEnabled(true);
    c.applyEqualizerState(true, -1, 4.0f, {1, 2, 3});
    c.applyEqualizerPreset(1);
    QCOMPARE(c.equalizerPreamp(), 0.0f);
    QVERIFY(fake.calls().isEmpty());

    // A later attempt starts from a fresh table and equalizer.
    QVERIFY(initialize());
    c.setEqualizerPreamp(5.0f);
    QCOMPARE(fake.calls().filter("equalizer_new").size(), 1);
    QCOMPARE(c.equalizerPreamp(), 5.0f);
}

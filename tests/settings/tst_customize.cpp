/*
 * Checks how Preferences are read from and written to QSettings. Loading takes the playlist's own
 * value first, then the global one, then the default, and brings numbers into range; saving writes
 * just the keys of one card and applies ranges as well. The loading rows put raw values into the
 * settings through store() instead of saveCard(), so they can hold values that saving would have
 * corrected.
 */
#include "settings/customize.h"
#include "support/testenv.h"

#include <QSettings>
#include <QtTest>

using namespace iptv::customize;

// Lets a whole Preferences value travel in a test data column and be fetched again.
Q_DECLARE_METATYPE(iptv::customize::Preferences)

namespace {

// A key as the settings file carries it; "g:" for the global value.
void store(const QString &where, const QVariant &value)
{
    // "g:history_retention" is written to customize/history_retention, and plain
    // "history_retention" to orvanto/playlist/pl/customize/history_retention.
    if (where.startsWith(QLatin1String("g:")))
        QSettings().setValue(QStringLiteral("customize/") + where.mid(2), value);
    else
        QSettings().setValue(QStringLiteral("orvanto/playlist/pl/customize/") + where, value);
}

// Starts from the defaults and applies one edit, so a row states just the fields that differ. It
// takes a plain function pointer, so the lambdas passed in must not capture anything.
Preferences with(void (*edit)(Preferences &))
{
    Preferences p;
    edit(p);
    return p;
}

} // namespace

class TestCustomize : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;

private slots:
    void init() { m_env.resetSettings(); }

    void keys()
    {
        QCOMPARE(globalKey("history_retention"), QString("customize/history_retention"));
        // An empty playlist identifier means the global key.
        QCOMPARE(settingKey(QString(), "history_retention"), QString("customize/history_retention"));
        QCOMPARE(settingKey("pl", "history_retention"), QString("orvanto/playlist/pl/customize/history_retention"));
        // A refused identifier gives an empty key, not the global one.
        QVERIFY(settingKey("../x", "history_retention").isEmpty());
    }

    void precedenceAndNormalisation_data()
    {
        QTest::addColumn<QStringList>("where");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<Preferences>("expected");

        QTest::newRow("nothing stored: the defaults") << QStringList() << QVariantList() << Preferences();
        QTest::newRow("global retention for every playlist")
            << QStringList{"g:history_retention"} << QVariantList{50}
            << with([](Preferences &p) { p.historyRetention = 50; });
        QTest::newRow("the playlist's own value wins")
            << QStringList{"g:history_retention", "history_retention"} << QVariantList{50, 200}
            << with([](Preferences &p) { p.historyRetention = 200; });
        // A stored 0 is a real choice, so the lookup has to ask whether the key exists; testing
        // the value for zero would bring back the global 100.
        QTest::newRow("override 0: no search limit over a global 100")
            << QStringList{"g:search_result_limit", "search_result_limit"} << QVariantList{100, 0}
            << with([](Preferences &p) { p.searchResultLimit = 0; });
        // The expected value is an untouched Preferences, so this row also fixes the default lead
        // at 1.
        QTest::newRow("lead 0 loads as 1") << QStringList{"auto_next_lead_secs"} << QVariantList{0}
                                           << Preferences();
        // The lead is limited to 10 at the top, as it is to 1 at the bottom.
        QTest::newRow("lead 25 loads as 10") << QStringList{"auto_next_lead_secs"} << QVariantList{25}
                                             << with([](Preferences &p) { p.autoNextLeadSecs = 10; });
        QTest::newRow("min watch 1") << QStringList{"history_min_secs"} << QVariantList{1}
                                     << with([](Preferences &p) { p.historyMinSecs = 1; });
        QTest::newRow("min watch 0") << QStringList{"history_min_secs"} << QVariantList{0}
                                     << with([](Preferences &p) { p.historyMinSecs = 1; });
        QTest::newRow("min watch -5") << QStringList{"history_min_secs"} << QVariantList{-5}
                                      << with([](Preferences &p) { p.historyMinSecs = 1; });
        // Unreadable text becomes 0 first and then passes through each field's range: the limit
        // and the retention accept 0, while the minimum watch time is raised to 1.
        QTest::newRow("text that is no number reads as 0")
            << QStringList{"search_result_limit", "history_retention", "history_min_secs"}
            << QVariantList{"lots", "all", "soon"} << with([](Preferences &p) {
                   p.searchResultLimit = 0;
                   p.historyRetention = 0;
                   p.historyMinSecs = 1;
               });
        QTest::newRow("flags") << QStringList{"g:confirm_close_player", "auto_play_next_episode"}
                               << QVariantList{false, true} << with([](Preferences &p) {
                                      p.confirmClosePlayer = false;
                                      p.autoPlayNextEpisode = true;
                                  });
    }

    // Writes the row's keys, loads playlist "pl" and compares field by field, so that a failure
    // names the field. Rows without a global key also check that another playlist still gets the
    // plain defaults.
    void precedenceAndNormalisation()
    {
        QFETCH(QStringList, where);
        QFETCH(QVariantList, values);
        QFETCH(Preferences, expected);
        // The two lists are read in step, so each row needs as many values as keys.
        for (qsizetype i = 0; i < where.size(); ++i)
            store(where.at(i), values.at(i));
        const Preferences got = loadPreferences("pl");
        QCOMPARE(got.searchResultLimit, expected.searchResultLimit);
        QCOMPARE(got.confirmClosePlayer, expected.confirmClosePlayer);
        QCOMPARE(got.autoPlayNextEpisode, expected.autoPlayNextEpisode);
        QCOMPARE(got.autoNextLeadSecs, expected.autoNextLeadSecs);
        QCOMPARE(got.historyMinSecs, expected.historyMinSecs);
        QCOMPARE(got.historyRetention, expected.historyRetention);
        // Another playlist sees only the global values.
        if (!where.join(' ').contains("g:"))
            QVERIFY(loadPreferences("other") == Preferences());
    }

    void cardWritesOnlyItsKeys()
    {
        // Sets fields of several cards before the first save, so a card that wrote a key belonging
        // to another would be caught. The lead of 30 and the minimum of 0 are out of range on
        // purpose.
        Preferences p;
        p.searchResultLimit = 0;
        p.autoPlayNextEpisode = true;
        p.autoNextLeadSecs = 30;
        p.historyMinSecs = 0;
        p.historyRetention = 500;
        saveCard("pl", Card::Playback, p);
        // QSettings objects on the same store within a process see each other's changes at once,
        // so this one also shows the later saves.
        QSettings s;
        QCOMPARE(s.value("orvanto/playlist/pl/customize/auto_play_next_episode"), QVariant(true));
        // Saving limits the value as loading does: 30 is stored as 10.
        QCOMPARE(s.value("orvanto/playlist/pl/customize/auto_next_lead_secs").toInt(), 10);
        QVERIFY(!s.contains("orvanto/playlist/pl/customize/search_result_limit"));
        QVERIFY(!s.contains("orvanto/playlist/pl/customize/history_min_secs"));

        saveCard("pl", Card::History, p);
        QCOMPARE(s.value("orvanto/playlist/pl/customize/history_min_secs").toInt(), 1);
        QCOMPARE(s.value("orvanto/playlist/pl/customize/history_retention").toInt(), 500);
        // Saving for a playlist must not touch the global value.
        QVERIFY(!s.contains("customize/history_retention"));

        // No playlist: the global keys; a refused identifier: nothing.
        saveCard(QString(), Card::Search, p);
        QCOMPARE(s.value("customize/search_result_limit").toInt(), 0);
        saveCard("a/b", Card::Dialogs, p);
        // An identifier with a slash is refused outright; it must not fall back to the global key
        // as an empty one does.
        QVERIFY(!s.contains("customize/confirm_close_player"));
        // The playlist has no search limit of its own, since the Search card was saved without a
        // playlist, so the global 0 comes through.
        QCOMPARE(loadPreferences("pl").searchResultLimit, 0);
    }
};

QTEST_GUILESS_MAIN(TestCustomize)
#include "tst_customize.moc"

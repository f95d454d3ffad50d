/*
 * Checks that the hidden categories of a playlist are kept in QSettings as a list in the order of
 * hiding, with separate lists for the two modes chosen by the bool (m3u when false, api when
 * true). Settings are reset before each test, so a test can also assert that nothing at all was
 * written.
 */
#include "settings/categoryhide.h"
#include "support/testenv.h"

#include <QSettings>
#include <QtTest>

using namespace iptv;

class TestCategoryHide : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;

private slots:
    void init() { m_env.resetSettings(); }

    void hideAndShow()
    {
        category_hide::setHidden("pl", false, "series|nDrama", true);
        category_hide::setHidden("pl", false, "live|nNews", true);
        // Hiding a category twice must neither repeat it nor move it.
        category_hide::setHidden("pl", false, "series|nDrama", true);
        QCOMPARE(category_hide::hiddenCategories("pl", false), (QStringList{"series|nDrama", "live|nNews"}));
        QVERIFY(category_hide::isHidden("pl", false, "series|nDrama"));
        QVERIFY(!category_hide::isHidden("pl", true, "series|nDrama"));
        QVERIFY(!category_hide::isHidden("pl", false, "series|ndrama")); // case-sensitive
        QCOMPARE(category_hide::listKey("pl", false), QString("category_hide/list/pl/m3u"));

        category_hide::setHidden("pl", false, "series|nDrama", false);
        category_hide::setHidden("pl", false, "live|nNews", false);
        // Showing the last hidden category removes the key instead of leaving an empty list.
        QVERIFY(!QSettings().contains("category_hide/list/pl/m3u"));
    }

    void bulkHideAndShowInOneWrite()
    {
        category_hide::setHidden("pl", true, "live|x2", true);
        // x2 keeps its earlier place, while the empty string and the second x1 are dropped, which
        // gives x2, x1, x3.
        category_hide::setHiddenMany("pl", true, {"live|x1", "live|x2", "", "live|x3", "live|x1"}, true);
        QCOMPARE(category_hide::hiddenCategories("pl", true), (QStringList{"live|x2", "live|x1", "live|x3"}));
        // x9 was not hidden, so showing it changes nothing.
        category_hide::setHiddenMany("pl", true, {"live|x1", "live|x9"}, false);
        QCOMPARE(category_hide::hiddenCategories("pl", true), (QStringList{"live|x2", "live|x3"}));
        category_hide::setHiddenMany("pl", true, {"live|x2", "live|x3"}, false);
        QVERIFY(!QSettings().contains("category_hide/list/pl/api")); // emptied lists are removed
        category_hide::setHiddenMany("x/y", true, {"live|x1"}, true);
        category_hide::setHiddenMany("pl", true, {}, true);
        // Neither the identifier with a slash nor the empty list of categories may create a key.
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    void removePlaylistBothModes()
    {
        category_hide::setHidden("pl", false, "a|n1", true);
        category_hide::setHidden("pl", true, "a|x1", true);
        category_hide::setHidden("keep", true, "a|x1", true);
        // One call clears both modes and leaves other playlists alone.
        category_hide::removePlaylist("pl");
        QVERIFY(category_hide::hiddenCategories("pl", false).isEmpty());
        QVERIFY(category_hide::hiddenCategories("pl", true).isEmpty());
        QCOMPARE(category_hide::hiddenCategories("keep", true), QStringList{"a|x1"});
    }

    void refusesBadIdentifiers()
    {
        category_hide::setHidden(QString(), true, "a|x1", true);
        // QSettings treats a slash as a group separator, so such an identifier would spread over
        // nested groups.
        category_hide::setHidden("x/y", true, "a|x1", true);
        category_hide::setHidden("pl", true, QString(), true);
        QVERIFY(QSettings().allKeys().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCategoryHide)
#include "tst_categoryhide.moc"

/*
 * Checks the panel that switches playlist categories on and off, using a real playlist database
 * and the real stored hide list. init() opens an empty database, category() inserts rows, and
 * bind() hands database and playlist to the panel, which loads its columns. Columns 0, 1 and 2
 * stand for live, vod and series. Tests then click, and compare the switches and counts with
 * iptv::category_hide and the log. Rows inserted or altered after bind() need a reload() or a new
 * show before the panel reflects them.
 */
#include "ovui/kit/emptystate.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/categorytogglelist.h"
#include "ovui/settings/hiddencategoriespanel.h"
#include "panelchecks.h"
#include "settings/categoryhide.h"
#include "storage/playlistdb.h"
#include "support/logcapture.h"
#include "support/toasttexts.h"
#include "support/unwritablesettings.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QScrollArea>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using ovui::HiddenCategoriesPanel;

namespace {

// The database and the hide list are both addressed by this identifier, so hides set directly in a
// test reach the panel bound to it.
const QString kId = QStringLiteral("cats-1");

// Returns the row keys in display order, so comparing them checks sorting as well as content.
QStringList keys(const HiddenCategoriesPanel &panel, int column)
{
    QStringList out;
    for (const auto &row : panel.categoryList(column)->rows())
        out << row.key;
    return out;
}

// A user's click in the middle of a row.
void clickRow(ovui::CategoryToggleList *list, int row)
{
    // The rows are not widgets of their own, so the click goes to the list at a position in its
    // own coordinates.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(row).center());
}

} // namespace

class TestHiddenCategoriesPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env.resetSettings();
        QSettings().setValue("ui/theme", "light");
        theme::initialize();
    }
    // Starts without hides or categories. All tests use the same identifier, so the cache file of
    // the previous one is deleted before open(); cleanup() has released the old database by then.
    void init()
    {
        m_env.resetSettings();
        m_db = std::make_unique<storage::PlaylistDb>();
        storage::PlaylistDb::deleteCacheFile(kId);
        QVERIFY(m_db->open(1, kId));
    }
    // Panels are locals of the tests and are gone by now, so none is left holding the raw database
    // pointer when it is freed.
    void cleanup() { m_db.reset(); }

    void m3uLiveOnly()
    {
        category(0, "live", "News");
        category(0, "live", "Sport");
        HiddenCategoriesPanel panel;
        // With api false the playlist is treated as M3U: a single column under a general title,
        // with the other two and both dividers hidden.
        bind(panel, false);
        QCOMPARE(panel.currentPage(), 1);
        QCOMPARE(panel.column(0).title->text(), QString("CATEGORIES"));
        // The id 0 is stored as NULL, so the key is built from the name: "n" and the name, where a
        // numbered category has "x" and the id.
        QCOMPARE(keys(panel, 0), (QStringList{"live|nNews", "live|nSport"}));
        QVERIFY(panel.column(1).root->isHidden());
        QVERIFY(panel.column(2).root->isHidden());
        QVERIFY(panel.divider(0)->isHidden());
        QVERIFY(panel.divider(1)->isHidden());
        QCOMPARE(panel.column(0).hint->text(), QString("2/2 categories"));
        // The trailing stretch stays last.
        QVERIFY(!panel.column(0).list->itemAt(panel.column(0).list->count() - 1)->widget());
    }

    void keysAndDividersBeforeFirstShow()
    {
        // Inserted first but listed second: category() sets no sort index, so the name decides and
        // News comes before Zero.
        category(0, "live", "Zero");
        category(12, "live", "News");
        category(12, "series", "Drama");
        HiddenCategoriesPanel panel;
        bind(panel, true);
        QCOMPARE(panel.column(0).title->text(), QString("LIVE"));
        QCOMPARE(keys(panel, 0), (QStringList{"live|x12", "live|nZero"})); // by sort index, then name
        QCOMPARE(keys(panel, 2), QStringList{"series|x12"});
        // Live and series have rows and vod has none, so a single divider is left between them.
        // isHidden() is used because the panel has not been shown.
        QVERIFY(!panel.divider(0)->isHidden());
        QVERIFY(panel.divider(1)->isHidden());
    }

    void countsAndBulkShowAll()
    {
        for (int i = 1; i <= 40; ++i)
            category(i, "live", QStringLiteral("Channel group %1").arg(i));
        // Three of the forty live categories start hidden, which makes the hint 37/40 and the
        // button offer "Show all".
        for (int id : {3, 9, 27})
            iptv::category_hide::setHidden(kId, true, QStringLiteral("live|x%1").arg(id), true);
        iptv::category_hide::setHidden(kId, true, "series|x99", true); // not this column's
        HiddenCategoriesPanel panel;
        bind(panel, true);
        const auto &live = panel.column(0);
        QCOMPARE(live.hint->text(), QString("37/40 categories"));
        QCOMPARE(live.actionButton->toolTip(), QString("Show all"));
        QCOMPARE(live.actionButton->svgPath(), QString(":/icons/eye-off.svg"));
        // Taken before the bulk actions, so the last check covers both clicks and the reload
        // together.
        const int builds = panel.rebuildCount();

        const orvanto::test::LogCapture log;
        live.actionButton->click();
        // Showing the column removes its own keys from the stored list and must leave the series
        // key alone.
        QCOMPARE(iptv::category_hide::hiddenCategories(kId, true), QStringList{"series|x99"});
        // The count is the size of the column, not the three categories that changed.
        QVERIFY(log.has("ui", "category bulk shown type=live count=40"));
        QCOMPARE(live.hint->text(), QString("40/40 categories"));
        QCOMPARE(live.actionButton->toolTip(), QString("Hide all"));
        QCOMPARE(live.actionButton->svgPath(), QString(":/icons/eye.svg"));
        for (const auto &row : panel.categoryList(0)->rows())
            QVERIFY(row.checked);

        // With all rows shown the same button now hides them. The stored list then holds the 40
        // live keys plus the series key, 41 in all.
        live.actionButton->click();
        QVERIFY(log.has("ui", "category bulk hidden type=live count=40"));
        QCOMPARE(iptv::category_hide::hiddenCategories(kId, true).size(), 41);
        QCOMPARE(live.hint->text(), QString("0/40 categories"));
        // A reload that finds the same categories keeps the rows, even though their switches have
        // changed since the first build.
        panel.reload();
        QCOMPARE(panel.rebuildCount(), builds);
    }

    void oneSwitchDoesNotRebuild()
    {
        // The tag in the name checks that the log carries it as plain text.
        category(5, "vod", "Films <b>");
        category(6, "vod", "Docs");
        HiddenCategoriesPanel panel;
        bind(panel, true);
        panel.show();
        const int builds = panel.rebuildCount();
        ovui::CategoryToggleList *list = panel.categoryList(1);
        QCOMPARE(list->rows().at(1).key, QString("vod|x5")); // by name: Docs, then Films
        const orvanto::test::LogCapture log;
        clickRow(list, 1); // the user turns it off
        QVERIFY(!list->isChecked(1));
        QVERIFY(iptv::category_hide::isHidden(kId, true, "vod|x5"));
        QVERIFY(log.has("ui", "category hidden name=\"Films <b>\""));
        QCOMPARE(panel.column(1).hint->text(), QString("1/2 categories"));
        QCOMPARE(panel.column(1).actionButton->toolTip(), QString("Show all"));
        QCOMPARE(panel.rebuildCount(), builds); // the same rows, not rebuilt
        // Showing the panel again rereads the store, but unchanged categories must not cost a
        // rebuild.
        panel.hide();
        panel.show();
        QCOMPARE(panel.rebuildCount(), builds);

        // A click between two rows flips nothing; a second click shows it again.
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, list->rowRect(0).bottom() + 4));
        QVERIFY(list->isChecked(0));
        clickRow(list, 1);
        QVERIFY(!iptv::category_hide::isHidden(kId, true, "vod|x5"));
        QVERIFY(log.has("ui", "category shown name=\"Films <b>\""));
        QCOMPARE(panel.column(1).hint->text(), QString("2/2 categories"));
        // Hidden once more, so the rename below also has to carry an "off" switch through the
        // rebuild.
        clickRow(list, 1);

        // A rename in the store rebuilds on the next show.
        QSqlQuery q(QSqlDatabase::database(m_db->connectionName()));
        QVERIFY(q.exec(QStringLiteral("UPDATE categories SET name = 'Documentaries' WHERE xtream_id = 6")));
        panel.hide();
        panel.show();
        QCOMPARE(panel.rebuildCount(), builds + 1);
        QCOMPARE(list->rows().at(0).name, QString("Documentaries"));
        // The hide is stored under the id key "vod|x5", so rebuilding the rows does not lose it.
        // Documentaries still sorts before Films, which keeps the hidden row at index 1.
        QVERIFY(!list->isChecked(1));
    }

    // A hide the settings file refuses leaves the switches, the counts and
    // the stored list as they were, and says so.
    void hideThatDoesNotLandWarns_data()
    {
        QTest::addColumn<bool>("wholeColumn");
        QTest::newRow("one category") << false;
        QTest::newRow("the whole column") << true;
    }
    void hideThatDoesNotLandWarns()
    {
        QFETCH(bool, wholeColumn);
        category(5, "vod", "Films");
        category(6, "vod", "Docs");
        HiddenCategoriesPanel panel;
        bind(panel, true);
        panel.show();
        ovui::CategoryToggleList *list = panel.categoryList(1);
        {
            // Held in its own scope, so the settings are blocked just for the click and the log
            // checks.
            const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config");
            // Without a working block the hide would succeed, and the checks below would fail for
            // the wrong reason.
            QVERIFY(blocked.isBlocked());
            const orvanto::test::LogCapture log;
            if (wholeColumn)
                panel.column(1).actionButton->click();
            else
                clickRow(list, 1);
            // The single and the bulk hide log different wording, so both are ruled out whichever
            // way the test runs.
            QVERIFY(!log.has("ui", "category hidden"));
            QVERIFY(!log.has("ui", "category bulk hidden"));
        }
        QVERIFY(list->isChecked(0));
        QVERIFY(list->isChecked(1));
        QCOMPARE(panel.column(1).hint->text(), QString("2/2 categories"));
        QVERIFY(iptv::category_hide::hiddenCategories(kId, true).isEmpty());
        // Exactly one toast is expected, also when the whole column of two categories was refused.
        QCOMPARE(orvanto::test::toastTexts(&panel), QStringList{"The settings could not be saved."});
    }

    // One painted list holds a column's rows: the hover follows the row under
    // the mouse, and the height follows the row count.
    void paintedRows()
    {
        const QString longName = QStringLiteral("A very long category name that cannot fit in one column row");
        category(1, "live", "News");
        category(2, "live", longName);
        HiddenCategoriesPanel panel;
        bind(panel, true);
        panel.resize(1000, 420);
        panel.show();
        // Hover depends on mouse events reaching a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        ovui::CategoryToggleList *list = panel.categoryList(0);
        // Two rows have one gap between them. The spacing is not added below the last row, which
        // is why a single row further down is exactly kRowHeight tall.
        QCOMPARE(list->height(), 2 * ovui::CategoryToggleChip::kRowHeight + ovui::CategoryToggleList::kSpacing);
        QCOMPARE(list->rowAt(list->rowRect(1).topLeft()), 1);
        // Two pixels below the first row lies in the spacing, which belongs to no row and gives
        // -1, as does a point below the list.
        QCOMPARE(list->rowAt(QPoint(5, ovui::CategoryToggleChip::kRowHeight + 2)), -1); // the gap
        QCOMPARE(list->rowAt(QPoint(5, list->height() + 5)), -1);
        QTest::mouseMove(list, list->rowRect(1).center());
        // The move is handled by the event loop, so the check retries instead of reading the value
        // at once.
        QTRY_COMPARE(list->hoveredRow(), 1);
        QCOMPARE(list->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(list, QPoint(5, ovui::CategoryToggleChip::kRowHeight + 2));
        QTRY_COMPARE(list->hoveredRow(), -1);
        // A theme change rereads the store and keeps the rows.
        const int builds = panel.rebuildCount();
        theme::setThemeKey("dark");
        QCOMPARE(panel.rebuildCount(), builds);
        theme::setThemeKey("light");
        // Fewer rows shrink the list.
        QSqlQuery q(QSqlDatabase::database(m_db->connectionName()));
        QVERIFY(q.exec(QStringLiteral("DELETE FROM categories WHERE xtream_id = 2")));
        panel.reload();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->height(), ovui::CategoryToggleChip::kRowHeight);
    }

    // The three cases leave out one requirement each: the identifier, the categories or the
    // database. Any one missing must lead to the empty page.
    void emptyStates_data()
    {
        QTest::addColumn<QString>("publicId");
        QTest::addColumn<bool>("withCategory");
        QTest::addColumn<bool>("withDb");
        QTest::newRow("empty identifier") << QString() << true << true;
        QTest::newRow("no categories") << kId << false << true;
        QTest::newRow("no database") << kId << true << false;
    }

    void emptyStates()
    {
        QFETCH(QString, publicId);
        QFETCH(bool, withCategory);
        QFETCH(bool, withDb);
        if (withCategory)
            category(1, "live", "News");
        HiddenCategoriesPanel panel;
        // Set by hand instead of through bind(), which would pass the fixed identifier and a
        // database in all cases.
        panel.db = withDb ? m_db.get() : nullptr;
        panel.setPlaylist(publicId, true);
        // Page 0 is the empty state; the columns are on page 1.
        QCOMPARE(panel.currentPage(), 0);
        QCOMPARE(panel.emptyState()->titleLabel()->text(), QString("No categories"));
    }

    void screenshots()
    {
        category(1, "live", "News");
        category(2, "live", "Sport");
        category(3, "vod", "Action");
        category(4, "series", "Drama");
        // One hidden category puts a switch that is off, and a partial count, into the pictures.
        iptv::category_hide::setHidden(kId, true, "live|x2", true);
        QVERIFY(panelchecks::screenshotBothThemes(m_env, "hiddencategories", [this] {
            auto panel = std::make_unique<HiddenCategoriesPanel>();
            bind(*panel, true);
            panel->resize(1000, 420);
            return panel;
        }));
    }

private:
    // The database goes in first because setPlaylist() loads the rows: tests read them straight
    // after this call without a reload().
    void bind(HiddenCategoriesPanel &panel, bool api)
    {
        panel.db = m_db.get();
        panel.setPlaylist(kId, api);
    }
    // An id of 0 or less is stored as NULL, which is how a category without a provider id is made.
    // A failing QVERIFY returns from this helper alone, so the calling test carries on, already
    // marked as failed.
    void category(int xtreamId, const char *type, const QString &name)
    {
        QSqlQuery q(QSqlDatabase::database(m_db->connectionName()));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (?, ?, ?)")));
        q.addBindValue(xtreamId > 0 ? QVariant(xtreamId) : QVariant());
        q.addBindValue(QString::fromLatin1(type));
        q.addBindValue(name);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }

    orvanto::test::WidgetTestEnv m_env;
    // Replaced for each test. Panels keep a plain pointer to it, so it has to outlive them.
    std::unique_ptr<storage::PlaylistDb> m_db;
};

QTEST_MAIN(TestHiddenCategoriesPanel)
#include "tst_hiddencategoriespanel.moc"

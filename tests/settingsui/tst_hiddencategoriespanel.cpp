#include "ovui/kit/emptystate.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/hiddencategoriespanel.h"
#include "panelchecks.h"
#include "settings/categoryhide.h"
#include "storage/playlistdb.h"
#include "support/logcapture.h"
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

const QString kId = QStringLiteral("cats-1");

QList<ovui::CategoryToggleChip *> rows(const ovui::list_column::Column &column)
{
    QList<ovui::CategoryToggleChip *> out;
    for (int i = 0; i < column.list->count(); ++i)
        if (auto *chip = qobject_cast<ovui::CategoryToggleChip *>(column.list->itemAt(i)->widget()))
            out << chip;
    return out;
}

QStringList keys(const ovui::list_column::Column &column)
{
    QStringList out;
    for (const auto *chip : rows(column))
        out << chip->categoryKey();
    return out;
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
    void init()
    {
        m_env.resetSettings();
        m_db = std::make_unique<storage::PlaylistDb>();
        storage::PlaylistDb::deleteCacheFile(kId);
        QVERIFY(m_db->open(1, kId));
    }
    void cleanup() { m_db.reset(); }

    void m3uLiveOnly()
    {
        category(0, "live", "News");
        category(0, "live", "Sport");
        HiddenCategoriesPanel panel;
        bind(panel, false);
        QCOMPARE(panel.currentPage(), 1);
        QCOMPARE(panel.column(0).title->text(), QString("CATEGORIES"));
        QCOMPARE(keys(panel.column(0)), (QStringList{"live|nNews", "live|nSport"}));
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
        category(0, "live", "Zero");
        category(12, "live", "News");
        category(12, "series", "Drama");
        HiddenCategoriesPanel panel;
        bind(panel, true);
        QCOMPARE(panel.column(0).title->text(), QString("LIVE"));
        QCOMPARE(keys(panel.column(0)), (QStringList{"live|x12", "live|nZero"})); // by sort index, then name
        QCOMPARE(keys(panel.column(2)), QStringList{"series|x12"});
        QVERIFY(!panel.divider(0)->isHidden());
        QVERIFY(panel.divider(1)->isHidden());
    }

    void countsAndBulkShowAll()
    {
        for (int i = 1; i <= 40; ++i)
            category(i, "live", QStringLiteral("Channel group %1").arg(i));
        for (int id : {3, 9, 27})
            iptv::category_hide::setHidden(kId, true, QStringLiteral("live|x%1").arg(id), true);
        iptv::category_hide::setHidden(kId, true, "series|x99", true); // not this column's
        HiddenCategoriesPanel panel;
        bind(panel, true);
        const auto &live = panel.column(0);
        QCOMPARE(live.hint->text(), QString("37/40 categories"));
        QCOMPARE(live.actionButton->toolTip(), QString("Show all"));
        QCOMPARE(live.actionButton->svgPath(), QString(":/icons/eye-off.svg"));
        const int builds = panel.rebuildCount();

        const orvanto::test::LogCapture log;
        live.actionButton->click();
        QCOMPARE(iptv::category_hide::hiddenCategories(kId, true), QStringList{"series|x99"});
        QVERIFY(log.has("ui", "category bulk shown type=live count=40"));
        QCOMPARE(live.hint->text(), QString("40/40 categories"));
        QCOMPARE(live.actionButton->toolTip(), QString("Hide all"));
        QCOMPARE(live.actionButton->svgPath(), QString(":/icons/eye.svg"));
        for (const auto *chip : rows(live))
            QVERIFY(chip->isChecked());

        live.actionButton->click();
        QVERIFY(log.has("ui", "category bulk hidden type=live count=40"));
        QCOMPARE(iptv::category_hide::hiddenCategories(kId, true).size(), 41);
        QCOMPARE(live.hint->text(), QString("0/40 categories"));
        panel.reload();
        QCOMPARE(panel.rebuildCount(), builds);
    }

    void oneSwitchDoesNotRebuild()
    {
        category(5, "vod", "Films <b>");
        category(6, "vod", "Docs");
        HiddenCategoriesPanel panel;
        bind(panel, true);
        panel.show();
        const int builds = panel.rebuildCount();
        ovui::CategoryToggleChip *first = rows(panel.column(1)).at(1); // by name: Docs, then Films
        QCOMPARE(first->categoryKey(), QString("vod|x5"));
        const orvanto::test::LogCapture log;
        first->toggleSwitch()->setCheckedAnimated(false); // the user turns it off
        QVERIFY(iptv::category_hide::isHidden(kId, true, "vod|x5"));
        QVERIFY(log.has("ui", "category hidden name=\"Films <b>\""));
        QCOMPARE(panel.column(1).hint->text(), QString("1/2 categories"));
        QCOMPARE(rows(panel.column(1)).at(1), first); // the same row, not rebuilt
        panel.hide();
        panel.show();
        QCOMPARE(panel.rebuildCount(), builds);

        // A rename in the store rebuilds on the next show.
        QSqlQuery q(QSqlDatabase::database(m_db->connectionName()));
        QVERIFY(q.exec(QStringLiteral("UPDATE categories SET name = 'Documentaries' WHERE xtream_id = 6")));
        panel.hide();
        panel.show();
        QCOMPARE(panel.rebuildCount(), builds + 1);
        QCOMPARE(rows(panel.column(1)).at(0)->name(), QString("Documentaries"));
        QVERIFY(!rows(panel.column(1)).at(1)->isChecked());
    }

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
        panel.db = withDb ? m_db.get() : nullptr;
        panel.setPlaylist(publicId, true);
        QCOMPARE(panel.currentPage(), 0);
        QCOMPARE(panel.emptyState()->titleLabel()->text(), QString("No categories"));
    }

    void screenshots()
    {
        category(1, "live", "News");
        category(2, "live", "Sport");
        category(3, "vod", "Action");
        category(4, "series", "Drama");
        iptv::category_hide::setHidden(kId, true, "live|x2", true);
        QVERIFY(panelchecks::screenshotBothThemes(m_env, "hiddencategories", [this] {
            auto panel = std::make_unique<HiddenCategoriesPanel>();
            bind(*panel, true);
            panel->resize(1000, 420);
            return panel;
        }));
    }

private:
    void bind(HiddenCategoriesPanel &panel, bool api)
    {
        panel.db = m_db.get();
        panel.setPlaylist(kId, api);
    }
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
    std::unique_ptr<storage::PlaylistDb> m_db;
};

QTEST_MAIN(TestHiddenCategoriesPanel)
#include "tst_hiddencategoriespanel.moc"

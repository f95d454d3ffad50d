/*
 * Checks the customize settings of one playlist, where each of four cards has its own footer with
 * Save and Restore. A test loads the playlist into a panel, changes a list or a switch, and
 * follows the change from pending in the footer to a key in QSettings once Save is clicked. A
 * footer compares the controls with the values last loaded or saved, so undoing an edit by hand
 * makes it clean again. Because init() empties the settings before each test, a panel starts from
 * the defaults unless the test stores keys before loadPlaylist().
 */
#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/customizepanel.h"
#include "panelchecks.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QSettings>
#include <QTest>

using ovui::CustomizePanel;
using namespace panelchecks;

namespace {

// stored() and the tests that write keys directly spell out the same identifier, so it has to
// change in all of them together.
const QString kId = QStringLiteral("cust-1");

QVariant stored(const char *name)
{
    return QSettings().value(QStringLiteral("orvanto/playlist/cust-1/customize/%1").arg(name));
}

// Selects by the entry's data and not by its position or translated text. A value that the list
// lacks fails the test; otherwise index -1 would silently clear the selection.
void pick(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
}

// Walks the card numbers 0 to 3, so a new card needs a higher limit here to be covered.
bool allClean(const CustomizePanel &panel)
{
    for (int c = 0; c < 4; ++c)
        if (!clean(panel.footer(CustomizePanel::CardIndex(c))))
            return false;
    return true;
}

} // namespace

class TestCustomizePanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env.resetSettings();
        QSettings().setValue("ui/theme", "light");
        theme::initialize();
    }
    void init() { m_env.resetSettings(); }

    void defaultsOnFirstOpen()
    {
        CustomizePanel panel;
        panel.loadPlaylist(kId);
        QCOMPARE(panel.searchLimitList()->currentData().toInt(), 100);
        QVERIFY(panel.confirmSwitch()->isChecked());
        QVERIFY(!panel.autoNextSwitch()->isChecked());
        // The lead time has no effect while auto next is off, so its list is disabled but still
        // shows the default, 1.
        QVERIFY(!panel.leadList()->isEnabled());
        QCOMPARE(panel.leadList()->currentData().toInt(), 1);
        QCOMPARE(panel.minWatchList()->currentData().toInt(), 10);
        QCOMPARE(panel.retentionList()->currentData().toInt(), 100);
        QVERIFY(allClean(panel));
        QCOMPARE(panel.searchLimitList()->count(), 5);
        QCOMPARE(panel.searchLimitList()->itemText(4), QString("Unlimited"));
        // Unlimited is stored as 0, although it comes last in the list after the numbered limits.
        QCOMPARE(panel.searchLimitList()->itemData(4).toInt(), 0);
        QCOMPARE(panel.leadList()->itemText(4), QString("5 sec"));
        QCOMPARE(panel.retentionList()->itemText(0), QString("50 entries"));
    }

    void searchCardSavesUnlimited()
    {
        CustomizePanel panel;
        panel.loadPlaylist(kId);
        pick(panel.searchLimitList(), 0);
        QVERIFY(pending(panel.footer(CustomizePanel::SearchCard)));
        const orvanto::test::LogCapture log;
        panel.footer(CustomizePanel::SearchCard).saveButton->click();
        QCOMPARE(stored("search_result_limit").toInt(), 0);
        QVERIFY(!stored("history_retention").isValid());
        QVERIFY(clean(panel.footer(CustomizePanel::SearchCard)));
        QVERIFY(log.has("ui", "search result limit saved limit=0"));
        // The default is 100, so reading back 0 shows that the zero was stored and is not taken
        // for a missing value.
        QCOMPARE(CustomizePanel::loadPreferences(kId).searchResultLimit, 0);
    }

    void dialogsCard()
    {
        CustomizePanel panel;
        panel.loadPlaylist(kId);
        flip(panel.confirmSwitch());
        QVERIFY(pending(panel.footer(CustomizePanel::DialogsCard)));
        const orvanto::test::LogCapture log;
        panel.footer(CustomizePanel::DialogsCard).saveButton->click();
        QCOMPARE(stored("confirm_close_player"), QVariant(false));
        QVERIFY(log.has("ui", "confirm close player saved enabled=false"));
        QVERIFY(allClean(panel));
    }

    void playbackCardKeepsLeadWhileOff()
    {
        CustomizePanel panel;
        panel.loadPlaylist(kId);
        flip(panel.autoNextSwitch());
        QVERIFY(panel.leadList()->isEnabled());
        QVERIFY(pending(panel.footer(CustomizePanel::PlaybackCard)));
        // The second flip returns the switch to its loaded state, and with the lead time untouched
        // the card has nothing to save.
        flip(panel.autoNextSwitch());
        QVERIFY(clean(panel.footer(CustomizePanel::PlaybackCard)));

        flip(panel.autoNextSwitch());
        // The list takes a choice only while the switch is on. After the switch goes off again it
        // matches the stored state, so the 5 in place of 1 is what keeps the card pending.
        pick(panel.leadList(), 5);
        flip(panel.autoNextSwitch());
        QVERIFY(!panel.leadList()->isEnabled());
        QCOMPARE(panel.leadList()->currentData().toInt(), 5);
        QVERIFY(pending(panel.footer(CustomizePanel::PlaybackCard)));
        const orvanto::test::LogCapture log;
        panel.footer(CustomizePanel::PlaybackCard).saveButton->click();
        QCOMPARE(stored("auto_play_next_episode"), QVariant(false));
        QCOMPARE(stored("auto_next_lead_secs").toInt(), 5);
        QVERIFY(log.has("player", "auto next episode saved enabled=false leadSecs=5"));
    }

    void historyRestoreThenSaveWritesOverrides()
    {
        CustomizePanel panel;
        panel.loadPlaylist(kId);
        // With nothing stored, the restored values equal the loaded ones, so Restore leaves the
        // card clean.
        panel.footer(CustomizePanel::HistoryCard).restoreButton->click();
        QVERIFY(clean(panel.footer(CustomizePanel::HistoryCard))); // already the defaults

        QSettings().setValue("orvanto/playlist/cust-1/customize/history_retention", 500);
        QSettings().setValue("orvanto/playlist/cust-1/customize/history_min_secs", 60);
        // Loading the same identifier again must read the settings afresh, or the 500 and 60 just
        // written would not reach the controls.
        panel.loadPlaylist(kId);
        QCOMPARE(panel.retentionList()->currentData().toInt(), 500);
        const orvanto::test::LogCapture log;
        panel.footer(CustomizePanel::HistoryCard).restoreButton->click();
        QVERIFY(log.has("ui", "reset pending save"));
        QCOMPARE(stored("history_retention").toInt(), 500); // nothing written yet
        QVERIFY(pending(panel.footer(CustomizePanel::HistoryCard)));
        panel.footer(CustomizePanel::HistoryCard).saveButton->click();
        // Saving restored defaults writes them out as 10 and 100 in place of the old 60 and 500.
        QCOMPARE(stored("history_min_secs").toInt(), 10);
        QCOMPARE(stored("history_retention").toInt(), 100);
        QVERIFY(log.has("ui", "watch history prefs saved minSecs=10 retention=100"));
    }

    void valueNoChoiceHasIsPendingAtOnce()
    {
        // No entry has the value 37, so the list falls back to its first, 50. What is shown then
        // differs from what is stored, and the card is pending before the user does anything.
        QSettings().setValue("orvanto/playlist/cust-1/customize/search_result_limit", 37);
        CustomizePanel panel;
        panel.loadPlaylist(kId);
        QCOMPARE(panel.searchLimitList()->currentIndex(), 0);
        QVERIFY(pending(panel.footer(CustomizePanel::SearchCard)));
        panel.footer(CustomizePanel::SearchCard).saveButton->click();
        QCOMPARE(stored("search_result_limit").toInt(), 50);
    }

    void languageChangeKeepsSelectionAndPending()
    {
        CustomizePanel panel;
        panel.loadPlaylist(kId);
        // The two edits end in different states: retention stays unsaved, while the search limit
        // is saved on the next lines and must count as the new clean value.
        pick(panel.retentionList(), 500);
        pick(panel.searchLimitList(), 200);
        panel.footer(CustomizePanel::SearchCard).saveButton->click();
        emit i18n::LanguageNotifier::instance()->languageChanged();
        // Comparing the data and not the text keeps this independent of how the entries are
        // translated.
        QCOMPARE(panel.retentionList()->currentData().toInt(), 500);
        QCOMPARE(panel.searchLimitList()->currentData().toInt(), 200);
        QVERIFY(pending(panel.footer(CustomizePanel::HistoryCard)));
        QVERIFY(clean(panel.footer(CustomizePanel::SearchCard)));
        QVERIFY(clean(panel.footer(CustomizePanel::PlaybackCard)));
        QVERIFY(!stored("history_retention").isValid()); // the other card's edit stays unsaved
    }

    void screenshots()
    {
        // The helper gets a function that makes a panel, not a finished one, and receives
        // ownership through the unique_ptr. Flipping the switch puts the lead list in its enabled
        // state and the playback card in its pending state.
        QVERIFY(screenshotBothThemes(m_env, "customizepanel", [] {
            auto panel = std::make_unique<CustomizePanel>();
            panel->loadPlaylist(kId);
            flip(panel->autoNextSwitch());
            panel->resize(630, panel->sizeHint().height());
            return panel;
        }));
    }

private:
    orvanto::test::WidgetTestEnv m_env;
};

QTEST_MAIN(TestCustomizePanel)
#include "tst_customizepanel.moc"

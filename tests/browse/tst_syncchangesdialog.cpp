// The item-by-item list of what a synchronisation changed.
#include "ovui/browse/syncchangesdialog.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/stablestackedwidget.h"
#include "ovui/kit/tabbar.h"
#include "ovui/kit/text.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::SyncChangesDialog;

namespace {

// Items are numbered from 1, so entries(2, 0) adds "New item 1" and "New item 2" and leaves the
// removed list empty. Every item carries the same detail, which is a null string unless the caller
// gives one.
storage::SyncTypeDiff entries(int added, int removed, const QString &detail = QString())
{
    storage::SyncTypeDiff d;
    for (int i = 0; i < added; ++i)
        d.added.append({u"New item %1"_s.arg(i + 1), detail});
    for (int i = 0; i < removed; ++i)
        d.removed.append({u"Old item %1"_s.arg(i + 1), detail});
    return d;
}

// Searches the whole widget tree below root by object name. The result is empty when no such label
// exists, which is how the tests prove that a line is absent.
QStringList texts(QWidget *root, const QString &name)
{
    QStringList out;
    for (const ovui::Text *t : root->findChildren<ovui::Text *>(name))
        out << t->text();
    return out;
}

} // namespace

// Each test builds its own dialog, hands it a diff through setChanges() and reads the result back
// from the child widgets, so no dialog state passes from one test to the next. Only the
// environment and the current theme are shared.
class TstSyncChangesDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void panesPerChangedKind_data();
    void panesPerChangedKind();
    void emptyColumnSaysNothingRemoved();
    void detailsOnlyForM3uAndPlainText();
    void longColumnsScrollAndSizeStaysOnTabSwitch();
    void screenshots();

private:
    // Lives from initTestCase() to the end of the run; screenshots() saves its pictures through
    // it.
    std::unique_ptr<WidgetTestEnv> m_env;
};

void TstSyncChangesDialog::initTestCase()
{
    m_env = std::make_unique<WidgetTestEnv>();
    // Written before the theme is initialised, so the key is already stored when the theme starts.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TstSyncChangesDialog::panesPerChangedKind_data()
{
    QTest::addColumn<storage::SyncContentDiff>("diff");
    QTest::addColumn<bool>("xtream");
    QTest::addColumn<QStringList>("titles");
    storage::SyncContentDiff movies;
    movies.movies = entries(2, 0);
    QTest::newRow("only movies") << movies << true << QStringList{u"Movies"_s};
    storage::SyncContentDiff all;
    all.live = entries(1, 1);
    // One-sided changes count too: movies have only removals here and series only additions, and
    // both still get a pane.
    all.movies = entries(0, 3);
    all.series = entries(4, 0);
    all.channels = entries(9, 9); // not a panel kind
    // The titles come in a fixed order, live before movies before series, and the nine added and
    // nine removed channels bring no fourth pane.
    QTest::newRow("every panel kind") << all << true << QStringList{u"Live TV"_s, u"Movies"_s, u"Series"_s};
    storage::SyncContentDiff m3u;
    m3u.channels = entries(1, 0);
    m3u.categories = entries(3, 3); // groups are never listed
    // With the flag false the channels get the pane, and the three added and three removed
    // categories leave no trace in the titles.
    QTest::newRow("m3u channels") << m3u << false << QStringList{u"Channels"_s};
    QTest::newRow("nothing") << storage::SyncContentDiff() << true << QStringList();
}

void TstSyncChangesDialog::panesPerChangedKind()
{
    QFETCH(storage::SyncContentDiff, diff);
    QFETCH(bool, xtream);
    QFETCH(QStringList, titles);
    SyncChangesDialog dialog;
    dialog.setChanges(diff, xtream);
    QCOMPARE(dialog.paneTitles(), titles);
    // Checked apart from the titles, so a page left in the stack without a title would be noticed.
    QCOMPARE(dialog.stack()->count(), titles.size());
    // isHidden() looks at the row's own state and works although the dialog is never shown;
    // isVisible() would be false for every case.
    QCOMPARE(dialog.tabRow()->isHidden(), titles.isEmpty());
}

void TstSyncChangesDialog::emptyColumnSaysNothingRemoved()
{
    storage::SyncContentDiff diff;
    diff.series = entries(3, 0);
    SyncChangesDialog dialog;
    dialog.setChanges(diff, true);
    QWidget *pane = dialog.stack()->widget(0);
    QStringList badges;
    for (const ovui::Badge *b : pane->findChildren<ovui::Badge *>(u"SyncChangesCount"_s))
        badges << b->text();
    // The order matters: the count of added items comes first, then a 0 for the removed ones, so
    // an empty column keeps its badge.
    QCOMPARE(badges, (QStringList{u"3"_s, u"0"_s}));
    bool saysNothing = false;
    // The search goes by text over every label in the pane, so it does not depend on the
    // placeholder's object name.
    for (const ovui::Text *t : pane->findChildren<ovui::Text *>())
        saysNothing = saysNothing || t->text() == "Nothing removed"_L1;
    QVERIFY(saysNothing);
}

void TstSyncChangesDialog::detailsOnlyForM3uAndPlainText()
{
    storage::SyncContentDiff diff;
    diff.live = entries(1, 0, u"Sports"_s);
    diff.live.added[0].name = u"<b>Bold</b> & Co"_s;
    // The same entry sits in both lists, so the two dialogs below differ only in the flag passed
    // to setChanges().
    diff.channels = diff.live;
    SyncChangesDialog panel;
    panel.setChanges(diff, true);
    QVERIFY(texts(&panel, u"SyncChangeDetail"_s).isEmpty());
    const auto names = panel.findChildren<ovui::Text *>(u"SyncChangeName"_s);
    // Exactly one name shows that the copy in channels is not listed beside the live entry.
    QCOMPARE(names.size(), 1);
    // The format needs its own check: text() returns the same string whether the label shows the
    // tags literally or renders them as bold.
    QCOMPARE(names.first()->textFormat(), Qt::PlainText);
    QCOMPARE(names.first()->text(), u"<b>Bold</b> & Co"_s);
    SyncChangesDialog m3u;
    m3u.setChanges(diff, false);
    QCOMPARE(texts(&m3u, u"SyncChangeDetail"_s), QStringList{u"Sports"_s});
}

void TstSyncChangesDialog::longColumnsScrollAndSizeStaysOnTabSwitch()
{
    QWidget window;
    window.resize(1000, 800);
    auto *host = new ovui::LayerHost(&window);
    Q_UNUSED(host)
    window.show();
    // Layout and scroll ranges are read below, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    storage::SyncContentDiff diff;
    diff.live = entries(60, 1);
    // If this name did not wrap it would widen the column, and the horizontal range checked below
    // would no longer be 0.
    diff.live.added[0].name = u"A channel name long enough to need more than one line in its column, "
                              u"and then some more words so it wraps"_s;
    diff.movies = entries(1, 0);
    auto *dialog = new SyncChangesDialog(&window);
    dialog->setChanges(diff, true);
    dialog->setParent(&window);
    dialog->show();
    dialog->adjustSize();
    QCoreApplication::processEvents();
    // Taken while the long live pane is current, as the reference for the size after the switch.
    const QSize before = dialog->size();
    auto *scroll = dialog->stack()->widget(0)->findChild<QScrollArea *>(u"SyncChangesColumnScroll"_s);
    QVERIFY(scroll);
    // Sixty rows have to stay within 300 px of height, so the rest must be reachable by scrolling.
    QVERIFY(scroll->height() <= 300);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    // Index 1 is the movies pane with a single item. A dialog that followed its current page would
    // shrink here.
    dialog->tabBar()->setCurrentIndex(1, false);
    QCOMPARE(dialog->stack()->currentIndex(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(dialog->size(), before);
    // The stack asks for the larger width and the larger height of its two pages, whichever is
    // current, and this keeps the dialog's size steady.
    QCOMPARE(dialog->stack()->sizeHint(), dialog->stack()->widget(0)->sizeHint().expandedTo(
                                              dialog->stack()->widget(1)->sizeHint()));
    // The window is its parent, so if a check above returns early the dialog is still deleted with
    // the window.
    delete dialog;
}

void TstSyncChangesDialog::screenshots()
{
    storage::SyncContentDiff diff;
    // The three kinds cover a pane with both columns filled, one with only additions and one with
    // only removals.
    diff.live = entries(6, 2);
    diff.movies = entries(3, 0);
    diff.series = entries(0, 1);
    for (const char *key : {"light", "dark"}) {
        theme::setThemeKey(QString::fromLatin1(key));
        QCoreApplication::processEvents();
        SyncChangesDialog dialog;
        dialog.setChanges(diff, true);
        // The width is fixed and the height follows the content, so pictures of both themes are
        // comparable.
        dialog.resize(640, dialog.sizeHint().height());
        dialog.show();
        QCoreApplication::processEvents();
        QVERIFY(!m_env->saveScreenshot(&dialog, u"browse_sync_changes_"_s + QString::fromLatin1(key)).isEmpty());
    }
    // The theme is global to the process; the loop leaves it on dark, so it is put back.
    theme::setThemeKey(u"light"_s);
}

QTEST_MAIN(TstSyncChangesDialog)
#include "tst_syncchangesdialog.moc"

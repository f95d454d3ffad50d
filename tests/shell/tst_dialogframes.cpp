// Every in-window dialog shares one frame: the header row over its hairline
// and, where there are buttons, the footer band. Saves a picture of each in a
// light and a dark palette so a change to the shared frame can be compared.
#include "account/apiclient.h"
#include "app/legacyimport.h"
#include "ovui/browse/syncchangesdialog.h"
#include "ovui/dialogs/reportissuedialog.h"
#include "ovui/dialogs/reviewdialog.h"
#include "ovui/dialogs/speedtestdialog.h"
#include "ovui/dialogs/updatedialog.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/settings/settingsdialog.h"
#include "shell/legacyimportdialog.h"
#include "shell/m3ugeneratordialog.h"
#include "shell/playlistformdialog.h"
#include "shell/totpdialog.h"
#include "shell/welcomedialog.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLayout>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <functional>
#include <memory>

using orvanto::test::WidgetTestEnv;
using namespace Qt::StringLiterals;

namespace {

using Make = std::function<ovui::LayerWidget *(QWidget *window, ApiClient *api)>;

// The cases are filled by position. A row that stops after its factory, such as "welcome", claims
// a header and no button band, while "message" spells out both flags because it has the band but
// no header.
struct DialogCase {
    const char *name;
    // Builds the dialog only when its row runs, with the test's window as parent; dialogs that
    // need no client ignore the second argument.
    Make make;
    bool footer = false; // has the 56-pixel button band
    bool header = true;
};

// The list is built on the first call and lives until the program ends, so references into it stay
// valid. frame_data() and frame() both go through it, which keeps an index pointing at the same
// case in both.
const QList<DialogCase> &dialogCases()
{
    static const QList<DialogCase> cases = {
        {"m3u_generator", [](QWidget *w, ApiClient *) { return new ovui::M3uGeneratorDialog(w); }, true},
        {"totp", [](QWidget *w, ApiClient *) { return new ovui::TotpDialog(w); }, true},
        {"welcome", [](QWidget *w, ApiClient *) { return new ovui::WelcomeDialog(w); }},
        {"playlist_form", [](QWidget *w, ApiClient *api) { return new ovui::PlaylistFormDialog(api, w); }, true},
        {"legacy_import",
         [](QWidget *w, ApiClient *api) {
             const QList<iptv::legacy_import::LegacyAccount> accounts = {
                 {u"Home"_s, u"http://panel.example.com:8080"_s, u"ada"_s, u"secret"_s, u"/tmp/a.ini"_s},
                 {u"Cabin"_s, u"http://other.example.com"_s, u"bob"_s, u"pw"_s, u"/tmp/b.ini"_s}};
             return new ovui::LegacyImportDialog(api, accounts, w);
         }},
        {"sync_changes",
         [](QWidget *w, ApiClient *) { return new ovui::SyncChangesDialog(w); }, true},
        {"message",
         [](QWidget *w, ApiClient *) {
             // With header set to false, frame() demands that no DialogHeader exists anywhere
             // inside this dialog.
             auto *d = new ovui::MessageDialog(w);
             d->setKind(ovui::MessageDialog::Warning);
             d->setWindowTitle(u"Delete playlist"_s);
             d->setText(u"The playlist and everything kept for it are removed."_s);
             d->setButtons(ovui::MessageDialog::ConfirmCancel);
             return d;
         },
         true, false},
        {"settings", [](QWidget *w, ApiClient *) { return new ovui::SettingsDialog(w); }, true},
        {"speed_test", [](QWidget *w, ApiClient *) { return new ovui::SpeedTestDialog(w); }, true},
        {"update",
         [](QWidget *w, ApiClient *) {
             ApiClient::AppUpdate update;
             update.latest = u"9.1.0"_s;
             update.notes = u"Faster guide.\nFewer surprises."_s;
             return new ovui::UpdateDialog(update, w);
         },
         true},
        {"report_issue", [](QWidget *w, ApiClient *api) { return new ovui::ReportIssueDialog(api, w); }, true},
        {"review", [](QWidget *w, ApiClient *api) { return new ovui::ReviewDialog(api, w); }, true},
    };
    return cases;
}

} // namespace

class TestDialogFrames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void frame_data();
    void frame();

private:
    WidgetTestEnv m_env;
};

void TestDialogFrames::initTestCase()
{
    // A skip in initTestCase() skips the whole test. Text drawn in another font would make the
    // pictures differ for reasons unrelated to the frame.
    if (!WidgetTestEnv::pinnedFamilyInstalled())
        QSKIP("the pinned test font (fonts-dejavu-core) is not installed");
    m_env.resetSettings();
    // Only the starting theme: each row sets its own key through theme::setThemeKey().
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

// Crosses the cases with the two palettes. The row "totp dark", for example, carries index 1 and
// the key "dark".
void TestDialogFrames::frame_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("themeKey");
    for (int i = 0; i < dialogCases().size(); ++i)
        for (const char *key : {"light", "dark"})
            QTest::addRow("%s %s", dialogCases().at(i).name, key) << i << QString::fromLatin1(key);
}

void TestDialogFrames::frame()
{
    QFETCH(int, index);
    QFETCH(QString, themeKey);
    const DialogCase &c = dialogCases().at(index);
    theme::setThemeKey(themeKey);
    // Delivers what the theme change posted before any widget of this row is built.
    QCoreApplication::processEvents();

    // Declared before the window, so it is destroyed after it, and a dialog still parented there
    // on an early return does not outlive its client.
    ApiClient api;
    QWidget window;
    window.resize(1000, 760);
    // Parented to the window and kept in no variable; LayerHost::forWindow() finds it again below.
    new ovui::LayerHost(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Turns null if the dialog is deleted on its own, in which case the final delete does nothing.
    QPointer<ovui::LayerWidget> dialog = c.make(&window, &api);
    ovui::LayerHost::forWindow(&window)->present(dialog);
    QCoreApplication::processEvents();
    QVERIFY(dialog->isVisible());

    // Saved before the measurements, so a row that fails them still leaves its picture to look at.
    const QString path = m_env.saveScreenshot(&window, u"dialogframe_"_s + QLatin1String(c.name) + u'_' + themeKey);
    QVERIFY(!path.isEmpty());

    // The header row: 64 pixels over the full width of the card, at its top.
    auto *header = dialog->findChild<ovui::DialogHeader *>();
    // Works in both directions: a missing header fails, and so does an unexpected one.
    QCOMPARE(header != nullptr, c.header);
    if (header) {
        QCOMPARE(header->height(), 64);
        QCOMPARE(header->width(), dialog->width());
        // Mapped into the dialog's coordinates, so the check also holds for a header nested in
        // other widgets.
        QCOMPARE(header->mapTo(dialog.data(), QPoint(0, 0)), QPoint(0, 0));
    }
    // The button band: 56 pixels across the card's foot, its last row.
    if (c.footer) {
        QLayout *column = dialog->layout();
        QVERIFY(column && column->count() > 0);
        // The band is found by its place, not its type. If the last item is a spacer or a nested
        // layout, widget() is null and the row fails.
        QWidget *footer = column->itemAt(column->count() - 1)->widget();
        QVERIFY(footer);
        QCOMPARE(footer->height(), 56);
        QCOMPARE(footer->width(), dialog->width());
        // Maps the band's lower edge into the dialog: in a dialog 400 high, a band starting at 344
        // gives 344 + 56 = 400.
        QCOMPARE(footer->mapTo(dialog.data(), QPoint(0, footer->height())).y(), dialog->height());
    }
    delete dialog;
}

QTEST_MAIN(TestDialogFrames)
#include "tst_dialogframes.moc"

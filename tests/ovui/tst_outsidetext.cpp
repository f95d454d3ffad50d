/*
 * Puts names full of markup through kit widgets, dialogs and guide screens, and checks that a
 * reader sees them exactly as typed. The data function pairs a screen number with a name and an
 * expected pattern. The one test body switches on that number, builds the screen, pulls the
 * visible string out of it and compares once at the end. The theme is set up once before the rows
 * run, while the host window is made anew for each row, so widgets of one row can't reach the
 * next.
 */
#include "guide/epgmanager.h"
#include "ovui/browse/epgguidedrawer.h"
#include "ovui/dialogs/streamprobedialog.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/categorytogglelist.h"
#include "ovui/settings/epgsettingspanel.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "storage/records.h"
#include "support/shownaswritten.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QToolTip>

#include <memory>

// Names, titles and messages from panels, playlists and guides reach the
// screens as they were sent; markup in them must show as typed, never as
// pictures, links or bold.
class TestOutsideText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shownAsWritten_data();
    void shownAsWritten();

private:
    orvanto::test::WidgetTestEnv m_env;
    std::unique_ptr<QWidget> m_window;
};

namespace {

// The values travel through the data table as int and are cast back in the test body, so the type
// needs no registration with Qt's meta-type system. A new screen needs a row and a case here; a
// row without a case would leave the shown text empty and fail the comparison.
enum Screen : int {
    KitText,
    DialogTitle,
    FieldError,
    GuideSubtitle,
    StreamInfoStatus,
    GuideSettingsFailed,
    CategoryChip,
    CategoryChipToolTip,
    CategoryListToolTip,
};

// The settings, the cache file, the database and the panel must be given this same id, or the
// panel would not find the failure stored for it.
const QString kPlaylistId = QStringLiteral("outsidetext-1");

using orvanto::test::shownText;

// What a person reads: a label taken as rich text drops the markup and puts a
// replacement mark where a picture would be drawn.
QString asShown(const QLabel *label) { return shownText(label->text(), label->textFormat()); }

} // namespace

void TestOutsideText::initTestCase()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestOutsideText::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 700);
}

// Deleting the window also deletes the drawer and the list, which are created with new and have no
// other owner.
void TestOutsideText::cleanup() { m_window.reset(); }

void TestOutsideText::shownAsWritten_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // %1: the name

    const QString picture = QStringLiteral("<img src=\"file:///tmp/x.png\"> News <b>HD</b>");
    // Taken as rich text this would read "Kids & Teens", so it catches decoded entities as well as
    // dropped tags.
    const QString entity = QStringLiteral("Kids &amp; <i>Teens</i>");
    const QString link = QStringLiteral("<a href=\"https://example.invalid\">Sport</a>");
    const QString status = QStringLiteral("Reading stream information for \"%1\"\u2026");

    QTest::newRow("kit text") << int(KitText) << picture << "%1";
    QTest::newRow("dialog title") << int(DialogTitle) << link << "%1";
    QTest::newRow("field error") << int(FieldError) << entity << "%1";
    QTest::newRow("guide drawer subtitle: picture") << int(GuideSubtitle) << picture << "%1";
    QTest::newRow("guide drawer subtitle: entity") << int(GuideSubtitle) << entity << "%1";
    QTest::newRow("stream info status") << int(StreamInfoStatus) << picture << status;
    QTest::newRow("guide settings failed row") << int(GuideSettingsFailed) << picture << QString::fromUtf8("Failed · %1");
    QTest::newRow("category chip") << int(CategoryChip) << link << "%1";
    QTest::newRow("category chip tool tip") << int(CategoryChipToolTip) << picture << "%1";
    QTest::newRow("category list tool tip") << int(CategoryListToolTip) << entity << "%1";
}

void TestOutsideText::shownAsWritten()
{
    QFETCH(int, screen);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // "Failed · %1" with the picture name becomes "Failed · <img ...", markup included.
    expected = expected.arg(name);

    QString shown;
    switch (Screen(screen)) {
    case KitText: {
        // Widgets on the stack are destroyed at the end of their case, before the window, and
        // leave its child list by themselves, so they are not deleted twice.
        ovui::Text text(name, ovui::Text::Body, m_window.get());
        shown = asShown(&text);
        break;
    }
    case DialogTitle: {
        ovui::DialogHeader header(m_window.get());
        header.setTitle(name);
        auto *title = header.findChild<QLabel *>(QStringLiteral("DialogHeaderTitle"));
        // QVERIFY returns from the test on failure, so a renamed label fails here before the null
        // pointer is used.
        QVERIFY(title);
        shown = asShown(title);
        break;
    }
    case FieldError: {
        ovui::TextField field(QStringLiteral("Address"), m_window.get());
        field.setError(name);
        shown = asShown(field.messageLabel());
        break;
    }
    case GuideSubtitle: {
        auto *drawer = new ovui::EpgGuideDrawer(m_window.get());
        storage::ContentRow row;
        row.type = QStringLiteral("live");
        row.name = name;
        drawer->openForChannel(row);
        auto *subtitle = drawer->findChild<ovui::Text *>(QStringLiteral("guideSubtitle"));
        QVERIFY(subtitle);
        shown = asShown(subtitle);
        break;
    }
    case StreamInfoStatus: {
        // A closed port: the probe fails on its own; the line is read before.
        ovui::StreamProbeDialog dialog(QStringLiteral("http://127.0.0.1:9/none.ts"), name, m_window.get());
        auto *status = dialog.findChild<ovui::Text *>(QStringLiteral("streamProbeStatus"));
        QVERIFY(status);
        shown = asShown(status);
        break;
    }
    case GuideSettingsFailed: {
        // Settings and cache file are dropped before the database is opened, so a guide state left
        // by an earlier run can't stand in for the one written below.
        iptv::playlist_settings::removeEpg(kPlaylistId);
        storage::PlaylistDb::deleteCacheFile(kPlaylistId);
        storage::PlaylistDb db;
        QVERIFY(db.open(1, kPlaylistId));
        QVERIFY(db.setMeta("epg_status", QStringLiteral("failed")));
        QVERIFY(db.setMeta("epg_last_updated_at", QStringLiteral("60")));
        // The outside text is an error message here, not a name.
        QVERIFY(db.setMeta("epg_last_error", name));
        guide::EpgManager manager;
        manager.setTimings(3600 * 1000, 3600 * 1000);
        // Declared after the manager and the database, so it is destroyed first and the pointers
        // bound to it outlive it.
        ovui::EpgSettingsPanel panel;
        panel.setPlaylist(kPlaylistId, true);
        panel.bindGuide(&manager, &db);
        shown = asShown(panel.lastUpdateValue());
        break;
    }
    case CategoryChip:
    case CategoryChipToolTip: {
        ovui::CategoryToggleChip chip(QStringLiteral("7"), name, true, m_window.get());
        auto *label = chip.findChild<ovui::Text *>();
        QVERIFY(label);
        // A tool tip carries no text format, so shownText() is called without one; Qt decides from
        // the string itself whether to treat it as rich text.
        shown = screen == CategoryChip ? asShown(label) : shownText(label->toolTip());
        break;
    }
    case CategoryListToolTip: {
        auto *list = new ovui::CategoryToggleList(m_window.get());
        list->setRows({{QStringLiteral("7"), name, true}});
        list->resize(400, list->sizeHint().height());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QPoint at = list->rowRect(0).center();
        // The help event is sent by hand, which spares the test a real mouse and the hover delay.
        // It needs the local point to choose the row and the global one to place the tip.
        QHelpEvent help(QEvent::ToolTip, at, list->mapToGlobal(at));
        QApplication::sendEvent(list, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        shown = shownText(QToolTip::text());
        // The tool tip belongs to the application, not to the list, so it would otherwise stay up
        // after this row.
        QToolTip::hideText();
        break;
    }
    }
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestOutsideText)
#include "tst_outsidetext.moc"

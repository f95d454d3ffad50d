/*
 * Loads a catalogue from a local panel server into a playlist session and shows detail pages on
 * top of it. start() does the slow load and has to succeed before anything else is used;
 * makePage() can then run many times, replacing the window and page while the session and its
 * store stay. The row builders give content rows to open on the page, and the shows helpers tell
 * which page of its stack is current. stop() takes the parts down from the window back to the
 * panel.
 */
#pragma once

// A playlist session loaded from the local panel and kept open, and a window
// holding one detail page, for the detail page tests.
#include "app/offlinemode.h"
#include "app/playlistsession.h"
#include "ovui/detail/detailpage.h"
#include "ovui/kit/layer.h"
#include "storage/playlistdb.h"
#include "support/localpanel.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QSettings>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace orvanto::test {

inline const QString kDetailPublicId = QStringLiteral("detail-1");

// Members are destroyed in reverse order of declaration, so even without stop() the window goes
// before the session, the session before the panel, and the environment last.
struct DetailFixture {
    // Loads the catalogue once; false when the load did not finish.
    bool start(const PanelCatalogue &catalogue = {})
    {
        env = std::make_unique<WidgetTestEnv>();
        // Registered before the session opens, so that signals carrying these types can be queued.
        qRegisterMetaType<storage::PlaylistDb::ContentCountsByType>();
        qRegisterMetaType<storage::SyncContentDiff>();
        theme::initialize();
        // The instance is shared by the process, so the mode is set explicitly rather than assumed
        // before the load.
        app::OfflineMode::instance()->setEnabled(false);
        panel = std::make_unique<LocalPanel>();
        panel->setCatalogue(catalogue);
        // On this path the session stays null, which is why stop() tests it before calling
        // reset().
        if (!panel->start())
            return false;
        session = std::make_unique<app::PlaylistSession>(nullptr);
        app::PlaylistSession::Timings t;
        t.pauseMs = 5;
        t.importPauseMs = 0;
        session->setTimings(t);
        ApiClient::Playlist p;
        p.id = 11;
        p.publicId = kDetailPublicId;
        p.name = QStringLiteral("Detail");
        p.url = panel->url(QStringLiteral("/player_api.php?username=user&password=pass")).toString();
        // The spy must exist before open(). wait() counts only a signal that arrives while it
        // runs, up to 60 seconds.
        QSignalSpy finished(session.get(), &app::PlaylistSession::finished);
        session->open(p, true);
        return finished.wait(60000) && session->store() && session->client();
    }

    // Fresh settings and theme, a new window and page on the open session.
    void makePage(const QString &themeKey = QStringLiteral("light"))
    {
        // The page belongs to the window and dies with it on the next line, so the pointer is
        // cleared first.
        page = nullptr;
        window.reset();
        env->resetSettings();
        theme::setThemeKey(themeKey);
        // The panel outlives each page; overrides, delays and stalls set for an earlier page would
        // otherwise still apply to this one.
        panel->clearOverrides();
        panel->setPathDelay(QStringLiteral("/player_api.php"), 0);
        panel->setPathStall(QStringLiteral("/images"), false);
        window = std::make_unique<QWidget>();
        window->resize(1280, 760);
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        page = new ovui::DetailPage(window.get());
        page->setSession(session.get());
        layout->addWidget(page);
        new ovui::LayerHost(window.get()); // message dialogs present over the window
        window->show();
    }

    // Ids divisible by 3 get mkv and the others mp4: movie 3 is mkv, movie 4 is mp4. The icon
    // address points at the local panel, so start() must have run.
    [[nodiscard]] storage::ContentRow movieRow(int id) const
    {
        storage::ContentRow row;
        row.type = QStringLiteral("movie");
        row.xtreamId = id;
        row.name = QStringLiteral("Movie %1").arg(id);
        row.containerExtension = id % 3 == 0 ? QStringLiteral("mkv") : QStringLiteral("mp4");
        row.iconUrl = panel->url(QStringLiteral("/images/movie/%1.png").arg(id)).toString();
        return row;
    }

    // The same number serves as both xtreamId and seriesId.
    [[nodiscard]] storage::ContentRow seriesRow(int id) const
    {
        storage::ContentRow row;
        row.type = QStringLiteral("series");
        row.xtreamId = id;
        row.seriesId = id;
        row.name = QStringLiteral("Series %1").arg(id);
        return row;
    }

    [[nodiscard]] storage::PlaylistDb *store() const { return session->store(); }
    // Compares by identity with the stack's current widget; it needs a page from makePage().
    [[nodiscard]] bool showsContent() const { return page->stack()->currentWidget() == page->contentPage(); }
    [[nodiscard]] bool showsError() const { return page->stack()->currentWidget() == page->errorPage(); }
    [[nodiscard]] bool showsLoading() const { return page->stack()->currentWidget() == page->loadingPage(); }

    void stop()
    {
        // The page holds the session's pointer, so page and window go first, then the session, and
        // last the panel it was loaded from.
        page = nullptr;
        window.reset();
        if (session)
            session->reset();
        session.reset();
        panel.reset();
    }

    std::unique_ptr<WidgetTestEnv> env;
    std::unique_ptr<LocalPanel> panel;
    std::unique_ptr<app::PlaylistSession> session;
    std::unique_ptr<QWidget> window;
    // Not owned: a child of window, null before makePage() and after stop().
    ovui::DetailPage *page = nullptr;
};

} // namespace orvanto::test

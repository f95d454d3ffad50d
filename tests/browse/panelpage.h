#pragma once

// The playlist page as the shell holds it, loaded from the local panel: a
// content container with a chrome bar over the page, the container the
// detail overlays cover, and a layer host for its dialogs.
#include "app/playlistsession.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/kit/button.h"
#include "ovui/kit/layer.h"
#include "support/localpanel.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace orvanto::test {

inline constexpr int kPanelPageChromeHeight = 40;

// The page, a child of container, laid out under the chrome bar.
template <typename Page>
Page *buildPanelPage(QWidget *container)
{
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *chrome = new QWidget(container);
    chrome->setFixedHeight(kPanelPageChromeHeight);
    layout->addWidget(chrome);
    auto *page = new Page(nullptr, container);
    layout->addWidget(page, 1);
    page->setOverlayArea(container);
    new ovui::LayerHost(container);
    app::PlaylistSession::Timings t;
    t.phaseTimeoutMs = 10000;
    t.pauseMs = 5;
    t.importPauseMs = 0;
    page->session()->setTimings(t);
    return page;
}

// The panel's account as a playlist the user keeps.
inline ApiClient::Playlist panelPlaylist(LocalPanel &panel)
{
    ApiClient::Playlist p;
    p.id = 1;
    p.publicId = QStringLiteral("panel-1");
    p.name = QStringLiteral("Panel One");
    p.url = panel.url(QStringLiteral("/player_api.php?username=%1&password=%2").arg(panel.username(), panel.password()))
                .toString();
    return p;
}

// Loads the playlist through its summary into the browser; false on a time-out.
inline bool loadIntoBrowser(ovui::PlaylistDetailPage *page, const ApiClient::Playlist &playlist, int timeoutMs)
{
    using State = ovui::PlaylistDetailPage::PageState;
    page->prepareBrowser();
    page->startLoad(playlist, true);
    if (!QTest::qWaitFor([page] { return page->state() == State::Summary; }, timeoutMs))
        return false;
    page->continueButton()->click();
    return page->state() == State::Browsing;
}

} // namespace orvanto::test

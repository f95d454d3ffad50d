#pragma once

#include "account/accountfixture.h"
#include "app/offlinemode.h"
#include "ovui/kit/layer.h"
#include "shell/dashboardpage.h"
#include "shell/playlistcarousel.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace orvanto::test {

// A dashboard in its own window (with a layer host for its dialogs), an
// account client signed in at the local account service, and the pinned font.
class DashboardFixture {
public:
    DashboardFixture() = default;

    [[nodiscard]] bool ready() const { return account.ready(); }
    [[nodiscard]] QString why() const { return account.why(); }

    // Fresh settings, no offline copy, the light theme; a new user with the
    // given playlists (service keys), and a page on a new client signed in as them.
    void start(const QList<QJsonObject> &playlists = {})
    {
        page.reset();
        window.reset();
        api.reset();
        account.reset();
        account.service.setMode(AccountServiceMode::Serving);
        account.service.setFault(HttpFault::None);
        QFile::remove(app::OfflineMode::cacheFilePath());
        app::OfflineMode::instance()->setEnabled(false);
        QSettings().setValue("ui/theme", "light");
        theme::initialize();
        userId = account.service.addUser(
            AccountSeed{QStringLiteral("user%1@orvanto.test").arg(++m_users), QStringLiteral("pw"), {}, "Test",
                        "User", {}, true});
        for (const QJsonObject &p : playlists)
            account.service.addPlaylist(userId, p);
        api = std::make_unique<ApiClient>();
        api->setAccessToken(account.service.openSession(userId));
        window = std::make_unique<QWidget>();
        window->resize(1200, 760);
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        page = std::make_unique<DashboardPage>(api.get(), window.get());
        layout->addWidget(page.get());
        new ovui::LayerHost(window.get());
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    // Lists and waits for the answer and every card of it; true when it came.
    bool list()
    {
        QSignalSpy listed(api.get(), &ApiClient::playlistsListed);
        QSignalSpy failed(api.get(), &ApiClient::playlistsFailed);
        api->listPlaylists();
        // Over at either answer: a failed listing does not wait out the cap.
        if (!QTest::qWaitFor([&] { return !listed.isEmpty() || !failed.isEmpty(); }, 30000))
            return false;
        return QTest::qWaitFor([this] { return !page->carousel()->isFilling(); }, 30000);
    }

    [[nodiscard]] int requestsTo(const QString &path) { return int(account.service.server().requestsTo(path).size()); }

    void screenshot(const QString &name) { account.env.saveScreenshot(window.get(), name); }

    BasicAccountFixture<WidgetTestEnv> account;
    int userId = 0;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<DashboardPage> page;

private:
    int m_users = 0;
};

inline QJsonObject panelPlaylist(const QString &name, const QString &url, const QString &lock = QString())
{
    QJsonObject o{{"name", name}, {"url", url}};
    if (!lock.isEmpty())
        o.insert("lock_password", lock);
    return o;
}

} // namespace orvanto::test

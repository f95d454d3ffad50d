#pragma once

#include "account/accountfixture.h"
#include "app/offlinemode.h"
#include "ovui/kit/layer.h"
#include "shell/appwindow.h"
#include "shell/pagestack.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

namespace orvanto::test {

// The program's real main window on the local account service: the window
// builds its own ApiClient, whose default address is the stand-in service
// (TLS with the test CA), in a test's own settings with the pinned font.
// One account is signed up for the test; a stored sign-in opens the next
// window on the dashboard, none on the sign-in page.
// Construct as a member of the test object; check ready() in initTestCase.
// Header-only; the test links the shell. GUI thread.
class AppWindowFixture {
public:
    static constexpr const char *kEmail = "viewer@orvanto.test";
    static constexpr const char *kPassword = "orvanto-demo";

    AppWindowFixture()
    {
        if (account.ready())
            userId = account.service.addUser(AccountSeed{QString::fromLatin1(kEmail), QString::fromLatin1(kPassword),
                                                         {}, QStringLiteral("Test"), QStringLiteral("Viewer"), {}});
    }
    ~AppWindowFixture() { close(); }
    AppWindowFixture(const AppWindowFixture &) = delete;
    AppWindowFixture &operator=(const AppWindowFixture &) = delete;

    [[nodiscard]] bool ready() const { return account.ready(); }
    [[nodiscard]] QString why() const { return account.why(); }

    // No window; fresh settings, the light theme, no offline copy; the
    // service serving normally, answering the version check with this very
    // version (no update), its request log empty.
    void reset()
    {
        close();
        account.reset();
        LocalAccountService &s = account.service;
        s.setMode(AccountServiceMode::Serving);
        s.setFault(HttpFault::None);
        s.setAppVersion(LocalAccountService::versionDocument(QCoreApplication::applicationVersion()));
        s.setVersionDelay(0);
        s.setVersionFailure(0);
        s.setTokensRejected(false);
        s.clearRequestLog();
        QFile::remove(app::OfflineMode::cacheFilePath());
        app::OfflineMode::instance()->setEnabled(false);
        QSettings().setValue(QStringLiteral("ui/theme"), QStringLiteral("light"));
        theme::initialize();
    }

    // A sign-in stored the way a finished earlier run leaves it.
    void storeSignIn()
    {
        ApiClient client;
        client.setAccessToken(account.service.openSession(userId));
    }

    // A new main window (any earlier one destroyed first) of that size,
    // shown and exposed unless asked not to.
    AppWindow *open(QSize size = QSize(1280, 800), bool show = true)
    {
        close();
        m_window = std::make_unique<AppWindow>();
        m_window->resize(size);
        if (show) {
            m_window->show();
            if (!QTest::qWaitForWindowExposed(m_window.get()))
                qWarning("main window not exposed");
        }
        return m_window.get();
    }
    // Destroys the window, with every layer on it.
    void close() { m_window.reset(); }

    [[nodiscard]] AppWindow *window() const { return m_window.get(); }
    [[nodiscard]] ApiClient *api() const { return m_window ? m_window->api : nullptr; }
    [[nodiscard]] ovui::LayerHost *layerHost() const
    {
        return m_window ? ovui::LayerHost::forWindow(m_window.get()) : nullptr;
    }
    [[nodiscard]] ovui::LayerWidget *topLayer() const
    {
        ovui::LayerHost *host = layerHost();
        return host ? host->topLayer() : nullptr;
    }
    [[nodiscard]] PageStack *pageStack() const { return m_window ? m_window->findChild<PageStack *>() : nullptr; }
    [[nodiscard]] QWidget *currentPage() const
    {
        PageStack *stack = pageStack();
        return stack ? stack->currentPage() : nullptr;
    }
    // The page of the stack with that object name ("DashboardPage", "UpdateGatePage"...).
    [[nodiscard]] QWidget *page(const char *objectName) const
    {
        return m_window ? m_window->findChild<QWidget *>(QLatin1String(objectName)) : nullptr;
    }
    // Grabs the whole window into the screenshot folder; the path, empty on failure.
    QString screenshot(const QString &name) const
    {
        return m_window ? account.env.saveScreenshot(m_window.get(), name) : QString();
    }

    BasicAccountFixture<WidgetTestEnv> account;
    int userId = 0;

private:
    std::unique_ptr<AppWindow> m_window;
};

} // namespace orvanto::test

#pragma once

#include "account/apiclient.h"
#include "ovui/kit/button.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/textfield.h"
#include "shell/loginwindow.h"
#include "shell/totpdialog.h"

#include <QHBoxLayout>
#include <QWidget>

namespace orvanto::test {

// The sign-in page on its own window with a layer host, as the main window
// holds it, talking to whatever service the endpoint configuration names.
struct SignInHarness {
    explicit SignInHarness(QSize size = {1200, 760})
    {
        window.setObjectName(QStringLiteral("SignInHarness"));
        window.resize(size);
        auto *row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        page = new LoginWindow(&api, &window);
        row->addWidget(page);
        host = new ovui::LayerHost(&window);
        window.show();
    }

    [[nodiscard]] ovui::TextField *email() const { return page->findChild<ovui::TextField *>("EmailField"); }
    [[nodiscard]] ovui::TextField *password() const { return page->findChild<ovui::TextField *>("PasswordField"); }
    [[nodiscard]] ovui::Button *submit() const { return page->findChild<ovui::Button *>("SignInButton"); }
    template <typename T = QPushButton>
    [[nodiscard]] T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    [[nodiscard]] ovui::LayerWidget *topLayer() const { return host->topLayer(); }

    void fill(const QString &mail, const QString &pass) const
    {
        email()->setText(mail);
        password()->setText(pass);
    }
    void signIn(const QString &mail, const QString &pass) const
    {
        fill(mail, pass);
        submit()->click();
    }

    ApiClient api; // before the window: the page holds it
    QWidget window;
    LoginWindow *page = nullptr;
    ovui::LayerHost *host = nullptr;
};

} // namespace orvanto::test

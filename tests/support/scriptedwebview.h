#pragma once

#include "platform/webview/kit.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace orvanto::test {

// Stands in for the browser engine while it lives: kit::create makes views
// that only record what they are asked, and the test plays the engine's side
// (navigation starts and ends) through the handlers the program gave.
// Available false: create gives no view, as a system without an engine.
// Header-only; the test links the webview area. GUI thread.
class ScriptedWebView {
public:
    struct State {
        webview::kit::Config config;
        QStringList navigations; // navigate() addresses, in order
        QStringList resources;   // navigateToResource() names, in order
        QList<webview::kit::Response> responses;
        QList<webview::kit::DataResult> results;
        QPointer<QWidget> widget;
    };

    explicit ScriptedWebView(bool available = true)
    {
        webview::kit::setFactoryForTests([this, available](const webview::kit::Config &config)
                                             -> std::unique_ptr<webview::kit::View> {
            if (!available)
                return nullptr;
            auto state = std::make_shared<State>();
            state->config = config;
            m_views.append(state);
            return std::make_unique<View>(state);
        });
    }
    ~ScriptedWebView() { webview::kit::setFactoryForTests({}); }
    ScriptedWebView(const ScriptedWebView &) = delete;
    ScriptedWebView &operator=(const ScriptedWebView &) = delete;

    [[nodiscard]] int count() const { return int(m_views.size()); }
    [[nodiscard]] State *last() const { return m_views.isEmpty() ? nullptr : m_views.last().get(); }

    // The engine about to navigate the main frame (or open a new window): the handler's answer.
    bool start(const QString &url, bool newWindow = false) const
    {
        State *s = last();
        return s && s->config.onNavigationStart && s->config.onNavigationStart(url, newWindow);
    }
    void finish(bool success) const
    {
        if (State *s = last(); s && s->config.onNavigationDone)
            s->config.onNavigationDone(success);
    }

private:
    class View final : public webview::kit::View {
    public:
        explicit View(std::shared_ptr<State> state)
            : m_state(std::move(state))
        {
            auto *widget = new QWidget(m_state->config.parent);
            widget->setObjectName(QStringLiteral("scriptedWebView"));
            m_state->widget = widget;
        }
        ~View() override { delete m_state->widget.data(); }
        void navigate(const QString &url) override { m_state->navigations.append(url); }
        void navigateToResource(const QString &name) override
        {
            m_state->resources.append(name);
            auto state = m_state;
            const auto done = [state](const webview::kit::Response &response) { state->responses.append(response); };
            m_state->results.append(m_state->config.onDataRequest ? m_state->config.onDataRequest(name, done)
                                                                  : webview::kit::DataResult::NotFound);
        }
        [[nodiscard]] QWidget *widget() const override { return m_state->widget; }

    private:
        std::shared_ptr<State> m_state;
    };

    QList<std::shared_ptr<State>> m_views;
};

} // namespace orvanto::test

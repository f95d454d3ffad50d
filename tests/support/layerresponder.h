#pragma once

#include "ovui/kit/layer.h"
#include "ovui/kit/messagedialog.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace orvanto::test {

// Answers the next modal layer shown on a window, the way a person would,
// from a zero-delay timer: a dialog run with exec (or a static MessageDialog
// call) blocks the test's code, and the timer runs inside that dialog's own
// loop. It looks again on every turn until a layer whose object name matches
// appears (any layer for an empty name), hands it to the answer once, and
// then stands still. Header-only; the test links the widget kit. GUI thread.
class LayerResponder {
public:
    using Answer = std::function<void(ovui::LayerWidget *layer)>;

    // What the answered layer showed; a message dialog's title and text.
    struct Seen {
        bool answered = false;
        QString objectName;
        QString title;
        QString text;
        int kind = -1;
    };

    LayerResponder(QWidget *window, Answer answer, const QString &objectName = QString())
        : m_window(window)
        , m_answer(std::move(answer))
        , m_name(objectName)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    LayerResponder(const LayerResponder &) = delete;
    LayerResponder &operator=(const LayerResponder &) = delete;

    // Closes the layer with the result.
    [[nodiscard]] static Answer closeWith(int result)
    {
        return [result](ovui::LayerWidget *layer) { layer->done(result); };
    }

    [[nodiscard]] const Seen &seen() const { return m_seen; }
    [[nodiscard]] bool answered() const { return m_seen.answered; }

private:
    void poll()
    {
        ovui::LayerHost *host = m_window ? ovui::LayerHost::forWindow(m_window) : nullptr;
        ovui::LayerWidget *top = host ? host->topLayer() : nullptr;
        if (!top || top->isClosing() || (!m_name.isEmpty() && top->objectName() != m_name)) {
            m_timer.setInterval(2); // still waiting: no need to spin every turn
            return;
        }
        m_timer.stop();
        m_seen.answered = true;
        m_seen.objectName = top->objectName();
        m_seen.title = top->windowTitle();
        if (auto *message = qobject_cast<ovui::MessageDialog *>(top)) {
            m_seen.title = message->titleLabel()->text();
            m_seen.text = message->messageLabel()->text();
            m_seen.kind = message->kind();
        }
        m_answer(top);
    }

    QPointer<QWidget> m_window;
    Answer m_answer;
    QString m_name;
    QTimer m_timer;
    Seen m_seen;
};

} // namespace orvanto::test

#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

// The embedded web view the trailer window hosts: the few operations the
// program needs of a browser engine, behind one interface so the build can
// carry a real engine or none. Every call and every handler runs on the GUI
// thread.
namespace webview::kit {

// One answer to a data request: bytes of [offset, offset + length) of data.
struct Response {
    QByteArray data;
    QString mimeType;
    qint64 offset = 0;
    qint64 length = 0;
};
using Completion = std::function<void(const Response &response)>;

// What a data handler answers. Stored nowhere; the numbers are the handler's contract.
enum class DataResult : int {
    Answered = 0, // the completion was called before returning
    Later = 1,    // the completion will be called later
    NotFound = 2, // the navigation ends as failed ("Not Found")
};

enum class ScriptDialogKind : int { Alert = 0, Confirm = 1, Prompt = 2 };

struct ScriptDialogAnswer {
    bool accepted = false;
    QString text;
};

struct Config {
    QWidget *parent = nullptr;
    QColor background = Qt::black;
    // Where the engine keeps its profile; created owner-only when missing.
    QString userDataFolder;
    // A message the page's script posted (no engine here offers a channel, so
    // this is never called today).
    std::function<void(const QString &message)> onMessage;
    // Asked before every navigation of the main frame and for every new-window
    // request; false cancels it. A new window never opens: when allowed, the
    // address goes to openExternal.
    std::function<bool(const QString &url, bool newWindow)> onNavigationStart;
    // A navigation ended (also a failed or not-found one, or a dead renderer).
    std::function<void(bool success)> onNavigationDone;
    std::function<ScriptDialogAnswer(ScriptDialogKind kind, const QString &message, const QString &defaultText)>
        onScriptDialog;
    // The content of a resource loaded with View::navigateToResource.
    std::function<DataResult(const QString &resource, const Completion &done)> onDataRequest;
    // The system browser, for allowed new-window requests.
    std::function<bool(const QUrl &url)> openExternal;
};

class View {
public:
    virtual ~View() = default;
    // Loads an address; a request before the view is ready waits for it.
    virtual void navigate(const QString &url) = 0;
    // Loads resourceOrigin() + name with the data handler's answer as content.
    virtual void navigateToResource(const QString &name) = 0;
    // The widget that shows the page, a child of Config::parent; null when none.
    [[nodiscard]] virtual QWidget *widget() const = 0;
};

// A view, or null when this system cannot host one (built without an engine,
// or an engine that would refuse to start, such as Chromium's sandbox as root).
[[nodiscard]] std::unique_ptr<View> create(const Config &config);

// The fixed https origin in-memory pages load under, with a trailing slash,
// so scripts and embedded players see a secure origin.
[[nodiscard]] inline QString resourceOrigin()
{
    return QStringLiteral("https://appassets.orvanto.invalid/");
}

// Whether this build carries an engine at all. The engine is a module loaded
// at the first view, so a process that never shows one never loads it.
[[nodiscard]] bool hasEngine();

// Start-up, before the application object. The engine needs every OpenGL
// context shared with one global context from the start; nothing without it.
void prepareApplication();

// Tests: views come from factory; an empty function restores the engine's own.
using Factory = std::function<std::unique_ptr<View>(const Config &config)>;
void setFactoryForTests(Factory factory);

} // namespace webview::kit

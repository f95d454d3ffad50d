#include "platform/webview/private/engine_p.h"

#include "platform/dynlib.h"
#include "platform/private/log_p.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <unistd.h>

using namespace Qt::StringLiterals;

// The QtWebEngine back end lives in a module of its own, loaded at the first
// view, so its size and start-up cost only come with a trailer.
namespace webview::kit {

namespace {

using CreateView = View *(*)(const Config &config);

// Chromium refuses to start its renderer as root unless its sandbox is off;
// a view would stay blank for ever, so report no view and let callers take
// their browser path.
bool sandboxRefusesUser()
{
    if (::geteuid() != 0)
        return false;
    const QByteArray disabled = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    if (!disabled.isEmpty() && disabled != "0")
        return false;
    return !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(u"--no-sandbox"_s);
}

// Beside the program first, then where this build put it.
QString modulePath()
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1String("/" ORVANTO_WEBVIEW_ENGINE_FILE);
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral(ORVANTO_WEBVIEW_ENGINE_MODULE);
}

CreateView loadEngine()
{
    static bool tried = false;
    static CreateView create = nullptr;
    if (tried)
        return create;
    tried = true;
    QString error;
    const platform::LibraryHandle module = platform::loadLibrary(modulePath(), &error);
    if (module)
        create = reinterpret_cast<CreateView>(platform::resolveSymbol(module, "orvanto_webview_create_view"));
    if (!create)
        qCWarning(platform::lcSystem()).noquote() << u"webview engine not loaded: %1"_s.arg(error);
    return create;
}

} // namespace

namespace detail {

std::unique_ptr<View> createEngineView(const Config &config)
{
    if (sandboxRefusesUser()) {
        qCWarning(platform::lcSystem()).noquote()
            << "webview unavailable: the browser engine's sandbox does not run as root";
        return nullptr;
    }
    const CreateView create = loadEngine();
    return create ? std::unique_ptr<View>(create(config)) : nullptr;
}

} // namespace detail

bool hasEngine()
{
    return true;
}

void prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace webview::kit

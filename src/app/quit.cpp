#include "app/quit.h"

#include <QCoreApplication>

namespace app {

namespace {

QuitHandler &currentHandler()
{
    static QuitHandler handler;
    return handler;
}

} // namespace

void quitApplication()
{
    // A copy: the handler may replace itself while it runs.
    const QuitHandler handler = currentHandler();
    if (handler)
        handler();
    else
        QCoreApplication::quit();
}

void setQuitHandler(QuitHandler handler)
{
    currentHandler() = std::move(handler);
}

} // namespace app

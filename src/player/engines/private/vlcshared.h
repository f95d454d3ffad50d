#pragma once

// Small helpers both libVLC controllers use.

#include "logger/logger.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace player::vlcshared {

// libVLC's volume range; below 1 is silence.
inline int clampVolume(int percent)
{
    return percent < 1 ? 0 : std::min(percent, 150);
}

inline QString utf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

inline QString hostOf(const QString &url)
{
    return QUrl(url).host(QUrl::FullyDecoded);
}

inline QString redacted(const QString &url)
{
    return logger::redactUrl(QUrl(url));
}

// Posts fn to the GUI thread through the application object; fn runs only when
// the controller still exists by then.
template <typename Controller, typename Fn>
void postToGui(const QPointer<Controller> &guard, Fn fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [guard, fn = std::move(fn)]() mutable {
            if (Controller *c = guard.data())
                fn(c);
        },
        Qt::QueuedConnection);
}

// One libVLC log message, formatted into 1024 bytes (cut, always terminated),
// decoded and trimmed.
inline QString formatLogMessage(const char *format, va_list args)
{
    char buffer[1024];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format ? format : "", copy);
    va_end(copy);
    if (n < 0)
        buffer[0] = '\0';
    return QString::fromUtf8(buffer).trimmed();
}

} // namespace player::vlcshared

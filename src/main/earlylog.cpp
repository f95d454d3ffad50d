#include "main/earlylog.h"

#include "logger/logger.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>

#include <atomic>
#include <cstdio>

namespace app {

namespace {

struct Line {
    QtMsgType type = QtInfoMsg;
    QByteArray category;
    QString message;
};

QMutex g_mutex;
QList<Line> g_lines;
bool g_holding = false;
QtMessageHandler g_next = nullptr;
// While held lines are written into the file they have already been on standard error.
std::atomic<bool> g_replaying{false};

// Stays installed below the logger's own handler for the rest of the process.
void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_mutex);
        if (g_holding)
            g_lines.append({type, QByteArray(context.category ? context.category : "default"), message});
    }
    if (g_replaying.load())
        return;
    if (g_next) {
        g_next(type, context, message);
    } else {
        // Qt hands back no default handler on some versions.
        const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
        std::fprintf(stderr, "%s\n", text.constData());
    }
}

// Asks the filter rules logger::init put in force, so held lines are kept or
// dropped exactly as they would have been had the file been open.
bool passesFilter(const Line &line)
{
    const QLoggingCategory category(line.category.constData());
    return line.type == QtFatalMsg || category.isEnabled(line.type);
}

} // namespace

EarlyLog::EarlyLog()
{
    QMutexLocker lock(&g_mutex);
    g_holding = true;
    g_lines.clear();
    g_next = qInstallMessageHandler(&handler);
}

void EarlyLog::openLogFile()
{
    QList<Line> lines;
    {
        QMutexLocker lock(&g_mutex);
        if (!g_holding)
            return;
        g_holding = false;
        lines.swap(g_lines);
    }
    logger::init();
    g_replaying.store(true);
    for (const Line &line : std::as_const(lines)) {
        if (!passesFilter(line))
            continue;
        const QMessageLogContext context(nullptr, 0, nullptr, line.category.constData());
        qt_message_output(line.type == QtFatalMsg ? QtCriticalMsg : line.type, context, line.message);
    }
    g_replaying.store(false);
}

void EarlyLog::discard()
{
    QMutexLocker lock(&g_mutex);
    g_holding = false;
    g_lines.clear();
}

} // namespace app

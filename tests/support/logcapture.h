#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstring>

namespace orvanto::test {

// Collects every log line written while it lives, as "<category>|<message>"
// (warnings and worse also as "<category>!<message>"), and passes nothing on.
// One at a time per process; any thread.
class LogCapture {
public:
    LogCapture()
    {
        {
            QMutexLocker lock(&s_guard);
            s_current = this;
        }
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        // A line another thread is writing right now finishes before this
        // capture goes: the store's writer threads log as they please.
        QMutexLocker lock(&s_guard);
        s_current = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    [[nodiscard]] QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    // The messages of one category, in order.
    [[nodiscard]] QStringList messages(const char *category) const
    {
        QStringList out;
        const QString prefix = QLatin1String(category) + QLatin1Char('|');
        for (const QString &line : lines())
            if (line.startsWith(prefix))
                out.append(line.mid(prefix.size()));
        return out;
    }
    // Whether a line of the category contains the text.
    [[nodiscard]] bool has(const char *category, const QString &text) const
    {
        for (const QString &m : messages(category))
            if (m.contains(text))
                return true;
        return false;
    }
    [[nodiscard]] bool warned(const char *category, const QString &text) const
    {
        const QString prefix = QLatin1String(category) + QLatin1Char('!');
        for (const QString &line : lines())
            if (line.startsWith(prefix) && line.contains(text))
                return true;
        return false;
    }
    [[nodiscard]] bool anyContains(const QString &text) const
    {
        for (const QString &line : lines())
            if (line.contains(text))
                return true;
        return false;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const QString category = QString::fromLatin1(context.category ? context.category : "default");
        QMutexLocker guard(&s_guard);
        LogCapture *self = s_current;
        if (!self)
            return;
        QMutexLocker lock(&self->m_mutex);
        self->m_lines.append(category + QLatin1Char('|') + message);
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
            self->m_lines.append(category + QLatin1Char('!') + message);
    }

    static inline QMutex s_guard; // s_current, and a capture's life against the lines being written
    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

} // namespace orvanto::test

#pragma once

#include <QObject>

class QTimer;

namespace app {

// The process-wide sleep countdown. It stops nothing itself: listeners stop
// playback on fired(). GUI thread only.
class SleepTimer : public QObject {
    Q_OBJECT
public:
    static SleepTimer *instance();

    void arm(int minutes);           // below 1 is ignored
    void cancel();
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] int remainingSeconds() const;
    [[nodiscard]] static QString formatRemaining(int seconds);

    // Tests shorten a minute; the default is 60000 ms.
    void setMinuteMs(qint64 ms) { m_minuteMs = ms; }

signals:
    void changed();
    void fired();

private:
    explicit SleepTimer(QObject *parent);
    void startSpan();
    void expire();

    QTimer *m_timer = nullptr; // child, single-shot
    qint64 m_pendingMs = 0;    // countdown still to run after the current span
    qint64 m_deadlineMs = 0; // wall-clock expiry, ms since the epoch; 0 when inactive
    int m_minutes = 0;
    bool m_active = false;
    qint64 m_minuteMs = 60000;
};

} // namespace app

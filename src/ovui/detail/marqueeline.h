#pragma once

#include <QTimer>
#include <QWidget>

namespace ovui {

// A thin indeterminate bar: an accent segment sweeping across the track in
// about 0.9 s while started.
class MarqueeLine : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 16;
    static constexpr double kStep = 0.018;

    explicit MarqueeLine(QWidget *parent = nullptr);

    void start(); // nothing while running
    void stop();
    [[nodiscard]] bool isRunning() const { return m_timer.isActive(); }
    [[nodiscard]] double phase() const { return m_phase; }
    // One tick: the phase grows by kStep and wraps past 1.
    void advance();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_timer;
    double m_phase = 0;
};

} // namespace ovui

#pragma once

#include "ovui/kit/layer.h"
#include "net/speedtest.h"

#include <QColor>
#include <QString>

class QPushButton;
class QTimer;

namespace ovui {

class Button;
class DialogHeader;
class Text;

// The speed test's dial: a 270° track opening at the bottom, a value arc and
// the number approaching the latest reading, or a full ring with a check mark
// once a test completed. Animates only while the shown values catch up.
class SpeedGauge : public QWidget {
public:
    explicit SpeedGauge(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {224, 224}; }

    void setReading(double value, double fraction, const QString &unit);
    void setColor(const QColor &color);
    void reset();
    void showComplete(const QColor &color);

    [[nodiscard]] double targetValue() const { return m_targetValue; }
    [[nodiscard]] double shownValue() const { return m_shownValue; }
    [[nodiscard]] double targetFraction() const { return m_targetFraction; }
    [[nodiscard]] double shownFraction() const { return m_shownFraction; }
    [[nodiscard]] bool isComplete() const { return m_complete; }
    [[nodiscard]] QString unit() const { return m_unit; }
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] bool isAnimating() const;
    // The number as drawn for a shown value; "—" at 0.05 and below.
    [[nodiscard]] static QString valueText(double value);
    // One step of the animation, as the timer runs it.
    void tick();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_targetValue = 0;
    double m_shownValue = 0;
    double m_targetFraction = 0;
    double m_shownFraction = 0;
    bool m_complete = false;
    QString m_unit;
    QColor m_color;
    QTimer *m_animation = nullptr;
};

// The in-window speed test: one engine, a dial for the running phase, four
// result tiles, a start and a stop button. Every close stops a running test
// and brings the dialog back to Ready. GUI thread.
class SpeedTestDialog : public LayerWidget {
    Q_OBJECT
public:
    explicit SpeedTestDialog(QWidget *parent = nullptr);

    [[nodiscard]] net::SpeedTest *engine() const { return m_test; }
    [[nodiscard]] SpeedGauge *gauge() const { return m_gauge; }
    [[nodiscard]] Text *statusText() const { return m_statusText; }
    [[nodiscard]] Text *serverText() const { return m_serverText; }
    [[nodiscard]] Text *downloadValue() const { return m_downloadValue; }
    [[nodiscard]] Text *downloadUnit() const { return m_downloadUnit; }
    [[nodiscard]] Text *uploadValue() const { return m_uploadValue; }
    [[nodiscard]] Text *uploadUnit() const { return m_uploadUnit; }
    [[nodiscard]] Text *pingValue() const { return m_pingValue; }
    [[nodiscard]] Text *pingUnit() const { return m_pingUnit; }
    [[nodiscard]] Text *jitterValue() const { return m_jitterValue; }
    [[nodiscard]] Text *jitterUnit() const { return m_jitterUnit; }
    [[nodiscard]] Button *startButton() const { return m_startButton; }
    [[nodiscard]] QPushButton *stopButton() const { return m_stopButton; }
    // A tile's number: no decimals from 100 up, one below.
    [[nodiscard]] static QString rateText(double mbps);

private:
    void buildUi();
    QWidget *makeTile(const QString &label, Text **value, Text **unit);
    void onStartClicked();
    void onStopClicked();
    void resetReadings();
    void onPhaseChanged(int phase);
    void onReading(double value);
    void onPhaseCompleted(int phase, const net::SpeedTest::Result &result);
    void onFinished(const net::SpeedTest::Result &result);
    void onFailed(const QString &reason);
    void showReady();

    net::SpeedTest *m_test = nullptr;
    DialogHeader *m_header = nullptr;
    SpeedGauge *m_gauge = nullptr;
    Text *m_statusText = nullptr;
    Text *m_serverText = nullptr;
    Text *m_downloadValue = nullptr;
    Text *m_downloadUnit = nullptr;
    Text *m_uploadValue = nullptr;
    Text *m_uploadUnit = nullptr;
    Text *m_pingValue = nullptr;
    Text *m_pingUnit = nullptr;
    Text *m_jitterValue = nullptr;
    Text *m_jitterUnit = nullptr;
    Button *m_startButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    int m_phase = net::SpeedTest::Idle;
};

// The stop button's red fill, darker on hover and press.
[[nodiscard]] QString dangerButtonStyleSheet();

} // namespace ovui

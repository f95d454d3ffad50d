#pragma once

#include <QWidget>

class QLabel;
class QPropertyAnimation;

namespace ovui {

class Text;

// A centred icon, title and optional message where a list or page is empty.
class EmptyState : public QWidget {
    Q_OBJECT
public:
    // Outside 0..2: Medium.
    enum Kind : int { Small = 0, Medium = 1, Large = 2 };

    EmptyState(const QString &iconPath, const QString &title, const QString &message = {}, Kind kind = Medium,
               QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // Nothing for a state built without a message.
    void setMessage(const QString &message);
    // Colours for use over video; once, for good.
    void useOverlayTone();

    [[nodiscard]] QLabel *iconLabel() const { return m_icon; }
    [[nodiscard]] Text *titleLabel() const { return m_title; }
    [[nodiscard]] Text *messageLabel() const { return m_message; }

private:
    void refreshIcon();

    QString m_iconPath;
    Kind m_kind = Medium;
    bool m_overVideo = false;
    QLabel *m_icon = nullptr;
    Text *m_title = nullptr;
    Text *m_message = nullptr;
};

// A pulsing accent dot with expanding rings, placed over a control to draw
// the eye to it. Pulses only between start and stop.
class AttentionBeacon : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double phase READ phase WRITE setPhase)
public:
    explicit AttentionBeacon(QWidget *parent = nullptr);

    void setDotSize(int px);
    [[nodiscard]] int dotSize() const { return m_dot; }
    [[nodiscard]] int halo() const { return m_halo; }
    [[nodiscard]] double phase() const { return m_phase; }
    void setPhase(double phase);
    void start();
    void stop();
    [[nodiscard]] bool isPulsing() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_phase = 0;
    int m_dot = 52;
    int m_halo = 29;
    QPropertyAnimation *m_pulse = nullptr;
};

// A faint hint text above a curved arrow pointing towards a control.
class GuidanceArrow : public QWidget {
    Q_OBJECT
public:
    explicit GuidanceArrow(const QString &text = {}, QWidget *parent = nullptr);
    void setText(const QString &text);

private:
    void refreshArrow();

    Text *m_hint = nullptr;
    QLabel *m_arrow = nullptr;
};

} // namespace ovui

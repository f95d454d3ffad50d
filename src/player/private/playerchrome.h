#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QPixmap>
#include <QPushButton>

class QTimer;

namespace player {

// The gradient band at the top of the player holding title, badge and close
// button. The gradient is cached per size, alpha and colour.
class TopChromeFrame : public QFrame {
public:
    explicit TopChromeFrame(QWidget *parent = nullptr);

    void setAlpha(int alpha);
    [[nodiscard]] int alpha() const { return m_alpha; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_alpha = 255;
    QPixmap m_cache;
    int m_cacheAlpha = -1;
    QString m_cacheColour;
};

// The "next episode" prompt: a pill whose fill pulses while it is shown.
class AutoNextButton : public QPushButton {
public:
    explicit AutoNextButton(QWidget *parent = nullptr);

    [[nodiscard]] bool isPulsing() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QElapsedTimer m_pulseClock;
    QTimer *m_repaintTimer = nullptr;
};

} // namespace player

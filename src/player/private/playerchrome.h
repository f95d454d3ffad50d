#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QTimer;

namespace ovui {
class IconButton;
class Text;
} // namespace ovui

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

class Player;

// The chrome over the video: the top band (title, badge, close button), the
// control bar's wiring and fade, the auto-hide timer and the cursor hiding in
// full screen. It belongs to one player and reads the player's appearance, its
// cards and its seek interaction; the opacity it animates is the player's
// "chromeOpacity" property.
class PlayerChrome {
public:
    explicit PlayerChrome(Player &player);
    ~PlayerChrome();
    PlayerChrome(const PlayerChrome &) = delete;
    PlayerChrome &operator=(const PlayerChrome &) = delete;

    void buildTopBand();
    // The player's control bar, its buttons wired to the player, and the
    // seek time label over it.
    void buildControlBar();
    void buildTimers();

    // The title's and close button's sizes, grown in full screen.
    void setBandSizes(bool fullscreen);
    void applyTopGeometry();
    void placeTopBand(int margin, int width);
    void setOpacity(double opacity);
    [[nodiscard]] double opacity() const { return m_opacity; }
    void show();
    void hideNow();
    void animateTo(double target);
    void restartHideTimer();
    void stopHideTimer();
    // Full screen and back: the chrome shown at full opacity, the cursor back.
    void resetForAppearance();

    // 0 arrow, 1 hidden, 2 an edge shape (resizing a frameless window).
    void setCursorMode(int mode, Qt::CursorShape shape = Qt::ArrowCursor);
    [[nodiscard]] int cursorMode() const { return m_cursorMode; }
    // The pointer really moved (a hidden cursor gets synthetic moves).
    [[nodiscard]] bool pointerMoved() const;
    [[nodiscard]] bool isCursorOverChrome() const;
    // The user moved the pointer since the last appearance change.
    [[nodiscard]] bool isPointerActive() const { return m_pointerActive; }
    void notePointerActive() { m_pointerActive = true; }

    [[nodiscard]] TopChromeFrame *topBand() const { return m_topBand; }
    [[nodiscard]] ovui::Text *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] QLabel *badgeLabel() const { return m_badgeLabel; }
    [[nodiscard]] ovui::IconButton *closeButton() const { return m_closeButton; }
    [[nodiscard]] QTimer *hideTimer() const { return m_hideTimer; }
    [[nodiscard]] QTimer *cursorPollTimer() const { return m_cursorPollTimer; }

private:
    // Fades the control bar with the top band.
    void adoptControlBar(QWidget *bar);
    void onHideTimeout();
    void onCursorPoll();

    Player &m_player;
    TopChromeFrame *m_topBand = nullptr;
    ovui::Text *m_titleLabel = nullptr;
    QLabel *m_badgeLabel = nullptr;
    ovui::IconButton *m_closeButton = nullptr;
    QGraphicsOpacityEffect *m_topEffect = nullptr;
    QGraphicsOpacityEffect *m_barEffect = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    QTimer *m_hideTimer = nullptr;
    QTimer *m_cursorPollTimer = nullptr;
    double m_opacity = 1.0;
    int m_cursorMode = 0;
    bool m_pointerActive = false;
    bool m_overrideCursorSet = false;
    QPoint m_lastCursorPos;
};

} // namespace player

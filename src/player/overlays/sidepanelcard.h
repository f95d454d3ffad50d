#pragma once

#include "player/overlays/overlaycard.h"

#include <QRect>
#include <QString>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace player {

// Base of the cards that slide in over the player's right edge (the episode
// picker, the live channel list). It rests 12 px from the parent's top, right
// and bottom edges, 30 % of the parent's width kept within 360..460 px and at
// least 160 px high, unscaled; it slides in from beyond the right edge in
// 200 ms and out in 150 ms, then hides. Its header row holds chevrons round a
// title button and the close button; its body is a stack of pages that
// cross-fades in 180 ms on a switch. A right press on the parent neither
// dismisses it nor counts as activity (the player's own menu has it).
class SidePanelCard : public OverlayCard {
    Q_OBJECT
public:
    [[nodiscard]] bool isOpen() const { return m_open; }
    // Where the card rests for the parent's size: x, y, width, height.
    [[nodiscard]] QRect panelGeometry() const { return {m_panelX, m_panelY, width(), m_panelHeight}; }
    [[nodiscard]] QPropertyAnimation *slideAnimation() const { return m_slide; }

public slots:
    // Slides out when open; a card left visible without being open (its
    // player was hidden under it and shown again) just hides.
    void dismiss() override;

protected:
    explicit SidePanelCard(QWidget *parent);

    struct Header {
        ovui::IconButton *previous = nullptr;
        QPushButton *title = nullptr;
        ovui::IconButton *next = nullptr;
        ovui::IconButton *close = nullptr;
    };
    // The card's column (margins 16, spacing 12): the header row of previous,
    // title (stretching), next and close, then the stack of pages, stretching.
    // Object names: namePrefix + "Previous", "Title", "Next", "Close", "Pages".
    Header buildFrame(const QString &namePrefix);
    // Open from now on, resized for the parent; then slideIn() once filled.
    void beginOpen();
    // From beyond the parent's right edge to the resting place: shown, raised, focused.
    void slideIn();
    // Makes the page current, cross-fading unless it already was.
    void switchPage(int page);
    [[nodiscard]] QStackedWidget *pages() const { return m_stack; }

    // Subclasses call these when they override them.
    void onHidden() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Header buildHeader(QVBoxLayout *column, const QString &namePrefix);
    void buildPages(QVBoxLayout *column, const QString &namePrefix);
    void placePanel();
    void slideTo(const QPoint &from, const QPoint &to, int durationMs, int easing);
    [[nodiscard]] int parentWidth() const;

    bool m_open = false;
    int m_panelX = 0;
    int m_panelY = 0;
    int m_panelHeight = 0;
    QStackedWidget *m_stack = nullptr;
    QGraphicsOpacityEffect *m_fadeEffect = nullptr;
    QPropertyAnimation *m_fade = nullptr;
    QPropertyAnimation *m_slide = nullptr;
};

} // namespace player

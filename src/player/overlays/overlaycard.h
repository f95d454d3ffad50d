#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPainter;

namespace ovui {
class IconButton;
}

namespace player {

// The painted background of one card, kept for its size, radius and alphas:
// the video under a card repaints it at every frame, and filling a large
// antialiased rounded shape costs far more than copying it.
class CardBackground {
public:
    void paint(QWidget *widget, int radius, int fillAlpha, int ringAlpha);

private:
    QImage m_image;
    int m_radius = -1;
    int m_fillAlpha = -1;
    int m_ringAlpha = -1;
};

// Base of every card over the player's video: one translucent look, dismissal
// by Escape or by a press on the player outside the card, an activity hook for
// idle timers, and one UI scale (1.1 in full screen) applied at the next show
// when it changes while the card is hidden.
class OverlayCard : public QWidget {
    Q_OBJECT
public:
    explicit OverlayCard(QWidget *parent = nullptr);
    ~OverlayCard() override;

    void setUiScale(double scale);
    [[nodiscard]] double uiScale() const { return m_uiScale; }

public slots:
    // The one way a card leaves on the user's behalf.
    virtual void dismiss();

protected:
    virtual void onShown() {}
    virtual void onHidden() {}
    virtual void onActivity() {}
    virtual void onMetricsChanged();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    ovui::IconButton *makeHeaderIconButton(const QString &icon, int size, const QString &toolTip);
    ovui::IconButton *makeCloseButton(int size);
    // pixels × scale, halves away from zero; below 1 gives 0.
    [[nodiscard]] int scaled(int pixels) const;
    [[nodiscard]] QFont scaledFont(const QFont &font) const;
    // Cards call it from their paintEvent, normally with kCardFillAlpha and kCardRingAlpha.
    void paintCard(int fillAlpha, int ringAlpha);

private:
    struct HeaderButton {
        QPointer<ovui::IconButton> button;
        int size = 0;
        int glyph = 14;
        QString icon;
    };
    void applyHeaderButton(const HeaderButton &b);

    QList<HeaderButton> m_headerButtons;
    double m_uiScale = 1.0;
    bool m_metricsDirty = false;
    bool m_parentFilterInstalled = false;
    CardBackground m_background;
};

// The alphas (of 255) every card paints with.
inline constexpr int kCardFillAlpha = 224;
inline constexpr int kCardRingAlpha = 58;

// The scaling rule of every overlay metric: pixels × scale, halves away from
// zero; a result below 1 gives 0.
[[nodiscard]] int scaledPixels(int pixels, double scale);

// Width of the error and notice cards in an area this wide: 45 % of it, kept
// between 280 and 460 px (times the scale) and never wider than the area,
// which counts as at least 160 px.
[[nodiscard]] int messageCardWidth(int availableWidth, double scale);

// The card background: fill in videoBlack, then a 2 px ring in videoTextPrimary
// (none for ring alpha 0). Alphas 0..255.
void paintOverlayCardBackground(QPainter &painter, const QRect &rect, int radius, int fillAlpha, int ringAlpha);

[[nodiscard]] QString overlayPrimaryLabelStyle();
[[nodiscard]] QString overlaySecondaryLabelStyle();
[[nodiscard]] QString overlayMutedLabelStyle();
[[nodiscard]] QString overlayScrollAreaStyle();
[[nodiscard]] QString overlayAccentButtonStyle(int radius);

} // namespace player

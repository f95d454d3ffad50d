#pragma once

#include "player/overlays/overlaycard.h"

#include <QColor>
#include <QTimer>

class QLabel;

namespace player {

// A short message in the middle of the player (casting off, a cast that timed
// out, the sleep timer): an icon tinted in the caller's colour, a title and an
// optional body. It leaves after 10 s without pointer activity on it, by its
// close button, by Escape or by a press outside it. It emits nothing.
class PlayerNoticeOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit PlayerNoticeOverlay(QWidget *parent = nullptr);

    // An empty icon path keeps the icon shown; an invalid colour tints it in
    // the theme's info colour; an empty body hides the body line.
    void showNotice(const QString &iconPath, const QString &title, const QString &body, const QColor &accent);
    void clearNotice();
    void fitToArea(const QSize &available);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString body() const;
    [[nodiscard]] QString iconPath() const { return m_iconPath; }
    [[nodiscard]] QColor accent() const { return m_colour; }
    [[nodiscard]] const QTimer &idleTimer() const { return m_idleTimer; }

public slots:
    void dismiss() override;

protected:
    void onShown() override;
    void onHidden() override;
    void onActivity() override;
    void onMetricsChanged() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshIcon();
    void applyStyles();
    void placeCloseButton();

    QString m_iconPath;
    QColor m_colour;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_body = nullptr;
    ovui::IconButton *m_close = nullptr;
    QTimer m_idleTimer;
    int m_width = 320;
};

} // namespace player

#pragma once

#include "player/overlays/overlaycard.h"

#include <QColor>

class QLabel;

namespace player {

// A short message over the video (icon, title, optional body) that needs no
// answer; Escape, a press outside or its close button dismiss it.
class PlayerNoticeOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit PlayerNoticeOverlay(QWidget *parent = nullptr);

    void showNotice(const QString &iconPath, const QString &title, const QString &body, const QColor &accent);
    void clearNotice();
    void fitToArea(const QSize &available);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString body() const;
    [[nodiscard]] QString iconPath() const { return m_iconPath; }
    [[nodiscard]] QColor accent() const { return m_accent; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_iconPath;
    QColor m_accent;
    QLabel *m_title = nullptr;
    QLabel *m_body = nullptr;
};

} // namespace player

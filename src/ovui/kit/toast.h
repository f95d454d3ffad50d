#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QPropertyAnimation;

namespace ovui {

// A transient notice at the bottom centre of a host widget: slides up, stays
// for the duration, fades out and deletes itself. Fire and forget.
class Toast : public QWidget {
    Q_OBJECT
public:
    enum Kind : int { Info = 0, Success = 1, Warning = 2, Error = 3 };

    // Nothing for a null host or a text that is empty once trimmed.
    static void show(QWidget *host, const QString &text, Kind kind = Info, int durationMs = 3000);

    ~Toast() override;

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isClosing() const { return m_closing; }
    [[nodiscard]] QRect iconRect() const { return m_iconRect; }
    [[nodiscard]] QRect textRect() const { return m_textRect; }
    [[nodiscard]] QRect closeRect() const { return m_closeRect; }
    [[nodiscard]] QTimer *dismissTimer() { return &m_timer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Toast(QWidget *host, const QString &text, Kind kind, int durationMs);
    void renderPixmaps();
    void layOut();
    [[nodiscard]] QPoint restingPos() const;
    void dismiss();

    QString m_text;
    Kind m_kind = Info;
    QPointer<QWidget> m_host;
    QTimer m_timer;
    QPropertyAnimation *m_slide = nullptr;
    QPixmap m_icon;
    QPixmap m_close;
    QRect m_iconRect, m_textRect, m_closeRect;
    bool m_closing = false;
    bool m_closeHovered = false;
    bool m_layingOut = false;
};

} // namespace ovui

#pragma once

#include "player/overlays/overlaycard.h"

#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace ovui {
class Link;
}

namespace player {

// Opens the application's log window. The screens lie above this library, so
// the executable sets it once at start-up; while it is empty the error card
// shows no "Details" link. GUI thread.
void setShowLogsHook(std::function<void()> hook);
[[nodiscard]] bool hasShowLogsHook();

// The playback error card: an alert icon, a title, a detail line and a
// "Details" link to the logs. It looks like an overlay card but stays until
// the player clears it: no Escape, no outside press. Engine messages quote
// stream addresses, so everything shown and logged is redacted first.
class PlayerErrorOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PlayerErrorOverlay(QWidget *parent = nullptr);

    void showError(const QString &title, const QString &detail);
    void clearError();
    void fitToArea(const QSize &available);
    void setUiScale(double scale);
    [[nodiscard]] double uiScale() const { return m_uiScale; }

    // The shown texts, after redaction and cutting.
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString detail() const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyMetrics();
    void applyStyles();
    void refreshIcon();
    void refreshLink();
    [[nodiscard]] int scaled(int pixels) const;

    double m_uiScale = 1.0;
    bool m_metricsDirty = false;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_detail = nullptr;
    ovui::Link *m_link = nullptr;
    QVBoxLayout *m_layout = nullptr;
    int m_width = 280;
    CardBackground m_background;
};

} // namespace player

#pragma once

#include <QTimer>
#include <QWidget>

class QVariantAnimation;

namespace ovui {

class Spinner;

// Covers the window's content with the scrim and a spinner while it switches
// between heavy pages; shows at once, leaves with a short fade. While up it
// counts as an overlay of its window and forces the arrow cursor.
class TransitionOverlay : public QWidget {
    Q_OBJECT
public:
    explicit TransitionOverlay(const QString &text = {}, QWidget *parent = nullptr);
    ~TransitionOverlay() override;

    void showNow();
    void fadeOut();
    // 500 ms from the first call; further calls while pending change nothing.
    void fadeOutLater();
    void setText(const QString &text); // no label: no visible effect

    [[nodiscard]] double opacity() const { return m_opacity; }
    // Also true while the delayed fade's timer still runs.
    [[nodiscard]] bool isFadeOutPending() const { return m_fadePending || m_later.isActive(); }
    [[nodiscard]] Spinner *spinner() const { return m_spinner; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void runFade();
    void finishFade();

    Spinner *m_spinner = nullptr;
    double m_opacity = 0;
    QVariantAnimation *m_fade = nullptr;
    QTimer m_later;
    bool m_fadePending = false;
    bool m_overlayRaised = false;
    bool m_cursorOverridden = false;
};

} // namespace ovui

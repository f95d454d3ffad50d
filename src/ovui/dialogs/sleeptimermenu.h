#pragma once

#include "ovui/kit/popupmenubase.h"

class QLabel;
class QPushButton;

namespace ovui {

class Button;

// The popup that sets or turns off the process-wide sleep timer, opened by
// the playback screens from their moon buttons: five presets, a stepper in
// 5-minute steps from 5 minutes to 8 hours, Apply and, while a timer runs,
// Turn off. It only arms or cancels the timer; the players stop themselves
// when it fires. GUI thread.
class SleepTimerMenu : public PopupMenuBase {
    Q_OBJECT
public:
    static constexpr int kContentWidth = 248;
    static constexpr int kGapAboveAnchor = 4;
    static constexpr int kMinMinutes = 5;
    static constexpr int kMaxMinutes = 480;
    static constexpr int kStepMinutes = 5;

    // parent: the window the menu belongs to; the toasts appear on it.
    explicit SleepTimerMenu(QWidget *parent = nullptr);

    // A new menu just above the anchor, for the anchor's window, kept inside
    // the screen; deleted when closed. Nothing without an anchor.
    static void popupAbove(QWidget *anchor);
    // The stepper's first value for a running timer with that many seconds left.
    [[nodiscard]] static int initialMinutes(int remainingSeconds);

    [[nodiscard]] int minutes() const { return m_minutes; }
    [[nodiscard]] QPushButton *minusButton() const { return m_minusButton; }
    [[nodiscard]] QPushButton *plusButton() const { return m_plusButton; }
    [[nodiscard]] Button *applyButton() const { return m_applyButton; }
    [[nodiscard]] Button *turnOffButton() const { return m_turnOffButton; }
    [[nodiscard]] QLabel *valueLabel() const { return m_valueLabel; }

private:
    void buildPresetRow();
    void buildStepper();
    void refreshStepper();
    void setMinutes(int minutes);

    int m_minutes = 60;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    QPushButton *m_minusButton = nullptr;
    QPushButton *m_plusButton = nullptr;
    Button *m_turnOffButton = nullptr;
    Button *m_applyButton = nullptr;
};

} // namespace ovui

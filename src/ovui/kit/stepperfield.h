/*
 * Keeps a value, its range and its step as plain ints beside the child widgets that show and
 * change it.
 */
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace ovui {

// A whole number in a range edited with minus and plus buttons. Only the
// buttons emit valueChanged; setters are silent.
class StepperField : public QWidget {
    Q_OBJECT
public:
    // setVariant takes any int; a number other than OverVideo is styled as Default.
    enum Variant : int { Default = 0, OverVideo = 1 };
    using Formatter = std::function<QString(int)>;

    explicit StepperField(QWidget *parent = nullptr);
    ~StepperField() override;

    // May move the value into the new range without a signal, so a caller that tracks it should
    // read value() afterwards.
    void setRange(int minimum, int maximum);
    void setValue(int value);
    void setStep(int step); // below 2 gives 1
    // An empty formatter brings back the plain number.
    void setFormatter(Formatter formatter);
    void setVariant(int variant);

    [[nodiscard]] int value() const { return m_value; }
    [[nodiscard]] int minimum() const { return m_minimum; }
    [[nodiscard]] int maximum() const { return m_maximum; }
    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] int variant() const { return m_variant; }
    [[nodiscard]] QString text() const;
    [[nodiscard]] QPushButton *minusButton() const { return m_minus; }
    [[nodiscard]] QPushButton *plusButton() const { return m_plus; }

signals:
    void valueChanged(int value);

private:
    void applyStyles();
    void stepBy(int direction);
    void refreshValueText();
    void refreshButtons();

    int m_variant = Default;
    // The label and both buttons are children of this widget, which deletes them.
    QLabel *m_label = nullptr;
    QPushButton *m_minus = nullptr;
    QPushButton *m_plus = nullptr;
    Formatter m_formatter;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_step = 1;
};

} // namespace ovui

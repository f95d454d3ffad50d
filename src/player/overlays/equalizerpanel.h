#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace ovui {
class ToggleSwitch;
}

namespace player {

// One vertical gain slider in dB: continuous, no steps. Only the user's
// changes are signalled.
class EqBandSlider : public QWidget {
    Q_OBJECT
public:
    explicit EqBandSlider(QWidget *parent = nullptr);
    ~EqBandSlider() override;

    void setRange(float minimum, float maximum); // the value is clamped into it
    void setValue(float value);                  // clamped; no signal
    [[nodiscard]] float value() const { return m_value; }
    [[nodiscard]] float minimum() const { return m_minimum; }
    [[nodiscard]] float maximum() const { return m_maximum; }

    [[nodiscard]] QSize sizeHint() const override { return {26, 150}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {18, 90}; }

    // Geometry of the track and the mapping between rows and values.
    [[nodiscard]] QRect trackRect() const;
    [[nodiscard]] int yForValue(float value) const;
    [[nodiscard]] float valueForY(int y) const;

signals:
    void valueChanged(float value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setFromUser(float value);

    float m_minimum = -20;
    float m_maximum = 20;
    float m_value = 0;
};

// The equalizer page of the video settings card: enable switch, preset
// stepper and a column of sliders (preamp, then one per band the engine
// reports). Setters are silent; user changes leave as signals.
class EqualizerPanel : public QWidget {
    Q_OBJECT
public:
    explicit EqualizerPanel(QWidget *parent = nullptr);
    ~EqualizerPanel() override;

    void setPresetNames(const QStringList &names);
    void setPreset(int index); // negative: custom gains, shown as "Custom"
    void setBandFrequencies(const QList<int> &hertz);
    void setState(bool enabled, float preamp, const QList<float> &gains);
    void setEnabledState(bool on);
    void retranslate();

    [[nodiscard]] int preset() const { return m_currentPreset; }
    [[nodiscard]] QString presetText() const;
    [[nodiscard]] bool isEqualizerOn() const;
    [[nodiscard]] EqBandSlider *preampSlider() const { return m_preampSlider; }
    [[nodiscard]] QList<EqBandSlider *> bandSliders() const { return m_bandSliders; }
    [[nodiscard]] QList<int> bandFrequencies() const { return m_frequencies; }
    [[nodiscard]] QStringList bandCaptions() const;

    // "60", "1k", "16k": below 1000 in hertz, else whole kilohertz.
    [[nodiscard]] static QString bandCaption(int hertz);

signals:
    void enabledToggled(bool on);
    void presetSelected(int index);
    void preampChanged(float db);
    void bandChanged(int band, float db);

private:
    void selectPreset(int index, bool notify);
    void stepPreset(int direction);
    void applyButtonStyle();
    QWidget *addColumn(EqBandSlider *slider, const QString &caption);

    ovui::ToggleSwitch *m_switch = nullptr;
    QLabel *m_switchCaption = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_presetLabel = nullptr;
    QHBoxLayout *m_bands = nullptr;
    EqBandSlider *m_preampSlider = nullptr;
    QList<EqBandSlider *> m_bandSliders;
    QList<int> m_frequencies;
    QStringList m_presetNames;
    int m_currentPreset = 0;
};

} // namespace player

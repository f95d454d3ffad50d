#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;

namespace player {

// One vertical gain slider, in dB.
class EqBandSlider : public QWidget {
    Q_OBJECT
public:
    explicit EqBandSlider(QWidget *parent = nullptr);

    void setRange(float minimum, float maximum);
    // Clamped; emits nothing.
    void setValue(float value);
    [[nodiscard]] float value() const { return m_value; }
    [[nodiscard]] QSize sizeHint() const override { return {26, 150}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {18, 90}; }

signals:
    void valueChanged(float v);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setFromY(double y);

    float m_minimum = -20;
    float m_maximum = 20;
    float m_value = 0;
};

// The equalizer page: on/off, the preset and one slider per band the engine
// reports. It reports user changes only.
class EqualizerPanel : public QWidget {
    Q_OBJECT
public:
    explicit EqualizerPanel(QWidget *parent = nullptr);

    void setPresetNames(const QStringList &names);
    // A negative index means custom gains.
    void setPreset(int index);
    void setBandFrequencies(const QList<int> &hertz);
    void setState(bool enabled, float preamp, const QList<float> &gains);
    void setEnabledState(bool on);
    [[nodiscard]] int preset() const { return m_preset; }
    [[nodiscard]] QList<int> bandFrequencies() const { return m_frequencies; }
    [[nodiscard]] QList<EqBandSlider *> bandSliders() const { return m_bands; }
    [[nodiscard]] bool isEqualizerOn() const;

signals:
    void enabledToggled(bool on);
    void presetSelected(int index);
    void preampChanged(float db);
    void bandChanged(int band, float db);

private:
    void refreshPresetLabel();

    QCheckBox *m_switch = nullptr;
    QLabel *m_presetLabel = nullptr;
    QHBoxLayout *m_bandsRow = nullptr;
    EqBandSlider *m_preamp = nullptr;
    QList<EqBandSlider *> m_bands;
    QList<int> m_frequencies;
    QStringList m_presetNames;
    int m_preset = 0;
};

} // namespace player

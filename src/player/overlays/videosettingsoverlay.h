#pragma once

#include "player/overlays/overlaycard.h"

#include <QHash>
#include <QList>
#include <QStringList>

class QComboBox;
class QLabel;
class QTimer;

namespace player {

class EqualizerPanel;

// Picture and sound settings of the playing stream. It keeps nothing: user
// actions leave as signals, the player pushes its values back through the
// setters, which emit nothing.
class VideoSettingsOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit VideoSettingsOverlay(QWidget *parent = nullptr);

    void setAspectRatio(const QString &value);
    void setCrop(const QString &value);
    // Factor per adjustment option (1 contrast, 2 brightness, 4 saturation, 5 gamma).
    void setVideoAdjust(const QHash<int, double> &values);
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerPresetNames(const QStringList &names);
    void setEqualizerBandFrequencies(const QList<int> &hertz);
    void setEqualizerState(bool enabled, float preamp, const QList<float> &gains);
    void setEqualizerPreset(int index);
    void setEqualizerEnabled(bool on);
    void showSaved();
    void fitToArea(const QSize &available);

    [[nodiscard]] QString aspectRatio() const;
    [[nodiscard]] QString crop() const;
    [[nodiscard]] EqualizerPanel *equalizerPanel() const { return m_equalizer; }
    [[nodiscard]] bool isSavedBadgeVisible() const;

signals:
    void aspectRatioSelected(QString ratio);
    void cropSelected(QString crop);
    void videoAdjustChanged(int option, double value);
    void adjustEnabledRequested();
    void deinterlaceChanged(int state, QString mode);
    void equalizerEnabledToggled(bool on);
    void equalizerPresetSelected(int index);
    void equalizerPreampChanged(float db);
    void equalizerBandChanged(int band, float db);
    void saveRequested();
    void restoreDefaultsRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static void selectData(QComboBox *combo, const QVariant &data);

    QComboBox *m_aspect = nullptr;
    QComboBox *m_crop = nullptr;
    QComboBox *m_deinterlaceState = nullptr;
    QComboBox *m_deinterlaceMode = nullptr;
    EqualizerPanel *m_equalizer = nullptr;
    QLabel *m_savedBadge = nullptr;
    QTimer *m_badgeTimer = nullptr;
    QHash<int, double> m_adjust;
};

} // namespace player

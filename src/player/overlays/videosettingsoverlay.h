#pragma once

#include "player/overlays/overlaycard.h"

#include <QHash>
#include <QList>
#include <QStringList>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTimer;

namespace ovui {
class GappedComboBox;
class TabBar;
} // namespace ovui

namespace player {

class EqualizerPanel;
class VlcSeekBar;

// "Advanced Settings" over the video: aspect ratio and crop, picture
// adjustment, deinterlacing and the equalizer, with save and restore buttons.
// It holds no settings: setters show the player's values and emit nothing,
// every user action leaves as a signal.
class VideoSettingsOverlay : public OverlayCard {
    Q_OBJECT
public:
    // The engine's picture adjustment options.
    enum AdjustOption : int { Contrast = 1, Brightness = 2, Saturation = 4, Gamma = 5 };

    explicit VideoSettingsOverlay(QWidget *parent = nullptr);
    ~VideoSettingsOverlay() override;

    void setAspectRatio(const QString &value);
    void setCrop(const QString &value);
    void setVideoAdjust(const QHash<int, double> &values); // factor per option; missing: 1.0
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerPresetNames(const QStringList &names);
    void setEqualizerBandFrequencies(const QList<int> &hertz);
    void setEqualizerState(bool enabled, float preamp, const QList<float> &gains);
    void setEqualizerPreset(int index);
    void setEqualizerEnabled(bool on);
    void showSaved();
    // Takes back a "Saved" still shown: a later save did not land.
    void withdrawSaved();
    void fitToArea(const QSize &available);

    [[nodiscard]] QString aspectRatio() const;
    [[nodiscard]] QString crop() const;
    [[nodiscard]] int deinterlaceState() const;
    [[nodiscard]] QString deinterlaceMode() const;
    [[nodiscard]] EqualizerPanel *equalizerPanel() const { return m_equalizer; }
    [[nodiscard]] bool isSavedBadgeVisible() const;
    // Null for an option without a row (Gamma on libVLC 4).
    [[nodiscard]] VlcSeekBar *pictureSlider(int option) const { return m_sliders.value(option); }
    [[nodiscard]] int currentPage() const;
    [[nodiscard]] ovui::TabBar *tabBar() const { return m_tabBar; }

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
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;

private:
    ovui::GappedComboBox *makeCombo(const char *name);
    QLabel *makeCaption();
    QWidget *makeComboPage(QLabel *firstCaption, QComboBox *first, QLabel *secondCaption, QComboBox *second);
    void styleCombos();
    void retranslate();
    void restartIdle();
    void onDeinterlaceActivated();

    QLabel *m_title = nullptr;
    ovui::IconButton *m_closeButton = nullptr;
    ovui::TabBar *m_tabBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    ovui::GappedComboBox *m_aspect = nullptr;
    QLabel *m_aspectCaption = nullptr;
    ovui::GappedComboBox *m_crop = nullptr;
    QLabel *m_cropCaption = nullptr;
    ovui::GappedComboBox *m_deinterlaceState = nullptr;
    ovui::GappedComboBox *m_deinterlaceMode = nullptr;
    QLabel *m_stateCaption = nullptr;
    QLabel *m_modeCaption = nullptr;
    EqualizerPanel *m_equalizer = nullptr;
    ovui::IconButton *m_restoreButton = nullptr;
    ovui::IconButton *m_saveButton = nullptr;
    QLabel *m_savedBadge = nullptr;
    QTimer *m_badgeTimer = nullptr;
    QTimer *m_idleTimer = nullptr;
    QHash<int, VlcSeekBar *> m_sliders;
    QHash<int, QLabel *> m_sliderCaptions;
};

} // namespace player

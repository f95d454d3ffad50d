#include "player/overlays/videosettingsoverlay.h"

#include "player/overlays/equalizerpanel.h"
#include "ovui/kit/iconbutton.h"
#include "theme/typography.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

VideoSettingsOverlay::VideoSettingsOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("VideoSettingsOverlay"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("Advanced Settings"), this);
    title->setFont(typography::font(14, 1, 0));
    title->setStyleSheet(overlayPrimaryLabelStyle());
    header->addWidget(title, 1);
    m_savedBadge = new QLabel(tr("Saved"), this);
    m_savedBadge->setStyleSheet(overlaySecondaryLabelStyle());
    m_savedBadge->hide();
    header->addWidget(m_savedBadge);
    auto *restore = new QPushButton(tr("Restore defaults"), this);
    auto *save = new QPushButton(tr("Save"), this);
    connect(restore, &QPushButton::clicked, this, &VideoSettingsOverlay::restoreDefaultsRequested);
    connect(save, &QPushButton::clicked, this, &VideoSettingsOverlay::saveRequested);
    header->addWidget(restore);
    header->addWidget(save);
    header->addWidget(makeCloseButton(26));
    column->addLayout(header);

    const auto addCombo = [this, column](const QString &caption, const QList<QPair<QString, QVariant>> &items) {
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(caption, this);
        label->setStyleSheet(overlaySecondaryLabelStyle());
        auto *combo = new QComboBox(this);
        for (const auto &item : items)
            combo->addItem(item.first, item.second);
        row->addWidget(label, 1);
        row->addWidget(combo);
        column->addLayout(row);
        return combo;
    };
    m_aspect = addCombo(tr("Aspect ratio"), {{tr("Default"), QString()}, {QStringLiteral("16:9"), QStringLiteral("16:9")},
                                             {QStringLiteral("4:3"), QStringLiteral("4:3")}});
    m_crop = addCombo(tr("Crop"), {{tr("None"), QString()}, {tr("Fill"), QStringLiteral("fill")}});
    m_deinterlaceState = addCombo(tr("Deinterlace"), {{tr("Auto"), -1}, {tr("On"), 1}, {tr("Off"), 0}});
    m_deinterlaceMode = addCombo(tr("Filter"), {{tr("Auto"), QString()}, {QStringLiteral("Yadif"), QStringLiteral("yadif")}});
    connect(m_aspect, &QComboBox::activated, this, [this](int i) { emit aspectRatioSelected(m_aspect->itemData(i).toString()); });
    connect(m_crop, &QComboBox::activated, this, [this](int i) { emit cropSelected(m_crop->itemData(i).toString()); });
    const auto deinterlace = [this] {
        emit deinterlaceChanged(m_deinterlaceState->currentData().toInt(), m_deinterlaceMode->currentData().toString());
    };
    connect(m_deinterlaceState, &QComboBox::activated, this, deinterlace);
    connect(m_deinterlaceMode, &QComboBox::activated, this, deinterlace);

    m_equalizer = new EqualizerPanel(this);
    connect(m_equalizer, &EqualizerPanel::enabledToggled, this, &VideoSettingsOverlay::equalizerEnabledToggled);
    connect(m_equalizer, &EqualizerPanel::presetSelected, this, &VideoSettingsOverlay::equalizerPresetSelected);
    connect(m_equalizer, &EqualizerPanel::preampChanged, this, &VideoSettingsOverlay::equalizerPreampChanged);
    connect(m_equalizer, &EqualizerPanel::bandChanged, this, &VideoSettingsOverlay::equalizerBandChanged);
    column->addWidget(m_equalizer);

    m_badgeTimer = new QTimer(this);
    m_badgeTimer->setSingleShot(true);
    m_badgeTimer->setInterval(1100);
    connect(m_badgeTimer, &QTimer::timeout, m_savedBadge, &QWidget::hide);
    setFixedWidth(440);
    hide();
}

void VideoSettingsOverlay::selectData(QComboBox *combo, const QVariant &data)
{
    const int i = combo->findData(data);
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

void VideoSettingsOverlay::setAspectRatio(const QString &value)
{
    selectData(m_aspect, value);
}

void VideoSettingsOverlay::setCrop(const QString &value)
{
    selectData(m_crop, value);
}

QString VideoSettingsOverlay::aspectRatio() const
{
    return m_aspect->currentData().toString();
}

QString VideoSettingsOverlay::crop() const
{
    return m_crop->currentData().toString();
}

void VideoSettingsOverlay::setVideoAdjust(const QHash<int, double> &values)
{
    m_adjust = values;
}

void VideoSettingsOverlay::setDeinterlace(int state, const QString &mode)
{
    selectData(m_deinterlaceState, state);
    selectData(m_deinterlaceMode, mode);
}

void VideoSettingsOverlay::setEqualizerPresetNames(const QStringList &names)
{
    m_equalizer->setPresetNames(names);
}

void VideoSettingsOverlay::setEqualizerBandFrequencies(const QList<int> &hertz)
{
    m_equalizer->setBandFrequencies(hertz);
}

void VideoSettingsOverlay::setEqualizerState(bool enabled, float preamp, const QList<float> &gains)
{
    m_equalizer->setState(enabled, preamp, gains);
}

void VideoSettingsOverlay::setEqualizerPreset(int index)
{
    m_equalizer->setPreset(index);
}

void VideoSettingsOverlay::setEqualizerEnabled(bool on)
{
    m_equalizer->setEnabledState(on);
}

bool VideoSettingsOverlay::isSavedBadgeVisible() const
{
    return !m_savedBadge->isHidden();
}

void VideoSettingsOverlay::showSaved()
{
    m_savedBadge->show();
    m_badgeTimer->start();
}

void VideoSettingsOverlay::fitToArea(const QSize &available)
{
    setFixedWidth(std::clamp(available.width() - 32, 240, scaled(440)));
    adjustSize();
}

void VideoSettingsOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player

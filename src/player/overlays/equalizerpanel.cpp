#include "player/overlays/equalizerpanel.h"

#include "player/overlays/overlaycard.h"
#include "theme/palette.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

EqBandSlider::EqBandSlider(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void EqBandSlider::setRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

void EqBandSlider::setValue(float value)
{
    m_value = std::clamp(value, m_minimum, m_maximum);
    update();
}

void EqBandSlider::setFromY(double y)
{
    const double h = std::max(1, height() - 1);
    const double t = 1.0 - std::clamp(y / h, 0.0, 1.0);
    const float v = float(m_minimum + t * (m_maximum - m_minimum));
    setValue(v);
    emit valueChanged(m_value);
}

void EqBandSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFromY(event->position().y());
    event->accept();
}

void EqBandSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        setFromY(event->position().y());
}

void EqBandSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const theme::Palette &pal = theme::palette();
    const double cx = width() / 2.0;
    p.setPen(QPen(theme::parseColor(pal.videoBorderLight), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, 4), QPointF(cx, height() - 4));
    const double span = m_maximum - m_minimum;
    const double t = span > 0 ? (m_value - m_minimum) / span : 0.5;
    const double y = 4 + (1 - t) * (height() - 8);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::parseColor(theme::accent().base));
    p.drawEllipse(QPointF(cx, y), 6, 6);
}

EqualizerPanel::EqualizerPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EqualizerPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    m_switch = new QCheckBox(tr("Equalizer"), this);
    m_switch->setStyleSheet(overlaySecondaryLabelStyle());
    connect(m_switch, &QCheckBox::clicked, this, &EqualizerPanel::enabledToggled);
    top->addWidget(m_switch, 1);
    auto *previous = new QPushButton(QStringLiteral("<"), this);
    auto *next = new QPushButton(QStringLiteral(">"), this);
    m_presetLabel = new QLabel(this);
    m_presetLabel->setStyleSheet(overlayPrimaryLabelStyle());
    top->addWidget(previous);
    top->addWidget(m_presetLabel);
    top->addWidget(next);
    const auto step = [this](int delta) {
        if (m_presetNames.isEmpty())
            return;
        const int n = int(m_presetNames.size());
        m_preset = ((std::max(m_preset, 0) + delta) % n + n) % n;
        refreshPresetLabel();
        emit presetSelected(m_preset);
    };
    connect(previous, &QPushButton::clicked, this, [step] { step(-1); });
    connect(next, &QPushButton::clicked, this, [step] { step(1); });
    column->addLayout(top);
    m_bandsRow = new QHBoxLayout;
    column->addLayout(m_bandsRow);
    refreshPresetLabel();
}

bool EqualizerPanel::isEqualizerOn() const
{
    return m_switch->isChecked();
}

void EqualizerPanel::refreshPresetLabel()
{
    if (m_preset < 0 || m_preset >= m_presetNames.size())
        m_presetLabel->setText(m_preset < 0 ? tr("Custom") : QString());
    else
        m_presetLabel->setText(m_preset == 0 ? tr("Default") : m_presetNames.at(m_preset));
}

void EqualizerPanel::setPresetNames(const QStringList &names)
{
    m_presetNames = names;
    if (m_preset >= names.size() || (m_preset < 0 && !names.isEmpty()))
        m_preset = 0;
    refreshPresetLabel();
}

void EqualizerPanel::setPreset(int index)
{
    m_preset = index < 0 ? index : std::min(index, std::max(0, int(m_presetNames.size()) - 1));
    refreshPresetLabel();
}

void EqualizerPanel::setBandFrequencies(const QList<int> &hertz)
{
    if (hertz.isEmpty() || hertz == m_frequencies)
        return;
    m_frequencies = hertz;
    delete m_preamp;
    qDeleteAll(m_bands);
    m_bands.clear();
    m_preamp = new EqBandSlider(this);
    connect(m_preamp, &EqBandSlider::valueChanged, this, &EqualizerPanel::preampChanged);
    m_bandsRow->addWidget(m_preamp);
    for (int i = 0; i < hertz.size(); ++i) {
        auto *slider = new EqBandSlider(this);
        connect(slider, &EqBandSlider::valueChanged, this, [this, i](float v) { emit bandChanged(i, v); });
        m_bandsRow->addWidget(slider);
        m_bands.append(slider);
    }
}

void EqualizerPanel::setState(bool enabled, float preamp, const QList<float> &gains)
{
    m_switch->setChecked(enabled);
    if (m_preamp)
        m_preamp->setValue(preamp);
    for (int i = 0; i < m_bands.size(); ++i)
        m_bands.at(i)->setValue(i < gains.size() ? gains.at(i) : 0.0f);
}

void EqualizerPanel::setEnabledState(bool on)
{
    m_switch->setChecked(on);
}

} // namespace player

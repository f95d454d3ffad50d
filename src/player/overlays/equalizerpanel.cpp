/*
 * Builds the equalizer page and its hand-painted gain sliders. A press, drag or wheel turn on a
 * slider ends in setFromUser, which clamps, repaints and signals; the panel passes that on as
 * preampChanged or bandChanged, while setValue only changes the picture. The slider columns don't
 * exist until setBandFrequencies has run, so it has to come before setState. Preset names likewise
 * have to come before a preset index.
 */
#include "player/overlays/equalizerpanel.h"

#include "i18n/i18n.h"
#include "ovui/kit/toggleswitch.h"
#include "player/overlays/overlaycard.h"
#include "player/overlays/private/overlaysizing.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace player {

// --- EqBandSlider ---

EqBandSlider::EqBandSlider(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    theme::onAppearanceChanged(this, [this] { update(); });
}

EqBandSlider::~EqBandSlider() = default;

void EqBandSlider::setRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    setValue(m_value);
}

void EqBandSlider::setValue(float value)
{
    // std::clamp needs a low bound that isn't above the high one, so an empty or reversed range
    // collapses to the minimum instead.
    const float v = m_minimum < m_maximum ? std::clamp(value, m_minimum, m_maximum) : m_minimum;
    if (v == m_value)
        return;
    m_value = v;
    update();
}

QRect EqBandSlider::trackRect() const
{
    // The 9 rows kept free above and below leave room for the knob, whose radius is 6, at both
    // ends. At the hinted size of 26 by 150 the track starts at (11, 9) and is 132 high.
    return {(width() - 4) / 2, 9, 4, height() - 18};
}

// Maps linearly upwards from the bottom row, without clamping. With a 132-high track starting at
// row 9 the bottom is row 140; in a range of -20 to 20, the value 0 gives 140 - 66 = 74, and 20
// gives row 8, one above the track's top.
int EqBandSlider::yForValue(float value) const
{
    const QRect track = trackRect();
    if (m_minimum >= m_maximum)
        return track.center().y();
    const int bottom = track.top() + track.height() - 1;
    return bottom - int(std::lround(double(track.height()) * double(value - m_minimum) / double(m_maximum - m_minimum)));
}

// Inverse of yForValue, dividing by the same height so that rows map back: row 74 of a 132-high
// track gives t = 0.5 and so 0. Clamping t lets a drag run past either end and stay at the limit.
float EqBandSlider::valueForY(int y) const
{
    const QRect track = trackRect();
    // A widget less than 19 pixels high has no track to divide by; setFromUser still clamps this 0
    // into the range.
    if (track.height() < 1)
        return 0;
    const int bottom = track.top() + track.height() - 1;
    const double t = std::clamp(double(bottom - y) / double(track.height()), 0.0, 1.0);
    return float(double(m_minimum) + t * double(m_maximum - m_minimum));
}

// The way in for all user changes. A value that is fuzzily equal is dropped, so sideways moves or
// pushing on past an end emit nothing.
void EqBandSlider::setFromUser(float value)
{
    const float v = m_minimum < m_maximum ? std::clamp(value, m_minimum, m_maximum) : m_minimum;
    if (qFuzzyCompare(v, m_value))
        return;
    m_value = v;
    update();
    emit valueChanged(v);
}

void EqBandSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFromUser(valueForY(int(std::lround(event->position().y()))));
    event->accept();
}

void EqBandSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    setFromUser(valueForY(int(std::lround(event->position().y()))));
    event->accept();
}

void EqBandSlider::wheelEvent(QWheelEvent *event)
{
    // One unit per wheel event, however large the angle; setFromUser stops it at the ends of the
    // range.
    setFromUser(m_value + (event->angleDelta().y() > 0 ? 1.f : -1.f));
    event->accept();
}

void EqBandSlider::paintEvent(QPaintEvent *)
{
    const theme::Palette &pal = theme::palette();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect track = trackRect();
    const int y0 = yForValue(0);
    const int yv = yForValue(m_value);
    const double cx = track.left() + track.width() / 2.0;

    p.setPen(Qt::NoPen);
    p.setBrush(colourWithAlpha(pal.videoBorder, 38));
    p.drawRoundedRect(track, 2, 2);
    // The accent bar runs between the zero row and the knob. At 10 on a 132-high track the knob is
    // at row 41 and zero at 74, so the bar starts at 41 and is 33 high.
    if (yv != y0) {
        p.setBrush(theme::parseColor(theme::accent().base));
        p.drawRoundedRect(QRect(track.left(), std::min(y0, yv), track.width(), std::abs(yv - y0)), 2, 2);
    }
    p.setPen(QPen(colourWithAlpha(pal.videoBorder, 70), 1));
    p.drawLine(QPointF(cx - 5, y0), QPointF(cx + 5, y0));
    p.setPen(Qt::NoPen);
    p.setBrush(theme::parseColor(pal.videoShade));
    p.drawEllipse(QPointF(cx, yv + 1), 6, 6);
    p.setBrush(theme::parseColor(pal.videoKnob));
    p.drawEllipse(QPointF(cx, yv), 6, 6);
}

// --- EqualizerPanel ---

EqualizerPanel::EqualizerPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EqualizerPanel"));
    setAutoFillBackground(false);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 4, 0, 0);
    root->setSpacing(8);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(8);
    m_switch = new ovui::ToggleSwitch(this);
    m_switch->setObjectName(QStringLiteral("equalizerSwitch"));
    connect(m_switch, &ovui::ToggleSwitch::toggled, this, &EqualizerPanel::enabledToggled);
    top->addWidget(m_switch, 0, Qt::AlignVCenter);
    m_switchCaption = new QLabel(this);
    m_switchCaption->setFont(typography::regular11());
    m_switchCaption->setStyleSheet(overlaySecondaryLabelStyle());
    top->addWidget(m_switchCaption, 0, Qt::AlignVCenter);
    top->addStretch(1);
    auto makeStep = [this](QChar glyph, const char *name) {
        auto *b = new QPushButton(QString(glyph), this);
        b->setObjectName(QLatin1String(name));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(typography::semibold14());
        return b;
    };
    m_previous = makeStep(QChar(0x2039), "equalizerPrevious");
    m_next = makeStep(QChar(0x203A), "equalizerNext");
    connect(m_previous, &QPushButton::clicked, this, [this] { stepPreset(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { stepPreset(+1); });
    m_presetLabel = new QLabel(QStringLiteral("-"), this);
    m_presetLabel->setObjectName(QStringLiteral("equalizerPreset"));
    m_presetLabel->setAlignment(Qt::AlignCenter);
    m_presetLabel->setFont(typography::semibold11());
    m_presetLabel->setFixedWidth(130);
    m_presetLabel->setStyleSheet(
        overlayLabelStyle(theme::palette().videoTextPrimary));
    top->addWidget(m_previous, 0, Qt::AlignVCenter);
    top->addWidget(m_presetLabel, 0, Qt::AlignVCenter);
    top->addWidget(m_next, 0, Qt::AlignVCenter);
    root->addLayout(top);

    m_bands = new QHBoxLayout;
    m_bands->setContentsMargins(0, 0, 0, 0);
    m_bands->setSpacing(2);
    root->addLayout(m_bands, 1);

    applyButtonStyle();
    theme::onAppearanceChanged(this, [this] { applyButtonStyle(); });
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

EqualizerPanel::~EqualizerPanel() = default;

void EqualizerPanel::applyButtonStyle()
{
    const theme::Palette &pal = theme::palette();
    // The two-string arg fills %1 and %2 together, and each later one fills the lowest placeholder
    // left: %3 is the radius 8, %4 and %5 the padding 2 and 8, %6 the hover fill. The order of the
    // calls therefore matters.
    const QString sheet =
        QStringLiteral("QPushButton {  background: transparent; border: none; border-radius: %3px;  color: %1; padding: %4px %5px;}"
                       "QPushButton:hover { background: %6; color: %2; }")
            .arg(pal.videoTextSecondary, theme::parseColor(theme::accent().base).name(QColor::HexRgb))
            .arg(8)
            .arg(2)
            .arg(8)
            .arg(pal.videoFill);
    m_previous->setStyleSheet(sheet);
    m_next->setStyleSheet(sheet);
}

void EqualizerPanel::retranslate()
{
    m_switchCaption->setText(tr("Enabled"));
    // Preset names come from the caller and stay as they are; only the panel's own word is
    // translated again.
    if (m_currentPreset < 0)
        m_presetLabel->setText(tr("Custom"));
}

bool EqualizerPanel::isEqualizerOn() const
{
    return m_switch->isChecked();
}

QString EqualizerPanel::presetText() const
{
    return m_presetLabel->text();
}

void EqualizerPanel::setPresetNames(const QStringList &names)
{
    m_presetNames = names;
    // An index past the end of a shorter list falls back to the first preset: 5 with three names
    // becomes 0.
    if (m_currentPreset >= names.size())
        m_currentPreset = 0;
    selectPreset(m_currentPreset, false);
}

void EqualizerPanel::setPreset(int index)
{
    if (index >= 0) {
        selectPreset(index, false);
        return;
    }
    m_currentPreset = index;
    m_presetLabel->setText(tr("Custom"));
}

void EqualizerPanel::selectPreset(int index, bool notify)
{
    // Without names the index isn't stored either, so a preset passed too early has to be passed
    // again once the names are in.
    if (m_presetNames.isEmpty()) {
        m_presetLabel->setText(QStringLiteral("-"));
        return;
    }
    m_currentPreset = std::clamp(index, 0, int(m_presetNames.size()) - 1);
    m_presetLabel->setText(m_presetNames.at(m_currentPreset));
    if (notify)
        emit presetSelected(m_currentPreset);
}

void EqualizerPanel::stepPreset(int direction)
{
    const int n = int(m_presetNames.size());
    if (n == 0)
        return;
    const int c = m_currentPreset;
    // Wraps at both ends: of 5 presets, back from 0 gives (0 - 1 + 5) % 5 = 4, and forward from 4
    // gives 0. Adding n keeps the left side of % from going negative. From custom gains, back
    // gives 4 and forward gives 0.
    const int index = direction < 0 ? (std::max(c, 0) - 1 + n) % n : (c < 0 ? 0 : (c + 1) % n);
    selectPreset(index, true);
}

QString EqualizerPanel::bandCaption(int hertz)
{
    return hertz < 1000 ? QString::number(hertz) : QStringLiteral("%1k").arg(hertz / 1000);
}

QStringList EqualizerPanel::bandCaptions() const
{
    QStringList out;
    for (int f : m_frequencies)
        out.append(bandCaption(f));
    return out;
}

QWidget *EqualizerPanel::addColumn(EqBandSlider *slider, const QString &caption)
{
    auto *column = new QWidget(this);
    auto *box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    // The column becomes the slider's parent, so deleting the column in setBandFrequencies deletes
    // slider and caption with it.
    slider->setParent(column);
    slider->setRange(-20, 20);
    slider->setMinimumHeight(80);
    box->addWidget(slider, 1, Qt::AlignHCenter);
    auto *label = new QLabel(caption, column);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(typography::regular9());
    label->setStyleSheet(overlayLabelStyle(theme::palette().videoTextTertiary));
    box->addWidget(label);
    m_bands->addWidget(column);
    return column;
}

void EqualizerPanel::setBandFrequencies(const QList<int> &hertz)
{
    if (hertz.isEmpty())
        return;
    // The same bands again keep the existing sliders, along with their values and any drag in
    // progress.
    if (hertz == m_frequencies && m_preampSlider)
        return;
    m_frequencies = hertz;
    // A layout item doesn't own its widget, so both are deleted. That destroys the old sliders,
    // which is why the list and the preamp pointer are reset right after.
    while (QLayoutItem *item = m_bands->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_bandSliders.clear();
    m_preampSlider = nullptr;

    m_preampSlider = new EqBandSlider(this);
    m_preampSlider->setObjectName(QStringLiteral("equalizerPreamp"));
    connect(m_preampSlider, &EqBandSlider::valueChanged, this, &EqualizerPanel::preampChanged);
    addColumn(m_preampSlider, QStringLiteral("Pre"));

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(theme::palette().videoFillMedium));
    m_bands->addWidget(line);

    for (int j = 0; j < hertz.size(); ++j) {
        auto *slider = new EqBandSlider(this);
        slider->setObjectName(QStringLiteral("equalizerBand%1").arg(j));
        // j is captured by value, so each slider keeps reporting its own band index after the loop
        // has moved on.
        connect(slider, &EqBandSlider::valueChanged, this, [this, j](float v) { emit bandChanged(j, v); });
        m_bandSliders.append(slider);
        addColumn(slider, bandCaption(hertz.at(j)));
    }
}

void EqualizerPanel::setEnabledState(bool on)
{
    m_switch->setChecked(on);
}

void EqualizerPanel::setState(bool enabled, float preamp, const QList<float> &gains)
{
    m_switch->setChecked(enabled);
    if (m_preampSlider)
        m_preampSlider->setValue(preamp);
    // Bands without a gain in the list go to 0, and gains beyond the last slider are ignored.
    for (int i = 0; i < m_bandSliders.size(); ++i)
        m_bandSliders.at(i)->setValue(i < gains.size() ? gains.at(i) : 0.f);
}

} // namespace player

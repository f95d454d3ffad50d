/*
 * Shows an integer between two buttons and keeps it inside a range. A click goes through stepBy,
 * which clamps, stores, refreshes and then signals; setRange and setValue clamp, store and refresh
 * without the signal, so an owner can push values in without hearing them back. Colours come from
 * style sheet builders that are bound again when the variant changes.
 */
#include "ovui/kit/stepperfield.h"

#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace ovui {

namespace {

QPushButton *makeStepButton(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setFixedSize(28, 28);
    b->setCursor(Qt::PointingHandCursor);
    // Clicking a button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFont(typography::font(15, typography::Semibold, typography::Ui));
    return b;
}

} // namespace

StepperField::StepperField(QWidget *parent)
    : QWidget(parent)
{
    // The frame's style sheet selects by this name, so the border is not drawn around child
    // widgets too.
    setObjectName(QStringLiteral("StepperField"));
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(32);
    setMinimumWidth(140);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(0);
    m_minus = makeStepButton(QStringLiteral("-"), this);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(typography::font(13, typography::Semibold, typography::Ui));
    m_plus = makeStepButton(QStringLiteral("+"), this);
    row->addWidget(m_minus, 0);
    // The label takes all spare width, which keeps it centred between two buttons of equal size.
    row->addWidget(m_label, 1);
    row->addWidget(m_plus, 0);

    // Comes after the children are made, since it binds a style sheet to each of them.
    applyStyles();
    connect(m_minus, &QPushButton::clicked, this, [this] { stepBy(-1); });
    connect(m_plus, &QPushButton::clicked, this, [this] { stepBy(1); });
    refreshValueText();
    refreshButtons();
}

StepperField::~StepperField() = default;

QString StepperField::text() const
{
    return m_label->text();
}

void StepperField::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // The minimum is applied last, so it wins if the limits are crossed: setRange(10, 5) gives 10,
    // and both buttons end up disabled.
    m_value = std::max(m_minimum, std::min(m_maximum, m_value));
    refreshValueText();
    refreshButtons();
}

void StepperField::setValue(int value)
{
    m_value = std::max(m_minimum, std::min(m_maximum, value));
    refreshValueText();
    refreshButtons();
}

void StepperField::setStep(int step)
{
    // A step of 0 would leave the buttons without effect, and a negative one would swap their
    // directions.
    m_step = step < 2 ? 1 : step;
}

void StepperField::setFormatter(Formatter formatter)
{
    m_formatter = std::move(formatter);
    refreshValueText();
}

void StepperField::setVariant(int variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    applyStyles();
}

void StepperField::stepBy(int direction)
{
    // Wider than int: a step near the limits must not overflow.
    const qint64 raw = qint64(m_value) + qint64(direction) * m_step;
    // With a range of 0 to 100, a value of 98 and a step of 5, raw is 103 and the result is 100.
    const int next = int(std::max<qint64>(m_minimum, std::min<qint64>(m_maximum, raw)));
    if (next == m_value)
        return;
    m_value = next;
    refreshValueText();
    refreshButtons();
    // Emitted last, so a slot that reads value() or text() sees the new state.
    emit valueChanged(m_value);
}

void StepperField::refreshValueText()
{
    // An empty formatter tests false and gives the plain number.
    m_label->setText(m_formatter ? m_formatter(m_value) : QString::number(m_value));
    updateGeometry();
}

void StepperField::refreshButtons()
{
    m_minus->setEnabled(m_minimum < m_value);
    m_plus->setEnabled(m_value < m_maximum);
}

void StepperField::applyStyles()
{
    // The builders capture this flag by value, so a new variant takes effect only by binding them
    // again.
    const bool overVideo = m_variant == OverVideo;
    theme::bindStyleSheet(this, [overVideo] {
        const theme::Palette &p = theme::palette();
        if (overVideo)
            return QStringLiteral("QWidget#StepperField {  background: transparent; border: 1px solid %1; border-radius: %2px;}")
                .arg(p.videoFillMedium)
                .arg(8);
        return QStringLiteral("QWidget#StepperField {  background: %1; border: 1px solid %2; border-radius: %3px;}")
            .arg(p.surface, p.border)
            .arg(8);
    });
    const auto buttons = [overVideo] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }"
                              "QPushButton:hover { color: %2; }QPushButton:disabled { color: %3; }")
            .arg(overVideo ? p.videoTextPrimary : p.textPrimary, theme::accent().base,
                 overVideo ? p.videoTextSubtle : p.textDisabled);
    };
    theme::bindStyleSheet(m_minus, buttons);
    theme::bindStyleSheet(m_plus, buttons);
    theme::bindStyleSheet(m_label, [overVideo] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QLabel { color: %1; background: transparent; }")
            .arg(overVideo ? p.videoTextPrimary : p.textPrimary);
    });
}

} // namespace ovui

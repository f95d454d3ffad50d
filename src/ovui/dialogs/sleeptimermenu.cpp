/*
 * Builds the popup in which the user picks a number of minutes and then arms or cancels the shared
 * app::SleepTimer. popupAbove() creates a menu and places it over its anchor, while the
 * constructor reads the timer once and builds the rows from top to bottom. The choice lives in
 * m_minutes: preset and step buttons change it through setMinutes(), which limits it and refreshes
 * the stepper. The timer itself is untouched until Apply or Turn off is clicked, and both then
 * close the menu.
 */
#include "ovui/dialogs/sleeptimermenu.h"

#include "app/sleeptimer.h"
#include "ovui/kit/button.h"
#include "ovui/kit/toast.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ovui {

namespace {

// Minutes, all multiples of kStepMinutes inside the allowed range. Together with the limits and
// initialMinutes() this keeps m_minutes on the 5-minute grid, however presets and steps are mixed.
constexpr int kPresets[] = {30, 45, 60, 120, 180};

QString durationText(int minutes)
{
    return app::SleepTimer::formatRemaining(minutes * 60);
}

// The row is owned by its parent and carries a QHBoxLayout that callers reach through
// row->layout(). That returns a plain QLayout, so they cast it back when they need a stretch.
QWidget *transparentRow(QWidget *parent, int spacing)
{
    auto *row = new QWidget(parent);
    row->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(spacing);
    return row;
}

// The sheet comes as a function, not a finished string, so the colours are looked up when it is
// called. Plain text format keeps Qt from reading markup into the text.
QLabel *styledLabel(const QString &text, const QFont &font, std::function<QString()> sheet, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    theme::bindStyleSheet(label, std::move(sheet));
    return label;
}

} // namespace

// Rounds up twice, first to whole minutes and then to the next multiple of 5, so applying the
// value unchanged does not shorten a timer of up to 8 hours. 1501 seconds give 26 minutes and then
// 30; 1500 give exactly 25. Zero seconds give 0, which the clamp lifts to 5.
int SleepTimerMenu::initialMinutes(int remainingSeconds)
{
    const int m = (remainingSeconds + 59) / 60;
    return std::clamp((m + 4) / 5 * 5, kMinMinutes, kMaxMinutes);
}

SleepTimerMenu::SleepTimerMenu(QWidget *parent)
    : PopupMenuBase(u"SleepTimerMenu"_s, kContentWidth, parent)
{
    app::SleepTimer *timer = app::SleepTimer::instance();
    QVBoxLayout *layout = menuLayout();

    layout->addWidget(styledLabel(tr("Sleep timer"), typography::semibold13(), [] {
        return u"QLabel { color: %1; background: transparent; padding: %2px %3px; }"_s.arg(theme::palette().textPrimary)
            .arg(4)
            .arg(8);
    }, this));
    m_statusLabel = styledLabel(QString(), typography::regular11(), [] {
        return u"QLabel { color: %1; background: transparent; padding: 0 %2px; }"_s.arg(theme::accent().base).arg(8);
    }, this);
    m_statusLabel->setObjectName(u"SleepTimerStatus"_s);
    layout->addWidget(m_statusLabel);
    m_statusLabel->setVisible(timer->isActive());
    if (timer->isActive())
        m_statusLabel->setText(tr("Stops in %1").arg(app::SleepTimer::formatRemaining(timer->remainingSeconds())));
    addGap();
    buildPresetRow();
    addGap();
    buildStepper();
    addGap();
    QLabel *hint = styledLabel(tr("Playback stops when the timer ends."), typography::regular11(), [] {
        return u"QLabel { color: %1; background: transparent; padding: 0 %2px; }"_s.arg(theme::palette().textSubtle).arg(8);
    }, this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    addGap();
    addDivider();
    addGap();

    QWidget *footer = transparentRow(this, 8);
    m_turnOffButton = new Button(tr("Turn off"), Button::Ghost, Button::Small, footer);
    m_turnOffButton->setVisible(timer->isActive());
    m_applyButton = new Button(tr("Apply"), Button::Solid, Button::Small, footer);
    footer->layout()->addWidget(m_turnOffButton);
    // The stretch keeps Apply at the right edge even when Turn off is hidden.
    static_cast<QHBoxLayout *>(footer->layout())->addStretch();
    footer->layout()->addWidget(m_applyButton);
    layout->addWidget(footer);

    // The toast goes on the parent window because the menu itself is about to close; without a
    // parent the timer is still armed, just without a message.
    connect(m_applyButton, &QPushButton::clicked, this, [this] {
        app::SleepTimer::instance()->arm(m_minutes);
        if (parentWidget())
            Toast::show(parentWidget(), tr("Playback will stop in %1.").arg(durationText(m_minutes)), Toast::Info, 3000);
        close();
    });
    connect(m_turnOffButton, &QPushButton::clicked, this, [this] {
        app::SleepTimer::instance()->cancel();
        if (parentWidget())
            Toast::show(parentWidget(), tr("Sleep timer turned off."), Toast::Info, 3000);
        close();
    });
    // Without a running timer m_minutes keeps its default of 60. The refresh has to follow
    // buildStepper(), which creates the label and buttons it writes to.
    if (timer->isActive())
        m_minutes = initialMinutes(timer->remainingSeconds());
    refreshStepper();
}

void SleepTimerMenu::buildPresetRow()
{
    QWidget *row = transparentRow(this, 4);
    for (int preset : kPresets) {
        auto *b = new QPushButton(durationText(preset), row);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(typography::semibold12());
        b->setFixedHeight(28);
        // The order of the arg() calls matters: a single-value call fills the lowest marker still
        // left. Here 4 becomes the radius %3 and 6 the padding %4, before the last call fills %5
        // and both uses of %6.
        theme::bindStyleSheet(b, [] {
            const theme::Palette &p = theme::palette();
            return u"QPushButton {  background: %1; border: 1px solid %2;  border-radius: %3px; padding: 0 %4px; color: %5;}"
                   u"QPushButton:hover { border-color: %6; color: %6; }"_s.arg(p.chromeHover, p.border)
                .arg(4)
                .arg(6)
                .arg(p.textMuted, theme::accent().base);
        });
        // preset is captured by value, since the loop variable is gone by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, preset] { setMinutes(preset); });
        static_cast<QHBoxLayout *>(row->layout())->addWidget(b, 1);
    }
    menuLayout()->addWidget(row);
}

void SleepTimerMenu::buildStepper()
{
    QWidget *row = transparentRow(this, 0);
    auto *box = new QWidget(row);
    // The name lets the sheet select this box alone, so the label and buttons inside do not get
    // its border too.
    box->setObjectName(u"SleepTimerStepper"_s);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setFixedHeight(32);
    theme::bindStyleSheet(box, [] {
        return u"QWidget#SleepTimerStepper {  background: %1; border: 1px solid %2; border-radius: %3px;}"_s
            .arg(theme::palette().surfaceHover, theme::palette().border)
            .arg(8);
    });
    auto *inner = new QHBoxLayout(box);
    inner->setContentsMargins(4, 0, 4, 0);
    inner->setSpacing(0);
    const auto stepButton = [this, box](const QString &text) {
        auto *b = new QPushButton(text, box);
        b->setFixedSize(28, 28);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(typography::semibold15());
        // The disabled rule stands last: with equal weight the later rule wins, so a button that
        // reaches its limit under the pointer shows the disabled colour, not the hover one.
        theme::bindStyleSheet(b, [] {
            return u"QPushButton { background: transparent; border: none; color: %1; }QPushButton:hover { color: %2; }"
                   u"QPushButton:disabled { color: %3; }"_s.arg(theme::palette().textPrimary, theme::accent().base,
                                                                 theme::palette().textDisabled);
        });
        return b;
    };
    m_minusButton = stepButton(u"-"_s);
    m_valueLabel = styledLabel(QString(), typography::semibold13(), [] {
        return u"QLabel { color: %1; background: transparent; }"_s.arg(theme::palette().textPrimary);
    }, box);
    m_valueLabel->setAlignment(Qt::AlignCenter);
    m_plusButton = stepButton(u"+"_s);
    inner->addWidget(m_minusButton);
    inner->addWidget(m_valueLabel, 1);
    inner->addWidget(m_plusButton);
    row->layout()->addWidget(box);
    menuLayout()->addWidget(row);
    connect(m_minusButton, &QPushButton::clicked, this, [this] { setMinutes(m_minutes - kStepMinutes); });
    connect(m_plusButton, &QPushButton::clicked, this, [this] { setMinutes(m_minutes + kStepMinutes); });
}

void SleepTimerMenu::setMinutes(int minutes)
{
    // Callers may pass a value outside the range; it ends at 5 or 480, where refreshStepper()
    // disables the button that would lead further.
    m_minutes = std::clamp(minutes, kMinMinutes, kMaxMinutes);
    refreshStepper();
}

void SleepTimerMenu::refreshStepper()
{
    m_valueLabel->setText(durationText(m_minutes));
    m_minusButton->setEnabled(m_minutes > kMinMinutes);
    m_plusButton->setEnabled(m_minutes < kMaxMinutes);
}

void SleepTimerMenu::popupAbove(QWidget *anchor)
{
    if (!anchor)
        return;
    auto *menu = new SleepTimerMenu(anchor->window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The size must be settled before the position is worked out from width() and height().
    menu->adjustSize();
    const QPoint topCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    int x = topCentre.x() - menu->width() / 2;
    int y = topCentre.y() - menu->height() - kGapAboveAnchor;
    if (const QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        // The left edge is applied last, so a menu wider than the screen keeps its left side
        // visible. With an area from 0 to 1919, a 260 wide menu centred on 1900 would start at
        // 1770 and is moved to 1659.
        x = std::max(std::min(x, area.right() - menu->width()), area.left());
        y = std::max(y, area.top());
    }
    menu->move(x, y);
    menu->show();
    menu->raise();
}

} // namespace ovui

/*
 * Draws and runs a settings card laid over the player: a main page of rows and two sub pages, one
 * for playback speed and one for track delays. The page widgets sit outside any layout and are
 * placed by hand from two values, the slide position and the current sub page, so each change to
 * either must be followed by layoutPages. A click on a row sets the target page at once and lets
 * an animation move the slide after it. Choices leave the card as signals, while outside values
 * come in through setters that emit none of those signals. A single-shot timer dismisses the card
 * after a spell without input, and activity restarts it.
 */
#include "player/playeractionmenu.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/stepperfield.h"
#include "player/playertimers.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace player {

namespace {

// Counted from the last activity, because restartIdle starts the timer afresh.
constexpr int kIdleMs = 10000;
// Height at UI scale 1; setScale derives the real one, so a scale of 1.25 gives 50.
constexpr int kRowHeight = 40;
constexpr int kHeaderButton = 26;

QColor role(const QString &text)
{
    return theme::parseColor(text);
}

// The fraction, from 0 to 1, replaces whatever alpha the parsed colour carried; it does not
// multiply it.
QColor withAlphaF(const QString &text, double fraction)
{
    QColor c = theme::parseColor(text);
    c.setAlphaF(float(fraction));
    return c;
}

// A row's spacing at a UI scale, shared by its painting and its natural width.
struct RowGeometry {
    // Each length is rounded to a whole pixel by itself, so paintEvent and naturalWidth add up the
    // same integers and cannot drift apart at fractional scales.
    explicit RowGeometry(double k)
        : pad(nearestPx(12 * k))
        , glyph(nearestPx(19 * k))
        , chevron(nearestPx(16 * k))
        , inset(nearestPx(14 * k))
        , gap(nearestPx(8 * k))
    {
    }
    int pad;
    int glyph;
    int chevron;
    int inset;
    int gap; // between label and value, and before the chevron
};

// Painting and measuring both take the font from here; a different font in one of them would make
// naturalWidth wrong.
QFont rowFont(double k)
{
    return typography::scaled(typography::font(12, typography::Semibold, typography::Ui), k);
}

} // namespace

// ---------------------------------------------------------------- ActionRow

ActionRow::ActionRow(const QString &icon, const QString &text, QWidget *parent)
    : PressableWidget(parent)
    , m_icon(icon)
    , m_text(text)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kRowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Colours are looked up from the palette during each paint, so a repaint is all a scheme
    // change needs.
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { update(); });
}

void ActionRow::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void ActionRow::setValueText(const QString &text)
{
    if (text == m_valueText)
        return;
    m_valueText = text;
    update();
}

void ActionRow::setHasChevron(bool chevron)
{
    m_hasChevron = chevron;
    update();
}

void ActionRow::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

// The fixed height has to follow the scale here, since the icon, font and spacing are only scaled
// when the row is painted.
void ActionRow::setScale(double scale)
{
    m_scale = scale;
    setFixedHeight(nearestPx(kRowHeight * scale));
    update();
}

// Works inwards from both edges: the icon moves the left text limit, the chevron moves the right
// one, and label and value share what is left. A disabled row uses the dimmed colour throughout
// and ignores both hover and selection.
void ActionRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Palette &pal = theme::palette();
    const double k = m_scale;
    const RowGeometry g(k);
    const int pad = g.pad;
    const int glyph = g.glyph;
    const int chevron = g.chevron;
    const int inset = g.inset;
    const bool enabled = isEnabled();
    const QColor dimmed = role(pal.videoText).darker(150);
    const QColor accent = role(theme::accent().base);

    // A pressed row gets the stronger tint, even while the pointer is also over it.
    if (enabled && (isHovered() || isPressed())) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlphaF(pal.videoText, isPressed() ? 0.16 : 0.1));
        const double r = 9 * k;
        // The half pixel inset keeps the antialiased edge inside the widget, where it would
        // otherwise be clipped.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }

    // Without an icon the text starts at the inset, 14 at scale 1. With one it starts at 19 + 2 *
    // 12 = 43, leaving a pad on both sides of the glyph.
    int textLeft = inset;
    if (!m_icon.isEmpty()) {
        const QColor tint = !enabled ? dimmed : (m_selected ? accent : role(pal.videoText));
        const QPixmap pm = gfx::tintedSvgPixmap(m_icon, tint, QSize(glyph, glyph));
        p.drawPixmap(pad, (height() - glyph) / 2, pm);
        textLeft = glyph + 2 * pad;
    }
    int textRight = width() - inset;
    if (m_hasChevron) {
        const QColor tint = !enabled ? dimmed : role(pal.videoTextSecondary);
        const QPixmap pm =
            gfx::tintedSvgPixmap(QStringLiteral(":/icons/chevron-right.svg"), tint, QSize(chevron, chevron));
        p.drawPixmap(width() - chevron - pad, (height() - chevron) / 2, pm);
        // At scale 1 this takes 8 + 16 + 12 = 36 pixels off the right side.
        textRight = width() - g.gap - chevron - pad;
    }
    // A row too narrow for its icon and chevron gets an empty text area instead of a negative
    // width.
    const QRect textArea(textLeft, 0, std::max(0, textRight - textLeft), height());
    p.setFont(rowFont(k));
    p.setPen(!enabled ? dimmed : (m_selected ? accent : role(pal.videoTextPrimary)));
    // A narrow card shortens the label, never the value, and keeps a gap between them.
    const QFontMetrics metrics(p.font());
    // In a text area of 200 with a value 50 wide, the value takes 50 + 8 and the label is elided
    // at 142.
    const int valueRoom = m_valueText.isEmpty() ? 0 : metrics.horizontalAdvance(m_valueText) + g.gap;
    p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(m_text, Qt::ElideRight, std::max(0, textArea.width() - valueRoom)));
    if (!m_valueText.isEmpty()) {
        p.setPen(!enabled ? dimmed : (m_selected ? accent : role(pal.videoTextSecondary)));
        p.drawText(textArea, Qt::AlignRight | Qt::AlignVCenter, m_valueText);
    }
}

// The width at which paintEvent shows the label without eliding it, so the sums must mirror those
// there. With an icon, a chevron, a label of 100 and a value of 50 at scale 1 it is 43 + 100 + 8 +
// 50 + 36 = 237.
int ActionRow::naturalWidth() const
{
    const RowGeometry g(m_scale);
    const QFontMetrics metrics(rowFont(m_scale));
    int width = m_icon.isEmpty() ? g.inset : g.glyph + 2 * g.pad;
    width += metrics.horizontalAdvance(m_text);
    if (!m_valueText.isEmpty())
        width += g.gap + metrics.horizontalAdvance(m_valueText);
    width += m_hasChevron ? g.gap + g.chevron + g.pad : g.inset;
    return width;
}

// ---------------------------------------------------------- PlayerActionMenu

PlayerActionMenu::PlayerActionMenu(QWidget *parent)
    : OverlayCard(parent)
    , m_speeds(speeds())
{
    setObjectName(QStringLiteral("PlayerActionMenu"));
    setAttribute(Qt::WA_MouseTracking);
    hide();

    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    // Running out of idle time closes the card through the base class, not through a plain hide.
    connect(m_idleTimer, &QTimer::timeout, this, &OverlayCard::dismiss);
    m_slideAnimation = new QPropertyAnimation(this, "slide", this);
    m_slideAnimation->setDuration(200);
    m_slideAnimation->setEasingCurve(QEasingCurve::OutCubic);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);

    m_header = new QWidget(this);
    m_header->setAttribute(Qt::WA_TranslucentBackground);
    auto *header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(4);
    m_back = makeHeaderIconButton(QStringLiteral(":/icons/arrow-left.svg"), kHeaderButton, QString());
    m_back->setParent(m_header);
    connect(m_back, &QPushButton::clicked, this, &PlayerActionMenu::backToMain);
    m_title = new QLabel(m_header);
    m_title->setFont(typography::font(14, typography::Semibold, typography::Ui));
    theme::bindStyleSheet(m_title, overlayPrimaryLabelStyle);
    // A QLabel has no clicked signal, so eventFilter watches the title for mouse releases and
    // treats them as a way back.
    m_title->installEventFilter(this);
    m_close = makeCloseButton(kHeaderButton);
    m_close->setParent(m_header);
    header->addWidget(m_back, 0, Qt::AlignVCenter);
    header->addWidget(m_title, 0, Qt::AlignVCenter);
    header->addStretch(1);
    header->addWidget(m_close, 0, Qt::AlignVCenter);
    layout->addWidget(m_header);

    m_pages = new QWidget(this);
    m_pages->setAttribute(Qt::WA_TranslucentBackground);
    m_pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pages, 1);

    // The pages need m_pages as their parent, and retranslateUi below writes to the rows, labels
    // and steppers built here, so this order must hold.
    buildMainPage();
    buildSpeedPage();
    buildTrackDelayPage();

    // Picking a speed or stepping a delay counts as activity. setDelays blocks the stepper
    // signals, so values set from outside do not prolong the card's stay.
    connect(this, &PlayerActionMenu::rateSelected, this, &PlayerActionMenu::restartIdle);
    connect(this, &PlayerActionMenu::audioDelayChanged, this, &PlayerActionMenu::restartIdle);
    connect(this, &PlayerActionMenu::subtitleDelayChanged, this, &PlayerActionMenu::restartIdle);

    // Rows and labels are built with empty texts; this first call fills them, and later calls
    // refresh them after a language change.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
    theme::onAppearanceChanged(this, [this] { update(); });
}

PlayerActionMenu::~PlayerActionMenu() = default;

// The order here is the order of the rows on the speed page.
QList<float> PlayerActionMenu::speeds()
{
    return {0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 8.0f};
}

QString PlayerActionMenu::speedName(float rate)
{
    if (std::abs(rate - 1.0f) < 0.001f)
        return QCoreApplication::translate("PlayerActionMenu", "Normal");
    QString text = QString::number(double(rate), 'g', 3);
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return text + QChar(0x00D7);
}

// Only the plus sign is added by hand, as the number brings its own minus: 50 gives "+50 ms" and
// -50 gives "-50 ms".
QString PlayerActionMenu::audioDelayText(int ms)
{
    if (ms == 0)
        return tr("0 ms");
    return tr("%1%2 ms").arg(ms > 0 ? QStringLiteral("+") : QString(), QString::number(ms));
}

// Takes milliseconds and shows seconds, with a decimal only when needed: 2000 gives "+2 s", 1500
// gives "+1.5 s". One decimal is exact for the stepper's steps of 500; finer values are shown
// rounded.
QString PlayerActionMenu::subtitleDelayText(int ms)
{
    if (ms == 0)
        return tr("0 s");
    const QString number = ms % 1000 == 0 ? QString::number(ms / 1000) : QString::number(ms / 1000.0, 'f', 1);
    return tr("%1%2 s").arg(ms > 0 ? QStringLiteral("+") : QString(), number);
}

// Returns the scroll area and hands its inner widget back through the reference. The builders cast
// that widget's layout to QVBoxLayout, so the layout type made here must stay the same.
QScrollArea *PlayerActionMenu::makePage(QWidget *&content)
{
    auto *area = new QScrollArea(m_pages);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidgetResizable(true);
    theme::bindStyleSheet(area, overlayScrollAreaStyle);
    // Area, viewport and content all have to stay see-through for the painted card to show behind
    // the rows.
    area->viewport()->setAutoFillBackground(false);
    area->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    content = new QWidget;
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto *col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    // The content widget is created without a parent; the scroll area takes ownership of it here.
    area->setWidget(content);
    return area;
}

void PlayerActionMenu::buildMainPage()
{
    QWidget *content = nullptr;
    m_mainPage = makePage(content);
    auto *col = static_cast<QVBoxLayout *>(content->layout());
    m_statsRow = new ActionRow(QStringLiteral(":/icons/info.svg"), QString(), content);
    m_speedRow = new ActionRow(QStringLiteral(":/icons/gauge.svg"), QString(), content);
    m_speedRow->setHasChevron(true);
    m_trackDelayRow = new ActionRow(QStringLiteral(":/icons/timer.svg"), QString(), content);
    m_trackDelayRow->setHasChevron(true);
    m_settingsRow = new ActionRow(QStringLiteral(":/icons/settings.svg"), QString(), content);
    for (ActionRow *r : {m_statsRow, m_speedRow, m_trackDelayRow, m_settingsRow})
        col->addWidget(r);
    col->addStretch(1);
    // Menus close first, then ask.
    connect(m_statsRow, &ActionRow::clicked, this, [this] {
        hide();
        emit statsRequested();
    });
    connect(m_settingsRow, &ActionRow::clicked, this, [this] {
        hide();
        emit settingsRequested();
    });
    // Page numbers used by showPage and updateHeader: 0 is the main page, 1 speed, 2 track delay.
    connect(m_speedRow, &ActionRow::clicked, this, [this] { showPage(1); });
    connect(m_trackDelayRow, &ActionRow::clicked, this, [this] { showPage(2); });
}

// Appends one row for each entry of m_speeds in the same order. refreshSelection and retranslateUi
// rely on that shared index to pair a row with its rate.
void PlayerActionMenu::buildSpeedPage()
{
    QWidget *content = nullptr;
    m_speedPage = makePage(content);
    auto *col = static_cast<QVBoxLayout *>(content->layout());
    for (float speed : std::as_const(m_speeds)) {
        auto *row = new ActionRow(QString(), speedName(speed), content);
        col->addWidget(row);
        m_speedRows.append(row);
        connect(row, &ActionRow::clicked, this, [this, speed] {
            // The new rate is stored before the signal goes out, so the highlight and the main
            // page's value change at once, without waiting for setCurrentRate.
            m_currentRate = speed;
            refreshSelection();
            emit rateSelected(speed);
        });
    }
    col->addStretch(1);
}

void PlayerActionMenu::buildTrackDelayPage()
{
    QWidget *content = nullptr;
    m_delayPage = makePage(content);
    auto *col = static_cast<QVBoxLayout *>(content->layout());
    col->setContentsMargins(0, 4, 0, 0);
    col->setSpacing(6);
    // Takes the member pointers by reference, so each call creates a label and stepper pair and
    // stores it in the members passed in.
    const auto section = [this, content, col](QLabel *&label, ovui::StepperField *&stepper) {
        label = new QLabel(content);
        label->setFont(typography::font(11, typography::Regular, typography::Ui));
        theme::bindStyleSheet(label, overlaySecondaryLabelStyle);
        stepper = new ovui::StepperField(content);
        stepper->setVariant(ovui::StepperField::OverVideo);
        stepper->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        col->addWidget(label);
        col->addWidget(stepper);
        (void)this;
    };
    section(m_audioLabel, m_audioStepper);
    section(m_subtitleLabel, m_subtitleStepper);
    col->addStretch(1);

    // Both steppers hold milliseconds, although the subtitle one displays seconds: its range is 30
    // s either way in steps of half a second.
    m_audioStepper->setRange(-5000, 5000);
    m_audioStepper->setStep(50);
    m_audioStepper->setFormatter(&PlayerActionMenu::audioDelayText);
    m_subtitleStepper->setRange(-30000, 30000);
    m_subtitleStepper->setStep(500);
    m_subtitleStepper->setFormatter(&PlayerActionMenu::subtitleDelayText);
    connect(m_audioStepper, &ovui::StepperField::valueChanged, this, [this](int ms) {
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("track delay audio ms=%1").arg(ms);
        emit audioDelayChanged(ms);
    });
    connect(m_subtitleStepper, &ovui::StepperField::valueChanged, this, [this](int ms) {
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("track delay subtitle ms=%1").arg(ms);
        emit subtitleDelayChanged(ms);
    });
}

void PlayerActionMenu::retranslateUi()
{
    m_statsRow->setText(tr("Stats"));
    m_speedRow->setText(tr("Playback speed"));
    m_trackDelayRow->setText(tr("Track delay"));
    m_settingsRow->setText(tr("Advanced settings"));
    // Speed rows are included because the row for rate 1 shows a translated word.
    for (int i = 0; i < m_speedRows.size(); ++i)
        m_speedRows[i]->setText(speedName(m_speeds[i]));
    m_audioLabel->setText(tr("Audio"));
    m_subtitleLabel->setText(tr("Subtitle"));
    // The formatters translate: show their texts again.
    m_audioStepper->setFormatter(&PlayerActionMenu::audioDelayText);
    m_subtitleStepper->setFormatter(&PlayerActionMenu::subtitleDelayText);
    refreshSelection();
    updateHeader();
}

bool PlayerActionMenu::isIdleTimerActive() const
{
    return m_idleTimer->isActive();
}

// Follows QTimer: -1 when the timer is not running, 0 when it is overdue.
int PlayerActionMenu::idleRemainingMs() const
{
    return m_idleTimer->remainingTime();
}

// Starting a timer that is already running begins the full interval again, so repeated input keeps
// pushing the dismissal back.
void PlayerActionMenu::restartIdle()
{
    m_idleTimer->start(timerInterval(kIdleMs));
}

// Each opening starts on the main page, whatever page was showing when the card was last hidden.
void PlayerActionMenu::open()
{
    m_page = 0;
    // The animation has to stop before the slide is reset, or its next step would overwrite the
    // zero.
    m_slideAnimation->stop();
    m_slide = 0;
    // With no current sub page, layoutPages parks both of them beyond the right edge.
    m_currentSubPage = nullptr;
    refreshSelection();
    updateHeader();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    layoutPages();
}

// Takes in the rate from outside without emitting rateSelected. A rate missing from the list, such
// as 1.25, highlights no row but still appears as the value on the main page.
void PlayerActionMenu::setCurrentRate(float rate)
{
    m_currentRate = rate;
    refreshSelection();
}

// Affects only the row that leads to the speed page; the speed rows themselves stay as they are.
void PlayerActionMenu::setSpeedEnabled(bool enabled)
{
    m_speedRow->setEnabled(enabled);
}

void PlayerActionMenu::setTrackDelayEnabled(bool enabled)
{
    m_trackDelayRow->setEnabled(enabled);
}

// Shows delays already in force. Signals are blocked so that loading them is not reported as a
// user's change through audioDelayChanged or subtitleDelayChanged.
void PlayerActionMenu::setDelays(int audioMs, int subtitleMs)
{
    const bool a = m_audioStepper->blockSignals(true);
    const bool s = m_subtitleStepper->blockSignals(true);
    m_audioStepper->setValue(audioMs);
    m_subtitleStepper->setValue(subtitleMs);
    // Puts back the earlier blocking state instead of plain false, so a block set by a caller
    // survives.
    m_audioStepper->blockSignals(a);
    m_subtitleStepper->blockSignals(s);
}

void PlayerActionMenu::fitToArea(const QSize &available)
{
    const double s = uiScale();
    const auto sc = [s](int px) { return nearestPx(px * s); };
    // At least 1, so an empty area still gives a usable size.
    const int W = std::max(available.width(), 1);
    const int H = std::max(available.height(), 1);
    // At scale 1 this is 36% of the area held between 260 and 270: 600 wide gives 260, 740 gives
    // 266, 1000 gives 270. An area narrower than 260 is filled completely.
    int w = std::min({W, sc(270), std::max(int(std::floor(0.36 * W)), std::min(W, sc(260)))});
    // Wider where a language's words need it (the speed row's name and its
    // value side by side), never wider than the area.
    int rows = 0;
    // Only main page rows are measured. Their value texts count too, so the result depends on the
    // current rate and language.
    for (const ActionRow *row : {m_statsRow, m_speedRow, m_trackDelayRow, m_settingsRow})
        rows = std::max(rows, row->naturalWidth());
    const QMargins margins = layout()->contentsMargins();
    w = std::min(W, std::max(w, rows + margins.left() + margins.right()));
    const int t = int(0.13 * (H - 560)); // cut towards zero
    // At scale 1 a height of 560 gives 260, 720 gives 260 + 20 = 280, and 800 would give 291 but
    // is held at 290. Lower areas stay at 260 until the area itself is smaller than that.
    const int h = std::min(H, std::clamp(sc(260) + t, sc(260), sc(290)));
    setFixedSize(w, h);
    layoutPages();
}

// 0 shows the main page and 1 the sub page; values between place the two side by side in mid-move.
void PlayerActionMenu::setSlide(double slide)
{
    m_slide = slide;
    layoutPages();
}

// The only place that positions the pages. With a width of 240 and a slide of 0.25, the main page
// sits at -60 and the current sub page at 180, so their edges meet and they move as one strip.
void PlayerActionMenu::layoutPages()
{
    if (!m_pages)
        return;
    const int W = m_pages->width();
    const int H = m_pages->height();
    for (QScrollArea *page : {m_mainPage, m_speedPage, m_delayPage})
        page->resize(W, H);
    m_mainPage->move(nearestPx(-(m_slide * W)), 0);
    for (QScrollArea *page : {m_speedPage, m_delayPage}) {
        // The other sub page must be kept aside, or it could cover the one being shown.
        if (page == m_currentSubPage)
            page->move(nearestPx((1 - m_slide) * W), 0);
        else
            page->move(W, 0); // parked out of view
    }
}

void PlayerActionMenu::refreshSelection()
{
    // Compares with a tolerance because the rates are floats and may not match bit for bit.
    for (int i = 0; i < m_speedRows.size(); ++i)
        m_speedRows[i]->setSelected(std::abs(m_speeds[i] - m_currentRate) < 0.001f);
    m_speedRow->setValueText(speedName(m_currentRate));
}

void PlayerActionMenu::updateHeader()
{
    m_back->setVisible(m_page != 0);
    m_title->setText(m_page == 1 ? tr("Playback speed") : m_page == 2 ? tr("Track delay") : tr("Settings"));
    m_title->setCursor(m_page != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Moves from the main page to a sub page. Callers pass 1 or 2; going back is left to backToMain,
// which reverses the slide.
void PlayerActionMenu::showPage(int page)
{
    if (page == m_page)
        return;
    if (page == 1) {
        m_currentSubPage = m_speedPage;
        refreshSelection();
    } else {
        m_currentSubPage = m_delayPage;
    }
    // Places the chosen page at the current slide before anything moves, and parks the other one
    // if a way back was still in progress.
    layoutPages();
    m_page = page;
    updateHeader();
    restartIdle();
    m_slideAnimation->stop();
    // Starting from the present slide, not from 0, lets a click during the return animation turn
    // it round without a jump.
    m_slideAnimation->setStartValue(m_slide);
    m_slideAnimation->setEndValue(1.0);
    m_slideAnimation->start();
}

// Leaves m_currentSubPage set on purpose of the slide: the sub page has to remain in place beside
// the main page while it moves out to the right.
void PlayerActionMenu::backToMain()
{
    if (m_page == 0)
        return;
    m_page = 0;
    updateHeader();
    restartIdle();
    m_slideAnimation->stop();
    m_slideAnimation->setStartValue(m_slide);
    m_slideAnimation->setEndValue(0.0);
    m_slideAnimation->start();
}

void PlayerActionMenu::onShown()
{
    // The pages are placed again on showing, so they match the size m_pages has by then.
    layoutPages();
    restartIdle();
}

void PlayerActionMenu::onHidden()
{
    // Otherwise the timer could fire later and dismiss a card that is already hidden.
    m_idleTimer->stop();
}

void PlayerActionMenu::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_title->setFont(scaledFont(typography::font(14, typography::Semibold, typography::Ui)));
    const double s = uiScale();
    // The search is recursive, so it reaches the rows on every page, including those parked out of
    // view. Rows already at this scale are skipped to spare them a resize and repaint.
    for (ActionRow *row : findChildren<ActionRow *>())
        if (!qFuzzyCompare(row->scale(), s))
            row->setScale(s);
    m_speedRow->setValueText(speedName(m_currentRate));
}

// Makes the title act as a second back button on sub pages. The left button must be released
// inside the label, so dragging off it cancels the click; on the main page the event passes on
// untouched.
bool PlayerActionMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title) {
        if (event->type() == QEvent::MouseButtonRelease && m_page != 0) {
            auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() == Qt::LeftButton && m_title->rect().contains(me->position().toPoint())) {
                backToMain();
                return true;
            }
        }
        return false;
    }
    return OverlayCard::eventFilter(watched, event);
}

void PlayerActionMenu::resizeEvent(QResizeEvent *event)
{
    OverlayCard::resizeEvent(event);
    if (layout())
        layout()->activate();
    layoutPages();
}

void PlayerActionMenu::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

void PlayerActionMenu::enterEvent(QEnterEvent *event)
{
    OverlayCard::enterEvent(event);
    restartIdle();
}

// Mouse tracking is on for the card, so moves without a button held also arrive here and keep it
// open.
void PlayerActionMenu::mouseMoveEvent(QMouseEvent *event)
{
    OverlayCard::mouseMoveEvent(event);
    restartIdle();
}

void PlayerActionMenu::wheelEvent(QWheelEvent *event)
{
    OverlayCard::wheelEvent(event);
    restartIdle();
}

} // namespace player

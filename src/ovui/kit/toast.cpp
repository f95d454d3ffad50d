/*
 * Shows a short notice over a host widget and removes it again without help from the caller. The
 * constructor does the whole start: it watches the host, measures the text, places the toast low
 * in the host, slides it up and starts the timer. The timer or a left click leads to dismiss,
 * which fades the toast and deletes it. Host resizes come in through the event filter and lay the
 * toast out anew, even in the middle of the slide.
 */
#include "ovui/kit/toast.h"

#include "ovui/kit/private/painting.h"
#include "ovui/kit/readingside.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace ovui {

namespace {

struct KindSpec {
    const char *icon;
    QString theme::Palette::*fill, theme::Palette::*border, theme::Palette::*tint, theme::Palette::*text;
};

// The table is indexed by Kind, so its rows must keep the order of that enum; a value outside 1 to
// 3 gets the Info row. It holds member pointers, not colours, so each lookup reads the current
// palette.
const KindSpec &specFor(int kind)
{
    using P = theme::Palette;
    static const KindSpec specs[] = {
        {":/icons/info.svg", &P::infoSoft, &P::infoBorder, &P::infoSolid, &P::infoText},
        {":/icons/circle-check.svg", &P::successSoft, &P::successBorder, &P::successSolid, &P::successText},
        {":/icons/triangle-alert.svg", &P::warningSoft, &P::warningBorder, &P::warningSolid, &P::warningText},
        {":/icons/circle-x.svg", &P::dangerSoft, &P::dangerBorder, &P::dangerSolid, &P::dangerText},
    };
    return specs[kind >= 1 && kind <= 3 ? kind : 0];
}

QColor role(QString theme::Palette::*r) { return theme::parseColor(theme::palette().*r); }

} // namespace

void Toast::show(QWidget *host, const QString &text, Kind kind, int durationMs)
{
    const QString trimmed = text.trimmed();
    if (!host || trimmed.isEmpty())
        return;
    auto *toast = new Toast(host, trimmed, kind, durationMs);
    toast->raise();
}

Toast::Toast(QWidget *host, const QString &text, Kind kind, int durationMs)
    : QWidget(host)
    , m_text(text)
    , m_kind(kind)
    , m_host(host)
{
    setObjectName(QStringLiteral("Toast"));
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    // Without tracking, moves arrive only while a button is down and the cross would not light up
    // on hover.
    setMouseTracking(true);
    host->installEventFilter(this);
    theme::ThemeNotifier *n = theme::notifier();
    const auto refresh = [this] {
        renderPixmaps();
        update();
    };
    connect(n, &theme::ThemeNotifier::modeChanged, this, refresh);
    connect(n, &theme::ThemeNotifier::schemeChanged, this, refresh);
    renderPixmaps();
    layOut();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Toast::dismiss);
    layOut();
    const QPoint rest = restingPos();
    // The slide starts with the top edge 16 px above the host's bottom: in a host 600 high a toast
    // 42 high rests at y 518 and starts at 518 + 24 + 42 = 584.
    move(rest.x(), rest.y() + 24 + height());
    QWidget::show();
    m_slide = new QPropertyAnimation(this, "pos", this);
    m_slide->setDuration(200);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    m_slide->setStartValue(pos());
    m_slide->setEndValue(rest);
    // Started without a delete policy, so m_slide stays valid after it finishes; eventFilter and
    // dismiss still ask it for its state or stop it.
    m_slide->start();
    // The duration counts from the start of the slide, not its end. Zero or less dismisses on the
    // next turn of the event loop.
    m_timer.start(std::max(durationMs, 0));
}

Toast::~Toast()
{
    if (m_host)
        m_host->removeEventFilter(this);
}

void Toast::renderPixmaps()
{
    const KindSpec &spec = specFor(m_kind);
    m_icon = gfx::tintedSvgPixmap(QString::fromLatin1(spec.icon), role(spec.tint), QSize(18, 18));
    m_close = gfx::tintedSvgPixmap(QStringLiteral(":/icons/x.svg"), role(spec.text), QSize(16, 16));
}

// Sizes the toast to its wrapped text, at most 480 wide with 24 px free on both sides. In a host
// 400 wide, available is 352 and text wraps at 266; text measuring 100 x 15 gives a toast of 186 x
// 42 with a text rect 101 wide. The icon stays level with the top of the text block, while the
// cross is centred in the height.
void Toast::layOut()
{
    if (!m_host || m_layingOut)
        return;
    // setFixedSize can send a resize event, whose handler calls layOut again; the flag ends that
    // recursion.
    m_layingOut = true;
    const int available = std::min(m_host->width() - 48, 480);
    const int limit = std::max(available - 86, 0);
    const QFontMetrics fm(typography::regular13());
    const QRect bounds = fm.boundingRect(QRect(0, 0, limit, 10000), Qt::AlignLeft | Qt::TextWordWrap, m_text);
    const int h = std::max(bounds.height(), 18);
    const int W = std::max(std::min(available, bounds.width() + 86), 0);
    const int H = h + 24;
    setFixedSize(W, H);
    m_iconRect = QRect(16, (H - h) / 2, 18, 18);
    m_closeRect = QRect(W - 32, (H - 16) / 2, 16, 16);
    m_textRect = QRect(41, (H - h) / 2, W - 85, h);
    m_layingOut = false;
}

QPoint Toast::restingPos() const
{
    if (!m_host)
        return pos();
    return {(m_host->width() - width()) / 2, m_host->height() - height() - 40};
}

bool Toast::eventFilter(QObject *watched, QEvent *event)
{
    // layOut goes first because restingPos uses the new size. A running slide gets a new end
    // value, as a plain move would be overwritten by its next step.
    if (watched == m_host && event->type() == QEvent::Resize) {
        layOut();
        if (!(m_slide && m_slide->state() == QAbstractAnimation::Running))
            move(restingPos());
        else
            m_slide->setEndValue(restingPos());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void Toast::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void Toast::paintEvent(QPaintEvent *)
{
    const KindSpec &spec = specFor(m_kind);
    QPainter p(this);
    readTextsTheirOwnWay(p);
    detail::SmoothHints hints(p);
    p.setPen(QPen(role(spec.border), 1));
    p.setBrush(role(spec.fill));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.drawPixmap(m_iconRect.topLeft(), m_icon);
    p.setPen(role(spec.text));
    p.setFont(typography::regular13());
    p.drawText(m_textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_text);
    p.setOpacity(m_closeHovered ? 1.0 : 0.65);
    p.drawPixmap(m_closeRect.topLeft(), m_close);
}

void Toast::mouseMoveEvent(QMouseEvent *event)
{
    const bool over = m_closeRect.contains(event->position().toPoint());
    if (over != m_closeHovered) {
        m_closeHovered = over;
        update(m_closeRect.adjusted(-2, -2, 2, 2));
    }
    QWidget::mouseMoveEvent(event);
}

void Toast::leaveEvent(QEvent *event)
{
    if (m_closeHovered) {
        m_closeHovered = false;
        update(m_closeRect.adjusted(-2, -2, 2, 2));
    }
    QWidget::leaveEvent(event);
}

void Toast::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dismiss();
    QWidget::mouseReleaseEvent(event);
}

void Toast::dismiss()
{
    // A click and the timer can both ask for this; a second fade would restart the opacity at 1.
    if (m_closing)
        return;
    m_closing = true;
    m_timer.stop();
    if (m_slide)
        m_slide->stop();
    // Window opacity works on top-level windows only, so a child widget needs an effect to fade.
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1.0);
    setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(150);
    fade->setEasingCurve(QEasingCurve::InCubic);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, &QObject::deleteLater);
    fade->start();
}

} // namespace ovui

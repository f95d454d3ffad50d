/*
 * Builds the compact bar and turns its input into two results: a page moved inside its parent, or
 * signals asking to restore or close. A press records where the page and the pointer were, moves
 * past a threshold shift the page by the distance from that press, and a release clears the drag
 * state. Labels and the picture ignore the mouse so that their events reach the bar, while the two
 * buttons handle their own clicks. Title and cover are pushed in when they change;
 * updateIndicator() and updateProgress() each derive their widgets afresh from the state passed
 * in.
 */
#include "ovui/detail/compactheader.h"

#include "i18n/humantext.h"
#include "i18n/i18n.h"
#include "ovui/detail/private/plainline.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ovui {

namespace {

// Player states as player::Player numbers them.
constexpr int kConnecting = 1;
constexpr int kPlaying = 2;
constexpr int kPaused = 3;
constexpr int kBuffering = 4;
// Numbers without a constant here, such as 0 and 5, hide the bars in updateIndicator() and show a
// plain position in updateProgress().
constexpr int kEnded = 6;

} // namespace

// An empty size gives a null pixmap. The size is in device pixels, as no pixel ratio is set on the
// result.
QPixmap detailCoverPixmap(const QImage &image, QSize size, int radius)
{
    QPixmap pm(size);
    // A new pixmap has undefined contents, so it is cleared before the early return and before the
    // corners are left unpainted.
    pm.fill(Qt::transparent);
    if (image.isNull() || size.isEmpty())
        return pm;
    QPainter p(&pm);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    p.setClipPath(clip);
    // Expanding makes both sides at least as large as the target, and the excess is cut evenly. A
    // 1000 x 1500 cover for 38 x 52 scales to 38 x 57; the offset is (0, 2), so rows 2 to 53 are
    // drawn.
    const QImage scaled = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QPoint offset((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2);
    p.drawImage(QPoint(0, 0), scaled, QRect(offset, size));
    return pm;
}

DetailCompactHeader::DetailCompactHeader(QWidget *page)
    : QWidget(page)
    , m_page(page)
{
    setObjectName(QStringLiteral("DetailCompactHeader"));
    // A QWidget subclass does not paint its style sheet background and border without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    theme::bindStyleSheet(this, &DetailCompactHeader::styleSheet);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);

    m_poster = new QLabel(this);
    m_poster->setFixedSize(kPosterSize);
    // Without this a press on the picture would go to the label, and dragging from there would
    // depend on the label passing it on.
    m_poster->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_poster, 0, Qt::AlignVCenter);
    m_indicator = new NowPlayingIndicator(m_poster);
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicator->setColor(theme::parseColor(theme::palette().textOnImage));
    // The colour is handed over as a fixed value, so it has to be set again when the appearance
    // changes.
    theme::onAppearanceChanged(m_indicator, [this] {
        m_indicator->setColor(theme::parseColor(theme::palette().textOnImage));
    });
    m_indicator->resize(m_indicator->sizeHint());
    // Positions are relative to the poster, the indicator's parent. The bars end at x 34 and y 48
    // of the 38 x 52 picture, which leaves 4 px to its right and bottom edges.
    m_indicator->move(34 - m_indicator->width(), 48 - m_indicator->height());
    m_indicator->hide();

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_title = new Text(QString(), Text::BodyStrong, Text::Primary, this);
    m_title->setObjectName(QStringLiteral("DetailCompactTitle"));
    // Titles are outside data; plain text keeps one that contains markup from being rendered as
    // rich text.
    m_title->setTextFormat(Qt::PlainText);
    m_subtitle = new Text(QString(), Text::Caption, Text::Muted, this);
    m_subtitle->setObjectName(QStringLiteral("DetailCompactSubtitle"));
    m_subtitle->setTextFormat(Qt::PlainText);
    m_progress = new ProgressBar(this);
    m_progress->setIndeterminate(false);
    m_progress->setBarHeight(3);
    for (QWidget *w : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_subtitle),
                       static_cast<QWidget *>(m_progress)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With the horizontal hint ignored, a long title cannot widen the bar or push the buttons out;
    // the label takes the width the column gets from its stretch in the row.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // This stretch and the one after the progress bar centre the column vertically, also when the
    // subtitle and progress are hidden.
    column->addStretch(1);
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    column->addWidget(m_progress);
    column->addStretch(1);
    row->addLayout(column, 1);

    auto makeButton = [this](const QString &icon) {
        auto *b = new IconButton(this);
        b->setVariant(IconButton::Bare);
        b->setButtonSize(32);
        b->setSvgIcon(icon, 16, [] { return theme::parseColor(theme::palette().textMuted); });
        return b;
    };
    m_restore = makeButton(QStringLiteral(":/icons/maximize.svg"));
    m_restore->setObjectName(QStringLiteral("DetailCompactRestore"));
    m_close = makeButton(QStringLiteral(":/icons/x.svg"));
    m_close->setObjectName(QStringLiteral("DetailCompactClose"));
    row->addWidget(m_restore, 0, Qt::AlignVCenter);
    row->addWidget(m_close, 0, Qt::AlignVCenter);
    connect(m_restore, &QPushButton::clicked, this, &DetailCompactHeader::restoreRequested);
    connect(m_close, &QPushButton::clicked, this, &DetailCompactHeader::closeRequested);

    i18n::onLanguageChanged(this, [this] { retranslate(); });
    retranslate();
    // Shows the preview picture until a real cover is set.
    setCover(QImage());
}

// The selector depends on the object name set in the constructor; changing only one of them loses
// the background and border.
QString DetailCompactHeader::styleSheet()
{
    const QColor bg = theme::parseColor(theme::palette().background);
    return QStringLiteral("QWidget#DetailCompactHeader { background: rgba(%1, %2, %3, 0.94);"
                          " border: 2px solid %4; border-radius: %5px; }")
        .arg(bg.red())
        .arg(bg.green())
        .arg(bg.blue())
        .arg(theme::accent().base)
        .arg(16);
}

void DetailCompactHeader::retranslate()
{
    m_restore->setToolTip(QCoreApplication::translate("ovui::DetailPage", "Restore"));
    m_close->setToolTip(QCoreApplication::translate("ovui::DetailPage", "Close"));
}

void DetailCompactHeader::setTitle(const QString &title)
{
    m_title->setText(title);
    // The label can be narrower than its text, so the title is available as a tooltip too.
    m_title->setToolTip(detail::plainToolTip(title));
}

void DetailCompactHeader::setCover(const QImage &cover)
{
    const QImage image = cover.isNull() ? QImage(QStringLiteral(":/images/preview.png")) : cover;
    m_poster->setPixmap(detailCoverPixmap(image, kPosterSize, 6));
    m_poster->show();
}

void DetailCompactHeader::updateIndicator(bool minimized, int state)
{
    // Connecting and buffering count as playing, so the bars keep moving while the stream is
    // waiting for data.
    const bool playing = state == kConnecting || state == kPlaying || state == kBuffering;
    const bool paused = state == kPaused;
    if (minimized && (playing || paused)) {
        m_indicator->show();
        m_indicator->setPlaying(playing);
        m_indicator->raise();
    } else {
        m_indicator->hide();
    }
}

// Texts and values are left untouched while hidden, and are set again before the widgets are
// shown.
void DetailCompactHeader::updateProgress(bool minimized, int state, double positionSec, double durationSec)
{
    if (!minimized) {
        m_progress->hide();
        m_subtitle->hide();
        return;
    }
    if (state == kEnded) {
        // The full bar does not depend on the last reported position, which may stop short of the
        // duration.
        m_progress->setValue(1);
        m_subtitle->setText(QCoreApplication::translate("ovui::DetailPage", "Finished"));
    } else {
        // At 1350 of 5400 seconds the value is 0.25. An unknown duration of 0 is never divided by,
        // and a position beyond the end is held at 1. The subtitle drops fractions, so 59.9
        // seconds counts as 59.
        m_progress->setValue(durationSec > 0 ? std::clamp(positionSec / durationSec, 0.0, 1.0) : 0.0);
        m_subtitle->setText(human::formatDuration(qint64(positionSec)));
    }
    m_progress->show();
    m_subtitle->show();
}

// Start points are kept in global coordinates, because the bar travels with the page and local
// ones would shift under the pointer during the drag.
void DetailCompactHeader::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_pressed = true;
        if (m_page)
            m_dragStartPos = m_page->pos();
        m_dragStartGlobal = event->globalPosition().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void DetailCompactHeader::mouseMoveEvent(QMouseEvent *event)
{
    // m_page is a guarded pointer and becomes null when the page is destroyed. A page without a
    // parent has no area to move in, so it is not dragged either.
    QWidget *parent = m_page ? m_page->parentWidget() : nullptr;
    if (!(event->buttons() & Qt::LeftButton) || !parent || !m_pressed) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The distance is measured from the press and not from the previous event, so clamping adds up
    // no error and the page meets the pointer again when it comes back from beyond an edge.
    const QPoint delta = event->globalPosition().toPoint() - m_dragStartGlobal;
    event->accept();
    // An offset of (3, 3) sums to 6 and is still a click; (4, 3) sums to 7 and starts the drag.
    // Once dragging, the threshold no longer applies, so the page can return to its start point.
    if (!m_dragging && std::abs(delta.x()) + std::abs(delta.y()) < kDragThreshold)
        return;
    m_dragging = true;
    const QPoint target = m_dragStartPos + delta;
    // std::clamp needs an upper bound not below the lower one, hence the floor of 0 for a page
    // larger than its parent. A 400 px page in a 1280 px parent may reach x 880.
    const int maxX = std::max(0, parent->width() - m_page->width());
    const int maxY = std::max(0, parent->height() - m_page->height());
    m_page->move(std::clamp(target.x(), 0, maxX), std::clamp(target.y(), 0, maxY));
    emit moved();
}

void DetailCompactHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // The flag is saved before it is cleared, and both flags are reset before the signal, so a
    // directly connected slot already sees isDragging() as false.
    const bool dragged = m_dragging;
    m_dragging = false;
    m_pressed = false;
    event->accept();
    if (!dragged)
        emit restoreRequested();
}

} // namespace ovui

/*
 * Paints the rows of a live channel list: logo, heart, marks, name, current programme with its
 * progress, and a playing-state mark on the active channel. fillRowData() and setProgrammeRoles()
 * store a row's data in item roles, which paint() and helpEvent() read back through the index.
 * setPlayingState() names the active channel; while its state is an animated one and the view can
 * be seen, a timer runs tick(), which repaints just the mark. paint() notes the active row in
 * m_activeIndex, and tick() depends on that to find it.
 */
#include "ovui/browse/livechanneldelegate.h"

#include "ovui/kit/metrics.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/readingside.h"
#include "storage/records.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLinearGradient>
#include <QListWidgetItem>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace ovui {

namespace {

// How strongly each fill shows the colour it is painted with (0 to 255).
struct Alphas {
    int activeOverVideo = 48; // the accent over the dark fill of an active row
    int activeLight = 34;     // the bright accent of an active row in a light palette
    int activeBarMid = 110;   // the middle of the active row's left bar
    int selected = 28;
    int hovered = 36;
    int mouseOver = 14;
    int ring = 60;            // the ring behind the connecting arc
    int progress = 200;
    int divider = 120;        // the middle of the faded divider
};
constexpr Alphas kAlpha;
// Time for one full turn of the connecting arc. paint() takes the elapsed time modulo this, so the
// speed does not depend on how often the timer fires.
constexpr int kSpinnerPeriodMs = 1100;
constexpr int kEqualizerPeriodMs = 1200;

// A negative alpha keeps the one parsed from the text; 0 to 255 replaces it.
QColor colour(const QString &text, int alpha = -1)
{
    QColor c = theme::parseColor(text);
    if (alpha >= 0)
        c.setAlpha(alpha);
    return c;
}

// Ids below 1 stand for no active channel, the same rule paint() uses. Paused, stopped and error
// marks are still pictures and need no timer.
bool animated(int id, int state)
{
    return id >= 1
           && (state == LiveChannelDelegate::Connecting || state == LiveChannelDelegate::Playing
               || state == LiveChannelDelegate::Buffering);
}

// Transparent at both ends, the colour at alpha 120 in the middle.
void fillVerticalFade(QPainter *painter, const QRectF &rect, QColor c, int midAlpha)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    QColor clear = c;
    clear.setAlpha(0);
    c.setAlpha(midAlpha);
    gradient.setColorAt(0, clear);
    gradient.setColorAt(0.5, c);
    gradient.setColorAt(1, clear);
    painter->fillRect(rect, gradient);
}

} // namespace

// The name (Qt::DisplayRole) and the logo (LogoImageRole) are not set here, though paint() reads
// both.
void LiveChannelDelegate::fillRowData(QListWidgetItem *item, const storage::ContentRow &row, bool favorite,
                                      const storage::EpgProgrammeRow *programme)
{
    item->setData(RowIdRole, row.id);
    item->setData(XtreamIdRole, row.xtreamId);
    item->setData(LogoUrlRole, row.iconUrl);
    item->setData(EpgChannelIdRole, row.epgChannelId);
    item->setData(FavoriteRole, favorite);
    // A source made only of spaces counts as none, so the row gets no mark for it.
    item->setData(DirectSourceRole, row.directSource.has_value() && !row.directSource->trimmed().isEmpty());
    // Without a titled programme only the flag is cleared. Title and times from an earlier fill
    // may stay in the item, but paint() reads them only while HasNowRole is true.
    if (programme && !programme->title.isEmpty())
        setProgrammeRoles(item, programme);
    else
        item->setData(HasNowRole, false);
}

// Writes all four roles each time, so a null or untitled programme wipes the previous one. A
// programme without a stop time gets stop 0, which is never after a start of 1 or more, and
// paint() then leaves out the progress bar.
void LiveChannelDelegate::setProgrammeRoles(QListWidgetItem *item, const storage::EpgProgrammeRow *programme)
{
    const bool found = programme && !programme->title.isEmpty();
    item->setData(NowTitleRole, found ? programme->title : QString());
    item->setData(NowStartRole, found ? programme->startUtc : qint64(0));
    item->setData(NowStopRole, found ? programme->stopUtc.value_or(0) : qint64(0));
    item->setData(HasNowRole, found);
}

LiveChannelDelegate::LiveChannelDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    // A full screen player or another window taking the focus may cover the view.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &LiveChannelDelegate::updateTicking);
    connect(theme::notifier(), &theme::ThemeNotifier::appearanceChanged, this, [this] { m_elidedCache.clear(); });
}

void LiveChannelDelegate::setView(QAbstractItemView *view)
{
    if (QAbstractItemView *old = this->view()) {
        old->removeEventFilter(this);
        if (old->viewport())
            old->viewport()->removeEventFilter(this);
    }
    // Both the view and its viewport are watched, because showing and hiding concern the view
    // while the rows are painted on the viewport.
    m_viewObject = view;
    // The remembered row belongs to the old view's model. The next paint of the active row finds
    // it again.
    m_activeIndex = QPersistentModelIndex();
    if (view) {
        view->installEventFilter(this);
        if (view->viewport())
            view->viewport()->installEventFilter(this);
    }
    updateTicking();
}

bool LiveChannelDelegate::eventFilter(QObject *watched, QEvent *event)
{
    const QAbstractItemView *v = view();
    if (!v || (watched != v && watched != v->viewport()))
        return QStyledItemDelegate::eventFilter(watched, event); // an editor's
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        updateTicking();
        break;
    // Checked only while the timer is off, so the repaints that tick() asks for do not run the
    // visibility test here.
    case QEvent::Paint:
        // Painted, so seen again: a window restored or uncovered without a focus change.
        if (!isTicking() && isAnimating())
            updateTicking();
        break;
    default:
        break;
    }
    // Nothing is consumed: the view must still handle its own show, hide and paint events.
    return false;
}

void LiveChannelDelegate::setOverVideo(bool overVideo)
{
    m_overVideo = overVideo;
    repaintView();
}

void LiveChannelDelegate::setPlayingState(int xtreamId, int state)
{
    // Compared before the fields are overwritten, so that repeating the same state does not
    // repaint the view.
    const bool changed = xtreamId != m_activeId || state != m_state;
    // A new state on the same channel keeps the row; only another channel makes paint() look for
    // it again.
    if (xtreamId != m_activeId)
        m_activeIndex = QPersistentModelIndex();
    m_activeId = xtreamId;
    m_state = state;
    updateTicking();
    // The whole viewport is repainted, since the old row loses its active background and another
    // may gain one.
    if (changed)
        repaintView();
}

// Starts or stops the timer to match the current state and visibility. It may be called at any
// time and changes nothing if the timer is already right.
void LiveChannelDelegate::updateTicking()
{
    if (isAnimating() && viewSeen()) {
        if (!m_animation) {
            m_animation = new QTimer(this);
            m_animation->setInterval(kAnimationMs);
            connect(m_animation, &QTimer::timeout, this, &LiveChannelDelegate::tick);
        }
        // Started once and left running while the timer is stopped, so a resumed animation takes
        // up the phase for the present time.
        if (!m_clock.isValid())
            m_clock.start();
        if (!m_animation->isActive()) {
            m_animation->start();
            // Refreshes the mark at once instead of after the first interval. The view was just
            // found visible, so tick() does not come back here.
            tick();
        }
    } else if (m_animation && m_animation->isActive()) {
        m_animation->stop();
    }
}

// Leans towards true, because a wrong false would freeze the mark. A window that lost the focus
// still counts as seen, unless another visible window of this application covers it whole; windows
// of other programs are not considered.
bool LiveChannelDelegate::viewSeen() const
{
    const QAbstractItemView *v = view();
    if (!v || !v->isVisible())
        return false;
    const QWidget *top = v->window();
    if (top->isMinimized())
        return false;
    const QWindow *own = top->windowHandle();
    if (!own || QGuiApplication::focusWindow() == own)
        return true;
    // Out of focus under a window of ours that covers it whole (the full screen player).
    const QRect area = own->geometry();
    const auto windows = QGuiApplication::topLevelWindows();
    // The window itself is left out, as it contains its own area. A 1920x1080 full screen player
    // over a 1280x720 window within it hides the view; a 400x300 dialog does not.
    return std::none_of(windows.begin(), windows.end(), [&](const QWindow *w) {
        return w != own && w->isVisible() && w->geometry().contains(area);
    });
}

void LiveChannelDelegate::tick()
{
    // The view can go out of sight without an event this class watches, for instance when
    // minimized. The check on each tick stops the timer then; a focus change, a show or a paint
    // starts it again.
    if (!viewSeen()) {
        updateTicking();
        return;
    }
    QAbstractItemView *v = view();
    // A persistent index follows its row when rows move and turns invalid when the row is removed.
    // The model and id checks catch a replaced model and a row refilled with another channel.
    if (!m_activeIndex.isValid() || m_activeIndex.model() != v->model()
        || m_activeIndex.data(XtreamIdRole).toInt() != m_activeId)
        return; // not painted yet: its first paint draws the current phase
    // Cut to the visible part: a row scrolled out of view gives an empty rectangle and asks for no
    // repaint.
    const QRect mark = indicatorRect(v->visualRect(m_activeIndex)) & v->viewport()->rect();
    if (!mark.isEmpty())
        v->viewport()->update(mark);
}

namespace {

// Where the playing-state mark is drawn in a row.
QRectF indicatorBox(const QRect &rowRect)
{
    const Metrics::ChannelRow &m = metrics().channelRow;
    // Centred in height: a 16 px mark in a 60 px row would start 22 px below its top.
    return QRectF(rowRect.right() - m.indicatorSpace, rowRect.top() + (rowRect.height() - m.indicator) / 2.0, m.indicator,
                  m.indicator);
}

} // namespace

// Built from the same box that paint() draws in, so the area tick() repaints always covers the
// mark.
QRect LiveChannelDelegate::indicatorRect(const QRect &rowRect)
{
    // One pixel round it for the antialiased edge.
    return indicatorBox(rowRect).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void LiveChannelDelegate::setHoveredRow(int row)
{
    // Mouse moves within one row come here with the same number and must not repaint the list.
    if (row == m_hoveredRow)
        return;
    m_hoveredRow = row;
    repaintView();
}

bool LiveChannelDelegate::isAnimating() const { return animated(m_activeId, m_state); }

bool LiveChannelDelegate::isTicking() const { return m_animation && m_animation->isActive(); }

void LiveChannelDelegate::repaintView() const
{
    if (QAbstractItemView *v = view(); v && v->viewport())
        v->viewport()->update();
}

qint64 LiveChannelDelegate::elapsedMs() const
{
    // A supplied function takes the place of the clock and so fixes the phase that is painted.
    // Without one the time is 0 until the clock first starts.
    if (m_elapsed)
        return m_elapsed();
    return m_clock.isValid() ? m_clock.elapsed() : 0;
}

QString LiveChannelDelegate::elided(const QString &text, const QFont &font, int width) const
{
    QString key = font.key();
    // The separators keep the parts of the key from running together: width 12 with text "3" must
    // not match width 1 with text "23".
    key += QChar(u'\x1f') + QString::number(width) + QChar(u'\x1f') + text;
    if (const QString *hit = m_elidedCache.object(key))
        return *hit;
    const QString result = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    // The cache owns the inserted copy and may delete it at any insertion, so the caller gets the
    // local string.
    m_elidedCache.insert(key, new QString(result));
    return result;
}

// paint() and helpEvent() both take the marks from here, so the tooltip areas match the drawn
// dots.
QList<LiveChannelDelegate::Mark> LiveChannelDelegate::marksFor(const QModelIndex &index, const QRect &rowRect)
{
    QList<Mark> marks;
    if (index.data(DirectSourceRole).toBool())
        marks.append({QRect(), tr("Direct source (external link)")});
    // Places depend on the number of marks, so they are set once the list is complete. With
    // markRight 4 and markStep 12, two marks would start 28 and 16 px left of the row's right
    // edge.
    const int n = int(marks.size());
    const Metrics::ChannelRow &m = metrics().channelRow;
    for (int i = 0; i < n; ++i)
        marks[i].rect = QRect(rowRect.right() - m.markRight - m.markStep * n + m.markStep * i, rowRect.top() + m.markTop, m.mark,
                              m.mark);
    return marks;
}

QSize LiveChannelDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Zero width means a long name never asks for a wider row; paint() shortens it instead.
    return {0, kRowHeight};
}

QPixmap LiveChannelDelegate::scaledLogo(const QModelIndex &index, const QSize &inner) const
{
    // The URL alone is the key, so a cached logo is right only while the requested size stays the
    // same, and a new image under the same URL is not picked up while the entry lives.
    const QString key = index.data(LogoUrlRole).toString();
    if (!key.isEmpty()) {
        if (const QPixmap *hit = m_logoCache.object(key))
            return *hit;
    }
    const QImage image = index.data(LogoImageRole).value<QImage>();
    if (image.isNull())
        return {};
    // The proportions are kept, so a 200x100 image in a 40x40 area becomes 40x20, and paint() has
    // to centre it.
    const QPixmap pixmap = QPixmap::fromImage(image.scaled(inner, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (!key.isEmpty()) {
        // The cost is the pixel data in KiB: 40x40 at 32 bits is 6400 bytes, hence 6. It is at
        // least 1, so that tiny logos count towards the cache's limit too.
        const qint64 cost = qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8) / 1024;
        m_logoCache.insert(key, new QPixmap(pixmap), int(std::max<qint64>(1, cost)));
    }
    return pixmap;
}

void LiveChannelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const theme::Palette &pal = theme::palette();
    const theme::Accent &accent = theme::accent();
    const QColor accentBase = colour(accent.base);
    const Metrics::ChannelRow &m = metrics().channelRow;
    const qreal radius = m.radius;

    // The view uses the same painter for the next rows, so each change made here is undone by the
    // restore at the end.
    painter->save();
    readTextsTheirOwnWay(*painter);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    const QRect row = option.rect;
    // One pixel less at top and bottom leaves a 2 px gap between the fills of neighbouring rows.
    const QRectF bg = QRectF(row).adjusted(0, 1, 0, -1);

    const int xtreamId = index.data(XtreamIdRole).toInt();
    const bool active = m_activeId >= 1 && xtreamId == m_activeId;
    // State None draws no mark and also leaves the text its full width.
    const bool indicator = active && m_state != None;

    // Background.
    if (active) {
        // Over video and in dark palettes the accent is laid on a base fill; a light palette gets
        // a single translucent layer of the bright accent.
        if (m_overVideo) {
            const QColor base = colour(pal.videoFillSubtle);
            if (base.isValid()) {
                painter->setBrush(base);
                painter->drawRoundedRect(bg, radius, radius);
            }
            painter->setBrush(colour(accent.base, kAlpha.activeOverVideo));
            painter->drawRoundedRect(bg, radius, radius);
        } else if (pal.isDark()) {
            painter->setBrush(colour(pal.surfacePressed));
            painter->drawRoundedRect(bg, radius, radius);
            painter->setBrush(colour(accent.base, kAlpha.activeOverVideo));
            painter->drawRoundedRect(bg, radius, radius);
        } else {
            painter->setBrush(colour(accent.bright, kAlpha.activeLight));
            painter->drawRoundedRect(bg, radius, radius);
        }
        const qreal barHeight = bg.height() * m.activeBarShare;
        const QRectF bar(bg.left() + 1, bg.center().y() - barHeight / 2, m.activeBarWidth, barHeight);
        QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
        gradient.setColorAt(0, colour(accent.base, 0));
        gradient.setColorAt(0.5, colour(accent.base, kAlpha.activeBarMid));
        gradient.setColorAt(1, colour(accent.base, 0));
        painter->fillRect(bar, gradient);
    } else {
        QColor fill = colour(m_overVideo ? pal.videoFill : pal.dotPattern);
        if (!fill.isValid())
            fill = colour(m_overVideo ? pal.videoFillHover : pal.textPrimary);
        // The states do not add up, the first match wins: a selected row under the mouse keeps
        // alpha 28 and does not take 36. Alpha 0 means no fill.
        int alpha = 0;
        if (option.state & QStyle::State_Selected)
            alpha = kAlpha.selected;
        else if (index.row() == m_hoveredRow)
            alpha = kAlpha.hovered;
        else if (option.state & QStyle::State_MouseOver)
            alpha = kAlpha.mouseOver;
        if (alpha > 0 && fill.isValid()) {
            fill.setAlpha(alpha);
            painter->setBrush(fill);
            painter->drawRoundedRect(bg, radius, radius);
        }
    }

    // Logo circle.
    const QRect circle(row.left() + m.logoLeft, row.top() + (row.height() - m.logo) / 2, m.logo, m.logo);
    const QRect inner = circle.adjusted(m.logoInset, m.logoInset, -m.logoInset, -m.logoInset);
    const QPixmap logo = scaledLogo(index, inner.size());
    if (logo.isNull()) {
        const QPixmap tv = gfx::tintedSvgPixmap(QStringLiteral(":/icons/tv.svg"),
                                                colour(m_overVideo ? pal.videoTextSubtle : pal.textSubtle),
                                                QSize(m.placeholderGlyph, m.placeholderGlyph));
        painter->drawPixmap(circle.center().x() - 8, circle.center().y() - 8, tv);
    } else {
        // The round clip needs its own save and restore, or it would cut off the heart, which
        // reaches beyond the circle.
        painter->save();
        QPainterPath clip;
        clip.addEllipse(QRectF(circle));
        painter->setClipPath(clip);
        const QSizeF size = logo.deviceIndependentSize();
        painter->drawPixmap(QPointF(QRectF(inner).center().x() - size.width() / 2,
                                    QRectF(inner).center().y() - size.height() / 2),
                            logo);
        painter->restore();
    }

    // Favourite heart on the circle's top left.
    if (index.data(FavoriteRole).toBool()) {
        const QPixmap heart = gfx::heartFilledPixmap(QSize(m.heart, m.heart));
        const qreal half = m.heart / 2.0;
        // The heart's centre sits on the circle's left edge, 3 px below its top, so half of it
        // hangs outside.
        painter->drawPixmap(QPointF(circle.left() - half, circle.top() + 3 - half), heart);
    }

    // Marks.
    for (const Mark &mark : marksFor(index, row)) {
        painter->setBrush(colour(pal.infoSolid, int(std::lround(0.85 * 255))));
        painter->drawEllipse(mark.rect);
    }

    // Playing-state indicator of the active row.
    if (indicator) {
        // Gives tick() the row to repaint. An index from another model is not kept, because the
        // view could not tell where it lies.
        if (const QAbstractItemView *v = view(); v && index.model() == v->model() && m_activeIndex != index)
            m_activeIndex = index;
        const QRectF box = indicatorBox(row);
        const qint64 elapsed = elapsedMs();
        switch (m_state) {
        case Connecting:
        case Buffering: {
            // Half of the 2 px pen falls outside the path, so the 1.5 px inset keeps the ring half
            // a pixel inside the box, within what tick() repaints.
            const QRectF ring = box.adjusted(1.5, 1.5, -1.5, -1.5);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(colour(accent.base, kAlpha.ring), 2));
            painter->drawEllipse(ring);
            QPen arc(accentBase, 2);
            arc.setCapStyle(Qt::RoundCap);
            arc.setJoinStyle(Qt::BevelJoin);
            painter->setPen(arc);
            // Qt counts angles anticlockwise from three o'clock, so subtracting makes the arc turn
            // clockwise from the top: after 275 of 1100 ms the start is at 90 - 90 = 0 degrees.
            const double start = 90.0 - double(elapsed % kSpinnerPeriodMs) * 360.0 / kSpinnerPeriodMs;
            // drawArc() takes sixteenths of a degree; the negative span draws a quarter circle
            // clockwise.
            painter->drawArc(ring, int(std::lround(start * 16)), -90 * 16);
            painter->setPen(Qt::NoPen);
            break;
        }
        case Playing: {
            const QRectF bars(box.center().x() - 7, box.center().y() - 5, 14, 10);
            // The time becomes an angle in radians, so the movement joins up at the end of a
            // period: 300 of 1200 ms is a quarter turn, pi / 2.
            paintEqualizerBars(painter, bars, double(elapsed % kEqualizerPeriodMs) * 2 * M_PI / kEqualizerPeriodMs,
                               accentBase);
            break;
        }
        case Paused:
        case Stopped:
        case Error: {
            const QString path = m_state == Paused    ? QStringLiteral(":/icons/vidstack/pause.svg")
                                 : m_state == Stopped ? QStringLiteral(":/icons/vidstack/stop.svg")
                                                      : QStringLiteral(":/icons/circle-alert.svg");
            const QColor tint = m_state == Error ? colour(pal.dangerSolid) : accentBase;
            painter->drawPixmap(box.topLeft(), gfx::tintedSvgPixmap(path, tint, QSize(m.indicator, m.indicator)));
            break;
        }
        default:
            break;
        }
    }

    // Text column.
    const int x = circle.right() + m.textGap;
    const int right = row.right() - m.rightPadding;
    // Only the texts make room for the mark. With 200 px free and an indicatorSpace of 24, name
    // and title get 176 px while the progress track below keeps 200. A very narrow row gives 0,
    // never a negative width.
    const int width = std::max(0, right - x - (indicator ? m.indicatorSpace : 0));
    const QString name = index.data(Qt::DisplayRole).toString();
    const QFont nameFont = typography::semibold13();
    painter->setFont(nameFont);
    painter->setPen(colour(m_overVideo ? pal.videoTextPrimary : pal.textPrimary));
    // With a programme the name moves up to leave room for title and track; otherwise it is
    // centred over the row's full height.
    if (index.data(HasNowRole).toBool()) {
        painter->drawText(QRect(x, row.top() + m.nameTop, width, m.nameHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          elided(name, nameFont, width));
        const QString title = index.data(NowTitleRole).toString();
        const qint64 start = index.data(NowStartRole).toLongLong();
        const qint64 stop = index.data(NowStopRole).toLongLong();
        if (!title.isEmpty() && start >= 1) {
            const QFont small = typography::regular11();
            painter->setFont(small);
            painter->setPen(colour(m_overVideo ? pal.videoTextSecondary : pal.textMuted));
            painter->drawText(QRect(x, row.top() + m.titleTop, width, m.titleHeight),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              elided(title, small, width));
            // Besides hiding the bar when no stop time is known, this keeps the division below
            // from dividing by zero.
            if (stop > start) {
                painter->setPen(Qt::NoPen);
                const QRectF track(x, row.top() + m.trackTop, std::max(0, right - x), m.trackHeight);
                painter->setBrush(colour(m_overVideo ? pal.videoBorder : pal.progressTrack));
                painter->drawRoundedRect(track, m.trackRadius, m.trackRadius);
                const qint64 now = m_nowUtc ? m_nowUtc() : QDateTime::currentSecsSinceEpoch();
                // Start 1000, stop 4600 and now 1900 give 900 / 3600 = 0.25. The clamp gives 0
                // before the start and 1 after the stop, so the fill never leaves the track.
                const double fraction = double(std::clamp(now - start, qint64(0), stop - start)) / double(stop - start);
                if (fraction > 0) {
                    painter->setBrush(colour(accent.base, kAlpha.progress));
                    painter->drawRoundedRect(QRectF(track.x(), track.y(), track.width() * fraction, m.trackHeight),
                                             m.trackRadius, m.trackRadius);
                }
            }
        }
    } else {
        painter->drawText(QRect(x, row.top(), width, row.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          elided(name, nameFont, width));
    }

    // Divider between logo and text.
    painter->setPen(Qt::NoPen);
    fillVerticalFade(painter,
                     QRectF(circle.right() + m.dividerOffset, row.top() + (row.height() - m.dividerHeight) / 2.0, 1,
                            m.dividerHeight),
                     colour(m_overVideo ? pal.videoFillMedium : pal.borderStrong), kAlpha.divider);

    painter->restore();
}

bool LiveChannelDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip) {
        for (const Mark &mark : marksFor(index, option.rect)) {
            if (mark.rect.contains(event->pos())) {
                QToolTip::showText(event->globalPos(), mark.toolTip, view);
                return true;
            }
        }
        // Away from the marks an old mark tooltip is taken down first; the base class may then
        // show the item's own tooltip.
        QToolTip::hideText();
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace ovui

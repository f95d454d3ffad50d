#include "player/overlays/playertrackoverlay.h"

#include "ovui/kit/iconbutton.h"
#include "theme/palette.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

TrackRow::TrackRow(int trackId, bool isAudio, const QString &text, bool current, QWidget *parent)
    : QWidget(parent)
    , m_trackId(trackId)
    , m_isAudio(isAudio)
    , m_text(text)
    , m_current(current)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(36);
}

void TrackRow::setCurrent(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    update();
}

QSize TrackRow::sizeHint() const
{
    return {300, 36};
}

void TrackRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_trackId, m_isAudio);
    event->accept();
}

void TrackRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const theme::Palette &pal = theme::palette();
    if (m_current) {
        QColor fill = theme::parseColor(theme::accent().base);
        fill.setAlpha(60);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    p.setFont(typography::font(12, m_current ? 1 : 0, 0));
    p.setPen(theme::parseColor(m_current ? pal.videoTextPrimary : pal.videoTextSecondary));
    p.drawText(rect().adjusted(12, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
}

PlayerTrackOverlay::PlayerTrackOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerTrackOverlay"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(4);
    auto *header = new QHBoxLayout;
    m_title = new QLabel(tr("Tracks"), this);
    m_title->setFont(typography::font(14, 1, 0));
    m_title->setStyleSheet(overlayPrimaryLabelStyle());
    header->addWidget(m_title, 1);
    header->addWidget(makeCloseButton(26));
    column->addLayout(header);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(2);
    column->addLayout(m_rows);
    column->addStretch(1);
    setFixedWidth(340);
    hide();
}

QList<TrackRow *> PlayerTrackOverlay::rows() const
{
    return findChildren<TrackRow *>(Qt::FindDirectChildrenOnly);
}

void PlayerTrackOverlay::setAudioTracks(const QList<player::AudioTrack> &tracks)
{
    m_audio = tracks;
    if (isVisible())
        rebuild();
}

void PlayerTrackOverlay::setSubtitleTracks(const QList<player::SubtitleTrack> &tracks)
{
    m_subtitles = tracks;
    if (isVisible())
        rebuild();
}

void PlayerTrackOverlay::openTab(int tab)
{
    m_currentTab = tab == 1 ? 1 : 0;
    rebuild();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void PlayerTrackOverlay::rebuild()
{
    for (TrackRow *row : rows())
        delete row;
    if (m_currentTab == 0) {
        for (const player::AudioTrack &t : std::as_const(m_audio))
            m_rows->addWidget(new TrackRow(t.id, true, t.label.isEmpty() ? t.name : t.label, t.current, this));
    } else {
        bool anyCurrent = false;
        for (const player::SubtitleTrack &t : std::as_const(m_subtitles))
            anyCurrent = anyCurrent || t.current;
        m_rows->addWidget(new TrackRow(-1, false, tr("Disable"), !anyCurrent, this));
        for (const player::SubtitleTrack &t : std::as_const(m_subtitles))
            m_rows->addWidget(new TrackRow(t.id, false, t.label.isEmpty() ? t.name : t.label, t.current, this));
    }
    for (TrackRow *row : rows())
        connect(row, &TrackRow::clicked, this, &PlayerTrackOverlay::onRowClicked);
    adjustSize();
}

void PlayerTrackOverlay::onRowClicked(int id, bool isAudio)
{
    for (TrackRow *row : rows())
        row->setCurrent(row->trackId() == id);
    if (isAudio)
        emit audioTrackSelected(id);
    else
        emit subtitleTrackSelected(id);
}

void PlayerTrackOverlay::fitToArea(const QSize &available)
{
    setFixedWidth(std::clamp(available.width() - 32, 200, scaled(340)));
    adjustSize();
}

void PlayerTrackOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player

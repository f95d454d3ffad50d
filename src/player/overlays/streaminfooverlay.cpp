#include "player/overlays/streaminfooverlay.h"

#include "ovui/kit/iconbutton.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

StreamInfoOverlay::StreamInfoOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("StreamInfoOverlay"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 14, 16);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    m_heading = new QLabel(tr("Stream information"), this);
    m_heading->setFont(typography::font(14, 1, 0));
    m_heading->setStyleSheet(overlayPrimaryLabelStyle());
    header->addWidget(m_heading, 1);
    header->addWidget(makeCloseButton(26));
    column->addLayout(header);
    m_body = new QLabel(this);
    m_body->setFont(typography::font(12, 0, 0));
    m_body->setStyleSheet(overlaySecondaryLabelStyle());
    m_body->setTextFormat(Qt::PlainText);
    column->addWidget(m_body);
    setFixedWidth(420);
    refresh();
    hide();
}

void StreamInfoOverlay::setSource(int kind, const QString &title, const QString &url)
{
    m_streamType = kind;
    m_title = title.trimmed();
    m_url = url.trimmed();
    m_tracks.clear();
    m_stats = {};
    refresh();
}

void StreamInfoOverlay::clearSource()
{
    m_streamType = 4;
    m_tracks.clear();
    m_stats = {};
    m_bufferPercent = 100;
    refresh();
}

void StreamInfoOverlay::resetValues()
{
    m_tracks.clear();
    m_stats = {};
    m_bufferPercent = 100;
    refresh();
}

void StreamInfoOverlay::setBufferPercent(float percent)
{
    m_bufferPercent = percent;
    refresh();
}

void StreamInfoOverlay::setPlaybackState(int state)
{
    m_playbackState = state;
    refresh();
}

void StreamInfoOverlay::setStats(const player::StatsSnapshot &stats)
{
    m_stats = stats;
    refresh();
}

void StreamInfoOverlay::setTrackDetails(const player::StreamTracks &tracks)
{
    m_tracks = tracks;
    refresh();
}

void StreamInfoOverlay::open()
{
    refresh();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void StreamInfoOverlay::refresh()
{
    const QString dash = QStringLiteral("-");
    const bool source = m_streamType >= 0 && m_streamType <= 3;
    QStringList lines;
    lines << tr("Title: %1").arg(source && !m_title.isEmpty() ? m_title : dash);
    lines << tr("Buffer: %1 %").arg(double(m_bufferPercent), 0, 'f', 0);
    lines << tr("Decoded frames: %1").arg(m_stats.valid ? QString::number(m_stats.decodedVideo) : dash);
    m_body->setText(lines.join(QLatin1Char('\n')));
}

void StreamInfoOverlay::fitToArea(const QSize &available)
{
    setFixedWidth(std::clamp(available.width() - 32, 200, scaled(420)));
    adjustSize();
}

void StreamInfoOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player

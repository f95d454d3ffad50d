#include "player/overlays/episodepickeroverlay.h"

#include "ovui/kit/iconbutton.h"
#include "theme/palette.h"
#include "theme/typography.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

namespace {

void paintRow(QWidget *row, const QString &badge, const QString &text, bool current)
{
    QPainter p(row);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const theme::Palette &pal = theme::palette();
    if (current) {
        QColor fill = theme::parseColor(theme::accent().base);
        fill.setAlpha(60);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(row->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    p.setFont(typography::font(12, 1, 1));
    p.setPen(theme::parseColor(pal.videoTextSecondary));
    p.drawText(QRect(10, 0, 40, row->height()), Qt::AlignVCenter | Qt::AlignLeft, badge);
    p.setFont(typography::font(12, current ? 1 : 0, 0));
    p.setPen(theme::parseColor(pal.videoTextPrimary));
    const QRect textRect = row->rect().adjusted(56, 0, -10, 0);
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
}

} // namespace

EpisodeRow::EpisodeRow(const EpisodePlaylistEntry &entry, bool current, QWidget *parent)
    : QWidget(parent)
    , m_episodeId(entry.id)
    , m_badge(entry.number >= 1 ? QString::number(entry.number) : QStringLiteral("-"))
    , m_title(entry.title)
    , m_current(current)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void EpisodeRow::setCurrent(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    update();
}

void EpisodeRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_episodeId);
    event->accept();
}

void EpisodeRow::paintEvent(QPaintEvent *)
{
    paintRow(this, m_badge, m_title, m_current);
}

SeasonRow::SeasonRow(int index, const QString &name, int episodeCount, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
    , m_name(name)
    , m_count(QString::number(episodeCount))
{
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(40);
}

void SeasonRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_index);
    event->accept();
}

void SeasonRow::paintEvent(QPaintEvent *)
{
    paintRow(this, m_count, m_name, false);
}

GutterScrollArea::GutterScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(overlayScrollAreaStyle());
    viewport()->setAutoFillBackground(false);
    viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
}

EpisodePickerOverlay::EpisodePickerOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("EpisodePickerOverlay"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto *header = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setFont(typography::font(14, 1, 0));
    m_title->setStyleSheet(overlayPrimaryLabelStyle());
    header->addWidget(m_title, 1);
    header->addWidget(makeCloseButton(30));
    column->addLayout(header);
    m_scroll = new GutterScrollArea(this);
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 4, 0, 0);
    m_column->setSpacing(6);
    m_column->addStretch(1);
    m_scroll->setWidget(m_content);
    column->addWidget(m_scroll, 1);
    hide();
}

QList<EpisodeRow *> EpisodePickerOverlay::episodeRows() const
{
    return m_content->findChildren<EpisodeRow *>();
}

int EpisodePickerOverlay::seasonOf(int episodeId) const
{
    if (episodeId == 0)
        return -1;
    for (int s = 0; s < m_seasons.size(); ++s)
        for (const EpisodePlaylistEntry &e : m_seasons.at(s).episodes)
            if (e.id == episodeId)
                return s;
    return -1;
}

void EpisodePickerOverlay::setSeasons(const QList<player::EpisodePlaylistSeason> &seasons)
{
    m_seasons = seasons;
    const int s = seasonOf(m_currentEpisode);
    m_selectedSeason = s >= 0 ? s : 0;
    rebuildEpisodes();
}

void EpisodePickerOverlay::setCurrentEpisode(int episodeId)
{
    m_currentEpisode = episodeId;
    const int s = seasonOf(episodeId);
    if (s >= 0 && s != m_selectedSeason) {
        m_selectedSeason = s;
        rebuildEpisodes();
        return;
    }
    for (EpisodeRow *row : episodeRows())
        row->setCurrent(row->episodeId() == episodeId && episodeId != 0);
}

int EpisodePickerOverlay::adjacentEpisodeId(int offset) const
{
    const std::optional<EpisodePlaylistEntry> e = adjacentEpisode(offset);
    return e ? e->id : 0;
}

std::optional<player::EpisodePlaylistEntry> EpisodePickerOverlay::adjacentEpisode(int offset) const
{
    const int s = seasonOf(m_currentEpisode);
    if (s < 0)
        return std::nullopt;
    const QList<EpisodePlaylistEntry> &episodes = m_seasons.at(s).episodes;
    for (int i = 0; i < episodes.size(); ++i) {
        if (episodes.at(i).id != m_currentEpisode)
            continue;
        const qsizetype j = i + qsizetype(offset);
        if (j < 0 || j >= episodes.size())
            return std::nullopt;
        return episodes.at(j);
    }
    return std::nullopt;
}

void EpisodePickerOverlay::rebuildEpisodes()
{
    qDeleteAll(episodeRows());
    if (m_selectedSeason < 0 || m_selectedSeason >= m_seasons.size()) {
        m_title->clear();
        return;
    }
    const EpisodePlaylistSeason &season = m_seasons.at(m_selectedSeason);
    m_title->setText(season.name);
    int at = 0;
    for (const EpisodePlaylistEntry &e : season.episodes) {
        auto *row = new EpisodeRow(e, e.id != 0 && e.id == m_currentEpisode, m_content);
        connect(row, &EpisodeRow::clicked, this, &EpisodePickerOverlay::episodeSelected);
        m_column->insertWidget(at++, row);
    }
}

void EpisodePickerOverlay::updatePanelGeometry()
{
    QWidget *host = parentWidget();
    if (!host)
        return;
    const int w = std::min(scaled(380), std::max(200, host->width() - 32));
    const int h = std::max(120, host->height() - 32);
    setGeometry(host->width() - w - 16, 16, w, h);
}

void EpisodePickerOverlay::open()
{
    m_isOpen = true;
    rebuildEpisodes();
    updatePanelGeometry();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void EpisodePickerOverlay::dismiss()
{
    m_isOpen = false;
    hide();
}

void EpisodePickerOverlay::onHidden()
{
    m_isOpen = false;
    emit closed();
}

bool EpisodePickerOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        updatePanelGeometry();
    return OverlayCard::eventFilter(watched, event);
}

void EpisodePickerOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player

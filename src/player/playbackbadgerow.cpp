/*
 * Shows up to three pills for the delays and the rate of the stream a player is on. The
 * constructor builds them hidden behind one refresh(), and setPlayer() ties the row to a player.
 * From then on a changed track delay, stream key or rate leads back to refresh(), which reads the
 * delays from the shared store and the rate from m_rate, and sets text and visibility together.
 */
#include "player/playbackbadgerow.h"

#include "ovui/kit/badge.h"
#include "player/engines/trackdelaystore.h"
#include "player/player.h"
#include "theme/typography.h"

#include <QHBoxLayout>

#include <cmath>

namespace player {

namespace {

// Gives only the plus: a negative number brings its own minus when it is formatted, and zero stays
// bare.
QString signOf(int ms)
{
    return ms >= 1 ? QStringLiteral("+") : QString();
}

} // namespace

PlaybackBadgeRow::PlaybackBadgeRow(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_audioBadge = new ovui::Badge(QString(), ovui::Badge::Info, this);
    m_audioBadge->setIcon(QStringLiteral(":/icons/volume-2.svg"));
    m_subtitleBadge = new ovui::Badge(QString(), ovui::Badge::Success, this);
    m_subtitleBadge->setIcon(QStringLiteral(":/icons/captions.svg"));
    m_rateBadge = new ovui::Badge(QString(), ovui::Badge::AccentSoft, this);
    m_rateBadge->setIcon(QStringLiteral(":/icons/gauge.svg"));
    row->addStretch(1);
    for (ovui::Badge *b : {m_audioBadge, m_subtitleBadge, m_rateBadge})
        row->addWidget(b, 0, Qt::AlignVCenter);
    row->addStretch(1);
    // The height comes from a sample pill, not from the layout, so the row does not collapse when
    // no pill is visible.
    setFixedHeight(int(ovui::Badge::pillSize(QStringLiteral("0"), typography::font(11, 1, 0), true).height()));
    // The store reports changes for any stream; only the key this player is on matters here.
    connect(TrackDelayStore::instance(), &TrackDelayStore::changed, this, [this](const QString &key) {
        if (m_player && key == m_player->streamKey())
            refresh();
    });
    refresh();
}

void PlaybackBadgeRow::setPlayer(player::Player *player)
{
    if (!player)
        return;
    // Without this the former player's rate would still be written to m_rate.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    m_rate = player->rate();
    connect(player, &Player::playbackRateChanged, this, [this](float rate) {
        m_rate = rate;
        refresh();
    });
    connect(player, &Player::streamKeyChanged, this, [this] { refresh(); });
    refresh();
}

QString PlaybackBadgeRow::audioDelayText(int ms)
{
    return tr("%1%2 ms").arg(signOf(ms)).arg(ms);
}

QString PlaybackBadgeRow::subtitleDelayText(int ms)
{
    // Whole seconds drop the decimal: 1500 gives "+1.5 s", -2000 gives "-2 s".
    if (ms % 1000 != 0)
        return tr("%1%2 s").arg(signOf(ms)).arg(ms / 1000.0, 0, 'f', 1);
    return tr("%1%2 s").arg(signOf(ms)).arg(ms / 1000);
}

QString PlaybackBadgeRow::rateText(float rate)
{
    QString text = QString::number(double(rate), 'g', 3);
    // 2.0 is formatted as "2" and gets its ".0" back; 1.25 already has a point and stays.
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text + QChar(0x00D7);
}

void PlaybackBadgeRow::refresh()
{
    const QString key = m_player ? m_player->streamKey() : QString();
    const TrackDelayStore *store = TrackDelayStore::instance();
    const int audio = store->audioDelay(key);
    const int subtitle = store->subtitleDelay(key);
    m_audioBadge->setVisible(audio != 0);
    if (audio != 0)
        m_audioBadge->setText(audioDelayText(audio));
    m_subtitleBadge->setVisible(subtitle != 0);
    if (subtitle != 0)
        m_subtitleBadge->setText(subtitleDelayText(subtitle));
    // Rates are floats, so 1.0005 still counts as normal speed while 1.25 shows the pill.
    const bool normalRate = std::fabs(m_rate - 1.0f) <= 0.001f;
    m_rateBadge->setVisible(!normalRate);
    if (!normalRate)
        m_rateBadge->setText(rateText(m_rate));
}

} // namespace player

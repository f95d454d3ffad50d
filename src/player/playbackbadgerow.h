#pragma once

#include <QPointer>
#include <QWidget>

namespace ovui {
class Badge;
} // namespace ovui

namespace player {

class Player;

// Pills under an inline player naming what differs from normal in the playing
// stream: its audio delay, its subtitle delay and the playback rate. Follows
// the player's stream key and rate and the process-wide track delays; hidden
// pills leave the row at its fixed height. GUI thread.
class PlaybackBadgeRow : public QWidget {
    Q_OBJECT
public:
    explicit PlaybackBadgeRow(QWidget *parent = nullptr);

    // Meant to be called once; a null player is ignored.
    void setPlayer(player::Player *player);

    [[nodiscard]] static QString audioDelayText(int ms);    // "+200 ms", "-150 ms"
    [[nodiscard]] static QString subtitleDelayText(int ms); // "+1.5 s", "-2 s"
    [[nodiscard]] static QString rateText(float rate);      // "1.25×", "2.0×"

    [[nodiscard]] ovui::Badge *audioBadge() const { return m_audioBadge; }
    [[nodiscard]] ovui::Badge *subtitleBadge() const { return m_subtitleBadge; }
    [[nodiscard]] ovui::Badge *rateBadge() const { return m_rateBadge; }

private:
    void refresh();

    QPointer<Player> m_player;
    ovui::Badge *m_audioBadge = nullptr;
    ovui::Badge *m_subtitleBadge = nullptr;
    ovui::Badge *m_rateBadge = nullptr;
    float m_rate = 1.0f;
};

} // namespace player

#pragma once

#include "xtreamcodes/records.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace ovui {

class Badge;
class Text;

// The episode playing in the detail page's inline player: number badge,
// title and season badge, the meta line and up to four lines of plot. Hidden
// while it holds no episode. The page gives it the width it may use; without
// one the texts are kept whole and the height is left alone.
class DetailNowPlayingPanel : public QWidget {
    Q_OBJECT
public:
    explicit DetailNowPlayingPanel(QWidget *parent = nullptr);

    void setEpisode(const xtreamcodes::Episode &episode, const QString &seasonName);
    void clear();
    // Re-applies the held episode in the current language; nothing when empty.
    void retranslate();
    // Below 1: nothing.
    void setPanelWidth(int width);
    // 0 for a width below 1 or without a title.
    [[nodiscard]] int heightForPanelWidth(int width) const;

    [[nodiscard]] bool hasEpisode() const { return m_episode.has_value(); }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString seasonName() const { return m_seasonName; }
    [[nodiscard]] int seasonNumber() const { return m_seasonNumber; }
    [[nodiscard]] int panelWidth() const { return m_width; }
    [[nodiscard]] Badge *numberBadge() const { return m_numberBadge; }
    [[nodiscard]] Badge *seasonBadge() const { return m_seasonBadge; }
    [[nodiscard]] Text *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] Text *metaLabel() const { return m_metaLabel; }
    [[nodiscard]] Text *plotLabel() const { return m_plotLabel; }
    // The title's room at the current width.
    [[nodiscard]] int titleRoom() const;

private:
    void relayout();
    [[nodiscard]] QString plotText(int width) const;

    std::optional<xtreamcodes::Episode> m_episode;
    QString m_seasonName;
    int m_seasonNumber = 0;
    QString m_title;
    QString m_meta;
    QString m_plot;
    int m_width = 0;

    Badge *m_numberBadge = nullptr;
    Text *m_titleLabel = nullptr;
    Badge *m_seasonBadge = nullptr;
    Text *m_metaLabel = nullptr;
    Text *m_plotLabel = nullptr;
};

} // namespace ovui

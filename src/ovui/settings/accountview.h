#pragma once

#include "xtreamcodes/records.h"

#include <QWidget>

#include <array>

class QStackedWidget;

namespace guide {
class EpgManager;
}
namespace storage {
class PlaylistDb;
}

namespace ovui {

class TabBar;
class Text;

// The account tab of an open playlist: the per-playlist settings panels
// behind a tab bar. Panels are made the first time they are needed and kept
// for the view's life; the owner pushes the playlist in. GUI thread.
class AccountView : public QWidget {
    Q_OBJECT
public:
    enum class TabKind : int { GeneralInfo = 0, Epg, Playlist, Player, Connections, Categories, Customize };
    static constexpr int kKindCount = 7;

    explicit AccountView(QWidget *parent = nullptr);

    // "watch/resume_enabled" of the playlist; true when unset or without an identifier.
    [[nodiscard]] static bool isResumeEnabled(const QString &publicId);
    // A scrollable page around content, centred, 420 to maxWidth wide.
    [[nodiscard]] static QWidget *buildTabPage(QWidget *content, int maxWidth);

    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db);
    void setPlaylistContext(const QString &publicId, bool xtream, const xtreamcodes::GeneralInformation &info,
                            const QString &playlistUrl);
    void showFirstTab();

    [[nodiscard]] QString publicId() const { return m_publicId; }
    [[nodiscard]] bool isReady() const { return m_ready; }
    [[nodiscard]] TabBar *tabBar() const { return m_tabBar; }
    [[nodiscard]] QStackedWidget *pageStack() const { return m_stack; }
    [[nodiscard]] QWidget *waitPage() const { return m_waitPage; }
    [[nodiscard]] QList<TabKind> tabKinds() const { return m_tabKinds; }
    // The panel of a kind, null until it is first needed.
    [[nodiscard]] QWidget *panel(TabKind kind) const { return m_panels.at(std::size_t(kind)); }
    // The page of a tab for the current playlist; null until built.
    [[nodiscard]] QWidget *tabPage(int index) const { return m_pages.value(index); }

signals:
    void epgConfigChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuildTabs();
    void retranslate();
    QWidget *pageFor(TabKind kind);
    QWidget *createPanel(TabKind kind);
    void ensureTabBuilt(int index);
    void scheduleWarmUp();
    void warmUpNextTab();
    void onTabChanged(int index);
    void refreshPanel(TabKind kind);
    void scrollCurrentTabToTop();

    QString m_publicId;
    bool m_xtream = true;
    xtreamcodes::GeneralInformation m_info;
    QString m_playlistUrl;
    bool m_hasContext = false;

    guide::EpgManager *m_guide = nullptr;
    storage::PlaylistDb *m_db = nullptr;

    TabBar *m_tabBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_waitPage = nullptr;
    Text *m_waitText = nullptr;

    std::array<QWidget *, kKindCount> m_panels{};
    std::array<QWidget *, kKindCount> m_kindPages{};
    QList<TabKind> m_tabKinds;
    QList<QWidget *> m_pages;

    bool m_shownOnce = false;
    bool m_warmUpScheduled = false;
    bool m_ready = false;
};

} // namespace ovui

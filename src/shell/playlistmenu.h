#pragma once

#include "ovui/kit/popupmenubase.h"

class QPushButton;

namespace ovui {

// The "More options" popup of a playlist card. It knows nothing of the
// playlist: each row closes the menu, then emits its signal, so a receiver
// that opens a modal dialog does so with the menu already gone.
class PlaylistMenu : public PopupMenuBase {
    Q_OBJECT
public:
    explicit PlaylistMenu(QWidget *parent = nullptr);
    ~PlaylistMenu() override;

    [[nodiscard]] QPushButton *editItem() const { return m_edit; }
    [[nodiscard]] QPushButton *reloadCacheItem() const { return m_reloadCache; }
    [[nodiscard]] QPushButton *deleteCacheItem() const { return m_deleteCache; }
    [[nodiscard]] QPushButton *deleteSettingsItem() const { return m_deleteSettings; }
    [[nodiscard]] QPushButton *deleteItem() const { return m_delete; }

signals:
    void editTriggered();
    void reloadCacheTriggered();
    void deleteCacheTriggered();
    void deleteSettingsTriggered();
    void deleteTriggered();

private:
    void retranslate();

    QPushButton *m_edit = nullptr;
    QPushButton *m_reloadCache = nullptr;
    QPushButton *m_deleteCache = nullptr;
    QPushButton *m_deleteSettings = nullptr;
    QPushButton *m_delete = nullptr;
};

} // namespace ovui

/*
 * Builds the rows of a popup menu and turns a click on each into one of the menu's own signals.
 * The constructor makes the rows without text, then retranslate fills in the labels, at once and
 * again on each language change, so the words are kept in one place.
 */
#include "shell/playlistmenu.h"

#include "i18n/i18n.h"

namespace ovui {

PlaylistMenu::PlaylistMenu(QWidget *parent)
    : PopupMenuBase(QStringLiteral("PlaylistMenu"), 180, parent)
{
    // The signal comes in as a member pointer, so this one lambda can wire each row.
    const auto row = [this](const char *icon, MenuItemButton::Kind kind, void (PlaylistMenu::*signal)()) {
        MenuItemButton *item = addItem(QLatin1String(icon), QString(), kind);
        connect(item, &QPushButton::clicked, this, [this, signal] {
            close();
            emit(this->*signal)();
        });
        return item;
    };
    m_edit = row(":/icons/pencil.svg", MenuItemButton::Normal, &PlaylistMenu::editTriggered);
    m_reloadCache = row(":/icons/refresh-cw.svg", MenuItemButton::Normal, &PlaylistMenu::reloadCacheTriggered);
    m_deleteCache = row(":/icons/database-zap.svg", MenuItemButton::Normal, &PlaylistMenu::deleteCacheTriggered);
    m_deleteSettings =
        row(":/icons/settings.svg", MenuItemButton::Normal, &PlaylistMenu::deleteSettingsTriggered);
    addGap();
    addDivider();
    addGap();
    m_delete = row(":/icons/trash-2.svg", MenuItemButton::Danger, &PlaylistMenu::deleteTriggered);
    // Needs all five rows to exist, as it writes through their pointers unchecked.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

PlaylistMenu::~PlaylistMenu() = default;

void PlaylistMenu::retranslate()
{
    m_edit->setText(tr("Edit"));
    m_reloadCache->setText(tr("Reload cache"));
    m_deleteCache->setText(tr("Delete cache"));
    m_deleteSettings->setText(tr("Delete settings"));
    m_delete->setText(tr("Delete"));
}

} // namespace ovui

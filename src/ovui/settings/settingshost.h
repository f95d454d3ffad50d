#pragma once

class ApiClient;
class QWidget;

namespace ovui {

// The settings dialog's panes in sidebar order; the dialog's own Pane names the same numbers.
enum SettingsPane : int { GeneralPane = 0, AppearancePane = 1, CachePane = 2, PlaybackPane = 3, ParentalPane = 4 };

// What the settings dialog needs of the window that owns it: the account
// client for the parental mail and the window-size reset; and how a page
// sends the user to a pane of that dialog. The main window implements it;
// the dialog and the pages find it up their parent chain.
class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    // Null when the window has no client.
    [[nodiscard]] virtual ApiClient *settingsApiClient() const = 0;
    // Default size, centred, the saved geometry forgotten.
    virtual void resetWindowGeometry() = 0;
    // Runs the settings dialog on that pane (a SettingsPane); returns when it closes.
    virtual void openSettingsPane(int pane) = 0;
};

// The first SettingsHost among widget and its ancestors; null when none is.
[[nodiscard]] SettingsHost *findSettingsHost(const QWidget *widget);

} // namespace ovui

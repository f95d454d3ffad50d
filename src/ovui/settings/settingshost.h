#pragma once

class ApiClient;

namespace ovui {

// What the settings dialog needs of the window that owns it: the account
// client for the parental mail and the window-size reset. The main window
// implements it; the dialog finds it up its parent chain.
class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    // Null when the window has no client.
    [[nodiscard]] virtual ApiClient *settingsApiClient() const = 0;
    // Default size, centred, the saved geometry forgotten.
    virtual void resetWindowGeometry() = 0;
};

} // namespace ovui

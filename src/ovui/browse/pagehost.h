#pragma once

class QWidget;

namespace ovui {

// The window's page stack as the playlist page sees it when it is hidden:
// a hide while it is still the current page, or while the window is hidden to
// the tray, keeps what the page holds. The shell implements it.
class PageHost {
public:
    virtual ~PageHost();

    // Null when no page is current.
    [[nodiscard]] virtual QWidget *currentPage() const = 0;
    [[nodiscard]] virtual bool isHiddenToTray() const = 0;
};

} // namespace ovui

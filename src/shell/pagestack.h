#pragma once

#include "ovui/browse/pagehost.h"

#include <QList>
#include <QWidget>

// The main window's full-window pages: exactly one, the current page, is
// shown and covers the stack; every other page is hidden. Only the stack shows
// and hides its pages, so a page's hide event means it stopped being current
// (the playlist page releases its resources on that).
// Window property the main window sets while it hides to the tray.
inline constexpr char kTrayHideProperty[] = "ovui/trayHide";

class PageStack : public QWidget, public ovui::PageHost {
    Q_OBJECT
public:
    explicit PageStack(QWidget *parent = nullptr);

    // Appends and reparents the page; the first page becomes current. -1 for a
    // null page (nothing changes), else the page's index.
    int addPage(QWidget *page);
    // Null when no page is current.
    [[nodiscard]] QWidget *currentPage() const override;
    // The window's kTrayHideProperty: set while the window hides to the tray.
    [[nodiscard]] bool isHiddenToTray() const override;
    [[nodiscard]] int currentIndex() const { return m_currentIndex; }
    [[nodiscard]] int count() const { return int(m_pages.size()); }
    // Nothing for a page never added or the current page.
    void setCurrentPage(QWidget *page);

    [[nodiscard]] QSize sizeHint() const override;
    // Pages never force the window's minimum size.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    QList<QWidget *> m_pages;
    int m_currentIndex = -1;
};

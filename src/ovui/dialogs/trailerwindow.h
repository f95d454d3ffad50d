#pragma once

#include <QString>
#include <QWidget>

class QStackedWidget;

namespace webview {
class Page;
}

namespace ovui {

class Spinner;

// The trailer of a movie or series in a window of its own: a video-site id
// through a small in-memory page that embeds the site's player, any other
// address loaded directly. Without an embedded web view the address goes to
// the system browser (account::openInBrowser, which tests replace) and the
// window deletes itself unseen. GUI thread.
class TrailerWindow : public QWidget {
    Q_OBJECT
public:
    explicit TrailerWindow(QWidget *parent = nullptr);

    // Called once, right after construction: the window shows itself or deletes itself.
    void open(const QString &url, const QString &title);

private:
    void settle(bool success, const QString &videoId, const QString &target);
    void timeOut(const QString &videoId);
    void showView();

    webview::Page *m_page = nullptr;
    QStackedWidget *m_stack = nullptr;
    Spinner *m_spinner = nullptr;
    bool m_settled = false;
};

// The video id of a trailer address (a bare id, a short link, a watch, embed
// or shorts address); empty for any other address.
[[nodiscard]] QString videoIdFromUrl(const QString &url);
// The watch address for an id; without one the trimmed address, given https:// when it has no scheme.
[[nodiscard]] QString trailerBrowserUrl(const QString &url, const QString &videoId);
// The in-memory page that embeds the site's player for an id, which is
// percent-encoded so any text keeps the markup and the address whole.
[[nodiscard]] QString trailerEmbedPage(const QString &videoId);

} // namespace ovui

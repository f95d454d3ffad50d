#pragma once

#include <QString>
#include <QWidget>

namespace ovui {

// The trailer of a movie or series. This build has no embedded web view, so
// the window never shows: open() hands the trailer's address to the system
// browser (through account::openInBrowser, which tests replace) and the
// window deletes itself. GUI thread only.
class TrailerWindow : public QWidget {
    Q_OBJECT
public:
    explicit TrailerWindow(QWidget *parent = nullptr);

    // Called once, right after construction.
    void open(const QString &url, const QString &title);
};

// The video id of a trailer address (a bare id, a short link, a watch, embed
// or shorts address); empty for any other address.
[[nodiscard]] QString videoIdFromUrl(const QString &url);
// The watch address for an id; without one the trimmed address, given https:// when it has no scheme.
[[nodiscard]] QString trailerBrowserUrl(const QString &url, const QString &videoId);

} // namespace ovui

#pragma once

#include <QTextBrowser>

class QUrl;

namespace ovui {

// The release notes of an update: Markdown written by the account service,
// shown read-only. The notes are outside input: a link opens in the system
// browser only for http, https and mailto, and nothing the notes name
// (images, style sheets) is ever loaded, neither from files nor from the
// network. GUI thread.
class ReleaseNotesView : public QTextBrowser {
    Q_OBJECT
public:
    explicit ReleaseNotesView(QWidget *parent = nullptr);

    // Lays the notes out again in the current palette: the document's style
    // sheet, the Markdown, then line height, heading margins, weight and size
    // of every block. Costs one pass over the blocks.
    void render(const QString &markdown);

    [[nodiscard]] static bool isOpenableLink(const QUrl &url);

    // Answers every request with an empty resource.
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void openLink(const QUrl &url);
};

} // namespace ovui

/*
 * Shows Markdown in a text browser whose own link handling and resource loading are turned off.
 * render() sets the style sheet and the Markdown, then walks the finished document to add what
 * those two do not give: line height, heading sizes and margins, and the accent on links. A click
 * arrives through anchorClicked at openLink(), which passes a link on only when isOpenableLink()
 * accepts it. Colours are written into the document, so a change of palette needs another
 * render().
 */
#include "ovui/dialogs/private/releasenotesview.h"

#include "account/browseropener.h"
#include "logger/logger.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace ovui {

namespace {

// Pixel sizes of the heading levels 1 to 6.
constexpr int kHeadingPx[] = {24, 20, 18, 16, 14, 13};
constexpr int kLineHeightPercent = 140;

QString documentStyleSheet()
{
    const theme::Palette &p = theme::palette();
    return QStringLiteral("h1, h2, h3, h4, h5, h6 { color: %1; }"
                          "p, li, td, th { color: %2; }"
                          "a { color: %3; text-decoration: none; }"
                          "code, pre { font-family: 'Cascadia Mono','Consolas',monospace;"
                          "            background-color: %4; color: %1; }"
                          "blockquote { color: %2; }"
                          "hr { background-color: %5; }")
        .arg(p.textPrimary, p.textMuted, theme::accent().base, p.surfaceHover, p.divider);
}

} // namespace

ReleaseNotesView::ReleaseNotesView(QWidget *parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("UpdateNotesView"));
    // Links are checked here rather than handed to the desktop as they come.
    setOpenLinks(false);
    // With both switches off a click only emits anchorClicked, which openLink() answers.
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setMinimumHeight(200);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(typography::regular13());
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QTextBrowser {  background: transparent;  color: %1;  border: none;  padding: 0px;}")
                   .arg(theme::palette().textPrimary)
               + theme::subtleScrollBarStyleSheet();
    });
    connect(this, &QTextBrowser::anchorClicked, this, &ReleaseNotesView::openLink);
}

bool ReleaseNotesView::isOpenableLink(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void ReleaseNotesView::openLink(const QUrl &url)
{
    if (!isOpenableLink(url)) {
        // Only the scheme of a refused link is logged, not the rest of its address.
        qCWarning(logger::lcUpdate()).noquote()
            << QStringLiteral("notes link refused scheme=\"%1\"").arg(url.scheme());
        return;
    }
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("notes link opening url=\"%1\"").arg(logger::redactUrl(url));
    (void)account::openInBrowser(url);
}

QVariant ReleaseNotesView::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(type)
    Q_UNUSED(name)
    // Not a null variant: on a null answer the document would read the file itself.
    return QVariant(QByteArray());
}

void ReleaseNotesView::render(const QString &markdown)
{
    QTextDocument *doc = document();
    // The default style sheet reaches only content inserted after it is set, so it goes before the
    // Markdown.
    doc->setDefaultStyleSheet(documentStyleSheet());
    setMarkdown(markdown);

    const double dpi = logicalDpiY();
    // Converts the pixel sizes to points: at 96 dpi a level 1 heading gets 24 * 72 / 96 = 18 pt. A
    // reported dpi below 1 counts as 96, which also keeps the division away from zero.
    const double scale = dpi < 1 ? 96.0 : dpi;
    QTextCharFormat linkFormat;
    linkFormat.setForeground(theme::parseColor(theme::accent().base));
    linkFormat.setFontUnderline(false);
    QTextCursor cursor(doc);
    // One edit block: the document lays itself out once, not once per block.
    cursor.beginEditBlock();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        // A block's length includes its separator, so one less selects just the text; an empty
        // block has length 1 and gives an empty selection.
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        QTextBlockFormat format;
        format.setLineHeight(kLineHeightPercent, QTextBlockFormat::ProportionalHeight);
        const int level = block.blockFormat().headingLevel();
        // Ordinary paragraphs have heading level 0 and get the line height alone.
        if (level >= 1 && level <= 6) {
            format.setTopMargin(level <= 2 ? 12 : 8);
            format.setBottomMargin(4);
            QTextCharFormat heading;
            heading.setFontWeight(600);
            heading.setFontPointSize(kHeadingPx[level - 1] * 72.0 / scale);
            cursor.mergeCharFormat(heading);
        }
        // Merged rather than set, so that the properties the Markdown gave the block, such as its
        // heading level, survive.
        cursor.mergeBlockFormat(format);
        // Markdown links take the application palette's link colour, never the
        // style sheet's (plain blue, unreadable on a dark theme): the accent here too.
        QList<QPair<int, int>> links; // collected first: a merge may split fragments
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor())
                links.append({fragment.position(), fragment.position() + fragment.length()});
        }
        for (const auto &[from, to] : std::as_const(links)) {
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(linkFormat);
        }
    }
    cursor.endEditBlock();
}

} // namespace ovui

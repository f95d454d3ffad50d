// The summary pane of the playlist page: what a foreground synchronisation found.
#include "ovui/browse/playlistdetailpage.h"

#include "logger/logger.h"
#include "ovui/browse/private/paneparts.h"
#include "ovui/browse/syncchangesdialog.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/text.h"
#include "ovui/kit/windowchrome.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "i18n/humantext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace ovui {

namespace {

// Joins one, two or more phrases: "A", "A and B", "A, B, and C". The list must not be empty,
// because the last case reads parts.last(); describeChanges checks for that before calling.
QString joinParts(const QStringList &parts)
{
    if (parts.size() == 1)
        return parts.first();
    if (parts.size() == 2)
        return parts.at(0) + PlaylistDetailPage::tr(" and ") + parts.at(1);
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + PlaylistDetailPage::tr(", and ")
        + parts.last();
}

// One message per kind with the count, so each language picks the noun's form for it.
enum class Noun { Channel, Movie, Series, Category };

// The count passed to tr() only chooses the plural form, while the visible figure is the
// ready-made text in number. That lets the caller decide on digit grouping or markup.
QString countOf(Noun noun, qsizetype n, const QString &number)
{
    // tr() takes an int, so larger values are capped rather than wrapped to a negative. A count of
    // 3000000000 picks the form for 2147483647, yet number still shows the real figure.
    const int count = int(std::min<qsizetype>(n, std::numeric_limits<int>::max()));
    switch (noun) {
    case Noun::Channel:
        return PlaylistDetailPage::tr("%1 channel(s)", nullptr, count).arg(number);
    case Noun::Movie:
        return PlaylistDetailPage::tr("%1 movie(s)", nullptr, count).arg(number);
    case Noun::Series:
        return PlaylistDetailPage::tr("%1 series", nullptr, count).arg(number);
    case Noun::Category:
        return PlaylistDetailPage::tr("%1 category(ies)", nullptr, count).arg(number);
    }
    return number;
}

QString totalOf(Noun noun, qsizetype n) { return countOf(noun, n, human::formatCount(n)); }

// The verb is in the counted message too: in Russian or French it agrees
// with the noun's form for the number.
QString changeOf(Noun noun, bool added, qsizetype n, const QString &number)
{
    const int count = int(std::min<qsizetype>(n, std::numeric_limits<int>::max()));
    switch (noun) {
    case Noun::Channel:
        return added ? PlaylistDetailPage::tr("%1 channel(s) added", nullptr, count).arg(number)
                     : PlaylistDetailPage::tr("%1 channel(s) removed", nullptr, count).arg(number);
    case Noun::Movie:
        return added ? PlaylistDetailPage::tr("%1 movie(s) added", nullptr, count).arg(number)
                     : PlaylistDetailPage::tr("%1 movie(s) removed", nullptr, count).arg(number);
    case Noun::Series:
        return added ? PlaylistDetailPage::tr("%1 series added", nullptr, count).arg(number)
                     : PlaylistDetailPage::tr("%1 series removed", nullptr, count).arg(number);
    case Noun::Category: // a sync reports no category changes
        break;
    }
    return number;
}

} // namespace

// Creates the pane once, with its changing parts empty or hidden. showSummary later fills m_rows,
// the elapsed time, the sentence and the note, and decides which of the sentence, link and note
// appear.
QWidget *PlaylistDetailPage::buildSummaryPane()
{
    auto *pane = new QWidget(m_stack);
    pane->setObjectName(QStringLiteral("PlaylistSummaryPane"));
    QVBoxLayout *col = paneparts::centredColumn(pane, 300, 440); // large totals and two badges need more
    QWidget *column = col->parentWidget();
    col->addWidget(paneparts::tintedIconLabel(column, QStringLiteral(":/icons/circle-check.svg"), 48, 48,
                               &theme::Palette::successText),
                   0, Qt::AlignHCenter);
    col->addSpacing(12);
    m_summaryTitle = new Text(QString(), Text::HeadlineSmall, column);
    m_summaryTitle->setAlignment(Qt::AlignCenter);
    col->addWidget(m_summaryTitle);
    col->addSpacing(4);
    m_elapsed = new Text(QString(), Text::BodyLarge, Text::Muted, column);
    m_elapsed->setAlignment(Qt::AlignCenter);
    col->addWidget(m_elapsed);
    col->addSpacing(20);
    col->addWidget(new Divider(column));
    col->addSpacing(20);
    // Kept as a separate layout so that showSummary can empty and refill the rows without touching
    // the widgets above and below them.
    m_rows = new QVBoxLayout;
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(16);
    col->addLayout(m_rows);
    col->addSpacing(20);
    m_sentence = new QLabel(column);
    m_sentence->setObjectName(QStringLiteral("PlaylistSummarySentence"));
    m_sentence->setAlignment(Qt::AlignCenter);
    m_sentence->setWordWrap(true);
    m_sentence->setTextFormat(Qt::RichText); // built from counts and translated words only
    m_sentence->setFont(typography::regular15());
    theme::bindStyleSheet(m_sentence, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(theme::palette().textMuted);
    });
    // Starts hidden, as do the link and the note below, because whether they apply depends on the
    // result of a sync.
    m_sentence->hide();
    col->addWidget(m_sentence);
    col->addSpacing(12);
    m_viewDetails = new Link(QString(), Link::Regular, column);
    m_viewDetails->setObjectName(QStringLiteral("PlaylistSummaryDetails"));
    m_viewDetails->hide();
    connect(m_viewDetails, &QPushButton::clicked, this, &PlaylistDetailPage::onViewDetailsClicked);
    col->addWidget(m_viewDetails, 0, Qt::AlignHCenter);
    m_note = new Text(QString(), Text::BodySmall, Text::Muted, column);
    m_note->setObjectName(QStringLiteral("PlaylistSummaryNote"));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    m_note->hide();
    col->addWidget(m_note);
    col->addSpacing(16);
    m_continue = new Button(QString(), Button::Solid, Button::Medium, column);
    m_continue->setObjectName(QStringLiteral("PlaylistSummaryContinue"));
    m_continue->setMinimumWidth(180);
    connect(m_continue, &QPushButton::clicked, this, &PlaylistDetailPage::onReadyToBrowse);
    col->addWidget(m_continue, 0, Qt::AlignHCenter);
    col->addSpacing(12);
    return pane;
}

// Builds one line: icon, title, then badges and total pushed to the right by the stretch. A badge
// exists only for a non-empty side, so an empty diff gives a row with the total alone. Adding the
// row to m_rows then moves it under the widget that owns that layout.
QWidget *PlaylistDetailPage::buildSummaryRow(const QString &iconPath, const QString &title, const QString &totalText,
                                             const storage::SyncTypeDiff &diff)
{
    auto *row = new QWidget(m_summaryPane);
    row->setObjectName(QStringLiteral("PlaylistSummaryRow"));
    row->setMinimumHeight(28);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    h->addWidget(paneparts::tintedIconLabel(row, iconPath, 26, 20, &theme::Palette::textMuted));
    h->addSpacing(4);
    auto *name = new Text(title, Text::BodyStrong, row);
    name->setObjectName(QStringLiteral("PlaylistSummaryRowTitle"));
    h->addWidget(name, 0, Qt::AlignVCenter);
    h->addStretch();
    if (!diff.added.isEmpty()) {
        auto *badge = new Badge(human::formatCount(diff.added.size()), Badge::Success, row);
        badge->setObjectName(QStringLiteral("PlaylistSummaryAdded"));
        badge->setIcon(QStringLiteral(":/icons/plus.svg"));
        h->addWidget(badge, 0, Qt::AlignVCenter);
        h->addSpacing(4);
    }
    if (!diff.removed.isEmpty()) {
        auto *badge = new Badge(human::formatCount(diff.removed.size()), Badge::Danger, row);
        badge->setObjectName(QStringLiteral("PlaylistSummaryRemoved"));
        badge->setIcon(QStringLiteral(":/icons/minus.svg"));
        h->addWidget(badge, 0, Qt::AlignVCenter);
        h->addSpacing(4);
    }
    auto *totalLabel = new QLabel(totalText, row);
    totalLabel->setObjectName(QStringLiteral("PlaylistSummaryTotal"));
    totalLabel->setTextFormat(Qt::PlainText);
    totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalLabel->setFont(typography::semibold13Tabular());
    totalLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred); // a total is never cut
    theme::bindStyleSheet(totalLabel, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(theme::palette().textPrimary);
    });
    h->addWidget(totalLabel, 0, Qt::AlignVCenter);
    return row;
}

// Fills the pane from one sync result and then switches the page to it. The row totals come from
// after; before only tells whether the playlist had content already. An Xtream playlist that did
// gets the sentence and perhaps the link, while the other cases get at most a note about skipped
// entries.
void PlaylistDetailPage::showSummary(const storage::PlaylistDb::ContentCountsByType &before,
                                     const storage::PlaylistDb::ContentCountsByType &after,
                                     const storage::SyncContentDiff &diff, qint64 elapsedMs, bool isXtream)
{
    // Kept because onViewDetailsClicked needs the diff and the playlist kind after this call has
    // returned.
    m_summary = {before, after, diff, elapsedMs, isXtream, true};
    // Rows from an earlier summary would otherwise stay above the new ones, as every call appends
    // its own.
    platform::clearLayout(m_rows);
    if (isXtream) {
        m_rows->addWidget(buildSummaryRow(QStringLiteral(":/icons/tv.svg"), tr("Live TV"), totalOf(Noun::Channel, after.live),
                                          diff.live));
        m_rows->addWidget(buildSummaryRow(QStringLiteral(":/icons/film.svg"), tr("Movies"),
                                          totalOf(Noun::Movie, after.movies), diff.movies));
        m_rows->addWidget(buildSummaryRow(QStringLiteral(":/icons/monitor-play.svg"), tr("Series"),
                                          totalOf(Noun::Series, after.series), diff.series));
    } else {
        // M3U rows are given an empty diff, so they show totals without badges even if the sync
        // recorded channel changes.
        m_rows->addWidget(buildSummaryRow(QStringLiteral(":/icons/folders.svg"), tr("Categories"),
                                          totalOf(Noun::Category, after.liveCategories), {}));
        m_rows->addWidget(buildSummaryRow(QStringLiteral(":/icons/tv.svg"), tr("Channels"),
                                          totalOf(Noun::Channel, after.m3uChannels), {}));
    }
    // Milliseconds become seconds with one decimal: 12345 gives "12.3s".
    m_elapsed->setText(QStringLiteral("%1s").arg(double(elapsedMs) / 1000.0, 0, 'f', 1));
    // With nothing stored before, everything would count as added, so the comparison with the last
    // update is left out. The badges in the rows do not depend on this flag.
    const bool firstLoad = before.live == 0 && before.movies == 0 && before.series == 0;
    if (isXtream && !firstLoad) {
        m_sentence->setText(describeChanges(diff));
        // The text is composed even for an unchanged playlist, and the label is then simply
        // hidden.
        m_sentence->setVisible(diff.hasChanges());
        m_viewDetails->setVisible(diff.isListable());
        // Changes that cannot be listed keep their sentence with the counts, but the link gives
        // way to a note with the total. The note label is shared with the skipped-entries message
        // in the other branch, so each branch sets both its text and its visibility.
        const bool tooMany = diff.hasChanges() && !diff.isListable();
        m_note->setText(tooMany ? tr("Too many changes to list individually (%1 total).").arg(human::formatCount(diff.totalChanges()))
                                : QString());
        m_note->setVisible(tooMany);
    } else {
        m_sentence->hide();
        m_viewDetails->hide();
        // The parser's warnings are in the log; here only how many were lost.
        const int skipped = diff.skippedEntries;
        m_note->setText(tr("%1 entries without an address were skipped.", nullptr, skipped).arg(human::formatCount(skipped)));
        m_note->setVisible(skipped > 0);
    }
    // Comes last, so the pane is complete by the time the page changes state.
    setState(PageState::Summary);
}

// Returns rich text with coloured, bold counts. All additions come before all removals, each in
// the order of kinds. With 3 channels and 1 series added and 2 movies removed, the parts are
// channels added, series added, movies removed, joined with commas and a final "and".
QString PlaylistDetailPage::describeChanges(const storage::SyncContentDiff &diff)
{
    struct Kind {
        const storage::SyncTypeDiff *diff;
        Noun noun;
    };
    const Kind kinds[] = {
        {&diff.live, Noun::Channel},
        {&diff.movies, Noun::Movie},
        {&diff.series, Noun::Series},
    };
    const theme::Palette &p = theme::palette();
    // Puts the figure in its span first and hands it over as the number, so the translation can
    // place it anywhere in the phrase. The colour is written into the text as it is now and stays
    // until the sentence is composed again.
    const auto part = [](const QString &colour, qsizetype n, Noun noun, bool added) {
        return changeOf(noun, added, n,
                        QStringLiteral("<span style='color:%1;'><b>%2</b></span>").arg(colour, human::formatCount(n)));
    };
    QStringList parts;
    for (const Kind &k : kinds) {
        if (const qsizetype n = k.diff->added.size(); n >= 1)
            parts << part(p.successText, n, k.noun, true);
    }
    for (const Kind &k : kinds) {
        if (const qsizetype m = k.diff->removed.size(); m >= 1)
            parts << part(p.dangerText, m, k.noun, false);
    }
    // joinParts cannot take an empty list, and showSummary does call this for a diff without
    // changes, so that case gets an empty string.
    return tr("Since the last update, %1.").arg(parts.isEmpty() ? QString() : joinParts(parts));
}

// Repeats the conditions under which showSummary offers the link, so a click in any other state
// opens nothing.
void PlaylistDetailPage::onViewDetailsClicked()
{
    if (!m_summary.isXtream || !m_summary.diff.isListable())
        return;
    qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("sync changes dialog opening");
    // The host may take the layer with it; never touch it after exec then.
    QPointer<SyncChangesDialog> dialog = new SyncChangesDialog(this);
    // The tabs have to exist before exec, which blocks here in its own event loop until the dialog
    // closes.
    dialog->setChanges(m_summary.diff, m_summary.isXtream);
    dialog->exec();
    // If the dialog is already gone, the QPointer yields null and the delete does nothing.
    delete dialog.data();
}

} // namespace ovui

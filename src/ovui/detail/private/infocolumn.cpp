/*
 * Builds the cover-and-texts head of a detail panel and fits its plot and genre to the panel's
 * width. buildInfoColumn creates the widgets once and returns plain pointers; the Qt parents own
 * them, so the pointers are good only while the panel lives. The remaining functions work on
 * widgets passed in by the caller. A badge or text shows up only when its row and the details
 * block around it are shown as well. The fitting functions keep no state, so they need another
 * call whenever the width or the text changes.
 */
#include "ovui/detail/private/infocolumn.h"

#include "ovui/detail/private/plainline.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
#include "ovui/kit/text.h"
#include "theme/pixmaps.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace ovui::detail {

namespace {

QWidget *namedBlock(const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return w;
}

// Starts hidden, since it has an icon but no text yet.
Badge *metaBadge(const QString &icon, QWidget *parent)
{
    auto *b = new Badge(QString(), Badge::Neutral, parent);
    b->setIcon(icon);
    b->setFont(typography::semibold12());
    b->hide();
    return b;
}

} // namespace

// Call it once for a panel without a layout: Qt does not install a second one.
InfoColumn buildInfoColumn(QWidget *panel, const QString &prefix, int coverWidth, int coverHeight)
{
    InfoColumn c;
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->setAlignment(Qt::AlignTop);

    // The cover label is placed by geometry inside a fixed-size holder, not by a layout, so a
    // pixmap of another size cannot push the texts aside.
    auto *coverHolder = new QWidget(panel);
    coverHolder->setObjectName(prefix + QStringLiteral("Cover"));
    coverHolder->setFixedSize(coverWidth, coverHeight);
    // Mouse events over the cover go to the panel beneath.
    coverHolder->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.cover = new QLabel(coverHolder);
    c.cover->setGeometry(0, 0, coverWidth, coverHeight);
    c.cover->setAlignment(Qt::AlignCenter);
    c.cover->setAttribute(Qt::WA_TranslucentBackground);
    theme::bindStyleSheet(c.cover, [] { return QStringLiteral("QLabel { background: transparent; }"); });
    row->addWidget(coverHolder, 0, Qt::AlignTop);

    auto *info = new QWidget(panel);
    info->setObjectName(prefix + QStringLiteral("Info"));
    info->setAttribute(Qt::WA_TranslucentBackground);
    info->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *column = new QVBoxLayout(info);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    row->addWidget(info, 1, Qt::AlignTop);

    QWidget *titleRow = namedBlock(prefix + QStringLiteral("TitleRow"), info);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(8);
    titleLayout->setAlignment(Qt::AlignTop);
    c.title = new Text(QString(), Text::Title, titleRow);
    c.title->setTextFormat(Qt::PlainText);
    c.title->setWordWrap(true);
    // Lets the layout give the title more height as the panel narrows and the text wraps onto more
    // lines.
    QSizePolicy titlePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    titlePolicy.setHeightForWidth(true);
    c.title->setSizePolicy(titlePolicy);
    c.title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titleLayout->addWidget(c.title, 1);
    c.favorite = new FavoriteButton(titleRow);
    c.favorite->setIconOnly(true, 32, 18);
    c.favorite->hide();
    titleLayout->addWidget(c.favorite, 0, Qt::AlignTop);
    column->addWidget(titleRow);

    c.details = namedBlock(prefix + QStringLiteral("Details"), info);
    auto *details = new QVBoxLayout(c.details);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(12);
    column->addWidget(c.details);

    c.metaRow = namedBlock(prefix + QStringLiteral("MetaPrimary"), c.details);
    c.metaLayout = new QHBoxLayout(c.metaRow);
    c.metaLayout->setContentsMargins(0, 0, 0, 0);
    c.metaLayout->setSpacing(8);
    c.metaLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c.rating = new RatingBadge(c.metaRow);
    c.rating->setFont(typography::semibold12());
    c.rating->hide();
    c.year = metaBadge(QStringLiteral(":/icons/calendar.svg"), c.metaRow);
    c.runtime = metaBadge(QStringLiteral(":/icons/clock.svg"), c.metaRow);
    c.metaLayout->addWidget(c.rating);
    c.metaLayout->addWidget(c.year);
    c.metaLayout->addWidget(c.runtime);
    // Takes the spare width so the badges stay packed at the left; a further badge belongs before
    // it.
    c.metaLayout->addStretch();
    details->addWidget(c.metaRow);

    c.genreRow = new QWidget(c.details);
    c.genreRow->setObjectName(prefix + QStringLiteral("Genre"));
    auto *genre = new QHBoxLayout(c.genreRow);
    genre->setContentsMargins(0, 0, 0, 0);
    genre->setSpacing(0);
    genre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c.genre = metaBadge(QStringLiteral(":/icons/film.svg"), c.genreRow);
    // Elided to the panel's width: its whole text must not hold the panel wide.
    c.genre->setMinimumWidth(1);
    genre->addWidget(c.genre);
    genre->addStretch();
    details->addWidget(c.genreRow);

    c.plot = new Text(QString(), Text::BodyLarge, c.details);
    c.plot->setObjectName(prefix + QStringLiteral("Plot"));
    // layoutPlotText puts the line breaks in itself and fixes the height to match. Wrapping by the
    // label as well could add lines that this height cuts off.
    c.plot->setWordWrap(false);
    c.plot->setTextFormat(Qt::PlainText);
    c.plot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    c.plot->setMinimumWidth(1); // broken into lines of the panel's width
    details->addWidget(c.plot);

    c.credits = namedBlock(prefix + QStringLiteral("Credits"), c.details);
    auto *credits = new QVBoxLayout(c.credits);
    credits->setContentsMargins(0, 0, 0, 0);
    credits->setSpacing(12);
    c.director = new Text(QString(), Text::Body, Text::Muted, c.credits);
    c.cast = new Text(QString(), Text::Body, Text::Muted, c.credits);
    for (Text *t : {c.director, c.cast}) {
        t->setTextFormat(Qt::PlainText);
        t->setWordWrap(true);
        t->hide();
        credits->addWidget(t);
    }
    details->addWidget(c.credits);

    // The cast gives the list a single element type, without which the loop would not compile.
    for (QWidget *w : {c.metaRow, c.genreRow, static_cast<QWidget *>(c.plot), c.credits, c.details})
        w->hide();
    return c;
}

void elideGenreBadge(Badge *badge, const QString &genre, int panelWidth)
{
    // Tests the badge's own hidden flag, not whether it is on screen. The caller therefore shows
    // the badge first, but the panel around it may still be hidden.
    if (!badge || genre.isEmpty() || badge->isHidden())
        return;
    // A panel of 500 px leaves 290 for the text; from 173 to 210 the room is held at 0 instead of
    // going negative.
    if (panelWidth >= 173)
        badge->setText(QFontMetrics(badge->font()).elidedText(genre, Qt::ElideRight, std::max(0, panelWidth - 210)));
    else
        badge->setText(genre);
    badge->setToolTip(plainToolTip(genre));
}

// Rating, year and runtime keep their old texts while hidden, so set them again before showing.
// The pointers are used unchecked and must not be null.
void clearMetaBadges(RatingBadge *rating, Badge *year, Badge *runtime, Badge *genre, QWidget *metaRow,
                     QWidget *genreRow)
{
    rating->hide();
    year->hide();
    runtime->hide();
    genre->setText(QString());
    genre->setToolTip(QString());
    genre->hide();
    metaRow->hide();
    genreRow->hide();
}

int layoutPlotText(Text *label, const QString &plot, int panelWidth)
{
    // With the row spacing of 16 this allows for a cover 148 px wide, so it has to change together
    // with the cover width given to buildInfoColumn.
    constexpr int kCoverColumn = 164; // cover and spacing
    if (plot.isEmpty()) {
        label->clear();
        return 0;
    }
    // At 164 px or less no room is left beside the cover: the text goes in unbroken and the
    // label's height stays as it was.
    if (panelWidth < kCoverColumn + 1) {
        label->setText(plot);
        return 0;
    }
    const QFont font = label->font();
    // The largest int as line limit means no line is dropped, only breaks are added.
    const QString lines = gfx::elideLines(plot, font, panelWidth - kCoverColumn, std::numeric_limits<int>::max());
    label->setText(lines);
    const QFontMetrics metrics(font);
    // Line spacing counts between lines and the plain font height for the last: three lines with a
    // spacing of 20 and a height of 18 give 2 * 20 + 18 = 58.
    const int height = int(lines.count(QLatin1Char('\n'))) * metrics.lineSpacing() + metrics.height();
    label->setFixedHeight(height);
    return height;
}

} // namespace ovui::detail

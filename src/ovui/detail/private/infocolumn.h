#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace ovui {
class Badge;
class FavoriteButton;
class RatingBadge;
class Text;
} // namespace ovui

// The head both detail columns share: a cover beside the title, a row of meta
// badges, the genre, the plot and the credits.
namespace ovui::detail {

struct InfoColumn {
    QLabel *cover = nullptr;
    Text *title = nullptr;
    FavoriteButton *favorite = nullptr; // hidden: the page's action row holds the favourite
    QWidget *details = nullptr;
    QWidget *metaRow = nullptr;
    QHBoxLayout *metaLayout = nullptr; // rating, year, runtime, then a stretch
    RatingBadge *rating = nullptr;
    Badge *year = nullptr;
    Badge *runtime = nullptr;
    QWidget *genreRow = nullptr;
    Badge *genre = nullptr;
    Text *plot = nullptr;
    QWidget *credits = nullptr;
    Text *director = nullptr;
    Text *cast = nullptr;
};

// Lays the head out on the panel (which gets its layout here). Blocks are
// named prefix + "Cover", "Info", "TitleRow", "Details", "MetaPrimary",
// "Genre", "Plot", "Credits"; all but the title row start hidden. Texts are
// plain text.
[[nodiscard]] InfoColumn buildInfoColumn(QWidget *panel, const QString &prefix, int coverWidth, int coverHeight);

// The genre on its badge: from a panel width of 173 px elided to width − 210
// (at least 0), below that whole; the tool tip is always the whole genre.
// Nothing for an empty genre or a hidden badge.
void elideGenreBadge(Badge *badge, const QString &genre, int panelWidth);

// Hides every meta badge and both of their rows and forgets the genre text.
void clearMetaBadges(RatingBadge *rating, Badge *year, Badge *runtime, Badge *genre, QWidget *metaRow,
                     QWidget *genreRow);

// The whole plot beside the cover column: wrapped to the panel width − 164 and
// held at the height of its lines (returned; 0 when it is not wrapped).
int layoutPlotText(Text *label, const QString &plot, int panelWidth);

} // namespace ovui::detail

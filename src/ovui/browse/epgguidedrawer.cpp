/*
 * Builds and runs a side panel that lists one channel's programmes day by day and lets past ones
 * be picked for replay. Opening stores the channel and a copy of the zone, shows a spinner, then
 * reads the whole span once to build the day strip and reads again for the day on show. List rows
 * reach the screen through the model, whose roles the delegate paints; each swap of rows or empty
 * text passes through one crossfade that holds a single pending change. Delayed work compares a
 * generation counter, which opening and closing advance, so timers left from an earlier opening do
 * nothing. Clicks on the painted play button are found by geometry in the event filter, since the
 * button is no widget.
 */
#include "ovui/browse/epgguidedrawer.h"

#include "guide/timeconv.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/hcarousel.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/listcolumn.h"
#include "ovui/kit/readingside.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "storage/playlistdb.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ovui {

namespace {

constexpr qint64 kWeekSecs = 604800;
constexpr qint64 kDaySecs = 86400;
constexpr int kSpinnerMs = 300;
constexpr int kFadeOutMs = 150;
constexpr int kFadeInMs = 180;

// The card inside a row: 8 px free at each side and 10 px below, which makes the gap between
// cards. A 90 px row gives an 80 px card. Painting and hit testing both start from it, so a change
// here moves them together.
QRect cardRect(const QRect &row)
{
    return row.adjusted(8, 0, -8, -10);
}

// Words for the log, kept apart from the translated text so that log lines read the same in every
// language. The switch has no default, so a compiler that checks enum switches can point out a
// reason added without a word.
const char *loggedWord(EpgGuideDrawer::GuideEmpty reason)
{
    switch (reason) {
    case EpgGuideDrawer::GuideEmpty::NoEpgId:
        return "no_epg_id";
    case EpgGuideDrawer::GuideEmpty::NotReady:
        return "not_ready";
    case EpgGuideDrawer::GuideEmpty::NoDayProgrammes:
        return "no_day_programmes";
    case EpgGuideDrawer::GuideEmpty::None:
        break;
    }
    return "none";
}

// Translated on each call, so asking again after a language change gives the new wording; None
// gives an empty string.
QString shownText(EpgGuideDrawer::GuideEmpty reason)
{
    switch (reason) {
    case EpgGuideDrawer::GuideEmpty::NoEpgId:
        return QCoreApplication::translate("ovui::EpgGuideDrawer",
                                           "This channel has no EPG identifier, so no programme data is available.");
    case EpgGuideDrawer::GuideEmpty::NotReady:
        return QCoreApplication::translate("ovui::EpgGuideDrawer",
                                           "Programme guide isn't available yet. Try again in a moment.");
    case EpgGuideDrawer::GuideEmpty::NoDayProgrammes:
        return QCoreApplication::translate("ovui::EpgGuideDrawer", "No programmes for this day.");
    case EpgGuideDrawer::GuideEmpty::None:
        break;
    }
    return {};
}

// The start counts, the stop does not: 1000 to 1600 airs at 1000 but no longer at 1600, so
// back-to-back programmes never overlap. Without a stop a programme airs from its start onwards,
// so more than one row can be on air at once.
bool airsAt(const storage::EpgProgrammeRow &p, qint64 now)
{
    return p.startUtc <= now && (!p.stopUtc || now < *p.stopUtc);
}

// How far back the panel's timeshift addresses reach for the channel: its
// archive days, one day when the panel gives no count; none without archive.
qint64 archiveWindowSecs(const storage::ContentRow &channel)
{
    if (!channel.hasArchive)
        return 0;
    // Widened before the multiplication, so the product is formed in 64 bits; 7 days give 604800
    // seconds.
    return channel.archiveDays > 0 ? qint64(channel.archiveDays) * kDaySecs : kDaySecs;
}

} // namespace

// ---- model -----------------------------------------------------------------

int EpgProgrammeModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_programmes.size());
}

QVariant EpgProgrammeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_programmes.size())
        return {};
    const storage::EpgProgrammeRow &p = m_programmes.at(index.row());
    switch (role) {
    case StartRole:
        return qlonglong(p.startUtc);
    case StopRole:
        // The invalid variant is what tells the delegate to leave out the stop time; a 0 would be
        // painted as a time.
        return p.stopUtc ? QVariant(qlonglong(*p.stopUtc)) : QVariant();
    case TitleRole:
        return p.title;
    case DescriptionRole:
        return p.description.value_or(QString());
    case IsNowRole:
        return airsAt(p, m_nowUtc);
    case CatchupRole:
        // Judged by the start alone, both ends included. With now at 1000000 and a window of
        // 86400, starts from 913600 to 1000000 qualify, so a programme still running can be played
        // from its beginning and a coming one cannot. The time is the one stored with the rows and
        // does not move on until they are set again.
        return m_hasArchive && m_nowUtc - m_catchupWindowSecs <= p.startUtc && p.startUtc <= m_nowUtc;
    case ReplayedRole:
        // 0 stands for nothing replayed, hence the check before the comparison.
        return m_replayedStart > 0 && p.startUtc == m_replayedStart;
    default:
        return {};
    }
}

// The time and zone change inside the reset along with the rows, because the on-air and catch-up
// roles and the painted times depend on them; a view never sees new rows with an old clock.
void EpgProgrammeModel::setProgrammes(const QList<storage::EpgProgrammeRow> &programmes, qint64 nowUtc,
                                      const guide::GuideZone &zone)
{
    beginResetModel();
    m_programmes = programmes;
    m_nowUtc = nowUtc;
    m_zone = zone;
    endResetModel();
}

// Drops the rows only; the time, zone, archive window and replayed start stay for the next rows.
// An empty list returns early and spares the view a reset.
void EpgProgrammeModel::clear()
{
    if (m_programmes.isEmpty())
        return;
    beginResetModel();
    m_programmes.clear();
    endResetModel();
}

void EpgProgrammeModel::setCatchupWindow(bool hasArchive, qint64 windowSecs)
{
    if (hasArchive == m_hasArchive && windowSecs == m_catchupWindowSecs)
        return;
    m_hasArchive = hasArchive;
    m_catchupWindowSecs = windowSecs;
    // An empty list has no first or last index to announce; rows set later read the new values
    // anyway.
    if (!m_programmes.isEmpty())
        emit dataChanged(index(0), index(int(m_programmes.size()) - 1), {CatchupRole});
}

void EpgProgrammeModel::setReplayedStart(qint64 startUtc)
{
    if (startUtc == m_replayedStart)
        return;
    m_replayedStart = startUtc;
    if (!m_programmes.isEmpty())
        emit dataChanged(index(0), index(int(m_programmes.size()) - 1), {ReplayedRole});
}

// ---- delegate --------------------------------------------------------------

QSize EpgProgrammeDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The same height for every row, which the list's uniform item sizes rely on. The text layout
    // in paint() fits the 80 px card this leaves.
    return {0, 90};
}

// Shared by paint() and the drawer's hit test, so the clickable area is the painted one. A 400 by
// 90 row at the origin has a card from x 8 to 391 and y 0 to 79, which puts the 32 px button at
// (345, 23).
QRect EpgProgrammeDelegate::playButtonRect(const QRect &rowRect)
{
    const QRect card = cardRect(rowRect);
    return {card.right() - 46, card.center().y() - 16, 32, 32};
}

// Breaks greedily: each pass takes the longest prefix that fits, steps back to a space and goes on
// with the remainder. No width or no lines allowed gives an empty list.
QStringList EpgProgrammeDelegate::descriptionLines(const QString &text, const QFontMetrics &metrics, int width,
                                                   int maxLines)
{
    QStringList lines;
    if (width <= 0 || maxLines <= 0)
        return lines;
    // Line breaks and runs of blanks become single spaces, so a plain space is the only break
    // point to look for.
    QString rest = text.simplified();
    for (int line = 0; line < maxLines && !rest.isEmpty(); ++line) {
        // The last allowed line takes all that is left and ends in an ellipsis if that is too
        // wide. With a limit of one line this is the only branch taken.
        if (line == maxLines - 1) {
            lines << metrics.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        // Longest prefix that fits, by bisection over its length.
        int lo = 0;
        int hi = int(rest.size());
        while (lo < hi) {
            // Rounds up so that each step shrinks the range: with lo 4 and hi 5, rounding down
            // would give 4 again and never end.
            const int mid = (lo + hi + 1) / 2;
            if (metrics.horizontalAdvance(rest.left(mid)) <= width)
                lo = mid;
            else
                hi = mid - 1;
        }
        int cut = std::max(lo, 1); // a word wider than the line is cut at the width
        if (cut < rest.size()) {
            // The search starts at the character after the prefix, so a word that ends exactly at
            // the edge is kept whole. In "one two three" a fitting prefix of 9 characters, "one
            // two t", steps back to the space at 7 and leaves "three" for the next line. If no
            // space is found the word itself is cut.
            const int space = int(rest.lastIndexOf(QLatin1Char(' '), cut));
            if (space > 0)
                cut = space;
        }
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    return lines;
}

void EpgProgrammeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    // The cast gives null when the view shows some other model, such as a proxy; a default zone is
    // then used for the times. Everything else is read through roles and needs no cast.
    const auto *model = qobject_cast<const EpgProgrammeModel *>(index.model());
    const theme::Palette &pal = theme::palette();
    const theme::Accent &acc = theme::accent();
    const QColor accentBase = theme::parseColor(acc.base);

    painter->save();
    readTextsTheirOwnWay(*painter);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRect card = cardRect(option.rect);
    const guide::GuideZone zone = model ? model->zone() : guide::GuideZone{};
    const int shift = zone.shiftHours;
    const int tz = zone.tzOffsetMinutes;
    // The programme replayed wears the highlight; the one on air keeps it otherwise.
    const bool replayed = index.data(EpgProgrammeModel::ReplayedRole).toBool();
    const bool isNow = replayed || index.data(EpgProgrammeModel::IsNowRole).toBool();
    const bool catchup = index.data(EpgProgrammeModel::CatchupRole).toBool();

    QPainterPath path;
    // Moved in by half a pixel so that the 1 px outline runs along pixel centres and is not
    // smeared over two rows by antialiasing.
    path.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter->fillPath(path, theme::parseColor(isNow ? acc.soft : pal.surface));
    if (isNow && pal.accentWashAlpha > 0) {
        QColor wash = theme::accentColor();
        wash.setAlpha(pal.accentWashAlpha);
        painter->fillPath(path, wash);
    }
    QColor outline = isNow ? accentBase : theme::parseColor(pal.border);
    // The outline tells the two highlighted states apart: full accent for the replayed programme,
    // a fainter one for a programme merely on air.
    if (isNow && !replayed)
        outline.setAlpha(110);
    painter->setPen(QPen(outline, 1, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);

    const int x0 = card.left();
    const int y0 = card.top() + 12;
    const QFont startFont = typography::semibold15();
    const QFontMetrics startMetrics(startFont);
    painter->setFont(startFont);
    painter->setPen(isNow ? accentBase : theme::parseColor(pal.textPrimary));
    const qint64 start = index.data(EpgProgrammeModel::StartRole).toLongLong();
    painter->drawText(QRect(x0 + 14, y0, 56, startMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      guide::formatProgrammeTime(start, shift, tz));
    const QVariant stop = index.data(EpgProgrammeModel::StopRole);
    if (stop.isValid()) {
        const QFont stopFont = typography::regular11();
        painter->setFont(stopFont);
        painter->setPen(theme::parseColor(pal.textSubtle));
        painter->drawText(QRect(x0 + 14, y0 + startMetrics.height() + 2, 56, QFontMetrics(stopFont).height()),
                          Qt::AlignLeft | Qt::AlignVCenter, guide::formatProgrammeTime(stop.toLongLong(), shift, tz));
    }

    const QRect button = playButtonRect(option.rect);
    const int limit = catchup ? button.left() : card.right();
    // The text column starts 84 px from the card's left edge and ends 14 px before the limit,
    // together 98. For a card from 8 to 391 that is 285 px, or 239 px when the button at 345 is
    // the limit.
    const int width = limit - x0 - 98;
    const QFont titleFont = isNow ? typography::semibold14() : typography::semibold13();
    const QFontMetrics titleMetrics(titleFont);
    painter->setFont(titleFont);
    painter->setPen(theme::parseColor(pal.textPrimary));
    painter->drawText(QRect(x0 + 84, y0, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(index.data(EpgProgrammeModel::TitleRole).toString(), Qt::ElideRight,
                                              std::max(width, 0)));

    const QString description = index.data(EpgProgrammeModel::DescriptionRole).toString();
    if (!description.isEmpty()) {
        const QFont font = typography::regular13();
        const QFontMetrics metrics(font);
        // Height for the description: it starts 4 px under the title and 12 px stay free at the
        // bottom. With the card's bottom at 79, y0 at 12 and an 18 px title, 33 px remain, which
        // holds two lines of 16 px.
        const int room = card.bottom() - (titleMetrics.height() + y0 + 16);
        if (room > 0) {
            // At least one line is tried as soon as there is any room, even if it is lower than
            // the font.
            const int maxLines = std::max(1, room / metrics.height());
            painter->setFont(font);
            painter->setPen(theme::parseColor(pal.textMuted));
            int y = y0 + titleMetrics.height() + 4;
            for (const QString &line : descriptionLines(description, metrics, width, maxLines)) {
                painter->drawText(QRect(x0 + 84, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
                y += metrics.height();
            }
        }
    }

    if (catchup) {
        // The replayed row keeps its button filled without the mouse. The hovered row is set by
        // the drawer, not taken from the style option, because only the button counts as hovered
        // and not the whole card.
        const bool hovered = replayed || index.row() == hoveredRow;
        QColor fill = accentBase;
        if (!hovered)
            fill.setAlpha(30);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawEllipse(button);
        // 14.08 rounds to 14, the side of the square the icon is drawn into below; change both
        // together.
        const int iconPx = int(std::lround(0.44 * 32));
        const QPixmap icon = gfx::tintedSvgPixmap(QStringLiteral(":/icons/play.svg"),
                                                    hovered ? theme::parseColor(pal.textOnAccent) : accentBase,
                                                    QSize(iconPx, iconPx));
        painter->drawPixmap(QRect(button.center().x() - 7 + 1, button.center().y() - 7, 14, 14), icon);
    }
    painter->restore();
}

// ---- drawer ----------------------------------------------------------------

EpgGuideDrawer::EpgGuideDrawer(QWidget *parent)
    : SlideOverDrawer(parent)
{
    // The base draws its panel under its own object name; keep it.
    setScrimEnabled(true);
    setEdgeShadowEnabled(false);

    QVBoxLayout *content = contentLayout();

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    auto *titles = new QVBoxLayout;
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(2);
    m_titleLabel = new Text(QString(), Text::Overline, Text::Subtle, contentWidget());
    m_subtitleLabel = new Text(QString(), Text::Title, contentWidget());
    m_subtitleLabel->setObjectName(QStringLiteral("guideSubtitle"));
    m_subtitleLabel->setWordWrap(false);
    titles->addWidget(m_titleLabel);
    titles->addWidget(m_subtitleLabel);
    header->addLayout(titles, 1);
    m_closeButton = new IconButton(contentWidget());
    m_closeButton->setObjectName(QStringLiteral("guideClose"));
    m_closeButton->setVariant(IconButton::Flat);
    m_closeButton->setButtonSize(32);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), 18);
    connect(m_closeButton, &QAbstractButton::clicked, this, &SlideOverDrawer::closeDrawer);
    header->addWidget(m_closeButton, 0, Qt::AlignTop);
    content->addLayout(header);

    // Two nested stacks: the outer one swaps the spinner for the content, the inner one swaps the
    // list for the empty text. The day strip sits between them and so stays usable while a day has
    // no programmes.
    m_outerStack = new QStackedWidget(contentWidget());
    m_outerStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_loadingPage = new QWidget(m_outerStack);
    auto *loading = new QVBoxLayout(m_loadingPage);
    loading->addStretch(1);
    m_spinner = new Spinner(m_loadingPage, 36);
    loading->addWidget(m_spinner, 0, Qt::AlignHCenter);
    loading->addStretch(1);
    m_spinner->hide();

    m_contentPage = new QWidget(m_outerStack);
    auto *page = new QVBoxLayout(m_contentPage);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(12);
    m_carousel = new HCarousel(m_contentPage);
    m_carousel->setScrollStep(220);
    m_carousel->setFixedHeight(44);
    m_dayStrip = new SegmentedControl(m_carousel);
    m_dayStrip->setObjectName(QStringLiteral("guideDayStrip"));
    m_carousel->addItem(m_dayStrip);
    page->addWidget(m_carousel);

    m_innerStack = new QStackedWidget(m_contentPage);
    m_innerStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_programmeList = new QListView(m_innerStack);
    m_programmeList->setObjectName(QStringLiteral("guideProgrammeList"));
    m_programmeList->setFrameShape(QFrame::NoFrame);
    // Rows take neither selection nor keyboard focus; the mouse is handled in eventFilter() alone.
    m_programmeList->setSelectionMode(QAbstractItemView::NoSelection);
    m_programmeList->setFocusPolicy(Qt::NoFocus);
    m_programmeList->setUniformItemSizes(true);
    m_programmeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_programmeList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_programmeList->viewport()->setAutoFillBackground(false);
    // Without tracking, move events come only while a button is held, and the play button could
    // not react to hovering.
    m_programmeList->viewport()->setMouseTracking(true);
    theme::bindStyleSheet(m_programmeList, [] {
        return QStringLiteral("QListView { background: transparent; border: none; }")
            + list_column::scrollAreaStyleSheet();
    });
    m_model = new EpgProgrammeModel(this);
    m_delegate = new EpgProgrammeDelegate(this);
    m_programmeList->setModel(m_model);
    m_programmeList->setItemDelegate(m_delegate);
    // Mouse events of a scroll area go to its viewport, so the filter has to sit there and not on
    // the list itself.
    m_programmeList->viewport()->installEventFilter(this);
    m_emptyLabel = new Text(QString(), Text::BodyLarge, Text::Subtle, m_innerStack);
    m_emptyLabel->setObjectName(QStringLiteral("guideEmpty"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_innerStack->addWidget(m_programmeList);
    m_innerStack->addWidget(m_emptyLabel);
    // Set on the inner stack, so list and empty text fade alike and the day strip above does not.
    // The widget takes ownership of the effect.
    m_opacity = new QGraphicsOpacityEffect(m_innerStack);
    m_opacity->setOpacity(1.0);
    m_innerStack->setGraphicsEffect(m_opacity);
    m_fade = new QPropertyAnimation(m_opacity, "opacity", this);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    // Runs at the end of both fades; a pending change exists only after a fade-out, so the end of
    // a fade-in returns here at once.
    connect(m_fade, &QPropertyAnimation::finished, this, [this] {
        if (!m_pendingChange)
            return;
        // Taken out and cleared before the call, so that the fade-in started below does not apply
        // it a second time when it ends.
        auto change = std::move(m_pendingChange);
        m_pendingChange = nullptr;
        change();
        fadeIn();
    });
    page->addWidget(m_innerStack, 1);

    m_outerStack->addWidget(m_loadingPage);
    m_outerStack->addWidget(m_contentPage);
    m_outerStack->setCurrentWidget(m_loadingPage);
    content->addWidget(m_outerStack, 1);

    connect(m_dayStrip, &SegmentedControl::valueChanged, this, &EpgGuideDrawer::chooseDay);
    connect(this, &SlideOverDrawer::opened, this, &EpgGuideDrawer::startLoading);
    // The new generation voids a running spinner timer and a day choice not yet rendered. The
    // loading page is put back so that the next opening does not start on old content.
    connect(this, &SlideOverDrawer::aboutToClose, this, [this] {
        ++m_loadGeneration;
        m_spinner->stop();
        m_spinner->hide();
        m_outerStack->setCurrentWidget(m_loadingPage);
    });
    // The delegate reads the palette at each paint, so a repaint is enough for the list; the
    // spinner holds its colour and has to be given a new one.
    theme::onAppearanceChanged(this, [this] {
        m_programmeList->viewport()->update();
        QColor c = theme::accentColor();
        c.setAlpha(170);
        m_spinner->setColor(c);
    });
    QColor c = theme::accentColor();
    c.setAlpha(170);
    m_spinner->setColor(c);
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // Comes last because it uses the labels, the close button and both stacks.
    retranslate();
}

qint64 EpgGuideDrawer::now() const
{
    // Both the day strip and the on-air marks take the time from here, so a pinned clock governs
    // them alike.
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

bool EpgGuideDrawer::isContentShown() const
{
    return m_outerStack->currentWidget() == m_contentPage;
}

// Contexts are spelled out in this file: lupdate loses the class scope after
// an unscoped enum with a fixed type (EpgProgrammeModel::Role), so tr() here
// would be extracted under a context nothing asks for.
void EpgGuideDrawer::retranslate()
{
    m_titleLabel->setText(QCoreApplication::translate("ovui::EpgGuideDrawer", "PROGRAM GUIDE"));
    m_closeButton->setToolTip(QCoreApplication::translate("ovui::EpgGuideDrawer", "Close"));
    // Off screen the label needs no update, as showEmpty() sets its text each time.
    if (m_innerStack->currentWidget() == m_emptyLabel)
        m_emptyLabel->setText(shownText(m_emptyReason));
    // Day labels are stored in the strip as finished text, so they are built anew. This also
    // returns the selection to the day loadWeek() prefers.
    if (isOpen() && isContentShown())
        loadWeek();
}

// Sets the state for one opening. The replayed start reaches the model only here, so
// setReplayedProgramme() has to be called first for the mark to show.
void EpgGuideDrawer::openForChannel(const storage::ContentRow &channel)
{
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("guide opened channel=\"%1\"").arg(channel.name);
    m_channel = channel;
    // Day keys and rendered times must use one zone; the copy keeps them in step if the session
    // sets another while the drawer is open.
    m_openZone = m_zone;
    m_emptyReason = GuideEmpty::None;
    m_model->setCatchupWindow(channel.hasArchive, archiveWindowSecs(channel));
    m_model->setReplayedStart(m_replayedStart);
    m_subtitleLabel->setText(channel.name.isEmpty() ? QCoreApplication::translate("ovui::EpgGuideDrawer", "Channel")
                                                    : channel.name);
    // Clears the days and rows of the channel shown before, so they do not appear under the new
    // name.
    m_dayStrip->setSegments({}, {});
    m_model->clear();
    // An open drawer reloads in place, without the spinner; otherwise the opened signal leads to
    // startLoading().
    if (isOpen()) {
        loadWeek();
        return;
    }
    ++m_loadGeneration;
    m_spinner->stop();
    m_spinner->hide();
    m_outerStack->setCurrentWidget(m_loadingPage);
    openDrawer();
}

void EpgGuideDrawer::startLoading()
{
    if (!isOpen())
        return;
    // The timer remembers this number. If the drawer closes or is opened anew within the 300 ms,
    // the numbers differ and the late call leaves the new state alone.
    const quint64 gen = ++m_loadGeneration;
    m_spinner->show();
    m_spinner->start();
    QTimer::singleShot(kSpinnerMs, this, [this, gen] {
        if (gen != m_loadGeneration || !isOpen())
            return;
        m_spinner->stop();
        m_spinner->hide();
        m_outerStack->setCurrentWidget(m_contentPage);
        loadWeek();
    });
}

// Builds one segment per local day on which a programme starts, picks the day to show first and
// renders it. The rows read here serve the strip only; renderDay() reads its day again.
void EpgGuideDrawer::loadWeek()
{
    m_dayStrip->setSegments({}, {});
    if (!m_db || m_channel.epgChannelId.isEmpty()) {
        showEmpty(GuideEmpty::NoEpgId);
        return;
    }
    const qint64 nowUtc = now();
    // The archive's days come first; the week ahead is read from now.
    const QList<storage::EpgProgrammeRow> programmes
        = m_db->programmesFor(m_channel.epgChannelId, nowUtc - archiveWindowSecs(m_channel), nowUtc + kWeekSecs);
    const int shift = m_openZone.shiftHours;
    const int tz = m_openZone.tzOffsetMinutes;
    // Today is taken in the guide's shifted zone, like the keys, so that the day difference below
    // compares like with like.
    const QDate today = guide::localDateOf(nowUtc, shift, tz);
    const QLocale locale(i18n::currentLanguage());

    QStringList labels;
    QVariantList keys;
    QSet<QString> seen;
    QVariant shownFirst; // the day of the first programme not yet over
    QVariant replayedDay; // or the replayed programme's, which comes first
    for (const storage::EpgProgrammeRow &p : programmes) {
        const QString key = guide::localDateOf(p.startUtc, shift, tz).toString(Qt::ISODate);
        // The day is that of the start: at 00:15 a programme that began at 23:30 and runs until
        // 00:45 selects yesterday. One without a stop counts as not yet over.
        if (!shownFirst.isValid() && (!p.stopUtc || *p.stopUtc > nowUtc))
            shownFirst = key;
        // Has to stand before the check for known days, since the replayed programme need not be
        // the first of its day.
        if (m_replayedStart > 0 && p.startUtc == m_replayedStart)
            replayedDay = key;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        const QDate day = QDate::fromString(key, Qt::ISODate);
        if (!day.isValid())
            continue;
        const qint64 diff = today.daysTo(day);
        QString label;
        if (diff == 0)
            label = QCoreApplication::translate("ovui::EpgGuideDrawer", "Today");
        else if (diff == 1)
            label = QCoreApplication::translate("ovui::EpgGuideDrawer", "Tomorrow");
        else if (diff == -1)
            label = QCoreApplication::translate("ovui::EpgGuideDrawer", "Yesterday");
        else
            label = locale.toString(day, QCoreApplication::translate("ovui::EpgGuideDrawer", "ddd, MMM d"));
        labels << label;
        keys << key;
    }
    if (keys.isEmpty()) {
        showEmpty(GuideEmpty::NotReady);
        return;
    }
    m_dayStrip->setSegments(labels, keys);
    if (replayedDay.isValid())
        shownFirst = replayedDay;
    // All programmes are over, so the latest day is the nearest one to show.
    if (!shownFirst.isValid())
        shownFirst = keys.last();
    m_dayStrip->setCurrentValue(shownFirst);
    if (QWidget *button = m_dayStrip->buttonFor(shownFirst))
        m_carousel->ensureVisible(button);
    renderDay(guide::dayStartUtc(QDate::fromString(shownFirst.toString(), Qt::ISODate), shift, tz));
}

// Answers a pick in the day strip. Rendering waits for the next turn of the event loop and is
// dropped if the drawer closed in between. Quick picks each render in order, and the crossfade
// keeps the last.
void EpgGuideDrawer::chooseDay(const QVariant &key)
{
    const QString text = key.toString();
    if (text.isEmpty())
        return;
    if (QWidget *button = m_dayStrip->buttonFor(key))
        m_carousel->ensureVisible(button);
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid())
        return;
    const quint64 gen = m_loadGeneration;
    QTimer::singleShot(0, this, [this, day, gen] {
        if (gen != m_loadGeneration)
            return;
        renderDay(guide::dayStartUtc(day, m_openZone.shiftHours, m_openZone.tzOffsetMinutes));
    });
}

// Reads the 24 hours from the given start and hands them to the crossfade; a start below 1 is
// taken as no usable day.
void EpgGuideDrawer::renderDay(qint64 dayStartUtc)
{
    if (!m_model)
        return;
    if (dayStartUtc < 1 || !m_db || m_channel.epgChannelId.isEmpty()) {
        showEmpty(GuideEmpty::NoDayProgrammes);
        return;
    }
    const QList<storage::EpgProgrammeRow> programmes
        = m_db->programmesFor(m_channel.epgChannelId, dayStartUtc, dayStartUtc + kDaySecs);
    if (programmes.isEmpty()) {
        showEmpty(GuideEmpty::NoDayProgrammes);
        return;
    }
    const qint64 nowUtc = now();
    int nowIndex = -1; // the row scrolled into view: the replayed one, else the one on air
    for (int i = 0; i < programmes.size(); ++i) {
        // The replayed row wins even over an earlier one on air: with row 3 on air and row 7
        // replayed, the index is first 3, then 7. Among several on air the first is kept.
        if (m_replayedStart > 0 && programmes.at(i).startUtc == m_replayedStart) {
            nowIndex = i;
            break;
        }
        if (nowIndex < 0 && airsAt(programmes.at(i), nowUtc))
            nowIndex = i;
    }
    // Rows, time and index are captured by value, as the change may run only after the 150 ms
    // fade-out; the index then still belongs to these rows.
    crossfade([this, programmes, nowUtc, nowIndex] {
        m_emptyReason = GuideEmpty::None;
        m_model->setProgrammes(programmes, nowUtc, m_openZone);
        m_innerStack->setCurrentWidget(m_programmeList);
        m_programmeList->scrollToTop();
        if (nowIndex < 0)
            return;
        // Put off by one turn so the view can lay out the new rows before it scrolls. The count is
        // checked again because the list may have been cleared or replaced by then.
        QTimer::singleShot(0, this, [this, nowIndex] {
            if (nowIndex < m_model->rowCount())
                m_programmeList->scrollTo(m_model->index(nowIndex), QAbstractItemView::PositionAtCenter);
        });
    });
}

// The reason is stored at once, while the text and the cleared list follow when the fade-out ends,
// so emptyReason() can be ahead of the screen for a moment.
void EpgGuideDrawer::showEmpty(GuideEmpty reason)
{
    m_emptyReason = reason;
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("guide empty reason=%1").arg(QLatin1String(loggedWord(reason)));
    crossfade([this, reason] {
        m_model->clear();
        m_emptyLabel->setText(shownText(reason));
        m_innerStack->setCurrentWidget(m_emptyLabel);
    });
}

void EpgGuideDrawer::fadeIn()
{
    m_fade->stop();
    m_fade->setDuration(kFadeInMs);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->start();
}

// Applies the change while the inner stack is invisible: fade out, change, fade in. Callers must
// not count on the change having run when this returns.
void EpgGuideDrawer::crossfade(std::function<void()> change)
{
    // The row number belongs to the rows about to go and could light the button of an unrelated
    // programme.
    setHoveredRow(-1);
    if (!m_opacity || !m_fade) {
        change();
        return;
    }
    // Stopping early does not emit finished, so the change still waiting is dropped here and not
    // applied.
    m_fade->stop();
    m_pendingChange = nullptr;
    // Already as good as invisible, for instance when caught at the end of a fade-out, so the
    // change is made at once.
    if (m_opacity->opacity() < 0.05) {
        change();
        fadeIn();
        return;
    }
    // The change waits for the fade-out; a newer one replaces it.
    m_pendingChange = std::move(change);
    m_fade->setDuration(kFadeOutMs);
    // Starts from the present opacity, so a fade-in interrupted at 0.4 goes down from 0.4 and does
    // not flash to full first.
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(0.0);
    m_fade->start();
}

// Takes viewport coordinates and gives the row whose play button lies under them, or -1, also for
// rows that have no button because they cannot be replayed.
int EpgGuideDrawer::programmeAtPlayButton(const QPoint &pos) const
{
    const QModelIndex index = m_programmeList->indexAt(pos);
    if (!index.isValid() || !index.data(EpgProgrammeModel::CatchupRole).toBool())
        return -1;
    const QRect button = EpgProgrammeDelegate::playButtonRect(m_programmeList->visualRect(index));
    return button.contains(pos) ? index.row() : -1;
}

// Keeps the drawer's copy, used to notice a change, equal to the delegate's, used to paint. It
// does not repaint; the mouse handlers do that themselves.
void EpgGuideDrawer::setHoveredRow(int row)
{
    m_hoveredRow = row;
    if (m_delegate)
        m_delegate->hoveredRow = row;
}

bool EpgGuideDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (m_programmeList && watched == m_programmeList->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const int row = programmeAtPlayButton(static_cast<QMouseEvent *>(event)->position().toPoint());
            m_programmeList->viewport()->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
            // Moves within the same button or outside any button cause no repaint.
            if (row != m_hoveredRow) {
                setHoveredRow(row);
                m_programmeList->viewport()->update();
            }
            break;
        }
        // No move event follows once the pointer has left, so the highlight is taken off here.
        case QEvent::Leave:
            if (m_hoveredRow >= 0) {
                setHoveredRow(-1);
                m_programmeList->viewport()->update();
            }
            break;
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            const int row = programmeAtPlayButton(mouse->position().toPoint());
            if (row < 0)
                break;
            // The start time, not the row, names the programme to the receiver, as row numbers
            // hold only for the day on show.
            const qlonglong start = m_model->index(row).data(EpgProgrammeModel::StartRole).toLongLong();
            qCInfo(logger::lcEpg()).noquote()
                << QStringLiteral("catchup play channel=\"%1\" startUtc=%2").arg(m_channel.name).arg(start);
            emit catchupRequested(m_channel, start);
            closeDrawer();
            // The release is used up here and does not reach the list; the other cases go on to
            // the base class.
            return true;
        }
        default:
            break;
        }
    }
    return SlideOverDrawer::eventFilter(watched, event);
}

} // namespace ovui

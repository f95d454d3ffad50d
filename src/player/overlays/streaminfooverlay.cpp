/*
 * Shows what is known about the playing stream as eighteen name and value rows in two columns,
 * with the source address and a coloured state badge below. Setters keep the last source, tracks
 * and statistics, then write them through setValue(), so a language change can rewrite the rows
 * from what was kept. Rows count from 1 in the interface and from 0 in the label arrays; row 0
 * stands for the address. fitToArea() sets the card's size, and syncColumns() then decides whether
 * the columns stand side by side or one under the other.
 */
#include "player/overlays/streaminfooverlay.h"

#include "i18n/humantext.h"
#include "i18n/i18n.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/plaintooltip.h"
#include "ovui/kit/textinputmenu.h"
#include "player/overlays/private/overlaysizing.h"
#include "player/overlays/streaminfovalues.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace player {

namespace {

// Stands for a value that is not known; setValue() also gives it no tooltip.
const QString kDash = QStringLiteral("-");
// The sign unmaskCopy() looks for to tell that a copy took in a masked part.
const QChar kMaskDot(0x25CF);

// The rows' names, in row order (translated in the card's context).
constexpr const char *kRowNames[StreamInfoOverlay::kRowCount] = {
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Stream type"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Title"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Resolution"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Aspect ratio"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Frame rate"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Video codec"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Audio codec"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Channels"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Sample rate"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Input bitrate"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Demux bitrate"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Buffer"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Dropped frames"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Displayed frames"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Lost audio buffers"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Stream health"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Decoded"),
    QT_TRANSLATE_NOOP("player::StreamInfoOverlay", "Data read"),
};
// Rows count from 1 here, so this is the third name in the list above, Resolution.
constexpr int kFirstTrackRow = 3; // rows 3..9
constexpr int kColumnGap = 24;
constexpr int kNameGap = 20; // between a row's name and its value
// Two columns of 9 cover the 18 rows: indices 0..8 on the left, 9..17 on the right. A new row has
// to keep this, kRowNames and the row ranges in step.
constexpr int kRowsPerColumn = 9;
constexpr int kFirstStatsRow = 10; // rows 10..18
// The statistics in the order they are written: the buffer (row 12) first.
constexpr int kStatsWriteOrder[kStatsRows] = {2, 0, 1, 3, 4, 5, 6, 7, 8};

// A value cut at the right to its cell; its size hint does not follow the
// text, so a new value repaints without growing its column.
class ElidedValue : public QLabel {
public:
    explicit ElidedValue(QWidget *parent)
        : QLabel(kDash, parent)
        , m_colour(theme::parseColor(theme::palette().videoTextPrimary))
    {
        // Text from the stream is not read as markup.
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    ~ElidedValue() override = default;

    static constexpr int kRoom = 72; // a value's room when the card is laid out

    // A fixed width keeps the layout the same whether the value is a dash or a long title; the
    // height still follows the font.
    [[nodiscard]] QSize sizeHint() const override { return {kRoom, QLabel::minimumSizeHint().height()}; }
    // With no minimum width the value gives way before the row's name does, and is elided.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.setPen(m_colour);
        p.setFont(font());
        // Elided at paint time from the full text, so text() keeps the whole value for the tooltip
        // and valueText().
        const QString shown = QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width());
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // The cut depends on the width, so the whole text has to be painted afresh.
        update();
    }

private:
    QColor m_colour;
};

// Sized by its whole content, so the card's natural height is the content's.
class AutoScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    ~AutoScroll() override = default;
    // QScrollArea bounds its own hint to a number of text lines; with that, fitToArea() could not
    // tell that the content is too high for the card.
    [[nodiscard]] QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};

// Shows the address with user name and password masked; a copy that takes in
// a masked value still gives the whole address, so it can be tried elsewhere.
class AddressLine : public QLineEdit {
public:
    explicit AddressLine(QWidget *parent)
        : QLineEdit(parent)
    {
        // The copy itself is left to QLineEdit; the clipboard is looked at after it has changed,
        // whichever way the text was copied.
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            connect(clipboard, &QClipboard::dataChanged, this, [this] { unmaskCopy(); });
    }
    void setAddress(const QString &full)
    {
        // The whole address is kept beside the masked text, as it cannot be won back from what is
        // shown.
        m_full = full;
        setText(full.isEmpty() ? kDash : human::redactCredentials(full));
        // Setting text puts the cursor at the end, which would scroll a long address to its tail.
        setCursorPosition(0);
    }
    [[nodiscard]] QString fullAddress() const { return m_full; }

private:
    // The clipboard reports changes made by other programs too. Text is replaced only when it
    // equals this line's selection and contains a mask sign; a copied host name without one stays
    // as it was selected.
    void unmaskCopy()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        const QString copied = clipboard->text();
        if (m_full.isEmpty() || !hasSelectedText() || copied != selectedText() || !copied.contains(kMaskDot))
            return;
        // This write reports another change and calls the method again; it returns there because
        // the whole address differs from the masked selection.
        clipboard->setText(m_full);
    }
    QString m_full;
};

// The thickness is a fixed 1 px at any scale; syncColumns() counts on that for the vertical one.
QFrame *divider(QWidget *parent, bool vertical)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(theme::palette().videoFillMedium));
    return line;
}

// The percentage is added while buffering (state 4) and for 0 up to but not including 100. A value
// of 42.4 gives "Buffering 42%"; a negative value or 100 gives the name alone.
QString stateText(int state, float bufferPercent)
{
    QString name;
    switch (state) {
    case 1: name = QCoreApplication::translate("player::StreamInfoOverlay", "Opening"); break;
    case 2: name = QCoreApplication::translate("player::StreamInfoOverlay", "Playing"); break;
    case 3: name = QCoreApplication::translate("player::StreamInfoOverlay", "Paused"); break;
    case 4: name = QCoreApplication::translate("player::StreamInfoOverlay", "Buffering"); break;
    case 5: name = QCoreApplication::translate("player::StreamInfoOverlay", "Stopped"); break;
    case 6: name = QCoreApplication::translate("player::StreamInfoOverlay", "Ended"); break;
    case 7: name = QCoreApplication::translate("player::StreamInfoOverlay", "Error"); break;
    default: name = QCoreApplication::translate("player::StreamInfoOverlay", "Idle"); break;
    }
    if (state == 4 && bufferPercent >= 0 && bufferPercent < 100) {
        // 99.6 would round to 100, so it is held at 99 while buffering still goes on.
        const long long pct = std::clamp<long long>(std::llround(double(bufferPercent)), 0, 99);
        name += QStringLiteral(" %1%").arg(pct);
    }
    return name;
}

// Stopped, ended and idle share the grey of the default case.
QString stateColor(int state)
{
    const theme::Palette &pal = theme::palette();
    switch (state) {
    case 1: return pal.chartBlue;
    case 2: return pal.chartGreen;
    case 3: return pal.chartYellow;
    case 4: return pal.chartRose;
    case 7: return pal.chartRed;
    default: return pal.chartGrey;
    }
}

} // namespace

StreamInfoOverlay::StreamInfoOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("StreamInfoOverlay"));
    const theme::Palette &pal = theme::palette();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 12, 18, 12);
    column->setSpacing(8);

    QHBoxLayout *header = makeCardHeader(this, &m_titleLabel);
    m_closeButton = makeCloseButton(24);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_scroll = new AutoScroll(this);
    m_content = new QWidget(m_scroll);
    m_content->setAutoFillBackground(false);
    auto *contentColumn = new QVBoxLayout(m_content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(12);
    auto *columns = new QHBoxLayout;
    m_columns = columns;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(kColumnGap);
    // Builds one column of nine rows and enters its labels in m_rowNames and m_rowValues, from
    // index firstRow on. The retranslation, the fonts and columnNeed() go by these arrays, so both
    // columns must be built before any of them runs.
    auto makeColumn = [&](int firstRow) {
        auto *w = new QWidget(m_content);
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto *box = new QVBoxLayout(w);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(8);
        auto *grid = new QGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(kNameGap);
        grid->setVerticalSpacing(4);
        // Spare width goes to the values; the names keep what they need.
        grid->setColumnStretch(1, 1);
        for (int k = 0; k < kRowsPerColumn; ++k) {
            const int i = firstRow + k;
            auto *name = new QLabel(w);
            name->setFont(typography::regular12());
            name->setStyleSheet(overlaySecondaryLabelStyle());
            auto *value = new ElidedValue(w);
            // Object names carry the row number, from streamInfoValue1 to streamInfoValue18.
            value->setObjectName(QStringLiteral("streamInfoValue%1").arg(i + 1));
            value->setFont(typography::semibold12());
            grid->addWidget(name, k, 0, Qt::AlignLeft | Qt::AlignVCenter);
            grid->addWidget(value, k, 1);
            m_rowNames[size_t(i)] = name;
            m_rowValues[size_t(i)] = value;
        }
        box->addLayout(grid);
        return w;
    };
    m_leftColumn = makeColumn(0);
    m_rightColumn = makeColumn(kRowsPerColumn);
    m_columnDivider = divider(m_content, true);
    columns->addWidget(m_leftColumn, 1);
    columns->addWidget(m_columnDivider, 0);
    columns->addWidget(m_rightColumn, 1);
    contentColumn->addLayout(columns);
    // The content gets its layout and children before it is handed over, as QScrollArea asks; a
    // layout added later would leave it unsized.
    m_scroll->setWidget(m_content);
    setUpOverlayScrollArea(m_scroll);
    // The columns follow the viewport, which a hidden card lays out late.
    m_scroll->viewport()->installEventFilter(this);
    column->addWidget(m_scroll, 1);

    m_divider = divider(this, false);
    column->addWidget(m_divider);

    auto *address = new QVBoxLayout;
    address->setContentsMargins(0, 0, 0, 0);
    address->setSpacing(4);
    auto *addressHeader = new QHBoxLayout;
    addressHeader->setContentsMargins(0, 0, 0, 0);
    addressHeader->setSpacing(8);
    m_sourceLabel = new QLabel(this);
    m_sourceLabel->setFont(typography::overline11());
    m_sourceLabel->setStyleSheet(overlayLabelStyle(pal.videoTextTertiary));
    addressHeader->addWidget(m_sourceLabel);
    addressHeader->addStretch(1);
    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("streamInfoBadge"));
    m_badge->setFont(typography::semibold11());
    m_badge->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_badge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addressHeader->addWidget(m_badge, 0, Qt::AlignRight | Qt::AlignVCenter);
    address->addLayout(addressHeader);
    // Kept under its own type for setAddress(), which QLineEdit lacks; m_address points to the
    // same object.
    auto *line = new AddressLine(this);
    m_address = line;
    m_address->setObjectName(QStringLiteral("streamInfoAddress"));
    m_address->setReadOnly(true);
    m_address->setFrame(false);
    m_address->setFont(typography::regular12());
    m_address->setStyleSheet(QStringLiteral("QLineEdit {  background: transparent; border: none; padding: 0;  color: %1; "
                                            "selection-background-color: %2;}")
                                 .arg(pal.videoTextSecondary, pal.videoFillPressed));
    ovui::enableTextContextMenus(m_address);
    line->setAddress(QString());
    address->addWidget(m_address);
    column->addLayout(address);

    retranslate();
    refreshState();
    // The badge's colour is taken from the palette, so a change of mode or scheme has to look it
    // up again.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, [this] { refreshState(); });
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { refreshState(); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    hide();
}

StreamInfoOverlay::~StreamInfoOverlay() = default;

// Row 0 gives the whole address without the mask, while rows 1..18 give the text shown, a dash
// included. Other rows give an empty string.
QString StreamInfoOverlay::valueText(int row) const
{
    if (row == 0)
        return static_cast<AddressLine *>(m_address)->fullAddress();
    return row >= 1 && row <= kRowCount ? m_rowValues[size_t(row - 1)]->text() : QString();
}

QString StreamInfoOverlay::valueToolTip(int row) const
{
    return row >= 1 && row <= kRowCount ? m_rowValues[size_t(row - 1)]->toolTip() : QString();
}

QString StreamInfoOverlay::badgeText() const
{
    return m_badge->text();
}

// The row must be within 1..kRowCount, as it is not checked here. Empty text is shown as a dash.
void StreamInfoOverlay::setValue(int row, const QString &text)
{
    QLabel *label = m_rowValues[size_t(row - 1)];
    const QString shown = text.isEmpty() ? kDash : text;
    // A value that did not change costs nothing: statistics come every second.
    if (label->text() == shown)
        return;
    label->setText(shown);
    // Titles and track names come from the stream: shown as written.
    label->setToolTip(shown == kDash ? QString() : ovui::plainToolTip(shown));
    label->update();
}

void StreamInfoOverlay::setAddress(const QString &url)
{
    static_cast<AddressLine *>(m_address)->setAddress(url);
}

void StreamInfoOverlay::resetAllValues()
{
    for (int row = 1; row <= kRowCount; ++row)
        setValue(row, kDash);
    setAddress(QString());
}

// Rows are cleared before the new source is written, so nothing of the previous stream stays until
// its tracks and statistics arrive. The playback state and buffer level are left alone, as they
// have setters of their own.
void StreamInfoOverlay::setSource(int type, const QString &title, const QString &url)
{
    m_streamType = type;
    m_title = title.trimmed();
    m_url = url.trimmed();
    m_tracks.clear();
    m_stats = StatsSnapshot();
    resetAllValues();
    setValue(1, streamTypeText(m_streamType));
    setValue(2, m_title);
    setAddress(m_url);
}

// Type 4 marks that there is no source; retranslate() checks it and leaves the type and title rows
// as dashes. The buffer level of 100 keeps a percentage off the badge.
void StreamInfoOverlay::clearSource()
{
    m_streamType = 4;
    m_tracks.clear();
    m_stats = StatsSnapshot();
    m_bufferPercent = 100;
    resetAllValues();
    refreshState();
}

// Clears rows 3 to 18 and keeps the stream's type, title and address, unlike clearSource().
void StreamInfoOverlay::resetValues()
{
    m_tracks.clear();
    m_stats = StatsSnapshot();
    m_bufferPercent = 100;
    for (int row = kFirstTrackRow; row <= kRowCount; ++row)
        setValue(row, kDash);
}

void StreamInfoOverlay::setPlaybackState(int state)
{
    m_playbackState = state;
    refreshState();
}

void StreamInfoOverlay::setBufferPercent(float percent)
{
    m_bufferPercent = percent;
    refreshState();
}

void StreamInfoOverlay::setStats(const StatsSnapshot &stats)
{
    m_stats = stats;
    writeStats();
}

// Text i belongs to row 10 + i, so the order of statsTexts() must match the row names. The write
// order starts with index 2, which is row 12.
void StreamInfoOverlay::writeStats()
{
    const QStringList texts = statsTexts(m_stats);
    for (int i : kStatsWriteOrder)
        setValue(kFirstStatsRow + i, texts.at(i));
}

void StreamInfoOverlay::setTrackDetails(const StreamTracks &tracks)
{
    m_tracks = tracks;
    writeTrackDetails();
}

// Text 0 goes to row 3, the resolution, and the rest follow in the order of the row names.
void StreamInfoOverlay::writeTrackDetails()
{
    const QStringList texts = trackDetailTexts(m_tracks);
    for (int i = 0; i < kTrackDetailRows; ++i)
        setValue(kFirstTrackRow + i, texts.at(i));
}

void StreamInfoOverlay::open()
{
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    // Done once the card is shown, because a hidden card's viewport may not have its real width
    // yet.
    syncColumns();
}

// Called for a change of state, buffer level, theme, language or layout, so text and style are set
// only when they differ.
void StreamInfoOverlay::refreshState()
{
    const QString text = stateText(m_playbackState, m_bufferPercent);
    if (m_badge->text() != text)
        m_badge->setText(text);
    // Measured with the badge's present font, plus 4 px to spare, so the state is not cut by the
    // label beside it.
    m_badge->setMinimumWidth(QFontMetrics(m_badge->font()).horizontalAdvance(text) + 4);
    const QString colour = stateColor(m_playbackState);
    if (colour != m_badgeColor) {
        m_badgeColor = colour;
        m_badge->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; border: none; padding: 0; }").arg(colour));
    }
}

// Gives the card either its normal size or the whole area. At scale 1, an area of 1280 x 720 gives
// a width of 600 (94 % is 1203, held to 520..600) and a height of 320 (696, held to 294..320). If
// the content needs more than 320, the card takes all of 1280 x 720. An area of 400 x 250 has a
// cap of 294, more than its height, and is covered as well.
void StreamInfoOverlay::fitToArea(const QSize &available)
{
    const int w = std::max(1, available.width());
    const int h = std::max(1, available.height());
    // Both limits are cut to the area first: at 400 px wide they are both 400, so the card does
    // not get wider than the area.
    const int width = std::min(w, clampToRange(int(0.94 * w), std::min(w, scaled(520)), std::min(w, scaled(600))));
    const int cap = clampToRange(std::max(1, h - 24), scaled(294), scaled(320));

    // The last call left a fixed size on the card and a fixed width on the content. Both are
    // lifted first, else the measuring below would give back the old size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedWidth(width);
    m_content->setMinimumSize(0, 0);
    m_content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_scroll->setMinimumHeight(0);
    m_scroll->setMaximumHeight(QWIDGETSIZE_MAX);
    // Lays the card out at its new width, as the natural height depends on whether the columns fit
    // side by side.
    adjustSize();
    updateGeometry();
    const int natural = sizeHint().height();
    // Also when the area is lower than the cap (a small picture-in-picture
    // window): the card then covers the area instead of running past it.
    m_expanded = natural > cap || cap > h;
    if (m_expanded)
        setFixedSize(w, h);
    else
        setFixedSize(width, cap);
    // The size has just been fixed, and an expanded card is wider than the one measured.
    syncColumns();
    updateGeometry();
    update();
}

// The width a column needs: its widest name, the gap and room for the values. A widest name of 110
// px with 72 px for values needs 110 + 20 + 72 = 202.
int StreamInfoOverlay::columnNeed(int firstRow, int valueRoom) const
{
    int names = 0;
    for (int i = firstRow; i < firstRow + kRowsPerColumn; ++i)
        names = std::max(names, m_rowNames[size_t(i)]->sizeHint().width());
    return names + kNameGap + valueRoom;
}

// Fits the content to the viewport's width, so it scrolls only up and down. At 560 px the gaps and
// divider take 49, which leaves (560 - 49) / 2 = 255 for each column. If either column needs more,
// they are stacked at the full 560 and the divider is hidden.
void StreamInfoOverlay::syncColumns()
{
    const int w = std::max(1, m_scroll->viewport()->width());
    m_content->setFixedWidth(w);
    // Both gaps and the divider between the columns: with less, the right column ran past the card.
    const int between = 2 * kColumnGap + 1;
    // A viewport narrower than the gaps gives 0 instead of a negative width.
    const int half = std::max(0, (w - between) / 2);
    // Side by side while each column holds its names and its values (the
    // statistics as wide as a busy stream writes them in this language),
    // else one under the other.
    StatsSnapshot busy;
    // Retranslation writes statistics only when this is set, and the made-up ones are marked the
    // same way. They go to statsTexts() alone and are not shown or kept.
    busy.valid = true;
    busy.inputBitrate = busy.demuxBitrate = 88.8f;
    busy.readBytes = busy.demuxReadBytes = qint64(888) * 1048576;
    busy.decodedVideo = busy.decodedAudio = busy.displayedPictures = 88888;
    busy.lostPictures = busy.lostAudioBuffers = busy.demuxCorrupted = busy.demuxDiscontinuity = 88;
    // The values share one font, so any of their labels will do for measuring.
    const QFontMetrics values(m_rowValues[size_t(kFirstStatsRow)]->font());
    int statsRoom = 0;
    for (const QString &text : statsTexts(busy))
        statsRoom = std::max(statsRoom, values.horizontalAdvance(text));
    // The left column holds titles and codecs, which may be cut, so a fixed room is enough; the
    // right one gets room for its longest statistic.
    const bool sideBySide = half >= columnNeed(0, ElidedValue::kRoom) && half >= columnNeed(kRowsPerColumn, statsRoom);
    const QBoxLayout::Direction direction = sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // An unchanged direction is not set again, which spares a new layout on each resize.
    if (m_columns->direction() != direction)
        m_columns->setDirection(direction);
    m_columnDivider->setVisible(sideBySide);
    const int column = sideBySide ? half : w;
    m_leftColumn->setFixedWidth(column);
    m_rightColumn->setFixedWidth(column);
    m_content->updateGeometry();
    refreshState();
}

// The viewport can change width after the card's own resize has been handled, so the columns are
// fitted again here. The base still gets to see the event.
bool StreamInfoOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        syncColumns();
    return OverlayCard::eventFilter(watched, event);
}

void StreamInfoOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    syncColumns();
}

void StreamInfoOverlay::paintEvent(QPaintEvent *)
{
    // An expanded card fills its area edge to edge, so it is painted as a plain black rectangle
    // with the same opacity instead of as a card.
    if (!m_expanded) {
        paintCard(kCardFillAlpha, kCardRingAlpha);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor black = theme::parseColor(theme::palette().videoBlack);
    black.setAlpha(kCardFillAlpha);
    p.fillRect(rect(), black);
}

// Starts from the unscaled fonts each time, so repeated changes of scale do not add up.
void StreamInfoOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    for (QLabel *name : m_rowNames)
        name->setFont(scaledFont(typography::regular12()));
    for (QLabel *value : m_rowValues)
        value->setFont(scaledFont(typography::semibold12()));
    m_titleLabel->setFont(scaledFont(typography::semibold14()));
    m_sourceLabel->setFont(scaledFont(typography::overline11()));
    m_badge->setFont(scaledFont(typography::semibold11()));
    m_address->setFont(scaledFont(typography::regular12()));
    update();
}

// Also fills the texts for the first time, from the constructor. Names are translated afresh from
// kRowNames, and values from the source, tracks and statistics kept by the setters, without
// waiting for new ones.
void StreamInfoOverlay::retranslate()
{
    m_titleLabel->setText(tr("Stream Info"));
    m_sourceLabel->setText(tr("SOURCE URL"));
    for (int i = 0; i < kRowCount; ++i)
        m_rowNames[size_t(i)]->setText(tr(kRowNames[i]));
    refreshState();
    // Without a source, tracks or valid statistics, the rows concerned keep their dashes.
    if (m_streamType != 4) {
        setValue(1, streamTypeText(m_streamType));
        setValue(2, m_title);
    }
    if (!m_tracks.isEmpty())
        writeTrackDetails();
    if (m_stats.valid)
        writeStats();
}

} // namespace player

/*
 * Shows audio and subtitle tracks as two pages of rows behind a tab bar and reports the picked
 * track. The setters store a list and rebuild its page; openTab refreshes everything, shows the
 * card and, once the event loop runs again, sizes the page and scrolls to the current row. A click
 * on a row goes to onTrackClicked, which marks the stored list and the rows before it emits, so a
 * later rebuild keeps the pick. Rows last only until the next rebuild. Pointer activity restarts a
 * single-shot timer that dismisses the card.
 */
#include "player/overlays/playertrackoverlay.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/readingside.h"
#include "ovui/kit/tabbar.h"
#include "player/overlays/playertimers.h"
#include "player/overlays/private/overlaysizing.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace player {

namespace {

constexpr int kIdleMs = 10000;

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

} // namespace

// --- TrackRow ---

TrackRow::TrackRow(int trackId, bool isAudio, const QString &text, bool current, QWidget *parent, double scale)
    : QWidget(parent)
    , m_trackId(trackId)
    , m_isAudio(isAudio)
    , m_text(text)
    , m_scale(scale)
    , m_current(current)
{
    setObjectName(QStringLiteral("trackRow"));
    setMinimumHeight(scaledPx(36));
    // The fixed height keeps rows from growing on a tall page; the stretch added by finishPage
    // takes the spare room.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    theme::onAppearanceChanged(this, [this] { update(); });
}

TrackRow::~TrackRow() = default;

int TrackRow::scaledPx(int px) const
{
    // m_scale is set only at construction. A new scale reaches the rows because onMetricsChanged
    // rebuilds them.
    return scaledPixels(px, m_scale);
}

QSize TrackRow::sizeHint() const
{
    return {300, scaledPx(36)};
}

void TrackRow::setCurrent(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    update();
}

void TrackRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    update();
    emit activity();
    event->accept();
}

void TrackRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    update();
    // State and event are settled before the signal, since a listener may set new tracks and so
    // retire this very row.
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit clicked(m_trackId, m_isAudio);
}

void TrackRow::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    emit activity();
    QWidget::enterEvent(event);
}

void TrackRow::leaveEvent(QEvent *event)
{
    m_hovered = false;
    m_pressed = false;
    update();
    QWidget::leaveEvent(event);
}

void TrackRow::paintEvent(QPaintEvent *)
{
    const theme::Palette &pal = theme::palette();
    const QColor accent = theme::parseColor(theme::accent().base);
    QPainter p(this);
    ovui::readTextsTheirOwnWay(p);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // Stays invalid for a row that is neither current, pressed nor hovered, and such a row gets no
    // background.
    QColor fill;
    if (m_current)
        fill = withAlpha(accent, (m_hovered || m_pressed) ? 0.22 : 0.16);
    else if (m_pressed)
        fill = theme::parseColor(pal.videoFillHover);
    else if (m_hovered)
        fill = theme::parseColor(pal.videoFill);
    if (fill.isValid()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.fillPath(path, fill);
    }

    // The text ends 10 px before the right edge, or 8 px before the check circle. At width 300
    // with d = 18 the circle starts at 272, so the text ends at 264 instead of 290.
    int textEnd = width() - 10;
    if (m_current) {
        const int d = scaledPx(18);
        const QRect circle(width() - 10 - d, (height() - d) / 2, d, d);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(circle);
        const int glyph = scaledPx(11);
        const QPixmap check =
            gfx::tintedSvgPixmap(QStringLiteral(":/icons/check.svg"), theme::parseColor(pal.textOnAccent), QSize(glyph, glyph));
        if (!check.isNull()) {
            // The pixmap counts device pixels: 22 of them at a ratio of 2 take up 11 in the
            // painter's coordinates, which is what centring needs.
            const QSizeF logical = QSizeF(check.size()) / check.devicePixelRatio();
            p.drawPixmap(QPointF(circle.center().x() + 0.5 - logical.width() / 2, circle.center().y() + 0.5 - logical.height() / 2),
                         check);
        }
        textEnd = circle.left() - 8;
    }
    const QRect textRect(8, 0, std::max(0, textEnd - 8), height());
    const QFont font = typography::scaled(typography::semibold11(), m_scale);
    p.setFont(font);
    p.setPen(theme::parseColor(m_current ? pal.videoTextPrimary : pal.videoTextSecondary));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(font).elidedText(m_text, Qt::ElideRight, textRect.width()));
}

// --- PlayerTrackOverlay ---

PlayerTrackOverlay::PlayerTrackOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerTrackOverlay"));
    // Without tracking, moves arrive only while a button is held, and a pointer merely moving over
    // the card would not keep it open.
    setMouseTracking(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(0);
    QHBoxLayout *header = makeCardHeader(this, &m_title);
    m_closeButton = makeCloseButton(26);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_tabBar = new ovui::TabBar(this);
    m_tabBar->setObjectName(QStringLiteral("trackTabs"));
    m_tabBar->setVariant(ovui::TabBar::OverVideo);
    m_tabBar->setSizing(ovui::TabBar::Equal);
    m_tabBar->setBarHeight(36);
    connect(m_tabBar, &ovui::TabBar::currentChanged, this, &PlayerTrackOverlay::onTabChanged);
    column->addWidget(m_tabBar);
    column->addSpacing(4);

    m_pages = new QStackedWidget(this);
    m_pages->setStyleSheet(QStringLiteral("background: transparent;"));
    makePage(m_audio, "audioPage");
    makePage(m_subtitles, "subtitlePage");
    column->addWidget(m_pages, 1);

    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    connect(m_idleTimer, &QTimer::timeout, this, [this] { dismiss(); });

    // Fills the title, the tab bar and both pages, so it has to come after all of them are made.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    theme::onAppearanceChanged(this, [this] { update(); });
    hide();
}

PlayerTrackOverlay::~PlayerTrackOverlay() = default;

void PlayerTrackOverlay::makePage(Page &page, const char *name)
{
    page.scroll = new QScrollArea(m_pages);
    page.scroll->setObjectName(QLatin1String(name));
    page.content = new QWidget(page.scroll);
    page.content->setAutoFillBackground(false);
    page.column = new QVBoxLayout(page.content);
    page.column->setContentsMargins(0, 4, 0, 0);
    page.column->setSpacing(2);
    // The content needs its layout before this call; QScrollArea does not show a widget whose
    // layout is added later.
    page.scroll->setWidget(page.content);
    setUpOverlayScrollArea(page.scroll);
    page.emptyLabel = new QLabel(page.content);
    page.emptyLabel->setAlignment(Qt::AlignCenter);
    page.emptyLabel->setFont(typography::regular12());
    page.emptyLabel->setStyleSheet(overlayMutedLabelStyle());
    page.emptyLabel->hide();
    m_pages->addWidget(page.scroll);
}

void PlayerTrackOverlay::retranslate()
{
    m_title->setText(tr("Tracks"));
    m_audio.emptyLabel->setText(tr("No audio tracks"));
    m_subtitles.emptyLabel->setText(tr("No subtitles"));
    // Tab labels, "Disable" and the "Track n" fallback are translated when they are built, so a
    // language change has to build them again.
    refreshTabs();
    rebuildAudioRows();
    rebuildSubtitleRows();
}

QString PlayerTrackOverlay::trackText(const QString &name, const QString &label, int position)
{
    const QString n = name.trimmed();
    if (!n.isEmpty())
        return QLocale().toUpper(n);
    const QString l = label.trimmed();
    if (!l.isEmpty())
        return l;
    return tr("Track %1").arg(position);
}

void PlayerTrackOverlay::clearPage(Page &page)
{
    // Updates stay off until finishPage turns them on, so a half-built page is never painted. Each
    // clearPage needs its finishPage.
    page.content->setUpdatesEnabled(false);
    // takeAt hands over only the layout item. The widget remains a child of the content and is
    // hidden and deleted separately; the stretch has no widget.
    while (QLayoutItem *item = page.column->takeAt(0)) {
        // The empty label is kept, as the page uses the same one for its whole life.
        if (QWidget *w = item->widget(); w && w != page.emptyLabel) {
            w->hide();
            // A rebuild can run inside the row's own clicked signal, so the row has to outlive
            // this call.
            w->deleteLater();
        }
        delete item;
    }
    page.currentRow.clear();
}

TrackRow *PlayerTrackOverlay::addRow(Page &page, int trackId, bool isAudio, const QString &text, bool current)
{
    auto *row = new TrackRow(trackId, isAudio, text, current, page.content, uiScale());
    connect(row, &TrackRow::clicked, this, &PlayerTrackOverlay::onTrackClicked);
    // A row accepts its left presses, so the card's own handlers do not see them; this signal
    // brings them to the idle timer.
    connect(row, &TrackRow::activity, this, &PlayerTrackOverlay::restartIdle);
    page.column->addWidget(row);
    if (current)
        page.currentRow = row;
    return row;
}

void PlayerTrackOverlay::finishPage(Page &page)
{
    page.column->addStretch(1);
    // Lays the rows out now instead of waiting for a later layout event.
    page.column->activate();
    page.content->setUpdatesEnabled(true);
}

void PlayerTrackOverlay::rebuildAudioRows()
{
    clearPage(m_audio);
    if (m_audioTracks.isEmpty()) {
        m_audio.column->addWidget(m_audio.emptyLabel, 0, Qt::AlignHCenter);
        m_audio.emptyLabel->show();
    } else {
        m_audio.emptyLabel->hide();
        int position = 0;
        for (const AudioTrack &t : std::as_const(m_audioTracks))
            addRow(m_audio, t.id, true, trackText(t.name, t.label, ++position), t.current);
    }
    finishPage(m_audio);
}

void PlayerTrackOverlay::rebuildSubtitleRows()
{
    clearPage(m_subtitles);
    if (m_subtitleTracks.isEmpty()) {
        m_subtitles.column->addWidget(m_subtitles.emptyLabel, 0, Qt::AlignHCenter);
        m_subtitles.emptyLabel->show();
    } else {
        m_subtitles.emptyLabel->hide();
        // "Disable" is current exactly when no subtitle track is. Picking it sends -1 through
        // onTrackClicked, which clears the flag of each track with another id, so the next rebuild
        // marks "Disable" again.
        const bool anyCurrent = std::any_of(m_subtitleTracks.cbegin(), m_subtitleTracks.cend(),
                                            [](const SubtitleTrack &t) { return t.current; });
        addRow(m_subtitles, -1, false, tr("Disable"), !anyCurrent);
        // Counts tracks, not rows: "Disable" takes no number, so a nameless first track in the
        // second row is still "Track 1".
        int position = 0;
        for (const SubtitleTrack &t : std::as_const(m_subtitleTracks))
            addRow(m_subtitles, t.id, false, trackText(t.name, t.label, ++position), t.current);
    }
    finishPage(m_subtitles);
}

void PlayerTrackOverlay::refreshTabs()
{
    // Maps a tab's index to its kind, 0 for audio and 1 for subtitles. With subtitles alone the
    // list is [1], so tab 0 stands for kind 1. m_currentTab holds a kind, not an index.
    m_tabKinds.clear();
    QStringList labels;
    if (!m_audioTracks.isEmpty()) {
        m_tabKinds.append(0);
        labels.append(tr("Audio"));
    }
    if (!m_subtitleTracks.isEmpty()) {
        m_tabKinds.append(1);
        labels.append(tr("Subtitles"));
    }
    // m_tabKinds is complete by now, so a currentChanged sent during setTabs would be looked up in
    // the new order.
    if (labels != m_tabBar->tabs())
        m_tabBar->setTabs(labels);
    m_tabBar->setVisible(!labels.isEmpty());
}

void PlayerTrackOverlay::selectTab(int requested)
{
    // An empty kind gives way to the other one if that has tracks. When both are empty the request
    // stands and the page shows its empty label.
    int result = requested;
    if (requested == 0 && m_audioTracks.isEmpty())
        result = m_subtitleTracks.isEmpty() ? 0 : 1;
    else if (requested == 1 && m_subtitleTracks.isEmpty() && !m_audioTracks.isEmpty())
        result = 0;
    m_currentTab = result;
    m_pages->setCurrentIndex(result == 1 ? 1 : 0);
    // Relies on refreshTabs having run for the present lists. With no tracks at all there is no
    // tab to select.
    if (const qsizetype at = m_tabKinds.indexOf(result); at >= 0)
        m_tabBar->setCurrentIndex(int(at), false);
    restartIdle();
}

void PlayerTrackOverlay::onTabChanged(int index)
{
    if (index < 0 || index >= m_tabKinds.size())
        return;
    m_currentTab = m_tabKinds.at(index);
    m_pages->setCurrentIndex(m_currentTab == 1 ? 1 : 0);
    // Waits for the event loop so that the page just switched to can get its layout first. The tab
    // is copied because m_currentTab may change before the call.
    QTimer::singleShot(0, this, [this, tab = m_currentTab] { syncPageSize(tab); });
    restartIdle();
}

void PlayerTrackOverlay::setAudioTracks(const QList<AudioTrack> &tracks)
{
    m_audioTracks = tracks;
    rebuildAudioRows();
    // A hidden card leaves its tabs to openTab. On a visible one, selectTab also moves away from a
    // kind whose tracks are gone: if subtitles are shown and their list becomes empty, audio takes
    // over when it has tracks.
    if (isVisible()) {
        refreshTabs();
        selectTab(m_currentTab);
    }
}

void PlayerTrackOverlay::setSubtitleTracks(const QList<SubtitleTrack> &tracks)
{
    m_subtitleTracks = tracks;
    rebuildSubtitleRows();
    if (isVisible()) {
        refreshTabs();
        selectTab(m_currentTab);
    }
}

void PlayerTrackOverlay::openTab(int tab)
{
    rebuildAudioRows();
    rebuildSubtitleRows();
    // Comes before selectTab, which looks the tab up in m_tabKinds.
    refreshTabs();
    selectTab(tab);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    restartIdle();
    // The viewport has its real size only after the card is shown and laid out. The page is sized
    // before scrolling, as the scroll range depends on the content's height.
    QTimer::singleShot(0, this, [this] {
        syncPageSize(m_currentTab);
        Page &page = m_currentTab == 1 ? m_subtitles : m_audio;
        // Null when no track on the page is marked current; the scroll position then stays.
        if (page.currentRow)
            page.scroll->ensureWidgetVisible(page.currentRow, 0, 16);
    });
}

void PlayerTrackOverlay::syncPageSize(int tab)
{
    Page &page = tab == 1 ? m_subtitles : m_audio;
    const QWidget *viewport = page.scroll->viewport();
    // Not laid out yet, so there is no width to copy.
    if (viewport->width() <= 0)
        return;
    // The content fills at least the viewport and grows beyond it when the rows need more: in a
    // viewport 300 high, a hint of 120 gives 300 and a hint of 480 gives 480, which scrolls.
    const QSize target(viewport->width(), std::max(viewport->height(), page.content->sizeHint().height()));
    if (page.content->size() != target)
        page.content->resize(target);
}

void PlayerTrackOverlay::onTrackClicked(int trackId, bool isAudio)
{
    Page &page = isAudio ? m_audio : m_subtitles;
    QString name;
    bool found = false;
    // Generic because the two lists hold different types. Each flag is set anew, so the former
    // pick is cleared in the same pass; the name comes from the first match and serves only the
    // log line.
    auto mark = [&](auto &list) {
        for (auto &t : list) {
            t.current = t.id == trackId;
            if (!found && t.id == trackId) {
                name = t.name.trimmed();
                found = true;
            }
        }
    };
    if (isAudio)
        mark(m_audioTracks);
    else
        mark(m_subtitleTracks);

    // Cleared first, so that it stays null if no row has the id.
    page.currentRow.clear();
    for (TrackRow *row : rows(isAudio ? 0 : 1)) {
        row->setCurrent(row->trackId() == trackId);
        if (row->isCurrent())
            page.currentRow = row;
    }
    qCInfo(logger::lcPlayer()).noquote()
        << QString::fromLatin1(isAudio ? "audio track selected id=%1 lang=\"%2\"" : "subtitle track selected id=%1 lang=\"%2\"")
               .arg(trackId)
               .arg(name);
    // Emitted once list and rows agree, so new tracks set by a listener are not overwritten by the
    // marking above.
    if (isAudio)
        emit audioTrackSelected(trackId);
    else
        emit subtitleTrackSelected(trackId);
    restartIdle();
}

QList<TrackRow *> PlayerTrackOverlay::rows(int tab) const
{
    const Page &page = tab == 1 ? m_subtitles : m_audio;
    QList<TrackRow *> out;
    // The stretch has no widget and the empty label is no TrackRow, so the cast drops both. Rows
    // waiting for deletion have already left the layout.
    for (int i = 0; i < page.column->count(); ++i)
        if (auto *row = qobject_cast<TrackRow *>(page.column->itemAt(i)->widget()))
            out.append(row);
    return out;
}

QList<TrackRow *> PlayerTrackOverlay::rows() const
{
    return rows(m_currentTab);
}

TrackRow *PlayerTrackOverlay::currentRow(int tab) const
{
    return (tab == 1 ? m_subtitles : m_audio).currentRow;
}

QStringList PlayerTrackOverlay::tabLabels() const
{
    return m_tabBar->tabs();
}

bool PlayerTrackOverlay::isTabBarVisible() const
{
    // Asks for the bar's own flag; isVisible would also be false whenever the card itself is
    // hidden.
    return !m_tabBar->isHidden();
}

void PlayerTrackOverlay::fitToArea(const QSize &available)
{
    const int w = std::max(1, available.width());
    const int h = std::max(1, available.height());
    // 36 % of the width, at least 300 and at most 400 before scaling, and never wider than the
    // area. At scale 1, a width of 1000 gives 360, 1200 gives 432 cut to 400, 800 gives 288 raised
    // to 300, and 200 stays 200.
    const int width = std::min({w, scaled(400), std::max(int(0.36 * w), std::min(w, scaled(300)))});
    // At scale 1, h = 760 gives 260 + 13 % of 200 = 286, which leaves 188 for the list.
    const int height = std::min(h, listCardHeight(h, scaled(260), scaled(320)));
    const int listHeight = std::max(scaled(88), height - scaled(98));
    m_audio.scroll->setMinimumHeight(listHeight);
    m_subtitles.scroll->setMinimumHeight(listHeight);
    applyFixedCardSize(this, width, height);
}

void PlayerTrackOverlay::restartIdle()
{
    // Starting a running timer begins its full length again, so the card closes only after an
    // unbroken idle stretch.
    m_idleTimer->start(timerInterval(kIdleMs));
}

void PlayerTrackOverlay::onShown()
{
    restartIdle();
}

void PlayerTrackOverlay::onHidden()
{
    // Keeps a timer from the last showing from dismissing the card later.
    m_idleTimer->stop();
}

void PlayerTrackOverlay::onActivity()
{
    restartIdle();
}

void PlayerTrackOverlay::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    restartIdle();
}

void PlayerTrackOverlay::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    restartIdle();
}

void PlayerTrackOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_title->setFont(scaledFont(typography::semibold14()));
    m_audio.emptyLabel->setFont(scaledFont(typography::regular12()));
    m_subtitles.emptyLabel->setFont(scaledFont(typography::regular12()));
    m_tabBar->setBarHeight(scaled(36));
    // Each row took its scale when it was made, so new rows are needed to follow the changed one.
    rebuildAudioRows();
    rebuildSubtitleRows();
}

void PlayerTrackOverlay::paintEvent(QPaintEvent *)
{
    paintCard(kCardFillAlpha, kCardRingAlpha);
}

} // namespace player

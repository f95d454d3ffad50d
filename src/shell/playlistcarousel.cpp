/*
 * Shows playlists as one horizontal row of cards that can be dragged or moved with two arrow
 * buttons. setPlaylists turns a list into parallel arrays with one entry per slot (playlist, card
 * or null, ready flag), reuses cards whose id is still wanted, and lays out the full row before
 * most cards exist. The fill timer then builds or updates the remaining slots a few at a time,
 * while cardFor can fill one early. relayoutCards computes the origin that slotPos builds on, so
 * it has to run before any card is placed. Sync states are read on a pool thread and handed back
 * to the GUI thread, which alone touches the cards.
 */
#include "shell/playlistcarousel.h"

#include "i18n/i18n.h"
#include "ovui/kit/iconbutton.h"
#include "shell/playlistcard.h"
#include "theme/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <QThreadPool>
#include <QTimer>
#include <QVariantAnimation>

namespace ovui {

namespace {

constexpr int kGap = 20;
constexpr int kArrowStep = 260;
// Distance from one card's left edge to the next: 240 + 20 = 260. kArrowStep has the same value,
// so an arrow click moves the row by one card.
constexpr int kStep = PlaylistCard::kWidth + kGap;
constexpr int kCardHeight = PlaylistCard::kHeight;
constexpr int kEdge = 12; // track padding at each end when the row overflows
// Height of the whole widget. A viewport this tall leaves 328 - 280 = 48 pixels, so a centred card
// has 24 above and 24 below.
constexpr int kHeight = 328;

} // namespace

PlaylistCarousel::PlaylistCarousel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaylistCarousel"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(16);

    m_leftArrow = makeArrowButton(QStringLiteral(":/icons/chevron-left.svg"));
    m_rightArrow = makeArrowButton(QStringLiteral(":/icons/chevron-right.svg"));
    m_leftArrow->setObjectName(QStringLiteral("PlaylistCarouselLeft"));
    m_rightArrow->setObjectName(QStringLiteral("PlaylistCarouselRight"));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("PlaylistCarouselScroll"));
    // relayoutCards sizes the track itself; a resizable widget would be resized by the scroll area
    // instead.
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea#PlaylistCarouselScroll { background: transparent; border: none; }"
        "QScrollArea#PlaylistCarouselScroll > QWidget > QWidget { background: transparent; }"));
    m_scrollArea->viewport()->setAutoFillBackground(false);

    m_track = new QWidget;
    m_track->setObjectName(QStringLiteral("PlaylistCarouselTrack"));
    m_track->setAttribute(Qt::WA_TranslucentBackground);
    // The track was made without a parent; the scroll area takes ownership of it here.
    m_scrollArea->setWidget(m_track);

    layout->addWidget(m_leftArrow);
    layout->addWidget(m_scrollArea, 1);
    layout->addWidget(m_rightArrow);

    QWidget *viewport = m_scrollArea->viewport();
    // The filter catches the viewport's resizes, which is when the row has to be centred again.
    viewport->installEventFilter(this);
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(viewport);
    QScrollerProperties props = scroller->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    // With the top speed at zero a released drag does not coast on, and with overshoot off it
    // cannot pull the row past its ends.
    props.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.0);
    props.setScrollMetric(QScrollerProperties::DecelerationFactor, 1.0);
    props.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.0);
    scroller->setScrollerProperties(props);

    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    m_scrollAnimation = new QPropertyAnimation(bar, "value", this);
    m_scrollAnimation->setDuration(420);
    m_scrollAnimation->setEasingCurve(QEasingCurve::OutQuint);

    connect(m_leftArrow, &QPushButton::clicked, this, [this] { scrollBy(-kArrowStep); });
    connect(m_rightArrow, &QPushButton::clicked, this, [this] { scrollBy(kArrowStep); });
    // The value decides which arrow is enabled, the range whether the arrows are shown, so both
    // signals lead to updateArrows.
    connect(bar, &QScrollBar::valueChanged, this, &PlaylistCarousel::updateArrows);
    connect(bar, &QScrollBar::rangeChanged, this, &PlaylistCarousel::updateArrows);
    m_fillTimer = new QTimer(this);
    m_fillTimer->setSingleShot(true);
    m_fillTimer->setInterval(0);
    connect(m_fillTimer, &QTimer::timeout, this, [this] { fillStep(m_fillGeneration); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    retranslate();
    updateArrows();
}

// A pass started by refreshSyncAges may still be running with a pointer to this carousel. Its
// queued call checks this flag before using the pointer.
PlaylistCarousel::~PlaylistCarousel() { *m_alive = false; }

IconButton *PlaylistCarousel::makeArrowButton(const QString &iconPath)
{
    auto *button = new IconButton(this);
    button->setButtonSize(44);
    button->setVariant(IconButton::Outlined);
    // The colour is passed as a function, so the palette is read when the function is called and
    // not fixed here.
    button->setSvgIcon(iconPath, 18, [] { return theme::parseColor(theme::palette().textPrimary); });
    button->setCursor(Qt::PointingHandCursor);
    auto *shadow = new QGraphicsDropShadowEffect(button);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 2);
    shadow->setColor(theme::raisedShadowColor());
    button->setGraphicsEffect(shadow);
    // The shadow is the connection's context, so the connection ends together with the effect.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, shadow,
            [shadow] { shadow->setColor(theme::raisedShadowColor()); });
    return button;
}

void PlaylistCarousel::retranslate()
{
    m_leftArrow->setToolTip(tr("Scroll left"));
    m_rightArrow->setToolTip(tr("Scroll right"));
    for (PlaylistCard *card : std::as_const(m_cards))
        card->retranslate();
}

// The card is a child of the track, so its position is in track coordinates. It comes back empty,
// unplaced and not shown; fillSlot does the rest.
PlaylistCard *PlaylistCarousel::makeCard()
{
    auto *card = new PlaylistCard(m_track);
    connect(card, &PlaylistCard::clicked, this, &PlaylistCarousel::cardClicked);
    connect(card, &PlaylistCard::editRequested, this, &PlaylistCarousel::editRequested);
    connect(card, &PlaylistCard::reloadCacheRequested, this, &PlaylistCarousel::reloadCacheRequested);
    connect(card, &PlaylistCard::deleteCacheRequested, this, &PlaylistCarousel::deleteCacheRequested);
    connect(card, &PlaylistCard::deleteSettingsRequested, this, &PlaylistCarousel::deleteSettingsRequested);
    connect(card, &PlaylistCard::deleteRequested, this, &PlaylistCarousel::deleteRequested);
    return card;
}

// Replaces the row but keeps cards by id. With cards for 1, 2, 3 and a new list 3, 4, 1, the slots
// become card 3, null, card 1, and card 2 is deleted. A kept card shows its old data until
// fillSlot reaches its slot.
void PlaylistCarousel::setPlaylists(const QList<ApiClient::Playlist> &playlists)
{
    ++m_fillGeneration;
    // Lets scheduleFill start the timer again for the new list. Restarting a single-shot timer
    // that is still pending gives one timeout, not two.
    m_fillScheduled = false;
    QHash<int, PlaylistCard *> byId;
    // Later duplicates must not shadow the first card of an id.
    for (auto it = m_cards.crbegin(); it != m_cards.crend(); ++it)
        byId.insert((*it)->playlist().id, *it);
    m_targets = playlists;
    m_slots.clear();
    m_slots.reserve(playlists.size());
    // take() removes the entry, so an id that occurs twice in the list gets its old card once; the
    // second slot stays null and gets a new card later.
    for (const ApiClient::Playlist &playlist : playlists)
        m_slots.append(byId.take(playlist.id));
    // Kept apart from m_slots because a reused card exists before it has received its new
    // playlist.
    m_ready = QList<bool>(playlists.size(), false);
    m_fillNext = 0;
    // Cards of duplicate ids not taken above are still in m_cards but not in the hash.
    for (PlaylistCard *card : std::as_const(m_cards))
        if (!m_slots.contains(card))
            card->deleteLater();
    // Has to follow the loop above, which still needs the old m_cards to find the cards to delete.
    collectCards();
    // Places the reused cards and sets m_origin, which fillSlot needs to place a new one.
    relayoutCards(false);
    // The first card comes with the list, the rest on the next turns: the
    // answer's turn has its own work and the first paint of the row to do.
    if (isFilling())
        fillSlot(m_fillNext);
    scheduleFill();
}

// Gives slot i its playlist, making the card first if there is none. Slots may be filled in any
// order.
void PlaylistCarousel::fillSlot(qsizetype i)
{
    PlaylistCard *&card = m_slots[i];
    const bool made = !card;
    if (made)
        card = makeCard();
    card->setPlaylist(m_targets.at(i));
    m_ready[i] = true;
    // A reused card is already in m_cards and was placed by relayoutCards; only a new one needs
    // this.
    if (made) {
        card->move(slotPos(i));
        card->show();
        collectCards();
    }
    // Keeps m_fillNext at the first slot that is not ready. If cardFor filled slot 3 while
    // m_fillNext was 1, the index stays at 1 and later jumps from 2 to 4.
    while (m_fillNext < m_slots.size() && m_ready.at(m_fillNext))
        ++m_fillNext;
}

void PlaylistCarousel::fillStep(quint64 generation)
{
    if (generation != m_fillGeneration)
        return; // a newer list came in meanwhile
    // Cleared before the work, or the scheduleFill call at the end would take this step for one
    // still pending.
    m_fillScheduled = false;
    QElapsedTimer clock;
    clock.start();
    // The budget is checked after a card, so each turn with work left fills at least one, however
    // small the budget, and can overrun by the last card's time.
    do {
        if (!isFilling())
            return;
        fillSlot(m_fillNext);
    } while (clock.nsecsElapsed() < m_fillBudgetNs);
    scheduleFill();
}

void PlaylistCarousel::scheduleFill()
{
    if (m_fillScheduled || !isFilling())
        return;
    m_fillScheduled = true;
    // A timer, not a posted call: a posted step ran back to back with the
    // paint of the last one and the next step, before any timer got its turn.
    m_fillTimer->start();
}

// Rebuilds the list of existing cards in row order. Appending would not do, since cardFor can
// build a card whose left neighbours are still missing.
void PlaylistCarousel::collectCards()
{
    m_cards.clear();
    for (PlaylistCard *card : std::as_const(m_slots))
        if (card)
            m_cards.append(card);
}

// Holds for unbuilt slots too: slot 2 lies 520 pixels right of m_origin. Valid once relayoutCards
// has run for the current slots.
QPoint PlaylistCarousel::slotPos(qsizetype i) const { return m_origin + QPoint(int(i) * kStep, 0); }

// Returns a card that already shows its current playlist, filling the slot at once if the timer
// has not got there. The first match wins for a repeated id; an unknown id gives null.
PlaylistCard *PlaylistCarousel::cardFor(int playlistId)
{
    for (qsizetype i = 0; i < m_targets.size(); ++i) {
        if (m_targets.at(i).id != playlistId)
            continue;
        if (!m_ready.at(i))
            fillSlot(i);
        return m_slots.at(i);
    }
    return nullptr;
}

// Takes out the first entry with this id and closes the gap. The three slot arrays must lose the
// same index together, or cards would be paired with the wrong playlists.
void PlaylistCarousel::removePlaylist(int playlistId)
{
    qsizetype at = 0;
    while (at < m_targets.size() && m_targets.at(at).id != playlistId)
        ++at;
    if (at == m_targets.size())
        return;
    PlaylistCard *card = m_slots.at(at);
    m_targets.removeAt(at);
    m_slots.removeAt(at);
    m_ready.removeAt(at);
    // With m_fillNext at 3, removing slot 1 shifts the first unready slot to 2. Removing slot 3
    // itself moves slot 4 into its place, which cardFor may already have filled, so the loop below
    // checks again.
    if (at < m_fillNext)
        --m_fillNext;
    while (m_fillNext < m_slots.size() && m_ready.at(m_fillNext))
        ++m_fillNext;
    if (!card) { // not built yet: nothing to fade
        relayoutCards(true);
        return;
    }
    m_cards.removeOne(card);

    // A picture of the card fades in its place, so the card itself can go now while its neighbours
    // slide. The grab has to come before the card is hidden.
    auto *snapshot = new QLabel(m_track);
    snapshot->setPixmap(card->grab(card->rect()));
    // Clicks pass through the fading picture to whatever lies beneath it.
    snapshot->setAttribute(Qt::WA_TransparentForMouseEvents);
    snapshot->setGeometry(card->geometry());
    snapshot->show();
    snapshot->raise();
    auto *opacity = new QGraphicsOpacityEffect(snapshot);
    snapshot->setGraphicsEffect(opacity);
    auto *fade = new QVariantAnimation(snapshot);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(200);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade, &QVariantAnimation::valueChanged, opacity,
            [opacity](const QVariant &v) { opacity->setOpacity(v.toDouble()); });
    // The effect and the animation are children of the snapshot and are deleted with it.
    connect(fade, &QVariantAnimation::finished, snapshot, &QObject::deleteLater);
    fade->start();

    card->hide();
    card->deleteLater();
    relayoutCards(true);
}

void PlaylistCarousel::scrollToEnd()
{
    // The bar's maximum is read on a later turn, so changes to the row made in the rest of this
    // one can still count. With this as the context, the call is dropped if the carousel is gone.
    QTimer::singleShot(0, this, [this] {
        QScrollBar *bar = m_scrollArea->horizontalScrollBar();
        m_scrollAnimation->stop();
        m_scrollAnimation->setStartValue(bar->value());
        m_scrollAnimation->setEndValue(bar->maximum());
        m_scrollAnimation->start();
    });
}

void PlaylistCarousel::refreshSyncAges()
{
    // One pass on the pool: each synced playlist opens its database, which
    // is disk for the GUI thread, times the number of cards.
    QStringList ids;
    for (const PlaylistCard *card : std::as_const(m_cards))
        if (!ids.contains(card->playlist().publicId))
            ids << card->playlist().publicId;
    if (ids.isEmpty())
        return;
    // The job gets copies of the ids and never reads a card. Results are matched by public id
    // afterwards, because the row may have changed in the meantime.
    const quint64 generation = ++m_syncGeneration;
    QThreadPool::globalInstance()->start([ids, generation, alive = m_alive, self = this] {
        QHash<QString, PlaylistCard::SyncState> states;
        for (const QString &id : ids)
            states.insert(id, PlaylistCard::readSyncState(id));
        // qApp as the context: the carousel may be gone by then, which
        // alive (read on the GUI thread only) tells.
        QMetaObject::invokeMethod(
            qApp,
            [states, generation, alive, self] {
                if (*alive)
                    self->showSyncStates(generation, states);
            },
            Qt::QueuedConnection);
    });
}

// Cards without an entry, such as those built after the pass began, keep what they show.
void PlaylistCarousel::showSyncStates(quint64 generation, const QHash<QString, PlaylistCard::SyncState> &states)
{
    if (generation != m_syncGeneration)
        return; // a newer pass is on its way
    for (PlaylistCard *card : std::as_const(m_cards))
        if (const auto it = states.constFind(card->playlist().publicId); it != states.cend())
            card->showSyncState(*it);
}

// Computes the track's size and the row's origin, then moves the cards there at once or in a
// slide. Three cards take 3 * 260 - 20 = 760 pixels. In a viewport 1000 wide the track is 1000 and
// the first card starts at 120; in one 600 wide the track is 784, the first card starts at 12 and
// the row scrolls.
void PlaylistCarousel::relayoutCards(bool animated)
{
    // Every slot counts, built or not: the row has its final width and
    // places from the first turn of a fill.
    const int n = int(m_slots.size());
    const int total = n >= 1 ? n * kStep - kGap : 0;
    const QSize viewport = m_scrollArea->viewport()->size();
    const int trackWidth = qMax(viewport.width(), total + 2 * kEdge);
    m_track->resize(trackWidth, viewport.height());
    // A slide left running would keep moving cards towards the previous layout's places.
    if (m_slideAnimation && m_slideAnimation->state() == QAbstractAnimation::Running)
        m_slideAnimation->stop();
    int y = (viewport.height() - kCardHeight) / 2;
    // A viewport lower than a card gives a negative offset; at zero the card's top stays visible
    // and its bottom is cut.
    if (y < 1)
        y = 0;
    m_origin = QPoint((trackWidth - total) / 2, y);

    if (!animated) {
        for (int i = 0; i < n; ++i)
            if (PlaylistCard *card = m_slots.at(i))
                card->move(slotPos(i));
        updateArrows();
        return;
    }

    struct Move {
        QPointer<PlaylistCard> card;
        QPoint from;
        QPoint to;
    };
    QList<Move> moves;
    // Each move starts from where the card is now, so an interrupted slide continues without a
    // jump. Unbuilt slots have no move; fillSlot puts their cards straight at the final place.
    moves.reserve(n);
    for (int i = 0; i < n; ++i)
        if (PlaylistCard *card = m_slots.at(i))
            moves.append({card, card->pos(), slotPos(i)});
    if (!m_slideAnimation) {
        m_slideAnimation = new QVariantAnimation(this);
        m_slideAnimation->setDuration(200);
        m_slideAnimation->setEasingCurve(QEasingCurve::OutCubic);
    }
    // Drops the previous slide's handler with its old list of moves, which would otherwise move
    // the same cards too. The finished connection goes as well and is made again below.
    m_slideAnimation->disconnect();
    // Weak references: a card deleted mid-slide is skipped.
    connect(m_slideAnimation, &QVariantAnimation::valueChanged, this, [moves](const QVariant &value) {
        // Runs from 0 to 1. A card going from x 640 to 510 is at 575 when the value is 0.5.
        const double t = value.toDouble();
        for (const Move &m : moves) {
            if (!m.card)
                continue;
            m.card->move(qRound(m.from.x() + (m.to.x() - m.from.x()) * t),
                         qRound(m.from.y() + (m.to.y() - m.from.y()) * t));
        }
    });
    connect(m_slideAnimation, &QVariantAnimation::finished, this, &PlaylistCarousel::updateArrows);
    m_slideAnimation->setStartValue(0.0);
    m_slideAnimation->setEndValue(1.0);
    m_slideAnimation->start();
}

void PlaylistCarousel::scrollBy(int delta)
{
    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    // Counting from the running animation's goal lets quick clicks add up: two from 0 aim at 520,
    // wherever the bar is at the second click. The bound keeps the goal within the bar's range.
    const int base = m_scrollAnimation->state() == QAbstractAnimation::Running
                         ? m_scrollAnimation->endValue().toInt()
                         : bar->value();
    const int target = qBound(bar->minimum(), base + delta, bar->maximum());
    if (target == bar->value())
        return;
    m_scrollAnimation->stop();
    m_scrollAnimation->setStartValue(bar->value());
    m_scrollAnimation->setEndValue(target);
    m_scrollAnimation->start();
}

// Hidden arrows take no room in the layout, so a change here also changes the viewport's width,
// which comes back through eventFilter to relayoutCards.
void PlaylistCarousel::updateArrows()
{
    const QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    const bool overflow = bar->minimum() < bar->maximum();
    m_leftArrow->setVisible(overflow);
    m_rightArrow->setVisible(overflow);
    if (overflow) {
        m_leftArrow->setEnabled(bar->value() > bar->minimum());
        m_rightArrow->setEnabled(bar->value() < bar->maximum());
    }
}

QSize PlaylistCarousel::sizeHint() const { return {QWidget::sizeHint().width(), kHeight}; }

// Same as the hint, so a layout that respects minimum sizes does not press the row below kHeight.
QSize PlaylistCarousel::minimumSizeHint() const { return sizeHint(); }

bool PlaylistCarousel::eventFilter(QObject *watched, QEvent *event)
{
    // Not animated, so the row follows the resize directly; a slide in progress ends with its
    // cards at their final places.
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        relayoutCards(false);
    return QWidget::eventFilter(watched, event);
}

} // namespace ovui

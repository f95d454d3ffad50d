#include "theme/theme.h"

#include "logger/logger.h"
#include "platform/colorscheme.h"
#include "platform/identity.h"
#include "settings/keys/ui.h"
#include "settings/writecheck.h"
#include "theme/icons.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QPalette>
#include <QPointer>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace theme {

namespace {

QString g_themeKey = QString::fromLatin1(settings::ui::kThemeDefault);
bool g_applying = false;
bool g_systemHookMade = false;
StyleStats g_stats;

struct StyleEntry {
    std::function<QString()> builder;
    QString lastSheet;
    bool applied = false;
    bool queued = false; // waiting in a spread switch's walk
};
QHash<const QWidget *, StyleEntry> g_registry;
// While set, appearance changes queue the bound sheets and the listeners
// instead of running them.
bool g_queueSheets = false;
// One turn's share of a spread switch: well under a frame.
constexpr qint64 kSheetBatchNs = 4'000'000;

bool isKnownKey(const QString &key)
{
    return key == QLatin1String(settings::ui::kThemeDefault) || findPalette(key) != nullptr;
}

QString loadThemeKey()
{
    QSettings s;
    QString key = s.value(QLatin1String(settings::ui::kTheme)).toString();
    if (key.isEmpty()) {
        // Older builds stored a mode number; carry it over once.
        const int oldMode = s.value(QLatin1String(settings::ui::kThemeMode), settings::ui::kThemeModeDefault).toInt();
        key = oldMode == 0 ? QStringLiteral("light") : oldMode == 1 ? QStringLiteral("dark")
                                                                    : QString::fromLatin1(settings::ui::kThemeDefault);
        s.setValue(QLatin1String(settings::ui::kTheme), key);
    }
    return isKnownKey(key) ? key : QString::fromLatin1(settings::ui::kThemeDefault);
}

void applyPalette()
{
    // Qt 6.4 has no way to ask for a colour scheme per application, so the
    // stored key is not passed on: "system" reads the desktop's preference.
    const Palette *chosen = findPalette(g_themeKey);
    if (!chosen)
        chosen = &paletteAt(platform::SystemColorScheme::instance()->scheme() == platform::ColorScheme::Dark ? 10 : 0);
    setCurrentPalette(*chosen);
    if (!qApp)
        return;
    const Palette &p = palette();
    QPalette pal = QApplication::palette();
    pal.setBrush(QPalette::Highlight, parseColor(accent().base));
    pal.setBrush(QPalette::Window, parseColor(p.background));
    pal.setBrush(QPalette::Base, parseColor(p.background));
    pal.setBrush(QPalette::Text, parseColor(p.textPrimary));
    pal.setBrush(QPalette::WindowText, parseColor(p.textPrimary));
    pal.setBrush(QPalette::HighlightedText, parseColor(p.textOnAccent));
    pal.setBrush(QPalette::PlaceholderText, parseColor(p.textMuted));
    QApplication::setPalette(pal);
}

// Holds the visible top-level windows' updates off, so every restyle lands in
// one repaint per window.
class FrozenWindows {
public:
    FrozenWindows()
    {
        if (!qApp)
            return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w->isVisible() && w->updatesEnabled()) {
                w->setUpdatesEnabled(false);
                m_windows.append(w);
            }
        }
    }
    ~FrozenWindows()
    {
        for (const QPointer<QWidget> &w : std::as_const(m_windows)) {
            if (w) {
                w->setUpdatesEnabled(true);
                w->update();
            }
        }
    }
    FrozenWindows(const FrozenWindows &) = delete;
    FrozenWindows &operator=(const FrozenWindows &) = delete;

private:
    QList<QPointer<QWidget>> m_windows;
};

// The number of widgets below object, counted only until it passes limit.
qsizetype widgetsBelow(const QObject *object, qsizetype limit)
{
    qsizetype count = 0;
    for (const QObject *child : object->children()) {
        if (!child->isWidgetType())
            continue;
        count += 1 + widgetsBelow(child, limit - count - 1);
        if (count > limit)
            break;
    }
    return count;
}

// A held window layout let through for one child going (see ShownWindowWatcher).
QPointer<QLayout> g_peekingLayout;

// One turn's share of a spread switch. An item starts only while what the
// same kind of item cost last time still fits (what it posts or paints on
// the way counted in); each turn runs at least one, so a costly item cannot
// stall the walk.
class TurnBudget {
public:
    TurnBudget() { m_clock.start(); }

    // lastCostNs: what the item about to run cost last time, 0 when unknown.
    [[nodiscard]] bool fits(qint64 lastCostNs) const
    {
        return m_items == 0 || m_clock.nsecsElapsed() + lastCostNs < kSheetBatchNs;
    }
    [[nodiscard]] bool used() const { return m_items > 0; }

    // Runs the item and returns what it cost.
    template <typename Fn>
    qint64 run(Fn &&fn)
    {
        const qint64 start = m_clock.nsecsElapsed();
        fn();
        ++m_items;
        return m_clock.nsecsElapsed() - start;
    }

private:
    QElapsedTimer m_clock;
    int m_items = 0;
};

// The part of the window on a screen, in window coordinates.
QRect onScreen(const QWidget *window)
{
    QRect visible = window->rect();
    if (const QScreen *screen = window->screen())
        visible &= QRect(window->mapFromGlobal(screen->virtualGeometry().topLeft()), screen->virtualSize());
    return visible;
}

// A still picture of a window's last frame, laid over the whole window while
// its widgets restyle beneath it. Qt paints nothing an opaque child hides, so
// the restyles cost no paint, and an expose (a popup closing, the window
// manager) repaints the old look instead of half a switch. Clicks pass through
// to the widgets the picture shows.
//
// Once the walk is done the cover goes in steps, so the repaint of a large
// window is spread too: the new look is rendered into a second picture a band
// at a time, shown whole at once, then the cover shrinks from the bottom a
// strip at a time (each strip then paints exactly what the picture showed).
class StillCover : public QWidget {
public:
    // picture: the window's frame over area, in window coordinates.
    StillCover(QWidget *window, QImage picture, const QRect &area, const QColor &fill)
        : QWidget(window)
        , m_picture(std::move(picture))
        , m_area(area)
        , m_fill(fill)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_StaticContents); // shrinking repaints nothing of the cover
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
        window->installEventFilter(this);
    }

    // Once the window's layout is held: showing a child lays out a window
    // that has a layout, a full pass over a large one.
    void showOver()
    {
        show();
        raise();
        holdUpdates();
    }
    StillCover(const StillCover &) = delete;
    StillCover &operator=(const StillCover &) = delete;

    // A second choice came: whatever shows now stays until its walk is done.
    void holdAgain()
    {
        m_phase = Covering;
        m_stale = false;
        m_bands.clear();
        m_next = QImage();
        setGeometry(parentWidget()->rect());
        holdUpdates();
    }

    // One turn's share of the uncovering; true once nothing is left to do
    // (the cover can go).
    bool settle(TurnBudget &turn)
    {
        if (m_stale || !parentWidget()->isVisible() || m_area.isEmpty())
            return true;
        switch (m_phase) {
        case Covering:
            if (turn.fits(m_startNs))
                m_startNs = turn.run([this] { startRendering(); });
            return false;
        case Rendering:
            while (!m_bands.isEmpty() && turn.fits(m_bandNs))
                m_bandNs = turn.run([this] { renderBand(m_bands.takeFirst()); });
            if (m_bands.isEmpty() && turn.fits(0))
                turn.run([this] { showNewLook(); });
            return false;
        case Revealing:
            while (height() > 0 && turn.fits(m_stripNs))
                m_stripNs = turn.run([this] { revealStrip(); });
            return height() == 0;
        }
        return true;
    }

    // Nothing beneath the picture shows, yet every restyled widget would be
    // listed for the next repaint, and each listed widget costs that repaint
    // a walk over its siblings: after every batch, several ms in a window of
    // thousands of side-by-side widgets. Only small children are held: giving
    // a large subtree its updates back lists every widget of it that lies
    // outside the window (a scrolled-away row), which costs more than the
    // restyles it spared. The window itself keeps its updates, so an expose
    // still shows the picture.
    void holdUpdates()
    {
        static constexpr qsizetype kMaxHeldDescendants = 64;
        if (!m_heldUpdates.isEmpty())
            return;
        for (QObject *object : parentWidget()->children()) {
            if (object == this || !object->isWidgetType())
                continue;
            auto *child = static_cast<QWidget *>(object);
            if (!child->isWindow() && child->isVisible() && child->updatesEnabled()
                && !child->testAttribute(Qt::WA_NativeWindow)
                && widgetsBelow(child, kMaxHeldDescendants) <= kMaxHeldDescendants) {
                child->setUpdatesEnabled(false);
                m_heldUpdates.append(child);
            }
        }
    }

    void releaseUpdates()
    {
        if (m_heldUpdates.isEmpty())
            return;
        // Folding the picture away and back marks the whole window as to be
        // repainted, which each child's own update on release is then found
        // inside of: no child is listed dirty, so no repaint walks thousands
        // of siblings per child. Nothing is painted before the picture is
        // back. (Hiding it would do the same, but lays the window out again.)
        const QSize whole = size();
        resize(0, 0);
        for (const QPointer<QWidget> &child : std::as_const(m_heldUpdates)) {
            if (child)
                child->setUpdatesEnabled(true);
        }
        m_heldUpdates.clear();
        resize(whole);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parentWidget())
            return false;
        if (event->type() == QEvent::ChildRemoved && g_peekingLayout && g_peekingLayout->parent() == watched) {
            g_peekingLayout->setEnabled(false); // the layout has dropped the child: held again
            g_peekingLayout.clear();
        } else if (event->type() == QEvent::Resize) {
            m_resized = true;
            m_stale = m_phase != Covering; // the second picture no longer fits
            if (!m_stale)
                setGeometry(parentWidget()->rect());
        } else if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child() != this
                   && static_cast<QChildEvent *>(event)->child()->isWidgetType()) {
            raise(); // a child added to the window since would lie above the picture
        }
        return false;
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (m_rendering)
            return; // the window beneath is being drawn into the second picture
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(m_area.topLeft(), m_picture);
        // Off the picture the backing store still holds the old frame, unless
        // a resize made it anew: then the old background stands in, where a
        // screen shows it.
        if (m_resized) {
            for (const QRect &r : (event->region() - QRegion(m_area)) & onScreen(parentWidget()))
                painter.fillRect(r, m_fill);
        }
    }

private:
    enum Phase { Covering, Rendering, Revealing };
    static constexpr int kBandWidth = 512;
    static constexpr int kBandHeight = 96;
    static constexpr int kStripHeight = 24;

    static QList<QRect> bandsOf(const QRect &area)
    {
        QList<QRect> bands;
        for (int y = area.top(); y <= area.bottom(); y += kBandHeight) {
            for (int x = area.left(); x <= area.right(); x += kBandWidth)
                bands << (QRect(x, y, kBandWidth, kBandHeight) & area);
        }
        return bands;
    }

    void startRendering()
    {
        releaseUpdates();
        const qreal ratio = m_picture.devicePixelRatio();
        // The backing store's own format: text drawn into it reuses the glyphs
        // the window's paints already cached.
        m_next = QImage((QSizeF(m_area.size()) * ratio).toSize(), m_picture.format());
        m_next.setDevicePixelRatio(ratio);
        m_next.fill(Qt::transparent);
        m_bands = bandsOf(m_area);
        m_phase = Rendering;
    }

    void renderBand(const QRect &band)
    {
        // Seen through for this one render: the widgets beneath draw themselves.
        m_rendering = true;
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        parentWidget()->render(&m_next, band.topLeft() - m_area.topLeft(), QRegion(band),
                               QWidget::DrawWindowBackground | QWidget::DrawChildren);
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        m_rendering = false;
    }

    void showNewLook()
    {
        m_picture = std::move(m_next);
        m_next = QImage();
        repaint(m_area);
        m_phase = Revealing;
    }

    void revealStrip()
    {
        const int top = std::max(0, height() - kStripHeight);
        const QRect strip(0, top, width(), height() - top);
        resize(width(), top);
        parentWidget()->repaint(strip);
    }

    QImage m_picture;
    QRect m_area;
    QColor m_fill;
    bool m_resized = false;
    bool m_stale = false;
    bool m_rendering = false;
    Phase m_phase = Covering;
    QImage m_next;
    QList<QRect> m_bands;
    QList<QPointer<QWidget>> m_heldUpdates;
    // What the last item of each phase cost, for the turn's budget.
    qint64 m_startNs = 0;
    qint64 m_bandNs = 0;
    qint64 m_stripNs = 0;
};

// The part of the window's last frame that is on a screen: a copy of its
// backing store when that is a plain image (no paint), else a render.
// area: window coordinates of the picture.
QImage lastFrame(QWidget *window, QRect *area)
{
    const QRect visible = onScreen(window);
    *area = visible;
    if (visible.isEmpty())
        return {};
    const qreal ratio = window->devicePixelRatioF();
    const QRect device((QPointF(visible.topLeft()) * ratio).toPoint(), (QSizeF(visible.size()) * ratio).toSize());
    if (QBackingStore *store = window->backingStore()) {
        QPaintDevice *paintDevice = store->paintDevice();
        if (paintDevice && paintDevice->devType() == QInternal::Image) {
            const auto *image = static_cast<const QImage *>(paintDevice);
            const QSize whole = (QSizeF(window->size()) * ratio).toSize();
            if (!image->isNull() && image->width() >= whole.width() && image->height() >= whole.height()) {
                QImage copy = image->copy(device);
                copy.setDevicePixelRatio(ratio);
                return copy;
            }
        }
    }
    return window->grab(visible).toImage();
}

bool coverable(const QWidget *window)
{
    // Popups and tool tips are short-lived and drawn from their owner's sheet.
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || !window->isVisible()
        || window->isMinimized() || window->size().isEmpty())
        return false;
    const QWindow *handle = window->windowHandle();
    return handle && handle->isExposed();
}

// Covers every visible window for the length of a spread switch.
class WindowCovers {
public:
    WindowCovers() { coverUncovered(); }
    ~WindowCovers()
    {
        releaseLayouts();
        // What is still covered repaints once, in the new look. A cover gone
        // with its window has nothing to give back.
        for (const QPointer<StillCover> &cover : std::as_const(m_covers)) {
            if (cover) {
                cover->releaseUpdates();
                delete cover.data();
            }
        }
    }
    WindowCovers(const WindowCovers &) = delete;
    WindowCovers &operator=(const WindowCovers &) = delete;

    // A second choice joins the walk: every window is held again, and one
    // shown since (its share set when it appeared) gets its picture now.
    void holdAgain()
    {
        for (const QPointer<StillCover> &cover : std::as_const(m_covers)) {
            if (cover)
                cover->holdAgain();
        }
        coverUncovered();
    }

    // One turn's share of the uncovering; true once every cover is done.
    bool settle(TurnBudget &turn)
    {
        if (!m_heldLayouts.isEmpty()) {
            if (!turn.used())
                turn.run([this] { releaseLayouts(); }); // the one layout of each window, on a turn of its own
            return false;
        }
        bool done = true;
        for (const QPointer<StillCover> &cover : std::as_const(m_covers)) {
            if (cover && !cover->settle(turn))
                done = false;
        }
        return done;
    }

private:
    void coverUncovered()
    {
        if (!qApp)
            return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        QList<QPointer<StillCover>> added;
        for (QWidget *w : windows) {
            const bool covered = std::any_of(m_covers.cbegin(), m_covers.cend(),
                                             [w](const QPointer<StillCover> &c) { return c && c->parentWidget() == w; });
            if (covered || !coverable(w))
                continue;
            QRect area;
            QImage picture = lastFrame(w, &area);
            m_covers.append(new StillCover(w, std::move(picture), area, backgroundColor()));
            added.append(m_covers.constLast());
        }
        holdLayouts();
        for (const QPointer<StillCover> &cover : std::as_const(added))
            cover->showOver();
    }

public:
    // The held layout of this window, if any.
    [[nodiscard]] QLayout *heldLayoutOf(const QObject *window) const
    {
        for (const QPointer<QLayout> &layout : m_heldLayouts) {
            if (layout && layout->parent() == window)
                return layout;
        }
        return nullptr;
    }

private:
    // Nothing under a picture shows: a window lays itself out once at the
    // end instead of after every batch.
    void holdLayouts()
    {
        for (const QPointer<StillCover> &cover : std::as_const(m_covers)) {
            QLayout *layout = cover ? cover->parentWidget()->layout() : nullptr;
            if (layout && layout->isEnabled()) {
                layout->setEnabled(false);
                m_heldLayouts.append(layout);
            }
        }
    }

    void releaseLayouts()
    {
        for (const QPointer<QLayout> &layout : std::as_const(m_heldLayouts)) {
            if (layout) {
                // A resize meanwhile left no mark on a held layout: lay out anew.
                layout->setEnabled(true);
                layout->invalidate();
                layout->activate();
            }
        }
        m_heldLayouts.clear();
    }

    QList<QPointer<StillCover>> m_covers;
    QList<QPointer<QLayout>> m_heldLayouts;
};

// What a spread switch has still to do, in the order the signals asked for
// it: a bound sheet (no call) or an appearance listener, and the windows it covers.
struct WalkStep {
    QPointer<QObject> target;
    std::shared_ptr<const std::function<void()>> call;
};
struct SheetWalk {
    QList<WalkStep> queue;
    qsizetype next = 0;
    std::unique_ptr<WindowCovers> covers;
    std::unique_ptr<QObject> watcher;
    // Holds the choice waiting to be stored: its file is written by the next
    // batch, not in the call. One per write, dropped once it is checked.
    std::unique_ptr<QSettings> settings;
    bool storePending = false;
    // What was stored and shown before the choice waiting to be written, put
    // back when the file refuses it, and whom to tell then.
    std::optional<iptv::SettingsRollback> rollback;
    std::optional<QString> themeBefore;
    std::optional<int> accentBefore;
    QList<QPointer<QObject>> askers;
    // What the last step for each kind of target cost, for the turn's budget.
    QHash<const QMetaObject *, qint64> stepCosts;
    // The next batch. A zero timer, not a posted call: after it fires, Qt
    // runs timers below posted events and input, so paints, clicks and
    // other timers get their turn between two batches.
    QTimer *timer = nullptr;
};

SheetWalk &sheetWalk()
{
    static auto *walk = new SheetWalk; // outlives the widgets it points at
    return *walk;
}

void runSheetBatch();

void scheduleSheetBatch()
{
    SheetWalk &walk = sheetWalk();
    if (!walk.timer) {
        walk.timer = new QTimer(notifier());
        walk.timer->setSingleShot(true);
        walk.timer->setInterval(0);
        QObject::connect(walk.timer, &QTimer::timeout, notifier(), &runSheetBatch);
    }
    if (!walk.timer->isActive())
        walk.timer->start();
}

void queueRestyle(QWidget *widget)
{
    const auto it = g_registry.find(widget);
    if (it == g_registry.end() || it->queued)
        return;
    it->queued = true;
    sheetWalk().queue.append({widget, nullptr});
}

void runStep(const WalkStep &step)
{
    if (step.call) {
        (*step.call)();
        return;
    }
    auto *widget = static_cast<QWidget *>(step.target.data());
    const auto it = g_registry.find(widget);
    if (it == g_registry.end() || !it->queued)
        return;
    it->queued = false;
    restyle(widget);
    // Reads the new sheet's rules into the style's cache now, inside the
    // budget, instead of in the one repaint after the covers go.
    if (widget->isVisible())
        (void)widget->sizeHint();
}

// A window shown during the walk has no old frame to cover it with: what is
// left of the walk inside it runs at once, before its first paint.
void finishInside(QWidget *window)
{
    SheetWalk &walk = sheetWalk();
    for (qsizetype i = walk.next; i < walk.queue.size(); ++i) {
        WalkStep &step = walk.queue[i];
        if (!step.target || !step.target->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(step.target.data());
        if (widget != window && !window->isAncestorOf(widget))
            continue;
        const WalkStep now = step;
        step.target.clear();
        runStep(now);
    }
}

class ShownWindowWatcher : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            finishInside(static_cast<QWidget *>(watched));
        // A held layout ignores the window's events, so it would keep an item
        // for a deleted child and lay out a dangling widget at the end. Qt
        // shows the event to the layout after the application's filters and
        // before the window's own, where the picture holds it again.
        if (event->type() == QEvent::ChildRemoved && sheetWalk().covers) {
            if (QLayout *layout = sheetWalk().covers->heldLayoutOf(watched)) {
                layout->setEnabled(true);
                g_peekingLayout = layout;
            }
        }
        return false;
    }
};

void putBackStoredLook(const std::optional<QString> &themeBefore, std::optional<int> accentBefore,
                       const QList<QPointer<QObject>> &askers);

void runSheetBatch()
{
    SheetWalk &walk = sheetWalk();
    TurnBudget turn;
    if (walk.storePending) {
        walk.storePending = false;
        bool written = true;
        turn.run([&walk, &written] { written = walk.rollback->written(*walk.settings, "theme"); });
        // A settings object keeps the first error it met: a later switch
        // joining this walk checks its own write on an object of its own.
        // Taken out before anyone hears of a refusal, since a listener may
        // switch again and so start that check.
        const std::optional<QString> themeBefore = std::exchange(walk.themeBefore, std::nullopt);
        const std::optional<int> accentBefore = std::exchange(walk.accentBefore, std::nullopt);
        const QList<QPointer<QObject>> askers = std::exchange(walk.askers, {});
        walk.settings.reset();
        walk.rollback.reset();
        if (!written) {
            putBackStoredLook(themeBefore, accentBefore, askers);
            // The way back is spread from the next turn on, like the switch.
            scheduleSheetBatch();
            return;
        }
    }
    if (walk.next < walk.queue.size()) {
        while (walk.next < walk.queue.size()) {
            const WalkStep &step = walk.queue.at(walk.next);
            if (!step.target) {
                ++walk.next;
                continue;
            }
            const QMetaObject *kind = step.target->metaObject();
            qint64 &cost = walk.stepCosts[kind];
            if (!turn.fits(cost))
                break;
            const WalkStep now = walk.queue.at(walk.next++);
            cost = turn.run([&now] { runStep(now); });
        }
        // The uncovering starts on a turn of its own.
        scheduleSheetBatch();
        return;
    }
    if (walk.covers && !walk.covers->settle(turn)) {
        scheduleSheetBatch();
        return;
    }
    walk.queue.clear();
    walk.next = 0;
    walk.watcher.reset();
    walk.covers.reset();
    walk.settings.reset();
    emit notifier()->switchFinished();
}

// Covers the visible windows for a new spread change, or holds them again
// when one is still being walked.
void beginSpread()
{
    SheetWalk &walk = sheetWalk();
    if (walk.covers) {
        walk.covers->holdAgain();
        return;
    }
    walk.covers = std::make_unique<WindowCovers>();
    walk.watcher = std::make_unique<ShownWindowWatcher>();
    if (qApp)
        qApp->installEventFilter(walk.watcher.get());
}

// The signals of a spread change: the bound sheets and the appearance
// listeners they reach wait in the walk.
void emitSpread(void (ThemeNotifier::*first)())
{
    g_queueSheets = true;
    emit (notifier()->*first)();
    emit notifier()->appearanceChanged();
    g_queueSheets = false;
    scheduleSheetBatch();
}

// Other settings readers see the value at once; the file is written by the
// walk's next batch, not in the user's turn.
void storeLater(const char *key, const QString &value, QObject *asker)
{
    SheetWalk &walk = sheetWalk();
    if (!walk.settings)
        walk.settings = std::make_unique<QSettings>();
    if (!walk.rollback)
        walk.rollback.emplace(*walk.settings, QStringList{QLatin1String(settings::ui::kTheme),
                                                          QLatin1String(settings::ui::kColorScheme)});
    walk.settings->setValue(QLatin1String(key), value);
    walk.storePending = true;
    if (asker && !walk.askers.contains(asker))
        walk.askers.append(asker);
}

// A write in the caller's turn of what is shown already: a refusal is only
// logged, nothing on screen differs from the file.
void storeNow(const char *key, const QString &value)
{
    (void)iptv::storeSetting(QLatin1String(key), value, "theme");
}

// The new key's palette, a fresh icon cache and the log line.
void takeThemeKey(const QString &key)
{
    g_themeKey = key;
    g_applying = true;
    applyPalette();
    g_applying = false;
    gfx::clearIconCache();
    if (const Palette *p = findPalette(key))
        qCInfo(logger::lcUi()).noquote() << QStringLiteral("theme changed name=\"%1\"").arg(p->name);
    else
        qCInfo(logger::lcUi()).noquote() << "theme changed name=System";
}

void spreadThemeKey(const QString &key)
{
    beginSpread();
    takeThemeKey(key);
    emitSpread(&ThemeNotifier::modeChanged);
}

void spreadAccentIndex(int index)
{
    beginSpread();
    setCurrentAccentIndex(index);
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("accent changed name=\"%1\"").arg(accentName(index));
    applyPalette();
    gfx::clearIconCache();
    emitSpread(&ThemeNotifier::schemeChanged);
}

void putBackStoredLook(const std::optional<QString> &themeBefore, std::optional<int> accentBefore,
                       const QList<QPointer<QObject>> &askers)
{
    if (themeBefore && *themeBefore != g_themeKey)
        spreadThemeKey(*themeBefore);
    if (accentBefore && *accentBefore != accentIndex())
        spreadAccentIndex(*accentBefore);
    for (const QPointer<QObject> &asker : askers) {
        if (asker)
            emit notifier()->choiceNotStored(asker);
    }
}

void onSystemSchemeChanged()
{
    if (g_applying || g_themeKey != QLatin1String(settings::ui::kThemeDefault))
        return;
    qCInfo(logger::lcUi()).noquote() << "system color scheme changed";
    // The desktop switched under a running program: spread like a user's choice.
    beginSpread();
    applyPalette();
    gfx::clearIconCache();
    emitSpread(&ThemeNotifier::modeChanged);
}

// The desktop palette before ours replaces it: without a portal it is the
// only hint of a dark desktop.
void guessSystemScheme()
{
    static bool guessed = false;
    if (guessed || !qApp)
        return;
    guessed = true;
    const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    platform::SystemColorScheme::instance()->setFallback(dark ? platform::ColorScheme::Dark
                                                              : platform::ColorScheme::Light);
}

QString scrollBarSheet(const QString &normal, const QString &hover, const QString &pressed)
{
    return QStringLiteral(
               "QScrollBar:vertical { background: transparent; width: 10px; margin: 4px 2px 4px 0; }"
               "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 32px; }"
               "QScrollBar::handle:vertical:hover { background: %2; }"
               "QScrollBar::handle:vertical:pressed { background: %3; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; background: transparent; "
               "border: none; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"
               "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 4px 2px 4px; }"
               "QScrollBar::handle:horizontal { background: %1; border-radius: 4px; min-width: 32px; }"
               "QScrollBar::handle:horizontal:hover { background: %2; }"
               "QScrollBar::handle:horizontal:pressed { background: %3; }"
               "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; background: "
               "transparent; border: none; }"
               "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: transparent; }")
        .arg(normal, hover, pressed);
}

} // namespace

ThemeNotifier *ThemeNotifier::instance()
{
    static ThemeNotifier *self = new ThemeNotifier;
    return self;
}

ThemeNotifier *notifier() { return ThemeNotifier::instance(); }

void initialize()
{
    if (qApp) {
        QApplication::setStyle(platform::applicationStyleName());
        guessSystemScheme();
    }
    g_themeKey = loadThemeKey();
    const QSettings s;
    setCurrentAccentIndex(accentIndexForKey(
        s.value(QLatin1String(settings::ui::kColorScheme), QLatin1String(settings::ui::kColorSchemeDefault))
            .toString()));
    if (!g_systemHookMade && qApp) {
        g_systemHookMade = true;
        QObject::connect(platform::SystemColorScheme::instance(), &platform::SystemColorScheme::changed, qApp,
                         &onSystemSchemeChanged);
    }
    applyPalette();
}

QString themeKey() { return g_themeKey; }

void setThemeKey(const QString &requested)
{
    const QString key = isKnownKey(requested) ? requested : QString::fromLatin1(settings::ui::kThemeDefault);
    if (key != g_themeKey) {
        FrozenWindows frozen;
        takeThemeKey(key);
        emit notifier()->modeChanged();
        emit notifier()->appearanceChanged();
    }
    storeNow(settings::ui::kTheme, g_themeKey);
}

void switchThemeKey(const QString &requested, QObject *asker)
{
    const QString key = isKnownKey(requested) ? requested : QString::fromLatin1(settings::ui::kThemeDefault);
    if (key != g_themeKey) {
        SheetWalk &walk = sheetWalk();
        if (!walk.themeBefore)
            walk.themeBefore = g_themeKey;
        spreadThemeKey(key);
        storeLater(settings::ui::kTheme, g_themeKey, asker);
        return;
    }
    storeNow(settings::ui::kTheme, g_themeKey);
}

bool switchPending() { return !sheetWalk().queue.isEmpty() || sheetWalk().covers; }

void setAccentIndex(int index)
{
    if (index != accentIndex()) {
        setCurrentAccentIndex(index);
        qCInfo(logger::lcUi()).noquote() << QStringLiteral("accent changed name=\"%1\"").arg(accentName(index));
        QTimer::singleShot(0, notifier(), [] {
            FrozenWindows frozen;
            applyPalette();
            gfx::clearIconCache();
            emit notifier()->schemeChanged();
            emit notifier()->appearanceChanged();
        });
    }
    storeNow(settings::ui::kColorScheme, accentKey(accentIndex()));
}

void switchAccentIndex(int index, QObject *asker)
{
    if (index != accentIndex()) {
        SheetWalk &walk = sheetWalk();
        if (!walk.accentBefore)
            walk.accentBefore = accentIndex();
        spreadAccentIndex(index);
        storeLater(settings::ui::kColorScheme, accentKey(accentIndex()), asker);
        return;
    }
    storeNow(settings::ui::kColorScheme, accentKey(accentIndex()));
}

void bindStyleSheet(QWidget *widget, std::function<QString()> builder)
{
    if (!widget || !builder)
        return;
    auto it = g_registry.find(widget);
    if (it == g_registry.end()) {
        it = g_registry.insert(widget, StyleEntry{});
        QObject::connect(widget, &QObject::destroyed, notifier(), [widget] { g_registry.remove(widget); },
                         Qt::DirectConnection);
        QObject::connect(notifier(), &ThemeNotifier::appearanceChanged, widget, [widget] { restyle(widget); });
    }
    it->builder = std::move(builder);
    restyle(widget);
}

void restyle(QWidget *widget)
{
    const auto it = g_registry.find(widget);
    if (it == g_registry.end() || !it->builder)
        return;
    if (g_queueSheets && it->applied) {
        // Inside a spread switch's signals: the walk sets it, with the rest.
        queueRestyle(widget);
        return;
    }
    QString sheet = it->builder();
    ++g_stats.builderRuns;
    if (it->applied && it->lastSheet == sheet)
        return;
    it->applied = true;
    it->lastSheet = sheet;
    ++g_stats.sheetsSet;
    widget->setStyleSheet(sheet);
}

QMetaObject::Connection onAppearanceChanged(QObject *context, std::function<void()> fn)
{
    if (!context || !fn)
        return {};
    auto call = std::make_shared<const std::function<void()>>(std::move(fn));
    return QObject::connect(notifier(), &ThemeNotifier::appearanceChanged, context, [context, call] {
        if (g_queueSheets)
            sheetWalk().queue.append({context, call}); // with the sheets, in the spread switch's walk
        else
            (*call)();
    });
}

StyleStats styleStats() { return g_stats; }

QString comboBoxStyleSheet()
{
    const Palette &p = palette();
    return QStringLiteral(
               "QComboBox { background: %1; border: 1px solid %2; border-radius: 8px; padding: 8px 12px; color: %3; }"
               "QComboBox:hover { border-color: %4; background: %5; }"
               "QComboBox:focus { border-color: %4; }"
               "QComboBox:disabled { color: %6; background: %7; border-color: %2; }"
               "QComboBox::drop-down { border: none; width: 24px; }"
               "QComboBox QAbstractItemView { background: %1; border: 1px solid %2; border-radius: 8px; "
               "padding: 4px; outline: 0; }"
               "QComboBox QAbstractItemView::item { padding: 6px 12px; border-radius: 4px; color: %3; "
               "background: transparent; min-height: 22px; }"
               "QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected { "
               "background: %8; color: %3; }")
               .arg(p.inputBackground, p.border, p.textPrimary, p.borderStrong, p.surfaceHover, p.textSubtle,
                    p.surfacePressed, p.hoverOverlay)
           // The list's own scroll bar, else the style draws a light trough in every theme.
           + scrollBarSheet(p.scrollHandle, p.scrollHandleHover, p.scrollHandlePressed)
                 .replace(QLatin1String("QScrollBar"), QLatin1String("QComboBox QAbstractItemView QScrollBar"));
}

QString scrollBarStyleSheet()
{
    const Palette &p = palette();
    return scrollBarSheet(p.scrollHandle, p.scrollHandleHover, p.scrollHandlePressed);
}

QString subtleScrollBarStyleSheet()
{
    const Palette &p = palette();
    return scrollBarSheet(p.scrollHandleSubtle, p.scrollHandleSubtleHover, p.scrollHandleSubtlePressed);
}

QString solidScrollBarStyleSheet()
{
    const Palette &p = palette();
    return scrollBarSheet(p.borderSubtle, p.border, p.borderStrong);
}

QString flatButtonStyleSheet(int radius)
{
    const Palette &p = palette();
    return QStringLiteral("QPushButton { background: transparent; border: none; border-radius: %3px; }"
                          "QPushButton:hover   { background: %1; }"
                          "QPushButton:pressed { background: %2; }")
        .arg(p.chromeHover, p.chromePressed)
        .arg(radius);
}

QString rgba(const QString &color, double alpha)
{
    // Role texts may be rgba() themselves, which the colour-name parser reads as black.
    const QColor c = parseColor(color);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(alpha, 0, 'f', 3);
}

} // namespace theme

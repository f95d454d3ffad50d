/*
 * Draws one playlist as a card and turns mouse input into signals for its owner. setPlaylist
 * stores a copy, and the refresh methods fill the labels, badges and avatar from it; setBusy and
 * setDeleting lay their states over that and decide which clicks count. The card performs no
 * action itself: a click or a menu choice leaves as a signal with the playlist's ids. Hover and
 * press are animated numbers that paintEvent blends into the background and border. The two shadow
 * pixmaps are shared by all cards, and prewarmStep can prepare them before the first card is
 * needed.
 */
#include "shell/playlistcard.h"

#include "i18n/i18n.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/cachedshadow.h"
#include "ovui/kit/gradientdivider.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/metrics.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "shell/playlistmenu.h"
#include "shell/richtext.h"
#include "storage/playlistdb.h"
#include "theme/icons.h"
#include "theme/pixmaps.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace ovui {

namespace {

constexpr int kCardWidth = PlaylistCard::kWidth;
constexpr int kCardHeight = PlaylistCard::kHeight;
constexpr int kShadowPadding = 32;
constexpr int kAvatarSize = 60;
constexpr int kNotesElideWidth = 164;
constexpr int kMenuZoneMargin = 8;
// Stands in for the content height until the layout has given the content area a real one; see
// placeLockBadge.
constexpr int kContentHeightFallback = 244;

// The two shadows every card draws, keyed by their colours: a theme switch
// renders them once, however many cards repaint for it.
struct SharedShadows {
    QPixmap rest;
    QPixmap hover;
    QColor restColor;
    QColor hoverColor;
    int renders = 0;
};

// A function static is made on first use. A global would be built before the application object
// exists, which is too early for a QPixmap.
SharedShadows &shadowStore()
{
    static SharedShadows shadows;
    return shadows;
}

// Renders one of the two when it is missing or its colour changed; true when it did.
bool renderShadow(QPixmap &pixmap, QColor &renderedColor, const QColor &color, int blur)
{
    // The colour is the cache key: size, radius and blur are not compared, so a change in those
    // alone would not render the shadow again.
    if (!pixmap.isNull() && color == renderedColor)
        return false;
    pixmap = gfx::renderShadowPixmap(kCardWidth, kCardHeight, metrics().radius.card, blur, 0, kShadowPadding, color);
    renderedColor = color;
    ++shadowStore().renders;
    return true;
}

bool renderRestShadow()
{
    SharedShadows &s = shadowStore();
    return renderShadow(s.rest, s.restColor, theme::cardShadowColor(), 10);
}

bool renderHoverShadow()
{
    SharedShadows &s = shadowStore();
    return renderShadow(s.hover, s.hoverColor, theme::cardShadowHoverColor(), 16);
}

// Brings both shadows up to date before handing them out. When the colours have not changed this
// costs two comparisons.
SharedShadows &sharedShadows()
{
    renderRestShadow();
    renderHoverShadow();
    return shadowStore();
}

// Cards built in this process; the first one pays for fonts, icons and
// style rules made once.
int g_cardsBuilt = 0;

// Blends two colours channel by channel, alpha included: t = 0 gives a, t = 1 gives b, and
// channels of 0.2 and 0.6 at t = 0.5 give 0.4. t is not clamped, so callers keep it between 0 and
// 1.
QColor mix(const QColor &a, const QColor &b, double t)
{
    const auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    QColor out;
    out.setRgbF(float(lerp(a.redF(), b.redF())), float(lerp(a.greenF(), b.greenF())),
                float(lerp(a.blueF(), b.blueF())), float(lerp(a.alphaF(), b.alphaF())));
    return out;
}

// Centres the widget between two stretches. The row has no parent until the caller adds it to a
// layout.
QHBoxLayout *centredRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

// Builds the card in three layers: the laid out content with the sync strip below it, the badges
// placed by hand on top, and the overlay for deletion above the content. It ends with a full
// refresh from a default playlist, so a card is complete even before setPlaylist.
PlaylistCard::PlaylistCard(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PlaylistCard"));
    setFixedSize(kCardWidth, kCardHeight);
    setAttribute(Qt::WA_Hover, true);
    setAttribute(Qt::WA_StyledBackground, false);
    setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QString());
    setCursor(Qt::PointingHandCursor);

    m_shadow = new shadow::CachedShadow(this);
    // Needs m_shadow, so it comes right after its creation; the effect then goes to the card,
    // which owns it from there on.
    applySharedShadows();
    setGraphicsEffect(m_shadow);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_content = new QWidget(this);
    // The stretch gives the content all the height that the divider and the sync strip leave over.
    outer->addWidget(m_content, 1);
    outer->addWidget(new GradientDivider(this));
    auto *strip = new QWidget(this);
    outer->addWidget(strip);

    auto *body = new QVBoxLayout(m_content);
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(0);

    auto *topRow = new QHBoxLayout;
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(0);
    topRow->addStretch();
    m_moreButton = new IconButton(m_content);
    m_moreButton->setObjectName(QStringLiteral("PlaylistCardMore"));
    m_moreButton->setButtonSize(32);
    m_moreButton->setVariant(IconButton::Ghost);
    m_moreButton->setSvgIcon(QStringLiteral(":/icons/ellipsis.svg"), 18,
                             [] { return theme::parseColor(theme::palette().textMuted); });
    topRow->addWidget(m_moreButton);
    body->addLayout(topRow);
    body->addSpacing(4);

    m_avatarLabel = new QLabel(m_content);
    m_avatarLabel->setFixedSize(kAvatarSize, kAvatarSize);
    m_avatarLabel->setAlignment(Qt::AlignCenter);
    body->addLayout(centredRow(m_avatarLabel));
    body->addSpacing(12);

    m_nameLabel = new Text(QString(), Text::TitleSmall, m_content);
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setAlignment(Qt::AlignCenter);
    body->addWidget(m_nameLabel);
    body->addSpacing(8);

    auto *shortLine = new GradientDivider(m_content);
    shortLine->setFixedWidth(64);
    body->addLayout(centredRow(shortLine));
    body->addSpacing(8);

    m_notesLabel = new Text(QString(), Text::BodySmallStrong, Text::Muted, m_content);
    m_notesLabel->setTextFormat(Qt::PlainText);
    // Mouse events over the notes go to what lies beneath, so a click on them counts as a click on
    // the card.
    m_notesLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notesLabel->setAlignment(Qt::AlignCenter);
    m_notesLabel->setMaximumWidth(184);
    m_notesLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    body->addLayout(centredRow(m_notesLabel));
    body->addSpacing(8);

    m_busySpinner = new Spinner(m_content, 22);
    m_busySpinner->setLineWidth(2.2);
    m_busySpinner->setColor(theme::accentColor());
    m_busySpinner->hide();
    body->addLayout(centredRow(m_busySpinner));
    body->addStretch();

    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(14, 8, 14, 8);
    stripLayout->setSpacing(0);
    stripLayout->addStretch();
    m_syncLabel = new Text(QString(), Text::BodySmall, Text::Subtle, strip);
    m_syncLabel->setTextFormat(Qt::PlainText);
    m_syncLabel->setAlignment(Qt::AlignCenter);
    stripLayout->addWidget(m_syncLabel, 0, Qt::AlignVCenter);
    stripLayout->addStretch();

    // A child of the card and in no layout, so refreshKindBadge has to size, place and raise it
    // itself.
    m_kindBadge = new Badge(QString(), Badge::Muted, this);
    m_kindBadge->raise();

    m_lockBadge = new QFrame(m_content);
    m_lockBadge->setObjectName(QStringLiteral("PlaylistLockBadge"));
    m_lockBadge->setAttribute(Qt::WA_StyledBackground);
    m_lockBadge->setFixedSize(22, 22);
    auto *lockLayout = new QHBoxLayout(m_lockBadge);
    lockLayout->setContentsMargins(0, 0, 0, 0);
    lockLayout->setSpacing(0);
    m_lockIcon = new QLabel(m_lockBadge);
    m_lockIcon->setFixedSize(12, 12);
    m_lockIcon->setAttribute(Qt::WA_TranslucentBackground);
    lockLayout->addWidget(m_lockIcon, 0, Qt::AlignCenter);
    // Kept as a lambda because the tint is needed twice: now, and in the appearance handler below,
    // which holds its own copy.
    const auto tintLock = [this] {
        m_lockIcon->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/lock.svg"), theme::accentColor(),
                                                   QSize(12, 12)));
    };
    tintLock();
    theme::bindStyleSheet(m_lockBadge, [] {
        return QStringLiteral("QFrame#PlaylistLockBadge {  background: %1;  border: none;  border-radius: %2px;}")
            .arg(theme::rgba(theme::accent().base, 0.18))
            .arg(11);
    });
    m_lockBadge->hide();

    m_deletingBadge = new QFrame(this);
    m_deletingBadge->setObjectName(QStringLiteral("PlaylistDeletingBadge"));
    m_deletingBadge->setAttribute(Qt::WA_StyledBackground);
    auto *deletingLayout = new QHBoxLayout(m_deletingBadge);
    deletingLayout->setContentsMargins(8, 4, 12, 4);
    deletingLayout->setSpacing(6);
    m_deletingSpinner = new Spinner(m_deletingBadge, 14);
    m_deletingSpinner->setLineWidth(2);
    m_deletingSpinner->setColor(theme::accentColor());
    m_deletingLabel = new Text(QString(), Text::CaptionStrong, Text::Accent, m_deletingBadge);
    deletingLayout->addWidget(m_deletingSpinner, 0, Qt::AlignVCenter);
    deletingLayout->addWidget(m_deletingLabel, 0, Qt::AlignVCenter);
    theme::bindStyleSheet(m_deletingBadge, [] {
        return QStringLiteral(
                   "QFrame#PlaylistDeletingBadge {  background: %1;  border: none;  border-radius: %2px;}")
            .arg(theme::accent().soft)
            .arg(8);
    });
    m_deletingBadge->hide();

    m_deletingOverlay = new QWidget(this);
    m_deletingOverlay->setObjectName(QStringLiteral("PlaylistDeletingOverlay"));
    m_deletingOverlay->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(m_deletingOverlay, [] {
        return QStringLiteral("QWidget#PlaylistDeletingOverlay {  background: %1;  border-radius: %2px;}")
            .arg(theme::rgba(theme::palette().background, 0.6))
            .arg(metrics().radius.card);
    });
    m_deletingOverlay->hide();

    // QPropertyAnimation finds its property by name at run time. If "hoverProgress" or
    // "pressProgress" is renamed where it is declared, the code still compiles but nothing moves.
    m_hoverAnimation = new QPropertyAnimation(m_shadow, "hoverProgress", this);
    m_hoverAnimation->setDuration(180);
    m_hoverAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_pressAnimation = new QPropertyAnimation(this, "pressProgress", this);
    m_pressAnimation->setEasingCurve(QEasingCurve::OutCubic);

    connect(m_moreButton, &QPushButton::clicked, this, &PlaylistCard::showMenuAtButton);
    // Renews what has a colour drawn or set into it: shadows, spinners, lock and avatar. The
    // background and border read the palette while painting, so update() is enough for them.
    theme::onAppearanceChanged(this, [this, tintLock] {
        applySharedShadows();
        m_busySpinner->setColor(theme::accentColor());
        m_deletingSpinner->setColor(theme::accentColor());
        tintLock();
        refreshAvatar();
        update();
    });
    i18n::onLanguageChanged(this, [this] { retranslate(); });

    retranslate();
    refreshAvatar();
    // Counted at the very end, so prewarmStep sees a card as built only when its constructor has
    // run through.
    ++g_cardsBuilt;
}

PlaylistCard::~PlaylistCard() = default;

// Does one piece of preparation and returns true while more is left, so the caller can spread the
// calls over idle moments. From a cold start: the first call renders the rest shadow (true), the
// second the hover shadow (true, no card yet), the third builds a card (false). After a theme
// change with cards present, the second call already returns false.
bool PlaylistCard::prewarmStep()
{
    // One piece a call, each a few milliseconds: the two shadows, then a
    // card nobody sees, for the rest of what the first card makes.
    if (renderRestShadow())
        return true;
    if (renderHoverShadow())
        return g_cardsBuilt == 0;
    if (g_cardsBuilt > 0)
        return false;
    // A throwaway card with an empty playlist. Polishing it and activating its layout does the
    // work that would otherwise wait for the first show; its constructor raises g_cardsBuilt, so
    // this happens once.
    PlaylistCard card;
    card.setPlaylist(ApiClient::Playlist{});
    card.ensurePolished();
    card.layout()->activate();
    return false;
}

int PlaylistCard::sharedShadowRenders() { return shadowStore().renders; }

void PlaylistCard::applySharedShadows()
{
    const SharedShadows &shadows = sharedShadows();
    m_shadow->setPixmaps(shadows.rest, shadows.hover, kShadowPadding);
}

// Replaces the playlist and brings everything that depends on it up to date. The busy and deleting
// states are not touched and must be changed through their own setters.
void PlaylistCard::setPlaylist(const ApiClient::Playlist &playlist)
{
    m_playlist = playlist;
    m_nameLabel->setText(playlist.name);
    refreshKindBadge();
    placeLockBadge();
    refreshLockBadge();
    refreshAvatar();
    refreshNotes();
    refreshSyncAge();
}

// Marks the card as opening. Plain clicks are then swallowed, but the menu can still be reached.
void PlaylistCard::setBusy(bool on)
{
    if (m_busy == on)
        return;
    m_busy = on;
    if (on) {
        m_busySpinner->show();
        m_busySpinner->start();
    } else {
        m_busySpinner->stop();
        m_busySpinner->hide();
    }
    refreshLockBadge();
    refreshCursor();
}

// Covers the content and blocks clicks, the ellipsis button and the context menu while a deletion
// runs. Calling it with false brings the card back, for example when the deletion did not go
// through.
void PlaylistCard::setDeleting(bool on)
{
    if (m_deleting == on)
        return;
    m_deleting = on;
    if (on)
        m_deletingSpinner->start();
    else
        m_deletingSpinner->stop();
    m_deletingOverlay->setVisible(on);
    m_deletingBadge->setVisible(on);
    // The overlay and its badge are in no layout, so they get their geometry when they appear and
    // again on a resize or a language change.
    if (on)
        layoutDeleting();
    refreshLockBadge();
    m_moreButton->setEnabled(!on);
    // Drops a press that began before the deletion, so letting go of the button no longer counts
    // as a click.
    if (on && m_pressed)
        releasePress();
    refreshCursor();
}

void PlaylistCard::refreshLockBadge()
{
    // The lock gives way to both states. Each setter therefore calls this again, and the lock
    // returns when the last of the two ends.
    m_lockBadge->setVisible(!m_playlist.lockPassword.isEmpty() && !m_busy && !m_deleting);
    m_lockBadge->raise();
}

void PlaylistCard::refreshCursor()
{
    // Either state means "wait": a card that is opening or being deleted takes no click.
    setCursor(m_busy || m_deleting ? Qt::WaitCursor : Qt::PointingHandCursor);
}

// Puts the lock in the lower left corner of the content, 8 pixels above its edge. Before the first
// layout the fallback height is used: 244 - 22 - 8 gives y = 214.
void PlaylistCard::placeLockBadge()
{
    const int contentHeight = m_content->size().isValid() && m_content->height() > 0 ? m_content->height()
                                                                                      : kContentHeightFallback;
    m_lockBadge->move(16, contentHeight - m_lockBadge->height() - 8);
    m_lockBadge->raise();
}

// The raise order matters: first the overlay over the content, then the badge over the overlay, or
// the badge would be dimmed as well. The overlay ends at the content's edge, so the sync strip
// stays readable.
void PlaylistCard::layoutDeleting()
{
    const QRect area = m_content->geometry();
    m_deletingOverlay->setGeometry(area);
    m_deletingOverlay->raise();
    m_deletingBadge->adjustSize();
    m_deletingBadge->move(area.left() + 16, area.bottom() - m_deletingBadge->height() - 8);
    m_deletingBadge->raise();
}

// Sets the fixed texts, then refreshes the parts whose wording depends on the playlist. The sync
// age is read from storage again on the way.
void PlaylistCard::retranslate()
{
    m_moreButton->setToolTip(tr("More options"));
    m_lockBadge->setToolTip(tr("Password-protected"));
    m_deletingLabel->setText(tr("Deleting"));
    refreshKindBadge();
    refreshNotes();
    refreshSyncAge();
    // "Deleting" can be longer or shorter in the new language, so the badge needs a new size and
    // position.
    if (m_deleting)
        layoutDeleting();
}

void PlaylistCard::refreshKindBadge()
{
    if (m_playlist.apiSupport) {
        m_kindBadge->setText(tr("API"));
        m_kindBadge->setIcon(QStringLiteral(":/icons/cloud.svg"));
        m_kindBadge->setVariant(Badge::Success);
        m_kindBadge->setToolTip(tr("Opens via provider API"));
    } else {
        m_kindBadge->setText(tr("M3U"));
        m_kindBadge->setIcon(QStringLiteral(":/icons/file-text.svg"));
        m_kindBadge->setVariant(Badge::Danger);
        m_kindBadge->setToolTip(tr("Opens as a raw M3U playlist"));
    }
    // The text has just changed and no layout looks after the badge, so it takes its new size
    // here.
    m_kindBadge->adjustSize();
    m_kindBadge->move(8, 22);
    m_kindBadge->raise();
}

// Gives a name one of eight colours. The mask 7 keeps the index within 0 to 7, the size of the
// table in refreshAvatar, so the two must change together. The explicit seed 0 avoids Qt's random
// per-process seed, with which a playlist's colour could differ from one run to the next.
int PlaylistCard::avatarColorIndex(const QString &name)
{
    const QString key = name.isEmpty() ? QStringLiteral("?") : name;
    return int(qHash(QStringView(key), 0) & 7);
}

// Paints the round avatar with the first letter of the trimmed name, or "?" when nothing is left.
// The colour comes from the untrimmed name, so " News" and "News" share the letter N but may
// differ in colour.
void PlaylistCard::refreshAvatar()
{
    static const char *const kColors[] = {"#5b8def", "#a370f0", "#2ec4b6", "#fb9c0c",
                                          "#ef476f", "#16b364", "#f59e0b", "#06b6d4"};
    const QColor color(QLatin1String(kColors[avatarColorIndex(m_playlist.name)]));
    const QString trimmed = m_playlist.name.trimmed();
    const QString letter = trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();

    const qreal dpr = gfx::devicePixelRatio();
    // The pixmap has device pixels but is painted in logical ones: at a ratio of 2 it is 120
    // pixels wide, while the drawing below still counts to 60. Without setDevicePixelRatio the
    // circle would fill a quarter of it.
    QPixmap pm(QSize(kAvatarSize, kAvatarSize) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient gradient(0, 0, kAvatarSize, kAvatarSize);
    gradient.setColorAt(0, color.lighter(118));
    gradient.setColorAt(1, color.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(QRectF(0, 0, kAvatarSize, kAvatarSize));
    // 60 * 0.42 is 25.2, so the letter is set at size 25.
    p.setFont(typography::font(qRound(kAvatarSize * 0.42), 1, 0));
    p.setPen(theme::parseColor(theme::palette().textOnAccent));
    p.drawText(QRectF(0, 0, kAvatarSize, kAvatarSize), Qt::AlignCenter, letter);
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    m_avatarLabel->setPixmap(pm);
}

// Without notes the label turns into a faint "Add notes" prompt and loses its tool tip. Otherwise
// the notes are cut to one line, and the tool tip carries the full text.
void PlaylistCard::refreshNotes()
{
    if (m_playlist.notes.isEmpty()) {
        m_notesLabel->setTone(Text::Disabled);
        m_notesLabel->setText(tr("Add notes"));
        m_notesLabel->setToolTip(QString());
        return;
    }
    m_notesLabel->setTone(Text::Muted);
    // Cut to 164 pixels, below the label's maximum of 184, so the label does not clip the
    // ellipsis. The width is measured with the label's current font.
    m_notesLabel->setText(m_notesLabel->fontMetrics().elidedText(m_playlist.notes, Qt::ElideRight, kNotesElideWidth));
    // Tool tips guess at markup; wrapped and escaped, the notes always show as typed.
    m_notesLabel->setToolTip(QStringLiteral("<qt>%1</qt>").arg(shell::toRichText(m_playlist.notes)));
}

// Words the time between the two moments, with the division rounding down: 59 s is "just now", 60
// to 119 s is 1 min, 7199 s is 1 h, and 2591999 s is 29 d. From 30 days on the date is shown
// instead. An invalid time means there was no sync.
QString PlaylistCard::syncAgeText(const QDateTime &modified, const QDateTime &now)
{
    if (!modified.isValid())
        return tr("Never synced");
    const qint64 s = modified.secsTo(now);
    // A time in the future, as after a clock change, gives a negative number and ends up here too.
    if (s < 60)
        return tr("Synced just now");
    if (s < 3600)
        return tr("Synced %1 min ago").arg(s / 60);
    if (s < 86400)
        return tr("Synced %1 h ago").arg(s / 3600);
    if (s < 2592000)
        return tr("Synced %1 d ago").arg(s / 86400);
    // Month names follow the language chosen in the application and not the system's, so they
    // match the translated date pattern.
    const QLocale locale(i18n::currentLanguage());
    return tr("Synced %1").arg(locale.toString(modified, tr("MMM d, yyyy")));
}

// Collects what showSyncState needs and touches no widget or member. It stops early when the
// playlist has no cache path or the file is missing, so the store is only asked about a file that
// exists.
PlaylistCard::SyncState PlaylistCard::readSyncState(const QString &publicId)
{
    SyncState state;
    const QString path = storage::PlaylistDb::cachePathFor(publicId);
    if (path.isEmpty())
        return state;
    const QFileInfo info(path);
    state.exists = info.exists();
    if (!state.exists)
        return state;
    state.finishedAt = storage::PlaylistDb::lastFinishedSyncAt(publicId);
    state.modified = info.lastModified();
    return state;
}

void PlaylistCard::refreshSyncAge() { showSyncState(readSyncState(m_playlist.publicId)); }

void PlaylistCard::showSyncState(const SyncState &state)
{
    // Any write changes the file's time (a failed sync, a saved tab); the
    // store records when the last sync finished. A cleared cache keeps its
    // file, freshly written: it reads as never synced.
    if (!state.exists || (state.finishedAt && *state.finishedAt <= 0)) {
        m_syncLabel->setText(tr("Never synced"));
        return;
    }
    // An unreadable file has only its time to go by.
    const QDateTime at = state.finishedAt ? QDateTime::fromMSecsSinceEpoch(*state.finishedAt) : state.modified;
    // The age is worked out once; the label does not count on by itself and changes when this runs
    // again.
    m_syncLabel->setText(syncAgeText(at, QDateTime::currentDateTime()));
}

// Called by the press animation on each step. qFuzzyCompare is of no use when one value is 0, so
// both sides are moved up by 1 first. Equal values cause no repaint.
void PlaylistCard::setPressProgress(double value)
{
    if (qFuzzyCompare(m_pressProgress + 1.0, value + 1.0))
        return;
    m_pressProgress = value;
    update();
}

// Starts from the progress reached so far, so a pointer that leaves halfway, say at 0.4, fades
// from 0.4 to 0 instead of jumping to 1 first.
void PlaylistCard::animateHover(bool on)
{
    m_hoverAnimation->stop();
    m_hoverAnimation->setStartValue(m_shadow->hoverProgress());
    m_hoverAnimation->setEndValue(on ? 1.0 : 0.0);
    m_hoverAnimation->start();
}

void PlaylistCard::animatePress(bool on)
{
    m_pressAnimation->stop();
    m_pressAnimation->setStartValue(m_pressProgress);
    m_pressAnimation->setEndValue(on ? 1.0 : 0.0);
    // Pressing answers faster (90 ms) than letting go (160 ms).
    m_pressAnimation->setDuration(on ? 90 : 160);
    m_pressAnimation->start();
}

// Clears the flag that mouseReleaseEvent tests, so a press ended here by leaving, disabling or
// deleting can no longer become a click.
void PlaylistCard::releasePress()
{
    m_pressed = false;
    animatePress(false);
}

void PlaylistCard::enterEvent(QEnterEvent *event)
{
    if (isEnabled())
        animateHover(true);
    QFrame::enterEvent(event);
}

void PlaylistCard::leaveEvent(QEvent *event)
{
    // Runs for a disabled card as well, so the highlight cannot get stuck.
    animateHover(false);
    if (m_pressed)
        releasePress();
    QFrame::leaveEvent(event);
}

void PlaylistCard::changeEvent(QEvent *event)
{
    // A card disabled under the pointer gets no leave event at that moment, so hover and press are
    // ended here.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        animateHover(false);
        if (m_pressed)
            releasePress();
    }
    QFrame::changeEvent(event);
}

// The order of the checks decides what each state allows: a card being deleted swallows any
// button, the zone around the ellipsis opens the menu even while busy, and only then does a busy
// card swallow the press. What remains starts a press that mouseReleaseEvent may turn into a
// click.
void PlaylistCard::mousePressEvent(QMouseEvent *event)
{
    if (m_deleting) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // A near miss of the small ellipsis button still opens the menu.
    const QRect zone = QRect(m_moreButton->mapTo(this, QPoint(0, 0)), m_moreButton->size())
                           .adjusted(-kMenuZoneMargin, -kMenuZoneMargin, kMenuZoneMargin, kMenuZoneMargin);
    // The zone reaches 8 pixels beyond the 32 pixel button on each side, which makes it 48 by 48.
    if (zone.contains(event->position().toPoint())) {
        showMenuAtButton();
        event->accept();
        return;
    }
    if (m_busy) {
        event->accept();
        return;
    }
    m_pressed = true;
    animatePress(true);
    QFrame::mousePressEvent(event);
}

// A click needs a press that is still alive, a card that has not become busy since, and a release
// inside the card. Events synthesized from another source, such as touch, only end the press.
void PlaylistCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        releasePress();
        if (!m_busy && rect().contains(event->position().toPoint())
            && event->source() == Qt::MouseEventNotSynthesized)
            emit clicked(m_playlist.id);
    }
    QFrame::mouseReleaseEvent(event);
}

void PlaylistCard::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepted before the check, so a right click on a card being deleted does not travel on to
    // the parent and open a menu there.
    event->accept();
    // A second "Delete" while the first runs would send a second request.
    if (m_deleting)
        return;
    ensureMenu();
    m_menu->adjustSize();
    m_menu->move(event->globalPos());
    m_menu->show();
}

void PlaylistCard::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    refreshNotes();
    placeLockBadge();
    if (m_deleting)
        layoutDeleting();
}

// Creates the menu on first use, so a card whose menu is never opened does not carry one. The
// lambdas read m_playlist when an entry is chosen, so the same menu stays right after setPlaylist.
void PlaylistCard::ensureMenu()
{
    if (m_menu)
        return;
    m_menu = new PlaylistMenu(this);
    connect(m_menu, &PlaylistMenu::editTriggered, this, [this] { emit editRequested(m_playlist.id); });
    connect(m_menu, &PlaylistMenu::reloadCacheTriggered, this,
            [this] { emit reloadCacheRequested(m_playlist.id, m_playlist.publicId); });
    connect(m_menu, &PlaylistMenu::deleteCacheTriggered, this,
            [this] { emit deleteCacheRequested(m_playlist.id, m_playlist.publicId); });
    connect(m_menu, &PlaylistMenu::deleteSettingsTriggered, this,
            [this] { emit deleteSettingsRequested(m_playlist.id, m_playlist.publicId); });
    connect(m_menu, &PlaylistMenu::deleteTriggered, this, [this] { emit deleteRequested(m_playlist.id); });
}

void PlaylistCard::showMenuAtButton()
{
    if (m_deleting)
        return;
    ensureMenu();
    // The size has to be settled first, because the position below is worked out from the menu's
    // width.
    m_menu->adjustSize();
    const QPoint p = m_moreButton->mapToGlobal(QPoint(m_moreButton->width(), m_moreButton->height()));
    // Lines up the right edges of menu and button, 4 pixels below it: with the button's lower
    // right corner at (500, 300) and a menu 200 wide, the menu opens at (300, 304).
    m_menu->move(p.x() - m_menu->width(), p.y() + 4);
    m_menu->show();
}

// Paints the body from three inputs: palette, hover progress and press progress. The child widgets
// paint themselves on top of it.
void PlaylistCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // Moved in by half a pixel, so the 1 pixel border lies on whole pixels and is not cut off at
    // the card's edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    const int radius = metrics().radius.card;
    path.addRoundedRect(r, radius, radius);
    const double h = m_shadow ? m_shadow->hoverProgress() : 0.0;
    const theme::Palette &pal = theme::palette();
    const theme::Accent &accent = theme::accent();

    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, theme::parseColor(pal.surface));
    // Only the lower right end of the gradient moves towards the accent; the upper left keeps the
    // surface colour.
    fill.setColorAt(1, mix(theme::parseColor(pal.cardGradientEnd), theme::parseColor(accent.soft), h));
    p.fillPath(path, fill);

    if (m_pressProgress > 0) {
        QColor tint = theme::parseColor(accent.base);
        // The press tint stays very light: alpha rises to 12 of 255 and is 6 at half progress.
        // qMin holds that limit should the progress go beyond 1.
        tint.setAlpha(qMin(12, int(m_pressProgress * 12)));
        p.fillPath(path, tint);
    }

    // Hover blends the border from its resting colour to the accent and widens it from 1 to 1.5
    // pixels.
    QPen pen(mix(theme::parseColor(pal.border), theme::parseColor(accent.base), h), 1 + 0.5 * h, Qt::SolidLine,
             Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    p.drawPath(path);
}

} // namespace ovui

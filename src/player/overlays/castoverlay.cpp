/*
 * Lists cast devices as clickable rows, or shows a spinner and a hint while the list is empty.
 * Setters store the device names and the connected name, then rebuildRows() recreates the rows
 * from that state; theme, language and scale changes take the same path. Showing the card starts a
 * timer that switches the hint to a longer text if the search drags on. A click is reported by
 * signal and does not change the mark itself: that waits for setConnectedDevice().
 */
#include "player/overlays/castoverlay.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/spinner.h"
#include "player/overlays/playertimers.h"
#include "player/overlays/private/overlaysizing.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace player {

namespace {

// Milliseconds after showing before the hint changes to the longer text, as passed to
// timerInterval().
constexpr int kSearchHintMs = 6000;

} // namespace

CastOverlay::CastOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("CastOverlay"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(8);

    QHBoxLayout *header = makeCardHeader(this, &m_title);
    m_spinner = new ovui::Spinner(this, 16);
    m_spinner->setObjectName(QStringLiteral("castSpinner"));
    m_spinner->setColor(colourWithAlpha(theme::palette().videoText, 150));
    m_spinner->setPeriod(2200);
    header->addWidget(m_spinner, 0, Qt::AlignVCenter);
    m_closeButton = makeCloseButton(26);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_scroll = new QScrollArea(this);
    m_content = new QWidget(m_scroll);
    m_content->setAutoFillBackground(false);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 4, 0, 0);
    m_column->setSpacing(2);
    m_scroll->setWidget(m_content);
    setUpOverlayScrollArea(m_scroll);
    column->addWidget(m_scroll, 1);

    // The hint is a child of the content widget and outlives the rebuilds, which move it in and
    // out of the column.
    m_hint = new QLabel(m_content);
    m_hint->setObjectName(QStringLiteral("castHint"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    m_hint->setFont(typography::regular12());
    m_hint->setStyleSheet(overlayMutedLabelStyle());

    m_searchTimer = new QTimer(this);
    m_searchTimer->setObjectName(QStringLiteral("castSearchTimer"));
    m_searchTimer->setSingleShot(true);
        connect(m_searchTimer, &QTimer::timeout, this, &CastOverlay::onSearchTimeout);

    // Runs last among the set-up steps because it fills the title and calls rebuildRows(), which
    // uses the spinner, the hint and the column.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    theme::onAppearanceChanged(this, [this] {
        // The spinner keeps the colour it was given, and rows read the palette while being built,
        // so a theme change has to renew both.
        m_spinner->setColor(colourWithAlpha(theme::palette().videoText, 150));
        rebuildRows();
    });
    hide();
}

CastOverlay::~CastOverlay() = default;

void CastOverlay::retranslate()
{
    // The hint and the "Connected" label get their new texts from the rebuild.
    m_title->setText(tr("Cast to TV"));
    rebuildRows();
}

void CastOverlay::setDevices(const QStringList &deviceNames)
{
    m_devices = deviceNames;
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("cast devices discovered count=%1").arg(deviceNames.size());
    rebuildRows();
}

void CastOverlay::setConnectedDevice(const QString &deviceName)
{
    // Unlike setDevices(), which rebuilds on each call, an unchanged name leaves the rows alone.
    if (deviceName == m_connectedName)
        return;
    m_connectedName = deviceName;
    rebuildRows();
}

void CastOverlay::open()
{
    // Fills the list before the card appears; show() has no effect on a card already open, so the
    // refresh cannot rely on it.
    rebuildRows();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void CastOverlay::onShown()
{
    // Each showing begins a fresh search period: the hint returns to its short text and the
    // single-shot timer restarts from the full interval.
    m_longSearch = false;
    m_searchTimer->start(timerInterval(kSearchHintMs));
    rebuildRows();
}

void CastOverlay::onHidden()
{
    m_searchTimer->stop();
    m_spinner->stop();
}

void CastOverlay::onSearchTimeout()
{
    if (!isVisible())
        return;
    // The flag is set even when devices are listed. The longer text then appears if the list
    // becomes empty again during the same showing.
    m_longSearch = true;
    rebuildRows();
}

void CastOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    // Title and hint survive rebuilds and need their fonts renewed here; rows take the current
    // scale when they are made.
    m_title->setFont(scaledFont(typography::semibold14()));
    m_hint->setFont(scaledFont(typography::regular12()));
    rebuildRows();
}

void CastOverlay::rebuildRows()
{
    // Empties the column, stretch included. Deleting a layout item does not delete its widget, so
    // rows are dropped separately and the reusable hint is spared. The deletion is deferred
    // because a rebuild can be set off by a row's own click, for example when the receiver of the
    // signal calls setConnectedDevice() at once, and that row must outlive its handler.
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (QWidget *w = item->widget(); w && w != m_hint) {
            w->hide(); // not painted again while waiting for deletion
            w->deleteLater();
        }
        delete item;
    }
    if (!m_devices.isEmpty()) {
        m_spinner->stop();
        m_spinner->hide();
        m_hint->hide();
        for (const QString &name : std::as_const(m_devices))
            m_column->addWidget(makeDeviceRow(name, name == m_connectedName));
    } else {
        // Checked first so that repeated rebuilds of an empty list do not start a spinner that is
        // already turning.
        if (!m_spinner->isRunning())
            m_spinner->start();
        m_spinner->show();
        m_hint->setText(m_longSearch ? tr("Still searching. Make sure your TV and this device are on the same network.")
                                     : tr("Searching for cast devices..."));
        m_column->addWidget(m_hint, 0, Qt::AlignHCenter);
        m_hint->show();
    }
    // The stretch takes the spare height and keeps the rows at the top. deviceRows() skips it.
    m_column->addStretch(1);
}

// Builds one row whose look and click action are fixed for its life. A change of connection, scale
// or theme therefore replaces the row rather than updating it. The parts are children of the row
// and go when it is deleted.
QWidget *CastOverlay::makeDeviceRow(const QString &name, bool connected)
{
    const theme::Palette &pal = theme::palette();
    const QColor accent = theme::parseColor(theme::accent().base);
    auto *row = new QPushButton(m_content);
    row->setObjectName(QStringLiteral("castDeviceRow"));
    row->setProperty("deviceName", name);
    row->setProperty("connected", connected);
    row->setCursor(Qt::PointingHandCursor);
    // Clicking a row leaves keyboard focus where open() put it, on the card.
    row->setFocusPolicy(Qt::NoFocus);
    row->setMinimumHeight(scaled(40));
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(8, 4, 10, 4);
    box->setSpacing(8);

    auto *icon = new QLabel(row);
    icon->setFixedWidth(scaled(22));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/cast.svg"),
                                         connected ? accent : colourWithAlpha(pal.videoText, 178),
                                         QSize(scaled(16), scaled(16))));
    box->addWidget(icon, 0, Qt::AlignVCenter);

    auto *label = new QLabel(row);
    label->setTextFormat(Qt::PlainText); // the name a device on the network gives itself
    label->setText(name);
    label->setFont(typography::scaled(typography::semibold12(), uiScale()));
    label->setStyleSheet(overlayLabelStyle(connected ? pal.videoTextPrimary : pal.videoTextSecondary));
    box->addWidget(label, 0, Qt::AlignVCenter);
    box->addStretch(1);

    if (connected) {
        auto *state = new QLabel(tr("Connected"), row);
        state->setFont(typography::scaled(typography::regular10(), uiScale()));
        state->setStyleSheet(overlayLabelStyle(pal.videoTextTertiary));
        box->addWidget(state, 0, Qt::AlignVCenter);
        // The tick's box is square and its corner radius is half the side, which makes a disc: 18
        // px gives a radius of 9.
        const int d = scaled(18);
        auto *check = new QLabel(row);
        check->setFixedSize(d, d);
        check->setAlignment(Qt::AlignCenter);
        check->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/check.svg"), theme::parseColor(pal.textOnAccent),
                                              QSize(scaled(11), scaled(11))));
        check->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
                                 .arg(accent.name(QColor::HexRgb))
                                 .arg(d / 2));
        box->addWidget(check, 0, Qt::AlignVCenter);
        // The two-argument arg() fills %1 and %2 in one pass, and the next call fills %3 with the
        // radius. The hover fill is the same accent, slightly stronger.
        row->setStyleSheet(QStringLiteral("QPushButton {  background: %1; border: none; border-radius: %3px; text-align: left;}"
                                          "QPushButton:hover { background: %2; }")
                               .arg(rgbaText(accent, 0.16), rgbaText(accent, 0.22))
                               .arg(8));
    } else {
        row->setStyleSheet(QStringLiteral("QPushButton {  background: transparent; border: none; border-radius: %1px; text-align: left;}"
                                          "QPushButton:hover { background: %2; }")
                               .arg(8)
                               .arg(pal.videoFill));
    }
    // Name and state are captured by value, so the click reports what this row showed when it was
    // built.
    connect(row, &QPushButton::clicked, this, [this, name, connected] { onRowClicked(name, connected); });
    return row;
}

QList<QPushButton *> CastOverlay::deviceRows() const
{
    QList<QPushButton *> rows;
    // The stretch and the hint are also in this layout. The cast yields null for both, including
    // the stretch item, which has no widget.
    for (int i = 0; i < m_column->count(); ++i)
        if (auto *row = qobject_cast<QPushButton *>(m_column->itemAt(i)->widget()))
            rows.append(row);
    return rows;
}

void CastOverlay::onRowClicked(const QString &name, bool connected)
{
    if (connected) {
        qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("cast disconnect name=\"%1\"").arg(name);
        emit disconnectRequested();
        return;
    }
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("cast device selected name=\"%1\"").arg(name);
    emit deviceSelected(name);
}

// Takes about a third of the area's width, held between 300 and 400 scaled pixels and to the area
// itself. At scale 1, a width of 1000 gives 340, 800 gives 300 instead of 272, and 1280 gives 400
// instead of 435. An empty area is treated as 1 by 1.
void CastOverlay::fitToArea(const QSize &available)
{
    const int w = std::max(1, available.width());
    const int h = std::max(1, available.height());
    const int width = clampToRange(int(0.34 * w), std::min(w, scaled(300)), std::min(w, scaled(400)));
    const int height = std::min(h, listCardHeight(h, scaled(260), scaled(320)));
    // The list gets the card height less 66 scaled pixels for what lies outside it, but at least
    // 80: a 300 px card at scale 1 gives 234.
    m_scroll->setMinimumHeight(std::max(scaled(80), height - scaled(66)));
    applyFixedCardSize(this, width, height);
}

void CastOverlay::paintEvent(QPaintEvent *)
{
    paintCard(kCardFillAlpha, kCardRingAlpha);
}

} // namespace player

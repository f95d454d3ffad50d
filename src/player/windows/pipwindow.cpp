/*
 * Runs the floating video window by hand, since it has no system frame. A left press on the
 * content is caught by the event filter, which records the grab zone, start geometry and aspect
 * and grabs the mouse. The window's own move handler then applies the pure geometry functions to
 * that start state, and the release snaps and stores the result. Close, Escape and double-click
 * only emit signals and leave the decision to the receiver. The placeholder at the end is a
 * passive panel that redraws its icon and text when theme or language changes.
 */
#include "player/windows/pipwindow.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/text.h"
#include "player/windows/private/windowsupport.h"
#include "player/windows/windowgeometry.h"
#include "settings/keys/pip.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

namespace player {

// Showing the window does not activate it, and it does not count when Qt decides whether the last
// window has closed. Strong focus lets it receive Escape once a press has focused it. With the
// default aspect the minimum size is 448 x 252.
PipWindow::PipWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_aspect(kPipDefaultAspect)
{
    setObjectName(QStringLiteral("PipWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    windows::fillWithVideoBackground(this);
    setMinimumSize(pipMinimumSize(m_aspect));
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Logs a redock only when the content is still alive and no close event came first. m_content is a
// QPointer, so content destroyed earlier reads as null here.
PipWindow::~PipWindow()
{
    if (m_content && !m_closing)
        qCDebug(logger::lcPlayer()).noquote() << "pip redock";
}

void PipWindow::retranslate() { setWindowTitle(tr("Picture in Picture")); }

// m_aspect is both input and result: it sets the minimum the stored size is raised to, then takes
// the ratio of the size that comes out.
void PipWindow::restoreGeometry()
{
    const QSize stored = QSettings().value(settings::pip::kSize, settings::pip::kSizeDefault).toSize();
    const PipPlacement placed = pipRestoredPlacement(stored, windows::storedPoint(settings::pip::kPos),
                                                     windows::workAreaUnderCursor(), windows::availableGeometries(),
                                                     m_aspect);
    resize(placed.geometry.size());
    m_aspect = placed.aspect;
    move(placed.geometry.topLeft());
}

// The content is not reparented here, and its geometry is set in this window's coordinates. The
// old content loses the filter so that presses on it no longer drag this window. Null just
// detaches.
void PipWindow::setContent(QWidget *content)
{
    if (m_content && m_content != content)
        m_content->removeEventFilter(this);
    m_content = content;
    if (!m_content)
        return;
    m_content->setGeometry(rect());
    m_content->setAttribute(Qt::WA_MouseTracking);
    m_content->installEventFilter(this);
}

// Handles mouse events of the content before it sees them. Left press and left double-click are
// consumed; everything else goes on to the content.
bool PipWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_content)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            break;
        setFocus(Qt::OtherFocusReason);
        // Global coordinates stay meaningful while the window itself moves under the pointer.
        m_pressGlobal = e->globalPosition().toPoint();
        m_edgeMode = pipGrabZone(mapFromGlobal(m_pressGlobal), size());
        m_startGeometry = geometry();
        // The aspect held during a resize is that of the window at the press, for example 480 x
        // 300 gives 1.6. The check avoids a division by zero.
        if (m_startGeometry.height() > 0)
            m_aspect = double(m_startGeometry.width()) / m_startGeometry.height();
        m_pressed = true;
        // Moves and the release then arrive at the window even when the pointer leaves it.
        grabMouse();
        return true;
    }
    // Qt sends this in place of the second press, so no new drag starts: the first click has
    // already been pressed and released.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            break;
        emit fullscreenRequested();
        return true;
    case QEvent::MouseMove: {
        // During a drag the cursor keeps the shape of the grabbed zone.
        if (m_pressed)
            break;
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        const Qt::CursorShape shape = pipCursorForZone(pipGrabZone(mapFromGlobal(global), size()));
        // Compares shapes, not zones: going straight from the left edge to the right one emits
        // nothing, as both use the horizontal cursor.
        if (shape != m_lastCursor) {
            m_lastCursor = shape;
            emit edgeCursorChanged(shape);
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PipWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Measured from the press, not from the previous move, and applied to the start geometry.
    // Rounding and clamping therefore do not add up over a long drag.
    const QPoint delta = event->globalPosition().toPoint() - m_pressGlobal;
    if (m_edgeMode == GrabMove) {
        QPoint topLeft = m_startGeometry.topLeft() + delta;
        if (const QScreen *s = screen())
            topLeft = pipClampMove(topLeft, size(), s->availableGeometry());
        move(topLeft);
    } else {
        setGeometry(pipResize(m_startGeometry, m_edgeMode, delta, m_aspect));
    }
    event->accept();
}

void PipWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button during a drag leaves the drag running.
    if (!m_pressed || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    m_edgeMode = 0;
    releaseMouse();
    // Snapping comes before storing, so the snapped place is the one remembered. It never changes
    // the size, so a move is enough, also after a resize.
    if (const QScreen *s = screen())
        move(pipSnap(geometry(), s->availableGeometry()).topLeft());
    windows::storeGeometry(*this, settings::pip::kPos, settings::pip::kSize);
    event->accept();
}

void PipWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The event is ignored, so Qt leaves the window open. The flag is set before the signal because a
// receiver may destroy the window, and the destructor reads it; nothing here touches the window
// after the emit.
void PipWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    qCDebug(logger::lcPlayer()).noquote() << "pip close";
    event->ignore();
    emit closeRequested();
}

void PipWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The content is in no layout, so it has to follow the window's size here.
    if (m_content)
        m_content->setGeometry(rect());
}

void PipWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    qCDebug(logger::lcPlayer()).noquote() << "pip open";
}

PipPlaceholder::PipPlaceholder(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PipPlaceholder"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    // Together with the stretch after the text, this keeps icon and text vertically centred.
    layout->addStretch();
    m_icon = new QLabel(this);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    m_text = new ovui::Text(QString(), ovui::Text::Body, ovui::Text::Muted, this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    // Full width with centred text: a wrapping label given only its hint would clip.
    layout->addWidget(m_text);
    layout->addStretch();
    // Needs m_icon to exist, just as retranslate() below needs m_text, which was created empty.
    refreshIcon();
    theme::onAppearanceChanged(this, [this] { refreshIcon(); });
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// The colour is baked into the pixmap, so it has to be rendered again when the appearance changes.
void PipPlaceholder::refreshIcon()
{
    m_icon->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/picture-in-picture.svg"),
                                           theme::parseColor(theme::palette().textMuted), QSize(44, 44)));
}

void PipPlaceholder::retranslate() { m_text->setText(tr("Playing in picture-in-picture")); }

void PipPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const theme::Palette &pal = theme::palette();
    QPainterPath path;
    // The half-pixel inset centres the 1 px border on the outermost pixels. At a width of 200 the
    // path runs from 0.5 to 199.5 and the stroke covers 0 to 200 without being cut off.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.fillPath(path, theme::parseColor(pal.surfacePressed));
    p.setPen(QPen(theme::parseColor(pal.border), 1));
    p.drawPath(path);
}

} // namespace player

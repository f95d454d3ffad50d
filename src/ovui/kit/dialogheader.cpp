/*
 * Builds the top band of a dialog from an optional icon, a title and a close button, and adds a
 * helper that puts it into a new dialog layout and a separate back button. The header does not
 * close anything itself: a click on the button is passed on as closeRequested(). Icons are pixmaps
 * with fixed colours, so they are drawn again when the appearance changes.
 */
#include "ovui/kit/dialogheader.h"

#include "i18n/i18n.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/metrics.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

namespace ovui {

DialogHeader::DialogHeader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogHeader"));
    setAttribute(Qt::WA_StyledBackground);
    const Metrics::Dialog &m = metrics().dialog;
    setFixedHeight(m.headerHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(m.headerMargins);
    row->setSpacing(m.headerSpacing);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("DialogHeaderIcon"));
    m_icon->setFixedSize(m.headerIcon, m.headerIcon);
    m_icon->setAlignment(Qt::AlignCenter);
    // Hidden until setIcon() gets a path, so a header without an icon keeps no gap for it.
    m_icon->hide();
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("DialogHeaderTitle"));
    m_title->setTextFormat(Qt::PlainText); // a title may name a channel or a playlist
    m_title->setFont(typography::semibold16());
    m_close = new IconButton(this);
    m_close->setObjectName(QStringLiteral("DialogHeaderClose"));
    m_close->setVariant(IconButton::Flat);
    m_close->setButtonSize(m.closeButton);
    m_close->setSvgIcon(QStringLiteral(":/icons/x.svg"), m.closeGlyph);
    row->addWidget(m_icon);
    // The stretch gives the title the spare width and pushes the close button to the right edge.
    row->addWidget(m_title, 1);
    row->addWidget(m_close);

    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#DialogHeader { background: transparent; border-bottom: 1px solid %1; }")
            .arg(theme::palette().border);
    });
    theme::bindStyleSheet(m_icon, [] {
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(theme::accent().soft)
            .arg(metrics().radius.iconCircle);
    });
    theme::bindStyleSheet(m_title, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(theme::palette().textPrimary);
    });
    // The style sheet recolours the disc behind the icon, but a tinted pixmap has to be made anew.
    theme::onAppearanceChanged(this, [this] { drawIcon(); });
    const auto retranslate = [this] { m_close->setToolTip(tr("Close")); };
    i18n::onLanguageChanged(this, retranslate);
    // The subscription covers later language changes; this call sets the first tooltip.
    retranslate();
    connect(m_close, &QPushButton::clicked, this, &DialogHeader::closeRequested);
}

void DialogHeader::setTitle(const QString &title) { m_title->setText(title); }
QString DialogHeader::title() const { return m_title->text(); }

void DialogHeader::setIcon(const QString &path)
{
    // Stored first because drawIcon() reads it.
    m_iconPath = path;
    m_icon->setVisible(!path.isEmpty());
    drawIcon();
}

void DialogHeader::drawIcon()
{
    // An old pixmap may stay in the label, which setIcon() has hidden by then.
    if (m_iconPath.isEmpty())
        return;
    // An SVG is treated as a single-colour glyph and tinted with the accent. Other images keep
    // their own colours.
    if (m_iconPath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        const int glyph = metrics().dialog.headerIconGlyph;
        m_icon->setPixmap(gfx::tintedSvgPixmap(m_iconPath, theme::accentColor(), QSize(glyph, glyph)));
        return;
    }
    const qreal dpr = devicePixelRatioF();
    // Scaled in device pixels and then marked with the ratio: a 20 px glyph at 1.5 becomes a 30 px
    // image that is shown 20 px wide. An image that fails to load leaves the disc empty.
    const int side = qRound(metrics().dialog.headerIconGlyph * dpr);
    QPixmap pm = QPixmap::fromImage(QImage(m_iconPath).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    m_icon->setPixmap(pm);
}

void DialogHeader::setCloseVisible(bool visible) { m_close->setVisible(visible); }

// Expects a dialog without a layout, since Qt does not install a second one. The dialog owns both
// returned objects; the caller adds its content to the column below the header and connects
// closeRequested().
DialogFrame buildDialogFrame(QWidget *dialog, const QString &iconPath)
{
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new DialogHeader(dialog);
    if (!iconPath.isEmpty())
        header->setIcon(iconPath);
    column->addWidget(header);
    return {column, header};
}

BackButton::BackButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was, and Tab skips the button.
    setFocusPolicy(Qt::NoFocus);
    setFont(typography::semibold12());
    setMinimumHeight(32);
    // Keeps the button at its text's width instead of letting a layout stretch it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setIconSize(QSize(16, 16));
    // The style sheet's text colour does not reach the icon, so the arrow is tinted separately in
    // the same colour.
    const auto tint = [this] {
        setIcon(QIcon(gfx::tintedSvgPixmap(QStringLiteral(":/icons/chevron-left.svg"),
                                           theme::parseColor(theme::palette().textMuted), QSize(16, 16))));
    };
    theme::onAppearanceChanged(this, tint);
    tint();
    theme::bindStyleSheet(this, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QPushButton { color: %1; background: transparent; border: none; border-radius: 16px; padding: 6px 16px 6px 12px; text-align: left; }"
                              "QPushButton:hover { background: %2; }"
                              "QPushButton:pressed { background: %3; }")
            .arg(p.textMuted, p.hoverOverlay, p.pressedOverlay);
    });
}

} // namespace ovui

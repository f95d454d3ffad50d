/*
 * Stacks a badge, a title and a message in a centred column and keeps them in step with the theme
 * and the language. The constructor creates the widgets once and registers the callbacks; later
 * changes only rewrite the pixmap and the texts. Both update methods dereference the member
 * widgets, so they may run only after those exist.
 */
#include "ovui/dialogs/updategatepage.h"

#include "i18n/i18n.h"
#include "ovui/kit/text.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kBadgePx = 96;
constexpr int kBadgeIconPx = 44;

} // namespace

UpdateGatePage::UpdateGatePage(QWidget *parent)
    : QWidget(parent)
{
    // The style sheet below selects by this name, so the two must change together.
    setObjectName(QStringLiteral("UpdateGatePage"));
    setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#UpdateGatePage { background: %1; }").arg(theme::palette().background);
    });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 24, 24, 24);
    root->setSpacing(0);
    root->addStretch(3);

    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("UpdateGateBadge"));
    m_badge->setAttribute(Qt::WA_StyledBackground);
    m_badge->setFixedSize(kBadgePx, kBadgePx);
    m_badge->setAlignment(Qt::AlignCenter);
    // The radius is half the fixed side, 96 / 2 = 48, which turns the square label into a full
    // circle.
    theme::bindStyleSheet(m_badge, [] {
        return QStringLiteral("QLabel#UpdateGateBadge { background: %1; border-radius: %2px; }")
            .arg(theme::accent().soft)
            .arg(kBadgePx / 2);
    });
    updateBadgeIcon();
    // The pixmap holds pixels that are already tinted, so the style sheet binding above cannot
    // recolour it; it has to be rendered again.
    theme::onAppearanceChanged(m_badge, [this] { updateBadgeIcon(); });
    root->addWidget(m_badge, 0, Qt::AlignHCenter);
    root->addSpacing(20);

    m_title = new ovui::Text(QString(), ovui::Text::TitleLarge, ovui::Text::Primary, this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    root->addWidget(m_title);
    root->addSpacing(10);
    m_message = new ovui::Text(QString(), ovui::Text::BodyLarge, ovui::Text::Subtle, this);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    root->addWidget(m_message);
    root->addStretch(4);

    // The texts were created empty and get their first wording here, through the same path as a
    // later language change.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

void UpdateGatePage::updateBadgeIcon()
{
    m_badge->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/cloud-download.svg"),
                                            theme::parseColor(theme::accent().base),
                                            QSize(kBadgeIconPx, kBadgeIconPx)));
}

void UpdateGatePage::retranslateUi()
{
    m_title->setText(tr("Critical update required"));
    m_message->setText(tr("Orvanto needs to install a critical update before you can continue."));
}

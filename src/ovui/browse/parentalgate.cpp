/*
 * Shows a centred card with a password field and an unlock button, and reports what was typed
 * through submitted(). The button and the Return key both lead to submit(), which passes the text
 * on without judging it; the owner answers a refusal with showError(). The category name is kept
 * so that the message can be composed again when the name or the language changes.
 */
#include "ovui/browse/parentalgate.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ovui {

ParentalGate::ParentalGate(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ParentalGate"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 24, 24, 24);
    root->setSpacing(0);
    root->addStretch();
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    QFrame *card = makeCard(
        this, QStringLiteral("ParentalGateCard"), [] { return theme::surfaceColor(); }, 12,
        [] { return theme::borderColor(); });
    card->setMaximumWidth(380);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(24, 24, 24, 24);
    col->setSpacing(12);
    m_icon = new QLabel(card);
    m_icon->setAlignment(Qt::AlignCenter);
    col->addWidget(m_icon, 0, Qt::AlignHCenter);
    refreshIcon();
    theme::onAppearanceChanged(this, [this] { refreshIcon(); });
    m_title = new Text(QString(), Text::SubtitleLarge, card);
    m_title->setAlignment(Qt::AlignCenter);
    col->addWidget(m_title);
    m_message = new Text(QString(), Text::BodySmall, Text::Muted, card);
    m_message->setTextFormat(Qt::PlainText); // the category name comes from the panel
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    col->addWidget(m_message);
    col->addSpacing(8);
    m_field = new TextField(QString(), card);
    m_field->setEchoMode(QLineEdit::Password);
    col->addWidget(m_field);
    m_unlock = new Button(QString(), Button::Solid, Button::Medium, card);
    col->addWidget(m_unlock);
    // With factor 1 against the spacers' 0, the card grows first, up to its 380 pixels; the
    // spacers share the rest and keep it centred.
    row->addWidget(card, 1);
    row->addStretch();
    root->addLayout(row);
    root->addStretch();

    connect(m_unlock, &QPushButton::clicked, this, &ParentalGate::submit);
    connect(m_field->lineEdit(), &QLineEdit::returnPressed, this, &ParentalGate::submit);
    // The widgets were made with empty texts. They are filled here, once they exist, by the same
    // path that a change of language takes.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void ParentalGate::setCategoryName(const QString &name)
{
    m_categoryName = name;
    m_message->setText(message());
}

// Without a name a sentence of its own is used, so no empty quotes appear.
QString ParentalGate::message() const
{
    return m_categoryName.isEmpty() ? tr("Enter your parental password to view this category.")
                                    : tr("Enter your parental password to view '%1'.").arg(m_categoryName);
}

// The category name and the message stay as they are.
void ParentalGate::reset()
{
    m_field->setText(QString());
    m_field->setError(QString());
}

void ParentalGate::focusPassword() { m_field->lineEdit()->setFocus(Qt::OtherFocusReason); }

void ParentalGate::showError(const QString &text)
{
    // An empty name is logged as the word category, to keep the field readable.
    qCWarning(logger::lcUi()).noquote()
        << QStringLiteral("parental unlock failed category=\"%1\"")
               .arg(m_categoryName.isEmpty() ? QStringLiteral("category") : m_categoryName);
    m_field->setError(text);
}

void ParentalGate::submit()
{
    const QString text = m_field->text();
    // The old error goes before the signal: a directly connected slot may call showError() during
    // the emit, and clearing afterwards would wipe the new text.
    m_field->setError(QString());
    emit submitted(text);
}

void ParentalGate::retranslate()
{
    m_title->setText(tr("Locked category"));
    m_field->setLabel(tr("Parental password"));
    m_field->setPlaceholderText(tr("Enter password"));
    m_unlock->setText(tr("Unlock"));
    m_message->setText(message());
}

void ParentalGate::refreshIcon()
{
    m_icon->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/lock.svg"),
                                           theme::parseColor(theme::palette().textMuted), QSize(28, 28)));
}

} // namespace ovui

/*
 * Collects the code, checks its length and hands it on through submitted(), then stays open and
 * busy until the owner answers with setBusy(false) or setError(). Verify and Return both lead to
 * submit(); Cancel and the header's close request both lead to cancel(). m_busy is the state
 * behind it all: applyEnabled() and retranslate() set the widgets from it.
 */
#include "shell/totpdialog.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogfooter.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/textfield.h"
#include "theme/palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace ovui {

namespace {

constexpr int kCodeLength = 6;

} // namespace

TotpDialog::TotpDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("TotpDialog"));
    setMinimumWidth(480);
    setMaximumWidth(560);

    const DialogFrame frame = buildDialogFrame(this, QStringLiteral(":/icons/shield-check.svg"));
    QVBoxLayout *root = frame.column;
    m_header = frame.header;
    m_dragHandle = m_header;

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 20, 24, 24);
    bodyLayout->setSpacing(12);
    m_codeField = new TextField(QString(), body);
    m_codeField->setMaxLength(kCodeLength);
    // The pattern also accepts an empty or short code. A line edit holds back returnPressed while
    // its validator is not satisfied, so demanding six digits here would keep Return from reaching
    // the message in submit().
    m_codeField->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_codeField->lineEdit()));
    // The error line can carry the service's own message: never markup.
    m_codeField->messageLabel()->setTextFormat(Qt::PlainText);
    bodyLayout->addWidget(m_codeField);
    root->addWidget(body);

    auto *footer = new DialogFooter(QStringLiteral("TotpDialogFooter"), &theme::Palette::background, this);
    QHBoxLayout *footerLayout = footer->row();
    footerLayout->addStretch();
    m_cancelButton = new Button(QString(), Button::Outlined, Button::Small, footer);
    m_cancelButton->setObjectName(QStringLiteral("TotpDialogCancel"));
    m_verifyButton = new Button(QString(), Button::Solid, Button::Small, footer);
    m_verifyButton->setObjectName(QStringLiteral("TotpDialogVerify"));
    m_verifyButton->setDefault(true);
    footerLayout->addWidget(m_cancelButton);
    footerLayout->addWidget(m_verifyButton);
    root->addWidget(footer);

    connect(m_verifyButton, &QPushButton::clicked, this, &TotpDialog::submit);
    connect(m_codeField->lineEdit(), &QLineEdit::returnPressed, this, &TotpDialog::submit);
    connect(m_cancelButton, &QPushButton::clicked, this, &TotpDialog::cancel);
    connect(m_header, &DialogHeader::closeRequested, this, &TotpDialog::cancel);
    // The error line comes and goes (an edit clears it): the card follows its height.
    connect(m_codeField->lineEdit(), &QLineEdit::textChanged, this, &TotpDialog::refit);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Takes the Verify text from m_busy, so a language change during verification keeps the busy
// wording.
void TotpDialog::retranslate()
{
    setWindowTitle(tr("Two-Factor Authentication"));
    m_header->setTitle(tr("Two-factor authentication"));
    m_codeField->setLabel(tr("6-digit code"));
    m_codeField->setPlaceholderText(tr("123456"));
    m_cancelButton->setText(tr("Cancel"));
    m_verifyButton->setText(m_busy ? tr("Verifying…") : tr("Verify"));
}

// The header's close request is not covered, so the dialog can still be left while busy.
void TotpDialog::applyEnabled()
{
    m_codeField->setDisabled(m_busy);
    m_cancelButton->setEnabled(!m_busy);
    m_verifyButton->setEnabled(!m_busy);
}

// The flag is set first because both calls read it.
void TotpDialog::setBusy(bool on)
{
    m_busy = on;
    applyEnabled();
    retranslate();
}

void TotpDialog::setError(const QString &message)
{
    // Must come first: a disabled field cannot take the focus given below.
    setBusy(false);
    m_codeField->setError(message);
    refit();
    // The field lost the focus while it was disabled; the next code is typed
    // straight over the wrong one.
    m_codeField->lineEdit()->setFocus(Qt::OtherFocusReason);
    m_codeField->lineEdit()->selectAll();
}

// Without a host there is nothing to reposition.
void TotpDialog::refit()
{
    if (LayerHost *h = host())
        h->reposition(this);
}

void TotpDialog::submit()
{
    // Return in the field can arrive after Verify was pressed; one code goes once.
    if (m_busy)
        return;
    const QString code = m_codeField->text().trimmed();
    // The validator lets only digits through, so the length is all that is left to check: "12345"
    // has 5 characters and is turned down here.
    if (code.size() != kCodeLength) {
        m_codeField->setError(tr("Enter the 6-digit code."));
        refit();
        return;
    }
    m_codeField->setError(QString());
    refit();
    // Busy goes on before the signal: a directly connected slot may call setError() at once, and
    // its return to entering must be the last word.
    setBusy(true);
    // Logs the event alone; the code itself stays out of the log.
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("totp submitted");
    emit submitted(code);
}

void TotpDialog::cancel()
{
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("totp cancelled");
    done(0);
}

void TotpDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    m_codeField->lineEdit()->setFocus(Qt::OtherFocusReason);
}

} // namespace ovui

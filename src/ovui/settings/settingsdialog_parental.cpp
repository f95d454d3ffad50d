// The Parental control pane: acts at once through the parental store, never on Apply.
#include "ovui/settings/settingsdialog.h"

#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toast.h"
#include "ovui/settings/private/panelparts.h"
#include "ovui/settings/settingshost.h"
#include "settings/parental.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ovui {

namespace {
constexpr int kToastMs = 3000;
} // namespace

// The card holds two alternative bodies, the rows and the password form, and refreshParentalPane()
// and openParentalForm() swap them. The field labels and the note start out empty;
// retranslateParental() supplies their text and has to be called once the pane exists.
QWidget *SettingsDialog::buildParentalPane()
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);
    m_parentalSection = new Section(tr("Parental control"), QStringLiteral(":/icons/lock.svg"), content);
    QVBoxLayout *body = m_parentalSection->cardLayout();

    m_parentalRows = new QWidget(m_parentalSection);
    auto *rows = new QVBoxLayout(m_parentalRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Created without text, because the wording depends on whether a password is set;
    // refreshParentalPane() fills it in.
    m_parentalPasswordButton = new Button(QString(), Button::Outlined, Button::Small);
    m_parentalPasswordButton->setObjectName(QStringLiteral("ParentalPasswordButton"));
    addRow(rows, QT_TR_NOOP("Parental password"),
           QT_TR_NOOP("Lock categories behind a password. It is kept only on this device and applies to every "
                      "playlist."),
           m_parentalPasswordButton, false, nullptr);

    // Shown instead of the e-mail row when the stored password cannot be read here.
    m_parentalUnreadableNote = new QLabel(m_parentalRows);
    m_parentalUnreadableNote->setWordWrap(true);
    m_parentalUnreadableNote->setContentsMargins(20, 0, 20, 12);
    m_parentalUnreadableNote->setFont(typography::font(12, typography::Regular, typography::Ui));
    // The colour is looked up inside the callback, so each time it runs it uses the palette active
    // at that moment.
    theme::bindStyleSheet(m_parentalUnreadableNote, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(theme::palette().warningText);
    });
    rows->addWidget(m_parentalUnreadableNote);

    // Groups the rows that only make sense once a password exists, so that they can be hidden with
    // one call.
    m_parentalExtraRows = new QWidget(m_parentalRows);
    auto *extra = new QVBoxLayout(m_parentalExtraRows);
    extra->setContentsMargins(0, 0, 0, 0);
    extra->setSpacing(0);
    m_parentalSendButton = new Button(tr("Send"), Button::Outlined, Button::Small);
    m_parentalSendButton->setObjectName(QStringLiteral("ParentalSendButton"));
    addRow(extra, QT_TR_NOOP("Email my password"), QT_TR_NOOP("Send the password to your account email if you forget it."),
           m_parentalSendButton, true, nullptr);
    // Kept separately because an unreadable password hides this row while "Remove protection"
    // stays available. The button has its row as parent only after addRow().
    m_parentalSendRow = m_parentalSendButton->parentWidget();
    m_parentalRemoveButton = new Button(tr("Remove"), Button::Tonal, Button::Small);
    m_parentalRemoveButton->setObjectName(QStringLiteral("ParentalRemoveButton"));
    addRow(extra, QT_TR_NOOP("Remove protection"), QT_TR_NOOP("Clear the password and unlock every category."),
           m_parentalRemoveButton, true, nullptr);
    rows->addWidget(m_parentalExtraRows);
    body->addWidget(m_parentalRows);

    m_parentalForm = new QWidget(m_parentalSection);
    m_parentalForm->setObjectName(QStringLiteral("ParentalForm"));
    auto *form = new QVBoxLayout(m_parentalForm);
    form->setContentsMargins(20, 12, 20, 12);
    form->setSpacing(12);
    // The loop goes over the addresses of the members so that it can assign them. Its order is
    // also the order of the fields on screen.
    for (TextField **field : {&m_currentPasswordField, &m_newPasswordField, &m_confirmPasswordField}) {
        *field = new TextField(QString(), m_parentalForm);
        (*field)->setEchoMode(QLineEdit::Password);
        form->addWidget(*field);
    }
    m_currentPasswordField->setObjectName(QStringLiteral("CurrentPasswordField"));
    m_newPasswordField->setObjectName(QStringLiteral("NewPasswordField"));
    m_confirmPasswordField->setObjectName(QStringLiteral("ConfirmPasswordField"));
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch();
    m_parentalCancelButton = new Button(tr("Cancel"), Button::Tonal, Button::Small, m_parentalForm);
    m_parentalCancelButton->setObjectName(QStringLiteral("ParentalCancelButton"));
    m_parentalSaveButton = new Button(tr("Save"), Button::Solid, Button::Small, m_parentalForm);
    m_parentalSaveButton->setObjectName(QStringLiteral("ParentalSaveButton"));
    buttons->addWidget(m_parentalCancelButton);
    buttons->addWidget(m_parentalSaveButton);
    form->addLayout(buttons);
    body->addWidget(m_parentalForm);

    connect(m_parentalPasswordButton, &QPushButton::clicked, this, &SettingsDialog::openParentalForm);
    connect(m_parentalSaveButton, &QPushButton::clicked, this, &SettingsDialog::saveParentalPassword);
    // Cancel needs no code of its own: refreshing empties the fields, clears the errors and brings
    // the rows back.
    connect(m_parentalCancelButton, &QPushButton::clicked, this, &SettingsDialog::refreshParentalPane);
    connect(m_parentalRemoveButton, &QPushButton::clicked, this, &SettingsDialog::removeParentalPassword);
    connect(m_parentalSendButton, &QPushButton::clicked, this, &SettingsDialog::emailParentalPassword);

    layout->addWidget(m_parentalSection);
    layout->addStretch();
    // Has to come after all the widgets above are created, since it uses them without checks. It
    // also decides what the pane shows first.
    refreshParentalPane();
    return makeScrollPane(content);
}

// Sets the texts that do not depend on the password state. The password button is left out because
// refreshParentalPane() chooses between its two captions. The widgets are used unchecked, so the
// pane must have been built.
void SettingsDialog::retranslateParental()
{
    m_currentPasswordField->setLabel(tr("Current password"));
    m_newPasswordField->setLabel(tr("New password"));
    m_confirmPasswordField->setLabel(tr("Confirm new password"));
    m_parentalCancelButton->setText(tr("Cancel"));
    m_parentalSaveButton->setText(tr("Save"));
    m_parentalSendButton->setText(tr("Send"));
    m_parentalRemoveButton->setText(tr("Remove"));
    m_parentalUnreadableNote->setText(
        tr("The parental password can't be read on this device. Remove protection to set a new one."));
}

// Brings the pane in line with the store. Without a password only "Set password" is offered; with
// a readable one, change, e-mail and remove; with an unreadable one, the note and remove. It also
// closes the form and discards what was typed, so do not call it while the user is to keep
// editing.
void SettingsDialog::refreshParentalPane()
{
    const bool set = iptv::parental::hasPassword();
    const bool unreadable = set && iptv::parental::isPasswordUnreadable();
    m_parentalPasswordButton->setText(set ? tr("Change") : tr("Set password"));
    m_parentalPasswordButton->setVisible(!unreadable);
    m_parentalUnreadableNote->setVisible(unreadable);
    m_parentalExtraRows->setVisible(set);
    // Without a password this still asks for the row to be visible, but it stays hidden along with
    // the extra rows that contain it.
    m_parentalSendRow->setVisible(!unreadable);
    // Typed passwords and old error texts are not left behind in the hidden form.
    for (TextField *field : {m_currentPasswordField, m_newPasswordField, m_confirmPasswordField}) {
        field->setText(QString());
        field->setError(QString());
    }
    m_parentalForm->hide();
    m_parentalRows->show();
}

// The same form serves for setting and changing. The current password is asked for only if there
// is one, and the focus goes to the first field the user has to fill in.
void SettingsDialog::openParentalForm()
{
    const bool set = iptv::parental::hasPassword();
    m_currentPasswordField->setVisible(set);
    for (TextField *field : {m_currentPasswordField, m_newPasswordField, m_confirmPasswordField}) {
        field->setText(QString());
        field->setError(QString());
    }
    m_parentalRows->hide();
    m_parentalForm->show();
    (set ? m_currentPasswordField : m_newPasswordField)->lineEdit()->setFocus(Qt::OtherFocusReason);
}

// Checks the fields in turn and stops at the first problem, leaving the form open with its text so
// the user can correct it. Only after the store has accepted the new password does the pane go
// back to the rows.
void SettingsDialog::saveParentalPassword()
{
    // Remembered before storing, as hasPassword() could no longer tell a first password from a
    // change afterwards. The log line and the toast both depend on it.
    const bool wasSet = iptv::parental::hasPassword();
    if (wasSet && !iptv::parental::checkPassword(m_currentPasswordField->text())) {
        // The log records only where the check failed, not what was typed.
        qCWarning(logger::lcUi()).noquote() << QStringLiteral("parental password rejected context=%1").arg("change");
        m_currentPasswordField->setError(tr("Incorrect current password"));
        return;
    }
    // Errors from an earlier attempt are cleared before the next checks, so a corrected field does
    // not keep its old message.
    m_currentPasswordField->setError(QString());
    const QString password = m_newPasswordField->text();
    const QString confirmation = m_confirmPasswordField->text();
    m_newPasswordField->setError(QString());
    m_confirmPasswordField->setError(QString());
    // Tested before the comparison, because two empty fields would count as a match.
    if (password.isEmpty()) {
        m_newPasswordField->setError(tr("Enter a password"));
        return;
    }
    if (confirmation != password) {
        m_confirmPasswordField->setError(tr("Passwords do not match"));
        return;
    }
    iptv::parental::setPassword(password);
    if (!iptv::parental::checkPassword(password)) {
        // The store refused it (no protection available): say so instead of a success.
        m_newPasswordField->setError(tr("The password could not be stored on this device."));
        return;
    }
    qCInfo(logger::lcUi()).noquote()
        << QStringLiteral("parental password %1").arg(wasSet ? QStringLiteral("updated") : QStringLiteral("set"));
    // Closes the form and empties the fields; the button then reads "Change".
    refreshParentalPane();
    Toast::show(this, wasSet ? tr("Parental password updated") : tr("Parental password set"), Toast::Success,
                kToastMs);
}

// Asks for the password before removing anything. The unreadable case must branch off before the
// prompt, since no answer could pass the check there.
void SettingsDialog::removeParentalPassword()
{
    if (!iptv::parental::hasPassword())
        return;
    if (iptv::parental::isPasswordUnreadable()) {
        removeUnreadableParentalPassword();
        return;
    }
    MessageTextInputOptions options;
    options.label = tr("Parental password");
    options.password = true;
    options.confirmText = tr("Remove");
    const std::optional<QString> entered =
        MessageDialog::getText(this, tr("Remove parental protection"),
                               tr("Enter your parental password to remove it and unlock every category."),
                               MessageDialog::Warning, options);
    // Tests whether there is an answer at all, not whether it is empty: an empty string still goes
    // on to checkPassword().
    if (!entered)
        return;
    if (!iptv::parental::checkPassword(*entered)) {
        qCWarning(logger::lcUi()).noquote() << QStringLiteral("parental password rejected context=%1").arg("remove");
        MessageDialog::showError(this, tr("Wrong password"), tr("The password is incorrect."));
        return;
    }
    removeParentalProtection("parental password removed");
}

// Common end of both ways to remove protection; callers must already have the user's consent. The
// log line is passed in so that each way can be told apart in the log.
void SettingsDialog::removeParentalProtection(const char *logLine)
{
    // Both steps run and keep their results, so a failure to clear the password does not stop the
    // categories from being unlocked.
    const bool cleared = iptv::parental::clearPassword();
    const bool unlocked = iptv::parental::clearAllLocks();
    // Refreshed before the outcome is judged, so the pane shows what the store holds even after a
    // partial failure. If the password is gone but the locks could not be cleared, it offers "Set
    // password" while the user is told that saving failed.
    refreshParentalPane();
    if (!cleared || !unlocked) {
        settings_panel::reportNotSaved(this);
        return;
    }
    qCInfo(logger::lcUi()).noquote() << logLine;
    Toast::show(this, tr("Parental protection removed"), Toast::Success, kToastMs);
}

// Nothing can match a password that will not decrypt, so asking for it would
// lock the user out for good; a warning question stands in for it.
void SettingsDialog::removeUnreadableParentalPassword()
{
    // Anything but a yes leaves both the password and the locks untouched.
    if (!MessageDialog::ask(this, tr("Remove parental protection"),
                            tr("The parental password can't be read on this device. Removing protection clears it "
                               "and unlocks every category. Continue?"),
                            MessageDialog::Warning, tr("Remove")))
        return;
    removeParentalProtection("parental password removed reason=unreadable");
}

// Gives up silently if there is no readable password, as the pane hides the row then. A missing
// host or API client is treated as not being signed in, and the user is told so.
void SettingsDialog::emailParentalPassword()
{
    if (!iptv::parental::hasPassword())
        return;
    const QString password = iptv::parental::password();
    if (password.isEmpty())
        return; // unreadable here: the pane offers no mail then
    SettingsHost *host = settingsHost();
    ApiClient *api = host ? host->settingsApiClient() : nullptr;
    if (!api) {
        Toast::show(this, tr("You need to be signed in to do that."), Toast::Error, kToastMs);
        return;
    }
    // One pair at a time: whichever answer comes drops both.
    disconnect(m_emailSent);
    disconnect(m_emailFailed);
    // Connected before the request is made, so that even an immediate answer finds its handler.
    // Having this dialog as context ends the connection when the dialog is destroyed.
    m_emailSent = connect(api, &ApiClient::parentalPasswordEmailSent, this, [this] {
        // The handler removes its counterpart too; otherwise the unused one would linger and react
        // to a later answer. If the button was pressed twice, the first answer is shown and the
        // second finds no handler.
        disconnect(m_emailSent);
        disconnect(m_emailFailed);
        Toast::show(this, tr("Sent. Check your email for your parental password."), Toast::Success, kToastMs);
    });
    m_emailFailed = connect(api, &ApiClient::parentalPasswordEmailFailed, this, [this](const ApiClient::Error &err) {
        disconnect(m_emailSent);
        disconnect(m_emailFailed);
        onParentalEmailFailed(err);
    });
    api->requestParentalPasswordEmail(password);
    Toast::show(this, tr("Sending your parental password to your email..."), Toast::Info, kToastMs);
    qCInfo(logger::lcAuth()).noquote() << "parental password email requested";
}

// The same message goes to the log and to the user. Nothing in the pane changes, so the request
// can simply be tried again.
void SettingsDialog::onParentalEmailFailed(const ApiClient::Error &err)
{
    const QString message = err.userMessage();
    qCWarning(logger::lcAuth()).noquote() << QStringLiteral("parental password email failed error=\"%1\"").arg(message);
    Toast::show(this, message, Toast::Error, kToastMs);
}

} // namespace ovui

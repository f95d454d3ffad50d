/*
 * Asks for a server, a user name and a password and turns them into a playlist address. OK, or
 * Return in the password field, runs validateAndAccept, which stops at the first empty field or
 * writes the normalized server back and closes with 1. The caller then reads url(), which works
 * from the fields, so the dialog must still exist at that point. exportUrl holds the actual
 * building and needs no dialog.
 */
#include "shell/m3ugeneratordialog.h"

#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogfooter.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/textfield.h"
#include "shell/legacyimportdialog.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace ovui {

namespace {

QString withoutTrailingSlashes(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

// The server as the address uses it; empty when nothing but slashes was typed.
QString serverBase(const QString &server)
{
    // Tested before normalizing, so that input made of slashes or blanks counts as no server
    // instead of being given a scheme.
    if (withoutTrailingSlashes(server.trimmed()).isEmpty())
        return {};
    // Without a scheme the address parses with no host and never opens.
    return LegacyImportDialog::normalizeServer(server);
}

} // namespace

M3uGeneratorDialog::M3uGeneratorDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("M3uGeneratorDialog"));
    setMinimumWidth(480);
    setMaximumWidth(560);

    // Not a drag handle: this small layer stays where the host puts it.
    const DialogFrame frame = buildDialogFrame(this, QStringLiteral(":/icons/globe.svg"));
    QVBoxLayout *root = frame.column;
    m_header = frame.header;

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 20, 24, 24);
    bodyLayout->setSpacing(12);
    m_server = new TextField(QString(), body);
    m_server->setMaxLength(500);
    m_server->setPlaceholderText(QStringLiteral("http://panel.example.com:8080"));
    m_user = new TextField(QString(), body);
    m_user->setMaxLength(200);
    m_password = new TextField(QString(), body);
    m_password->setMaxLength(200);
    m_password->setEchoMode(QLineEdit::Password);
    bodyLayout->addWidget(m_server);
    bodyLayout->addWidget(m_user);
    bodyLayout->addWidget(m_password);
    root->addWidget(body);

    auto *footer = new DialogFooter(QStringLiteral("M3uGeneratorFooter"), &theme::Palette::background, this);
    QHBoxLayout *footerLayout = footer->row();
    footerLayout->addStretch();
    m_cancel = new Button(QString(), Button::Outlined, Button::Small, footer);
    m_ok = new Button(QString(), Button::Solid, Button::Small, footer);
    m_ok->setDefault(true);
    footerLayout->addWidget(m_cancel);
    footerLayout->addWidget(m_ok);
    root->addWidget(footer);

    connect(m_cancel, &QPushButton::clicked, this, &M3uGeneratorDialog::reject);
    connect(m_header, &DialogHeader::closeRequested, this, &M3uGeneratorDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &M3uGeneratorDialog::validateAndAccept);
    // Return submits from the last field only; the server and user fields have no such connection
    // here.
    connect(m_password->lineEdit(), &QLineEdit::returnPressed, this, &M3uGeneratorDialog::validateAndAccept);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void M3uGeneratorDialog::retranslate()
{
    setWindowTitle(tr("Generate Playlist URL"));
    m_header->setTitle(tr("Generate playlist URL"));
    m_server->setLabel(tr("Server URL"));
    m_user->setLabel(tr("Username"));
    m_password->setLabel(tr("Password"));
    m_cancel->setText(tr("Cancel"));
    m_ok->setText(tr("OK"));
}

// Checks the fields from top to bottom and stops at the first empty one, so one message is set per
// try. Blanks count as empty, in line with exportUrl, which trims too.
void M3uGeneratorDialog::validateAndAccept()
{
    const struct {
        TextField *field;
        QString error;
    } checks[] = {
        {m_server, tr("Enter the server URL.")},
        {m_user, tr("Enter the username.")},
        {m_password, tr("Enter the password.")},
    };
    for (const auto &check : checks) {
        if (check.field->text().trimmed().isEmpty()) {
            check.field->setError(check.error);
            // Setting the error can change the height the dialog needs, so the host is asked to
            // place it again. Without a host there is nothing to do.
            if (LayerHost *h = host())
                h->reposition(this);
            return;
        }
    }
    // What the address will use ("http://" added when typed without a
    // scheme) is what the field shows.
    if (const QString base = serverBase(m_server->text()); !base.isEmpty())
        m_server->setText(base);
    done(1);
}

QString M3uGeneratorDialog::exportUrl(const QString &server, const QString &user, const QString &password)
{
    const QString name = user.trimmed();
    const QString secret = password.trimmed();
    const QString base = serverBase(server);
    if (base.isEmpty() || name.isEmpty() || secret.isEmpty())
        return {};
    // The three values go into one arg call, which replaces the markers in a single pass. With
    // chained calls, a "%20" from an encoded value could be taken for a marker by the next call.
    return QStringLiteral("%1/get.php?username=%2&password=%3&type=m3u_plus&output=ts")
        .arg(base, QString::fromLatin1(QUrl::toPercentEncoding(name)),
             QString::fromLatin1(QUrl::toPercentEncoding(secret)));
}

QString M3uGeneratorDialog::url() const
{
    return exportUrl(m_server->text(), m_user->text(), m_password->text());
}

} // namespace ovui

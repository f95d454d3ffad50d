/*
 * Turns a list of stored panel accounts into new playlists through ApiClient, one request at a
 * time. The constructor copies the accounts into rows and builds a switchable card for each; the
 * action button then starts a run. From there the answers drive it: each created or failed signal
 * marks the current row and asks for the next checked one, until none is left and the totals are
 * emitted. The busy and finished flags, with the current row index, decide which clicks, closes
 * and answers count.
 */
#include "shell/legacyimportdialog.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/plaintooltip.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "settings/playlistsettings.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace ovui {

namespace {

// Five rows sit directly in the dialog; from the sixth on, the list goes into a scroll area at
// most 360 pixels high.
constexpr int kScrollFrom = 6;
constexpr int kScrollMaxHeight = 360;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// The rows must be complete before buildUi(), which makes one card per row and keeps the widget
// pointers in it. Labels and buttons are created without text, so retranslate() follows, and the
// last call leaves the import button disabled when there are no accounts.
LegacyImportDialog::LegacyImportDialog(ApiClient *api, const QList<iptv::legacy_import::LegacyAccount> &accounts,
                                       QWidget *parent)
    : LayerWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("LegacyImportDialog"));
    setMinimumWidth(480);
    setMaximumWidth(560);
    for (const auto &a : accounts) {
        Row row;
        row.name = a.name;
        row.server = a.server;
        row.username = a.username;
        row.password = a.password;
        row.sourceFile = a.sourceFile;
        m_rows.append(row);
    }
    buildUi();
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    updateImportButton();
}

void LegacyImportDialog::buildUi()
{
    const DialogFrame frame = buildDialogFrame(this, QStringLiteral(":/images/fernhollow.png"));
    QVBoxLayout *root = frame.column;
    m_header = frame.header;
    m_dragHandle = m_header;
    connect(m_header, &DialogHeader::closeRequested, this, &LegacyImportDialog::onCloseRequested);

    auto *body = new QWidget(this);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 8, 24, 20);
    column->setSpacing(16);
    m_subtitle = new Text(QString(), Text::Body, Text::Muted, body);
    m_subtitle->setWordWrap(true);
    column->addWidget(m_subtitle);

    // Has no parent yet: the row count below decides whether the scroll area or the body takes
    // ownership.
    auto *list = new QWidget;
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(8);
    for (Row &row : m_rows) {
        row.card = makeCard(
            list, QStringLiteral("LegacyImportRow"), [] { return theme::hoverSurfaceColor(); }, 8,
            [] { return theme::borderColor(); });
        auto *line = new QHBoxLayout(row.card);
        line->setContentsMargins(16, 12, 16, 12);
        line->setSpacing(12);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto *name = new Text(row.name, Text::SubtitleLarge, Text::Primary, row.card);
        // Names and servers come from stored data, so markup in them is shown literally rather
        // than rendered.
        name->setTextFormat(Qt::PlainText);
        auto *server = new Text(serverLine(row.server), Text::BodySmall, Text::Subtle, row.card);
        server->setTextFormat(Qt::PlainText);
        texts->addWidget(name);
        texts->addWidget(server);
        line->addLayout(texts, 1);
        row.statusText = new Text(QString(), Text::BodySmallStrong, row.card);
        row.statusText->hide();
        row.statusIcon = new QLabel(row.card);
        row.statusIcon->setFixedSize(16, 16);
        row.statusIcon->hide();
        row.toggle = new ToggleSwitch(row.card);
        // Switched on before the signal is connected: updateImportButton() reads every row's
        // toggle and the action button, and at this point later rows have no toggle and the footer
        // does not exist.
        row.toggle->setCheckedAnimated(true);
        line->addWidget(row.statusText);
        line->addWidget(row.statusIcon);
        line->addWidget(row.toggle);
        connect(row.toggle, &ToggleSwitch::toggled, this, [this] { updateImportButton(); });
        listLayout->addWidget(row.card);
    }
    if (m_rows.size() >= kScrollFrom) {
        auto *scroll = new QScrollArea(body);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setMaximumHeight(kScrollMaxHeight);
        scroll->viewport()->setAutoFillBackground(false);
        list->setAutoFillBackground(false);
        scroll->setWidget(list);
        m_scroll = scroll;
        column->addWidget(scroll);
    } else {
        list->setParent(body);
        column->addWidget(list);
    }
    root->addWidget(body);

    auto *footer = new QWidget(this);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(24, 0, 24, 20);
    row->setSpacing(8);
    m_cancelButton = new Button(QString(), Button::Ghost, Button::Small, footer);
    m_actionButton = new Button(QString(), Button::Solid, Button::Small, footer);
    m_actionButton->setDefault(true);
    row->addWidget(m_cancelButton);
    row->addStretch();
    row->addWidget(m_actionButton);
    root->addWidget(footer);
    connect(m_cancelButton, &QPushButton::clicked, this, &LegacyImportDialog::onCloseRequested);
    connect(m_actionButton, &QPushButton::clicked, this, &LegacyImportDialog::onActionClicked);
}

void LegacyImportDialog::retranslate()
{
    m_header->setTitle(tr("Import from Fernhollow"));
    m_subtitle->setText(
        tr("We found these accounts from your previous app. Choose which ones to add to your library."));
    m_cancelButton->setText(tr("Cancel"));
    // During a run the button's label is left alone; finishImport() writes it in the language then
    // current. Row states already shown keep the language they were set in.
    if (!m_busy)
        m_actionButton->setText(m_finished ? tr("Done") : tr("Import"));
}

QString LegacyImportDialog::normalizeServer(const QString &server)
{
    QString text = server.trimmed();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QString LegacyImportDialog::buildM3uUrl(const QString &server, const QString &user, const QString &password)
{
    // The three values go into one arg() call, which replaces all markers in a single pass. The
    // user "a&b" is encoded as "a%26b", and chained calls could take that "%26" for another
    // marker.
    return QStringLiteral("%1/get.php?username=%2&password=%3&type=m3u_plus&output=ts")
        .arg(normalizeServer(server), QString::fromLatin1(QUrl::toPercentEncoding(user)),
             QString::fromLatin1(QUrl::toPercentEncoding(password)));
}

QString LegacyImportDialog::serverLine(const QString &server)
{
    const QUrl url(normalizeServer(server));
    if (url.host().isEmpty())
        return server.trimmed();
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

// Importing needs at least one switched-on row. During and after a run the button has other roles,
// so its state is not touched here.
void LegacyImportDialog::updateImportButton()
{
    if (m_busy || m_finished)
        return;
    bool any = false;
    for (const Row &row : std::as_const(m_rows))
        any = any || row.toggle->isChecked();
    m_actionButton->setEnabled(any);
}

// One button, two roles: it starts the run, and once that has finished it closes the dialog with
// result 1. Cancelling gives 0.
void LegacyImportDialog::onActionClicked()
{
    if (m_finished)
        LayerWidget::done(1);
    else if (!m_busy)
        startImport();
}

void LegacyImportDialog::onCloseRequested()
{
    if (!m_busy)
        LayerWidget::done(0);
}

void LegacyImportDialog::done(int result)
{
    // Escape reaches here too: nothing closes the dialog mid-run.
    if (m_busy)
        return;
    LayerWidget::done(result);
}

// Without an ApiClient nothing changes and the dialog stays usable. Otherwise the controls are
// locked first, then the answers are connected, and only then does the first request go out.
void LegacyImportDialog::startImport()
{
    if (!m_api)
        return;
    m_busy = true;
    m_succeeded = 0;
    m_attempted = 0;
    m_current = -1;
    // Locked switches keep the selection fixed, since importNext() reads them afresh at each step.
    for (Row &row : m_rows)
        row.toggle->setEnabled(false);
    m_cancelButton->setEnabled(false);
    m_header->setCloseVisible(false);
    m_actionButton->setLoading(true);
    // The connections last only for this run; the handles are kept so that its end can cut them.
    m_createdConnection = connect(m_api, &ApiClient::playlistCreated, this,
                                  [this](ApiClient::Playlist p) { onCreated(p); });
    m_failedConnection = connect(m_api, &ApiClient::playlistCreateFailed, this,
                                 [this](ApiClient::Error e) { onCreateFailed(e); });
    // The account signed out: its answers will not come, and the rest is not
    // for whoever signs in next. The run stops; the dialog may close.
    m_sessionConnection = connect(m_api, &ApiClient::sessionEnded, this, [this] {
        // The attempted count already includes the row whose answer is still outstanding.
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("legacy import: stopped at sign-out after %1 of %2").arg(m_succeeded).arg(m_attempted);
        for (QMetaObject::Connection *c : {&m_createdConnection, &m_failedConnection, &m_sessionConnection})
            QObject::disconnect(*c);
        m_busy = false;
    });
    importNext();
}

// Searches forward from the row after the current one, so no row is tried twice. With rows 0 and 2
// switched on, the index goes from -1 to 0, then to 2, and the next call finds nothing and
// finishes the run.
void LegacyImportDialog::importNext()
{
    int next = -1;
    for (int i = m_current + 1; i < m_rows.size(); ++i) {
        if (m_rows.at(i).toggle->isChecked()) {
            next = i;
            break;
        }
    }
    if (next < 0) {
        finishImport();
        return;
    }
    m_current = next;
    Row &row = m_rows[next];
    setRowStatus(row, Adding, tr("Adding..."));
    const QString address = buildM3uUrl(row.server, row.username, row.password);
    ++m_attempted;
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("legacy import: creating playlist for %1 %2")
               .arg(quoted(row.name), quoted(logger::redactUrl(QUrl(address))));
    // The current index and the attempt count are set before this call, so an answer finds its row
    // however soon it arrives.
    m_api->createPlaylist(row.name, address, QString(), QString(), QString(), QStringLiteral("internal"),
                          QStringLiteral("ts"), 24, 0);
}

// API support is stored under the new playlist's public id before the run is checked, so it is
// recorded even when no row is waiting. An empty id has nothing to store under.
void LegacyImportDialog::onCreated(const ApiClient::Playlist &playlist)
{
    if (!playlist.publicId.isEmpty())
        iptv::playlist_settings::setApiSupport(playlist.publicId, true);
    if (!m_busy || m_current < 0 || m_current >= m_rows.size())
        return;
    setRowStatus(m_rows[m_current], Added, tr("Added"));
    ++m_succeeded;
    importNext();
}

// A failure marks only its own row: the run goes on with the next one, and the row adds to the
// attempts but not to the successes.
void LegacyImportDialog::onCreateFailed(const ApiClient::Error &error)
{
    const QString message = error.userMessage();
    if (!m_busy || m_current < 0 || m_current >= m_rows.size())
        return;
    Row &row = m_rows[m_current];
    setRowStatus(row, Failed, tr("Failed"));
    if (!message.isEmpty())
        row.statusText->setToolTip(ovui::plainToolTip(message)); // the service's words, as sent
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("legacy import: create failed for %1 %2").arg(quoted(row.name), quoted(message));
    importNext();
}

// The connections are cut before the signal goes out, so playlists created by its receivers cannot
// reach this dialog's rows. The finished flag is never reset, which makes the action button a
// close button from here on.
void LegacyImportDialog::finishImport()
{
    QObject::disconnect(m_createdConnection);
    QObject::disconnect(m_failedConnection);
    QObject::disconnect(m_sessionConnection);
    m_busy = false;
    m_finished = true;
    m_actionButton->setLoading(false);
    m_actionButton->setText(tr("Done"));
    m_actionButton->setEnabled(true);
    m_cancelButton->hide();
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("legacy import: finished %1 of %2").arg(m_succeeded).arg(m_attempted);
    emit importsCompleted(m_succeeded, m_attempted);
}

// Only the two final states get an icon; a row still being added shows muted text alone. The icon
// is tinted with the palette in force at the time of the call.
void LegacyImportDialog::setRowStatus(Row &row, int status, const QString &text)
{
    row.status = status;
    row.statusText->setText(text);
    row.statusText->setVisible(!text.isEmpty());
    row.statusText->setTone(status == Failed ? Text::Danger : status == Added ? Text::Success : Text::Muted);
    const theme::Palette &p = theme::palette();
    if (status == Added || status == Failed) {
        const bool added = status == Added;
        row.statusIcon->setPixmap(gfx::tintedSvgPixmap(
            added ? QStringLiteral(":/icons/circle-check.svg") : QStringLiteral(":/icons/circle-x.svg"),
            theme::parseColor(added ? p.successText : p.dangerText), QSize(16, 16)));
        row.statusIcon->show();
    } else {
        row.statusIcon->hide();
    }
}

} // namespace ovui

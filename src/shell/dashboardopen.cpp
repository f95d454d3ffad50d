// A card click: the playlist's password gate, then for a panel playlist while
// online one server-information request that must report an authorised,
// "Active" account before the playlist is handed on.

#include "shell/dashboardpage.h"

#include "app/offlinemode.h"
#include "app/playlistsession.h"
#include "i18n/humantext.h"
#include "logger/logger.h"
#include "ovui/kit/messagedialog.h"
#include "settings/playlistsettings.h"
#include "shell/richtext.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "xtreamcodes/requesterror.h"
#include "xtreamcodes/urls.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Takes one playlist from the click to the playlistOpened signal or to a dialog that says why not.
// m_opening is raised in openPlaylist and stays up through the password prompt, the request and
// the dialogs after it, so further clicks are ignored meanwhile. The session generation read at
// the click travels along and is compared again after the prompt and when the check ends; if it is
// stale, the path stops and leaves the flag to onSessionEnded. An answer that holds account state
// goes to evaluateAnswer, anything else to showNoAnswer, which may offer the catalogue saved on
// disk.
constexpr qint64 kMinimumBusyMs = 500;
// Negative, so it cannot collide with a real HTTP status or with 0, which means that no status is
// known.
constexpr int kNotAPanel = -1; // noAnswerLater's status for an answer that is not a panel's

// An absent status and a blank one both come out as an empty string, so callers have one case to
// handle. Letter case is kept; the comparisons ignore it themselves.
QString userStatus(const xtreamcodes::GeneralInformation &answer)
{
    return answer.userInfo.status.value_or(QString()).trimmed();
}

// The panel client reads leniently: a body that is no JSON at all (an HTML
// error page, a captive portal) arrives as an empty answer with a warning.
// That is no answer, not a refusal of the credentials.
QString undecodableDetail(const xtreamcodes::ApiResult<xtreamcodes::GeneralInformation> &result)
{
    const xtreamcodes::UserInfo &user = result.value.userInfo;
    // Tests whether the fields are present, not whether auth is true: an answer with auth false
    // and no status is still a verdict. It returns an empty detail here and is refused later in
    // evaluateAnswer.
    if (user.auth || user.status)
        return QString();
    // The parser's own message says more than the general sentence below, so it is preferred.
    // Other warnings are passed over, as they do not mean that the body was unreadable.
    for (const xtreamcodes::ParseWarning &w : result.warnings)
        if (w.code == xtreamcodes::warningcode::kInvalidJson)
            return w.message;
    // Readable but empty ({}, [], a user_info without auth or status): nothing
    // was refused, so it is no verdict on the credentials either.
    return QStringLiteral("The answer holds no account state (user_info.auth, user_info.status).");
}

} // namespace

void DashboardPage::onCardClicked(int playlistId) { openPlaylist(playlistId); }

// Finds the playlist, passes the password gate, then either hands the playlist on or leaves it to
// the provider check. From that point validateAndOpenApiPlaylist is responsible for lowering
// m_opening; on the other paths it is lowered here, or by onSessionEnded if the session went away.
void DashboardPage::openPlaylist(int playlistId)
{
    // The prompt and the request both let events through, so a second click can arrive while the
    // first is still under way.
    if (m_opening)
        return;
    // An id that is no longer in the list ends here, before any state has changed.
    const auto it = std::find_if(m_playlists.cbegin(), m_playlists.cend(),
                                 [playlistId](const ApiClient::Playlist &p) { return p.id == playlistId; });
    if (it == m_playlists.cend())
        return;
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("opening playlist name=\"%1\"").arg(it->name);
    // A copy, because events run while the prompt is open: if m_playlists changes meanwhile, the
    // iterator would dangle.
    ApiClient::Playlist copy = *it;
    // The result of the settings lookup, not the listed flag, decides below whether the provider
    // is asked, and it also goes out with the emitted playlist.
    copy.apiSupport = iptv::playlist_settings::apiSupport(copy.publicId, it->apiSupport);
    // Read before the prompt opens, so that a session ending under it shows up as a different
    // generation.
    const quint64 session = m_api->sessionGeneration();
    m_opening = true;
    const bool unlocked = passwordGate(this, copy, tr("open"));
    // The prompt waits in a loop of its own: the session may end under it,
    // and ending it already cleared the opening state.
    if (!m_api->isCurrentSession(session, u"playlist open"))
        return;
    // Cancelled while the session still holds: onSessionEnded has not run, so the flag must be
    // lowered here or the page would ignore later clicks.
    if (!unlocked) {
        m_opening = false;
        return;
    }
    // Offline, a panel playlist takes the same way as one without a panel: no request, and no
    // account data with the signal.
    if (copy.apiSupport && !app::OfflineMode::instance()->isEnabled()) {
        validateAndOpenApiPlaylist(copy, session);
        return;
    }
    // Lowered before the signal, so a directly connected slot already finds the page ready for
    // another opening. The false and the empty information tell the receiver that no account
    // answer came with the playlist.
    m_opening = false;
    emit playlistOpened(copy, false, xtreamcodes::GeneralInformation{});
}

void DashboardPage::onSessionEnded()
{
    // The check in flight goes with its client; its end finds the session over.
    if (m_check) {
        qCDebug(logger::lcPlaylists()).noquote() << "provider check cancelled reason=session_ended";
        // Deleting the client emits destroyed at once, so the settle path of
        // validateAndOpenApiPlaylist runs inside this statement.
        delete m_check;
    }
    // Lowered even with no check out: the session may have ended under the password prompt, and
    // openPlaylist then returns without touching the flag.
    m_opening = false;
}

// Asks until the password matches or the user cancels; a playlist without a password passes with
// no dialog at all. The action is a translated verb placed in the prompt, so each caller can name
// what it is about to do.
bool DashboardPage::passwordGate(QWidget *parent, const ApiClient::Playlist &playlist, const QString &action)
{
    if (playlist.lockPassword.isEmpty())
        return true;
    qCInfo(logger::lcUi()).noquote()
        << QStringLiteral("password gate name=\"%1\" context=%2").arg(playlist.name, action);
    // The dialog renders this as markup, hence toRichText on both insertions. Passing them to one
    // arg() call fills both places in a single pass, so a "%1" inside a playlist name is not taken
    // for a placeholder.
    const QString prompt = tr("<p>This playlist is password-protected.</p><p>Enter the password to %1 <b>%2</b>.</p>")
                               .arg(shell::toRichText(action), shell::toRichText(playlist.name));
    ovui::MessageDialog::TextInputOptions options;
    options.label = tr("Password");
    options.password = true;
    options.confirmText = tr("Unlock");
    options.richText = true;
    for (int attempt = 1;; ++attempt) {
        // No value means the dialog was cancelled. An empty entry is still a value and would count
        // as a wrong password, since lockPassword is not empty at this point.
        const std::optional<QString> entered = ovui::MessageDialog::getText(
            parent, tr("Unlock playlist"), prompt, ovui::MessageDialog::Warning, options);
        if (!entered) {
            qCInfo(logger::lcUi()).noquote()
                << QStringLiteral("unlock cancelled name=\"%1\" context=%2").arg(playlist.name, action);
            return false;
        }
        // Compared exactly as typed: letter case and surrounding spaces count.
        if (*entered == playlist.lockPassword) {
            qCInfo(logger::lcUi()).noquote() << QStringLiteral("unlocked name=\"%1\" attempts=%2 context=%3")
                                                    .arg(playlist.name)
                                                    .arg(attempt)
                                                    .arg(action);
            return true;
        }
        qCWarning(logger::lcUi()).noquote() << QStringLiteral("wrong password name=\"%1\" attempt=%2 context=%3")
                                                   .arg(playlist.name)
                                                   .arg(attempt)
                                                   .arg(action);
        ovui::MessageDialog::showError(parent, tr("Wrong password"), tr("The password is incorrect. Please try again."));
    }
}

// Server and login are both read out of the playlist's URL, so the result can lack a username or
// password; validateAndOpenApiPlaylist tests for that before it creates a client.
xtreamcodes::ClientConfig DashboardPage::providerCheckConfig(const ApiClient::Playlist &playlist)
{
    return xtreamcodes::panelClientConfig(xtreamcodes::parsePlaylistAddress(playlist.url), playlist.publicId);
}

void DashboardPage::setCardBusy(int playlistId, bool on)
{
    // A refresh may have replaced the card since the check began.
    if (ovui::PlaylistCard *card = m_carousel->cardFor(playlistId))
        card->setBusy(on);
}

// Expects m_opening to be raised and the session to be the click's. It returns as soon as the
// request is out; the outcome arrives later through settle, and evaluateAnswer or showNoAnswer
// lowers the flag.
void DashboardPage::validateAndOpenApiPlaylist(const ApiClient::Playlist &playlist, quint64 session)
{
    const xtreamcodes::ClientConfig config = providerCheckConfig(playlist);
    // Nothing has been started yet: the card is not busy and no client exists, so after the dialog
    // only the flag has to be put back.
    if (config.username.isEmpty() || config.password.isEmpty()) {
        qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("missing credentials name=\"%1\"").arg(playlist.name);
        ovui::MessageDialog::showError(
            this, tr("Invalid playlist"),
            tr("This playlist's URL is missing the username or password needed to authenticate with the provider."));
        m_opening = false;
        return;
    }
    setCardBusy(playlist.id, true);
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("validating credentials name=\"%1\"").arg(playlist.name);

    // A child of the page, so it cannot outlive it. m_check lets onSessionEnded and the destructor
    // reach the request while it is out.
    auto *client = new xtreamcodes::Client(config, this);
    m_check = client;
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    QPointer<DashboardPage> page(this);
    const QPointer<xtreamcodes::Client> owner(client);
    // Every way the check ends comes here, and acts once: the answer, a
    // failure, a cancelled request (no pool to decode on), its client
    // destroyed. A failure is logged as it happens; what follows waits until
    // the card was busy for kMinimumBusyMs, and acts only while the session
    // the click began in still holds.
    auto settled = std::make_shared<bool>(false);
    // Each handler below holds its own copy of this lambda, so the flag is shared through the
    // heap; a plain bool would be copied along. The second arrival is normal, not rare: after an
    // answer, deleteLater makes the client emit destroyed, which comes here again and stops at the
    // exchange.
    const auto settle = [page, owner, settled, session, playlist, started](std::function<void()> then,
                                                                           const QString &failure) {
        if (std::exchange(*settled, true))
            return;
        // Null when the client's destruction is what led here, since a QPointer is cleared before
        // destroyed is emitted. Otherwise deletion waits for the event loop, so the client does
        // not vanish under its own continuation.
        if (owner)
            owner->deleteLater();
        if (!page || !page->m_api->isCurrentSession(session, u"provider check"))
            return;
        if (!failure.isEmpty())
            qCWarning(logger::lcPlaylists()).noquote() << failure;
        // Begun at 1000 and answered at 1200, the wait is 1000 + 500 - 1200 = 300 ms. Answered at
        // 1700 the sum is -200, which is raised to 0.
        const int delay = int(qMax<qint64>(0, started + kMinimumBusyMs - QDateTime::currentMSecsSinceEpoch()));
        // With the page as context the timer is dropped if the page is destroyed, so the lambda
        // can use the pointer without testing it.
        QTimer::singleShot(delay, page, [page, session, playlist, then = std::move(then)] {
            // Tested a second time because the session can also end during the delay.
            if (!page->m_api->isCurrentSession(session, u"provider check"))
                return;
            // Cleared before then(), which may open a dialog and wait in it; the card would
            // otherwise go on looking busy behind it.
            page->setCardBusy(playlist.id, false);
            then();
        });
    };
    // Common end for all cases without a usable answer. The message is redacted once, and that one
    // text serves both the log and the dialog. httpStatus carries the case: above 0 a real status,
    // 0 none known, kNotAPanel an answer without account state.
    const auto noAnswer = [page, playlist, settle](const QString &message, int httpStatus) {
        const QString detail = human::redactCredentials(message.trimmed());
        settle([page, playlist, detail, httpStatus] { page->showNoAnswer(playlist, detail, httpStatus); },
               QStringLiteral("validation failed name=\"%1\" detail=\"%2\"").arg(playlist.name, detail));
    };
    // The failure handlers go from narrow to wide: the first takes std::exception, the one without
    // a parameter takes what is left. In the other order the wide one would swallow the message
    // and the status.
    client->serverInformation()
        .then(this,
              [page, playlist, settle,
               noAnswer](const xtreamcodes::ApiResult<xtreamcodes::GeneralInformation> &result) {
                  // Must come before the answer is judged: evaluateAnswer reads a missing auth as
                  // false and would blame the credentials for an error page.
                  const QString undecodable = undecodableDetail(result);
                  if (!undecodable.isEmpty()) {
                      noAnswer(undecodable, kNotAPanel);
                      return;
                  }
                  const xtreamcodes::GeneralInformation answer = result.value;
                  // No failure text, because evaluateAnswer logs the result itself.
                  settle([page, playlist, answer] { page->evaluateAnswer(playlist, answer); }, QString());
              })
        .onFailed(this,
                  [noAnswer](const std::exception &e) {
                      // Only a RequestError knows an HTTP status. Other exceptions give 0, which
                      // showNoAnswer words as a server that did not respond.
                      const auto *request = dynamic_cast<const xtreamcodes::RequestError *>(&e);
                      noAnswer(QString::fromUtf8(e.what()), request ? request->httpStatus() : 0);
                  })
        .onFailed(this, [noAnswer] { noAnswer(QString(), 0); })
        // Ended with neither an answer nor an error: no answer came.
        .onCanceled(this, [noAnswer] { noAnswer(QString(), 0); });
    // A client destroyed with the request out (its fetcher goes with it)
    // finishes nothing this page's continuations would hear of.
    connect(client, &QObject::destroyed, this, [noAnswer] { noAnswer(QString(), 0); });
}

// Both conditions must hold. Auth true with "Expired" is refused, and so is "Active" without auth,
// because a missing auth counts as false; "ACTIVE" with auth true passes.
void DashboardPage::evaluateAnswer(const ApiClient::Playlist &playlist, const xtreamcodes::GeneralInformation &answer)
{
    const bool auth = answer.userInfo.auth.value_or(false);
    const QString status = userStatus(answer);
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("validation result name=\"%1\" auth=%2 status=%3")
                                                   .arg(playlist.name, QLatin1String(auth ? "true" : "false"), status);
    if (auth && status.compare(QLatin1String("Active"), Qt::CaseInsensitive) == 0) {
        m_opening = false;
        emit playlistOpened(playlist, true, answer);
        return;
    }
    showOpenRefusal(this, playlist, answer);
    // Lowered after the refusal dialog, so clicks are still ignored while it is open.
    m_opening = false;
}

// Words the failure by httpStatus: 0 keeps the unreachable text, 200 gives "Connection closed", -1
// "Unexpected answer", 503 "Server error" with the number. It then shows a plain error or, if a
// catalogue is on disk, a question that can still end in playlistOpened.
void DashboardPage::showNoAnswer(const ApiClient::Playlist &playlist, const QString &detail, int httpStatus)
{
    QString title = tr("Couldn't reach server");
    QString text = tr("We couldn't verify this playlist's account because the server didn't respond. Check your "
                      "network and try again.");
    // The success range has to be tested before the "above 0" case, which would otherwise report a
    // cut-off 200 as a server error.
    if (httpStatus >= 200 && httpStatus < 300) {
        // Qt reports a body cut short with the success status it began with.
        title = tr("Connection closed");
        text = tr("We couldn't verify this playlist's account because the connection closed before the server's "
                  "answer was complete. Try again.");
    } else if (httpStatus == kNotAPanel) {
        title = tr("Unexpected answer");
        text = tr("We couldn't verify this playlist's account because the server's answer is not a panel's (an "
                  "error or sign-in page, for example). Try again later.");
    } else if (httpStatus > 0) {
        title = tr("Server error");
        text = tr("We couldn't verify this playlist's account because the server answered with an error (HTTP %1). "
                  "Try again later.")
                   .arg(httpStatus);
    }
    // The panel being down is no reason to lock the user out of a catalogue
    // already on disk.
    const bool saved = app::PlaylistSession::hasSavedCatalogue(playlist.id, playlist.publicId);
    if (saved)
        text += tr("\n\nA saved copy of this playlist is on this computer; you can open it without the server.");
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n%1").arg(detail);
    // Without a saved catalogue there is nothing to choose, so a message replaces the question.
    if (!saved) {
        ovui::MessageDialog::showError(this, title, text);
        m_opening = false;
        return;
    }
    // Read afresh: settle has just confirmed the click's session, and this value shows whether it
    // ends while the question is open.
    const quint64 session = m_api->sessionGeneration();
    const bool open = ovui::MessageDialog::ask(this, title, text, ovui::MessageDialog::Warning,
                                               tr("Open saved copy"), tr("Close"));
    if (!m_api->isCurrentSession(session, u"saved copy offer"))
        return;
    m_opening = false;
    if (!open)
        return;
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("opening saved copy name=\"%1\"").arg(playlist.name);
    // Called before the signal, so that it has taken effect when a receiver starts on the
    // playlist.
    app::PlaylistSession::openSavedCopyNext(playlist.publicId);
    emit playlistOpened(playlist, false, xtreamcodes::GeneralInformation{});
}

// Only builds the texts and opens nothing. Auth outweighs the status: with auth false or missing,
// even "Expired" yields "Credentials rejected". A message from the provider is appended in each of
// the cases.
QPair<QString, QString> DashboardPage::openRefusalTexts(const xtreamcodes::GeneralInformation &answer)
{
    const bool auth = answer.userInfo.auth.value_or(false);
    const QString status = userStatus(answer);
    const QString message = answer.userInfo.message.value_or(QString()).trimmed();
    const auto is = [&status](const char *word) {
        return status.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    QString title;
    QString text;
    if (!auth) {
        title = tr("Credentials rejected");
        text = tr("The provider rejected this playlist's username and password.\n\nOpen the playlist's edit menu and "
                  "double-check the credentials, or contact your provider if you believe they should still work.");
    } else if (is("Expired")) {
        title = tr("Subscription expired");
        const std::optional<QDateTime> &expiry = answer.userInfo.expDate;
        // The date sentence appears only for a valid date, converted to local time. Without one
        // the text is just the advice to renew, which is why that part is appended and not
        // assigned.
        if (expiry && expiry->isValid())
            text = tr("Your subscription ended on %1.\n\n")
                       .arg(QLocale::system().toString(expiry->toLocalTime(),
                                                       QStringLiteral("ddd, dd MMM yyyy  \u00B7  HH:mm")));
        text += tr("Renew with your provider, then come back and try again.");
    } else if (is("Banned")) {
        title = tr("Account banned");
        text = tr("The provider has permanently banned this account.\n\nContact your provider to find out why. We "
                  "can't open the playlist while the account is in this state.");
    } else if (is("Disabled")) {
        title = tr("Account disabled");
        text = tr("The provider has temporarily disabled this account.\n\nThis usually clears once the provider "
                  "re-enables it. Try again later, or contact them if it persists.");
    } else {
        title = tr("Account not active");
        // The insertion brings its own leading space: a status of "Trial" reads 'status ("Trial")
        // for this account', an empty one 'status for this account', with no gap left behind.
        text = tr("The provider returned an unexpected status%1 for this account, so we can't open the playlist "
                  "right now.")
                   .arg(status.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(status));
    }
    if (!message.isEmpty())
        text += tr("\n\nProvider message: %1").arg(message);
    return {title, text};
}

// The translated title doubles as the logged reason, so that part of the log follows the interface
// language.
void DashboardPage::showOpenRefusal(QWidget *parent, const ApiClient::Playlist &playlist,
                                    const xtreamcodes::GeneralInformation &answer)
{
    const auto [title, text] = openRefusalTexts(answer);
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("open refused name=\"%1\" reason=\"%2\"").arg(playlist.name, title);
    ovui::MessageDialog::showError(parent, title, text);
}

/*
 * Edits how one playlist connects, in three cards: live stream host and format, user agents, and
 * time-outs. The settings last loaded or saved are kept in m_saved, and a card is pending while
 * its controls differ from that copy. Each save starts from m_saved and replaces only its own
 * card's values, so unsaved edits in the other cards are not written with it. setPlaylist has to
 * bind a playlist first; without an identifier nothing is saved and no card becomes pending.
 */
#include "ovui/settings/connectionspanel.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "net/useragent.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/combowheelguard.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/stepperfield.h"
#include "ovui/kit/textfield.h"
#include "ovui/settings/private/panelparts.h"
#include "xtreamcodes/records.h"
#include "xtreamcodes/urls.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ovui {

namespace {

using iptv::playlist_settings::ConnectionSettings;
namespace parts = settings_panel;

constexpr int kMaxUserAgentLength = 500;
// The largest time-out a user can choose; the smallest is 0, which stands for the default.
constexpr int kMaxTimeoutSeconds = 300;
constexpr int kTimeoutStep = 5;
constexpr int kTimeoutStepperWidth = 180;

// One request kind: its user-agent row, its time-out row and its fields.
struct RequestRow {
    net::RequestKind kind;
    const char *title;
    const char *uaDescription;
    const char *uaInfo;
    const char *timeoutDescription;
    const char *timeoutInfo;
    // Pointers to members let the same loop fill, compare and save the field that belongs to each
    // row.
    QString ConnectionSettings::*userAgent;
    int ConnectionSettings::*timeout;
};

// The index in this table is also the index of the matching text field, stepper and row labels, so
// a new order moves all of them together. The texts are only marked for translation here and go
// through tr() when a row is built or retranslated.
const RequestRow kRequestRows[3] = {
    {net::Api, QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "Playlist API"),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel",
                       "Sent when this app contacts your provider, including the playlist download and API calls."),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel",
                       "HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, "
                       "auth, catalog). Some providers block unknown agents; leave empty to use the app default."),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "Give up on a playlist or API request if no data arrives in time."),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel",
                       "How long to wait for the first byte from a playlist or API request before treating it as "
                       "failed. Increase on slow networks; zero uses the built-in default."),
     &ConnectionSettings::uaXtream, &ConnectionSettings::timeoutXtream},
    {net::Epg, QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "EPG"),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "Sent when downloading the program guide for this playlist."),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel",
                       "User-Agent for program guide downloads. Only some external XMLTV hosts check this header."),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "Give up on a guide download if it stalls without data."),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel",
                       "Same limit for guide downloads, which can be large and slow on busy providers."),
     &ConnectionSettings::uaEpg, &ConnectionSettings::timeoutEpg},
    {net::Images, QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "Images"),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "Sent when fetching channel logos and poster artwork."),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel",
                       "User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent."),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "Give up on an artwork download if it stalls without data."),
     QT_TRANSLATE_NOOP("ovui::ConnectionsPanel",
                       "Same limit for artwork downloads. Lower values fail faster on dead image links."),
     &ConnectionSettings::uaImages, &ConnectionSettings::timeoutImages},
};

struct FormatChoice {
    const char *label;
    // Saved as the stream format and compared with the stored one. Unlike the label it is not
    // translated, and changing it would leave settings that are already saved without a matching
    // segment.
    const char *value;
};

const FormatChoice kFormats[] = {
    {QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "MPEG-TS"), "ts"},
    {QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "HLS (M3U8)"), "m3u8"},
    {QT_TRANSLATE_NOOP("ovui::ConnectionsPanel", "Compatibility"), "compat"},
};

const char *const kHostDescription = QT_TRANSLATE_NOOP(
    "ovui::ConnectionsPanel", "Endpoint the player connects to when streaming. The host you entered and the one the "
                              "API reports can differ, in which case both are valid choices.");
const char *const kHostInfo = QT_TRANSLATE_NOOP(
    "ovui::ConnectionsPanel", "Some providers expose a different host for streams than the API server you logged "
                              "into. Pick the endpoint that actually plays for you. Changing host only affects live "
                              "streams, not catalog sync.");
const char *const kFormatDescription = QT_TRANSLATE_NOOP(
    "ovui::ConnectionsPanel", "MPEG-TS and HLS use the standard /live/ path with the matching extension. "
                              "Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ "
                              "route.");

const QString kLockIcon = QStringLiteral(":/icons/lock.svg");
const QString kServerIcon = QStringLiteral(":/icons/server.svg");

// Whole seconds for display: 20000 ms gives 20, and a fraction of a second would be dropped.
int defaultTimeoutSeconds(net::RequestKind kind) { return net::defaultTimeoutMs(kind) / 1000; }

} // namespace

ConnectionsPanel::ConnectionsPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConnectionsPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    buildLiveStreamingCard(layout);
    buildUserAgentsCard(layout);
    buildTimeoutsCard(layout);
    layout->addStretch(1);
    // The builders leave out the section titles, the format's segments, the helper texts and the
    // steppers' formatter. This call fills them in, so it must come after all three cards exist.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

ConnectionsPanel::~ConnectionsPanel() = default;

// Drops control characters and line or paragraph separators, then trims the ends. A line break
// inside a header value would end the header early. The parts around a dropped character are
// joined without a space, so "My", a line break and "Agent" become "MyAgent". Both the pending
// check and the save use this result, so they agree on what counts as a change.
QString ConnectionsPanel::cleanUserAgent(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            continue;
        out.append(c);
    }
    return out.trimmed();
}

void ConnectionsPanel::buildLiveStreamingCard(QVBoxLayout *layout)
{
    m_streamingSection = new Section(QString(), QStringLiteral(":/icons/plug.svg"), this);
    QVBoxLayout *body = m_streamingSection->cardLayout();
    QWidget *card = m_streamingSection->card();

    // Stays empty until setPlaylist gives the addresses that rebuildHostChoices lists.
    m_hostCombo = parts::makeCombo(nullptr, this, 0);
    m_hostCombo->setObjectName(QStringLiteral("ConnectionsHostCombo"));
    account::makeStackedRow(body, card, tr("Stream host"), tr(kHostDescription), m_hostCombo, false, &m_hostRow.title,
                            &m_hostRow.description, &m_hostRow.info);
    m_format = new SegmentedControl;
    m_format->setObjectName(QStringLiteral("ConnectionsFormat"));
    account::makeStackedRow(body, card, tr("Stream format"), tr(kFormatDescription), m_format, true, &m_formatRow.title,
                            &m_formatRow.description);
    m_streamingFooter = account::addCardSaveFooter(body, card);
    parts::connectFooter(m_streamingFooter, this, &ConnectionsPanel::saveStreaming,
                         &ConnectionsPanel::restoreStreamingDefaults);
    connect(m_format, &SegmentedControl::valueChanged, this, [this] { updateStreamingPending(); });
    // This signal also fires when code changes the selection, as it does while a playlist is
    // loaded; m_loading makes the update ignore those changes.
    connect(m_hostCombo, &QComboBox::currentIndexChanged, this, [this] { updateStreamingPending(); });
    layout->addWidget(m_streamingSection);
}

void ConnectionsPanel::buildUserAgentsCard(QVBoxLayout *layout)
{
    m_uaSection = new Section(QString(), QStringLiteral(":/icons/id-card.svg"), this);
    QVBoxLayout *body = m_uaSection->cardLayout();
    QWidget *card = m_uaSection->card();
    for (size_t i = 0; i < m_uaFields.size(); ++i) {
        const RequestRow &row = kRequestRows[i];
        TextField *field = parts::makeUnlabelledField(kMaxUserAgentLength);
        field->setObjectName(QStringLiteral("ConnectionsUserAgent%1").arg(i));
        // Shows the agent that applies while the field is empty.
        field->setPlaceholderText(net::defaultUserAgent(row.kind));
        m_uaFields[i] = field;
        account::makeStackedRow(body, card, tr(row.title), tr(row.uaDescription), field, i > 0, &m_uaRows[i].title,
                                &m_uaRows[i].description, &m_uaRows[i].info);
        // textEdited fires for the user's typing but not for setText(). Code that fills the fields
        // therefore has to update the pending state itself.
        connect(field->lineEdit(), &QLineEdit::textEdited, this, [this] { updateUserAgentsPending(); });
    }
    m_uaFooter = account::addCardSaveFooter(body, card);
    parts::connectFooter(m_uaFooter, this, &ConnectionsPanel::saveUserAgents,
                         &ConnectionsPanel::restoreUserAgentDefaults);
    layout->addWidget(m_uaSection);
}

void ConnectionsPanel::buildTimeoutsCard(QVBoxLayout *layout)
{
    m_timeoutSection = new Section(QString(), QStringLiteral(":/icons/timer.svg"), this);
    QVBoxLayout *body = m_timeoutSection->cardLayout();
    QWidget *card = m_timeoutSection->card();
    for (size_t i = 0; i < m_timeouts.size(); ++i) {
        const RequestRow &row = kRequestRows[i];
        auto *stepper = new StepperField;
        stepper->setObjectName(QStringLiteral("ConnectionsTimeout%1").arg(i));
        // 0 is a real choice here and means the default; the formatter set in retranslate shows it
        // that way.
        stepper->setRange(0, kMaxTimeoutSeconds);
        stepper->setStep(kTimeoutStep);
        stepper->setMinimumWidth(kTimeoutStepperWidth); // room for "Default · 20 s"
        m_timeouts[i] = stepper;
        account::makeControlRow(body, card, tr(row.title), tr(row.timeoutDescription), stepper, i > 0, QString(),
                                &m_timeoutRows[i].title, &m_timeoutRows[i].description, &m_timeoutRows[i].info);
        connect(stepper, &StepperField::valueChanged, this, [this] { updateTimeoutsPending(); });
    }
    m_timeoutFooter = account::addCardSaveFooter(body, card);
    parts::connectFooter(m_timeoutFooter, this, &ConnectionsPanel::saveTimeouts,
                         &ConnectionsPanel::restoreTimeoutDefaults);
    layout->addWidget(m_timeoutSection);
}

// Sets every visible text again in the current language without losing what the user has chosen or
// typed. It runs at construction and after each language change.
void ConnectionsPanel::retranslate()
{
    const QString infoTip = tr("Show info");
    m_streamingSection->setTitle(tr("Live streaming"));
    m_uaSection->setTitle(tr("User agents"));
    m_timeoutSection->setTitle(tr("Connection timeouts"));

    account::setRowTexts(m_hostRow, tr("Stream host"), tr(kHostDescription), infoTip, tr(kHostInfo));
    account::setRowTexts(m_formatRow, tr("Stream format"), tr(kFormatDescription), infoTip, QString());

    // Kept because the segments are replaced below and the choice has to be put back afterwards.
    const QVariant format = m_format->currentValue();
    QStringList labels;
    QVariantList values;
    for (const FormatChoice &choice : kFormats) {
        labels << tr(choice.label);
        values << QString::fromLatin1(choice.value);
    }
    {
        // Putting the same value back is not an edit.
        const QSignalBlocker block(m_format);
        m_format->setSegments(labels, values);
        // At the first call no segment exists yet, so there may be no value to restore.
        if (format.isValid())
            m_format->setCurrentValue(format);
    }

    for (size_t i = 0; i < m_uaFields.size(); ++i) {
        const RequestRow &row = kRequestRows[i];
        account::setRowTexts(m_uaRows[i], tr(row.title), tr(row.uaDescription), infoTip, tr(row.uaInfo));
        m_uaFields[i]->setHelperText(tr("Leave empty to use the default."));
        account::setRowTexts(m_timeoutRows[i], tr(row.title), tr(row.timeoutDescription), infoTip,
                             tr(row.timeoutInfo));
        const int defaultSeconds = defaultTimeoutSeconds(row.kind);
        // The default is captured by value because the formatter outlives this loop. With a
        // default of 20, a value of 45 reads "45 s" and 0 reads "Default · 20 s".
        m_timeouts[i]->setFormatter([defaultSeconds](int value) {
            return value > 0 ? tr("%1 s").arg(value) : tr("Default · %1 s").arg(defaultSeconds);
        });
    }
    for (const account::CardFooter *footer : {&m_streamingFooter, &m_uaFooter, &m_timeoutFooter})
        account::retranslateFooter(*footer);

    // The host entries have translated text inside them, so the list has to be made again. Without
    // a host context there are no current addresses to list, and the card is hidden.
    if (m_hostContext) {
        rebuildHostChoices();
        updateStreamingPending();
    }
}

// The stored name for the playlist's own host, which depends on its scheme. Any scheme other than
// https, an empty one included, counts as http. The result is right only after m_playlistScheme
// has been set.
QString ConnectionsPanel::inputValue() const
{
    return m_playlistScheme == QLatin1String("https") ? QStringLiteral("input_https") : QStringLiteral("input_http");
}

QString ConnectionsPanel::currentHostValue() const { return m_hostCombo->currentData().toString(); }

QString ConnectionsPanel::currentFormat() const { return m_format->currentValue().toString(); }

// Builds the host list from up to three addresses: the playlist's own, then the server's http and
// https ones. The order decides which entry stays when two addresses are equal. If the server
// reports the playlist's address, the entry keeps the playlist's value and no "api" value is
// listed for it, so a saved host can be missing from the list; setPlaylist handles that case.
void ConnectionsPanel::rebuildHostChoices()
{
    parts::refill(m_hostCombo, [this] {
        const bool https = m_playlistScheme == QLatin1String("https");
        struct Choice {
            QString value, label, address, icon;
        };
        const Choice choices[] = {
            {inputValue(), https ? tr("from playlist URL (HTTPS)") : tr("from playlist URL"), m_playlistBaseUrl,
             https ? kLockIcon : kServerIcon},
            {QStringLiteral("api_http"), tr("from server"), m_serverHttpUrl, kServerIcon},
            {QStringLiteral("api_https"), tr("from server (HTTPS)"), m_serverHttpsUrl, kLockIcon},
        };
        // Addresses, not values, decide: a server that reports the playlist's
        // own address is one choice.
        QStringList listed;
        for (const Choice &choice : choices) {
            // An empty address means that this endpoint is not known, so it is left out.
            if (choice.address.isEmpty() || listed.contains(choice.address))
                continue;
            listed << choice.address;
            addTintedIconItem(m_hostCombo, choice.icon, QStringLiteral("%1  ·  %2").arg(choice.address, choice.label),
                              choice.value);
        }
        // The placeholder still carries a usable value, so a save made without any known endpoint
        // stores the playlist's own host and not an empty string.
        if (m_hostCombo->count() == 0)
            addTintedIconItem(m_hostCombo, kServerIcon, tr("(no endpoint available)"), inputValue());
    });
    // With a single entry there is nothing to choose.
    m_hostCombo->setEnabled(m_hostCombo->count() >= 2);
}

// Binds the panel to a playlist and loads its settings. The steps depend on each other: the scheme
// and addresses come first, then the host list built from them, then the saved host that is looked
// up in that list, and last the pending states.
void ConnectionsPanel::setPlaylist(const QString &publicId, bool isXtream, const QString &playlistUrl,
                                   const xtreamcodes::ServerInfo &server)
{
    m_publicId = publicId;
    // The controls keep their old contents but cannot be used, and the empty identifier makes each
    // save return early.
    if (publicId.isEmpty()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // While the controls are being filled, some already show the new playlist and others still the
    // old one. The flag stops their change signals from marking a card as pending in between.
    m_loading = true;
    m_streamingSection->setVisible(isXtream);

    if (isXtream) {
        m_playlistBaseUrl = xtreamcodes::parsePlaylistEndpoint(playlistUrl).baseUrl;
        // Must be set before the host list is built and before an old host name is converted,
        // since inputValue() reads it.
        m_playlistScheme = xtreamcodes::urlScheme(playlistUrl);
        m_serverHttpUrl = xtreamcodes::serverHttpUrl(server);
        m_serverHttpsUrl = xtreamcodes::serverHttpsUrl(server);
        m_hostContext = true;
        rebuildHostChoices();

        m_saved = iptv::playlist_settings::loadConnection(publicId);
        // Older files name the host without its scheme.
        if (m_saved.hostSource == QLatin1String("api"))
            m_saved.hostSource = QStringLiteral("api_http");
        else if (m_saved.hostSource == QLatin1String("input"))
            m_saved.hostSource = inputValue();

        // The saved host may no longer be offered. If "input_http" is stored and the playlist's
        // address now uses https, the list has "input_https" and that becomes the replacement.
        // When the playlist has no address of its own, the first server entry is taken. The change
        // is stored right away, so the card does not open as pending. A name that was merely
        // converted from the older form and is in the list stays in memory until the next save.
        if (m_hostCombo->findData(m_saved.hostSource) < 0) {
            QString replacement;
            if (m_hostCombo->findData(inputValue()) >= 0)
                replacement = inputValue();
            else if (m_hostCombo->count() > 0)
                replacement = m_hostCombo->itemData(0).toString();
            if (!replacement.isEmpty() && replacement != m_saved.hostSource) {
                m_saved.hostSource = replacement;
                iptv::playlist_settings::saveConnection(publicId, m_saved);
            }
        }
        // Comes after the replacement, so that the combo box and m_saved name the same host.
        parts::selectDataOrFirst(m_hostCombo, m_saved.hostSource);
        m_format->setCurrentValue(m_saved.streamFormat);
        fillFieldsFromSaved();
        // Has to be cleared before the three updates, which return at once while it is set.
        m_loading = false;
        updateStreamingPending();
        updateUserAgentsPending();
        updateTimeoutsPending();
        return;
    }

    // Without Xtream the streaming card is hidden and its controls are not refreshed, so its
    // pending state is not computed either. Clearing the flag also keeps a language change from
    // rebuilding the host list out of an earlier playlist's addresses.
    m_hostContext = false;
    // The whole record is loaded, host and format included. Saving one of the other two cards
    // therefore writes those values back unchanged.
    m_saved = iptv::playlist_settings::loadConnection(publicId);
    fillFieldsFromSaved();
    m_loading = false;
    updateUserAgentsPending();
    updateTimeoutsPending();
}

// Copies the stored agents and time-outs into the controls, unchanged: an empty agent and a
// time-out of 0 both stand for the default.
void ConnectionsPanel::fillFieldsFromSaved()
{
    for (size_t i = 0; i < m_uaFields.size(); ++i) {
        m_uaFields[i]->setText(m_saved.*kRequestRows[i].userAgent);
        m_timeouts[i]->setValue(m_saved.*kRequestRows[i].timeout);
    }
}

// Unbound, there is nothing to save to, so no card is pending.
void ConnectionsPanel::updateStreamingPending()
{
    if (m_loading)
        return;
    // One difference in either control is enough. Choosing the saved values again by hand makes
    // the card clean without a save.
    const bool pending = !m_publicId.isEmpty() &&
                         (currentFormat() != m_saved.streamFormat || currentHostValue() != m_saved.hostSource);
    account::setFooterPending(m_streamingFooter, pending);
}

void ConnectionsPanel::updateUserAgentsPending()
{
    if (m_loading)
        return;
    bool pending = false;
    // Compares the cleaned text, because that is what a save would store. With "Agent/1.0" saved,
    // adding a space at the end does not make the card pending.
    for (size_t i = 0; i < m_uaFields.size(); ++i)
        pending = pending || cleanUserAgent(m_uaFields[i]->text()) != m_saved.*kRequestRows[i].userAgent;
    account::setFooterPending(m_uaFooter, pending && !m_publicId.isEmpty());
}

void ConnectionsPanel::updateTimeoutsPending()
{
    if (m_loading)
        return;
    bool pending = false;
    // Compares the raw numbers, so choosing 20 s when the default is also 20 s still counts as a
    // change from 0.
    for (size_t i = 0; i < m_timeouts.size(); ++i)
        pending = pending || m_timeouts[i]->value() != m_saved.*kRequestRows[i].timeout;
    account::setFooterPending(m_timeoutFooter, pending && !m_publicId.isEmpty());
}

// Only the controls go back to their defaults; nothing is stored until the user saves. The format
// comes from a freshly made ConnectionSettings, so this code holds no second copy of that default.
void ConnectionsPanel::restoreStreamingDefaults()
{
    m_format->setCurrentValue(ConnectionSettings{}.streamFormat);
    int input = -1;
    for (int i = 0; i < m_hostCombo->count() && input < 0; ++i) {
        // The prefix matches both "input_http" and "input_https", so the scheme need not be known
        // here. The loop ends at the first match.
        if (m_hostCombo->itemData(i).toString().startsWith(QLatin1String("input")))
            input = i;
    }
    // If the playlist's own host is not listed, the first entry is used.
    if (m_hostCombo->count() > 0)
        m_hostCombo->setCurrentIndex(input >= 0 ? input : 0);
    qCInfo(logger::lcNetwork()).noquote() << "streaming settings reset pending save";
    updateStreamingPending();
}

void ConnectionsPanel::restoreUserAgentDefaults()
{
    // Empty text is the default itself; the placeholder then shows the agent that applies.
    for (TextField *field : m_uaFields)
        field->setText(QString());
    qCInfo(logger::lcNetwork()).noquote() << "user agents reset pending save";
    // Needed because setText() does not emit textEdited.
    updateUserAgentsPending();
}

void ConnectionsPanel::restoreTimeoutDefaults()
{
    for (StepperField *stepper : m_timeouts)
        stepper->setValue(0);
    qCInfo(logger::lcNetwork()).noquote() << "connection timeouts reset pending save";
    updateTimeoutsPending();
}

// Writes the streaming values on top of the last saved settings. Agents or time-outs that were
// edited but not saved are not part of the copy and stay pending in their own cards.
void ConnectionsPanel::saveStreaming()
{
    if (m_publicId.isEmpty())
        return;
    ConnectionSettings copy = m_saved;
    copy.streamFormat = currentFormat();
    copy.hostSource = currentHostValue();
    // On failure m_saved is left as it was, so the card stays pending and the user can try again.
    if (!iptv::playlist_settings::saveConnection(m_publicId, copy)) {
        settings_panel::reportNotSaved(this);
        return;
    }
    qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("streaming settings saved publicId=%1 format=%2 host=%3")
                                                 .arg(m_publicId, copy.streamFormat, copy.hostSource);
    // Must come before the update, which would otherwise compare with the old values and keep the
    // card pending.
    m_saved = copy;
    updateStreamingPending();
}

void ConnectionsPanel::saveUserAgents()
{
    if (m_publicId.isEmpty())
        return;
    ConnectionSettings copy = m_saved;
    for (size_t i = 0; i < m_uaFields.size(); ++i)
        copy.*kRequestRows[i].userAgent = cleanUserAgent(m_uaFields[i]->text());
    if (!iptv::playlist_settings::saveConnection(m_publicId, copy)) {
        settings_panel::reportNotSaved(this);
        return;
    }
    qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("user agents saved publicId=%1").arg(m_publicId);
    // Taken over only after the write succeeded, so that m_saved does not claim values that were
    // not stored.
    m_saved = copy;
    updateUserAgentsPending();
}

void ConnectionsPanel::saveTimeouts()
{
    if (m_publicId.isEmpty())
        return;
    ConnectionSettings copy = m_saved;
    for (size_t i = 0; i < m_timeouts.size(); ++i)
        copy.*kRequestRows[i].timeout = m_timeouts[i]->value();
    if (!iptv::playlist_settings::saveConnection(m_publicId, copy)) {
        settings_panel::reportNotSaved(this);
        return;
    }
    qCInfo(logger::lcNetwork()).noquote()
        << QStringLiteral("connection timeouts saved publicId=%1 xtream=%2 epg=%3 images=%4")
               .arg(m_publicId)
               .arg(copy.timeoutXtream)
               .arg(copy.timeoutEpg)
               .arg(copy.timeoutImages);
    m_saved = copy;
    updateTimeoutsPending();
}

// Returning true stops the event here, so the watched widget does not get it; all other events
// take the normal path.
bool ConnectionsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (guardComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace ovui

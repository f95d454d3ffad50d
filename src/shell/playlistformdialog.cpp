/*
 * Shows a form that adds or edits one playlist and hands it to ApiClient. setMode picks add or
 * edit and resets state, loadPlaylist fills the fields, and save checks them, locks the form and
 * sends a create or update request. The answer comes back through a pair of signal connections
 * kept for that one request: success shows a status line and closes after a short delay, failure
 * unlocks the form and reports the error. The provider API switch travels apart from the request,
 * stored through playlist_settings under the playlist's public id. The dialog also keeps its own
 * height matched to its content, so changes that alter the content's height end in fitToContent.
 */
#include "shell/playlistformdialog.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/dialogfooter.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toggleswitch.h"
#include "player/playertimers.h"
#include "settings/playlistsettings.h"
#include "shell/m3ugeneratordialog.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QAction>
#include <QEasingCurve>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace ovui {

namespace {

// Shorter than the status hold below, so after a save the form asks to close before the success
// line starts to fade. Both values pass through player::timerInterval before use.
constexpr int kCloseDelayMs = 600;
constexpr int kStatusHoldMs = 2400;

QIcon tinted(const QString &path, const QString &color, int size)
{
    return QIcon(gfx::tintedSvgPixmap(path, theme::parseColor(color), QSize(size, size)));
}

// A plain scroll area that keeps its bar clear of the fields.
class FormScrollArea : public QScrollArea {
public:
    // The viewport margins can only be set from a subclass, because setViewportMargins is
    // protected in QAbstractScrollArea. The 10 pixels are kept free on the right, between the
    // fields and the scroll bar.
    explicit FormScrollArea(QWidget *parent)
        : QScrollArea(parent)
    {
        setViewportMargins(0, 0, 10, 0);
    }
};

} // namespace

// buildUi has to run before the connections, which use the widgets it creates.
PlaylistFormDialog::PlaylistFormDialog(ApiClient *api, QWidget *parent)
    : LayerWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("PlaylistFormDialog"));
    setMinimumWidth(600);
    setMaximumWidth(760);
    setBackgroundColorFunction(&theme::raisedSurfaceColor);
    buildUi();

    connect(m_saveButton, &QPushButton::clicked, this, &PlaylistFormDialog::save);
    connect(m_cancelButton, &QPushButton::clicked, this, &PlaylistFormDialog::reject);
    connect(m_header, &DialogHeader::closeRequested, this, &PlaylistFormDialog::reject);
    // Return goes through the button's click() instead of calling save directly. click() does
    // nothing on a disabled button, so Return is ignored while a request runs.
    for (TextField *field : {m_name, m_address, m_notes, m_lock})
        connect(field->lineEdit(), &QLineEdit::returnPressed, m_saveButton, &QPushButton::click);
    connect(m_generate, &QPushButton::clicked, this, &PlaylistFormDialog::openGenerator);
    connect(m_advancedToggle, &QPushButton::clicked, this, [this] { setAdvancedExpanded(!m_advancedExpanded); });
    connect(m_revealAction, &QAction::triggered, this, &PlaylistFormDialog::toggleReveal);
    connect(m_address->lineEdit(), &QLineEdit::textChanged, this, [this] { updateApiCard(); });
    theme::onAppearanceChanged(this, [this] { retint(); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });

    // setMode goes first because it sets the mode, the expanded flag and the reveal flag that
    // retint and retranslate read to choose icons and texts.
    setMode(Add);
    retint();
    retranslate();
}

void PlaylistFormDialog::buildUi()
{
    const DialogFrame frame = buildDialogFrame(this);
    QVBoxLayout *root = frame.column;
    m_header = frame.header;
    m_dragHandle = m_header;

    m_scroll = new FormScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("PlaylistFormScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // setWidget later moves this widget under the scroll area's viewport. With a resizable widget
    // and no horizontal bar, the form follows the viewport's width and scrolls only vertically.
    m_content = new QWidget(m_scroll);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    m_name = new TextField(QString(), m_content);
    m_name->setMaxLength(120);
    m_address = new TextField(QString(), m_content);
    m_address->setMaxLength(500);
    m_generate = m_address->addTrailingButton(QString());
    m_notes = new TextField(QString(), m_content);
    m_notes->setMaxLength(2000);
    // The service's explanations and the user's own words: never markup.
    for (TextField *field : {m_name, m_address, m_notes})
        field->messageLabel()->setTextFormat(Qt::PlainText);

    // The switch and its texts share this card, so updateApiCard can enable or disable the whole
    // group with a single call on the card.
    m_apiCard = makeCard(
        m_content, QStringLiteral("PlaylistFormApiCard"), [] { return theme::hoverSurfaceColor(); }, 8,
        [] { return theme::borderColor(); });
    auto *cardRow = new QHBoxLayout(m_apiCard);
    cardRow->setContentsMargins(16, 12, 16, 12);
    cardRow->setSpacing(12);
    auto *cardText = new QVBoxLayout;
    cardText->setSpacing(2);
    m_apiTitle = new Text(QString(), Text::BodyStrong, m_apiCard);
    m_apiDescription = new Text(QString(), Text::BodySmall, Text::Muted, m_apiCard);
    m_apiDescription->setWordWrap(true);
    cardText->addWidget(m_apiTitle);
    cardText->addWidget(m_apiDescription);
    cardRow->addLayout(cardText, 1);
    m_switch = new ToggleSwitch(m_apiCard);
    cardRow->addWidget(m_switch, 0, Qt::AlignVCenter);

    m_advancedToggle = new Button(QString(), Button::Ghost, Button::Medium, m_content);
    QFont toggleFont = m_advancedToggle->font();
    toggleFont.setPixelSize(13);
    toggleFont.setWeight(QFont::DemiBold);
    m_advancedToggle->setFont(toggleFont);
    m_advancedToggle->setIconSize(QSize(14, 14));

    m_advanced = new QWidget(m_content);
    auto *advancedColumn = new QVBoxLayout(m_advanced);
    advancedColumn->setContentsMargins(0, 8, 0, 0);
    advancedColumn->setSpacing(16);
    m_lock = new TextField(QString(), m_advanced);
    m_lock->setMaxLength(190);
    m_lock->setEchoMode(QLineEdit::Password);
    m_revealAction = m_lock->addTrailingAction(QIcon());
    advancedColumn->addWidget(m_lock);
    m_advanced->hide();

    column->addWidget(m_name);
    column->addWidget(m_address);
    column->addWidget(m_notes);
    column->addWidget(m_apiCard);
    column->addWidget(m_advancedToggle, 0, Qt::AlignLeft);
    column->addWidget(m_advanced);
    column->addStretch();
    m_scroll->setWidget(m_content);
    root->addWidget(m_scroll, 1);

    auto *footer = new DialogFooter(QStringLiteral("PlaylistFormFooter"), &theme::Palette::surfaceRaised, this);
    m_footer = footer;
    QHBoxLayout *footerRow = footer->row();
    auto *status = new QWidget(m_footer);
    auto *statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(8);
    m_statusIcon = new QLabel(status);
    m_statusIcon->setFixedSize(16, 16);
    m_statusText = new Text(QString(), Text::BodySmallStrong, Text::Success, status);
    statusRow->addWidget(m_statusIcon);
    statusRow->addWidget(m_statusText);
    // Hiding the status by opacity rather than by visibility keeps its place in the footer layout,
    // so nothing shifts when it fades in or out.
    m_statusOpacity = new QGraphicsOpacityEffect(status);
    m_statusOpacity->setOpacity(0);
    status->setGraphicsEffect(m_statusOpacity);
    footerRow->addWidget(status);
    footerRow->addStretch();
    m_cancelButton = new Button(QString(), Button::Outlined, Button::Small, m_footer);
    m_saveButton = new Button(QString(), Button::Solid, Button::Small, m_footer);
    m_saveButton->setDefault(true);
    footerRow->addWidget(m_cancelButton);
    footerRow->addWidget(m_saveButton);
    root->addWidget(m_footer);

    m_statusTimer = new QTimer(this);
    m_statusTimer->setSingleShot(true);
    connect(m_statusTimer, &QTimer::timeout, this, &PlaylistFormDialog::fadeOutStatus);

    // The second selector reaches the content widget through the viewport: scroll area, then
    // viewport, then content. Both need a transparent background for the dialog's own surface to
    // show through.
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QScrollArea#PlaylistFormScroll { background: transparent; border: none; }"
                              "QScrollArea#PlaylistFormScroll > QWidget > QWidget { background: transparent; }")
            + theme::scrollBarStyleSheet();
    });
}

// Redraws the icons whose colour comes from the palette. The chevron and the eye also depend on
// state, so they are picked from the current flags and an appearance change does not reset them.
void PlaylistFormDialog::retint()
{
    const theme::Palette &p = theme::palette();
    m_advancedToggle->setIcon(tinted(m_advancedExpanded ? QStringLiteral(":/icons/chevron-down.svg")
                                                        : QStringLiteral(":/icons/chevron-right.svg"),
                                     p.textPrimary, 14));
    updateRevealIcon();
    m_statusIcon->setPixmap(
        gfx::tintedSvgPixmap(QStringLiteral(":/icons/circle-check.svg"), theme::parseColor(p.successSolid),
                               QSize(16, 16)));
}

void PlaylistFormDialog::updateRevealIcon()
{
    m_revealAction->setIcon(tinted(m_revealed ? QStringLiteral(":/icons/eye-off.svg") : QStringLiteral(":/icons/eye.svg"),
                                   theme::palette().textMuted, 16));
}

// Sets the texts again for the current language and mode. setMode calls it too, since the titles,
// the success line and the save button differ between add and edit.
void PlaylistFormDialog::retranslate()
{
    const bool add = m_mode == Add;
    setWindowTitle(add ? tr("Add Playlist") : tr("Edit Playlist"));
    m_header->setTitle(add ? tr("Add Playlist") : tr("Edit Playlist"));
    m_name->setLabel(tr("Name"));
    m_name->setPlaceholderText(tr("My playlist"));
    m_address->setLabel(tr("Playlist URL"));
    m_address->setPlaceholderText(QStringLiteral("https://example.com/playlist.m3u"));
    m_generate->setText(tr("Generate"));
    m_notes->setLabel(tr("Notes"));
    m_notes->setPlaceholderText(tr("Optional"));
    m_lock->setLabel(tr("Lock password"));
    m_lock->setPlaceholderText(tr("Optional"));
    m_lock->setHelperText(tr("UI-level extra password, asked when opening this playlist on a native player. "
                             "Leave empty for no lock."));
    m_apiTitle->setText(tr("Provider API support"));
    m_apiDescription->setText(tr("Enable if your provider supports a playlist API. Disable for plain M3U URLs."));
    m_advancedToggle->setText(QStringLiteral("  ") + tr("Advanced options"));
    m_cancelButton->setText(tr("Cancel"));
    m_statusText->setText(add ? tr("Added successfully") : tr("Updated successfully"));
    updateSaveButton();
}

void PlaylistFormDialog::updateSaveButton()
{
    if (m_mode == Add)
        m_saveButton->setText(m_busy ? tr("Adding…") : tr("Add"));
    else
        m_saveButton->setText(m_busy ? tr("Updating…") : tr("Update"));
}

// Starts a fresh session in the given mode; a value other than Edit counts as Add. It clears the
// editing id, so for an edit it must be called before loadPlaylist, which sets that id.
void PlaylistFormDialog::setMode(int mode)
{
    m_mode = mode == Edit ? Edit : Add;
    m_editingId = 0;
    m_saved = false;
    m_statusTimer->stop();
    m_statusOpacity->setOpacity(0);
    m_header->setIcon(m_mode == Add ? QStringLiteral(":/icons/plus.svg") : QStringLiteral(":/icons/pencil.svg"));
    if (m_mode == Add) {
        // This holds only when the address is already a panel export URL. Otherwise updateApiCard
        // at the end of this method turns the switch off again, as it does for an empty address.
        m_switch->setChecked(true);
        m_lock->setText(QString());
        // A new entry starts with the password masked and the advanced section folded, whatever
        // the last session left behind.
        m_revealed = false;
        m_lock->setEchoMode(QLineEdit::Password);
        updateRevealIcon();
        setAdvancedExpanded(false);
    }
    retranslate();
    updateApiCard();
}

// Fills the form for an edit and keeps the record in m_loaded, which save compares against to tell
// whether anything changed.
void PlaylistFormDialog::loadPlaylist(const ApiClient::Playlist &playlist)
{
    m_editingId = playlist.id;
    m_loaded = playlist;
    m_name->setText(playlist.name);
    m_address->setText(playlist.url);
    m_notes->setText(playlist.notes);
    m_lock->setText(playlist.lockPassword);
    m_revealed = false;
    m_lock->setEchoMode(QLineEdit::Password);
    updateRevealIcon();
    // Set after the address on purpose. Changing the address runs updateApiCard, which may turn
    // the switch on for an export URL; the stored choice then replaces that default.
    m_switch->setChecked(playlist.apiSupport);
    // Opens the advanced section when a lock password exists, so that the user sees one is set.
    setAdvancedExpanded(!playlist.lockPassword.isEmpty());
    // Setting text leaves the cursor at the end, which would scroll a long address to its tail.
    // Position 0 shows its beginning.
    for (TextField *field : {m_name, m_address, m_notes, m_lock})
        field->lineEdit()->setCursorPosition(0);
    updateApiCard();
}

bool PlaylistFormDialog::isPanelExportUrl() const
{
    const QString text = m_address->text().toLower();
    return text.contains(QLatin1String("get.php")) && text.contains(QLatin1String("username="))
        && text.contains(QLatin1String("password="));
}

// Keeps the switch in line with the address. It is forced off for other addresses, and turned on
// only at the moment the address becomes an export URL. While typing
// "get.php?username=a&password=b", the "=" after "password" switches it on; if the user then
// switches it off, typing more leaves it off, because m_lastExport is already true.
void PlaylistFormDialog::updateApiCard()
{
    const bool exportUrl = isPanelExportUrl();
    m_apiCard->setEnabled(exportUrl && !m_busy);
    if (!exportUrl)
        m_switch->setChecked(false);
    else if (!m_lastExport)
        m_switch->setChecked(true);
    m_lastExport = exportUrl;
}

// Builds the record from the fields. Name and address are trimmed, so a name of only spaces counts
// as empty in save; notes and lock password are kept exactly as typed, since spaces may be meant.
ApiClient::Playlist PlaylistFormDialog::playlist() const
{
    ApiClient::Playlist p;
    p.id = m_editingId;
    p.name = m_name->text().trimmed();
    p.url = m_address->text().trimmed();
    p.notes = m_notes->text();
    p.lockPassword = m_lock->text();
    p.apiSupport = m_switch->isChecked() && isPanelExportUrl();
    // The form has no fields for the guide and stream settings, so create and update requests both
    // carry these fixed values.
    p.epgSource = QStringLiteral("internal");
    p.streamFormat = QStringLiteral("ts");
    p.epgUrl.clear();
    p.epgRefreshHours = 24;
    p.epgShiftHours = 0;
    return p;
}

// Locks or unlocks the whole form around a request.
void PlaylistFormDialog::setBusy(bool busy)
{
    // The flag must change before the two update calls at the end, which read it to choose the
    // button text and to decide whether the API card is enabled.
    m_busy = busy;
    for (TextField *field : {m_name, m_address, m_notes, m_lock})
        field->setDisabled(busy);
    m_generate->setEnabled(!busy);
    m_advancedToggle->setEnabled(!busy);
    m_switch->setEnabled(!busy);
    m_saveButton->setEnabled(!busy);
    m_cancelButton->setEnabled(!busy);
    updateSaveButton();
    updateApiCard();
}

// Drops both connections together, since one answer settles the request. Calling it with nothing
// connected is harmless: disconnecting an empty connection handle just returns false.
void PlaylistFormDialog::disconnectRequest()
{
    QObject::disconnect(m_successConnection);
    QObject::disconnect(m_failureConnection);
}

void PlaylistFormDialog::closeSoon()
{
    // The dialog is the timer's context object, so if it is destroyed during the delay the
    // callback does not run.
    QTimer::singleShot(player::timerInterval(kCloseDelayMs), this, [this] { done(1); });
}

// Validates, then takes one of three ways: an edit with nothing to send finishes at once, an edit
// with changes sends an update, and add mode sends a create.
void PlaylistFormDialog::save()
{
    if (m_busy)
        return;
    const ApiClient::Playlist record = playlist();
    // Old errors are cleared first, so a field corrected since the last attempt loses its message
    // even if the other one still fails.
    m_name->setError(QString());
    m_address->setError(QString());
    if (record.name.isEmpty())
        m_name->setError(tr("Name cannot be empty."));
    if (record.url.isEmpty())
        m_address->setError(tr("Playlist URL cannot be empty."));
    if (record.name.isEmpty() || record.url.isEmpty()) {
        // When both fields are empty, both show an error but the focus goes to the name, the first
        // of the two.
        qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("Playlist form · save blocked · validation");
        (record.name.isEmpty() ? m_name : m_address)->lineEdit()->setFocus(Qt::OtherFocusReason);
        fitToContent();
        return;
    }

    if (m_mode == Edit) {
        // The API switch is left out of this comparison because the update request does not carry
        // it. It is stored locally just below, so changing only the switch ends with the success
        // status and no request.
        const bool changed = record.name != m_loaded.name || record.url != m_loaded.url
            || record.notes != m_loaded.notes || record.lockPassword != m_loaded.lockPassword;
        if (record.apiSupport != m_loaded.apiSupport && !m_loaded.publicId.isEmpty())
            iptv::playlist_settings::setApiSupport(m_loaded.publicId, record.apiSupport);
        if (!changed) {
            // The form stays locked during the close delay, so a second save cannot start.
            // hideEvent unlocks it.
            setBusy(true);
            showSuccessStatus();
            closeSoon();
            return;
        }
    }

    setBusy(true);
    // Removes a pair left from an earlier request, so one answer cannot be handled twice.
    disconnectRequest();
    if (!m_api)
        return;
    if (m_mode == Edit) {
        const int id = m_editingId;
        // Connected before the request is sent, so even an immediate answer is caught. The signals
        // belong to the client, not to this call, so the id check skips answers about other
        // playlists.
        m_successConnection = connect(m_api, &ApiClient::playlistUpdated, this, [this, id](ApiClient::Playlist p) {
            if (p.id == id)
                onSaveSucceeded(p);
        });
        m_failureConnection =
            connect(m_api, &ApiClient::playlistUpdateFailed, this, [this, id](int failedId, ApiClient::Error e) {
                if (failedId == id)
                    onSaveFailed(e);
            });
        m_api->updatePlaylist(id, record.name, record.url, record.notes, record.lockPassword, record.epgUrl,
                              record.epgSource, record.streamFormat, record.epgRefreshHours, record.epgShiftHours);
    } else {
        // A new playlist has no id to match yet, so the first created or failed signal is taken as
        // the answer.
        m_successConnection = connect(m_api, &ApiClient::playlistCreated, this,
                                      [this](ApiClient::Playlist p) { onSaveSucceeded(p); });
        m_failureConnection = connect(m_api, &ApiClient::playlistCreateFailed, this,
                                      [this](ApiClient::Error e) { onSaveFailed(e); });
        m_api->createPlaylist(record.name, record.url, record.notes, record.lockPassword, record.epgUrl,
                              record.epgSource, record.streamFormat, record.epgRefreshHours, record.epgShiftHours);
    }
}

void PlaylistFormDialog::onSaveSucceeded(const ApiClient::Playlist &answer)
{
    m_saved = true;
    // The public id is known only from the answer, so for a new playlist the switch can be stored
    // no earlier than here. The busy form has kept it unchanged since the save.
    if (m_mode == Add && !answer.publicId.isEmpty())
        iptv::playlist_settings::setApiSupport(answer.publicId, m_switch->isChecked());
    disconnectRequest();
    showSuccessStatus();
    closeSoon();
}

// Unlocks the form with its input intact, so the user can correct it and save again, then shows
// the reason.
void PlaylistFormDialog::onSaveFailed(const ApiClient::Error &error)
{
    disconnectRequest();
    setBusy(false);
    const QString title = m_mode == Add ? tr("Could not add playlist") : tr("Could not update playlist");
    QString message = error.userMessage();
    // For a validation error the details replace the general message, one per line. Details of
    // {"name": "Too long", "url": "Invalid"} give "Too long", then "Invalid". Values that are not
    // strings are skipped, and if none remain the general message stays.
    if (error.code == QLatin1String("validation_failed") && !error.details.isEmpty()) {
        QString joined;
        // QJsonObject iterates in key order.
        for (auto it = error.details.constBegin(); it != error.details.constEnd(); ++it) {
            if (!it.value().isString())
                continue;
            if (!joined.isEmpty())
                joined += QLatin1Char('\n');
            joined += it.value().toString();
        }
        if (!joined.isEmpty())
            message = joined;
    }
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("playlist form save failed mode=%1 code=%2 http=%3")
               .arg(m_mode == Add ? QStringLiteral("add") : QStringLiteral("edit"), error.code)
               .arg(error.httpStatus);
    MessageDialog::showError(this, title, message);
}

double PlaylistFormDialog::statusOpacity() const
{
    return m_statusOpacity->opacity();
}

void PlaylistFormDialog::animateStatus(double to, int ms, bool in)
{
    auto *animation = new QPropertyAnimation(m_statusOpacity, "opacity", this);
    animation->setDuration(ms);
    // Starting from the current opacity avoids a jump when the status is already partly visible.
    // The animation deletes itself once it stops, so no pointer to it is kept.
    animation->setStartValue(m_statusOpacity->opacity());
    animation->setEndValue(to);
    animation->setEasingCurve(in ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PlaylistFormDialog::showSuccessStatus()
{
    m_statusTimer->stop();
    animateStatus(1, 200, true);
    m_statusTimer->start(player::timerInterval(kStatusHoldMs));
}

void PlaylistFormDialog::fadeOutStatus()
{
    animateStatus(0, 320, false);
}

// Shows or hides the lock password section and turns the chevron to match. Before the dialog is
// visible no fitting is done here, since showEvent does it.
void PlaylistFormDialog::setAdvancedExpanded(bool expanded)
{
    m_advancedExpanded = expanded;
    m_advanced->setVisible(expanded);
    m_advancedToggle->setText(QStringLiteral("  ") + tr("Advanced options"));
    m_advancedToggle->setIcon(tinted(expanded ? QStringLiteral(":/icons/chevron-down.svg")
                                              : QStringLiteral(":/icons/chevron-right.svg"),
                                     theme::palette().textPrimary, 14));
    if (isVisible())
        fitToContent();
}

void PlaylistFormDialog::toggleReveal()
{
    m_revealed = !m_revealed;
    m_lock->setEchoMode(m_revealed ? QLineEdit::Normal : QLineEdit::Password);
    updateRevealIcon();
}

void PlaylistFormDialog::openGenerator()
{
    M3uGeneratorDialog generator(this);
    QPointer<PlaylistFormDialog> self(this);
    const int result = generator.exec();
    if (!self || result != 1)
        return;
    const QString address = generator.url();
    // Setting the text runs the address handler as typing would, so the API card reacts to the
    // generated address. An empty result leaves the field as it was.
    if (!address.isEmpty())
        m_address->setText(address);
}

// Replaces the height with the sum of the header, the full form, the footer and a little extra. A
// scroll area's own hint is capped, which would make a tall form scroll even where there is room
// for it.
QSize PlaylistFormDialog::sizeHint() const
{
    QSize hint = LayerWidget::sizeHint();
    if (m_scroll && m_content && m_footer) {
        hint.setHeight(m_content->sizeHint().height() + 12 + m_footer->sizeHint().height()
                       + 2 * m_scroll->frameWidth() + m_header->sizeHint().height());
    }
    return hint;
}

// Sets the height to what the content needs, keeping the width. The resize below triggers
// resizeEvent, which calls this method again; m_fitting stops that recursion.
void PlaylistFormDialog::fitToContent()
{
    if (m_fitting || !m_scroll || !m_content || !m_footer)
        return;
    m_fitting = true;
    // Showing or hiding a field only marks the layout as out of date. Activating it here makes the
    // size hint read below count the change.
    m_content->layout()->activate();
    m_content->updateGeometry();
    int height = sizeHint().height();
    if (auto *h = qobject_cast<LayerHost *>(parentWidget()))
        height = qMin(height, qMax(0, h->height() - 32));
    // A minimum height left in place could keep the dialog from shrinking when its content gets
    // shorter.
    setMinimumHeight(0);
    resize(width(), height);
    // The host places the layer from its size hint, capped to its own height.
    if (LayerHost *h = host())
        h->reposition(this);
    m_fitting = false;
}

void PlaylistFormDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    fitToContent();
    if (m_mode == Add)
        m_name->lineEdit()->setFocus(Qt::OtherFocusReason);
}

// Puts the form back into a usable state for the next showing: unlocked, with no pending fade and
// no status line.
void PlaylistFormDialog::hideEvent(QHideEvent *event)
{
    if (m_busy)
        setBusy(false);
    m_statusTimer->stop();
    m_statusOpacity->setOpacity(0);
    LayerWidget::hideEvent(event);
}

// Refitting on each resize means a height given from outside does not last, while a new width
// does. A narrower form may wrap its texts onto more lines and so need another height.
void PlaylistFormDialog::resizeEvent(QResizeEvent *event)
{
    LayerWidget::resizeEvent(event);
    fitToContent();
}

} // namespace ovui

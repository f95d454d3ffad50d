/*
 * Shows one account's details as two cards of text rows and keeps a server time row ticking. The
 * constructor builds the rows with empty titles, then retranslate() sets the titles and calls
 * refresh(), which turns the public xtream and info fields into row texts. Rows are found by their
 * Row number in m_values and m_titles, so the enum order, the title table and the build loops must
 * agree. The clock is not read from the server again: it is the reported time plus the local time
 * elapsed since the rows were filled. Its timer runs only while the panel is shown and a valid
 * server time is known.
 */
#include "ovui/settings/generalinfopanel.h"

#include "i18n/i18n.h"
#include "ovui/kit/card.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/settings/accountform.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace ovui {

namespace {

// Indexed by Row, so the order must follow the enum. An extra entry fails to compile, but one too
// few leaves a null pointer at the end without an error. The macro only marks the texts for
// extraction; tr() in retranslate() looks them up, and the context given here must match the class
// name for that to work.
constexpr std::array<const char *, GeneralInfoPanel::RowCount> kRowTitles{
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Status"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Username"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Password"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Subscription expires"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Created"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Trial account"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Max connections"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Allowed formats"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Host"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Port (HTTP)"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Port (HTTPS)"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Timezone"),
    QT_TRANSLATE_NOOP("ovui::GeneralInfoPanel", "Server time"),
};

const QString kDash = QStringLiteral("-");

// Only a missing value becomes a dash; a present but empty string is shown as empty. Callers must
// name T, as in orDash<bool>, because it can't be deduced from a lambda passed as a std::function.
template <typename T>
QString orDash(const std::optional<T> &value, const std::function<QString(const T &)> &show)
{
    return value ? show(*value) : kDash;
}

// Zero and negative ports count as not reported: 8080 gives "8080", while 0 gives "-".
QString portText(const std::optional<int> &port) { return port && *port > 0 ? QString::number(*port) : kDash; }

// Converts to the time zone of the viewer's machine, not to the one shown in the Timezone row.
QString localShort(const std::optional<QDateTime> &when)
{
    return when ? account::formatDateTimeShort(when->toLocalTime()) : kDash;
}

} // namespace

GeneralInfoPanel::GeneralInfoPanel(QWidget *parent)
    : QWidget(parent)
    , m_nowMs([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    setObjectName(QStringLiteral("GeneralInfoPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    m_account = new Section(QString(), QStringLiteral(":/icons/user-round.svg"), this);
    QVBoxLayout *body = m_account->cardLayout();
    QWidget *card = m_account->card();
    // Relies on Status to Formats being consecutive in the enum. Each row's widgets are written
    // straight into its slots in m_values and m_titles. Password is built by hand because its
    // value shares the row with the reveal button.
    for (int row = Status; row <= Formats; ++row) {
        if (row == Password) {
            auto *control = new QWidget(card);
            auto *controlLayout = new QHBoxLayout(control);
            controlLayout->setContentsMargins(0, 0, 0, 0);
            controlLayout->setSpacing(4);
            m_values[Password] = new Text(kDash, Text::BodyStrong, control);
            m_values[Password]->setTextInteractionFlags(Qt::TextSelectableByMouse);
            m_reveal = new IconButton(control);
            m_reveal->setCheckable(true);
            m_reveal->setButtonSize(28);
            m_reveal->setVariant(IconButton::Ghost);
            controlLayout->addWidget(m_values[Password]);
            controlLayout->addWidget(m_reveal);
            account::makeControlRow(body, card, QString(), QString(), control, true, QString(), &m_titles[Password]);
            continue;
        }
        account::makeValueRow(body, card, QString(), &m_values.at(row), row != Status, &m_titles.at(row));
    }

    m_messageDivider = account::makeRowDivider(card);
    body->addWidget(m_messageDivider);
    m_messageContainer = new QWidget(card);
    auto *containerLayout = new QVBoxLayout(m_messageContainer);
    containerLayout->setContentsMargins(14, 10, 14, 10);
    containerLayout->setSpacing(0);
    auto *box = new QWidget(m_messageContainer);
    box->setObjectName(QStringLiteral("ProviderMessageBox"));
    box->setAttribute(Qt::WA_StyledBackground, true);
    // The palette is read inside the lambda, so each run uses the colours current at that moment.
    // The selector names the box's object name, which keeps the border off the labels inside it;
    // renaming the object means changing both.
    theme::bindStyleSheet(box, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QWidget#ProviderMessageBox { background: %1; border: 1px solid %2; "
                              "border-radius: %3px; }")
            .arg(p.successSoft, p.successBorder)
            .arg(8);
    });
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(12, 12, 12, 12);
    boxLayout->setSpacing(12);
    m_messageIcon = new QLabel(box);
    m_messageIcon->setFixedSize(16, 16);
    boxLayout->addWidget(m_messageIcon, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_messageTitle = new Text(QString(), Text::BodySmallStrong, Text::Success, box);
    m_message = new Text(QString(), Text::Body, Text::Success, box);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_messageTitle);
    column->addWidget(m_message);
    boxLayout->addLayout(column, 1);
    containerLayout->addWidget(box);
    body->addWidget(m_messageContainer);
    // Divider and container are shown and hidden as a pair, or a stray line would remain under the
    // last row. They stay hidden until refresh() finds a message.
    m_messageDivider->hide();
    m_messageContainer->hide();
    layout->addWidget(m_account);

    m_server = new Section(QString(), QStringLiteral(":/icons/server.svg"), this);
    for (int row = Host; row <= ServerTime; ++row)
        account::makeValueRow(m_server->cardLayout(), m_server->card(), QString(), &m_values.at(row), row != Host,
                              &m_titles.at(row));
    layout->addWidget(m_server);
    layout->addStretch(1);

    // Provider texts are shown as they came, never as markup.
    for (Text *value : m_values)
        value->setTextFormat(Qt::PlainText);
    m_message->setTextFormat(Qt::PlainText);

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &GeneralInfoPanel::tickServerClock);
    connect(m_reveal, &QPushButton::toggled, this, [this] { updatePasswordVisibility(); });
    theme::onAppearanceChanged(this, [this] {
        updatePasswordVisibility();
        updateProviderIcon();
    });

    // Must come after the timer, the reveal button and all rows exist, because it runs refresh(),
    // which uses them.
    retranslate();
    updateProviderIcon();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void GeneralInfoPanel::retranslate()
{
    m_account->setTitle(tr("Account"));
    m_server->setTitle(tr("Server"));
    for (int row = 0; row < RowCount; ++row)
        m_titles.at(row)->setText(tr(kRowTitles.at(row)));
    m_messageTitle->setText(tr("Provider message"));
    // Called directly as well because refresh() returns early for an M3U playlist and would leave
    // the button's tooltip in the old language.
    updatePasswordVisibility();
    // Some values are translated too, such as "Yes", "No" and "M3U playlist", so the rows must be
    // filled again.
    refresh();
}

void GeneralInfoPanel::setValue(Row row, const QString &text) { m_values.at(row)->setText(text); }

QString GeneralInfoPanel::valueText(Row row) const { return m_values.at(row)->text(); }

QString GeneralInfoPanel::providerMessage() const { return m_message->text(); }

bool GeneralInfoPanel::clockRunning() const { return m_clock->isActive(); }

void GeneralInfoPanel::refresh()
{
    // Starts from a stopped clock on every path; it is started again below only for a valid server
    // time on a visible panel.
    m_clock->stop();
    // Another playlist's password never shows unasked.
    if (m_reveal->isChecked())
        m_reveal->setChecked(false);
    if (!xtream) {
        setValue(Status, tr("M3U playlist"));
        for (int row = Username; row < RowCount; ++row)
            setValue(Row(row), kDash);
        // The old account's password and server time are dropped here. Without a valid
        // m_serverBase, showEvent() won't start the clock and overwrite the dash.
        m_password.clear();
        m_messageDivider->hide();
        m_messageContainer->hide();
        m_serverBase = QDateTime();
        return;
    }
    const xtreamcodes::UserInfo &user = info.userInfo;
    const xtreamcodes::ServerInfo &server = info.serverInfo;
    const auto text = [](const QString &v) { return v; };
    setValue(Status, orDash<QString>(user.status, text));
    setValue(Username, orDash<QString>(user.username, text));
    m_password = user.password.value_or(QString());
    setValue(Expires, localShort(user.expDate));
    setValue(Created, localShort(user.createdAt));
    setValue(Trial, orDash<bool>(user.isTrial, [this](const bool &t) { return t ? tr("Yes") : tr("No"); }));
    setValue(MaxConnections, orDash<int>(user.maxConnections, [](const int &n) { return QString::number(n); }));
    // For example, the list "m3u8", "ts" is shown as "M3U8, TS".
    setValue(Formats, orDash<QStringList>(user.allowedOutputFormats,
                                          [](const QStringList &f) { return f.join(QStringLiteral(", ")).toUpper(); }));
    // Trimming makes a message of blanks count as empty, so no empty box appears.
    const QString message = user.message.value_or(QString()).trimmed();
    m_message->setText(message);
    m_messageDivider->setVisible(!message.isEmpty());
    m_messageContainer->setVisible(!message.isEmpty());

    const QString url = server.url.value_or(QString());
    // A missing protocol falls back to http, while a missing or empty host gives a dash whatever
    // the protocol.
    setValue(Host, url.isEmpty() ? kDash
                                 : QStringLiteral("%1://%2").arg(server.serverProtocol.value_or(QStringLiteral("http")),
                                                                 url));
    setValue(HttpPort, portText(server.port));
    setValue(HttpsPort, portText(server.httpsPort));
    setValue(Timezone, orDash<QString>(server.timezone, text));

    m_serverBase = server.timestampNow.value_or(QDateTime());
    // Taken together with m_serverBase: the tick adds the local time passed since this reading to
    // that base, so the two must be set as a pair.
    m_fillMs = m_nowMs();
    if (m_serverBase.isValid()) {
        setValue(ServerTime, account::formatDateTime(m_serverBase.toLocalTime()));
        // A hidden panel needs no ticking; showEvent() starts the timer later.
        if (isVisible())
            m_clock->start();
    } else {
        setValue(ServerTime, kDash);
    }
    // Has to follow the assignment of m_password. If the reveal button was already off, no toggled
    // signal was sent, and this call is what puts the new mask in the row.
    updatePasswordVisibility();
}

// One bullet for each UTF-16 unit, so a password of six plain letters gives six bullets. An empty
// or missing password gives a dash.
QString GeneralInfoPanel::maskedPassword() const
{
    return m_password.isEmpty() ? kDash : QString(m_password.size(), QChar(0x2022));
}

// The icon shows what a click will do, not the present state: the crossed eye means the password
// is visible now. The pixmap is tinted when made, so the appearance hook calls this again to
// recolour it.
void GeneralInfoPanel::updatePasswordVisibility()
{
    const bool shown = m_reveal->isChecked();
    m_reveal->setPixmap(gfx::tintedSvgPixmap(shown ? QStringLiteral(":/icons/eye-off.svg")
                                                     : QStringLiteral(":/icons/eye.svg"),
                                               theme::parseColor(theme::palette().textMuted), QSize(14, 14)));
    m_reveal->setToolTip(shown ? tr("Hide password") : tr("Show password"));
    // For an M3U playlist the row keeps the dash set by refresh().
    if (xtream)
        setValue(Password, shown ? m_password : maskedPassword());
}

void GeneralInfoPanel::updateProviderIcon()
{
    m_messageIcon->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/info.svg"),
                                                    theme::parseColor(theme::palette().successText), QSize(16, 16)));
}

void GeneralInfoPanel::tickServerClock()
{
    if (!m_serverBase.isValid())
        return;
    // Recomputed from the base on each tick instead of adding a second, so late or missed ticks
    // cause no drift. With m_fillMs at 1,000,000 and the local clock at 1,003,500, the row shows
    // the base plus 3.5 seconds. If the local clock is set back, the difference is held at zero
    // rather than going below the base.
    const qint64 elapsed = m_fillMs < 1 ? 0 : std::max<qint64>(0, m_nowMs() - m_fillMs);
    setValue(ServerTime, account::formatDateTime(m_serverBase.addMSecs(elapsed).toLocalTime()));
}

void GeneralInfoPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_serverBase.isValid())
        m_clock->start();
}

// Only the timer stops. The base and the fill time stay, so the first tick after the panel is
// shown again catches up with the time spent hidden.
void GeneralInfoPanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_clock->stop();
}

} // namespace ovui

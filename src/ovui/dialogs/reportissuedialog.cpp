/*
 * Collects a subject, a message and an optional screenshot, and submits them with the in-memory
 * log as text through the API client. m_sending locks the form from send() until an answer arrives
 * or the dialog is hidden; the Send button depends on it and on the minimum lengths. send()
 * connects to the client's two result signals for one report, and either handler drops both again.
 * A second layer shows the screenshot enlarged over the form. The free functions at the end build
 * the size-limited log text and grab a window together with its OpenGL video.
 */
#include "ovui/dialogs/reportissuedialog.h"

#include "ovui/dialogs/private/formparts.h"

#include "account/apiclient.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/alerticon.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toast.h"
#include "player/engines/vlcvideowidget.h"
#include "product/product.h"
#include "settings/keys/app.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QApplication>
#include <QBuffer>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ovui {

namespace {

// The cut counts UTF-8 bytes, 3 * 1024 * 1024 = 3145728 of them; the marker line in front of a
// shortened log comes on top.
constexpr qsizetype kLogMaxBytes = 3 * 1024 * 1024;
constexpr int kJpegQuality = 85;
// The wrap width from which the warning's fixed height is computed. It has to agree with the width
// the label really gets beside the icon and inside the margins, or lines are cut off or a gap
// remains.
constexpr int kWarningTextWidth = 418;
// Leaves (64 - 58) / 2 = 3 px on each side of the 64 x 36 thumbnail button, one of them its
// border.
const QSize kThumbIconSize(58, 30);

// Level 1 and unknown levels both give INFO. The words are not padded, so code that measures a
// line has to ask for the size of the word.
QLatin1StringView levelWord(int level)
{
    switch (level) {
    case 0:
        return QLatin1StringView("DEBUG");
    case 2:
        return QLatin1StringView("WARN");
    case 3:
        return QLatin1StringView("ERROR");
    case 4:
        return QLatin1StringView("VERB");
    default:
        return QLatin1StringView("INFO");
    }
}

// "rgba(r, g, b, a)" of a colour with an alpha clamped to 0..1.
QString rgbaText(const QColor &c, double alpha)
{
    // Three decimals with a point whatever the locale: white at 0.5 gives "rgba(255, 255, 255,
    // 0.500)".
    return u"rgba(%1, %2, %3, %4)"_s.arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(std::clamp(alpha, 0.0, 1.0), 0, 'f', 3);
}

// "yyyy-MM-dd HH:mm:ss.zzz" written by hand: QDateTime::toString parses its
// format on every call, a fifth of the log text's cost.
void appendTime(QString &out, const QDateTime &time)
{
    // An invalid time adds nothing, and the line then begins with the space before the level's
    // bracket.
    if (!time.isValid())
        return;
    const QDate d = time.date();
    const QTime t = time.time();
    // Exactly 10 characters of date, a space and 12 of time. There is no terminating zero, so the
    // view made at the end is given the size.
    char buf[23];
    // Fills a field from its last digit to its first, padding with zeros: put(5, 7, 2) writes "07"
    // at positions 5 and 6.
    const auto put = [&buf](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i) {
            buf[at + i] = char('0' + value % 10);
            value /= 10;
        }
    };
    // put() keeps only the lowest digits, so without the clamp the year 12345 would read 2345, and
    // a negative year would give characters that are not digits.
    put(0, std::clamp(d.year(), 0, 9999), 4);
    buf[4] = '-';
    put(5, d.month(), 2);
    buf[7] = '-';
    put(8, d.day(), 2);
    buf[10] = ' ';
    put(11, t.hour(), 2);
    buf[13] = ':';
    put(14, t.minute(), 2);
    buf[16] = ':';
    put(17, t.second(), 2);
    buf[19] = '.';
    put(20, t.msec(), 3);
    out += QLatin1StringView(buf, sizeof buf);
}

// The UTF-8 length of a text without encoding it (a lone surrogate becomes
// the three-byte replacement character, as QString::toUtf8 writes it).
qsizetype utf8Size(QStringView text)
{
    qsizetype size = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            size += 1;
        } else if (c < 0x800) {
            size += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            // A proper pair is one code point of four bytes held in two UTF-16 units, so the
            // second unit is skipped.
            size += 4;
            ++i;
        } else {
            size += 3;
        }
    }
    return size;
}

// Every address or "key=value" item the redaction masks has one of these; the
// rest (most lines) skip its pattern search, which is slow on long lines.
bool mayHoldAddress(const QString &message)
{
    for (const QChar c : message) {
        switch (c.unicode()) {
        case '/':
        case '?':
        case '#':
        case ';':
        case '&':
            // One such character is enough to call for the search; it does not mean that the
            // message really holds an address.
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

// The attached screenshot shown large over the report; a click beside it closes it.
class ScreenshotPreview : public LayerWidget {
public:
    ScreenshotPreview(QPixmap pixmap, QWidget *parent);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool closesOnOutsideClick() const override { return true; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();
    void renderCloseIcon();

    QPixmap m_pixmap;
    QLabel *m_image = nullptr;
    QPushButton *m_close = nullptr;
};

// Only the image is in the layout. The close button floats over the corner, and place() moves it
// there on each show and resize.
ScreenshotPreview::ScreenshotPreview(QPixmap pixmap, QWidget *parent)
    : LayerWidget(parent)
    , m_pixmap(std::move(pixmap))
{
    setObjectName(u"ScreenshotPreview"_s);
    setBackgroundColorFunction([] { return theme::parseColor(theme::palette().surfaceRaised); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    m_image = new QLabel(this);
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setObjectName(u"ScreenshotPreviewImage"_s);
    layout->addWidget(m_image, 1, Qt::AlignCenter);

    m_close = new QPushButton(this);
    m_close->setObjectName(u"ScreenshotPreviewClose"_s);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setFixedSize(32, 32);
    m_close->setIconSize(QSize(16, 16));
    auto *shadow = new QGraphicsDropShadowEffect(m_close);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 2);
    m_close->setGraphicsEffect(shadow);
    // At rest the button is 0.1 more transparent than the scrim, and on hover it takes the scrim's
    // full alpha; rgbaText() clamps the difference at 0. The radius of 16 is half the button's 32
    // px, which makes it a circle.
    theme::bindStyleSheet(m_close, [] {
        const QColor scrim = theme::parseColor(theme::palette().scrim);
        return u"QPushButton { background: %1; border: none; border-radius: %2px; }"
               u"QPushButton:hover { background: %3; }"_s.arg(rgbaText(scrim, scrim.alphaF() - 0.1))
            .arg(16)
            .arg(rgbaText(scrim, scrim.alphaF()));
    });
    renderCloseIcon();
    // The icon is a pixmap with the colour drawn in, which no style sheet can change, so it is
    // drawn again.
    theme::onAppearanceChanged(this, [this] { renderCloseIcon(); });
    connect(m_close, &QPushButton::clicked, this, [this] { done(0); });
}

void ScreenshotPreview::renderCloseIcon()
{
    m_close->setIcon(gfx::tintedSvgPixmap(u":/icons/x.svg"_s, theme::parseColor(theme::palette().textOnAccent),
                                          QSize(16, 16)));
}

// The picture is fitted into 760 x 480, also upwards when it is smaller, and 16 px of margin are
// added on each side: 1920 x 1080 becomes 760 x 427, so the layer asks for 792 x 459. Without a
// picture the whole box is used.
QSize ScreenshotPreview::sizeHint() const
{
    const QSize image = m_pixmap.isNull() ? QSize(760, 480) : m_pixmap.size().scaled(760, 480, Qt::KeepAspectRatio);
    return image + QSize(32, 32);
}

void ScreenshotPreview::resizeEvent(QResizeEvent *event)
{
    LayerWidget::resizeEvent(event);
    place();
}

void ScreenshotPreview::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    place();
}

void ScreenshotPreview::place()
{
    m_close->move(width() - m_close->width() - 12, 12);
    m_close->raise();
    const QSize area = size() - QSize(32, 32);
    // A layer no larger than its margins leaves no area to scale into, and the label then keeps
    // what it has.
    if (!m_pixmap.isNull() && !area.isEmpty()) {
        m_image->setFixedSize(area);
        // Scaled from the untouched original each time, so repeated resizing does not blur the
        // picture further.
        m_image->setPixmap(m_pixmap.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

// The widgets are built with empty captions; retranslate() at the end fills them in and runs again
// on a change of language. Without an API client the form still works, but send() returns at once.
ReportIssueDialog::ReportIssueDialog(ApiClient *api, QWidget *parent)
    : LayerWidget(parent)
    , m_api(api)
{
    setObjectName(u"ReportIssueDialog"_s);
    setBackgroundColorFunction([] { return theme::parseColor(theme::palette().surfaceRaised); });
    setFixedWidth(kWidth);

    const DialogFrame frame = buildDialogFrame(this, u":/icons/circle-alert.svg"_s);
    QVBoxLayout *root = frame.column;
    m_header = frame.header;
    m_dragHandle = m_header;

    auto *content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(24, 24, 24, 12);
    contentLayout->setSpacing(12);

    const auto counterLabel = [content] {
        auto *label = new QLabel(content);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(typography::regular11());
        theme::bindStyleSheet(label, [] {
            return u"QLabel { color: %1; background: transparent; }"_s.arg(theme::palette().textSubtle);
        });
        return label;
    };

    auto *subjectGroup = new QVBoxLayout;
    subjectGroup->setContentsMargins(0, 0, 0, 0);
    subjectGroup->setSpacing(4);
    m_subject = new TextField(QString(), content);
    // The line edit enforces this limit by itself; the message editor has no such property and is
    // cut in its textChanged handler.
    m_subject->setMaxLength(kSubjectMax);
    m_subjectCounter = counterLabel();
    m_subjectCounter->setObjectName(u"ReportIssueSubjectCounter"_s);
    subjectGroup->addWidget(m_subject);
    subjectGroup->addWidget(m_subjectCounter);
    contentLayout->addLayout(subjectGroup);

    auto *messageGroup = new QVBoxLayout;
    messageGroup->setContentsMargins(0, 0, 0, 0);
    messageGroup->setSpacing(4);
    m_messageCaption = new Text(QString(), Text::BodyStrong, content);
    m_message = new QPlainTextEdit(content);
    m_message->setObjectName(u"ReportIssueMessage"_s);
    m_message->setFixedHeight(230);
    m_message->setFont(typography::regular13());
    m_message->setFrameShape(QFrame::NoFrame);
    // Tab leaves the editor instead of inserting a tab character, which the tab order set in
    // showEvent() relies on.
    m_message->setTabChangesFocus(true);
    theme::bindStyleSheet(m_message, [] { return detail::formEditorStyleSheet(true); });
    m_messageCounter = counterLabel();
    m_messageCounter->setObjectName(u"ReportIssueMessageCounter"_s);
    messageGroup->addWidget(m_messageCaption);
    messageGroup->addWidget(m_message);
    messageGroup->addWidget(m_messageCounter);
    contentLayout->addLayout(messageGroup);

    m_warning = new QFrame(content);
    m_warning->setObjectName(u"ReportIssueWarning"_s);
    m_warning->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(m_warning, [] {
        const theme::Palette &p = theme::palette();
        return u"QFrame#ReportIssueWarning {  background: %1;  border: 1px solid %2;  border-radius: %3px;}"_s
            .arg(p.warningSoft, p.warningBorder)
            .arg(8);
    });
    auto *warningLayout = new QHBoxLayout(m_warning);
    warningLayout->setContentsMargins(12, 12, 12, 12);
    warningLayout->setSpacing(8);
    auto *alertIcon = new QLabel(m_warning);
    alertIcon->setFixedSize(14, 14);
    applyAlertIcon(alertIcon);
    warningLayout->addWidget(alertIcon, 0, Qt::AlignTop);
    m_warningText = new QLabel(m_warning);
    m_warningText->setObjectName(u"ReportIssueWarningText"_s);
    m_warningText->setWordWrap(true);
    m_warningText->setFont(typography::regular12());
    m_warningText->setTextFormat(Qt::RichText);
    m_warningText->setOpenExternalLinks(true);
    m_warningText->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    theme::bindStyleSheet(m_warningText, [] {
        return u"QLabel { color: %1; background: transparent; }"_s.arg(theme::palette().warningText);
    });
    warningLayout->addWidget(m_warningText, 1);
    contentLayout->addWidget(m_warning);
    root->addWidget(content);

    QHBoxLayout *footerLayout = detail::addFormFooter(root, this, u"ReportIssueFooter"_s);
    // The row belongs to the footer band, so its parent widget is the band; the buttons are
    // created as children of it.
    m_footer = footerLayout->parentWidget();
    m_attach = new Button(QString(), Button::Ghost, Button::Small, m_footer);
    m_attach->setObjectName(u"ReportIssueAttach"_s);
    m_attach->setCursor(Qt::PointingHandCursor);
    m_thumbnail = new QPushButton(m_footer);
    m_thumbnail->setObjectName(u"ReportIssueThumbnail"_s);
    m_thumbnail->setFlat(true);
    m_thumbnail->setCursor(Qt::PointingHandCursor);
    m_thumbnail->setFixedSize(64, 36);
    m_thumbnail->setIconSize(kThumbIconSize);
    theme::bindStyleSheet(m_thumbnail, [] {
        return u"QPushButton { border: 1px solid %1; border-radius: %2px;  background: transparent; padding: 0; }"
               u"QPushButton:hover { border-color: %3; }"_s.arg(theme::palette().border)
            .arg(4)
            .arg(theme::accent().base);
    });
    m_removeScreenshot = new IconButton(m_footer);
    m_removeScreenshot->setObjectName(u"ReportIssueRemoveScreenshot"_s);
    m_removeScreenshot->setButtonSize(18);
    m_removeScreenshot->setVariant(IconButton::Bare);
    m_removeScreenshot->setSvgIcon(u":/icons/x.svg"_s, 14,
                                   [] { return theme::parseColor(theme::palette().textSubtle); });
    m_removeScreenshot->setCursor(Qt::PointingHandCursor);
    m_cancel = new Button(QString(), Button::Outlined, Button::Small, m_footer);
    m_cancel->setObjectName(u"ReportIssueCancel"_s);
    m_send = new Button(QString(), Button::Solid, Button::Small, m_footer);
    m_send->setObjectName(u"ReportIssueSend"_s);
    m_send->setDefault(true);
    // The attach button and the pair of thumbnail and remove button share this end of the row;
    // updateScreenshotUi() shows either the one or the other two.
    footerLayout->addWidget(m_attach);
    footerLayout->addWidget(m_thumbnail);
    footerLayout->addWidget(m_removeScreenshot);
    footerLayout->addStretch(1);
    footerLayout->addWidget(m_cancel);
    footerLayout->addWidget(m_send);

    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    connect(m_subject->lineEdit(), &QLineEdit::textChanged, this, [this] {
        updateCounters();
        updateSendEnabled();
    });
    connect(m_message, &QPlainTextEdit::textChanged, this, [this] {
        // The cut comes first, so the counter and the button see the shortened text. It emits no
        // second textChanged, so this handler does not call itself.
        detail::cutEditorText(m_message, kMessageMax);
        updateCounters();
        updateSendEnabled();
    });
    connect(m_attach, &QPushButton::clicked, this, [this] { captureScreenshot(); });
    connect(m_thumbnail, &QPushButton::clicked, this, [this] { openScreenshotPreview(); });
    connect(m_removeScreenshot, &QPushButton::clicked, this, [this] { removeScreenshot(); });
    connect(m_cancel, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(m_send, &QPushButton::clicked, this, [this] { send(); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // These two have a theme colour baked in, one in the link's HTML and one in a pixmap, so they
    // are rebuilt here.
    theme::onAppearanceChanged(this, [this] {
        updateWarningText();
        updateAttachIcon();
    });

    retranslate();
    updateAttachIcon();
    updateScreenshotUi();
    updateSendEnabled();
}

// Read from the settings at each call. A missing or blank value falls back to the support mailbox
// of the product's domain.
QString ReportIssueDialog::supportAddress()
{
    const QString stored = QSettings().value(QLatin1String(settings::app::kSupportEmail)).toString().trimmed();
    return stored.isEmpty() ? u"support@"_s + QLatin1String(product::kDomain) : stored;
}

void ReportIssueDialog::retranslate()
{
    setWindowTitle(tr("Report an Issue"));
    m_header->setTitle(tr("Report an Issue"));
    m_subject->setLabel(tr("Subject"));
    m_subject->setPlaceholderText(tr("Brief summary of the issue"));
    m_messageCaption->setText(tr("Message"));
    m_message->setPlaceholderText(tr("Describe what happened and the steps to reproduce it."));
    m_cancel->setText(tr("Cancel"));
    // A language change during sending leaves the progress caption alone; setSending(false) writes
    // the translated Send later.
    if (!m_sending)
        m_send->setText(tr("Send"));
    m_attach->setText(tr("Attach app screenshot"));
    m_thumbnail->setToolTip(tr("Click to preview"));
    m_removeScreenshot->setToolTip(tr("Remove screenshot"));
    updateWarningText();
    updateCounters();
}

void ReportIssueDialog::updateWarningText()
{
    const QString colour = theme::parseColor(theme::palette().warningText).name(QColor::HexRgb);
    // The address is a setting: escaped so that it can only ever be link text.
    const QString address = supportAddress().toHtmlEscaped();
    const QString link = u"<a href=\"mailto:%1\" style=\"color:%2; text-decoration:underline;\">%1</a>"_s.arg(
        address, colour);
    m_warningText->setText(tr("This form is for app issues only. Reports are sent to %1, not to your playlist "
                              "provider. Your app.log file is attached to this report to help us investigate.")
                               .arg(link));
    // The height of wrapped text depends on its language and on the address, so it is computed
    // again after each new text.
    m_warningText->setFixedHeight(m_warningText->heightForWidth(kWarningTextWidth));
}

// Draws the 16 px symbol at the left of a 20 px wide canvas, so that 4 transparent pixels widen
// the gap to the caption. The canvas is in device pixels: at a ratio of 1.5 it measures 30 x 24.
void ReportIssueDialog::updateAttachIcon()
{
    const qreal dpr = m_attach->devicePixelRatioF();
    QPixmap canvas(qRound(20 * dpr), qRound(16 * dpr));
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::transparent);
    {
        // The painter lives in its own scope because it has to finish before the pixmap is copied
        // into an icon.
        QPainter p(&canvas);
        p.drawPixmap(QPointF(0, 0), gfx::tintedSvgPixmap(u":/icons/image.svg"_s, theme::accentColor(),
                                                         QSize(16, 16), gfx::AsDrawn, dpr));
    }
    m_attach->setIcon(QIcon(canvas));
    m_attach->setIconSize(QSize(20, 16));
}

void ReportIssueDialog::updateCounters()
{
    // The minimum is tested on the trimmed text, as updateSendEnabled() does, while the count
    // shown includes outer blanks, as the maximum does. Text that is too short shows the
    // requirement instead of a count.
    const auto fill = [](QLabel *counter, const QString &text, int min, int max) {
        if (text.trimmed().size() >= min)
            counter->setText(u"%1 / %2"_s.arg(text.size()).arg(max));
        else
            counter->setText(tr("Minimum %1 character(s)", nullptr, min).arg(min));
    };
    fill(m_subjectCounter, m_subject->text(), kSubjectMin, kSubjectMax);
    fill(m_messageCounter, m_message->toPlainText(), kMessageMin, kMessageMax);
}

void ReportIssueDialog::updateSendEnabled()
{
    m_send->setEnabled(!m_sending && m_subject->text().trimmed().size() >= kSubjectMin
                       && m_message->toPlainText().trimmed().size() >= kMessageMin);
}

// Locks or unlocks the whole form. The message turns read-only rather than disabled, so it can
// still be scrolled and selected. updateSendEnabled() comes last because it reads the new
// m_sending and, on unlocking, checks the lengths again.
void ReportIssueDialog::setSending(bool on)
{
    m_sending = on;
    m_subject->setDisabled(on);
    m_message->setReadOnly(on);
    m_cancel->setDisabled(on);
    m_attach->setDisabled(on);
    m_thumbnail->setDisabled(on);
    m_removeScreenshot->setDisabled(on);
    m_send->setText(on ? tr("Sending…") : tr("Send"));
    updateSendEnabled();
}

void ReportIssueDialog::updateScreenshotUi()
{
    // A null pixmap is the only sign that nothing is attached; there is no separate flag to keep
    // in step.
    const bool attached = !m_screenshot.isNull();
    m_attach->setVisible(!attached);
    m_thumbnail->setVisible(attached);
    m_removeScreenshot->setVisible(attached);
    m_thumbnail->setIcon(attached ? QIcon(m_screenshot.scaled(kThumbIconSize, Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation))
                                  : QIcon());
}

void ReportIssueDialog::captureScreenshot()
{
    QWidget *w = window();
    if (m_sending || !w)
        return;
    // Noted before the parent is hidden, since hiding takes the focus away from a field inside it.
    // The guarded pointer turns null should the widget be destroyed meanwhile.
    QPointer<QWidget> focus = QApplication::focusWidget();
    // The parent holds this dialog, so hiding it for the grab keeps the form out of the picture.
    // This also sends the dialog a hide and a show event.
    QWidget *cover = parentWidget();
    const bool coverVisible = cover && cover->isVisible();
    if (cover)
        cover->hide();
    const QPixmap grab = grabWindowWithVideo(w);
    if (cover && coverVisible)
        cover->show();
    if (focus) {
        QWidget *target = focus.data();
        // Runs from the event loop, once the parent is shown again; with the target as context,
        // the call is dropped if the widget is destroyed first.
        QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
    }
    // An empty grab leaves the form as it was and only logs the failure.
    if (grab.isNull()) {
        qCWarning(logger::lcUi()).noquote() << "report screenshot grab returned empty pixmap";
        return;
    }
    m_screenshot = grab;
    updateScreenshotUi();
}

void ReportIssueDialog::removeScreenshot()
{
    if (m_screenshot.isNull())
        return;
    m_screenshot = QPixmap();
    updateScreenshotUi();
}

void ReportIssueDialog::openScreenshotPreview()
{
    if (m_screenshot.isNull())
        return;
    auto *preview = new ScreenshotPreview(m_screenshot, this);
    // The preview is a child of this dialog and may be destroyed with it before exec() returns.
    // The guard is then null, and no member of the dialog is touched after the call.
    QPointer<ScreenshotPreview> guard(preview);
    preview->exec();
    if (guard)
        guard->deleteLater();
}

// Disconnecting a handle that was never connected or is already dropped does nothing, so this can
// be called in any state.
void ReportIssueDialog::dropConnections()
{
    disconnect(m_sentConnection);
    disconnect(m_failedConnection);
}

void ReportIssueDialog::send()
{
    if (m_sending || !m_api)
        return;
    const QString subject = m_subject->text().trimmed();
    const QString message = m_message->toPlainText().trimmed();
    // The button already asks for the minimum lengths; this check only stops blank text when
    // send() is reached another way.
    if (subject.isEmpty() || message.isEmpty())
        return;
    setSending(true);
    dropConnections();
    // Connected before the submit, so that an answer given during the call itself is heard as
    // well.
    m_sentConnection = connect(m_api, &ApiClient::issueReportSent, this, [this] { onReportSent(); });
    m_failedConnection = connect(m_api, &ApiClient::issueReportFailed, this,
                                 [this](const ApiClient::Error &err) { onReportFailed(err.userMessage()); });
    // Stays empty without a screenshot and is submitted like that.
    QByteArray jpeg;
    if (!m_screenshot.isNull()) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        m_screenshot.save(&buffer, "JPEG", kJpegQuality);
    }
    // Built before the line below is logged, so that line is not part of the submitted text.
    const QString log = reportLogText();
    qCInfo(logger::lcUi()).noquote()
        << u"report sending screenshotBytes=%1 logBytes=%2"_s.arg(jpeg.size()).arg(log.size());
    m_api->submitIssueReport(subject, message, jpeg, log);
}

void ReportIssueDialog::onReportSent()
{
    dropConnections();
    qCInfo(logger::lcUi()).noquote() << "report sent";
    // Looked up before done(), after which the dialog may no longer belong to a window. A dialog
    // that is its own window leaves nothing to show the toast on.
    QWidget *w = window();
    const bool hasWindow = w && w != this;
    done(1);
    if (hasWindow)
        Toast::show(w, tr("Thanks. Your report has been sent."), Toast::Success, 3000);
}

void ReportIssueDialog::onReportFailed(const QString &userMessage)
{
    dropConnections();
    qCWarning(logger::lcUi()).noquote() << "report failed";
    // The form is unlocked with its text and screenshot intact, so the user can send again after
    // reading the message.
    setSending(false);
    MessageDialog::showError(this, tr("Could not send report"), userMessage);
}

void ReportIssueDialog::resizeEvent(QResizeEvent *event)
{
    LayerWidget::resizeEvent(event);
    // fitToContent() resizes the dialog and so leads back here; the flag ends that loop.
    if (!m_fitting)
        fitToContent();
}

void ReportIssueDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    // Each call places the second widget right after the first, so the pairs have to be given in
    // the order of the chain.
    setTabOrder(m_subject->lineEdit(), m_message);
    setTabOrder(m_message, m_cancel);
    setTabOrder(m_cancel, m_send);
    updateCounters();
    fitToContent();
    updateSendEnabled();
    // The dialog is also shown again after each screenshot grab; only the first show moves the
    // focus to the subject, so the user's place is kept later.
    if (!m_focusedOnce) {
        m_focusedOnce = true;
        m_subject->lineEdit()->setFocus(Qt::OtherFocusReason);
    }
}

void ReportIssueDialog::hideEvent(QHideEvent *event)
{
    // A dialog hidden while sending would otherwise come back locked. onReportSent() does not
    // clear the flag itself before it calls done().
    if (m_sending)
        setSending(false);
    LayerWidget::hideEvent(event);
}

// Sizes the dialog to its content, but no higher than the host less 32 px: in a host 600 px high,
// a hint of 700 gives 568. Without a host the hint is used as it is.
void ReportIssueDialog::fitToContent()
{
    if (m_fitting)
        return;
    m_fitting = true;
    // Applies pending layout changes first, or the size hint could still describe the content
    // before them.
    if (layout())
        layout()->activate();
    const int hint = sizeHint().height();
    auto *host = qobject_cast<LayerHost *>(parentWidget());
    const int limit = host ? std::max(0, host->height() - 32) : hint;
    const int w = std::max(minimumWidth(), std::min(maximumWidth(), kWidth));
    // resize() does not go below the minimum height, so an earlier minimum could defeat the limit.
    setMinimumHeight(0);
    resize(w, std::min(hint, limit));
    // Called after the resize, so that the host works with the new size.
    if (host)
        host->reposition(this);
    m_fitting = false;
}

QString reportLogText()
{
    return reportLogText(logger::entries());
}

QString reportLogText(const QList<logger::Entry> &entries)
{
    // Newest entry first, counting UTF-8 bytes, until the cut: older entries
    // are neither redacted nor measured, and the text is written once.
    constexpr qsizetype kFixedBytes = 23 + 2 + 2 + 2 + 1; // time, " [", "] ", ": ", line feed
    const qsizetype n = entries.size();
    QList<QString> messages(n); // shared with the entries unless redacted
    // Index of the oldest entry kept; messages from here to n are filled in. It reaches 0 when the
    // whole log fits and stays at n when even the newest line is too long.
    qsizetype first = n;
    qsizetype bytes = 0;
    qsizetype chars = 0;
    while (first > 0) {
        const logger::Entry &e = entries.at(first - 1);
        // The log leaves the machine: no credentials in the addresses it names.
        QString message = mayHoldAddress(e.message) ? logger::redactText(e.message) : e.message;
        // For level 1, category "ui" and message "ok" this is 30 + 4 + 2 + 2 = 38 bytes.
        const qsizetype size =
            kFixedBytes + levelWord(e.level).size() + utf8Size(e.category) + utf8Size(message);
        // Lines are kept whole, and a sum of exactly the limit still fits. Stopping at the first
        // line that does not fit, rather than skipping it, leaves no gap in the log.
        if (bytes + size > kLogMaxBytes)
            break;
        bytes += size;
        // Counted in UTF-16 units, unlike bytes, because it sizes the string reserved below.
        chars += kFixedBytes + levelWord(e.level).size() + e.category.size() + message.size();
        messages[--first] = std::move(message);
    }
    // Takes the message from the prepared list and not from the entry, which still holds the
    // unredacted text.
    const auto appendLine = [&](QString &out, qsizetype i) {
        const logger::Entry &e = entries.at(i);
        appendTime(out, e.time);
        out += u" ["_s;
        out += levelWord(e.level);
        out += u"] "_s;
        out += e.category;
        out += u": "_s;
        out += messages.at(i);
        out += QLatin1Char('\n');
    };
    const QString marker = u"[log truncated to last 3 MB]\n"_s;
    QString text;
    // An empty log has first and n both at 0, so it passes this by and gives an empty text without
    // the marker.
    if (first > 0 && first == n) {
        // The newest line alone is past the cut: its end, from a whole UTF-8
        // sequence on (never from inside one).
        const logger::Entry &e = entries.constLast();
        // The loop stopped before storing this message, so its slot is still empty.
        messages.last() = mayHoldAddress(e.message) ? logger::redactText(e.message) : e.message;
        QString line;
        appendLine(line, n - 1);
        const QByteArray utf8 = line.toUtf8();
        QByteArrayView tail = QByteArrayView(utf8).last(kLogMaxBytes);
        qsizetype skip = 0;
        // Continuation bytes have the form 10xxxxxx. If the cut falls inside the euro sign, E2 82
        // AC, after its first byte, 82 and AC are skipped and the text starts at the next
        // character.
        while (skip < tail.size() && (static_cast<unsigned char>(tail[skip]) & 0xC0) == 0x80)
            ++skip;
        return marker + QString::fromUtf8(tail.sliced(skip));
    }
    text.reserve(chars + (first > 0 ? marker.size() : 0));
    if (first > 0)
        text += marker;
    // The entries were chosen from newest to oldest but are written oldest first.
    for (qsizetype i = first; i < n; ++i)
        appendLine(text, i);
    return text;
}

// Grabs the window's widgets, then paints the current picture of each visible OpenGL video over
// its place. A null window gives a null pixmap, which captureScreenshot() treats as a failed grab.
QPixmap grabWindowWithVideo(QWidget *window)
{
    if (!window)
        return {};
    QPixmap pixmap = window->grab();
    const auto videos = window->findChildren<player::VlcVideoWidget *>();
    if (videos.isEmpty() || pixmap.isNull())
        return pixmap;
    QPainter p(&pixmap);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (player::VlcVideoWidget *video : videos) {
        // The CPU path paints into the widget itself, so the grab holds its picture.
        if (!video->usesOpenGL() || !video->isVisible() || video->width() <= 0 || video->height() <= 0)
            continue;
        const QImage frame = video->renderedPicture();
        if (frame.isNull())
            continue;
        // The target is the video widget's rectangle in window coordinates, and the picture is
        // stretched to fill it whatever its own size.
        p.drawImage(QRect(video->mapTo(window, QPoint(0, 0)), video->size()), frame);
    }
    return pixmap;
}

} // namespace ovui

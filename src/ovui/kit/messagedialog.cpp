/*
 * Shows a modal card with an icon badge, title, message, optional content widget and a row of
 * buttons, and reports the choice as 1 for confirm and 0 for anything else. The static helpers go
 * through runDialog, which creates the dialog, lets a setup function configure it, blocks in exec
 * and then deletes it. Setters store their value and refresh the affected part at once, so they
 * may be called in any order before exec. Captions are rebuilt on a language change, and badge
 * colours are taken from the palette in use.
 */
#include "ovui/kit/messagedialog.h"

#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogfooter.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/windowchrome.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace ovui {

namespace {

// The colours are pointers to palette members, not strings, so each use reads them from the
// palette current at that time.
struct KindSpec {
    const char *icon;
    QString theme::Palette::*tint;
    QString theme::Palette::*badge;
};

const KindSpec &specFor(int kind)
{
    // The row order must match the numeric values of the dialog's kinds.
    static const KindSpec specs[] = {
        {":/icons/info.svg", &theme::Palette::infoSolid, &theme::Palette::infoSoft},
        {":/icons/circle-check.svg", &theme::Palette::successSolid, &theme::Palette::successSoft},
        {":/icons/triangle-alert.svg", &theme::Palette::warningSolid, &theme::Palette::warningSoft},
        {":/icons/circle-x.svg", &theme::Palette::dangerSolid, &theme::Palette::dangerSoft},
    };
    // Kind 2 gives the warning row; a value outside 1 to 3, such as 7 or -1, falls back to the
    // information row.
    return specs[kind >= 1 && kind <= 3 ? kind : 0];
}

// Built on the heap and held weakly: the host (and with it the dialog) may go
// away while exec runs.
template<typename Setup>
int runDialog(QWidget *parent, Setup setup)
{
    QPointer<MessageDialog> dialog = new MessageDialog(parent);
    // Setup runs before exec, so the card is fully configured when it first appears.
    setup(dialog.data());
    const int result = dialog->exec();
    // If the dialog was destroyed during exec, the pointer is null by now and the delete does
    // nothing; exec has then returned 0, which callers read as a refusal.
    delete dialog.data();
    return result;
}

} // namespace

MessageDialog::MessageDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("MessageDialog"));
    // After the two 24 px margins, the 40 px badge and the 12 px gap, the wrapped texts get 340 px
    // at the least width and 460 at the greatest.
    setMinimumWidth(440);
    setMaximumWidth(560);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("MessageDialogBody"));
    auto *body = new QHBoxLayout(m_body);
    body->setContentsMargins(24, 24, 24, 24);
    body->setSpacing(12);
    m_badge = new QLabel(m_body);
    m_badge->setObjectName(QStringLiteral("MessageDialogIcon"));
    m_badge->setFixedSize(40, 40);
    m_badge->setAlignment(Qt::AlignCenter);
    body->addWidget(m_badge, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    m_title = new QLabel(m_body);
    m_title->setObjectName(QStringLiteral("MessageDialogTitle"));
    m_title->setWordWrap(true);
    // Titles and messages may hold arbitrary strings; plain text shows markup characters as they
    // are instead of letting QLabel detect HTML.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(typography::semibold16());
    theme::bindStyleSheet(m_title, [] { return QStringLiteral("QLabel { color: %1; }").arg(theme::palette().textPrimary); });
    m_message = new QLabel(m_body);
    m_message->setObjectName(QStringLiteral("MessageDialogText"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setFont(typography::regular13());
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    theme::bindStyleSheet(m_message, [] { return QStringLiteral("QLabel { color: %1; }").arg(theme::palette().textMuted); });
    texts->addWidget(m_title);
    texts->addWidget(m_message);
    body->addLayout(texts, 1);
    main->addWidget(m_body);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("MessageDialogContent"));
    auto *content = new QHBoxLayout(m_content);
    content->setContentsMargins(24, 0, 24, 12);
    content->setSpacing(0);
    // Hidden until setContent supplies a widget, so its margins add no gap above the footer.
    m_content->hide();
    main->addWidget(m_content);

    auto *footer = new DialogFooter(QStringLiteral("MessageDialogFooter"), &theme::Palette::background, this);
    m_footer = footer;
    // rebuildFooter fills this row, so it has to be set before the first call below.
    m_footerLayout = footer->row();
    main->addWidget(m_footer);

    // The kind is looked up each time the sheet is produced, so the badge follows m_kind as well
    // as the palette.
    theme::bindStyleSheet(m_badge, [this] {
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(theme::palette().*specFor(m_kind).badge)
            .arg(12);
    });
    applyKind();
    rebuildFooter();
    refreshTexts();
    theme::onAppearanceChanged(this, [this] { applyKind(); });
    // Default captions come from tr and must be fetched again; custom ones survive because they
    // are kept in m_confirmText and m_cancelText.
    i18n::onLanguageChanged(this, [this] { refreshTexts(); });
}

QString MessageDialog::defaultTitle() const
{
    switch (m_kind) {
    case Success:
        return tr("Success");
    case Warning:
        return tr("Warning");
    case Error:
        return tr("Error");
    default:
        return tr("Information");
    }
}

void MessageDialog::applyKind()
{
    if (windowTitle().isEmpty())
        setWindowTitle(defaultTitle());
    const KindSpec &spec = specFor(m_kind);
    // A 22 px icon in the 40 px badge leaves 9 px on each side.
    m_badge->setPixmap(gfx::tintedSvgPixmap(QString::fromLatin1(spec.icon),
                                            theme::parseColor(theme::palette().*spec.tint), QSize(22, 22)));
    // The badge's sheet depends on m_kind, so it is restyled together with the new icon.
    theme::restyle(m_badge);
}

void MessageDialog::setKind(Kind kind)
{
    m_kind = kind;
    applyKind();
    refreshTitle();
}

void MessageDialog::setButtons(Buttons buttons)
{
    // The footer gets new button objects, so pointers taken earlier from footerButtons must be
    // fetched again. The caption setters have the same effect.
    m_buttons = buttons;
    rebuildFooter();
}

void MessageDialog::setConfirmText(const QString &text)
{
    // An empty text brings the translated default back.
    m_confirmText = text;
    rebuildFooter();
}

void MessageDialog::setCancelText(const QString &text)
{
    m_cancelText = text;
    rebuildFooter();
}

void MessageDialog::setText(const QString &text)
{
    // Resets the format as well, since an earlier setRichText would otherwise make this text
    // render as HTML.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setText(text);
}

void MessageDialog::setRichText(const QString &html)
{
    // The string is parsed as markup, so the caller must escape literal text placed in it.
    m_message->setTextFormat(Qt::RichText);
    m_message->setText(html);
}

void MessageDialog::rebuildFooter()
{
    platform::clearLayout(m_footerLayout);
    // The leading stretch pushes the buttons to the right edge.
    m_footerLayout->addStretch();
    // Cleared first so that it does not point at a removed button; it stays null for a button set
    // the switch does not know.
    m_default = nullptr;
    QString reject, confirm;
    switch (m_buttons) {
    case Ok:
        confirm = m_confirmText.isEmpty() ? tr("OK") : m_confirmText;
        break;
    case YesNo:
        // A custom caption replaces just its own side: YesNo with the confirm text "Delete" gives
        // "No" and "Delete", and the results stay 0 and 1.
        reject = m_cancelText.isEmpty() ? tr("No") : m_cancelText;
        confirm = m_confirmText.isEmpty() ? tr("Yes") : m_confirmText;
        break;
    case ConfirmCancel:
        reject = m_cancelText.isEmpty() ? tr("Cancel") : m_cancelText;
        confirm = m_confirmText.isEmpty() ? tr("Confirm") : m_confirmText;
        break;
    default:
        return;
    }
    // Ok leaves the reject caption empty, so that set gets a single button.
    if (!reject.isEmpty()) {
        auto *b = new Button(reject, Button::Outlined, Button::Small, m_footer);
        b->setObjectName(QStringLiteral("MessageDialogReject"));
        connect(b, &QPushButton::clicked, this, [this] { done(0); });
        m_footerLayout->addWidget(b);
    }
    auto *ok = new Button(confirm, Button::Solid, Button::Small, m_footer);
    ok->setObjectName(QStringLiteral("MessageDialogAccept"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    m_footerLayout->addWidget(ok);
    m_default = ok;
}

QList<QPushButton *> MessageDialog::footerButtons() const
{
    QList<QPushButton *> out;
    for (int i = 0; i < m_footerLayout->count(); ++i) {
        // The stretch has no widget, and qobject_cast turns that null into null, so it is skipped.
        // The order is the visual one: reject, if there is one, then accept.
        if (auto *b = qobject_cast<QPushButton *>(m_footerLayout->itemAt(i)->widget()))
            out << b;
    }
    return out;
}

void MessageDialog::refreshTitle()
{
    m_title->setText(windowTitle().isEmpty() ? defaultTitle() : windowTitle());
}

void MessageDialog::refreshTexts()
{
    applyKind();
    rebuildFooter();
    refreshTitle();
}

void MessageDialog::showEvent(QShowEvent *event)
{
    // setWindowTitle does not update the title label by itself, so a title set after the last
    // refresh is picked up here.
    refreshTitle();
    LayerWidget::showEvent(event);
}

void MessageDialog::setContent(QWidget *widget)
{
    // The previous content is taken out first, so a second call replaces it and null just removes
    // it.
    platform::clearLayout(m_content->layout());
    if (widget) {
        // The body's lower margin drops from 24 to 12 because the content brings 12 px of its own
        // below; this keeps the widget close to the message.
        m_body->layout()->setContentsMargins(24, 24, 24, 12);
        // The container becomes the Qt parent, so the widget is destroyed with the dialog.
        widget->setParent(m_content);
        m_content->layout()->addWidget(widget);
        m_content->show();
    } else {
        m_body->layout()->setContentsMargins(24, 24, 24, 24);
        m_content->hide();
    }
}

bool MessageDialog::ask(QWidget *parent, const QString &title, const QString &text, Kind kind,
                        const QString &confirmText, const QString &cancelText)
{
    // Capturing by reference is fine here because setup runs inside this call. The result is true
    // for 1 alone: a refusal, a missing host and a destroyed dialog all give false.
    return runDialog(parent, [&](MessageDialog *d) {
               d->setWindowTitle(title);
               d->setKind(kind);
               d->setText(text);
               d->setButtons(ConfirmCancel);
               // Empty captions are skipped, which leaves the translated "Confirm" and "Cancel".
               if (!confirmText.isEmpty())
                   d->setConfirmText(confirmText);
               if (!cancelText.isEmpty())
                   d->setCancelText(cancelText);
           })
           == 1;
}

void MessageDialog::showError(QWidget *parent, const QString &title, const QString &text)
{
    // The result is dropped, as there is nothing to choose; the button set stays the one the
    // dialog is constructed with.
    runDialog(parent, [&](MessageDialog *d) {
        d->setWindowTitle(title);
        d->setKind(Error);
        d->setText(text);
    });
}

void MessageDialog::showWarning(QWidget *parent, const QString &title, const QString &text)
{
    runDialog(parent, [&](MessageDialog *d) {
        d->setWindowTitle(title);
        d->setKind(Warning);
        d->setText(text);
    });
}

std::optional<QString> MessageDialog::getText(QWidget *parent, const QString &title, const QString &text,
                                              Kind kind, const TextInputOptions &options)
{
    // The field belongs to the dialog and is gone when runDialog returns, so the text is carried
    // out in value, which outlives the dialog.
    QPointer<TextField> field;
    QString value;
    const int result = runDialog(parent, [&](MessageDialog *d) {
        d->setWindowTitle(title);
        d->setKind(kind);
        if (options.richText)
            d->setRichText(text);
        else
            d->setText(text);
        d->setButtons(ConfirmCancel);
        if (!options.confirmText.isEmpty())
            d->setConfirmText(options.confirmText);
        if (!options.cancelText.isEmpty())
            d->setCancelText(options.cancelText);
        field = new TextField(options.label.isEmpty() ? tr("Value") : options.label);
        field->setObjectName(QStringLiteral("MessageDialogField"));
        if (!options.placeholder.isEmpty())
            field->setPlaceholderText(options.placeholder);
        if (!options.helperText.isEmpty())
            field->setHelperText(options.helperText);
        if (!options.initialText.isEmpty())
            field->setText(options.initialText);
        // Zero or a negative number keeps the field's own limit.
        if (options.maxLength > 0)
            field->setMaxLength(options.maxLength);
        if (options.password)
            field->setEchoMode(QLineEdit::Password);
        d->setContent(field);
        // Enter in the field acts like the confirm button and ends with result 1.
        connect(field->lineEdit(), &QLineEdit::returnPressed, d, &MessageDialog::accept);
        // Read before the dialog is deleted.
        connect(d, &LayerWidget::accepted, d, [&value, f = field] { if (f) value = f->text(); });
        // The dialog is not on screen yet, so this marks the field as the one to receive the focus
        // later.
        field->lineEdit()->setFocus();
    });
    // Cancelling gives no value, while confirming an empty field gives an empty string; callers
    // can tell the two apart.
    if (result != 1)
        return std::nullopt;
    return value;
}

} // namespace ovui

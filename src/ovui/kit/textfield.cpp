/*
 * Stacks a label, a line edit and a message line, and hands most setters straight to the edit. The
 * message line is shared: refreshMessage shows the error while m_errorShown is set and the helper
 * text otherwise, and typing drops the error. The message's colour follows the same flag, so a
 * change of it has to go through refreshMessage. A trailing button sits inside the edit, with an
 * event filter keeping the text margin in step with its width.
 */
#include "ovui/kit/textfield.h"

#include "ovui/kit/button.h"
#include "ovui/kit/text.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace ovui {

namespace {

// Keeps the text clear of the trailing button as the button's width changes:
// its text is often set after it is added (and changes with the language).
class TrailingRoom : public QObject {
public:
    // The button is the parent, so the filter lives exactly as long as the widget it watches.
    TrailingRoom(QLineEdit *edit, QWidget *button)
        : QObject(button)
        , m_edit(edit)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is installed on the button alone, which makes the cast valid, and the width
        // is already the new one when a resize event arrives.
        if (event->type() == QEvent::Resize)
            reserve(static_cast<QWidget *>(watched)->width());
        // False passes the event on, so the button still handles its own resize.
        return false;
    }

    void reserve(int buttonWidth)
    {
        // Starts from the present margins so that only the right one changes. A 60 px button gives
        // 68: its width, the 4 px the row leaves at its right, and a 4 px gap before the text.
        QMargins margins = m_edit->textMargins();
        if (margins.right() == buttonWidth + 8)
            return;
        margins.setRight(buttonWidth + 8);
        m_edit->setTextMargins(margins);
    }

private:
    QLineEdit *m_edit;
};

} // namespace

TextField::TextField(const QString &label, QWidget *parent)
    : QWidget(parent)
{
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    m_label = new Text(label, Text::BodyStrong, Text::Primary, this);
    m_edit = new QLineEdit(this);
    m_edit->setMinimumHeight(36);
    m_edit->setFont(typography::regular13());
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("TextFieldMessage"));
    m_message->setTextFormat(Qt::PlainText); // errors may repeat a server's words
    m_message->setWordWrap(true);
    m_message->setFont(typography::regular12());
    // A hidden widget takes no room in the layout, so a field without a message has no blank line
    // below it.
    m_message->hide();
    theme::bindStyleSheet(m_message, [this] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QLabel { color: %1; }").arg(m_errorShown ? p.dangerSolid : p.textMuted);
    });
    col->addWidget(m_label);
    col->addWidget(m_edit);
    col->addWidget(m_message);
    // textEdited comes only from the user's edits, so a setText() by the program leaves the error
    // standing.
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        if (!m_errorShown)
            return;
        m_errorShown = false;
        m_error.clear();
        refreshMessage();
    });
    theme::bindStyleSheet(m_edit, &TextField::lineEditStyleSheet);
}

QString TextField::lineEditStyleSheet()
{
    const theme::Palette &p = theme::palette();
    const theme::Accent &a = theme::accent();
    // Border and padding add up to 13 px in both states, 1 + 12 and 2 + 11, so the text does not
    // shift sideways when focus thickens the border.
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 0px 12px;"
               " selection-background-color: %4; selection-color: %5; }"
               "QLineEdit:focus { border: 2px solid %6; padding: 0px 11px; }"
               "QLineEdit:read-only { background: %7; color: %8; }"
               "QLineEdit:read-only:focus { border: 1px solid %3; padding: 0px 12px; }"
               "QLineEdit:disabled { background: %7; color: %9; }")
        .arg(p.inputBackground, p.textPrimary, p.border, theme::rgba(a.base, 0.85), p.textOnAccent, a.base,
             p.surfaceHover, p.textMuted, p.textSubtle);
}

void TextField::setLabel(const QString &label) { m_label->setText(label); }
void TextField::setText(const QString &text) { m_edit->setText(text); }
QString TextField::text() const { return m_edit->text(); }
void TextField::setPlaceholderText(const QString &text) { m_edit->setPlaceholderText(text); }
void TextField::setMaxLength(int length) { m_edit->setMaxLength(length); }
void TextField::setEchoMode(QLineEdit::EchoMode mode) { m_edit->setEchoMode(mode); }
// Only the edit is disabled; the label and the message stay as they are.
void TextField::setDisabled(bool disabled) { m_edit->setDisabled(disabled); }

void TextField::setReadOnly(bool readOnly)
{
    if (readOnly == m_edit->isReadOnly())
        return;
    m_edit->setReadOnly(readOnly);
    // The read-only rules are chosen at polish time.
    m_edit->style()->unpolish(m_edit);
    m_edit->style()->polish(m_edit);
    m_edit->update();
}

void TextField::setHelperText(const QString &text)
{
    // While an error is shown this is only stored, and it appears once the error is gone.
    m_helper = text;
    refreshMessage();
}

void TextField::setError(const QString &text)
{
    m_error = text;
    // An empty text clears the error and brings the helper text back.
    m_errorShown = !text.isEmpty();
    refreshMessage();
}

void TextField::refreshMessage()
{
    if (m_errorShown) {
        m_message->setText(m_error);
        m_message->show();
    } else {
        m_message->setText(m_helper);
        m_message->setVisible(!m_helper.isEmpty());
    }
    // The sheet's colour depends on m_errorShown, so it has to be worked out again after the flag
    // changes.
    theme::restyle(m_message);
    theme::restyle(m_edit);
}

QAction *TextField::addTrailingAction(const QIcon &icon)
{
    // The edit owns the action; the caller connects to its triggered signal.
    return m_edit->addAction(icon, QLineEdit::TrailingPosition);
}

Button *TextField::addTrailingButton(const QString &text)
{
    auto *button = new Button(text, Button::Outlined, Button::Small, m_edit);
    button->setFixedHeight(28);
    auto *row = new QHBoxLayout(m_edit);
    row->setContentsMargins(0, 0, 4, 0);
    // The stretch takes the free width and pushes the button to the right end.
    row->addStretch();
    row->addWidget(button, 0, Qt::AlignVCenter);
    auto *room = new TrailingRoom(m_edit, button);
    // Reserves room from the size hint before a first resize event arrives; later ones correct it
    // to the real width.
    room->reserve(button->sizeHint().width());
    return button;
}

} // namespace ovui

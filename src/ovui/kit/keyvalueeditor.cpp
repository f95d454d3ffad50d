/*
 * Edits key/value pairs as rows of widgets, with m_rows and m_rowsLayout kept in step. Rows enter
 * through appendRow(), for both setPairs() and the add button, and leave through removeRow() or
 * setPairs(); each path refreshes the add button's enabled state. appendRow() itself emits
 * nothing, so the callers decide whether a change counts as a user edit. The text lives only in
 * the fields, and pairs() reads it from there.
 */
#include "ovui/kit/keyvalueeditor.h"

#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ovui {

namespace {

constexpr int kKeyMaxLength = 120;
constexpr int kValueMaxLength = 300;

QColor subtleText() { return theme::parseColor(theme::palette().textSubtle); }

} // namespace

KeyValueEditor::KeyValueEditor(int maximumRows, QWidget *parent)
    : QWidget(parent)
    , m_maximumRows(maximumRows)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(8);
    outer->addLayout(m_rowsLayout);

    m_add = new Button(tr("Add parameter"), Button::Outlined, Button::Small, this);
    m_add->setObjectName(QStringLiteral("KeyValueAddButton"));
    m_add->setCursor(Qt::PointingHandCursor);
    m_add->setFocusPolicy(Qt::NoFocus);
    m_add->setIconSize(QSize(14, 14));
    // The colour is baked into the pixmap, so the icon must be drawn again when the appearance
    // changes.
    auto renderIcon = [this] {
        m_add->setIcon(gfx::tintedSvgPixmap(QStringLiteral(":/icons/plus.svg"),
                                            theme::parseColor(theme::palette().textPrimary), QSize(14, 14)));
    };
    renderIcon();
    theme::onAppearanceChanged(m_add, renderIcon);

    m_footer = new QWidget(this);
    m_footerLayout = new QHBoxLayout(m_footer);
    m_footerLayout->setContentsMargins(0, 12, 0, 0);
    m_footerLayout->addWidget(m_add);
    // Pushes widgets added to the footer later to the right edge.
    m_footerLayout->addStretch();
    outer->addWidget(m_footer);

    connect(m_add, &QPushButton::clicked, this, [this] {
        // The button is disabled at the maximum, so a click finds room for the row. changed()
        // follows although the empty row does not show up in pairs() yet.
        appendRow({}, {});
        emit changed();
    });
    // Needed before any row exists: a maximum of 0 has to disable the button at once.
    refreshAddButton();
    i18n::onLanguageChanged(this, [this] {
        m_add->setText(tr("Add parameter"));
        for (const Row &row : std::as_const(m_rows))
            retranslateRow(row);
    });
}

void KeyValueEditor::setPairs(const QList<Pair> &pairs)
{
    for (const Row &row : std::as_const(m_rows)) {
        m_rowsLayout->removeWidget(row.container);
        // Deletion waits for the event loop, since the caller may be handling a signal from one of
        // these rows; hiding takes the old row off the screen meanwhile.
        row.container->hide();
        row.container->deleteLater();
    }
    m_rows.clear();
    for (const Pair &pair : pairs)
        appendRow(pair.first, pair.second);
    // An empty list never reaches the refresh in appendRow().
    refreshAddButton();
}

// Rows with the same key stay separate pairs. A value without a key is left out here but remains
// on screen.
QList<KeyValueEditor::Pair> KeyValueEditor::pairs() const
{
    QList<Pair> out;
    for (const Row &row : m_rows) {
        const QString key = row.key->text().trimmed();
        if (!key.isEmpty())
            out.append({key, row.value->text().trimmed()});
    }
    return out;
}

void KeyValueEditor::addFooterWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(m_footer);
    m_footerLayout->addWidget(widget);
    // setParent() hides a widget, so it has to be shown again. The footer now owns it.
    widget->show();
}

void KeyValueEditor::appendRow(const QString &key, const QString &value)
{
    // This silent return is what drops the surplus pairs given to setPairs().
    if (m_rows.size() >= m_maximumRows)
        return;
    Row row;
    row.container = new QWidget(this);
    auto *h = new QHBoxLayout(row.container);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    row.key = new TextField({}, row.container);
    row.key->labelWidget()->hide();
    row.key->setMaxLength(kKeyMaxLength);
    row.key->setText(key);
    row.value = new TextField({}, row.container);
    row.value->labelWidget()->hide();
    row.value->setMaxLength(kValueMaxLength);
    row.value->setText(value);
    row.remove = new IconButton(row.container);
    row.remove->setButtonSize(36);
    row.remove->setVariant(IconButton::Bare);
    row.remove->setSvgIcon(QStringLiteral(":/icons/trash-2.svg"), 16, subtleText);
    row.remove->setCursor(Qt::PointingHandCursor);
    row.remove->setFocusPolicy(Qt::NoFocus);
    // The fields share the free width 2 to 3: a 552 px row, less the 36 px button and two 8 px
    // gaps, leaves 500 px, split into 200 and 300.
    h->addWidget(row.key, 2);
    h->addWidget(row.value, 3);
    h->addWidget(row.remove, 0, Qt::AlignVCenter);
    retranslateRow(row);

    // textEdited fires for the user's typing but not for setText(), which keeps setPairs() silent.
    connect(row.key->lineEdit(), &QLineEdit::textEdited, this, &KeyValueEditor::changed);
    connect(row.value->lineEdit(), &QLineEdit::textEdited, this, &KeyValueEditor::changed);
    // The container identifies the row, because an index would go stale once a row above it is
    // removed.
    QWidget *container = row.container;
    connect(row.remove, &QPushButton::clicked, this, [this, container] { removeRow(container); });

    m_rows.append(row);
    m_rowsLayout->addWidget(row.container);
    refreshAddButton();
}

void KeyValueEditor::removeRow(QWidget *container)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).container != container)
            continue;
        // The row leaves the list before changed() is emitted, so a slot that calls pairs() sees
        // the new state.
        m_rows.removeAt(i);
        m_rowsLayout->removeWidget(container);
        container->hide();
        // This runs inside the click of a button within the container, so the container cannot be
        // deleted on the spot.
        container->deleteLater();
        refreshAddButton();
        emit changed();
        return;
    }
}

// Used for new rows and after a language change; the user's own text is not touched.
void KeyValueEditor::retranslateRow(const Row &row)
{
    row.key->setPlaceholderText(tr("key"));
    row.value->setPlaceholderText(tr("value"));
    row.remove->setToolTip(tr("Remove parameter"));
}

void KeyValueEditor::refreshAddButton()
{
    m_add->setEnabled(m_rows.size() < m_maximumRows);
}

} // namespace ovui

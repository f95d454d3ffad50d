/*
 * Gives text inputs a popup menu in place of the platform one. A filter on the application object
 * catches the context-menu event, walks up to the input and opens the menu there; the menu reads
 * the input's state once, together with callbacks that act on it, and builds its rows from both.
 * The callbacks hold guarded pointers, so a row clicked after the input is gone does nothing. The
 * install needs an existing application object.
 */
#include "ovui/kit/textinputmenu.h"

#include "ovui/kit/private/textmenufilter.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>
#include <optional>

namespace ovui {

namespace {

// Decides which widgets get the menu. opsFor must know the same types: an input accepted here but
// unknown there would open an empty menu.
bool isTextInput(const QObject *o)
{
    return qobject_cast<const QLineEdit *>(o) || qobject_cast<const QTextEdit *>(o)
           || qobject_cast<const QPlainTextEdit *>(o);
}

// What the menu needs to know of an input, and what it can do to it.
struct InputOps {
    bool readOnly = true;
    bool canUndo = false;
    bool hasSelection = false;
    bool masked = false; // Qt copies nothing from a masked field: Cut would only delete
    bool canPaste = false;
    bool hasText = false;
    std::function<void()> undo, cut, copy, paste, removeSelection, selectAll;
};

// Serves QTextEdit and QPlainTextEdit, which share these method names but no base class that
// declares them. e must not be null.
template<typename Editor>
InputOps editorOps(Editor *e)
{
    InputOps ops;
    ops.readOnly = e->isReadOnly();
    ops.canUndo = e->document()->isUndoAvailable();
    ops.hasSelection = e->textCursor().hasSelection();
    ops.canPaste = !ops.readOnly && e->canPaste();
    ops.hasText = !e->document()->isEmpty();
    QPointer<Editor> p(e);
    ops.undo = [p] { if (p) p->undo(); };
    ops.cut = [p] { if (p) p->cut(); };
    ops.copy = [p] { if (p) p->copy(); };
    ops.paste = [p] { if (p) p->paste(); };
    ops.removeSelection = [p] {
        if (!p)
            return;
        // textCursor returns a copy: removing through it changes the document, and setTextCursor
        // hands the collapsed cursor back to the editor.
        QTextCursor c = p->textCursor();
        c.removeSelectedText();
        p->setTextCursor(c);
    };
    ops.selectAll = [p] { if (p) p->selectAll(); };
    return ops;
}

InputOps lineEditOps(QLineEdit *e)
{
    InputOps ops;
    ops.readOnly = e->isReadOnly();
    ops.canUndo = e->isUndoAvailable();
    ops.hasSelection = e->hasSelectedText();
    ops.masked = e->echoMode() != QLineEdit::Normal;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    ops.canPaste = !ops.readOnly && clipboard && !clipboard->text().isEmpty();
    ops.hasText = !e->text().isEmpty();
    QPointer<QLineEdit> p(e);
    ops.undo = [p] { if (p) p->undo(); };
    ops.cut = [p] { if (p) p->cut(); };
    ops.copy = [p] { if (p) p->copy(); };
    ops.paste = [p] { if (p) p->paste(); };
    // del removes the selection if there is one, else the character after the cursor; the Delete
    // row therefore needs a selection to be enabled.
    ops.removeSelection = [p] { if (p) p->del(); };
    ops.selectAll = [p] { if (p) p->selectAll(); };
    return ops;
}

std::optional<InputOps> opsFor(QObject *target)
{
    if (auto *e = qobject_cast<QLineEdit *>(target))
        return lineEditOps(e);
    if (auto *e = qobject_cast<QTextEdit *>(target))
        return editorOps(e);
    if (auto *e = qobject_cast<QPlainTextEdit *>(target))
        return editorOps(e);
    return std::nullopt;
}

TextMenuFilter *g_filter = nullptr;

} // namespace

TextInputMenu::TextInputMenu(QObject *target, QWidget *parent)
    : PopupMenuBase(QStringLiteral("TextInputMenu"), 176, parent)
    , m_target(target)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    const std::optional<InputOps> ops = opsFor(target);
    if (!ops)
        return;
    // The click comes after the constructor has returned and ops is gone, so the connected lambda
    // keeps its own copy of the action.
    auto add = [this](const char *icon, const char *text, bool enabled, const std::function<void()> &action) {
        MenuItemButton *b = addItem(QString::fromLatin1(icon), QString::fromLatin1(text));
        b->setEnabled(enabled);
        connect(b, &QPushButton::clicked, this, [this, action] {
            action();
            close();
        });
    };
    const bool editable = !ops->readOnly;
    add(":/icons/arrow-left.svg", "Undo", editable && ops->canUndo, ops->undo);
    addGap();
    addDivider();
    addGap();
    add(":/icons/x.svg", "Cut", editable && ops->hasSelection && !ops->masked, ops->cut);
    add(":/icons/file-text.svg", "Copy", ops->hasSelection && !ops->masked, ops->copy);
    add(":/icons/plus.svg", "Paste", ops->canPaste, ops->paste);
    add(":/icons/trash-2.svg", "Delete", editable && ops->hasSelection, ops->removeSelection);
    addGap();
    addDivider();
    addGap();
    add(":/icons/check.svg", "Select all", ops->hasText, ops->selectAll);
}

MenuItemButton *TextInputMenu::row(const QString &text) const
{
    const auto rows = findChildren<MenuItemButton *>();
    for (MenuItemButton *b : rows) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

bool TextMenuFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // Polish arrives before a widget is first shown, so inputs created after the install get
        // their policy here.
        if (watched->isWidgetType() && isTextInput(watched))
            static_cast<QWidget *>(watched)->setContextMenuPolicy(Qt::DefaultContextMenu);
        break;
    case QEvent::ChildAdded: {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        // A child built with its parent is not fully constructed yet, so the cast fails and Polish
        // picks it up later; this catches finished inputs moved to a new parent.
        if (child && child->isWidgetType() && isTextInput(child))
            static_cast<QWidget *>(child)->setContextMenuPolicy(Qt::DefaultContextMenu);
        break;
    }
    case QEvent::ContextMenu: {
        if (!watched->isWidgetType())
            break;
        // A click on an editor's viewport lands on the viewport: walk up to the input.
        QWidget *input = static_cast<QWidget *>(watched);
        while (input && !isTextInput(input))
            input = input->parentWidget();
        if (!input)
            break;
        // The input is target and parent, so the menu dies with it at the latest; WA_DeleteOnClose
        // frees it sooner, once it closes.
        auto *menu = new TextInputMenu(input, input);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->move(static_cast<QContextMenuEvent *>(event)->globalPos());
        menu->show();
        menu->raise();
        emit menuOpened(menu);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

TextMenuFilter *textMenuFilter() { return g_filter; }

void installTextContextMenus()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (!g_filter)
        g_filter = new TextMenuFilter(app);
    // Qt runs the filter installed last first: taking it out and putting it back moves it to the
    // front and leaves it installed once.
    app->removeEventFilter(g_filter);
    app->installEventFilter(g_filter);
    // Inputs polished before the install get no second Polish event, so they are set here. A plain
    // QCoreApplication has no widgets to go through.
    if (qobject_cast<QApplication *>(app)) {
        const auto widgets = QApplication::allWidgets();
        for (QWidget *w : widgets) {
            if (isTextInput(w))
                w->setContextMenuPolicy(Qt::DefaultContextMenu);
        }
    }
}

void enableTextContextMenus(QWidget *widget)
{
    if (!widget)
        return;
    if (isTextInput(widget))
        widget->setContextMenuPolicy(Qt::DefaultContextMenu);
    const auto children = widget->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (isTextInput(w))
            w->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
}

} // namespace ovui

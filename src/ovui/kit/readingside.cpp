#include "ovui/kit/readingside.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>

namespace ovui {

namespace {

constexpr Qt::Alignment kSides = Qt::AlignLeft | Qt::AlignRight;

// The alignment as meant on screen: Qt flips a left or right alignment by the
// text's own direction unless it is absolute. Null when nothing changes.
Qt::Alignment fixedSide(Qt::Alignment alignment)
{
    if (!(alignment & kSides) || (alignment & Qt::AlignAbsolute))
        return {};
    return alignment | Qt::AlignAbsolute;
}

void fixDocument(QTextDocument *document)
{
    if (!document)
        return;
    QTextOption option = document->defaultTextOption();
    // A rich-text editor's paragraphs start on the left unless asked otherwise;
    // a plain-text editor already keeps its side.
    const Qt::Alignment side = fixedSide(option.alignment() & Qt::AlignHorizontal_Mask ? option.alignment()
                                                                                         : Qt::AlignLeft);
    if (!side)
        return;
    option.setAlignment(side);
    document->setDefaultTextOption(option);
}

// Labels and fields may be given a new alignment at any time: checked before
// each paint, which costs a flag test.
void fixSide(QObject *o)
{
    if (auto *label = qobject_cast<QLabel *>(o)) {
        if (const Qt::Alignment side = fixedSide(label->alignment()))
            label->setAlignment(side);
    } else if (auto *edit = qobject_cast<QLineEdit *>(o)) {
        if (const Qt::Alignment side = fixedSide(edit->alignment()))
            edit->setAlignment(side);
    }
}

class ReadingSideFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            if (auto *edit = qobject_cast<QTextEdit *>(watched))
                fixDocument(edit->document());
            else
                fixSide(watched);
            break;
        case QEvent::Paint:
            fixSide(watched);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// GUI thread only.
QPointer<ReadingSideFilter> g_filter;

} // namespace

void keepScreensLeftToRight()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || g_filter)
        return;
    // Set rather than left automatic: Qt would otherwise mirror everything
    // for a catalogue that answers "RTL" to its layout-direction message.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    g_filter = new ReadingSideFilter(app);
    app->installEventFilter(g_filter);
    const auto widgets = QApplication::allWidgets();
    for (QWidget *w : widgets)
        fixSide(w);
}

void readTextsTheirOwnWay(QPainter &painter) { painter.setLayoutDirection(Qt::LayoutDirectionAuto); }

} // namespace ovui

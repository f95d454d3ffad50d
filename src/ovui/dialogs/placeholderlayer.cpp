/*
 * Builds a titled dialog on the shared frame with a close button and one muted notice; the header
 * also serves as the drag handle and keeps the title that title() reads back.
 */
#include "ovui/dialogs/placeholderlayer.h"

#include "ovui/kit/dialogheader.h"
#include "ovui/kit/text.h"

#include <QVBoxLayout>

namespace ovui {

PlaceholderLayer::PlaceholderLayer(const QString &objectName, const QString &title, QWidget *owner)
    : LayerWidget(owner)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setMinimumWidth(420);
    const DialogFrame frame = buildDialogFrame(this);
    QVBoxLayout *root = frame.column;
    // No side margins here: the header spans the full width, and the note brings its own 24 px.
    root->setContentsMargins(0, 0, 0, 24);
    root->setSpacing(16);
    m_header = frame.header;
    m_header->setTitle(title);
    m_dragHandle = m_header;
    auto *note = new Text(tr("Not available in this version."), Text::Body, Text::Muted, this);
    note->setContentsMargins(24, 0, 24, 0);
    root->addWidget(note);
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
}

QString PlaceholderLayer::title() const { return m_header->title(); }

} // namespace ovui

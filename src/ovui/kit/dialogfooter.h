#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;

namespace theme {
struct Palette;
}

namespace ovui {

// The button band at the foot of an in-window dialog, below its DialogHeader
// and body: a fixed height over a hairline, the card's lower corners rounded,
// the buttons in row() (margins and spacing from the kit's metrics). The
// background is the palette role the dialog's card uses.
class DialogFooter : public QWidget {
    Q_OBJECT
public:
    using Role = QString theme::Palette::*;

    DialogFooter(const QString &objectName, Role background, QWidget *parent);

    [[nodiscard]] QHBoxLayout *row() const { return m_row; }

private:
    QHBoxLayout *m_row = nullptr;
};

} // namespace ovui

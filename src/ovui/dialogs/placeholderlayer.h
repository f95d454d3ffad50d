#pragma once

#include "ovui/kit/layer.h"

#include <QString>

namespace ovui {

class DialogHeader;

// A stand-in in-window dialog for a screen that is not built yet: a header
// with its name and a close button, closed with result 0 by that button or
// Escape. The screens replace it in place, keeping their signatures.
class PlaceholderLayer : public LayerWidget {
    Q_OBJECT
public:
    PlaceholderLayer(const QString &objectName, const QString &title, QWidget *owner);

    [[nodiscard]] QString title() const;
    [[nodiscard]] DialogHeader *header() const { return m_header; }

private:
    DialogHeader *m_header = nullptr;
};

} // namespace ovui

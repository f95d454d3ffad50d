#include "ovui/kit/listcolumn.h"

#include "theme/theme.h"

namespace ovui::list_column {

QString scrollAreaStyleSheet()
{
    return QStringLiteral("QScrollArea { background: transparent; border: none; }"
                          "QScrollArea > QWidget > QWidget { background: transparent; }")
        + theme::solidScrollBarStyleSheet();
}

} // namespace ovui::list_column

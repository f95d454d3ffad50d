#include "ovui/dialogs/updatedialog.h"

namespace ovui {

UpdateDialog::UpdateDialog(const ApiClient::AppUpdate &update, QWidget *parent)
    : PlaceholderLayer(QStringLiteral("UpdateDialog"), tr("Update"), parent)
    , m_update(update)
{
}

} // namespace ovui

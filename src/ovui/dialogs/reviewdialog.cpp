#include "ovui/dialogs/reviewdialog.h"

namespace ovui {

ReviewDialog::ReviewDialog(ApiClient *api, QWidget *parent)
    : PlaceholderLayer(QStringLiteral("ReviewDialog"), tr("Rate Orvanto"), parent)
    , m_api(api)
{
}

} // namespace ovui

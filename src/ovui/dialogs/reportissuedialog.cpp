#include "ovui/dialogs/reportissuedialog.h"

namespace ovui {

ReportIssueDialog::ReportIssueDialog(ApiClient *api, QWidget *parent)
    : PlaceholderLayer(QStringLiteral("ReportIssueDialog"), tr("Report an issue"), parent)
    , m_api(api)
{
}

} // namespace ovui

#pragma once

#include "ovui/dialogs/placeholderlayer.h"

class ApiClient;

namespace ovui {

// The issue report dialog; a stand-in for now.
class ReportIssueDialog : public PlaceholderLayer {
    Q_OBJECT
public:
    ReportIssueDialog(ApiClient *api, QWidget *parent = nullptr);

    [[nodiscard]] ApiClient *api() const { return m_api; }

private:
    ApiClient *m_api = nullptr; // not owned
};

} // namespace ovui

#pragma once

#include "account/apiclient.h"
#include "ovui/dialogs/placeholderlayer.h"

namespace ovui {

// The update dialog (download and install); a stand-in for now.
class UpdateDialog : public PlaceholderLayer {
    Q_OBJECT
public:
    UpdateDialog(const ApiClient::AppUpdate &update, QWidget *parent = nullptr);

    [[nodiscard]] ApiClient::AppUpdate update() const { return m_update; }

private:
    ApiClient::AppUpdate m_update;
};

} // namespace ovui

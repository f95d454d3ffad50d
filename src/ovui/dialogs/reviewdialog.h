#pragma once

#include "ovui/dialogs/placeholderlayer.h"

class ApiClient;

namespace ovui {

// The rate-the-app dialog; a stand-in for now.
class ReviewDialog : public PlaceholderLayer {
    Q_OBJECT
public:
    ReviewDialog(ApiClient *api, QWidget *parent = nullptr);

    [[nodiscard]] ApiClient *api() const { return m_api; }

private:
    ApiClient *m_api = nullptr; // not owned
};

} // namespace ovui

#pragma once

#include "ovui/dialogs/placeholderlayer.h"

namespace ovui {

// The speed test dialog; a stand-in for now.
class SpeedTestDialog : public PlaceholderLayer {
    Q_OBJECT
public:
    explicit SpeedTestDialog(QWidget *parent = nullptr);
};

} // namespace ovui

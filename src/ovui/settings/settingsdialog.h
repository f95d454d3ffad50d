#pragma once

#include "ovui/dialogs/placeholderlayer.h"

namespace ovui {

// The settings dialog; a stand-in for now that remembers the pane asked for.
class SettingsDialog : public PlaceholderLayer {
    Q_OBJECT
public:
    enum Pane : int { Appearance = 1 };

    explicit SettingsDialog(QWidget *parent = nullptr);

    void openPane(int row);
    [[nodiscard]] int currentPane() const { return m_pane; }

private:
    int m_pane = 0;
};

} // namespace ovui

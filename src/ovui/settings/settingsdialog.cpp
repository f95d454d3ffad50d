#include "ovui/settings/settingsdialog.h"

namespace ovui {

SettingsDialog::SettingsDialog(QWidget *parent)
    : PlaceholderLayer(QStringLiteral("SettingsDialog"), tr("Settings"), parent)
{
}

void SettingsDialog::openPane(int row) { m_pane = row; }

} // namespace ovui

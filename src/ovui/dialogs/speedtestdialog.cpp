#include "ovui/dialogs/speedtestdialog.h"

namespace ovui {

SpeedTestDialog::SpeedTestDialog(QWidget *parent)
    : PlaceholderLayer(QStringLiteral("SpeedTestDialog"), tr("Speed test"), parent)
{
}

} // namespace ovui

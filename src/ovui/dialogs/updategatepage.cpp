#include "ovui/dialogs/updategatepage.h"

#include "ovui/kit/text.h"

#include <QVBoxLayout>

UpdateGatePage::UpdateGatePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UpdateGatePage"));
    auto *root = new QVBoxLayout(this);
    root->addStretch();
    auto *title = new ovui::Text(tr("Critical update required"), ovui::Text::TitleLarge, this);
    title->setAlignment(Qt::AlignCenter);
    root->addWidget(title);
    root->addStretch();
}

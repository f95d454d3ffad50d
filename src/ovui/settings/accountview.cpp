#include "ovui/settings/accountview.h"

#include "ovui/kit/text.h"
#include "ovui/settings/private/resumeflag.h"

#include <QSettings>
#include <QVBoxLayout>

namespace ovui {

AccountView::AccountView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccountView"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_title = new Text(tr("Account"), Text::Title, this);
    m_title->setTextFormat(Qt::PlainText);
    root->addWidget(m_title);
    root->addStretch();
}

bool AccountView::isResumeEnabled(const QString &publicId)
{
    if (publicId.isEmpty())
        return true;
    return QSettings()
        .value(settings_panel::resumeFlagKey(publicId), settings_panel::kResumeFlagDefault)
        .toBool();
}

void AccountView::setEpgManager(guide::EpgManager *, storage::PlaylistDb *) {}

void AccountView::setPlaylistContext(const QString &publicId, bool, const xtreamcodes::GeneralInformation &,
                                     const QString &)
{
    m_publicId = publicId;
}

void AccountView::showFirstTab() { ++m_firstTabShown; }

} // namespace ovui

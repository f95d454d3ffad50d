#include "ovui/browse/playlistdetailpage.h"

#include "ovui/kit/dialogheader.h"
#include "ovui/kit/text.h"

#include <QVBoxLayout>

namespace ovui {

PlaylistDetailPage::PlaylistDetailPage(ApiClient *api, QWidget *parent)
    : QWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("PlaylistDetailPage"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 24, 24, 24);
    root->setSpacing(16);
    auto *back = new BackButton(tr("Back"), this);
    back->setObjectName(QStringLiteral("PlaylistDetailBack"));
    root->addWidget(back, 0, Qt::AlignLeft);
    m_title = new Text(tr("Playlist"), Text::TitleLarge, this);
    m_title->setTextFormat(Qt::PlainText); // a name from the account
    root->addWidget(m_title);
    root->addStretch();
    connect(back, &QPushButton::clicked, this, &PlaylistDetailPage::backToListRequested);
}

void PlaylistDetailPage::ensureBrowser() {}
void PlaylistDetailPage::prewarmDetailOverlay() {}
void PlaylistDetailPage::prewarmPlayers() {}
void PlaylistDetailPage::prepareBrowser() {}

void PlaylistDetailPage::reset()
{
    m_playlist = {};
    m_loaded = false;
    m_title->setText(tr("Playlist"));
}

void PlaylistDetailPage::releaseCacheBindings(const QString &publicId)
{
    if (m_loaded && !publicId.isEmpty() && publicId == m_playlist.publicId)
        reset();
}

void PlaylistDetailPage::setOverlayArea(QWidget *area) { m_overlayArea = area; }

void PlaylistDetailPage::setPrevalidatedInfo(const xtreamcodes::GeneralInformation &info) { m_prevalidated = info; }

void PlaylistDetailPage::startLoad(const ApiClient::Playlist &playlist, bool apiSupport)
{
    Q_UNUSED(apiSupport)
    m_playlist = playlist;
    m_loaded = true;
    m_title->setText(playlist.name);
    emit loadSettled();
}

} // namespace ovui

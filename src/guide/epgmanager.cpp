#include "guide/epgmanager.h"

namespace guide {

EpgManager::EpgManager(QObject *parent)
    : QObject(parent)
{
}

void EpgManager::attach(const ApiClient::Playlist &playlist, const QString &dbPath)
{
    if (m_attached)
        detach();
    m_playlist = playlist;
    m_dbPath = dbPath;
    m_attached = true;
}

void EpgManager::start()
{
    if (m_attached)
        m_started = true;
}

void EpgManager::detach()
{
    m_attached = false;
    m_started = false;
}

} // namespace guide

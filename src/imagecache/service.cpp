#include "imagecache/service.h"

namespace imagecache {

Service *Service::instance()
{
    static Service *service = new Service; // process lifetime
    return service;
}

void Service::setPlaylistKey(const QString &key)
{
    m_playlistKey = key;
}

} // namespace imagecache

#include "settings/publicid.h"

namespace iptv {

bool isValidPublicId(const QString &publicId)
{
    if (publicId.isEmpty() || publicId.size() > 128)
        return false;
    for (const QChar c : publicId) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
                        || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace iptv

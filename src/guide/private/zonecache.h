#pragma once

#include "guide/xmltv.h"

#include <QHash>
#include <QString>

namespace guide::detail {

// Times with a zone the direct reading does not know ("BST", "Europe/Paris")
// cost a QDateTime parse each (tens of microseconds: minutes for a large
// guide). Within one minute of local time the zone's offset cannot change,
// so the parse is done once per minute and zone and the seconds are added.
// Only for years from 1970, whose zone changes all fall on whole minutes.
class ZoneCache {
public:
    XmltvTime parse(QStringView text)
    {
        if (text.size() <= 15 || text[14] != u' ' || !plainSeconds(text) || text.first(4) < u"1970")
            return parseXmltvTime(text);
        if (text[15] == u'+' || text[15] == u'-')
            return parseXmltvTime(text); // numeric offsets are read directly
        QString key = text.toString();
        const int seconds = (key[12].unicode() - u'0') * 10 + (key[13].unicode() - u'0');
        key[12] = u'0';
        key[13] = u'0';
        auto it = m_minutes.constFind(key);
        if (it == m_minutes.cend()) {
            if (m_minutes.size() >= kMaxEntries)
                m_minutes.clear();
            it = m_minutes.insert(key, parseXmltvTimeReference(key));
        }
        XmltvTime result = it.value();
        if (result.utcSecs)
            *result.utcSecs += seconds;
        return result;
    }

private:
    static constexpr qsizetype kMaxEntries = 1 << 16;

    static bool plainSeconds(QStringView text)
    {
        const char16_t a = text[12].unicode();
        const char16_t b = text[13].unicode();
        return a >= u'0' && a <= u'5' && b >= u'0' && b <= u'9';
    }

    QHash<QString, XmltvTime> m_minutes;
};

} // namespace guide::detail

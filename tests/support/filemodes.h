#pragma once

#include <QFile>
#include <QString>

namespace orvanto::test {

// True when anyone but the owner may read, write or enter the path.
inline bool othersMayAccess(const QString &path)
{
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                 | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                 | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (QFile::permissions(path) & kOthers) != 0;
}

} // namespace orvanto::test

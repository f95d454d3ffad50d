#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QStringList>

namespace orvanto::test {

// A small shell script to serve as an update's installer: when it runs it
// writes its arguments, one per line, to "<its own path>.args". Padded with
// comment bytes to the size a test wants to watch arrive. Header-only.
inline QByteArray installerScript(int padding = 4000)
{
    return "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n" + QByteArray(padding, '#') + "\n";
}

// The arguments the script at that path was started with; empty while it has not run.
inline QStringList installerArguments(const QString &installerPath)
{
    QFile out(installerPath + QStringLiteral(".args"));
    if (!out.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Lower-case hexadecimal SHA-256, as an update record carries it.
inline QString sha256Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

} // namespace orvanto::test

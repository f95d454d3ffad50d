/*
 * Orders font families for a picker: preferred ones first in a fixed order, then the rest by name,
 * without symbol or listed monospace fonts. For example Zapf, Consolas, bahn, Arial and Segoe UI
 * become Segoe UI, Arial, bahn, Zapf.
 */
#include "theme/fonts.h"

#include <QFontDatabase>

#include <algorithm>

namespace fonts {

namespace {

const QStringList &preferred()
{
    static const QStringList list = {"Segoe UI", "Segoe UI Variable", "Arial",           "Calibri",
                                     "Verdana",  "Tahoma",            "Times New Roman", "Cascadia UI"};
    return list;
}

// Symbol and icon fonts show no readable text.
bool isExcluded(const QString &family)
{
    static const QStringList symbols = {"Webdings", "Wingdings",         "Wingdings 2",        "Wingdings 3",
                                        "Symbol",   "Marlett",           "Segoe MDL2 Assets",  "Segoe Fluent Icons",
                                        "MS Outlook", "MT Extra"};
    // On Windows a leading @ marks the variant of a font meant for vertical text.
    return family.startsWith(QLatin1Char('@')) || symbols.contains(family, Qt::CaseInsensitive);
}

bool isMonospace(const QString &family)
{
    static const QStringList mono = {"Consolas", "Courier New", "Source Code Pro"};
    return mono.contains(family, Qt::CaseInsensitive);
}

} // namespace

QStringList orderFamilies(const QStringList &available)
{
    QStringList result;
    for (const QString &name : preferred()) {
        // This match is case-sensitive, so "arial" is not taken as preferred and sorts with the
        // rest.
        if (available.contains(name) && !isExcluded(name))
            result.append(name);
    }
    QStringList rest;
    for (const QString &name : available) {
        if (!isExcluded(name) && !isMonospace(name) && !result.contains(name) && !rest.contains(name))
            rest.append(name);
    }
    std::sort(rest.begin(), rest.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return result + rest;
}

QStringList installedFamilies()
{
    // Runs once; fonts installed later do not appear until the program restarts.
    static const QStringList families = orderFamilies(QFontDatabase::families());
    return families;
}

} // namespace fonts

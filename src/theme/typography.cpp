#include "theme/typography.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace typography {

namespace {

bool isInstalled(const QString &family)
{
    return !family.isEmpty() && QFontDatabase::hasFamily(family);
}

QString primaryFamily()
{
    const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (isInstalled(general))
        return general;
    for (const char *name : {"Segoe UI", "Segoe UI Variable", "Arial"}) {
        if (isInstalled(QString::fromLatin1(name)))
            return QString::fromLatin1(name);
    }
    return general.isEmpty() ? QStringLiteral("Sans Serif") : general;
}

bool g_fontSet = false;

} // namespace

QStringList uiFamilies()
{
    static const QStringList families = [] {
        QStringList list;
        for (const QString &name : {primaryFamily(), QStringLiteral("Segoe UI"), QStringLiteral("Arial")}) {
            if (!name.isEmpty() && !list.contains(name))
                list.append(name);
        }
        return list;
    }();
    return families;
}

void initialize()
{
    if (g_fontSet || !qGuiApp)
        return;
    g_fontSet = true;
    QFont font;
    font.setFamilies(uiFamilies());
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    QGuiApplication::setFont(font);
}

} // namespace typography

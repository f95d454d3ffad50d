/*
 * Builds fonts from family lists, pixel sizes and weight codes, and caches them. The named helpers
 * at the end go through font(), which first sees to the application font, then looks up a packed
 * key and builds the font on a miss. Both family lists are worked out once, from the system's
 * fonts and the platform's fallbacks, with repeated names dropped. The cache and the set-once flag
 * are plain globals without a lock, so calls belong on one thread.
 */
#include "theme/typography.h"

#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <cmath>

namespace typography {

namespace {

// Stays false while no application object exists, so a later call can still set the font.
bool g_fontSet = false;
QHash<quint32, QFont> g_cache;

// A name keeps its first place, so the order of preference survives; the duplicate check is
// case-sensitive.
void appendOnce(QStringList &list, const QString &name)
{
    if (!name.isEmpty() && !list.contains(name))
        list.append(name);
}

bool isInstalled(const QString &family) { return !family.isEmpty() && QFontDatabase::hasFamily(family); }

void setRendering(QFont &font)
{
    // Or-ing two enumerators gives an int, hence the cast back.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
}

void setApplicationFont()
{
    if (g_fontSet || !qGuiApp)
        return;
    g_fontSet = true;
    QFont font;
    font.setFamilies(uiFamilies());
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    setRendering(font);
    QGuiApplication::setFont(font);
}

// Works on its own copy, so the spacing does not reach the font held in the cache.
QFont spaced(QFont font, qreal px)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, px);
    return font;
}

} // namespace

// Tries generalFamily, then three fixed names, ignoring case. With "Foo" reported but only Arial
// installed, the answer is "Arial".
QString choosePrimaryFamily(const QString &generalFamily, const QStringList &installed)
{
    const auto has = [&](const QString &name) {
        return !name.isEmpty() && installed.contains(name, Qt::CaseInsensitive);
    };
    if (has(generalFamily))
        return generalFamily;
    for (const char *name : {"Segoe UI", "Segoe UI Variable", "Arial"}) {
        if (has(QString::fromLatin1(name)))
            return QString::fromLatin1(name);
    }
    // Nothing matched: a reported name is returned even though it is not in the installed list.
    return generalFamily.isEmpty() ? QStringLiteral("Sans Serif") : generalFamily;
}

QStringList uiFamilies()
{
    static const QStringList families = [] {
        QStringList list;
        // With Arial as the primary family the list begins Arial, Segoe UI; the second Arial is
        // dropped.
        appendOnce(list, choosePrimaryFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
                                             QFontDatabase::families()));
        appendOnce(list, QStringLiteral("Segoe UI"));
        appendOnce(list, QStringLiteral("Arial"));
        for (const QString &name : platform::uiFontFallbacks())
            appendOnce(list, name);
        return list;
    }();
    return families;
}

QStringList monoFamilies()
{
    static const QStringList families = [] {
        QString mono;
        for (const char *name : {"Consolas", "Cascadia Mono", "Courier New"}) {
            if (isInstalled(QString::fromLatin1(name))) {
                mono = QString::fromLatin1(name);
                break;
            }
        }
        if (mono.isEmpty())
            mono = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        QStringList list;
        appendOnce(list, mono);
        for (const QString &name : platform::monoFontFallbacks())
            appendOnce(list, name);
        // Interface families come last, as a source for characters the monospace ones lack.
        for (const QString &name : uiFamilies())
            appendOnce(list, name);
        return list;
    }();
    return families;
}

void initialize() { setApplicationFont(); }

QFont font(int pixelSize, int weight, int family)
{
    setApplicationFont();
    const int size = pixelSize < 2 ? 1 : pixelSize;
    // Size sits from bit 16 up, the weight code in bits 8 to 15, the family in the low byte: 13
    // px, Bold, Ui gives 0x000D0200. Codes must fit a byte, as 256 would share a key with 0.
    const quint32 key = (quint32(size) << 16) | (quint32(quint8(weight)) << 8) | quint32(quint8(family));
    const auto it = g_cache.constFind(key);
    if (it != g_cache.constEnd())
        return *it;
    // A default QFont starts from the application font, so a weight code not handled below keeps
    // that font's weight.
    QFont f;
    f.setFamilies(family == Mono ? monoFamilies() : uiFamilies());
    f.setPixelSize(size);
    switch (weight) {
    case Regular:
        f.setWeight(QFont::Normal);
        break;
    case Semibold:
        f.setWeight(QFont::DemiBold);
        break;
    case Bold:
        f.setWeight(QFont::Bold);
        break;
    default:
        break;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    if (family == UiTabular)
        f.setFeature(QFont::Tag("tnum"), 1);
#endif
    setRendering(f);
    g_cache.insert(key, f);
    return f;
}

int fontCacheSize() { return int(g_cache.size()); }

QFont scaled(const QFont &font, qreal factor)
{
    // pixelSize() is -1 for a font sized in points.
    if (qFuzzyCompare(factor, 1.0) || font.pixelSize() <= 0)
        return font;
    QFont f = font;
    // 13 px times 1.25 is 16.25, which gives 16. The floor of 1 matters because Qt refuses a pixel
    // size of zero.
    f.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    // Percentage spacing follows the size by itself; 0.6 px absolute at factor 2 must become 1.2
    // px.
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
        f.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * factor);
    return f;
}

QFont regular9() { return font(9, Regular, Ui); }
QFont regular10() { return font(10, Regular, Ui); }
QFont regular11() { return font(11, Regular, Ui); }
QFont regular12() { return font(12, Regular, Ui); }
QFont regular13() { return font(13, Regular, Ui); }
QFont regular15() { return font(15, Regular, Ui); }
QFont mono12() { return font(12, Regular, Mono); }
QFont mono13() { return font(13, Regular, Mono); }
QFont semibold10() { return font(10, Semibold, Ui); }
QFont semibold11() { return font(11, Semibold, Ui); }
QFont semibold12() { return font(12, Semibold, Ui); }
QFont semibold12Tabular() { return font(12, Semibold, UiTabular); }
QFont semibold13() { return font(13, Semibold, Ui); }
QFont semibold13Tabular() { return font(13, Semibold, UiTabular); }
QFont semibold14() { return font(14, Semibold, Ui); }
QFont semibold15() { return font(15, Semibold, Ui); }
QFont semibold16() { return font(16, Semibold, Ui); }
QFont semibold18() { return font(18, Semibold, Ui); }
QFont semibold20() { return font(20, Semibold, Ui); }
QFont semibold24() { return font(24, Semibold, Ui); }
QFont bold11() { return font(11, Bold, Ui); }
QFont bold16() { return font(16, Bold, Ui); }
QFont bold28() { return font(28, Bold, Ui); }
QFont bold32() { return font(32, Bold, Ui); }
QFont bold40() { return font(40, Bold, Ui); }
QFont overline11() { return spaced(font(11, Bold, Ui), 0.6); }
QFont bold12Spaced() { return spaced(font(12, Bold, Ui), 0.2); }

} // namespace typography

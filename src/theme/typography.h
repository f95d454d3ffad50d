#pragma once

#include <QFont>
#include <QStringList>

namespace typography {

// Weight codes: any other code leaves the font's default weight.
enum Weight : int { Regular = 0, Semibold = 1, Bold = 2 };
// Family kinds: any other kind behaves as Ui.
enum Family : int { Ui = 0, UiTabular = 1, Mono = 2 };

// Once per process: the application font (interface families, 13 px, weight 400).
// Later calls do nothing.
void initialize();

// The interface font families, most preferred first; computed once.
[[nodiscard]] QStringList uiFamilies();
// A monospace family first, then the interface families; computed once.
[[nodiscard]] QStringList monoFamilies();

// From the cache: pixel size (below 2 gives 1), weight code, family kind.
// Tabular figures need Qt 6.7; before that UiTabular is the plain interface font.
// GUI thread.
[[nodiscard]] QFont font(int pixelSize, int weight, int family);
[[nodiscard]] int fontCacheSize();

// A copy with the pixel size (and an absolute letter spacing) times the factor;
// unchanged for a factor of 1 or a font without a pixel size.
[[nodiscard]] QFont scaled(const QFont &font, qreal factor);

[[nodiscard]] QFont regular9();
[[nodiscard]] QFont regular10();
[[nodiscard]] QFont regular11();
[[nodiscard]] QFont regular12();
[[nodiscard]] QFont regular13();
[[nodiscard]] QFont regular15();
[[nodiscard]] QFont mono12();
[[nodiscard]] QFont mono13();
[[nodiscard]] QFont semibold10();
[[nodiscard]] QFont semibold11();
[[nodiscard]] QFont semibold12();
[[nodiscard]] QFont semibold12Tabular();
[[nodiscard]] QFont semibold13();
[[nodiscard]] QFont semibold13Tabular();
[[nodiscard]] QFont semibold14();
[[nodiscard]] QFont semibold15();
[[nodiscard]] QFont semibold16();
[[nodiscard]] QFont semibold18();
[[nodiscard]] QFont semibold20();
[[nodiscard]] QFont semibold24();
[[nodiscard]] QFont bold11();
[[nodiscard]] QFont bold16();
[[nodiscard]] QFont bold28();
[[nodiscard]] QFont bold32();
[[nodiscard]] QFont bold40();
[[nodiscard]] QFont overline11();    // 0.6 px absolute letter spacing
[[nodiscard]] QFont bold12Spaced();  // 0.2 px absolute letter spacing

// The primary interface family by the rules, from what the system reports;
// split out so the rules can be checked against any set of installed fonts.
[[nodiscard]] QString choosePrimaryFamily(const QString &generalFamily, const QStringList &installed);

} // namespace typography

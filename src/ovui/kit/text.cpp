/*
 * Gives a label its font from a table indexed by role and its colour from a palette lookup by
 * tone. The shorter constructors delegate to the longest, which applies both; later, setRole
 * redoes only the font and setTone only the colour. Theme signals lead back to applyTone.
 */
#include "ovui/kit/text.h"

#include "theme/theme.h"
#include "theme/typography.h"

namespace ovui {

namespace {

struct RoleFont {
    int size;
    int weight;
    qreal spacing; // absolute px, 0 normal
};

// The row order is the numbering of Role: row 10, 13 px Regular, is Body. A row inserted or moved
// here changes the font of the roles after it, so the enum and the table must change together.
constexpr RoleFont kRoleFonts[] = {
    {40, typography::Bold, 0},     {32, typography::Bold, 0},     {28, typography::Bold, 0},
    {24, typography::Semibold, 0}, {20, typography::Semibold, 0}, {18, typography::Semibold, 0},
    {16, typography::Semibold, 0}, {15, typography::Semibold, 0}, {14, typography::Semibold, 0},
    {15, typography::Regular, 0},  {13, typography::Regular, 0},  {12, typography::Regular, 0},
    {13, typography::Semibold, 0}, {12, typography::Semibold, 0}, {11, typography::Semibold, 0},
    {11, typography::Regular, 0},  {11, typography::Bold, 0.6},
};

} // namespace

Text::Text(QWidget *parent)
    : Text(QString(), Body, Primary, parent)
{
}

Text::Text(const QString &text, Role role, QWidget *parent)
    : Text(text, role, Primary, parent)
{
}

Text::Text(const QString &text, Role role, Tone tone, QWidget *parent)
    : QLabel(text, parent)
    , m_role(role)
    , m_tone(tone)
{
    // Most texts shown are names and messages from panels, playlists and
    // guides: plain by default, so markup in them shows as typed. A label
    // of our own words that needs markup asks for it.
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(fontFor(m_role));
    applyTone();
    theme::ThemeNotifier *n = theme::notifier();
    connect(n, &theme::ThemeNotifier::modeChanged, this, &Text::applyTone);
    connect(n, &theme::ThemeNotifier::schemeChanged, this, &Text::applyTone);
}

QFont Text::fontFor(int role)
{
    // Checked before indexing, since callers may pass any int: -1 or 17 gives Body's row.
    const RoleFont &r = role >= 0 && role < int(std::size(kRoleFonts)) ? kRoleFonts[role] : kRoleFonts[Body];
    QFont f = typography::font(r.size, r.weight, typography::Ui);
    if (r.spacing > 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, r.spacing);
    return f;
}

QString Text::colorFor(int tone)
{
    // Returns the palette's text rather than a QColor because it goes straight into a style sheet.
    const theme::Palette &p = theme::palette();
    switch (tone) {
    case Secondary:
        return p.textSecondary;
    case Muted:
        return p.textMuted;
    case Subtle:
        return p.textSubtle;
    case Disabled:
        return p.textDisabled;
    case OnAccent:
        return p.textOnAccent;
    case Inverse:
        return p.textInverse;
    case Accent:
        return theme::accent().base;
    case Danger:
        return p.dangerSolid;
    case Success:
        return p.successSolid;
    case Warning:
        return p.warningSolid;
    case Grey:
        return p.grey;
    // Primary has no case of its own and lands here with the unknown numbers.
    default:
        return p.textPrimary;
    }
}

void Text::setRole(Role role)
{
    if (role == m_role)
        return;
    m_role = role;
    // The style sheet sets no font, so this one is not overridden by it.
    setFont(fontFor(role));
}

void Text::setTone(Tone tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    applyTone();
}

void Text::applyTone()
{
    // The builder reads m_tone and the palette when it runs, not when it is bound, so it gives the
    // colour of that moment.
    theme::bindStyleSheet(this, [this] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colorFor(m_tone));
    });
}

} // namespace ovui

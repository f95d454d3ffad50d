#pragma once

#include <QLabel>

namespace ovui {

// The kit's label: a type role fixes its font, a tone its colour, and both
// follow every theme, palette and accent change. Its text is plain
// (Qt::PlainText) unless the caller sets another format; only text the
// program writes itself may be rich, with outside parts escaped.
class Text : public QLabel {
    Q_OBJECT
public:
    // Plain ints: callers and stored layouts pass the numbers.
    enum Role : int {
        Display = 0,
        HeadlineLarge = 1,
        Headline = 2,
        HeadlineSmall = 3,
        TitleLarge = 4,
        Title = 5,
        TitleSmall = 6,
        SubtitleLarge = 7,
        Subtitle = 8,
        BodyLarge = 9,
        Body = 10,
        BodySmall = 11,
        BodyStrong = 12,
        BodySmallStrong = 13,
        CaptionStrong = 14,
        Caption = 15,
        Overline = 16, // 0.6 px letter spacing; callers pass capitals
    };
    // 5 is on-accent and 6 inverse.
    enum Tone : int {
        Primary = 0,
        Secondary = 1,
        Muted = 2,
        Subtle = 3,
        Disabled = 4,
        OnAccent = 5,
        Inverse = 6,
        Accent = 7,
        Danger = 8,
        Success = 9,
        Warning = 10,
        Grey = 11,
    };

    explicit Text(QWidget *parent = nullptr);
    Text(const QString &text, Role role, QWidget *parent = nullptr);
    Text(const QString &text, Role role, Tone tone, QWidget *parent = nullptr);

    [[nodiscard]] Role role() const { return m_role; }
    [[nodiscard]] Tone tone() const { return m_tone; }
    void setRole(Role role);
    void setTone(Tone tone);

    // The font of a role; outside the scale: Body's.
    [[nodiscard]] static QFont fontFor(int role);
    // The colour text of a tone in the current palette; outside the list: textPrimary.
    [[nodiscard]] static QString colorFor(int tone);

private:
    void applyTone();

    Role m_role = Body;
    Tone m_tone = Primary;
};

} // namespace ovui

#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QVBoxLayout;

namespace ovui {

class Text;

using CardColorFn = std::function<QColor()>;

// A rounded frame owned by the parent whose fill and border follow the theme.
// Without an object name it styles through the bare "QFrame" selector, which
// also reaches frames inside it.
QFrame *makeCard(QWidget *parent, const QString &objectName, CardColorFn background, int radius,
                 CardColorFn border);

// A titled settings block: a small upper-cased header row over a card. Owners
// add their rows to cardLayout.
class Section : public QWidget {
    Q_OBJECT
public:
    Section(const QString &title, const QString &iconPath = {}, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QVBoxLayout *cardLayout() const { return m_cardLayout; }
    [[nodiscard]] QFrame *card() const { return m_card; }
    [[nodiscard]] Text *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] QLabel *iconLabel() const { return m_iconLabel; }

private:
    void buildHeader();
    void refreshIcon();
    void applyTitleColor();

    QString m_title;
    QString m_iconPath;
    QVBoxLayout *m_outer = nullptr;
    QFrame *m_card = nullptr;
    QVBoxLayout *m_cardLayout = nullptr;
    QWidget *m_header = nullptr;
    QLabel *m_iconLabel = nullptr;
    Text *m_titleLabel = nullptr;
};

// A 1-px line in one of three strengths, optionally inset at both ends.
class Divider : public QWidget {
    Q_OBJECT
public:
    enum Orientation : int { Horizontal = 0, Vertical = 1 };
    enum Tone : int { Default = 0, Strong = 1, Subtle = 2 };

    explicit Divider(QWidget *parent = nullptr);
    Divider(Orientation orientation, QWidget *parent);

    void setTone(Tone tone);
    void setInset(int inset);
    [[nodiscard]] Tone tone() const { return m_tone; }
    // The painted line within a rectangle.
    [[nodiscard]] QRect lineRect() const;
    [[nodiscard]] static QColor colorFor(int tone);

    [[nodiscard]] QSize sizeHint() const override { return {1, 1}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Orientation m_orientation = Horizontal;
    Tone m_tone = Default;
    int m_inset = 0;
};

} // namespace ovui

#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>

class QPropertyAnimation;
class QPushButton;

namespace ovui {

// A single-choice row of equal-width segments (label, optional icon, any
// value). The current segment sits on an accent pill that slides to a newly
// chosen one; labels and icons change colour exactly where the pill covers
// them. A segment marked now playing shows moving equaliser bars in place of
// its icon while it is not the current one. valueChanged comes only from the
// user's clicks; the setters are silent.
class SegmentedControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QRect pillRect READ pillRect WRITE setPillRect)
public:
    struct Segment {
        QString label;
        QVariant value;
        QString iconPath; // SVG resource, may be empty
        QRect rect;       // in control coordinates
        // A mouse-transparent child that always has the segment's rectangle,
        // so a carousel can scroll to it.
        QWidget *anchor = nullptr;
        QPixmap icon;    // tinted textMuted; null without an icon path
        QPixmap pillIcon; // tinted textOnAccent
        int preferredWidth = 96;
        int iconOffset = 0; // px added to the icon's vertical place
        int count = -1;     // kept for the owner; -1 none
    };

    explicit SegmentedControl(QWidget *parent = nullptr);

    // One segment per label; missing values are invalid, missing icons none.
    // The first segment becomes current and the pill appears on it after the
    // next turn of the event loop.
    void setSegments(const QStringList &labels, const QVariantList &values, const QStringList &iconPaths = {});
    // Replaces every segment; the current one stays on the previous value when
    // a new segment still has it, else the first.
    void setSegmentsImpl(const QStringList &labels, const QList<QVariant> &values, const QStringList &iconPaths);
    // An integer kept on the segment (-1: none); repaints.
    void setSegmentCount(const QVariant &value, int count);
    [[nodiscard]] int segmentCount(const QVariant &value) const;
    // The segment's anchor widget; null for an unknown value.
    [[nodiscard]] QWidget *buttonFor(const QVariant &value) const { return segmentAnchor(value); }
    // The first segment with the value becomes current; the pill jumps.
    void setCurrentValue(const QVariant &value);
    // Invalid when there is no current segment.
    [[nodiscard]] QVariant currentValue() const;
    // Valid until the next setSegments; null for an unknown value.
    [[nodiscard]] QWidget *segmentAnchor(const QVariant &value) const;
    void setIconOffset(const QVariant &value, int dy);
    // Keyed by the value's string form; an empty key is ignored.
    void setNowPlaying(const QVariant &value, bool playing);

    [[nodiscard]] QRect pillRect() const { return m_pillRect; }
    void setPillRect(const QRect &rect);

    [[nodiscard]] int currentIndex() const { return m_current; }
    [[nodiscard]] int hoverIndex() const { return m_hover; }
    [[nodiscard]] int count() const { return int(m_segments.size()); }
    [[nodiscard]] const Segment &segment(int index) const { return m_segments.at(index); }
    [[nodiscard]] bool isPillVisible() const { return m_pillVisible; }
    [[nodiscard]] bool isPillMoving() const;
    [[nodiscard]] bool isPulsing() const { return m_pulse.isActive(); }
    [[nodiscard]] double pulsePhase() const { return m_pulsePhase; }
    [[nodiscard]] QColor hoverColor() const { return m_hoverColor; }
    // The hover fill from an rgba() text, or from the fallback colour text.
    [[nodiscard]] static QColor hoverColorFrom(const QString &hoverOverlay, const QString &fallback);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void valueChanged(const QVariant &value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] int indexOf(const QVariant &value) const;
    [[nodiscard]] int segmentAt(const QPoint &pos) const;
    [[nodiscard]] bool isNowPlaying(int index) const;
    QPushButton *measuringButton();
    void measure();
    void layoutSegments();
    void renderIcons();
    void updatePill(bool animate);
    void postUpdatePill();
    void refreshPulse();
    void pulseStep();
    void paintContent(QPainter &p, const Segment &s, bool onPill, bool current) const;

    QList<Segment> m_segments;
    int m_current = 0;
    int m_hover = -1;
    QRect m_pillRect;
    bool m_pillVisible = false;
    QPropertyAnimation *m_pillAnimation = nullptr;
    QPushButton *m_measure = nullptr;
    QColor m_hoverColor;
    QSet<QString> m_nowPlaying;
    QTimer m_pulse;
    double m_pulsePhase = 0;
};

} // namespace ovui

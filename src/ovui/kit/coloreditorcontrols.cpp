/*
 * Paints a hue bar and a saturation/brightness square by hand, and adds two line edits for typed
 * values. Both painted widgets keep the marker as fractions of their own size. A left press or
 * drag goes through pick(), which stores the fractions, repaints and then emits changed(), while
 * setHue() and setHsv() store and repaint without a signal. The line edits tidy their text before
 * they emit valueEdited(), so a receiver reads the tidied text.
 */
#include "ovui/kit/coloreditorcontrols.h"

#include "ovui/kit/private/painting.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ovui {

namespace {

// Leaves room around the bar for the 6 px shadow and the 8 px wide marker boxes, which are painted
// outside it.
constexpr int kBarInset = 8;
constexpr int kSquare = 220;

int roundAway(double v) { return int(std::lround(v)); }

// From 255 to 0 at t = 0.5 the result is 127.5, rounded to 128.
int mixChannel(int a, int b, double t) { return roundAway(a + (b - a) * t); }

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor(mixChannel(a.red(), b.red(), t), mixChannel(a.green(), b.green(), t),
                  mixChannel(a.blue(), b.blue(), t));
}

QColor hueColorOf(int h)
{
    // Clamping comes before the modulo because a negative left operand keeps its sign in C++. Qt
    // gives greys a hue of -1, which becomes 0 here.
    return QColor::fromHsv(std::max(h, 0) % 360, 255, 255);
}

QCursor ringCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the cursor.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        // A wide white ring under a thin black one stays visible on light and dark colours alike.
        // Its centre, 8 + 16 / 2 = 16, is the hot spot.
        p.setPen(QPen(Qt::white, 3));
        p.drawEllipse(QRect(8, 8, 16, 16));
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(QRect(8, 8, 16, 16));
    }
    return QCursor(pm, 16, 16);
}

} // namespace

// Enter ends editing with the focus still in the field, so it counts as a report even when the
// text was not modified.
bool leftUnchanged(const QLineEdit *edit)
{
    return !edit->hasFocus() && !edit->isModified();
}

QString colorValueFieldStyleSheet()
{
    const theme::Palette &p = theme::palette();
    // The first arg() call fills %1 to %9 in one pass; %10 is then the lowest marker left for the
    // second.
    return QStringLiteral("QLineEdit {  border: %1px solid %2;  border-radius: %3px;  padding: 0 %4px;  background: %5;"
                          "  color: %6;}QLineEdit:focus    { border: %7px solid %8; }QLineEdit:disabled { background: "
                          "%9; color: %10; }")
        .arg(QString::number(1), p.border, QString::number(8), QString::number(8), p.inputBackground, p.textPrimary,
             QString::number(2), theme::accent().base, p.surfaceHover)
        .arg(p.textSubtle);
}

void paintSoftShadow(QPainter &p, const QRectF &rect, qreal baseRadius)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The outermost ring goes first and the rings overlap, so the shadow darkens towards rect.
    // Alpha is 0 at k = 6, 3 at k = 5 and 15 at k = 1. The rings are filled and cover rect as
    // well, so the content has to be painted afterwards.
    for (int k = 6; k >= 1; --k) {
        const qreal radius = 0.4 * k + baseRadius;
        p.setBrush(QColor(0, 0, 0, roundAway((1.0 - k / 6.0) * 18)));
        p.drawRoundedRect(rect.adjusted(-k, -k, k, k), radius, radius);
    }
    p.restore();
}

void paintMarkerTriangle(QPainter &p, const QRect &box, bool pointingLeft)
{
    const QPoint c = box.center();
    QPolygon tri;
    if (pointingLeft)
        tri << QPoint(c.x() - 3, c.y()) << QPoint(c.x() + 2, c.y() - 4) << QPoint(c.x() + 2, c.y() + 4);
    else
        tri << QPoint(c.x() + 3, c.y()) << QPoint(c.x() - 2, c.y() - 4) << QPoint(c.x() - 2, c.y() + 4);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(theme::parseColor(theme::palette().textMuted));
    p.drawPolygon(tri);
    p.restore();
}

// --- HueSlider

HueSlider::HueSlider(QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(35);
    // Fills gradient() before the first resize event arrives.
    renderGradient();
}

QRect HueSlider::barRect() const
{
    return rect().adjusted(kBarInset, kBarInset, -kBarInset, -kBarInset);
}

void HueSlider::setHue(double hue)
{
    m_hue = hue;
    update();
}

void HueSlider::renderGradient()
{
    // The floor of 32 rows also keeps the divisor h - 1 above zero when the widget is very low.
    const int h = std::max(height() - 2 * kBarInset, 32);
    QImage column(1, h, QImage::Format_RGB32);
    // With h = 101, row 50 gets hue 180 and row 100 gets 360, which the modulo turns back into 0.
    // A single column is enough, since scaling stretches it across the bar.
    for (int i = 0; i < h; ++i)
        column.setPixelColor(0, i, QColor::fromHsv((i * 360 / (h - 1)) % 360, 255, 255));
    m_gradient = QPixmap::fromImage(column.scaled(std::max(width() - 2 * kBarInset, 1), h, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation));
}

// Turns a widget y into a fraction of the bar. The lowest row is top + height - 1, so a 100 px bar
// yields at most 0.99. A drag that stays on the same row stops at the comparison and emits
// nothing.
void HueSlider::pick(int y)
{
    const QRect bar = barRect();
    // An empty rectangle has its bottom above its top, and std::clamp needs ordered bounds, hence
    // the inner max.
    y = std::clamp(y, bar.top(), std::max(bar.top(), bar.bottom()));
    const int barHeight = bar.height() < 2 ? 1 : bar.height();
    const double next = double(y - bar.top()) / barHeight;
    if (qFuzzyCompare(next, m_hue))
        return;
    // Stored before the signal, so a slot that calls hue() gets the new value.
    m_hue = next;
    update();
    emit changed();
}

void HueSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    pick(event->position().toPoint().y());
}

void HueSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        pick(event->position().toPoint().y());
}

void HueSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void HueSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    const QRect bar = barRect();
    // The shadow comes first because the gradient has to cover its filled middle.
    paintSoftShadow(p, bar, 6);
    p.drawPixmap(bar, m_gradient);
    // The marker boxes are 12 px high, so they start 6 px above the hue's row: with top 8, height
    // 100 and hue 0.5, y is 8 + 50 - 6 = 52.
    const int y = bar.top() + roundAway(bar.height() * m_hue) - 6;
    paintMarkerTriangle(p, QRect(bar.left() - kBarInset, y, 8, 12), true);
    paintMarkerTriangle(p, QRect(bar.right(), y, 8, 12), false);
}

void HueSlider::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The gradient is rendered at the bar's size and has to follow it.
    renderGradient();
}

// --- SatBrightPicker

SatBrightPicker::SatBrightPicker(QWidget *parent)
    : QWidget(parent)
    , m_image(kSquare, kSquare, QImage::Format_RGB32)
{
    // The same size as m_image, so the image is drawn unscaled.
    setFixedSize(kSquare, kSquare);
    setCursor(ringCursor());
}

void SatBrightPicker::setHsv(int h, int s, int v)
{
    // The image depends on the hue alone, which is why pick() can move the ring without setting
    // m_dirty.
    m_hueColor = hueColorOf(h);
    m_dirty = true;
    // Brightness is stored inverted because y grows downwards: s = 51 gives saturation 0.2, and v
    // = 51 gives darkness 0.8.
    m_saturation = std::clamp(s / 255.0, 0.0, 1.0);
    m_darkness = 1.0 - std::clamp(v / 255.0, 0.0, 1.0);
    update();
}

const QImage &SatBrightPicker::image()
{
    if (!m_dirty)
        return m_image;
    // Row by row over a precomputed top row: the same mix as the marker's,
    // written in scan-line order. Every value here is >= 0, so adding a half
    // and truncating rounds half away from zero like mixChannel.
    const int n = m_image.width();
    // Dividing by n - 1 lets the last column and row reach exactly 1, the full hue and black.
    const double span = std::max(n - 1, 1);
    const QColor white(Qt::white);
    std::vector<double> top(3 * static_cast<size_t>(n));
    for (int x = 0; x < n; ++x) {
        // mix() rounds to whole channels here, as the inner mix in markerColor() does, so both
        // ways round twice at the same points.
        const QColor c = mix(white, m_hueColor, x / span);
        top[3 * size_t(x)] = c.red();
        top[3 * size_t(x) + 1] = c.green();
        top[3 * size_t(x) + 2] = c.blue();
    }
    for (int y = 0; y < n; ++y) {
        const double u = y / span;
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        const double *t = top.data();
        for (int x = 0; x < n; ++x, t += 3)
            line[x] = qRgb(int(t[0] - t[0] * u + 0.5), int(t[1] - t[1] * u + 0.5), int(t[2] - t[2] * u + 0.5));
    }
    m_dirty = false;
    return m_image;
}

QColor SatBrightPicker::markerColor() const
{
    // White moves towards the hue first, then the result towards black. For red with both
    // fractions at 0.5 that is (255, 128, 128), then (128, 64, 64).
    return mix(mix(QColor(Qt::white), m_hueColor, m_saturation), QColor(Qt::black), m_darkness);
}

QColor SatBrightPicker::ringColor() const
{
    const QColor c = markerColor();
    const double luminance = 0.2989 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
    // Pure yellow scores about 0.89 and gets a black ring; pure red scores about 0.30 and gets a
    // white one.
    return luminance > 0.6 ? QColor(Qt::black) : QColor(Qt::white);
}

QPoint SatBrightPicker::markerPosition() const
{
    return {roundAway((width() - 1) * m_saturation), roundAway((height() - 1) * m_darkness)};
}

void SatBrightPicker::pick(const QPoint &pos)
{
    const int w = width() < 2 ? 1 : width();
    const int h = height() < 2 ? 1 : height();
    // The clamp goes up to width() itself, so 1 is reached once the pointer is past the last
    // pixel: at 220 px, x = 219 gives about 0.995 and x = 220 gives 1.
    const double s = double(std::clamp(pos.x(), 0, width())) / w;
    const double d = double(std::clamp(pos.y(), 0, height())) / h;
    if (qFuzzyCompare(s, m_saturation) && qFuzzyCompare(d, m_darkness))
        return;
    m_saturation = s;
    m_darkness = d;
    update();
    emit changed();
}

void SatBrightPicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    pick(event->position().toPoint());
}

void SatBrightPicker::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        pick(event->position().toPoint());
}

void SatBrightPicker::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void SatBrightPicker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    // A hue set through setHsv() is rendered here, at the next paint, so several calls in between
    // cost one rendering.
    p.drawImage(0, 0, image());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ringColor(), 1));
    p.drawEllipse(QPointF(markerPosition()), 6, 6);
}

// --- ColorValueField

ColorValueField::ColorValueField(int maximum, QWidget *parent)
    : QLineEdit(parent)
    , m_maximum(std::max(0, maximum))
    , m_digits(int(QString::number(m_maximum).size()))
{
    setFixedSize(60, 28);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFont(typography::font(12, typography::Regular, typography::Ui));
    theme::bindStyleSheet(this, &colorValueFieldStyleSheet);
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (leftUnchanged(this))
            return;
        commitText();
        // Clearing the flag after Enter keeps a later focus loss from reporting the same edit
        // again.
        setModified(false);
        emit valueEdited();
    });
}

void ColorValueField::setValue(int value)
{
    const QString t = QString::number(std::clamp(value, 0, m_maximum));
    // setText() would reset the cursor and the undo history, so equal text is left alone.
    if (t == text())
        return;
    const QSignalBlocker block(this);
    setText(t);
}

// With a maximum of 255, three digits are kept: "1a2345" becomes 123 and "999" becomes 255. Text
// without digits becomes 0.
void ColorValueField::commitText()
{
    int number = 0;
    int taken = 0;
    for (const QChar c : text()) {
        if (taken == m_digits)
            break;
        // isDigit() also accepts digits of other scripts, for which subtracting '0' would give a
        // wrong number.
        if (!c.isDigit() || c.unicode() > '9')
            continue;
        number = number * 10 + (c.unicode() - '0');
        ++taken;
    }
    setValue(std::clamp(number, 0, m_maximum));
}

void ColorValueField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        // Empty text counts as 0. At either limit the value stays put, yet valueEdited() is still
        // emitted.
        setValue(text().toInt() + (event->key() == Qt::Key_Up ? 1 : -1));
        emit valueEdited();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ColorValueField::focusOutEvent(QFocusEvent *event)
{
    commitText();
    QLineEdit::focusOutEvent(event);
}

// --- HexField

HexField::HexField(QWidget *parent)
    : QLineEdit(parent)
{
    setPlaceholderText(QStringLiteral("RRGGBB"));
    setMaxLength(6);
    setFont(typography::font(12, typography::Regular, typography::Ui));
    theme::bindStyleSheet(this, &colorValueFieldStyleSheet);
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (leftUnchanged(this))
            return;
        sanitize();
        setModified(false);
        emit valueEdited();
    });
}

// Keeps the order and case of the digits, so "12G4" becomes "124". The result can be shorter than
// six digits or empty, and receivers of valueEdited() have to expect that.
void HexField::sanitize()
{
    QString clean;
    for (const QChar c : text()) {
        if (clean.size() == 6)
            break;
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f'))
            clean.append(c);
    }
    if (clean != text())
        setText(clean);
}

void HexField::focusOutEvent(QFocusEvent *event)
{
    sanitize();
    QLineEdit::focusOutEvent(event);
}

} // namespace ovui

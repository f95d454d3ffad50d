/*
 * Keeps a square, a hue bar, number fields and a hex field showing one colour, m_color. A user
 * edit arrives as a signal, is turned into HSV or RGB and goes through setHsv or setRgb, which
 * store it, emit colorChanged and then write it back to the inputs. Those writes run with the
 * inputs' signals blocked, so they do not come back as new edits. The outer widget wraps the inner
 * one and passes its signal on.
 */
#include "ovui/kit/coloreditor.h"

#include "ovui/kit/coloreditorcontrols.h"
#include "ovui/kit/private/painting.h"
#include "theme/palette.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ovui {

namespace {

constexpr QSize kEditorSize(339, 268);

int roundAway(double v) { return int(std::lround(v)); }

// Also rebuilds the colour as RGB, so a grey that carried a hue loses it.
QColor opaque(const QColor &color)
{
    if (!color.isValid())
        return Qt::white;
    return QColor(color.red(), color.green(), color.blue());
}

// Blocks the signals of every widget given for as long as it lives.
class Blockers {
public:
    // Each blocker restores the state it found, so the inner set in syncFields does not unblock
    // widgets that its caller still holds blocked.
    explicit Blockers(std::initializer_list<QObject *> objects)
    {
        for (QObject *o : objects)
            m_blockers.emplace_back(o);
    }

private:
    std::vector<QSignalBlocker> m_blockers;
};

} // namespace

ColorEditor::ColorEditor(QWidget *parent)
    : QWidget(parent)
{
    m_impl = new Impl(this);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(m_impl);
    setFixedSize(kEditorSize);
    connect(m_impl, &Impl::colorChanged, this, &ColorEditor::colorChanged);
}

// A focused field loses its focus while the editor is torn down and reports
// an edit; nothing may reach the half-destroyed editor.
ColorEditor::~ColorEditor() { m_impl->blockSignals(true); }

void ColorEditor::loadColor(const QColor &color) { m_impl->loadColor(color); }

QColor ColorEditor::color() const { return m_impl->color(); }

// m_color may be held as HSV, and QColor treats HSV and RGB forms of one colour as unequal, so
// callers get RGB in both cases.
QColor ColorEditor::Impl::color() const { return m_color.toRgb(); }

ColorEditor::Impl::Impl(QWidget *parent)
    : QWidget(parent)
{
    m_square = new SatBrightPicker(this);
    m_hueBar = new HueSlider(this);
    m_hue = new ColorValueField(360, this);
    m_saturation = new ColorValueField(100, this);
    m_brightness = new ColorValueField(100, this);
    m_red = new ColorValueField(255, this);
    m_green = new ColorValueField(255, this);
    m_blue = new ColorValueField(255, this);
    m_hex = new HexField(this);
    for (ColorValueField *f : {m_hue, m_saturation, m_brightness, m_red, m_green, m_blue})
        connect(f, &ColorValueField::valueEdited, this, &Impl::onFieldEdited);
    connect(m_hex, &HexField::valueEdited, this, &Impl::applyHex);
    connect(m_hex, &QLineEdit::returnPressed, this, &Impl::applyHex);
    connect(m_square, &SatBrightPicker::changed, this, &Impl::onPickerChanged);
    connect(m_hueBar, &HueSlider::changed, this, &Impl::onPickerChanged);
    setMinimumSize(kEditorSize);
    resize(kEditorSize);
}

// The base destructor deletes the child widgets after this part of the object is gone, so they are
// silenced first.
ColorEditor::Impl::~Impl()
{
    for (QObject *o : std::initializer_list<QObject *>{m_square, m_hueBar, m_hue, m_saturation, m_brightness, m_red,
                                                       m_green, m_blue, m_hex})
        o->blockSignals(true);
}

// The places are fixed and ignore the new size. The swatch is painted rather than a widget, so its
// rectangle is kept for paintEvent.
void ColorEditor::Impl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_square->setGeometry(10, 10, 220, 220);
    m_hueBar->setGeometry(232, 2, 35, 236);
    m_swatch = QRect(268, 10, 60, 34);
    const int ys[] = {56, 84, 112, 153, 181, 209};
    ColorValueField *fields[] = {m_hue, m_saturation, m_brightness, m_red, m_green, m_blue};
    for (int i = 0; i < 6; ++i)
        fields[i]->setGeometry(268, ys[i], 60, 28);
    m_hex->setGeometry(10, 240, 220, 28);
}

void ColorEditor::Impl::setHsv(int h, int s, int v)
{
    // The hue wraps: 360 is stored as 0 and -10 as 350.
    m_color = QColor::fromHsv(((h % 360) + 360) % 360, std::clamp(s, 0, 255), std::clamp(v, 0, 255));
    emit colorChanged(m_color.toRgb());
    syncFields();
    const Blockers block{m_square, m_hueBar};
    // Uses the arguments instead of calling syncPickers, whose opaque copy would drop the hue of a
    // grey. With hue 360 the bar also stays at its 1.0 end, though m_color holds 0.
    m_square->setHsv(h, s, v);
    m_hueBar->setHue(std::clamp(std::clamp(h, 0, 360) / 360.0, 0.0, 1.0));
    update();
}

void ColorEditor::Impl::setRgb(int r, int g, int b)
{
    m_color = QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    emit colorChanged(m_color.toRgb());
    syncFields();
    const Blockers block{m_square, m_hueBar};
    syncPickers();
    update();
}

void ColorEditor::Impl::syncPickers()
{
    const QColor c = opaque(m_color);
    const int h = c.hsvHue(); // -1 for a grey: the square shows red
    m_square->setHsv(h, c.hsvSaturation(), c.value());
    m_hueBar->setHue(std::clamp(h, 0, 360) / 360.0);
}

void ColorEditor::Impl::syncFields()
{
    const Blockers block{m_hue, m_saturation, m_brightness, m_red, m_green, m_blue, m_hex};
    m_hue->setValue(std::max(0, m_color.hsvHue()));
    m_saturation->setValue(std::clamp(roundAway(m_color.hsvSaturation() * 100.0 / 255.0), 0, 100));
    m_brightness->setValue(std::clamp(roundAway(m_color.value() * 100.0 / 255.0), 0, 100));
    m_red->setValue(m_color.red());
    m_green->setValue(m_color.green());
    m_blue->setValue(m_color.blue());
    const QString hex = m_color.name(QColor::HexRgb).mid(1).toUpper();
    // Writing to a line edit moves the cursor and clears its undo history, so equal text is left
    // alone.
    if (m_hex->text() != hex)
        m_hex->setText(hex);
}

void ColorEditor::Impl::loadColor(const QColor &color)
{
    m_color = opaque(color);
    syncPickers();
    syncFields();
    update();
}

void ColorEditor::Impl::onPickerChanged()
{
    const Blockers block{m_hue, m_saturation, m_brightness, m_red, m_green, m_blue, m_hex};
    const int h = roundAway(std::clamp(m_hueBar->hue(), 0.0, 1.0) * 360);
    const int s = roundAway(m_square->saturation() * 255);
    // The square reports darkness, so it is turned round: 0.25 gives 0.75 * 255 = 191.25, rounded
    // to 191.
    const int v = roundAway((1 - m_square->darkness()) * 255);
    setHsv(h, s, v);
}

void ColorEditor::Impl::onFieldEdited()
{
    const Blockers block{m_square, m_hueBar, m_hex};
    // Valid only during a signal call. The edited field decides which trio is read, as the other
    // trio still shows the old colour.
    QObject *from = sender();
    if (from == m_hue || from == m_saturation || from == m_brightness) {
        // 50 percent is 127.5, rounded to 128, which syncFields shows as 50 again.
        const int s = std::clamp(roundAway(m_saturation->value() * 255.0 / 100.0), 0, 255);
        const int v = std::clamp(roundAway(m_brightness->value() * 255.0 / 100.0), 0, 255);
        setHsv(m_hue->value(), s, v);
    } else {
        setRgb(m_red->value(), m_green->value(), m_blue->value());
    }
}

void ColorEditor::Impl::applyHex()
{
    const QString t = m_hex->text().trimmed();
    // QColor also accepts shorter forms such as #F80, so without the length test a half-typed
    // value would be applied. Rejected text leaves the colour as it was.
    if (t.size() != 6)
        return;
    const QColor c(QLatin1Char('#') + t);
    if (!c.isValid())
        return;
    const Blockers block{m_square, m_hueBar, m_hue, m_saturation, m_brightness, m_red, m_green, m_blue};
    setRgb(c.red(), c.green(), c.blue());
}

void ColorEditor::Impl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    paintSoftShadow(p, m_swatch, 6);
    // Filled within the outline's rounded corners, so no square corner shows past it.
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawRoundedRect(QRectF(m_swatch), 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(theme::parseColor(theme::palette().borderSubtle), 1));
    // A 1 px pen is centred on its path, so the half-pixel inset puts the outline on whole pixels
    // inside the swatch.
    p.drawRoundedRect(QRectF(m_swatch).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

} // namespace ovui

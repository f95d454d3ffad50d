/*
 * Runs the speed test dialog and paints its dial. The start button clears old results and starts
 * net::SpeedTest, whose signals then drive everything: a phase change sets the status line and
 * dial colour, readings move the dial, and completed phases fill the tiles. The dial keeps a
 * target and a shown pair of number and fraction, and a timer moves the shown pair towards the
 * target until they meet. Finish, failure and stop each bring the start button back, and just one
 * of the two buttons is on show at a time.
 */
#include "ovui/dialogs/speedtestdialog.h"

#include "logger/logger.h"
#include "ovui/dialogs/private/formparts.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/text.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ovui {

namespace {

// Degrees as QPainter counts them: 0 is at three o'clock and positive runs anticlockwise. The arc
// starts at the lower left, and the negative span runs clockwise over the top to the lower right.
constexpr int kArcStart = 225;
constexpr int kArcSpan = -270;
// The readings that fill the dial. A ping of 50 ms and a rate of 250 Mbps both fill a quarter of
// it.
constexpr double kPingScaleMs = 200;
constexpr double kRateScaleMbps = 1000;

// Takes a pointer to a palette member, so the colour is read from the current palette at each
// call.
QColor paletteColor(QString theme::Palette::*field)
{
    return theme::parseColor(theme::palette().*field);
}

// A free function has no tr() of its own, so the text is translated in the dialog's context.
// resetReadings() uses it to restore the line after a failure reason has replaced it.
QString serverLine()
{
    return SpeedTestDialog::tr("Server: EU-Central · Frankfurt");
}

} // namespace

SpeedGauge::SpeedGauge(QWidget *parent)
    : QWidget(parent)
    , m_color(theme::accentColor())
    , m_animation(new QTimer(this))
{
    setObjectName(u"SpeedGauge"_s);
    setAttribute(Qt::WA_TranslucentBackground);
    // About 60 steps a second. The timer stays idle until setReading() starts it.
    m_animation->setInterval(16);
    QObject::connect(m_animation, &QTimer::timeout, this, [this] { tick(); });
}

bool SpeedGauge::isAnimating() const
{
    return m_animation->isActive();
}

// Sets only the target; tick() moves the shown values there. A new reading also takes away the
// check mark of an earlier completed test.
void SpeedGauge::setReading(double value, double fraction, const QString &unit)
{
    m_targetValue = value;
    m_targetFraction = std::clamp(fraction, 0.0, 1.0);
    m_complete = false;
    m_unit = unit;
    // A running timer is left alone, because start() would restart its interval and fast readings
    // could hold the next step back.
    if (!m_animation->isActive())
        m_animation->start();
}

void SpeedGauge::setColor(const QColor &color)
{
    m_color = color;
    update();
}

// Target and shown values drop to zero together, so the dial empties at once and does not run
// backwards. Unit and colour stay, but the unit is not painted while the number is a dash.
void SpeedGauge::reset()
{
    m_targetValue = m_shownValue = m_targetFraction = m_shownFraction = 0;
    m_complete = false;
    m_animation->stop();
    update();
}

// The shown values are left as they are, since paintEvent() draws neither number nor value arc
// while m_complete is set.
void SpeedGauge::showComplete(const QColor &color)
{
    m_animation->stop();
    m_complete = true;
    m_color = color;
    update();
}

// Each step covers 12% of the remaining gap, so the motion is fast at first and then slows: from 0
// towards 100 it shows 12, then 22.56. Getting within 0.05 takes about 60 steps, roughly a second.
void SpeedGauge::tick()
{
    const double dv = m_targetValue - m_shownValue;
    const double df = m_targetFraction - m_shownFraction;
    // Steps of a fixed share would never quite arrive, so close values are set equal to the target
    // and the timer stops. Both must be close, as the number and the arc are on different scales.
    if (std::abs(dv) < 0.05 && std::abs(df) < 0.002) {
        m_shownValue = m_targetValue;
        m_shownFraction = m_targetFraction;
        m_animation->stop();
    } else {
        m_shownValue += 0.12 * dv;
        m_shownFraction += 0.12 * df;
    }
    update();
}

// 0.06 gives "0.1", 99.5 keeps its decimal and 123.4 gives "123". The limit for the dash is the
// same one paintEvent() uses to dim it and to hide the unit; change them together.
QString SpeedGauge::valueText(double value)
{
    if (value <= 0.05)
        return u"—"_s;
    return QString::number(value, 'f', value >= 100 ? 0 : 1);
}

void SpeedGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const int side = std::min(width(), height());
    // The largest centred square, inset by 13 because half of the 14 wide pen lies outside the
    // path. At 224 by 220 the dial starts at 15, 13 and is 194 across.
    const QRectF dial((width() - side) / 2 + 13, (height() - side) / 2 + 13, side - 26, side - 26);
    const auto arcPen = [](const QColor &c) {
        QPen pen(c, 14);
        pen.setCapStyle(Qt::RoundCap);
        return pen;
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(arcPen(paletteColor(&theme::Palette::surfaceHover)));
    // drawArc() takes sixteenths of a degree.
    p.drawArc(dial, kArcStart * 16, kArcSpan * 16);

    const double cx = dial.center().x();
    const double cy = dial.center().y();
    const double w = dial.width();
    const double h = dial.height();
    if (m_complete) {
        p.setPen(arcPen(m_color));
        p.drawArc(dial, kArcStart * 16, kArcSpan * 16);
        QPen check(m_color, 11);
        check.setCapStyle(Qt::RoundCap);
        check.setJoinStyle(Qt::RoundJoin);
        p.setPen(check);
        // The corners of the check mark as shares of the dial, so it scales with the widget.
        const QPointF points[] = {{cx - 0.17 * w, cy + 0.02 * h}, {cx - 0.04 * w, cy + 0.15 * h},
                                  {cx + 0.2 * w, cy - 0.16 * h}};
        p.drawPolyline(points, 3);
        return;
    }
    const double f = std::clamp(m_shownFraction, 0.0, 1.0);
    if (f > 0) {
        p.setPen(arcPen(m_color));
        // At a fraction of 0.5 the span is -2160 sixteenths, or 135° clockwise, which ends at the
        // top of the dial.
        p.drawArc(dial, kArcStart * 16, static_cast<int>(kArcSpan * 16 * f));
    }
    QFont numberFont = font();
    numberFont.setPointSize(34);
    numberFont.setWeight(QFont::DemiBold);
    p.setFont(numberFont);
    // Centres the number at 48% of the dial's height, a little above the middle, leaving room for
    // the unit below. With a height of 194 the area is about 85 high.
    const QRectF numberArea = dial.adjusted(0, 0.26 * h, 0, -0.3 * h);
    const bool shown = m_shownValue > 0.05;
    if (shown) {
        p.setPen(paletteColor(&theme::Palette::textPrimary));
    } else {
        QColor subtle = paletteColor(&theme::Palette::textSubtle);
        subtle.setAlpha(150);
        p.setPen(subtle);
    }
    p.drawText(numberArea, Qt::AlignCenter, valueText(m_shownValue));
    if (!m_unit.isEmpty() && shown) {
        QFont unitFont = font();
        unitFont.setPointSize(12);
        p.setFont(unitFont);
        p.setPen(paletteColor(&theme::Palette::textMuted));
        p.drawText(QRectF(dial.left(), numberArea.bottom() + 2, dial.width(), 22), Qt::AlignHCenter | Qt::AlignTop,
                   m_unit);
    }
}

// The colours are worked out at each call from the current palette. darker(112) and darker(125)
// divide the brightness by 1.12 and 1.25, giving the hover and pressed shades.
QString dangerButtonStyleSheet()
{
    const theme::Palette &p = theme::palette();
    const QColor danger = theme::parseColor(p.dangerSolid);
    return u"QPushButton {  background: %1; color: %2; border: none;  border-radius: %3px; padding: 0 %4px;}"
           u"QPushButton:hover   { background: %5; }QPushButton:pressed { background: %6; }"_s.arg(p.dangerSolid,
                                                                                                 p.textOnAccent)
        .arg(8)
        .arg(16)
        .arg(danger.darker(112).name(QColor::HexRgb), danger.darker(125).name(QColor::HexRgb));
}

SpeedTestDialog::SpeedTestDialog(QWidget *parent)
    : LayerWidget(parent)
    , m_test(new net::SpeedTest(this))
{
    setObjectName(u"SpeedTestDialog"_s);
    // The widgets must exist before any engine signal arrives, since the handlers write to them
    // without checking.
    buildUi();
    connect(m_test, &net::SpeedTest::phaseChanged, this, [this](net::SpeedTest::Phase phase) { onPhaseChanged(phase); });
    connect(m_test, &net::SpeedTest::phaseCompleted, this,
            [this](net::SpeedTest::Phase phase, const net::SpeedTest::Result &result) { onPhaseCompleted(phase, result); });
    connect(m_test, &net::SpeedTest::reading, this, [this](double value) { onReading(value); });
    connect(m_test, &net::SpeedTest::finished, this, [this](const net::SpeedTest::Result &r) { onFinished(r); });
    connect(m_test, &net::SpeedTest::failed, this, [this](const QString &reason) { onFailed(reason); });
    // Every way of closing stops a running test and leaves the dialog Ready.
    connect(this, &LayerWidget::finished, this, [this] { onStopClicked(); });
}

void SpeedTestDialog::buildUi()
{
    setMinimumWidth(480);
    setMaximumWidth(540);
    setWindowTitle(tr("Speed test"));
    const DialogFrame frame = buildDialogFrame(this, u":/icons/gauge.svg"_s);
    QVBoxLayout *root = frame.column;
    m_header = frame.header;
    m_header->setTitle(tr("Speed test"));
    connect(m_header, &DialogHeader::closeRequested, this, [this] { done(0); });
    m_dragHandle = m_header;

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(16);
    m_gauge = new SpeedGauge(body);
    m_gauge->setFixedHeight(220);
    m_gauge->setMinimumWidth(224);
    layout->addWidget(m_gauge, 0, Qt::AlignHCenter);
    m_statusText = new Text(tr("Ready when you are"), Text::SubtitleLarge, Text::Primary, body);
    m_statusText->setObjectName(u"SpeedTestStatus"_s);
    m_statusText->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_statusText);
    m_serverText = new Text(serverLine(), Text::Caption, Text::Subtle, body);
    m_serverText->setObjectName(u"SpeedTestServer"_s);
    m_serverText->setAlignment(Qt::AlignCenter);
    m_serverText->setWordWrap(true);
    layout->addWidget(m_serverText);
    layout->addSpacing(4);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    tiles->addWidget(makeTile(tr("DOWNLOAD"), &m_downloadValue, &m_downloadUnit), 1);
    tiles->addWidget(makeTile(tr("UPLOAD"), &m_uploadValue, &m_uploadUnit), 1);
    tiles->addWidget(makeTile(tr("PING"), &m_pingValue, &m_pingUnit), 1);
    tiles->addWidget(makeTile(tr("JITTER"), &m_jitterValue, &m_jitterUnit), 1);
    layout->addLayout(tiles);
    root->addWidget(body);

    QHBoxLayout *footerLayout = detail::addFormFooter(root, this, u"SpeedTestFooter"_s, &theme::Palette::background);
    // The buttons are made children of the widget that holds the footer layout, not of the dialog.
    QWidget *footer = footerLayout->parentWidget();
    footerLayout->addStretch(1);
    m_startButton = new Button(tr("Start test"), Button::Solid, Button::Medium, footer);
    m_startButton->setObjectName(u"SpeedTestStart"_s);
    connect(m_startButton, &QPushButton::clicked, this, [this] { onStartClicked(); });
    m_stopButton = new QPushButton(tr("Stop test"), footer);
    m_stopButton->setObjectName(u"SpeedTestStop"_s);
    m_stopButton->setCursor(Qt::PointingHandCursor);
    m_stopButton->setFocusPolicy(Qt::NoFocus);
    m_stopButton->setMinimumHeight(36);
    m_stopButton->setFont(typography::semibold13());
    theme::bindStyleSheet(m_stopButton, [] { return dangerButtonStyleSheet(); });
    // Start and stop share one place in the footer; each handler that shows one hides the other.
    m_stopButton->hide();
    connect(m_stopButton, &QPushButton::clicked, this, [this] { onStopClicked(); });
    footerLayout->addWidget(m_startButton);
    footerLayout->addWidget(m_stopButton);
}

// Hands the value and unit labels back through the two pointers, which must not be null, so that
// later results can be written to them. The unit stays empty until there is a result.
QWidget *SpeedTestDialog::makeTile(const QString &label, Text **value, Text **unit)
{
    QFrame *card = makeCard(this, QString(), theme::hoverSurfaceColor, 8, theme::borderColor);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(2);
    auto *caption = new Text(label, Text::Overline, Text::Subtle, card);
    *value = new Text(u"—"_s, Text::Title, Text::Primary, card);
    *unit = new Text(QString(), Text::Caption, Text::Muted, card);
    for (Text *t : {caption, *value, *unit}) {
        // Full width, centred text: a longer number never finds its label narrow.
        t->setAlignment(Qt::AlignHCenter);
        layout->addWidget(t);
    }
    return card;
}

// Unlike SpeedGauge::valueText() this has no dash for small values: a measured 0 reads "0.0",
// while a dash in a tile means there is no result yet.
QString SpeedTestDialog::rateText(double mbps)
{
    return QString::number(mbps, 'f', mbps >= 100 ? 0 : 1);
}

void SpeedTestDialog::onStartClicked()
{
    qCInfo(logger::lcNetwork()).noquote() << "speed test starting";
    // Clears the tiles of the previous run and any failure reason. The buttons are swapped before
    // start(), so a signal sent during that call would still have the last word on them.
    resetReadings();
    m_startButton->hide();
    m_stopButton->show();
    m_test->start();
}

void SpeedTestDialog::onStopClicked()
{
    // Read before cancel(), which may change the phase.
    const net::SpeedTest::Phase phase = m_test->phase();
    // Only a test that was running is cancelled: a close after Done or Failed is not.
    if (phase != net::SpeedTest::Idle && phase != net::SpeedTest::Finished)
        qCInfo(logger::lcNetwork()).noquote() << "speed test cancelled";
    // Done in every phase; the condition above decides only about the log line.
    m_test->cancel();
    showReady();
}

void SpeedTestDialog::showReady()
{
    resetReadings();
    m_statusText->setText(tr("Ready when you are"));
    m_startButton->setText(tr("Start test"));
    m_startButton->show();
    m_stopButton->hide();
}

void SpeedTestDialog::resetReadings()
{
    for (Text *value : {m_downloadValue, m_uploadValue, m_pingValue, m_jitterValue})
        value->setText(u"—"_s);
    for (Text *unit : {m_downloadUnit, m_uploadUnit, m_pingUnit, m_jitterUnit})
        unit->clear();
    // Undoes what onFailed() did to this line, tone as well as text.
    m_serverText->setTone(Text::Subtle);
    m_serverText->setText(serverLine());
    m_gauge->reset();
}

void SpeedTestDialog::onPhaseChanged(int phase)
{
    // Kept for onReading(), whose signal carries a number but not the phase it belongs to.
    m_phase = phase;
    switch (phase) {
    case net::SpeedTest::Ping:
        m_statusText->setText(tr("Measuring latency…"));
        m_gauge->setColor(paletteColor(&theme::Palette::infoSolid));
        break;
    case net::SpeedTest::Download:
        m_statusText->setText(tr("Testing download…"));
        m_gauge->setColor(theme::accentColor());
        break;
    case net::SpeedTest::Upload:
        m_statusText->setText(tr("Testing upload…"));
        m_gauge->setColor(paletteColor(&theme::Palette::successSolid));
        break;
    // Other phases leave the status line and the dial colour as they are.
    default:
        break;
    }
    // Each phase starts from an empty dial, as latency and rates have different scales. This
    // clears the check mark too, so a phase change arriving after onFinished() would remove it.
    m_gauge->reset();
}

void SpeedTestDialog::onReading(double value)
{
    const bool ping = m_phase == net::SpeedTest::Ping;
    // Readings beyond the scale fill the dial while the number stays true: 1500 Mbps shows a full
    // arc and "1500".
    const double fraction = std::min(1.0, value / (ping ? kPingScaleMs : kRateScaleMbps));
    m_gauge->setReading(value, fraction, ping ? u"ms"_s : u"Mbps"_s);
}

// Ping and jitter come from the same phase. The upload result is not written here but in
// onFinished().
void SpeedTestDialog::onPhaseCompleted(int phase, const net::SpeedTest::Result &result)
{
    if (phase == net::SpeedTest::Ping) {
        m_pingValue->setText(QString::number(result.pingMs, 'f', 0));
        m_pingUnit->setText(u"ms"_s);
        m_jitterValue->setText(QString::number(result.jitterMs, 'f', 0));
        m_jitterUnit->setText(u"ms"_s);
    } else if (phase == net::SpeedTest::Download) {
        m_downloadValue->setText(rateText(result.downloadMbps));
        m_downloadUnit->setText(u"Mbps"_s);
    }
}

void SpeedTestDialog::onFinished(const net::SpeedTest::Result &result)
{
    qCInfo(logger::lcNetwork()).noquote() << u"speed test complete download=%1Mbps upload=%2Mbps ping=%3ms"_s
                                                 .arg(result.downloadMbps)
                                                 .arg(result.uploadMbps)
                                                 .arg(result.pingMs);
    m_startButton->setText(tr("Test again"));
    m_startButton->show();
    m_stopButton->hide();
    m_statusText->setText(tr("Done"));
    m_uploadValue->setText(rateText(result.uploadMbps));
    m_uploadUnit->setText(u"Mbps"_s);
    m_gauge->showComplete(paletteColor(&theme::Palette::successSolid));
}

// Tiles filled by phases that had completed keep their numbers; the next start or a close clears
// them. The reason takes the place of the server line.
void SpeedTestDialog::onFailed(const QString &reason)
{
    qCWarning(logger::lcNetwork()).noquote() << u"speed test failed reason=%1"_s.arg(reason);
    m_startButton->setText(tr("Try again"));
    m_startButton->show();
    m_stopButton->hide();
    m_statusText->setText(tr("Test failed"));
    m_gauge->reset();
    m_serverText->setTone(Text::Danger);
    m_serverText->setText(reason);
}

} // namespace ovui

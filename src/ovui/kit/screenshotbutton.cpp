/*
 * Saves a PNG of the window that holds a floating camera button, keeping the button itself out of
 * the picture. A click runs capture(), which hides the widget and arms a timer; finishCapture()
 * then grabs the window, shows the button again, picks a free name and reports through captured().
 * Whether the button shows at all is a stored setting: setEnabledSetting() writes it and announces
 * it over the shared ScreenshotBus, and each button then reads it back. The position is computed
 * by hand from the parent's size, on show and on parent resizes.
 */
#include "ovui/kit/screenshotbutton.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/iconbutton.h"
#include "platform/screenshot.h"
#include "product/product.h"
#include "settings/keys/ui.h"
#include "settings/writecheck.h"
#include "theme/theme.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace ovui {

namespace {

constexpr int kSize = 38;
constexpr int kRightGap = 16;
constexpr int kBottomGap = 120;
// Long enough for the hidden button to leave the window's next frame.
constexpr int kCaptureDelayMs = 110;

} // namespace

ScreenshotBus *ScreenshotBus::instance()
{
    // Created on the first call and never deleted, so a connection or an emit late in shutdown
    // still finds a live object.
    static ScreenshotBus *self = new ScreenshotBus;
    return self;
}

ScreenshotButton::ScreenshotButton(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScreenshotButton"));
    setFixedSize(kSize, kSize);
    m_button = new IconButton(this);
    m_button->setVariant(IconButton::Tonal);
    m_button->setButtonSize(kSize);
    m_button->setSvgIcon(QStringLiteral(":/icons/camera.svg"), 18, [] { return theme::accentColor(); });
    m_button->setCursor(Qt::PointingHandCursor);
    // tr() runs inside the lambda, so each call picks up the language current at that moment.
    const auto retranslate = [this] { m_button->setToolTip(tr("Capture window")); };
    retranslate();
    i18n::onLanguageChanged(this, retranslate);
    connect(m_button, &QPushButton::clicked, this, &ScreenshotButton::capture);
    // The signal's value is ignored: applySetting() reads the stored setting, so what shows is
    // what was saved.
    connect(ScreenshotBus::instance(), &ScreenshotBus::enabledChanged, this, [this] { applySetting(); });
    // A child gets no event when its parent is resized; the filter is how place() learns of it.
    if (parent)
        parent->installEventFilter(this);
    applySetting();
}

bool ScreenshotButton::isEnabledSetting()
{
    return QSettings()
        .value(QLatin1String(settings::ui::kScreenshotButton), settings::ui::kScreenshotButtonDefault)
        .toBool();
}

bool ScreenshotButton::setEnabledSetting(bool on)
{
    // Stored before the signal goes out, because the listeners read the setting back instead of
    // using the argument.
    if (!iptv::storeSetting(QLatin1String(settings::ui::kScreenshotButton), on, "screenshot_button"))
        return false;
    emit ScreenshotBus::instance()->enabledChanged(on);
    return true;
}

QString ScreenshotButton::freeFileName(const QString &folder, const QDateTime &when)
{
    const QString stem = folder + QLatin1Char('/') + QLatin1String(product::kName) + QLatin1Char('_')
                         + when.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = stem + QStringLiteral(".png");
    // The name without a number counts as the first, so numbering starts at 2: with x.png and
    // x_2.png present the loop stops at x_3.png.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1_%2.png").arg(stem).arg(n);
    return path;
}

bool ScreenshotButton::eventFilter(QObject *watched, QEvent *event)
{
    // Resizes while hidden are skipped, since showEvent() places the button again. The event is
    // only observed; the parent still handles it.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}

void ScreenshotButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    place();
}

void ScreenshotButton::applySetting()
{
    const bool on = isEnabledSetting();
    setVisible(on);
    if (on)
        place();
}

void ScreenshotButton::place()
{
    // In a 1280 x 720 parent the 38 px button lands at x = 1280 - 38 - 16 = 1226 and y = 720 - 38
    // - 120 = 562.
    if (QWidget *p = parentWidget())
        move(p->width() - width() - kRightGap, p->height() - height() - kBottomGap);
    raise();
}

void ScreenshotButton::capture()
{
    hide();
    // With this as context, the call is dropped if the button is destroyed during the wait.
    QTimer::singleShot(kCaptureDelayMs, this, &ScreenshotButton::finishCapture);
}

QPixmap grabWindow(QWidget *window)
{
    if (!window)
        return {};
    // Renders the widgets themselves, so windows lying on top don't show; the screen copy below is
    // the fallback and takes the pixels as displayed.
    QPixmap shot = window->grab(QRect(QPoint(0, 0), window->size()));
    if (!shot.isNull())
        return shot;
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || !window->winId())
        return {};
    return screen->grabWindow(window->winId());
}

void ScreenshotButton::finishCapture()
{
    // Grabbed before show(), or the button would be in its own picture. It is shown again before
    // the result is checked, so a failed capture brings it back too.
    const QPixmap shot = grabWindow(window());
    show();
    place();
    if (shot.isNull()) {
        qCWarning(logger::lcSystem()).noquote() << "screenshot grab returned empty pixmap";
        emit captured(QString());
        return;
    }
    const QString folder = platform::screenshotFolder();
    // The result isn't looked at here: a folder that can't be made surfaces as the failed save
    // below.
    QDir().mkpath(folder);
    const QString path = freeFileName(folder, QDateTime::currentDateTime());
    if (!shot.save(path, "PNG")) {
        qCWarning(logger::lcSystem()).noquote() << QStringLiteral("screenshot save failed path=%1").arg(path);
        emit captured(QString());
        return;
    }
    qCInfo(logger::lcSystem()).noquote() << QStringLiteral("screenshot saved path=%1").arg(path);
    QToolTip::showText(mapToGlobal(QPoint(0, -8)), tr("Saved: %1").arg(QDir::toNativeSeparators(path)), this);
    emit captured(path);
}

} // namespace ovui

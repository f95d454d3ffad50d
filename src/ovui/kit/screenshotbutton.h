#pragma once

#include <QObject>
#include <QPixmap>
#include <QWidget>

namespace ovui {

class IconButton;

// Tells every screenshot button that "ui/screenshot_button" changed.
class ScreenshotBus : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static ScreenshotBus *instance();

signals:
    void enabledChanged(bool on);

private:
    using QObject::QObject;
};

// A floating button that saves a PNG of its window into the pictures folder.
// It sits 16 px from the parent's right edge and 120 px above its bottom.
class ScreenshotButton : public QWidget {
    Q_OBJECT
public:
    explicit ScreenshotButton(QWidget *parent);

    [[nodiscard]] static bool isEnabledSetting();
    // Writes the setting and shows or hides every screenshot button at once.
    // False when the settings file refused it: then nothing changed, and the
    // setting reads as stored.
    [[nodiscard]] static bool setEnabledSetting(bool on);

    // A free name in folder for a capture at that time: "Orvanto_<stamp>.png",
    // then "_2", "_3" … so a second capture in the same second keeps the first.
    [[nodiscard]] static QString freeFileName(const QString &folder, const QDateTime &when);

    [[nodiscard]] IconButton *button() const { return m_button; }

signals:
    // After every capture attempt: the saved file, or empty on failure.
    void captured(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applySetting();
    void place();
    void capture();
    void finishCapture();

    IconButton *m_button = nullptr;
};

// The whole window: QWidget::grab, else the screen's copy of its native window.
[[nodiscard]] QPixmap grabWindow(QWidget *window);

} // namespace ovui

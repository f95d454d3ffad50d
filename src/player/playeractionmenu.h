/*
 * Declares the menu rows and the paged settings card that the player opens over the video. The
 * player first pushes its state in (the rate, which rows are enabled, the two delays), then fits
 * and centres the card and calls open(). Choices travel back as signals, so the card holds no
 * pointer to the player. The pages are scroll areas beside a page number and a slide value that
 * tell which one is in view, and a timer measures the idle time.
 */
#pragma once

#include "player/overlays/overlaycard.h"
#include "player/private/pressablewidget.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QScrollArea;
class QTimer;

namespace ovui {
class IconButton;
class StepperField;
} // namespace ovui

namespace player {

// One line of the action menu: glyph, label, optional value and chevron.
class ActionRow : public PressableWidget {
    Q_OBJECT
public:
    ActionRow(const QString &icon, const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    void setValueText(const QString &text);
    void setHasChevron(bool chevron);
    void setSelected(bool selected);
    void setScale(double scale);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString valueText() const { return m_valueText; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] double scale() const { return m_scale; }
    // The width that shows the label and the value whole.
    [[nodiscard]] int naturalWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    QString m_text;
    QString m_valueText;
    double m_scale = 1.0;
    bool m_hasChevron = false;
    bool m_selected = false;
};

// The player's settings card: a main page, a playback-speed page and a
// track-delay page sliding sideways. It only reports choices; it closes after
// 10 s without activity.
class PlayerActionMenu : public OverlayCard {
    Q_OBJECT
    Q_PROPERTY(double slide READ slide WRITE setSlide)
public:
    explicit PlayerActionMenu(QWidget *parent = nullptr);
    ~PlayerActionMenu() override;

    // Comes last in the player's sequence: the setters and fitToArea() have run by then. The
    // player dismisses a menu that is already up instead of calling this again.
    void open();
    void setCurrentRate(float rate);
    void setSpeedEnabled(bool enabled);
    void setTrackDelayEnabled(bool enabled);
    // Both values are milliseconds, looked up by the player under the stream's URL whenever it
    // opens the menu.
    void setDelays(int audioMs, int subtitleMs);
    // Called with the size of the player's inner area before the card is centred, because centring
    // takes the card's size from its sizeHint().
    void fitToArea(const QSize &available);

    [[nodiscard]] double slide() const { return m_slide; }
    // Write side of the slide property; as a declared property it can be driven by name from a
    // QPropertyAnimation.
    void setSlide(double slide);
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] float currentRate() const { return m_currentRate; }
    // Static, like the text helpers below, so the list can be read without a card.
    [[nodiscard]] static QList<float> speeds();
    [[nodiscard]] static QString speedName(float rate);
    [[nodiscard]] static QString audioDelayText(int ms);
    [[nodiscard]] static QString subtitleDelayText(int ms);

    // For tests and the gallery.
    [[nodiscard]] QList<ActionRow *> speedRows() const { return m_speedRows; }
    [[nodiscard]] ActionRow *speedRow() const { return m_speedRow; }
    [[nodiscard]] ActionRow *trackDelayRow() const { return m_trackDelayRow; }
    [[nodiscard]] ActionRow *statsRow() const { return m_statsRow; }
    [[nodiscard]] ActionRow *settingsRow() const { return m_settingsRow; }
    [[nodiscard]] ovui::StepperField *audioStepper() const { return m_audioStepper; }
    [[nodiscard]] ovui::StepperField *subtitleStepper() const { return m_subtitleStepper; }
    [[nodiscard]] QLabel *titleLabel() const { return m_title; }
    [[nodiscard]] ovui::IconButton *backButton() const { return m_back; }
    [[nodiscard]] bool isIdleTimerActive() const;
    [[nodiscard]] int idleRemainingMs() const; // -1 when not running

signals:
    void statsRequested();
    void settingsRequested();
    void rateSelected(float rate);
    void audioDelayChanged(int ms);
    void subtitleDelayChanged(int ms);

protected:
    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The reference to a pointer lets one call hand back a second widget along with the returned
    // scroll area.
    QScrollArea *makePage(QWidget *&content);
    void buildMainPage();
    void buildSpeedPage();
    void buildTrackDelayPage();
    void showPage(int page);
    void backToMain();
    void layoutPages();
    void refreshSelection();
    void updateHeader();
    void restartIdle();
    void retranslateUi();

    QList<float> m_speeds;
    // 1.0 is normal speed; it stands until the player passes its own rate, which it does on
    // opening the menu.
    float m_currentRate = 1.0f;
    int m_page = 0;
    QWidget *m_currentSubPage = nullptr;
    double m_slide = 0;
    // The pointers from here on start as null and are raw, so deleting what they point to is a
    // matter of Qt parentage, not of these members.
    QPropertyAnimation *m_slideAnimation = nullptr;
    QTimer *m_idleTimer = nullptr;
    QWidget *m_header = nullptr;
    ovui::IconButton *m_back = nullptr;
    QLabel *m_title = nullptr;
    ovui::IconButton *m_close = nullptr;
    QWidget *m_pages = nullptr;
    QScrollArea *m_mainPage = nullptr;
    QScrollArea *m_speedPage = nullptr;
    QScrollArea *m_delayPage = nullptr;
    ActionRow *m_statsRow = nullptr;
    ActionRow *m_speedRow = nullptr;
    ActionRow *m_trackDelayRow = nullptr;
    ActionRow *m_settingsRow = nullptr;
    QList<ActionRow *> m_speedRows;
    QLabel *m_audioLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    ovui::StepperField *m_audioStepper = nullptr;
    ovui::StepperField *m_subtitleStepper = nullptr;
};

} // namespace player

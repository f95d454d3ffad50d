#pragma once

#include <QWidget>

class QLabel;

namespace player {

// The card that says why a stream did not play. Looks like an overlay card
// but is not dismissed by the user: the player shows and clears it.
class PlayerErrorOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PlayerErrorOverlay(QWidget *parent = nullptr);

    // Fills, shows and raises the card; the texts are shown as given.
    void showError(const QString &title, const QString &detail);
    void clearError();
    void fitToArea(const QSize &available);
    void setUiScale(double scale);
    [[nodiscard]] double uiScale() const { return m_uiScale; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString detail() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyMetrics();

    double m_uiScale = 1.0;
    bool m_metricsDirty = false;
    QLabel *m_title = nullptr;
    QLabel *m_detail = nullptr;
};

} // namespace player

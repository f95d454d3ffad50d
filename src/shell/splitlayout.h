#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace ovui {

class Text;

// The two-panel frame of the sign-in page: a hero panel (headline, subtitle,
// feature rows) taking all the width the form panel leaves, and a form panel
// of 540 to 720 px that centres the form it is given. Each panel can carry one
// floating corner widget. Texts, icons and widgets all come from the owner.
class SplitLayout : public QWidget {
    Q_OBJECT
public:
    explicit SplitLayout(QWidget *parent = nullptr);

    // Nothing is drawn while the lead is empty.
    void setHeadline(const QString &lead, const QString &accentWord, const QString &subtitle);
    void addFeature(const QString &iconPath, const QString &title, const QString &description);
    // Index outside the rows: ignored.
    void setFeatureText(int index, const QString &title, const QString &description);
    // Null: ignored. Reparented into the form column, between its stretches.
    void setForm(QWidget *form);
    // Floating, not in a layout: hero at (18, 18), form 18 px from the right and
    // 24 px from the bottom of its panel.
    void setHeroCornerWidget(QWidget *widget);
    void setFormCornerWidget(QWidget *widget);

    [[nodiscard]] QWidget *heroPanel() const { return m_heroPanel; }
    [[nodiscard]] QWidget *formPanel() const { return m_formPanel; }
    [[nodiscard]] QWidget *heroColumn() const { return m_heroColumn; }
    [[nodiscard]] QWidget *formColumn() const { return m_formColumn; }
    [[nodiscard]] QLabel *headlineLabel() const { return m_headlineLabel; }
    [[nodiscard]] Text *subtitle() const { return m_subtitle; }
    [[nodiscard]] int featureCount() const { return int(m_features.size()); }
    [[nodiscard]] QLabel *featureIcon(int index) const;
    [[nodiscard]] Text *featureTitle(int index) const;
    [[nodiscard]] Text *featureDescription(int index) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct FeatureRow {
        QLabel *icon = nullptr;
        Text *title = nullptr;
        Text *description = nullptr;
        QString iconPath;
    };

    void renderHeadline();
    void refreshFeatureIcons();
    void placeHeroCorner();
    void placeFormCorner();

    QWidget *m_heroPanel = nullptr;
    QWidget *m_formPanel = nullptr;
    QWidget *m_heroColumn = nullptr;
    QVBoxLayout *m_featureList = nullptr;
    QLabel *m_headlineLabel = nullptr;
    Text *m_subtitle = nullptr;
    QWidget *m_formColumn = nullptr;
    QWidget *m_heroCornerWidget = nullptr;
    QWidget *m_formCornerWidget = nullptr;
    QString m_headlineLead;
    QString m_headlineAccent;
    QList<FeatureRow> m_features;
};

} // namespace ovui

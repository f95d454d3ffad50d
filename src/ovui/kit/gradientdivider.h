#pragma once

#include <QWidget>

namespace ovui {

// A 1 px horizontal separator in border that fades out towards both ends.
class GradientDivider : public QWidget {
    Q_OBJECT
public:
    explicit GradientDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Its 1 px vertical twin between columns; asks for 320 px of height.
class VerticalGradientDivider : public QWidget {
    Q_OBJECT
public:
    explicit VerticalGradientDivider(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ovui

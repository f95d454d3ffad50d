#pragma once

#include <QStackedWidget>

namespace ovui {

// A stack whose size hints are the largest of all its pages', so switching
// pages never resizes the dialog around it.
class StableStackedWidget : public QStackedWidget {
    Q_OBJECT
public:
    explicit StableStackedWidget(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
};

} // namespace ovui

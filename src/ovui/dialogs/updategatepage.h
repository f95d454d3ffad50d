#pragma once

#include <QWidget>

// The full-page "Critical update required" gate shown on a forced update; a
// stand-in for now. It has no signals.
class UpdateGatePage : public QWidget {
    Q_OBJECT
public:
    explicit UpdateGatePage(QWidget *parent = nullptr);
};

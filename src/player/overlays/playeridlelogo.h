#pragma once

#include <QWidget>

class QSvgRenderer;

namespace player {

// The product logo on the empty video area of an idle player.
class PlayerIdleLogo : public QWidget {
    Q_OBJECT
public:
    explicit PlayerIdleLogo(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_logo = nullptr;
};

} // namespace player

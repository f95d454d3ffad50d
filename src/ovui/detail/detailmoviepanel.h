#pragma once

#include "storage/records.h"

#include <QString>
#include <QWidget>

namespace xtreamcodes {
struct VodInfo;
}

namespace ovui {

class DetailMovieInfoPanel;

// The movie column: the info panel over a faint dot pattern. It keeps the
// browsed row, whose container extension the details may replace so that the
// page builds the stream address with the extension the panel names.
class DetailMoviePanel : public QWidget {
    Q_OBJECT
public:
    explicit DetailMoviePanel(QWidget *parent = nullptr);

    void setItem(const storage::ContentRow &item);
    void setVodInfo(const xtreamcodes::VodInfo &info);
    [[nodiscard]] QString coverUrl() const;
    void refreshTexts();

    [[nodiscard]] const storage::ContentRow &item() const { return m_item; }
    [[nodiscard]] DetailMovieInfoPanel *infoPanel() const { return m_info; }
    // Bottom of the dot pattern in the panel's coordinates.
    [[nodiscard]] int patternLimit() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildLayout();

    storage::ContentRow m_item;
    DetailMovieInfoPanel *m_info = nullptr;
};

} // namespace ovui

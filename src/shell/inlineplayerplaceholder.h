#pragma once

#include <QWidget>

// Holds a page's place, in the video's own colour, while its player plays full screen.
class InlinePlayerPlaceholder : public QWidget {
public:
    explicit InlinePlayerPlaceholder(QWidget *parent = nullptr);
};

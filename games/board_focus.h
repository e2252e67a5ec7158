#pragma once
// The arrow keys on a board of boxes: a box with the focus passes an arrow
// here, and the focus moves to the box the board's rules lead to (games/
// board_keys.h), or the key is refused with the beep when none lies that way.
#include "games/board_keys.h"

#include <QList>
#include <QObject>

class QWidget;

class BoardFocus : public QObject {
public:
    // Box i is boxes[i], standing at column places[i].x(), row places[i].y().
    // A box counts only while it is shown, enabled and `open` says so (not
    // taken); `open` may be empty.
    BoardFocus(QObject* owner, QList<QWidget*> boxes, std::vector<QPoint> places,
               std::function<bool(int)> open = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QWidget*> boxes_;
    std::vector<QPoint> places_;
    std::function<bool(int)> open_;
};

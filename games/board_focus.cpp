/*
 * Moves the keyboard focus across a board of boxes with the arrow keys. The constructor installs
 * this object as the event filter of each box. eventFilter turns an unmodified arrow into a
 * boardkeys::Arrow, asks boardkeys::step for the target from the watched box's index, then focuses
 * that box or beeps.
 */
#include "games/board_focus.h"

#include "platform/message_box.h"

#include <QKeyEvent>
#include <QWidget>

BoardFocus::BoardFocus(QObject* owner, QList<QWidget*> boxes, std::vector<QPoint> places,
                       std::function<bool(int)> open)
    : QObject(owner), boxes_(std::move(boxes)), places_(std::move(places)), open_(std::move(open))
{
    for (QWidget* box : boxes_)
        box->installEventFilter(this);
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift is not excluded, but Ctrl, Alt or Meta with an arrow pass through untouched, so the
    // box still gets those combinations.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    boardkeys::Arrow arrow;
    switch (key->key()) {
    case Qt::Key_Left: arrow = boardkeys::Arrow::Left; break;
    case Qt::Key_Right: arrow = boardkeys::Arrow::Right; break;
    case Qt::Key_Up: arrow = boardkeys::Arrow::Up; break;
    case Qt::Key_Down: arrow = boardkeys::Arrow::Down; break;
    default: return false;
    }
    // A watched object missing from boxes_ gives -1, and step then falls back to the first open
    // box.
    const int from = int(boxes_.indexOf(static_cast<QWidget*>(watched)));
    const int to = boardkeys::step(places_, from, arrow, [this](int i) {
        const QWidget* box = boxes_[i];
        return box->isVisible() && box->isEnabled() && (!open_ || open_(i));
    });
    if (to < 0)
        ui::beep(); // nothing that way: heard, not lost
    else
        boxes_[to]->setFocus(Qt::OtherFocusReason);
    // The arrow is taken even when refused, so the box itself never acts on it.
    return true;
}

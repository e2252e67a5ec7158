#include "platform/keyboard.h"

#include "platform/message_box.h"
#include "platform/timer.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

bool isTabStop(const QWidget* w, const QWidget* window)
{
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()
           && !w->focusProxy(); // a proxy stands for its control
}

namespace {
// The tab stops of `window` in layout order, with `also` among them wherever
// it stands even when it cannot take the focus now (the control just hidden).
QList<QWidget*> ordered(QWidget* window, QWidget* also)
{
    struct Stop {
        QWidget* w;
        QRect at; // in the window
    };
    std::vector<Stop> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (isTabStop(w, window) || (w == also && (w->focusPolicy() & Qt::TabFocus)))
            stops.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    // findChildren lists in creation order: kept for controls in one place.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.at.top() < b.at.top(); });
    QList<QWidget*> order;
    for (std::size_t first = 0; first < stops.size();) {
        const int middle = stops[first].at.center().y();
        std::size_t end = first + 1;
        while (end < stops.size() && stops[end].at.top() <= middle)
            ++end;
        std::stable_sort(stops.begin() + std::ptrdiff_t(first), stops.begin() + std::ptrdiff_t(end),
                         [](const Stop& a, const Stop& b) { return a.at.left() < b.at.left(); });
        for (std::size_t i = first; i < end; ++i)
            order << stops[i].w;
        first = end;
    }
    return order;
}
} // namespace

QList<QWidget*> layoutOrder(QWidget* window) { return ordered(window, nullptr); }

bool focusByLayout(QWidget* window, bool next)
{
    // The focused control counts where it stands, even as it hides (a word
    // taken): the focus goes on to its neighbour, not back to the top.
    QWidget* focused = window->focusWidget();
    if (focused && !window->isAncestorOf(focused))
        focused = nullptr;
    QList<QWidget*> order = ordered(window, focused);
    const int at = focused ? int(order.indexOf(focused)) : -1;
    const bool canStay = focused && layoutOrder(window).contains(focused);
    if (at >= 0 && !canStay)
        order.removeAt(at);
    if (order.isEmpty())
        return false;
    int to;
    if (at < 0)
        to = next ? 0 : int(order.size()) - 1;
    else if (canStay)
        to = int((at + (next ? 1 : order.size() - 1)) % order.size());
    else // removed: `at` is now its successor
        to = int((next ? at : at - 1 + order.size()) % order.size());
    order[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

namespace {
class UnheardKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key reaches the window itself when the focused control and every
        // panel under it have let it pass, or when nothing has the focus.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || qobject_cast<QDialog*>(window)) // message boxes answer their own keys
            return false;
        if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Meta: case Qt::Key_Alt:
        case Qt::Key_AltGr: case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_ScrollLock:
        case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Hyper_L: case Qt::Key_Hyper_R:
        case Qt::Key_unknown: case 0:
            return false; // held for another key, not pressed on its own account
        case Qt::Key_Tab: case Qt::Key_Backtab:
            return false; // the window moves the focus itself, from nowhere to its first control
        default:
            break;
        }
        ui::beep();
        return true;
    }
};
} // namespace

void refuseUnheardKeys()
{
    static QObject* installed = nullptr;
    if (installed)
        return;
    installed = new UnheardKeys(qApp);
    qApp->installEventFilter(installed);
}

namespace {
class CaretRest : public QObject {
public:
    explicit CaretRest(QObject* parent) : QObject(parent), blinkMs_(QApplication::cursorFlashTime())
    {
        rest_ = new Timer(this, CaretRestMs);
        connect(rest_, &Timer::tick, this, [this] {
            rest_->stop();
            QApplication::setCursorFlashTime(0); // every caret stays shown
        });
        rest_->start();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            if (QApplication::cursorFlashTime() != blinkMs_)
                QApplication::setCursorFlashTime(blinkMs_);
            rest_->start(); // counts afresh
            break;
        default:
            break;
        }
        return false;
    }

private:
    int blinkMs_;
    Timer* rest_;
};
} // namespace

QObject* restCaretWhenIdle()
{
    static QPointer<QObject> installed;
    if (!installed) {
        installed = new CaretRest(qApp);
        qApp->installEventFilter(installed);
    }
    return installed;
}

#pragma once
// Small window services the windows share.
#include <QWidget>

// Sets or clears a window's always-on-top state without moving or resizing it.
void KeepOnTop(QWidget* window, bool on);

// The hourglass over the program while some work runs (scope-bound).
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

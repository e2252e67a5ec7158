#pragma once
// Showing a window modally: the caller goes on when the window hides itself.
// While a modal window is up, other windows' timers keep firing.
//
// In the program this runs a nested event loop. Tests install a responder that
// is handed each window as it is shown; it looks at the window, may advance the
// virtual clock, presses its buttons, and the call returns once the window has
// hidden itself.
#include <QWidget>
#include <functional>

class ModalHost {
public:
    using Responder = std::function<void(QWidget*)>;

    // Shows w application-modal and returns when it is hidden (or the program ends).
    static void exec(QWidget* w);

    static void setResponder(Responder r);
    static void clearResponder();
    // Windows a responder left on screen (a test fault); reset by setResponder.
    static int unanswered();
    // Depth of modal windows now open.
    static int depth();
};

// Ending the program: the menu's "End" and the close box of the menu or a game
// window end it at once, whatever modal window is open.
class Program {
public:
    static void end();
    static bool ending();
    // Tests replace what "end" does, so that a test process survives it.
    static void setEndHandler(std::function<void()> handler);
};

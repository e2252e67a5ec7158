/*
 * Runs windows modally through one shared ModalState. With a test responder set, exec shows the
 * window, hands it over and counts it as unanswered if it is still visible afterwards. Otherwise
 * it runs a nested event loop that a HideWatcher quits on hide or destroy. Program::end calls the
 * installed end handler, or marks the program as ending and exits every loop; exec then returns at
 * once.
 */
#include "platform/modal_host.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace {
struct ModalState {
    ModalHost::Responder responder;
    int unanswered = 0;
    int depth = 0;
    bool ending = false;
    std::function<void()> endHandler;
};

ModalState& state()
{
    static ModalState s;
    return s;
}

// Ends the nested loop when the window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* w, QEventLoop* loop) : loop_(loop) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Destroy)
            loop_->quit();
        return false;
    }

private:
    QEventLoop* loop_;
};
} // namespace

void ModalHost::exec(QWidget* w)
{
    ModalState& s = state();
    if (s.ending || !w)
        return;
    // The guard becomes null if the window is destroyed meanwhile, for example by the responder,
    // so the later steps never touch a deleted widget.
    QPointer<QWidget> guard(w);
    ++s.depth;
    if (s.responder) {
        w->show();
        s.responder(w);
        if (guard && guard->isVisible()) {
            ++s.unanswered;
            guard->hide();
        }
    } else {
        w->setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        HideWatcher watcher(w, &loop);
        w->show();
        w->raise();
        w->activateWindow();
        // Skipped when the window already hid or the program is ending: no hide event would come
        // to quit the loop.
        if (guard && guard->isVisible() && !s.ending)
            loop.exec(QEventLoop::DialogExec);
        if (guard)
            guard->removeEventFilter(&watcher);
    }
    --s.depth;
}

void ModalHost::setResponder(Responder r)
{
    state().responder = std::move(r);
    state().unanswered = 0;
}

void ModalHost::clearResponder() { state().responder = nullptr; }
int ModalHost::unanswered() { return state().unanswered; }
int ModalHost::depth() { return state().depth; }

void Program::end()
{
    ModalState& s = state();
    if (s.endHandler) {
        s.endHandler();
        return;
    }
    s.ending = true;
    // Leaves every event loop, nested modal ones included.
    QCoreApplication::exit(0);
}

bool Program::ending() { return state().ending; }

void Program::setEndHandler(std::function<void()> handler) { state().endHandler = std::move(handler); }

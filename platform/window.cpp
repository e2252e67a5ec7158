/*
 * Shared set-up for top-level windows: flags, back colour, twips sizes and centring. It also
 * provides a painted border for frameless dialogs and a toolbar-typed window for close-box-only
 * tool windows. Both of those are child objects that watch their window through event filters and
 * are deleted with it. afterFirstExposure delays work until the native window is first shown on
 * screen, using a one-shot filter on the QWindow.
 */
#include "platform/window.h"

#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/twips.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <QWindow>

void KeepOnTop(QWidget* window, bool on)
{
    // Before the native window exists, flags can be set directly, because nothing is re-created or
    // hidden yet.
    if (!window || window->testAttribute(Qt::WA_WState_Created) == false) {
        if (window)
            window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        return;
    }
    // Changing window flags re-creates the native window and hides it: keep
    // its place and visibility.
    const bool visible = window->isVisible();
    const QRect geometry = window->geometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->setGeometry(geometry);
    if (visible)
        window->show();
}

// Qt stacks override cursors, so each object restores exactly the cursor that it set.
BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

void setUpMainWindow(QWidget* window, const QString& caption, const QColor& colour, int widthTwips,
                     int heightTwips)
{
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                           | Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    setWindowColour(window, colour);
    tw::setClientSize(window, widthTwips, heightTwips);
    // The minimum equals the laid-out size: the window can be maximised but never made smaller
    // than its layout.
    window->setMinimumSize(tw::size(widthTwips, heightTwips));
    tw::centreOnScreen(window, widthTwips, heightTwips);
}

void setUpDialogWindow(QWidget* dialog, const QColor& colour, int widthTwips, int heightTwips)
{
    setWindowColour(dialog, colour);
    dialog->setFixedSize(tw::size(widthTwips, heightTwips));
    tw::centreOnScreen(dialog, widthTwips, heightTwips);
}

namespace {
// The raised two-pixel border, drawn over the dialog's edge. It takes no
// clicks and stays above the controls added after it.
class OwnBorder : public QWidget {
public:
    // It covers the whole dialog as a child. Mouse transparency lets clicks reach the controls
    // beneath it, and the missing system background leaves the dialog visible through it.
    explicit OwnBorder(QWidget* dialog) : QWidget(dialog)
    {
        setObjectName(QStringLiteral("OwnBorder"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        dialog->installEventFilter(this);
        setGeometry(dialog->rect());
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // ChildAdded fires for each new control, and raise() puts the border back on top of it.
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::ChildAdded) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        // Returning false lets the dialog still handle every event it watches.
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The outer ring is light at the top and left and dark at the bottom and right, and the
        // inner ring repeats this. Together they give the two-pixel raised edge.
        drawEdge(p, rect(), QColor(0xF0, 0xF0, 0xF0), QColor(0x40, 0x40, 0x40));
        drawEdge(p, rect().adjusted(1, 1, -1, -1), Qt::white, QColor(0x80, 0x80, 0x80));
    }
};
} // namespace

void useOwnBorder(QWidget* dialog)
{
    dialog->setWindowFlags((dialog->windowFlags() & ~(Qt::CustomizeWindowHint | Qt::WindowTitleHint))
                           | Qt::FramelessWindowHint);
    // Parented to the dialog, the border is deleted with it.
    new OwnBorder(dialog);
}

namespace {
// The type is a property of the native window, which changing the window's
// flags (KeepOnTop) makes anew: it is set again before every showing.
class ToolbarType : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(watched);
            // Setting an attribute to the value it already has does nothing, so the attribute is
            // cleared first. That makes setting it a real change for the newly made native window.
            w->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
            w->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
        }
        return false;
    }
};
} // namespace

void useCloseBoxOnly(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Parented to the window, the filter lives as long as the window does.
    window->installEventFilter(new ToolbarType(window));
}

void setWindowColour(QWidget* window, const QColor& colour)
{
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, colour);
    // Greyed captions on it (option buttons, check boxes, labels) stay readable.
    const QColor greyed = greyedText(colour);
    // These roles cover the greyed text of the controls listed in the comment above.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, greyed);
    window->setPalette(pal);
}

void passWindowState(const QWidget* from, QWidget* to)
{
    const Qt::WindowStates source = from->windowState();
    // A minimised source leaves the target's state untouched.
    if (source & Qt::WindowMinimized)
        return;
    // Other state bits of the target, such as full screen, are kept; only its maximised bit
    // follows the source.
    const Qt::WindowStates others = to->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    to->setWindowState(others | (source & Qt::WindowMaximized));
}

void centrePanel(QWidget* panel, const QWidget* window, int halfWidth, int halfHeight)
{
    // The client size is turned into twips and halved. For example, 640 px becomes 9600 twips and
    // its half is 4800; with a halfWidth of 3000, the left edge is at 1800. Likewise 641 px
    // becomes 9615 twips, whose half of 4807.5 goes to its even neighbour, 4808.
    tw::move(panel, tw::halfToEven(tw::fromPx(window->width())) - halfWidth,
             tw::halfToEven(tw::fromPx(window->height())) - halfHeight);
}

namespace {
// Watches a native window until it is first exposed; the work is queued
// behind the exposure, whose handling draws the window and sends it.
class FirstExposure : public QObject {
public:
    // Parented to the QWindow, the watcher is deleted with it if the window is never exposed, and
    // the work never runs.
    FirstExposure(QWindow* window, std::function<void()> work) : QObject(window), work_(std::move(work))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An Expose event is also sent when a window stops being visible, so only an exposing one
        // counts.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // The work moves into the queued call and runs after this exposure has been handled.
            // The filter is removed first, so the work runs only once.
            QTimer::singleShot(0, [work = std::move(work_)] { work(); });
            // deleteLater is used because the object is still inside its own eventFilter here.
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};
} // namespace

void afterFirstExposure(QWidget* window, std::function<void()> work)
{
    QWindow* native = window->windowHandle();
    // With no native window yet, or one already exposed, there is nothing to wait for, and the
    // work simply goes to the next turn of the event loop.
    if (!native || native->isExposed())
        QTimer::singleShot(0, std::move(work));
    else
        new FirstExposure(native, std::move(work));
}

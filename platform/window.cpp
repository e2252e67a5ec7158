#include "platform/window.h"

#include "platform/twips.h"

#include <QApplication>
#include <QIcon>

void KeepOnTop(QWidget* window, bool on)
{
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
    window->setMinimumSize(tw::size(widthTwips, heightTwips));
    tw::centreOnScreen(window, widthTwips, heightTwips);
}

void setUpDialogWindow(QWidget* dialog, const QColor& colour, int widthTwips, int heightTwips)
{
    setWindowColour(dialog, colour);
    dialog->setFixedSize(tw::size(widthTwips, heightTwips));
    tw::centreOnScreen(dialog, widthTwips, heightTwips);
}

void setWindowColour(QWidget* window, const QColor& colour)
{
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, colour);
    window->setPalette(pal);
}

void passWindowState(const QWidget* from, QWidget* to)
{
    const Qt::WindowStates source = from->windowState();
    if (source & Qt::WindowMinimized)
        return;
    const Qt::WindowStates others = to->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    to->setWindowState(others | (source & Qt::WindowMaximized));
}

void centrePanel(QWidget* panel, const QWidget* window, int halfWidth, int halfHeight)
{
    tw::move(panel, tw::halfToEven(tw::fromPx(window->width())) - halfWidth,
             tw::halfToEven(tw::fromPx(window->height())) - halfHeight);
}

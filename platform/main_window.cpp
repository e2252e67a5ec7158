/*
 * Builds a main window with its Background panel, keeps the panel centred whenever the window is
 * resized, turns the close box into ending the program, and sends Tab through the layout order.
 */
#include "platform/main_window.h"

#include "platform/controls.h"
#include "platform/keyboard.h"
#include "platform/modal_host.h"
#include "platform/twips.h"
#include "platform/window.h"

#include <QCloseEvent>

MainWindow::MainWindow(const Look& look, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(look.name));
    setUpMainWindow(this, QString::fromLatin1(look.caption), look.colour, Width, Height);
    Background = new PictureBox(this, look.colour);
    Background->setObjectName(QStringLiteral("Background"));
    Background->setFocusPolicy(Qt::ClickFocus);
    tw::place(Background, 0, 0, look.panelWidth, look.panelHeight);
}

void MainWindow::closing() { Program::end(); }

void MainWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    centrePanel(Background, this, PanelHalfWidth, PanelHalfHeight);
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    // Ignored so the window itself stays; closing(), which a subclass may override, ends the
    // program through Program::end by default.
    e->ignore(); // the program ends instead, whatever modal window is open
    closing();
}

bool MainWindow::focusNextPrevChild(bool next) { return focusByLayout(this, next); }

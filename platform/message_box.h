#pragma once
// The system beep and the program's message box: titled "Pindlewick", one OK
// button, preceded by a beep, shown modally through the ModalHost.
#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace ui {

void beep();
// Tests count beeps instead of hearing them.
void setBeepHook(std::function<void()> hook);

void messageBox(const QString& text, QWidget* parent = nullptr);

// A question in the same kind of box, with the buttons asked for (Yes, No,
// Cancel and the like); the button pressed, or Cancel (else No) when the box
// is closed otherwise.
QMessageBox::StandardButton question(const QString& text, QMessageBox::StandardButtons buttons,
                                     QWidget* parent = nullptr);

} // namespace ui

#pragma once
// The system beep and the program's message box: titled "Pindlewick", one OK
// button, preceded by a beep, shown modally through the ModalHost.
#include <QString>
#include <functional>

class QWidget;

namespace ui {

void beep();
// Tests count beeps instead of hearing them.
void setBeepHook(std::function<void()> hook);

void messageBox(const QString& text, QWidget* parent = nullptr);

} // namespace ui

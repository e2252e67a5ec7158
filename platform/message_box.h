#pragma once
// The program's beep and its message box: titled "Pindlewick", one OK
// button, preceded by a beep, shown modally through the ModalHost.
#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace ui {

// A refused click or key, a message: a short sound through the one sound
// player, whatever the effects option says, so it is heard wherever words are
// heard. The X bell (which a sound server mostly leaves silent) only while no
// beep sound is named or its file is missing.
void beep();
// Names the beep's sound file, asked at each beep: the sound folder may change.
void setBeepSound(std::function<QString()> path);
// Tests count beeps instead of hearing them.
void setBeepHook(std::function<void()> hook);

void messageBox(const QString& text, QWidget* parent = nullptr);

// A question in the same kind of box, with the buttons asked for (Yes, No,
// Cancel and the like); the button pressed, or Cancel (else No) when the box
// is closed otherwise.
QMessageBox::StandardButton question(const QString& text, QMessageBox::StandardButtons buttons,
                                     QWidget* parent = nullptr);

} // namespace ui

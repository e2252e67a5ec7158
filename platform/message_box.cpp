#include "platform/message_box.h"

#include "platform/modal_host.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {
namespace {
std::function<void()>& beepHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void beep()
{
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }

void messageBox(const QString& text, QWidget* parent)
{
    beep();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Pindlewick"), text, QMessageBox::Ok, parent);
    ModalHost::exec(&box);
}

} // namespace ui

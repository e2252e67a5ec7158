#include "platform/message_box.h"

#include "platform/modal_host.h"
#include "platform/sound_player.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

namespace ui {
namespace {
std::function<void()>& beepHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<QString()>& beepSound()
{
    static std::function<QString()> path;
    return path;
}

// Room for the window manager's buttons and edges beside the title.
constexpr int TitleBarAllowancePx = 120;

QFont titleFont()
{
    QFont f = QApplication::font();
    f.setBold(true);
    return f;
}
} // namespace

void beep()
{
    if (beepHook()) {
        beepHook()();
        return;
    }
    const QString path = beepSound() ? beepSound()() : QString();
    if (!path.isEmpty() && QFileInfo(path).isFile())
        SoundPlayer::current().play(path);
    else
        QApplication::beep();
}

void setBeepSound(std::function<QString()> path) { beepSound() = std::move(path); }

void setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }

namespace {
QMessageBox::StandardButton show(const QString& text, QMessageBox::StandardButtons buttons, QWidget* parent)
{
    beep();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Pindlewick"), text, buttons, parent);
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons & QMessageBox::No)
        box.setEscapeButton(QMessageBox::No);
    // Messages carry names and file names: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    // Wide enough for its title beside the title bar's buttons, however
    // short the message: a message box cannot be given a width directly.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = TitleBarAllowancePx + QFontMetrics(titleFont()).horizontalAdvance(box.windowTitle());
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    ModalHost::exec(&box);
    const auto pressed = box.standardButton(box.clickedButton());
    if (pressed != QMessageBox::NoButton)
        return pressed;
    return (buttons & QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
}
} // namespace

void messageBox(const QString& text, QWidget* parent) { show(text, QMessageBox::Ok, parent); }

QMessageBox::StandardButton question(const QString& text, QMessageBox::StandardButtons buttons, QWidget* parent)
{
    return show(text, buttons, parent);
}

} // namespace ui

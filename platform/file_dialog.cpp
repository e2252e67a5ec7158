/*
 * Both dialogs go through one shared responder: when one is set, it answers with the title, folder
 * and filter and no dialog opens; otherwise the toolkit's modal dialog asks the user.
 */
#include "platform/file_dialog.h"

#include <QFileDialog>

namespace ui {
namespace {
FileDialogResponder& responder()
{
    static FileDialogResponder r;
    return r;
}
} // namespace

QString openFileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    if (responder())
        return responder()(title, folder, filter);
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString saveFileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    if (responder())
        return responder()(title, folder, filter);
    return QFileDialog::getSaveFileName(parent, title, folder, filter);
}

// Setting an empty function turns the responder off again, and the real dialogs come back.
void setFileDialogResponder(FileDialogResponder r) { responder() = std::move(r); }

} // namespace ui

#pragma once
// The open-file dialog, behind a seam that tests answer.
#include <QString>
#include <functional>

class QWidget;

namespace ui {

// The chosen file's full path, or an empty string when cancelled.
QString openFileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter);

// The save-file dialog: the path to save to, or an empty string when cancelled.
// Tests answer it through the same responder, told apart by the title.
QString saveFileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter);

using FileDialogResponder = std::function<QString(const QString& title, const QString& folder, const QString& filter)>;
void setFileDialogResponder(FileDialogResponder r);

} // namespace ui

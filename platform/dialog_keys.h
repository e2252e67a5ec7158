#pragma once
// The keys every dialog answers, wherever its focus is: Escape presses the
// button that leaves it without a choice (Cancel, Close), and in dialogs with
// an OK, Enter presses OK unless the focus stands on another button, which
// Enter presses itself. Seen before the focused control, so a control that
// swallows keys of its own (a key box, an entry list) cannot lose them; only
// a cell being typed in keeps Escape, to drop the typing. Tab enters a group
// of option buttons at the chosen one, as the desktop's dialogs do.
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

class DialogKeys : public QObject {
public:
    // Installs the keys on `dialog` (which owns them); `ok` may be null.
    static DialogKeys* install(QWidget* dialog, QAbstractButton* cancel, QAbstractButton* ok = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DialogKeys(QWidget* dialog, QAbstractButton* cancel, QAbstractButton* ok);
    // A button is pressed by a key only as the user could click it.
    static bool press(QAbstractButton* button);
    // Typing in a list's cell: Escape there drops what was typed.
    static bool inCellEditor(const QWidget* w);
    // Where Tab (or Shift+Tab) goes from `from`: the dialog's focus chain,
    // leaving a group of options whole and entering one at its choice.
    QWidget* nextStop(QWidget* from, bool forward) const;

    QWidget* dialog_;
    QPointer<QAbstractButton> cancel_;
    QPointer<QAbstractButton> ok_;
};

#pragma once
// The keys every dialog answers, wherever its focus is: Escape presses the
// button that leaves it without a choice (Cancel, Close), and in dialogs with
// an OK, Enter presses OK unless the focus stands on another button, which
// Enter presses itself. Seen before the focused control, so a control that
// swallows keys of its own (a key box, an entry list) cannot lose them; only
// a cell being typed in keeps Escape, to drop the typing.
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

    QWidget* dialog_;
    QPointer<QAbstractButton> cancel_;
    QPointer<QAbstractButton> ok_;
};

#include "platform/dialog_keys.h"

#include "platform/keyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

DialogKeys* DialogKeys::install(QWidget* dialog, QAbstractButton* cancel, QAbstractButton* ok)
{
    return new DialogKeys(dialog, cancel, ok);
}

DialogKeys::DialogKeys(QWidget* dialog, QAbstractButton* cancel, QAbstractButton* ok)
    : QObject(dialog), dialog_(dialog), cancel_(cancel), ok_(ok)
{
    // On the application: the dialog's own filter would see a key only after
    // the focused control had refused it.
    qApp->installEventFilter(this);
}

bool DialogKeys::press(QAbstractButton* button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

bool DialogKeys::inCellEditor(const QWidget* w)
{
    // An item view's editor lives on the view's viewport.
    const QWidget* viewport = w ? w->parentWidget() : nullptr;
    const auto* view = viewport ? qobject_cast<const QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return view && view->viewport() == viewport;
}

namespace {
// The group an option button belongs to: its siblings that exclude each other.
QWidget* groupOf(const QWidget* w)
{
    const auto* option = qobject_cast<const QRadioButton*>(w);
    return option && option->autoExclusive() ? option->parentWidget() : nullptr;
}
} // namespace

QWidget* DialogKeys::nextStop(QWidget* from, bool forward) const
{
    QWidget* const leaving = groupOf(from);
    QWidget* w = from;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (!isTabStop(w, dialog_) || (leaving && groupOf(w) == leaving))
            continue;
        // A group of options is entered at its choice.
        if (QWidget* group = groupOf(w))
            for (QRadioButton* option : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (option->isChecked() && option->autoExclusive() && isTabStop(option, dialog_))
                    return option;
        return w;
    }
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != dialog_ || !dialog_->isVisible() || !dialog_->isEnabled())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Through the dialog's own chain, one stop per group of options.
        QWidget* from = static_cast<QWidget*>(watched);
        if (inCellEditor(from))
            return false; // the list's own: on to the next cell
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        if (QWidget* to = nextStop(from, forward))
            to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    case Qt::Key_Escape:
        if (inCellEditor(static_cast<QWidget*>(watched)))
            return false; // it cancels the edit, not the dialog
        press(cancel_);
        return true; // nothing else in a dialog has a use for it
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!ok_ || qobject_cast<QPushButton*>(watched))
            return false; // a focused button takes Enter itself
        return press(ok_);
    default:
        return false;
    }
}

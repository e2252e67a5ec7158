/*
 * Registers one accessibility factory so that screen readers get an interface for PictureBox and
 * WordLabel. That interface takes the role, the name and a press action from each widget's type
 * and takesKeys(). Pressing through it emits the same keyClicked() that Return, Enter or Space
 * emit from the keyboard.
 */
#include "platform/accessibility.h"

#include "platform/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// A PictureBox or a WordLabel.
class BoxAccessible : public QAccessibleWidget {
public:
    explicit BoxAccessible(QWidget* w) : QAccessibleWidget(w) {}

    // The order of checks matters. Any box that takes keys is a Button first, so a WordLabel that
    // takes keys is a Button and not StaticText. A box with any widget child is a Pane, and
    // anything else is a Graphic.
    QAccessible::Role role() const override
    {
        if (takesKeys())
            return QAccessible::Button;
        if (qobject_cast<WordLabel*>(widget()))
            return QAccessible::StaticText;
        for (const QObject* child : widget()->children())
            if (child->isWidgetType())
                return QAccessible::Pane; // a panel under other controls
        return QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins; otherwise a WordLabel is named by its current
        // text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* word = qobject_cast<WordLabel*>(widget()))
                return word->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action is offered only while the control takes keys and is enabled, and it
        // comes first in the list.
        if (takesKeys() && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction() || !takesKeys())
            return QAccessibleWidget::doAction(name);
        // Pressed as Enter presses it, refusals heard alike.
        if (auto* box = qobject_cast<PictureBox*>(widget()))
            emit box->keyClicked();
        else if (auto* word = qobject_cast<WordLabel*>(widget()))
            emit word->keyClicked();
    }

private:
    bool takesKeys() const
    {
        if (const auto* box = qobject_cast<const PictureBox*>(widget()))
            return box->takesKeys();
        if (const auto* word = qobject_cast<const WordLabel*>(widget()))
            return word->takesKeys();
        return false;
    }
};

QAccessibleInterface* controlsFactory(const QString& className, QObject* object)
{
    // Qt asks with the class name. Returning null leaves every other class to Qt's own interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("PictureBox") || className == QLatin1String("WordLabel"))
        return new BoxAccessible(static_cast<QWidget*>(object));
    return nullptr;
}
} // namespace

void installAccessibleControls()
{
    static bool installed = false;
    // The flag keeps a second call from installing the factory twice.
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(controlsFactory);
}


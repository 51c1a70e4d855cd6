#include "ui/form.h"

#include <QApplication>
#include <QWindow>

namespace ui {

Form::Form(const QString& name, Qt::WindowFlags flags, QWidget* owner)
    : QWidget(nullptr, flags | Qt::Window), owner_(owner)
{
    setObjectName(name);
}

Form::~Form()
{
    if (isVisible())
        handBackKeyboard(QApplication::activeWindow());
}

bool Form::acceptsKeyboard() const
{
    return !isMinimized() && !windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

bool Form::takesKeyboard() const
{
    return acceptsKeyboard() && !testAttribute(Qt::WA_ShowWithoutActivating);
}

void Form::setVisible(bool visible)
{
    const bool wasVisible = isVisible();
    QWidget* const active = QApplication::activeWindow();
    if (visible && !wasVisible)
        keepAboveOwner();
    QWidget::setVisible(visible);
    if (visible) {
        // Also a window shown without taking the keyboard notes who has it: a click may give it
        // the keyboard later, and it goes back when the window goes.
        if (active && active != this && acceptsKeyboard())
            activeBefore_ = active;
        const bool keyboard = takesKeyboard();
        if (keyboard || !wasVisible)
            raise();
        if (keyboard)
            activateWindow();
    } else if (wasVisible) {
        handBackKeyboard(active);
    }
}

void Form::keepAboveOwner()
{
    // The owner's native window exists once it has been shown; before that there is nothing to
    // stay above. Changing the window's flags may make its native window anew: this runs at
    // every showing.
    if (!owner_ || !owner_->windowHandle())
        return;
    create();
    if (QWindow* own = windowHandle())
        own->setTransientParent(owner_->windowHandle());
}

void Form::bringToFront()
{
    raise();
    // A window manager keeps them above by itself; without one nothing does.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* form = qobject_cast<const Form*>(window);
        if (form && form->owner_ == this && window->isVisible() && !window->isMinimized())
            window->raise();
    }
}

void Form::handBackKeyboard(const QWidget* active)
{
    // The window before may still count as active: the click that gave this one the keyboard is
    // reported later. The keyboard goes back then too.
    if (active != this && active != activeBefore_)
        return;
    if (activeBefore_ && activeBefore_->isVisible() && !activeBefore_->isMinimized())
        activeBefore_->activateWindow();
}

} // namespace ui

#include "ui/form.h"

#include <QApplication>

namespace ui {

Form::Form(const QString& name, Qt::WindowFlags flags) : QWidget(nullptr, flags | Qt::Window)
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
    QWidget::setVisible(visible);
    if (visible) {
        // Also a window shown without taking the keyboard notes who has it: a click may give it
        // the keyboard later, and it goes back when the window goes.
        if (active && active != this && acceptsKeyboard())
            activeBefore_ = active;
        if (!takesKeyboard())
            return;
        raise();
        activateWindow();
    } else if (wasVisible) {
        handBackKeyboard(active);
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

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

bool Form::takesKeyboard() const
{
    return !isMinimized() && !testAttribute(Qt::WA_ShowWithoutActivating) &&
           !windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

void Form::setVisible(bool visible)
{
    const bool wasVisible = isVisible();
    QWidget* const active = QApplication::activeWindow();
    QWidget::setVisible(visible);
    if (visible) {
        if (!takesKeyboard())
            return;
        if (active && active != this)
            activeBefore_ = active;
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

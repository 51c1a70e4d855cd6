#include "ui/form.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

#include <algorithm>

namespace ui {

namespace {

bool inside(const QWidget* widget, const QWidget* window)
{
    return widget && (widget == window || window->isAncestorOf(widget));
}

// The window drawn inside another that holds the widget, or null.
Form* drawnInsideHolding(QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto* form = qobject_cast<Form*>(widget))
            return form;
    }
    return nullptr;
}

} // namespace

// A press anywhere on a window drawn inside another brings it to the front and gives it the
// keyboard where it has none, as a click on a window of its own does. One for the program.
class WindowsInside final : public QObject {
public:
    static void watch()
    {
        static WindowsInside* const watcher = new WindowsInside(qApp);
        static_cast<void>(watcher);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        Form* form = drawnInsideHolding(static_cast<QWidget*>(watched));
        if (!form)
            return false;
        form->comeToFront();
        if (form->acceptsKeyboard() && !form->hasKeyboard()) {
            const QPointer<QWidget> before = form->window()->focusWidget();
            form->takeKeyboard();
            if (!inside(before, form))
                form->keyboardBefore_ = before;
        }
        return false;
    }

private:
    using QObject::QObject;
};

Form::Form(const QString& name, Qt::WindowFlags flags, QWidget* owner)
    : QWidget(owner, owner ? flags & ~Qt::WindowType_Mask : flags | Qt::Window)
{
    setObjectName(name);
    if (owner) {
        // Hidden until shown, also where the owner shows first.
        QWidget::setVisible(false);
        setFocusPolicy(Qt::ClickFocus);
        WindowsInside::watch();
    }
}

Form::~Form()
{
    if (!isWindow() && !isHidden() && hasKeyboard())
        handBackKeyboard();
    // The windows drawn inside this one belong to whoever made them: they are let go, not deleted
    // with it.
    for (QObject* child : children()) {
        if (auto* form = qobject_cast<Form*>(child)) {
            form->QWidget::setVisible(false);
            form->setParent(nullptr);
        }
    }
}

bool Form::acceptsKeyboard() const
{
    return !window()->isMinimized() && !windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

bool Form::takesKeyboard() const
{
    return acceptsKeyboard() && !testAttribute(Qt::WA_ShowWithoutActivating);
}

bool Form::hasKeyboard() const
{
    return inside(window()->focusWidget(), this);
}

QPoint Form::screenPos() const
{
    return isWindow() ? pos() : mapToGlobal(QPoint(0, 0));
}

void Form::setVisible(bool visible)
{
    if (isWindow()) {
        QWidget::setVisible(visible);
        if (visible && takesKeyboard()) {
            raise();
            activateWindow();
        }
        return;
    }
    const bool wasShown = !isHidden();
    if (!visible) {
        const bool keyboard = wasShown && hasKeyboard();
        QWidget::setVisible(false);
        if (keyboard)
            handBackKeyboard();
        return;
    }
    const QPointer<QWidget> before = window()->focusWidget();
    if (!acceptsKeyboard()) {
        // A click on it leaves the keyboard where it is.
        for (QWidget* child : findChildren<QWidget*>())
            child->setFocusPolicy(Qt::NoFocus);
        setFocusPolicy(Qt::NoFocus);
    }
    QWidget::setVisible(true);
    // Also a window shown without taking the keyboard notes where it is: a click may give it the
    // keyboard later, and it goes back when the window goes.
    if (!wasShown && !inside(before, this))
        keyboardBefore_ = before;
    const bool keyboard = takesKeyboard();
    if (keyboard || !wasShown)
        comeToFront();
    if (keyboard)
        takeKeyboard();
}

void Form::takeKeyboard()
{
    QWidget* target = focusWidget();
    if (!inside(target, this) || !target->isVisibleTo(this) || !target->isEnabled()) {
        target = this;
        for (QWidget* next = nextInFocusChain(); next && next != this;
             next = next->nextInFocusChain()) {
            if (isAncestorOf(next) && next->isVisibleTo(this) && next->isEnabled() &&
                (next->focusPolicy() & Qt::TabFocus)) {
                target = next;
                break;
            }
        }
    }
    target->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::handBackKeyboard()
{
    QWidget* before = keyboardBefore_;
    keyboardBefore_ = nullptr;
    if (before && before->isVisible()) {
        before->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Nothing to go back to: the owner takes it, as it takes the keyboard itself.
    if (QWidget* owner = parentWidget())
        owner->setFocus(Qt::OtherFocusReason);
}

void Form::comeToFront()
{
    raise();
}

bool Form::event(QEvent* event)
{
    // Raised by anyone, a window drawn inside stays under the shown ones that stay on top.
    if (event->type() == QEvent::ZOrderChange && !isWindow() && !staysOnTop() && parentWidget()) {
        for (QObject* sibling : parentWidget()->children()) {
            auto* form = qobject_cast<Form*>(sibling);
            if (form && form != this && !form->isHidden() && form->staysOnTop())
                form->raise();
        }
    }
    return QWidget::event(event);
}

void Form::bringToFront()
{
    raise();
}

void Form::setOpacity(double opacity)
{
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    if (isWindow()) {
        setWindowOpacity(opacity_);
        return;
    }
    if (opacity_ >= 1.0) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity_);
}

QList<QWidget*> Form::programWindows()
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        windows << window;
        for (Form* form : window->findChildren<Form*>()) {
            if (form->drawnInside())
                windows << form;
        }
    }
    return windows;
}

} // namespace ui

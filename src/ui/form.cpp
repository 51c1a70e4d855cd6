#include "ui/form.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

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

// The windows drawn inside the owner, from the back to the front.
QList<Form*> formsInside(const QWidget* owner)
{
    QList<Form*> forms;
    for (QObject* child : owner->children()) {
        auto* form = qobject_cast<Form*>(child);
        if (form && !form->isWindow())
            forms << form;
    }
    return forms;
}

bool isMouseInput(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseButtonRelease || type == QEvent::Wheel;
}

} // namespace

// Watches the whole program for what a window manager does for the windows drawn inside: a
// press anywhere on one brings it to the front and gives it the keyboard where it has none; while
// a modal window shows, the mouse and the keys reach nothing else of its owner's window, and
// whatever is raised there goes under it. One for the program.
class WindowsInside final : public QObject {
public:
    static void watch()
    {
        static WindowsInside* const watcher = [] {
            auto* w = new WindowsInside(qApp);
            qApp->installEventFilter(w);
            return w;
        }();
        static_cast<void>(watcher);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
        if (!watched->isWidgetType() ||
            (!key && !isMouseInput(type) && type != QEvent::ZOrderChange))
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (type == QEvent::ZOrderChange) {
            // Whatever is raised beside the windows drawn inside stays under those in front.
            if (!widget->isWindow() && widget->parentWidget())
                Form::restack(widget->parentWidget());
            return false;
        }
        if (Form* modal = Form::modalInside(widget->window()); modal && !inside(widget, modal))
            return toModal(*modal, event, key);
        if (type != QEvent::MouseButtonPress)
            return false;
        Form* form = drawnInsideHolding(widget);
        if (!form)
            return false;
        form->bringToFront();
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

    // A key or a click meant for something behind a modal window: a key goes to the modal
    // window, a click goes nowhere. A key the modal window's control leaves passes on to the
    // windows around it, and stops there.
    static bool toModal(Form& modal, QEvent* event, bool key)
    {
        if (modal.hasKeyboard())
            return true;
        modal.takeKeyboard();
        if (key) {
            if (QWidget* target = modal.window()->focusWidget(); inside(target, &modal))
                QCoreApplication::sendEvent(target, event);
        }
        return true;
    }
};

Form::Form(const QString& name, Qt::WindowFlags flags, QWidget* owner)
    : QWidget(owner, owner ? flags & ~Qt::WindowType_Mask : flags | Qt::Window)
{
    setObjectName(name);
    if (owner) {
        // Hidden until shown, also where the owner shows first. A press on the window gives the
        // keyboard to its control that had it last (see WindowsInside), not to the window.
        QWidget::setVisible(false);
        setFocusPolicy(Qt::NoFocus);
        owner->installEventFilter(this);
        WindowsInside::watch();
    }
}

Form::~Form()
{
    if (!isWindow() && !isHidden() && hasKeyboard())
        handBackKeyboard();
    delete cover_;
    // The windows drawn inside this one belong to whoever made them: they are let go, not deleted
    // with it.
    for (QObject* child : children()) {
        if (auto* form = qobject_cast<Form*>(child)) {
            form->QWidget::setVisible(false);
            form->setParent(nullptr);
        }
    }
}

bool Form::isModalInside() const
{
    return !isWindow() && windowModality() != Qt::NonModal;
}

Form* Form::modalInside(const QWidget* window)
{
    // The modal windows stand in front of the others in the order they came: the last is in
    // front.
    Form* front = nullptr;
    for (Form* form : window ? window->findChildren<Form*>() : QList<Form*>()) {
        if (form->isModalInside() && form->isVisible())
            front = form;
    }
    return front;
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
        delete cover_;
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
    if (isModalInside() && !cover_) {
        // Takes every click beside the window; drawn nothing, so that the owner shows through.
        cover_ = new QWidget(parentWidget());
        cover_->setObjectName(objectName() + QStringLiteral("Cover"));
        cover_->setGeometry(parentWidget()->rect());
        cover_->show();
    }
    QWidget::setVisible(true);
    // Also a window shown without taking the keyboard notes where it is: a click may give it the
    // keyboard later, and it goes back when the window goes.
    if (!wasShown && !inside(before, this))
        keyboardBefore_ = before;
    const bool keyboard = takesKeyboard();
    if (keyboard || !wasShown)
        bringToFront();
    if (!keyboard)
        return;
    // Under a modal window, the keyboard comes to it once the modal window is answered.
    if (Form* modal = modalInside(window()); modal && !inside(this, modal) && modal != this) {
        modal->keyboardBefore_ = this;
        return;
    }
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
    // Another modal window still showing keeps it.
    if (Form* modal = modalInside(window()); modal && modal != this) {
        modal->takeKeyboard();
        return;
    }
    if (auto* form = qobject_cast<Form*>(before); form && form->isVisible() && form != this) {
        form->takeKeyboard();
        return;
    }
    if (before && before->isVisible()) {
        before->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Nothing to go back to: the owner takes it, as it takes the keyboard itself.
    if (QWidget* owner = parentWidget())
        owner->setFocus(Qt::OtherFocusReason);
}

bool Form::focusNextPrevChild(bool next)
{
    // Round the window's own controls: never out of it, nor into a window drawn inside it.
    Form* const own = drawnInside() ? this : nullptr;
    QWidget* from = window()->focusWidget();
    if (!inside(from, this))
        from = this;
    QWidget* at = from;
    do {
        at = next ? at->nextInFocusChain() : at->previousInFocusChain();
        if (at != this && isAncestorOf(at) && drawnInsideHolding(at) == own &&
            at->isVisibleTo(this) && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus)) {
            at->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (at && at != from);
    // The control that had it went (the window's contents hidden): the window keeps it.
    if (from != this && !from->isVisibleTo(this))
        setFocus(Qt::OtherFocusReason);
    return true;
}

void Form::keepInside()
{
    const QWidget* owner = parentWidget();
    if (isWindow() || !owner || isHidden())
        return;
    const int room = std::max(0, owner->width() - width());
    const int roomDown = std::max(0, owner->height() - height());
    const QPoint at = isModalInside()
                          ? QPoint(room / 2, roomDown / 2)
                          : QPoint(std::clamp(x(), 0, room), std::clamp(y(), 0, roomDown));
    if (at != pos())
        move(at);
}

void Form::restack(QWidget* owner)
{
    // Raising one raises the others in turn: once is enough.
    static bool restacking = false;
    if (restacking)
        return;
    restacking = true;
    const QList<Form*> forms = formsInside(owner);
    for (Form* form : forms) {
        if (!form->isHidden() && form->staysOnTop() && !form->isModalInside())
            form->raise();
    }
    for (Form* form : forms) {
        if (!form->isHidden() && form->isModalInside()) {
            if (form->cover_)
                form->cover_->raise();
            form->raise();
        }
    }
    restacking = false;
}

bool Form::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        keepInside();
        break;
    default:
        break;
    }
    return handled;
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // The owner's new size: the cover covers it at once; the window keeps inside it once the
    // owner has laid out what it holds (the main window moves the windows with its table).
    if (event->type() == QEvent::Resize && watched == parentWidget() && !isHidden()) {
        if (cover_)
            cover_->setGeometry(parentWidget()->rect());
        QTimer::singleShot(0, this, &Form::keepInside);
    }
    return QWidget::eventFilter(watched, event);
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

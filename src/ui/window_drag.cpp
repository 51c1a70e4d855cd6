#include "ui/window_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// Moves the window with the mouse until the button goes up (for platforms without a system move).
class ManualDrag : public QObject {
public:
    ManualDrag(QWidget& window, QPoint grab) : QObject(&window), window_(window), grab_(grab)
    {
        window.installEventFilter(this);
        window.grabMouse();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            window_.move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grab_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            window_.releaseMouse();
            window_.removeEventFilter(this);
            deleteLater();
            return true;
        }
        return false;
    }

private:
    QWidget& window_;
    QPoint grab_;
};

} // namespace

bool startWindowDrag(QWidget& window, const QMouseEvent& press)
{
    QWindow* handle = window.window()->windowHandle();
    if (handle && handle->startSystemMove())
        return true;
    QWidget& top = *window.window();
    new ManualDrag(top, press.globalPosition().toPoint() - top.frameGeometry().topLeft());
    return true;
}

} // namespace ui

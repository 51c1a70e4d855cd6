#include "ui/window_drag.h"

#include "ui/form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// How far the pointer moves with the button held before the window follows: a hand that shakes
// while it clicks does not move the window.
constexpr int kDragStartPixels = 3;

SystemMove& systemMove()
{
    static SystemMove move;
    return move;
}

bool startSystemMove(QWindow& window)
{
    const SystemMove& move = systemMove();
    return move ? move(window) : window.startSystemMove();
}

// Watches the mouse from the press to the release (the press's widget has the mouse until then):
// once the pointer has moved far enough with the pressed button held, the window system takes the
// drag or the window follows the pointer by hand.
class PendingDrag : public QObject {
public:
    PendingDrag(QWidget& window, QPoint pressedAt, Qt::MouseButton button)
        : QObject(&window), window_(window), pressedAt_(pressedAt), button_(button),
          grab_(pressedAt - (window.isWindow() ? window.frameGeometry().topLeft()
                                               : window.mapToGlobal(QPoint(0, 0))))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Each mouse event reaches the native window first, then the widget: the widget's counts.
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            const QPoint at = move->globalPosition().toPoint();
            if (!move->buttons().testFlag(button_)) {
                // The release went elsewhere.
                finish();
                return false;
            }
            if (!byHand_) {
                if ((at - pressedAt_).manhattanLength() < kDragStartPixels)
                    return false;
                start();
                if (!byHand_)
                    return false;
            }
            moveTo(at - grab_);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // Another button's release leaves the drag as it is.
            if (static_cast<QMouseEvent*>(event)->button() != button_)
                return false;
            const bool wasByHand = byHand_;
            finish();
            return wasByHand;
        }
        default:
            return false;
        }
    }

private:
    void start()
    {
        // The window system's move is a left-button one (Qt names the first button to the window
        // manager, and some end the move only at its release): another button moves by hand.
        QWindow* handle = window_.isWindow() ? window_.windowHandle() : nullptr;
        if (button_ == Qt::LeftButton && handle && startSystemMove(*handle)) {
            finish();
            return;
        }
        byHand_ = true;
        window_.grabMouse();
    }

    // Moves the window's top-left corner to that point of the screen; a window drawn inside
    // another, to that point of its owner (which keeps it inside).
    void moveTo(QPoint onScreen)
    {
        const QWidget* owner = window_.parentWidget();
        window_.move(window_.isWindow() || !owner ? onScreen : owner->mapFromGlobal(onScreen));
    }

    void finish()
    {
        qApp->removeEventFilter(this);
        if (byHand_)
            window_.releaseMouse();
        byHand_ = false;
        deleteLater();
    }

    // The drag is the window's child: it goes with the window.
    QWidget& window_;
    QPoint pressedAt_;
    Qt::MouseButton button_;
    // Where the pointer holds the window, from its top-left corner.
    QPoint grab_;
    bool byHand_ = false;
};

} // namespace

void dragWindowOnMotion(QWidget& window, QPoint pressedAt, Qt::MouseButton button)
{
    // The window the press was on: one drawn inside another, or a window of its own.
    QWidget* dragged = &window;
    while (!dragged->isWindow() && !qobject_cast<Form*>(dragged))
        dragged = dragged->parentWidget();
    new PendingDrag(*dragged, pressedAt, button);
}

void setSystemMove(SystemMove move)
{
    systemMove() = std::move(move);
}

} // namespace ui

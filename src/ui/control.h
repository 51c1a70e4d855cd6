#pragma once
// The base of the windowless controls (Image, Label): no window of their own; their Surface keeps
// them in one ordered list, paints them back to front and hands them their mouse events.
//
// Geometry is in design pixels of the surface, kept as doubles and never rounded in the model
// (a Left of 442.5 reads back as 442.5); only painting and hit testing round, half to even. Every
// setter repaints only what it changed: the old and the new rectangle.
//
// Events: the handlers live in one ControlEvents object. A control array's elements share their
// element 0's object, as VB's arrays share one handler with an Index argument; a control outside an
// array passes Index -1.

#include "ui/colors.h"
#include "ui/handler.h"

#include <QCursor>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QPainter;

namespace ui {

class Surface;

// Run-time errors the controls raise (thrown as vb::Error).
enum ControlError : int {
    kInvalidPropertyValue = 380,
    kObjectAlreadyLoaded = 360,
    kCannotUnloadDesignControl = 362,
};

// Arguments of MouseDown, MouseUp and MouseMove. Button: 1 left, 2 right, 4 middle (MouseMove:
// the buttons held, combined). Shift: 1 shift, 2 ctrl, 4 alt. X and Y in the receiver's own
// coordinates (design pixels from its top left corner).
struct MouseEvent {
    int Button = 0;
    int Shift = 0;
    double X = 0;
    double Y = 0;
};

// Each handler is set once (ui/handler.h): a second subsystem wiring the same event is an error.
struct ControlEvents {
    Handler<void(int index)> Click;
    Handler<void(int index)> DblClick;
    Handler<void(int index, const MouseEvent&)> MouseDown;
    Handler<void(int index, const MouseEvent&)> MouseUp;
    Handler<void(int index, const MouseEvent&)> MouseMove;
};

class Control {
public:
    // Adds the control to the front of the surface's drawing order, visible and enabled.
    Control(Surface& surface, const QString& name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Null once the surface has gone before the control.
    Surface* surface() const { return surface_; }
    const QString& Name() const { return name_; }
    // The element's index in its control array, -1 outside an array.
    int Index() const { return index_; }
    // "Image" or "Label".
    virtual const char* kind() const = 0;

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double left);
    void setTop(double top);
    // A negative or non-finite size raises kInvalidPropertyValue.
    void setWidth(double width);
    void setHeight(double height);
    // VB's Move: the values not given keep what they are.
    void Move(double left, std::optional<double> top = std::nullopt,
              std::optional<double> width = std::nullopt,
              std::optional<double> height = std::nullopt);

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    // A disabled control is transparent to the mouse, as a hidden one.
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    QString Tag;
    const QString& ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text) { toolTip_ = text; }
    // VB pointer values (ui::pointer): Default shows the surface's pointer, Custom the MouseIcon.
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int mousePointer);
    const QCursor& MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const QCursor& icon);

    // 0 brings the control to the front of its surface's drawing order, 1 sends it to the back.
    void ZOrder(int position = 0);
    // Paints the control's area at once (VB's Refresh).
    void Refresh();

    ControlEvents& events() { return *events_; }

    // What the scene dump records: the picture id (0 without one) and the caption.
    virtual int PictureId() const { return 0; }
    virtual QString Caption() const { return {}; }

    // The rectangle that is painted and hit by the mouse: the model rounded half to even.
    QRect paintRect() const;
    // Draws the control into paintRect() (the painter is in surface coordinates).
    virtual void paint(QPainter& painter) const = 0;
    // Whether a point of paintRect() (in the control's own pixels) takes the mouse; shaped
    // controls leave their see-through pixels to what lies below.
    virtual bool hitTest(QPoint local) const { return true; }

    using MouseHandler = Handler<void(int, const MouseEvent&)> ControlEvents::*;
    using ClickHandler = Handler<void(int)> ControlEvents::*;
    // Hands a mouse event from the surface to the handler; controls with behaviour of their own
    // (a picture button changing its state) add it around the owner's handler.
    virtual void deliver(MouseHandler which, const MouseEvent& event);
    virtual void deliver(ClickHandler which);

protected:
    // Copies the common properties and the shared events of element 0 into a new array element.
    void copyCommonFrom(const Control& other);
    // Schedules a repaint of the control's area (when visible).
    void invalidate() const;
    // Changes the geometry, repainting the old and the new area.
    void setGeometry(double left, double top, double width, double height);
    // Called after the size changed (a label re-wraps, an image rescales).
    virtual void sizeChanged() {}
    // Called after Visible changed.
    virtual void visibilityChanged() {}

private:
    friend class Surface;
    Surface* surface_;
    // The place in the surface's drawing order: higher keys are drawn later (ui/surface.h).
    std::int64_t zKey_ = 0;
    QString name_;
    int index_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    QString toolTip_;
    int mousePointer_ = 0;
    QCursor mouseIcon_;
    std::shared_ptr<ControlEvents> events_;
};

} // namespace ui

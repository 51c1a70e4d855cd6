#include "ui/control.h"

#include "core/vb.h"
#include "ui/surface.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

void checkSize(double value)
{
    if (!std::isfinite(value) || value < 0)
        throw vb::Error(kInvalidPropertyValue, "invalid property value");
}

void checkPosition(double value)
{
    if (!std::isfinite(value))
        throw vb::Error(kInvalidPropertyValue, "invalid property value");
}

// Half to even, as VB rounds, held inside the range of a pixel coordinate.
int pixel(double value)
{
    constexpr double kLimit = 1 << 24;
    return static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

} // namespace

Control::Control(Surface& surface, const QString& name, int index)
    : surface_(&surface), name_(name), index_(index), events_(std::make_shared<ControlEvents>())
{
    surface.add(this);
}

Control::~Control()
{
    if (surface_) {
        invalidate();
        surface_->remove(this);
    }
}

void Control::deliver(MouseHandler which, const MouseEvent& event)
{
    // A copy: the handler may replace itself.
    const std::shared_ptr<ControlEvents> events = events_;
    const auto handler = (*events).*which;
    if (handler)
        handler(index_, event);
}

void Control::deliver(ClickHandler which)
{
    const std::shared_ptr<ControlEvents> events = events_;
    const auto handler = (*events).*which;
    if (handler)
        handler(index_);
}

void Control::setLeft(double left)
{
    checkPosition(left);
    setGeometry(left, top_, width_, height_);
}

void Control::setTop(double top)
{
    checkPosition(top);
    setGeometry(left_, top, width_, height_);
}

void Control::setWidth(double width)
{
    checkSize(width);
    setGeometry(left_, top_, width, height_);
}

void Control::setHeight(double height)
{
    checkSize(height);
    setGeometry(left_, top_, width_, height);
}

void Control::Move(double left, std::optional<double> top, std::optional<double> width,
                   std::optional<double> height)
{
    checkPosition(left);
    if (top)
        checkPosition(*top);
    if (width)
        checkSize(*width);
    if (height)
        checkSize(*height);
    setGeometry(left, top.value_or(top_), width.value_or(width_), height.value_or(height_));
}

void Control::setGeometry(double left, double top, double width, double height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    const bool resized = width != width_ || height != height_;
    invalidate();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    invalidate();
    if (resized)
        sizeChanged();
}

void Control::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    // Repaint while visible: before hiding, after showing.
    invalidate();
    visible_ = visible;
    invalidate();
    if (surface_)
        surface_->controlPointerChanged(this);
    visibilityChanged();
}

void Control::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // A disabled label greys its caption.
    invalidate();
    if (surface_)
        surface_->controlPointerChanged(this);
}

void Control::setMousePointer(int mousePointer)
{
    if (mousePointer == mousePointer_)
        return;
    mousePointer_ = mousePointer;
    if (surface_)
        surface_->controlPointerChanged(this);
}

void Control::setMouseIcon(const QCursor& icon)
{
    mouseIcon_ = icon;
    if (surface_)
        surface_->controlPointerChanged(this);
}

void Control::ZOrder(int position)
{
    if (!surface_)
        return;
    if (position == 0)
        surface_->moveToFront(this);
    else
        surface_->moveToBack(this);
}

void Control::Refresh()
{
    if (surface_ && visible_)
        surface_->repaint(paintRect());
}

QRect Control::paintRect() const
{
    return QRect(pixel(left_), pixel(top_), pixel(width_), pixel(height_));
}

void Control::copyCommonFrom(const Control& other)
{
    // The new element is hidden, so nothing needs repainting.
    visible_ = false;
    left_ = other.left_;
    top_ = other.top_;
    width_ = other.width_;
    height_ = other.height_;
    enabled_ = other.enabled_;
    Tag = other.Tag;
    toolTip_ = other.toolTip_;
    mousePointer_ = other.mousePointer_;
    mouseIcon_ = other.mouseIcon_;
    events_ = other.events_;
}

void Control::invalidate() const
{
    if (surface_ && visible_)
        surface_->update(paintRect());
}

} // namespace ui

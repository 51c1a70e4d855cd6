#include "ui/surface.h"

#include "ui/keys.h"
#include "ui/pointers.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>
#include <algorithm>

namespace ui {

Surface::Surface(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills every pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Surface::~Surface()
{
    // Controls that outlive their surface must not reach back into it.
    for (Control* control : controls_)
        control->surface_ = nullptr;
}

const std::vector<Control*>& Surface::controls() const
{
    if (!controlsSorted_) {
        std::sort(controls_.begin(), controls_.end(),
                  [](const Control* a, const Control* b) { return a->zKey_ < b->zKey_; });
        controlsSorted_ = true;
    }
    return controls_;
}

int Surface::zRank(const Control& control) const
{
    const std::vector<Control*>& order = controls();
    const auto it = std::find(order.begin(), order.end(), &control);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

Control* Surface::controlAt(QPointF point) const
{
    const std::vector<Control*>& order = controls();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* control = *it;
        if (!control->Visible() || !control->Enabled())
            continue;
        const QRect rect = control->paintRect();
        if (point.x() >= rect.left() && point.x() < rect.left() + rect.width() &&
            point.y() >= rect.top() && point.y() < rect.top() + rect.height() &&
            control->hitTest(QPoint(static_cast<int>(point.x()) - rect.left(),
                                    static_cast<int>(point.y()) - rect.top())))
            return control;
    }
    return nullptr;
}

void Surface::setBackColor(VbColor color)
{
    if (color == backColor_)
        return;
    backColor_ = color;
    update();
}

void Surface::setTransparentBack(bool transparent)
{
    transparentBack_ = transparent;
    backChanged();
}

void Surface::setBackAroundPictureOnly(bool aroundOnly)
{
    backAroundPictureOnly_ = aroundOnly;
    backChanged();
}

void Surface::setGroundOpacity(double opacity)
{
    groundOpacity_ = std::clamp(opacity, 0.0, 1.0);
    backChanged();
}

void Surface::backChanged()
{
    // Qt paints what lies under the surface first only where the surface may leave it showing.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !transparentBack_ && !backAroundPictureOnly_ && groundOpacity_ >= 1);
    update();
}

const Picture& Surface::picture() const
{
    if (makePicture_) {
        const auto make = std::move(makePicture_);
        makePicture_ = nullptr;
        picture_ = make();
    }
    return picture_;
}

void Surface::setPicture(const Picture& picture)
{
    // The old and the new picture's area; a picture still to be made may cover any of it.
    if (makePicture_) {
        makePicture_ = nullptr;
        update();
    } else {
        update(QRect(QPoint(), picture_.pixmap.size()));
    }
    picture_ = picture;
    update(QRect(QPoint(), picture_.pixmap.size()));
}

void Surface::setPictureWhenNeeded(std::function<Picture()> make)
{
    setPicture(Picture{});
    makePicture_ = std::move(make);
    update();
}

void Surface::clearPicture()
{
    setPicture(Picture{});
}

void Surface::setPicturePieces(const QPixmap& source, std::vector<PicturePiece> pieces)
{
    for (const PicturePiece& piece : pieces_)
        update(piece.target.toAlignedRect());
    piecesSource_ = pieces.empty() ? QPixmap() : source;
    pieces_ = std::move(pieces);
    for (const PicturePiece& piece : pieces_)
        update(piece.target.toAlignedRect());
}

void Surface::add(Control* control)
{
    if (controls_.empty())
        frontKey_ = backKey_ = 0;
    else
        ++frontKey_;
    control->zKey_ = frontKey_;
    controls_.push_back(control);
}

void Surface::remove(Control* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    // The keys at the front and back stay those of controls on the surface.
    if (!controls_.empty() && (control->zKey_ == frontKey_ || control->zKey_ == backKey_)) {
        const auto [back, front] = std::minmax_element(
            controls_.begin(), controls_.end(),
            [](const Control* a, const Control* b) { return a->zKey_ < b->zKey_; });
        backKey_ = (*back)->zKey_;
        frontKey_ = (*front)->zKey_;
    }
    if (grabbed_ == control) {
        grabbed_ = nullptr;
        grab_ = Grab::Lost;
    }
    if (lastPressed_ == control) {
        lastPressed_ = nullptr;
        lastPressGrab_ = Grab::None;
    }
}

void Surface::moveToFront(Control* control)
{
    if (control->surface_ != this || control->zKey_ == frontKey_)
        return;
    control->zKey_ = ++frontKey_;
    controlsSorted_ = false;
    control->invalidate();
}

void Surface::moveToBack(Control* control)
{
    if (control->surface_ != this || control->zKey_ == backKey_)
        return;
    control->zKey_ = --backKey_;
    controlsSorted_ = false;
    control->invalidate();
}

bool Surface::alive(const Control* control) const
{
    return std::find(controls_.begin(), controls_.end(), control) != controls_.end();
}

void Surface::Print(QPointF at, const QString& text, const FontSpec& font, VbColor color)
{
    printed_.push_back({at, text, font, color});
    update();
}

void Surface::Cls()
{
    if (printed_.empty())
        return;
    printed_.clear();
    update();
}

void Surface::paintGround(QPainter& painter, const QRect& dirty) const
{
    if (!transparentBack_) {
        QRegion back(dirty);
        if (backAroundPictureOnly_ && !picture().isNull())
            back -= QRect(QPoint(), picture_.pixmap.deviceIndependentSize().toSize());
        for (const QRect& rect : back)
            painter.fillRect(rect, toQColor(backColor_));
    }
    if (!picture().isNull()) {
        // A picture of other pixels than the screen's is scaled smoothly.
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              picture_.pixmap.devicePixelRatio() != devicePixelRatioF());
        painter.drawPixmap(0, 0, picture_.pixmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    for (const PicturePiece& piece : pieces_) {
        if (piece.target.toAlignedRect().intersects(dirty))
            painter.drawPixmap(piece.target, piecesSource_, piece.source);
    }
}

QRect Surface::ownGround(const QWidget& widget)
{
    if (const auto* surface = qobject_cast<const Surface*>(&widget))
        return surface->transparentBack_ || surface->backAroundPictureOnly_ ? QRect()
                                                                            : surface->geometry();
    // A list box's ground is its viewport's background.
    if (const auto* list = qobject_cast<const QAbstractScrollArea*>(&widget)) {
        const QWidget* viewport = list->viewport();
        if (viewport && !viewport->isHidden() && viewport->autoFillBackground())
            return viewport->geometry().translated(list->pos());
    }
    return {};
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (groundOpacity_ >= 1) {
        paintGround(painter, dirty);
    } else if (groundOpacity_ > 0) {
        // The ground is drawn whole first and then laid over what lies under the surface, so that
        // the back colour does not show through the picture over it. Under a windowed control that
        // draws a ground of its own over its whole area (a list box, a panel) there is none: that
        // ground lies over what lies under the surface, as this one does.
        QRegion region(dirty);
        for (const QObject* child : children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && !widget->isHidden())
                region -= ownGround(*widget);
        }
        // At the pixels of what the surface is drawn on, which is the screen or a picture of the
        // window (a window drawn at its own pixels and put on the screen at a scale under 1, where
        // Qt's painter never draws less than one pixel for one).
        const qreal ratio = std::max<qreal>(1, painter.device()->devicePixelRatioF());
        QImage ground((QSizeF(dirty.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        ground.setDevicePixelRatio(ratio);
        ground.fill(Qt::transparent);
        QPainter groundPainter(&ground);
        groundPainter.translate(-dirty.topLeft());
        paintGround(groundPainter, dirty);
        groundPainter.end();
        painter.save();
        painter.setClipRegion(region, Qt::IntersectClip);
        painter.setOpacity(groundOpacity_);
        painter.drawImage(dirty.topLeft(), ground);
        painter.restore();
    }
    for (const PrintedText& line : printed_) {
        painter.setFont(toQFont(line.font));
        painter.setPen(toQColor(line.color));
        const QFontMetricsF metrics(painter.font());
        painter.drawText(line.at + QPointF(0, metrics.ascent()), line.text);
    }
    for (const Control* control : controls()) {
        if (control->Visible() && control->paintRect().intersects(dirty))
            control->paint(painter);
    }
}

void Surface::raise(Control* target, MouseHandler which, QPointF point, int button,
                    Qt::KeyboardModifiers modifiers)
{
    const int shift = vbShift(modifiers);
    if (!target) {
        // A copy: the handler may replace itself.
        const auto handler = events_.*which;
        if (handler)
            handler(-1, MouseEvent{button, shift, point.x(), point.y()});
        return;
    }
    if (!alive(target))
        return;
    target->deliver(
        which, MouseEvent{button, shift, point.x() - target->Left(), point.y() - target->Top()});
}

void Surface::raise(Control* target, ClickHandler which)
{
    if (!target) {
        const auto handler = events_.*which;
        if (handler)
            handler(-1);
        return;
    }
    if (!alive(target))
        return;
    target->deliver(which);
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    press(event, false);
}

void Surface::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event, true);
}

void Surface::press(QMouseEvent* event, bool doubleClick)
{
    const int button = vbButtons(event->button());
    if (button == 0)
        return;
    const QPointF point = event->position();
    // A release that never arrived (a pop-up took the mouse) must not keep the old capture.
    if (grab_ != Grab::None && event->buttons() == event->button())
        grab_ = Grab::None;
    if (grab_ == Grab::None) {
        Control* hit = controlAt(point);
        const Grab grab = hit ? Grab::Control : Grab::Surface;
        // A double click counts only on the receiver of the press before it.
        if (doubleClick && (grab != lastPressGrab_ || hit != lastPressed_))
            doubleClick = false;
        grab_ = grab;
        grabbed_ = hit;
        lastPressGrab_ = grab;
        lastPressed_ = hit;
    } else {
        // Another button while one is held goes to the receiver of the first.
        doubleClick = false;
    }
    if (grab_ == Grab::Lost)
        return;
    if (doubleClick && button == 1) {
        suppressClick_ = true;
        raise(grabbed_, &ControlEvents::DblClick);
    } else {
        raise(grabbed_, &ControlEvents::MouseDown, point, button, event->modifiers());
    }
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = vbButtons(event->button());
    if (button == 0 || grab_ == Grab::None)
        return;
    const QPointF point = event->position();
    const Grab grab = grab_;
    Control* target = grabbed_;
    if (vbButtons(event->buttons()) == 0) {
        grab_ = Grab::None;
        grabbed_ = nullptr;
    }
    const bool clickSuppressed = suppressClick_ && button == 1;
    if (button == 1)
        suppressClick_ = false;
    if (grab != Grab::Lost) {
        raise(target, &ControlEvents::MouseUp, point, button, event->modifiers());
        const bool over = target ? alive(target) && controlAt(point) == target
                                 : rect().contains(point.toPoint()) && controlAt(point) == nullptr;
        if (button != 4 && !clickSuppressed && over)
            raise(target, &ControlEvents::Click);
    }
    if (grab_ == Grab::None)
        updateCursor(point);
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    pointer_ = point;
    pointerInside_ = rect().contains(point.toPoint());
    const int buttons = vbButtons(event->buttons());
    if (grab_ != Grab::None && buttons == 0) {
        // The release went elsewhere: the capture ends here.
        grab_ = Grab::None;
        grabbed_ = nullptr;
    }
    if (grab_ != Grab::None) {
        if (grab_ != Grab::Lost)
            raise(grabbed_, &ControlEvents::MouseMove, point, buttons, event->modifiers());
        return;
    }
    raise(controlAt(point), &ControlEvents::MouseMove, point, buttons, event->modifiers());
    updateCursor(point);
}

void Surface::leaveEvent(QEvent* event)
{
    pointerInside_ = false;
    QWidget::leaveEvent(event);
}

void Surface::updateCursor(QPointF point)
{
    const Control* control = controlAt(point);
    const int pointer = control ? control->MousePointer() : pointer::Default;
    if (pointer == pointer::Default)
        unsetCursor();
    else if (pointer == pointer::Custom)
        setCursor(control->MouseIcon());
    else if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != cursorShape(pointer))
        setCursor(cursorShape(pointer));
}

void Surface::controlPointerChanged(const Control* control)
{
    if (pointerInside_ && grab_ == Grab::None && control->paintRect().contains(pointer_.toPoint()))
        updateCursor(pointer_);
}

namespace {

// Hands a key to the surface's handler (a copy: the handler may replace itself); false when there
// is no handler or the key has no VB code.
bool deliverKey(Handler<void(int, int)> handler, const QKeyEvent& event)
{
    const int code = vbKeyCode(event);
    if (!code || !handler)
        return false;
    handler(code, vbShift(event.modifiers()));
    return true;
}

} // namespace

void Surface::keyPressEvent(QKeyEvent* event)
{
    if (!deliverKey(KeyDown, *event))
        QWidget::keyPressEvent(event);
}

void Surface::keyReleaseEvent(QKeyEvent* event)
{
    if (!deliverKey(KeyUp, *event))
        QWidget::keyReleaseEvent(event);
}

bool Surface::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Control* control = controlAt(help->pos());
        const QString text = control ? control->ToolTipText() : toolTip();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this,
                               control ? control->paintRect() : rect());
        return true;
    }
    return QWidget::event(event);
}

} // namespace ui

#pragma once
// A Surface is the widget that holds windowless controls (VB's picture box or form as their
// container, such as the table surface Pic1). It keeps its controls in one ordered list, back to
// front, paints them in that order over its own back colour and picture, and routes each mouse
// event to the topmost visible, enabled control under the pointer:
//
// - Hidden and disabled controls are transparent to the mouse: the event goes to the next control
//   below, or to the surface's own events when no control is under the pointer (as VB's container
//   gets the clicks on its blank area and on disabled controls).
// - MouseDown captures the receiver: it gets MouseMove and MouseUp until every button is released,
//   wherever the pointer goes. Click (left or right button) follows the MouseUp when the pointer is
//   still over the receiver. A left double click gives DblClick in place of the second MouseDown,
//   and no second Click (VB's order: MouseDown, MouseUp, Click, DblClick, MouseUp).
// - Without a button held, MouseMove goes to the control under the pointer, whose MousePointer and
//   ToolTipText the surface shows.
//
// Windowed controls (list boxes, text boxes, panels) are ordinary child widgets and lie above the
// windowless ones.

#include "ui/colors.h"
#include "ui/control.h"
#include "ui/fonts.h"
#include "ui/picture.h"

#include <QWidget>
#include <functional>
#include <vector>

class Clock;

namespace ui {

class Surface : public QWidget {
    Q_OBJECT

public:
    // The name is the surface's control name ("Pic1"), kept as its objectName.
    explicit Surface(const QString& name, QWidget* parent = nullptr);
    // A surface inside another widget, named afterwards (a picture-box panel).
    explicit Surface(QWidget* parent) : Surface(QString(), parent) {}
    ~Surface() override;

    // Where Image::setPicture(id) finds pictures; not owned; may be null.
    PictureSource* pictureSource() const { return pictures_; }
    void setPictureSource(PictureSource* pictures) { pictures_ = pictures; }
    // The clock that the custom controls' own timers run on; not owned; null: their timers never
    // start (as a control whose host has no window).
    Clock* clock() const { return clock_; }
    void setClock(Clock* clock) { clock_ = clock; }

    // The controls in drawing order: the first is at the back, the last at the front.
    const std::vector<Control*>& controls() const;
    // The position in the drawing order, 0 at the back; -1 for a control of another surface.
    int zRank(const Control& control) const;
    // The topmost visible, enabled control whose painted rectangle holds the point, or null.
    Control* controlAt(QPointF point) const;

    // The surface's own events, for the mouse on its blank area (Index -1, X/Y in surface pixels).
    ControlEvents& events() { return events_; }
    // Keys while the surface has the focus: VB key code and shift state (ui/keys.h). Each is set
    // once (ui/handler.h).
    Handler<void(int keyCode, int shift)> KeyDown;
    Handler<void(int keyCode, int shift)> KeyUp;

    // The surface's own look: a back colour, and a picture drawn at its natural size at (0, 0).
    VbColor BackColor() const { return backColor_; }
    void setBackColor(VbColor color);
    // Without a back colour, what lies under the surface shows where its picture and controls
    // leave it (a speech bubble's shape over the table).
    void setTransparentBack(bool transparent);
    // The back colour only around the picture: through the picture's own transparent pixels (a
    // panel's rounded corners) shows what lies under the surface, not the back colour.
    void setBackAroundPictureOnly(bool aroundOnly);
    // How opaque the surface's ground (its back colour, picture and picture pieces) is drawn over
    // what lies under it, 0 to 1; its printed text and controls are drawn opaque over that (a
    // translucent pop-up whose text stays readable over the table). Under its list boxes and
    // panels, which draw a ground of their own, it draws none.
    void setGroundOpacity(double opacity);
    double groundOpacity() const { return groundOpacity_; }
    const Picture& picture() const;
    void setPicture(const Picture& picture);
    // A picture made the first time it is needed, drawn or asked for: a panel that waits hidden
    // need not hold its art decoded. A later setPicture or clearPicture replaces it unmade.
    void setPictureWhenNeeded(std::function<Picture()> make);
    void clearPicture();
    // A picture drawn in pieces over the surface's picture: each piece is the source rectangle
    // stretched over the target rectangle (surface pixels), drawn when its place shows, so that
    // a frame round a covered middle needs no picture of the whole surface. Replaces the pieces
    // before; none clears them.
    struct PicturePiece {
        QRectF source;
        QRectF target;
    };
    void setPicturePieces(const QPixmap& source, std::vector<PicturePiece> pieces);

    // Persistent drawing: text printed on the surface over its picture and under its controls,
    // kept until Cls, so that it survives repaints. The scene dump lists the printed texts as the
    // surface's items, in the order they were printed.
    struct PrintedText {
        QPointF at; // top left of the text, in surface pixels
        QString text;
        FontSpec font;
        VbColor color = 0;
    };
    void Print(QPointF at, const QString& text, const FontSpec& font, VbColor color);
    void Cls();
    const std::vector<PrintedText>& printed() const { return printed_; }

    // Free text for the program's own use, as every control has.
    QString Tag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class Control;
    // Who receives the events of a press until its buttons are released.
    enum class Grab { None, Surface, Control, Lost };

    void backChanged();
    // Draws the ground (back colour, picture, pieces) where it meets the dirty area.
    void paintGround(QPainter& painter, const QRect& dirty) const;
    // Where a windowed control on the surface draws a ground of its own (in surface pixels).
    static QRect ownGround(const QWidget& widget);
    void add(Control* control);
    void remove(Control* control);
    void moveToFront(Control* control);
    void moveToBack(Control* control);
    void updateCursor(QPointF point);
    void controlPointerChanged(const Control* control);
    void press(QMouseEvent* event, bool doubleClick);
    bool alive(const Control* control) const;
    using MouseHandler = Control::MouseHandler;
    using ClickHandler = Control::ClickHandler;
    // Raises a mouse event on the control, or on the surface itself when target is null.
    void raise(Control* target, MouseHandler which, QPointF point, int button,
               Qt::KeyboardModifiers modifiers);
    void raise(Control* target, ClickHandler which);

    PictureSource* pictures_ = nullptr;
    Clock* clock_ = nullptr;
    // The controls, sorted by their keys whenever they are looked at: moving a control to the front
    // or back only gives it a key above or below all others, so that restacking a whole wall of
    // tiles costs no search and no shift per tile.
    mutable std::vector<Control*> controls_;
    mutable bool controlsSorted_ = true;
    std::int64_t frontKey_ = 0; // the highest key of a control on the surface
    std::int64_t backKey_ = 0;  // the lowest
    ControlEvents events_;
    VbColor backColor_ = kButtonFace;
    bool transparentBack_ = false;
    bool backAroundPictureOnly_ = false;
    double groundOpacity_ = 1.0;
    mutable Picture picture_;
    mutable std::function<Picture()> makePicture_; // the picture still to be made
    QPixmap piecesSource_;
    std::vector<PicturePiece> pieces_;
    std::vector<PrintedText> printed_;

    // Where the pointer was last seen over the surface, for cursor updates between moves.
    QPointF pointer_;
    bool pointerInside_ = false;

    Grab grab_ = Grab::None;
    Control* grabbed_ = nullptr;
    // The receiver of the last press and whether a double click replaced this press's MouseDown.
    Control* lastPressed_ = nullptr;
    Grab lastPressGrab_ = Grab::None;
    bool suppressClick_ = false;
};

} // namespace ui

#pragma once
// inode_pic: a button drawn from pictures, one per state (0 normal, 1 mouse over, 2 selected, and
// one while disabled), stretched over the control and shaped by the picture on show (white pixels
// are see-through), with an optional centred caption. The owner forwards the mouse leaving the
// button by calling MouseOut; the button raises the mouse events, then changes its own state.
//
// A button made with its window holds the caption "1" in white at 10 points but prints nothing
// until init (or iFontName) gives it a caption font.

#include "ui/colors.h"
#include "ui/control.h"
#include "ui/picture.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <functional>
#include <optional>

namespace media {

class inode_pic final : public ui::Control {
public:
    inode_pic(ui::Surface& surface, const QString& name, int index = -1);
    const char* kind() const override { return "inode_pic"; }

    void setAlignment(int alignment) { alignment_ = alignment; }
    int iState() const { return state_; }
    void setIState(int state);
    void setEnabled(bool enabled);
    const QString& iCaption() const { return caption_; }
    void setICaption(const QString& caption);
    const QString& iFont() const { return fontName_; }
    void setIFontName(const QString& name) { fontName_ = name; }
    int iFontSize() const { return fontSize_; }
    void setIFontSize(int size) { fontSize_ = size; }
    ui::VbColor iColor() const { return color_; }
    void setIColor(ui::VbColor color) { color_ = color; }
    // The caption is centred in the part of the button right of this many pixels (where the
    // picture has an emblem at its left; 0 by default). A caption wider than that part is drawn
    // in the largest smaller size that fits it.
    void setCaptionLeft(int pixels) { captionLeft_ = std::max(pixels, 0); }
    // Where the caption was last drawn, in the control's pixels (empty when none was).
    const QRect& captionRect() const { return captionRect_; }

    const ui::Picture& MouseOriPic() const { return oriPic_; }
    const ui::Picture& MouseInPic() const { return inPic_; }
    const ui::Picture& iSelectPic() const { return selectPic_; }
    const ui::Picture& iNotPic() const { return notPic_; }
    const QCursor& MouseIconPic() const { return MouseIcon(); }
    // The value setter: the picture is drawn at once, stretched over the control.
    void setMouseOriPic(const ui::Picture& picture);
    // The reference setter: the control first takes the picture's size.
    void setMouseOriPicRef(const ui::Picture& picture);
    void setMouseInPic(const ui::Picture& picture) { inPic_ = picture; }
    void setISelectPic(const ui::Picture& picture) { selectPic_ = picture; }
    void setINotPic(const ui::Picture& picture) { notPic_ = picture; }
    void setMouseIconPic(const ui::Picture& picture);

    // Back to a blank button: enabled, state 0, no pictures (but iNotPic), empty caption,
    // "宋体" 10 black.
    void init();
    void MouseIn();
    void MouseOut();
    // Selects the button (when it has a selected picture) and raises ItemSelected in any case.
    void SelectItem();
    // Draws the button afresh (a drawing made from the same size, pictures and caption stays).
    void Refresh();

    std::function<void()> ItemSelected;

    QString Caption() const override { return caption_; }
    int PictureId() const override;
    // The button as last drawn.
    const QImage& drawing() const { return drawing_; }
    void paint(QPainter& painter) const override;
    bool hitTest(QPoint local) const override;
    void deliver(MouseHandler which, const ui::MouseEvent& event) override;
    void deliver(ClickHandler which) override;

protected:
    void sizeChanged() override { Refresh(); }

private:
    // What a drawing was made from.
    struct DrawnFrom {
        QSize size;
        qint64 picture = 0;
        qint64 mask = 0;
        QString caption;
        QString fontName;
        int fontSize = 0;
        ui::VbColor color = 0;
        int captionLeft = 0;
        bool operator==(const DrawnFrom&) const = default;
    };

    const ui::Picture* shownPicture() const;
    // Draws the shown picture and the caption into drawing_, shaped by the mask picture.
    void draw(const ui::Picture* shown);

    int state_ = 0;
    QString caption_ = QStringLiteral("1");
    QString fontName_;
    int fontSize_ = 10;
    ui::VbColor color_ = ui::RGB(255, 255, 255);
    int alignment_ = 0;
    int captionLeft_ = 0;
    QRect captionRect_;
    ui::Picture oriPic_, inPic_, selectPic_, notPic_, iconPic_;
    // The mask picture: the picture last shown; its white pixels are see-through.
    ui::Picture maskPic_;
    QImage drawing_;
    // Set when drawing_ is Refresh's drawing of these.
    std::optional<DrawnFrom> drawnFrom_;
};

} // namespace media

#pragma once
// VB's Image control: a windowless picture. With Stretch on, the picture is scaled to the
// control's size; with Stretch off, it is drawn at its natural size and the control takes the
// picture's size whenever it gets a picture (or Stretch is switched off), as VB does. An image
// without a picture draws nothing but still takes the mouse (click areas over a background).

#include "ui/control.h"
#include "ui/picture.h"

namespace ui {

class Image final : public Control {
public:
    Image(Surface& surface, const QString& name, int index = -1);
    const char* kind() const override { return "Image"; }

    const Picture& picture() const { return picture_; }
    int PictureId() const override { return picture_.id; }
    // The picture of that resource id from the surface's PictureSource. Returns false and keeps the
    // old picture when there is no source or the source has no such picture.
    bool setPicture(int id);
    // Pixels decoded elsewhere or taken from another control (img.setPicture(other.picture())).
    void setPicture(const Picture& picture);
    // No picture (VB's LoadPicture("")).
    void clearPicture();

    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

    // For a new element of a control array: element 0's properties.
    void copyFrom(const Image& other);

    void paint(QPainter& painter) const override;

private:
    void takePictureSize();

    Picture picture_;
    bool stretch_ = false;
    // The picture scaled to the painted size, made when first painted at that size.
    mutable QPixmap scaled_;
};

} // namespace ui

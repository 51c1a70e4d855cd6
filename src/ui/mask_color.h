#pragma once
// VB's mask colour: pixels of exactly that colour are see-through (and leave the mouse to what
// lies below).

#include <QImage>
#include <QRgb>

namespace ui {

// An ARGB copy of the image in which every pixel of the colour is fully transparent.
QImage withMaskColor(const QImage& image, QRgb color);
// Whether the pixel at the point is opaque; false outside the image.
bool opaqueAt(const QImage& shaped, QPoint point);

} // namespace ui

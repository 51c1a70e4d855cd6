#include "ui/image.h"

#include "ui/surface.h"

#include <QPainter>

namespace ui {

Image::Image(Surface& surface, const QString& name, int index) : Control(surface, name, index) {}

bool Image::setPicture(int id)
{
    PictureSource* source = surface() ? surface()->pictureSource() : nullptr;
    if (!source)
        return false;
    QPixmap pixmap = source->picture(id);
    if (pixmap.isNull())
        return false;
    setPicture(Picture{id, std::move(pixmap)});
    return true;
}

void Image::setPicture(const Picture& picture)
{
    // The same picture again (a timer reloading what shows) keeps its pixels and its scaled copy,
    // and repaints nothing.
    const bool same =
        picture.id == picture_.id && picture.pixmap.cacheKey() == picture_.pixmap.cacheKey();
    if (!same) {
        picture_ = picture;
        scaled_ = QPixmap();
        invalidate();
    }
    if (!stretch_)
        takePictureSize();
}

void Image::clearPicture()
{
    setPicture(Picture{});
}

void Image::setStretch(bool stretch)
{
    if (stretch == stretch_)
        return;
    stretch_ = stretch;
    scaled_ = QPixmap();
    invalidate();
    if (!stretch_)
        takePictureSize();
}

void Image::takePictureSize()
{
    if (!picture_.isNull())
        setGeometry(Left(), Top(), picture_.pixmap.width(), picture_.pixmap.height());
}

void Image::copyFrom(const Image& other)
{
    copyCommonFrom(other);
    picture_ = other.picture_;
    stretch_ = other.stretch_;
    scaled_ = other.scaled_;
}

void Image::paint(QPainter& painter) const
{
    if (picture_.isNull())
        return;
    const QRect rect = paintRect();
    if (!stretch_) {
        painter.drawPixmap(rect.topLeft(), picture_.pixmap, QRect(QPoint(), rect.size()));
        return;
    }
    if (rect.isEmpty())
        return;
    if (scaled_.size() != rect.size())
        scaled_ = picture_.pixmap.size() == rect.size()
                      ? picture_.pixmap
                      : picture_.pixmap.scaled(rect.size(), Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
    painter.drawPixmap(rect.topLeft(), scaled_);
}

} // namespace ui

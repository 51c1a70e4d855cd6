#include "ui/image.h"

#include "ui/surface.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// The picture scaled to the size, one copy for every stretched image that shows the same picture
// at the same size (the tiles of a table show a few faces many times over). A copy that no image
// holds any more is dropped when the next one is made.
QPixmap sharedScaled(const QPixmap& picture, QSize size)
{
    struct Copy {
        qint64 picture;
        QSize size;
        QPixmap scaled;
    };
    static std::vector<Copy> copies;
    const qint64 key = picture.cacheKey();
    for (const Copy& copy : copies) {
        if (copy.picture == key && copy.size == size)
            return copy.scaled;
    }
    std::erase_if(copies, [](const Copy& copy) { return copy.scaled.isDetached(); });
    QPixmap scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    copies.push_back({key, size, scaled});
    return scaled;
}

} // namespace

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
                      : sharedScaled(picture_.pixmap, rect.size());
    painter.drawPixmap(rect.topLeft(), scaled_);
}

} // namespace ui

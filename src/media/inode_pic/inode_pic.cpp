#include "media/inode_pic/inode_pic.h"

#include "ui/fonts.h"
#include "ui/mask_color.h"
#include "ui/pointers.h"

#include <QFontMetrics>
#include <QPainter>

namespace media {

inode_pic::inode_pic(ui::Surface& surface, const QString& name, int index)
    : Control(surface, name, index)
{
}

void inode_pic::setIState(int state)
{
    state_ = state;
    Refresh();
}

void inode_pic::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    Refresh();
}

void inode_pic::setICaption(const QString& caption)
{
    caption_ = caption;
    Refresh();
}

void inode_pic::setMouseOriPic(const ui::Picture& picture)
{
    oriPic_ = picture;
    if (picture.isNull())
        return;
    // Drawn over the control at once, whatever the state.
    maskPic_ = picture;
    const QRect rect = paintRect();
    QImage image(std::max(rect.width(), 1), std::max(rect.height(), 1), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).drawPixmap(QRect(QPoint(), rect.size()), picture.pixmap);
    drawing_ = ui::withMaskColor(image, qRgb(255, 255, 255));
    drawnFrom_.reset();
    invalidate();
}

void inode_pic::setMouseOriPicRef(const ui::Picture& picture)
{
    if (!picture.isNull())
        setGeometry(Left(), Top(), picture.pixmap.width(), picture.pixmap.height());
    setMouseOriPic(picture);
}

void inode_pic::setMouseIconPic(const ui::Picture& picture)
{
    iconPic_ = picture;
}

void inode_pic::init()
{
    Control::setEnabled(true);
    state_ = 0;
    drawing_ = QImage();
    drawnFrom_.reset();
    maskPic_ = {};
    caption_.clear();
    fontName_ = QStringLiteral("宋体");
    fontSize_ = 10;
    color_ = 0;
    oriPic_ = inPic_ = selectPic_ = iconPic_ = {};
    invalidate();
}

void inode_pic::MouseIn()
{
    if (Enabled() && state_ == 0 && !inPic_.isNull()) {
        state_ = 1;
        Refresh();
    }
}

void inode_pic::MouseOut()
{
    if (Enabled() && state_ == 1 && !oriPic_.isNull()) {
        state_ = 0;
        Refresh();
    }
}

void inode_pic::SelectItem()
{
    if (!Enabled())
        return;
    if (state_ != 2 && !selectPic_.isNull()) {
        state_ = 2;
        Refresh();
    }
    if (ItemSelected)
        ItemSelected();
}

const ui::Picture* inode_pic::shownPicture() const
{
    const ui::Picture* chosen = nullptr;
    if (!Enabled())
        chosen = &notPic_;
    else if (state_ == 0)
        chosen = &oriPic_;
    else if (state_ == 1)
        chosen = &inPic_;
    else if (state_ == 2)
        chosen = &selectPic_;
    return chosen && !chosen->isNull() ? chosen : nullptr;
}

int inode_pic::PictureId() const
{
    const ui::Picture* shown = shownPicture();
    return shown ? shown->id : 0;
}

void inode_pic::Refresh()
{
    const QRect rect = paintRect();
    const ui::Picture* shown = shownPicture();
    if (shown)
        maskPic_ = *shown;
    // Buttons are refreshed on every enable and leave although what they show seldom changes.
    const DrawnFrom from{rect.size(),
                         shown ? shown->pixmap.cacheKey() : 0,
                         maskPic_.isNull() ? 0 : maskPic_.pixmap.cacheKey(),
                         caption_,
                         fontName_,
                         fontSize_,
                         color_,
                         captionLeft_};
    if (drawnFrom_ != from) {
        draw(shown);
        drawnFrom_ = from;
    }
    if (!iconPic_.isNull()) {
        setMouseIcon(QCursor(iconPic_.pixmap));
        setMousePointer(ui::pointer::Custom);
    }
    invalidate();
}

void inode_pic::draw(const ui::Picture* shown)
{
    const QRect rect = paintRect();
    const QSize size(std::max(rect.width(), 1), std::max(rect.height(), 1));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (shown)
        p.drawPixmap(QRect(QPoint(), rect.size()), shown->pixmap);
    captionRect_ = QRect();
    if (!fontName_.isEmpty() && !caption_.isEmpty() && fontSize_ > 0) {
        // Centred in the room right of captionLeft_, smaller where the caption is wider.
        const int room = std::max(rect.width() - captionLeft_, 1);
        const ui::FontSpec spec{fontName_, double(fontSize_)};
        const QFont font = ui::toQFont({fontName_, ui::fittingFontSize(spec, caption_, room)});
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(caption_);
        captionRect_ = QRect(captionLeft_ + (room - width) / 2,
                             (rect.height() - metrics.height()) / 2, width, metrics.height());
        p.setFont(font);
        p.setPen(ui::toQColor(color_));
        p.drawText(captionRect_.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignTop, caption_);
    }
    p.end();
    // The shape is the mask picture's: its white pixels are see-through, whatever is drawn there.
    if (!maskPic_.isNull()) {
        QImage mask(size, QImage::Format_ARGB32);
        mask.fill(Qt::white);
        QPainter(&mask).drawPixmap(QRect(QPoint(), rect.size()), maskPic_.pixmap);
        const QImage shaped = ui::withMaskColor(mask, qRgb(255, 255, 255));
        for (int y = 0; y < size.height(); ++y) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            const auto* in = reinterpret_cast<const QRgb*>(shaped.constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                if (qAlpha(in[x]) == 0)
                    out[x] = 0;
        }
    }
    drawing_ = image;
}

void inode_pic::paint(QPainter& painter) const
{
    if (!drawing_.isNull())
        painter.drawImage(paintRect().topLeft(), drawing_);
}

bool inode_pic::hitTest(QPoint local) const
{
    if (maskPic_.isNull())
        return true;
    return ui::opaqueAt(drawing_, local);
}

void inode_pic::deliver(MouseHandler which, const ui::MouseEvent& event)
{
    if (!Enabled())
        return;
    Control::deliver(which, event);
    if (which == &ui::ControlEvents::MouseMove)
        MouseIn();
    else if (which == &ui::ControlEvents::MouseDown)
        SelectItem();
}

void inode_pic::deliver(ClickHandler which)
{
    if (Enabled() && which == &ui::ControlEvents::DblClick)
        Control::deliver(which);
}

} // namespace media

#include "media/ipic/ipic.h"

#include "core/vb.h"
#include "ui/mask_color.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace media {

iPic::iPic(ui::Surface& surface, const QString& name, int index) : Control(surface, name, index) {}

int iPic::FontSize() const
{
    return static_cast<int>(vb::RoundHalfEven(font_.size));
}

void iPic::setFontSize(int points)
{
    font_.size = std::clamp(points, 8, 12);
    Refresh();
}

void iPic::setText(const QString& text)
{
    text_ = text;
    Refresh();
}

void iPic::setBackPic(const ui::Picture& picture)
{
    backPic_ = picture;
    if (picture.isNull())
        return;
    setGeometry(Left(), Top(), picture.pixmap.width(), picture.pixmap.height());
    Refresh();
}

void iPic::Refresh()
{
    drawing_ = QImage();
    if (!backPic_.isNull()) {
        const QRect rect = paintRect();
        QImage image(std::max(rect.width(), 1), std::max(rect.height(), 1), QImage::Format_RGB32);
        image.fill(Qt::red); // see-through until the picture covers it
        QPainter p(&image);
        p.drawPixmap(QRect(QPoint(), rect.size()), backPic_.pixmap);
        if (!text_.isEmpty()) {
            ui::FontSpec bold = font_;
            bold.bold = true;
            const QFont font = ui::toQFont(bold);
            const QFontMetrics metrics(font);
            const int w = metrics.horizontalAdvance(text_);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(
                QRect(rect.width() - w, rect.height() - metrics.height(), w + 1, metrics.height()),
                Qt::AlignLeft | Qt::AlignTop, text_);
        }
        p.end();
        // The finished drawing is the shape: with a caption, its pixels belong to it too.
        drawing_ = ui::withMaskColor(image, qRgb(255, 0, 0));
    }
    invalidate();
}

void iPic::paint(QPainter& painter) const
{
    if (!drawing_.isNull())
        painter.drawImage(paintRect().topLeft(), drawing_);
}

bool iPic::hitTest(QPoint local) const
{
    return ui::opaqueAt(drawing_, local);
}

void iPic::deliver(MouseHandler which, const ui::MouseEvent& event)
{
    if (Enabled() && which == &ui::ControlEvents::MouseMove)
        Control::deliver(which, event);
}

} // namespace media

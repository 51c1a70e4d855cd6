#include "ui/mask_color.h"

namespace ui {

QImage withMaskColor(const QImage& image, QRgb color)
{
    QImage shaped = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = color | 0xFF000000u;
    for (int row = 0; row < shaped.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(shaped.scanLine(row));
        for (int col = 0; col < shaped.width(); ++col)
            if (line[col] == key)
                line[col] = 0;
    }
    return shaped;
}

bool opaqueAt(const QImage& shaped, QPoint point)
{
    return shaped.valid(point) && qAlpha(shaped.pixel(point)) != 0;
}

} // namespace ui

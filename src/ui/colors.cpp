#include "ui/colors.h"

#include <QWidget>

#include <algorithm>
#include <array>

namespace ui {

namespace {

// The classic desktop's system colours by index (COLOR_SCROLLBAR .. COLOR_MENUBAR), as 0xRRGGBB.
constexpr std::array<QRgb, 31> kSystemColors = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

} // namespace

QColor toQColor(VbColor color)
{
    if (color & 0x80000000u) {
        const VbColor index = color & 0xFFFFFFu;
        return QColor(index < kSystemColors.size() ? kSystemColors[index] : 0x000000);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void setPaletteColor(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                     const QColor& color)
{
    const QPalette& old = widget.palette();
    // Already so in every group: no copy of the palette is made.
    const QBrush brush(color);
    const auto set = [&](QPalette::ColorRole role) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (!old.isBrushSet(group, role) || old.brush(group, role) != brush)
                return false;
        }
        return true;
    };
    if (std::all_of(roles.begin(), roles.end(), set))
        return;
    QPalette palette = old;
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, color);
    // Setting a palette makes the widget and its children resolve theirs again.
    if (palette != old || palette.resolveMask() != old.resolveMask())
        widget.setPalette(palette);
}

} // namespace ui

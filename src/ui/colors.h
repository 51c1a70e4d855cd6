#pragma once
// Colours as the table code keeps them: VB longs, 0x00BBGGRR, or a system colour
// (0x80000000 | index) such as 0x8000000F for the button face.

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <initializer_list>

class QWidget;

namespace ui {

using VbColor = std::uint32_t;

constexpr VbColor kButtonFace = 0x8000000F;
constexpr VbColor kButtonText = 0x80000012;
constexpr VbColor kGrayText = 0x80000011;

// The colour to draw. System colours take the classic desktop values, so that drawing never
// depends on the desktop theme.
QColor toQColor(VbColor color);
constexpr VbColor RGB(int r, int g, int b)
{
    return static_cast<VbColor>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}

// Gives the roles of the widget's palette the colour; a palette that would not change is not set
// again (setting one makes the widget and its children resolve theirs anew).
void setPaletteColor(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                     const QColor& color);

} // namespace ui

#pragma once
// Translucent windows over the table: the window's ground (each surface's back colour and
// picture, each list box's background) is drawn at an alpha over what lies under the window,
// while its text, buttons and pictures are drawn opaque, so that the text stays readable over the
// table's own text. Unlike Form::setOpacity, which fades a whole window.

class QWidget;

namespace ui {

// The alpha, of 255, of the ground of the table's pop-up windows (the score sheet, the hand
// history, the player card, the chat history, the quick phrases, the emoticons, the exit dialog).
inline constexpr int kPopupAlpha = 200;

// Draws the ground of the window and of everything in it at that alpha (0 to 255). Called once
// the window's surfaces and list boxes are made and coloured.
void setGroundAlpha(QWidget& window, int alpha);

} // namespace ui

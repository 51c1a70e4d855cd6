#pragma once
// The picture state of the image buttons of the match panels and the bag, kept in their Tag: "0"
// normal, "1" hover. A picture is loaded only when the state changes.

#include "ui/image.h"

namespace match {

// The hover picture, once per entry of the pointer.
inline void showHover(ui::Image& button, int picture)
{
    if (button.Tag == QLatin1String("1"))
        return;
    button.Tag = QStringLiteral("1");
    button.setPicture(picture);
}

// The normal picture again, unless the button shows it already.
inline void showNormal(ui::Image& button, int picture)
{
    if (button.Tag == QLatin1String("0"))
        return;
    button.Tag = QStringLiteral("0");
    button.setPicture(picture);
}

} // namespace match

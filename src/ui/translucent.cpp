#include "ui/translucent.h"

#include "ui/surface.h"

#include <QAbstractScrollArea>
#include <QPalette>

#include <algorithm>

namespace ui {

namespace {

// A list box's background at that alpha: its viewport's, which takes it from the list. The list
// itself draws none under it, which would show through it.
void setListGroundAlpha(QAbstractScrollArea& list, int alpha)
{
    QPalette palette = list.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QColor colour = palette.color(group, QPalette::Base);
        colour.setAlpha(alpha);
        palette.setColor(group, QPalette::Base, colour);
    }
    list.setPalette(palette);
    list.setAutoFillBackground(false);
}

} // namespace

void setGroundAlpha(QWidget& window, int alpha)
{
    alpha = std::clamp(alpha, 0, 255);
    QList<Surface*> surfaces = window.findChildren<Surface*>();
    if (auto* surface = qobject_cast<Surface*>(&window))
        surfaces << surface;
    for (Surface* surface : surfaces)
        surface->setGroundOpacity(alpha / 255.0);
    for (QAbstractScrollArea* list : window.findChildren<QAbstractScrollArea*>())
        setListGroundAlpha(*list, alpha);
}

} // namespace ui

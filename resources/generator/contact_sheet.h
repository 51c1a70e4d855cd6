#pragma once
// A contact sheet of the drawn pictures, read back from the files the generator wrote: the tiles
// in all five views, then the buttons and the other small pictures with their ids.

#include <QImage>
#include <QString>

namespace contact_sheet {

QImage build(const QString& assetsFolder, double scale);

} // namespace contact_sheet

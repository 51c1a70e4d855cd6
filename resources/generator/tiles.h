#pragma once
// The 180 tile pictures: five views of 36 slots (9 x suit row + rank - 1; suit rows honours,
// bamboo, characters, dots; honour slots 7 and 8 are the standing and lying backs).

#include <QImage>
#include <QSize>

namespace tiles {

inline constexpr int kPictures = 180;
inline constexpr int kPerView = 36;

// Picture size of a view: 0 upright 50 x 58, 1 and 3 lying 59 x 46, 2 small 34 x 37, 4 large
// own hand 50 x 77.
QSize viewSize(int view);

// The picture of a tile index 0..179.
QImage draw(int index);

} // namespace tiles

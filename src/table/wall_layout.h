#pragma once
// Where the 136 tile images stand when the table is cleared: parked as the four walls, each image
// of wall k at the current tile size of RelSeat k, and the order in which they are stacked.

#include "table/wall.h"

#include <array>
#include <vector>

namespace wall {

struct Place {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The places of MJ_Image(0..135) at a scale, in pixels of the table surface. Stack 0 of each wall
// starts at its design corner; the bottom wall runs leftwards and the top wall rightwards by one
// tile width per stack, the left wall runs upwards and the right wall downwards by 15 and 4 to the
// right per stack; the lower tile of a stack lies 22, 20, 16 or 20 below its upper tile.
std::array<Place, kImages> ParkedPlaces(const std::array<int, 4>& tileWidth,
                                        const std::array<int, 4>& tileHeight, double scaleX,
                                        double scaleY);

// One step of restacking: the image brought to the front, or sent to the back.
struct StackingStep {
    int image = 0;
    bool toFront = true;
    bool operator==(const StackingStep&) const = default;
};

// The restacking that goes with parking, in order: nearer stacks cover farther ones and each
// upper tile covers its lower tile; the lower tiles of the top wall's first two stacks go behind
// everything, under the far end of the left wall.
const std::vector<StackingStep>& ParkingStacking();

} // namespace wall

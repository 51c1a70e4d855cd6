#include "table/wall_layout.h"

namespace wall {

namespace {

// Stack 0 of each wall (design units) and the drop of its lower tiles.
struct WallCorner {
    double left, top, lowerDrop;
};
constexpr std::array<WallCorner, 4> kCorners{{
    {809, 476, 22}, // bottom
    {164, 476, 20}, // left
    {236, 192, 16}, // top
    {748, 192, 20}, // right
}};

} // namespace

std::array<Place, kImages> ParkedPlaces(const std::array<int, 4>& tileWidth,
                                        const std::array<int, 4>& tileHeight, double scaleX,
                                        double scaleY)
{
    std::array<Place, kImages> places;
    for (int k = 0; k < 4; ++k) {
        const int first = k * kImagesPerWall;
        for (int j = 0; j < kImagesPerWall; ++j) {
            places[first + j].width = tileWidth[k];
            places[first + j].height = tileHeight[k];
        }
        Place& upper = places[first];
        upper.left = kCorners[k].left * scaleX;
        upper.top = kCorners[k].top * scaleY;
        for (int s = 1; s < kStacksPerWall; ++s) {
            const Place& before = places[first + 2 * s - 2];
            Place& next = places[first + 2 * s];
            switch (k) {
            case 0:
                next.left = before.left - before.width;
                next.top = before.top;
                break;
            case 1:
                next.left = before.left + 4 * scaleX;
                next.top = before.top - 15 * scaleY;
                break;
            case 2:
                next.left = before.left + before.width;
                next.top = before.top;
                break;
            default:
                next.left = before.left + 4 * scaleX;
                next.top = before.top + 15 * scaleY;
                break;
            }
        }
        for (int s = 0; s < kStacksPerWall; ++s) {
            const Place& top = places[first + 2 * s];
            Place& lower = places[first + 2 * s + 1];
            lower.left = top.left;
            lower.top = top.top + kCorners[k].lowerDrop * scaleY;
        }
    }
    return places;
}

namespace {

std::vector<StackingStep> parkingSteps()
{
    std::vector<StackingStep> steps{{102, true}};
    for (int i = 1; i < kStacksPerWall; ++i) {
        steps.push_back({2 * i, true});
        steps.push_back({2 * i + 1, false});
        steps.push_back({68 + 2 * i, true});
        steps.push_back({69 + 2 * i, false});
        steps.push_back({103 + 2 * i, true});
        steps.push_back({102 + 2 * i, true});
    }
    steps.push_back({0, true});
    steps.push_back({2, true});
    for (int i = 0; i < kStacksPerWall; ++i) {
        steps.push_back({67 - 2 * i, true});
        steps.push_back({66 - 2 * i, true});
    }
    steps.push_back({69, false});
    steps.push_back({71, false});
    return steps;
}

} // namespace

const std::vector<StackingStep>& ParkingStacking()
{
    static const std::vector<StackingStep> steps = parkingSteps();
    return steps;
}

} // namespace wall

#include "core/vb.h"
#include "table/tiles.h"

#include <gtest/gtest.h>

namespace {

struct PictureCase {
    int code;
    int view;
    int picture;
};

TEST(TilePicture, EveryViewHasItsBlockOfThirtySix)
{
    const PictureCase cases[] = {
        {0x11, tiles::Upright, 0},     // East
        {0x17, tiles::Upright, 6},     // White
        {0x21, tiles::Upright, 9},     // 1 of bamboo
        {0x49, tiles::Upright, 26},    // 9 of characters
        {0x81, tiles::Upright, 27},    // 1 of dots
        {0x15, tiles::LeftSeat, 40},   // Red, set apart by the left seat
        {0x24, tiles::LeftSeat, 48},   // 4 of bamboo
        {0x15, tiles::Across, 76},     // Red
        {0x89, tiles::Across, 107},    // 9 of dots
        {0x11, tiles::RightSeat, 108}, // East
        {0x43, tiles::RightSeat, 128}, // 3 of characters
        {0x11, tiles::OwnHand, 144},   // East
        {0x14, tiles::OwnHand, 147},   // North
        {0x89, tiles::OwnHand, 179},   // 9 of dots: the last picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "code 0x" << std::hex << c.code << std::dec << " view " << c.view);
        EXPECT_EQ(tiles::TilePicture(c.code, c.view), c.picture);
    }
}

TEST(TilePicture, BacksFollowTheHonoursOfEveryView)
{
    const int standing[] = {7, 43, 79, 115, 151};
    const int lying[] = {8, 44, 80, 116, 152};
    for (int view = 0; view < 5; ++view) {
        EXPECT_EQ(tiles::StandingBack(view), standing[view]) << "view " << view;
        EXPECT_EQ(tiles::LyingBack(view), lying[view]) << "view " << view;
    }
}

TEST(TilePicture, ACodeOutsideThePicturesIsAnError)
{
    for (const auto& [code, view] :
         {std::pair{0, 0}, std::pair{0x11, 5}, std::pair{0x11, -1}, std::pair{0x11, 1 << 30}}) {
        SCOPED_TRACE(testing::Message() << "code " << code << " view " << view);
        try {
            tiles::TilePicture(code, view);
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& error) {
            EXPECT_EQ(error.number(), vb::kSubscriptOutOfRange);
        }
    }
}

TEST(TileCode, SuitIndexAndTheThirtyFourKinds)
{
    EXPECT_EQ(tiles::SuitIndex(0x17), 0);
    EXPECT_EQ(tiles::SuitIndex(0x29), 1);
    EXPECT_EQ(tiles::SuitIndex(0x41), 2);
    EXPECT_EQ(tiles::SuitIndex(0x85), 3);
    int kinds = 0;
    for (int code = 0; code < 0x100; ++code)
        kinds += tiles::IsTileCode(code);
    EXPECT_EQ(kinds, tiles::kKindCount);
    for (int code : {0x00, 0x10, 0x18, 0x20, 0x2A, 0x31, 0x61, 0x8F, 0x111})
        EXPECT_FALSE(tiles::IsTileCode(code)) << std::hex << code;
}

TEST(TileCode, WireForms)
{
    EXPECT_EQ(tiles::CodeFromWire(0x4024), 0x24) << "a received discard keeps its low byte";
    EXPECT_EQ(tiles::DiscardToWire(0x24), 0x4024);
    EXPECT_EQ(tiles::ClaimToWire(0x89), 0x2089);
    EXPECT_EQ(tiles::DiscardToWire(0x7FFF), 0x4FFF) << "only the low 12 bits travel";
    EXPECT_EQ(tiles::CodeFromDealPair(4, 2), 0x24) << "rank byte first, then the suit nibble";
    EXPECT_EQ(tiles::CodeFromDealPair(7, 1), 0x17);
}

} // namespace

#include "app/client.h"
#include "core/vb.h"
#include "support/fake_clock.h"
#include "support/test_platform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SeatWindDraw, TheRandomNumberPicksOneOfTheFourTiles)
{
    const std::pair<double, int> cases[] = {{0.0, 0},    {0.2499, 0}, {0.25, 1},    {0.5, 2},
                                            {0.7499, 2}, {0.75, 3},   {0.999999, 3}};
    for (const auto& [number, tile] : cases)
        EXPECT_EQ(Seats::SeatWindTile(number), tile) << "Rnd = " << number;
}

TEST(SeatWindDraw, ARandomNumberOutsideTheUnitIntervalIsAnError)
{
    for (double number : {1.0, -0.1})
        EXPECT_THROW(Seats::SeatWindTile(number), vb::Error) << number;
}

TEST(SeatWindDraw, TheDrawTakesTheClocksRandomNumbers)
{
    FakeClock clock(7), same(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Seats::DrawSeatWindTile(clock), Seats::SeatWindTile(same.rnd())) << "draw " << i;
}

class SeatWindDrawAtTable : public ::testing::Test {
protected:
    SeatWindDrawAtTable() : client(testPlatform(dir.path())) {}
    QTemporaryDir dir;
    Client client;
    Table& t = client.table;
};

TEST_F(SeatWindDrawAtTable, FourBacksCentredOnTheSurfaceAndTheOwnWindsFace)
{
    t.hands.SetTileSizes(TileSizeSet::Discard, 1, 1);
    const SeatWindDrawLayout draw = t.seats.SeatWindDraw(0, 1024, 768);
    EXPECT_EQ(draw.left, (std::array<double, 4>{440, 476, 512, 548}));
    EXPECT_EQ(draw.top, 334);
    EXPECT_EQ(draw.width, 36);
    EXPECT_EQ(draw.height, 50);
    EXPECT_EQ(draw.back, 7);
    const int faces[] = {147, 146, 145, 144}; // North, West, South, East
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(t.seats.SeatWindDraw(seat, 1024, 768).face, faces[seat]) << "seat index " << seat;

    t.hands.SetTileSizes(TileSizeSet::Discard, 0.78125, 0.78125);
    const SeatWindDrawLayout small = t.seats.SeatWindDraw(3, 800, 600);
    EXPECT_EQ(small.left, (std::array<double, 4>{344, 372, 400, 428}));
    EXPECT_EQ(small.top, 261);
    EXPECT_EQ(small.face, 144);
    EXPECT_THROW(t.seats.SeatWindDraw(-1, 800, 600), vb::Error);
}

TEST_F(SeatWindDrawAtTable, TheCompassShowsNorthForASeatNotYetKnown)
{
    EXPECT_EQ(t.seats.CompassSeatIndex(), 0);
    EXPECT_EQ(t.hands.custom[0].seat, 1) << "and the seat stays North";
    t.hands.custom[0].seat = 8;
    EXPECT_EQ(t.seats.CompassSeatIndex(), 3);
}

} // namespace

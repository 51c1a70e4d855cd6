// Decoding a frame's header, and the command table's names, routes and deferral rules.

#include "net/commands.h"
#include "net/game_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

struct DecodeCase {
    const char* what;
    int command;
    std::array<std::uint8_t, 8> values; // bytes 8..15
    std::uint8_t seatByte;
    std::array<int, 4> expected;
    int expectedSeat;
};

class HeaderDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(HeaderDecoding, Values)
{
    const DecodeCase& row = GetParam();
    GameFrame f{};
    f[2] = 0x7F; // ignored
    f[3] = static_cast<std::uint8_t>(row.command);
    f[5] = 0x11;
    f[6] = row.seatByte;
    f[7] = 0x22;
    std::copy(row.values.begin(), row.values.end(), f.begin() + 8);
    const CommandRecord r = frame::decodeHeader(f);
    EXPECT_EQ(r.Command, row.command) << row.what;
    EXPECT_EQ(r.Spare, 0x11);
    EXPECT_EQ(r.Param, 0x22);
    EXPECT_EQ(r.seat, row.expectedSeat) << row.what;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(r.Value[i], row.expected[i]) << row.what << " Value(" << i << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, HeaderDecoding,
    ::testing::Values(
        DecodeCase{"claim offer drops bit 15 of Value(0)",
                   6,
                   {0x82, 0x10, 0x82, 0x10, 0x01, 0xFF, 0x00, 0x05},
                   4,
                   {528, 16, 255, 5},
                   4},
        DecodeCase{"claim operation likewise",
                   7,
                   {0x82, 0x10, 0x00, 0x31, 0x00, 0x00, 0x40, 0x25},
                   8,
                   {528, 0x31, 0, 0x25},
                   8},
        DecodeCase{"settlement is signed 16-bit",
                   17,
                   {0x82, 0x10, 0xFF, 0xFF, 0x7F, 0xFF, 0x00, 0x05},
                   2,
                   {-32240, -1, 32767, 5},
                   2},
        DecodeCase{"any other command: low bytes",
                   1,
                   {0x82, 0x10, 0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF},
                   1,
                   {16, 2, 4, 255},
                   1},
        DecodeCase{
            "seat keeps its low nibble", 5, {0, 0, 0, 0, 0, 0, 0, 0}, 0xF4, {0, 0, 0, 0}, 4}));

TEST(CommandTable, NamesAndRoutesComeFromOneList)
{
    EXPECT_EQ(cmd::fromServer(16).name, "ContinuePrompt");
    EXPECT_EQ(cmd::toServerName(16), "ContinueReply");
    EXPECT_EQ(cmd::toServerName(18), "Login");
    EXPECT_EQ(cmd::fromServer(24).route, cmd::Route::PropPlugin) << "a client-only number";
    EXPECT_EQ(cmd::fromServer(71).route, cmd::Route::PropPlugin);
    EXPECT_EQ(cmd::fromServer(47).route, cmd::Route::MatchStandings);
    EXPECT_EQ(cmd::fromServer(99).route, cmd::Route::Match);
    EXPECT_EQ(cmd::fromServer(100).route, cmd::Route::PropPlugin);
    EXPECT_EQ(cmd::logName(2, cmd::Direction::FromServer), "Discard(2)");
    // The plug-in's numbers have no name: the log names the number alone, all of it.
    EXPECT_EQ(cmd::logName(24, cmd::Direction::FromServer), "Command(24)");
    EXPECT_EQ(cmd::logName(200, cmd::Direction::FromServer), "Command(200)");
    EXPECT_EQ(cmd::logName(0xFFFF, cmd::Direction::FromServer), "Command(65535)");
    EXPECT_EQ(cmd::logName(0x102, cmd::Direction::ToServer), "Command(258)");
    EXPECT_EQ(cmd::logName(cmd::PropFrame, cmd::Direction::FromServer), "PropFrame(45)");
    // The match range: a handler for every message, nothing (and never the plug-in) for the rest.
    for (int n = 72; n <= 99; ++n) {
        const bool silent = n == 76 || n == 84 || n >= 96;
        EXPECT_EQ(cmd::fromServer(n).route, silent ? cmd::Route::Match : cmd::Route::Handler) << n;
    }
}

TEST(CommandTable, DeferralAndSessionRules)
{
    for (int n = 0; n < 256; ++n) {
        const cmd::Deferral d = cmd::fromServer(n).deferral;
        const bool held = n == cmd::ContinuePrompt || n == cmd::PlayerLeft;
        const bool passes = n == cmd::HandSettlement || (n >= 44 && n <= 46);
        EXPECT_EQ(d == cmd::Deferral::Held, held) << n;
        EXPECT_EQ(d == cmd::Deferral::Passes, passes) << n;
        const bool keeps = n == cmd::ReconnectReply || (n >= 71 && n <= 99);
        EXPECT_EQ(cmd::keepsSessionBytes(n), keeps) << n;
    }
}

} // namespace

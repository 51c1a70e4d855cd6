#include "net/commands.h"

#include <array>
#include <string>

namespace cmd {
namespace {

#define MJ_COMMAND_ROW(number, name, direction, route, deferral)                                   \
    Info{number, #name, Direction::direction, Route::route, Deferral::deferral},
constexpr std::array kRows = {MJ_PROTOCOL_COMMANDS(MJ_COMMAND_ROW)};
#undef MJ_COMMAND_ROW

bool sentBy(Direction row, Direction wanted)
{
    return row == wanted || row == Direction::Both;
}

// One entry per number 0..255 for each direction, built once from the rows. The names are the
// rows' alone: a number without a row has none, whatever the plug-in makes of it.
struct Lookup {
    std::array<Info, 256> fromServer;
    std::array<std::string_view, 256> fromServerNames;
    std::array<std::string_view, 256> toServer;
    Lookup()
    {
        for (int n = 0; n < 256; ++n)
            fromServer[n] = Info{static_cast<std::uint8_t>(n), "PropFrame", Direction::FromServer,
                                 Route::PropPlugin, Deferral::Normal};
        for (const Info& row : kRows) {
            if (sentBy(row.direction, Direction::FromServer)) {
                fromServer[row.number] = row;
                fromServerNames[row.number] = row.name;
            }
            if (sentBy(row.direction, Direction::ToServer))
                toServer[row.number] = row.name;
        }
    }
};

bool inTable(int number)
{
    return number >= 0 && number <= 255;
}

const Lookup& lookup()
{
    static const Lookup table;
    return table;
}

} // namespace

Info fromServer(int number)
{
    return lookup().fromServer[static_cast<std::uint8_t>(number)];
}

std::string_view toServerName(int number)
{
    if (!inTable(number))
        return {};
    return lookup().toServer[static_cast<std::size_t>(number)];
}

std::string logName(int number, Direction direction)
{
    std::string_view name;
    if (direction == Direction::ToServer)
        name = toServerName(number);
    else if (inTable(number))
        name = lookup().fromServerNames[static_cast<std::size_t>(number)];
    if (name.empty())
        name = "Command";
    return std::string(name) + "(" + std::to_string(number) + ")";
}

} // namespace cmd

#include "commands.h"

namespace frames {

namespace {

struct Row {
    int number;
    const char* name;
    cmd::Direction direction;
};

#define MJ_FRAMES_ROW(number, name, direction, route, deferral)                                    \
    Row{number, #name, cmd::Direction::direction},
constexpr Row kRows[] = {MJ_PROTOCOL_COMMANDS(MJ_FRAMES_ROW)};
#undef MJ_FRAMES_ROW

bool travels(cmd::Direction row, Direction wanted)
{
    if (row == cmd::Direction::Both)
        return true;
    return wanted == Direction::ToClient ? row == cmd::Direction::FromServer
                                         : row == cmd::Direction::ToServer;
}

} // namespace

QString commandName(int command, Direction direction)
{
    const std::string_view name = direction == Direction::ToClient
                                      ? cmd::fromServer(command & 0xFF).name
                                      : cmd::toServerName(command);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<int> commandNumber(QStringView nameOrNumber, Direction direction)
{
    for (const Row& row : kRows)
        if (travels(row.direction, direction) &&
            nameOrNumber.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.number;
    bool ok = false;
    const bool isHex = nameOrNumber.startsWith(u"0x", Qt::CaseInsensitive);
    const int number = isHex ? nameOrNumber.mid(2).toInt(&ok, 16) : nameOrNumber.toInt(&ok, 10);
    if (!ok || number < 0 || number > 0xFFFF)
        return std::nullopt;
    return number;
}

} // namespace frames

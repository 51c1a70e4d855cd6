#include "session/handlers/drops.h"

#include "net/commands.h"
#include "net/game_frame.h"
#include "session/session.h"

namespace {

void logFrame(const CommandRecord& info, std::string_view why, const char* outcome)
{
    qCWarning(lcSession).noquote()
        << cmd::logName(info.Command, cmd::Direction::FromServer).c_str()
        << QString::fromUtf8(why.data(), static_cast<qsizetype>(why.size())) << outcome;
}

} // namespace

void handlers::LogDropped(const CommandRecord& info, std::string_view why)
{
    logFrame(info, why, "- dropped");
}

void handlers::LogIgnored(const CommandRecord& info, std::string_view why)
{
    logFrame(info, why, "- ignored");
}

std::optional<std::uint8_t> handlers::OneSeatOf(const CommandRecord& info)
{
    const std::uint8_t seat = info.seat & 15;
    if (seat == 1 || seat == 2 || seat == 4 || seat == 8)
        return seat;
    LogDropped(info, "seat byte " + std::to_string(seat) + " names no single seat");
    return std::nullopt;
}

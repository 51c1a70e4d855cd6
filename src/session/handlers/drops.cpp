#include "session/handlers/drops.h"

#include "net/commands.h"
#include "net/game_frame.h"
#include "session/session.h"

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void logFrame(int command, std::string_view why, const QString& outcome)
{
    qCWarning(lcSession).noquote()
        << cmd::logName(command, cmd::Direction::FromServer).c_str() << text(why) << outcome;
}

} // namespace

void handlers::LogDropped(const CommandRecord& info, std::string_view why)
{
    LogDropped(info.Command, why);
}

void handlers::LogDropped(int command, std::string_view why)
{
    logFrame(command, why, QStringLiteral("- dropped"));
}

void handlers::LogIgnored(const CommandRecord& info, std::string_view why)
{
    logFrame(info.Command, why, QStringLiteral("- ignored"));
}

void handlers::LogTaken(const CommandRecord& info, std::string_view why, std::string_view as)
{
    logFrame(info.Command, why, QStringLiteral("- taken as ") + text(as));
}

std::optional<std::uint8_t> handlers::OneSeatOf(const CommandRecord& info)
{
    const std::uint8_t seat = info.seat & 15;
    if (seat == 1 || seat == 2 || seat == 4 || seat == 8)
        return seat;
    LogDropped(info, "seat byte " + std::to_string(seat) + " names no single seat");
    return std::nullopt;
}

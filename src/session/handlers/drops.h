#pragma once
// Frames whose values lie outside what their command can mean are dropped before they change
// anything, each with one warning that names the command and the value as it came on the wire:
//   "BaoTileEvent(10) kind 255 names no bao event - dropped"
// A value that the command takes all the same (as the client always has) is named the same way,
// with what became of it:
//   "ClaimOffer(6) list of 255 entries is longer than a hand - taken as no list"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CommandRecord;

namespace handlers {

// Logs the frame of `info` as dropped, for `why`.
void LogDropped(const CommandRecord& info, std::string_view why);
// The same for a frame named by its whole command number (bytes 2-3), where byte 3 alone would
// name another.
void LogDropped(int command, std::string_view why);
// Logs that a part of the frame of `info` is left out, for `why`; the rest of it is taken.
void LogIgnored(const CommandRecord& info, std::string_view why);
// Logs that a value of the frame of `info` is taken `as` something else, for `why`.
void LogTaken(const CommandRecord& info, std::string_view why, std::string_view as);

// The seat the frame's seat byte names: its low nibble when exactly one bit of it is set.
// Otherwise the frame is logged as dropped and nothing is returned.
std::optional<std::uint8_t> OneSeatOf(const CommandRecord& info);

} // namespace handlers

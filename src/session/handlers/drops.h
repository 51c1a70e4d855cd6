#pragma once
// Frames whose values lie outside what their command can mean are dropped before they change
// anything, each with one warning that names the command and the value:
//   "ClaimOffer(6) offer mask 0x7fff has bits no claim names - dropped"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CommandRecord;

namespace handlers {

// Logs the frame of `info` as dropped, for `why`.
void LogDropped(const CommandRecord& info, std::string_view why);
// Logs that a part of the frame of `info` is left out, for `why`; the rest of it is taken.
void LogIgnored(const CommandRecord& info, std::string_view why);

// The seat the frame's seat byte names: its low nibble when exactly one bit of it is set.
// Otherwise the frame is logged as dropped and nothing is returned.
std::optional<std::uint8_t> OneSeatOf(const CommandRecord& info);

} // namespace handlers

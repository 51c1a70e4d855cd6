#pragma once
// Command names and numbers for the stand-ins' logs and scenario files, taken from the protocol's
// one command table (net/commands.h). Several numbers mean different commands in the two
// directions (16 is the server's ContinuePrompt and the client's ContinueReply).

#include "net/commands.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace frames {

enum class Direction { ToClient, ToServer };

// The name of a command in that direction, as the client knows it; empty for a client command
// without a name. A server command is named by its low byte, the one the client reads.
QString commandName(int command, Direction direction);
// The number of a command named in that direction (case-insensitive), or of a decimal or
// 0x-hexadecimal number 0..65535.
std::optional<int> commandNumber(QStringView nameOrNumber, Direction direction);

} // namespace frames

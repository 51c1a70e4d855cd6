#pragma once
// Received chat lines, phrases and emoticons: shown while ReceiveFrame cuts the frame, so that the
// dispatcher's handler has nothing left to do.

#include "net/game_frame.h"

#include <QString>
#include <cstdint>

struct CommandRecord;
class Session;

// What a received ChatCommand holds.
struct ReceivedChat {
    bool pluginRelay = false; // bytes 236..239 hold 272 or 260: a frame of the props plug-in
    QString text;             // bytes 16..215, GBK (its useful end is its first NUL)
    QString name;             // bytes 217..232, one character per byte, up to the first NUL
    int relSeat = 0;          // the sender's RelSeat, from byte 6
    int kind = 0;             // Value(0), low byte: the ChatKind
    int number = 0;           // Value(3), low byte: the phrase number or emoticon id
};

namespace handlers {

// Reads a ChatCommand frame; ownSeat is the own seat mask (custom(0).seat).
ReceivedChat ReadChatFrame(const GameFrame& frame, std::uint8_t ownSeat);
// The received-chat branch of ReceiveFrame: relays plug-in frames, shows phrases in bubbles with
// their voice, emoticons in the sender's slot, and lines in the history and the notice lines.
void ReceiveChatCommand(Session& p);
void OnChatCommand(Session& p, const CommandRecord& info);

} // namespace handlers

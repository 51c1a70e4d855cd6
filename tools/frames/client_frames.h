#pragma once
// The frames the client sends, for the tests that stand in for it and for the expectations that
// check it.

#include "frame.h"

#include <QString>

namespace frames {

// 18: the login: byte 14 = 1, the account from byte 16 and the ticket from byte 32, one byte per
// character.
FrameBuilder login(const QString& account, const QString& ticket);

// 24: keep-alive from a seat.
FrameBuilder keepAlive(int seat);

// 19: a chat command as the client sends it: a typed line (kind 0, no name), a quick phrase of
// list 1 or 2 (kind 1 or 2, Value(2) = 97 for list 2) or an emoticon (kind 3, the text one NUL);
// the sender's seat name from byte 217 for kinds 1..3. Value(1) is the whisper target or 0.
struct ClientChat {
    int seat = 0;
    int kind = 0;
    int target = 0;
    int number = 0;
    QString text{};
    QString name{};
};
FrameBuilder clientChat(const ClientChat& f);

// 16: ready for the next hand (Value(3) = 1) or leaving the table (all zero but byte 6).
FrameBuilder continueReply(int seat, bool ready);

} // namespace frames

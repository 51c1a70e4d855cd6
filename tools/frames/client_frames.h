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

// 16: ready for the next hand (Value(3) = 1) or leaving the table (all zero but byte 6).
FrameBuilder continueReply(int seat, bool ready);

} // namespace frames

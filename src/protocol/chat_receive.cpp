// Received chat lines, phrases and emoticons. They are shown while the frame is cut, before it
// reaches the dispatcher; by then nothing is left to do for them.

#include "protocol/protocol.h"

void Protocol::ReceiveChatCommand()
{
    // Not built yet.
    stubCalls << QStringLiteral("ReceiveChatCommand");
}

void Protocol::OnChatCommand(CommandRecord&) {}

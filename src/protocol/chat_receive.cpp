// Received chat lines, phrases and emoticons. They are shown while the frame is cut, before it
// reaches the dispatcher; by then nothing is left to do for them.

#include "protocol/chat_receive.h"

#include "platform/logging.h"
#include "protocol/protocol.h"

void handlers::ReceiveChatCommand(Protocol&)
{
    standIn("protocol", QStringLiteral("ReceiveChatCommand"));
}

void handlers::OnChatCommand(Protocol&, const CommandRecord&) {}

#pragma once
// Received chat lines, phrases and emoticons: shown while ReceiveFrame cuts the frame, so that the
// dispatcher's handler has nothing left to do.

struct CommandRecord;
class Protocol;

namespace handlers {

// The received-chat branch of ReceiveFrame: shows the chat line of the frame just cut.
void ReceiveChatCommand(Protocol& p);
void OnChatCommand(Protocol& p, const CommandRecord& info);

} // namespace handlers

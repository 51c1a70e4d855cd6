// Frames at the boundary between the program and the rings: packing a command record, queuing a
// prebuilt frame, cutting a received frame.

#include "app/client.h"
#include "session/handlers/chat.h"
#include "net/commands.h"
#include "net/frame_reader.h"
#include "session/session.h"
#include "net/ring.h"

#include <algorithm>

void Session::SendCommand(CommandRecord& record)
{
    GameFrame out = frame::packHeader(record);
    if (out[3] == cmd::ChatCommand) {
        if (ChatSendText.isEmpty())
            return;
        if (ChatSendText.size() > frame::kChatTextMaxChars)
            ChatSendText.truncate(frame::kChatTextMaxChars);
        const int kind = record.Value[0];
        const bool withName = kind >= 1 && kind <= 3;
        frame::packChatBody(out, ChatSendText, withName ? &c.table.custom[0].name : nullptr);
        ChatSendText.clear();
    }
    if (out[3] == cmd::Discard || out[3] == cmd::ClaimOperation)
        out[7] = TurnToken;
    out[kSessionOffset] = SessionBytes[0];
    out[kSessionOffset + 1] = SessionBytes[1];
    AppendToSendRing(out);
}

void Session::QueueFrame(GameFrame& frame)
{
    frame[kSessionOffset] = SessionBytes[0];
    frame[kSessionOffset + 1] = SessionBytes[1];
    AppendToSendRing(frame);
}

void Session::AppendToSendRing(const GameFrame& frame)
{
    // The ring holds 511 whole frames at most (equal positions mean empty); what comes on top
    // waits in the backlog, behind which every later frame queues as well.
    const bool ringFull = SendWaiting() > kRingSize - 2 * static_cast<std::int32_t>(kFrameSize);
    if (!rings.SendBacklog.empty() || ringFull) {
        rings.SendBacklog.push_back(frame);
    } else {
        rings.SendWritePos =
            ring::write(rings.SendRing, rings.SendWritePos, frame.data(), frame.size());
    }
    rings.SendPending = true;
    rings.SendTicks = 0;
    qCDebug(lcSession) << "queued" << cmd::logName(frame[3], cmd::Direction::ToServer).c_str();
}

void Session::ReceiveFrame()
{
    try {
        CutFrame(rings.ReceiveReadPos);
    } catch (const std::exception& e) {
        qCWarning(lcSession) << "cannot read a received frame:" << e.what();
        ErrorExit();
    }
    rings.ReceiveReadPos =
        (rings.ReceiveReadPos + static_cast<std::int32_t>(kFrameSize)) % kRingSize;
}

void Session::CutFrame(std::int32_t position)
{
    ring::read(rings.ReceiveRing, position, Msg.data(), Msg.size());
    Rinfo = frame::decodeHeader(Msg);
    if (Rinfo.Command == cmd::PlayerName) {
        const QString name = frame::Reader(Msg).text(kBodyStart, 16, gbk::ByteRule::SingleBytes);
        SeatNames[SeatIndexFromBit(Rinfo.seat)] += name;
    } else if (Rinfo.Command == cmd::ChatCommand) {
        handlers::ReceiveChatCommand(*this);
    }
}

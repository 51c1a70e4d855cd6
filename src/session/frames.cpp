// Frames at the boundary between the session and the connection: packing a command record, queuing
// a prebuilt frame, decoding a received frame.

#include "app/client.h"
#include "net/commands.h"
#include "net/frame_reader.h"
#include "net/frame_writer.h"
#include "session/handlers/chat.h"
#include "session/session.h"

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
        frame::packChatBody(out, ChatSendText, withName ? &c.table.hands.custom[0].name : nullptr);
        ChatSendText.clear();
    }
    frame::Writer header(out);
    if (out[3] == cmd::Discard || out[3] == cmd::ClaimOperation)
        header.byte(7, c.ownPlay.TurnToken());
    header.bytes(kSessionOffset, SessionBytes);
    connection.AppendToSendRing(out);
}

void Session::QueueFrame(GameFrame& frame)
{
    frame::Writer(frame).bytes(kSessionOffset, SessionBytes);
    connection.AppendToSendRing(frame);
}

void Session::WireConnection()
{
    connection.setClock(&c.clock());
    connection.onFrame = [this](const GameFrame& frame) { OnFrame(frame); };
    connection.onFrameHeld = [this](std::uint8_t seat) { OnFrameHeld(seat); };
    connection.handRunning = [this] { return GameRunning; };
    connection.onConnected = [this] { OnWinsockConnected(); };
    connection.onProxyLinkUp = [this] { OnProxyLinkUp(); };
    connection.onProxyThrough = [this] { ProxyConnectedThrough(); };
    connection.onProxyFailed = [this](socks5::Refusal refusal) { ProxyFailed(refusal); };
}

void Session::ReceiveFrame()
{
    TakeFrame(connection.TakeFrame());
}

// A frame the receive step took, or dispatched ahead of a frame held back.
void Session::OnFrame(const GameFrame& frame)
{
    TakeFrame(frame);
    DispatchServerMessage(Rinfo);
}

// A frame from another seat waits at the head of the ring: the link is kept alive meanwhile.
void Session::OnFrameHeld(std::uint8_t seat)
{
    if (seat != c.table.hands.custom[0].seat && !TimerKeepAlive.isActive())
        TimerKeepAlive.start();
}

void Session::TakeFrame(const GameFrame& frame)
{
    try {
        Msg = frame;
        Rinfo = frame::decodeHeader(Msg);
        if (Rinfo.Command == cmd::PlayerName) {
            const QString name =
                frame::Reader(Msg).text(kBodyStart, 16, gbk::ByteRule::SingleBytes);
            SeatNames[Seats::SeatIndexFromBit(Rinfo.seat)] += name;
        } else if (Rinfo.Command == cmd::ChatCommand) {
            handlers::ReceiveChatCommand(*this);
        }
    } catch (const std::exception& e) {
        qCWarning(lcSession) << "cannot read a received frame:" << e.what();
        ErrorExit();
    }
}

// ---- The settlement ----------------------------------------------------------------------------

void Session::DispatchHeldFrames()
{
    connection.StopHoldingBack();
}

// ---- Asked by the table, the chat and the match room --------------------------------------------

void Session::ForgetSeatNames()
{
    for (QString& name : SeatNames)
        name.clear();
}

void Session::ForgetSeatRecords()
{
    ForgetSeatNames();
    CountEndFramesAfresh();
    EndGame();
}

void Session::CountEndFramesAfresh()
{
    EndFrameCount = 0;
}

void Session::SendChatCommand(CommandRecord& record, const QString& text)
{
    ChatSendText = text;
    SendCommand(record);
}

void Session::StopKeepAlive()
{
    TimerKeepAlive.stop();
}

// The socket's events, the rings and the tick's wire steps: one queued frame out, one received
// frame taken and handed on (with the rules for frames held back at a hand's end).

#include "net/connection.h"

#include "net/commands.h"
#include "net/ring.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcNet, "mj.net", QtWarningMsg)

namespace {

// Thresholds of the tick counters.
constexpr int kSendEvery = 1;
constexpr int kReceiveEvery = 2;

bool dispatchedPastDeferral(std::uint8_t command)
{
    return cmd::fromServer(command).deferral == cmd::Deferral::Passes;
}

bool deferrable(int command)
{
    return cmd::fromServer(command).deferral == cmd::Deferral::Held;
}

} // namespace

Connection::Connection()
{
    QObject::connect(&Winsock1, &Winsock::DataArrival, &Winsock1,
                     [this](qint64 bytesTotal) { Winsock1_DataArrival(bytesTotal); });
    QObject::connect(&Winsock1, &Winsock::CloseEvent, &Winsock1, [this] { Winsock1_Close(); });
    QObject::connect(&Winsock1, &Winsock::Connected, &Winsock1, [this] { OnWinsockConnected(); });
}

Connection::~Connection()
{
    setProxyWatch(false);
}

// ---- Socket events ----------------------------------------------------------------------------

// Bytes arriving go into the receive ring as far as it has room (during the SOCKS5 handshake the
// proxy's replies are taken first); a close by the server closes our side too.
void Connection::Winsock1_DataArrival(qint64 bytesTotal)
{
    if (!rings.ProxyThrough) {
        // The handshake takes its replies; what follows the CONNECT reply is the game stream.
        TakeProxyReply();
        if (!rings.ProxyThrough)
            return;
    }
    TakeArrivedBytes();
    rings.ReceivePending = true;
    rings.ReceiveTicks = 0;
    qCDebug(lcNet) << "arrived" << bytesTotal << "bytes," << ReceiveWaiting() << "waiting";
}

// The ring takes what fits (it holds one byte less than its size: equal positions mean empty).
// What does not fit stays in the connection, unread, until the receive task has taken frames out
// of the ring; a server that sends faster than the table takes its frames is slowed down that way,
// and nothing it sent is lost.
void Connection::TakeArrivedBytes()
{
    const std::int32_t room = kRingSize - 1 - ReceiveWaiting();
    if (room <= 0)
        return;
    // Straight into the ring: up to its end, then on from its start.
    const std::span<std::uint8_t> ring(rings.ReceiveRing);
    const auto at = static_cast<std::size_t>(rings.ReceiveWritePos);
    const std::size_t toEnd = std::min(static_cast<std::size_t>(room), ring.size() - at);
    std::size_t taken = Winsock1.GetData(ring.subspan(at, toEnd));
    if (taken == toEnd && toEnd < static_cast<std::size_t>(room))
        taken += Winsock1.GetData(ring.first(static_cast<std::size_t>(room) - toEnd));
    if (taken == 0)
        return;
    rings.ReceiveWritePos = static_cast<std::int32_t>((at + taken) % ring.size());
    rings.ReceivePending = true;
}

void Connection::Winsock1_Close()
{
    Winsock1.Close();
}

void Connection::OnWinsockConnected()
{
    if (ProxyAwaitingLink) {
        OnProxyConnected();
        return;
    }
    if (onConnected)
        onConnected();
}

// ---- The link ---------------------------------------------------------------------------------

void Connection::ConnectDirect(const QString& host, int port)
{
    rings.ProxyThrough = true;
    ResetNetBuffers();
    if (Winsock1.State() != sck::Closed)
        Winsock1.Close();
    Winsock1.RemoteHost = host;
    Winsock1.RemotePort = port;
    Winsock1.Connect();
}

bool Connection::IsConnected() const
{
    return Winsock1.State() == sck::Connected;
}

bool Connection::GameStreamUp() const
{
    return IsConnected() && rings.ProxyThrough;
}

int Connection::SocketState() const
{
    return Winsock1.State();
}

void Connection::Close()
{
    Winsock1.Close();
}

void Connection::SendNow(const GameFrame& frame)
{
    Winsock1.SendData(frame);
}

void Connection::GoSilent()
{
    rings.SendPending = rings.ReceivePending = false;
}

void Connection::ResumeSending()
{
    rings.SendPending = true;
}

void Connection::setTransport(std::unique_ptr<SocketTransport> transport)
{
    Winsock1.setTransport(std::move(transport));
}

// ---- Rings ------------------------------------------------------------------------------------

std::int32_t Connection::ReceiveWaiting() const
{
    return (rings.ReceiveWritePos + kRingSize - rings.ReceiveReadPos) % kRingSize;
}

std::int32_t Connection::SendWaiting() const
{
    return (rings.SendWritePos + kRingSize - rings.SendReadPos) % kRingSize;
}

void Connection::ResetNetBuffers()
{
    rings.ReceiveReadPos = 0;
    rings.ReceiveWritePos = 0;
    rings.SendReadPos = 0;
    rings.SendWritePos = 0;
    rings.FrameWaitTicks = 0;
    rings.OutOfStepLogged = false;
    // Emptied rings: nothing waits behind them either.
    rings.SendBacklog.clear();
    deferral.DispatchedAhead.reset();
}

void Connection::AppendToSendRing(const GameFrame& frame)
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
    qCDebug(lcNet) << "queued" << cmd::logName(frame[3], cmd::Direction::ToServer).c_str();
}

GameFrame Connection::FrameAt(std::int32_t position) const
{
    GameFrame frame;
    ring::read(rings.ReceiveRing, position, frame.data(), frame.size());
    return frame;
}

GameFrame Connection::TakeFrame()
{
    const GameFrame frame = FrameAt(rings.ReceiveReadPos);
    rings.ReceiveReadPos =
        (rings.ReceiveReadPos + static_cast<std::int32_t>(kFrameSize)) % kRingSize;
    CheckHeader(frame);
    return frame;
}

void Connection::CheckHeader(const GameFrame& frame)
{
    if (rings.OutOfStepLogged || (frame[0] == 0 && frame[1] == 0 && frame[4] == 0))
        return;
    rings.OutOfStepLogged = true;
    qCWarning(lcNet).noquote()
        << "received frame with reserved header bytes"
        << QByteArray(reinterpret_cast<const char*>(frame.data()), 8).toHex(' ')
        << "- the stream is out of step with the frames (later ones are not reported)";
}

// ---- The tick's wire steps --------------------------------------------------------------------

// The counters start the tick: a frame queued later in the tick, before the send step, waits for
// the next tick.
void Connection::CountTick()
{
    ++rings.SendTicks;
    ++rings.ReceiveTicks;
}

void Connection::SendTask()
{
    if (rings.SendTicks < kSendEvery)
        return;
    rings.SendTicks = 0;
    if (!rings.SendPending)
        return;
    if (SendWaiting() < static_cast<std::int32_t>(kFrameSize)) {
        rings.SendPending = false;
        return;
    }
    GameFrame out;
    rings.SendReadPos = ring::read(rings.SendRing, rings.SendReadPos, out.data(), out.size());
    // A frame freed its place in the ring: the oldest waiting one takes it.
    if (!rings.SendBacklog.empty()) {
        rings.SendWritePos =
            ring::write(rings.SendRing, rings.SendWritePos, rings.SendBacklog.front().data(),
                        rings.SendBacklog.front().size());
        rings.SendBacklog.pop_front();
    }
    const int group = frame::headerWord0(out) / cmd::kPropGroupSize;
    if (out[3] == cmd::PropFrame && deferral.HoldPropFrameA && group == cmd::kHeldPropGroupA) {
        deferral.HeldPropFrameA = out;
        deferral.HoldPropFrameA = false;
    } else if (out[3] == cmd::PropFrame && !(handRunning && handRunning()) &&
               deferral.HoldPropFrameB && group == cmd::kHeldPropGroupB) {
        deferral.HeldPropFrameB = out;
        deferral.HoldPropFrameB = false;
    } else if (Winsock1.State() == sck::Connected) {
        Winsock1.SendData(out);
        qCDebug(lcNet) << "sent" << cmd::logName(out[3], cmd::Direction::ToServer).c_str();
    } else {
        rings.SendPending = false; // the link is down: the frame is dropped
    }
}

// Frames are taken once the socket has been quiet for two ticks, one per tick; while bytes keep
// arriving, a whole frame still waits at most kLongestFrameWait ticks, and from then on the ring
// drains at one frame per tick as long as whole frames wait. Each frame taken makes room for
// bytes that could not enter the full ring and waited in the connection.
//
// While DeferMessages is set, a ContinuePrompt or PlayerLeft at the head of the ring stays there,
// and the frames behind it wait, in order, until the deferral ends. Only the frames that can end
// the deferral (the hand's settlement frames) and the plug-in's frames are dispatched past it, one
// per tick; their ring slots are marked so that the read position skips them later.
void Connection::ReceiveTask()
{
    const auto wholeFrameWaits = [this] {
        return ReceiveWaiting() >= static_cast<std::int32_t>(kFrameSize);
    };
    if (wholeFrameWaits())
        rings.FrameWaitTicks = std::min(rings.FrameWaitTicks + 1, kLongestFrameWait);
    if (rings.ReceiveTicks < kReceiveEvery && rings.FrameWaitTicks < kLongestFrameWait)
        return;
    if (!rings.ReceivePending) {
        rings.ReceiveTicks = 0;
        return;
    }
    SkipFramesDispatchedAhead();
    if (wholeFrameWaits()) {
        const std::uint8_t command =
            rings.ReceiveRing[static_cast<std::size_t>(rings.ReceiveReadPos + 3)];
        if (deferral.DeferMessages && deferrable(command)) {
            const GameFrame held = FrameAt(rings.ReceiveReadPos);
            if (onFrameHeld)
                onFrameHeld(static_cast<std::uint8_t>(held[6] & 15));
            DispatchAheadOfDeferred();
        } else {
            const GameFrame frame = TakeFrame();
            if (onFrame)
                onFrame(frame);
            SkipFramesDispatchedAhead();
        }
    }
    TakeArrivedBytes();
    rings.ReceiveTicks = wholeFrameWaits() ? 1 : 0;
    if (!wholeFrameWaits())
        rings.FrameWaitTicks = 0;
}

void Connection::SkipFramesDispatchedAhead()
{
    while (ReceiveWaiting() >= static_cast<std::int32_t>(kFrameSize)) {
        const auto slot = static_cast<std::size_t>(rings.ReceiveReadPos / kFrameSize);
        if (!deferral.DispatchedAhead.test(slot))
            return;
        deferral.DispatchedAhead.reset(slot);
        rings.ReceiveReadPos =
            (rings.ReceiveReadPos + static_cast<std::int32_t>(kFrameSize)) % kRingSize;
    }
}

bool Connection::DispatchAheadOfDeferred()
{
    const std::int32_t frames = ReceiveWaiting() / static_cast<std::int32_t>(kFrameSize);
    for (std::int32_t k = 1; k < frames; ++k) {
        const std::int32_t position =
            (rings.ReceiveReadPos + k * static_cast<std::int32_t>(kFrameSize)) % kRingSize;
        const auto slot = static_cast<std::size_t>(position / kFrameSize);
        if (deferral.DispatchedAhead.test(slot))
            continue;
        if (!dispatchedPastDeferral(rings.ReceiveRing[static_cast<std::size_t>(position) + 3]))
            continue;
        deferral.DispatchedAhead.set(slot);
        const GameFrame frame = FrameAt(position);
        CheckHeader(frame);
        if (onFrame)
            onFrame(frame);
        return true;
    }
    return false;
}

// ---- Frames held back at a hand's end ---------------------------------------------------------

void Connection::HoldBackAtHandEnd()
{
    deferral.HoldPropFrameA = deferral.HoldPropFrameB = true;
    deferral.HeldPropFrameA = {};
    deferral.HeldPropFrameB = {};
    deferral.DeferMessages = true;
}

void Connection::StopHoldingBack()
{
    deferral.DeferMessages = false;
}

void Connection::ForgetHeldFrames()
{
    deferral.HoldPropFrameA = deferral.HoldPropFrameB = false;
    deferral.HeldPropFrameA = {};
    deferral.HeldPropFrameB = {};
    deferral.DeferMessages = false;
}

std::vector<GameFrame> Connection::ReleaseHeldPropFrames()
{
    std::vector<GameFrame> released;
    const auto release = [&released](GameFrame& held, bool holdArmed) {
        if (held[3] == 0 || holdArmed)
            return;
        released.push_back(held);
        held[3] = 0;
    };
    release(deferral.HeldPropFrameA, deferral.HoldPropFrameA);
    release(deferral.HeldPropFrameB, deferral.HoldPropFrameB);
    deferral.HoldPropFrameA = false;
    deferral.DeferMessages = false;
    return released;
}

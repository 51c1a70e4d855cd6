// The tick's wire steps: one queued frame out, one received frame cut and dispatched (with the
// rules for frames held back at a hand's end), and the login that waits for the connection.

#include "app/client.h"
#include "core/vb.h"
#include "net/commands.h"
#include "net/ring.h"
#include "session/session.h"

#include <algorithm>

namespace {

// Thresholds of the tick counters.
constexpr int kSendEvery = 1;
constexpr int kReceiveEvery = 2;
constexpr int kLoginEvery = 4;

bool dispatchedPastDeferral(std::uint8_t command)
{
    return cmd::fromServer(command).deferral == cmd::Deferral::Passes;
}

bool deferrable(int command)
{
    return cmd::fromServer(command).deferral == cmd::Deferral::Held;
}

} // namespace

void Session::SendTask()
{
    ++rings.SendTicks;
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
    } else if (out[3] == cmd::PropFrame && !GameRunning && deferral.HoldPropFrameB &&
               group == cmd::kHeldPropGroupB) {
        deferral.HeldPropFrameB = out;
        deferral.HoldPropFrameB = false;
    } else if (Winsock1.State() == sck::Connected) {
        Winsock1.SendData(out);
        qCDebug(lcSession) << "sent" << cmd::logName(out[3], cmd::Direction::ToServer).c_str();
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
void Session::ReceiveTask()
{
    ++rings.ReceiveTicks;
    const auto wholeFrameWaits = [this] {
        return ReceiveWaiting() >= static_cast<std::int32_t>(kFrameSize);
    };
    if (wholeFrameWaits())
        rings.FrameWaitTicks = std::min(rings.FrameWaitTicks + 1, Session::kLongestFrameWait);
    if (rings.ReceiveTicks < kReceiveEvery && rings.FrameWaitTicks < kLongestFrameWait)
        return;
    if (!rings.ReceivePending) {
        rings.ReceiveTicks = 0;
        return;
    }
    SkipFramesDispatchedAhead();
    if (wholeFrameWaits()) {
        const std::int32_t start = rings.ReceiveReadPos;
        ReceiveFrame();
        if (deferral.DeferMessages && deferrable(Rinfo.Command)) {
            rings.ReceiveReadPos = start;
            if ((Rinfo.seat & 15) != c.table.custom[0].seat && !TimerKeepAlive.isActive())
                TimerKeepAlive.start();
            DispatchAheadOfDeferred();
        } else {
            DispatchServerMessage(Rinfo);
            SkipFramesDispatchedAhead();
        }
    }
    TakeArrivedBytes();
    rings.ReceiveTicks = wholeFrameWaits() ? 1 : 0;
    if (!wholeFrameWaits())
        rings.FrameWaitTicks = 0;
}

void Session::SkipFramesDispatchedAhead()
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

bool Session::DispatchAheadOfDeferred()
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
        try {
            CutFrame(position);
        } catch (const std::exception& e) {
            qCWarning(lcSession) << "cannot read a received frame:" << e.what();
            ErrorExit();
        }
        deferral.DispatchedAhead.set(slot);
        DispatchServerMessage(Rinfo);
        return true;
    }
    return false;
}

bool Session::LoginTask()
{
    if (tick.LoginTicks < kLoginEvery)
        return true;
    const bool ringEmpty = rings.ReceiveWritePos == rings.ReceiveReadPos;
    if (!ringEmpty || !tick.LoginPending || tick.LoginWaitingForLink) {
        tick.LoginTicks = 0;
        return true;
    }
    PostToLobby(LobbyMsgReconnect);
    if (Winsock1.State() != sck::Connected) {
        // The rest of this tick runs once the connection is up (OnWinsockConnected); until then the
        // timer stays off, as the tick would wait here.
        tick.LoginWaitingForLink = true;
        qCDebug(lcSession) << "login waits for the connection";
        return false;
    }
    SendLoginFrame();
    return true;
}

void Session::OnWinsockConnected()
{
    if (ProxyAwaitingLink) {
        OnProxyConnected();
        return;
    }
    if (!tick.LoginWaitingForLink)
        return;
    tick.LoginWaitingForLink = false;
    if (!tick.LoginPending)
        return;
    try {
        SendLoginFrame();
    } catch (const std::exception& e) {
        qCWarning(lcSession) << "login failed:" << e.what();
        ErrorExit();
    }
    // The waiting tick ends now, unless ticks have been started again meanwhile.
    if (!c.tick.Running())
        c.tick.FinishTick();
}

void Session::SendLoginFrame()
{
    LoginAwaited = true;
    LoginFrame[kSessionOffset] = SessionBytes[0];
    LoginFrame[kSessionOffset + 1] = SessionBytes[1];
    Winsock1.SendData(LoginFrame);
    tick.LinkWatchOn = true;
    tick.LinkWatchTicks = 0;
    tick.LoginPending = false;
    tick.LoginTicks = 0;
    if (c.rewards.plugin.Prop_GameDllState > 0)
        c.rewards.plugin.PropPlugin.rec_state(3, vb::kTrue);
    qCDebug(lcSession) << "login sent";
}

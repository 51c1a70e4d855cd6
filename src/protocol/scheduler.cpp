// The 50 ms tick that drives the client, and the keep-alive timer.
//
// A tick runs its tasks in a fixed order; each task has a switch and a tick counter, and a counter
// that has reached its task's threshold starts again from 0 whether the task ran or not. The timer
// is off for the whole tick, so that no tick starts inside another.

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/table_controls.h"
#include "platform/window_bus.h"
#include "protocol/commands.h"
#include "protocol/protocol.h"
#include "protocol/ring.h"
#include "ui/scene_dump.h"

#include <algorithm>

namespace {

// Thresholds of the tick counters.
constexpr int kSendEvery = 1;
constexpr int kReceiveEvery = 2;
constexpr int kLoginEvery = 4;
constexpr int kBlinkEvery = 8;
constexpr int kLinkWatchEvery = 2;
constexpr int kSecond = 20;
constexpr int kBubbleTicks = 40;
constexpr int kEmoticonTicks = 60;
constexpr int kVipStepTicks = 10;

constexpr ui::VbColor kRed = 255;
constexpr ui::VbColor kGreen = 65280;

bool dispatchedPastDeferral(std::uint8_t command)
{
    return cmd::fromServer(command).deferral == cmd::Deferral::Passes;
}

bool deferrable(int command)
{
    return cmd::fromServer(command).deferral == cmd::Deferral::Held;
}

} // namespace

void Protocol::TimerBong_Timer()
{
    TimerBong.stop();
    try {
        ++rings.SendTicks;
        ++rings.ReceiveTicks;
        ++tick.LoginTicks;
        ++tick.BlinkTicks;
        ++tick.LinkWatchTicks;
        ++tick.CountdownTicks;
        ++tick.ContinueTicks;
        ++tick.BubbleTicks;
        TickHooks();
        SendTask();
        ReceiveTask();
        if (!LoginTask())
            return; // finished by OnWinsockConnected, with the timer still off
    } catch (const std::exception& e) {
        qCWarning(lcProtocol) << "tick failed:" << e.what();
        ErrorExit();
    }
    FinishTick();
}

void Protocol::FinishTick()
{
    try {
        BlinkTask();
        if (tick.CountdownTicks >= kSecond) {
            if (tick.CountdownOn && InGame)
                TurnCountdownTask();
            tick.CountdownTicks = 0;
        }
        if (tick.ContinueTicks >= kSecond) {
            if (tick.ContinueCountdownOn && InGame)
                ContinueCountdownTask();
            tick.ContinueTicks = 0;
        }
        LinkWatchTask();
        ClaimBubbleTask();
        if (!c.rewards.PropPluginReady || PluginPollTask()) {
            EmoticonTask();
            VipBadgeTask();
        }
    } catch (const std::exception& e) {
        qCWarning(lcProtocol) << "tick failed:" << e.what();
        ErrorExit();
    }
    // What this tick or any timer since the last dump changed on screen.
    ui::writeSceneDumpIfChangedAndRequested();
    TimerBong.start();
}

void Protocol::TickHooks()
{
    Rewards& r = c.rewards;
    c.match.MatchTimerTick();
    if (r.LotteryRunning)
        r.AnimatePrizeReels();
    if (r.JadeRewardStepOn)
        r.FinishJadeAward();
    if (r.ScoreWindowPending)
        r.ShowScoreWhenIdle();
    if (r.RewardFinishOn)
        r.JadeTaskFinish();
    ++c.chat.DBQS_Num;
    if (r.PrizeRollActive)
        r.AnimatePrizeLabels();
}

void Protocol::SendTask()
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
    } else if (out[3] == cmd::PropFrame && !GameRunning && deferral.HoldPropFrameB &&
               group == cmd::kHeldPropGroupB) {
        deferral.HeldPropFrameB = out;
        deferral.HoldPropFrameB = false;
    } else if (Winsock1.State() == sck::Connected) {
        Winsock1.SendData(out);
        qCDebug(lcProtocol) << "sent" << cmd::logName(out[3], cmd::Direction::ToServer).c_str();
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
void Protocol::ReceiveTask()
{
    const auto wholeFrameWaits = [this] {
        return ReceiveWaiting() >= static_cast<std::int32_t>(kFrameSize);
    };
    if (wholeFrameWaits())
        rings.FrameWaitTicks = std::min(rings.FrameWaitTicks + 1, Protocol::kLongestFrameWait);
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

void Protocol::SkipFramesDispatchedAhead()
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

bool Protocol::DispatchAheadOfDeferred()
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
            qCWarning(lcProtocol) << "cannot read a received frame:" << e.what();
            ErrorExit();
        }
        deferral.DispatchedAhead.set(slot);
        DispatchServerMessage(Rinfo);
        return true;
    }
    return false;
}

bool Protocol::LoginTask()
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
        qCDebug(lcProtocol) << "login waits for the connection";
        return false;
    }
    SendLoginFrame();
    return true;
}

void Protocol::OnWinsockConnected()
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
        qCWarning(lcProtocol) << "login failed:" << e.what();
        ErrorExit();
    }
    // The waiting tick ends now, unless ticks have been started again meanwhile.
    if (!TimerBong.isActive())
        FinishTick();
}

void Protocol::SendLoginFrame()
{
    LoginAwaited = true;
    LoginFrame[kSessionOffset] = SessionBytes[0];
    LoginFrame[kSessionOffset + 1] = SessionBytes[1];
    Winsock1.SendData(LoginFrame);
    tick.LinkWatchOn = true;
    tick.LinkWatchTicks = 0;
    tick.LoginPending = false;
    tick.LoginTicks = 0;
    if (c.rewards.Prop_GameDllState > 0)
        c.rewards.PropPlugin.rec_state(3, vb::kTrue);
    qCDebug(lcProtocol) << "login sent";
}

void Protocol::BlinkTask()
{
    if (tick.BlinkTicks < kBlinkEvery)
        return;
    tick.BlinkTicks = 0;
    if (!tick.BlinkOn)
        return;
    Table& t = c.table;
    TableControls& ui = c.mainwindow.controls();
    if (t.BlinkCount > 0) {
        --t.BlinkCount;
        if (t.LastTileImage >= 0) {
            ui::Image& last = ui.MJ_Image[t.LastTileImage];
            last.setVisible(!last.Visible());
        }
        if (t.PrevBlinkImage >= 0 && t.PrevBlinkImage != t.LastTileImage)
            ui.MJ_Image[t.PrevBlinkImage].setVisible(true);
        t.PrevBlinkImage = t.LastTileImage;
    } else if (t.LastTileImage >= 0) {
        ui.MJ_Image[t.LastTileImage].setVisible(true);
    }
    int button = 2;
    if (tick.ChatBlinkCount > 0) {
        --tick.ChatBlinkCount;
        button = tick.ChatBlinkCount % 2 == 0 ? 3 : 2;
    }
    c.media.LoadResGif(c.media.GifButtons[button], QStringLiteral("GIF"), ui.AnNiu[1]);
}

void Protocol::ShowCountdownSecond()
{
    ui::Label& number = c.mainwindow.controls().Number;
    --CountDown;
    number.setCaption(QString::number(CountDown));
    number.setForeColor(CountDown <= 5 ? kRed : kGreen);
}

void Protocol::TurnCountdownTask()
{
    MainWindow& mw = c.mainwindow;
    if (CountDown > 0) {
        ShowCountdownSecond();
        if (CountDown <= 5 && c.media.SoundOn == vb::kTrue) {
            c.media.PlaySoundFile(c.media.SoundNames[6]);
            c.media.SetSoundVolume(3000);
        }
        return;
    }
    if (mw.InputState >= 2)
        return;
    if (c.claims.TingFlag != 0 && AutoDiscardIndex < 2) {
        mw.TimeoutCount = 0;
        mw.InputState = 2;
    } else {
        mw.InputState = 3;
        if (mw.BossKeyActive == 0) {
            ++mw.TimeoutCount;
            if (TimeoutLimit > 0 && mw.TimeoutCount >= TimeoutLimit) {
                if (c.rewards.Prop_GameDllState > 0)
                    c.rewards.PropPlugin.SetKeyDown(112);
                mw.Pic1_KeyDown(112, 0);
            }
        }
    }
    TableControls& ui = mw.controls();
    ui.Time_Img.setVisible(false);
    ui.Number.setVisible(false);
    CountDown = TurnSeconds;
    tick.CountdownOn = false;
    if (mw.TipShown != 0) {
        mw.TipShown = 0;
        ui.img_Tip.setVisible(false);
    }
    if (c.spectator.TrusteeMode != 0 && c.claims.TingFlag == 0)
        c.spectator.AutoPlayTurn();
    else
        mw.TimeoutAutoPlay();
}

void Protocol::ContinueCountdownTask()
{
    if (CountDown > 0) {
        ShowCountdownSecond();
        return;
    }
    MainWindow& mw = c.mainwindow;
    TableControls& ui = mw.controls();
    ui.Number.setVisible(false);
    ui.Time_Img.setVisible(false);
    if (!Connected) {
        c.media.LoadResGif(c.media.GifButtons[6], QStringLiteral("GIF"), ui.AnNiu[2]);
        mw.AnNiuState[2] = vb::kTrue;
        c.table.ResetTableForHand();
        c.table.ClearTableDisplay();
        c.table.ResetSeatRecords();
        Connected = true;
    }
    SendReadyReply();
    if (SeatShuffleArmed && mw.SeatShufflePending != 0)
        StartSeatShuffle();
    tick.ContinueCountdownOn = false;
}

void Protocol::SendReadyReply()
{
    CommandRecord ready;
    ready.Command = cmd::ContinueReply;
    ready.seat = c.table.custom[0].seat;
    ready.Value[3] = 1;
    SendCommand(ready);
}

void Protocol::StartSeatShuffle()
{
    MainWindow& mw = c.mainwindow;
    TableControls& ui = mw.controls();
    for (SeatRecord& seat : c.table.custom)
        seat.seat = 0;
    ui.ImgShuffle.setVisible(true);
    ui.ImgShuffle.ZOrder(0);
    ui.LblShuffle.setVisible(true);
    ui.LblShuffle.ZOrder(0);
    mw.TimerShuffle.setInterval(300);
    mw.TimerShuffle.start();
    ui.LblShuffle.setCaption(ShuffleTexts[0]);
    ui.WebBrowser2.Navigate(ShufflePageUrl);
    ui.WebBrowser2.setVisible(true);
    ui.WebBrowser2.ZOrder(0);
    ShuffleCaptionIndex = 0;
    SeatShuffleArmed = false;
    SeatShuffleShown = true;
}

void Protocol::LinkWatchTask()
{
    if (tick.LinkWatchTicks < kLinkWatchEvery)
        return;
    if (tick.LinkWatchOn && Winsock1.State() != sck::Connected) {
        if (c.rewards.Prop_GameDllState > 0)
            c.rewards.PropPlugin.rec_state(3, vb::kFalse);
        lobby.LobbyHwnd = windowbus::findWindow(lobby.LobbyCaption) ? 1 : 0;
        if (lobby.LobbyHwnd == 0) {
            qCInfo(lcProtocol) << "link lost and the lobby window is gone";
            c.end(ProgramEnd::kPlanned);
        }
        if (g_bCanRecon) {
            InGame = false;
            tick.LinkWatchOn = false;
            tick.LinkWatchTicks = 0;
            LoadReconnectWindow();
        }
    }
    tick.LinkWatchTicks = 0;
}

void Protocol::ClaimBubbleTask()
{
    if (tick.BubbleTicks < kBubbleTicks)
        return;
    if (tick.ClaimBubbleOn) {
        TableControls& ui = c.mainwindow.controls();
        ui.Speak[tick.ClaimBubbleIndex].setVisible(false);
        ui.Words.setVisible(false);
    }
    tick.BubbleTicks = 0;
}

bool Protocol::PluginPollTask()
{
    return c.rewards.PropsStep();
}

void Protocol::EmoticonTask()
{
    Chat& chat = c.chat;
    if (chat.DBQS_flag != 0 && chat.DBQS_Num >= kEmoticonTicks) {
        for (int slot = 0; slot < 4; ++slot)
            c.mainwindow.controls().ucAni_BBQS[slot].setAnimatedGIF(media::GifPicture{});
        chat.DBQS_flag = 0;
        chat.DBQS_Num = 0;
    }
    if (chat.DBQS_Num >= kEmoticonTicks)
        chat.DBQS_Num = 0;
}

void Protocol::VipBadgeTask()
{
    if (!tick.VipBadgesOn)
        return;
    TableControls& ui = c.mainwindow.controls();
    for (int j = 0; j < 4; ++j) {
        ui::Image& badge = ui.img_vip[j];
        if (!badge.Visible())
            continue;
        if (++tick.VipTicks[j] < kVipStepTicks)
            continue;
        tick.VipFrame[j] = ((tick.VipFrame[j] + 1) % 4) + 1;
        const int grade = PlayerInfoTable[j].VipGrade;
        if (grade < 1 || grade > 6) {
            badge.setVisible(false);
        } else {
            badge.setVisible(true);
            c.media.LoadResGif(4 * grade + 906 + tick.VipFrame[j], QStringLiteral("GIF"), badge);
            badge.ZOrder(0);
        }
        tick.VipTicks[j] = 0;
    }
}

void Protocol::TimerKeepAlive_Timer()
{
    CommandRecord keepAlive;
    keepAlive.Command = cmd::KeepAlive;
    keepAlive.seat = c.table.custom[0].seat;
    SendCommand(keepAlive);
}

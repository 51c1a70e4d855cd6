// The 50 ms tick that drives the client, and the keep-alive timer.
//
// A tick runs its tasks in a fixed order; each task has a switch and a tick counter, and a counter
// that has reached its task's threshold starts again from 0 whether the task ran or not. The timer
// is off for the whole tick, so that no tick starts inside another.

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/table_controls.h"
#include "platform/window_bus.h"
#include "net/commands.h"
#include "session/session.h"
#include "ui/scene_dump.h"

#include <algorithm>

namespace {

// Thresholds of the tick counters.
constexpr int kBlinkEvery = 8;
constexpr int kLinkWatchEvery = 2;
constexpr int kSecond = 20;
constexpr int kBubbleTicks = 40;
constexpr int kEmoticonTicks = 60;
constexpr int kVipStepTicks = 10;

constexpr ui::VbColor kRed = 255;
constexpr ui::VbColor kGreen = 65280;

} // namespace

void Session::TimerBong_Timer()
{
    TimerBong.stop();
    try {
        connection.CountTick();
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
        qCWarning(lcSession) << "tick failed:" << e.what();
        ErrorExit();
    }
    FinishTick();
}

void Session::FinishTick()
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
        if (!c.rewards.plugin.PropPluginReady || PluginPollTask()) {
            EmoticonTask();
            VipBadgeTask();
        }
    } catch (const std::exception& e) {
        qCWarning(lcSession) << "tick failed:" << e.what();
        ErrorExit();
    }
    // What this tick or any timer since the last dump changed on screen.
    ui::writeSceneDumpIfChangedAndRequested();
    TimerBong.start();
}

void Session::TickHooks()
{
    c.match.MatchTimerTick();
    c.rewards.lottery.Step();
    c.rewards.sequence.Step();
    ++c.chat.DBQS_Num;
    c.rewards.lottery.PoolStep();
}

void Session::BlinkTask()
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

void Session::ShowCountdownSecond()
{
    ui::Label& number = c.mainwindow.controls().Number;
    --CountDown;
    number.setCaption(QString::number(CountDown));
    number.setForeColor(CountDown <= 5 ? kRed : kGreen);
}

void Session::TurnCountdownTask()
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
                if (c.rewards.plugin.Prop_GameDllState > 0)
                    c.rewards.plugin.PropPlugin.SetKeyDown(112);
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

void Session::ContinueCountdownTask()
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

void Session::SendReadyReply()
{
    CommandRecord ready;
    ready.Command = cmd::ContinueReply;
    ready.seat = c.table.custom[0].seat;
    ready.Value[3] = 1;
    SendCommand(ready);
}

void Session::StartSeatShuffle()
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

void Session::LinkWatchTask()
{
    if (tick.LinkWatchTicks < kLinkWatchEvery)
        return;
    if (tick.LinkWatchOn && connection.Winsock1.State() != sck::Connected) {
        if (c.rewards.plugin.Prop_GameDllState > 0)
            c.rewards.plugin.PropPlugin.rec_state(3, vb::kFalse);
        lobby.LobbyHwnd = windowbus::findWindow(lobby.LobbyCaption) ? 1 : 0;
        if (lobby.LobbyHwnd == 0) {
            qCInfo(lcSession) << "link lost and the lobby window is gone";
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

void Session::ClaimBubbleTask()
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

bool Session::PluginPollTask()
{
    return c.rewards.plugin.PropsStep();
}

void Session::EmoticonTask()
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

void Session::VipBadgeTask()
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

void Session::TimerKeepAlive_Timer()
{
    CommandRecord keepAlive;
    keepAlive.Command = cmd::KeepAlive;
    keepAlive.seat = c.table.custom[0].seat;
    SendCommand(keepAlive);
}

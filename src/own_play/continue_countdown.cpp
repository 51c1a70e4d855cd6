// The countdown between hands: when it runs out, the own seat tells the server it is ready.

#include "app/client.h"
#include "mainwindow/mainwindow.h"
#include "own_play/own_play.h"
#include "session/session.h"
#include "table/table.h"

void OwnPlay::StartContinueCountdown(int seconds, bool keepColour)
{
    ContinueCountdown.Start(seconds);
    c.table.clock.ShowCountdown(seconds, keepColour);
}

void OwnPlay::ContinueCountdownSecond()
{
    if (!ContinueCountdown.Step()) {
        c.table.clock.ShowCountdownSecond(ContinueCountdown.Seconds);
        return;
    }
    MainWindow& mw = c.mainwindow;
    c.table.clock.HideCountdown();
    if (!c.session.Connected)
        mw.ShowStartButtonUsed();
    c.session.SetUpTableForNextHand();
    c.session.SendReadyReply();
    if (mw.SeatShuffleArmed() && mw.SeatShufflePending != 0)
        mw.StartSeatShuffle();
    ContinueCountdown.Stop();
}

void OwnPlay::StopContinueCountdown()
{
    ContinueCountdown.Stop();
    c.table.clock.HideCountdown();
}

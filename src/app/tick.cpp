#include "app/tick.h"

#include "app/client.h"
#include "session/session.h"
#include "ui/scene_dump.h"

#include <exception>

Tick::Tick(Client& c) : c(c)
{
    TimerBong.setObjectName(QStringLiteral("TimerBong"));
    TimerBong.setInterval(50);
    QObject::connect(&TimerBong, &QTimer::timeout, &TimerBong, [this] { TimerBong_Timer(); });
}

void Tick::TimerBong_Timer()
{
    TimerBong.stop();
    if (stepsToLogin())
        FinishTick();
}

void Tick::Step()
{
    TimerBong.stop();
    if (stepsToLogin())
        stepsAfterLogin();
}

bool Tick::stepsToLogin()
{
    Session& p = c.session;
    Rewards& r = c.rewards;
    try {
        // The counters first: a step started by this tick's frame counts from 0.
        p.connection.CountTick(); // the send and receive steps
        p.CountLinkTicks();       // the login and the link watch
        c.table.clock.CountBlinkTick();
        c.ownPlay.TurnCountdown.CountTick();
        c.ownPlay.ContinueCountdown.CountTick();
        c.claims.CountBubbleTick();

        c.match.MatchTimerTick();
        r.lottery.Step();
        r.sequence.Step();
        c.chat.CountEmoticonTick();
        r.lottery.PoolStep();

        p.connection.SendTask();
        p.connection.ReceiveTask();
        // Waiting for the connection: the session finishes the tick once connected.
        return p.LoginTask();
    } catch (const std::exception& e) {
        qCWarning(lcSession) << "tick failed:" << e.what();
        p.ErrorExit();
    }
    return true;
}

void Tick::FinishTick()
{
    stepsAfterLogin();
    TimerBong.start();
}

void Tick::stepsAfterLogin()
{
    Session& p = c.session;
    try {
        if (c.table.clock.BlinkDue()) {
            c.table.hands.BlinkLastTile();
            c.chat.BlinkChatButton();
        }
        if (c.ownPlay.TurnCountdown.SecondUp() && p.InGame)
            c.ownPlay.TurnCountdownSecond();
        if (p.c.ownPlay.ContinueCountdown.SecondUp() && p.InGame)
            c.ownPlay.ContinueCountdownSecond();
        p.LinkWatchStep();
        c.claims.ClaimBubbleStep();
        if (!c.rewards.plugin.PropPluginReady || c.rewards.plugin.PropsStep()) {
            c.chat.EmoticonStep();
            c.table.seats.VipBadgeStep();
        }
    } catch (const std::exception& e) {
        qCWarning(lcSession) << "tick failed:" << e.what();
        p.ErrorExit();
    }
    // What this tick or any timer since the last dump changed on screen.
    ui::writeSceneDumpIfChangedAndRequested();
}

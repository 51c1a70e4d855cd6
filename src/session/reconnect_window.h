#pragma once
// frmReconnect: the reconnect window, loaded when the link to the game server is lost and never
// shown. Its two timers carry the reconnecting: TimerReconnect counts the seconds down to the first
// attempt, TimerCount then makes an attempt every three seconds (a new connection and the
// ReconnectRequest) until one connects, and gives up after kMaxTries. Leaving the table (its reset)
// unloads it, whatever it was doing.

#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/timer.h"

class Client;

class frmReconnect : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 260;
    static constexpr int kClientHeight = 110;
    static constexpr int kAttemptEveryMs = 3000;
    // Attempts 0..kMaxTries are made; the tick after the last gives up.
    static constexpr int kMaxTries = 2000;

    // Loading: the buttons' faces, the counts at 0, the countdown running.
    explicit frmReconnect(Client& c);

    Client& c;
    ui::Surface Surface;
    ui::Label lbReconnect;
    ui::Label lbTime;
    ui::Image pbReconnect;
    ui::Image pbCancel;
    ui::Timer TimerReconnect; // 1 ms
    ui::Timer TimerCount;     // 3000 ms

    int ReconnectCountdown = 0; // seconds before the first attempt
    int ReconnectTries = 0;     // attempts made since loading

    void TimerReconnect_Timer();
    void TimerCount_Timer();

private:
    void showCountdown(int seconds);
    // No attempt connected: the table is reset and the player sent back to the lobby.
    void GiveUp();
};

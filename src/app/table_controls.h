#pragma once
// The controls on MainForm's table surface Pic1, one panel per owning subsystem, each declared once
// in its panel's list (ui/control_list.h): the table display and the seats (src/table), the claim
// display (src/claims), the chat (src/chat), the rewards (src/rewards), the matches (src/match) and
// the main window's own (src/mainwindow). They are made the first time anything asks for them;
// their defined state and their places at the start-up scale come from the table's placement table
// (table/table_layout.h). Every control is reached by its name: ui.Tou[1], ui.Sysmsg[0].
//
// The two web panels are windowed controls above the table (platform/web_panel.h).

#include "chat/chat_controls.h"
#include "claims/claim_controls.h"
#include "mainwindow/main_window_controls.h"
#include "match/match_controls.h"
#include "rewards/reward_controls.h"
#include "table/seat_controls.h"
#include "table/table_display_controls.h"

#include "platform/web_panel.h"
#include "ui/timer.h"

#include <QString>

// The panels are made in this order, so that a later panel's controls lie in front.
struct TableControls : TableDisplayControls,
                       MainWindowControls,
                       ClaimControls,
                       SeatControls,
                       RewardControls,
                       ChatControls,
                       MatchControls {
    explicit TableControls(ui::Surface& pic1);

    WebPanel WebBrowser1;
    WebPanel WebBrowser2;
    ui::Timer Timer_ani; // turns the countdown flip-book's pages
};

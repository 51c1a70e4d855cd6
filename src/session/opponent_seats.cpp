// Emptying the three opponents' seats when the game at this table is over for the own player.

#include "app/client.h"
#include "app/main_form.h"
#include "session/other_exit.h"
#include "session/session.h"

void Session::ClearOpponentSeats()
{
    c.table.seats.ForgetOpponents();
    c.chat.ClearNotice();
    connection.Close();
    if (!c.mainForm().isMinimized())
        c.settlement.ShowScoreWindows();
    c.clock().sleepSeconds(2);
    connection.ResetNetBuffers();
    OpponentCount = 0;
    c.otherExit().Label1.setCaption(OtherExitText);
    c.otherExit().ShowOverMainForm();
    c.rewards.plugin.LeavePropPlugin();
}

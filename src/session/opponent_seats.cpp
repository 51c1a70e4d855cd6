// Emptying the three opponents' seats when the game at this table is over for the own player.

#include "app/client.h"
#include "mainwindow/main_form.h"
#include "mainwindow/table_controls.h"
#include "session/other_exit.h"
#include "session/session.h"

#include <QListWidget>

void Session::ClearOpponentSeats()
{
    TableControls& ui = c.mainwindow.controls();
    for (int i = 1; i <= 3; ++i) {
        ui.OK[i].setVisible(false);
        ui.Tou[i].clearPicture();
        ui.Sysmsg[0]->clear();
        c.table.custom[i].name.clear();
        PlayerInfoRecord& r = c.table.PlayerInfoTable[i];
        const std::int16_t vipGrade = r.VipGrade; // the grade stays with the emptied seat
        r.ClearProfile();
        r.VipGrade = vipGrade;
    }
    connection.Winsock1.Close();
    if (!c.mainForm().isMinimized())
        c.settlement.ShowScoreWindows();
    c.clock().sleepSeconds(2);
    connection.ResetNetBuffers();
    OpponentCount = 0;
    c.otherExit().Label1.setCaption(OtherExitText);
    c.otherExit().ShowOverMainForm();
    c.rewards.plugin.LeavePropPlugin();
}

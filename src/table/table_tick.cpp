// The table's step of the tick: the VIP badges' frames (the last discard's blink is the hands').

#include "table/table.h"

#include "app/client.h"
#include "table/seat_controls.h"
#include "table/table_display_controls.h"

namespace {

constexpr int kVipStepTicks = 10;

} // namespace

void Table::StartVipBadge(int seat)
{
    VipTicks.at(static_cast<std::size_t>(seat)) = 0;
    VipFrame.at(static_cast<std::size_t>(seat)) = 1;
    VipBadgesOn = true;
}

void Table::RestartVipBadgeTicks(int seat)
{
    VipTicks.at(static_cast<std::size_t>(seat)) = 0;
}

void Table::ClearVipBadge(int seat)
{
    VipTicks.at(static_cast<std::size_t>(seat)) = 0;
    VipFrame.at(static_cast<std::size_t>(seat)) = 0;
}

void Table::StopVipBadges()
{
    VipBadgesOn = false;
}

void Table::VipBadgeStep()
{
    if (!VipBadgesOn)
        return;
    SeatControls& ui = seatControls();
    for (int j = 0; j < 4; ++j) {
        ui::Image& badge = ui.img_vip[j];
        if (!badge.Visible())
            continue;
        if (++VipTicks[j] < kVipStepTicks)
            continue;
        VipFrame[j] = ((VipFrame[j] + 1) % 4) + 1;
        const int grade = PlayerInfoTable[j].VipGrade;
        if (grade < 1 || grade > 6) {
            badge.setVisible(false);
        } else {
            badge.setVisible(true);
            c.media.LoadResGif(4 * grade + 906 + VipFrame[j], QStringLiteral("GIF"), badge);
            badge.ZOrder(0);
        }
        VipTicks[j] = 0;
    }
}

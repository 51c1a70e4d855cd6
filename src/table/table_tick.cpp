// The table's step of the tick: the blink of the last discard.

#include "table/table.h"

#include "app/client.h"
#include "table/table_display_controls.h"

void Table::BlinkLastTile()
{
    TableDisplayControls& ui = controls();
    if (BlinkCount > 0) {
        --BlinkCount;
        if (LastTileImage >= 0) {
            ui::Image& last = ui.MJ_Image[LastTileImage];
            last.setVisible(!last.Visible());
        }
        if (PrevBlinkImage >= 0 && PrevBlinkImage != LastTileImage)
            ui.MJ_Image[PrevBlinkImage].setVisible(true);
        PrevBlinkImage = LastTileImage;
    } else if (LastTileImage >= 0) {
        ui.MJ_Image[LastTileImage].setVisible(true);
    }
}

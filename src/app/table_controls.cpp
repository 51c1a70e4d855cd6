#include "app/table_controls.h"

#include "table/table_layout.h"
#include "ui/placement.h"

TableControls::TableControls(ui::Surface& pic1)
    : TableDisplayControls(pic1), MainWindowControls(pic1), ClaimControls(pic1), SeatControls(pic1),
      RewardControls(pic1), ChatControls(pic1), MatchControls(pic1),
      WebBrowser1(pic1, QStringLiteral("WebBrowser1")),
      WebBrowser2(pic1, QStringLiteral("WebBrowser2"))
{
    ui::applyDefinitions(table::kTableLayout, pic1);
}

// The dice and wealth panel: the wealth label from the seats' coins, the stakes at hand start and
// the panel's tool tips.

#include "table/wealth.h"

#include "app/client.h"
#include "app/table_controls.h"
#include "core/vb.h"
#include "table/table.h"
#include "table/table_layout.h"

void Wealth::UpdateWealthLabel()
{
    ShowWealthLabel(LeastPositiveCoins());
}

void Wealth::ShowWealthLabel(std::int32_t value)
{
    TableDisplayControls& ui = c.table.controls();
    const ui::Scale& scale = c.scale;
    ui.lbwealth.setCaption(QString::number(value));
    const bool large = value >= 100;
    ui.lbwealth.setFontSize(large ? 13 : 18);
    // On the wealth picture, from the dice and wealth panel's origin.
    double left = (PanelBaseX + 56) * scale.ScaleX;
    if (large)
        left -= 4 * scale.ScaleX;
    double top = (608 - PanelBaseY) * scale.ScaleY + (large ? 83 : 80) * scale.ScaleY;
    if (scale.ScaleX < 1) {
        left += large ? 10 : 8;
        top += table::kWealthDropSmall;
    }
    ui.lbwealth.Move(left, top);
    ui.Imgwealth.setVisible(true);
    ui.lbwealth.setVisible(true);
}

void Wealth::SetWealthMultiple(std::int32_t multiple)
{
    WealthMultiple = multiple;
    if (multiple != 0) {
        ShowWealthLabel(multiple);
        return;
    }
    TableDisplayControls& ui = c.table.controls();
    ui.Imgwealth.setVisible(false);
    ui.lbwealth.setVisible(false);
}

void Wealth::ForgetSeatCoins(int seat)
{
    TableDisplayControls& ui = c.table.controls();
    if (WealthMultiple == 0) {
        ui.Imgwealth.setVisible(false);
        ui.lbwealth.setVisible(false);
        return;
    }
    SeatCoinValues[static_cast<std::size_t>(seat)] = 0;
    const std::int32_t least = LeastPositiveCoins();
    ui.lbwealth.setCaption(QString::number(least));
    const bool wide = least >= 100;
    ui.lbwealth.setFontSize(c.scale.ScaleX < 1 ? (wide ? 11 : 15) : (wide ? 12 : 16));
    ui.Imgwealth.setVisible(true);
    ui.lbwealth.setVisible(true);
}

void Wealth::ShowOwnWealth(std::int32_t wealth)
{
    TableDisplayControls& ui = c.table.controls();
    WealthMultiple = wealth;
    const bool shown = WealthMultiple != 0;
    if (shown) {
        SeatCoinValues[0] = WealthMultiple;
        ui.lbwealth.setCaption(QString::number(LeastPositiveCoins()));
    }
    ui.lbwealth.setVisible(shown);
    ui.Imgwealth.setVisible(shown);
}

void Wealth::ShowSeatWealth(int rel, std::int32_t wealth, bool firstRuleLine)
{
    TableDisplayControls& ui = c.table.controls();
    WealthMultiple = wealth;
    ui.lbfont[0].setVisible(firstRuleLine);
    if (WealthMultiple != 0) {
        ui.lbfont[1].setVisible(true);
        ui.lbfont[2].setVisible(true);
        SeatCoinValues[static_cast<std::size_t>(rel)] = WealthMultiple;
        UpdateWealthLabel();
    } else {
        ui.Imgwealth.setVisible(false);
        ui.lbwealth.setVisible(false);
    }
}

void Wealth::DropSeatWealth(int seat)
{
    if (WealthMultiple != 0) {
        SeatCoinValues[static_cast<std::size_t>(seat)] = 0;
        UpdateWealthLabel();
    } else {
        TableDisplayControls& ui = c.table.controls();
        ui.Imgwealth.setVisible(false);
        ui.lbwealth.setVisible(false);
    }
}

void Wealth::ClearWealth()
{
    TableDisplayControls& ui = c.table.controls();
    ui.lbwealth.setCaption(QStringLiteral("0"));
    ui.lbwealth.setVisible(false);
    ui.Imgwealth.setVisible(false);
    SeatCoinValues = {};
}

void Wealth::ShowWealthText(const QString& text)
{
    c.table.controls().lbwealth.setCaption(text);
    WealthText = text;
}

void Wealth::ShowWealthTip()
{
    TableDisplayControls& ui = c.table.controls();
    const QString tip = QStringLiteral("财富加倍 ×") + ui.lbwealth.Caption();
    ui.Imgwealth.setToolTipText(tip);
    ui.lbwealth.setToolTipText(tip);
}

void Wealth::ShowDiceMultipleTip()
{
    TableDisplayControls& ui = c.table.controls();
    const QString tip = QStringLiteral("骰子加倍 ×") + ui.lblDifen.Caption();
    ui.imgBeishu.setToolTipText(tip);
    ui.lblDifen.setToolTipText(tip);
}

void Wealth::ShowStakesAtHandStart(bool diceDouble, int diceSum)
{
    TableDisplayControls& ui = c.table.controls();
    if (diceDouble)
        ui.lblDifen.setCaption(QString::number(diceSum));
    for (int i = 0; i <= 2; ++i) {
        ui.lbfont[i].setVisible(false);
        if (!diceDouble)
            ui.lbfont[i].ZOrder(0);
    }
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&ui.lblDifen, &ui.imgBeishu,
                                                                   &ui.imgsezi[0], &ui.imgsezi[1]})
        hidden->setVisible(false);
    if (WealthMultiple != 0) {
        WealthText = ui.lbwealth.Caption();
        ui.Imgwealth.setVisible(true);
        ui.lbwealth.setVisible(true);
    } else {
        ui.Imgwealth.setVisible(false);
        ui.lbwealth.setVisible(false);
    }
}

std::int32_t Wealth::LeastPositiveCoins() const
{
    std::int32_t least = 0;
    for (std::int32_t value : SeatCoinValues)
        if (value > 0 && (least == 0 || value < least))
            least = value;
    return least;
}

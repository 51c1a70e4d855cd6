// The countdown's clock and digits, and the pace of the last discard's blink.

#include "table/table_clock.h"

#include "app/client.h"
#include "app/table_controls.h"
#include "table/table.h"

namespace {

// The countdown's digits: green, red for the last five seconds.
constexpr ui::VbColor kCountdownGreen = 0xFF00;
constexpr ui::VbColor kCountdownRed = 0xFF;
constexpr int kCountdownLastSeconds = 5;

// The blink steps every eighth tick.
constexpr int kBlinkEvery = 8;

} // namespace

void TableClock::PlaceCountdown()
{
    // Design units: ten left of the dealer mark, the digits 48 right and 5 down of the clock; on a
    // small screen the clock stands at the compass and its digits 2 pixels further, in 12 points.
    TableDisplayControls& ui = c.table.controls();
    ui::Image& clock = ui.Time_Img;
    ui::Label& digits = ui.Number;
    clock.Move(ui.Host.Left() - 10 * c.scale.ScaleX, 570 * c.scale.ScaleY);
    digits.Move(clock.Left() + 48 * c.scale.ScaleX, clock.Top() + 5 * c.scale.ScaleY);
    if (c.scale.ScaleX < 1) {
        clock.Move(ui.ZhiNan.Left(), clock.Top());
        digits.setFontSize(12);
        digits.Move(clock.Left() + 48 * c.scale.ScaleX + 2, digits.Top());
    }
}

void TableClock::ShowCountdown(int seconds, bool keepColour)
{
    TableDisplayControls& ui = c.table.controls();
    ui.Number.setCaption(QString::number(seconds));
    if (!keepColour)
        ui.Number.setForeColor(kCountdownGreen);
    ui.Number.setVisible(true);
    ui.Time_Img.setVisible(true);
    ui.Time_Img.ZOrder(0);
    ui.Number.ZOrder(0);
}

void TableClock::ShowCountdownSecond(int seconds)
{
    ui::Label& number = c.table.controls().Number;
    number.setCaption(QString::number(seconds));
    number.setForeColor(seconds <= kCountdownLastSeconds ? kCountdownRed : kCountdownGreen);
}

void TableClock::HideCountdown()
{
    TableDisplayControls& ui = c.table.controls();
    ui.Time_Img.setVisible(false);
    ui.Number.setVisible(false);
}

void TableClock::StartBlinking()
{
    BlinkOn = true;
    BlinkTicks = 0;
}

void TableClock::StopBlinking()
{
    BlinkOn = false;
}

void TableClock::CountBlinkTick()
{
    ++BlinkTicks;
}

bool TableClock::BlinkDue()
{
    if (BlinkTicks < kBlinkEvery)
        return false;
    BlinkTicks = 0;
    return BlinkOn;
}

#pragma once
// The dice and wealth panel: the seats' coins in a room that shows them, the wealth label that
// shows the least positive of them, the stakes at hand start and the panel's tool tips.

#include <QString>
#include <array>
#include <cstdint>

class Client;

class Wealth {
public:
    explicit Wealth(Client& c) : c(c) {}
    Wealth(const Wealth&) = delete;
    Wealth& operator=(const Wealth&) = delete;

    Client& c;

    // The origin of the dice and wealth panel in design units, for whatever moves that panel.
    int PanelBaseX = 0;
    int PanelBaseY = 0;

    // The seats' coins in a room that shows them (WealthMultiple not 0), by RelSeat, and the
    // wealth label's last caption.
    std::int32_t WealthMultiple = 0;
    std::array<std::int32_t, 4> SeatCoinValues{};
    QString WealthText;
    // The least positive entry of SeatCoinValues, 0 when none is positive.
    std::int32_t LeastPositiveCoins() const;

    // The wealth label's caption, font and place from the least positive seat value; shows it.
    void UpdateWealthLabel();
    // The wealth label shows a value: its font by the value's size, placed from the layout base.
    void ShowWealthLabel(std::int32_t value);
    // The hand-over's wealth multiple: kept, and shown in the wealth label (hidden when 0).
    void SetWealthMultiple(std::int32_t multiple);
    // That seat's coins no longer count: with a wealth multiple the wealth label shows the least
    // positive coins left, in its smaller font; without one it hides.
    void ForgetSeatCoins(int seat);
    // The own profile's wealth multiple: a room that has one shows the wealth label with the
    // least positive seat value; one that has none hides it.
    void ShowOwnWealth(std::int32_t wealth);
    // Another seat's profile: the wealth multiple becomes that seat's value and the wealth label
    // is placed anew, or hidden when there is none; the first rule line shows when the profile
    // says so, the other two with a wealth multiple.
    void ShowSeatWealth(int rel, std::int32_t wealth, bool firstRuleLine);
    // The seat's coins leave the wealth label: in a room that shows coins the label follows the
    // seats that stay (UpdateWealthLabel), in any other the label and its picture hide.
    void DropSeatWealth(int seat);
    // No seat's coins are known: the wealth label at "0" and hidden with its picture.
    void ClearWealth();
    // The wealth label's caption from a broadcast, kept as the wealth text.
    void ShowWealthText(const QString& text);

    // The stakes panel at hand start: doubling dice show their sum as the base, the multiplier
    // labels and the dice go, and in a room that shows coins the wealth label shows again.
    void ShowStakesAtHandStart(bool diceDouble, int diceSum);
    // The multiplier pictures and labels carry the dice and the wealth multiple as tool tips.
    void ShowDiceMultipleTip();
    void ShowWealthTip();
};

#pragma once
// The treasure chests: at a hand's end in chest mode every seat with a prop result gets five closed
// chests; the player picks one (or one is picked after five seconds), it flies to the table's
// centre, the coins count up in the notice label, the opened chest flies to its owner, and the
// settlement follows with the prop result folded in. The chests' layout and the prop result are
// the plug-in host's (prop_plugin.h).

#include <QString>
#include <array>
#include <functional>

class Client;
class PropHost;
namespace ui {
class Control;
} // namespace ui

class TreasureChests {
public:
    explicit TreasureChests(Client& c) : c(c) {}
    TreasureChests(const TreasureChests&) = delete;
    TreasureChests& operator=(const TreasureChests&) = delete;

    Client& c;

    std::array<int, 4> ChestChoice{-1, -1, -1, -1};
    bool ChestCountdownOn = false;
    int ChestTicks = 0;
    int ChestSeconds = 0;
    bool ChestPicked = false;
    // The coin count on the plug-in host's TimerProp.
    bool CoinAnimOn = false;
    int CoinTicks = 0;
    int CoinSteps = 0;
    std::array<QString, 4> ChestSeatLabels{};
    struct CoinAnimState {
        std::array<double, 4> CoinStep{};
        std::array<double, 4> CoinShown{};
        int LabelWidth = 0;
        int AmountDigits = 0;
    } CoinAnim;

    // A new hand's chests: none is picked yet.
    void ShowTreasureChests();
    // 0..4 the own chosen chest, -1 the chests drawn for the other seats.
    void OpenTreasureChest(int chest);
    void RevealChestPrize(int& chest, bool opening, int seat);
    // -1 sizes the label, 1..CoinSteps-1 counts, CoinSteps or more shows the final amounts.
    void AnimateCoinTotals(int& step);
    static int AnsiDisplayLength(const QString& text);
    void ImgProp_Click(int index);
    // One tick of the chest countdown (from the props step).
    void ChestCountdownTick();
    // While the chests wait for a pick, their prompt comes back in front of what has just come
    // over the table's middle (the jade reward, whose place covers the prompt's).
    void KeepPromptInFront();
    // A seat takes part in the chests when the plug-in gave it a caption or message lines.
    bool TakesPartInChests(int seat) const;
    // The coin count's step on TimerProp; true while the count goes on.
    bool CoinCountTick();
    // The countdown and the coin count stop; true when either was running.
    bool StopChests();
    // Moves the control in five steps of 37 ms; false when that failed.
    // The control is found again at each step (nullptr: it is gone).
    bool MoveControlSmooth(double x1, double y1, double x2, double y2,
                           const std::function<ui::Control*()>& control);
    // Waits ms milliseconds while window events keep being handled.
    void DelayMs(int ms);

    // ---- Asked by the table ---------------------------------------------------------------------
    // The chests that are loaded hide (a new hand's walls rise).
    void HideChests();

private:
    // The plug-in host: the chests' layout and the hand's prop result.
    PropHost& plugin() const;
};

#pragma once
// The table's timed displays: the countdown's clock and digits, shown for the turn and the
// continue countdown alike, and the pace of the last discard's blink (every eighth tick while
// on). The time itself comes from the client's clock; the tick calls the steps here.

class Client;

class TableClock {
public:
    explicit TableClock(Client& c) : c(c) {}
    TableClock(const TableClock&) = delete;
    TableClock& operator=(const TableClock&) = delete;

    Client& c;

    // The countdown's clock and digits: placed beside the dealer mark (at the compass on a small
    // screen); `seconds` shown (green unless keepColour) with the clock, both in front; the next
    // second's digits, red for the last five; both hidden.
    void PlaceCountdown();
    void ShowCountdown(int seconds, bool keepColour);
    void ShowCountdownSecond(int seconds);
    void HideCountdown();

    // The blink of the last discard, every eighth tick while on (the blink itself is the last
    // discard's: Hands::BlinkLastTile).
    bool BlinkOn = false;
    int BlinkTicks = 0;
    void StartBlinking();
    void StopBlinking();
    void CountBlinkTick();
    // True when the blink's eighth tick is up (the count restarts) and the blink is on.
    bool BlinkDue();
};

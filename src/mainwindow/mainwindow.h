#pragma once
// Table input and main window: MainForm, keys, tool bar, tile input, exit dialog, rules.
//
// The handlers below stand in for the table input until it is built: they do nothing but log each
// call as a stand-in (mj.standin).

#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>

class Client;
struct TableControls;

class MainWindow {
public:
    explicit MainWindow(Client& c);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    Client& c;

    // The table controls on MainForm's surface Pic1, made on first use.
    TableControls& controls();

    // Table input state.
    int InputState = 0;  // 0 open, 2 an answer or discard was just made, 3 locked
    int DiscardTurn = 0; // truth value: the own seat must discard
    int BossKeyActive = 0;
    int TimeoutCount = 0; // turn-countdown expiries in a row
    int TipShown = 0;
    std::array<int, 9> AnNiuState{}; // "used" mark per tool-bar button (-1 set)
    int ReadyPressed = 0;
    int LeaveOnStart = 0;
    int SeatShufflePending = 0;
    int ToolBarHoverOn = 0; // truth value: the tool-bar buttons react to the mouse
    // Truth values of the handlers of the web panels WebBrowser1 and WebBrowser2.
    std::array<int, 2> WebPanelMarks{};
    QTimer TimerShuffle; // seat-shuffle caption, 1000 ms (300 ms while shuffling)

    // The player's default action when the turn countdown runs out.
    void TimeoutAutoPlay();
    // Key handler of the table (112 with shift 0 is the boss key).
    void Pic1_KeyDown(int keyCode, int shift);
    // Avatar click (seat 1..3) and hover (seat 0..3).
    void Tou_Click(int index);
    void Tou_MouseMove(int index, int button, int shift, double x, double y);
    void TimerShuffle_Timer();

    // ---- Own tiles (tile_input.cpp) -------------------------------------------------------------
    // The pointer over a tile image: lifts one own tile and shows the hand cursor.
    void MJ_Image_MouseMove(int index, int button, int shift, double x, double y);
    // A button down on a tile image: discards an own tile on the discard turn, passes on a right
    // click elsewhere while the claim buttons show, turns over a face-down tile after the hand.
    void MJ_Image_MouseDown(int index, int button, int shift, double x, double y);
    // The answer steps shared by the tile click, the claim buttons and the turn timeout.
    // Queues the pass for the open offer, once.
    void SendPass();
    // The seven claim buttons back to their idle pictures, disabled and hidden.
    void ResetClaimButtons();
    // The turn countdown stops and hides; resetTicks also restarts its second.
    void StopTurnCountdown(bool resetTicks);
    // How an own discard leaves the hand.
    enum class DiscardVariant { Click, Timeout };
    // Discards own concealed entry q: the tile goes to the middle of the table before the
    // server's echo, the Discard is queued while the hand's count allows one, the row closes up
    // and is sorted.
    void MoveOutDiscard(int entry, DiscardVariant variant);
    // Wires the tile images' mouse events to the two handlers above.
    void WireTileInput(TableControls& ui);

private:
    std::unique_ptr<TableControls> controls_;
};

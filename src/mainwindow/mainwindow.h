#pragma once
// Table input and main window: MainForm, keys, tool bar, tile input, exit dialog, rules.
//
// The player's own controls of the main window are built here, one family per file: the keys and
// the boss key (keys.cpp), the tool bar (tool_bar.cpp), the window chrome and the hover reset
// (chrome.cpp), the player card and the multiplier tool tips (player_card.cpp), the web panels,
// the seat-shuffle caption and the flip-book tick (web_panels.cpp), the exit dialog
// (exit_dialog.cpp) and the rules window (rules_window.cpp); wire.cpp connects the controls'
// events to them. TimeoutAutoPlay stands in for the tile input until it is built (mj.standin).

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

class Client;
struct TableControls;
class frmExit;
class rule;
namespace ui {
class Form;
struct MouseEvent;
} // namespace ui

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
    int InputState = 0;   // 0 open, 2 an answer or discard was just made, 3 locked
    int DiscardTurn = 0;  // truth value: the own seat must discard
    int TimeoutCount = 0; // turn-countdown expiries in a row
    int TipShown = 0;
    int ReadyPressed = 0;
    int LeaveOnStart = 0; // truth value: the table broke up; the start button leaves it
    int SeatShufflePending = 0;
    int ToolBarHoverOn = 0; // truth value: the tool-bar buttons react to the mouse
    QTimer TimerShuffle;    // seat-shuffle caption, 1000 ms (300 ms while shuffling)

    // The player's default action when the turn countdown runs out.
    void TimeoutAutoPlay();

    // Told of each step of the boss key and of the hover reset as it runs (its name). Unset in the
    // program; tests set it.
    std::function<void(const QString& step)> trace;

    // ---- Keys and the boss key (keys.cpp) ------------------------------------------------------
    // Truth value: a boss key hid the game; cleared when the main window is restored.
    int BossKeyActive = 0;
    // 1 after Alt (element 0) and after C (element 1) on the table; any other key but Esc clears
    // both.
    std::array<int, 2> AltCKeys{};
    // The five key handlers (VB key codes, ui/keys.h). The tick scheduler presses F1 and the
    // plug-in's keys through Pic1_KeyDown; the tool bar's hide button F1 through Form_KeyDown.
    void Pic1_KeyDown(int keyCode, int shift);
    void Pic2_KeyDown(int keyCode, int shift);
    void Sysmsg_KeyDown(int index, int keyCode, int shift);
    void Chat_KeyDown(int keyCode, int shift);
    void Form_KeyDown(int keyCode, int shift);
    // Pins the chat history window on top over the table.
    void PlaceTalkWindow();

    // ---- Tool bar (tool_bar.cpp) ----------------------------------------------------------------
    std::array<int, 9> AnNiuState{0, 0, -1}; // element 2: the start button must not act (-1)
    std::array<int, 9> ButtonHover{};        // truth values: the button shows its hover picture
    int FirstStartPending = -1; // truth value: the start button not pressed since start-up
    void AnNiu_Click(int index);
    void AnNiu_MouseMove(int index);
    // The GifButtons entry button j shows, normal or hovered.
    int ToolBarPictureEntry(int j, bool hover) const;

    // ---- Exit dialog (exit_dialog.cpp) and rules window (rules_window.cpp) ----------------------
    frmExit& ExitDialog(); // made (loaded) on first touch
    bool exitDialogLoaded() const { return exitDialog_ != nullptr; }
    void UnloadExitDialog();
    // Hides a shown dialog; centres, fills and shows a hidden one.
    void ToggleExitDialog(bool bringToFront = false);
    rule& RulesWindow(); // made (loaded, rule.ini read) on first touch

    // ---- Window chrome and hover reset (chrome.cpp) --------------------------------------------
    int ChromeNormal = -1; // truth value: both chrome buttons show their normal pictures
    int BankHover = 0;     // truth value: the bag button shows its hover picture
    void ImgClose_Click(int index);
    void ImgMin_Click(int index);
    void ImgClose_MouseDown(int index);
    void ImgMin_MouseDown(int index);
    void ImgClose_MouseUp(int index);
    void ImgMin_MouseUp(int index);
    void ImgClose_MouseMove(int index);
    void ImgMin_MouseMove(int index);
    void LbMove_MouseDown(int button);
    void LbMove_MouseMove();
    void Form_MouseMove();
    // The full hover reset; x and y in Pic1's units.
    void Pic1_MouseMove(int button, int shift, double x, double y);
    void ChromeReset();

    // ---- Player card and tool tips (player_card.cpp) -------------------------------------------
    // The card of seat index (a RelSeat 0..3); also called by the plug-in poll.
    void Tou_MouseMove(int index, int button, int shift, double x, double y);
    // Starts a whisper to seat index (1..3); also called by the plug-in poll.
    void Tou_Click(int index);
    void imgBeishu_MouseMove();
    void Imgwealth_MouseMove();
    // The card's text for a member grade; empty for a value outside 0..6 or not whole.
    static QString MemberGradeText(double grade);

    // ---- Web panels, shuffle caption, flip-book (web_panels.cpp) -------------------------------
    int AdPageFailed = 0; // truth values: a navigation error happened in the panel
    int ShufflePageFailed = 0;
    void WebBrowser1_DocumentComplete(const QString& url);
    void WebBrowser1_NavigateError(const QString& url, int status);
    void WebBrowser2_DocumentComplete(const QString& url);
    void WebBrowser2_NavigateError(const QString& url, int status);
    void TimerShuffle_Timer();
    void Timer_ani_Timer();

private:
    // Connects the table controls' events to the handlers above (wire.cpp).
    void wireControls(TableControls& ui);
    // One named step of the boss key or the hover reset: told to the trace, then run; a step the
    // platform refuses is skipped.
    void step(const char* name, const std::function<void()>& run);
    void bossStep(int which);
    // Runs the boss key's steps in the order given.
    void BossKey(const std::vector<int>& steps);
    // Esc: the props plug-in's bank view closed, the panel on top hidden, else the exit dialog
    // toggled; the table surface's chain also hides the match panels first.
    void EscChain(bool matchPanels);
    void toolBarNormalPicture(int j);
    // The hover reset's own tile: the raised tile away from the mouse point goes back down.
    void lowerRaisedTile(double x, double y);

    std::unique_ptr<TableControls> controls_;
    std::unique_ptr<frmExit> exitDialog_;
    std::unique_ptr<rule> rules_;
};

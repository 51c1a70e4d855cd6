#pragma once
// The main window: MainForm, keys, tool bar, exit dialog, rules.
//
// The player's own controls of the main window are built here, one family per file: the keys and
// the boss key (keys.cpp), the tool bar (tool_bar.cpp), the window chrome, the hover reset and the
// clicks on the bare table (chrome.cpp), the player card and the multiplier tool tips
// (player_card.cpp), the web panels, the seat-shuffle caption and the flip-book tick
// (web_panels.cpp), the exit dialog (exit_dialog.cpp) and the rules window (rules_window.cpp);
// wire.cpp connects the controls' events to them. The own seat's play (its tiles, the claim
// buttons and the turn countdown) is in own_play/.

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
namespace media {
class Animation;
} // namespace media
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

    int TipShown = 0; // truth value: the tip picture img_Tip shows
    // The tip picture hides when it shows (the own seat answered or its turn ran out).
    void HideTip();
    int ReadyPressed = 0;
    // A new hand-over: the start button takes a click again, and no ready press is recorded.
    void AwaitReadyPress()
    {
        AnNiuState[2] = 0;
        ReadyPressed = 0;
    }
    int LeaveOnStart = 0; // truth value: the table broke up; the start button leaves it
    void LeaveOnNextStart() { LeaveOnStart = -1; }
    int SeatShufflePending = 0;
    int ToolBarHoverOn = 0; // truth value: the tool-bar buttons react to the mouse
    QTimer TimerShuffle;    // seat-shuffle caption, 1000 ms (300 ms while shuffling)

    // Told of each step of the boss key and of the hover reset as it runs (its name). Unset in the
    // program; tests set it.
    std::function<void(const QString& step)> trace;

    // ---- Keys and the boss key (keys.cpp) ------------------------------------------------------
    // Truth value: a boss key hid the game; cleared when the main window is restored.
    int BossKeyActive = 0;
    // The five key handlers (VB key codes, ui/keys.h). The tick scheduler presses F1 and the
    // plug-in's keys through Pic1_KeyDown; the tool bar's hide button F1 through Form_KeyDown.
    void Pic1_KeyDown(int keyCode, int shift);
    void Pic2_KeyDown(int keyCode, int shift);
    void Sysmsg_KeyDown(int index, int keyCode, int shift);
    void Chat_KeyDown(int keyCode, int shift);
    void Form_KeyDown(int keyCode, int shift);
    // A key pressed at the table, as the table surface takes it: Form_KeyDown first while key
    // preview is on, then Pic1_KeyDown, or Pic2_KeyDown on a small screen. The exit dialog hands
    // its keys here too, so that they act as if the table still had the keyboard; the chat
    // history hands over its F1.
    void TableKeyDown(int keyCode, int shift);

    // ---- Tool bar (tool_bar.cpp) ----------------------------------------------------------------
    std::array<int, 9> AnNiuState{0, 0, -1}; // element 2: the start button must not act (-1)
    std::array<int, 9> ButtonHover{};        // truth values: the button shows its hover picture
    int FirstStartPending = -1; // truth value: the start button not pressed since start-up
    void AnNiu_Click(int index);
    void AnNiu_MouseMove(int index);
    // The GifButtons entry button j shows, normal or hovered.
    int ToolBarPictureEntry(int j, bool hover) const;
    // The start button shows the continue picture and takes no more clicks.
    void ShowStartButtonUsed();

    // ---- Exit dialog (exit_dialog.cpp) and rules window (rules_window.cpp) ----------------------
    frmExit& ExitDialog(); // made (loaded) on first touch
    bool exitDialogLoaded() const { return exitDialog_ != nullptr; }
    void UnloadExitDialog();
    // Hides a shown dialog; centres, fills and shows a hidden one.
    void ToggleExitDialog(bool bringToFront = false);
    // A loaded dialog shows its question again, without the start warning.
    void ExitDialogToQuestion();
    rule& RulesWindow(); // made (loaded, rule.ini read) on first touch
    // Hides the rules window when it has been made (leaving the table).
    void HideRulesWindow();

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

    // ---- Clicks on the bare table (chrome.cpp) --------------------------------------------------
    // A click on the bare table closes the pop-up windows and panels that lie over it; the small
    // screen's background leaves the leave dialog and the player card open.
    void Pic1_Click();
    void Pic2_Click();

    // ---- Between hands: the seat shuffle and the start countdown (web_panels.cpp) --------------
    // The server will shuffle the seats at the next start.
    void MarkSeatShufflePending();
    // The shuffle picture in its place, its caption on it and the shuffle page under it, as wide
    // as the picture and twice as high.
    void PlaceSeatShuffle();
    // The seat shuffle shows: picture and caption in front, the caption cycling every 300 ms
    // from `caption`, the shuffle page loading `pageUrl` in front.
    void ShowSeatShuffle(const QString& caption, const QString& pageUrl);
    // The shuffle picture, caption and page hidden (the caption's timer runs on).
    void HideSeatShuffle();
    // The start countdown's three pictures placed over the table and in front, played by the
    // one flip-book on Timer_ani at pageMs a page; the first page shows after the first page's
    // time, and CountdownAnimOn is set.
    void PlayStartCountdown(int pageMs);
    // The seat-shuffle display: armed for the end of the continue countdown, shown, and its
    // caption's four texts in turn; the page it shows, made from the login reply's AdUrl.
    bool SeatShuffleArmed() const { return seatShuffleArmed_; }
    bool SeatShuffleShown() const { return seatShuffleShown_; }
    int ShuffleCaptionIndex() const { return shuffleCaptionIndex_; }
    const std::array<QString, 4>& ShuffleTexts() const { return shuffleTexts_; }
    const QString& ShufflePageUrl() const { return shufflePageUrl_; }
    const QString& AdUrl() const { return adUrl_; } // the advertisement page of the login reply
    // The hand is over: the seat shuffle is armed, to start when the continue countdown ends or
    // the start button is pressed while a shuffle is pending.
    void ArmSeatShuffle() { seatShuffleArmed_ = true; }
    // The armed seat shuffle shows at once: the picture, the caption cycling from its first text
    // and the shuffle page.
    void ShowArmedSeatShuffle();
    // The shuffle caption's next text (the four texts in turn).
    const QString& NextShuffleText();
    // Starts the seat-shuffle display: the seats cleared, the picture, the cycling caption and the
    // shuffle page shown (the continue countdown and the start button).
    void StartSeatShuffle();
    // A player left or is short of coins: the seat shuffle is neither armed nor shown, its
    // picture, caption and page hidden (the caption's timer runs on).
    void CallOffSeatShuffle();
    // The seat shuffle ends (a profile came, the table is left): its caption's timer stops, the
    // caption and its picture hide, and it is neither armed nor shown.
    void EndSeatShuffle();
    // The one flip-book over Picture_ani1..3, made on first use; CountdownAnimOn while the start
    // countdown plays.
    media::Animation& GlobalAnimation();
    int CountdownAnimOn() const { return countdownAnimOn_; } // truth value
    // Stops the countdown animation (a prompt, a player leaving, a reconnect, leaving the table).
    void StopCountdownAnimation();

    // ---- The session's start-up, seats and login (mainwindow.cpp, tool_bar.cpp, web_panels.cpp)
    // The start-up's window state: the tool bar reacting to the mouse, the shuffle page hidden and
    // the seat shuffle stopped, neither web page failed, no ready press, and the start button not
    // leaving the table; the seat shuffle neither armed nor shown, its caption from the first of
    // its four texts.
    void StartUp();
    // The start button no longer leaves the table (a profile or a hand arrived).
    void StayOnNextStart() { LeaveOnStart = 0; }
    // The start button takes a click again.
    void ArmStartButton() { AnNiuState[2] = 0; }
    // The start button takes a click again and shows its start picture (a new login).
    void ShowStartButtonReady();
    // The record and history buttons take a click again (the seats' winds are drawn).
    void EnableRecordAndHistoryButtons()
    {
        AnNiuState[5] = 0;
        AnNiuState[6] = 0;
    }
    // The seat shuffle ends: its caption's timer stops, the caption and its picture hide.
    void StopSeatShuffle();
    // The seat-shuffle page hidden.
    void HideShufflePage();
    // The seats are being named: no shuffle is pending; its caption, picture and page hide.
    void CancelSeatShuffle();
    // The login reply's ad page: kept as AdUrl; one that is not empty is loaded and shown, and the
    // seat-shuffle page is made from it.
    void ShowLoginAdPage(const QString& url);

    // ---- Leaving, reconnecting and the seat shuffle, as the session asks ------------------------
    // The start button takes no click (tool_bar.cpp).
    void LockStartButton();
    // The player sits at no table: no timeouts counted, the boss key off, the exit dialog
    // unloaded, the start button back at its start picture with the next press a first start, and
    // the tool bar reacting to the mouse (tool_bar.cpp).
    void ResetForNoTable();
    // A table snapshot begins: the send, chat and start buttons take no click, disabled with
    // their second pictures (tool_bar.cpp).
    void DisableButtonsForSnapshot();
    // The main window restored: a boss key's hiding ends, the turn back at eight seconds, and the
    // timeouts in a row count from 0 again (keys.cpp).
    void WindowRestored();

    // ---- Steps of the hand's frames: hand start ------------------------------------------------
    // A hand starts (mainwindow.cpp): no seat shuffle is pending, an exit dialog still shown from
    // before the deal is unloaded (its texts are of that time), and the start button no longer
    // leaves the table.
    void StartHand();

    // ---- Asked by the table, the chat, the props plug-in and the match room ---------------------
    // The tool bar's chat button shows its hover picture (lit) or its normal one: the blink of an
    // unread line.
    void ShowChatButtonLit(bool lit);
    // The props plug-in runs: the table's keys go to Form_KeyDown first, so that its function keys
    // reach it.
    void PreviewTableKeys();
    // The table surface shows a GIF resource as its picture (a match room's table).
    void ShowTablePicture(int picture);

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

    bool seatShuffleArmed_ = false;
    bool seatShuffleShown_ = false;
    int shuffleCaptionIndex_ = 0;
    std::array<QString, 4> shuffleTexts_{};
    QString shufflePageUrl_;
    QString adUrl_;
    int countdownAnimOn_ = 0;

    std::unique_ptr<TableControls> controls_;
    std::unique_ptr<frmExit> exitDialog_;
    std::unique_ptr<rule> rules_;
    std::unique_ptr<media::Animation> globalAnimation_;
};

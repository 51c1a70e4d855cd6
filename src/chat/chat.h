#pragma once
// Chat, speech bubbles and emoticons: typed lines and whispers from the chat box Chat, the chat
// history window Talk, the quick phrases (huifu), the speech bubbles beside the seats
// (frmSpeakBox), the paid animated emoticons (frmBiaoqing) and the word filter of received chat.
//
// Every chat sender fills a ChatCommand (command 19): Value(0) the ChatKind, Value(1) the whisper
// target's seat mask or 0, Value(3) the phrase number or emoticon id, the text in
// Session::ChatSendText. The receiving side (session/handlers/chat.cpp) reads the frame and calls
// ShowReceivedText, ReceivePhrase and ReceiveEmoticon here.
//
// The tool bar and the table's keys reach the windows through the named entry points below:
// Lbchat_Click (the history), imgword1_Click (emoticons), imgword2_Click (quick phrases),
// SendChatLine (the send button), HideHistoryAndPhrases (the table's reset, a click on a tile or a
// claim button, a press on the table, the boss key).

#include "ui/timer.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class Client;
struct ChatControls;
class QWidget;
class QListWidget;
namespace ui {
class LineList;
}
class QLineEdit;
class Talk;
class huifu;
class frmBiaoqing;
class frmSpeakBox;
struct CommandRecord;

// Value(0) of a ChatCommand.
enum ChatKind : int { ChatLine = 0, ChatPhrase1 = 1, ChatPhrase2 = 2, ChatEmoticon = 3 };

class Chat {
public:
    explicit Chat(Client& c);
    ~Chat();
    Chat(const Chat&) = delete;
    Chat& operator=(const Chat&) = delete;

    Client& c;

    // The chat's panel on the table surface.
    ChatControls& controls();

    // ---- Typed lines and whispers ---------------------------------------------------------------
    int ChatReady = 0;     // truth value: a typed line may be sent now
    int ChatHasFocus = 0;  // truth value: the chat box has the focus
    QString WhisperPrefix; // the whisper prefix at the front of the chat box, "" when none
    int WhisperSeat = 0;   // seat mask of the whisper target, 0 when none
    QString WhisperRestText;
    QString ChatTextBeforeBackspace;
    int PrefixCutPending = 0; // truth value: the next change of the box removes the prefix
    // The flood pause after a sent line: 800 ms on the clock seam, enabled only during the pause.
    ui::Timer TimerChat;
    static constexpr int kChatPauseMs = 800;
    // The most characters a sent chat text may have (the frame holds no more).
    static constexpr int kChatTextMax = 100;

    // The chat box's events: a key press (13 Enter, 8 Backspace), a change of its text, focus.
    void Chat_KeyPress(int keyAscii);
    void Chat_Change();
    void Chat_GotFocus();
    void Chat_LostFocus();
    void TimerChat_Timer();
    // Turns the chat box text into a ChatLine and sends it; true when a line was queued.
    bool ComposeChatLine();
    // The tool bar's send button: the same composition, without the flood pause.
    void SendChatLine() { ComposeChatLine(); }
    // The whisper prefix for a player's nick: "你对" & nick & "说 ：".
    static QString WhisperPrefixFor(const QString& nick);
    // Starts a whisper to the player at relative seat 1..3: the prefix goes in front of what the
    // box holds (any earlier prefix replaced).
    void StartWhisper(int relSeat);
    // The seat mask of the player the prefix names, looked up again among the seats now; 0 when
    // that player is no longer at the table.
    int WhisperTargetNow() const;
    // How many characters the chat box may hold, so that the line it makes fits one frame.
    int ChatMaxLength() const;

    // ---- History window and chat tool bar -------------------------------------------------------
    // The history window, created hidden on first use.
    Talk& talk();
    ui::LineList& historyList();
    bool talkLoaded() const { return talk_ != nullptr; }
    // Empties the history (leaving the table); a history never made has nothing to empty.
    void ClearTalkHistory();
    // Appends lines to the history, wrapped at width byte columns, and scrolls to the last.
    void AddHistoryText(const QString& text, int width);
    // Puts a line into the two notice lines Sysmsg(0..1), the newer in Sysmsg(1).
    void PushNoticeLine(const QString& line);
    // The received-text path: own nick to 你, filter, history, notice lines, blink.
    void ShowReceivedText(const QString& text, int relSeat);
    // Shows or hides the history window; a shown one is placed over the table, pinned on top.
    void Lbchat_Click();
    void PlaceTalkWindow();
    // Alt then C (either order) in the history closes it; shared with the table's key handler.
    // F1 in the history is the boss key, as at the table.
    std::array<int, 2> AltCKeys{};
    void Text1_KeyDown(int keyCode, int shift);
    // The tool bar's pictures over imgLocation.
    int BankHover = 0; // truth value
    void imgword1_MouseMove();
    void imgword2_MouseMove();
    void Bank_MouseMove();
    void imgLocation_MouseMove();
    // Opens or closes the bag window.
    void Bank_Click();
    // Hides the history and the quick phrases: the table's reset, a click on a tile or a claim
    // button, a press on the table, the boss key.
    void HideHistoryAndPhrases();

    // ---- Quick phrases ------------------------------------------------------------------------
    huifu& phrases();
    // The two tab pictures back to their normal faces (the window is made hidden if it is not yet).
    void ResetPhraseTabs();
    bool phrasesLoaded() const { return huifu_ != nullptr; }
    void imgword2_Click();
    // Sends phrase `position` (0-based) of list 1 or 2; nothing for an empty list.
    void SendPhrase(int list, int position);
    // The phrase number's text in this client's own list 1 or 2, "" when there is none.
    QString PhraseText(int list, int number);
    // A received phrase: bubble and voice at the sender's seat.
    void ReceivePhrase(int kind, int number, int relSeat);
    // The voice file of a phrase said by the player at relative seat rel.
    QString PhraseVoiceFile(int kind, int number, int relSeat) const;

    // ---- Speech bubbles -------------------------------------------------------------------------
    // Makes sure the seat's bubble window exists, shaped and parked off the screen.
    void ShowSpeakBox(int seat);
    // The seat's bubble window, or null before its first phrase.
    frmSpeakBox* speakBox(int seat) const;
    // The loaded speech-bubble windows: every top-level window whose caption is "speakbox".
    static QList<QWidget*> SpeakBoxes();
    // The main window restored after a hand: every bubble stopped, transparent, hidden, pinned,
    // the bubbles of this chat and any other window titled "speakbox" alike.
    void ResetSpeakBoxes();

    // ---- Emoticons ------------------------------------------------------------------------------
    std::int64_t DBQ_click_time = 0; // clock-seam ms of the last click that passed; 0 none
    int DBQS_flag = 0;               // truth value: an animated emoticon is showing
    int DBQS_Num = 0;                // ticks since it was shown
    // The emoticon's steps of the tick: the count, and the table slots emptied once it reaches
    // sixty (the count restarts then, shown or not).
    void CountEmoticonTick();
    void EmoticonStep();
    int EmoticonPage = 1;
    static constexpr int kEmoticonCount = 18;
    static constexpr int kEmoticonFirstPicture = 667; // id n shows picture 667 + n
    static constexpr double kEmoticonMinCoins = 1000;
    static constexpr std::int64_t kEmoticonPauseMs = 7000;
    frmBiaoqing& emoticons();
    void imgword1_Click();
    // A click on cell index of the picker's page.
    void SendEmoticon(int index);
    // Plays emoticon id in the table slot of relative seat `slot`.
    void PlayEmoticon(int slot, int id);
    // A received emoticon from relative seat relSeat.
    void ReceiveEmoticon(int id, int relSeat);
    // Places the four table slots.
    void PlaceEmoticonSlots();

    // ---- The chat button's blink -------------------------------------------------------------
    // Blinks left for the chat button after another seat's chat; the blink step of the tick shows
    // the button's two pictures in turn.
    int ChatBlinkCount = 0;
    void BlinkChatButton();
    void StopChatButtonBlink() { ChatBlinkCount = 0; }

    // ---- Word filter --------------------------------------------------------------------------
    // The text with the filtered words removed, word by word in list order.
    static QString FilterChatText(const QString& text);

    // ---- The table's chat controls -------------------------------------------------------------
    // The chat box and the chat tool bar wired to the handlers above.
    void ConnectChatControls();
    QLineEdit& chatBox();

    // ---- Notices between hands (the continue prompt and the settlement) ------------------------
    // The first notice line shows only this line.
    void ShowNotice(const QString& line);
    // A line added under the first notice line's.
    void AppendNotice(const QString& line);
    // The first notice line emptied.
    void ClearNotice();
    // A hand is over: press continue, and the next hand starts within 15 seconds.
    void ShowContinueNotices();

    // ---- Keys the table shares with the chat history -------------------------------------------
    // One key towards Alt then C (either order): true once both are pressed, and the keys start
    // again.
    bool AltCPressed(int keyCode);

    // ---- The session's start-up, seats and login ------------------------------------------------
    // The start-up: a typed line may be sent, and the chat button does not blink.
    void StartUp();
    // Both notice lines emptied; the first shows `first` and the second `second`, if any.
    void ShowNotices(const QString& first, const QString& second = QString());

    // ---- The table left, lost or rejoined, as the session asks ----------------------------------
    // The two notice lines emptied.
    void ClearNoticeLines();
    // The notice lines show this line alone: ShowNotice, and the second line emptied.
    void ShowOnlyNotice(const QString& line);
    // A reconnect was accepted: the notice lines show only "please wait" until the table is back.
    void ShowReconnectWait();
    // The table is back: the "please wait" line leaves the notice lines (a later line moves up).
    void EndReconnectWait();
    // No emoticon shows or is counted, and the next click on one is not held back.
    void ResetEmoticons();
    // The chat box emptied.
    void ClearChatBox();
    // The speech-bubble windows hidden (the main window minimised), or closed (the table left).
    void HideSpeakBoxes();
    void CloseSpeakBoxes();

private:
    void sendChatCommand(CommandRecord& record, const QString& text);
    CommandRecord chatRecord(int kind) const;
    const QString& ownNick() const;
    // The four emoticon slots left empty (and visible).
    void eraseEmoticons();

    std::unique_ptr<Talk> talk_;
    std::unique_ptr<huifu> huifu_;
    std::unique_ptr<frmBiaoqing> biaoqing_;
    std::array<std::unique_ptr<frmSpeakBox>, 4> speakBoxes_;
    bool chatControlsConnected_ = false;
};

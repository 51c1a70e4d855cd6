#pragma once
// Chat, speech bubbles and emoticons.
//
// FilterChatText and ShowSpeakBox stand in for the chat display until it is built: the filter
// passes the text through unchanged, and every call is logged as a stand-in (mj.standin).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class Client;
class QWidget;
namespace ui {
class Form;
}

class Chat {
public:
    explicit Chat(Client& c);
    ~Chat();
    Chat(const Chat&) = delete;
    Chat& operator=(const Chat&) = delete;

    Client& c;

    std::int32_t DBQ_click_time = 0; // time of the last sent emoticon
    int DBQS_flag = 0;               // truth value: an animated emoticon is showing
    int DBQS_Num = 0;                // ticks since it was shown
    int ChatReady = 0;               // truth value: the 800 ms pause after a chat line is over

    // The text with the filtered words removed.
    QString FilterChatText(const QString& text);
    // Opens a speech bubble next to the seat (a RelSeat 0..3).
    void ShowSpeakBox(int seat);
    // The loaded speech-bubble windows: every top-level window whose caption is "speakbox".
    static QList<QWidget*> SpeakBoxes();

    // The whisper: the prefix shown at the start of the chat box, the target's seat mask (0 none)
    // and the text typed after the prefix.
    QString WhisperPrefix;
    int WhisperSeat = 0;
    QString WhisperRestText;

    // The chat windows, made hidden on first use: the chat history Talk, the quick phrases huifu
    // and the emoticon picker frmBiaoqing. Until the chat is built they are empty stand-in windows
    // (chat_window_standins.cpp).
    ui::Form& Talk();
    ui::Form& huifu();
    ui::Form& frmBiaoqing();
    // Sends the chat box's line (public or whisper), as Enter does.
    void ComposeChatLine();
    // The quick-phrase window's two tab pictures back to their normal faces.
    void ResetPhraseTabs();

private:
    std::unique_ptr<ui::Form> talk_;
    std::unique_ptr<ui::Form> huifu_;
    std::unique_ptr<ui::Form> biaoqing_;
};

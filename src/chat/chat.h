#pragma once
// Chat, speech bubbles and emoticons.
//
// FilterChatText and ShowSpeakBox stand in for the chat display until it is built: the filter
// passes the text through unchanged, and every call is logged as a stand-in (mj.standin).

#include <QString>
#include <QStringList>
#include <cstdint>

class Client;
class QWidget;

class Chat {
public:
    explicit Chat(Client& c) : c(c) {}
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
};

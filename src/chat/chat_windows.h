#pragma once
// The chat's pop-up windows: the history Talk ("聊天"), the quick phrases huifu, the emoticon
// picker frmBiaoqing ("FormBQ") and the speech bubble frmSpeakBox ("speakbox", one per seat).
// Each is a frameless top-level window created on first use and owned by Chat; the three pop-ups
// are drawn translucent (ui/translucent.h) and dragged by a press on their body. Their controls are
// placed by the placement tables in chat_layout.cpp.

#include "media/anigif/uc_ani_gif.h"
#include "ui/control_array.h"
#include "ui/control_list.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/timer.h"

#include "ui/line_list.h"

#include <QListWidget>

class Client;

namespace chat {

// The window flags of the chat pop-ups: frameless tool windows.
Qt::WindowFlags popupFlags();

} // namespace chat

// The chat history: the list Text1 under the title label Label1 (a click closes the window).
class Talk : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kWidth = 319; // 4785 x 2700 twips
    static constexpr int kHeight = 180;
    explicit Talk(Client& c);

    Client& c;
    ui::Surface Body;
    ui::Label Label1;
    ui::Windowed<ui::LineList> Text1;
};

// The quick phrases: two lists from chat.ini, two tabs, a close label.
class huifu : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
    explicit huifu(Client& c);

    Client& c;
    ui::Surface Body;
    ui::Image Picture1; // tab of List2
    ui::Image Picture2; // tab of List1
    ui::Label Label1;   // closes the window
    ui::Windowed<QListWidget> List1;
    ui::Windowed<QListWidget> List2;

    // Fills the lists from chat.ini in the program folder (nothing when it is missing).
    void Form_Load();
    void Picture1_Click();
    void Picture2_Click();
    // A list's count key: the leading number, rounded, at most 32767; 0 or less is an empty list.
    static int PhraseCount(const QString& num);
};

// The emoticon picker: the dynamic page of eight animated cells with its paging, and the static
// tab, which does nothing. The cells play while the picker shows; hidden, it holds them, so that
// a picker once opened costs nothing while it waits.
class frmBiaoqing : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
    explicit frmBiaoqing(Client& c);

    Client& c;
    ui::Surface Body;
    ui::Image Img_ss; // the static tab
    ui::Image Img_dd; // the dynamic tab
    ui::Label Label_tishi;
    ui::Surface Pic_dynamicBQ;
    ui::ControlArray<media::ucAniGIF> ucAni_DBQ;
    ui::Image Cmd_Dpp;
    ui::Image Cmd_Dnp;
    ui::Label Lbl_Dcp;

    void Form_Load();
    void Img_dd_Click();
    void Cmd_Dnp_Click();
    void Cmd_Dpp_Click();
    void Cmd_Dpp_MouseMove();
    void Cmd_Dnp_MouseMove();
    void Pic_dynamicBQ_MouseMove();
    // Shows page 1..3 in the cells (ids (page - 1) x 8 + 1 ..).
    void ShowPage(int page);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Plays the page's cells, or holds each at its frame.
    void playPage(bool play);
};

// One seat's speech bubble: shaped by its picture, faded in, held and faded out by tmrFadeIn,
// parked off the screen and hidden when idle.
class frmSpeakBox : public ui::Form {
    Q_OBJECT

public:
    // The fade step's interval. Each step is one count of the fade; 16 ms gives a bubble with
    // the receiver's values (329 steps) about five seconds on the table.
    static constexpr int kFadeStepMs = 16;
    frmSpeakBox(Client& c, int seat);

    Client& c;
    ui::Surface Body;
    ui::Label labPhrase;
    ui::Timer tmrFadeIn;
    QString Tag; // "speak" & seat

    int FadeCounter = 0;
    int perc = 0;
    int fadeIn = 0;
    int fadeOut = 0;
    int showTime = 0;
    int BubbleSeat = 0;
    // The opacity last set (255 until the first fade step).
    int Alpha = 255;

    void showMe(int seat, const QString& phrase, int perc, int fadeIn, int fadeOut, int showTime);
    void tmrFadeIn_Timer();
    // Opacity 0..255; other values change nothing.
    void SetWindowAlpha(int alpha);
    // Moves the window off the screen by BubbleSeat and hides it (after the fade), or to its
    // seat's parking place (when it is made).
    void Park();
    void ParkAtStart();

private:
    int seat_;
};

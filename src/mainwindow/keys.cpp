// The keys at the table: Esc closes the panel on top or toggles the exit dialog, F1 is the boss
// key, F1 to F6 go to the props plug-in, Alt then C opens the chat history. Five handlers carry
// these actions in different selections and orders; the boss key's orders are the table below.

#include "app/client.h"
#include "app/main_form.h"
#include "chat/chat_windows.h"
#include "core/vb.h"
#include "mainwindow/exit_dialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/rules_window.h"
#include "media/sound_settings.h"
#include "session/session.h"
#include "settlement/score_windows.h"
#include "ui/form.h"

#include <QLineEdit>
#include <vector>

namespace {

constexpr int kEsc = 27;
constexpr int kF1 = 112;
constexpr int kF6 = 117;

// The boss key's steps.
enum BossStep : int {
    SetActive,        // BossKeyActive := True
    UnloadCard,       // Information unloaded
    HideChatAndSound, // Talk, huifu and VosSet hidden
    UnloadExit,       // frmExit unloaded
    HideSheets,       // Hero, Score and rule hidden
    HideEmoticons,    // frmBiaoqing hidden
    ZeroTurn,         // TurnSeconds := 0
    Minimise,         // MainForm minimised
    PluginF1,         // the plug-in told of F1
    MinimiseLobby,    // the lobby window minimised
    HideChat,         // Talk and huifu hidden
};

// The order of the steps per handler (Chat_KeyDown runs the full order).
const std::vector<int> kFullOrder{SetActive,  UnloadCard, HideChatAndSound,
                                  UnloadExit, HideSheets, HideEmoticons,
                                  ZeroTurn,   Minimise,   MinimiseLobby};
const std::vector<int> kSysmsgOrder{SetActive,  UnloadCard,   HideChatAndSound, UnloadExit,
                                    HideSheets, ZeroTurn,     HideEmoticons,    PluginF1,
                                    Minimise,   MinimiseLobby};
const std::vector<int> kPic1Order{SetActive, UnloadCard, HideChatAndSound, UnloadExit,   HideSheets,
                                  Minimise,  PluginF1,   ZeroTurn,         MinimiseLobby};
const std::vector<int> kPic2Order{SetActive, UnloadCard, HideChatAndSound, UnloadExit,   HideSheets,
                                  ZeroTurn,  PluginF1,   Minimise,         MinimiseLobby};
const std::vector<int> kFormOrder{SetActive, UnloadCard, HideChat, Minimise, MinimiseLobby};

bool isPluginKey(int keyCode)
{
    return keyCode >= kF1 && keyCode <= kF6;
}

const char* stepName(BossStep s)
{
    switch (s) {
    case SetActive:
        return "BossKeyActive";
    case UnloadCard:
        return "unload Information";
    case HideChatAndSound:
        return "hide Talk huifu VosSet";
    case UnloadExit:
        return "unload frmExit";
    case HideSheets:
        return "hide Hero Score rule";
    case HideEmoticons:
        return "hide frmBiaoqing";
    case ZeroTurn:
        return "TurnSeconds 0";
    case Minimise:
        return "minimise MainForm";
    case PluginF1:
        return "plug-in F1";
    case MinimiseLobby:
        return "minimise lobby";
    case HideChat:
        return "hide Talk huifu";
    }
    return "";
}

} // namespace

void MainWindow::step(const char* name, const std::function<void()>& run)
{
    if (trace)
        trace(QString::fromLatin1(name));
    // A window operation the platform refuses is skipped; the next step runs.
    try {
        run();
    } catch (const vb::Error&) {
    }
}

void MainWindow::bossStep(int which)
{
    const auto s = static_cast<BossStep>(which);
    step(stepName(s), [this, s] {
        switch (s) {
        case SetActive:
            BossKeyActive = vb::kTrue;
            break;
        case UnloadCard:
            c.settlement.UnloadInformation();
            break;
        case HideChatAndSound:
            c.chat.HideHistoryAndPhrases();
            c.vosSet().hide();
            break;
        case UnloadExit:
            UnloadExitDialog();
            break;
        case HideSheets:
            c.settlement.Hero().hide();
            c.settlement.Score().hide();
            RulesWindow().hide();
            break;
        case HideEmoticons:
            c.chat.emoticons().hide();
            break;
        case ZeroTurn:
            c.ownPlay.SetTurnSeconds(0);
            break;
        case Minimise:
            c.mainForm().minimise();
            break;
        case PluginF1:
            if (c.rewards.plugin.Prop_GameDllState > 0)
                c.rewards.plugin.PropPlugin.SetKeyDown(kF1);
            break;
        case MinimiseLobby:
            c.session.MinimizeLobbyWindow();
            break;
        case HideChat:
            c.chat.HideHistoryAndPhrases();
            break;
        }
    });
}

void MainWindow::BossKey(const std::vector<int>& steps)
{
    for (const int s : steps)
        bossStep(s);
}

void MainWindow::Pic1_KeyDown(int keyCode, int shift)
{
    static_cast<void>(shift);
    if (keyCode == kEsc) {
        EscChain(true);
        return;
    }
    if (keyCode == kF1)
        BossKey(kPic1Order);
    if (c.chat.AltCPressed(keyCode)) {
        c.chat.talk().show();
        c.chat.PlaceTalkWindow();
    }
}

void MainWindow::Pic2_KeyDown(int keyCode, int shift)
{
    static_cast<void>(shift);
    if (keyCode == kF1)
        BossKey(kPic2Order);
    else if (keyCode == kEsc)
        EscChain(false);
}

void MainWindow::Sysmsg_KeyDown(int index, int keyCode, int shift)
{
    static_cast<void>(index);
    static_cast<void>(shift);
    if (keyCode == kF1)
        BossKey(kSysmsgOrder);
}

void MainWindow::Chat_KeyDown(int keyCode, int shift)
{
    static_cast<void>(shift);
    if (isPluginKey(keyCode) && c.rewards.plugin.Prop_GameDllState > 0)
        c.rewards.plugin.PropPlugin.SetKeyDown(keyCode);
    if (keyCode == kF1)
        BossKey(kFullOrder);
}

void MainWindow::Form_KeyDown(int keyCode, int shift)
{
    static_cast<void>(shift);
    const bool chatHasFocus = c.chat.chatBox().hasFocus();
    if (c.rewards.plugin.Prop_GameDllState > 0 &&
        (keyCode == kF1 || (isPluginKey(keyCode) && !chatHasFocus)))
        c.rewards.plugin.PropPlugin.SetKeyDown(keyCode);
    if (keyCode == kF1)
        BossKey(kFormOrder);
}

void MainWindow::TableKeyDown(int keyCode, int shift)
{
    // F1 is the table's own boss key, which tells the plug-in itself.
    if (c.mainForm().KeyPreview && keyCode != kF1)
        Form_KeyDown(keyCode, shift);
    // On a small screen the table surface shows the background Pic2 and takes its keys.
    if (c.scale.ScaleX < 1)
        Pic2_KeyDown(keyCode, shift);
    else
        Pic1_KeyDown(keyCode, shift);
}

void MainWindow::EscChain(bool matchPanels)
{
    if (c.rewards.plugin.Prop_GameDllState > 0)
        c.rewards.plugin.PropPlugin.setbankstate(2);
    // The match panels are hidden and the chain goes on.
    if (matchPanels)
        c.match.HideDetailPanels();
    if (c.rewards.bets.HideTopRewardPanel())
        return;
    ToggleExitDialog(!matchPanels);
}

// ---- Leaving, reconnecting and the seat shuffle, as the session asks ----------------------------

void MainWindow::WindowRestored()
{
    if (BossKeyActive != 0) {
        c.ownPlay.SetTurnSeconds(8);
        BossKeyActive = 0;
    }
    c.ownPlay.ClearTimeoutCount();
}

// ---- Asked by the props plug-in -----------------------------------------------------------------

void MainWindow::PreviewTableKeys()
{
    c.mainForm().KeyPreview = true;
}

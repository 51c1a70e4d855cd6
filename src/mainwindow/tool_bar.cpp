// The tool bar AnNiu(0..8) on the table: send, chat, start or continue, settings, hide, record,
// history, rules, exit. Each button shows a normal and a hover picture of GifButtons; the start
// button alone has state (AnNiuState(2), FirstStartPending, LeaveOnStart).

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "chat/chat_windows.h"
#include "core/vb.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/rules_window.h"
#include "media/sound_settings.h"
#include "platform/window_bus.h"
#include "session/session.h"
#include "settlement/score_windows.h"
#include "ui/form.h"

namespace {

enum Button : int { Send, ChatHistory, Start, Settings, Hide, Record, History, Rules, Exit };

constexpr int kF1 = 112;
constexpr int kStartPicture = 4;
constexpr int kContinuePicture = 6;

// Places a window centred on the table surface Pic1.
void centreOnTable(const MainForm& main, QWidget& window)
{
    const QRect table = main.Pic1.geometry();
    window.move((table.width() - window.width()) / 2 + table.x(),
                (table.height() - window.height()) / 2 + table.y());
}

} // namespace

int MainWindow::ToolBarPictureEntry(int j, bool hover) const
{
    const int h = hover ? 1 : 0;
    if (j == Send || j == ChatHistory)
        return 2 * j + h;
    if (j == Start) {
        const bool start = c.settlement.juNum < 1 && FirstStartPending != 0;
        return (start ? kStartPicture : kContinuePicture) + h;
    }
    return 2 * j + 2 + h;
}

void MainWindow::toolBarNormalPicture(int j)
{
    c.media.LoadResGif(c.media.GifButtons[static_cast<std::size_t>(ToolBarPictureEntry(j, false))],
                       QStringLiteral("GIF"), controls().AnNiu[j]);
}

void MainWindow::AnNiu_MouseMove(int index)
{
    if (index < 0 || index > Exit || ButtonHover[static_cast<std::size_t>(index)] != 0)
        return;
    ButtonHover[static_cast<std::size_t>(index)] = vb::kTrue;
    c.media.LoadResGif(
        c.media.GifButtons[static_cast<std::size_t>(ToolBarPictureEntry(index, true))],
        QStringLiteral("GIF"), controls().AnNiu[index]);
}

void MainWindow::AnNiu_Click(int index)
{
    Session& p = c.session;
    Rewards& r = c.rewards;
    MainForm& main = c.mainForm();
    TableControls& ui = controls();
    const auto closeBank = [&r] {
        if (r.plugin.Prop_GameDllState > 0)
            r.plugin.PropPlugin.setbankstate(2);
    };
    switch (index) {
    case Send:
        if (p.InGame)
            c.chat.SendChatLine();
        break;
    case ChatHistory:
        c.chat.Lbchat_Click();
        break;
    case Start:
        if (LeaveOnStart != 0) {
            // The table broke up: back to the lobby.
            p.ForgetTableSetUp();
            p.ResetTableState();
            c.table.SetInit();
            c.table.ClearTableDisplay();
            if (!p.LookForLobbyWindow())
                c.end(ProgramEnd::kPlanned);
            main.minimise();
            p.RestoreLobbyWindow();
            break;
        }
        if (AnNiuState[Start] != 0)
            break;
        FirstStartPending = vb::kFalse;
        c.media.LoadResGif(c.media.GifButtons[kContinuePicture], QStringLiteral("GIF"),
                           ui.AnNiu[Start]);
        c.table.seats.ShowReadyMark(0);
        ReadyPressed = vb::kTrue;
        p.c.ownPlay.StopContinueCountdown();
        AnNiuState[Start] = vb::kTrue;
        p.SetUpTableForNextHand();
        r.bets.ResendBet();
        // The ready reply goes out when the closing stages of the rewards end.
        r.sequence.SkipRewardAnimations();
        if (seatShuffleArmed_ && SeatShufflePending != 0)
            StartSeatShuffle();
        break;
    case Settings: {
        VosSet& sound = c.vosSet();
        if (sound.isVisible()) {
            sound.hide();
        } else {
            const QRect table = main.Pic1.geometry();
            sound.move(static_cast<int>(table.x() + table.width() - 1.1 * sound.width()),
                       static_cast<int>(table.y() + table.height() - 1.35 * sound.height()));
            sound.show();
        }
        closeBank();
        break;
    }
    case Hide:
        main.minimise();
        c.settlement.Hero().hide();
        c.settlement.Score().hide();
        c.chat.talk().hide();
        c.chat.phrases().hide();
        c.vosSet().hide();
        RulesWindow().hide();
        c.chat.emoticons().hide();
        Form_KeyDown(kF1, 0);
        break;
    case Record: {
        c.settlement.Hero().hide();
        settlement::Score& score = c.settlement.Score();
        if (score.isVisible()) {
            score.hide();
        } else {
            // While a hand is played the last finished one is the one before it.
            const int hand =
                c.table.hands.RoundFlag != 0 ? c.settlement.juNum - 1 : c.settlement.juNum;
            if (hand > 0)
                c.settlement.LoadRoundFromInfoFile(hand);
            c.settlement.RefreshWindows();
            centreOnTable(main, score);
            score.show();
        }
        closeBank();
        break;
    }
    case History: {
        c.settlement.Score().hide();
        settlement::Hero& hero = c.settlement.Hero();
        if (hero.isVisible()) {
            hero.hide();
        } else {
            centreOnTable(main, hero);
            hero.show();
        }
        closeBank();
        break;
    }
    case Rules: {
        rule& rules = RulesWindow();
        rules.CentreOnMainForm();
        if (rules.isVisible()) {
            rules.hide();
        } else {
            rules.show();
            rules.raise();
        }
        break;
    }
    case Exit:
        closeBank();
        ToggleExitDialog(false);
        break;
    default:
        break;
    }
}

// ---- The start button as the session's seats and login change it -------------------------------

void MainWindow::ShowStartButtonReady()
{
    ArmStartButton();
    c.media.LoadResGif(c.media.GifButtons[kStartPicture], QStringLiteral("GIF"),
                       controls().AnNiu[Start]);
}

// ---- Leaving, reconnecting and the seat shuffle, as the session asks ----------------------------

void MainWindow::ShowStartButtonUsed()
{
    c.media.LoadResGif(c.media.GifButtons[6], QStringLiteral("GIF"), controls().AnNiu[2]);
    AnNiuState[2] = vb::kTrue;
}

void MainWindow::LockStartButton()
{
    AnNiuState[Start] = vb::kTrue;
}

void MainWindow::ResetForNoTable()
{
    c.ownPlay.ClearTimeoutCount();
    BossKeyActive = 0;
    FirstStartPending = vb::kTrue;
    UnloadExitDialog();
    c.media.LoadResGif(c.media.GifButtons[kStartPicture], QStringLiteral("GIF"),
                       controls().AnNiu[Start]);
    ToolBarHoverOn = vb::kTrue;
}

void MainWindow::DisableButtonsForSnapshot()
{
    TableControls& ui = controls();
    for (int i = Send; i <= Start; ++i) {
        AnNiuState[static_cast<std::size_t>(i)] = vb::kTrue;
        ui.AnNiu[i].setEnabled(false);
        c.media.LoadResGif(c.media.GifButtons[static_cast<std::size_t>(2 * i + 1)],
                           QStringLiteral("GIF"), ui.AnNiu[i]);
    }
}

// ---- Asked by the chat --------------------------------------------------------------------------

void MainWindow::ShowChatButtonLit(bool lit)
{
    const QString& id =
        c.media.GifButtons[static_cast<std::size_t>(ToolBarPictureEntry(ChatHistory, lit))];
    ui::Image& button = controls().AnNiu[ChatHistory];
    // The blink's steps come every 400 ms: a button that shows the picture already, at the size
    // loading it gives, is left as it is.
    const QPixmap& shown = button.picture().pixmap;
    bool number = false;
    if (!shown.isNull() && id.toInt(&number) == button.PictureId() && number &&
        (button.Stretch() ||
         (button.Width() == shown.width() && button.Height() == shown.height())))
        return;
    c.media.LoadResGif(id, QStringLiteral("GIF"), button);
}

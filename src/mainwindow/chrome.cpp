// The frameless main window's own chrome (close, minimise, the title bar to drag it by) and the
// hover reset: every picture on the table that shows a mouse-over state goes back to its normal
// picture once the mouse crosses the bare table or the bare window; and a click on the bare table
// closes what lies over it.

#include "app/client.h"
#include "app/main_form.h"
#include "chat/chat_windows.h"
#include "core/vb.h"
#include "mainwindow/exit_dialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/rules_window.h"
#include "media/sound_settings.h"
#include "session/other_exit.h"
#include "session/session.h"
#include "settlement/score_windows.h"
#include "settlement/settlement.h"
#include "ui/form.h"
#include "ui/pointers.h"
#include "ui/window_drag.h"

#include <QCursor>

namespace {

// Element 1 of a chrome array holds the normal picture, 2 the hover, 3 the pressed one.
constexpr int kNormal = 1;
constexpr int kHover = 2;
constexpr int kPressed = 3;

constexpr int kCloseButton = 8; // the tool bar's exit button
constexpr int kHideButton = 4;  // the tool bar's hide button

void showPicture(ui::ControlArray<ui::Image>& chrome, int from)
{
    if (chrome.loaded(from))
        chrome[0].setPicture(chrome[from].picture());
}

} // namespace

void MainWindow::ImgClose_Click(int index)
{
    if (index == 0)
        AnNiu_Click(kCloseButton);
}

void MainWindow::ImgMin_Click(int index)
{
    if (index != 0)
        return;
    c.mainForm().minimise();
    AnNiu_Click(kHideButton);
}

void MainWindow::ImgClose_MouseDown(int index)
{
    if (index == 0)
        showPicture(c.mainForm().ImgClose, kPressed);
}

void MainWindow::ImgMin_MouseDown(int index)
{
    if (index == 0)
        showPicture(c.mainForm().ImgMin, kPressed);
}

void MainWindow::ImgClose_MouseUp(int index)
{
    if (index == 0)
        showPicture(c.mainForm().ImgClose, kHover);
}

void MainWindow::ImgMin_MouseUp(int index)
{
    if (index == 0)
        showPicture(c.mainForm().ImgMin, kHover);
}

void MainWindow::ImgClose_MouseMove(int index)
{
    if (index != 0 || ChromeNormal != vb::kTrue)
        return;
    showPicture(c.mainForm().ImgClose, kHover);
    ChromeNormal = vb::kFalse;
}

void MainWindow::ImgMin_MouseMove(int index)
{
    if (index != 0 || ChromeNormal != vb::kTrue)
        return;
    showPicture(c.mainForm().ImgMin, kHover);
    ChromeNormal = vb::kFalse;
}

void MainWindow::LbMove_MouseDown(int button)
{
    if (button != 1)
        return;
    c.chat.talk().hide();
    c.chat.phrases().hide();
    MainForm& main = c.mainForm();
    main.LbMove.setMousePointer(ui::pointer::SizeAll);
    ui::dragWindowOnMotion(main, QCursor::pos());
}

void MainWindow::LbMove_MouseMove()
{
    c.mainForm().LbMove.setMousePointer(ui::pointer::Arrow);
    ChromeReset();
}

void MainWindow::Form_MouseMove()
{
    ChromeReset();
}

void MainWindow::ChromeReset()
{
    if (ChromeNormal != vb::kFalse)
        return;
    ChromeNormal = vb::kTrue;
    MainForm& main = c.mainForm();
    showPicture(main.ImgClose, kNormal);
    showPicture(main.ImgMin, kNormal);
}

void MainWindow::Pic1_MouseMove(int button, int shift, double x, double y)
{
    static_cast<void>(button);
    static_cast<void>(shift);
    step("phrase tabs", [this] { c.chat.ResetPhraseTabs(); });
    step("match opener", [this] { c.match.ResetOpenerHover(); });
    step("jade exchange", [this] { c.rewards.exchange.ResetJadeExchangeHover(); });
    step("match list buttons", [this] { c.match.ResetListButtonHovers(); });
    step("match panels", [this] { c.match.ResetMatchPanelHovers(); });
    step("jade task", [this] { c.rewards.jade.ResetJadeTaskHover(); });
    step("prize list", [this] { c.rewards.prizeList.ResetPrizeSortHover(); });
    step("tool bar", [this] {
        for (int j = 0; j < 9; ++j) {
            if (ButtonHover[static_cast<std::size_t>(j)] != 0) {
                ButtonHover[static_cast<std::size_t>(j)] = vb::kFalse;
                toolBarNormalPicture(j);
            }
        }
    });
    step("raised tile", [&] { lowerRaisedTile(x, y); });
    step("player card", [this] {
        if (c.settlement.InformationLoaded() && c.settlement.Information().isVisible())
            c.settlement.Information().hide();
    });
    step("bag", [this] {
        if (BankHover == 0)
            return;
        BankHover = vb::kFalse;
        c.table.ShowBagButtonNormal();
    });
    step("chrome", [this] { ChromeReset(); });
}

void MainWindow::lowerRaisedTile(double x, double y)
{
    // Only once the player is ready for the hand, not while watching, and not while the tile
    // choices of a claim offer stand raised.
    if (AnNiuState[2] == 0 || c.session.IsSpectator || c.ownPlay.AutoDiscardIndex() != 0)
        return;
    c.table.hands.LowerRaisedOwnTile(x, y);
}

// ---- Clicks on the bare table ------------------------------------------------------------------

void MainWindow::Pic1_Click()
{
    Pic2_Click();
    if (c.otherExitLoaded())
        c.otherExit().hide();
    if (c.settlement.InformationLoaded())
        c.settlement.Information().hide();
}

void MainWindow::Pic2_Click()
{
    c.chat.HideHistoryAndPhrases();
    c.settlement.Score().hide();
    c.settlement.Hero().hide();
    c.vosSet().hide();
    if (exitDialogLoaded())
        ExitDialog().hide();
    if (rules_)
        rules_->hide();
    c.chat.emoticons().hide();
    // The prize list, the betting rules and the VIP pictures.
    c.rewards.bets.HideTablePopups();
}

// ---- Asked by the match room --------------------------------------------------------------------

void MainWindow::ShowTablePicture(int picture)
{
    c.media.LoadResGif(picture, QStringLiteral("GIF"), c.mainForm().Pic1);
}

#include "mainwindow/mainwindow.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "mainwindow/exit_dialog.h"
#include "mainwindow/rules_window.h"
#include "media/animation/animation.h"

Q_LOGGING_CATEGORY(lcMainWindow, "mj.mainwindow", QtWarningMsg)

MainWindow::MainWindow(Client& c) : c(c)
{
    TimerShuffle.setObjectName(QStringLiteral("TimerShuffle"));
    TimerShuffle.setInterval(1000);
    QObject::connect(&TimerShuffle, &QTimer::timeout, &TimerShuffle,
                     [this] { TimerShuffle_Timer(); });
}

MainWindow::~MainWindow() = default;

TableControls& MainWindow::controls()
{
    if (!controls_) {
        controls_ = std::make_unique<TableControls>(c.mainForm().Pic1);
        wireControls(*controls_);
        c.ownPlay.WireTileInput(*controls_);
        c.ownPlay.WireClaimInput(*controls_);
        c.chat.ConnectChatControls();
    }
    return *controls_;
}

frmExit& MainWindow::ExitDialog()
{
    if (!exitDialog_)
        exitDialog_ = std::make_unique<frmExit>(c);
    return *exitDialog_;
}

void MainWindow::UnloadExitDialog()
{
    // The dialog may be unloaded from its own button's click: it goes once that event is over.
    if (exitDialog_) {
        exitDialog_->hide();
        exitDialog_.release()->deleteLater();
    }
}

void MainWindow::ExitDialogToQuestion()
{
    if (exitDialog_)
        exitDialog_->ShowQuestion();
}

void MainWindow::ToggleExitDialog(bool bringToFront)
{
    frmExit& dialog = ExitDialog();
    if (dialog.isVisible()) {
        dialog.hide();
        return;
    }
    c.mainForm().centreOver(dialog);
    dialog.ShowTextsForMoment();
    dialog.show();
    if (bringToFront)
        dialog.raise();
}

rule& MainWindow::RulesWindow()
{
    if (!rules_)
        rules_ = std::make_unique<rule>(c);
    return *rules_;
}

void MainWindow::HideTip()
{
    if (TipShown != 0) {
        TipShown = 0;
        controls().img_Tip.setVisible(false);
    }
}

void MainWindow::HideRulesWindow()
{
    if (rules_)
        rules_->hide();
}

// ---- The session's start-up ---------------------------------------------------------------------

void MainWindow::StartUp()
{
    ToolBarHoverOn = vb::kTrue;
    HideShufflePage();
    AdPageFailed = ShufflePageFailed = vb::kFalse;
    StopSeatShuffle();
    ReadyPressed = 0;
    StayOnNextStart();
    shuffleCaptionIndex_ = 0;
    seatShuffleArmed_ = seatShuffleShown_ = false;
    shuffleTexts_ = {QStringLiteral("正在随机换座中.."), QStringLiteral("正在随机换座中..."),
                     QStringLiteral("正在随机换座中...."), QStringLiteral("正在随机换座中.....")};
}

// ---- Steps of the hand's frames: hand start -----------------------------------------------------

void MainWindow::StartHand()
{
    SeatShufflePending = 0;
    if (exitDialogLoaded() && ExitDialog().isVisible())
        UnloadExitDialog();
    LeaveOnStart = 0;
}

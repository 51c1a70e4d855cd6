#include "mainwindow/exit_dialog.h"

#include "app/client.h"
#include "app/main_form.h"
#include "media/animation/animation.h"
#include "net/socket.h"
#include "platform/window_bus.h"
#include "session/session.h"
#include "ui/translucent.h"

namespace {

// The dialog's texts.
const QString kQuestion = QStringLiteral("您真的要退出吗？");
const QString kHandWarning = QStringLiteral("游戏正在进行，逃跑会扣分！");
const QString kStartWarning = QStringLiteral("游戏马上开始，请不要退出，退出会被托管扣分！");

// GifDialogButtons elements of the two buttons, and their size.
constexpr int kLeavePicture = 0;
constexpr int kStayPicture = 2;
constexpr double kButtonWidth = 65, kButtonHeight = 30;

constexpr ui::VbColor kTextColour = 0x00C0FFFF; // red 255, green 255, blue 192
constexpr ui::VbColor kPlainBack = 0x00404020;  // shown without the framed picture

void styleLabel(ui::Label& label, double left, double top, double width, double height,
                const QString& text)
{
    label.Move(left, top, width, height);
    label.setBackStyle(ui::Label::Transparent);
    label.setAlignment(ui::Label::AlignCenter);
    label.setWordWrap(true);
    label.setFont({QStringLiteral("宋体"), 14.25, true});
    label.setForeColor(kTextColour);
    label.setCaption(text);
}

} // namespace

frmExit::frmExit(Client& c)
    : ui::Form(QStringLiteral("frmExit"), Qt::Tool | Qt::FramelessWindowHint, &c.mainForm()), c(c),
      Surface(QStringLiteral("frmExit"), this), Label1(Surface, QStringLiteral("Label1")),
      Label2(Surface, QStringLiteral("Label2")), Label3(Surface, QStringLiteral("Label3")),
      pbCloseMe(Surface, QStringLiteral("pbCloseMe")), pbCancel(Surface, QStringLiteral("pbCancel"))
{
    setCaption(QStringLiteral("退出"));
    // The table keeps the keyboard while the dialog is open: Esc closes it again, Alt and C
    // still open the chat history, F1 still hides the game. Should a click give the dialog the
    // keyboard, its keys act at the table all the same.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Surface.KeyDown = [&c](int key, int shift) { c.mainwindow.TableKeyDown(key, shift); };
    setFixedSize(kClientWidth, kClientHeight);
    Surface.setGeometry(0, 0, kClientWidth, kClientHeight);
    Surface.setPictureSource(&c.media.pictures);
    Surface.setBackColor(kPlainBack);
    Surface.setPicture(ui::Picture{0, c.media.pictures.form(QStringLiteral("exit_back"))});
    Surface.setBackAroundPictureOnly(true);
    styleLabel(Label1, 48, 64, 233, 22, kQuestion);
    styleLabel(Label2, 32, 32, 265, 22, kHandWarning);
    styleLabel(Label3, 32, 48, 256, 43, kStartWarning);
    Label2.setVisible(false);
    Label3.setVisible(false);
    pbCloseMe.Move(48, 112);
    pbCancel.Move(184, 112);
    pbCloseMe.events().Click = [this](int) { pbCloseMe_Click(); };
    pbCancel.events().Click = [this](int) { pbCancel_Click(); };
    Form_Load();
    ui::setGroundAlpha(*this, ui::kPopupAlpha);
}

void frmExit::Form_Load()
{
    const QString gif = QStringLiteral("GIF");
    for (auto [button, picture] :
         {std::pair{&pbCloseMe, kLeavePicture}, {&pbCancel, kStayPicture}}) {
        button->setStretch(true);
        button->Move(button->Left(), button->Top(), kButtonWidth, kButtonHeight);
        c.media.LoadResGif(c.media.GifDialogButtons[picture], gif, *button);
    }
    const Session& p = c.session;
    Label2.setVisible(p.GameRunning && !p.IsSpectator);
    if (p.c.mainwindow.SeatShuffleShown())
        Surface.clearPicture();
}

void frmExit::ShowTextsForMoment()
{
    const Session& p = c.session;
    // Every label is set at every showing: a dialog that was hidden during the start countdown
    // shows the question again later, and no stale warning.
    if (p.c.mainwindow.CountdownAnimOn() != 0) {
        Label1.setVisible(false);
        Label2.setVisible(false);
        Label3.setCaption(kStartWarning);
        Label3.setVisible(true);
        return;
    }
    Label1.setVisible(true);
    Label3.setVisible(false);
    const bool handWarning = p.GameRunning && !p.IsSpectator;
    if (handWarning)
        Label2.setCaption(kHandWarning);
    Label2.setVisible(handWarning);
}

void frmExit::ShowQuestion()
{
    Label1.setVisible(true);
    Label3.setCaption(QString());
    Label3.setVisible(false);
}

void frmExit::pbCancel_Click()
{
    c.mainwindow.UnloadExitDialog();
}

void frmExit::pbCloseMe_Click()
{
    Client& client = c; // the dialog is deleted below
    Session& p = client.session;
    client.rewards.exchange.HideJadeExchange();
    client.match.MarkExitRequested();
    if (client.rewards.plugin.Prop_GameDllState > 0) {
        client.rewards.plugin.PropPlugin.UpdataMyProp(false);
        c.clock().waitSeconds(0.25);
    }
    p.EndGame();
    if (p.connection.IsConnected()) {
        // The link watch must not take the closing connection for a lost link.
        p.StopLinkWatch();
        p.SendLeaveTable();
    }
    p.ForgetTableSetUp();
    p.ResetTableState();
    client.table.SetInit();
    client.table.ClearTableDisplay();
    client.mainwindow.UnloadExitDialog();
    if (!p.LookForLobbyWindow())
        client.end(ProgramEnd::kPlanned);
    client.mainForm().minimise();
    p.RestoreLobbyWindow();
    if (p.c.mainwindow.CountdownAnimOn() != 0)
        p.c.mainwindow.StopCountdownAnimation();
}

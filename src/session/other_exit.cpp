#include "session/other_exit.h"

#include "app/client.h"
#include "app/main_form.h"
#include "platform/window_bus.h"
#include "session/session.h"

namespace {

// GifDialogButtons elements and the buttons' size.
constexpr int kOkPicture = 0;
constexpr int kCancelPicture = 2;
constexpr double kButtonWidth = 70, kButtonHeight = 30;
constexpr double kButtonTop = 108;
constexpr ui::VbColor kDialogBack = 0x00F0E0C8; // light blue-grey
constexpr ui::VbColor kMessageColour = 0x00402000;

} // namespace

frmOtherExit::frmOtherExit(Client& c)
    : ui::Form(QStringLiteral("frmOtherExit"), Qt::Tool | Qt::FramelessWindowHint, &c.mainForm()),
      c(c), Surface(QStringLiteral("frmOtherExit"), this),
      Label1(Surface, QStringLiteral("Label1")), imgOK(Surface, QStringLiteral("imgOK")),
      imgCancel(Surface, QStringLiteral("imgCancel"))
{
    setCaption(QStringLiteral("退出"));
    setFixedSize(kClientWidth, kClientHeight);
    Surface.setGeometry(0, 0, kClientWidth, kClientHeight);
    Surface.setPictureSource(&c.media.pictures);
    Surface.setBackColor(kDialogBack);
    Label1.setBackStyle(ui::Label::Transparent);
    Label1.setWordWrap(true);
    Label1.setFontSize(10.5);
    Label1.setForeColor(kMessageColour);
    Label1.Move(20, 20, kClientWidth - 40, 80);
    const QString gif = QStringLiteral("GIF");
    c.media.LoadResGif(c.media.GifDialogButtons[kOkPicture], gif, imgOK);
    c.media.LoadResGif(c.media.GifDialogButtons[kCancelPicture], gif, imgCancel);
    imgOK.setStretch(true);
    imgCancel.setStretch(true);
    imgOK.Move(kClientWidth / 2.0 - kButtonWidth - 15, kButtonTop, kButtonWidth, kButtonHeight);
    imgCancel.Move(kClientWidth / 2.0 + 15, kButtonTop, kButtonWidth, kButtonHeight);
    imgOK.events().Click = [this](int) { imgOK_Click(); };
    imgCancel.events().Click = [this](int) { imgCancel_Click(); };
}

void frmOtherExit::ShowOverMainForm()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    c.mainForm().centreOver(*this);
    show();
}

void frmOtherExit::imgOK_Click()
{
    // The reset unloads this dialog: it is deleted once this click is over, and nothing below
    // reaches it.
    Client& client = c;
    Session& p = client.session;
    if (p.GameRunning)
        return;
    p.Connected = false;
    p.ResetTableState();
    client.table.SetInit();
    client.table.ClearTableDisplay();
    p.lobby.LobbyHwnd = windowbus::findWindow(p.lobby.LobbyCaption) ? 1 : 0;
    if (p.lobby.LobbyHwnd != 0) {
        client.mainForm().minimise();
        p.RestoreLobbyWindow();
    } else {
        client.end(ProgramEnd::kPlanned);
    }
}

void frmOtherExit::imgCancel_Click()
{
    if (c.session.GameRunning)
        return;
    c.mainwindow.LeaveOnNextStart();
    c.mainForm().showRestored();
    hide();
    c.unloadOtherExit();
}

// Reconnecting after a lost link: the hidden reconnect window with its two timers, the
// ReconnectRequest, and the give-up that sends the player back to the lobby.

#include "session/reconnect_window.h"

#include "app/client.h"
#include "app/main_form.h"
#include "net/commands.h"
#include "net/frame_writer.h"
#include "session/other_exit.h"
#include "session/session.h"

namespace {

// GifDialogButtons elements and the buttons' size.
constexpr int kOkPicture = 0;
constexpr int kCancelPicture = 2;
constexpr double kButtonWidth = 65, kButtonHeight = 30;
constexpr ui::VbColor kDialogBack = 0x00F0E0C8;

// Bytes of the ReconnectRequest that differ from the login frame.
constexpr std::size_t kTicketOffset = 268;

} // namespace

frmReconnect::frmReconnect(Client& c)
    : ui::Form(QStringLiteral("frmReconnect"), Qt::Tool | Qt::FramelessWindowHint, &c.mainForm()),
      c(c), Surface(QStringLiteral("frmReconnect"), this),
      lbReconnect(Surface, QStringLiteral("lbReconnect")),
      lbTime(Surface, QStringLiteral("lbTime")),
      pbReconnect(Surface, QStringLiteral("pbReconnect")),
      pbCancel(Surface, QStringLiteral("pbCancel")), TimerReconnect(&c.clock()),
      TimerCount(&c.clock())
{
    setFixedSize(kClientWidth, kClientHeight);
    Surface.setGeometry(0, 0, kClientWidth, kClientHeight);
    Surface.setPictureSource(&c.media.pictures);
    Surface.setBackColor(kDialogBack);
    lbReconnect.setBackStyle(ui::Label::Transparent);
    lbReconnect.setCaption(QStringLiteral("发现网络断开，需要重连吗？"));
    lbReconnect.Move(20, 15, kClientWidth - 40, 20);
    lbTime.setBackStyle(ui::Label::Transparent);
    lbTime.Move(20, 40, kClientWidth - 40, 20);
    const QString gif = QStringLiteral("GIF");
    c.media.LoadResGif(c.media.GifDialogButtons[kOkPicture], gif, pbReconnect);
    c.media.LoadResGif(c.media.GifDialogButtons[kCancelPicture], gif, pbCancel);
    pbReconnect.setStretch(true);
    pbCancel.setStretch(true);
    pbReconnect.Move(kClientWidth / 2.0 - kButtonWidth - 10, 70, kButtonWidth, kButtonHeight);
    pbCancel.Move(kClientWidth / 2.0 + 10, 70, kButtonWidth, kButtonHeight);

    ReconnectTries = 0;
    ReconnectCountdown = 0;
    showCountdown(ReconnectCountdown);
    TimerReconnect.onTimer = [this] { TimerReconnect_Timer(); };
    TimerCount.onTimer = [this] { TimerCount_Timer(); };
    TimerReconnect.setInterval(1);
    TimerCount.setInterval(kAttemptEveryMs);
    TimerReconnect.setEnabled(true);
    TimerCount.setEnabled(false);
}

void frmReconnect::showCountdown(int seconds)
{
    lbTime.setCaption(QString::number(seconds) + QStringLiteral(" 秒后自动重连"));
}

void frmReconnect::TimerReconnect_Timer()
{
    --ReconnectCountdown;
    showCountdown(ReconnectCountdown);
    if (ReconnectCountdown < 1) {
        TimerReconnect.setEnabled(false);
        ReconnectCountdown = 0;
        showCountdown(ReconnectCountdown);
        TimerCount.setEnabled(true);
        hide();
    }
}

void frmReconnect::TimerCount_Timer()
{
    Session& p = c.session;
    try {
        if (p.connection.IsConnected()) {
            // The request goes out through the login task or the proxy handshake.
            TimerCount.setEnabled(false);
            p.UnloadReconnectWindow();
            return;
        }
        if (ReconnectTries > kMaxTries) {
            GiveUp();
            return;
        }
        ++ReconnectTries;
        p.SendReconnectRequest(p.LoginFrame);
    } catch (const std::exception& e) {
        qCWarning(lcSession) << "reconnect attempt failed:" << e.what();
        p.ErrorExit();
    }
}

void frmReconnect::GiveUp()
{
    Client& client = c; // the reset unloads this window (it goes once this tick is over)
    Session& p = client.session;
    qCInfo(lcSession) << "reconnecting given up after" << ReconnectTries << "attempts";
    client.mainForm().minimise();
    p.RestoreLobbyWindow();
    TimerCount.setEnabled(false);
    p.Connected = false;
    p.ResetTableState();
    client.table.SetInit();
    client.table.ClearTableDisplay();
    frmOtherExit& dialog = client.otherExit();
    dialog.Label1.setCaption(QStringLiteral("网络已断开,请退出大厅重新登陆游戏"));
    dialog.ShowOverMainForm();
}

void Session::LoadReconnectWindow()
{
    if (reconnectWindow_)
        return;
    reconnectWindow_ = std::make_unique<frmReconnect>(c);
}

void Session::UnloadReconnectWindow()
{
    if (!reconnectWindow_)
        return;
    // The window may be unloading from its own timer: it goes once that has returned.
    frmReconnect* window = reconnectWindow_.release();
    window->TimerReconnect.setEnabled(false);
    window->TimerCount.setEnabled(false);
    window->hide();
    window->deleteLater();
}

void Session::SendReconnectRequest(GameFrame& frame)
{
    c.chat.ShowOnlyNotice(QStringLiteral("正在重新连接服务器..."));

    frame::Writer(frame)
        .byte(3, cmd::ReconnectRequest)
        .bytes(kSessionOffset, SessionBytes)
        .i32(kTicketOffset, ReconnectTicket, frame::LittleEndian);

    // The link given up on closes, whatever state it is in.
    connection.Close();
    ConnectToServer();
}

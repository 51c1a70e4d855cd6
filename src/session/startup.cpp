// The start-up as the lobby starts the client: one instance per program folder, the window sized
// for the screen and the table's scale, the module resets, the lobby's command line, the login
// frame, the connection, and the window shown with the lobby's messages hooked.

#include "app/client.h"
#include "app/main_form.h"
#include "core/gbk.h"
#include "core/vb.h"
#include "net/commands.h"
#include "net/frame_writer.h"
#include "platform/message_box.h"
#include "session/session.h"
#include "table/table_layout.h"
#include "ui/placement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kTwipsPerPixel = 15;

// The window's design size on a larger screen, in twips: 1040 x 796 pixels with the frame, the
// table surface 1024 x 768 inside it at (8, 20).
constexpr int kFormHeightTwips = 11940;
constexpr int kFormWidthTwips = 15600;
constexpr int kFrameTopTwips = 300;
constexpr int kFrameHeightTwips = 420; // title bar and bottom edge
constexpr int kFrameLeftTwips = 120;
constexpr int kFrameWidthTwips = 240; // both side edges

// The table on a smaller screen.
constexpr int kSmallTableWidth = MainForm::kSmallWidth;
constexpr int kSmallTableHeight = MainForm::kSmallHeight;
constexpr double kSmallScaleX = double(kSmallTableWidth) / MainForm::kDesignWidth;
constexpr double kSmallScaleY = double(kSmallTableHeight) / MainForm::kDesignHeight;

// The LoginFrame: the account from byte 16 (16 bytes, up to the ticket), the ticket from byte 32
// up to the session bytes.
constexpr std::size_t kLoginMarkByte = 14; // 1 in every login frame
constexpr std::size_t kAccountOffset = 16;
constexpr std::size_t kAccountBytes = 16;
constexpr std::size_t kTicketOffset = 32;
constexpr std::size_t kTicketBytes = kSessionOffset - kTicketOffset;

int px(int twips)
{
    return twips / kTwipsPerPixel;
}

// VB's Trim: blanks only.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// A field that must hold a number: the whole text as a number, else a type mismatch.
double number(const QString& field)
{
    const std::optional<double> value = vb::ParseNumber(field);
    if (!value)
        throw vb::Error(vb::kTypeMismatch, "not a number");
    return *value;
}

// A port: a whole number 0..65535.
int port(const QString& field)
{
    const std::int32_t value = vb::CLng(number(field));
    if (value < 0 || value > 65535)
        throw vb::Error(vb::kOverflow, "not a port");
    return value;
}

// The caption-mode switch: its numeric value is 1; never fails.
bool numericOne(const QString& field)
{
    try {
        return vb::Val(field) == 1;
    } catch (const vb::Error&) {
        return false;
    }
}

// Writes the text one byte per character from the offset; every character must take one byte in
// code page 936 and the text must fit the field.
void writeSingleBytes(frame::Writer& login, std::size_t offset, std::size_t width,
                      const QString& text)
{
    const QByteArray bytes = gbk::encode(text);
    if (bytes.size() != text.size())
        throw vb::Error(vb::kOverflow, "a character takes two bytes");
    if (static_cast<std::size_t>(bytes.size()) > width)
        throw vb::Error(vb::kSubscriptOutOfRange, "the field does not fit the login frame");
    login.text(offset, width, text);
}

} // namespace

QString Session::Command()
{
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
}

void Session::Form_Load()
{
    // Qt's available geometry is the work area the window manager names (_NET_WORKAREA), the
    // whole screen where it names none; both in the desktop's scaled pixels.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        Form_Load(Command(), QSize(MainForm::kDesignWidth, MainForm::kDesignHeight));
        return;
    }
    Form_Load(Command(), screen->size(), screen->availableGeometry().size());
}

void Session::Form_Load(const QString& commandLine, QSize screen, QSize workArea)
{
    if (!workArea.isValid())
        workArea = screen;
    try {
        // One client per program folder.
        connection.ResetNetBuffers();
        if (!instanceLock.acquire(c.appDir())) {
            c.msgBox(QStringLiteral(" 沃岚麻将游戏已经运行！"), vbmsg::OKOnly,
                     QStringLiteral("警告"));
            RestoreLobbyWindow();
            c.end(ProgramEnd::kPlanned);
        }
        MainForm& form = c.mainForm();
        form.Resized = [this] { Form_Resize(); };
        form.Unloading = [this] { Form_Unload(); };

        // The turn time until the login reply says, and the own play's and the main window's
        // switches.
        c.ownPlay.SetTurnSeconds(8);
        connection.StopHoldingBack();
        c.ownPlay.StartUp();
        c.mainwindow.StartUp();

        // The window: the framed design size where the space the desktop leaves holds it whole,
        // otherwise the whole screen with the table in its middle, at full size where the screen
        // holds it and at the small scale below. The frame is drawn once the size is settled.
        const bool framed =
            workArea.width() >= px(kFormWidthTwips) && workArea.height() >= px(kFormHeightTwips);
        const bool fullScale = framed || (screen.width() >= MainForm::kDesignWidth &&
                                          screen.height() >= MainForm::kDesignHeight);
        if (framed) {
            form.setGeometry(0, 0, px(kFormWidthTwips), px(kFormHeightTwips));
            form.Pic1.setGeometry(px(kFrameLeftTwips), px(kFrameTopTwips),
                                  px(kFormWidthTwips - kFrameWidthTwips),
                                  px(kFormHeightTwips - kFrameHeightTwips));
            form.DrawWindowSkin();
        } else {
            form.setGeometry(0, 0, screen.width(), screen.height());
            const QSize table = fullScale ? QSize(MainForm::kDesignWidth, MainForm::kDesignHeight)
                                          : QSize(kSmallTableWidth, kSmallTableHeight);
            form.placeTable(table);
        }
        form.setFillsScreen(!framed);

        // The scale, and the small-screen table.
        if (fullScale) {
            c.scale.ScaleX = 1.0;
            c.scale.ScaleY = 1.0;
        } else {
            c.scale.ScaleY = kSmallScaleY;
            c.scale.ScaleX = kSmallScaleX;
            form.Pic1.clearPicture();
            form.Pic1.setPicture(form.Pic2());
            form.Pic1.lower();
            form.keepFormAreaAtBack();
        }
        ui::applyPlacements(table::kTableLayout, form.Pic1, c.scale.ScaleX, c.scale.ScaleY);

        // The scheduler's switches and the module flags.
        connection.GoSilent();
        tick.LoginPending = tick.LinkWatchOn = false;
        c.table.clock.StopBlinking();
        c.ownPlay.ContinueCountdown.Stop();
        tick.LinkWatchTicks = 0;
        c.claims.StopClaimBubble();
        c.chat.StartUp();
        LoginAwaited = false;

        // Sound on; the background music starts looping once the window shows.
        Media& m = c.media;
        m.SwitchSoundOn();

        // No reconnecting until the login is accepted.
        g_bCanRecon = false;

        // The table's state and layout at the chosen scale.
        Connected = false;
        OpponentCount = 0;
        m.InitImageIdTables(c.scale);
        c.table.StartUp();
        c.settlement.StartUp();
        c.rewards.bets.DropPendingBuy();
        c.rewards.bets.StopDeferringBuying();
        c.match.StartUp();
        c.rewards.bets.InitPrizeChipPanel();
        cmdLine.WindowCaptionMode = false;

        // The lobby's command line.
        ParseCommandLine(commandLine);
        c.match.SetUpRoom();

        // The login frame, sent once the connection is up.
        c.chat.ShowNotice(QStringLiteral("正在连接服务器..."));
        c.tick.Stop();
        BuildLoginFrame();

        // The connection, watched until the login's answer comes.
        if (cmdLine.ConnectMode != 0 && cmdLine.ConnectMode != 5)
            throw std::invalid_argument("no such connection mode: " +
                                        std::to_string(cmdLine.ConnectMode));
        ConnectDeadline = c.clock().milliseconds() + Connection::kConnectTimeoutMs;
        ConnectWatch.start();
        ConnectToServer();
        if (cmdLine.ConnectMode == 0)
            c.tick.Start();

        // Captions, the lobby window, the table shown.
        if (cmdLine.WindowCaptionMode) {
            form.setCaption(cmdLine.WindowCaption);
            c.ownPlay.SetTurnSeconds(15);
        } else {
            lobby.LobbyCaption = QStringLiteral("凯坡山庄");
        }
        RestoreLobbyWindow();
        form.showRestored();
        // The sound device is opened (and the music started) once the window is up: finding the
        // device can take a while, and the first screen has nothing to wait for from it.
        if (m.SoundOn == vb::kTrue) {
            m.InitDirectSound();
            m.StopSound();
            m.PlaySoundFile(m.SoundNames[1], vb::kTrue);
            m.SetSoundVolume(3000);
        }
        c.table.LoadTableControls();
        c.rewards.jade.InitJadeTaskPanel();

        // No seat yet; from here on the lobby's messages reach the window.
        c.table.seats.ClearOwnSeat();
        Reconnected = false;
        HookLobbyMessages();
        LobbyWatch.setEnabled(true);
    } catch (const std::exception& e) {
        qCWarning(lcSession) << "start-up failed:" << e.what();
        StartupFailed();
    }
}

void Session::ParseCommandLine(const QString& commandLine)
{
    const QString line = trimBlanks(commandLine);
    if (line.isEmpty()) {
        c.msgBox(QStringLiteral("本游戏需从游戏大厅中启动！"), vbmsg::OKOnly,
                 QStringLiteral("警告"));
        c.end(ProgramEnd::kPlanned);
    }
    IsSpectator = !line.endsWith(QLatin1Char('$'));

    QString rest = line;
    for (int k = 1; k <= 15; ++k) {
        const qsizetype end = rest.indexOf(QLatin1Char('$'));
        if (end < 0)
            break; // this field and the later ones keep their start values
        const QString field = rest.left(end);
        rest = rest.mid(end + 1);
        switch (k) {
        case 1:
            cmdLine.AccountName = field;
            c.table.seats.TakeOwnAccount(field);
            break;
        case 2:
            cmdLine.LobbyTicket = field;
            break;
        case 3:
            cmdLine.ServerHost = field;
            break;
        case 4:
            cmdLine.ServerPort = port(field);
            break;
        case 5:
            c.table.ShowRoomTitle(field);
            if (IsSpectator)
                c.table.seats.TakeWatcherUserId(number(rest));
            break;
        case 6:
            cmdLine.ConnectMode = vb::CLng(number(field));
            break;
        case 7:
            cmdLine.ProxyHost = field;
            break;
        case 8:
            cmdLine.ProxyPort = port(field);
            break;
        case 9:
            cmdLine.ProxyUser = field;
            cmdLine.ProxyUserLen = vb::CheckByte(field.size());
            break;
        case 10:
            cmdLine.ProxyPassword = field;
            cmdLine.ProxyPasswordLen = vb::CheckByte(field.size());
            break;
        case 11:
            cmdLine.WindowCaptionMode = numericOne(field);
            break;
        case 12:
            lobby.LobbyCaption = field;
            break;
        case 13:
            cmdLine.WindowCaption = field;
            break;
        case 14:
            cmdLine.Prop_swicth = vb::CLng(number(field));
            break;
        case 15:
            cmdLine.PropInitValue = vb::CLng(number(field));
            break;
        }
    }
}

void Session::BuildLoginFrame()
{
    GameFrame frame{};
    frame::Writer login(frame);
    login.byte(3, cmd::Login).byte(kLoginMarkByte, 1);
    writeSingleBytes(login, kAccountOffset, kAccountBytes, cmdLine.AccountName);
    writeSingleBytes(login, kTicketOffset, kTicketBytes, cmdLine.LobbyTicket);
    LoginFrame = frame;
}

void Session::StartupFailed()
{
    ConnectWatch.stop();
    c.msgBox(QStringLiteral("游戏启动失败！"), vbmsg::OKOnly, QString());
    RestoreLobbyWindow(ProgramEnd::kError);
    c.end(ProgramEnd::kError);
}

void Session::ConnectWatch_Timer()
{
    // First the connection, then the login's answer: each must come within
    // Connection::kConnectTimeoutMs. The login reply stops this watch. Through a proxy, the
    // connection is the proxy link's own watch's to judge until the proxy is through: its
    // failure is reported with the proxy's message and leaves the client idle.
    if (connection.ProxyWatchOn())
        return;
    const int state = connection.SocketState();
    const std::int64_t now = c.clock().milliseconds();
    const bool linkUp = connection.GameStreamUp();
    if (linkUp && LoginDeadline == 0)
        LoginDeadline = now + Connection::kConnectTimeoutMs;
    if (state == sck::Error || (!linkUp && now >= ConnectDeadline)) {
        qCWarning(lcSession) << "the game server could not be reached, socket state" << state;
        StartupFailed();
    }
    if (linkUp && now >= LoginDeadline) {
        qCWarning(lcSession) << "the game server did not answer the login";
        StartupFailed();
    }
}

// The answer to the login: every reply starts the keep-alive and clears what an earlier connection
// left; an accepted one seats the player, a refused one tells the lobby and ends the program.

#include "session/handlers/login.h"
#include "app/client.h"
#include "net/frame_reader.h"
#include "session/session.h"

namespace {

// Fields of the reply.
constexpr std::size_t kTimeoutLimit = 9;
constexpr std::size_t kTurnTime = 11;
constexpr std::size_t kResult = 15;
constexpr std::size_t kAdUrlOffset = 16;
constexpr std::size_t kAdUrlBytes = 100;

constexpr int kAccepted = 1;
constexpr int kStartFailed = 2;

// The operator's web site, named in the welcome line.
const QString kWelcome = QStringLiteral("欢迎进入沃岚麻将 mj.wolan.example");

} // namespace

void handlers::OnLoginReply(Session& p, const CommandRecord&)
{
    Client& c = p.c;
    // Whatever the result. The start-up's watch on the connection and the login ends here.
    p.ConnectWatch.stop();
    if (!p.TimerKeepAlive.isActive())
        p.TimerKeepAlive.start();
    p.connection.ForgetHeldFrames();
    p.c.rewards.plugin.ClearSeatStateDue();
    c.match.ClearExitRequested();
    c.table.hands.ForgetHandStarted();
    c.settlement.StartSession();
    p.ContinueArmed = vb::kTrue;
    p.LoginAwaited = false;

    const frame::Reader reply(p.Msg);
    const int result = reply.byte(kResult);
    if (result != kAccepted) {
        p.PostToLobby(LobbyMsgReconnect);
        c.chat.ShowNotices(result == kStartFailed
                               ? QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")
                               : QStringLiteral("验证错误，请重新登陆游戏！"));
        qCInfo(lcSession) << "login refused, result" << result;
        p.RestoreLobbyWindow();
        c.end(ProgramEnd::kPlanned);
    }

    p.InGame = true;
    p.PostToLobby(LobbyMsgClose);
    c.ownPlay.TakeTimeoutLimit(reply.byte(kTimeoutLimit));
    c.chat.ShowNotices(QStringLiteral("连接服务器成功！"), kWelcome);
    c.match.ResetMatchData();
    c.match.HideMatchPanels();
    c.ownPlay.SetTurnSeconds(
        c.ownPlay.autoTurn.TrusteeMode != 0 ? 2 : (reply.byte(kTurnTime) & 15) * 2);
    p.g_bCanRecon = true;
    c.mainwindow.ShowLoginAdPage(reply.text(kAdUrlOffset, kAdUrlBytes, gbk::ByteRule::SingleBytes));
}

#include "session/session.h"
#include "app/client.h"
#include "media/animation/animation.h"
#include "session/reconnect_window.h"

Q_LOGGING_CATEGORY(lcSession, "mj.protocol", QtWarningMsg)

Session::Session(Client& c) : c(c)
{
    TimerKeepAlive.setObjectName(QStringLiteral("TimerKeepAlive"));
    TimerKeepAlive.setInterval(5000);
    QObject::connect(&TimerKeepAlive, &QTimer::timeout, &TimerKeepAlive,
                     [this] { TimerKeepAlive_Timer(); });
    WireConnection();
    LobbyWatch.setClock(&c.clock());
    LobbyWatch.setInterval(1000);
    LobbyWatch.onTimer = [this] { LobbyWatch_Timer(); };
    ConnectWatch.setObjectName(QStringLiteral("ConnectWatch"));
    ConnectWatch.setInterval(100);
    QObject::connect(&ConnectWatch, &QTimer::timeout, &ConnectWatch,
                     [this] { ConnectWatch_Timer(); });
    QObject::connect(&lobby.MainWindowBinding, &WindowBinding::message, &lobby.MainWindowBinding,
                     [this](std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam) {
                         try {
                             subwndproc(msg, wParam, lParam);
                         } catch (const std::exception& e) {
                             qCWarning(lcSession)
                                 << "lobby message" << msg << "failed:" << e.what();
                             ErrorExit();
                         }
                     });
}

Session::~Session() = default;

#pragma once
// The session on the wire: frames, the tick, dispatch, start-up, the lobby link.
//
// The moving parts, in the order a received frame meets them:
//   connection            the socket, the rings and the tick's wire steps     (net/connection.h)
//   TakeFrame             decodes each frame the connection hands on into Msg / Rinfo (frames.cpp)
//   DispatchServerMessage runs the command's handler On<Command>            (dispatch.cpp), a free
//                         function taking this Session and the frame's record (handlers/*.h)
// and in the other direction SendCommand / QueueFrame pack whole frames and queue them on the
// connection, which the tick writes to the socket, one frame per tick.

#include "net/connection.h"
#include "net/game_frame.h"
#include "platform/instance_lock.h"
#include "session/command_line.h"
#include "session/lobby_link.h"
#include "ui/timer.h"

#include <QLoggingCategory>
#include <QSize>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

Q_DECLARE_LOGGING_CATEGORY(lcSession)

class Client;
class frmReconnect;

class Session {
public:
    explicit Session(Client& c);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Client& c;

    // ---- Frames -------------------------------------------------------------------------------
    CommandRecord Rinfo; // header of the frame last cut
    GameFrame Msg{};     // that frame, whole
    std::array<std::uint8_t, 2> SessionBytes{};
    QString ChatSendText;               // the chat line SendCommand packs next
    std::array<QString, 4> SeatNames{}; // names announced by PlayerName, by seat index
    GameFrame LoginFrame{};

    // Packs the record into a frame and queues it. Never fails.
    void SendCommand(CommandRecord& record);
    // Writes SessionBytes into bytes 260-261 of the caller's frame and queues it. Never fails.
    void QueueFrame(GameFrame& frame);
    // Takes the frame at ReceiveReadPos into Msg and Rinfo (TakeFrame) and moves past it. Needs
    // 272 waiting bytes.
    void ReceiveFrame();
    // Decodes a received frame into Msg and Rinfo; a PlayerName's name is appended to SeatNames, a
    // ChatCommand is shown.
    void TakeFrame(const GameFrame& frame);

    // ---- The wire ----------------------------------------------------------------------------
    // The socket, the rings, the SOCKS5 handshake and the tick's wire steps.
    Connection connection;

    // ---- The session's steps of the tick (app/tick.cpp lists them) ------------------------------
    // Beside the connection's wire steps: the login (login_step.cpp), which returns false when the
    // tick has to wait for the connection.
    bool LoginTask();

    // The login's and the link watch's switches and tick counters.
    struct LinkSteps {
        bool LoginPending = false;
        bool LinkWatchOn = false;
        int LoginTicks = 0;
        int LinkWatchTicks = 0;
        // The login waits for the socket's connected signal; the tick that started it finishes
        // then.
        bool LoginWaitingForLink = false;
    };
    LinkSteps tick;
    // Both counters count one tick.
    void CountLinkTicks();
    // Every other tick: a lost link ends the program without the lobby window, else starts
    // reconnecting when that is allowed.
    void LinkWatchStep();
    // The link watch stops (the link is closed on purpose, or the table is left).
    void StopLinkWatch();

    QTimer TimerKeepAlive; // 5000 ms
    void TimerKeepAlive_Timer();

    // ---- The login and the reconnect (login_step.cpp, handlers/login.cpp, reconnect.cpp) --------
    bool LoginAwaited = false; // a login or reconnect request went out; its reply is not in yet
    bool InGame = false;       // seated at a running game: the reply accepted, the link not lost
    bool g_bCanRecon = false;  // reconnecting is allowed (a login was accepted)
    bool Reconnected = false;  // a reconnect was accepted during this run

    // ---- The table and the hand (handlers/seats.cpp, hand_start.cpp, coins.cpp) -----------------
    bool Connected = false;   // the table of this run has been set up
    bool GameRunning = false; // a hand is in progress
    int OpponentCount = 0;    // opponents shown through seat-0 profiles
    int ProfilesCounting = 0; // truth value: profiles count into SeatedCount until the winds show
    int EndFrameCount = 0;    // the hand's end frames in so far (coin balances, settlement rows)
    // What other subsystems ask of these flags: no hand is in progress; the next hand sets the
    // table up again; the table is set up for the next hand when it is not yet (its display
    // cleared, the seat records emptied).
    void EndGame() { GameRunning = false; }
    void ForgetTableSetUp() { Connected = false; }
    void SetUpTableForNextHand();

    // ---- Between hands (handlers/continue.cpp, handlers/leaving.cpp) ----------------------------
    int ContinueArmed = 0; // truth value: the next hand-over prompt starts the continue countdown
    int RoundComplete = 0; // truth value: a full circle of hands has been played
    std::int32_t ReconnectTicket = 0; // from the next-hand prompt, sent back when reconnecting
    QString OtherExitText;            // what the leave dialog frmOtherExit says when it shows
    // Empties the three opponents' seats, closes the link and shows the leave dialog frmOtherExit
    // with OtherExitText (opponent_seats.cpp).
    void ClearOpponentSeats();

    // ---- Start-up (startup.cpp) -----------------------------------------------------------------
    CommandLine cmdLine;
    bool IsSpectator = false; // the command line names a table to watch (it ends without "$")

    // The start-up: the process's command line and the screen.
    void Form_Load();
    // The same with the command line, the screen size and the work area's size (the space the
    // desktop's panels leave; the whole screen where it is not given) in pixels.
    void Form_Load(const QString& commandLine, QSize screen, QSize workArea = {});
    // The process's command line: the one argument the lobby passes, or all of them joined with
    // blanks.
    static QString Command();
    // Reads the trimmed command line into the fields above; throws vb::Error for a
    // malformed field. Ends the program on an empty line.
    void ParseCommandLine(const QString& commandLine);
    // Builds LoginFrame from AccountName and LobbyTicket; throws vb::Error when a character takes
    // two bytes, the account takes more than 16 bytes or the ticket would reach the session bytes.
    void BuildLoginFrame();
    QTimer ConnectWatch; // checks the start-up connection until it is up
    void ConnectWatch_Timer();
    // The one client of this program folder.
    InstanceLock instanceLock;

    // ---- Window resize and shutdown (shutdown.cpp) ---------------------------------------------
    void Form_Resize();
    // Closing the main window ends the program.
    [[noreturn]] void Form_Unload();

    // ---- Lobby link ---------------------------------------------------------------------------
    LobbyLink lobby;
    // Looks for the lobby window (LobbyHwnd); true when it is there.
    bool LookForLobbyWindow();
    // Restores the lobby window; ends the program (with that status) when it is gone. Does
    // nothing while LobbyCaption is blank.
    void RestoreLobbyWindow(int statusWhenGone = 0);
    // The same with SC_MINIMIZE.
    void MinimizeLobbyWindow(int statusWhenGone = 0);
    // Posts a message to the lobby window when there is one.
    void PostToLobby(std::uint32_t msg);
    // The common error exit: restore the lobby window, then end with the error status.
    [[noreturn]] void ErrorExit();
    // The main window's message procedure while the lobby's messages are hooked: the four lobby
    // messages are handled here (result 0), any other goes to OldWndProc.
    int subwndproc(std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam);
    void HookLobbyMessages();
    void UnhookLobbyMessages();

    // ---- Leaving the table (leaving.cpp) -------------------------------------------------------
    // Writes the leave frame straight to the socket and silences the scheduler.
    void SendLeaveTable();
    // Returns every piece of table state to a client at no table and closes the socket.
    void ResetTableState();
    // The leave frame of the own seat.
    GameFrame LeaveFrame() const;
    // Tells the server that the own seat is ready for the next hand (ContinueReply, Value(3) = 1).
    void SendReadyReply();

    // ---- Dispatch -----------------------------------------------------------------------------
    void DispatchServerMessage(const CommandRecord& info);
    // The tile services the handlers call: the own-seat display, or its spectator twin while
    // watching.
    void ViewAddTilesToHand(std::uint8_t seat, std::uint8_t count,
                            const std::array<std::int16_t, 4>& tiles);
    void ViewShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t image);
    // The settlement is shown: the frames held back since the hand's end are dispatched again.
    void DispatchHeldFrames();
    // Every frame the dispatcher hands on is told to `trace` from now on, before it runs: the
    // command number and the name of what takes the frame (the handler On<Name>, the plug-in's
    // Rec_MSG, the match subsystem's HandleMatchMessage or HandleMatchRoomStandings). A frame that
    // nothing takes is not told. Unset in the program; tests and debugging tools set it.
    void TraceDispatch(std::function<void(int command, std::string_view taker)> trace);

    // ---- The link to the game server (proxy_link.cpp) ------------------------------------------
    // Connects as the command line's mode says: straight to the server, with the login sent by the
    // tick once the link is up, or through the SOCKS5 proxy. Nothing in another mode.
    void ConnectToServer();
    // Starts a SOCKS5 connection to the game server through the command line's proxy; the
    // handshake runs in the connection, and its success sends LoginFrame and starts the tick.
    void ConnectViaProxy();

    // ---- Reconnecting (reconnect_window.cpp) ---------------------------------------------------
    // Loads the hidden reconnect window, which starts reconnecting at once; nothing when it is
    // loaded already.
    void LoadReconnectWindow();
    void UnloadReconnectWindow();
    bool ReconnectWindowLoaded() const { return reconnectWindow_ != nullptr; }
    frmReconnect* reconnectWindow() { return reconnectWindow_.get(); }
    // Turns LoginFrame into the ReconnectRequest and connects again (directly, or through the
    // proxy).
    void SendReconnectRequest(GameFrame& frame);

    // ---- Ending with the lobby (lobby_watch.cpp) ------------------------------------------------
    // While the main window is up, the lobby window is looked for every second; without it the
    // program ends as the window's closing ends it.
    ui::Timer LobbyWatch;
    void LobbyWatch_Timer();
    // The program is asked to end from outside (SIGTERM, SIGINT, the session closing): the leave
    // frame when connected, the lobby window restored, then the end of closing the main window.
    [[noreturn]] void Form_Terminate();

    // ---- Asked by the table, the chat and the match room (frames.cpp) ---------------------------
    // The names the server announced for the seats go.
    void ForgetSeatNames();
    // The table's seat records were emptied: the names go, the end-of-hand frames count afresh
    // and no hand is in progress.
    void ForgetSeatRecords();
    // A new hand: its end-of-hand frames count from the start.
    void CountEndFramesAfresh();
    // Queues a chat command whose frame carries this chat line.
    void SendChatCommand(CommandRecord& record, const QString& text);
    // The keep-alive frames stop (a match room keeps the link itself).
    void StopKeepAlive();

private:
    std::unique_ptr<frmReconnect> reconnectWindow_;
    std::function<void(int command, std::string_view taker)> dispatchTrace;
    // The start-up's failure: the message, the lobby window restored, the error status.
    [[noreturn]] void StartupFailed();
    std::int64_t ConnectDeadline = 0;
    std::int64_t LoginDeadline = 0; // 0 until the link is up
    // The main window's own procedure: restore and minimise by WM_SYSCOMMAND, close by WM_CLOSE.
    int OldWndProc(std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam);
    // Sets the connection's clock and the reports it makes to this session (frames.cpp).
    void WireConnection();
    void OnFrame(const GameFrame& frame);
    void OnFrameHeld(std::uint8_t seat);
    void OnProxyLinkUp();
    void ProxyConnectedThrough();
    void ProxyFailed(socks5::Refusal refusal);
    void RunHandler(const CommandRecord& info);
    void SendLoginFrame();
    void OnWinsockConnected();
};

#pragma once
// The connection to the game server: the socket, the byte rings of both directions, the SOCKS5
// handshake, and the tick's two wire steps.
//
// The moving parts, in the order a received frame meets them:
//   Winsock1_DataArrival  appends the socket's bytes to ReceiveRing
//   ReceiveTask           one tick in two (or sooner, see there): takes the frame at ReceiveReadPos
//                         and hands it to onFrame, unless a hand's end holds it back
// and in the other direction AppendToSendRing queues whole frames, which SendTask writes to the
// socket, one frame per tick.
//
// What the connection needs of its owner comes through the callbacks and inputs below; it knows
// nothing of the session that decodes and dispatches the frames.

#include "net/game_frame.h"
#include "net/socket.h"
#include "net/socks5.h"
#include "platform/clock.h"

#include <QLoggingCategory>
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcNet)

// Both rings hold exactly 512 frames; a frame never straddles the end of ReceiveRing.
inline constexpr std::int32_t kRingSize = 0x22000;
inline constexpr int kRingFrames = kRingSize / static_cast<int>(kFrameSize);
static_assert(kRingSize % kFrameSize == 0);

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The clock of the handshake's time limit.
    void setClock(Clock* clock) { clock_ = clock; }

    // ---- What the owner provides -------------------------------------------------------------
    // Each whole frame the receive step takes, to be decoded and dispatched.
    std::function<void(const GameFrame&)> onFrame;
    // A frame from `seat` stays at the head of ReceiveRing while the hand's end holds frames back.
    std::function<void(std::uint8_t seat)> onFrameHeld;
    // Whether a hand is running (held prop frame B is taken only between hands).
    std::function<bool()> handRunning;
    // The socket's connection is up (a direct one; the proxy's reports through the handshake).
    std::function<void()> onConnected;
    // The handshake: the proxy's TCP connection is up and the greeting went out; the proxy
    // connected through to the game server; the handshake failed (the socket is closed).
    std::function<void()> onProxyLinkUp;
    std::function<void()> onProxyThrough;
    std::function<void(socks5::Refusal)> onProxyFailed;

    // ---- The link ---------------------------------------------------------------------------
    // Connects straight to the game server: the rings emptied, an open socket closed first; the
    // arriving bytes are the game stream from the start.
    void ConnectDirect(const QString& host, int port);
    // The socket is connected (to the proxy while its handshake runs).
    bool IsConnected() const;
    // The game stream is up: the socket connected, and through the proxy when there is one.
    bool GameStreamUp() const;
    // The socket's state (sck::).
    int SocketState() const;
    void Close();
    // Writes one frame straight to the socket, ahead of whatever the send ring holds.
    void SendNow(const GameFrame& frame);
    // Both wire steps rest: nothing is sent until frames are queued again, nothing taken until
    // bytes arrive.
    void GoSilent();
    // The send step writes what is queued from the next tick on.
    void ResumeSending();
    // Puts another transport under the socket (tests, benchmarks).
    void setTransport(std::unique_ptr<SocketTransport> transport);

    // ---- Rings --------------------------------------------------------------------------------
    // Bytes waiting in each ring.
    std::int32_t ReceiveWaiting() const;
    std::int32_t SendWaiting() const;
    // Empties both rings and the backlog.
    void ResetNetBuffers();

    // Appends one whole frame to the send queue as it is.
    void AppendToSendRing(const GameFrame& frame);
    // Takes the frame at ReceiveReadPos and moves past it. Needs 272 waiting bytes.
    GameFrame TakeFrame();
    // The server leaves header bytes 0, 1 and 4 at 0. A frame taken with any of them set most
    // likely starts where no frame of the server's starts (bytes lost, or stray bytes sent): the
    // first such frame of a stream is logged. The stream has no mark to find the frames again
    // by, so it is still cut every 272 bytes.
    void CheckHeader(const GameFrame& frame);

    // ---- The tick's wire steps ----------------------------------------------------------------
    // A tick began: both steps count it.
    void CountTick();
    void SendTask();
    void ReceiveTask();

    // ---- Frames held back at a hand's end -----------------------------------------------------
    // A hand ended: the frames that wait for the next hand stay in the ring, and the two prop
    // frames of the hand's end are held back when they are sent.
    void HoldBackAtHandEnd();
    // The held frames are dispatched again.
    void StopHoldingBack();
    // Nothing is held back and no prop frame is kept (a new login).
    void ForgetHeldFrames();
    // The next hand began: the prop frames kept since the last hand's end (A, then B, each when
    // its hold has ended), to be sent now; nothing is held back any longer.
    std::vector<GameFrame> ReleaseHeldPropFrames();

    // ---- SOCKS5 proxy link (proxy_handshake.cpp) ----------------------------------------------
    struct ProxyRoute {
        QString proxyHost;
        int proxyPort = 0;
        QString user;
        QString password;
        QString serverHost;
        int serverPort = 0;
    };
    // Starts a SOCKS5 connection to the game server through the proxy; the handshake runs in the
    // socket's events and must be through within kConnectTimeoutMs.
    void ConnectViaProxy(const ProxyRoute& route);
    static constexpr int kConnectTimeoutMs = 10000;
    // The handshake's time limit is checked every 100 ms while this is on.
    bool ProxyWatchOn() const { return proxyWatchOn_; }
    void StopProxyWatch() { setProxyWatch(false); }
    void ProxyWatch_Timer();

private:
    // Tests reach the rings and the held-back state through tests/support/connection_probe.h.
    friend struct ConnectionProbe;

    // The byte rings of both directions and the SOCKS5 handshake's reply buffer.
    struct Rings {
        std::vector<std::uint8_t> ReceiveRing =
            std::vector<std::uint8_t>(static_cast<std::size_t>(kRingSize));
        std::int32_t ReceiveWritePos = 0;
        std::int32_t ReceiveReadPos = 0;
        std::vector<std::uint8_t> SendRing =
            std::vector<std::uint8_t>(static_cast<std::size_t>(kRingSize));
        std::int32_t SendWritePos = 0;
        std::int32_t SendReadPos = 0;
        bool ReceivePending = false;
        bool SendPending = false;
        int ReceiveTicks = 0;
        int SendTicks = 0;
        // Ticks for which at least one whole frame has waited in ReceiveRing without a break; at
        // kLongestFrameWait the receive task takes a frame even while bytes keep arriving.
        int FrameWaitTicks = 0;
        // Arriving bytes belong to the game stream (not the SOCKS5 handshake).
        bool ProxyThrough = true;
        // A frame taken from this stream had reserved header bytes that were not 0 (logged once).
        bool OutOfStepLogged = false;
        // Frames queued while SendRing holds 511 frames wait here, in order, and move into the
        // ring as it drains: a frame is never overwritten or lost.
        std::deque<GameFrame> SendBacklog;

        std::array<std::uint8_t, 1024> ProxyReplyBuffer{};
        int ProxyReplyWritePos = 0;
        int ProxyReplyReadPos = 0;
        int ProxyState = 0;
    };
    Rings rings;

    Winsock Winsock1;

    // Frames held back at a hand's end.
    struct Deferred {
        bool DeferMessages = false;
        bool HoldPropFrameA = false;
        bool HoldPropFrameB = false;
        GameFrame HeldPropFrameA{};
        GameFrame HeldPropFrameB{};
        // Slots of ReceiveRing dispatched ahead of a deferred frame (see the receive task).
        std::bitset<kRingFrames> DispatchedAhead;
    };
    Deferred deferral;

    bool ProxyAwaitingLink = false; // the proxy's TCP connection is being made
    std::int64_t ProxyDeadline = 0;

    static constexpr int kLongestFrameWait = 4;
    void Winsock1_DataArrival(qint64 bytesTotal);
    void Winsock1_Close();
    void OnWinsockConnected();
    // Moves what the socket holds into ReceiveRing, as much as the ring has room for.
    void TakeArrivedBytes();
    void SkipFramesDispatchedAhead();
    bool DispatchAheadOfDeferred();
    GameFrame FrameAt(std::int32_t position) const;

    // The handshake.
    void ClearProxyBuffer();
    void OnProxyConnected();
    // Sends the request of `state` (greeting, authentication, CONNECT) and moves it on.
    void SendProxyRequest(int& state);
    // Takes from the socket what the awaited reply still lacks, and judges each reply once it is
    // whole.
    void TakeProxyReply();
    void OnProxyReply();
    void ProxyConnectedThrough();
    void ProxyFailed(socks5::Refusal refusal);
    void setProxyWatch(bool on);
    void armProxyWatch();

    Clock* clock_ = nullptr;
    ProxyRoute route_;
    bool proxyWatchOn_ = false;
    Clock::TimerId proxyWatchTimer_ = 0;
};

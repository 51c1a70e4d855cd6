#pragma once
// A Client on the test platform with a scripted socket, driven tick by tick; what the dispatcher
// handed on is recorded.

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "frames/client_frames.h"
#include "frames/frame.h"
#include "frames/server_frames.h"
#include "session/session.h"
#include "support/fake_socket.h"
#include "support/test_platform.h"
#include "support/wire_frames.h"

#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

class SessionTest : public ::testing::Test {
protected:
    SessionTest() : client(testPlatform(dir.path()))
    {
        auto fake = std::make_unique<FakeSocket>();
        socket = fake.get();
        p.connection.setTransport(std::move(fake));
        p.TraceDispatch([this](int, std::string_view taker) {
            dispatched << QString::fromUtf8(taker.data(), static_cast<qsizetype>(taker.size()));
        });
        // The tests run these timers' work themselves (tick(), ConnectWatch_Timer(), ...), in step
        // with the fake clock. Their real-time timeouts would run it too, whenever a test's wait
        // for a lobby message lets the event loop run long enough: a login notice posted to the
        // test's lobby or a keep-alive sent, depending on the machine's load. They still start and
        // stop as the program says.
        for (QTimer* timer : {&client.tick.TimerBong, &p.TimerKeepAlive, &p.ConnectWatch,
                              &client.mainwindow.TimerShuffle})
            timer->blockSignals(true);
        // The table's window is up, as the program has it from its start to its end: the windows
        // over the table are drawn inside it, and show only while it does.
        client.mainForm().show();
    }

    // A well-formed HandStart, for tests that need any frame a handler takes: the own record is
    // seated North first, and the own seat deals with dice 1, 1, 1, 1.
    GameFrame handStartFrame()
    {
        client.table.hands.custom[0].seat = 1;
        return serverFrame(cmd::HandStart, 1, {1, 1, 1, 1});
    }

    // Runs n ticks of the scheduler.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            client.tick.TimerBong_Timer();
    }
    // The server sends the frame: it arrives on the socket, is cut from the ring and dispatched, as
    // the receive task does (without its pacing).
    void deliver(const GameFrame& f)
    {
        socket->arrive(bytesOf(f));
        p.ReceiveFrame();
        p.DispatchServerMessage(p.Rinfo);
    }
    // The socket is up.
    void connect() { socket->setState(sck::Connected); }
    // The frames written to the socket since the last call.
    std::vector<GameFrame> sentFrames()
    {
        std::vector<GameFrame> frames;
        for (const QByteArray& w : socket->takeWrites())
            frames.push_back(frameOf(w));
        return frames;
    }
    // What the dispatcher handed each frame to since the last call ("OnDeal", "Rec_MSG").
    QStringList handled() { return std::exchange(dispatched, {}); }
    // Ticks until the dispatcher hands a frame on; -1 when none went after `limit` ticks.
    int ticksUntilHandled(int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            tick();
            if (!dispatched.isEmpty())
                return i;
        }
        return -1;
    }
    TableControls& controls() { return client.mainwindow.controls(); }
    // Runs the body and returns the status the program ended with, or -1 when it did not end.
    template <typename F> int endStatus(F&& body)
    {
        try {
            body();
        } catch (const ProgramExit& e) {
            return e.status;
        }
        return -1;
    }

    QTemporaryDir dir;
    Client client;
    Session& p = client.session;
    FakeSocket* socket = nullptr;
    QStringList dispatched;
};

#pragma once
// A Client on the test platform with a scripted socket, driven tick by tick; what the dispatcher
// handed on and what the stand-ins were asked to do are recorded.

#include "app/client.h"
#include "mainwindow/table_controls.h"
#include "protocol/protocol.h"
#include "support/fake_socket.h"
#include "support/stand_in_log.h"
#include "support/test_platform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

// A frame as the server sends it: command in bytes 2-3, seat in byte 6, param in byte 7, the four
// values as 16-bit big-endian numbers, the session bytes at 260-261.
inline GameFrame serverFrame(int command, int seat = 0, std::array<int, 4> values = {},
                             std::array<std::uint8_t, 2> session = {})
{
    GameFrame f{};
    f[2] = static_cast<std::uint8_t>(command >> 8);
    f[3] = static_cast<std::uint8_t>(command);
    f[6] = static_cast<std::uint8_t>(seat);
    for (std::size_t i = 0; i < 4; ++i) {
        f[8 + 2 * i] = static_cast<std::uint8_t>(values[i] >> 8);
        f[9 + 2 * i] = static_cast<std::uint8_t>(values[i]);
    }
    f[260] = session[0];
    f[261] = session[1];
    return f;
}

inline QByteArray bytesOf(const GameFrame& f)
{
    return QByteArray(reinterpret_cast<const char*>(f.data()), static_cast<qsizetype>(f.size()));
}

inline QByteArray bytesOf(std::initializer_list<GameFrame> frames)
{
    QByteArray all;
    for (const GameFrame& f : frames)
        all += bytesOf(f);
    return all;
}

inline GameFrame frameOf(const QByteArray& bytes)
{
    GameFrame f{};
    EXPECT_EQ(bytes.size(), 272);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                std::min<qsizetype>(bytes.size(), 272), f.begin());
    return f;
}

class ProtocolTest : public ::testing::Test {
protected:
    ProtocolTest() : client(testPlatform(dir.path()))
    {
        auto fake = std::make_unique<FakeSocket>();
        socket = fake.get();
        p.Winsock1.setTransport(std::move(fake));
        p.dispatchTrace = [this](int, std::string_view taker) {
            dispatched << QString::fromUtf8(taker.data(), static_cast<qsizetype>(taker.size()));
        };
    }

    // Runs n ticks of the scheduler.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            p.TimerBong_Timer();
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

    StandInLog standIns; // before the client, so that it hears the client's construction
    QTemporaryDir dir;
    Client client;
    Protocol& p = client.protocol;
    FakeSocket* socket = nullptr;
    QStringList dispatched;
};

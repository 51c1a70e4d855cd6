#pragma once
// A bare Connection over a scripted socket, driven tick by tick as the session's tick drives it;
// the frames it hands on are recorded.

#include "net/commands.h"
#include "net/connection.h"
#include "support/fake_socket.h"
#include "support/wire_frames.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

class ConnectionTest : public ::testing::Test {
protected:
    ConnectionTest()
    {
        auto fake = std::make_unique<FakeSocket>();
        socket = fake.get();
        wire.setTransport(std::move(fake));
        wire.onFrame = [this](const GameFrame& f) { handed.push_back(f); };
    }

    // Runs n ticks of the wire's steps.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            wire.CountTick();
            wire.SendTask();
            wire.ReceiveTask();
        }
    }
    // The commands of the frames handed on since the last call.
    std::vector<int> handedCommands()
    {
        std::vector<int> commands;
        for (const GameFrame& f : std::exchange(handed, {}))
            commands.push_back(f[3]);
        return commands;
    }
    // Ticks until a frame is handed on; -1 when none was after `limit` ticks.
    int ticksUntilHanded(int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            tick();
            if (!handed.empty())
                return i;
        }
        return -1;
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
    // A frame of the client's, queued as the session queues its packed frames.
    void queue(int command, int value = 0)
    {
        wire.AppendToSendRing(serverFrame(command, 0, {value, 0, 0, 0}));
    }

    Connection wire;
    FakeSocket* socket = nullptr;
    std::vector<GameFrame> handed;
};

#pragma once
// A Client with the fake clock and a scripted socket, driven tick by tick.

#include "app/client.h"
#include "mainwindow/table_controls.h"
#include "protocol/fake_socket.h"
#include "protocol/protocol.h"

#include <QLoggingCategory>
#include <QRegularExpression>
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

// The handlers that are built note nothing; the dispatcher's debug line names each command it
// runs. These are collected here, in order, as "On<Command>".
class DispatchLog {
public:
    DispatchLog()
    {
        log() = {};
        QLoggingCategory::setFilterRules(QStringLiteral("mj.protocol.debug=true"));
        previous_ = qInstallMessageHandler(&DispatchLog::handle);
    }
    ~DispatchLog()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }
    static QStringList take() { return std::exchange(log(), {}); }

private:
    static QStringList& log()
    {
        static QStringList lines;
        return lines;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        static const QRegularExpression dispatched(QStringLiteral(
            "^dispatch (CoinBalance|CountdownAnimation|ContinuePrompt|HandSettlement)\\("));
        if (type == QtDebugMsg) {
            const QRegularExpressionMatch m = dispatched.match(text);
            if (m.hasMatch())
                log() << QStringLiteral("On") + m.captured(1);
            return;
        }
        if (previous_)
            previous_(type, context, text);
    }
    static inline QtMessageHandler previous_ = nullptr;
};

class ProtocolTest : public ::testing::Test {
protected:
    ProtocolTest() : client(Platform::forTests(dir.path()))
    {
        auto fake = std::make_unique<FakeSocket>();
        socket = fake.get();
        p.Winsock1.setTransport(std::move(fake));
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
    // The handlers run since the last call: the built ones from the dispatcher's log, then the
    // calls noted by the stand-ins.
    QStringList handled()
    {
        QStringList calls = DispatchLog::take();
        calls << std::exchange(p.stubCalls, {});
        return calls;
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

    DispatchLog dispatchLog;
    QTemporaryDir dir;
    Client client;
    Protocol& p = client.protocol;
    FakeSocket* socket = nullptr;
};

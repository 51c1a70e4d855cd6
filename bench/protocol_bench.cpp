// What the 50 ms tick costs: an idle tick, and a tick that sends one queued frame and dispatches
// one received frame; and how many frames are packed and decoded per second.
//
// The client runs with the fake clock and a scripted socket, on the offscreen platform; the
// dispatched frame (PlayerReady) reaches its handler and the final step that brings the jade
// exchange button to the front.

#include "app/client.h"
#include "net/commands.h"
#include "net/game_frame.h"
#include "session/session.h"
#include "support/connection_probe.h"
#include "support/fake_socket.h"
#include "support/test_platform.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Rig {
    QTemporaryDir dir;
    Client client{testPlatform(dir.path())};
    Session& p = client.session;
    FakeSocket* socket = nullptr;

    Rig()
    {
        auto fake = std::make_unique<FakeSocket>();
        socket = fake.get();
        socket->recordWrites = false;
        p.connection.setTransport(std::move(fake));
        socket->setState(sck::Connected);
        p.InGame = true;
        p.tick.LinkWatchOn = true;
        client.table.clock.BlinkOn = true;
        client.mainwindow.controls(); // made once, as the running program has them
    }

    // Fills the receive ring with frames for the dispatch benchmark.
    void fillReceiveRing()
    {
        p.connection.ResetNetBuffers();
        GameFrame f{};
        f[3] = cmd::PlayerReady;
        f[6] = 2;
        QByteArray frames;
        for (int i = 0; i < 500; ++i)
            frames.append(reinterpret_cast<const char*>(f.data()),
                          static_cast<qsizetype>(f.size()));
        socket->arrive(frames);
        ConnectionProbe::rings(p.connection).ReceiveTicks = 1;
    }
};

void BM_TickIdle(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state)
        rig.client.tick.TimerBong_Timer();
    rig.client.tick.TimerBong.stop();
}
BENCHMARK(BM_TickIdle);

void BM_TickSendAndDispatch(benchmark::State& state)
{
    Rig rig;
    rig.fillReceiveRing();
    CommandRecord keepAlive;
    keepAlive.Command = cmd::KeepAlive;
    keepAlive.seat = 1;
    for (auto _ : state) {
        if (rig.p.connection.ReceiveWaiting() < static_cast<std::int32_t>(kFrameSize)) {
            state.PauseTiming();
            rig.fillReceiveRing();
            state.ResumeTiming();
        }
        rig.p.SendCommand(keepAlive);
        rig.client.tick.TimerBong_Timer();
    }
    rig.client.tick.TimerBong.stop();
    if (rig.socket->writeCount != static_cast<long long>(state.iterations()))
        state.SkipWithError("not one frame sent per tick");
}
BENCHMARK(BM_TickSendAndDispatch);

void BM_PackFrame(benchmark::State& state)
{
    CommandRecord discard;
    discard.Command = cmd::Discard;
    discard.seat = 4;
    discard.Value = {0, 0, 0, 0x4025};
    for (auto _ : state) {
        GameFrame f = frame::packHeader(discard);
        benchmark::DoNotOptimize(f);
        discard.Value[3] ^= 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PackFrame);

void BM_PackChatFrame(benchmark::State& state)
{
    CommandRecord chat;
    chat.Command = cmd::ChatCommand;
    chat.Value[0] = 1;
    const QString text = QStringLiteral("打得好，再来一局吧！") + QString(30, QLatin1Char('x'));
    const QString name = QStringLiteral("player1");
    for (auto _ : state) {
        GameFrame f = frame::packHeader(chat);
        frame::packChatBody(f, text, &name);
        benchmark::DoNotOptimize(f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PackChatFrame);

void BM_DecodeFrame(benchmark::State& state)
{
    GameFrame f{};
    f[3] = cmd::HandSettlement;
    f[8] = 0x82;
    f[9] = 0x10;
    for (auto _ : state) {
        const CommandRecord r = frame::decodeHeader(f);
        benchmark::DoNotOptimize(r);
        f[3] = f[3] == cmd::HandSettlement ? cmd::ClaimOffer : cmd::HandSettlement;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeFrame);

// Through the rings: a frame queued by SendCommand and taken by the send task, a frame cut by
// ReceiveFrame from the receive ring.
void BM_QueueAndCutThroughTheRings(benchmark::State& state)
{
    Rig rig;
    CommandRecord keepAlive;
    keepAlive.Command = cmd::KeepAlive;
    for (auto _ : state) {
        if (rig.p.connection.ReceiveWaiting() < static_cast<std::int32_t>(kFrameSize)) {
            state.PauseTiming();
            rig.fillReceiveRing();
            state.ResumeTiming();
        }
        rig.p.SendCommand(keepAlive);
        ConnectionProbe::rings(rig.p.connection).SendReadPos =
            ConnectionProbe::rings(rig.p.connection).SendWritePos; // taken
        rig.p.ReceiveFrame();
        benchmark::DoNotOptimize(rig.p.Rinfo);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueAndCutThroughTheRings);

} // namespace

// The receive side: an arbitrary byte stream from the server, cut into arrivals at points the
// input chooses, goes through the fake socket into the receive ring of a fresh Client on the fake
// clock, with scheduler ticks (which cut frames and dispatch them) between the arrivals.
//
// Input: byte 0 is n, the number of arrival plans; then n plans of two bytes (b0, b1); the rest
// is the stream. Arrival k follows plan k mod n: it takes ((b0 & 0x0F) << 8 | b1) bytes of the
// stream (0 meaning one whole frame), then b0 >> 4 ticks run. Without plans the stream arrives at
// once. Once the stream is used up, ticks run until the ring is empty (or deferred frames stop
// it).
//
// The program's error exit (ProgramExit in tests) and its planned ends are normal outcomes; a
// sanitizer report, a crash or any other exception is a failure.

#include "app/client.h"
#include "session/session.h"
#include "support/fake_socket.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace {

constexpr std::int64_t kTickMs = 50;

struct Plan {
    std::size_t bytes;
    int ticks;
};

class Run {
public:
    Run() : client(testPlatform(dir.path()))
    {
        auto fake = std::make_unique<FakeSocket>();
        socket = fake.get();
        client.session.connection.Winsock1.setTransport(std::move(fake));
        socket->setState(sck::Connected);
    }

    void tick()
    {
        client.tick.TimerBong_Timer();
        fakeClock(client).advance(kTickMs);
    }

    void arrive(std::span<const std::uint8_t> bytes)
    {
        socket->arrive(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<qsizetype>(bytes.size())));
    }

    // Ticks until every whole frame in the ring has been taken, or as many ticks as the frames
    // in it need twice over (frames held by a deferral stay).
    void drain()
    {
        const int frames =
            client.session.connection.ReceiveWaiting() / static_cast<int>(kFrameSize);
        for (int i = 0; i < 2 * frames + 4; ++i)
            tick();
    }

    QTemporaryDir dir;
    Client client;
    FakeSocket* socket = nullptr;
};

void feed(std::span<const std::uint8_t> input)
{
    std::vector<Plan> plans;
    if (!input.empty()) {
        const std::size_t n = input[0];
        input = input.subspan(1);
        for (std::size_t k = 0; k < n && input.size() >= 2; ++k) {
            const std::size_t bytes = static_cast<std::size_t>((input[0] & 0x0F) << 8 | input[1]);
            plans.push_back({bytes == 0 ? kFrameSize : bytes, input[0] >> 4});
            input = input.subspan(2);
        }
    }
    if (plans.empty())
        plans.push_back({input.size(), 0});

    Run run;
    try {
        for (std::size_t k = 0; !input.empty(); ++k) {
            const Plan& plan = plans[k % plans.size()];
            const std::size_t take = std::min(plan.bytes, input.size());
            run.arrive(input.first(take));
            input = input.subspan(take);
            for (int t = 0; t < plan.ticks; ++t)
                run.tick();
        }
        run.drain();
    } catch (const ProgramExit&) {
        // the error exit or a planned end: what the program does with such a stream
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("MJTABLE_AUTOCLOSE_DIALOGS", "1");
    // The protocol's warnings for every malformed frame would only slow the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    feed(std::span<const std::uint8_t>(data, size));
    return 0;
}

// The receive side: an arbitrary byte stream from the server, cut into arrivals at points the
// input chooses, goes through the fake socket into the receive ring of a Client on the fake clock,
// with scheduler ticks (which cut frames and dispatch them) between the arrivals. The ticks are
// stepped by hand: the tick's own timer stays off, as no event loop would fire it.
//
// One Client serves input after input: before each, it leaves the table as the lobby's leave
// message has it do (ResetTableState) and is seated afresh with the resets of the lobby's seating
// message and of a new hand's set-up (empty rings, a cleared table, empty seat records). An input
// that ended the program (ProgramExit thrown by the test platform instead of ending the process) is
// followed by the same resets, with the one way to end re-armed; windows it unloaded are deleted as
// the event loop would. What the inputs made the fakes record is dropped between inputs, and so is
// the coverage of the resets: the same for every input, it would be some two thirds of each
// input's edges for libFuzzer to weigh, and no input's own. The window
// system's own events (the main window minimised by the leave and restored by a next hand, its
// exposures) are not delivered: handling them repaints whole windows, several times the cost of an
// input. They stay queued, a kilobyte or two for each input that restores the window, so one
// process should be given at most a million or so inputs before libFuzzer's memory limit
// (-rss_limit_mb) takes the growth for a finding. MJ_FUZZ_FRESH_CLIENT=1 builds a new Client for
// every input, to replay a finding on its own.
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
#include "match/catalogue_download.h"
#include "match/match.h"
#include "session/session.h"
#include "support/fake_socket.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#ifdef MJ_EDGE_COUNTERS
extern "C" std::uint8_t mj_edge_counters_begin[];
extern "C" std::uint8_t mj_edge_counters_end[];
#endif

namespace {

constexpr std::int64_t kTickMs = 50;

// Forgets the edges run so far in this input (libFuzzer counts those run after).
void forgetEdges()
{
#ifdef MJ_EDGE_COUNTERS
    std::fill(mj_edge_counters_begin, mj_edge_counters_end, std::uint8_t{0});
#endif
}

struct Plan {
    std::size_t bytes;
    int ticks;
};

// The program folder, in memory where the system has a memory file system: the settlement
// syncs its history file to disk at every hand's end.
QString scratchFolder()
{
    const QString shm = QStringLiteral("/dev/shm");
    return (QFileInfo(shm).isWritable() ? shm : QDir::tempPath()) +
           QStringLiteral("/mj-fuzz-XXXXXX");
}

// The match catalogue's downloads go nowhere. With the network's, an input that names a catalogue
// link started a host lookup on Qt's lookup threads, and one still running when the process ended
// crashed it in Qt's clean-up at exit (the application is never destroyed here). Without an event
// loop the network's answer seldom came between ticks anyway; now it never does, for every input.
class SilentCatalogue final : public CatalogueTransport {
public:
    void start(const QUrl&, const QString&, std::function<void(const DownloadEnd&)>) override {}
    void cancel() override {}
};

class Run {
public:
    Run() : dir(scratchFolder()), client(testPlatform(dir.path()))
    {
        client.match.setTransport(std::make_unique<SilentCatalogue>());
        auto fake = std::make_unique<FakeSocket>();
        socket = fake.get();
        socket->recordWrites = false; // the frames the client sends are not looked at
        client.session.connection.setTransport(std::move(fake));
        socket->setState(sck::Connected);
    }

    // Back to a connected client at an empty table, through the program's own reset paths.
    void reset()
    {
        // What the last input posted is delivered as the event loop would have: repaints it asked
        // for are done, and windows it unloaded go (deferred deletions must be named to go
        // outside an event loop; left, a thousand windows pile up in a few thousand inputs).
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        client.platform().end->rearm();
        recordedBoxes(client).shown.clear();
        recordedSound(client).log.clear();
        recordedUrls(client).opened.clear();
        Session& p = client.session;
        p.ResetTableState();
        p.connection.ResetNetBuffers();
        client.table.ResetTableForHand();
        client.table.ClearTableDisplay();
        client.table.SetInit();
        client.table.ResetSeatRecords();
        // Bytes of the last input that never found room in the ring go with its connection.
        socket->read(socket->bytesAvailable());
        socket->setState(sck::Connected);
    }

    void tick()
    {
        client.tick.Step();
        fakeClock(client).advance(kTickMs);
    }

    void arrive(std::span<const std::uint8_t> bytes)
    {
        socket->arrive(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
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

// The run of the inputs so far. Neither it nor the application is destroyed at exit (windows
// cannot go once the exit handlers run); its program folder is removed then.
Run* kept = nullptr;

void removeKeptFolder()
{
    if (kept != nullptr)
        QDir(kept->dir.path()).removeRecursively();
}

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

    static const bool fresh = qEnvironmentVariableIntValue("MJ_FUZZ_FRESH_CLIENT") != 0;
    if (kept == nullptr || fresh) {
        delete kept;
        kept = new Run;
    } else {
        kept->reset();
    }
    forgetEdges();
    Run& run = *kept;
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
    // The protocol's warnings for every malformed frame would only slow the run: they are not
    // even formatted.
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    new QApplication(*argc, *argv);
    std::atexit(removeKeptFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    feed(std::span<const std::uint8_t>(data, size));
    return 0;
}

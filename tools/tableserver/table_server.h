#pragma once
// Plays one scenario with one client on a TCP port: listens, takes the client in, sends and
// expects frames step by step and logs every frame that crosses the wire.

#include "frames/frame.h"
#include "scenario.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTcpServer>
#include <deque>
#include <memory>
#include <optional>
#include <set>

class QTcpSocket;

namespace tableserver {

// Exit statuses of the server.
enum Status : int {
    kRanThrough = 0,
    kExpectationFailed = 1, // a frame did not match, or came where none was allowed
    kTimedOut = 2,          // no client, no frame or no close within the step's time
    kClientGone = 3,        // the client closed the connection while it was still needed
    kBadScenario = 4,       // the scenario or the options are wrong
    kCannotListen = 5,      // the port could not be opened or the port file not written
};

struct ServerOptions {
    std::optional<int> port; // replaces the scenario's port
    QString portFile;        // receives the port once listening
    QString logFile;         // the log; standard error when empty
    QString recordFile;      // every received frame, 272 raw bytes each, in order
};

class TableServer {
public:
    explicit TableServer(ServerOptions options);
    ~TableServer();

    // Plays the scenario to its end or its first failure; returns the exit status. Prints
    // "PORT <n>" on standard output once listening.
    int run(const Scenario& scenario);

private:
    struct Failure {
        int status;
        QString reason;
    };

    void listen(const Scenario& scenario);
    void step(const Step& step);
    void accept(int milliseconds);
    void ensureClient();
    void send(const Step& step);
    // The step's frame with its clock fields filled in.
    frames::Frame clocked(const Step& step);
    void sendFrame(const frames::Frame& frame);
    void stream(const Step& step);
    void expect(const Step& step);
    void expectClose(const Step& step);
    void silence(const Step& step);
    void pause(int milliseconds);
    void close();
    static void sleepUntil(QDeadlineTimer deadline);

    // Takes in what arrives until the deadline or until a frame is waiting.
    void receive(QDeadlineTimer deadline, bool untilFrame);
    // The next frame not ignored, or nothing when the deadline passed or the client is gone.
    std::optional<frames::Frame> nextFrame(QDeadlineTimer deadline);
    void cutFrames();
    void noteGone();

    void log(const QString& line);
    [[noreturn]] void fail(int status, const QString& reason);

    ServerOptions options_;
    QTcpServer server_;
    std::unique_ptr<QTcpSocket> client_;
    int connections_ = 0;
    bool clientGone_ = false;
    QByteArray pending_;
    std::deque<frames::Frame> frames_;
    int received_ = 0;
    int sent_ = 0;
    std::set<int> ignored_;
    std::set<int> relayed_; // commands whose frames go back to the client as they came
    const Step* current_ = nullptr;
    QFile logFile_;
    QFile recordFile_;
    QElapsedTimer started_;
    // The clock of the scenario's clock fields, read when the first of them is sent: the local
    // date and time in seconds since 1970, as the client shows them.
    std::optional<std::int64_t> clock_;
};

} // namespace tableserver

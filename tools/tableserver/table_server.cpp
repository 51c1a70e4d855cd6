#include "table_server.h"

#include "frames/commands.h"

#include <QDateTime>
#include <QHostAddress>
#include <QSaveFile>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace tableserver {

using frames::Direction;

namespace {

// How long a closing connection may take to send what is left.
constexpr int kFlushMs = 5000;

bool matches(const frames::Frame& frame, const FrameMatch& m, QString* why)
{
    const frames::Header h = frames::decodeHeader(frame);
    auto differ = [why](const QString& what, auto want, auto got) {
        *why = QStringLiteral("%1: expected %2, got %3").arg(what).arg(want).arg(got);
        return false;
    };
    if (h.command != m.command)
        return differ(QStringLiteral("command"), m.command, h.command);
    if (m.spare && *m.spare != h.spare)
        return differ(QStringLiteral("spare"), *m.spare, h.spare);
    if (m.seat && *m.seat != h.seat)
        return differ(QStringLiteral("seat"), *m.seat, h.seat);
    if (m.param && *m.param != h.param)
        return differ(QStringLiteral("param"), *m.param, h.param);
    for (int i = 0; i < 4; ++i)
        if (m.value[i] && *m.value[i] != (h.value[i] & 0xFFFF))
            return differ(QStringLiteral("value %1").arg(i), static_cast<std::int16_t>(*m.value[i]),
                          h.value[i]);
    for (const frames::Field& f : m.fields)
        if (const std::optional<QString> got = frames::mismatch(frame, f))
            return differ(QStringLiteral("field %1").arg(f.offset), frames::describe(f), *got);
    return true;
}

} // namespace

TableServer::TableServer(ServerOptions options) : options_(std::move(options))
{
    started_.start();
}

TableServer::~TableServer() = default;

int TableServer::run(const Scenario& scenario)
{
    try {
        if (!options_.logFile.isEmpty()) {
            logFile_.setFileName(options_.logFile);
            if (!logFile_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
                fail(kBadScenario, QStringLiteral("cannot write the log %1").arg(options_.logFile));
        }
        if (!options_.recordFile.isEmpty()) {
            recordFile_.setFileName(options_.recordFile);
            if (!recordFile_.open(QIODevice::WriteOnly | QIODevice::Truncate))
                fail(kBadScenario, QStringLiteral("cannot write %1").arg(options_.recordFile));
        }
        listen(scenario);
        for (const Step& s : scenario.steps) {
            current_ = &s;
            log(QStringLiteral("STEP line %1: %2").arg(s.line).arg(s.source));
            step(s);
        }
        current_ = nullptr;
        if (client_ && client_->state() == QAbstractSocket::ConnectedState)
            close();
        log(QStringLiteral("END scenario ran through"));
        return kRanThrough;
    } catch (const Failure& f) {
        QString reason = f.reason;
        if (current_)
            reason = QStringLiteral("line %1 (%2): %3")
                         .arg(current_->line)
                         .arg(current_->source, f.reason);
        log(QStringLiteral("FAIL %1").arg(reason));
        if (logFile_.isOpen())
            std::fprintf(stderr, "mjserver: %s\n", reason.toUtf8().constData());
        return f.status;
    }
}

void TableServer::listen(const Scenario& scenario)
{
    const QHostAddress address(scenario.host);
    if (address.isNull())
        fail(kBadScenario, QStringLiteral("\"%1\" is not an IP address").arg(scenario.host));
    const int port = options_.port.value_or(scenario.port);
    if (!server_.listen(address, static_cast<quint16>(port)))
        fail(kCannotListen, QStringLiteral("cannot listen on %1 port %2: %3")
                                .arg(scenario.host)
                                .arg(port)
                                .arg(server_.errorString()));
    const quint16 chosen = server_.serverPort();
    if (!options_.portFile.isEmpty()) {
        QSaveFile file(options_.portFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(chosen) + '\n') < 0 ||
            !file.commit())
            fail(kCannotListen,
                 QStringLiteral("cannot write the port file %1").arg(options_.portFile));
    }
    std::printf("PORT %u\n", static_cast<unsigned>(chosen));
    std::fflush(stdout);
    log(QStringLiteral("LISTEN %1 port %2").arg(scenario.host).arg(chosen));
}

void TableServer::step(const Step& s)
{
    switch (s.kind) {
    case Step::Kind::Accept:
        accept(s.milliseconds);
        break;
    case Step::Kind::Send:
        send(s);
        break;
    case Step::Kind::Stream:
        stream(s);
        break;
    case Step::Kind::Expect:
        expect(s);
        break;
    case Step::Kind::ExpectClose:
        expectClose(s);
        break;
    case Step::Kind::Silence:
        silence(s);
        break;
    case Step::Kind::Pause:
        pause(s.milliseconds);
        break;
    case Step::Kind::Close:
        close();
        break;
    case Step::Kind::Ignore:
        ignored_ = std::set<int>(s.commands.begin(), s.commands.end());
        break;
    case Step::Kind::Relay:
        relayed_ = std::set<int>(s.commands.begin(), s.commands.end());
        break;
    }
}

void TableServer::accept(int milliseconds)
{
    if (client_ && !clientGone_)
        fail(kBadScenario, QStringLiteral("a client is still connected; close it first"));
    if (!server_.hasPendingConnections() && !server_.waitForNewConnection(milliseconds))
        fail(kTimedOut, QStringLiteral("no client connected within %1 ms").arg(milliseconds));
    client_.reset(server_.nextPendingConnection());
    client_->setParent(nullptr);
    ++connections_;
    clientGone_ = false;
    pending_.clear();
    frames_.clear();
    log(QStringLiteral("ACCEPT client %1 from %2 port %3")
            .arg(connections_)
            .arg(client_->peerAddress().toString())
            .arg(client_->peerPort()));
}

// A scenario may start with send or expect: the first client is then taken in on the way.
void TableServer::ensureClient()
{
    if (connections_ == 0)
        accept(kDefaultAcceptMs);
}

void TableServer::send(const Step& s)
{
    ensureClient();
    sendFrame(clocked(s));
}

// One clock for the whole scenario, so that the times of its frames keep their distances (a
// match's start in the match list and in its sign-up answer are one time).
frames::Frame TableServer::clocked(const Step& s)
{
    frames::Frame frame = s.frame;
    if (s.clockFields.empty())
        return frame;
    if (!clock_) {
        const QDateTime now = QDateTime::currentDateTime();
        clock_ = now.toSecsSinceEpoch() + now.offsetFromUtc();
    }
    for (frames::Field f : s.clockFields) {
        f.number += *clock_;
        try {
            frames::writeField(frame, f);
        } catch (const frames::FrameError& e) {
            fail(kBadScenario, QString::fromStdString(e.what()));
        }
    }
    return frame;
}

// The frames go out on a fixed schedule from the step's start (a late frame does not delay the
// later ones); meanwhile what arrives is taken in, as during a pause.
void TableServer::stream(const Step& s)
{
    ensureClient();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < s.count; ++i) {
        // Behind the schedule the frame goes at once (a negative time would mean "never").
        const QDeadlineTimer due(
            std::max<qint64>(0, static_cast<qint64>(i) * s.milliseconds - clock.elapsed()));
        receive(due, false);
        sleepUntil(due);
        frames::Frame frame = clocked(s);
        if (s.counter) {
            frames::Field number = *s.counter;
            number.number = i;
            frames::writeField(frame, number);
        }
        sendFrame(frame);
    }
}

void TableServer::sendFrame(const frames::Frame& frame)
{
    if (!client_ || clientGone_ || client_->state() != QAbstractSocket::ConnectedState)
        fail(kClientGone, QStringLiteral("the connection is closed; cannot send"));
    client_->write(frames::toByteArray(frame));
    ++sent_;
    log(QStringLiteral("SEND #%1 %2").arg(sent_).arg(frames::describe(frame, Direction::ToClient)));
    QDeadlineTimer deadline(kFlushMs);
    while (client_->bytesToWrite() > 0) {
        if (deadline.hasExpired() ||
            !client_->waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            break;
    }
    if (client_->bytesToWrite() > 0)
        fail(kClientGone,
             QStringLiteral("the client took no more data: %1").arg(client_->errorString()));
}

void TableServer::expect(const Step& s)
{
    ensureClient();
    const std::optional<frames::Frame> frame = nextFrame(QDeadlineTimer(s.milliseconds));
    if (!frame) {
        if (clientGone_)
            fail(kClientGone,
                 QStringLiteral("the connection closed before frame %1 came").arg(s.match.command));
        fail(kTimedOut,
             QStringLiteral("no frame %1 within %2 ms").arg(s.match.command).arg(s.milliseconds));
    }
    QString why;
    if (!matches(*frame, s.match, &why))
        fail(kExpectationFailed,
             QStringLiteral("%1 in %2").arg(why, frames::describe(*frame, Direction::ToServer)));
    log(QStringLiteral("MATCH line %1").arg(s.line));
}

void TableServer::expectClose(const Step& s)
{
    ensureClient();
    const std::optional<frames::Frame> frame = nextFrame(QDeadlineTimer(s.milliseconds));
    if (frame)
        fail(kExpectationFailed, QStringLiteral("expected the client to close, got %1")
                                     .arg(frames::describe(*frame, Direction::ToServer)));
    if (!clientGone_)
        fail(kTimedOut,
             QStringLiteral("the client did not close within %1 ms").arg(s.milliseconds));
    log(QStringLiteral("MATCH line %1").arg(s.line));
}

void TableServer::silence(const Step& s)
{
    ensureClient();
    const QDeadlineTimer deadline(s.milliseconds);
    const std::optional<frames::Frame> frame = nextFrame(deadline);
    if (frame)
        fail(kExpectationFailed, QStringLiteral("expected no frame for %1 ms, got %2")
                                     .arg(s.milliseconds)
                                     .arg(frames::describe(*frame, Direction::ToServer)));
    // A client that left sends nothing more: the silence holds for the rest of the time.
    sleepUntil(deadline);
}

// Ends early when the client leaves during the pause: a demo table closes with its window.
void TableServer::pause(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    const bool connected = client_ && !clientGone_;
    receive(deadline, false);
    if (connected && clientGone_)
        return;
    sleepUntil(deadline);
}

void TableServer::sleepUntil(QDeadlineTimer deadline)
{
    if (!deadline.hasExpired())
        QThread::msleep(static_cast<unsigned long>(deadline.remainingTime()));
}

void TableServer::close()
{
    if (!client_) {
        log(QStringLiteral("CLOSE no client"));
        return;
    }
    if (client_->state() == QAbstractSocket::ConnectedState) {
        client_->flush();
        client_->disconnectFromHost();
        if (client_->state() != QAbstractSocket::UnconnectedState)
            client_->waitForDisconnected(kFlushMs);
    }
    log(QStringLiteral("CLOSE client %1").arg(connections_));
    client_.reset();
    clientGone_ = true;
    pending_.clear();
    frames_.clear();
}

// A deadline already passed still looks once at what the socket holds.
void TableServer::receive(QDeadlineTimer deadline, bool untilFrame)
{
    while (client_ && !clientGone_) {
        if (client_->bytesAvailable() == 0) {
            if (client_->state() != QAbstractSocket::ConnectedState) {
                noteGone();
                return;
            }
            const int wait = static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
            if (!client_->waitForReadyRead(wait)) {
                if (client_->state() != QAbstractSocket::ConnectedState ||
                    client_->error() == QAbstractSocket::RemoteHostClosedError)
                    noteGone();
                else if (!deadline.hasExpired())
                    continue;
                return;
            }
        }
        pending_ += client_->readAll();
        cutFrames();
        if ((untilFrame && !frames_.empty()) || deadline.hasExpired())
            return;
    }
}

std::optional<frames::Frame> TableServer::nextFrame(QDeadlineTimer deadline)
{
    for (;;) {
        while (!frames_.empty()) {
            const frames::Frame frame = frames_.front();
            frames_.pop_front();
            if (!ignored_.contains(frames::decodeHeader(frame).command))
                return frame;
        }
        if (!client_ || clientGone_)
            return std::nullopt;
        const bool lastLook = deadline.hasExpired();
        receive(deadline, true);
        if (frames_.empty() && (clientGone_ || lastLook || deadline.hasExpired()))
            return std::nullopt;
    }
}

void TableServer::cutFrames()
{
    while (pending_.size() >= frames::kFrameSize) {
        const frames::Frame frame =
            frames::frameFromBytes(QByteArrayView(pending_).first(frames::kFrameSize));
        pending_.remove(0, frames::kFrameSize);
        ++received_;
        const bool ignored = ignored_.contains(frames::decodeHeader(frame).command);
        // Recorded before it is logged: whoever has seen the log line finds the frame recorded.
        if (recordFile_.isOpen()) {
            recordFile_.write(frames::toByteArray(frame));
            recordFile_.flush();
        }
        log(QStringLiteral("RECV #%1 %2%3")
                .arg(received_)
                .arg(frames::describe(frame, Direction::ToServer),
                     ignored ? QStringLiteral(" (ignored)") : QString()));
        frames_.push_back(frame);
        // The table hears what a player says: the server sends it back to the sender too.
        if (relayed_.contains(frames::decodeHeader(frame).command))
            sendFrame(frame);
    }
}

void TableServer::noteGone()
{
    if (clientGone_)
        return;
    clientGone_ = true;
    if (!pending_.isEmpty())
        log(QStringLiteral("INCOMPLETE the client left %1 bytes of an unfinished frame: %2")
                .arg(pending_.size())
                .arg(frames::hex(pending_)));
    log(QStringLiteral("GONE client %1 closed the connection").arg(connections_));
}

void TableServer::log(const QString& line)
{
    const QString stamped =
        QStringLiteral("%1 %2\n").arg(started_.elapsed() / 1000.0, 0, 'f', 3).arg(line);
    if (logFile_.isOpen()) {
        logFile_.write(stamped.toUtf8());
        logFile_.flush();
    } else {
        std::fputs(stamped.toUtf8().constData(), stderr);
        std::fflush(stderr);
    }
}

void TableServer::fail(int status, const QString& reason)
{
    throw Failure{status, reason};
}

} // namespace tableserver

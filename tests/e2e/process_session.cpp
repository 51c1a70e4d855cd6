#include "process_session.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr char kMarkName[] = "MJ_TEST_SESSION";

// A file of /proc, whole (their size shows as 0, so it is read to its end).
QByteArray readProcFile(const QByteArray& path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            bytes.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(fd);
    return bytes;
}

// What /proc/PID/stat tells of a process or a thread.
struct Stat {
    char state = 0;
    qint64 parent = 0;
    quint64 started = 0;
};

std::optional<Stat> readStat(const QByteArray& path)
{
    const QByteArray text = readProcFile(path);
    // The command's name, in parentheses, may hold spaces and parentheses itself: the fields
    // follow the last closing one. The first of them is field 3 (the state), the start time field
    // 22.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 20 || fields[0].isEmpty())
        return std::nullopt;
    return Stat{fields[0][0], fields[1].toLongLong(), fields[19].toULongLong()};
}

bool ended(char state)
{
    return state == 'Z' || state == 'X';
}

// Whether a process of that state still runs: its first thread shows as ended while the others
// are still ending, and until they have, the process runs.
bool runs(qint64 pid, char state)
{
    if (!ended(state))
        return true;
    const QByteArray tasks = "/proc/" + QByteArray::number(pid) + "/task";
    DIR* const dir = ::opendir(tasks.constData());
    if (!dir)
        return false;
    bool running = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        const auto task = readStat(tasks + '/' + entry->d_name + "/stat");
        if (task && !ended(task->state)) {
            running = true;
            break;
        }
    }
    ::closedir(dir);
    return running;
}

// Every process of the machine that runs, with its parent and start.
struct Running {
    ProcessIdentity identity;
    qint64 parent = 0;
};

QList<Running> runningProcesses()
{
    QList<Running> all;
    DIR* const dir = ::opendir("/proc");
    if (!dir)
        return all;
    while (const dirent* entry = ::readdir(dir)) {
        bool number = false;
        const qint64 pid = QByteArray(entry->d_name).toLongLong(&number);
        if (!number || pid <= 0)
            continue;
        const auto stat = readStat("/proc/" + QByteArray::number(pid) + "/stat");
        if (stat && runs(pid, stat->state))
            all << Running{{pid, stat->started}, stat->parent};
    }
    ::closedir(dir);
    return all;
}

bool carriesMark(qint64 pid, const QByteArray& mark)
{
    // Entries end with a zero byte each; a process that is ending shows none.
    const QByteArray environment =
        '\0' + readProcFile("/proc/" + QByteArray::number(pid) + "/environ");
    return environment.contains('\0' + mark + '\0') || environment.endsWith('\0' + mark);
}

// The session's processes that run: marked, or roots, or below one of them.
QList<ProcessIdentity> sessionProcesses(const QByteArray& mark, const QList<qint64>& roots)
{
    const qint64 self = ::getpid();
    const QList<Running> all = runningProcesses();
    QMultiHash<qint64, qsizetype> children;
    for (qsizetype i = 0; i < all.size(); ++i)
        children.insert(all[i].parent, i);
    QList<qsizetype> queue;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const qint64 pid = all[i].identity.pid;
        if (pid != self && (roots.contains(pid) || carriesMark(pid, mark)))
            queue << i;
    }
    QList<ProcessIdentity> found;
    QSet<qint64> seen;
    while (!queue.isEmpty()) {
        const qsizetype i = queue.takeFirst();
        const qint64 pid = all[i].identity.pid;
        if (seen.contains(pid) || pid == self)
            continue;
        seen.insert(pid);
        found << all[i].identity;
        for (auto child = children.constFind(pid); child != children.cend() && child.key() == pid;
             ++child)
            queue << *child;
    }
    return found;
}

// A handle on a process (a pidfd), and a signal sent through it, called by their numbers: the C
// library's header of them declares them for C only.
int pidfdOpen(qint64 pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0U));
}

// A process of the session once found, followed by a pidfd, so that no signal reaches another
// process that takes its number after it has ended; where the kernel has no pidfds (before Linux
// 5.3), by its number and start, each signal sent only while that very process runs.
class Followed {
public:
    explicit Followed(const ProcessIdentity& process)
        : process_(process), fd_(pidfdOpen(process.pid)), noPidfds_(fd_ < 0 && errno == ENOSYS)
    {
    }
    ~Followed()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Followed(const Followed&) = delete;
    Followed& operator=(const Followed&) = delete;

    // Whether it is the process found, which still ran once its handle was taken.
    bool found() const { return (fd_ >= 0 || noPidfds_) && stillRunning(process_); }
    bool gone() const
    {
        if (fd_ < 0)
            return !stillRunning(process_);
        pollfd entry{fd_, POLLIN, 0};
        return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    }
    void send(int signal) const
    {
        if (fd_ >= 0)
            ::syscall(SYS_pidfd_send_signal, fd_, signal, nullptr, 0U);
        else if (stillRunning(process_))
            ::kill(static_cast<pid_t>(process_.pid), signal);
    }

    // The last signal it was sent to end it.
    int ending = 0;

private:
    ProcessIdentity process_;
    int fd_;
    bool noPidfds_;
};

} // namespace

ProcessSession::ProcessSession()
    : mark_(QByteArray(kMarkName) + '=' + QUuid::createUuid().toByteArray(QUuid::WithoutBraces))
{
}

void ProcessSession::markEnvironment(QProcessEnvironment& environment) const
{
    const qsizetype equals = mark_.indexOf('=');
    environment.insert(QString::fromLatin1(mark_.left(equals)),
                       QString::fromLatin1(mark_.mid(equals + 1)));
}

bool ProcessSession::end(const QList<qint64>& roots, int termMs, int ms) const
{
    const QDeadlineTimer deadline(ms);
    std::map<std::pair<qint64, quint64>, Followed> followed;
    // Follows the session's processes not yet followed; whether there was one.
    const auto followNew = [&](bool stop) {
        bool any = false;
        for (const ProcessIdentity& process : sessionProcesses(mark_, roots)) {
            const auto [entry, added] =
                followed.try_emplace(std::pair{process.pid, process.started}, process);
            if (!added)
                continue;
            if (!entry->second.found()) {
                followed.erase(entry);
                continue;
            }
            if (stop)
                entry->second.send(SIGSTOP);
            any = true;
        }
        return any;
    };
    // Stopped, until a look finds no new one.
    for (int round = 0; round < 50; ++round) {
        if (!followNew(true))
            break;
    }
    const QDeadlineTimer untilKilled(termMs);
    for (;;) {
        followNew(false);
        const int signal = untilKilled.hasExpired() ? SIGKILL : SIGTERM;
        bool none = true;
        for (auto& [key, process] : followed) {
            if (process.gone())
                continue;
            none = false;
            if (process.ending != signal) {
                process.send(signal);
                process.send(SIGCONT);
                process.ending = signal;
            }
        }
        if (none || deadline.hasExpired())
            return none;
        QThread::msleep(20);
    }
}

ProcessIdentity processIdentity(qint64 pid)
{
    const auto stat = readStat("/proc/" + QByteArray::number(pid) + "/stat");
    if (!stat || !runs(pid, stat->state))
        return {};
    return {pid, stat->started};
}

bool stillRunning(const ProcessIdentity& process)
{
    return process.pid != 0 && processIdentity(process.pid) == process;
}

QList<qint64> processesMarked(const QByteArray& mark)
{
    QList<qint64> pids;
    for (const Running& process : runningProcesses())
        if (carriesMark(process.identity.pid, mark))
            pids << process.identity.pid;
    return pids;
}

QString commandLine(qint64 pid)
{
    QByteArray command = readProcFile("/proc/" + QByteArray::number(pid) + "/cmdline");
    if (command.endsWith('\0'))
        command.chop(1);
    return QString::fromLocal8Bit(command.replace('\0', ' '));
}

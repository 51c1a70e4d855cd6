#pragma once
// The processes of a session that a test starts, as a desktop starts a window manager: the
// programs the test starts for it, its session bus, and whatever these start in turn, among them
// the helpers that the bus starts, which leave their parent and go to the machine's init, where a
// walk down from the test's own children no longer finds them. Each program of the session is
// started with a mark in its environment, which a program hands down to what it starts (the bus to
// the services it starts, too): the session is the processes that carry the mark, the programs the
// test started for it, and the descendants of both. It is never looked for by a program's name, so
// that the sessions of tests running side by side (each with an X server of its own) stay apart,
// and nothing of the machine's is touched.

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

class ProcessSession {
public:
    // A mark of its own, told from every other session's, also from those of other test runs.
    ProcessSession();

    // "NAME=VALUE", as the environment of each process of the session holds it.
    const QByteArray& mark() const { return mark_; }
    // Puts the mark into the environment of a program that the session starts.
    void markEnvironment(QProcessEnvironment& environment) const;

    // Ends every process of the session, and waits until none runs. The session is the processes
    // that carry the mark, the roots (programs that the test started for it) and the descendants
    // of both. First each is stopped (SIGSTOP), looking again until no new one has come meanwhile
    // (a stopped process starts no other, so that none slips away while its parent ends); then
    // each is asked to end (SIGTERM, and let go on), and one still running after `termMs` is
    // killed; one that comes meanwhile is treated alike. Waits at most `ms` in all; whether none
    // is left. A process once found is followed by a handle of its own (a pidfd), so that no other
    // process that takes its number after it has ended is ever signalled.
    bool end(const QList<qint64>& roots = {}, int termMs = 5000, int ms = 30000) const;

private:
    QByteArray mark_;
};

// A process, as the test sees it at one moment: its number and the time it started, which tell it
// from a later process that takes the same number.
struct ProcessIdentity {
    qint64 pid = 0;
    quint64 started = 0;
    bool operator==(const ProcessIdentity&) const = default;
};

// The process's identity while it runs; nothing (pid 0) once it has ended (an ended process that
// its parent has not yet reaped does not run).
ProcessIdentity processIdentity(qint64 pid);
// Whether that very process still runs.
bool stillRunning(const ProcessIdentity& process);
// The processes of the machine that run and carry the mark in their environment.
QList<qint64> processesMarked(const QByteArray& mark);
// The process's command line, its arguments between spaces ("" once it has ended).
QString commandLine(qint64 pid);

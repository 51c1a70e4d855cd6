#pragma once
// Waiting for a child process to end without missing an end that has already been taken in.
//
// QProcess::waitForFinished returns false at once for a process that is no longer running, and an
// earlier wait on the same process (for a line, for output) can take its end in first. Asking for
// the state first closes that gap: once the state says running, waitForFinished sees the end.

#include <QProcess>

inline bool waitForProcessEnd(QProcess& process, int ms = 10000)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
}

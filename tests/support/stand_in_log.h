#pragma once
// What the procedures not built yet were asked to do, read from their log (mj.standin): while a
// StandInLog lives, every stand-in call is kept here instead of being printed.

#include <QString>
#include <QStringList>

class StandInLog {
public:
    StandInLog();
    ~StandInLog();
    StandInLog(const StandInLog&) = delete;
    StandInLog& operator=(const StandInLog&) = delete;

    // The calls of one subsystem's stand-ins, in order: "ShowDiscard(4,37,7)".
    QStringList of(const QString& subsystem) const;
    // Takes them: the next call starts afresh for that subsystem.
    QStringList take(const QString& subsystem);

private:
    QStringList lines_; // "<subsystem> <call>"
};

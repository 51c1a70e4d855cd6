#pragma once
// Runs bus_peer, the second process of the window bus and instance lock tests, and reads what it
// prints line by line.

#include "support/process_end.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class Peer {
public:
    explicit Peer(const QStringList& args)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(BUS_PEER_PATH), args);
        started_ = process_.waitForStarted(10000);
    }
    ~Peer()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    bool started() const { return started_; }

    // The next line the peer prints; "" when it ends or falls silent for a long while first.
    QString readLine()
    {
        while (!process_.canReadLine()) {
            if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(10000)) {
                if (!process_.canReadLine())
                    return QString::fromUtf8(process_.readAll()).trimmed();
            }
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    // Waits for the peer to end and gives its exit status (-1 when it did not end normally).
    int finish()
    {
        process_.closeWriteChannel();
        if (!waitForProcessEnd(process_) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        return process_.exitCode();
    }

    // Ends the peer the hard way, as a crash would.
    void kill()
    {
        process_.kill();
        process_.waitForFinished(10000);
    }

    // Runs the peer to its end and gives its first line.
    static QString run(const QStringList& args)
    {
        Peer peer(args);
        const QString line = peer.readLine();
        peer.finish();
        return line;
    }

private:
    QProcess process_;
    bool started_ = false;
};

// A caption or name no other test process uses at the same time.
inline QString unique(const QString& stem)
{
    return stem + QString::number(QCoreApplication::applicationPid());
}

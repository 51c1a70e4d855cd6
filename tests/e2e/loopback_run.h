#pragma once
// One end-to-end run on loopback: the real client (build/program/mjtable, offscreen) started by the
// stand-in lobby (mjlobby) against the stand-in game server (mjserver) playing a scenario, in a
// temporary program folder of its own. The test reads what crossed the wire (the server's log and
// record), the lobby's lines (the messages the client posted), the client's standard error (the
// lobby passes it on), the exit status and the client's scene dump.
//
// Every run uses captions of its own (caption mode, the test's name and the process id), its own
// program folder and a free port, so that runs go in parallel. Every process of the run (the
// server, the lobby, the client and what the client starts) has ended when the run ends, before its
// folder goes.

#include "frames/frame.h"
#include "process_session.h"
#include "support/closed_port.h"

#include <QHash>
#include <QJsonObject>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Waits until the condition holds (asking it every 50 ms), or the time is up; whether it holds.
bool waitFor(const std::function<bool()>& condition, int ms = 60000);

// Ends a process: asked first, killed when it does not end within five seconds.
void stopProcess(QProcess& process);

class LoopbackRun {
public:
    // name: a short word naming the test, part of the captions.
    explicit LoopbackRun(const QString& name);
    ~LoopbackRun();
    LoopbackRun(const LoopbackRun&) = delete;
    LoopbackRun& operator=(const LoopbackRun&) = delete;

    // The folders and files of this run.
    QString programDir() const; // MJ_APP_DIR of the client
    QString path(const QString& file) const;

    // The screen the offscreen platform reports; set before the lobby starts.
    QSize screen{1280, 1024};
    // The captions the lobby passes (fields 11 to 13) and holds. Without caption mode the lobby
    // holds "凯坡山庄" and the client "沃岚麻将", which only one run at a time can hold.
    bool captionMode = true;
    QString lobbyCaption;
    QString ownCaption;
    // The client's program folder (MJ_APP_DIR); this run's own unless set before start.
    QString appDir;
    // The client writes its scene dump (after every dispatched frame); off where a test reads no
    // scene and the client should spend its time on nothing else.
    bool writeSceneDump = true;
    // Further environment of the lobby and the client (QT_LOGGING_RULES...); set before start.
    QHash<QString, QString> environment;

    // Starts mjserver with the scenario (text of a .scn file); false when it did not come up.
    bool startServer(const QString& scenario);
    // A port on which nothing listens, held by the run so that nothing comes to listen on it,
    // written to the port file in place of a server's.
    void useClosedPort();
    // Starts mjlobby with the standard options (captions, account u1, ticket t1, and field 4 from
    // the port file unless the options give the port or the whole line) followed by these (later
    // options override earlier ones).
    void startLobby(const QStringList& options = {});

    // Waits until the lobby printed this line (whole) the number of times, or the time is up.
    bool waitForLobbyLine(const QString& line, int ms = 30000, int times = 1);
    // The lobby's standard output so far, one entry per line.
    QStringList lobbyLines();
    // Posts a message to the client through the lobby ("send MSG WPARAM").
    void lobbySend(int msg, quint32 wParam = 0);
    // Asks the lobby to end the client with a signal: "TERM" (as the lobby ending does), "INT"
    // (Ctrl-C) or "HUP" (the desktop session ending).
    void endClient(const QString& signal = QStringLiteral("TERM"));
    // Waits for the lobby (and so the client) to end; its exit status, or nothing.
    std::optional<int> waitForEnd(int ms = 30000);
    // The client's (and the lobby's) standard error so far.
    QString clientErrors();
    // Waits until the standard error holds this text the number of times, or the time is up.
    bool waitForClientErrors(const QString& text, int times = 1, int ms = 30000);

    // Waits until the server's log holds this text; the log so far.
    bool waitForServerLog(const QString& text, int ms = 30000);
    QString serverLog() const;
    // Waits for the server to end; its exit status, or nothing.
    std::optional<int> waitForServerEnd(int ms = 30000);
    // Every frame the server received, in order.
    std::vector<frames::Frame> receivedFrames() const;

    // The client's last scene dump (empty when there is none).
    QJsonObject sceneDump() const;
    // Waits until a scene dump has been written; the client writes one after each server frame
    // it dispatched and before it ends.
    bool waitForSceneDump(int ms = 30000) const;
    // Waits until the list box of the main window holds these items.
    bool waitForListItems(const QString& name, int index, const QStringList& items,
                          int ms = 30000) const;
    // Items of a list box of the main window ("Sysmsg", 0).
    QStringList listItems(const QString& name, int index) const;
    // A windowless control of the main window from the dump (empty when there is none).
    QJsonObject control(const QString& name, int index = -1) const;

private:
    void readLobby();

    QTemporaryDir dir_;
    QString name_;
    QProcess server_;
    QProcess lobby_;
    // The run's processes (the server, the lobby, the client and what it starts), which end with
    // it.
    ProcessSession session_;
    QByteArray lobbyOut_;
    QByteArray lobbyErr_;
    std::unique_ptr<ClosedPort> closedPort_;
};

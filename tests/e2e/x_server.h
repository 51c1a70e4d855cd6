#pragma once
// An X server of a test's own: Xvfb on a display it picks itself (1280 x 1024, no TCP), for a
// client in a real window; ended with the test. It runs without a window manager unless the test
// starts one (Openbox).

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>

class XServer {
public:
    // display() stays empty when Xvfb is not installed or did not come up.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Whether Xvfb is installed.
    static bool installed();
    // Whether the window manager is installed.
    static bool windowManagerInstalled();
    // Starts the window manager on this display and waits until it runs; false when it did not
    // come up. It ends with the server.
    bool startWindowManager();
    // ":N", as DISPLAY names it.
    const QString& display() const { return display_; }
    // Runs a program on this display (xdotool...) to its end, at most ten seconds; its standard
    // output.
    QString run(const QString& program, const QStringList& arguments) const;
    // Puts a client's windows on this server, its web engine's sandbox off (the engine refuses to
    // run as root with it on).
    void hostClient(QHash<QString, QString>& environment) const;

private:
    QProcess process_;
    QProcess windowManager_;
    QString display_;
};

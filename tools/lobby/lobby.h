#pragma once
// The stand-in lobby: holds its window caption on the window bus, starts the client, prints every
// message the client posts to it and posts the lobby's messages to the client on request.
//
// Standard output, one line each:
//   LOBBY <caption>          the caption is bound (LOBBY - with --no-bind)
//   CLIENT STARTED <pid>
//   MSG <msg> <wParam> <lParam> [name]   a message arrived (decimal numbers), and what it says
//   SENT <msg> <wParam> <lParam> [name]  / SEND FAILED ...   answer to "send"
//   FOUND 1 / FOUND 0        answer to "find": is the client's caption bound?
//   ERROR <text>             a line of input that means nothing
//   CLIENT EXIT <status>     / CLIENT CRASHED / CLIENT FAILED <reason>
// CLIENT EXIT and CLIENT CRASHED follow every message the client posted before it ended.
// The client's standard output and standard error go to the lobby's standard error.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>

class QSocketNotifier;
class WindowBinding;

namespace lobby {

// Exit statuses of the lobby besides the client's own.
constexpr int kUsageError = 2;
constexpr int kCannotBind = 3;
constexpr int kClientCrashed = 126;
constexpr int kClientFailedToStart = 127;

struct LobbySettings {
    QString caption;       // the lobby's own caption
    bool bind = true;      // false: no window holds the caption
    QString clientPath;    // the client program
    QStringList arguments; // the client's arguments
    QString clientCaption; // where the lobby's messages go
};

// What a window message says, as the lobby's lines name it: a message from the client
// (`fromClient`) or one the lobby posts to the client. Empty for a number the link does not use.
QString messageName(std::uint32_t msg, std::uint32_t wParam, bool fromClient);

// mjlobby's command line (arguments[0] is the program) into settings; nothing, with the reason in
// *error, when it is wrong, or with the help text after --help. --port-file waits for its file.
std::optional<LobbySettings> parseLobbyArguments(const QStringList& arguments,
                                                 const QString& defaultClientPath, QString* error);

class Lobby : public QObject {
    Q_OBJECT
public:
    explicit Lobby(LobbySettings settings, QObject* parent = nullptr);
    ~Lobby() override;

    // Binds the caption, starts the client and begins reading standard input. False (after
    // printing why) when the caption is taken; the status is then kCannotBind.
    bool start();
    // One line of input: "send <msg> [<wParam> [<lParam>]]", "find", "kill".
    void command(const QString& line);

signals:
    // The client ended; the lobby should end with this status.
    void finished(int status);

private:
    void onMessage(std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam);
    void onClientFinished(int exitCode, QProcess::ExitStatus status);
    void reportEnd();
    void onClientError(QProcess::ProcessError error);
    void forwardClientOutput();
    void readInput();
    void print(const QString& line);

    LobbySettings settings_;
    std::unique_ptr<WindowBinding> binding_;
    QProcess client_;
    QSocketNotifier* input_ = nullptr;
    QByteArray inputBuffer_;
    bool ended_ = false;
    // The client's last messages are still queued when it ends; the end is reported once they
    // have been printed.
    QTimer settle_;
    int endStatus_ = 0;
    QString endLine_;
};

} // namespace lobby

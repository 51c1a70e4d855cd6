#include "lobby.h"

#include "platform/window_bus.h"
#include "start_line.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

namespace lobby {

namespace {

// How long --port-file waits for the server to write its port.
constexpr int kPortFileWaitMs = 30000;
// After the client ended: how long no further message may arrive before the end is reported. Its
// messages are queued on the lobby's socket already; they only wait for the event loop.
constexpr int kSettleMs = 150;

// The signals `kill` sends the client, by name.
struct NamedSignal {
    const char* name;
    int number;
};
constexpr NamedSignal kClientSignals[] = {{"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}};

// The lobby link's messages: what each says from the client, and asked of the client.
struct NamedMessage {
    std::uint32_t msg;
    const char* fromClient;
    const char* toClient;
};
constexpr NamedMessage kMessages[] = {
    {22, "logging in", "connect again"},  {771, "connected", "leave request"},
    {1024, "not in a hand", "leave now"}, {1125, "in a hand", "status query"},
    {1126, "login pending", nullptr},     {1127, "hand started", nullptr},
};

// A message line: the numbers, then what the message says, if it has a name.
QString messageLine(const QString& what, std::uint32_t msg, std::uint32_t wParam,
                    std::uint32_t lParam, bool fromClient)
{
    const QString name = messageName(msg, wParam, fromClient);
    return QStringLiteral("%1 %2 %3 %4%5")
        .arg(what)
        .arg(msg)
        .arg(wParam)
        .arg(lParam)
        .arg(name.isEmpty() ? QString() : u' ' + name);
}

std::optional<QString> readPortFile(const QString& path, QString* error)
{
    const QDeadlineTimer deadline(kPortFileWaitMs);
    for (;;) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromLatin1(file.readAll()).trimmed();
            if (!text.isEmpty())
                return text;
        }
        if (deadline.hasExpired()) {
            *error = QStringLiteral("no port in %1 after %2 ms").arg(path).arg(kPortFileWaitMs);
            return std::nullopt;
        }
        QThread::msleep(50);
    }
}

struct FieldOption {
    const char* name;
    const char* description;
    QString StartFields::*field;
};

const FieldOption kFieldOptions[] = {
    {"account", "Field 1: account name.", &StartFields::account},
    {"ticket", "Field 2: lobby ticket.", &StartFields::ticket},
    {"host", "Field 3: game server address.", &StartFields::host},
    {"port", "Field 4: game server port.", &StartFields::port},
    {"room", "Field 5: room title.", &StartFields::room},
    {"mode", "Field 6: connection mode (0 direct, 5 SOCKS5).", &StartFields::mode},
    {"proxy-host", "Field 7: proxy address.", &StartFields::proxyHost},
    {"proxy-port", "Field 8: proxy port.", &StartFields::proxyPort},
    {"proxy-user", "Field 9: proxy user.", &StartFields::proxyUser},
    {"proxy-password", "Field 10: proxy password.", &StartFields::proxyPassword},
    {"caption-mode", "Field 11: 1 = the client takes the own caption.", &StartFields::captionMode},
    {"lobby-caption", "Field 12: lobby caption (default: --caption in caption mode).",
     &StartFields::lobbyCaption},
    {"own-caption", "Field 13: the client's own window caption.", &StartFields::ownCaption},
    {"props", "Field 14: props switch (1 = load the plug-in).", &StartFields::props},
    {"props-value", "Field 15: props plug-in value.", &StartFields::propsValue},
};

} // namespace

QString messageName(std::uint32_t msg, std::uint32_t wParam, bool fromClient)
{
    if (msg == WM_SYSCOMMAND) {
        if (wParam == SC_RESTORE)
            return QStringLiteral("restore");
        if (wParam == SC_MINIMIZE)
            return QStringLiteral("minimise");
        return QStringLiteral("system command");
    }
    for (const NamedMessage& m : kMessages)
        if (m.msg == msg) {
            const char* name = fromClient ? m.fromClient : m.toClient;
            return name ? QString::fromLatin1(name) : QString();
        }
    return {};
}

std::optional<LobbySettings> parseLobbyArguments(const QStringList& arguments,
                                                 const QString& defaultClientPath, QString* error)
{
    QCommandLineParser parser;
    const QCommandLineOption captionOption(QStringLiteral("caption"),
                                           QStringLiteral("The lobby's own caption."),
                                           QStringLiteral("text"), kDefaultLobbyCaption);
    const QCommandLineOption noBindOption(QStringLiteral("no-bind"),
                                          QStringLiteral("Hold no caption on the window bus."));
    const QCommandLineOption clientOption(QStringLiteral("client"),
                                          QStringLiteral("The client program."),
                                          QStringLiteral("path"), defaultClientPath);
    const QCommandLineOption portFileOption(
        QStringLiteral("port-file"), QStringLiteral("Take field 4 from this file (waits for it)."),
        QStringLiteral("file"));
    const QCommandLineOption lineOption(
        QStringLiteral("line"),
        QStringLiteral("Pass this whole command line instead of the fields."),
        QStringLiteral("text"));
    const QCommandLineOption argOption(
        QStringLiteral("arg"),
        QStringLiteral("Pass this argument (repeatable) instead of the fields."),
        QStringLiteral("text"));
    const QCommandLineOption noArgsOption(QStringLiteral("no-args"),
                                          QStringLiteral("Start the client without arguments."));
    const QCommandLineOption clientCaptionOption(
        QStringLiteral("client-caption"),
        QStringLiteral(
            "Post to this caption instead of the one the command line gives the client."),
        QStringLiteral("text"));
    parser.addHelpOption();
    parser.addOptions({captionOption, noBindOption, clientOption, portFileOption, lineOption,
                       argOption, noArgsOption, clientCaptionOption});
    std::vector<QCommandLineOption> fieldOptions;
    for (const FieldOption& f : kFieldOptions) {
        fieldOptions.emplace_back(QString::fromLatin1(f.name), QString::fromLatin1(f.description),
                                  QStringLiteral("text"));
        parser.addOption(fieldOptions.back());
    }
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error =
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
        return std::nullopt;
    }

    LobbySettings settings;
    settings.caption = parser.value(captionOption);
    settings.bind = !parser.isSet(noBindOption);
    settings.clientPath = parser.value(clientOption);

    const int rawChoices = int(parser.isSet(lineOption)) + int(parser.isSet(argOption)) +
                           int(parser.isSet(noArgsOption));
    if (rawChoices > 1) {
        *error = QStringLiteral("--line, --arg and --no-args exclude each other");
        return std::nullopt;
    }
    if (parser.isSet(lineOption)) {
        settings.arguments = {parser.value(lineOption)};
    } else if (parser.isSet(argOption)) {
        settings.arguments = parser.values(argOption);
    } else if (!parser.isSet(noArgsOption)) {
        StartFields fields;
        for (std::size_t i = 0; i < std::size(kFieldOptions); ++i)
            if (parser.isSet(fieldOptions[i]))
                fields.*kFieldOptions[i].field = parser.value(fieldOptions[i]);
        if (parser.isSet(portFileOption)) {
            const std::optional<QString> port = readPortFile(parser.value(portFileOption), error);
            if (!port)
                return std::nullopt;
            fields.port = *port;
        }
        if (!parser.isSet(QStringLiteral("lobby-caption")) && fields.captionMode == u"1")
            fields.lobbyCaption = settings.caption;
        settings.arguments = {startLine(fields)};
    }
    settings.clientCaption = parser.isSet(clientCaptionOption)
                                 ? parser.value(clientCaptionOption)
                                 : clientCaption(settings.arguments.join(u' '));
    return settings;
}

Lobby::Lobby(LobbySettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings))
{
    client_.setProcessChannelMode(QProcess::SeparateChannels);
    // The client ends with the lobby, however the lobby ends.
    client_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    connect(&client_, &QProcess::finished, this, &Lobby::onClientFinished);
    connect(&client_, &QProcess::errorOccurred, this, &Lobby::onClientError);
    connect(&client_, &QProcess::readyReadStandardOutput, this, &Lobby::forwardClientOutput);
    connect(&client_, &QProcess::readyReadStandardError, this, &Lobby::forwardClientOutput);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &Lobby::reportEnd);
}

Lobby::~Lobby()
{
    if (client_.state() != QProcess::NotRunning) {
        client_.terminate();
        client_.waitForFinished(3000);
    }
}

bool Lobby::start()
{
    if (settings_.bind) {
        binding_ = std::make_unique<WindowBinding>();
        if (!binding_->bind(settings_.caption)) {
            print(QStringLiteral("ERROR the caption \"%1\" is held by another window")
                      .arg(settings_.caption));
            return false;
        }
        connect(binding_.get(), &WindowBinding::message, this, &Lobby::onMessage);
        print(QStringLiteral("LOBBY %1").arg(settings_.caption));
    } else {
        print(QStringLiteral("LOBBY -"));
    }

    input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(input_, &QSocketNotifier::activated, this, &Lobby::readInput);

    client_.start(settings_.clientPath, settings_.arguments);
    if (client_.waitForStarted())
        print(QStringLiteral("CLIENT STARTED %1").arg(client_.processId()));
    return true;
}

void Lobby::command(const QString& line)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    if (words[0] == u"send" && words.size() >= 2 && words.size() <= 4) {
        std::uint32_t numbers[3] = {0, 0, 0};
        for (qsizetype i = 1; i < words.size(); ++i) {
            bool ok = false;
            numbers[i - 1] = words[i].toUInt(&ok, 0);
            if (!ok) {
                print(QStringLiteral("ERROR \"%1\" is not a number").arg(words[i]));
                return;
            }
        }
        const bool sent =
            windowbus::postMessage(settings_.clientCaption, numbers[0], numbers[1], numbers[2]);
        print(messageLine(sent ? QStringLiteral("SENT") : QStringLiteral("SEND FAILED"), numbers[0],
                          numbers[1], numbers[2], false));
    } else if (words[0] == u"find" && words.size() == 1) {
        print(
            QStringLiteral("FOUND %1").arg(windowbus::findWindow(settings_.clientCaption) ? 1 : 0));
    } else if (words[0] == u"kill" && words.size() <= 2) {
        const QString name = words.size() == 2 ? words[1] : QStringLiteral("TERM");
        const auto* named = std::find_if(std::begin(kClientSignals), std::end(kClientSignals),
                                         [&](const NamedSignal& s) { return name == s.name; });
        if (named == std::end(kClientSignals))
            print(QStringLiteral("ERROR unknown signal: %1").arg(name));
        else if (client_.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(client_.processId()), named->number);
    } else {
        print(QStringLiteral("ERROR unknown command: %1").arg(line.trimmed()));
    }
}

void Lobby::onMessage(std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam)
{
    print(messageLine(QStringLiteral("MSG"), msg, wParam, lParam, true));
    if (settle_.isActive())
        settle_.start();
}

void Lobby::onClientFinished(int exitCode, QProcess::ExitStatus status)
{
    if (ended_)
        return;
    ended_ = true;
    forwardClientOutput();
    if (status == QProcess::CrashExit) {
        endLine_ = QStringLiteral("CLIENT CRASHED");
        endStatus_ = kClientCrashed;
    } else {
        endLine_ = QStringLiteral("CLIENT EXIT %1").arg(exitCode);
        endStatus_ = exitCode;
    }
    settle_.start();
}

void Lobby::reportEnd()
{
    // Whatever the client posted before it ended is queued on the socket by now; the event loop
    // may not have handed it over yet (a busy machine can let the settle time pass first).
    if (binding_)
        binding_->takeQueued();
    print(endLine_);
    emit finished(endStatus_);
}

void Lobby::onClientError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || ended_)
        return;
    ended_ = true;
    print(QStringLiteral("CLIENT FAILED %1: %2").arg(settings_.clientPath, client_.errorString()));
    emit finished(kClientFailedToStart);
}

void Lobby::forwardClientOutput()
{
    for (const QByteArray& bytes :
         {client_.readAllStandardOutput(), client_.readAllStandardError()})
        if (!bytes.isEmpty()) {
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
            std::fflush(stderr);
        }
}

void Lobby::readInput()
{
    char chunk[4096];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        // End of input: the lobby goes on until the client ends.
        input_->setEnabled(false);
        return;
    }
    inputBuffer_.append(chunk, n);
    qsizetype end;
    while ((end = inputBuffer_.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(inputBuffer_.left(end));
        inputBuffer_.remove(0, end + 1);
        command(line);
    }
}

void Lobby::print(const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace lobby

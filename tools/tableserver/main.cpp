// mjserver: the stand-in game server. Plays a scenario file with one client on loopback.
#include "scenario.h"
#include "table_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    // A client that vanishes must give a failed write, not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mjserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in game server: plays a scenario file."));
    parser.addHelpOption();
    const QCommandLineOption scenarioOption(
        QStringLiteral("scenario"), QStringLiteral("The scenario file."), QStringLiteral("file"));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("Port to listen on (0: any), in place of the scenario's."),
        QStringLiteral("n"));
    const QCommandLineOption portFileOption(
        QStringLiteral("port-file"), QStringLiteral("File that receives the port once listening."),
        QStringLiteral("file"));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Log file (default: standard error)."),
                                       QStringLiteral("file"));
    const QCommandLineOption recordOption(
        QStringLiteral("record"),
        QStringLiteral("File that receives every frame from the client, raw."),
        QStringLiteral("file"));
    parser.addOptions({scenarioOption, portOption, portFileOption, logOption, recordOption});
    parser.addPositionalArgument(QStringLiteral("scenario"),
                                 QStringLiteral("The scenario file (or --scenario)."));
    parser.process(app);

    QString path = parser.value(scenarioOption);
    if (path.isEmpty() && !parser.positionalArguments().isEmpty())
        path = parser.positionalArguments().first();
    if (path.isEmpty()) {
        std::fprintf(stderr, "mjserver: no scenario given (--scenario FILE)\n");
        return tableserver::kBadScenario;
    }

    tableserver::ServerOptions options;
    if (parser.isSet(portOption)) {
        bool ok = false;
        const int port = parser.value(portOption).toInt(&ok);
        if (!ok || port < 0 || port > 65535) {
            std::fprintf(stderr, "mjserver: --port %s is not a port number\n",
                         parser.value(portOption).toUtf8().constData());
            return tableserver::kBadScenario;
        }
        options.port = port;
    }
    options.portFile = parser.value(portFileOption);
    options.logFile = parser.value(logOption);
    options.recordFile = parser.value(recordOption);

    tableserver::Scenario scenario;
    try {
        scenario = tableserver::loadScenario(path);
    } catch (const tableserver::ScenarioError& e) {
        std::fprintf(stderr, "mjserver: %s: %s\n", path.toUtf8().constData(), e.what());
        return tableserver::kBadScenario;
    }
    return tableserver::TableServer(options).run(scenario);
}

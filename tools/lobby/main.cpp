// mjlobby: the stand-in lobby. Holds its caption on the window bus, starts the client with a
// command line built from its options and exchanges the lobby's window messages with it.
#include "lobby.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mjlobby"));
    const QStringList arguments = QCoreApplication::arguments();

    const QString defaultClient = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                  QStringLiteral("/../program/mjtable"));
    QString error;
    const std::optional<lobby::LobbySettings> settings =
        lobby::parseLobbyArguments(arguments, defaultClient, &error);
    if (!settings) {
        const bool help = arguments.contains(QStringLiteral("--help")) ||
                          arguments.contains(QStringLiteral("-h"));
        std::fprintf(help ? stdout : stderr, "%s%s\n",
                     help ? "" : "mjlobby: ", error.toUtf8().constData());
        return help ? 0 : lobby::kUsageError;
    }

    lobby::Lobby lobby(*settings);
    // Queued: the client may fail to start before the event loop runs.
    QObject::connect(&lobby, &lobby::Lobby::finished, &app, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    if (!lobby.start())
        return lobby::kCannotBind;
    return app.exec();
}

// mjwebserver: the stand-in web server. Serves a folder over HTTP on loopback and prints one line
// per request.
//
//   mjwebserver --root DIR [--port N]      prints "listening on N" once it listens
#include "web_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mjwebserver"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves a folder over HTTP on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption root(QStringLiteral("root"), QStringLiteral("Folder to serve."),
                                  QStringLiteral("dir"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any)."),
                                  QStringLiteral("n"), QStringLiteral("0"));
    parser.addOption(root);
    parser.addOption(port);
    parser.process(app);
    if (!parser.isSet(root)) {
        std::fprintf(stderr, "mjwebserver: --root is required\n");
        return 2;
    }
    webserver::WebServer server(parser.value(root));
    QObject::connect(&server, &webserver::WebServer::served, [](const QString& line) {
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    });
    if (!server.listen(static_cast<quint16>(parser.value(port).toUInt()))) {
        std::fprintf(stderr, "mjwebserver: cannot listen on port %s\n",
                     parser.value(port).toUtf8().constData());
        return 1;
    }
    std::printf("listening on %u\n", server.port());
    std::fflush(stdout);
    return app.exec();
}

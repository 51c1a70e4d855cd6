#include "x_server.h"

#include "loopback_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString xvfb()
{
    return QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
}

QString openbox()
{
    return QStandardPaths::findExecutable(QStringLiteral("openbox"));
}

} // namespace

bool XServer::installed()
{
    return !xvfb().isEmpty();
}

bool XServer::windowManagerInstalled()
{
    return !openbox().isEmpty();
}

bool XServer::startWindowManager()
{
    if (display_.isEmpty() || !windowManagerInstalled())
        return false;
    // Openbox runs its start-up command once it manages the screen.
    const QTemporaryDir dir;
    const QString ready = dir.filePath(QStringLiteral("ready"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    windowManager_.setProcessEnvironment(environment);
    // It talks of its menu files and the like; nothing a test reads.
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    windowManager_.start(openbox(), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                     QStringLiteral("touch ") + ready});
    waitFor([&] { return QFile::exists(ready) || windowManager_.state() == QProcess::NotRunning; },
            30000);
    return QFile::exists(ready);
}

XServer::XServer()
{
    if (!installed())
        return;
    // The server names its display once it is ready.
    process_.start(xvfb(),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const QDeadlineTimer deadline(30000);
    QByteArray out;
    while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(100);
        out += process_.readAllStandardOutput();
        if (out.contains('\n')) {
            display_ = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
            return;
        }
    }
}

XServer::~XServer()
{
    stopProcess(windowManager_);
    stopProcess(process_);
}

QString XServer::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void XServer::hostClient(QHash<QString, QString>& environment) const
{
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
}

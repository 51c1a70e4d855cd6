#include "web_server_run.h"

#include <QDeadlineTimer>
#include <QFile>

WebServerRun::WebServerRun()
{
    process_.start(QStringLiteral(MJ_TOOLS_DIR "/mjwebserver"),
                   {QStringLiteral("--root"), root_.path()});
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(100);
        out_ += process_.readAllStandardOutput();
        const qsizetype at = out_.indexOf("listening on ");
        const qsizetype end = out_.indexOf('\n', at);
        if (at >= 0 && end > at) {
            port_ = out_.mid(at + 13, end - at - 13).trimmed().toInt();
            out_ = out_.mid(end + 1);
            return;
        }
    }
}

WebServerRun::~WebServerRun()
{
    process_.kill();
    process_.waitForFinished(5000);
}

QString WebServerRun::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(path);
}

bool WebServerRun::serve(const QString& name, const QByteArray& bytes) const
{
    QFile file(root_.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList WebServerRun::requests()
{
    out_ += process_.readAllStandardOutput();
    return QString::fromUtf8(out_).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool WebServerRun::waitForRequest(const QString& line, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!requests().contains(line) && !deadline.hasExpired())
        process_.waitForReadyRead(100);
    return requests().contains(line);
}

#include "loopback_run.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QThread>

namespace {

const QString kProgramDir = QStringLiteral(MJ_PROGRAM_DIR);
const QString kCommonDir = QStringLiteral(MJ_COMMON_DIR);
const QString kToolsDir = QStringLiteral(MJ_TOOLS_DIR);

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// What the client writes into its program folder while it runs, and the web address the demo
// writes there (a demo run leaves them beside the built program): never shared with a test's run.
bool writtenAtRunTime(const QString& name)
{
    static const QStringList names{QStringLiteral("catalogue"), QStringLiteral("info.KP"),
                                   QStringLiteral("userinfo.ini"), QStringLiteral("config.ini")};
    return names.contains(name);
}

// The program folder of a run: links to the data files beside the built program (not the program
// itself, nor what the client writes, so that the folder is the run's own), and ../common beside it
// for the sounds.
void layOutProgramFolder(const QString& root)
{
    QDir(root).mkpath(QStringLiteral("program"));
    const QDir built(kProgramDir);
    for (const QFileInfo& entry :
         built.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.fileName() == QLatin1String("mjtable") || writtenAtRunTime(entry.fileName()))
            continue;
        QFile::link(entry.absoluteFilePath(),
                    root + QStringLiteral("/program/") + entry.fileName());
    }
    if (QFileInfo::exists(kCommonDir))
        QFile::link(kCommonDir, root + QStringLiteral("/common"));
}

} // namespace

void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

bool waitFor(const std::function<bool()>& condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QThread::msleep(50);
    }
    return condition();
}

LoopbackRun::LoopbackRun(const QString& name) : name_(name)
{
    const qint64 pid = QCoreApplication::applicationPid();
    lobbyCaption = QStringLiteral("大厅-%1-%2").arg(name).arg(pid);
    ownCaption = QStringLiteral("牌桌-%1-%2").arg(name).arg(pid);
    layOutProgramFolder(dir_.path());
    appDir = programDir();
}

LoopbackRun::~LoopbackRun()
{
    // The lobby, the client it started (with its web engine) and the server are all gone before
    // the run's folder goes: a client still ending would write its last scene dump into the folder
    // once it has gone, and run on past the test's end.
    QList<qint64> roots;
    for (const QProcess* process : {&lobby_, &server_}) {
        if (process->processId() > 0)
            roots << process->processId();
    }
    if (!roots.isEmpty())
        session_.end(roots);
    // Reaped.
    stopProcess(lobby_);
    stopProcess(server_);
}

QString LoopbackRun::programDir() const
{
    return dir_.filePath(QStringLiteral("program"));
}

QString LoopbackRun::path(const QString& file) const
{
    return dir_.filePath(file);
}

bool LoopbackRun::startServer(const QString& scenario)
{
    writeAll(path(QStringLiteral("table.scn")), scenario.toUtf8());
    server_.setProgram(kToolsDir + QStringLiteral("/mjserver"));
    server_.setArguments({QStringLiteral("--scenario"), path(QStringLiteral("table.scn")),
                          QStringLiteral("--port"), QStringLiteral("0"),
                          QStringLiteral("--port-file"), path(QStringLiteral("port")),
                          QStringLiteral("--log"), path(QStringLiteral("server.log")),
                          QStringLiteral("--record"), path(QStringLiteral("record.bin"))});
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    session_.markEnvironment(env);
    server_.setProcessEnvironment(env);
    server_.start();
    if (!server_.waitForStarted(10000))
        return false;
    const QDeadlineTimer deadline(30000);
    while (!server_.canReadLine()) {
        if (deadline.hasExpired() || server_.state() == QProcess::NotRunning)
            return false;
        server_.waitForReadyRead(100);
    }
    return server_.readLine().startsWith("PORT ");
}

void LoopbackRun::useClosedPort()
{
    closedPort_ = std::make_unique<ClosedPort>();
    writeAll(path(QStringLiteral("port")), QByteArray::number(closedPort_->port()) + '\n');
}

void LoopbackRun::startLobby(const QStringList& options)
{
    writeAll(path(QStringLiteral("screen.json")),
             QJsonDocument(QJsonObject{{"screens", QJsonArray{QJsonObject{
                                                       {"name", "e2e"},
                                                       {"x", 0},
                                                       {"y", 0},
                                                       {"width", screen.width()},
                                                       {"height", screen.height()},
                                                       {"logicalDpi", 96},
                                                       {"logicalBaseDpi", 96},
                                                       {"dpr", 1},
                                                   }}}})
                 .toJson());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=") + path(QStringLiteral("screen.json")));
    env.insert(QStringLiteral("MJ_APP_DIR"), appDir);
    env.insert(QStringLiteral("MJTABLE_AUTOCLOSE_DIALOGS"), QStringLiteral("1"));
    if (writeSceneDump)
        env.insert(QStringLiteral("MJTABLE_SCENE_DUMP"), path(QStringLiteral("scene.json")));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    session_.markEnvironment(env);
    lobby_.setProcessEnvironment(env);
    lobby_.setProgram(kToolsDir + QStringLiteral("/mjlobby"));
    QStringList arguments{QStringLiteral("--account"), QStringLiteral("u1"),
                          QStringLiteral("--ticket"), QStringLiteral("t1")};
    if (captionMode) {
        arguments << QStringLiteral("--caption") << lobbyCaption << QStringLiteral("--caption-mode")
                  << QStringLiteral("1") << QStringLiteral("--own-caption") << ownCaption;
    }
    const bool ownPort =
        options.contains(QStringLiteral("--port")) || options.contains(QStringLiteral("--line")) ||
        options.contains(QStringLiteral("--arg")) || options.contains(QStringLiteral("--no-args"));
    if (!ownPort)
        arguments << QStringLiteral("--port-file") << path(QStringLiteral("port"));
    lobby_.setArguments(arguments + options);
    lobby_.start();
    lobby_.waitForStarted(10000);
}

void LoopbackRun::readLobby()
{
    lobbyOut_ += lobby_.readAllStandardOutput();
    lobbyErr_ += lobby_.readAllStandardError();
}

QStringList LoopbackRun::lobbyLines()
{
    readLobby();
    return QString::fromUtf8(lobbyOut_).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool LoopbackRun::waitForLobbyLine(const QString& line, int ms, int times)
{
    const QDeadlineTimer deadline(ms);
    while (lobbyLines().count(line) < times) {
        if (deadline.hasExpired() || lobby_.state() == QProcess::NotRunning)
            return lobbyLines().count(line) >= times;
        lobby_.waitForReadyRead(50);
    }
    return true;
}

void LoopbackRun::lobbySend(int msg, quint32 wParam)
{
    lobby_.write(QStringLiteral("send %1 %2\n").arg(msg).arg(wParam).toUtf8());
    lobby_.waitForBytesWritten(5000);
}

void LoopbackRun::endClient(const QString& signal)
{
    lobby_.write(QStringLiteral("kill %1\n").arg(signal).toUtf8());
    lobby_.waitForBytesWritten(5000);
}

std::optional<int> LoopbackRun::waitForEnd(int ms)
{
    if (lobby_.state() != QProcess::NotRunning && !lobby_.waitForFinished(ms))
        return std::nullopt;
    readLobby();
    if (lobby_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return lobby_.exitCode();
}

QString LoopbackRun::clientErrors()
{
    readLobby();
    return QString::fromUtf8(lobbyErr_);
}

bool LoopbackRun::waitForClientErrors(const QString& text, int times, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (clientErrors().count(text) < times) {
        if (deadline.hasExpired() || lobby_.state() == QProcess::NotRunning)
            return clientErrors().count(text) >= times;
        lobby_.waitForReadyRead(50);
    }
    return true;
}

QString LoopbackRun::serverLog() const
{
    return QString::fromUtf8(readAll(path(QStringLiteral("server.log"))));
}

bool LoopbackRun::waitForServerLog(const QString& text, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!serverLog().contains(text)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

std::optional<int> LoopbackRun::waitForServerEnd(int ms)
{
    if (server_.state() != QProcess::NotRunning && !server_.waitForFinished(ms))
        return std::nullopt;
    if (server_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return server_.exitCode();
}

std::vector<frames::Frame> LoopbackRun::receivedFrames() const
{
    const QByteArray bytes = readAll(path(QStringLiteral("record.bin")));
    std::vector<frames::Frame> result;
    for (qsizetype at = 0; at + frames::kFrameSize <= bytes.size(); at += frames::kFrameSize)
        result.push_back(frames::frameFromBytes(bytes.mid(at, frames::kFrameSize)));
    return result;
}

QJsonObject LoopbackRun::sceneDump() const
{
    return QJsonDocument::fromJson(readAll(path(QStringLiteral("scene.json")))).object();
}

bool LoopbackRun::waitForSceneDump(int ms) const
{
    const QDeadlineTimer deadline(ms);
    while (sceneDump().isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

bool LoopbackRun::waitForListItems(const QString& name, int index, const QStringList& items,
                                   int ms) const
{
    const QDeadlineTimer deadline(ms);
    while (listItems(name, index) != items) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

namespace {

QJsonObject mainWindow(const QJsonObject& scene)
{
    for (const QJsonValue& window : scene.value(QStringLiteral("windows")).toArray()) {
        if (window[QStringLiteral("window")].toString() == QLatin1String("MainForm"))
            return window.toObject();
    }
    return {};
}

} // namespace

QStringList LoopbackRun::listItems(const QString& name, int index) const
{
    for (const QJsonValue& list : mainWindow(sceneDump())[QStringLiteral("lists")].toArray()) {
        if (list[QStringLiteral("name")].toString() == name &&
            list[QStringLiteral("index")].toInt() == index) {
            QStringList items;
            for (const QJsonValue& item : list[QStringLiteral("items")].toArray())
                items << item.toString();
            return items;
        }
    }
    return {};
}

QJsonObject LoopbackRun::control(const QString& name, int index) const
{
    for (const QJsonValue& c : mainWindow(sceneDump())[QStringLiteral("controls")].toArray()) {
        if (c[QStringLiteral("name")].toString() == name &&
            c[QStringLiteral("index")].toInt() == index)
            return c.toObject();
    }
    return {};
}

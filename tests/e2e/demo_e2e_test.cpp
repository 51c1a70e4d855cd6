// The demo (scripts/demo, on what the build folder holds, without its tour) ends when it is asked
// to: SIGTERM or SIGHUP to the script alone, or SIGINT to its process group as Ctrl-C sends it. It
// ends with 128 and the signal's number and leaves nothing behind: no process (the test takes in
// every process that the run leaves without its parent, as a subreaper, so that a session bus
// started for the client is seen too), no temporary folder and no X socket. Under its own Xvfb, at
// both screen sizes, with and without a window manager.

#include "loopback_run.h"
#include "support/process_end.h"
#include "x_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct DemoEnd {
    const char* name;
    const char* screen;  // MJ_DEMO_SCREEN
    const char* manager; // MJ_DEMO_WM: "0" none, "1" Openbox, "icewm", "jwm"
    const char* managerProgram;
    int signal;
    bool toGroup; // to the process group, as a terminal's Ctrl-C
};

void PrintTo(const DemoEnd& c, std::ostream* os)
{
    *os << c.name;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The inode of a file, 0 when there is none: a file of the same name made later by another
// program (another X server on the same display number) is another file.
ino_t inodeOf(const QString& path)
{
    struct stat s {};
    return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? s.st_ino : 0;
}

// This process's children that still run; the ended ones are reaped.
QList<pid_t> runningChildren()
{
    QList<pid_t> running;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray children = readAll(tasks.filePath(task + QStringLiteral("/children")));
        for (const QByteArray& word : children.simplified().split(' ')) {
            const auto pid = static_cast<pid_t>(word.toInt());
            if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0)
                running << pid;
        }
    }
    return running;
}

// Their command lines, one a line.
std::string commandLines(const QList<pid_t>& processes)
{
    std::string lines;
    for (pid_t pid : processes) {
        QByteArray command = readAll(QStringLiteral("/proc/%1/cmdline").arg(pid));
        lines += std::to_string(pid) + " " + command.replace('\0', ' ').toStdString() + "\n";
    }
    return lines;
}

class DemoEnds : public ::testing::TestWithParam<DemoEnd> {
protected:
    void SetUp() override
    {
        if (!XServer::installed())
            GTEST_SKIP() << "Xvfb is not installed";
        const char* manager = GetParam().managerProgram;
        if (manager && QStandardPaths::findExecutable(QString::fromLatin1(manager)).isEmpty())
            GTEST_SKIP() << manager << " is not installed";
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }

    // What a run that failed leaves: its process group is asked to end, then killed; then the
    // processes it left to this one.
    void TearDown() override
    {
        if (demo.state() != QProcess::NotRunning) {
            const auto group = static_cast<pid_t>(demo.processId());
            ::kill(-group, SIGTERM);
            if (!waitForProcessEnd(demo, 10000)) {
                ::kill(-group, SIGKILL);
                waitForProcessEnd(demo);
            }
        }
        for (const pid_t pid : runningChildren())
            ::kill(pid, SIGTERM);
        if (!waitFor([] { return runningChildren().isEmpty(); }, 10000)) {
            for (const pid_t pid : runningChildren())
                ::kill(pid, SIGKILL);
            waitFor([] { return runningChildren().isEmpty(); }, 10000);
        }
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    QTemporaryDir dir;
    QProcess demo;
};

} // namespace

TEST_P(DemoEnds, LeavingNothingBehind)
{
    const DemoEnd& c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As on a machine without a desktop: the demo runs its own X server.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                             "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("MJ_BUILD_DIR"), QStringLiteral(MJ_BUILD_DIR));
    environment.insert(QStringLiteral("MJ_DEMO_BUILD"), QStringLiteral("0"));
    environment.insert(QStringLiteral("MJ_DEMO_TOUR"), QStringLiteral("0"));
    environment.insert(QStringLiteral("MJ_DEMO_SCREEN"), QString::fromLatin1(c.screen));
    environment.insert(QStringLiteral("MJ_DEMO_WM"), QString::fromLatin1(c.manager));
    demo.setProcessEnvironment(environment);
    demo.setStandardInputFile(QProcess::nullDevice());
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString err = dir.filePath(QStringLiteral("err"));
    demo.setStandardOutputFile(out);
    demo.setStandardErrorFile(err);
    // A process group of its own, as a job that a terminal starts.
    demo.setChildProcessModifier([] { ::setpgid(0, 0); });
    // Captions of the run's own (the demo passes its arguments to the lobby), so that runs and
    // demos side by side never ask for the same one.
    const QString tag = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(c.name);
    demo.start(QStringLiteral(MJ_SOURCE_DIR "/scripts/demo"),
               {QStringLiteral("--caption"), QStringLiteral("大厅-") + tag,
                QStringLiteral("--caption-mode"), QStringLiteral("1"),
                QStringLiteral("--own-caption"), QStringLiteral("牌桌-") + tag});
    ASSERT_TRUE(demo.waitForStarted());

    // The client is at the table once the lobby reports its login.
    ASSERT_TRUE(waitFor([&] { return readAll(out).contains("MSG 771 0 0 connected"); }, 120000))
        << readAll(out).toStdString() << readAll(err).toStdString();
    const QRegularExpression logLine(QStringLiteral("its log: (\\S+)/server\\.log"));
    const QString work = logLine.match(QString::fromUtf8(readAll(err))).captured(1);
    ASSERT_FALSE(work.isEmpty()) << readAll(err).toStdString();
    const QByteArray display = readAll(work + QStringLiteral("/display")).trimmed();
    ASSERT_FALSE(display.isEmpty());
    const QString socket = QStringLiteral("/tmp/.X11-unix/X") + QString::fromLatin1(display);
    const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(QString::fromLatin1(display));
    const ino_t socketFile = inodeOf(socket);
    const ino_t lockFile = inodeOf(lock);
    EXPECT_NE(socketFile, 0u);

    const auto pid = static_cast<pid_t>(demo.processId());
    ASSERT_EQ(::kill(c.toGroup ? -pid : pid, c.signal), 0);
    ASSERT_TRUE(waitForProcessEnd(demo, 60000));
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 128 + c.signal) << readAll(err).toStdString();

    EXPECT_EQ(commandLines(runningChildren()), "") << "processes left";
    EXPECT_FALSE(QFileInfo::exists(work)) << work.toStdString();
    if (socketFile != 0) {
        EXPECT_NE(inodeOf(socket), socketFile) << "the X socket is left";
    }
    if (lockFile != 0) {
        EXPECT_NE(inodeOf(lock), lockFile) << "the X lock file is left";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, DemoEnds,
    ::testing::Values(DemoEnd{"TermAlone", "1280x1024", "0", nullptr, SIGTERM, false},
                      DemoEnd{"HupAloneSmallOpenbox", "800x600", "1", "openbox", SIGHUP, false},
                      DemoEnd{"TermAloneSmallIceWM", "800x600", "icewm", "icewm", SIGTERM, false},
                      DemoEnd{"IntToGroupJWM", "1280x1024", "jwm", "jwm", SIGINT, true}),
    [](const ::testing::TestParamInfo<DemoEnd>& info) { return std::string(info.param.name); });

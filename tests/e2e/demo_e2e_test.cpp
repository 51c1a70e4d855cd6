// The demo (scripts/demo, on what the build folder holds, with its tour) ends when it is asked to:
// SIGTERM or SIGHUP to the script alone, or SIGINT to its process group as Ctrl-C sends it. It ends
// with 128 and the signal's number, soon, also while every core is busy and its look through every
// process of the machine is slow, and leaves nothing behind: no process (the test takes in every
// process that the run leaves without its parent, as a subreaper, so that the tour and the run's
// session bus are seen too), no temporary folder, no X socket and no lock of its display, and
// nothing written into the player's home or temporary folder (each run has fresh empty ones).
// Under its own Xvfb, at both screen sizes, with and without a window manager; Mutter, Metacity,
// KWin and xfwm4 run in a session bus of their own, which ends with the run as well, and under
// xfwm4 the panel is the project's one (the work area leaves its 30 pixels at the bottom free, and
// nothing at the top, where Xfce's own default puts a second panel). Two demos started at the same
// moment each take window captions of their own, come to their tables and end as one does.

#include "loopback_run.h"
#include "support/process_end.h"
#include "x_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <list>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct DemoEnd {
    const char* name;
    const char* screen;  // MJ_DEMO_SCREEN
    const char* manager; // MJ_DEMO_WM: "0" none, "1" Openbox, "icewm", "jwm", "mutter", ...
    const char* managerProgram;
    const char* panelProgram; // a panel beside it, or nullptr
    bool ownBus;              // the window manager runs in a session bus of its own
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

// A file as it is, empty where there is none: its inode and the last change of its status, which
// a socket or a lock file keeps from its making. The file system may give a file of the same name
// made later (another X server's socket on the same display number) the inode of one removed just
// before; its time tells them apart.
struct FileId {
    ino_t inode = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileId&) const = default;
};

void PrintTo(const FileId& f, std::ostream* os)
{
    *os << "inode " << f.inode << ", changed at " << f.changedNs << " ns";
}

FileId fileIdOf(const QString& path)
{
    struct stat s {};
    if (::stat(QFile::encodeName(path).constData(), &s) != 0)
        return {};
    return {s.st_ino, std::int64_t{s.st_ctim.tv_sec} * 1'000'000'000 + s.st_ctim.tv_nsec};
}

// The children of a process ("self" for this one), from each of its threads' lists.
QList<pid_t> childrenOf(const QString& process)
{
    QList<pid_t> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(process));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray list = readAll(tasks.filePath(task + QStringLiteral("/children")));
        for (const QByteArray& word : list.simplified().split(' '))
            if (const auto pid = static_cast<pid_t>(word.toInt()); pid > 0)
                children << pid;
    }
    return children;
}

// This process's children that still run; the ended ones are reaped.
QList<pid_t> runningChildren()
{
    QList<pid_t> running;
    for (const pid_t pid : childrenOf(QStringLiteral("self")))
        if (::waitpid(pid, nullptr, WNOHANG) == 0)
            running << pid;
    return running;
}

// A process below this one that runs the program of that name, 0 when none does: the processes of
// the runs it started, not those of other programs of the machine.
pid_t descendantNamed(const QByteArray& program)
{
    QList<pid_t> queue = childrenOf(QStringLiteral("self"));
    while (!queue.isEmpty()) {
        const pid_t pid = queue.takeFirst();
        if (readAll(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed() == program)
            return pid;
        queue << childrenOf(QString::number(pid));
    }
    return 0;
}

// A variable of a process's environment, as it was started.
QByteArray environmentOf(pid_t pid, const QByteArray& name)
{
    for (const QByteArray& entry : readAll(QStringLiteral("/proc/%1/environ").arg(pid)).split('\0'))
        if (entry.startsWith(name + '='))
            return entry.mid(name.size() + 1);
    return {};
}

// Everything below a folder, one path a line: nothing where it is empty.
std::string contentsOf(const QString& folder)
{
    std::string lines;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        lines += entries.next().toStdString() + "\n";
    return lines;
}

// The work area of the screen (x, y, width, height) as the window manager sets it on the root
// window, empty while there is none.
QList<int> workArea(const QString& display)
{
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    if (!xprop.waitForFinished(10000))
        return {};
    // "_NET_WORKAREA(CARDINAL) = 0, 0, 1280, 994" (one desktop's four numbers, then the next's).
    static const QRegularExpression numbers(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch match =
        numbers.match(QString::fromLatin1(xprop.readAllStandardOutput()));
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
            match.captured(4).toInt()};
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

// Whether a window caption is bound: captions are abstract socket names.
bool captionHeld(const QString& caption)
{
    const QByteArray name = "@mjwin:" + caption.toUtf8();
    for (const QByteArray& line : readAll(QStringLiteral("/proc/net/unix")).split('\n'))
        if (line.endsWith(" " + name))
            return true;
    return false;
}

// Every core kept busy while it lives, as by a build beside the demo.
class BusyCores {
public:
    BusyCores()
    {
        // One busy machine at a time: tests that run side by side would otherwise stack their
        // loops, several on each core, and measure that instead.
        lock_ = ::open("/tmp/mj-busy-cores.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock_ >= 0)
            ::flock(lock_, LOCK_EX);
        for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i)
            threads_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyCores()
    {
        stop_ = true;
        for (std::thread& thread : threads_)
            thread.join();
        if (lock_ >= 0)
            ::close(lock_);
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    int lock_ = -1;
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

// One demo, in a process group of its own as a job that a terminal starts, its standard output
// (the lobby's lines) and standard error in files.
struct Demo {
    QProcess process;
    QString out;
    QString err;
    // The player's home and temporary folder, fresh and empty at its start.
    QString home;
    QString temporary;

    QByteArray output() const { return readAll(out) + readAll(err); }
    // The run's temporary folder, as the line naming the server's log shows it.
    QString work() const
    {
        static const QRegularExpression logLine(QStringLiteral("its log: (\\S+)/server\\.log"));
        return logLine.match(QString::fromUtf8(readAll(err))).captured(1);
    }
    // The caption its lobby holds, as the lobby reports it.
    QString lobbyCaption() const
    {
        static const QRegularExpression lobbyLine(QStringLiteral("^LOBBY (.+)$"),
                                                  QRegularExpression::MultilineOption);
        return lobbyLine.match(QString::fromUtf8(readAll(out))).captured(1);
    }
};

// What a run leaves behind where it does not end whole: its temporary folder, its X server's
// socket and the lock of its display.
struct RunFiles {
    QString work;
    QString socket;
    FileId socketFile;
    QString lock;
    FileId lockFile;
};

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XServer::installed())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }

    // What a run that failed leaves: each demo's process group is asked to end, then killed; then
    // the processes they left to this one.
    void TearDown() override
    {
        for (Demo& demo : demos) {
            if (demo.process.state() == QProcess::NotRunning)
                continue;
            const auto group = static_cast<pid_t>(demo.process.processId());
            ::kill(-group, SIGTERM);
            if (!waitForProcessEnd(demo.process, 10000)) {
                ::kill(-group, SIGKILL);
                waitForProcessEnd(demo.process);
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

    // Starts a demo with these settings (MJ_DEMO_...) and arguments (for the lobby), as on a
    // machine without a desktop, where it runs its own X server.
    Demo& startDemo(const QHash<QString, QString>& settings, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                 "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("MJ_BUILD_DIR"), QStringLiteral(MJ_BUILD_DIR));
        environment.insert(QStringLiteral("MJ_DEMO_BUILD"), QStringLiteral("0"));
        for (auto setting = settings.begin(); setting != settings.end(); ++setting)
            environment.insert(setting.key(), setting.value());
        Demo& demo = demos.emplace_back();
        demo.home = dir.filePath(QStringLiteral("home%1").arg(demos.size()));
        demo.temporary = dir.filePath(QStringLiteral("tmp%1").arg(demos.size()));
        QDir().mkpath(demo.home);
        QDir().mkpath(demo.temporary);
        environment.insert(QStringLiteral("HOME"), demo.home);
        environment.insert(QStringLiteral("TMPDIR"), demo.temporary);
        demo.process.setProcessEnvironment(environment);
        demo.process.setStandardInputFile(QProcess::nullDevice());
        demo.out = dir.filePath(QStringLiteral("out%1").arg(demos.size()));
        demo.err = dir.filePath(QStringLiteral("err%1").arg(demos.size()));
        demo.process.setStandardOutputFile(demo.out);
        demo.process.setStandardErrorFile(demo.err);
        demo.process.setChildProcessModifier([] { ::setpgid(0, 0); });
        demo.process.start(QStringLiteral(MJ_SOURCE_DIR "/scripts/demo"), arguments);
        return demo;
    }

    // The client is at the table once the lobby reports its login.
    static bool atTable(const Demo& demo)
    {
        return readAll(demo.out).contains("MSG 771 0 0 connected");
    }

    // The files of a demo at its table.
    static RunFiles filesOf(const Demo& demo)
    {
        RunFiles files;
        files.work = demo.work();
        const QByteArray display = readAll(files.work + QStringLiteral("/display")).trimmed();
        files.socket = QStringLiteral("/tmp/.X11-unix/X") + QString::fromLatin1(display);
        files.socketFile = display.isEmpty() ? FileId{} : fileIdOf(files.socket);
        files.lock = QStringLiteral("/tmp/.X%1-lock").arg(QString::fromLatin1(display));
        files.lockFile = display.isEmpty() ? FileId{} : fileIdOf(files.lock);
        return files;
    }

    // A demo at its table holds its display by a lock file that names the script.
    static void expectDisplayHeld(const Demo& demo, const RunFiles& files)
    {
        ASSERT_NE(files.socketFile, FileId{}) << "no X socket";
        ASSERT_NE(files.lockFile, FileId{}) << "no lock of the display";
        EXPECT_EQ(readAll(files.lock).trimmed().toLongLong(), demo.process.processId());
    }

    // A demo that has ended left none of them, and nothing in the home and temporary folder it
    // was given.
    static void expectNoneLeft(const Demo& demo, const RunFiles& files)
    {
        EXPECT_FALSE(QFileInfo::exists(files.work)) << files.work.toStdString();
        EXPECT_NE(fileIdOf(files.socket), files.socketFile) << "the X socket is left";
        EXPECT_NE(fileIdOf(files.lock), files.lockFile) << "the lock of the display is left";
        EXPECT_EQ(contentsOf(demo.home), "") << "written into the home";
        EXPECT_EQ(contentsOf(demo.temporary), "") << "left in the temporary folder";
    }

    QTemporaryDir dir;
    std::list<Demo> demos;
};

class DemoEnds : public DemoTest, public ::testing::WithParamInterface<DemoEnd> {
protected:
    void SetUp() override
    {
        for (const char* program : {GetParam().managerProgram, GetParam().panelProgram})
            if (program && QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                GTEST_SKIP() << program << " is not installed";
        if (GetParam().ownBus &&
            QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        if (GetParam().panelProgram &&
            QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            GTEST_SKIP() << "xprop is not installed";
        DemoTest::SetUp();
    }
};

using DemosSideBySide = DemoTest;

} // namespace

TEST_P(DemoEnds, SoonLeavingNothingBehindOnABusyMachine)
{
    const DemoEnd& c = GetParam();
    // Captions of the run's own (the demo passes its arguments to the lobby), so that runs and
    // demos side by side never ask for the same one. Its look through every process waits two
    // seconds first, as it takes on a busy machine.
    const QString tag = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(c.name);
    Demo& demo = startDemo({{QStringLiteral("MJ_DEMO_SCREEN"), QString::fromLatin1(c.screen)},
                            {QStringLiteral("MJ_DEMO_WM"), QString::fromLatin1(c.manager)},
                            {QStringLiteral("MJ_DEMO_TOUR"), QStringLiteral("1")},
                            {QStringLiteral("MJ_DEMO_SCAN_DELAY"), QStringLiteral("2")}},
                           {QStringLiteral("--caption"), QStringLiteral("大厅-") + tag,
                            QStringLiteral("--caption-mode"), QStringLiteral("1"),
                            QStringLiteral("--own-caption"), QStringLiteral("牌桌-") + tag});
    ASSERT_TRUE(demo.process.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return atTable(demo); }, 120000)) << demo.output().toStdString();
    const RunFiles files = filesOf(demo);
    ASSERT_FALSE(files.work.isEmpty()) << demo.output().toStdString();
    expectDisplayHeld(demo, files);
    if (HasFatalFailure())
        return;
    // The window manager runs; one in a session bus of its own has the address of a bus other than
    // the run's in its environment, and that bus listens.
    QByteArray managerBus;
    QString managerBusSocket;
    if (c.managerProgram) {
        pid_t manager = 0;
        ASSERT_TRUE(
            waitFor([&] { return (manager = descendantNamed(c.managerProgram)) != 0; }, 30000))
            << c.managerProgram << " does not run";
        if (c.ownBus) {
            managerBus = environmentOf(manager, "DBUS_SESSION_BUS_ADDRESS");
            ASSERT_FALSE(managerBus.isEmpty()) << "no session bus";
            ASSERT_NE(managerBus, "unix:path=" + QFile::encodeName(files.work) + "/bus")
                << "the run's own bus";
            static const QRegularExpression path(QStringLiteral("unix:path=([^,;]+)"));
            managerBusSocket = path.match(QString::fromUtf8(managerBus)).captured(1);
            if (!managerBusSocket.isEmpty()) {
                ASSERT_TRUE(QFileInfo::exists(managerBusSocket)) << managerBus.toStdString();
            }
        }
    }
    // The project's panel: one of 30 pixels (and its border) at the bottom of the screen, none at
    // the top.
    if (c.panelProgram) {
        const QString display =
            QStringLiteral(":") +
            QString::fromLatin1(readAll(files.work + QStringLiteral("/display")).trimmed());
        const QStringList screen = QString::fromLatin1(c.screen).split(QLatin1Char('x'));
        const int width = screen.value(0).toInt();
        const int height = screen.value(1).toInt();
        QList<int> area;
        waitFor([&] { return (area = workArea(display)).value(3, height) < height; }, 30000);
        ASSERT_EQ(area.size(), 4) << "no work area";
        EXPECT_EQ(area.mid(0, 3), QList<int>({0, 0, width})) << "a panel at the top or side";
        EXPECT_GE(area[3], height - 40) << "panels at the bottom";
        EXPECT_LE(area[3], height - 30) << "no panel of 30 pixels at the bottom";
    }

    {
        const BusyCores busy;
        QElapsedTimer clock;
        clock.start();
        const auto pid = static_cast<pid_t>(demo.process.processId());
        ASSERT_EQ(::kill(c.toGroup ? -pid : pid, c.signal), 0);
        // How long it takes depends on the machine; that it ends at all is what is checked here.
        ASSERT_TRUE(waitForProcessEnd(demo.process, 60000)) << "the demo does not end";
        RecordProperty("ms_to_end", static_cast<int>(clock.elapsed()));
    }
    EXPECT_EQ(demo.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.process.exitCode(), 128 + c.signal) << demo.output().toStdString();
    // No notice of bash's that a job of the script ended by a signal.
    static const QRegularExpression notice(QStringLiteral("\\b(Killed|Terminated|Hangup)\\b"));
    EXPECT_FALSE(notice.match(QString::fromUtf8(readAll(demo.err))).hasMatch())
        << demo.output().toStdString();

    EXPECT_EQ(commandLines(runningChildren()), "") << "processes left";
    expectNoneLeft(demo, files);
    if (!managerBusSocket.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(managerBusSocket))
            << "the window manager's bus socket is left: " << managerBusSocket.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, DemoEnds,
    ::testing::Values(
        DemoEnd{"TermAlone", "1280x1024", "0", nullptr, nullptr, false, SIGTERM, false},
        DemoEnd{"HupAloneSmallOpenbox", "800x600", "1", "openbox", nullptr, false, SIGHUP, false},
        DemoEnd{"TermAloneSmallIceWM", "800x600", "icewm", "icewm", nullptr, false, SIGTERM, false},
        DemoEnd{"IntToGroupJWM", "1280x1024", "jwm", "jwm", nullptr, false, SIGINT, true},
        DemoEnd{"TermAloneSmallMutter", "800x600", "mutter", "mutter", nullptr, true, SIGTERM,
                false},
        DemoEnd{"IntToGroupMetacity", "1280x1024", "metacity", "metacity", nullptr, true, SIGINT,
                true},
        DemoEnd{"HupAloneKWin", "1280x1024", "kwin", "kwin_x11", nullptr, true, SIGHUP, false},
        DemoEnd{"TermAloneSmallXfwm4", "800x600", "xfwm4", "xfwm4", "xfce4-panel", true, SIGTERM,
                false}),
    [](const ::testing::TestParamInfo<DemoEnd>& info) { return std::string(info.param.name); });

// Two demos started at the same moment, with the captions they choose themselves: before either
// lobby holds its caption, each run has chosen its own.
TEST_F(DemosSideBySide, StartedTogetherTakeCaptionsOfTheirOwn)
{
    Demo& first = startDemo({});
    Demo& second = startDemo({});
    ASSERT_TRUE(first.process.waitForStarted());
    ASSERT_TRUE(second.process.waitForStarted());
    const auto cameOrEnded = [](const Demo& demo) {
        return atTable(demo) || demo.process.state() == QProcess::NotRunning;
    };
    waitFor([&] { return cameOrEnded(first) && cameOrEnded(second); }, 180000);
    ASSERT_TRUE(atTable(first) && atTable(second)) << first.output().toStdString() << "\n"
                                                   << second.output().toStdString();

    // "凯坡山庄" or "凯坡山庄 N", its table "沃岚麻将" or "沃岚麻将 N", each held.
    const QString lobbies[] = {first.lobbyCaption(), second.lobbyCaption()};
    EXPECT_NE(lobbies[0], lobbies[1]);
    for (const QString& lobby : lobbies) {
        ASSERT_TRUE(lobby.startsWith(QStringLiteral("凯坡山庄"))) << lobby.toStdString();
        const QString table = QStringLiteral("沃岚麻将") + lobby.mid(4);
        EXPECT_TRUE(captionHeld(lobby)) << lobby.toStdString();
        EXPECT_TRUE(captionHeld(table)) << table.toStdString();
    }

    const RunFiles files[] = {filesOf(first), filesOf(second)};
    expectDisplayHeld(first, files[0]);
    expectDisplayHeld(second, files[1]);
    if (HasFatalFailure())
        return;
    for (Demo* demo : {&first, &second})
        ASSERT_EQ(::kill(static_cast<pid_t>(demo->process.processId()), SIGTERM), 0);
    for (Demo* demo : {&first, &second}) {
        ASSERT_TRUE(waitForProcessEnd(demo->process, 60000));
        EXPECT_EQ(demo->process.exitCode(), 128 + SIGTERM) << demo->output().toStdString();
    }
    EXPECT_EQ(commandLines(runningChildren()), "") << "processes left";
    expectNoneLeft(first, files[0]);
    expectNoneLeft(second, files[1]);
}

// The tests' X server keeps its display to itself, also beside an X server of another network
// namespace (a test run again in a private one): that one's abstract sockets are its own, but the
// socket files in /tmp/.X11-unix are the machine's. A client that reaches the server by its socket
// file (as python-xlib does) reaches the test's own server, during and after the other's run, and
// the display's lock file keeps X servers that choose by lock files off it while it runs.
// A window manager's whole session (the window manager, its bus and what the bus starts) ends with
// the server, before it.

#include "loopback_run.h"
#include "process_session.h"
#include "support/private_network.h"
#include "x_server.h"

#include <QFile>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kOuterDisplay[] = "MJ_TEST_OUTER_DISPLAY";
constexpr QSize kOuterScreen{1280, 1024};
constexpr QSize kInnerScreen{800, 600};

std::string sizeText(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// The screen of the server that listens on the display's socket file ("WxH"); "none" where none
// does.
std::string screenBySocketFile(const QString& display)
{
    const QByteArray path = "/tmp/.X11-unix/X" + display.mid(1).toLatin1();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return "none";
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return "none";
    }
    // The connection closes the socket with it.
    xcb_connection_t* const x = xcb_connect_to_fd(fd, nullptr);
    std::string size = "none";
    if (!xcb_connection_has_error(x)) {
        const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        size = sizeText(QSize(screen->width_in_pixels, screen->height_in_pixels));
    }
    xcb_disconnect(x);
    return size;
}

bool locked(const QString& display)
{
    return QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display.mid(1)));
}

} // namespace

// A server of this test's own, then one more in a private network namespace while it runs: each
// on a display of its own, each reached by its socket file, and the first still so once the other
// has ended. Each holds its display's lock while it runs; the lock goes with it.
TEST(XServerDisplay, AServerOfAnotherNetworkNamespaceLeavesTheDisplayAlone)
{
    if (!XServer::installed())
        GTEST_SKIP() << "needs Xvfb";
    if (insidePrivateNetwork()) {
        const QString outer = qEnvironmentVariable(kOuterDisplay);
        QString display;
        {
            const XServer inner(kInnerScreen);
            display = inner.display();
            ASSERT_FALSE(display.isEmpty());
            EXPECT_NE(display.toStdString(), outer.toStdString());
            EXPECT_EQ(screenBySocketFile(display), sizeText(kInnerScreen));
            EXPECT_TRUE(locked(display));
            EXPECT_EQ(screenBySocketFile(outer), sizeText(kOuterScreen)) << "while the other runs";
        }
        EXPECT_FALSE(locked(display)) << "after the server ended";
        return;
    }
    const QString refusal = privateNetworkRefusal();
    if (!refusal.isEmpty())
        GTEST_SKIP() << "needs a private network namespace: " << refusal.toStdString();
    QString display;
    {
        const XServer outer(kOuterScreen);
        display = outer.display();
        ASSERT_FALSE(display.isEmpty());
        EXPECT_TRUE(locked(display));
        qputenv(kOuterDisplay, display.toLatin1());
        runAgainInPrivateNetwork();
        qunsetenv(kOuterDisplay);
        EXPECT_EQ(screenBySocketFile(display), sizeText(kOuterScreen)) << "after the other ended";
    }
    EXPECT_FALSE(locked(display)) << "after the server ended";
}

namespace {

// A helper of the window manager's session that its bus starts: KDE's shortcut service, Xfce's
// settings daemon.
QString busHelper(WindowManager manager)
{
    return manager == WindowManager::KWin ? QStringLiteral("kglobalaccel")
                                          : QStringLiteral("xfconfd");
}

// The processes, one a line, with their command lines.
std::string described(const QList<qint64>& pids)
{
    std::string lines;
    for (const qint64 pid : pids)
        lines += std::to_string(pid) + " " + commandLine(pid).toStdString() + "\n";
    return lines;
}

class XServerSession : public ::testing::TestWithParam<WindowManager> {};

} // namespace

// How a failing test names its window manager.
static void PrintTo(WindowManager manager, std::ostream* out)
{
    *out << (manager == WindowManager::KWin ? "KWin" : "Xfwm4");
}

// Once the server has ended, no process of its window manager's session runs, the helpers that
// its bus started among them, nor any other that carries the session's mark.
TEST_P(XServerSession, NothingOfTheWindowManagersSessionOutlivesTheServer)
{
    if (!XServer::installed())
        GTEST_SKIP() << "needs Xvfb";
    if (!XServer::windowManagerInstalled(GetParam()))
        GTEST_SKIP() << "needs the window manager";
    QByteArray mark;
    QList<ProcessIdentity> session;
    {
        XServer x;
        ASSERT_FALSE(x.display().isEmpty());
        ASSERT_TRUE(x.startWindowManager(GetParam()));
        mark = x.sessionMark();
        const QString helper = busHelper(GetParam());
        EXPECT_TRUE(waitFor([&] {
            for (const qint64 pid : processesMarked(mark))
                if (commandLine(pid).contains(helper))
                    return true;
            return false;
        })) << "no "
            << helper.toStdString() << " in the session:\n"
            << described(processesMarked(mark));
        for (const qint64 pid : processesMarked(mark))
            session << processIdentity(pid);
    }
    QList<qint64> left;
    for (const ProcessIdentity& process : session)
        if (stillRunning(process))
            left << process.pid;
    for (const qint64 pid : processesMarked(mark))
        if (!left.contains(pid))
            left << pid;
    EXPECT_EQ(described(left), "") << "processes of the window manager's session left";
    // Ended by the test, where they were left.
    for (const qint64 pid : left)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Managers, XServerSession,
                         ::testing::Values(WindowManager::KWin, WindowManager::Xfwm4),
                         [](const ::testing::TestParamInfo<WindowManager>& info) {
                             return std::string(info.param == WindowManager::KWin ? "KWin"
                                                                                  : "Xfwm4");
                         });

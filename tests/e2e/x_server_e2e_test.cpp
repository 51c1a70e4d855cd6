// The tests' X server keeps its display to itself, also beside an X server of another network
// namespace (a test run again in a private one): that one's abstract sockets are its own, but the
// socket files in /tmp/.X11-unix are the machine's. A client that reaches the server by its socket
// file (as python-xlib does) reaches the test's own server, during and after the other's run, and
// the display's lock file keeps X servers that choose by lock files off it while it runs.

#include "support/private_network.h"
#include "x_server.h"

#include <QFile>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstring>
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

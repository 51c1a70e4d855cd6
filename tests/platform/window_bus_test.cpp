// The window bus: between this process and a second one, on the wire format that other programs
// (the lobby) rely on, and with receivers that misbehave.

#include "peer.h"
#include "platform/window_bus.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The address as the bus documents it, built here by hand: "\0mjwin:" + caption in UTF-8, the
// name's length and no terminating NUL.
struct RawAddress {
    sockaddr_un addr{};
    socklen_t length = 0;
    explicit RawAddress(const QString& caption)
    {
        const QByteArray name = "mjwin:" + caption.toUtf8();
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&addr); }
};

// A window of another program, as a bare socket that the test reads by hand.
class RawWindow {
public:
    explicit RawWindow(const QString& caption)
    {
        fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const RawAddress address(caption);
        bound_ = fd_ >= 0 && ::bind(fd_, address.get(), address.length) == 0;
    }
    ~RawWindow() { ::close(fd_); }
    bool bound() const { return bound_; }
    // The next datagram, or nothing (-1 bytes) when none is queued.
    QByteArray receive()
    {
        std::array<char, 64> buffer{};
        const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        return n < 0 ? QByteArray() : QByteArray(buffer.data(), n);
    }
    bool empty()
    {
        char c;
        return ::recv(fd_, &c, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
    }

private:
    int fd_ = -1;
    bool bound_ = false;
};

// Sends raw bytes to a caption, as a program that does not speak the bus properly would.
void sendRaw(const QString& caption, const QByteArray& bytes)
{
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const RawAddress address(caption);
    ASSERT_EQ(::sendto(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0,
                       address.get(), address.length),
              bytes.size());
    ::close(fd);
}

using Message = std::array<std::uint32_t, 3>;

// Collects what a binding receives.
struct Inbox {
    explicit Inbox(WindowBinding& binding)
    {
        QObject::connect(&binding, &WindowBinding::message,
                         [this](std::uint32_t m, std::uint32_t w, std::uint32_t l) {
                             messages.push_back({m, w, l});
                         });
    }
    bool waitFor(std::size_t count)
    {
        return QTest::qWaitFor([&] { return messages.size() >= count; }, 10000);
    }
    std::vector<Message> messages;
};

TEST(WindowBus, PeerReceivesMessagesInOrderAndDropsWrongSizes)
{
    const QString caption = unique(QStringLiteral("沃岚游戏大厅 "));
    Peer peer({QStringLiteral("listen"), caption, QStringLiteral("4")});
    ASSERT_TRUE(peer.started());
    ASSERT_EQ(peer.readLine(), QStringLiteral("bound"));

    EXPECT_TRUE(windowbus::findWindow(caption));
    EXPECT_TRUE(windowbus::postMessage(caption, WM_SYSCOMMAND, SC_RESTORE, 0));
    for (int size : {0, 1, 11, 13, 24})
        sendRaw(caption, QByteArray(size, '\x01'));
    EXPECT_TRUE(windowbus::postMessage(caption, WM_SYSCOMMAND, SC_MINIMIZE, 0));
    EXPECT_TRUE(windowbus::postMessage(caption, 1127, 0, 0));
    EXPECT_TRUE(windowbus::postMessage(caption, 0xFFFFFFFFu, 0x80000000u, 1));

    EXPECT_EQ(peer.readLine(), QStringLiteral("274 61728 0"));
    EXPECT_EQ(peer.readLine(), QStringLiteral("274 61472 0"));
    EXPECT_EQ(peer.readLine(), QStringLiteral("1127 0 0"));
    EXPECT_EQ(peer.readLine(), QStringLiteral("4294967295 2147483648 1"));
    EXPECT_EQ(peer.finish(), 0);
}

TEST(WindowBus, PeerFindsAndPostsToThisProcess)
{
    const QString caption = unique(QStringLiteral("沃岚麻将 "));
    WindowBinding binding;
    ASSERT_TRUE(binding.bind(caption));
    EXPECT_EQ(binding.caption(), caption);
    Inbox inbox(binding);

    EXPECT_EQ(Peer::run({QStringLiteral("find"), caption}), QStringLiteral("found"));
    EXPECT_EQ(Peer::run({QStringLiteral("post"), caption, QStringLiteral("771"),
                         QStringLiteral("5"), QStringLiteral("6")}),
              QStringLiteral("posted"));
    EXPECT_EQ(Peer::run({QStringLiteral("post"), caption, QStringLiteral("22"), QStringLiteral("0"),
                         QStringLiteral("0")}),
              QStringLiteral("posted"));
    ASSERT_TRUE(inbox.waitFor(2));
    EXPECT_EQ(inbox.messages, (std::vector<Message>{{771, 5, 6}, {22, 0, 0}}));

    binding.unbind();
    EXPECT_FALSE(binding.isBound());
    EXPECT_EQ(Peer::run({QStringLiteral("find"), caption}), QStringLiteral("missing"));
    EXPECT_EQ(Peer::run({QStringLiteral("post"), caption, QStringLiteral("1"), QStringLiteral("2"),
                         QStringLiteral("3")}),
              QStringLiteral("failed"));
}

TEST(WindowBus, MissingWindowIsNotFoundAndTakesNoMessages)
{
    const QString caption = unique(QStringLiteral("no such window "));
    EXPECT_FALSE(windowbus::findWindow(caption));
    EXPECT_FALSE(windowbus::postMessage(caption, 1125, 0, 0));
    EXPECT_FALSE(windowbus::findWindow(QString()));
}

TEST(WindowBus, WindowOfAProcessThatDiedIsGone)
{
    const QString caption = unique(QStringLiteral("lobby "));
    Peer peer({QStringLiteral("listen"), caption, QStringLiteral("100")});
    ASSERT_EQ(peer.readLine(), QStringLiteral("bound"));
    EXPECT_TRUE(windowbus::findWindow(caption));
    peer.kill();
    EXPECT_FALSE(windowbus::findWindow(caption));
    EXPECT_FALSE(windowbus::postMessage(caption, WM_SYSCOMMAND, SC_RESTORE, 0));
}

// Other programs build the name and the datagram from the documented format, not from our code.
TEST(WindowBus, WireFormatIsLittleEndianTripleUnderTheCaptionName)
{
    const QString caption = unique(QStringLiteral("大厅 wire "));
    RawWindow window(caption);
    ASSERT_TRUE(window.bound());

    EXPECT_TRUE(windowbus::findWindow(caption));
    EXPECT_TRUE(window.empty()) << "finding a window must not send it anything";

    ASSERT_TRUE(windowbus::postMessage(caption, 0x0112, 0xF120, 0x01020304));
    EXPECT_EQ(window.receive(), QByteArray::fromHex("12010000"
                                                    "20f10000"
                                                    "04030201"));
    ASSERT_TRUE(windowbus::postMessage(caption, WM_SYSCOMMAND, SC_MINIMIZE, 0));
    EXPECT_EQ(window.receive(), QByteArray::fromHex("12010000"
                                                    "20f00000"
                                                    "00000000"));
    EXPECT_TRUE(window.empty());

    // A caption bound by another program is held: this side cannot take it.
    WindowBinding binding;
    EXPECT_FALSE(binding.bind(caption));
}

TEST(WindowBus, ReceiverBindsTheDocumentedName)
{
    const QString caption = unique(QStringLiteral("麻将 name "));
    WindowBinding binding;
    ASSERT_TRUE(binding.bind(caption));
    Inbox inbox(binding);
    RawWindow rival(caption);
    EXPECT_FALSE(rival.bound());
    sendRaw(caption, QByteArray::fromHex("7b000000"
                                         "ffffffff"
                                         "00010000"));
    ASSERT_TRUE(inbox.waitFor(1));
    EXPECT_EQ(inbox.messages, (std::vector<Message>{{123, 0xFFFFFFFFu, 256}}));
}

TEST(WindowBus, CaptionIsHeldByOneBindingAtATime)
{
    const QString a = unique(QStringLiteral("caption A "));
    const QString b = unique(QStringLiteral("caption B "));
    WindowBinding first;
    WindowBinding second;
    ASSERT_TRUE(first.bind(a));
    EXPECT_TRUE(first.bind(a)) << "binding the held caption again keeps it";
    EXPECT_FALSE(second.bind(a));
    EXPECT_FALSE(second.isBound());

    // Moving to another caption lets go of the old one.
    ASSERT_TRUE(first.bind(b));
    EXPECT_EQ(first.caption(), b);
    EXPECT_TRUE(second.bind(a));
    // A move that fails keeps the caption held so far.
    EXPECT_FALSE(first.bind(a));
    EXPECT_EQ(first.caption(), b);
    EXPECT_TRUE(windowbus::findWindow(b));
}

TEST(WindowBus, LongCaptionsWorkAndStayDistinct)
{
    const QString stem = unique(QStringLiteral("很长的窗口标题")).repeated(8);
    const QString one = stem + QStringLiteral("一");
    const QString two = stem + QStringLiteral("二");
    WindowBinding binding;
    ASSERT_TRUE(binding.bind(one));
    Inbox inbox(binding);
    EXPECT_TRUE(windowbus::findWindow(one));
    EXPECT_FALSE(windowbus::findWindow(two));
    WindowBinding other;
    EXPECT_TRUE(other.bind(two));
    EXPECT_EQ(Peer::run({QStringLiteral("post"), one, QStringLiteral("1024"), QStringLiteral("0"),
                         QStringLiteral("0")}),
              QStringLiteral("posted"));
    ASSERT_TRUE(inbox.waitFor(1));
    EXPECT_EQ(inbox.messages, (std::vector<Message>{{1024, 0, 0}}));
}

TEST(WindowBus, FullQueueFailsThePostInsteadOfHanging)
{
    const QString caption = unique(QStringLiteral("never reads "));
    RawWindow window(caption);
    ASSERT_TRUE(window.bound());
    int posted = 0;
    while (posted < 100000 && windowbus::postMessage(caption, 1, 2, 3))
        ++posted;
    EXPECT_GT(posted, 0);
    EXPECT_LT(posted, 100000) << "a window that never reads must make posts fail";
    // What was queued is intact.
    EXPECT_EQ(window.receive(), QByteArray::fromHex("01000000"
                                                    "02000000"
                                                    "03000000"));
}

TEST(WindowBus, SlotMayDeleteTheBinding)
{
    const QString caption = unique(QStringLiteral("closing "));
    auto* binding = new WindowBinding;
    ASSERT_TRUE(binding->bind(caption));
    int received = 0;
    QObject::connect(binding, &WindowBinding::message, [&] {
        ++received;
        delete binding;
        binding = nullptr;
    });
    ASSERT_TRUE(windowbus::postMessage(caption, 1, 0, 0));
    ASSERT_TRUE(windowbus::postMessage(caption, 2, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received > 0; }, 10000));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(windowbus::findWindow(caption));
}

TEST(WindowBus, SlotMayUnbindAndBindAgain)
{
    const QString caption = unique(QStringLiteral("rebinding "));
    const QString next = unique(QStringLiteral("rebound "));
    WindowBinding binding;
    ASSERT_TRUE(binding.bind(caption));
    std::vector<std::uint32_t> received;
    QObject::connect(&binding, &WindowBinding::message, [&](std::uint32_t msg) {
        received.push_back(msg);
        if (msg == 1) {
            binding.unbind();
            binding.bind(next);
        }
    });
    ASSERT_TRUE(windowbus::postMessage(caption, 1, 0, 0));
    ASSERT_TRUE(windowbus::postMessage(caption, 2, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, 10000));
    ASSERT_TRUE(windowbus::postMessage(next, 3, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= 2; }, 10000));
    EXPECT_EQ(received, (std::vector<std::uint32_t>{1, 3}));
}

} // namespace

TEST(WindowBus, TakeQueuedDeliversEveryQueuedMessageAtOnceInOrder)
{
    const QString caption = unique(QStringLiteral("draining "));
    WindowBinding binding;
    ASSERT_TRUE(binding.bind(caption));
    std::vector<std::uint32_t> received;
    QObject::connect(&binding, &WindowBinding::message,
                     [&](std::uint32_t msg) { received.push_back(msg); });
    for (std::uint32_t msg : {5u, 6u, 7u})
        ASSERT_TRUE(windowbus::postMessage(caption, msg, 0, 0));
    binding.takeQueued(); // no event loop in between
    EXPECT_EQ(received, (std::vector<std::uint32_t>{5, 6, 7}));
    binding.takeQueued();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(received.size(), 3u) << "nothing twice";
}

TEST(WindowBus, TakeQueuedStopsWhenASlotDeletesTheBinding)
{
    const QString caption = unique(QStringLiteral("deleted while draining "));
    auto* binding = new WindowBinding;
    ASSERT_TRUE(binding->bind(caption));
    int received = 0;
    QObject::connect(binding, &WindowBinding::message, [&] {
        ++received;
        delete binding;
    });
    ASSERT_TRUE(windowbus::postMessage(caption, 1, 0, 0));
    ASSERT_TRUE(windowbus::postMessage(caption, 2, 0, 0));
    binding->takeQueued();
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(windowbus::findWindow(caption));
}

#include "platform/window_bus.h"

#include "platform/abstract_socket.h"
#include "platform/logging.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kMessageBytes = 12;

AbstractAddress windowAddress(const QString& caption)
{
    return abstractAddress(QByteArrayLiteral("mjwin:"), caption.toUtf8());
}

} // namespace

WindowBinding::WindowBinding(QObject* parent) : QObject(parent) {}

WindowBinding::~WindowBinding()
{
    unbind();
}

bool WindowBinding::bind(const QString& caption)
{
    if (isBound() && caption == caption_)
        return true;
    const int fd = openUnixSocket(SOCK_DGRAM, true);
    if (fd < 0)
        return false;
    const AbstractAddress address = windowAddress(caption);
    if (::bind(fd, address.get(), address.length) != 0) {
        qCDebug(lcPlatform) << "cannot bind window caption" << caption << std::strerror(errno);
        ::close(fd);
        return false;
    }
    unbind();
    fd_ = fd;
    caption_ = caption;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WindowBinding::readPending);
    return true;
}

void WindowBinding::unbind()
{
    if (notifier_) {
        // The notifier may be the very object whose signal is being delivered right now.
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    caption_.clear();
}

// One datagram per notification: the notifier fires again while more are queued, and a slot that
// unbinds or deletes this object leaves nothing behind that still uses it.
void WindowBinding::readPending()
{
    if (fd_ >= 0)
        readOne();
}

void WindowBinding::takeQueued()
{
    const QPointer<WindowBinding> alive(this);
    while (alive && fd_ >= 0 && readOne()) {
    }
}

bool WindowBinding::readOne()
{
    std::array<unsigned char, kMessageBytes + 1> buffer{};
    // MSG_TRUNC returns the datagram's true length, so that a longer one is told apart.
    const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC);
    if (n < 0)
        return false;
    if (n != kMessageBytes) {
        qCDebug(lcPlatform) << "dropped a window message of" << n << "bytes";
        return true;
    }
    emit message(qFromLittleEndian<std::uint32_t>(buffer.data()),
                 qFromLittleEndian<std::uint32_t>(buffer.data() + 4),
                 qFromLittleEndian<std::uint32_t>(buffer.data() + 8));
    return true;
}

namespace windowbus {

// connect() on a datagram socket only records the peer: it succeeds when the name is bound and
// sends nothing, so that finding a window never disturbs it.
bool findWindow(const QString& caption)
{
    const int fd = openUnixSocket(SOCK_DGRAM, false);
    if (fd < 0)
        return false;
    const AbstractAddress address = windowAddress(caption);
    const bool found = ::connect(fd, address.get(), address.length) == 0;
    ::close(fd);
    return found;
}

bool postMessage(const QString& caption, std::uint32_t msg, std::uint32_t wParam,
                 std::uint32_t lParam)
{
    std::array<unsigned char, kMessageBytes> datagram{};
    qToLittleEndian(msg, datagram.data());
    qToLittleEndian(wParam, datagram.data() + 4);
    qToLittleEndian(lParam, datagram.data() + 8);

    // Non-blocking: a window that does not read its queue makes the post fail, never hang.
    const int fd = openUnixSocket(SOCK_DGRAM, true);
    if (fd < 0)
        return false;
    const AbstractAddress address = windowAddress(caption);
    const ssize_t sent = ::sendto(fd, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                                  address.get(), address.length);
    if (sent != kMessageBytes)
        qCDebug(lcPlatform) << "cannot post message" << msg << "to" << caption
                            << std::strerror(errno);
    ::close(fd);
    return sent == kMessageBytes;
}

} // namespace windowbus

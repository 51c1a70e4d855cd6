#pragma once
// Stands in for finding a top-level window by its caption and posting window messages to it.
// A window that others find binds the abstract Unix datagram socket "\0mjwin:" + caption (UTF-8);
// a caption too long for a socket address is bound as "\0mjwin:#" + its SHA-256 in hexadecimal.
// A message is one 12-byte datagram: message number, wParam, lParam, little-endian uint32 each.

#include <QObject>
#include <QString>
#include <cstdint>

class QSocketNotifier;

constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
constexpr std::uint32_t SC_RESTORE = 0xF120;
constexpr std::uint32_t SC_MINIMIZE = 0xF020;

// One bound caption: receives the messages posted to it, on the thread that owns it, one
// message() per datagram in the order they were posted. Datagrams of any other size than 12
// bytes are dropped. A slot may unbind or delete the binding.
class WindowBinding : public QObject {
    Q_OBJECT
public:
    explicit WindowBinding(QObject* parent = nullptr);
    ~WindowBinding() override;
    // Binds the caption; false when another window holds it already or the socket fails. A
    // binding moved to a new caption lets go of the old one only once the new one is held.
    bool bind(const QString& caption);
    void unbind();
    bool isBound() const { return fd_ >= 0; }
    QString caption() const { return caption_; }
    // Delivers every message queued at this moment, without waiting for the event loop.
    void takeQueued();

signals:
    void message(std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam);

private:
    void readPending();
    // Takes one datagram; false when none was queued.
    bool readOne();
    int fd_ = -1;
    QString caption_;
    QSocketNotifier* notifier_ = nullptr;
};

namespace windowbus {
// Is a window with this caption there? Probing delivers nothing to the window.
bool findWindow(const QString& caption);
// Posts a message without waiting; false when no window has the caption or its queue is full.
bool postMessage(const QString& caption, std::uint32_t msg, std::uint32_t wParam,
                 std::uint32_t lParam);
} // namespace windowbus

#pragma once
// Stands in for finding a top-level window by its caption and posting window messages to it.
// A window that others find binds the abstract Unix datagram socket "\0mjwin:" + caption (UTF-8).
// A message is one 12-byte datagram: message number, wParam, lParam, little-endian uint32 each.

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

class QSocketNotifier;

constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
constexpr std::uint32_t SC_RESTORE = 0xF120;
constexpr std::uint32_t SC_MINIMIZE = 0xF020;

// One bound caption: receives the messages posted to it, on the thread that owns it.
class WindowBinding : public QObject {
    Q_OBJECT
public:
    explicit WindowBinding(QObject* parent = nullptr);
    ~WindowBinding() override;
    // Binds the caption; false when another window holds it already or the socket fails.
    bool bind(const QString& caption);
    void unbind();
    bool isBound() const { return fd_ >= 0; }
    QString caption() const { return caption_; }

signals:
    void message(std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam);

private:
    void readPending();
    int fd_ = -1;
    QString caption_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

namespace windowbus {
// Is a window with this caption there?
bool findWindow(const QString& caption);
// Posts a message; false when no window has the caption.
bool postMessage(const QString& caption, std::uint32_t msg, std::uint32_t wParam,
                 std::uint32_t lParam);
// WM_SYSCOMMAND with SC_RESTORE or SC_MINIMIZE.
bool restoreWindow(const QString& caption);
bool minimizeWindow(const QString& caption);
} // namespace windowbus

#pragma once
// Counts how often a file was put in place while the object lives, through the kernel's file
// events on its folder: each creation of the name, each rename onto it and each close after
// writing it counts once. A writer that replaces the file atomically once counts 1; one that
// replaces it key by key counts once per key, and a reader could have found each of those steps.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <sys/inotify.h>
#include <unistd.h>

class FileReplacements {
public:
    explicit FileReplacements(const QString& path)
        : name_(QFileInfo(path).fileName().toLocal8Bit()),
          fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ >= 0)
            watch_ = ::inotify_add_watch(fd_, QFileInfo(path).absolutePath().toLocal8Bit(),
                                         IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileReplacements()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    // False when the folder cannot be watched.
    bool watching() const { return watch_ >= 0; }

    // The times the file was put in place so far. Events are queued by the kernel as they happen,
    // so every write that has returned is counted.
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0)
                return count_;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name_ == event->name)
                    ++count_;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    QByteArray name_;
    int fd_;
    int watch_ = -1;
    int count_ = 0;
};

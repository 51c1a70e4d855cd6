#pragma once
// One client per program folder: held by the abstract socket name "\0mjtable:" + the folder's
// absolute path (symbolic links resolved when the folder exists) for as long as the lock object
// lives. The kernel lets go of the name when the holder ends, however it ends.

#include <QByteArray>
#include <QString>

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process (or lock object) already holds the folder. A lock that holds
    // another folder keeps it unless the new one is acquired.
    bool acquire(const QString& programFolder);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    QByteArray folder_; // the held folder, as named in the socket
};

#pragma once
// One client per program folder: held by the abstract socket name "\0mjtable:" + the folder's
// absolute path for as long as the lock object lives.

#include <QString>

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process (or lock object) already holds the folder.
    bool acquire(const QString& programFolder);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

#include "platform/instance_lock.h"

#include "platform/abstract_socket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

QByteArray absoluteFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return QFile::encodeName(canonical.isEmpty() ? QDir(folder).absolutePath() : canonical);
}

} // namespace

InstanceLock::~InstanceLock()
{
    release();
}

bool InstanceLock::acquire(const QString& programFolder)
{
    const QByteArray folder = absoluteFolder(programFolder);
    if (held() && folder == folder_)
        return true;
    // A stream socket that never listens: nobody can connect to it or queue data in it.
    const int fd = openUnixSocket(SOCK_STREAM, false);
    if (fd < 0)
        return false;
    const AbstractAddress address = abstractAddress(QByteArrayLiteral("mjtable:"), folder);
    if (::bind(fd, address.get(), address.length) != 0) {
        ::close(fd);
        return false;
    }
    release();
    fd_ = fd;
    folder_ = folder;
    return true;
}

void InstanceLock::release()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    folder_.clear();
}

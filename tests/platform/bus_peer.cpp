// A second process on the window bus and the instance lock, driven by the platform tests:
//   bus_peer listen <caption> <count>  binds the caption and prints "bound" (or "busy"), then one
//                                      line "msg wParam lParam" per message; ends after count
//   bus_peer post <caption> <msg> <wParam> <lParam>  prints "posted" or "failed"
//   bus_peer find <caption>            prints "found" or "missing"
//   bus_peer lock <folder>             prints "locked" and holds the lock until its standard input
//                                      closes, or prints "busy"
// The exit status is 0 when the first word printed is the good one, 1 otherwise.

#include "platform/instance_lock.h"
#include "platform/window_bus.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

int listen(const QString& caption, int count)
{
    WindowBinding binding;
    if (!binding.bind(caption)) {
        say(QStringLiteral("busy"));
        return 1;
    }
    say(QStringLiteral("bound"));
    int received = 0;
    QObject::connect(&binding, &WindowBinding::message,
                     [&](std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam) {
                         say(QStringLiteral("%1 %2 %3").arg(msg).arg(wParam).arg(lParam));
                         if (++received == count)
                             QCoreApplication::quit();
                     });
    return count > 0 ? QCoreApplication::exec() : 0;
}

int lock(const QString& folder)
{
    InstanceLock held;
    if (!held.acquire(folder)) {
        say(QStringLiteral("busy"));
        return 1;
    }
    say(QStringLiteral("locked"));
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}

int report(bool good, const char* yes, const char* no)
{
    say(QString::fromLatin1(good ? yes : no));
    return good ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    const QString mode = a.value(1);
    if (mode == QLatin1String("listen") && a.size() == 4)
        return listen(a[2], a[3].toInt());
    if (mode == QLatin1String("post") && a.size() == 6)
        return report(windowbus::postMessage(a[2], a[3].toUInt(), a[4].toUInt(), a[5].toUInt()),
                      "posted", "failed");
    if (mode == QLatin1String("find") && a.size() == 3)
        return report(windowbus::findWindow(a[2]), "found", "missing");
    if (mode == QLatin1String("lock") && a.size() == 3)
        return lock(a[2]);
    std::fprintf(stderr, "usage: bus_peer listen|post|find|lock ...\n");
    return 2;
}

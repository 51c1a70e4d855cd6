#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>

QString programFolder()
{
    const QByteArray env = qgetenv("MJ_APP_DIR");
    if (!env.isEmpty())
        return QDir(QString::fromLocal8Bit(env)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

std::unique_ptr<Platform> Platform::real()
{
    auto p = std::make_unique<Platform>();
    p->clock = std::make_unique<RealClock>();
    p->boxes = std::make_unique<QtMessageBoxes>();
    p->end = std::make_unique<ProgramEnd>(ProgramEnd::Mode::Process);
    p->sound = std::make_unique<QtSoundDevice>();
    p->plugin = std::make_unique<QtPluginHost>();
    p->webViews = makeWebEngineView;
    p->urls = std::make_unique<DesktopUrlOpener>();
    p->appDir = programFolder();
    return p;
}

#include "platform/platform.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QDir>

Q_LOGGING_CATEGORY(lcPlatform, "mj.platform", QtInfoMsg)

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
    p->appDir = programFolder();
    return p;
}

std::unique_ptr<Platform> Platform::forTests(const QString& appDir)
{
    auto p = std::make_unique<Platform>();
    p->clock = std::make_unique<FakeClock>();
    p->boxes = std::make_unique<RecordingMessageBoxes>();
    p->end = std::make_unique<ProgramEnd>(ProgramEnd::Mode::Throw);
    p->sound = std::make_unique<RecordingSoundDevice>();
    p->appDir = appDir;
    return p;
}

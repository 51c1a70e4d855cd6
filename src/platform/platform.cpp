#include "platform/platform.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#ifndef MJ_MODULE_BUILD_DIR
#define MJ_MODULE_BUILD_DIR ""
#endif

QString programFolder()
{
    const QByteArray env = qgetenv("MJ_APP_DIR");
    if (!env.isEmpty())
        return QDir(QString::fromLocal8Bit(env)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

std::unique_ptr<Platform> Platform::real(const QProcessEnvironment& started)
{
    auto p = std::make_unique<Platform>();
    p->clock = std::make_unique<RealClock>();
    p->boxes = std::make_unique<QtMessageBoxes>();
    p->end = std::make_unique<ProgramEnd>(ProgramEnd::Mode::Process);
    p->sound = std::make_unique<ModuleSoundDevice>();
    p->plugin = std::make_unique<QtPluginHost>();
    p->webViews = makeWebEngineView;
    p->urls = std::make_unique<DesktopUrlOpener>(started);
    p->appDir = programFolder();
    return p;
}

QFunctionPointer programModuleSymbol(const QString& module, const char* symbol)
{
    const QStringList folders{QCoreApplication::applicationDirPath(),
                              QString::fromUtf8(MJ_MODULE_BUILD_DIR)};
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        QLibrary library(QDir(folder).filePath(module));
        if (QFunctionPointer f = library.resolve(symbol))
            return f;
        qCDebug(lcPlatform) << "no" << symbol << "in" << folder << library.errorString();
    }
    return nullptr;
}

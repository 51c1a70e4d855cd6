#pragma once
// The seams between the program and the machine, bundled: the clock, message boxes, the one way
// to end, the sound device, the props plug-in host, the web views, and the program folder. The
// program builds the real set; the unit tests build one with the fakes of their support library.

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/plugin_host.h"
#include "platform/program_end.h"
#include "platform/sound_device.h"
#include "platform/url_opener.h"
#include "platform/web_panel.h"

#include <QProcessEnvironment>
#include <QString>
#include <memory>

struct Platform {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<MessageBoxes> boxes;
    std::unique_ptr<ProgramEnd> end;
    std::unique_ptr<SoundDevice> sound;
    std::unique_ptr<PluginHost> plugin;
    // Makes the web panels' views, on a panel's first page; null: the panels stay empty.
    WebViewFactory webViews;
    // Opens pages in the default browser.
    std::unique_ptr<UrlOpener> urls;
    // The program folder: MJ_APP_DIR when set, otherwise the executable's folder.
    QString appDir;

    // The product's set. The programs it starts (a browser) get `started`, the environment the
    // program was started with, not its own as changed since.
    static std::unique_ptr<Platform> real(const QProcessEnvironment& started);
};

// The program folder as the environment and the executable give it.
QString programFolder();

// A symbol of one of the program's modules (name without suffix, e.g. "libmjsound"), loaded from
// beside the executable or, for the tests, from where the build put the program; null, logged at
// debug level, when no module has it. The module stays loaded.
QFunctionPointer programModuleSymbol(const QString& module, const char* symbol);

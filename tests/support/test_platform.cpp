#include "support/test_platform.h"

#include "app/client.h"
#include "support/fake_web_view.h"

std::unique_ptr<Platform> testPlatform(const QString& appDir)
{
    auto p = std::make_unique<Platform>();
    p->clock = std::make_unique<FakeClock>();
    p->boxes = std::make_unique<RecordingMessageBoxes>();
    p->end = std::make_unique<ProgramEnd>(ProgramEnd::Mode::Throw);
    p->sound = std::make_unique<RecordingSoundDevice>();
    p->plugin = std::make_unique<ScriptedPluginHost>();
    p->webViews = [] { return std::make_unique<FakeWebView>(); };
    p->urls = std::make_unique<RecordingUrlOpener>();
    p->appDir = appDir;
    return p;
}

FakeClock& fakeClock(Client& client)
{
    return static_cast<FakeClock&>(*client.platform().clock);
}

RecordingMessageBoxes& recordedBoxes(Client& client)
{
    return static_cast<RecordingMessageBoxes&>(*client.platform().boxes);
}

RecordingSoundDevice& recordedSound(Client& client)
{
    return static_cast<RecordingSoundDevice&>(*client.platform().sound);
}

RecordingUrlOpener& recordedUrls(Client& client)
{
    return static_cast<RecordingUrlOpener&>(*client.platform().urls);
}

ScriptedPluginHost& scriptedPlugin(Client& client)
{
    return static_cast<ScriptedPluginHost&>(*client.platform().plugin);
}

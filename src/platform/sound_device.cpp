#include "platform/sound_device.h"

#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/sound_server.h"

#include <unistd.h>

// ---- ModuleSoundDevice

ModuleSoundDevice::ModuleSoundDevice() = default;

ModuleSoundDevice::~ModuleSoundDevice() = default;

bool ModuleSoundDevice::open()
{
    if (device_)
        return true;
    if (tried_)
        return false;
    tried_ = true;
    // Without a sound server the module would find no output: it is not loaded to learn that.
    if (!soundServerMayExist({QProcessEnvironment::systemEnvironment(),
                              {},
                              getuid() == 0,
                              displayNamesSoundServer()})) {
        qCInfo(lcPlatform) << "no sound server: sound stays off";
        return false;
    }
    using Make = SoundDevice* (*)();
    const auto make = reinterpret_cast<Make>(
        programModuleSymbol(QStringLiteral("libmjsound"), "mjMakeSoundDevice"));
    if (!make) {
        qCWarning(lcPlatform) << "no sound module: sound stays off";
        return false;
    }
    std::unique_ptr<SoundDevice> device(make());
    if (!device || !device->open())
        return false;
    device_ = std::move(device);
    return true;
}

bool ModuleSoundDevice::load(SoundBuffer buffer, const QString& wavPath)
{
    return device_ && device_->load(buffer, wavPath);
}

bool ModuleSoundDevice::holds(SoundBuffer buffer) const
{
    return device_ && device_->holds(buffer);
}

bool ModuleSoundDevice::play(SoundBuffer buffer, bool looped)
{
    return device_ && device_->play(buffer, looped);
}

bool ModuleSoundDevice::stop(SoundBuffer buffer)
{
    return !device_ || device_->stop(buffer);
}

void ModuleSoundDevice::release(SoundBuffer buffer)
{
    if (device_)
        device_->release(buffer);
}

bool ModuleSoundDevice::setVolume(SoundBuffer buffer, int hundredthsOfDecibel)
{
    return device_ && device_->setVolume(buffer, hundredthsOfDecibel);
}

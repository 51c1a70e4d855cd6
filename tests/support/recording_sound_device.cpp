#include "support/recording_sound_device.h"

#include <QFileInfo>

namespace {

constexpr std::size_t slot(SoundBuffer buffer)
{
    return static_cast<std::size_t>(buffer);
}

// "main", "channel 0" .. "channel 3", for the log.
QString soundBufferName(SoundBuffer buffer)
{
    if (buffer == SoundBuffer::Main)
        return QStringLiteral("main");
    return QStringLiteral("channel %1").arg(static_cast<int>(buffer) - 1);
}

} // namespace

bool RecordingSoundDevice::open()
{
    opened = opened || hasDevice;
    log << (opened ? QStringLiteral("open") : QStringLiteral("open failed"));
    return opened;
}

bool RecordingSoundDevice::load(SoundBuffer which, const QString& wavPath)
{
    at(which) = Buffer{};
    const bool ok = opened && !wavPath.isEmpty() && QFileInfo(wavPath).isFile();
    log << QStringLiteral("load %1 %2%3")
               .arg(soundBufferName(which), wavPath, ok ? QString() : QStringLiteral(" failed"));
    if (ok)
        at(which).path = wavPath;
    return ok;
}

bool RecordingSoundDevice::holds(SoundBuffer which) const
{
    return !buffer(which).path.isEmpty();
}

bool RecordingSoundDevice::play(SoundBuffer which, bool looped)
{
    if (!holds(which))
        return false;
    Buffer& b = at(which);
    b.playing = true;
    b.looped = looped;
    ++b.plays;
    log << QStringLiteral("play %1 %2")
               .arg(soundBufferName(which),
                    looped ? QStringLiteral("looped") : QStringLiteral("once"));
    return true;
}

bool RecordingSoundDevice::stop(SoundBuffer which)
{
    if (failStop) {
        log << QStringLiteral("stop %1 failed").arg(soundBufferName(which));
        return false;
    }
    at(which).playing = false;
    log << QStringLiteral("stop %1").arg(soundBufferName(which));
    return true;
}

void RecordingSoundDevice::release(SoundBuffer which)
{
    at(which) = Buffer{};
    log << QStringLiteral("release %1").arg(soundBufferName(which));
}

bool RecordingSoundDevice::setVolume(SoundBuffer which, int hundredthsOfDecibel)
{
    if (!holds(which) || hundredthsOfDecibel < kSilent || hundredthsOfDecibel > kFull)
        return false;
    at(which).volume = hundredthsOfDecibel;
    log << QStringLiteral("volume %1 %2").arg(soundBufferName(which)).arg(hundredthsOfDecibel);
    return true;
}

const RecordingSoundDevice::Buffer& RecordingSoundDevice::buffer(SoundBuffer which) const
{
    return buffers_.at(slot(which));
}

RecordingSoundDevice::Buffer& RecordingSoundDevice::at(SoundBuffer which)
{
    return buffers_.at(slot(which));
}

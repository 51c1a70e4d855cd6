#pragma once
// The sound device of the unit tests.

#include "platform/sound_device.h"

#include <QString>
#include <QStringList>
#include <array>

// For tests: a device that plays nothing but keeps the state of each buffer and logs each call
// ("open", "load main /x/dapai.wav", "load main /x/gone.wav failed", "play main looped",
// "play channel 2 once", "stop main", "release main", "volume main -3000"). A file loads when it
// exists and the device is open.
class RecordingSoundDevice final : public SoundDevice {
public:
    struct Buffer {
        QString path; // empty while the buffer holds nothing
        bool playing = false;
        bool looped = false;
        int volume = kFull;
        int plays = 0; // how often it was started since it was filled
    };

    bool open() override;
    bool load(SoundBuffer buffer, const QString& wavPath) override;
    bool holds(SoundBuffer buffer) const override;
    bool play(SoundBuffer buffer, bool looped) override;
    bool stop(SoundBuffer buffer) override;
    void release(SoundBuffer buffer) override;
    bool setVolume(SoundBuffer buffer, int hundredthsOfDecibel) override;

    const Buffer& buffer(SoundBuffer which) const;

    // What a test can change: whether the machine has an output device, whether stopping fails
    // (as on a lost device).
    bool hasDevice = true;
    bool failStop = false;

    bool opened = false;
    QStringList log;

private:
    Buffer& at(SoundBuffer which);
    std::array<Buffer, kSoundBuffers> buffers_{};
};

#pragma once
// The sound device over Qt Multimedia's QSoundEffect on the default audio output, built into the
// module libmjsound.so (and linked directly by its tests). Each buffer keeps the effects of the
// files it has played: a file played again is neither read nor decoded again, and keeps its audio
// output, so that it starts at once.

#include "platform/sound_device.h"

#include <array>
#include <map>
#include <memory>

class QSoundEffect;

class QtSoundDevice final : public SoundDevice {
public:
    QtSoundDevice();
    ~QtSoundDevice() override;

    bool open() override;
    bool load(SoundBuffer buffer, const QString& wavPath) override;
    bool holds(SoundBuffer buffer) const override;
    bool play(SoundBuffer buffer, bool looped) override;
    bool stop(SoundBuffer buffer) override;
    void release(SoundBuffer buffer) override;
    bool setVolume(SoundBuffer buffer, int hundredthsOfDecibel) override;

    // How many files the buffer has loaded so far, each once.
    std::size_t filesLoaded(SoundBuffer buffer) const;

private:
    struct Output;
    struct Buffer {
        QSoundEffect* current = nullptr; // what the buffer holds now; null when empty
        std::map<QString, std::unique_ptr<QSoundEffect>> byFile; // by absolute path
    };
    QSoundEffect* current(SoundBuffer buffer) const;

    std::unique_ptr<Output> output_;
    std::array<Buffer, kSoundBuffers> buffers_;
};

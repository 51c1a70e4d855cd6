#pragma once
// The sound device: five buffers, each filled from a WAV file and played once or looped, stopped
// (which rewinds it) and turned down in hundredths of a decibel (0 full volume, -10000 silence).
// The main buffer plays the effects, voices and music, one at a time; the four channel buffers
// play the chat phrases of the four seats. All five sound at the same time.
//
// The program plays through ModuleSoundDevice; the unit tests have a recording device of their own.

#include <QString>
#include <QStringList>
#include <cmath>
#include <memory>

enum class SoundBuffer : int { Main = 0, Channel0, Channel1, Channel2, Channel3 };
inline constexpr int kSoundBuffers = 5;
inline constexpr int kSoundChannels = 4;
// The buffer of seat channel 0..3.
constexpr SoundBuffer channelBuffer(int channel)
{
    return static_cast<SoundBuffer>(1 + channel);
}

class SoundDevice {
public:
    static constexpr int kSilent = -10000;
    static constexpr int kFull = 0;

    virtual ~SoundDevice() = default;
    // Opens the default output device; false when the machine has none. A device that is not
    // open loads nothing, so nothing plays.
    virtual bool open() = 0;
    // Fills the buffer with the sound of a WAV file, at full volume, replacing (and silencing)
    // what it held. False, leaving the buffer empty, when the file cannot be read or holds no
    // sound the device can play.
    virtual bool load(SoundBuffer buffer, const QString& wavPath) = 0;
    virtual bool holds(SoundBuffer buffer) const = 0;
    // Plays the buffer from its start, once or over and over. False for an empty buffer.
    virtual bool play(SoundBuffer buffer, bool looped) = 0;
    // Stops the buffer and rewinds it; an empty buffer has nothing to stop.
    virtual bool stop(SoundBuffer buffer) = 0;
    // Empties the buffer.
    virtual void release(SoundBuffer buffer) = 0;
    // Volume in hundredths of a decibel, kSilent..kFull; false outside that range or for an empty
    // buffer.
    virtual bool setVolume(SoundBuffer buffer, int hundredthsOfDecibel) = 0;
};

// The linear amplitude factor of a volume in hundredths of a decibel: 0 gives 1, -2000 gives 0.1,
// -3000 about 0.0316; -10000 and below give 0 (silence), above 0 gives 1.
inline double linearGain(int hundredthsOfDecibel)
{
    if (hundredthsOfDecibel <= SoundDevice::kSilent)
        return 0.0;
    if (hundredthsOfDecibel >= SoundDevice::kFull)
        return 1.0;
    return std::pow(10.0, hundredthsOfDecibel / 2000.0);
}

// The program's device. The sound device proper (Qt Multimedia on the default audio output) lives
// in the module libmjsound.so beside the program and is loaded by the first open(), so that the
// audio libraries cost nothing before the window shows. Until it is open, and when the module or
// an audio output is missing, it loads and plays nothing.
class ModuleSoundDevice final : public SoundDevice {
public:
    ModuleSoundDevice();
    ~ModuleSoundDevice() override;

    bool open() override;
    bool load(SoundBuffer buffer, const QString& wavPath) override;
    bool holds(SoundBuffer buffer) const override;
    bool play(SoundBuffer buffer, bool looped) override;
    bool stop(SoundBuffer buffer) override;
    void release(SoundBuffer buffer) override;
    bool setVolume(SoundBuffer buffer, int hundredthsOfDecibel) override;

private:
    std::unique_ptr<SoundDevice> device_; // open once set
    bool tried_ = false;
};

#pragma once
// The sound device: five buffers, each filled from a WAV file and played once or looped, stopped
// (which rewinds it) and turned down in hundredths of a decibel (0 full volume, -10000 silence).
// The main buffer plays the effects, voices and music, one at a time; the four channel buffers
// play the chat phrases of the four seats. All five sound at the same time.
//
// The program plays through Qt Multimedia (QtSoundDevice); the unit tests have a recording device
// of their own.

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <memory>

class QSoundEffect;

enum class SoundBuffer : int { Main = 0, Channel0, Channel1, Channel2, Channel3 };
inline constexpr int kSoundBuffers = 5;
inline constexpr int kSoundChannels = 4;
// The buffer of seat channel 0..3.
constexpr SoundBuffer channelBuffer(int channel)
{
    return static_cast<SoundBuffer>(1 + channel);
}
// "main", "channel 0" .. "channel 3", for logs.
QString soundBufferName(SoundBuffer buffer);

// The linear amplitude factor of a volume in hundredths of a decibel: 0 gives 1, -2000 gives 0.1,
// -3000 about 0.0316; -10000 and below give 0 (silence), above 0 gives 1.
double linearGain(int hundredthsOfDecibel);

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

// The real device, over Qt Multimedia's QSoundEffect on the default audio output. Each buffer
// keeps the effects of the files it has played: a file played again is neither read nor decoded
// again, and keeps its audio output, so that it starts at once.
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

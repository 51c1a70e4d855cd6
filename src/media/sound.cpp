// Sound effects, voices and music: one main buffer that plays one sound at a time (every new
// sound cuts off the one before, the looped music included) and four seat channels for chat
// phrases beside it. Nothing here waits for a sound, and a sound never stops the program: a device
// that fails switches SoundOn off.

#include "app/client.h"
#include "media/media.h"
#include "platform/sound_device.h"

namespace {

// SoundNames(1..6), in the music folder beside the program folder.
constexpr const char* kEffectFiles[] = {"majiang.wav", "dapai.wav", "qupai.wav",
                                        "xipai.wav",   "zhise.wav", "tishi.wav"};

// Chat phrases play 8 dB below the effects.
constexpr int kChannelVolume = -800;

} // namespace

SoundDevice& Media::sound() const
{
    return *c.platform().sound;
}

void Media::InitSoundPaths()
{
    const QString music = c.appDir() + QStringLiteral("/../common/music/");
    for (std::size_t i = 0; i < std::size(kEffectFiles); ++i)
        SoundNames[i + 1] = music + QLatin1String(kEffectFiles[i]);
    SoundPath = c.appDir() + QStringLiteral("/../common/wolan/");
}

void Media::InitDirectSound()
{
    if (!sound().open())
        SoundOn = vb::kFalse;
}

void Media::PlaySoundFile(const QString& path, int loop, int /*seat*/)
{
    SoundDevice& device = sound();
    if (device.holds(SoundBuffer::Main)) {
        if (!device.stop(SoundBuffer::Main)) {
            SoundOn = vb::kFalse;
            return;
        }
        device.release(SoundBuffer::Main);
    }
    // A file that cannot be played is no error: the main buffer stays empty.
    if (!device.load(SoundBuffer::Main, path))
        return;
    device.play(SoundBuffer::Main, loop == vb::kTrue);
}

void Media::StopSound()
{
    SoundDevice& device = sound();
    if (device.holds(SoundBuffer::Main) && !device.stop(SoundBuffer::Main))
        SoundOn = vb::kFalse;
}

void Media::SetSoundVolume(int volume)
{
    SoundDevice& device = sound();
    if (!device.holds(SoundBuffer::Main) || volume < 0 || volume > 3000)
        return;
    if (!device.setVolume(SoundBuffer::Main, volume - 3000))
        SoundOn = vb::kFalse;
}

void Media::PlayAtFullVolume(const QString& path, int seat)
{
    if (SoundOn != vb::kTrue)
        return;
    PlaySoundFile(path, 0, seat);
    SetSoundVolume(kFullVolume);
}

void Media::PlaySoundOnChannel(const QString& path, int channel)
{
    if (channel < 0 || channel >= kSoundChannels)
        return;
    SoundDevice& device = sound();
    const SoundBuffer buffer = channelBuffer(channel);
    // Every failure leaves the channel silent and nothing else.
    if (device.holds(buffer)) {
        device.stop(buffer);
        device.release(buffer);
    }
    if (!device.load(buffer, path))
        return;
    device.play(buffer, false);
    device.setVolume(buffer, kChannelVolume);
}

QString Media::VoiceFile(const media::Voice& voice, const QString& suffix) const
{
    return SoundPath + QLatin1Char('v') + voice.Code + voice.Variant +
           QString::number(voice.Gender) + QString::number(voice.Number) + suffix +
           QStringLiteral(".wav");
}

// ---- The session's start-up ---------------------------------------------------------------------

void Media::SwitchSoundOn()
{
    MusicOn = SystemSoundOn = SoundOn = vb::kTrue;
    InitSoundPaths();
}

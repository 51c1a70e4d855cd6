#include "platform/qt_sound_device.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

// The module has a category of its own, under the platform's name.
Q_LOGGING_CATEGORY(lcSound, "mj.platform", QtInfoMsg)

// The buffer's place in the arrays; at() throws std::out_of_range for a value outside the enum.
constexpr std::size_t slot(SoundBuffer buffer)
{
    return static_cast<std::size_t>(buffer);
}

// Whether the file starts as a RIFF WAVE file. QSoundEffect reads the rest while loading; a file
// that fails there plays nothing.
bool isWaveFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

} // namespace

// ---- QtSoundDevice

struct QtSoundDevice::Output {
    QAudioDevice device;
};

QtSoundDevice::QtSoundDevice() = default;

QtSoundDevice::~QtSoundDevice() = default;

bool QtSoundDevice::open()
{
    if (output_)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        qCInfo(lcSound) << "no audio output device: sound stays off";
        return false;
    }
    output_ = std::make_unique<Output>(Output{device});
    return true;
}

bool QtSoundDevice::load(SoundBuffer buffer, const QString& wavPath)
{
    release(buffer);
    if (!output_ || !isWaveFile(wavPath))
        return false;
    Buffer& b = buffers_.at(slot(buffer));
    const QString file = QFileInfo(wavPath).absoluteFilePath();
    std::unique_ptr<QSoundEffect>& effect = b.byFile[file];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>(output_->device);
        effect->setSource(QUrl::fromLocalFile(file));
    }
    effect->setVolume(1.0f);
    b.current = effect.get();
    return true;
}

QSoundEffect* QtSoundDevice::current(SoundBuffer buffer) const
{
    return buffers_.at(slot(buffer)).current;
}

bool QtSoundDevice::holds(SoundBuffer buffer) const
{
    return current(buffer) != nullptr;
}

bool QtSoundDevice::play(SoundBuffer buffer, bool looped)
{
    QSoundEffect* effect = current(buffer);
    if (!effect)
        return false;
    effect->stop();
    effect->setLoopCount(looped ? QSoundEffect::Infinite : 1);
    // While the file is still being read, the effect starts as soon as it is ready.
    effect->play();
    return true;
}

bool QtSoundDevice::stop(SoundBuffer buffer)
{
    if (QSoundEffect* effect = current(buffer))
        effect->stop();
    return true;
}

void QtSoundDevice::release(SoundBuffer buffer)
{
    // The effect stays with its file for the next time the file is played.
    if (QSoundEffect*& effect = buffers_.at(slot(buffer)).current) {
        effect->stop();
        effect = nullptr;
    }
}

bool QtSoundDevice::setVolume(SoundBuffer buffer, int hundredthsOfDecibel)
{
    QSoundEffect* effect = current(buffer);
    if (!effect || hundredthsOfDecibel < kSilent || hundredthsOfDecibel > kFull)
        return false;
    effect->setVolume(static_cast<float>(linearGain(hundredthsOfDecibel)));
    return true;
}

std::size_t QtSoundDevice::filesLoaded(SoundBuffer buffer) const
{
    return buffers_.at(slot(buffer)).byFile.size();
}

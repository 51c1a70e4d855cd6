#pragma once
// A Client with the test platform (recording sound device) whose program folder lies in a
// temporary tree: <root>/program, with the six effect files in <root>/common/music.

#include "app/client.h"
#include "support/test_platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class MediaTest : public ::testing::Test {
protected:
    static constexpr const char* kEffects[] = {"majiang.wav", "dapai.wav", "qupai.wav",
                                               "xipai.wav",   "zhise.wav", "tishi.wav"};

    MediaTest() : client(testPlatform(makeTree(root))) {}

    static QString makeTree(const QTemporaryDir& root)
    {
        QDir dir(root.path());
        dir.mkpath(QStringLiteral("program"));
        dir.mkpath(QStringLiteral("common/music"));
        dir.mkpath(QStringLiteral("common/wolan"));
        for (const char* name : kEffects)
            writeWave(dir.filePath(QStringLiteral("common/music/") + QLatin1String(name)));
        return dir.filePath(QStringLiteral("program"));
    }

    // A short silent WAV file.
    static void writeWave(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(QByteArray("RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0"
                              "\x02\0\x10\0data\x04\0\0\0\0\0\0\0",
                              48));
    }

    Media& m() { return client.media; }
    RecordingSoundDevice& device() { return recordedSound(client); }
    const RecordingSoundDevice::Buffer& mainBuffer() { return device().buffer(SoundBuffer::Main); }

    // The start-up's order: switches on, paths, device, then the music looped at full volume.
    void startUp()
    {
        m().MusicOn = m().SystemSoundOn = m().SoundOn = vb::kTrue;
        m().InitSoundPaths();
        if (m().SoundOn == vb::kTrue) {
            m().InitDirectSound();
            m().StopSound();
            m().PlaySoundFile(m().SoundNames[1], vb::kTrue);
            m().SetSoundVolume(3000);
        }
    }

    QTemporaryDir root;
    Client client;
};

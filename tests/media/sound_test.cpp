// Sound: the effect and voice file names, the one main buffer that every sound replaces, the volume
// range, the seat channels, and the devices.

#include "media_fixture.h"

#include "asset_paths.h"
#include "platform/platform.h"
#include "platform/qt_sound_device.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace {

TEST_F(MediaTest, EffectAndVoicePathsLieBesideTheProgramFolder)
{
    m().InitSoundPaths();
    const QString appDir = client.appDir();
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(m().SoundNames[i],
                  appDir + QStringLiteral("/../common/music/") + QLatin1String(kEffects[i - 1]));
    EXPECT_TRUE(m().SoundNames[0].isEmpty());
    EXPECT_TRUE(m().SoundNames[7].isEmpty());
    EXPECT_TRUE(m().SoundNames[100].isEmpty());
    EXPECT_EQ(m().SoundPath, appDir + QStringLiteral("/../common/wolan/"));
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(QFileInfo::exists(m().SoundNames[i])) << i;
}

struct VoiceCase {
    const char* code;
    const char* variant;
    int gender;
    int number;
    const char* suffix;
    const char* file;
};

TEST_F(MediaTest, VoiceFileNames)
{
    const VoiceCase cases[] = {
        {"27", "10", 1, 3, "01", "v27101301.wav"},     // chi
        {"27", "20", 0, 2, "02", "v27200202.wav"},     // peng
        {"27", "30", 1, 3, "03", "v27301303.wav"},     // kong
        {"27", "10", 0, 2, "04", "v27100204.wav"},     // hu
        {"27", "10", 1, 3, "38", "v27101338.wav"},     // the kong offer
        {"27", "20", 0, 2, "43", "v27200243.wav"},     // 3 of characters
        {"27", "30", 1, 3, "17", "v27301317.wav"},     // White
        {"27", "10", 0, 2, "0207", "v2710020207.wav"}, // first phrase list, phrase 7
        {"27", "20", 1, 3, "0112", "v2720130112.wav"}, // second list, phrase 12
        {"27", "10", 2, 12, "01", "v271021201.wav"},   // a voice number above 9 in full
    };
    m().InitSoundPaths();
    for (const VoiceCase& row : cases) {
        const media::Voice voice{QLatin1String(row.code), QLatin1String(row.variant), row.gender,
                                 row.number};
        EXPECT_EQ(m().VoiceFile(voice, QLatin1String(row.suffix)),
                  m().SoundPath + QLatin1String(row.file))
            << row.file;
    }
}

TEST_F(MediaTest, StartUpLoopsTheMusicAtFullVolumeUntilTheFirstEffect)
{
    startUp();
    EXPECT_EQ(mainBuffer().path, m().SoundNames[1]);
    EXPECT_TRUE(mainBuffer().playing);
    EXPECT_TRUE(mainBuffer().looped);
    EXPECT_EQ(mainBuffer().volume, 0);

    m().PlaySoundFile(m().SoundNames[2]);
    EXPECT_EQ(mainBuffer().path, m().SoundNames[2]) << "the effect replaces the music";
    EXPECT_TRUE(mainBuffer().playing);
    EXPECT_FALSE(mainBuffer().looped);
    EXPECT_EQ(device().log.mid(device().log.indexOf("play main looped") + 1),
              (QStringList{"volume main 0", "stop main", "release main",
                           "load main " + m().SoundNames[2], "play main once"}));
    EXPECT_EQ(m().SoundOn, vb::kTrue);
}

TEST_F(MediaTest, OnlyMinusOneLoops)
{
    startUp();
    for (int loop : {0, 1, -2}) {
        m().PlaySoundFile(m().SoundNames[1], loop);
        EXPECT_FALSE(mainBuffer().looped) << loop;
    }
    m().PlaySoundFile(m().SoundNames[1], -1, 3);
    EXPECT_TRUE(mainBuffer().looped);
}

TEST_F(MediaTest, AnEmptyPathOrAMissingFileStopsTheMainBufferAndPlaysNothing)
{
    for (const QString& path : {QString(), QStringLiteral("/nowhere/gone.wav")}) {
        startUp();
        m().PlaySoundFile(path);
        EXPECT_FALSE(device().holds(SoundBuffer::Main)) << path.toStdString();
        EXPECT_TRUE(device().log.contains(QStringLiteral("stop main")));
        EXPECT_EQ(m().SoundOn, vb::kTrue);
        // The volume that callers set next has no buffer to act on.
        device().log.clear();
        m().SetSoundVolume(3000);
        EXPECT_TRUE(device().log.isEmpty());
    }
    // Index 7 is never set: the bao tile's sound is such an empty path.
    startUp();
    m().PlaySoundFile(m().SoundNames[7]);
    EXPECT_FALSE(device().holds(SoundBuffer::Main));
}

TEST_F(MediaTest, VolumeRange)
{
    struct Case {
        int volume;
        int hundredthsOfDecibel;
    };
    const Case cases[] = {{3000, 0},     {0, -3000},  {1500, -1500},
                          {3001, -1234}, {-1, -1234}, {100000, -1234}};
    startUp();
    for (const Case& row : cases) {
        device().setVolume(SoundBuffer::Main, -1234);
        m().SetSoundVolume(row.volume);
        EXPECT_EQ(mainBuffer().volume, row.hundredthsOfDecibel) << row.volume;
    }
    EXPECT_EQ(m().SoundOn, vb::kTrue);
}

TEST_F(MediaTest, StopSoundStopsAndKeepsTheBuffer)
{
    startUp();
    m().StopSound();
    EXPECT_TRUE(device().holds(SoundBuffer::Main));
    EXPECT_FALSE(mainBuffer().playing);
    m().SetSoundVolume(0);
    EXPECT_EQ(mainBuffer().volume, -3000);
}

TEST_F(MediaTest, AFailingStopSwitchesSoundOff)
{
    startUp();
    device().failStop = true;
    m().PlaySoundFile(m().SoundNames[2]);
    EXPECT_EQ(m().SoundOn, vb::kFalse);
    EXPECT_EQ(mainBuffer().path, m().SoundNames[1]) << "nothing new was loaded";

    m().SoundOn = vb::kTrue;
    m().StopSound();
    EXPECT_EQ(m().SoundOn, vb::kFalse);
}

TEST_F(MediaTest, WithoutADeviceSoundGoesOffAndNothingPlays)
{
    device().hasDevice = false;
    startUp();
    EXPECT_EQ(m().SoundOn, vb::kFalse);
    EXPECT_FALSE(device().holds(SoundBuffer::Main));
    m().PlaySoundFile(m().SoundNames[2]);
    m().SetSoundVolume(3000);
    m().StopSound();
    m().PlaySoundOnChannel(m().SoundNames[2], 1);
    for (int b = 0; b < kSoundBuffers; ++b)
        EXPECT_FALSE(device().holds(static_cast<SoundBuffer>(b))) << b;
}

TEST_F(MediaTest, SeatChannelsSoundBesideTheMainBuffer)
{
    startUp();
    m().PlaySoundOnChannel(m().SoundNames[2], 1);
    m().PlaySoundOnChannel(m().SoundNames[3], 3);
    EXPECT_EQ(mainBuffer().path, m().SoundNames[1]) << "the music goes on";
    EXPECT_TRUE(mainBuffer().playing);
    const auto& one = device().buffer(channelBuffer(1));
    EXPECT_EQ(one.path, m().SoundNames[2]);
    EXPECT_TRUE(one.playing);
    EXPECT_FALSE(one.looped);
    EXPECT_EQ(one.volume, -800);
    EXPECT_EQ(device().buffer(channelBuffer(3)).path, m().SoundNames[3]);

    // A seat's new phrase cuts its previous one; a missing file leaves the channel silent.
    m().PlaySoundOnChannel(m().SoundNames[4], 1);
    EXPECT_EQ(one.path, m().SoundNames[4]);
    EXPECT_EQ(one.plays, 1);
    m().PlaySoundOnChannel(QStringLiteral("/nowhere/gone.wav"), 1);
    EXPECT_FALSE(device().holds(channelBuffer(1)));
    EXPECT_EQ(device().buffer(channelBuffer(3)).path, m().SoundNames[3]);
}

TEST_F(MediaTest, ChannelsOutsideZeroToThreeDoNothing)
{
    startUp();
    device().log.clear();
    for (int channel : {4, -1, 100})
        m().PlaySoundOnChannel(m().SoundNames[2], channel);
    EXPECT_TRUE(device().log.isEmpty());
    EXPECT_EQ(mainBuffer().path, m().SoundNames[1]);
}

TEST_F(MediaTest, ChannelsIgnoreAFailingStop)
{
    startUp();
    m().PlaySoundOnChannel(m().SoundNames[2], 0);
    device().failStop = true;
    m().PlaySoundOnChannel(m().SoundNames[3], 0);
    EXPECT_EQ(m().SoundOn, vb::kTrue);
    EXPECT_EQ(device().buffer(channelBuffer(0)).path, m().SoundNames[3]);
}

TEST(SoundVolume, HundredthsOfADecibelToLinearGain)
{
    const std::pair<int, double> cases[] = {{0, 1.0},         {-2000, 0.1},   {-3000, 0.0316228},
                                            {-800, 0.398107}, {-6000, 0.001}, {-10000, 0.0},
                                            {-20000, 0.0},    {500, 1.0}};
    for (auto [hundredths, gain] : cases)
        EXPECT_NEAR(linearGain(hundredths), gain, 1e-6) << hundredths;
}

TEST(SoundDevices, TheRealDeviceOpensOnlyWithAnAudioOutput)
{
    QtSoundDevice device;
    const bool hasOutput = !QMediaDevices::audioOutputs().isEmpty();
    EXPECT_EQ(device.open(), hasOutput);
    if (hasOutput)
        GTEST_SKIP() << "this machine has an audio output: nothing is played in tests";
    EXPECT_FALSE(
        device.load(SoundBuffer::Main, QStringLiteral(MJ_BUILD_COMMON_DIR "/music/dapai.wav")));
    EXPECT_FALSE(device.holds(SoundBuffer::Main));
    EXPECT_FALSE(device.play(SoundBuffer::Main, false));
    EXPECT_TRUE(device.stop(SoundBuffer::Main));
    EXPECT_FALSE(device.setVolume(SoundBuffer::Main, 0));
}

// A sound played again must not be read and decoded again: the discard click and the countdown
// tick come many times a hand.
TEST(SoundDevices, TheRealDeviceReadsEachFileOnce)
{
    QtSoundDevice device;
    if (!device.open())
        GTEST_SKIP() << "this machine has no audio output";
    const QString click = QStringLiteral(MJ_BUILD_COMMON_DIR "/music/dapai.wav");
    const QString tick = QStringLiteral(MJ_BUILD_COMMON_DIR "/music/tishi.wav");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(device.load(SoundBuffer::Main, click));
        EXPECT_TRUE(device.play(SoundBuffer::Main, false));
        ASSERT_TRUE(device.load(SoundBuffer::Main, tick));
        EXPECT_TRUE(device.setVolume(SoundBuffer::Main, -3000));
        device.release(SoundBuffer::Main);
        EXPECT_FALSE(device.holds(SoundBuffer::Main));
    }
    EXPECT_EQ(device.filesLoaded(SoundBuffer::Main), 2u);
    EXPECT_FALSE(device.load(SoundBuffer::Main, QStringLiteral("/nowhere/gone.wav")));
    EXPECT_FALSE(device.holds(SoundBuffer::Main));
    EXPECT_EQ(device.filesLoaded(SoundBuffer::Main), 2u);

    // Each buffer keeps its own: a seat's phrase never takes over the main buffer's sound.
    ASSERT_TRUE(device.load(channelBuffer(2), click));
    EXPECT_EQ(device.filesLoaded(channelBuffer(2)), 1u);
    EXPECT_FALSE(device.holds(SoundBuffer::Main));
}

TEST(SoundDevices, AClientOnAMachineWithoutAudioRunsSilently)
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output";
    QTemporaryDir dir;
    // The program's own device, with its module.
    ASSERT_NE(programModuleSymbol(QStringLiteral("libmjsound"), "mjMakeSoundDevice"), nullptr);
    auto platform = testPlatform(dir.path());
    platform->sound = std::make_unique<ModuleSoundDevice>();
    Client client(std::move(platform));
    Media& m = client.media;
    m.SoundOn = vb::kTrue;
    m.InitSoundPaths();
    m.InitDirectSound();
    EXPECT_EQ(m.SoundOn, vb::kFalse);
    m.StopSound();
    m.PlaySoundFile(QStringLiteral(MJ_BUILD_COMMON_DIR "/music/majiang.wav"), vb::kTrue);
    m.SetSoundVolume(3000);
    m.PlaySoundOnChannel(QStringLiteral(MJ_BUILD_COMMON_DIR "/music/dapai.wav"), 2);
    m.StopMusic();
    EXPECT_FALSE(client.platform().sound->holds(SoundBuffer::Main));
}

} // namespace

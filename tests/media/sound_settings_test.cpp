// The sound settings window: its layout, the toggles that act at once, OK and Cancel.

#include "media_fixture.h"
#include "session/session.h"

#include "media/sound_settings.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

class SoundSettingsTest : public MediaTest {
protected:
    SoundSettingsTest()
    {
        client.scale.ScaleX = 1.0;
        m().InitImageIdTables(client.scale);
        startUp();
    }

    VosSet& w() { return client.vosSet(); }
    int toggle(int row) { return w().Command2[row].PictureId(); }

    static constexpr int kTurnOff = 134; // 关闭: the switch is on
    static constexpr int kTurnOn = 135;  // 开启: the switch is off
};

TEST_F(SoundSettingsTest, Layout)
{
    VosSet& win = w();
    EXPECT_EQ(win.Caption(), QStringLiteral("音效设置"));
    EXPECT_EQ(win.size(), QSize(221, 331));
    EXPECT_EQ(win.Surface.picture().pixmap.size(), win.size()) << "the picture covers the window";
    EXPECT_FALSE(win.isVisible()) << "created hidden";

    const double tops[] = {40, 96, 152, 208};
    for (int i = 0; i < 4; ++i) {
        const ui::Image& label = win.Image1[i];
        EXPECT_TRUE(label.Visible()) << i;
        EXPECT_EQ(label.picture().pixmap.size(), QSize(91, 35)) << i;
        EXPECT_EQ(QRectF(label.Left(), label.Top(), label.Width(), label.Height()),
                  QRectF(16, tops[i], 91, 35));
        const ui::Image& toggle = win.Command2[i];
        EXPECT_TRUE(toggle.Visible()) << i;
        EXPECT_EQ(toggle.Left(), 127) << i;
        EXPECT_EQ(toggle.Top(), tops[i] + 3) << i;
        EXPECT_EQ(toggle.PictureId(), i < 3 ? kTurnOff : 137) << i;
        EXPECT_EQ(toggle.Width(), 64);
        EXPECT_EQ(win.OptionChanged[i], 0);
    }
    EXPECT_EQ(win.Command1[0].PictureId(), 130);
    EXPECT_EQ(win.Command1[1].PictureId(), 132);
    EXPECT_EQ(QRectF(win.Command1[0].Left(), win.Command1[0].Top(), win.Command1[0].Width(),
                     win.Command1[0].Height()),
              QRectF(28, 264, 70, 29));
    EXPECT_EQ(win.Command1[1].Left(), 126);
    EXPECT_EQ(win.Command1[1].Top(), 264);
    EXPECT_TRUE(win.Command1[1].Visible());
}

TEST_F(SoundSettingsTest, MusicOffStopsTheMainBufferAndOnRestartsItFromTheBeginning)
{
    w().Command2_Click(0);
    EXPECT_EQ(m().MusicOn, vb::kFalse);
    EXPECT_FALSE(mainBuffer().playing);
    EXPECT_EQ(toggle(0), kTurnOn);
    EXPECT_EQ(w().OptionChanged[0], vb::kTrue);

    device().log.clear();
    w().Command2_Click(0);
    EXPECT_EQ(m().MusicOn, vb::kTrue);
    EXPECT_EQ(device().log,
              (QStringList{"stop main", "release main", "load main " + m().SoundNames[1],
                           "play main looped", "volume main 0"}));
    EXPECT_EQ(toggle(0), kTurnOff);
    EXPECT_EQ(w().OptionChanged[0], vb::kFalse);
}

TEST_F(SoundSettingsTest, SwitchingMusicOffStopsWhateverTheMainBufferPlays)
{
    m().PlaySoundFile(m().SoundNames[2]);
    w().Command2_Click(0);
    EXPECT_EQ(mainBuffer().path, m().SoundNames[2]);
    EXPECT_FALSE(mainBuffer().playing);
}

TEST_F(SoundSettingsTest, SystemAndEffectSoundsFlip)
{
    w().Command2_Click(1);
    EXPECT_EQ(m().SystemSoundOn, vb::kFalse);
    EXPECT_EQ(toggle(1), kTurnOn);
    w().Command2_Click(2);
    EXPECT_EQ(m().SoundOn, vb::kFalse);
    EXPECT_EQ(toggle(2), kTurnOn);
    EXPECT_TRUE(mainBuffer().playing) << "switching effects off leaves the music alone";
    w().Command2_Click(2);
    EXPECT_EQ(m().SoundOn, vb::kTrue);
    EXPECT_EQ(toggle(2), kTurnOff);

    w().Command2_Click(3);
    EXPECT_EQ(toggle(3), 137);
    EXPECT_EQ(w().OptionChanged[3], vb::kTrue);
}

TEST_F(SoundSettingsTest, ThePropsPlugInHearsOfTheEffectsSwitchWhileLoaded)
{
    client.rewards.plugin.Prop_GameDllState = 0;
    w().Command2_Click(2);
    EXPECT_TRUE(scriptedPlugin(client).calls.isEmpty());
    client.rewards.plugin.Prop_GameDllState = 2;
    w().Command2_Click(2);
    w().Command2_Click(2);
    const QStringList told = {"rec_state(1,-1)", "rec_state(1,0)"};
    EXPECT_EQ(scriptedPlugin(client).calls, told);
    w().Command1_Click(1);
    EXPECT_EQ(scriptedPlugin(client).calls, told) << "Cancel does not tell it";
    EXPECT_EQ(m().SoundOn, vb::kTrue) << "Cancel flipped the effects back on";
}

TEST_F(SoundSettingsTest, CancelRestoresTheRowsToggledOnceAndKeepsThoseToggledTwice)
{
    w().show();
    w().Command2_Click(0);
    w().Command2_Click(1);
    w().Command2_Click(1);
    w().Command2_Click(2);
    device().log.clear();
    w().Command1_Click(1);

    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(m().MusicOn, vb::kTrue);
    EXPECT_TRUE(mainBuffer().playing);
    EXPECT_TRUE(mainBuffer().looped);
    EXPECT_TRUE(device().log.contains("play main looped"));
    EXPECT_EQ(m().SystemSoundOn, vb::kTrue);
    EXPECT_EQ(m().SoundOn, vb::kTrue);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(toggle(row), kTurnOff) << row;
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(w().OptionChanged[row], 0) << row;
}

TEST_F(SoundSettingsTest, CancelResetsEveryVoiceCode)
{
    for (PlayerInfoRecord& player : client.table.seats.PlayerInfoTable)
        player.VoiceCode = QStringLiteral("31");
    w().Command1_Click(0);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[2].VoiceCode, QStringLiteral("31"))
        << "OK keeps it";
    w().Command1_Click(1);
    for (const PlayerInfoRecord& player : client.table.seats.PlayerInfoTable)
        EXPECT_EQ(player.VoiceCode, QStringLiteral("27"));
}

TEST_F(SoundSettingsTest, OkKeepsTheChangesAndALaterCancelHasNothingToUndo)
{
    w().Command2_Click(0);
    w().Command2_Click(2);
    w().Command1_Click(0);
    EXPECT_EQ(m().MusicOn, vb::kFalse);
    EXPECT_EQ(m().SoundOn, vb::kFalse);
    w().Command1_Click(1);
    EXPECT_EQ(m().MusicOn, vb::kFalse);
    EXPECT_EQ(m().SoundOn, vb::kFalse);
    EXPECT_EQ(toggle(0), kTurnOn);
    EXPECT_EQ(toggle(2), kTurnOn);
}

TEST_F(SoundSettingsTest, ClicksOnTheWindowReachTheToggles)
{
    w().resize(VosSet::kClientWidth, VosSet::kClientHeight);
    ui::Surface& s = w().Surface;
    const QPointF at(130, 99 + 5); // row 1's toggle
    QMouseEvent press(QEvent::MouseButtonPress, at, s.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, s.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&s, &press);
    QCoreApplication::sendEvent(&s, &release);
    EXPECT_EQ(m().SystemSoundOn, vb::kFalse);
}

class SoundSettingsWithoutDevice : public MediaTest {};

TEST_F(SoundSettingsWithoutDevice, RowTwoStillShowsTurnOffAlthoughSoundIsOff)
{
    device().hasDevice = false;
    client.scale.ScaleX = 1.0;
    m().InitImageIdTables(client.scale);
    startUp();
    ASSERT_EQ(m().SoundOn, vb::kFalse);
    EXPECT_EQ(client.vosSet().Command2[2].PictureId(), 134);
    client.vosSet().Command2_Click(2);
    EXPECT_EQ(m().SoundOn, vb::kTrue);
    EXPECT_EQ(client.vosSet().Command2[2].PictureId(), 134);
}

} // namespace

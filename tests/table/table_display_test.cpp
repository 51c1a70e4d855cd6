// The table display's resets on the real controls: the walls parked and stacked, the marks and
// bubbles placed, and the compass.

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "chat/chat_windows.h"
#include "session/session.h"
#include "support/test_platform.h"
#include "ui/surface.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TableDisplay : public ::testing::Test {
protected:
    TableDisplay() : client(testPlatform(dir.path()))
    {
        client.media.InitImageIdTables(client.scale);
        // The windows over the table show while the table's window does.
        client.mainForm().show();
    }
    TableControls& ui() { return client.mainwindow.controls(); }
    // Back-to-front rank of a control on Pic1.
    int rank(const ui::Control& control)
    {
        const auto& list = control.surface()->controls();
        return static_cast<int>(std::find(list.begin(), list.end(), &control) - list.begin());
    }
    void scale(double s) { client.scale.ScaleX = client.scale.ScaleY = s; }
    QTemporaryDir dir;
    Client client;
};

TEST_F(TableDisplay, ClearingParksEveryTileHiddenAtItsWallPlace)
{
    for (int i = 0; i < 136; ++i)
        ui().MJ_Image[i].setVisible(true);
    ui().ZhiNan.setVisible(true);
    ui().imgTing[2].setVisible(true);
    client.table.ClearTableDisplay();
    for (int i = 0; i < 136; ++i)
        ASSERT_FALSE(ui().MJ_Image[i].Visible()) << i;
    const struct {
        int image;
        double left, top, width, height;
    } places[] = {
        {0, 809, 476, 36, 50},   {1, 809, 498, 36, 50},   {32, 233, 476, 36, 50},
        {34, 164, 476, 48, 35},  {66, 228, 236, 48, 35},  {67, 228, 256, 48, 35},
        {68, 236, 192, 30, 36},  {69, 236, 208, 30, 36},  {101, 716, 208, 30, 36},
        {102, 748, 192, 48, 35}, {134, 812, 432, 48, 35}, {135, 812, 452, 48, 35},
    };
    for (const auto& p : places) {
        const ui::Image& tile = ui().MJ_Image[p.image];
        EXPECT_EQ(tile.Left(), p.left) << p.image;
        EXPECT_EQ(tile.Top(), p.top) << p.image;
        EXPECT_EQ(tile.Width(), p.width) << p.image;
        EXPECT_EQ(tile.Height(), p.height) << p.image;
    }
    EXPECT_FALSE(ui().ZhiNan.Visible());
    EXPECT_FALSE(ui().imgTing[2].Visible());
    EXPECT_TRUE(ui().Bank.Visible());
    EXPECT_EQ(ui().lblDifen.Caption(), QStringLiteral("1"));
}

TEST_F(TableDisplay, NearerStacksCoverFartherOnesAndUpperTilesTheirLowerTiles)
{
    client.table.ClearTableDisplay();
    // Bottom wall: each upper tile above its lower tile; right wall runs nearer downwards.
    for (int s = 1; s < 17; ++s) {
        EXPECT_GT(rank(ui().MJ_Image[2 * s]), rank(ui().MJ_Image[2 * s + 1])) << "stack " << s;
        EXPECT_GT(rank(ui().MJ_Image[102 + 2 * s]), rank(ui().MJ_Image[103 + 2 * s]));
        EXPECT_GT(rank(ui().MJ_Image[102 + 2 * s]), rank(ui().MJ_Image[100 + 2 * s]));
    }
    // Left wall stacked from its far end down to its near end.
    for (int s = 0; s < 16; ++s)
        EXPECT_GT(rank(ui().MJ_Image[34 + 2 * s]), rank(ui().MJ_Image[36 + 2 * s])) << s;
    // The lower tiles of the top wall's first two stacks lie behind everything else, 71 last.
    EXPECT_EQ(rank(ui().MJ_Image[71]), 0);
    EXPECT_EQ(rank(ui().MJ_Image[69]), 1);
    EXPECT_GT(rank(ui().Bank), rank(ui().MJ_Image[2])) << "the bag button comes to the front";
}

TEST_F(TableDisplay, TheSmallScreenMovesTheLeftTingMarkAndTheCompass)
{
    scale(0.78125);
    client.table.ResetTableForHand();
    client.table.ClearTableDisplay();
    EXPECT_DOUBLE_EQ(ui().imgTing[1].Left(), 70 * 0.78125);
    EXPECT_DOUBLE_EQ(ui().imgTing[3].Left(), 770 * 0.78125);
    EXPECT_EQ(ui().MJ_Image[0].Width(), 28);
    EXPECT_EQ(ui().MJ_Image[0].Height(), 39);
    EXPECT_DOUBLE_EQ(ui().MJ_Image[0].Left(), 809 * 0.78125);
    EXPECT_DOUBLE_EQ(ui().Speak[0].Top(), 280 * 0.78125);
    client.table.hands.custom[0].seat = 8;
    client.table.seats.ShowCompass();
    EXPECT_TRUE(ui().ZhiNan.Visible());
    EXPECT_EQ(ui().ZhiNan.PictureId(), client.media.GifCompass[3].toInt());
    EXPECT_DOUBLE_EQ(ui().ZhiNan.Left(), 7.8125);
    EXPECT_DOUBLE_EQ(ui().ZhiNan.Top(), 81.25);
    EXPECT_DOUBLE_EQ(ui().ZhiNan.Width(), 60.15625);

    scale(1);
    client.table.ResetTableForHand();
    EXPECT_EQ(ui().imgTing[1].Left(), 95);
    ui().ZhiNan.Move(1, 2, 3, 4);
    client.table.seats.ShowCompass();
    EXPECT_EQ(ui().ZhiNan.Left(), 1) << "at full size the compass keeps its layout place";
}

TEST_F(TableDisplay, ASpectatorsDealerCaptionSurvivesTheHandReset)
{
    ui().Zhuang.setCaption(QStringLiteral("东"));
    client.session.IsSpectator = true;
    client.table.ResetTableForHand();
    EXPECT_EQ(ui().Zhuang.Caption(), QStringLiteral("东"));
    client.session.IsSpectator = false;
    client.table.ResetTableForHand();
    EXPECT_TRUE(ui().Zhuang.Caption().isEmpty());
}

TEST_F(TableDisplay, TheWealthLabelKeepsItsCaptionWhileAWealthMultipleIsSet)
{
    ui().lbwealth.setCaption(QStringLiteral("88"));
    ui().lbwealth.setVisible(true);
    client.table.wealth.WealthMultiple = 2;
    client.table.ClearTableDisplay();
    EXPECT_EQ(ui().lbwealth.Caption(), QStringLiteral("88"));
    EXPECT_TRUE(ui().lbwealth.Visible());
    client.table.wealth.WealthMultiple = 0;
    client.table.ClearTableDisplay();
    EXPECT_EQ(ui().lbwealth.Caption(), QStringLiteral("1"));
    EXPECT_FALSE(ui().lbwealth.Visible());
}

TEST_F(TableDisplay, ClearingHidesTheChatHistoryAndTheQuickPhrases)
{
    // Windows that do not exist yet are not made only to be hidden.
    client.table.ClearTableDisplay();
    EXPECT_FALSE(client.chat.talkLoaded());
    EXPECT_FALSE(client.chat.phrasesLoaded());
    client.chat.talk().show();
    client.chat.phrases().show();
    client.chat.emoticons().show();
    client.table.ClearTableDisplay();
    EXPECT_FALSE(client.chat.talk().isVisible());
    EXPECT_FALSE(client.chat.phrases().isVisible());
    EXPECT_TRUE(client.chat.emoticons().isVisible()) << "the emoticons are not the reset's";
}

} // namespace

// Clicks on the table: a tile or the bare table closes the pop-ups that lie over it.
#include "main_window_fixture.h"
#include "session/other_exit.h"
#include "support/connection_probe.h"
#include "support/own_play_probe.h"

namespace {

class TableClicks : public MainWindowTest {
protected:
    // A point of the table surface with no control on it.
    QPoint bareTable()
    {
        const ui::Surface& pic1 = client.mainForm().Pic1;
        for (int y = 5; y < pic1.height(); y += 10)
            for (int x = 5; x < pic1.width(); x += 10)
                if (!pic1.controlAt(QPointF(x, y)) && !pic1.childAt(x, y))
                    return {x, y};
        ADD_FAILURE() << "no bare spot on the table";
        return {};
    }
    // Every pop-up that a click on the bare table may close, shown.
    void showEverything()
    {
        showPopUps();
        client.otherExit().show();
        client.settlement.Information().show();
        ui().Pic_prizesort->show();
        ui().Pic_chipinfo->show();
        ui().img_vipshow.setVisible(true);
        ui().img_buyvip.setVisible(true);
        ui().img_vipclose.setVisible(true);
    }
    // Clicks the bare table on a screen of that size; frmOtherExit and the player card close only
    // on the full-size table.
    void clickTheBareTable(QSize screen, bool dialogsClose)
    {
        startOn(screen);
        client.mainForm().show();
        showEverything();
        QTest::mouseClick(&client.mainForm().Pic1, Qt::LeftButton, {}, bareTable());
        for (QWidget* w : popUps())
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        const QWidget* pic1 = &client.mainForm().Pic1;
        EXPECT_FALSE(ui().Pic_prizesort->isVisibleTo(pic1));
        EXPECT_FALSE(ui().Pic_chipinfo->isVisibleTo(pic1));
        EXPECT_FALSE(ui().img_vipshow.Visible());
        EXPECT_FALSE(ui().img_buyvip.Visible());
        EXPECT_FALSE(ui().img_vipclose.Visible());
        EXPECT_EQ(client.otherExit().isVisible(), !dialogsClose);
        EXPECT_EQ(client.settlement.Information().isVisible(), !dialogsClose);
    }
};

TEST_F(TableClicks, AClickOnTheBareTableClosesWhatLiesOverIt)
{
    clickTheBareTable({1280, 1024}, true);
}

TEST_F(TableClicks, AClickOnTheBareSmallTableClosesWhatLiesOverIt)
{
    clickTheBareTable({800, 600}, false);
}

TEST_F(TableClicks, ATileClickClosesTheChatPopUpsWhateverElseItDoes)
{
    startOn();
    struct Case {
        const char* what;
        bool inGame;
        OwnPlay::Input inputState;
    };
    for (const Case& k : {Case{"outside a game", false, OwnPlay::Input::OfferOpen},
                          Case{"input locked", true, OwnPlay::Input::Locked},
                          Case{"a wall tile in a game", true, OwnPlay::Input::OfferOpen}}) {
        SCOPED_TRACE(k.what);
        client.chat.talk().show();
        client.chat.phrases().show();
        p.InGame = k.inGame;
        OwnPlayProbe::inputState(client.ownPlay) = k.inputState;
        const auto queuedTo = ConnectionProbe::rings(p.connection).SendWritePos;
        client.ownPlay.MJ_Image_MouseDown(70, 1, 0, 0, 0);
        EXPECT_FALSE(client.chat.talk().isVisible());
        EXPECT_FALSE(client.chat.phrases().isVisible());
        EXPECT_EQ(ConnectionProbe::rings(p.connection).SendWritePos, queuedTo)
            << "nothing answered";
    }
}

} // namespace

// Clicks on the table: a tile or the bare table closes the pop-ups that lie over it.
#include "main_window_fixture.h"

namespace {

using TableClicks = MainWindowTest;

TEST_F(TableClicks, ATileClickClosesTheChatPopUpsWhateverElseItDoes)
{
    startOn();
    struct Case {
        const char* what;
        bool inGame;
        int inputState;
    };
    for (const Case& k : {Case{"outside a game", false, 0}, Case{"input locked", true, 3},
                          Case{"a wall tile in a game", true, 0}}) {
        SCOPED_TRACE(k.what);
        client.chat.talk().show();
        client.chat.phrases().show();
        p.InGame = k.inGame;
        mw.InputState = k.inputState;
        const auto queuedTo = p.rings.SendWritePos;
        mw.MJ_Image_MouseDown(70, 1, 0, 0, 0);
        EXPECT_FALSE(client.chat.talk().isVisible());
        EXPECT_FALSE(client.chat.phrases().isVisible());
        EXPECT_EQ(p.rings.SendWritePos, queuedTo) << "nothing answered";
    }
}

} // namespace

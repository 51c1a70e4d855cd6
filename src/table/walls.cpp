// The walls: the positions of the next draw and the next replacement, the hand start that breaks
// the wall where the dice say, and the walls rising stack by stack.

#include "table/walls.h"

#include "app/client.h"
#include "app/table_controls.h"
#include "core/vb.h"
#include "session/session.h"
#include "table/table.h"

namespace {

constexpr int kShuffleSound = 4;    // SoundNames: "xipai.wav"
constexpr double kStackStep = 0.01; // seconds between the walls' stacks

// The wall's first stack, in the order it is shown: image and the lying back of its wall.
constexpr std::array<std::array<int, 2>, 8> kFirstStacks{{
    {1, 8},
    {0, 8},
    {35, 44},
    {34, 44},
    {69, 80},
    {68, 80},
    {102, 116},
    {103, 116},
}};

} // namespace

int WallsModel::TakeFromFront()
{
    const int image = WallFront;
    WallFront = wall::NextFront(WallFront);
    return image;
}

int WallsModel::TakeFromBack()
{
    const int image = WallBack;
    WallBack = wall::NextBack(WallBack);
    return image;
}

void WallsModel::SkipTakenOut()
{
    wall::Positions positions{WallFront, WallBack};
    wall::SkipTakenOut(positions, WallTiles);
    WallFront = positions.front;
    WallBack = positions.back;
}

void WallsModel::EndDraw(int count)
{
    // The deal comes in groups of four; the thirteenth tile of every seat and the dealer's
    // fourteenth come singly, so the fifth single draw completes it.
    constexpr int kSingleDrawsOfTheDeal = 5;
    if (count == 1 && ++SingleDrawCount == kSingleDrawsOfTheDeal)
        MarkedTile = 1;
    NextDrawFromFront = vb::kTrue;
}

void WallsModel::PlaceWallEnds(int front)
{
    WallFront = front;
    WallBack = (front + 134) % 136;
}

void WallsModel::BeginDeal()
{
    HandLocked = 0;
}

void WallsModel::DrawNextFromFront()
{
    NextDrawFromFront = vb::kTrue;
}

void WallsModel::DrawNextFromBack()
{
    NextDrawFromFront = 0;
}

void WallsModel::AwaitKongReplacement()
{
    NextDrawFromFront = 0;
    HandLocked = vb::kTrue;
}

void Walls::StartWall(int dealer, const std::array<int, 4>& dice)
{
    vb::At(c.table.hands.custom, dealer).IsDealer = vb::kTrue;
    const wall::Positions positions = wall::AtHandStart(dealer, dice);
    WallFront = positions.front;
    WallBack = positions.back;
}

void Walls::EndSnapshot(int wallTaken)
{
    // Every discard of the snapshot lies in its row: none waits in the centre for the next draw
    // to put it away.
    c.table.hands.LastTileImage = -1;
    WallFront = (wallTaken + WallFront) % tiles::kTileCount;
}

void Walls::StartHandWalls()
{
    Session& p = c.session;
    TableDisplayControls& ui = c.table.controls();
    Hands& hands = c.table.hands;
    if (c.media.SoundOn == vb::kTrue)
        c.media.PlaySoundFile(c.media.SoundNames[kShuffleSound]);
    // The last hand's treasure chests go.
    c.rewards.chests.HideChests();
    for (const auto& [image, picture] : kFirstStacks) {
        hands.ShowWallTile(image, picture);
        ui.MJ_Image[image].setVisible(true);
    }
    // Each further stack copies the pictures of its wall's first stack, one step on all four
    // walls at once.
    for (int i = 1; i < wall::kStacksPerWall; ++i) {
        for (const auto& [first, picture] : kFirstStacks) {
            const int image = first + 2 * i;
            ui.MJ_Image[image].setPicture(ui.MJ_Image[first].picture());
            ui.MJ_Image[image].setVisible(true);
        }
        c.clock().waitSeconds(kStackStep);
    }
    // The new hand's end-of-hand frames count from the start.
    p.CountEndFramesAfresh();
    c.settlement.ClearResult();
    WallTiles.fill(0);
    c.table.bao.Clear();
    c.claims.ForgetOwnTing();
    hands.FirstTingSeat = -1;
    hands.LastTileCode = 0;
    p.PostToLobby(LobbyMsgHandStarted);
    hands.ChiTileCodes.clear();
    hands.ChiTileImages.clear();
    hands.ChiTileCount = 0;
    SingleDrawCount = 0;
    c.rewards.exchange.BringButtonToFront();
}

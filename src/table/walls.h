#pragma once
// The walls of the hand: where the next draw and the next replacement are taken, the images taken
// out of the wall and the marked tile (WallsModel, plain data with its rules), and the walls'
// displays: the walls rising at hand start and the wall a snapshot leaves (Walls). The positions'
// arithmetic is namespace wall's (wall.h).

#include "table/tiles.h"
#include "table/wall.h"

#include <array>

class Client;

class WallsModel {
public:
    int WallFront = 0;          // image of the next normal draw
    int WallBack = 0;           // image of the next replacement after a kong
    int NextDrawFromFront = -1; // -1: the next single draw is at WallFront, 0: at WallBack
    int HandLocked = 0;         // -1 from a kong display to the next draw display
    std::array<int, tiles::kTileCount> WallTiles{}; // 1, 2: taken out of the wall; 3: marked
    int SingleDrawCount = 0;
    int MarkedTile = -1; // -1 while dealing, 1 once dealt, or a tile code from a snapshot

    // Takes the image at WallFront (or WallBack) and moves that position on.
    int TakeFromFront();
    int TakeFromBack();
    // Before a draw display: steps both positions past the images that left the wall.
    void SkipTakenOut();
    // After a draw display of `count` tiles: a single draw counts towards the end of the deal,
    // whose fifth sets MarkedTile to 1; the next draw is from the front again.
    void EndDraw(int count);
    // A snapshot's wall: the next draw at `front`, the next replacement two images before it.
    void PlaceWallEnds(int front);
    // The deal begins: no kong display holds the hand.
    void BeginDeal();
    // The next single draw is from the wall's front, or from its back (a kong's or a set-apart
    // tile's replacement).
    void DrawNextFromFront();
    void DrawNextFromBack();
    // A kong was laid: the next draw is its replacement from the wall's back, and the hand stays
    // locked until that draw is shown.
    void AwaitKongReplacement();
};

class Walls : public WallsModel {
public:
    explicit Walls(Client& c) : c(c) {}
    Walls(const Walls&) = delete;
    Walls& operator=(const Walls&) = delete;

    Client& c;

    // Hand start: marks the dealer (a RelSeat) and sets WallFront and WallBack from the dice.
    void StartWall(int dealer, const std::array<int, 4>& dice);
    // The snapshot is complete: no discard waits in the centre, and the wall front is past the
    // tiles taken.
    void EndSnapshot(int wallTaken);

    // The walls rise, stack by stack, and the new hand's tables start empty (walls.cpp).
    void StartHandWalls();
    // The snapshot's last seat is in: the bao panel shows the bao tile known, the wall that is
    // left shows from the tiles taken at the front to those counted at the back
    // (snapshot_display.cpp).
    void ShowSnapshotWall(int wallTaken, int backTaken);
};

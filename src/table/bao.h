#pragma once
// The bao tile of the hand, as shown to this player: its face, its place in the wall, the tiles
// the hand has set, and its displays in the bao panel (bao.cpp).

#include <array>

class Client;

class Bao {
public:
    explicit Bao(Client& c) : c(c) {}
    Bao(const Bao&) = delete;
    Bao& operator=(const Bao&) = delete;

    Client& c;

    int g_bao = 0;         // its TileCode, 0 none
    int BaoTileImage = -1; // its wall image, -1 none
    int BaoCursor = -1;    // wall position reached by the bao positions taken so far
    int BaoCount = 0;      // bao tiles set in this hand
    int BaoWallPos = -1;
    std::array<int, 4> BaoSeatA{};
    std::array<int, 4> BaoSeatB{};

    // A new hand has no bao tile yet.
    void Clear();

    // The bao position counted back from the wall end WallBack: 10 images back from an even
    // position, 13 from an odd one, wrapping.
    static int BaoPositionFromWallEnd(int wallBack);
    // Marks the bao block at a wall position: 1 the bao tile, 2 and 3 the two images after it.
    void MarkBaoBlock(int position);

    // Shown: the animation plays, the bao position is counted back from the wall end and marked,
    // the bao panel shows the tile's face (a TileCode).
    void ShowBaoTile(int code);
    // Set: the face of the bao tile changes, its place stays.
    void SetBaoFace(int code);
    // Changed: the old bao tile (`retired`, as on the wire) is laid face up as the next discard
    // of the first ting seat, then the next position is taken with the new face and the
    // animation plays. False when the change is refused (the same face, no old tile although a
    // new one, or the hand's bao tiles used up); with no bao position yet only the face is taken.
    bool ChangeBaoTile(int code, int retired);
    // A win names the bao tile (a TileCode, shown large in the bao panel when it is a tile) and
    // the winning tile (as the last tile, on the bao tile's image); 0 names none.
    void ShowWinningBao(int bao, int winningTile);
    // The bao tile's face hidden.
    void HideBaoTile();
    // A rejoined table's bao panel: the face of the hand's bao tile when this client knows it,
    // else nothing.
    void ShowKnownBaoTile();
};

#pragma once
// Spectator side view.
//
// The side view's shared state is here, with its deal, draw and discard (spectator.cpp), the table
// snapshot's discards and the tile sort that the snapshot uses (snapshot_discards.cpp,
// tile_sort.cpp), and the claim display's twin with the watched hand's meld layers
// (side_claims.cpp, side_melds.cpp).

#include "net/game_frame.h"

#include <QPointF>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

class Client;

class Spectator {
public:
    explicit Spectator(Client& c) : c(c) {}
    Spectator(const Spectator&) = delete;
    Spectator& operator=(const Spectator&) = delete;

    Client& c;

    int SnapshotReceived = 0; // truth value: a table snapshot has completed

    // ---- The watched table's seats (watched_seats.cpp) -----------------------------------------
    // The four profiles a spectator collects before the seats are placed; a row is free while its
    // byte 3 is 0.
    static constexpr int kWatchedSeats = 4;
    const std::array<GameFrame, kWatchedSeats>& SpectatorFrames() const { return spectatorFrames_; }
    // Keeps a watched seat's profile frame in the first free row: how many rows are taken now, or
    // 0 when all four were taken already (the frame is not kept).
    int KeepWatchedProfile(const GameFrame& profile);
    // The dealer of a watched table (seat mask) and its two dice, from the snapshot's start.
    std::uint8_t SnapshotDealer() const { return snapshotDealer_; }
    const std::array<int, 2>& SnapshotDice() const { return snapshotDice_; }
    void TakeSnapshotDealer(std::uint8_t dealer, const std::array<int, 2>& dice);
    // A spectator's table from the four buffered profiles.
    void SetupSpectatorSeats();
    // WallFront and WallBack where the snapshot's dealer and dice break the wall (nothing when no
    // seat record holds the dealer).
    void PlaceSnapshotWall();

    // The spectator twins of the table display's deal, discard and claim procedures. A deal or
    // draw lays standing backs into the seat's hand row from the wall; a discard turns the seat's
    // last concealed image face up and lays it into the seat's rows, first standing enlarged in
    // the middle for a second once a snapshot is in. The watched hand shows its faces only while
    // its player's WatchedHandVisible is set, which no path does.
    void SpectatorAddTilesToHand(std::uint8_t seat, std::uint8_t count,
                                 const std::array<std::int16_t, 4>& tiles);
    void SpectatorShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t image);
    // A claim of any seat: another seat's bubble with its word and voice for two seconds once a
    // snapshot is in (a pass shows nothing), then the seat's record and images. A chi, peng or
    // kong takes the front of the face-down row into the seat's next meld, the claimed discard
    // leaving its row; op 64 lays one tile onto the Red-dragon or marked-tile pile or onto the
    // seat's peng of it; a hu marks the winner; a ting shows its mark, a wind egg its row.
    void SpectatorApplyClaimOperation(std::int16_t op, std::uint8_t seat,
                                      const std::array<std::int16_t, 3>& tiles);

    // The watched hand's meld layers, used only while its faces show: each finds the meld's
    // tiles in custom(0)'s concealed row, moves them into the meld entries and closes the row up
    // (entries and image Lefts), leaving First, sum and MeldSlot to the claim display. A tile
    // that is not in the row changes nothing and answers false (logged).
    bool SpectatorLayChi(int a, int b);
    bool SpectatorLayPeng(int code);
    bool SpectatorLayExposedKong(int code);
    bool SpectatorLayConcealedKong(int code);
    bool SpectatorLayAddedKong(int code);

    // The side seats' hands slant by this many design units per tile.
    static constexpr double kSideSeatStep = 5;
    // Lays each seat's SnapshotDiscardCount discards face down into its discard rows, from the
    // images after those the snapshot used; stops quietly when the images run past
    // SnapshotWallTaken.
    void LaySnapshotDiscards();
    // Sorts tiles[0 .. count - 1] in place: suit nibble descending (dots, characters, bamboo,
    // honours), then rank ascending; equal codes keep their order. A count beyond the list throws
    // kSubscriptOutOfRange.
    static void SortTiles(std::span<int> tiles, int count);

    // The table snapshot's counts: the snapshot frames write them, LaySnapshotDiscards reads them.
    std::array<int, 4> SnapshotDiscardCount{}; // by RelSeat
    int SnapshotWallTaken = 0;  // tiles taken from the wall front (the largest of the frames)
    int SnapshotBackTaken = 0;  // tiles counted at the wall back (the smallest of the frames)
    int SnapshotImagesUsed = 0; // images the snapshot took from WallFront on
    bool SnapshotOpen = false;  // a snapshot start came, and the snapshot's last seat has not

    // ---- Steps of the snapshot frames (snapshot_discards.cpp) ----------------------------------
    // The snapshot start came: its seats follow.
    void BeginSnapshot();
    // A seat's frame (RelSeat) came with its discards and the wall counts it saw; the first
    // frame of a snapshot starts the counts afresh.
    void CountSnapshotSeat(int rel, int discards, int wallTaken, int backTaken, bool first);
    // The table laid `count` more images of the snapshot.
    void TakeSnapshotImages(int count);
    // The last seat is in and the wall laid: past one image the discards are laid, and the
    // snapshot counts as received.
    void CompleteSnapshot();

private:
    std::array<GameFrame, kWatchedSeats> spectatorFrames_{};
    std::uint8_t snapshotDealer_ = 0;
    std::array<int, 2> snapshotDice_{};

    bool WatchedHandVisible() const;
    // Whether an MJ_Image index names an image; one that names none is logged.
    bool HasTileImage(int image, const char* what) const;
    // Where a deal or draw stands the tile of a hand entry (a right-seat replacement one step
    // lower than a tile from the front).
    QPointF HandPlace(int r, int entry, bool fromBack) const;
    bool TakeBackClaimedDiscard();
    void LaySideChiPeng(std::int16_t op, int r, const std::array<std::int16_t, 3>& tiles);
    void LaySideKong(std::int16_t op, int r, const std::array<std::int16_t, 3>& tiles);
    void LaySideSetApart(int r, const std::array<std::int16_t, 3>& tiles);
    void LayOnPile(int r, int image, int code, bool marked);
    void AddToPeng(int r, int image, int code);
    void RestackSideRow(int r);
    void RepairSidePiles(int r);
    // The first concealed entry of the watched hand with this code from `from` on, -1 none.
    int FindInWatchedRow(int code, int from = -1) const;
};

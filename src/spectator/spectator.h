#pragma once
// Spectator side view and automatic play.
//
// The side view's shared state is here, with the table snapshot's discards and the tile sort that
// the snapshot uses (snapshot_discards.cpp, tile_sort.cpp). The spectator twins of the deal,
// discard and claim display stand in for the side view until it is built: they do nothing and log
// each call as a stand-in (mj.standin).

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
    int TrusteeMode = 0;      // truth value: the automatic turn plays for the player (never set)
    // Tiles seen on the table by SuitIndex 0..3 and rank 1..9.
    std::array<std::array<int, 10>, 4> SeenTiles{};

    // The spectator twins of the table display's deal, discard and claim procedures.
    void SpectatorAddTilesToHand(std::uint8_t seat, std::uint8_t count,
                                 const std::array<std::int16_t, 4>& tiles);
    void SpectatorShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t image);
    void SpectatorApplyClaimOperation(std::int16_t op, std::uint8_t seat,
                                      const std::array<std::int16_t, 3>& tiles);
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
};

#pragma once
// Spectator side view and automatic play.
//
// The procedures below stand in for the spectator view until it is built: they do nothing and log
// each call as a stand-in (mj.standin).

#include <QStringList>
#include <array>
#include <cstdint>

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
    void LaySnapshotDiscards();
};

#pragma once
// The table's state as plain data: the players and the seats, with the rules that need no control.
// The hands (hands_model.h) and the walls (walls.h) keep their own. Table (table.h) adds the
// displays on top of it.

#include "media/voice.h"
#include "table/player_info.h"
#include "table/tiles.h"

#include <QString>
#include <array>
#include <cstdint>

class Clock;

// Where the seat-wind draw puts its four face-down tiles (MJ_Image 0..3) and what it shows.
struct SeatWindDrawLayout {
    std::array<double, 4> left{}; // tile k at left[k], side by side, centred on the surface
    int top = 0;                  // bottom edge on the surface's middle line
    int width = 0;                // the own seat's current tile size
    int height = 0;
    int back = 0; // TilePicture of the face-down tiles
    int face = 0; // TilePicture of the own wind, shown on the tile that turns
};

class TableModel {
public:
    // Table flags.
    int SeatedCount = 0;

    // The players by RelSeat, from their profiles.
    std::array<PlayerInfoRecord, 4> PlayerInfoTable{};
    // Books a settled hand's amount for the player at a RelSeat: the coins (never below 0), a win
    // or a loss, and the score (a score below 0 becomes 1).
    void BookHand(int seat, double amount, bool won);
    // Adds an amount (a prop result) to the coins of the player at a RelSeat.
    void AddPlayerCoins(int seat, double amount);
    // The voice of the player at RelSeat 0..3 (another seat throws kSubscriptOutOfRange).
    media::Voice SeatVoice(int seat) const;
    // Gives every seat's player this voice code.
    void SetVoiceCodes(const QString& code);

    // A seat mask's seat index (the highest bit set; 0 for no bit), and the mask of a seat index
    // 0..7 (a larger index throws kOverflow).
    static std::uint8_t SeatIndexFromBit(std::uint8_t mask);
    static std::uint8_t SeatBitFromIndex(std::uint8_t n);
    // Which of the four tiles turns over for a random number in [0, 1): Int(Rnd x 4).
    static int SeatWindTile(double random);
    // The draw as the table makes it: the clock's random source reseeded, then one number.
    static int DrawSeatWindTile(Clock& clock);

    // ---- Seating the players (the session's seat and login handlers) ---------------------------
    // A PlayerName or a profile counted towards the four; the count so far.
    int CountSeated() { return ++SeatedCount; }
    // The command line names (watching) the own user id.
    void TakeWatcherUserId(double userId) { PlayerInfoTable[0].UserId = userId; }
    // Every player's voice: a player of gender 0 or 1 takes the voice code and the variant drawn
    // for their RelSeat; every player's voice number follows the gender (2 women, 3 men).
    void GiveVoices(const QString& code, const std::array<QString, 4>& variants);

    // ---- Steps of the hand's frames: snapshot --------------------------------------------------
    // A snapshot frame of a seat (RelSeat) came: the own seat's watched hand stops showing its
    // faces; returns how many seats are in.
    int CountSnapshotSeat(int rel);
};

#pragma once
// Table display: layout, walls, seat records, deal, draw, discard, sort and reveal.
//
// The procedures below stand in for the table display until it is built: they keep the names and
// arguments the other subsystems call, do nothing and note each call in stubCalls.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class Client;

// One hand or meld position of a seat.
struct TileEntry {
    int Kind = 0;   // EntryKind: 0 free, 1 in hand, 2 chi, 3 peng, 4/5/6 kongs, 11 wind egg
    int Code = 0;   // TileCode
    int Image = -1; // MJ_Image index, -1 none
};

// The record of one table position, indexed by RelSeat (0 = the own seat at the bottom).
struct SeatRecord {
    QString name;          // the player's account name
    std::uint8_t seat = 0; // SeatMask of the player in this position
    int IsDealer = 0;      // -1 for the hand's dealer
    std::int32_t CoinTotal = 0;
    int First = 0; // first concealed entry of Tiles
    int sum = 0;   // number of concealed entries
    int MeldSlot = 0;
    int HandX = 0; // origin of the hand row, screen units
    int HandY = 0;
    std::array<TileEntry, 18> Tiles{};
    int RedDragonCount = 0;
    int MarkedTileCount = 0;
    double DiscardX = 0; // next discard position
    double DiscardY = 0;
    double DiscardRowX = 0; // start of the current discard row
    double DiscardRowY = 0;
};

class Table {
public:
    explicit Table(Client& c) : c(c) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Client& c;

    // Seat records and table state.
    std::array<SeatRecord, 4> custom{};
    std::array<int, 4> TileWidth{};
    std::array<int, 4> TileHeight{};
    int WallFront = 0;
    int WallBack = 0;
    std::array<int, 136> WallTiles{};
    std::array<std::array<int, 8>, 4> WallTable{};
    int MarkedTile = -1;
    int HandLocked = 0;
    int LastTileCode = 0;
    int LastTileImage = -1;
    int LastDiscardSide = 0;
    double LastDiscardLeft = 0;
    double LastDiscardTop = 0;
    std::array<int, 24> RightDiscardImages{};
    int RightDiscardCount = 0;
    int LayoutBaseX = 0;
    int LayoutBaseY = 0;
    int SeatedCount = 0;
    int RoundFlag = 0;
    int HandStarted = 0;
    // Blink steps still to make on the last discard, and the image that blinked last.
    int BlinkCount = 0;
    int PrevBlinkImage = -15;

    // Per-hand and start-up procedures.
    void ResetTableForHand();
    void ClearTableDisplay();
    void SetInit();
    void ResetSeatRecords();
    void StartHandWalls();
    void AddTilesToHand(std::uint8_t seat, std::uint8_t count,
                        const std::array<std::int16_t, 4>& tiles);
    void ShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t image);
    void RevealHand(std::uint8_t seat, const std::array<std::int16_t, 4>& tiles);
    void ShowSeatWindDraw(int ownSeatIndex);
    void ShowCompass();
    void InitTableLayout();
    void LoadTableControls();

    // Calls made to the procedures above while they do nothing, for tests.
    QStringList stubCalls;
};

#pragma once
// Table display: layout, walls, seat records, deal, draw, discard, sort and reveal.
//
// The state and the rules that need no control live in TableModel. The resets, the seat-wind draw
// and the compass are built; the other displays stand in until they are: they keep the names and
// arguments the other subsystems call and log each call as a stand-in (mj.standin).

#include "table/table_model.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class Client;

class Table : public TableModel {
public:
    explicit Table(Client& c) : c(c) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Client& c;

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
    // The start-up layout's state; the places themselves are the rows of table/table_layout.h,
    // applied when the scale is known.
    void InitTableLayout();
    void LoadTableControls();
    // The origin of the dice and wealth panel in design units, for whatever moves that panel.
    int PanelBaseX = 0;
    int PanelBaseY = 0;
    // The hand resets' part of the end of a hand: the end-of-hand frame count back to 0 and the
    // result tables emptied, so that the next hand's frames count from the start.
    void ClearHandResult();
};

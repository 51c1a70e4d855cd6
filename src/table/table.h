#pragma once
// The table: its layout, the resets that span its parts, the table marks and the bag button.
//
// The table owns its parts, each with its own state and displays: the bao tile (bao.h), the
// countdown clock and the blink's pace (table_clock.h), the dice and wealth panel (wealth.h), the
// players and their seats (seats.h), the hands with their seat records, discards and tile images
// (hands.h) and the walls (walls.h). The resets and the table marks are in table.cpp.

#include "table/bao.h"
#include "table/hands.h"
#include "table/seats.h"
#include "table/table_clock.h"
#include "table/walls.h"
#include "table/wealth.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class Client;
struct TableDisplayControls;

class Table {
public:
    explicit Table(Client& c) : c(c), bao(c), clock(c), wealth(c), seats(c), hands(c), walls(c) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Client& c;

    // The table's parts, each owning its state and its displays.
    Bao bao;
    TableClock clock;
    Wealth wealth;
    Seats seats;
    Hands hands;
    Walls walls;

    // The table's panel on the table surface: the walls, hands and table marks.
    TableDisplayControls& controls();

    // Per-hand and start-up procedures.
    void ResetTableForHand();
    void ClearTableDisplay();
    void SetInit();
    void ResetSeatRecords();
    // The seat records and per-hand tables back to empty, as before seats fill or a hand starts:
    // name, seat and the positions of the records stay, as do the tile codes of the entries
    // (ClearSeatAnchors clears those) and HandStarted; no seat is counted, no tile is marked and
    // the next draw is from the wall's front.
    void ClearSeatRecords();
    // The start-up layout's state; the places themselves are the rows of table/table_layout.h,
    // applied when the scale is known.
    void InitTableLayout();
    void LoadTableControls();

    // The start-up's table: no hand started, the layout at the chosen scale, no last discard and
    // no image toggled by the blink.
    void StartUp();
    // The room's title from the command line, in front; a long title (or a small screen) in a
    // smaller font.
    void ShowRoomTitle(const QString& title);

    // ---- The table marks ------------------------------------------------------------------------
    // The hand starts (table.cpp): the blink runs, the seats' ready marks go, the display is
    // cleared, the walls rise and, with a dealer (a RelSeat, -1 none), the wall breaks where the
    // dice say.
    void StartHand(int dealer, const std::array<int, 4>& dice);
    // The compass and the dealer mark show, the mark in front.
    void ShowDealerMark();
    // The next hand's dealer (a seat mask): the dealer mark shows its wind and its seat record is
    // the dealer's.
    void MarkNextDealer(std::uint8_t dealer);
    // A snapshot of the table begins: the dealer mark shows the wind of the dealer's seat index in
    // front, and the marked tile is the snapshot's.
    void MarkSnapshotDealer(int dealerIndex, int markedTile);
    // The ting mark of a RelSeat shows.
    void ShowTingMark(int rel);

    // ---- The bag button -------------------------------------------------------------------------
    // Shown in front; its hover picture on or off; its normal picture; shown, enabled and in front
    // when it is not both shown and enabled (the props held are known); its clicks and hovers go to
    // the chat tool bar.
    void ShowBagButton();
    void ShowBagButtonHover(bool hover);
    void ShowBagButtonNormal();
    void EnableBagButton();
    void WireBagButton();
};

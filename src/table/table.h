#pragma once
// Table display: layout, seats, resets, the seat-wind draw and the compass.
//
// The table owns its parts, each with its own state and displays: the bao tile (bao.h), the
// countdown clock and the blink's pace (table_clock.h), the dice and wealth panel (wealth.h), the
// hands with their seat records, discards and tile images (hands.h) and the walls (walls.h). The
// players' state and the rules that need no control live in TableModel. The resets, the seat-wind
// draw and the compass are in table.cpp.

#include "table/bao.h"
#include "table/hands.h"
#include "table/table_clock.h"
#include "table/table_model.h"
#include "table/walls.h"
#include "table/wealth.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class Client;
struct SeatControls;
struct TableDisplayControls;

class Table : public TableModel {
public:
    explicit Table(Client& c) : c(c), bao(c), clock(c), wealth(c), hands(c), walls(c) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Client& c;

    // The table's parts, each owning its state and its displays.
    Bao bao;
    TableClock clock;
    Wealth wealth;
    Hands hands;
    Walls walls;

    // The table's two panels on the table surface: the walls, hands and table marks, and the seats.
    TableDisplayControls& controls();
    SeatControls& seatControls();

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
    void ShowSeatWindDraw(int ownSeatIndex);
    void ShowCompass();
    // The start-up layout's state; the places themselves are the rows of table/table_layout.h,
    // applied when the scale is known.
    void InitTableLayout();
    void LoadTableControls();

    // ---- The table's steps of the tick (table_tick.cpp) ----------------------------------------
    // The VIP badges over the seats' avatars: every tenth tick of a seat's count its badge shows
    // the next of its four frames.
    bool VipBadgesOn = false;
    std::array<int, 4> VipTicks{};
    std::array<int, 4> VipFrame{};
    // The seat's badge animates from its first frame (and the badges' step runs).
    void StartVipBadge(int seat);
    // The seat's count starts again.
    void RestartVipBadgeTicks(int seat);
    // The seat has no badge: count and frame back to 0.
    void ClearVipBadge(int seat);
    // No badge animates.
    void StopVipBadges();
    void VipBadgeStep();

    // ---- Between hands: the continue prompt and the settlement ---------------------------------
    // The next hand's dealer (a seat mask): the dealer mark shows its wind and its seat record is
    // the dealer's.
    void MarkNextDealer(std::uint8_t dealer);
    // The own player leaves for lack of coins: an opponent's seat (RelSeat 1..3) is emptied, its
    // ready mark, avatar, nick, coins, level and VIP badge gone, its name and profile cleared.
    void EmptyOpponentSeat(int seat);
    // The settlement's coins of an occupied seat (its coins label not empty), in the unit word.
    void RefreshSeatCoins(int seat, const QString& unit);
    // A settlement frame's level title for a seat: kept in its profile and shown.
    void SetSeatLevelTitle(int seat, const QString& title);

    // ---- What the main window's input and countdowns ask of the table --------------------------
    // The ready mark of RelSeat rel shown, in front.
    void ShowReadyMark(int rel);
    // The bag button shows its normal picture.
    void ShowBagButtonNormal();

    // ---- The seats as the session's seat and login handlers fill them ---------------------------
    // The start-up's table: no hand started, the layout at the chosen scale, no last discard and
    // no image toggled by the blink.
    void StartUp();
    // The room's title from the command line, in front; a long title (or a small screen) in a
    // smaller font.
    void ShowRoomTitle(const QString& title);
    // A profile seats its player at RelSeat rel: the account on the seat record, the ready mark
    // when the profile says so, and the player's record from the profile (ParsePlayerInfo),
    // which is returned.
    const PlayerInfoRecord& TakeSeatProfile(int rel, const GameFrame& profile, bool ready);
    // The player's avatar, name, coins and level at RelSeat rel, from the seat's record; returns
    // the avatar's picture (index into GifAvatars).
    int ShowSeatPlayer(int rel);
    // The name's VIP colour and the animated VIP badge at RelSeat rel (grades 1..6; any other
    // grade hides the badge).
    void ShowSeatVip(int rel);
    // The props plug-in shows the avatar of RelSeat rel: the table's own is hidden and disabled.
    void LeaveAvatarToPlugin(int rel);
    // The four avatars shown (no props plug-in to show them).
    void ShowAvatars();
    // The four profiles are in: the count marks the winds drawn, the seat-wind draw runs and the
    // compass shows the own wind.
    void ShowSeatWinds();
    // The game at this table is over for the own player: the three opponents' ready marks and
    // avatar pictures go, their names and profiles are cleared (each keeps its VIP grade, and the
    // seats' captions stay).
    void ForgetOpponents();

    // ---- Seats emptied, the wealth label and a rejoined table's marks ---------------------------
    // Any seat, the own one too, emptied as EmptyOpponentSeat empties an opponent's, and its
    // player's coins forgotten as well.
    void EmptySeatWithCoins(int seat);
    // No seat record keeps a seat mask: the server deals the seats anew.
    void ClearSeatNumbers();
    // The three opponents' avatars shown.
    void ShowOpponentAvatars();
    // A snapshot of the table begins: the dealer mark shows the wind of the dealer's seat index in
    // front, and the marked tile is the snapshot's.
    void MarkSnapshotDealer(int dealerIndex, int markedTile);

    // ---- Steps of the hand's frames: hand start, bao tile, own offer, win, snapshot ------------
    // The hand starts (table.cpp): the blink runs, the seats' ready marks go, the display is
    // cleared, the walls rise and, with a dealer (a RelSeat, -1 none), the wall breaks where the
    // dice say.
    void StartHand(int dealer, const std::array<int, 4>& dice);
    // The compass and the dealer mark show, the mark in front.
    void ShowDealerMark();

    // ---- Asked by the other subsystems: the seats and the table marks --------------------------
    // The ting mark of a RelSeat shows.
    void ShowTingMark(int rel);
    // The bag button: shown in front; its hover picture on or off; shown, enabled and in front
    // when it is not both shown and enabled (the props held are known); its clicks and hovers go
    // to the chat tool bar.
    void ShowBagButton();
    void ShowBagButtonHover(bool hover);
    void EnableBagButton();
    void WireBagButton();
    // A click on a seat's VIP badge goes to the VIP panel.
    void WireVipBadges();
    // A gold change of the player at a RelSeat: the coins (never below 0) and the seat's coin
    // label.
    void ChangePlayerGold(int seat, double amount);
    // The seats' coin and level labels show (a normal table) or hide (a match room).
    void ShowSeatCoinsAndLevels(bool shown);

    // ---- The seats' rules on the seat records (table_model.cpp) --------------------------------
    // RelSeat of a SeatMask, seen from custom[0].seat.
    int RelSeatOf(std::uint8_t seatMask) const;
    // The seat-wind draw on a surface of the given size in pixels, with the own seat's current
    // tile size; the own seat index is 0..3 (North, West, South, East).
    SeatWindDrawLayout SeatWindDraw(int ownSeatIndex, double surfaceWidth,
                                    double surfaceHeight) const;
    // The seat index the compass shows; a seat mask of 0 becomes 1 (North) first.
    int CompassSeatIndex();
    // A seat's coin balance at the hand's end: the round is over and the seat's total is kept.
    void TakeCoinBalance(int seat, std::int32_t total);
    // The four PlayerName frames are in (names by seat index): the count starts again for the
    // profiles, and the seats turn so that the seat named with the own account is RelSeat 0; when
    // no name is the own account the seats stay.
    void SeatByNames(const std::array<QString, 4>& names);
    // The command line names the own account.
    void TakeOwnAccount(const QString& account) { hands.custom[0].name = account; }
    // No own seat yet: the start-up's seat mask 0.
    void ClearOwnSeat() { hands.custom[0].seat = 0; }
    // A watched table's player with seat mask `seat` sits at RelSeat rel: the seat record's mask
    // and account name, and the player's record.
    void SeatWatchedPlayer(int rel, std::uint8_t seat, const PlayerInfoRecord& player);
    // The first seat with this seat mask is the hand's dealer; none, none is marked.
    void MarkDealerSeat(std::uint8_t seatMask);
    // The match room's standings came: no seat is taken and none is counted.
    void EmptySeats();
};

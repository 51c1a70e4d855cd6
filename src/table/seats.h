#pragma once
// The players at the table and their seats: the players' records by RelSeat, the seat masks, the
// count of seats filled, the voices, the seat-wind draw and the compass, and the seat displays:
// avatars, names, coins, levels, ready marks and the animated VIP badges (seats.cpp).

#include "media/voice.h"
#include "net/game_frame.h"
#include "table/player_info.h"

#include <QString>
#include <array>
#include <cstdint>

class Client;
class Clock;
struct SeatControls;

// RelSeat of a SeatMask seen from the own seat's mask: 0 own seat (bottom), 1 left, 2 across,
// 3 right.
int RelSeat(std::uint8_t ownSeatMask, std::uint8_t seatMask);

// Where the seat-wind draw puts its four face-down tiles (MJ_Image 0..3) and what it shows.
struct SeatWindDrawLayout {
    std::array<double, 4> left{}; // tile k at left[k], side by side, centred on the surface
    int top = 0;                  // bottom edge on the surface's middle line
    int width = 0;                // the own seat's current tile size
    int height = 0;
    int back = 0; // TilePicture of the face-down tiles
    int face = 0; // TilePicture of the own wind, shown on the tile that turns
};

class Seats {
public:
    explicit Seats(Client& c) : c(c) {}
    Seats(const Seats&) = delete;
    Seats& operator=(const Seats&) = delete;

    Client& c;

    // The seats' panel on the table surface.
    SeatControls& seatControls();

    // PlayerName frames and profiles counted towards the four, 5 once the winds show.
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

    // RelSeat of a SeatMask, seen from custom[0].seat.
    int RelSeatOf(std::uint8_t seatMask) const;

    // The seat-wind draw on a surface of the given size in pixels, with the own seat's current
    // tile size; the own seat index is 0..3 (North, West, South, East).
    SeatWindDrawLayout SeatWindDraw(int ownSeatIndex, double surfaceWidth,
                                    double surfaceHeight) const;
    // Which of the four tiles turns over for a random number in [0, 1): Int(Rnd x 4).
    static int SeatWindTile(double random);
    // The draw as the table makes it: the clock's random source reseeded, then one number.
    static int DrawSeatWindTile(Clock& clock);
    // The seat index the compass shows; a seat mask of 0 becomes 1 (North) first.
    int CompassSeatIndex();
    // The seat-wind draw shown: four backs, the own wind turned over, then all four gone.
    void ShowSeatWindDraw(int ownSeatIndex);
    // The compass shows the own wind (at the small screen's place on a small screen).
    void ShowCompass();

    // ---- Between hands: the coin balances and the next dealer ----------------------------------
    // A seat's coin balance at the hand's end: the round is over and the seat's total is kept.
    void TakeCoinBalance(int seat, std::int32_t total);
    // The own player leaves for lack of coins: an opponent's seat (RelSeat 1..3) is emptied, its
    // ready mark, avatar, nick, coins, level and VIP badge gone, its name and profile cleared.
    void EmptyOpponentSeat(int seat);
    // The settlement's coins of an occupied seat (its coins label not empty), in the unit word.
    void RefreshSeatCoins(int seat, const QString& unit);
    // A settlement frame's level title for a seat: kept in its profile and shown.
    void SetSeatLevelTitle(int seat, const QString& title);
    // The ready mark of RelSeat rel shown, in front.
    void ShowReadyMark(int rel);

    // ---- Seating the players (the session's seat and login handlers) ---------------------------
    // A PlayerName or a profile counted towards the four; the count so far.
    int CountSeated() { return ++SeatedCount; }
    // The four PlayerName frames are in (names by seat index): the count starts again for the
    // profiles, and the seats turn so that the seat named with the own account is RelSeat 0; when
    // no name is the own account the seats stay.
    void SeatByNames(const std::array<QString, 4>& names);
    // The command line names the own account, and (watching) the own user id.
    void TakeOwnAccount(const QString& account);
    void TakeWatcherUserId(double userId) { PlayerInfoTable[0].UserId = userId; }
    // No own seat yet: the start-up's seat mask 0.
    void ClearOwnSeat();
    // A watched table's player with seat mask `seat` sits at RelSeat rel: the seat record's mask
    // and account name, and the player's record.
    void SeatWatchedPlayer(int rel, std::uint8_t seat, const PlayerInfoRecord& player);
    // The first seat with this seat mask is the hand's dealer; none, none is marked.
    void MarkDealerSeat(std::uint8_t seatMask);
    // Every player's voice: a player of gender 0 or 1 takes the voice code and the variant drawn
    // for their RelSeat; every player's voice number follows the gender (2 women, 3 men).
    void GiveVoices(const QString& code, const std::array<QString, 4>& variants);
    // A snapshot frame of a seat (RelSeat) came: the own seat's watched hand stops showing its
    // faces; returns how many seats are in.
    int CountSnapshotSeat(int rel);
    // The match room's standings came: no seat is taken and none is counted.
    void EmptySeats();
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

    // ---- Seats emptied --------------------------------------------------------------------------
    // Any seat, the own one too, emptied as EmptyOpponentSeat empties an opponent's, and its
    // player's coins forgotten as well.
    void EmptySeatWithCoins(int seat);
    // No seat record keeps a seat mask: the server deals the seats anew.
    void ClearSeatNumbers();
    // The three opponents' avatars shown.
    void ShowOpponentAvatars();

    // ---- Asked by the other subsystems ---------------------------------------------------------
    // A click on a seat's VIP badge goes to the VIP panel.
    void WireVipBadges();
    // A gold change of the player at a RelSeat: the coins (never below 0) and the seat's coin
    // label.
    void ChangePlayerGold(int seat, double amount);
    // The seats' coin and level labels show (a normal table) or hide (a match room).
    void ShowSeatCoinsAndLevels(bool shown);

    // ---- The VIP badges over the seats' avatars (a step of the tick) ---------------------------
    // Every tenth tick of a seat's count its badge shows the next of its four frames.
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
};

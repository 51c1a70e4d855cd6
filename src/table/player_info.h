#pragma once
// The record of one player at the table, filled from the server's PlayerProfile frames and indexed
// by RelSeat in PlayerInfoTable, and the profile's decoding.

#include "net/game_frame.h"
#include "ui/colors.h"

#include <QString>
#include <cstdint>
#include <optional>

struct PlayerInfoRecord {
    QString Nick;
    QString Avatar;
    std::uint8_t Gender = 0;
    QString Title;
    double ScoreValue = 0;
    double ProfileValueA = 0;
    double Coins = 0;
    double ProfileValueB = 0;
    QString LevelText;
    double ProfileValueC = 0;
    double ProfileValueD = 0;
    double ProfileValueE = 0; // the room code, bytes 144..151
    std::uint8_t RoomKey =
        0; // byte 146: which room the table belongs to, as the room limits key it
    std::int32_t ProfileCountA = 0;
    std::int32_t ProfileCountB = 0;
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
    QString Account;
    QString NameTag;
    QString VoiceCode;
    QString VoiceVariant;
    std::uint8_t VoiceNumber = 0;
    std::int16_t WatchedHandVisible = 0;
    double UserId = 0;
    std::int16_t VipGrade = 0;

    // Empties what a seat shows of its player: names, picture, level, figures and VIP grade. The
    // coins, the account and the voice stay; callers that empty the coins too say so.
    void ClearProfile()
    {
        Nick.clear();
        Avatar.clear();
        Title.clear();
        LevelText.clear();
        Gender = 0;
        ScoreValue = ProfileValueA = ProfileValueB = ProfileValueC = ProfileValueD = ProfileValueE =
            0;
        ProfileCountA = ProfileCountB = Wins = Losses = 0;
        VipGrade = 0;
    }
};

// Fills the record from a PlayerProfile frame. A 32-bit count of 2^31 or more does not fit its
// field: vb::Error(kOverflow), and the record is left as it was.
void ParsePlayerInfo(PlayerInfoRecord& record, const GameFrame& frame);

// The account name of a profile (bytes 168..183, one character per byte).
QString ProfileAccount(const GameFrame& frame);

// The avatar picture (index into GifAvatars) of an avatar id: "m1".."m10" give 0..9, "w1".."w10"
// give 10..19, a number past 10 gives 0 (m11, w12). An id that gives no number 1..10 after its
// letter ("m0", "mx", "m123", "") shows avatar 0.
int AvatarPicture(const QString& avatarId);

// The colour of the name label for a VIP grade 0..6; no colour for any other grade.
std::optional<ui::VbColor> VipNameColor(int grade);

#pragma once
// The record of one player at the table, filled from the server's PlayerProfile frames and indexed
// by RelSeat in PlayerInfoTable.

#include <QString>
#include <cstdint>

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
    double ProfileValueE = 0;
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
};

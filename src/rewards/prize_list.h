#pragma once
// The prize-winner list: the request (94), the reply's records merged newest first into nine rows
// with up to three records of special grades kept apart, and the rows printed on Pic_prizesort.

#include "net/game_frame.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Client;

class PrizeList {
public:
    explicit PrizeList(Client& c) : c(c) {}
    PrizeList(const PrizeList&) = delete;
    PrizeList& operator=(const PrizeList&) = delete;

    Client& c;

    struct PrizeWinnerRecord {
        std::int32_t Id = 0;
        QString AwardName;
        std::int32_t WinTime = 0;
        QString Nickname;
        std::int16_t Cigarettes = 0;
        std::int32_t Coins = 0;
        std::uint8_t ItemCount = 0;
        std::vector<std::int32_t> ItemTypes{0};
        std::vector<std::int32_t> ItemCounts{0};
        std::uint8_t AwardGrade = 0;
    };
    std::array<PrizeWinnerRecord, 10> PrizeWinners{};  // 1..9 used
    std::array<PrizeWinnerRecord, 4> SpecialWinners{}; // 1..3 used
    int SpecialWinnerCount = 0;
    bool PrizeListFirstOpen = true;
    bool PrizeListMore = false;
    float PrizeColumnStart = 60;
    std::array<std::int16_t, 6> PrizeColumnWidths{120, 130, 105, 140, 120, 90};
    float PrizeListTop = 60;
    std::int16_t PrizeRowHeight = 20;

    // The prize-winner list's reply.
    void ParsePrizeListMessage(const GameFrame& frame);
    void RequestPrizeList(std::int32_t newestId);
    void InsertPrizeRecord(const PrizeWinnerRecord& r);
    void DrawPrizeList();
    QString FormatPrizeItems(int k, const std::vector<std::int32_t>& types,
                             const std::vector<std::int32_t>& counts) const;
    void bt_prizesort_Click();
    void bt_prizesort_MouseMove();
    void Pic_prizesort_KeyDown(int keyCode);
    // The table's hover reset of the prize-winner list button.
    void ResetPrizeSortHover();
    // Empties the two lists and arms the first request (the panel reset).
    void ResetPrizeLists();
};

#pragma once
// Settlement and hand history: score sheet, coins and totals, info.KP.
//
// ShowSettlement stands in for the score sheet until it is built: it does nothing but log each
// call as a stand-in (mj.standin).

#include <QString>
#include <QStringList>
#include <array>

class Client;

struct ScoreAvatar {
    QString Name;
    QString PicIndex;
};

class Settlement {
public:
    explicit Settlement(Client& c) : c(c) {}
    Settlement(const Settlement&) = delete;
    Settlement& operator=(const Settlement&) = delete;

    Client& c;

    std::array<ScoreAvatar, 4> ScoreAvatars{};
    std::array<double, 4> SessionTotal{};
    int juNum = 0;         // the current hand at this table, 0 before the first
    QString WealthCaption; // the wealth label's caption when the hand started

    // Builds and shows the score sheet of the hand that has just ended.
    void ShowSettlement();
};

#pragma once
// A Client with the fake clock and a scripted socket, the bet strip laid out, and helpers for the
// cigarette price, the holding, the gold, and the orders that reach the wire.

#include "app/main_form.h"
#include "rewards/bet_controls.h"
#include "rewards/rewards.h"
#include "session/session_fixture.h"
#include "support/fake_clock.h"

#include <QListWidget>

class RewardsTest : public SessionTest {
protected:
    RewardsTest()
    {
        client.table.hands.custom[0].name = QStringLiteral("alice");
        r.bets.InitPrizeChipPanel();
    }
    FakeClock& clock() { return fakeClock(client); }
    BetControls& bet() { return r.bets.controls(); }

    void setHeld(std::int32_t count)
    {
        client.match.PropInventory = {{}, {Bets::CigaretteItemId, count, 0}};
    }
    void setPrice(std::int32_t price)
    {
        PropEntry cigarette;
        cigarette.Id = Bets::CigaretteItemId;
        cigarette.Name = QStringLiteral("香烟");
        cigarette.Price = price;
        cigarette.Unit = QStringLiteral("支");
        client.match.PropCatalogue = {{}, cigarette};
        client.match.PropCount = 1;
        client.match.IndexProps();
    }
    void addProp(std::int32_t id, const QString& name, const QString& unit)
    {
        PropEntry prop;
        prop.Id = id;
        prop.Name = name;
        prop.Unit = unit;
        client.match.PropCatalogue.push_back(prop);
        client.match.PropCount = static_cast<int>(client.match.PropCatalogue.size()) - 1;
        client.match.IndexProps();
    }
    void setCoins(double coins) { client.table.seats.PlayerInfoTable[0].Coins = coins; }
    void setRooms(std::initializer_list<RoomChipLimit> rows)
    {
        client.match.RoomChipTable = {{}};
        client.match.RoomChipTable.insert(client.match.RoomChipTable.end(), rows);
        client.match.RoomChipCount = static_cast<int>(rows.size());
    }
    // The frames of a command that the client sends, once the ring is flushed.
    std::vector<GameFrame> sentOf(int command)
    {
        connect();
        tick(3);
        std::vector<GameFrame> found;
        for (const GameFrame& f : sentFrames()) {
            if (f[3] == command)
                found.push_back(f);
        }
        return found;
    }
    // The two notice lines of the table, where each system notice shows whole.
    QStringList notices()
    {
        QStringList lines;
        for (int i = 0; i <= 1; ++i) {
            QListWidget* list = controls().Sysmsg[i];
            for (int k = 0; k < list->count(); ++k)
                lines << list->item(k)->text();
        }
        return lines;
    }
    static std::uint32_t le32(const GameFrame& f, std::size_t at)
    {
        return f[at] | f[at + 1] << 8 | f[at + 2] << 16 |
               static_cast<std::uint32_t>(f[at + 3]) << 24;
    }

    using Stage = RewardSequence::Stage;
    Rewards& r = client.rewards;
};

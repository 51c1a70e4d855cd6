// The match room (its layout and the standings of command 47) and the bag window.

#include "match_fixture.h"

#include "app/client.h"
#include "app/table_controls.h"
#include "match/bag_window.h"
#include "rewards/bet_controls.h"
#include "rewards/rewards.h"

#include <gtest/gtest.h>

namespace {

class MatchRoom : public MatchTest {
protected:
    // A standings frame: room value, second value, count, then the entries.
    static GameFrame standings(std::uint32_t room, std::uint32_t count)
    {
        GameFrame f = frameOf(47);
        le32(f, 16, room);
        le32(f, 20, 7);
        le32(f, 24, count);
        return f;
    }
    void seatEveryone()
    {
        client.table.seats.SeatedCount = 4;
        for (int j = 0; j <= 3; ++j) {
            client.table.hands.custom[static_cast<std::size_t>(j)].seat =
                static_cast<std::uint8_t>(1 << j);
            p.SeatNames[static_cast<std::size_t>(j)] = "东";
        }
    }
};

TEST_F(MatchRoom, StandingsSetTheRoomValueAndClearTheSeats)
{
    m.RoomKind = 1;
    p.TimerKeepAlive.start();
    seatEveryone();
    GameFrame f = standings(321, 2);
    for (int i = 0; i < 16; ++i)
        f[28 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('a' + i);
    le32(f, 48, 1234);
    le32(f, 52, 5678);
    text(f, 56, "bo"); // a short name
    m.HandleMatchRoomStandings(f);
    EXPECT_EQ(controls().lbl_matchinfo[2].Caption(), "321");
    EXPECT_EQ(m.RoomStandings[0].Name, "abcdefghijklmnop") << "16 bytes, 16 characters";
    EXPECT_EQ(m.RoomStandings[0].Value1, 1234);
    EXPECT_EQ(m.RoomStandings[0].Value2, 5678);
    EXPECT_EQ(m.RoomStandings[1].Name, "bo");
    EXPECT_EQ(client.table.seats.SeatedCount, 0);
    for (int j = 0; j <= 3; ++j) {
        EXPECT_EQ(client.table.hands.custom[static_cast<std::size_t>(j)].seat, 0);
        EXPECT_TRUE(p.SeatNames[static_cast<std::size_t>(j)].isEmpty());
    }
    EXPECT_TRUE(p.TimerKeepAlive.isActive()) << "a normal table keeps its keep-alive";

    // Count 0 only sets the value and clears the seats; the entries stay.
    seatEveryone();
    m.HandleMatchRoomStandings(standings(5, 0));
    EXPECT_EQ(controls().lbl_matchinfo[2].Caption(), "5");
    EXPECT_EQ(client.table.seats.SeatedCount, 0);
    EXPECT_EQ(m.RoomStandings[0].Value1, 1234);

    // In a match room the keep-alive stops.
    m.RoomKind = 2;
    m.HandleMatchRoomStandings(standings(5, 0));
    EXPECT_FALSE(p.TimerKeepAlive.isActive());
}

TEST_F(MatchRoom, ValuesBeyondTheWireFormatAreFaults)
{
    const std::uint32_t bad[] = {32768, 65536, 0x01000000};
    for (std::uint32_t v : bad) {
        EXPECT_THROW(m.HandleMatchRoomStandings(standings(v, 0)), vb::Error) << v;
    }
    EXPECT_THROW(m.HandleMatchRoomStandings(standings(1, 5)), vb::Error);
    GameFrame f = standings(9, 1);
    f[28 + 23] = 0x80; // Value1's top byte
    EXPECT_THROW(m.HandleMatchRoomStandings(f), vb::Error);
}

TEST_F(MatchRoom, LayoutByTheTableKind)
{
    TableControls& t = controls();
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        m.RoomKind = kind;
        t.lbl_matchtime.setCaption("x");
        m.ApplyRoomKindLayout();
        const bool room = kind >= 2;
        EXPECT_EQ(t.pic_matchinfo->isVisibleTo(t.pic_matchinfo->parentWidget()), room);
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(t.lbl_score[i].Visible(), room);
            EXPECT_EQ(t.lbl_sort[i].Visible(), room);
            EXPECT_EQ(t.Cash[i].Visible(), !room);
            EXPECT_EQ(t.Level[i].Visible(), !room);
        }
        EXPECT_EQ(t.lbl_matchtime.Caption().isEmpty(), !room);
    }
    EXPECT_EQ(t.pic_matchinfo->pos(), QPoint(105, 654));
}

class Bag : public MatchTest {
protected:
    Bag()
    {
        m.PropCatalogue.resize(3);
        m.PropCatalogue[1] = {3, "香烟", "", 567, 0, ""};
        m.PropCatalogue[2] = {4, "喇叭", "", 568, 0, ""};
        m.PropCount = 2;
    }
    void hold(std::vector<PropStack> stacks)
    {
        m.PropInventory.assign(1, {});
        m.PropInventory.insert(m.PropInventory.end(), stacks.begin(), stacks.end());
        m.BuildBagSlots();
    }
    std::vector<std::int32_t> counts() const
    {
        std::vector<std::int32_t> c;
        for (std::size_t i = 1; i < m.BagSlots.size(); ++i)
            c.push_back(m.BagSlots[i].Count);
        return c;
    }
    FrmGoods& bag() { return m.Goods(); }
    QStringList shownTexts()
    {
        QStringList texts;
        for (auto& slot : bag().iPic1)
            if (slot->Visible())
                texts << slot->text();
        return texts;
    }
    // n slots of prop 1.
    void fillSlots(int n) { hold(std::vector<PropStack>(static_cast<std::size_t>(n), {3, 1, 1})); }
};

TEST_F(Bag, LargeStacksSplitIntoSlotsOfSixDigits)
{
    struct Case {
        std::int32_t count;
        std::vector<std::int32_t> held;
    } cases[] = {
        {999999, {999999}},
        {1000000, {999999, 1}},
        {1999998, {999999, 999999}},
        {1999999, {999999, 999999, 1}},
        {0, {}},
        {-5, {}},
        {2147483647, {}},
    };
    cases[6].held.assign(2147, 999999);
    cases[6].held.push_back(2147483647 - 2147 * 999999);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count);
        hold({{3, k.count, 1}});
        EXPECT_EQ(counts(), k.held);
    }
    hold({{99, 5, 0}, {4, 2, 2}}); // a prop missing from the catalogue takes no slot
    EXPECT_EQ(counts(), std::vector<std::int32_t>{2});
    int page = 1;
    m.ShowBagPage(page);
    EXPECT_EQ(bag().iPic1[0]->ToolTipText(), "喇叭");
    EXPECT_EQ(bag().iPic1[0]->PictureId(), 568);
}

TEST_F(Bag, PagesOfEightAndTheirClamp)
{
    struct Case {
        int count;
        int asked;
        int page;
        const char* label;
        int onPage;
    } cases[] = {
        {8, 1, 1, "1/1", 8},  {9, 1, 1, "1/2", 8},  {9, 2, 2, "2/2", 1},  {9, 0, 1, "1/2", 8},
        {9, -3, 1, "1/2", 8}, {17, 3, 3, "3/3", 1}, {10, 3, 2, "2/2", 2}, {16, 9, 2, "2/2", 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.count) + " slots, page " + std::to_string(k.asked));
        fillSlots(k.count);
        int page = k.asked;
        m.ShowBagPage(page);
        EXPECT_EQ(page, k.page);
        EXPECT_EQ(bag().Tag, QString::number(k.page));
        EXPECT_EQ(bag().LblshowPage.Caption(), k.label);
        EXPECT_EQ(shownTexts().size(), k.onPage);
        EXPECT_TRUE(bag().ImgPage[0].Visible());
        EXPECT_TRUE(bag().ImgPage[1].Visible());
    }
    // An empty bag shows nothing and keeps the page.
    fillSlots(0);
    int page = 1;
    m.ShowBagPage(page);
    EXPECT_EQ(bag().Tag, "2");
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_TRUE(bag().LblshowPage.Caption().isEmpty());
    EXPECT_FALSE(bag().ImgPage[0].Visible());
}

TEST_F(Bag, PageButtonsStayWithinThePagesAndReadOnlyTheirLabel)
{
    fillSlots(9);
    int page = 1;
    m.ShowBagPage(page);
    bag().ImgPage.events().Click(0);
    EXPECT_EQ(bag().Tag, "1");
    bag().ImgPage.events().Click(1);
    EXPECT_EQ(bag().Tag, "2");
    EXPECT_EQ(shownTexts(), QStringList{"1"});
    bag().ImgPage.events().Click(1);
    EXPECT_EQ(bag().Tag, "2");
    for (const char* label : {"", "2", "a/b", "1/2/3", "9/2"}) {
        bag().LblshowPage.setCaption(label);
        bag().ImgPage.events().Click(0);
        bag().ImgPage.events().Click(1);
    }
    EXPECT_EQ(bag().Tag, "2") << "9/2: back one page to 8, clamped to the last";
}

TEST_F(Bag, InventoryFillsTheHiddenWindowAndTheBagButtonToggles)
{
    // Shrinking from page 3 of 17 slots to 10 shows page 2.
    fillSlots(17);
    int page = 3;
    m.ShowBagPage(page);
    fillSlots(10);
    page = TagNumber(bag().Tag);
    m.ShowBagPage(page);
    EXPECT_EQ(bag().Tag, "2");
    // The inventory list refreshes the page kept in the window: one stack, page 1.
    m.PropCatalogue[1].Id = 3;
    m.IndexProps();
    GameFrame f = frameOf(85);
    f[16] = 1;
    le16(f, 17, 3);
    le32(f, 19, 10);
    dispatch(f);
    EXPECT_EQ(bag().Tag, "1");
    EXPECT_EQ(bag().LblshowPage.Caption(), "1/1");
    EXPECT_FALSE(bag().isVisible());
    client.chat.Bank_Click();
    EXPECT_TRUE(bag().isVisible());
    EXPECT_EQ(bag().iPic1[0]->text(), "10");
    client.chat.Bank_Click();
    EXPECT_FALSE(bag().isVisible());
    client.chat.Bank_Click();
    bag().ImgClose.events().Click(-1);
    EXPECT_FALSE(bag().isVisible());
}

// The cigarettes held show on the bet strip, from the inventory list and from each change of
// their count; a smaller count keeps the next bet from being sent again.
TEST_F(Bag, CigarettesHeldShowOnTheBetStrip)
{
    m.IndexProps();
    PrizeStripControls& strip = client.rewards.bets.controls().strip;
    GameFrame list = frameOf(85);
    list[16] = 1;
    le16(list, 17, 3);
    le32(list, 19, 10);
    dispatch(list);
    EXPECT_EQ(strip.Lb_mysmoke.Caption(), "10");

    struct Change {
        int id;
        std::int32_t count;
        QString shown;
        bool resendSkipped;
    };
    for (const Change& k : {Change{3, 4, "4", true}, Change{4, 2, "4", false},
                            Change{3, 12, "12", false}, Change{3, 0, "0", true}}) {
        SCOPED_TRACE(k.count);
        client.rewards.bets.ChipResendSkip = false;
        GameFrame change = frameOf(86);
        le16(change, 16, k.id);
        le32(change, 18, k.count);
        dispatch(change);
        EXPECT_EQ(strip.Lb_mysmoke.Caption(), k.shown);
        EXPECT_EQ(client.rewards.bets.ChipResendSkip, k.resendSkipped);
    }
}

} // namespace

TEST_F(Bag, TheWindowTakesTheShapeOfItsFrameAndShowsItsPicture)
{
    fillSlots(3);
    int page = 1;
    m.ShowBagPage(page);
    client.chat.Bank_Click();
    const QRegion shape = bag().mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0))) << "the round corners are cut away";
    EXPECT_FALSE(shape.contains(QPoint(FrmGoods::kWidth - 1, FrmGoods::kHeight - 1)));
    EXPECT_TRUE(shape.contains(QPoint(FrmGoods::kWidth / 2, 2))) << "the frame's edge stays";
    EXPECT_TRUE(shape.contains(QPoint(FrmGoods::kWidth / 2, FrmGoods::kHeight / 2)));
    // The drawn frame shows where the window is: not the bare black of an unpainted surface.
    const QImage drawn = bag().grab().toImage();
    EXPECT_NE(drawn.pixelColor(FrmGoods::kWidth / 2, 2), QColor(Qt::black));
}

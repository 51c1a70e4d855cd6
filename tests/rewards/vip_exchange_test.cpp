// The VIP panel, the member and payment pages, and the jade exchange window.

#include "rewards_fixture.h"

#include "media/md5.h"
#include "platform/ini_file.h"
#include "rewards/jade_exchange.h"

#include <utility>

namespace {

class Links : public RewardsTest {
protected:
    Links() { setBase("http://127.0.0.1:8080/"); }
    void setBase(const QString& base)
    {
        classIniFile ini;
        ini.setINIFileName(dir.path() + "/config.ini");
        ini.WriteIniKey("web", "base", base);
    }
    QStringList opened() { return std::exchange(recordedUrls(client).opened, {}); }
};

TEST_F(Links, TheMemberPageIsSignedWithTheAccountAndTicket)
{
    const struct {
        const char* account;
        const char* ticket;
        QString url; // empty: nothing opens
    } cases[] = {
        {"abc", "123",
         "http://127.0.0.1:8080/chongzhi/"
         "member.php?l=abc&z=123&m=fca3771af721e343520b40ee81c31464"},
        {"   ", "123", QString()},
        {"", "123", QString()},
    };
    for (const auto& k : cases) {
        p.cmdLine.AccountName = k.account;
        p.cmdLine.LobbyTicket = k.ticket;
        r.vip.img_buyvip_Click();
        EXPECT_EQ(opened(), k.url.isEmpty() ? QStringList{} : QStringList{k.url}) << k.account;
    }
}

TEST_F(Links, QueryValuesArePercentEncoded)
{
    p.cmdLine.AccountName = "a b&c=d";
    p.cmdLine.LobbyTicket = "t#1";
    const QString url = r.vip.MemberPageUrl();
    EXPECT_TRUE(url.startsWith("/chongzhi/member.php?l=a%20b%26c%3Dd&z=t%231&m="))
        << url.toStdString();
    EXPECT_TRUE(url.endsWith(Md5OfString(QStringLiteral("a b&c=dt#1vrelqkey"))));
}

TEST_F(Links, NoPageOpensWithoutAWebServerBase)
{
    p.cmdLine.AccountName = "abc";
    p.cmdLine.LobbyTicket = "123";
    for (const char* base : {"", "ftp://127.0.0.1", "file:///etc", "javascript:alert(1)"}) {
        setBase(base);
        r.vip.img_buyvip_Click();
        r.vip.img_chzhi_Click(1);
        bet().buy.img_chzhi[1].Tag = "0";
        EXPECT_TRUE(opened().isEmpty()) << base;
    }
}

TEST_F(Links, RechargeButtonsOpenTheirPageOncePerHover)
{
    BuyPanelControls& u = bet().buy;
    r.vip.img_chzhi_Click(1);
    EXPECT_EQ(u.img_chzhi[1].PictureId(), 782);
    r.vip.img_chzhi_Click(1);
    r.vip.img_chzhi_Click(2);
    EXPECT_EQ(opened(), (QStringList{"http://127.0.0.1:8080/netpay/netpaylog.php",
                                     "http://127.0.0.1:8080/alipay"}));
    r.vip.img_chzhi_MouseMove(1);
    EXPECT_EQ(u.img_chzhi[1].PictureId(), 781);
    r.vip.img_chzhi_Click(1);
    EXPECT_EQ(opened().size(), 1);
}

TEST_F(Links, ABadgeOpensThePanelOfItsSeatsGrade)
{
    TableControls& t = client.mainwindow.controls();
    client.table.seats.PlayerInfoTable[2].VipGrade = 4;
    client.table.seats.PlayerInfoTable[1].VipGrade = 7;
    r.vip.img_vip_Click(1);
    EXPECT_FALSE(t.img_vipshow.Visible()) << "grade 7 is none";
    r.vip.img_vip_Click(2);
    EXPECT_TRUE(t.img_vipshow.Visible());
    EXPECT_EQ(t.img_vipshow.PictureId(), 594);
    EXPECT_EQ(t.img_buyvip.PictureId(), 423);
    EXPECT_EQ(t.img_vipclose.PictureId(), 514);
    r.vip.img_buyvip_MouseMove();
    r.vip.img_vipclose_MouseMove();
    EXPECT_EQ(t.img_buyvip.PictureId(), 424);
    EXPECT_EQ(t.img_vipclose.PictureId(), 515);
    r.vip.img_vipshow_MouseMove();
    EXPECT_EQ(t.img_buyvip.PictureId(), 423);
    EXPECT_EQ(t.img_vipclose.PictureId(), 514);
    r.vip.img_vip_Click(2);
    EXPECT_TRUE(t.img_vipshow.Visible()) << "a second click keeps it open";
    r.vip.img_vipclose_Click();
    EXPECT_FALSE(t.img_vipshow.Visible() || t.img_buyvip.Visible() || t.img_vipclose.Visible());
}

TEST_F(Links, TheExchangeWindowPagesThroughTwentyPrizes)
{
    r.exchange.ImgJadeExch_MouseUp();
    exchangeFrm& w = r.exchange.ExchangeWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.size(), QSize(522, 489));
    EXPECT_EQ(w.page.Caption(), "1/3");
    EXPECT_EQ(w.title1[2].Caption(), "手机话费-10元");
    EXPECT_EQ(w.title2[2].Caption(), "翡翠200个\r\n1张手机充值卡10元\r\n");
    EXPECT_EQ(w.exchangelist[1].PictureId(), 888);
    EXPECT_DOUBLE_EQ(w.imglist[4].Left(), 5625 / 15.0);
    EXPECT_DOUBLE_EQ(w.imglist[5].Top(), 3375 / 15.0);
    EXPECT_DOUBLE_EQ(w.scroll.Top(), 5460 / 15.0);
    EXPECT_DOUBLE_EQ(w.exchange.Top(), 6285 / 15.0);
    w.pageDown_Click();
    EXPECT_EQ(w.page.Caption(), "1/3");
    w.pageUp_Click();
    EXPECT_EQ(w.page.Caption(), "2/3");
    EXPECT_EQ(w.title1[1].Caption(), "手机话费-20元");
    w.pageUp_Click();
    w.pageUp_Click();
    EXPECT_EQ(w.page.Caption(), "3/3");
    EXPECT_EQ(w.title1[4].Caption(), "朗科高速优盘");
    EXPECT_EQ(w.title1[5].Caption(), "");
    EXPECT_EQ(w.exchangelist[5].PictureId(), 0);
    EXPECT_TRUE(w.imglist[5].Visible()) << "empty frames stay";
    // Closing keeps the page; the table's button toggles.
    w.Label_close_Click();
    EXPECT_FALSE(w.isVisible());
    r.exchange.ImgJadeExch_MouseUp();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.page.Caption(), "3/3");
    r.exchange.ImgJadeExch_MouseUp();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Links, TheExchangeButtonsOpenTheirPagesAndTheBodyDrags)
{
    exchangeFrm& w = r.exchange.ExchangeWindow();
    w.exchange_MouseDown();
    EXPECT_EQ(w.exchange.PictureId(), 831);
    w.exchange_MouseUp();
    EXPECT_EQ(w.exchange.PictureId(), 830);
    p.cmdLine.AccountName = "";
    w.img_buyvip_MouseDown();
    EXPECT_EQ(w.img_buyvip.PictureId(), 421) << "a blank account: no pressed picture";
    p.cmdLine.AccountName = "abc";
    p.cmdLine.LobbyTicket = "123";
    w.img_buyvip_MouseDown();
    EXPECT_EQ(w.img_buyvip.PictureId(), 422);
    w.img_buyvip_MouseUp();
    EXPECT_EQ(w.img_buyvip.PictureId(), 421);
    EXPECT_EQ(opened(), (QStringList{"http://127.0.0.1:8080/duihuan",
                                     "http://127.0.0.1:8080/chongzhi/member.php?l=abc&z=123&m="
                                     "fca3771af721e343520b40ee81c31464"}));

    w.move(100, 100);
    const QPoint start = w.pos();
    w.Form_MouseDown(300, 300);
    w.Form_MouseMove(450, 600); // 10 and 20 pixels
    w.Form_MouseUp();
    w.Form_MouseMove(900, 900);
    EXPECT_EQ(w.pos(), start + QPoint(10, 20));

    // Shown and dragged far past the table's window on either side, it stays inside it.
    w.show();
    const QWidget* owner = w.parentWidget();
    ASSERT_NE(owner, nullptr);
    const QPoint farthest(owner->width() - w.width(), owner->height() - w.height());
    for (const auto& [by, kept] : {std::pair{QPoint(5000, 5000), farthest},
                                   std::pair{QPoint(-5000, 5000), QPoint(0, farthest.y())},
                                   std::pair{QPoint(5000, -5000), QPoint(farthest.x(), 0)}}) {
        w.move(300, 300);
        w.Form_MouseDown(300, 300);
        w.Form_MouseMove(300 + by.x() * 15, 300 + by.y() * 15);
        w.Form_MouseUp();
        EXPECT_EQ(w.pos(), kept) << by.x() << "," << by.y();
    }
    w.hide();
}

TEST_F(Links, TheJadeExchangeButtonHovers)
{
    TableControls& t = client.mainwindow.controls();
    r.exchange.ImgJadeExch_MouseMove();
    EXPECT_EQ(t.ImgJadeExch.PictureId(), 561);
    EXPECT_EQ(t.ImgJadeExch.Tag, "1");
}

} // namespace

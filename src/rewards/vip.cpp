// The VIP panel opened from a seat's badge, the member page with its signed address, and the two
// recharge buttons of the purchase panel. Pages open in the browser through the platform's opener,
// on the operator's web server named in config.ini.

#include "rewards/vip.h"

#include "app/client.h"
#include "app/table_controls.h"
#include "core/gbk.h"
#include "core/vb.h"
#include "media/md5.h"
#include "platform/ini_file.h"
#include "rewards/bet_controls.h"
#include "session/session.h"

#include <QUrl>

namespace {

constexpr int kPanelPicture = 590; // + grade
constexpr int kMemberNormal = 423;
constexpr int kMemberHover = 424;
constexpr int kCloseNormal = 514;
constexpr int kCloseHover = 515;
const char* const kMemberKey = "vrelqkey";

// The member page's query value: letters and digits as they are, every other byte of the GBK
// text as %XX.
QString queryValue(const QString& value)
{
    return QString::fromLatin1(gbk::encode(value).toPercentEncoding());
}

bool isGrade(int grade)
{
    return grade >= 1 && grade <= 6;
}

} // namespace

QString VipPanel::WebServerBase() const
{
    classIniFile ini;
    ini.setINIFileName(c.appDir() + QStringLiteral("/config.ini"));
    QString base = ini.GetIniKey(QStringLiteral("web"), QStringLiteral("base")).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!IsWebAddress(QUrl(base, QUrl::StrictMode)))
        return {};
    return base;
}

void VipPanel::OpenWebPage(const QString& pathAndQuery)
{
    const QString base = WebServerBase();
    if (base.isEmpty())
        return;
    c.platform().urls->open(QUrl(base + pathAndQuery, QUrl::StrictMode));
}

QString VipPanel::MemberPageUrl() const
{
    const QString& account = c.session.cmdLine.AccountName;
    const QString& ticket = c.session.cmdLine.LobbyTicket;
    return QStringLiteral("/chongzhi/member.php?l=") + queryValue(account) + QStringLiteral("&z=") +
           queryValue(ticket) + QStringLiteral("&m=") +
           Md5OfString(account + ticket + QLatin1String(kMemberKey));
}

void VipPanel::img_vip_Click(int index)
{
    if (index < 0 || index > 3)
        return;
    const int grade = c.table.seats.PlayerInfoTable[static_cast<std::size_t>(index)].VipGrade;
    if (!isGrade(grade))
        return;
    RewardControls& t = c.rewards.controls();
    const QString gif = QStringLiteral("GIF");
    c.media.LoadResGif(kPanelPicture + grade, gif, t.img_vipshow);
    t.img_vipshow.setVisible(true);
    t.img_vipshow.ZOrder(0);
    c.media.LoadResGif(kMemberNormal, gif, t.img_buyvip);
    t.img_buyvip.setVisible(true);
    t.img_buyvip.ZOrder(0);
    c.media.LoadResGif(kCloseNormal, gif, t.img_vipclose);
    t.img_vipclose.setVisible(true);
    t.img_vipclose.ZOrder(0);
}

void VipPanel::img_vipclose_Click()
{
    RewardControls& t = c.rewards.controls();
    t.img_vipshow.setVisible(false);
    t.img_buyvip.setVisible(false);
    t.img_vipclose.setVisible(false);
}

void VipPanel::img_buyvip_Click()
{
    if (c.session.cmdLine.AccountName.trimmed().isEmpty())
        return;
    c.media.LoadResGif(kMemberHover, QStringLiteral("GIF"), c.rewards.controls().img_buyvip);
    OpenWebPage(MemberPageUrl());
}

void VipPanel::img_buyvip_MouseMove()
{
    ui::Image& button = c.rewards.controls().img_buyvip;
    if (button.Visible())
        c.media.LoadResGif(kMemberHover, QStringLiteral("GIF"), button);
}

void VipPanel::img_vipclose_MouseMove()
{
    ui::Image& button = c.rewards.controls().img_vipclose;
    if (button.Visible())
        c.media.LoadResGif(kCloseHover, QStringLiteral("GIF"), button);
}

void VipPanel::img_vipshow_MouseMove()
{
    RewardControls& t = c.rewards.controls();
    c.media.LoadResGif(kMemberNormal, QStringLiteral("GIF"), t.img_buyvip);
    t.img_buyvip.setVisible(true);
    c.media.LoadResGif(kCloseNormal, QStringLiteral("GIF"), t.img_vipclose);
    t.img_vipclose.setVisible(true);
}

void VipPanel::img_chzhi_Click(int index)
{
    if (index < 1 || index > 2)
        return;
    ui::Image& button = c.rewards.bets.controls().buy.img_chzhi[index];
    if (vb::Val(button.Tag) == 2)
        return;
    button.Tag = QStringLiteral("2");
    c.media.LoadResGif(779 + 3 * index, QStringLiteral("GIF"), button);
    OpenWebPage(index == 1 ? QStringLiteral("/netpay/netpaylog.php") : QStringLiteral("/alipay"));
}

void VipPanel::img_chzhi_MouseMove(int index)
{
    if (index < 1 || index > 2)
        return;
    ui::Image& button = c.rewards.bets.controls().buy.img_chzhi[index];
    if (vb::Val(button.Tag) == 1)
        return;
    button.Tag = QStringLiteral("1");
    c.media.LoadResGif(778 + 3 * index, QStringLiteral("GIF"), button);
}

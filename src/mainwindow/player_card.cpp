// The player card: pointing at a seat's avatar or labels shows Information beside the avatar,
// clicking another player's avatar starts a whisper to them, and the two multiplier pictures carry
// the current multipliers as tool tips.

#include "app/client.h"
#include "app/main_form.h"
#include "core/vb.h"
#include "mainwindow/mainwindow.h"
#include "settlement/score_windows.h"

#include <QLineEdit>
#include <cmath>

namespace {

constexpr double kTwipsPerPixel = 15;

// The card's rows.
enum Row : int { NickRow, GenderRow, LocationRow, PointsRow, GradeRow, Logins, Drops, Won, Lost };

const char* const kGrades[] = {"非会员",   "初级会员", "高级会员", "白银会员",
                               "黄金会员", "铂金会员", "钻石会员"};

bool validSeat(int index)
{
    return index >= 0 && index <= 3;
}

} // namespace

QString MainWindow::MemberGradeText(double grade)
{
    // A grade the table does not know shows nothing (never the previous player's grade).
    if (!(grade >= 0 && grade <= 6) || std::floor(grade) != grade)
        return {};
    return QString::fromUtf8(kGrades[static_cast<int>(grade)]);
}

void MainWindow::Tou_MouseMove(int index, int button, int shift, double x, double y)
{
    static_cast<void>(button);
    static_cast<void>(shift);
    static_cast<void>(x);
    static_cast<void>(y);
    if (!validSeat(index))
        return;
    const PlayerInfoRecord& player = c.table.seats.PlayerInfoTable[static_cast<std::size_t>(index)];
    settlement::Information& card = c.settlement.Information();
    if (card.isVisible() || player.Nick.isEmpty())
        return;

    // Beside the avatar: the own seat low on the left, the others in their third of the table.
    const MainForm& main = c.mainForm();
    const QRect table = main.Pic1.geometry();
    const double tableLeft = table.x() * kTwipsPerPixel;
    const double tableTop = table.y() * kTwipsPerPixel;
    const double tableWidth = table.width() * kTwipsPerPixel;
    const double tableHeight = table.height() * kTwipsPerPixel;
    double left = tableLeft;
    double top = tableTop;
    if (index == 0) {
        top += (c.scale.ScaleX < 1 ? 0.3 : 0.42) * tableHeight;
    } else {
        top += 0.11 * tableHeight;
        left += vb::IntDiv(vb::RoundHalfEven((index - 1) * tableWidth), 3);
    }
    card.move(static_cast<int>(vb::RoundHalfEven(left / kTwipsPerPixel)),
              static_cast<int>(vb::RoundHalfEven(top / kTwipsPerPixel)));

    card.Inf[NickRow].setCaption(player.Nick);
    card.Inf[GenderRow].setCaption(player.Gender == 0 ? QStringLiteral("女")
                                                      : QStringLiteral("男"));
    card.Inf[LocationRow].setCaption(player.Title);
    card.Inf[PointsRow].setCaption(vb::CStr(player.ScoreValue));
    card.Inf[GradeRow].setCaption(MemberGradeText(player.ProfileValueA));
    card.Inf[Logins].setCaption(QString::number(player.ProfileCountA));
    card.Inf[Drops].setCaption(QString::number(player.ProfileCountB));
    card.Inf[Won].setCaption(QString::number(player.Wins));
    card.Inf[Lost].setCaption(QString::number(player.Losses));
    card.show();
}

void MainWindow::Tou_Click(int index)
{
    c.chat.StartWhisper(index);
}

void MainWindow::imgBeishu_MouseMove()
{
    if (c.settlement.DiceDouble() != 0)
        c.table.wealth.ShowDiceMultipleTip();
}

void MainWindow::Imgwealth_MouseMove()
{
    if (c.table.wealth.WealthMultiple != 0)
        c.table.wealth.ShowWealthTip();
}

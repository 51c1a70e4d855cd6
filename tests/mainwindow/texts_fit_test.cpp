// Texts measured with the installed fonts that stand in for the program's: the notice lines show
// whole glyphs at both scales, the match entry button's captions stand inside it beside its cup,
// and every prize name and price line of the jade exchange stays on the rows its label has.

#include "main_window_fixture.h"

#include "match/match.h"
#include "media/inode_pic/inode_pic.h"
#include "rewards/jade_exchange.h"
#include "ui/fonts.h"

#include <QFontMetrics>
#include <QListWidget>

namespace {

class TextsFit : public MainWindowTest, public ::testing::WithParamInterface<QSize> {};

// The rows a label's caption takes at its font and width (lines break at CR LF and wrap).
int rowsOf(const ui::Label& label)
{
    const QFontMetrics metrics(ui::toQFont(label.Font()));
    int rows = 0;
    QString text = label.Caption();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QRect bounds = metrics.boundingRect(
            QRect(0, 0, static_cast<int>(label.Width()), 1 << 20), Qt::TextWordWrap, line);
        rows += bounds.height() / metrics.lineSpacing();
    }
    return rows;
}

} // namespace

TEST_P(TextsFit, NoticeLinesShowWholeGlyphs)
{
    startOn(GetParam());
    for (int i = 0; i <= 1; ++i) {
        SCOPED_TRACE(i);
        QListWidget& line = *controls().Sysmsg[i];
        line.addItem(QStringLiteral("正在连接服务器，请等待...！gjpy"));
        const QFontMetrics metrics(line.font());
        const QRect item = line.visualItemRect(line.item(0));
        // The row's text stands centred in its item.
        const int glyphTop = item.top() + (item.height() - metrics.height()) / 2;
        EXPECT_GE(glyphTop, 0);
        EXPECT_LE(glyphTop + metrics.height(), line.viewport()->height())
            << "a list " << line.height() << " high shows " << line.viewport()->height();
    }
}

TEST_P(TextsFit, MatchEntryCaptionsStandBesideTheCup)
{
    startOn(GetParam());
    client.match.InitMatchPanels();
    media::inode_pic& entry = client.match.tableControls().ImgShowMatch;
    const QRect button(0, 0, static_cast<int>(entry.Width()), static_cast<int>(entry.Height()));
    constexpr int kCup = 18; // the picture's cup lies in its left 18 pixels
    for (const char* caption : {" 沃岚麻将...", "点击查看排名", "点击查看详细", "点击报名",
                                "123456积分", "剩120分结束", "1234人已报名", "第12名"}) {
        SCOPED_TRACE(caption);
        entry.setICaption(QString::fromUtf8(caption));
        const QRect drawn = entry.captionRect();
        EXPECT_TRUE(button.contains(drawn)) << drawn.x() << " " << drawn.width();
        EXPECT_GE(drawn.left(), kCup);
    }
}

TEST_P(TextsFit, TheChatLabelAndTheRoomTitleTakeOneRowOnTheirStrip)
{
    startOn(GetParam());
    TableControls& t = controls();
    t.Location.setCaption(QStringLiteral("演示房间"));
    EXPECT_EQ(t.Lbchat.Caption(), QStringLiteral("聊天"));
    EXPECT_EQ(rowsOf(t.Lbchat), 1);
    EXPECT_EQ(rowsOf(t.Location), 1);
    // The title stands on the chat strip right of the bag button, clear of the strip's rounded end.
    const QFontMetrics metrics(ui::toQFont(t.Location.Font()));
    EXPECT_GE(t.Location.Left(), t.Bank.Left() + t.Bank.Width());
    EXPECT_LE(t.Location.Left() + metrics.horizontalAdvance(t.Location.Caption()),
              t.imgLocation.Left() + t.imgLocation.Width() - 8);
    EXPECT_LE(t.Location.Top() + metrics.height(), t.imgLocation.Top() + t.imgLocation.Height());
}

INSTANTIATE_TEST_SUITE_P(Scales, TextsFit, ::testing::Values(QSize(1280, 1024), QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

TEST_F(MainWindowTest, EveryJadeExchangeItemKeepsItsRows)
{
    startOn();
    exchangeFrm& window = client.rewards.exchange.ExchangeWindow();
    for (int page = 1; page <= window.ExchangePageCount; ++page) {
        window.ShowExchangePage(page);
        for (int k = 1; k <= 8; ++k) {
            for (const ui::Label* title : {&window.title1[k], &window.title2[k]}) {
                SCOPED_TRACE(title->Caption().toStdString());
                const int lines = static_cast<int>(
                    title->Caption().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size());
                EXPECT_EQ(rowsOf(*title), lines) << "one row per name or price line";
            }
        }
    }
}

// The jade task file, the jade task panel and the digits of the jade reward.

#include "rewards_fixture.h"

#include "core/gbk.h"
#include "frames/match_frames.h"
#include "rewards/jade_controls.h"

#include <QFile>

namespace {

QByteArray gbkDocument(const QString& body)
{
    return gbk::encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n") + body);
}

TEST(JadeTaskFile, AGbkFileGivesItsLevelsTasksAndPrizes)
{
    const jade::JadeTables t = jade::ParseJadeTasks(gbkDocument(QStringLiteral(
        "<root><rank n=\"2\"><lvl1 color=\"65280\" mutiple=\"3\"/></rank>"
        "<task n=\"3\"><task_1 id=\"7\" des=\"胡牌一次\" des2=\"任意番型\" prize=\"2:10\"/>"
        "<task_3 id=\" 9 \" des=\"\" des2=\"x\" prize=\"1:5;3:2\"/><task_9 id=\"1\"/></task>"
        "</root>")));
    EXPECT_TRUE(t.problems.isEmpty()) << t.problems.join('\n').toStdString();
    ASSERT_EQ(t.levels.size(), 3u);
    EXPECT_EQ(t.levels[1].Level, 1);
    EXPECT_EQ(t.levels[1].Color, 65280);
    EXPECT_EQ(t.levels[1].Multiple, 3);
    EXPECT_EQ(t.levels[2].Level, 0) << "lvl2 is missing: its entry stays empty";
    ASSERT_EQ(t.tasks.size(), 4u);
    EXPECT_EQ(t.tasks[1].Id, 7);
    EXPECT_EQ(t.tasks[1].Des, QStringLiteral("胡牌一次"));
    EXPECT_EQ(t.tasks[1].Des2, QStringLiteral("任意番型"));
    EXPECT_EQ(t.tasks[1].PrizeCount, 1);
    EXPECT_EQ(t.tasks[1].PrizeKinds, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(t.tasks[1].PrizeCounts, (std::vector<std::int32_t>{10}));
    EXPECT_EQ(t.tasks[2].Id, 0);
    EXPECT_EQ(t.tasks[3].Id, 9);
    EXPECT_EQ(t.tasks[3].PrizeKinds, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(t.tasks[3].PrizeCounts, (std::vector<std::int32_t>{5, 2}));
}

TEST(JadeTaskFile, TheProgramsSampleReadsWithoutProblems)
{
    QFile sample(QStringLiteral(MJ_JADE_SAMPLE));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray bytes = sample.readAll();
    EXPECT_FALSE(bytes.contains("\xe8\x83\xa1")) << "kept in GBK, not UTF-8";
    const jade::JadeTables t = jade::ParseJadeTasks(bytes);
    EXPECT_TRUE(t.problems.isEmpty()) << t.problems.join('\n').toStdString();
    EXPECT_EQ(t.levels.size(), 6u);
    EXPECT_EQ(t.tasks.size(), 5u);
    EXPECT_EQ(t.tasks[1].Des, QStringLiteral("胡牌一次"));
}

// A broken entry is skipped and named; the others are read.
TEST(JadeTaskFile, ABrokenEntryIsSkippedAndTheRestRead)
{
    const struct {
        const char* entry;
        const char* problem;
    } cases[] = {
        {R"(<lvl1 mutiple="2"/>)", "lvl1: no attribute color"},
        {R"(<lvl1 color="1"/>)", "lvl1: no attribute mutiple"},
        {R"(<lvl1 color="1" mutiple="256"/>)", "lvl1: mutiple 256 is not 0..255"},
        {R"(<lvl1 color="1" mutiple="-3"/>)", "lvl1: mutiple -3 is not 0..255"},
        {R"(<lvl1 color="green" mutiple="2"/>)", "lvl1: color \"green\" is not a number"},
        {R"(<lvl1 color="99999999999" mutiple="2"/>)", "lvl1: a number beyond its field"},
        {R"(<task_1 id="x1" des="" des2="" prize=""/>)", "task_1: id \"x1\" is not a number"},
        {R"(<task_1 des="" des2="" prize=""/>)", "task_1: no attribute id"},
        {R"(<task_1 id="1" des="" des2=""/>)", "task_1: no attribute prize"},
        {R"(<task_1 id="1" des="" des2="" prize="1:5;7"/>)", "task_1: prize item \"7\""},
        {R"(<task_1 id="1" des="" des2="" prize="1:99999999999"/>)",
         "task_1: a number beyond its field"},
    };
    for (const auto& k : cases) {
        const bool level = QByteArray(k.entry).startsWith("<lvl");
        const QString entries =
            QString::fromUtf8(k.entry) +
            (level ? QStringLiteral(R"(<lvl2 color="5" mutiple="6"/>)")
                   : QStringLiteral(R"(<task_2 id="8" des="a" des2="b" prize="1:2"/>)"));
        const QString body = level ? QStringLiteral("<j><rank n=\"2\">%1</rank></j>").arg(entries)
                                   : QStringLiteral("<j><task n=\"2\">%1</task></j>").arg(entries);
        const jade::JadeTables t = jade::ParseJadeTasks(gbkDocument(body));
        ASSERT_EQ(t.problems.size(), 1) << k.entry;
        EXPECT_TRUE(t.problems[0].startsWith(QString::fromUtf8(k.problem)))
            << t.problems[0].toStdString();
        if (level) {
            ASSERT_EQ(t.levels.size(), 3u) << k.entry;
            EXPECT_EQ(t.levels[1].Level, 0) << k.entry;
            EXPECT_EQ(t.levels[2].Multiple, 6) << k.entry;
        } else {
            ASSERT_EQ(t.tasks.size(), 3u) << k.entry;
            EXPECT_EQ(t.tasks[1].Id, 0) << k.entry;
            EXPECT_EQ(t.tasks[2].Id, 8) << k.entry;
        }
    }
}

TEST(JadeTaskFile, ABrokenCountOrDocumentLeavesItsTableEmpty)
{
    const struct {
        const char* body;
        std::size_t levels;
        std::size_t tasks;
        const char* problem; // "" for none
    } cases[] = {
        {R"(<j><rank><lvl1 color="1" mutiple="1"/></rank><task n="1"><task_1 id="1" des="" des2="" prize=""/></task></j>)",
         1, 2, "rank: no attribute n"},
        {R"(<j><rank n="40000"/></j>)", 1, 1, "rank: n is beyond 32767"},
        {R"(<j><rank n="-2"/><task n="abc"/></j>)", 1, 1, ""},
        {R"(<j><rank n="1"><lvl1 color="1" mutiple="1"/></j>)", 1, 1, "not well-formed XML"},
        {"", 1, 1, "not well-formed XML"},
    };
    for (const auto& k : cases) {
        const jade::JadeTables t = jade::ParseJadeTasks(QByteArray(k.body));
        EXPECT_EQ(t.levels.size(), k.levels) << k.body;
        EXPECT_EQ(t.tasks.size(), k.tasks) << k.body;
        if (*k.problem == 0) {
            EXPECT_TRUE(t.problems.isEmpty()) << k.body;
        } else {
            ASSERT_EQ(t.problems.size(), 1) << k.body;
            EXPECT_TRUE(t.problems[0].startsWith(QString::fromUtf8(k.problem))) << k.body;
        }
    }
}

class JadeTask : public RewardsTest {
protected:
    void writeFile(const QByteArray& bytes)
    {
        QFile file(dir.filePath(QStringLiteral("jadetask.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    JadeControls& j() { return r.jade.controls(); }
    // The shown digit images, as "left:digit" from the banner's left, in image order.
    QStringList digits()
    {
        QStringList shown;
        const double left = j().APNG_JadeKuang.Left();
        for (int i = 0; i <= j().APNG_JadeNum.UBound(); ++i) {
            const media::APNG& d = j().APNG_JadeNum[i];
            if (d.Visible())
                shown << QStringLiteral("%1:%2").arg(d.Left() - left).arg(d.frameCounter());
        }
        return shown;
    }
};

TEST_F(JadeTask, ThePanelIsLaidOutAtTheScaleAndHidden)
{
    for (const double scale : {1.0, 0.78125}) {
        client.scale.ScaleX = client.scale.ScaleY = scale;
        r.sequence[Stage::ScoreSheet].on = r.sequence[Stage::Lottery].on =
            r.sequence.JadeDigitsRunning = true;
        r.jade.InitJadeTaskPanel();
        EXPECT_EQ(j().Pic_Jadetask->geometry(),
                  QRect(qRound(680 * scale), qRound(88 * scale), 200, 70));
        EXPECT_TRUE(j().Pic_Jadetask->isHidden());
        const media::APNG& finish = j().APNG_Jadefinish;
        EXPECT_DOUBLE_EQ(finish.Left(), 340 * scale);
        EXPECT_DOUBLE_EQ(finish.Top(), 171 * scale);
        EXPECT_DOUBLE_EQ(finish.Width(), 350 * scale);
        EXPECT_FALSE(finish.Visible());
        const media::APNG& banner = j().APNG_JadeKuang;
        EXPECT_DOUBLE_EQ(banner.Left(), 310 * scale);
        EXPECT_DOUBLE_EQ(banner.Top(), (171 + 350 - 50) * scale);
        EXPECT_EQ(banner.Width(), 418);
        EXPECT_DOUBLE_EQ(j().APNG_JadeNum[0].Left(), banner.Left() + 134 * scale);
        EXPECT_DOUBLE_EQ(j().APNG_JadeNum[0].Top(), banner.Top() + 30 * scale);
        EXPECT_FALSE(r.sequence[Stage::ScoreSheet].on || r.sequence[Stage::Lottery].on ||
                     r.sequence.JadeDigitsRunning);
    }
}

TEST_F(JadeTask, TheFileIsReadAtEachResetAndABrokenOneNeverStopsIt)
{
    r.jade.InitJadeTaskPanel();
    EXPECT_EQ(r.jade.JadeLevels.size(), 1u) << "no file: empty tables";
    writeFile(gbkDocument(QStringLiteral(
        R"(<j><rank n="2"><lvl1 color="1" mutiple="300"/><lvl2 color="2" mutiple="4"/></rank></j>)")));
    r.jade.InitJadeTaskPanel();
    ASSERT_EQ(r.jade.JadeLevels.size(), 3u);
    EXPECT_EQ(r.jade.JadeLevels[1].Level, 0) << "skipped";
    EXPECT_EQ(r.jade.JadeLevels[2].Multiple, 4);
    writeFile("<j><rank");
    r.jade.InitJadeTaskPanel();
    EXPECT_EQ(r.jade.JadeLevels.size(), 1u);
}

TEST_F(JadeTask, TheRewardShowsItsDigitsAtTheirOffsets)
{
    r.jade.InitJadeTaskPanel();
    const struct {
        const char* text;
        QStringList shown;
    } cases[] = {
        {"7", {"190:7"}},
        {"12", {"180:1", "200:2"}},
        {"345", {"170:3", "190:4", "210:5"}},
        {"100000", {"140:1", "156:0", "172:0", "188:0", "204:0", "220:0"}},
        {"5", {"190:5"}}, // a shorter reward after a longer one: the extra images are gone
        {"987654321",
         {"140:9", "156:8", "172:7", "188:6", "204:5", "220:4", "236:3", "252:2", "268:1"}},
    };
    for (const auto& k : cases) {
        clock().advance(100);
        r.sequence.StartAfterBroadcast(0, QString::fromLatin1(k.text), true);
        EXPECT_EQ(digits(), k.shown) << k.text;
        EXPECT_EQ(j().APNG_JadeNum.UBound(), k.shown.size() - 1) << k.text;
        EXPECT_TRUE(j().APNG_Jadefinish.Visible());
        EXPECT_TRUE(j().APNG_Jadefinish.Timer1().Enabled()) << "the jade turns";
        EXPECT_EQ(j().APNG_Jadefinish.Timer1().Interval(), 200);
        EXPECT_TRUE(j().APNG_JadeKuang.Visible());
        EXPECT_FALSE(j().APNG_JadeNum[0].Timer1().Enabled()) << "the digits stand still";
        EXPECT_TRUE(r.sequence[Stage::JadeReward].on && r.sequence.JadeDigitsRunning);
        EXPECT_EQ(r.sequence[Stage::JadeReward].since, clock().milliseconds());
    }
}

TEST_F(JadeTask, TheDigitsFollowTheSmallScale)
{
    client.scale.ScaleX = client.scale.ScaleY = 0.78125;
    r.jade.InitJadeTaskPanel();
    r.sequence.StartAfterBroadcast(0, QStringLiteral("12"), true);
    EXPECT_EQ(digits(), (QStringList{"140.625:1", "156.25:2"}));
    EXPECT_DOUBLE_EQ(j().APNG_JadeNum[0].Top(), j().APNG_JadeKuang.Top() + 30 * 0.78125);
}

TEST_F(JadeTask, ARewardTheDigitsCannotShowShowsNothing)
{
    r.jade.InitJadeTaskPanel();
    for (const char* text : {"1234567890", "12a", "-5", " 5", "", "1.5", "１２"}) {
        r.sequence.StartAfterBroadcast(0, QString::fromUtf8(text), true);
        EXPECT_TRUE(digits().isEmpty()) << text;
        EXPECT_FALSE(j().APNG_Jadefinish.Visible()) << text;
        EXPECT_FALSE(r.sequence[Stage::JadeReward].on || r.sequence.JadeDigitsRunning) << text;
    }
}

TEST_F(JadeTask, TheBroadcastShowsTheRewardAndALongNumberIsRefused)
{
    r.jade.InitJadeTaskPanel();
    deliver(frames::lotteryAndJadeBroadcast(QStringLiteral("800"), QStringLiteral("25")));
    EXPECT_EQ(digits(), (QStringList{"180:2", "200:5"}));
    EXPECT_FALSE(r.sequence[Stage::Lottery].on) << "below 1000: no lottery";
    const std::int64_t shownAt = r.sequence[Stage::JadeReward].since;
    clock().advance(1000);
    deliver(frames::lotteryAndJadeBroadcast(QStringLiteral("1500"), QStringLiteral("12345678901")));
    EXPECT_TRUE(r.sequence[Stage::Lottery].on);
    EXPECT_EQ(r.sequence[Stage::JadeReward].since, shownAt) << "the long number is not shown";
    EXPECT_EQ(digits(), (QStringList{"180:2", "200:5"}));
}

TEST_F(JadeTask, TheHoverResetBringsUpTheJadeTaskIconOnce)
{
    ui::Image& icon = controls().ImgJadeTask;
    EXPECT_FALSE(icon.Visible());
    r.jade.ResetJadeTaskHover();
    EXPECT_TRUE(icon.Visible());
    EXPECT_EQ(icon.Tag, QStringLiteral("0"));
    EXPECT_EQ(icon.PictureId(), 501);
    icon.setVisible(false);
    r.jade.ResetJadeTaskHover();
    EXPECT_FALSE(icon.Visible()) << "a later move leaves it alone";
}

} // namespace

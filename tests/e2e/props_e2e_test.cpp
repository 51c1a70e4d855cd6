// The props plug-in end to end: the project's plug-in in plugin/tools/ of the program folder, the
// lobby switching props on. The plug-in greets the table, a prop notice (44) shows, a prop frame
// (45) comes back answered, and at the hand's end the chests show, one opens, the coins count up
// and one settlement carries the prop amount.

#include "golden_scene.h"
#include "loopback_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMap>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString propsScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/props.scn"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool installPlugin(const QString& programDir)
{
    // The run's own plugin folder, not the link to the built program's.
    const QString plugin = QDir(programDir).filePath(QStringLiteral("plugin"));
    if (QFileInfo(plugin).isSymLink())
        QFile::remove(plugin);
    const QString folder = QDir(plugin).filePath(QStringLiteral("tools"));
    QDir().mkpath(folder);
    return QFile::copy(QStringLiteral(MJ_TOOLS_DIR "/libItemLib.so"),
                       QDir(folder).filePath(QStringLiteral("libItemLib.so")));
}

// Every list item of every window of the scene.
QStringList allListItems(const QJsonObject& scene)
{
    QStringList items;
    for (const QJsonValue& window : scene.value(QStringLiteral("windows")).toArray())
        for (const QJsonValue& list : window.toObject().value(QStringLiteral("lists")).toArray())
            for (const QJsonValue& item : list.toObject().value(QStringLiteral("items")).toArray())
                items << item.toString();
    return items;
}

int visibleChests(const LoopbackRun& run)
{
    int shown = 0;
    for (int k = 0; k < 15; ++k)
        shown += run.control(QStringLiteral("ImgProp"), k)[QStringLiteral("visible")].toBool();
    return shown;
}

// The places of the plug-in's seat heads that show, by relative seat.
QMap<int, QRect> shownHeads(const QJsonObject& scene)
{
    QMap<int, QRect> heads;
    for (const QJsonValue& window : scene.value(QStringLiteral("windows")).toArray())
        for (const QJsonValue& box : window.toObject().value(QStringLiteral("boxes")).toArray())
            if (box[QStringLiteral("name")].toString() == QStringLiteral("ItemHead") &&
                box[QStringLiteral("visible")].toBool())
                heads.insert(box[QStringLiteral("index")].toInt(),
                             QRect(box[QStringLiteral("left")].toInt(),
                                   box[QStringLiteral("top")].toInt(),
                                   box[QStringLiteral("width")].toInt(),
                                   box[QStringLiteral("height")].toInt()));
    return heads;
}

class PropsEndToEnd : public ::testing::TestWithParam<QSize> {};

TEST_P(PropsEndToEnd, NoticeFrameChestsAndOneSettlementWithThePropAmount)
{
    LoopbackRun run(QStringLiteral("props"));
    run.screen = GetParam();
    ASSERT_TRUE(installPlugin(run.programDir()));
    const QString scenario = propsScenario();
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--props"), QStringLiteral("1")});

    // The plug-in's greeting in the notice lines, the notice of the 44 over the table.
    EXPECT_TRUE(waitFor(
        [&] {
            return run.listItems(QStringLiteral("Sysmsg"), 0)
                       .contains(QStringLiteral("道具功能已开启")) ||
                   run.listItems(QStringLiteral("Sysmsg"), 1)
                       .contains(QStringLiteral("道具功能已开启"));
        },
        60000))
        << run.clientErrors().toStdString();
    EXPECT_TRUE(waitFor(
        [&] {
            return run.control(QStringLiteral("LbProp"))[QStringLiteral("caption")].toString() ==
                   QStringLiteral("幸运宝箱：每局结束开宝箱赢金币！");
        },
        30000));
    // The client leaves the seats' heads to the plug-in, which draws each at its avatar's place.
    QMap<int, QRect> heads;
    EXPECT_TRUE(waitFor(
        [&] {
            heads = shownHeads(run.sceneDump());
            return heads.keys() == QList<int>{0, 1, 2, 3};
        },
        30000))
        << heads.size();
    for (auto head = heads.cbegin(); head != heads.cend(); ++head) {
        const QJsonObject avatar = run.control(QStringLiteral("Tou"), head.key());
        EXPECT_FALSE(avatar[QStringLiteral("visible")].toBool()) << head.key();
        EXPECT_EQ(head.value().topLeft(), QPoint(qRound(avatar[QStringLiteral("left")].toDouble()),
                                                 qRound(avatar[QStringLiteral("top")].toDouble())))
            << head.key();
    }

    // The 45 answered: the server's expectation passed.
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("(PropScoreFrame)"), 30000))
        << run.serverLog().toStdString();

    // Five chests, a countdown, then the coins.
    EXPECT_TRUE(waitFor([&] { return visibleChests(run) == 5; }, 20000))
        << run.clientErrors().toStdString();
    EXPECT_TRUE(waitFor(
        [&] {
            return run.control(QStringLiteral("LbProp"))[QStringLiteral("caption")]
                .toString()
                .contains(QStringLiteral("300金币"));
        },
        20000));

    // One settlement, with the plug-in's line and the amount in the coins.
    QStringList items;
    EXPECT_TRUE(waitFor(
        [&] {
            items = allListItems(run.sceneDump());
            return items.contains(QStringLiteral("道具宝箱：+300金币"));
        },
        20000))
        << items.join('\n').toStdString();
    EXPECT_EQ(items.count(QStringLiteral("道具宝箱：+300金币")), 1);

    // The continue countdown answers ready; the scenario then waits for the close.
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("(ContinueReply)"), 150000))
        << run.serverLog().toStdString();
    run.lobbySend(771);
    run.waitForEnd(30000);
}

// The hand of every claim (claims.scn), ended with the prop amounts of props.scn and a jade
// reward: the chests and their prompt show over the table laid open while the jade reward comes
// over its middle.
QString chestsAfterTheClaimsHand()
{
    QString text = quickScenario(QStringLiteral("claims.scn"));
    text.remove(QStringLiteral("pause 86400000\n"));
    const QStringList props = propsScenario().split(QLatin1Char('\n'));
    const auto from = std::find_if(props.begin(), props.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("send PropScoreFrame"));
    });
    const auto to = std::find_if(from, props.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("send HandSettlement seat 8"));
    });
    if (text.isEmpty() || to == props.end())
        return {};
    for (auto line = from; line <= to; ++line)
        text += *line + QLatin1Char('\n');
    return text + QStringLiteral("send MatchBroadcast95 body 16 u16 7 body 19 gbk 40 \"0;0;0;25\"\n"
                                 "pause 86400000\n");
}

TEST_P(PropsEndToEnd, TheChestsWithTheJadeRewardMatchTheGoldenScene)
{
    const QSize screen = GetParam();
    const QString goldenPath = goldenFile(QStringLiteral("chests"), screen);
    LoopbackRun run(QStringLiteral("chests"));
    run.screen = screen;
    ASSERT_TRUE(installPlugin(run.programDir()));
    const QString scenario = chestsAfterTheClaimsHand();
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo"), QStringLiteral("--props"),
                    QStringLiteral("1")});
    expectGoldenMoment(
        run, goldenPath,
        {QStringLiteral("LbProp"), QStringLiteral("ImgProp"), QStringLiteral("APNG_Jadefinish"),
         QStringLiteral("APNG_JadeKuang"), QStringLiteral("MJ_Image")},
        [](const QJsonObject& dump) {
            const QJsonObject prompt = sceneControl(dump, QStringLiteral("LbProp"));
            return prompt[QStringLiteral("visible")].toBool() &&
                   prompt[QStringLiteral("caption")].toString().startsWith(
                       QStringLiteral("请选择一个宝箱打开")) &&
                   sceneControl(dump, QStringLiteral("APNG_Jadefinish"))[QStringLiteral("visible")]
                       .toBool();
        });
}

INSTANTIATE_TEST_SUITE_P(Scales, PropsEndToEnd,
                         ::testing::Values(QSize(1280, 1024), QSize(800, 600)));

} // namespace

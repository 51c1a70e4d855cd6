// Chat end to end: at the demo table the other players' lines, a whisper and an emoticon travel
// from mjserver to the real client, which shows them in the notice lines, the chat history and the
// sender's emoticon slot; read through the scene dump.

#include "loopback_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The demo table, then the talk.
QString chatScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/demo.scn"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString scenario = QString::fromUtf8(file.readAll());
    scenario.replace(QStringLiteral("pause 86400000"), QStringLiteral(R"(pause 1000
chat 2 zhang3 line "张三丰说道： 大家好！"
chat 4 lisi line "李小萌说道： 沃岚新手，欢迎！"
chat 8 wangwu line "王五对你说 ：小心东风。" to 1
chat 2 zhang3 emoticon 5
pause 86400000
)"));
    return scenario;
}

// The items of list `name` in top-level window `window` of the dump.
QStringList windowList(const QJsonObject& scene, const QString& window, const QString& name)
{
    QStringList items;
    for (const QJsonValue& w : scene.value(QStringLiteral("windows")).toArray()) {
        if (w[QStringLiteral("window")].toString() != window)
            continue;
        for (const QJsonValue& list : w[QStringLiteral("lists")].toArray()) {
            if (list[QStringLiteral("name")].toString() != name)
                continue;
            for (const QJsonValue& item : list[QStringLiteral("items")].toArray())
                items << item.toString();
        }
    }
    return items;
}

TEST(ChatEndToEnd, LinesAWhisperAndAnEmoticonReachTheTable)
{
    LoopbackRun run(QStringLiteral("chat"));
    const QString scenario = chatScenario();
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});

    // The whisper is the third line: the notice lines then hold the second and the third.
    ASSERT_TRUE(run.waitForListItems(QStringLiteral("Sysmsg"), 1,
                                     {QStringLiteral("王五对你说 ：小心东风。")}, 60000))
        << run.clientErrors().toStdString();
    EXPECT_EQ(run.listItems(QStringLiteral("Sysmsg"), 0),
              QStringList{QStringLiteral("李小萌说道： 你，欢迎！")})
        << "the own nick shows as 你";

    // The emoticon plays in the sender's slot: zhang3 sits West, on the right of North.
    const QDeadlineTimer deadline(30000);
    while (
        !run.control(QStringLiteral("ucAni_BBQS"), 3).value(QStringLiteral("visible")).toBool()) {
        ASSERT_FALSE(deadline.hasExpired()) << run.clientErrors().toStdString();
        QThread::msleep(50);
    }
    EXPECT_EQ(run.control(QStringLiteral("ucAni_BBQS"), 3).value(QStringLiteral("left")).toDouble(),
              752);
    const QStringList history =
        windowList(run.sceneDump(), QStringLiteral("Talk"), QStringLiteral("Text1"));
    EXPECT_EQ(history, (QStringList{QStringLiteral(" 张三丰说道： 大家好！"),
                                    QStringLiteral(" 李小萌说道： 你，欢迎！"),
                                    QStringLiteral(" 王五对你说 ：小心东风。")}));
}

} // namespace

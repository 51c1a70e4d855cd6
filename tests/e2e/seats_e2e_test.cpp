// The demo table end to end: the real client logs in, three other players take their seats, the
// seat winds are drawn and the compass shows; read through the scene dump at both scales.

#include "loopback_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString demoScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/demo.scn"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class SeatsEndToEnd : public ::testing::TestWithParam<QSize> {};

TEST_P(SeatsEndToEnd, TheDemoTableFillsItsFourSeats)
{
    LoopbackRun run(QStringLiteral("seats"));
    run.screen = GetParam();
    const QString scenario = demoScenario();
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});

    // The compass shows once the fourth seated profile has drawn the seat winds.
    const QDeadlineTimer deadline(60000);
    while (!run.control(QStringLiteral("ZhiNan")).value(QStringLiteral("visible")).toBool() ||
           run.control(QStringLiteral("Nid"), 3).value(QStringLiteral("caption")).toString() !=
               QStringLiteral("[东城] 张三丰")) {
        ASSERT_FALSE(deadline.hasExpired()) << run.clientErrors().toStdString();
        QThread::msleep(50);
    }
    const auto caption = [&](const char* name, int index) {
        return run.control(QString::fromLatin1(name), index)
            .value(QStringLiteral("caption"))
            .toString();
    };
    // demo sits North; East is on the left (1), South across (2), West on the right (3).
    EXPECT_EQ(caption("Nid", 0), QStringLiteral("[雀友] 沃岚新手"));
    EXPECT_EQ(caption("Nid", 1), QStringLiteral("[南城] 王五"));
    EXPECT_EQ(caption("Nid", 2), QStringLiteral("[西城] 李小萌"));
    EXPECT_EQ(caption("Cash", 2), QStringLiteral("86500金币"));
    EXPECT_EQ(caption("Level", 1), QStringLiteral("新手"));
    EXPECT_TRUE(
        run.control(QStringLiteral("img_vip"), 2).value(QStringLiteral("visible")).toBool());
    EXPECT_FALSE(
        run.control(QStringLiteral("img_vip"), 1).value(QStringLiteral("visible")).toBool());
    EXPECT_TRUE(run.control(QStringLiteral("OK"), 3).value(QStringLiteral("visible")).toBool());
    for (int r = 0; r < 4; ++r)
        EXPECT_NE(run.control(QStringLiteral("Tou"), r).value(QStringLiteral("picture")).toInt(), 0)
            << "avatar " << r;
    // The seat-wind draw's tiles are gone again; the walls wait, hidden, for the first hand.
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(
            run.control(QStringLiteral("MJ_Image"), k).value(QStringLiteral("visible")).toBool());
    EXPECT_TRUE(
        run.listItems(QStringLiteral("Sysmsg"), 0).contains(QStringLiteral("游戏将在15秒内开始")));
}

INSTANTIATE_TEST_SUITE_P(Screens, SeatsEndToEnd,
                         ::testing::Values(QSize(1280, 1024), QSize(800, 600)));

} // namespace

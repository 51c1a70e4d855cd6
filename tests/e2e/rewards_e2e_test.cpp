// The rewards after a hand end to end: the real client plays rewards.scn, where the hand's end
// brings 25 jades and a lottery prize of 1500. The jade reward shows first, then the lottery, then
// the score sheet, and one ready reply reaches the server.

#include "loopback_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString rewardsScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/rewards.scn"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool windowShown(const QJsonObject& scene, const QString& name)
{
    for (const QJsonValue& window : scene.value(QStringLiteral("windows")).toArray()) {
        if (window[QStringLiteral("window")].toString() == name)
            return window[QStringLiteral("visible")].toBool();
    }
    return false;
}

bool controlShown(const QJsonObject& scene, const QString& name, int index = -1)
{
    for (const QJsonValue& window : scene.value(QStringLiteral("windows")).toArray()) {
        for (const QJsonValue& c : window[QStringLiteral("controls")].toArray()) {
            if (c[QStringLiteral("name")].toString() == name &&
                c[QStringLiteral("index")].toInt() == index)
                return c[QStringLiteral("visible")].toBool();
        }
    }
    return false;
}

// The frames from the client to the server that are ready replies (command 16, value 3 = 1).
int readyReplies(const LoopbackRun& run)
{
    int n = 0;
    for (const frames::Frame& f : run.receivedFrames()) {
        if (f[2] == 0 && f[3] == 16 && f[14] == 0 && f[15] == 1)
            ++n;
    }
    return n;
}

TEST(RewardsEndToEnd, TheJadeRewardThenTheLotteryThenTheSheetAndOneReadyReply)
{
    LoopbackRun run(QStringLiteral("rewards"));
    const QString scenario = rewardsScenario();
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});

    // Each display lasts seconds; the order in which they first show is what counts.
    QStringList seen;
    const auto note = [&seen](bool shown, const QString& what) {
        if (shown && !seen.contains(what))
            seen << what;
    };
    const QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired() && readyReplies(run) == 0) {
        const QJsonObject scene = run.sceneDump();
        note(controlShown(scene, QStringLiteral("APNG_Jadefinish")) &&
                 controlShown(scene, QStringLiteral("APNG_JadeNum"), 1),
             QStringLiteral("jade"));
        note(controlShown(scene, QStringLiteral("APNG_prize")), QStringLiteral("lottery"));
        note(windowShown(scene, QStringLiteral("Score")), QStringLiteral("sheet"));
        QThread::msleep(50);
    }
    ASSERT_EQ(readyReplies(run), 1)
        << run.serverLog().toStdString() << run.clientErrors().toStdString();
    EXPECT_EQ(seen, (QStringList{"jade", "lottery", "sheet"})) << run.clientErrors().toStdString();
    // Nothing sends a second reply for the same hand.
    QThread::msleep(3000);
    EXPECT_EQ(readyReplies(run), 1);
}

} // namespace

// The bet strip end to end: the server sends the props held, the client sets its bet and asks for
// the prize pool, and the pool's digits roll from 5000 to 5120.

#include "loopback_run.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString betsScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/bets.scn"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The captions of the pool's twelve digit labels, left to right ("-" for a hidden one).
QString poolDigits(const QJsonObject& scene)
{
    QString shown(12, QLatin1Char('-'));
    for (const QJsonValue& window : scene.value(QStringLiteral("windows")).toArray()) {
        for (const QJsonValue& value :
             window.toObject().value(QStringLiteral("controls")).toArray()) {
            const QJsonObject c = value.toObject();
            const int i = c.value(QStringLiteral("index")).toInt();
            if (c.value(QStringLiteral("name")).toString() == QLatin1String("Lb_prize") && i >= 0 &&
                i < 12 && c.value(QStringLiteral("visible")).toBool() &&
                !c.value(QStringLiteral("caption")).toString().isEmpty())
                shown[i] = c.value(QStringLiteral("caption")).toString().front();
        }
    }
    return shown;
}

// The text of a text box of any window.
QString boxText(const QJsonObject& scene, const QString& name)
{
    for (const QJsonValue& window : scene.value(QStringLiteral("windows")).toArray()) {
        for (const QJsonValue& value : window.toObject().value(QStringLiteral("texts")).toArray()) {
            if (value.toObject().value(QStringLiteral("name")).toString() == name)
                return value.toObject().value(QStringLiteral("text")).toString();
        }
    }
    return {};
}

} // namespace

TEST(BetsEndToEnd, TheInventorySetsTheBetAndThePoolRollsToItsNewValue)
{
    LoopbackRun run(QStringLiteral("bets"));
    const QString scenario = betsScenario();
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby();

    // The scenario expects the bet of 1 and the pool request right after the inventory.
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("(PrizePoolCommand)"), 60000))
        << run.serverLog().toStdString() << run.clientErrors().toStdString();
    QElapsedTimer waited;
    waited.start();
    QString digits;
    while (waited.elapsed() < 60000) {
        digits = poolDigits(run.sceneDump());
        if (digits == QLatin1String("--------5120"))
            break;
        QThread::msleep(100);
    }
    EXPECT_EQ(digits, QStringLiteral("--------5120")) << run.clientErrors().toStdString();
    int bets = 0;
    for (const frames::Frame& f : run.receivedFrames()) {
        if (f[3] != 93)
            continue;
        ++bets;
        EXPECT_EQ(f[16], 3);
        EXPECT_EQ(f[21], 1);
    }
    EXPECT_EQ(bets, 1);
    EXPECT_EQ(boxText(run.sceneDump(), QStringLiteral("Txt_chip")), QStringLiteral("1"));
}

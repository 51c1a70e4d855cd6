// Two hand ends end to end: the real client plays hand_end.scn, at its recorded pace and sent all
// at once, books both settlements and answers both hand-over prompts; the history file info.KP in
// its program folder then holds the first hand with its totals.

#include "loopback_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString handEndScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/hand_end.scn"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

int continueReplies(const LoopbackRun& run)
{
    int n = 0;
    for (const frames::Frame& f : run.receivedFrames()) {
        if (f[2] == 0 && f[3] == 16)
            ++n;
    }
    return n;
}

TEST(HandHistoryEndToEnd, BothHandsAreBookedAndTheFirstIsInTheHistoryFile)
{
    LoopbackRun run(QStringLiteral("history"));
    run.writeSceneDump = false;
    const QString scenario = handEndScenario();
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});

    // Each hand-over prompt is answered when the continue countdown runs out.
    const QDeadlineTimer deadline(180000);
    while (continueReplies(run) < 2 && !deadline.hasExpired())
        QThread::msleep(100);
    ASSERT_EQ(continueReplies(run), 2) << run.clientErrors().toStdString();

    const QString history = run.programDir() + QStringLiteral("/info.KP");
    QFile file(history);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << history.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[juNum:1]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1200"))) << "the winner's total";
    EXPECT_TRUE(text.contains(QStringLiteral("-400"))) << "a loser's total";
}

// The server sends the whole recorded hand in a few seconds. The client still shows it at its own
// pace (the draw pauses block the table while frames wait in the receive ring), so it reaches each
// hand-over prompt well after the server sent it and answers it once its countdown has run out.
TEST(HandHistoryEndToEnd, AHandSentAtOnceIsShownAtTheTablesPaceAndBothPromptsAreAnswered)
{
    LoopbackRun run(QStringLiteral("history-quick"));
    run.writeSceneDump = false;
    QString scenario = handEndScenario();
    ASSERT_FALSE(scenario.isEmpty());
    scenario.replace(QRegularExpression(QStringLiteral("\\npause \\d+\\n")),
                     QStringLiteral("\npause 60\n"));
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});

    const QDeadlineTimer deadline(180000);
    while (continueReplies(run) < 2 && !deadline.hasExpired())
        QThread::msleep(100);
    ASSERT_EQ(continueReplies(run), 2) << run.serverLog().toStdString();
}

} // namespace

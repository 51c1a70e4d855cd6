// The own seat's claims end to end: at the demo table the real client is offered a peng of the
// East's discard and takes it with a click on the peng button, then lets the next offer pass with
// a right click on the table. mjserver checks both answers on the wire: the claim with its three
// tile fields and the pass, each carrying the token of its offer. The clicks are real mouse
// presses on the table surface, played from an input script (MJTABLE_INPUT_SCRIPT).

#include "loopback_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// North (the own seat) deals and holds a pair of 9 bamboo (0x29 = 41); East discards one.
constexpr const char* kHand = R"(pause 1000
send HandStart seat 1 value 3 4 2 5 body 16 u8 0
send Deal value 0 4 0 0 body 16 u8 9 body 17 u8 2 body 18 u8 9 body 19 u8 2 body 20 u8 1 body 21 u8 8 body 22 u8 2 body 23 u8 8
send Deal value 0 4 0 0 body 16 u8 3 body 17 u8 8 body 18 u8 4 body 19 u8 4 body 20 u8 5 body 21 u8 4 body 22 u8 6 body 23 u8 4
send Deal value 0 4 0 0 body 16 u8 1 body 17 u8 2 body 18 u8 2 body 19 u8 2 body 20 u8 1 body 21 u8 1 body 22 u8 2 body 23 u8 1
send DrawTile seat 1 value 23 0 0 23
send DrawTile seat 2 value 0 0 0 0
send DrawTile seat 4 value 0 0 0 0
send DrawTile seat 8 value 0 0 0 0
send DrawTile seat 1 value 22 0 0 22
pause 1500
send Discard seat 1 value 0 0 0 22
pause 300
send DrawTile seat 8 value 0 0 0 0
pause 300
send Discard seat 8 value 0 0 0 41
send ClaimOffer seat 1 param 33 value 9 0 0 0 body 100 u8 20
expect ClaimOperation timeout 20000 seat 1 param 33 value 8 0x2029 0x2029 0x2029 field 16 zeros 244
pause 500
send DrawTile seat 2 value 0 0 0 0
pause 300
send Discard seat 2 value 0 0 0 17
send ClaimOffer seat 1 param 34 value 9 0 0 0 body 100 u8 20
expect ClaimOperation timeout 20000 seat 1 param 34 value 1 0 0 0
pause 86400000
)";

// The peng button after the first offer; a right click on the table (between the walls and the
// claim buttons) after the second.
constexpr const char* kInput = R"(ClaimOffer 1 left Operation 1
ClaimOffer 2 right at 512 330
)";

QString scenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/demo.scn"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("pause 86400000"), QString::fromUtf8(kHand));
    return text;
}

std::vector<frames::Frame> claimAnswers(const LoopbackRun& run)
{
    std::vector<frames::Frame> answers;
    for (const frames::Frame& f : run.receivedFrames())
        if (f[2] == 0 && f[3] == 7)
            answers.push_back(f);
    return answers;
}

TEST(OwnClaimsEndToEnd, APengIsTakenByClickAndAnOfferPassedByRightClick)
{
    LoopbackRun run(QStringLiteral("claims"));
    run.writeSceneDump = false;
    const QString script = run.path(QStringLiteral("input.txt"));
    QFile input(script);
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    input.write(kInput);
    input.close();
    run.environment.insert(QStringLiteral("MJTABLE_INPUT_SCRIPT"), script);
    const QString text = scenario();
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(run.startServer(text));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});

    const QDeadlineTimer deadline(90000);
    while (claimAnswers(run).size() < 2 && !deadline.hasExpired())
        QThread::msleep(100);
    const auto answers = claimAnswers(run);
    ASSERT_EQ(answers.size(), 2u) << run.serverLog().toStdString()
                                  << run.clientErrors().toStdString();
    EXPECT_FALSE(run.serverLog().contains(QStringLiteral("FAIL"))) << run.serverLog().toStdString();

    // The peng: bytes 2-15 as the claim goes out, then a zero body.
    const std::vector<int> peng{0, 7, 0, 0, 1, 33, 0, 8, 0x20, 0x29, 0x20, 0x29, 0x20, 0x29};
    const std::vector<int> pass{0, 7, 0, 0, 1, 34, 0, 1, 0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < peng.size(); ++i) {
        EXPECT_EQ(answers[0][2 + i], peng[i]) << "peng byte " << 2 + i;
        EXPECT_EQ(answers[1][2 + i], pass[i]) << "pass byte " << 2 + i;
    }
    for (std::size_t i = 16; i < 260; ++i)
        ASSERT_EQ(answers[0][i], 0) << "peng body byte " << i;
}

} // namespace

// A whole hand end to end: the real client plays the recorded hand of hand.scn against mjserver
// (its pauses shortened), and once the hands are laid open the tile images and the bao tile of the
// scene dump match the golden file of that screen. With MJ_UPDATE_GOLDEN=1 the test writes the
// golden file from the run instead.

#include "loopback_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The recorded hand at a quicker pace; the table stays open at the end.
QString quickHandScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/hand.scn"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QRegularExpression(QStringLiteral("^pause ([0-9]{1,4})$"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("pause 60"));
    return text;
}

// What the golden file keeps of the scene: every tile image and the bao tile, one line each.
QStringList tileScene(const QJsonObject& dump)
{
    QStringList lines;
    for (const QJsonValue& window : dump[QStringLiteral("windows")].toArray()) {
        if (window[QStringLiteral("window")].toString() != QStringLiteral("MainForm"))
            continue;
        for (const QJsonValue& c : window[QStringLiteral("controls")].toArray()) {
            const QString name = c[QStringLiteral("name")].toString();
            if (name != QStringLiteral("MJ_Image") && name != QStringLiteral("KP_Image"))
                continue;
            lines << QStringLiteral("%1 %2 at %3,%4 size %5x%6 %7 picture %8")
                         .arg(name)
                         .arg(c[QStringLiteral("index")].toInt())
                         .arg(c[QStringLiteral("left")].toDouble())
                         .arg(c[QStringLiteral("top")].toDouble())
                         .arg(c[QStringLiteral("width")].toDouble())
                         .arg(c[QStringLiteral("height")].toDouble())
                         .arg(c[QStringLiteral("visible")].toBool() ? QStringLiteral("shown")
                                                                     : QStringLiteral("hidden"))
                         .arg(c[QStringLiteral("picture")].toInt());
        }
    }
    return lines;
}

class HandEndToEnd : public ::testing::TestWithParam<QSize> {};

TEST_P(HandEndToEnd, TheRevealMatchesTheGoldenScene)
{
    const QSize screen = GetParam();
    const QString goldenPath = QStringLiteral(MJ_GOLDEN_DIR "/hand_reveal_%1x%2.txt")
                                   .arg(screen.width())
                                   .arg(screen.height());
    LoopbackRun run(QStringLiteral("hand"));
    run.screen = screen;
    const QString scenario = quickHandScenario();
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});

    // The last reveal frame leaves the server; the client lays the hands open and the last
    // discard's blinking ends.
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("RevealTiles"), 90000))
        << run.clientErrors().toStdString();
    const bool update = qEnvironmentVariableIsSet("MJ_UPDATE_GOLDEN");
    QStringList golden;
    QFile file(goldenPath);
    if (!update) {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << goldenPath.toStdString();
        golden = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList scene;
    const QDeadlineTimer deadline(update ? 45000 : 120000);
    while (!deadline.hasExpired()) {
        scene = tileScene(run.sceneDump());
        if (!update && scene == golden)
            break;
        QThread::msleep(100);
    }
    if (update) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((scene.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    ASSERT_EQ(scene.size(), golden.size()) << run.clientErrors().toStdString();
    for (qsizetype i = 0; i < scene.size(); ++i)
        EXPECT_EQ(scene[i].toStdString(), golden[i].toStdString());
}

INSTANTIATE_TEST_SUITE_P(Screens, HandEndToEnd,
                         ::testing::Values(QSize(1280, 1024), QSize(800, 600)));

} // namespace

#include "golden_scene.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

QString quickScenario(const QString& file)
{
    QFile scenario(QStringLiteral(MJ_TOOLS_DIR "/scenarios/") + file);
    if (!scenario.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(scenario.readAll());
    text.replace(QRegularExpression(QStringLiteral("^pause ([0-9]{1,4})$"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("pause 60"));
    return text;
}

QStringList controlLines(const QJsonObject& dump, const QStringList& names, HiddenPictures hidden)
{
    QStringList lines;
    for (const QJsonValue& window : dump[QStringLiteral("windows")].toArray()) {
        if (window[QStringLiteral("window")].toString() != QStringLiteral("MainForm"))
            continue;
        for (const QJsonValue& c : window[QStringLiteral("controls")].toArray()) {
            const QString name = c[QStringLiteral("name")].toString();
            if (!names.contains(name))
                continue;
            const bool shown = c[QStringLiteral("visible")].toBool();
            QString line = QStringLiteral("%1 %2 at %3,%4 size %5x%6 %7")
                               .arg(name)
                               .arg(c[QStringLiteral("index")].toInt())
                               .arg(c[QStringLiteral("left")].toDouble())
                               .arg(c[QStringLiteral("top")].toDouble())
                               .arg(c[QStringLiteral("width")].toDouble())
                               .arg(c[QStringLiteral("height")].toDouble())
                               .arg(shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
            if (shown || hidden == HiddenPictures::Written)
                line += QStringLiteral(" picture %1").arg(c[QStringLiteral("picture")].toInt());
            lines << line;
        }
    }
    return lines;
}

void expectGoldenScene(LoopbackRun& run, const QString& goldenPath, const QStringList& names,
                       HiddenPictures hidden)
{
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
        scene = controlLines(run.sceneDump(), names, hidden);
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

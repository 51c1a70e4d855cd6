// The match feature end to end with a cached catalogue: the server names a digest that the copy in
// the program's catalogue folder has, so the client reads that copy and fetches nothing; the match
// entry shows once the sign-up list is in, and the automatic sign-up goes out on the wire.

#include "loopback_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The server leaves the price region 0, which stands for the northern prices.
const QByteArray kCatalogue = R"(<?xml version="1.0" encoding="UTF-8"?>
<catalogue>
  <item n="1"><g1 id="3" na="香烟" des="一包" un="包" sid="1" price="10"
        pricenorth="12"/></item>
  <matchinfo n="1">
    <m1 id="11" na="快赛" rm="每小时一场" mtype="1" ex="g:500" ut="64" utl="8" des="四人一桌"
        rl="打满八局" pz="1;g:1000|2;g:500"/>
  </matchinfo>
</catalogue>
)";

QString matchScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/match.scn"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(MatchEndToEnd, ACachedCatalogueShowsTheEntryAndTheClientSignsUpByItself)
{
    LoopbackRun run(QStringLiteral("match"));
    const QString folder = run.programDir() + QStringLiteral("/catalogue");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeFile(folder + QStringLiteral("/match.xml"), kCatalogue));
    QString scenario = matchScenario();
    ASSERT_FALSE(scenario.isEmpty());
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(kCatalogue, QCryptographicHash::Md5).toHex());
    scenario.replace(QStringLiteral("00000000000000000000000000000000"), digest);
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby();

    // The scenario expects the sign-up for match 11 (and nothing else but keep-alives) right after
    // the sign-up list, 62 s before the start with a lead of 60 s; it then confirms it.
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("(MatchSignUp)"), 60000))
        << run.serverLog().toStdString() << run.clientErrors().toStdString();
    // The run is played through: the last two notices are the champion's invitation and the
    // broadcast's last part.
    ASSERT_TRUE(
        run.waitForListItems(QStringLiteral("Sysmsg"), 1, {QStringLiteral("欢迎参加比赛")}, 60000))
        << run.clientErrors().toStdString();
    EXPECT_EQ(run.listItems(QStringLiteral("Sysmsg"), 0),
              QStringList{QStringLiteral("下一场比赛开始接受报名!")});
    EXPECT_TRUE(
        run.control(QStringLiteral("ImgShowMatch")).value(QStringLiteral("visible")).toBool());
    int signUps = 0;
    for (const frames::Frame& f : run.receivedFrames()) {
        if (f[3] != 72)
            continue;
        ++signUps;
        EXPECT_EQ(f[16], 11);
        EXPECT_EQ(f[17], 0);
    }
    EXPECT_EQ(signUps, 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("match.xml")})
        << "nothing was fetched";
}

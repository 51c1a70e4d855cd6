// The match panels in a real window: the client on an X server of its own (Xvfb), the catalogue
// from the stand-in web server, the matches from mjserver (match_panels.scn). The mouse (xdotool)
// opens the match list, turns its page, opens a run's detail and signs up (72 with that run's id on
// the wire), then opens the ranking (79 on the wire) and turns its page. Skipped where Xvfb or
// xdotool is not installed.

#include "loopback_run.h"
#include "web_server_run.h"
#include "x_server.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Six matches, as the scenario lists them.
const QByteArray kCatalogue = R"(<?xml version="1.0" encoding="UTF-8"?>
<catalogue>
  <item n="1"><g1 id="3" na="香烟" des="一包" un="包" sid="1" price="10" pricenorth="12"/></item>
  <matchinfo n="6">
    <m1 id="11" na="快赛一" rm="" mtype="1" ex="g:500" ut="64" utl="8" des="" rl="" pz="1;g:1000"/>
    <m2 id="12" na="快赛二" rm="" mtype="1" ex="g:500" ut="64" utl="8" des="" rl="八局" pz="1;g:1000"/>
    <m3 id="13" na="快赛三" rm="" mtype="1" ex="g:500" ut="64" utl="8" des="" rl="" pz="1;g:1000"/>
    <m4 id="14" na="快赛四" rm="" mtype="1" ex="g:500" ut="64" utl="8" des="" rl="" pz="1;g:1000"/>
    <m5 id="15" na="快赛五" rm="" mtype="1" ex="g:500" ut="64" utl="8" des="" rl="" pz="1;g:1000"/>
    <m6 id="16" na="快赛六" rm="" mtype="1" ex="g:500" ut="64" utl="8" des="" rl="" pz="1;g:1000"/>
  </matchinfo>
</catalogue>
)";

// The printed texts (items) of a picture box of the main window in a scene dump.
QStringList boxItems(const QJsonObject& scene, const QString& name)
{
    QStringList items;
    for (const QJsonValue& window : scene[QStringLiteral("windows")].toArray()) {
        for (const QJsonValue& box : window[QStringLiteral("boxes")].toArray()) {
            if (box[QStringLiteral("name")].toString() != name)
                continue;
            for (const QJsonValue& item : box[QStringLiteral("items")].toArray())
                items << item.toString();
        }
    }
    return items;
}

// Whether a picture box of the main window shows at its full size (its slide has ended).
bool boxOpen(const QJsonObject& scene, const QString& name)
{
    for (const QJsonValue& window : scene[QStringLiteral("windows")].toArray()) {
        for (const QJsonValue& box : window[QStringLiteral("boxes")].toArray()) {
            if (box[QStringLiteral("name")].toString() == name)
                return box[QStringLiteral("visible")].toBool() &&
                       box[QStringLiteral("width")].toInt() == 620;
        }
    }
    return false;
}

QString scenario(int webPort)
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/match_panels.scn"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(kCatalogue, QCryptographicHash::Md5).toHex());
    text.replace(QStringLiteral("00000000000000000000000000000000"), digest);
    text.replace(QStringLiteral("http://127.0.0.1:9/match.xml"),
                 QStringLiteral("http://127.0.0.1:%1/match.xml").arg(webPort));
    // The sign-up for the run on the list's second page, then the ranking of the running match.
    text.replace(QStringLiteral("pause 86400000"),
                 QStringLiteral("expect MatchSignUp timeout 120000 field 16 u32 16\n"
                                "expect MatchRanking timeout 120000 field 16 u32 12\n"
                                "pause 120000\n"));
    return text;
}

TEST(MatchPanelsEndToEnd, ListPageDetailSignUpAndRankingByMouse)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty() || !XServer::installed())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    WebServerRun web;
    ASSERT_GT(web.port(), 0);
    ASSERT_TRUE(web.serve(QStringLiteral("match.xml"), kCatalogue));
    LoopbackRun loop(QStringLiteral("panels"));
    x.hostClient(loop.environment);
    ASSERT_TRUE(loop.startServer(scenario(web.port())));
    loop.startLobby();
    // The bag has come (the scenario's last frame): the buttons are there.
    ASSERT_TRUE(waitFor([&] {
        return loop.control(QStringLiteral("ImgShowSort"))[QStringLiteral("visible")].toBool() &&
               loop.control(QStringLiteral("Bank"))[QStringLiteral("visible")].toBool();
    })) << loop.clientErrors().toStdString();

    QString window;
    ASSERT_TRUE(waitFor([&] {
        const QList<quint32> shown = x.windowsNamed(loop.ownCaption, true);
        window = shown.isEmpty() ? QString() : QString::number(shown.first());
        return !window.isEmpty();
    }));
    int left = 0;
    int top = 0;
    for (const QString& line :
         x.run(xdotool, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
             .split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("X=")))
            left = line.mid(2).toInt();
        else if (line.startsWith(QLatin1String("Y=")))
            top = line.mid(2).toInt();
    }
    // The table lies inside the window's frame at (8, 20); the panels centred on it.
    const int tableLeft = left + 8;
    const int tableTop = top + 20;
    const int panelLeft = tableLeft + (1024 - 620) / 2;
    const int panelTop = tableTop + (768 - 400) / 2;
    const auto click = [&](int x0, int y0) {
        x.run(xdotool, {QStringLiteral("mousemove"), QString::number(x0), QString::number(y0),
                        QStringLiteral("click"), QStringLiteral("1")});
    };
    const auto caption = [&](const QString& name, int index) {
        return loop.control(name, index)[QStringLiteral("caption")].toString();
    };

    click(tableLeft + 50, tableTop + 248); // the match entry button
    ASSERT_TRUE(waitFor([&] {
        return caption(QStringLiteral("LblshowPage"), 0) == "1/2" &&
               boxOpen(loop.sceneDump(), QStringLiteral("Pic_matchDetail"));
    }));
    click(panelLeft + 303, panelTop + 384); // the list's next page
    ASSERT_TRUE(waitFor([&] { return caption(QStringLiteral("LblshowPage"), 0) == "2/2"; }));
    click(panelLeft + 115, panelTop + 75); // the page's only row
    ASSERT_TRUE(
        waitFor([&] { return caption(QStringLiteral("LblShowName"), -1).endsWith("快赛六"); }));
    click(panelLeft + 552, panelTop + 376); // sign up
    ASSERT_TRUE(waitFor([&] {
        for (const frames::Frame& f : loop.receivedFrames()) {
            if (f[3] == 72)
                return true;
        }
        return false;
    })) << loop.serverLog().toStdString();

    click(tableLeft + 49, tableTop + 290); // the ranking button
    ASSERT_TRUE(waitFor([&] {
        return caption(QStringLiteral("LblshowPage"), 1) == "1/2" &&
               boxOpen(loop.sceneDump(), QStringLiteral("Pic_sortDetail"));
    })) << loop.serverLog().toStdString();
    EXPECT_EQ(boxItems(loop.sceneDump(), QStringLiteral("Pic_sortDetail")).mid(0, 5),
              (QStringList{"名次", "昵称", "积分", "1", "东风"}));
    click(panelLeft + 316, panelTop + 316); // the ranking's next page
    ASSERT_TRUE(waitFor([&] { return caption(QStringLiteral("LblshowPage"), 1) == "2/2"; }));
    EXPECT_EQ(boxItems(loop.sceneDump(), QStringLiteral("Pic_sortDetail")).mid(3, 2),
              (QStringList{"11", "六索"}));

    // On the wire: the sign-up carries the shown run's id, the ranking request the running match's.
    std::vector<int> asked;
    for (const frames::Frame& f : loop.receivedFrames()) {
        if (f[3] == 72 || f[3] == 79)
            asked.push_back(f[3] * 1000 + f[16]);
    }
    EXPECT_EQ(asked, (std::vector<int>{72016, 79012}));
    EXPECT_EQ(loop.waitForServerEnd(1000), std::nullopt) << "every expect met, the server waits";
}

} // namespace

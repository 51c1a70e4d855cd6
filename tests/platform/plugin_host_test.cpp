// The program's props plug-in host without a plug-in: nothing loads, and every call does nothing
// and answers 0, so that the table runs on as with the plug-in disabled.

#include "platform/plugin_host.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(QtPluginHost, AMissingOrBrokenLibraryLoadsNothing)
{
    QTemporaryDir dir;
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("plugin/tools/libItemLib.so"));
    const QString broken = QDir(dir.path()).filePath(QStringLiteral("libBroken.so"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shared library");
    file.close();
    for (const QString& path : {missing, broken}) {
        QtPluginHost host;
        EXPECT_FALSE(host.load(path)) << path.toStdString();
        EXPECT_FALSE(host.loaded()) << path.toStdString();
    }
}

TEST(QtPluginHost, CallsWithoutAPluginDoNothingAndAnswerZero)
{
    QtPluginHost host;
    std::array<std::uint8_t, 272> frame{};
    frame[3] = 45;
    host.Rec_MSG(frame);
    EXPECT_EQ(frame[3], 45);
    EXPECT_EQ(host.CheckSendBuff(), 0);

    QImage picture(2, 2, QImage::Format_ARGB32);
    QString text = QStringLiteral("t");
    std::vector<std::uint8_t> out{1, 2};
    int kind = 7;
    std::vector<int> box{3};
    std::vector<int> style{4};
    host.GetSendBuff(picture, text, out, kind, box, style);
    EXPECT_EQ(picture.size(), QSize(2, 2));
    EXPECT_EQ(text, QStringLiteral("t"));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(box, std::vector<int>{3});
    EXPECT_EQ(style, std::vector<int>{4});
    QString account = QStringLiteral("a"), ticket = QStringLiteral("t");
    int scaleMode = 1, initValue = 0;
    EXPECT_FALSE(host.Initdll(account, ticket, QStringLiteral("DLL"), 0, QStringLiteral("newkpp"),
                              scaleMode, initValue));
    ChestLayout layout;
    EXPECT_FALSE(host.GetBaoInfo(layout));
    host.ShowGif(1, true);

    std::array<QString, 4> texts{QStringLiteral("a")};
    std::array<double, 4> amounts{1.5};
    std::array<std::array<QString, 4>, 2> infos{};
    EXPECT_EQ(host.GetScoreInfo(texts, amounts, infos), 0);
    EXPECT_EQ(texts[0], QStringLiteral("a"));
    EXPECT_EQ(amounts[0], 1.5);
    EXPECT_FALSE(host.SetUserinfo(QStringLiteral("n"), QStringLiteral("s"), 1, 0, 0, 1, {}, {}));
    host.rec_state(3, -1);
    host.rec_state(1, 0, 2);
    host.InitShowEnd();
    host.InitShowNext(false);
    host.ClearUser(1);
    host.SetKeyDown(112);
    host.FixBuffPos();
    host.Ainit(QStringLiteral("x"));
    host.InitExit(1);
    EXPECT_FALSE(host.loaded());
}

} // namespace

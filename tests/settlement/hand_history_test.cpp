// The hand history file: a sheet saved and loaded back, the keys as written, and files that do not
// hold a whole hand, which leave the sheet as it was.

#include "core/gbk.h"
#include "platform/ini_file.h"
#include "settlement/hand_history.h"
#include "support/file_replacements.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HandHistory : public ::testing::Test {
protected:
    HandHistory() { ini.setINIFileName(InfoFilePath(dir.path())); }

    static ScoreSheet sampleSheet(const QString& tag)
    {
        ScoreSheet s;
        for (int j = 0; j < kSheetLists; ++j)
            s.State[j] = QStringList{QStringLiteral("   初始：") + tag, QString(),
                                     QStringLiteral("  "), QStringLiteral("最终分:%1").arg(j)};
        s.State[2] << QStringLiteral("extra");
        s.StateColor = {255, 65280, 0, 12345, 255, 255, 255, 255};
        s.IDColor = {255, 65280, 65280, 65280};
        return s;
    }
    static std::array<ScoreAvatar, 4> avatars()
    {
        return {ScoreAvatar{"甲", "3"}, ScoreAvatar{"乙", "19"}, ScoreAvatar{"丙", "0"},
                ScoreAvatar{"丁", "7"}};
    }
    // A sheet that a load must not touch.
    static ScoreSheet shownBefore()
    {
        ScoreSheet s;
        s.State[0] = QStringList{"shown"};
        s.ID[0] = QStringLiteral("shown");
        s.Avatar[0] = 5;
        return s;
    }
    void rawWrite(const QByteArray& bytes)
    {
        QFile f(ini.INIFileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    classIniFile ini;
};

TEST_F(HandHistory, TwoHandsSavedAndLoadedBack)
{
    SaveRound(ini, 1, sampleSheet("one"), avatars());
    SaveRound(ini, 2, sampleSheet("two"), avatars());

    for (int n : {1, 2}) {
        ScoreSheet loaded;
        ASSERT_EQ(LoadRound(ini, n, loaded), HistoryLoad::Loaded) << n;
        const ScoreSheet saved = sampleSheet(n == 1 ? "one" : "two");
        for (int j = 0; j < kSheetLists; ++j) {
            // Leading blanks go; an empty or all-blank line comes back as one blank.
            QStringList expected;
            for (const QString& line : saved.State[j]) {
                const QString trimmed = QString(line).remove(QRegularExpression("^ +"));
                expected << (trimmed.isEmpty() ? QStringLiteral(" ") : trimmed);
            }
            EXPECT_EQ(loaded.State[j], expected) << n << " list " << j;
        }
        EXPECT_EQ(loaded.ID, (std::array<QString, 4>{"甲", "乙", "丙", "丁"}));
        EXPECT_EQ(loaded.Avatar, (std::array<int, 4>{3, 19, 0, 7}));
        EXPECT_EQ(loaded.IDColor, saved.IDColor);
        for (int l = 0; l < 4; ++l)
            EXPECT_EQ(loaded.StateColor[l], saved.StateColor[l]) << l;
    }
}

TEST_F(HandHistory, KeysAsWritten)
{
    SaveRound(ini, 1, sampleSheet("x"), avatars());
    const QString s = QStringLiteral("juNum:1");
    EXPECT_EQ(ini.GetIniKey(s, "name( 0 )"), QStringLiteral("甲"));
    EXPECT_EQ(ini.GetIniKey(s, "PicIndex( 1 )"), QStringLiteral("19"));
    EXPECT_EQ(ini.GetIniKey(s, "count( 2 )"), QStringLiteral("5"));
    EXPECT_EQ(ini.GetIniKey(s, "count( 2 )( 4 )"), QStringLiteral("extra"));
    EXPECT_EQ(ini.GetIniKey(s, "count( 0 ) IDColor"), QStringLiteral("255"));
    EXPECT_EQ(ini.GetIniKey(s, "count( 3 ) ForeColor"), QStringLiteral("12345"));

    // 24 fixed keys plus one per line, in one section.
    QFile f(ini.INIFileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    int keys = 0;
    for (const QByteArray& line : lines)
        keys += line.contains('=') ? 1 : 0;
    EXPECT_EQ(keys, 24 + 8 * 4 + 1);
    EXPECT_EQ(lines.count("[juNum:1]") + lines.count("[juNum:1]\r"), 1);
}

// A hand's section goes into the file in one replacement, after the hands before it, with its keys
// in the order and the format the history has always had.
TEST_F(HandHistory, AHandIsWrittenWholeInOneReplacement)
{
    const QByteArray before = "[juNum:1]\r\nname( 0 )=a\r\ncount( 0 )=0\r\n";
    rawWrite(before);
    ScoreSheet sheet;
    for (int j = 0; j < kSheetLists; ++j)
        sheet.State[j] = QStringList{QStringLiteral("  第%1行").arg(j)};
    sheet.State[1].clear();
    sheet.State[2] << QString();
    sheet.StateColor = {255, 65280, 0, 12345, 255, 255, 255, 255};
    sheet.IDColor = {255, 65280, 65280, 65280};

    FileReplacements replacements(ini.INIFileName());
    ASSERT_TRUE(replacements.watching());
    SaveRound(ini, 2, sheet, avatars());
    EXPECT_EQ(replacements.count(), 1) << "a reader could find part of the hand";

    QFile f(ini.INIFileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString expected = QStringLiteral("[juNum:2]\r\n"
                                            "name( 0 )=甲\r\nPicIndex( 0 )=3\r\n"
                                            "name( 1 )=乙\r\nPicIndex( 1 )=19\r\n"
                                            "name( 2 )=丙\r\nPicIndex( 2 )=0\r\n"
                                            "name( 3 )=丁\r\nPicIndex( 3 )=7\r\n"
                                            "count( 0 )=1\r\ncount( 0 )( 0 )=  第0行\r\n"
                                            "count( 1 )=0\r\n"
                                            "count( 2 )=2\r\ncount( 2 )( 0 )=  第2行\r\n"
                                            "count( 2 )( 1 )=\r\n"
                                            "count( 3 )=1\r\ncount( 3 )( 0 )=  第3行\r\n"
                                            "count( 4 )=1\r\ncount( 4 )( 0 )=  第4行\r\n"
                                            "count( 5 )=1\r\ncount( 5 )( 0 )=  第5行\r\n"
                                            "count( 6 )=1\r\ncount( 6 )( 0 )=  第6行\r\n"
                                            "count( 7 )=1\r\ncount( 7 )( 0 )=  第7行\r\n"
                                            "count( 0 ) IDColor=255\r\n"
                                            "count( 1 ) IDColor=65280\r\n"
                                            "count( 2 ) IDColor=65280\r\n"
                                            "count( 3 ) IDColor=65280\r\n"
                                            "count( 0 ) ForeColor=255\r\n"
                                            "count( 1 ) ForeColor=65280\r\n"
                                            "count( 2 ) ForeColor=0\r\n"
                                            "count( 3 ) ForeColor=12345\r\n");
    EXPECT_EQ(f.readAll(), before + gbk::encode(expected));
}

TEST_F(HandHistory, ShorterSheetOverAnOlderSectionLoadsItsOwnLines)
{
    ScoreSheet longer = sampleSheet("old");
    for (int k = 0; k < 26; ++k)
        longer.State[0] << QStringLiteral("old %1").arg(k);
    SaveRound(ini, 1, longer, avatars());
    SaveRound(ini, 1, sampleSheet("new"), avatars());
    ScoreSheet loaded;
    ASSERT_EQ(LoadRound(ini, 1, loaded), HistoryLoad::Loaded);
    EXPECT_EQ(loaded.State[0].size(), 4);
    EXPECT_EQ(loaded.State[0][0], QStringLiteral("初始：new"));
}

struct BrokenCase {
    const char* name;
    int hand;
    QByteArray file; // nullptr: no file at all
    HistoryLoad outcome;
};

class BrokenHistory : public HandHistory, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenHistory, LeavesTheSheetAsItWas)
{
    const BrokenCase& row = GetParam();
    if (!row.file.isNull())
        rawWrite(row.file);
    ScoreSheet sheet = shownBefore();
    EXPECT_EQ(LoadRound(ini, row.hand, sheet), row.outcome) << row.name;
    const ScoreSheet before = shownBefore();
    EXPECT_EQ(sheet.State, before.State) << row.name;
    EXPECT_EQ(sheet.ID, before.ID) << row.name;
    EXPECT_EQ(sheet.Avatar, before.Avatar) << row.name;
    EXPECT_EQ(sheet.StateColor, before.StateColor) << row.name;
}

const QByteArray kHead = "[juNum:1]\r\nname( 0 )=a\r\nPicIndex( 0 )=2\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenHistory,
    ::testing::Values(
        BrokenCase{"hand 0", 0, kHead + "count( 0 )=1\r\n", HistoryLoad::NoHand},
        BrokenCase{"no file", 1, QByteArray(), HistoryLoad::Missing},
        BrokenCase{"other hand only", 2, kHead + "count( 0 )=1\r\n", HistoryLoad::Missing},
        BrokenCase{"a later count missing", 1, kHead + "count( 0 )=1\r\ncount( 0 )( 0 )=x\r\n",
                   HistoryLoad::Broken},
        BrokenCase{"count not a number", 1, kHead + "count( 0 )=many\r\n", HistoryLoad::Broken},
        BrokenCase{"negative count", 1, kHead + "count( 0 )=-3\r\n", HistoryLoad::Broken},
        BrokenCase{"count beyond any sheet", 1, kHead + "count( 0 )=99999999\r\n",
                   HistoryLoad::Broken},
        BrokenCase{"count beyond a double", 1, kHead + "count( 0 )=1e999\r\n", HistoryLoad::Broken},
        BrokenCase{"binary junk", 1, QByteArray("\x00\xff\xfe[juNum:1\n=\n", 12),
                   HistoryLoad::Missing}));

TEST_F(HandHistory, BadColoursAndAvatarsKeepTheSheetSound)
{
    QByteArray file = "[juNum:4]\r\nPicIndex( 0 )=25\r\nPicIndex( 1 )=-2\r\n";
    for (int j = 0; j < kSheetLists; ++j)
        file += QStringLiteral("count( %1 )=0\r\n").arg(j).toLatin1();
    file += "count( 0 ) IDColor=red\r\ncount( 1 ) IDColor=255\r\n"
            "count( 0 ) ForeColor=-5\r\ncount( 1 ) ForeColor=65280.4\r\n";
    rawWrite(file);
    ScoreSheet sheet = shownBefore();
    ASSERT_EQ(LoadRound(ini, 4, sheet), HistoryLoad::Loaded);
    EXPECT_EQ(sheet.Avatar[0], 0);
    EXPECT_EQ(sheet.Avatar[1], 0);
    EXPECT_EQ(sheet.Avatar[2], -1); // no avatar key: unchanged
    EXPECT_EQ(sheet.IDColor[0], ScoreSheet{}.IDColor[0]);
    EXPECT_EQ(sheet.IDColor[1], 255);
    EXPECT_EQ(sheet.StateColor[0], 0);
    EXPECT_EQ(sheet.StateColor[1], 65280);
    EXPECT_TRUE(sheet.State[0].isEmpty());
}

} // namespace

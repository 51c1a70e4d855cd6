#include "core/gbk.h"
#include "platform/ini_file.h"
#include "support/file_replacements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

// Test names from the rows' descriptions.
const auto caseName = [](const auto& info) {
    std::string name;
    for (char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
};

class IniFile : public ::testing::Test {
protected:
    IniFile() { ini.setINIFileName(path); }

    void setContent(const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray content() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList filesInFolder() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir dir;
    QString path = dir.filePath("info.KP");
    classIniFile ini;
};

TEST_F(IniFile, FileNameIsStoredUnchanged)
{
    classIniFile fresh;
    EXPECT_EQ(fresh.INIFileName(), QString());
    fresh.setINIFileName("relative/../odd name.ini");
    EXPECT_EQ(fresh.INIFileName(), "relative/../odd name.ini");
}

TEST_F(IniFile, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(ini.GetIniKey("user", "num"), QString());
    EXPECT_FALSE(QFile::exists(path)) << "reading must not create the file";

    setContent("[user]\r\nnum=2\r\n");
    EXPECT_EQ(ini.GetIniKey("other", "num"), QString());
    EXPECT_EQ(ini.GetIniKey("user", "chip1"), QString());
    EXPECT_EQ(ini.GetIniKey("user", "num"), "2");
}

TEST_F(IniFile, FirstWriteCreatesTheFile)
{
    ini.WriteIniKey("user", "num", "1");
    EXPECT_EQ(content(), "[user]\r\nnum=1\r\n");
    ini.WriteIniKey("user", "username1", "abc");
    ini.WriteIniKey("juNum:1", "name( 0 )", "x");
    EXPECT_EQ(content(), "[user]\r\nnum=1\r\nusername1=abc\r\n[juNum:1]\r\nname( 0 )=x\r\n");
}

TEST_F(IniFile, ChineseValuesRoundTripAsGbk)
{
    const QString value = QStringLiteral("庄家 自摸 清一色×2，共计：８番");
    ini.WriteIniKey(QStringLiteral("第1局"), QStringLiteral("番种"), value);
    EXPECT_EQ(ini.GetIniKey(QStringLiteral("第1局"), QStringLiteral("番种")), value);
    EXPECT_TRUE(content().contains(gbk::encode(value))) << "the file holds GBK bytes";
}

TEST_F(IniFile, NamesMatchWithoutRegardToAsciiCase)
{
    setContent("[Phrase1]\r\nNum=3\r\n");
    EXPECT_EQ(ini.GetIniKey("phrase1", "NUM"), "3");
    EXPECT_EQ(ini.GetIniKey("  PHRASE1 ", "\tnum "), "3") << "blanks around names are dropped";

    ini.WriteIniKey("PHRASE1", "num", "4");
    EXPECT_EQ(content(), "[Phrase1]\r\nNum=4\r\n") << "the existing line is updated in place";
}

TEST_F(IniFile, DoubleByteNamesAreComparedExactly)
{
    // 0x81 0x41 and 0x81 0x61 are two different characters whose trail bytes look like 'A'
    // and 'a': folding them would confuse the two sections.
    const QString upper = gbk::decode("\x81\x41");
    const QString lower = gbk::decode("\x81\x61");
    ASSERT_NE(upper, lower);
    ini.WriteIniKey(upper, "k", "upper");
    ini.WriteIniKey(lower, "k", "lower");
    EXPECT_EQ(ini.GetIniKey(upper, "k"), "upper");
    EXPECT_EQ(ini.GetIniKey(lower, "k"), "lower");
}

struct ReadCase {
    const char* name;
    QByteArray file;
    const char* key;
    QString expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniRead : public IniFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniRead, ValueReadAsTheProfileFunctionsGiveIt)
{
    setContent(GetParam().file);
    EXPECT_EQ(ini.GetIniKey("s", GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniRead,
    ::testing::Values(
        ReadCase{"leading blanks go, trailing blanks stay", "[s]\r\nk=  \t abc  \r\n", "k",
                 "abc  "},
        ReadCase{"blanks around the name and the equals sign", "[s]\r\n  k  =  v\r\n", "k", "v"},
        ReadCase{"a value of only blanks reads empty", "[s]\r\nk=    \r\n", "k", ""},
        ReadCase{"empty value", "[s]\r\nk=\r\n", "k", ""},
        ReadCase{"everything after the first equals sign", "[s]\nk=a=b\n", "k", "a=b"},
        ReadCase{"LF line breaks", "[s]\nk=v\nj=w\n", "j", "w"},
        ReadCase{"no line break at the end", "[s]\r\nk=v", "k", "v"},
        ReadCase{"first key wins", "[s]\r\nk=1\r\nk=2\r\n", "k", "1"},
        ReadCase{"first section wins", "[s]\r\nj=1\r\n[s]\r\nk=2\r\n", "k", ""},
        ReadCase{"key without equals sign is ignored", "[s]\r\nk\r\nk=2\r\n", "k", "2"},
        ReadCase{"comment is not a key", "[s]\r\n;k=1\r\n", ";k", ""},
        ReadCase{"key of another section", "[t]\r\nk=1\r\n[s]\r\n", "k", ""},
        ReadCase{"keys before any section belong to none", "k=1\r\n[s]\r\n", "k", ""},
        ReadCase{"blanks inside the brackets", "[ s ]\r\nk=v\r\n", "k", "v"},
        ReadCase{"NUL bytes are left out", QByteArray("[s]\r\nk=a\0b\r\n", 12), "k", "ab"}),
    caseName);

TEST_F(IniFile, LongValuesAreCutTo1023Bytes)
{
    ini.WriteIniKey("s", "k", QString(1100, 'x'));
    EXPECT_EQ(content().size(), 1100 + 9) << "the whole value is written";
    EXPECT_EQ(ini.GetIniKey("s", "k"), QString(1023, 'x'));

    // 1 + 511 double-byte characters fill exactly 1023 bytes; with 2 ASCII bytes in front the
    // 511th no longer fits whole and is left out.
    const QString han(600, QChar(0x9EBB)); // 麻
    ini.WriteIniKey("s", "k", "a" + han);
    EXPECT_EQ(ini.GetIniKey("s", "k"), "a" + han.left(511));
    ini.WriteIniKey("s", "k", "ab" + han);
    EXPECT_EQ(ini.GetIniKey("s", "k"), "ab" + han.left(510));
}

TEST_F(IniFile, ValuesAreStoredAsGivenButOnOneLine)
{
    ini.WriteIniKey("s", "k", "   lead");
    EXPECT_EQ(content(), "[s]\r\nk=   lead\r\n");
    EXPECT_EQ(ini.GetIniKey("s", "k"), "lead");

    // A line break in a value would split it into lines of their own (here a forged section);
    // each CR or LF is stored as a blank instead.
    ini.WriteIniKey("s", "k", "one\r\n[t]\nx=1");
    ini.WriteIniKey("s", "after", "2");
    EXPECT_EQ(content(), "[s]\r\nk=one  [t] x=1\r\nafter=2\r\n");
    EXPECT_EQ(ini.GetIniKey("t", "x"), QString());
    EXPECT_EQ(ini.GetIniKey("s", "k"), "one  [t] x=1");
}

// A hand-edited file: comments, blank lines, odd spacing, LF line breaks.
const QByteArray kHandMade = "; quick phrases\n"
                             "[Phrase1]\n"
                             "num = 2\n"
                             "1=  hello \n"
                             "2=bye\n"
                             "; end of the first list\n"
                             "\n"
                             "[Phrase2]\n"
                             "num=0\n";

struct EditCase {
    const char* name;
    QByteArray before;
    enum { Write, DelKey, DelSec } op;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniEdit : public IniFile, public ::testing::WithParamInterface<EditCase> {};

TEST_P(IniEdit, OnlyTheConcernedLinesChange)
{
    const EditCase& c = GetParam();
    setContent(c.before);
    switch (c.op) {
    case EditCase::Write:
        ini.WriteIniKey(c.section, c.key, c.value);
        break;
    case EditCase::DelKey:
        ini.DelIniKey(c.section, c.key);
        break;
    case EditCase::DelSec:
        ini.DelIniSec(c.section);
        break;
    }
    EXPECT_EQ(content(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, IniEdit,
    ::testing::Values(
        EditCase{"replace a value keeps the name's spacing", kHandMade, EditCase::Write, "phrase1",
                 "NUM", "3",
                 "; quick phrases\n[Phrase1]\nnum =3\n1=  hello \n2=bye\n; end of the first list\n"
                 "\n[Phrase2]\nnum=0\n"},
        EditCase{"new key after the section's last key", kHandMade, EditCase::Write, "Phrase1", "3",
                 "again",
                 "; quick phrases\n[Phrase1]\nnum = 2\n1=  hello \n2=bye\n3=again\n"
                 "; end of the first list\n\n[Phrase2]\nnum=0\n"},
        EditCase{"new key in the last section", kHandMade, EditCase::Write, "Phrase2", "1", "x",
                 kHandMade + "1=x\n"},
        EditCase{"new section at the end", kHandMade, EditCase::Write, "user", "num", "1",
                 kHandMade + "[user]\nnum=1\n"},
        EditCase{"new key in a section without keys", "[a]\r\n; none yet\r\n[b]\r\n",
                 EditCase::Write, "a", "k", "v", "[a]\r\nk=v\r\n; none yet\r\n[b]\r\n"},
        EditCase{"new key when the file lacks its last line break", "[a]\r\nk=v", EditCase::Write,
                 "a", "j", "w", "[a]\r\nk=v\r\nj=w"},
        EditCase{"new section when the file lacks its last line break", "[a]\r\nk=v",
                 EditCase::Write, "b", "j", "w", "[a]\r\nk=v\r\n[b]\r\nj=w\r\n"},
        EditCase{"only the first of two equal keys changes", "[a]\r\nk=1\r\nk=2\r\n",
                 EditCase::Write, "a", "k", "3", "[a]\r\nk=3\r\nk=2\r\n"},
        EditCase{"delete a key", kHandMade, EditCase::DelKey, "Phrase1", "1", nullptr,
                 "; quick phrases\n[Phrase1]\nnum = 2\n2=bye\n; end of the first list\n\n"
                 "[Phrase2]\nnum=0\n"},
        EditCase{"delete a missing key", kHandMade, EditCase::DelKey, "Phrase1", "9", nullptr,
                 kHandMade},
        EditCase{"delete a section up to the next one", kHandMade, EditCase::DelSec, "PHRASE1",
                 nullptr, nullptr, "; quick phrases\n[Phrase2]\nnum=0\n"},
        EditCase{"delete the last section", kHandMade, EditCase::DelSec, "Phrase2", nullptr,
                 nullptr,
                 "; quick phrases\n[Phrase1]\nnum = 2\n1=  hello \n2=bye\n; end of the first list\n"
                 "\n"},
        EditCase{"delete a missing section", kHandMade, EditCase::DelSec, "Phrase3", nullptr,
                 nullptr, kHandMade}),
    caseName);

// Keys written together: the file ends as the same single writes in a row leave it, but it is
// replaced once, so no reader ever finds some of the keys without the others.
struct BatchCase {
    const char* name;
    std::optional<QByteArray> before; // nothing: no file yet
    const char* section;
    QList<IniEntry> entries;
};

void PrintTo(const BatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniBatch : public IniFile, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(IniBatch, EndsAsSingleWritesDoButReplacesTheFileOnce)
{
    const BatchCase& c = GetParam();
    classIniFile oneByOne;
    oneByOne.setINIFileName(dir.filePath("one by one.ini"));
    if (c.before) {
        setContent(*c.before);
        QFile copy(oneByOne.INIFileName());
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(*c.before);
    }
    for (const IniEntry& e : c.entries)
        oneByOne.WriteIniKey(c.section, e.key, e.value);
    QFile expected(oneByOne.INIFileName());
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));

    FileReplacements replacements(path);
    ASSERT_TRUE(replacements.watching());
    ini.WriteIniKeys(c.section, c.entries);
    EXPECT_EQ(content(), expected.readAll());
    EXPECT_EQ(replacements.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Batches, IniBatch,
    ::testing::Values(
        BatchCase{"a new file",
                  std::nullopt,
                  "juNum:1",
                  {{"name( 0 )", "甲"}, {"count( 0 )", "1"}, {"count( 0 )( 0 )", "   初始"}}},
        BatchCase{"keys new and old in a hand-made file",
                  kHandMade,
                  "Phrase1",
                  {{"num", "3"}, {"3", "again"}, {"NUM", "4"}, {"1", ""}}},
        BatchCase{"a new section in a file that lacks its last line break",
                  "[a]\r\nk=v",
                  "b",
                  {{"j", "w"}, {"k", "x"}}},
        BatchCase{"line breaks in values and names",
                  "[s]\r\nk=1\r\n[t]\r\n",
                  "s",
                  {{"k", "one\r\n[t]\nx=1"}, {"new\nkey", "2"}, {" k ", "3"}}},
        BatchCase{
            "the first of two equal keys", "[a]\r\nk=1\r\nk=2\r\n", "A", {{"k", "3"}, {"j", "4"}}},
        BatchCase{"the first of two equal sections, between others, with LF breaks",
                  "; top\n[b]\nx=1\n[a]\nk=1\n; kept\n\n[c]\ny=2\n[a]\nk=9\n",
                  "a",
                  {{"j", "2"}, {"k", "3"}, {"j", "4"}}},
        BatchCase{
            "a new section in a file without a line break", "k=v", "s", {{"a", "1"}, {"b", "2"}}},
        BatchCase{"keys after a last line without its break, a header last in another file",
                  "[a]\r\nk=v",
                  "a",
                  {{"j", "w"}, {"K", "x"}, {"m", "y"}, {"j", "z"}}},
        BatchCase{"a header without keys as the file's last line", "[a]", "a", {{"k", "1"}}},
        BatchCase{"keys that read back as other keys, headers or comments",
                  "[a]\r\nk=1\r\n",
                  "a",
                  {{"k=j", "2"}, {"k", "3"}, {"[b]", "4"}, {"x", "5"}, {";c", "6"}, {";c", "7"}}},
        BatchCase{"an empty key", "[a]\r\n=1\r\n", "a", {{"", "2"}, {"k", "3"}}},
        // A lone CR breaks no line. At the end of a file with LF breaks, the first break written
        // after it makes a CR LF, and every later write breaks its lines with CR LF.
        BatchCase{"keys after a lone CR that ends a file with LF breaks",
                  "[a]\nk=v\r",
                  "a",
                  {{"j", "1"}, {"k", "2"}, {"m", "3"}}},
        BatchCase{"a new section after a lone CR that ends a file with LF breaks",
                  "[a]\nk=v\r",
                  "b",
                  {{"j", "1"}, {"m", "2"}}},
        BatchCase{"a lone CR inside a file with LF breaks",
                  "[a]\nk=1\rj=0\n[b]\nx=1\n",
                  "a",
                  {{"k", "2"}, {"j", "3"}, {"m", "4"}}},
        BatchCase{"a file of lone CRs", "[a]\rk=1\r", "a", {{"j", "1"}, {"m", "2"}}},
        // In GBK 丄 and 乤 differ only in a trail byte that reads as 'A' or 'a': other names.
        BatchCase{"letters folded, double-byte characters not",
                  "[a]\r\nKey丄=1\r\n",
                  "a",
                  {{"kEY丄", "2"}, {"key乤", "3"}, {"KEY乤", "4"}, {"key丄", "5"}}}),
    caseName);

TEST_F(IniFile, BatchThatChangesNothingLeavesTheFileAlone)
{
    setContent("[a]\r\nk=1\r\n");
    FileReplacements replacements(path);
    ASSERT_TRUE(replacements.watching());
    ini.WriteIniKeys("a", {{"k", "1"}});
    ini.WriteIniKeys("a", {});
    EXPECT_EQ(replacements.count(), 0);
    EXPECT_EQ(content(), "[a]\r\nk=1\r\n");
}

TEST_F(IniFile, DeletedSectionReadsEmpty)
{
    ini.WriteIniKey("juNum:1", "name( 0 )", "a");
    ini.WriteIniKey("juNum:1", "count( 0 )", "b");
    ini.WriteIniKey("juNum:2", "name( 0 )", "c");
    ini.DelIniSec("juNum:1");
    EXPECT_EQ(ini.GetIniKey("juNum:1", "name( 0 )"), QString());
    EXPECT_EQ(ini.GetIniKey("juNum:1", "count( 0 )"), QString());
    EXPECT_EQ(ini.GetIniKey("juNum:2", "name( 0 )"), "c");
}

TEST_F(IniFile, DeletingInAMissingFileCreatesNothing)
{
    ini.DelIniKey("s", "k");
    ini.DelIniSec("s");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniFile, TwoInstancesSeeEachOthersWrites)
{
    classIniFile other;
    other.setINIFileName(path);
    ini.WriteIniKey("s", "k", "1");
    EXPECT_EQ(other.GetIniKey("s", "k"), "1");
    other.WriteIniKey("s", "k", "2");
    EXPECT_EQ(ini.GetIniKey("s", "k"), "2");
}

TEST_F(IniFile, WritesLeaveNoTemporaryFilesBehind)
{
    for (int i = 0; i < 5; ++i)
        ini.WriteIniKey("s", QString::number(i), "v");
    ini.DelIniKey("s", "0");
    ini.DelIniSec("s");
    EXPECT_EQ(filesInFolder(), QStringList{"info.KP"});
}

TEST_F(IniFile, WriteIntoAMissingFolderDoesNothing)
{
    ini.setINIFileName(dir.filePath("no such folder/info.KP"));
    ini.WriteIniKey("s", "k", "v");
    EXPECT_EQ(ini.GetIniKey("s", "k"), QString());
    EXPECT_FALSE(QDir(dir.filePath("no such folder")).exists());
}

TEST_F(IniFile, WriteIntoAReadOnlyFolderDoesNothing)
{
    setContent("[s]\r\nk=old\r\n");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool stillWritable = ::access(QFile::encodeName(dir.path()).constData(), W_OK) == 0;
    if (!stillWritable) {
        ini.WriteIniKey("s", "k", "new");
        ini.WriteIniKey("t", "k", "new");
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (stillWritable)
        GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_EQ(content(), "[s]\r\nk=old\r\n");
    EXPECT_EQ(filesInFolder(), QStringList{"info.KP"});
}

TEST_F(IniFile, FileThatCannotBeReadIsNeverReplaced)
{
    setContent("[s]\r\nk=old\r\n");
    QFile::setPermissions(path, QFile::WriteOwner);
    const bool stillReadable = ::access(QFile::encodeName(path).constData(), R_OK) == 0;
    if (!stillReadable) {
        EXPECT_EQ(ini.GetIniKey("s", "k"), QString());
        ini.WriteIniKey("s", "j", "new");
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (stillReadable)
        GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_EQ(content(), "[s]\r\nk=old\r\n");
}

TEST_F(IniFile, PathThatIsAFolderIsLeftAlone)
{
    ini.setINIFileName(dir.path());
    ini.WriteIniKey("s", "k", "v");
    EXPECT_EQ(ini.GetIniKey("s", "k"), QString());
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

} // namespace

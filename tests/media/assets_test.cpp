// The generated asset set: the sprite sheets and window pictures compiled into the program, and
// the files the build lays out beside it (data files, effects, every voice the voice-file rule
// can name).

#include "asset_paths.h"
#include "core/gbk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QResource>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString programDir()
{
    return QStringLiteral(MJ_BUILD_PROGRAM_DIR);
}
QString commonDir()
{
    return QStringLiteral(MJ_BUILD_COMMON_DIR);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A RIFF WAVE file of 16-bit PCM holding at least `minSeconds` of sound; empty text when it is
// one, otherwise what is wrong.
QString wavProblem(const QByteArray& data, double minSeconds)
{
    if (data.size() < 44 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") {
        return QStringLiteral("not a RIFF WAVE file");
    }
    const auto u16 = [&data](int at) {
        return int(quint8(data[at])) | int(quint8(data[at + 1])) << 8;
    };
    const auto u32 = [&data, &u16](int at) {
        return quint32(u16(at)) | quint32(u16(at + 2)) << 16;
    };
    // Walk the chunks: "fmt " then "data".
    int at = 12;
    int bits = 0;
    int format = 0;
    quint32 byteRate = 0;
    while (at + 8 <= data.size()) {
        const QByteArray id = data.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (id == "fmt ") {
            format = u16(at + 8);
            byteRate = u32(at + 16);
            bits = u16(at + 22);
        } else if (id == "data") {
            if (format != 1 || bits != 16) {
                return QStringLiteral("not 16-bit PCM");
            }
            if (byteRate == 0 || double(size) / byteRate < minSeconds) {
                return QStringLiteral("too short");
            }
            return {};
        }
        at += 8 + int(size) + int(size & 1);
    }
    return QStringLiteral("no data chunk");
}

// The sections and keys of an INI file read as GBK.
QMap<QString, QMap<QString, QString>> readIni(const QByteArray& bytes)
{
    QMap<QString, QMap<QString, QString>> sections;
    QString section;
    for (const QString& raw : gbk::decode(bytes).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
        } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0) {
            sections[section][line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
        }
    }
    return sections;
}

} // namespace

TEST(Assets, SpriteSheetsArePngWithAlphaAtTheirGrid)
{
    struct Sheet {
        int id;
        int cellWidth;
        int cellHeight;
        int columns;
        int rows;
    };
    const Sheet sheets[] = {
        {801, 38, 53, 1, 10}, {802, 603, 115, 1, 3}, {803, 350, 350, 4, 4},
        {804, 22, 29, 1, 10}, {805, 418, 83, 1, 1},
    };
    for (const Sheet& s : sheets) {
        QImageReader reader(QStringLiteral(":/res/CUSTOM/%1").arg(s.id));
        EXPECT_EQ(reader.format(), "png") << s.id;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << s.id;
        EXPECT_EQ(image.size(), QSize(s.cellWidth * s.columns, s.cellHeight * s.rows)) << s.id;
        EXPECT_TRUE(image.hasAlphaChannel()) << s.id;
    }
}

TEST(Assets, WindowPicturesAreStoredByName)
{
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {
        {"skin", {46, 220}},         {"close_normal", {16, 16}},  {"close_hover", {16, 16}},
        {"close_pressed", {16, 16}}, {"min_normal", {16, 16}},    {"min_hover", {16, 16}},
        {"min_pressed", {16, 16}},   {"vosset_back", {221, 331}}, {"vosset_row0", {91, 35}},
        {"vosset_row1", {91, 35}},   {"vosset_row2", {91, 35}},   {"vosset_row3", {91, 35}},
        {"rule_back", {337, 534}},   {"huifu_back", {320, 180}},  {"talk_back", {320, 180}},
        {"info_back", {220, 330}},   {"score_back", {647, 471}},  {"hero_back", {655, 454}},
        {"table", {1024, 768}},
    };
    for (const auto& p : pictures) {
        const QImage image(QStringLiteral(":/res/FORM/%1").arg(QLatin1String(p.name)));
        EXPECT_EQ(image.size(), p.size) << p.name;
    }
}

TEST(Assets, RollingDiceAreAnimatedAndIdsWithoutPictureStayAbsent)
{
    for (int id = 167; id <= 176; ++id) {
        QImageReader reader(QStringLiteral(":/res/GIF/%1").arg(id));
        EXPECT_EQ(reader.format(), "gif") << id;
        EXPECT_GT(reader.imageCount(), 1) << id;
    }
    // The match-room table picture and the 听 hover picture are named but never stored; the
    // loaders rely on their absence.
    for (int id : {777, 1500, 949, 959, 969, 100, 979}) {
        EXPECT_FALSE(QResource(QStringLiteral(":/res/GIF/%1").arg(id)).isValid()) << id;
    }
}

TEST(Assets, EffectsAreWavFilesInTheMusicFolder)
{
    for (const char* name :
         {"majiang.wav", "dapai.wav", "qupai.wav", "xipai.wav", "zhise.wav", "tishi.wav"}) {
        const QString path = commonDir() + QStringLiteral("/music/") + QLatin1String(name);
        const double minSeconds = QLatin1String(name) == QLatin1String("majiang.wav") ? 10 : 0.05;
        EXPECT_EQ(wavProblem(readFile(path), minSeconds), QString()) << path.toStdString();
    }
}

TEST(Assets, ChatIniHoldsBothPhraseListsInGbk)
{
    const auto ini = readIni(readFile(programDir() + QStringLiteral("/chat.ini")));
    for (const char* section : {"Phrase1", "Phrase2"}) {
        const auto keys = ini.value(QLatin1String(section));
        const int count = keys.value(QStringLiteral("num")).toInt();
        EXPECT_GE(count, 12) << section << ": phrase 12 of either list must exist";
        for (int k = 1; k <= count; ++k) {
            const QString phrase = keys.value(QString::number(k));
            EXPECT_FALSE(phrase.isEmpty()) << section << " " << k;
            EXPECT_FALSE(phrase.contains(QChar::ReplacementCharacter)) << section << " " << k;
        }
    }
}

TEST(Assets, RulesTextIsGbk)
{
    const QByteArray bytes = readFile(programDir() + QStringLiteral("/rule.ini"));
    ASSERT_FALSE(bytes.isEmpty());
    const QString text = gbk::decode(bytes);
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(text.contains(QStringLiteral("规则")));
    EXPECT_TRUE(bytes.contains("\r\n")) << "line breaks are CR LF";
}

// Every name the voice-file rule builds for the voice sets the table hands out: "v", voice code
// "27", variant "10", "20" or "30", gender digit and voice number (female 0 and 2, male 1 and 3),
// then the claim suffixes, the kong offer, every tile (suit nibble digit and rank; the spectator
// side view swaps the digits 4 and 8, which names the same files) and every phrase of chat.ini
// ("02" for the first list, "01" for the second, and the number in two digits).
TEST(Assets, EveryVoiceFileTheRuleCanNameExists)
{
    QStringList suffixes = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                            QStringLiteral("04"), QStringLiteral("38")};
    for (int suitBit : {16, 32, 64, 128}) {
        for (int rank = 1; rank <= (suitBit == 16 ? 7 : 9); ++rank) {
            const int code = suitBit | rank;
            suffixes << QString::number((code >> 4) & 15) + QString::number(code & 15);
        }
    }
    const auto ini = readIni(readFile(programDir() + QStringLiteral("/chat.ini")));
    const struct {
        const char* section;
        const char* kind;
    } lists[] = {{"Phrase1", "02"}, {"Phrase2", "01"}};
    for (const auto& list : lists) {
        const int count =
            ini.value(QLatin1String(list.section)).value(QStringLiteral("num")).toInt();
        ASSERT_GT(count, 0) << list.section;
        for (int k = 1; k <= count; ++k) {
            suffixes << QLatin1String(list.kind) +
                            QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        }
    }

    const QDir wolan(commonDir() + QStringLiteral("/wolan"));
    for (const char* variant : {"10", "20", "30"}) {
        for (const char* genderAndNumber : {"02", "13"}) {
            for (const QString& suffix : suffixes) {
                const QString name = QStringLiteral("v27") + QLatin1String(variant) +
                                     QLatin1String(genderAndNumber) + suffix +
                                     QStringLiteral(".wav");
                EXPECT_EQ(wavProblem(readFile(wolan.filePath(name)), 0.2), QString())
                    << name.toStdString();
            }
        }
    }
}

TEST(Assets, VoiceSetsSoundDifferent)
{
    // The same word in the six sets: six different recordings.
    QSet<QByteArray> recordings;
    for (const char* prefix : {"v271002", "v272002", "v273002", "v271013", "v272013", "v273013"}) {
        recordings.insert(readFile(commonDir() + QStringLiteral("/wolan/") + QLatin1String(prefix) +
                                   QStringLiteral("02.wav")));
    }
    EXPECT_EQ(recordings.size(), 6);
}

// The animated-GIF control: parsing, frame composition, playing on the fake clock, stretching,
// mirroring, export, and malformed files.

#include "controls_fixture.h"
#include "gif_test_files.h"
#include "media/anigif/gif_animation.h"
#include "media/anigif/uc_ani_gif.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace {

using giftest::frame;
using media::ucAniGIF;
using media::anigif::GifAnimation;

std::span<const std::uint8_t> span(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// The picture as palette letters, '.' where see-through.
std::vector<std::string> letters(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            char c = '?';
            if (qAlpha(p) == 0)
                c = '.';
            for (int i = 0; i < giftest::kColors.size(); ++i)
                if (qAlpha(p) == 255 && (p | 0xFF000000u) == giftest::kColors[i])
                    c = giftest::kLetters[i];
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

// Every frame decoded and composed in turn: what shows for each.
std::vector<std::vector<std::string>> composeAll(const QByteArray& bytes, GifAnimation& gif)
{
    std::vector<std::vector<std::string>> shown;
    if (gif.parse(bytes) == 0 || !gif.createSurfaces())
        return shown;
    for (int f = 1; f <= gif.frameCount(); ++f)
        gif.decodeFrame(f);
    for (int f = 1; f <= gif.frameCount(); ++f) {
        gif.compose(f);
        shown.push_back(letters(gif.shown()));
    }
    return shown;
}

// ---- Parsing -----------------------------------------------------------------------------------

TEST(GifParse, SignaturesAreComparedIgnoringCaseAndOnlyTheTwoVersionsCount)
{
    const QByteArray good = giftest::file({frame({"RG"})});
    const std::pair<const char*, int> cases[] = {{"GIF89a", 1}, {"gif89a", 1}, {"GIF89A", 1},
                                                 {"GIF87a", 1}, {"GIF88a", 0}, {"PNG\r\n\x1a", 0}};
    for (auto [signature, frames] : cases) {
        QByteArray bytes = good;
        bytes.replace(0, 6, QByteArray(signature, 6));
        EXPECT_EQ(static_cast<int>(media::anigif::ParseGif(span(bytes)).frames.size()), frames)
            << signature;
    }
}

TEST(GifParse, TheNetscapeExtensionGivesTheLoopCount)
{
    struct Case {
        const char* name;
        int loopCount; // written by the encoder; -1: no extension
        bool lowerCase;
        int loops;
    };
    const Case cases[] = {{"none", -1, false, 0},
                          {"endless", 0, false, 0},
                          {"three", 3, false, 3},
                          {"lower case", 3, true, 3},
                          {"65535", 65535, false, 65535}};
    for (const Case& c : cases) {
        QByteArray bytes = giftest::file({frame({"R"}), frame({"G"})}, c.loopCount);
        if (c.lowerCase) {
            const qsizetype at = bytes.indexOf("NETSCAPE2.0");
            ASSERT_GE(at, 0);
            bytes.replace(at, 11, "netscape2.0");
        }
        const auto gif = media::anigif::ParseGif(span(bytes));
        EXPECT_EQ(gif.loops, c.loops) << c.name;
        EXPECT_EQ(gif.frames.size(), 2u) << c.name;
    }
}

TEST(GifParse, OnlyBitsTwoAndThreeOfThePackedByteGiveTheDisposal)
{
    struct Case {
        int packed;
        int secondFrame;
        int firstFrame; // the same bits on the first frame
    };
    const Case cases[] = {{0x08, 2, 2}, {0x0C, 3, 0}, {0x1C, 3, 0},
                          {0x10, 0, 0}, {0x04, 1, 1}, {0x00, 0, 0}};
    for (const Case& c : cases) {
        QByteArray bytes = giftest::file({frame({"R"}, 0, 0, 10), frame({"G"}, 0, 0, 10)});
        bytes[giftest::gcePacked(bytes, 0)] = static_cast<char>(c.packed);
        bytes[giftest::gcePacked(bytes, 1)] = static_cast<char>(c.packed);
        const auto gif = media::anigif::ParseGif(span(bytes));
        ASSERT_EQ(gif.frames.size(), 2u);
        EXPECT_EQ(gif.frames[1].Disposal, c.secondFrame) << std::hex << c.packed;
        EXPECT_EQ(gif.frames[0].Disposal, c.firstFrame) << std::hex << c.packed;
    }
}

TEST(GifParse, DelaysTransparencyAndPlacesAreRead)
{
    const QByteArray bytes =
        giftest::file({frame({"RR", "RR"}, 0, 0, 70), frame({"GW"}, 3, 4, 1000, 2, 'W')});
    const auto gif = media::anigif::ParseGif(span(bytes));
    ASSERT_EQ(gif.frames.size(), 2u);
    EXPECT_EQ(gif.frames[0].DelayMs, 70) << "a delay of 7 is 70 ms";
    EXPECT_EQ(gif.frames[0].Transparent, 0);
    EXPECT_EQ(gif.frames[1].DelayMs, 1000);
    EXPECT_EQ(gif.frames[1].Transparent, 1);
    EXPECT_EQ(gif.frames[1].TransIndex, 3);
    EXPECT_EQ(gif.frames[1].Left, 3);
    EXPECT_EQ(gif.frames[1].Top, 4);
    EXPECT_EQ(gif.CanvasWidth, 5);
    EXPECT_EQ(gif.CanvasHeight, 5);
}

TEST(GifParse, LocalTablesWithoutAGlobalOneLoadUnlessAnImageHasNone)
{
    gif::IndexedGif g;
    g.width = 2;
    g.height = 1;
    g.frames = {frame({"RG"}), frame({"GR"})};
    g.frames[0].localPalette = {qRgb(1, 2, 3), qRgb(4, 5, 6)};
    g.frames[1].localPalette = {qRgb(7, 8, 9), qRgb(10, 11, 12)};
    const QByteArray bytes = gif::encode(g);
    const auto gif = media::anigif::ParseGif(span(bytes));
    ASSERT_EQ(gif.frames.size(), 2u);
    EXPECT_EQ(gif.frames[0].PaletteIndex, 1);
    EXPECT_EQ(gif.frames[1].PaletteIndex, 2);
    EXPECT_EQ(gif.palettes[2].colors[1], qRgb(10, 11, 12));
    EXPECT_EQ(gif.palettes[2].count, 2);

    QByteArray withoutTable = bytes;
    const qsizetype second = giftest::find(withoutTable, QByteArray("\x2C"), 1);
    ASSERT_GT(second, 0);
    // The second image's packed byte without its local table flag: no colours for it at all.
    withoutTable[second + 9] = 0;
    withoutTable.remove(second + 10, 6);
    EXPECT_EQ(media::anigif::ParseGif(span(withoutTable)).frames.size(), 0u);
}

// ---- Malformed files ---------------------------------------------------------------------------

TEST(GifParse, MalformedFilesFailOrKeepWhatWasWhole)
{
    const QByteArray two =
        giftest::file({frame({"RGB", "BGR"}, 0, 0, 10), frame({"WW"}, 1, 1, 10)});
    const qsizetype secondImage = giftest::find(two, QByteArray("\x2C"), 1);
    struct Case {
        const char* name;
        QByteArray bytes;
        int frames;  // what the parser finds
        bool builds; // whether the frames can be built
    };
    QByteArray endless("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13);
    for (int i = 0; i < 20000; ++i)
        endless.append("\x21\x01\x00", 3); // empty extensions, never an image
    QByteArray outside = two;
    outside[secondImage + 1] = '\xF0'; // left 0xF0: far beyond the logical screen
    QByteArray zeroSize = two;
    zeroSize[secondImage + 5] = 0; // width 0
    QByteArray bigCode = two;
    bigCode[secondImage + 10] = 13; // minimum code size 13
    QByteArray huge = giftest::file({frame({"R"})});
    const qsizetype image = giftest::find(huge, QByteArray("\x2C"), 0);
    huge[image + 5] = '\xFF'; // 65535 x 65535
    huge[image + 6] = '\xFF';
    huge[image + 7] = '\xFF';
    huge[image + 8] = '\xFF';
    const Case cases[] = {
        {"empty", QByteArray(), 0, false},
        {"header only", two.left(10), 0, false},
        {"global table cut", two.left(20), 0, false},
        {"second descriptor cut", two.left(secondImage + 5), 1, true},
        {"second image data cut", two.left(secondImage + 13), 2, true},
        {"no trailer", two.left(two.size() - 1), 2, true},
        {"endless extension chain", endless, 0, false},
        {"frame beyond the screen", outside, 2, true},
        {"zero-size frame", zeroSize, 2, true},
        {"code size above 12", bigCode, 2, true},
        {"frame too large to hold", huge, 1, false},
    };
    for (const Case& c : cases) {
        const auto parsed = media::anigif::ParseGif(span(c.bytes));
        EXPECT_EQ(static_cast<int>(parsed.frames.size()), c.frames) << c.name;
        GifAnimation gif;
        gif.parse(c.bytes);
        const bool built = gif.frameCount() > 0 && gif.createSurfaces();
        EXPECT_EQ(built, c.builds) << c.name;
        if (built) {
            for (int f = 1; f <= gif.frameCount(); ++f)
                gif.decodeFrame(f);
            for (int f = 1; f <= gif.frameCount(); ++f)
                gif.compose(f);
        }
    }
}

TEST(GifParse, AColourTableShorterThanItsIndicesDrawsTheMissingEntriesBlack)
{
    // Two colours in the table, but the picture uses index 5 (the decoder is given a full ramp).
    gif::IndexedGif g;
    g.width = 2;
    g.height = 1;
    g.globalPalette = giftest::kColors; // 8 entries: indices 0..7 are written
    g.frames = {frame({"RY"})};
    QByteArray bytes = gif::encode(g);
    bytes[10] = static_cast<char>(0x80); // the table now counts 2 entries; the rest is junk
    GifAnimation gif;
    ASSERT_EQ(gif.parse(bytes), 0) << "junk where the image should begin ends the parse";
    // A table cut to its first two entries with the image following at once.
    QByteArray shortTable = bytes.left(13 + 6) + bytes.mid(13 + 24);
    ASSERT_EQ(gif.parse(shortTable), 1);
    ASSERT_TRUE(gif.createSurfaces());
    gif.decodeFrame(1);
    gif.compose(1);
    EXPECT_EQ(letters(gif.shown()), (std::vector<std::string>{"RK"}));
}

// ---- Composition -------------------------------------------------------------------------------

TEST(GifCompose, FramesAreComposedWithTransparencyAndEveryDisposal)
{
    struct Case {
        const char* name;
        std::vector<gif::IndexedFrame> frames;
        std::vector<std::vector<std::string>> shown;
    };
    const Case cases[] = {
        {"restore to background, transparent pixels keep the canvas",
         {frame({"RRR"}, 0, 0, 10, 1), frame({"GW"}, 1, 0, 10, 2, 'W'), frame({"B"}, 2, 0, 10)},
         {{"RRR"}, {"RGR"}, {"R.B"}}},
        {"restore to previous",
         {frame({"RRR"}, 0, 0, 10), frame({"GG"}, 0, 0, 10, 3), frame({"B"}, 2, 0, 10)},
         {{"RRR"}, {"GGR"}, {"RRB"}}},
        {"a transparent first frame leaves the canvas see-through",
         {frame({"WR"}, 0, 0, 10, 1, 'W'), frame({"G"}, 0, 1, 10, 1)},
         {{".R", ".."}, {".R", "G."}}},
        {"two by two with disposal 2 and 3 in turn",
         {frame({"RR", "RR"}, 0, 0, 10, 1), frame({"GW", "WG"}, 0, 0, 10, 3, 'W'),
          frame({"B"}, 1, 1, 10, 2), frame({"Y"}, 0, 0, 10)},
         {{"RR", "RR"}, {"GR", "RG"}, {"RR", "RB"}, {"YR", "R."}}},
    };
    for (const Case& c : cases) {
        GifAnimation gif;
        EXPECT_EQ(composeAll(giftest::file(c.frames), gif), c.shown) << c.name;
    }
}

TEST(GifCompose, TheCanvasAndStripAreSizedByTheFrames)
{
    GifAnimation two;
    two.parse(giftest::file({frame(std::vector<std::string>(10, "RRRRRRRRRR"), 0, 0, 10, 1),
                             frame(std::vector<std::string>(10, "GGGGGGGGGG"), 5, 5, 10, 1)}));
    ASSERT_TRUE(two.createSurfaces());
    EXPECT_EQ(two.CanvasWidth(), 15);
    EXPECT_EQ(two.CanvasHeight(), 15);
    EXPECT_EQ(two.stripWidth(), 20);
    EXPECT_EQ(two.stripHeight(), 10);
    EXPECT_TRUE(two.hasCanvas());
    EXPECT_FALSE(two.hasMask()) << "disposal 1, opaque frame 1 covering the canvas";

    GifAnimation one;
    one.parse(giftest::file({frame(std::vector<std::string>(20, "RRRRRRRRRR"))}));
    ASSERT_TRUE(one.createSurfaces());
    EXPECT_EQ(one.stripWidth(), 10);
    EXPECT_EQ(one.stripHeight(), 20);
    EXPECT_FALSE(one.hasCanvas());

    GifAnimation background;
    background.parse(giftest::file({frame({"RR"}, 0, 0, 10, 2), frame({"G"}, 1, 0, 10, 2, 'W')}));
    ASSERT_TRUE(background.createSurfaces());
    EXPECT_FALSE(background.hasCanvas()) << "every frame restores to the background";
    for (int f = 1; f <= 2; ++f)
        background.decodeFrame(f);
    background.compose(2);
    EXPECT_EQ(background.shownOrigin(), QPoint(1, 0));
    EXPECT_EQ(letters(background.shown()), (std::vector<std::string>{"G"}));
}

TEST(GifCompose, InterlacedAndLocalTablesDecodeToTheirIndices)
{
    gif::IndexedGif g;
    g.width = 3;
    g.height = 1;
    g.frames = {frame({"RGB"}), frame({"BGR"}, 0, 0, 10)};
    g.frames[0].localPalette = giftest::kColors;
    g.frames[1].localPalette = {giftest::kColors[2], giftest::kColors[1], giftest::kColors[0]};
    GifAnimation gif;
    const auto shown = composeAll(gif::encode(g), gif);
    // Frame 2's indices 2, 1, 0 with its own table read R, G, B again.
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"RGB"}, {"RGB"}}));
}

TEST(GifCompose, MirroringTurnsPixelsAndPlaces)
{
    std::vector<std::string> rows(20, std::string(29, 'R') + "G");
    const QByteArray bytes = giftest::file({frame(rows, 5, 0, 10, 1), frame({"B"}, 49, 0, 10)});
    GifAnimation gif;
    composeAll(bytes, gif);
    EXPECT_EQ(gif.CanvasWidth(), 50);
    gif.mirror(1, 1, 2, true);
    EXPECT_EQ(gif.frame(1).Left, 15);
    EXPECT_EQ(gif.frame(2).Left, 0);
    const auto pixels = gif.framePixels(1);
    EXPECT_EQ(pixels[0], 1) << "the green column is now on the left";
    EXPECT_EQ(pixels[1], 0);
}

// ---- Strips shared between animations of one file ----------------------------------------------

// Every frame composed in turn, as it stands.
std::vector<std::vector<std::string>> composeEach(GifAnimation& gif)
{
    std::vector<std::vector<std::string>> shown;
    for (int f = 1; f <= gif.frameCount(); ++f) {
        gif.compose(f);
        shown.push_back(letters(gif.shown()));
    }
    return shown;
}

TEST(GifShare, AnimationsOfOneFileShareTheStripAndTurningOneCopiesIt)
{
    // A canvas with a see-through mask, transparency and both restoring disposals.
    const QByteArray bytes =
        giftest::file({frame({"RG", "BY"}, 0, 0, 10, 1), frame({"GW", "WC"}, 1, 1, 10, 3, 'W'),
                       frame({"MK"}, 0, 0, 10, 2)},
                      -1, 3, 3);
    for (int d = 1; d <= 3; ++d) {
        GifAnimation::dropSharedStrips();
        GifAnimation alone;
        const auto shown = composeAll(bytes, alone);
        ASSERT_EQ(shown.size(), 3u);
        alone.mirror(d, 1, 3, true);
        const auto turned = composeEach(alone);
        ASSERT_NE(turned, shown) << d;

        GifAnimation::dropSharedStrips();
        GifAnimation first;
        GifAnimation second;
        EXPECT_EQ(composeAll(bytes, first), shown) << d;
        EXPECT_EQ(composeAll(bytes, second), shown) << d;
        EXPECT_EQ(second.strip().data(), first.strip().data()) << d << ": nothing decoded again";
        second.mirror(d, 1, 3, true);
        EXPECT_EQ(composeEach(second), turned) << d;
        EXPECT_NE(second.strip().data(), first.strip().data()) << d;
        EXPECT_EQ(composeEach(first), shown) << d << ": the other animation is left as it was";

        GifAnimation third;
        EXPECT_EQ(composeAll(bytes, third), shown) << d;
        EXPECT_EQ(third.strip().data(), first.strip().data()) << d;
    }
}

TEST(GifShare, TheCacheKeepsAFewSmallStripsAndDropsTheLeastRecentlyUsed)
{
    // Distinct files by their delays.
    const auto small = [](int i) { return giftest::file({frame({"RG"}, 0, 0, 10 * (i + 1))}); };
    // A tall narrow frame beside a wide flat one: a strip of (width + 1) x 1000 bytes, mostly
    // never written (and no canvas: both restore to the background).
    const auto large = [](int i, int width) {
        return giftest::file({frame(std::vector<std::string>(1000, "R"), 0, 0, 10 * (i + 1), 2),
                              frame({std::string(width, 'G')}, 0, 0, 10, 2)});
    };
    struct Case {
        const char* name;
        std::function<QByteArray(int)> file;
        int files;
        int kept;
    };
    const Case cases[] = {
        {"small", small, 2 * GifAnimation::kSharedStrips, GifAnimation::kSharedStrips},
        {"900 KB strips: four fit in 4 MiB", [&](int i) { return large(i, 900); }, 6, 4},
        {"strips over 1 MiB", [&](int i) { return large(i, 1100); }, 2, 0},
    };
    for (const Case& c : cases) {
        GifAnimation::dropSharedStrips();
        for (int i = 0; i < c.files; ++i) {
            GifAnimation gif;
            composeAll(c.file(i), gif);
        }
        EXPECT_EQ(GifAnimation::sharedStripCount(), c.kept) << c.name;
    }

    // Used again, the oldest file stays when the next one comes; the second oldest goes.
    GifAnimation::dropSharedStrips();
    std::vector<GifAnimation> loaded(GifAnimation::kSharedStrips);
    for (int i = 0; i < GifAnimation::kSharedStrips; ++i)
        composeAll(small(i), loaded[static_cast<std::size_t>(i)]);
    GifAnimation again;
    composeAll(small(0), again);
    GifAnimation next;
    composeAll(small(GifAnimation::kSharedStrips), next);
    GifAnimation oldest;
    GifAnimation secondOldest;
    composeAll(small(0), oldest);
    composeAll(small(1), secondOldest);
    EXPECT_EQ(oldest.strip().data(), loaded[0].strip().data());
    EXPECT_NE(secondOldest.strip().data(), loaded[1].strip().data());
}

// ---- Decoding against Qt's reader ---------------------------------------------------------------

// Qt's GIF reader as the yardstick of our LZW decoder: the frame rebuilt as a one-image file whose
// colour table is a ramp (colour i is blue i, a local table keeps its size), so that every pixel it
// decodes gives back its palette index. No value when Qt gives no picture.
std::optional<std::vector<std::uint8_t>> qtIndices(const QByteArray& bytes, int f)
{
    const auto parsed = media::anigif::ParseGif(span(bytes));
    const auto& frame = parsed.frames[static_cast<std::size_t>(f - 1)];
    const auto& chunk = parsed.chunks[static_cast<std::size_t>(f - 1)];
    QByteArray ramp(768, '\0');
    for (int i = 0; i < 256; ++i)
        ramp[3 * i + 2] = static_cast<char>(i);
    QByteArray one = bytes.left(13);
    one[10] = static_cast<char>(static_cast<std::uint8_t>(one[10]) | 0x87);
    one += ramp;
    if (frame.DataStart != chunk.Start && frame.DataStart + 8 <= bytes.size()) {
        // The control block's fields as the file gives them, in a well-formed block (a file may
        // give it another length, which our parser reads past and Qt's reader refuses).
        QByteArray extension = bytes.mid(frame.DataStart, 8);
        extension[2] = 4;
        extension[3] = static_cast<char>(static_cast<std::uint8_t>(extension[3]) & ~1);
        extension[7] = 0;
        one += extension;
    }
    const qsizetype p = one.size();
    one += bytes.mid(chunk.Start, chunk.Length);
    for (int i = 1; i <= 4; ++i)
        one[p + i] = 0;
    for (int i = 0; i < 4; ++i)
        one[6 + i] = one[p + 5 + i];
    if (frame.PaletteIndex != 0) {
        const qsizetype table = qsizetype{3} << ((static_cast<std::uint8_t>(one[p + 9]) & 7) + 1);
        for (qsizetype i = 0; i < table; ++i)
            one[p + 10 + i] = ramp[i];
    }
    one += '\x3B';
    QImage decoded = QImage::fromData(one, "GIF");
    if (decoded.isNull())
        return std::nullopt;
    decoded = decoded.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < frame.Height; ++y)
        for (int x = 0; x < frame.Width; ++x)
            out.push_back(static_cast<std::uint8_t>(qBlue(decoded.pixel(x, y))));
    return out;
}

// Every frame of the file as our decoder leaves it and as Qt's reader gives it (a frame Qt gives
// no picture for keeps its blank strip area). The file must load.
void expectSameAsQt(const QByteArray& bytes, const QString& name)
{
    GifAnimation gif;
    if (gif.parse(bytes) == 0 || !gif.createSurfaces())
        return;
    const auto parsed = media::anigif::ParseGif(span(bytes));
    for (int f = 1; f <= gif.frameCount(); ++f) {
        const auto& chunk = parsed.chunks[static_cast<std::size_t>(f - 1)];
        const int packed = chunk.Length > 9 ? static_cast<std::uint8_t>(bytes[chunk.Start + 9]) : 0;
        const int codeSizeAt = chunk.Start + 10 + ((packed & 0x80) ? 3 << ((packed & 7) + 1) : 0);
        if (codeSizeAt >= chunk.Start + chunk.Length || bytes[codeSizeAt] < 2 ||
            bytes[codeSizeAt] > 8)
            continue; // never given to a decoder
        gif.decodeFrame(f);
        const auto expected = qtIndices(bytes, f).value_or(
            std::vector<std::uint8_t>(static_cast<std::size_t>(gif.frame(f).Width) *
                                          static_cast<std::size_t>(gif.frame(f).Height),
                                      0));
        EXPECT_EQ(gif.framePixels(f), expected) << qPrintable(name) << " frame " << f;
    }
}

// The file, and versions of it cut inside its image data and with a byte of it changed.
std::vector<std::pair<QString, QByteArray>> damagedVersions(const QString& name,
                                                            const QByteArray& bytes)
{
    std::vector<std::pair<QString, QByteArray>> out{{name, bytes}};
    const auto parsed = media::anigif::ParseGif(span(bytes));
    for (const auto& chunk : parsed.chunks) {
        for (int part = 1; part <= 3; ++part) {
            const qsizetype at = chunk.Start + chunk.Length * part / 4;
            out.push_back({QStringLiteral("%1 cut at %2").arg(name).arg(at), bytes.left(at)});
            QByteArray changed = bytes;
            changed[at] = static_cast<char>(static_cast<std::uint8_t>(changed[at]) ^ 0x5A);
            out.push_back({QStringLiteral("%1 changed at %2").arg(name).arg(at), changed});
        }
    }
    return out;
}

TEST(GifDecode, EveryGeneratedAnimationAndFuzzSeedDecodesAsQtsReaderDoes)
{
    std::vector<std::pair<QString, QByteArray>> files;
    const QDir generated(QStringLiteral(":/res/GIF"));
    for (const QString& name : generated.entryList(QDir::Files, QDir::Name)) {
        QFile file(generated.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        files.push_back({name, file.readAll()});
    }
    ASSERT_GT(files.size(), 100u);
    for (const char* folder : {"corpus", "regressions"}) {
        const QDir dir(QStringLiteral(MJ_GIF_FUZZ_DIR "/%1").arg(QLatin1String(folder)));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            files.push_back({name, file.readAll()});
        }
    }
    for (const auto& [name, bytes] : files) {
        const auto versions = damagedVersions(name, bytes);
        // All versions of the fuzz seeds, a few of the generated pictures (they are alike).
        const bool all = !name.front().isDigit() || name.toInt() % 16 == 0;
        for (std::size_t i = 0; i < (all ? versions.size() : 1); ++i)
            expectSameAsQt(versions[i].second, versions[i].first);
    }
}

TEST(GifDecode, InterlacedLocalTableAndLargeDamagedFramesDecodeAsQtsReaderDoes)
{
    // Noise, so that the data is long: rows of varied indices 0..7.
    const auto noise = [](int width, int height, int colors) {
        std::vector<std::string> rows;
        unsigned seed = 12345;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                seed = seed * 1103515245u + 12345u;
                row += giftest::kLetters[(seed >> 16) % static_cast<unsigned>(colors)];
            }
            rows.push_back(row);
        }
        return rows;
    };
    std::vector<std::pair<QString, QByteArray>> files;
    // Interlaced pictures of every small height (the passes fall back below five rows), whole
    // and cut short.
    for (int height = 1; height <= 12; ++height) {
        QByteArray bytes = giftest::file({frame(noise(5, height, 8))});
        const qsizetype descriptor = media::anigif::ParseGif(span(bytes)).chunks.at(0).Start;
        bytes[descriptor + 9] =
            static_cast<char>(static_cast<std::uint8_t>(bytes[descriptor + 9]) | 0x40);
        files.push_back({QStringLiteral("interlaced %1 rows").arg(height), bytes});
    }
    // A local table of two entries used with indices up to 7.
    gif::IndexedGif local;
    local.width = 6;
    local.height = 2;
    local.frames = {frame(noise(6, 2, 8))};
    local.frames[0].localPalette = giftest::kColors; // written as 8 entries
    QByteArray localBytes = gif::encode(local);
    const qsizetype localDescriptor = media::anigif::ParseGif(span(localBytes)).chunks.at(0).Start;
    localBytes[localDescriptor + 9] = static_cast<char>(0x80); // two entries; then 8 indices
    localBytes.remove(localDescriptor + 10 + 6, 18);
    files.push_back({QStringLiteral("local table of two"), localBytes});
    // A frame whose data spans several 4 KiB pieces: damage early or late.
    files.push_back({QStringLiteral("large"), giftest::file({frame(noise(120, 120, 8))})});
    for (const auto& [name, bytes] : files)
        for (const auto& [version, damaged] : damagedVersions(name, bytes))
            expectSameAsQt(damaged, version);
}

// ---- Export ------------------------------------------------------------------------------------

// Reads the LZW codes of a GIF's first image as a decoder does: the width grows when the next
// free code reaches 2^width. Returns the indices and the code widths read.
std::vector<int> decodeCodes(const QByteArray& gif, qsizetype dataAt, std::vector<int>* widths,
                             std::vector<int>* blockSizes)
{
    const int minCode = static_cast<std::uint8_t>(gif[dataAt]);
    QByteArray data;
    for (qsizetype at = dataAt + 1; at < gif.size() && gif[at] != 0;) {
        const int n = static_cast<std::uint8_t>(gif[at]);
        blockSizes->push_back(n);
        data.append(gif.mid(at + 1, n));
        at += n + 1;
    }
    const int clear = 1 << minCode;
    int width = minCode + 1;
    int next = clear + 2;
    std::vector<std::vector<int>> table(4096);
    for (int i = 0; i < clear; ++i)
        table[static_cast<std::size_t>(i)] = {i};
    std::vector<int> out;
    std::vector<int> previous;
    std::uint64_t bits = 0;
    int count = 0;
    qsizetype pos = 0;
    for (;;) {
        while (count < width && pos < data.size()) {
            bits |= std::uint64_t(static_cast<std::uint8_t>(data[pos++])) << count;
            count += 8;
        }
        if (count < width)
            break;
        const int code = static_cast<int>(bits & ((1u << width) - 1));
        bits >>= width;
        count -= width;
        widths->push_back(width);
        if (code == clear) {
            width = minCode + 1;
            next = clear + 2;
            previous.clear();
            continue;
        }
        if (code == clear + 1)
            break;
        std::vector<int> entry = code < next ? table[static_cast<std::size_t>(code)] : previous;
        if (code >= next)
            entry.push_back(previous[0]);
        if (!previous.empty() && next < 4096) {
            std::vector<int> added = previous;
            added.push_back(entry[0]);
            table[static_cast<std::size_t>(next++)] = added;
            if (next == (1 << width) && width < 12)
                ++width;
        }
        out.insert(out.end(), entry.begin(), entry.end());
        previous = entry;
    }
    return out;
}

class AniGifTest : public ControlsTest {
protected:
    AniGifTest()
    {
        player.Move(10, 10, 300, 300);
        player.LoopsEnded = [this] { ++loopsEnded; };
        player.PropertyChanged = [this](const QString& p) { announced.push_back(p); };
    }

    // Records which frame shows, and when, while virtual time passes.
    std::vector<std::pair<int, std::int64_t>> playFor(std::int64_t ms)
    {
        std::vector<std::pair<int, std::int64_t>> seen{
            {player.CurrentFrame(), clock.milliseconds()}};
        const std::int64_t end = clock.milliseconds() + ms;
        while (clock.milliseconds() < end) {
            clock.advance(1);
            if (player.CurrentFrame() != seen.back().first)
                seen.push_back({player.CurrentFrame(), clock.milliseconds()});
        }
        return seen;
    }

    ucAniGIF player{surface, QStringLiteral("bombPlayer")};
    int loopsEnded = 0;
    std::vector<QString> announced;
};

TEST_F(AniGifTest, ARedBlueFrameIsExportedByteForByte)
{
    gif::IndexedGif g;
    g.width = 2;
    g.height = 1;
    g.globalPalette = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
    g.frames = {frame({"RG"})}; // indices 0 and 1
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(gif::encode(g)));
    const media::GifPicture picture = player.AnimatedGIF();
    QByteArray expected("GIF89a\x02\x00\x01\x00\x87\x00\x00", 13);
    QByteArray table(768, '\0');
    table[0] = '\xFF';
    table[5] = '\xFF';
    expected += table;
    expected += QByteArray("\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x00\x08", 11);
    expected += QByteArray("\x05\x00\x01\x04\x08\x08\x00\x3B", 8);
    EXPECT_EQ(picture.gif.toHex(' '), expected.toHex(' '));
    ASSERT_FALSE(picture.pixmap.isNull());
    const QImage image = picture.pixmap.toImage();
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));
}

TEST_F(AniGifTest, ATransparentFrameIsExportedWithItsControlExtension)
{
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(giftest::file({frame({"RW"}, 0, 0, 0, 0, 'W')})));
    const QByteArray gif = player.AnimatedGIF().gif;
    EXPECT_EQ(gif.mid(13 + 768, 8), QByteArray("\x21\xF9\x04\x01\x00\x00\x03\x00", 8));
}

TEST_F(AniGifTest, TheExportGrowsTheCodeWidthOnceCode512IsAssigned)
{
    // A busy 100 x 100 frame: many new strings, so the dictionary passes 512 and fills up.
    std::vector<std::string> rows(100, std::string(100, 'R'));
    std::uint32_t seed = 12345;
    for (std::string& row : rows)
        for (char& c : row) {
            seed = seed * 1103515245u + 12345u;
            c = giftest::kLetters[(seed >> 16) % 8];
        }
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(giftest::file({frame(rows)})));
    const QByteArray gif = player.AnimatedGIF().gif;
    std::vector<int> widths, blocks;
    const std::vector<int> pixels = decodeCodes(gif, 13 + 768 + 10, &widths, &blocks);
    std::vector<int> expected;
    for (const std::string& row : rows)
        for (std::uint8_t i : giftest::indices(row))
            expected.push_back(i);
    EXPECT_EQ(pixels, expected);
    // The clear code and 255 codes at 9 bits (the last of them assigns code 512), then 10 bits.
    ASSERT_GT(widths.size(), 300u);
    EXPECT_EQ(std::count(widths.begin(), widths.begin() + 256, 9), 256);
    EXPECT_EQ(widths[256], 10);
    EXPECT_NE(std::find(widths.begin(), widths.end(), 12), widths.end()) << "the table fills up";
    ASSERT_GT(blocks.size(), 1u);
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i)
        EXPECT_EQ(blocks[i], 254) << i;
    // What another reader makes of it.
    const QImage image = QImage::fromData(gif, "GIF");
    ASSERT_EQ(image.size(), QSize(100, 100));
    EXPECT_EQ(image.pixel(99, 99), giftest::kColors[expected.back()]);
}

TEST_F(AniGifTest, FramesShowForTheirDelaysButNeverShorterThanMinFrameDelay)
{
    player.setDelayAnimation(0);
    player.setMinFrameDelay(50);
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(
        giftest::file({frame({"R"}, 0, 0, 100), frame({"G"}, 0, 0, 0), frame({"B"}, 0, 0, 30)})));
    EXPECT_EQ(player.Action(), ucAniGIF::kPlaying);
    const auto seen = playFor(400);
    ASSERT_GE(seen.size(), 5u);
    std::vector<std::pair<int, std::int64_t>> expected = {
        {1, 0}, {2, 100}, {3, 150}, {1, 200}, {2, 300}};
    EXPECT_EQ(std::vector(seen.begin(), seen.begin() + 5), expected);
}

TEST_F(AniGifTest, TwoLoopsEndWithTheControlEmptyAndOneLoopsEnded)
{
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(
        giftest::file({frame({"R"}, 0, 0, 100), frame({"G"}, 0, 0, 100)}, 2)));
    EXPECT_EQ(player.loops(), 2);
    EXPECT_EQ(player.CurrentFrame(), 1);
    EXPECT_EQ(player.Action(), ucAniGIF::kPlaying) << "the deferred build's wait";
    const auto seen = playFor(1000);
    // 20 ms of deferred build, then 1, 2, 1, 2, each 100 ms, and the control clears.
    std::vector<std::pair<int, std::int64_t>> expected = {
        {1, 0}, {2, 120}, {1, 220}, {2, 320}, {0, 420}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(loopsEnded, 1);
    EXPECT_EQ(player.LoopsRemaining(), -1);
    EXPECT_EQ(player.FrameCount(), 0);
    EXPECT_TRUE(player.AnimatedGIF().isNull());
    player.setAction(ucAniGIF::kPlay);
    EXPECT_EQ(player.Action(), ucAniGIF::kStopped) << "nothing plays until the next load";
    EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST_F(AniGifTest, EndlessLoopsKeepTheCounterAtZero)
{
    player.setDelayAnimation(0);
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(
        giftest::file({frame({"R"}, 0, 0, 100), frame({"G"}, 0, 0, 100)}, 0)));
    playFor(2000);
    EXPECT_EQ(player.LoopCounter(), 0);
    EXPECT_EQ(player.LoopsRemaining(), 0);
    EXPECT_EQ(loopsEnded, 0);
    EXPECT_EQ(player.Action(), ucAniGIF::kPlaying);
}

TEST_F(AniGifTest, PropertiesAreClampedAndAnnouncedOnlyWhenTheyChange)
{
    struct Case {
        int given, kept;
    };
    for (Case c : {Case{5, 10}, Case{40000, 32700}, Case{50, 50}, Case{10, 10}}) {
        player.setMinFrameDelay(c.given);
        EXPECT_EQ(player.MinFrameDelay(), c.kept) << c.given;
    }
    announced.clear();
    player.setMinFrameDelay(10);
    EXPECT_TRUE(announced.empty()) << "the stored value again";
    player.setLoops(-3);
    EXPECT_EQ(player.loops(), 3);
    EXPECT_EQ(announced, (std::vector<QString>{"Loops"}));
    EXPECT_EQ(player.LoopsRemaining(), -1) << "nothing shown";
    player.setStretch(7);
    player.setMirrored(4);
    player.setDelayAnimation(-1);
    player.setAction(9);
    EXPECT_EQ(player.Stretch(), 1);
    EXPECT_EQ(player.Mirrored(), 0);
    EXPECT_EQ(player.DelayAnimation(), 1);
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(giftest::file({frame({"R"}), frame({"G"})})));
    EXPECT_EQ(player.loops(), 0) << "each load takes the file's loop count";
    EXPECT_EQ(player.LoopsRemaining(), 0);
}

TEST_F(AniGifTest, ActionsOnOneFrameTheLastFrameAndAfterAStop)
{
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(giftest::file({frame({"R"})})));
    player.setAction(ucAniGIF::kPlay);
    EXPECT_EQ(player.Action(), ucAniGIF::kStopped) << "one frame never plays";

    player.setDelayAnimation(0);
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(giftest::file(
        {frame({"R"}, 0, 0, 100), frame({"G"}, 0, 0, 100), frame({"B"}, 0, 0, 100)})));
    player.setAction(ucAniGIF::kStep);
    player.setAction(ucAniGIF::kStep);
    EXPECT_EQ(player.CurrentFrame(), 3);
    player.setAction(ucAniGIF::kStep);
    EXPECT_EQ(player.CurrentFrame(), 1);
    EXPECT_EQ(player.Action(), ucAniGIF::kPaused);
    EXPECT_EQ(letters(player.shownImage()), (std::vector<std::string>{"R"}));
    clock.advance(500);
    EXPECT_EQ(player.CurrentFrame(), 1) << "paused";
    player.setAction(ucAniGIF::kRestart);
    EXPECT_EQ(player.Action(), ucAniGIF::kPlaying);
    clock.advance(100);
    EXPECT_EQ(player.CurrentFrame(), 2);
    player.setAction(ucAniGIF::kRestart);
    clock.advance(100);
    EXPECT_EQ(player.CurrentFrame(), 2) << "a restart while playing plays on from frame 1";
    player.setAction(ucAniGIF::kStop);
    EXPECT_EQ(player.CurrentFrame(), 0);
    EXPECT_TRUE(player.shownImage().isNull());
    for (int act : {1, 3, 4}) {
        player.setAction(act);
        EXPECT_EQ(player.CurrentFrame(), 0) << act;
    }
}

TEST_F(AniGifTest, OnlyGifBytesLoad)
{
    QByteArray upper = giftest::file({frame({"R"})});
    upper.replace(0, 6, "GIF89A");
    EXPECT_TRUE(player.LoadAnimatedGIF_Array(upper));
    EXPECT_FALSE(player.LoadAnimatedGIF_Array(QByteArray("\x89PNG\r\n\x1a\n", 8)));
    EXPECT_EQ(player.CurrentFrame(), 0);
    EXPECT_TRUE(player.shownImage().isNull());
    EXPECT_FALSE(player.LoadAnimatedGIF_File(QStringLiteral("/nonexistent/x.gif")));
}

TEST_F(AniGifTest, StretchSizesTheControlToTheAnimation)
{
    const QByteArray bytes =
        giftest::file({frame(std::vector<std::string>(50, std::string(100, 'R')))});
    struct Case {
        int stretch;
        QSize control, size;
        double scaleX, scaleY;
    };
    const Case cases[] = {
        {1, {300, 300}, {300, 150}, 3, 3}, {3, {300, 300}, {100, 50}, 1, 1},
        {2, {300, 300}, {300, 300}, 3, 6}, {4, {300, 300}, {100, 50}, 1, 1},
        {0, {60, 60}, {60, 50}, 1, 1},     {3, {50, 50}, {50, 25}, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        player.LoadAnimatedGIF_Array(QByteArray());
        player.setStretch(c.stretch);
        // Stretch 0 and 2 act when the host resizes the control; the others also after a load.
        const bool onResize = c.stretch == 0 || c.stretch == 2;
        player.Move(0, 0, onResize ? 10 : c.control.width(), onResize ? 10 : c.control.height());
        ASSERT_TRUE(player.LoadAnimatedGIF_Array(bytes));
        if (onResize)
            player.Move(0, 0, c.control.width(), c.control.height());
        EXPECT_EQ(QSize(int(player.Width()), int(player.Height())), c.size) << c.stretch;
        EXPECT_DOUBLE_EQ(player.DrawScaleX(), c.scaleX) << c.stretch;
        EXPECT_DOUBLE_EQ(player.DrawScaleY(), c.scaleY) << c.stretch;
    }
}

TEST_F(AniGifTest, ChangingStretchWhileShownClearsTheFrame)
{
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(giftest::file({frame({"R"})})));
    EXPECT_EQ(player.CurrentFrame(), 1);
    player.setStretch(2);
    EXPECT_EQ(player.CurrentFrame(), 0) << "state 0 re-applied as a stop";
}

TEST_F(AniGifTest, MirroringADeferredLoadTurnsFrameOneFirstAndTheRestLater)
{
    player.setMirrored(1);
    const QByteArray bytes = giftest::file({frame({"RG"}, 0, 0, 100), frame({"BY"}, 0, 0, 100)}, 0);
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(bytes));
    EXPECT_EQ(player.Mirrored(), 1 + ucAniGIF::kFirstFrameTurned);
    EXPECT_EQ(letters(player.shownImage()), (std::vector<std::string>{"GR"}));
    clock.advance(20);
    EXPECT_EQ(player.Mirrored(), 1);
    clock.advance(100);
    EXPECT_EQ(letters(player.shownImage()), (std::vector<std::string>{"YB"}));
    player.setMirrored(0);
    EXPECT_EQ(letters(player.shownImage()), (std::vector<std::string>{"BY"}));
    EXPECT_EQ(player.Action(), ucAniGIF::kPlaying) << "plays on";
}

TEST_F(AniGifTest, AMirroredDeferredLoadNeitherTakesNorLeavesTurnedFrames)
{
    const QByteArray bytes = giftest::file({frame({"RG"}, 0, 0, 100), frame({"BY"}, 0, 0, 100)}, 0);
    struct Case {
        const char* name;
        std::vector<bool> mirroredLoads;
    };
    const Case cases[] = {{"the mirrored player decodes the file", {true, false}},
                          {"the mirrored player finds it decoded", {false, true, false}}};
    for (const Case& c : cases) {
        media::anigif::GifAnimation::dropSharedStrips();
        ucAniGIF mirrored(surface, QStringLiteral("ucAni_BBQS"), 0);
        ucAniGIF plain(surface, QStringLiteral("ucAni_BBQS"), 1);
        mirrored.setMirrored(1);
        for (std::size_t i = 0; i < c.mirroredLoads.size(); ++i) {
            const bool turned = c.mirroredLoads[i];
            ucAniGIF& p = turned ? mirrored : plain;
            ASSERT_TRUE(p.LoadAnimatedGIF_Array(bytes));
            EXPECT_EQ(letters(p.shownImage()), (std::vector<std::string>{turned ? "GR" : "RG"}))
                << c.name << ", load " << i;
            clock.advance(120);
            EXPECT_EQ(letters(p.shownImage()), (std::vector<std::string>{turned ? "YB" : "BY"}))
                << c.name << ", load " << i;
        }
    }
}

TEST_F(AniGifTest, ASecondLoadDuringTheDeferredWaitAndTwoPlayersOnOneSurface)
{
    ucAniGIF other(surface, QStringLiteral("ucAni_BBQS"), 1);
    const QByteArray bytes = giftest::file({frame({"R"}, 0, 0, 100), frame({"G"}, 0, 0, 100)});
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(bytes));
    ASSERT_TRUE(other.LoadAnimatedGIF_Array(bytes));
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(bytes)); // the first wait is dropped
    clock.advance(120);
    EXPECT_EQ(player.CurrentFrame(), 2);
    EXPECT_EQ(other.CurrentFrame(), 2);
    other.setAction(ucAniGIF::kPause);
    clock.advance(100);
    EXPECT_EQ(player.CurrentFrame(), 1);
    EXPECT_EQ(other.CurrentFrame(), 2);
}

TEST_F(AniGifTest, ALoopsEndedHandlerMayLoadTheNextAnimation)
{
    const QByteArray bytes = giftest::file({frame({"R"}, 0, 0, 100), frame({"G"}, 0, 0, 100)}, 1);
    player.LoopsEnded = [&] {
        ++loopsEnded;
        player.LoadAnimatedGIF_Array(bytes);
    };
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(bytes));
    clock.advance(1000);
    EXPECT_EQ(loopsEnded, 4);
}

TEST_F(AniGifTest, AnAnimationSetToNoneIsErasedAndAnExportedOneLoadsAgain)
{
    player.setDelayAnimation(0);
    ASSERT_TRUE(player.LoadAnimatedGIF_Array(
        giftest::file({frame({"RG"}, 0, 0, 100), frame({"BB"}, 0, 0, 100)})));
    const media::GifPicture picture = player.AnimatedGIF();
    ASSERT_FALSE(picture.isNull());
    player.setAnimatedGIF(media::GifPicture{});
    EXPECT_EQ(player.CurrentFrame(), 0);
    EXPECT_TRUE(player.shownImage().isNull());
    player.setAnimatedGIF(picture);
    EXPECT_EQ(player.FrameCount(), 1);
    EXPECT_EQ(letters(player.shownImage()), (std::vector<std::string>{"RG"}));
}

TEST_F(AniGifTest, ThePropertyBagKeepsWhatDiffersFromTheDefaults)
{
    QVariantMap bag;
    player.WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{"GIF"}));
    player.setMinFrameDelay(80);
    player.setStretch(2);
    player.setDelayAnimation(0);
    bag.clear();
    player.WriteProperties(bag);
    EXPECT_EQ(bag.value("Delay").toInt(), 80);
    EXPECT_EQ(bag.value("Stretch").toInt(), 2);
    EXPECT_EQ(bag.value("DelayLoad").toInt(), 0);

    ucAniGIF restored(surface, QStringLiteral("restored"));
    bag.insert("GIF", giftest::file({frame({"R"}), frame({"G"})}, 3));
    bag.insert("Loops", 5);
    bag.insert("DelayLoad", -1);
    restored.ReadProperties(bag);
    EXPECT_EQ(restored.MinFrameDelay(), 80);
    EXPECT_EQ(restored.DelayAnimation(), 1);
    EXPECT_EQ(restored.loops(), 5);
    EXPECT_EQ(restored.CurrentFrame(), 1);
}

TEST_F(AniGifTest, MouseEventsReachTheHostInWholePixels)
{
    std::vector<std::pair<double, double>> downs;
    player.events().MouseDown = [&](int, const ui::MouseEvent& e) { downs.push_back({e.X, e.Y}); };
    player.Move(10.5, 10, 100, 100);
    player.deliver(&ui::ControlEvents::MouseDown, ui::MouseEvent{1, 0, 3.75, 4.5});
    EXPECT_EQ(downs, (std::vector<std::pair<double, double>>{{3, 4}}));
}

// A one-shot HTTP server on loopback that answers every request with the body.
class OneShotServer {
public:
    explicit OneShotServer(QByteArray body) : body_(std::move(body))
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/gif\r\nConnection: close\r\n"
                              "Content-Length: " +
                              QByteArray::number(body_.size()) + "\r\n\r\n" + body_);
                socket->disconnectFromHost();
            });
        });
    }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/a.gif").arg(server_.serverPort());
    }

private:
    QByteArray body_;
    QTcpServer server_;
};

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

TEST_F(AniGifTest, RemoteLoadsReportFailureOrCompletionWithTheScreenSize)
{
    struct Case {
        const char* name;
        QByteArray body;
        bool cancel;
        bool complete;
        int frames;
    };
    const QByteArray good = giftest::file({frame({"RGB", "RGB"}), frame({"BGR", "BGR"})});
    const Case cases[] = {
        {"fourteen bytes", good.left(14), false, false, 0},
        {"not a GIF", QByteArray(40, 'x'), false, false, 0},
        {"a GIF", good, false, true, 2},
        {"a GIF the handler refuses", good, true, true, 0},
    };
    for (const Case& c : cases) {
        player.LoadAnimatedGIF_Array(QByteArray());
        OneShotServer server(c.body);
        int failures = 0;
        std::vector<std::pair<double, double>> sizes;
        player.RemoteLoadFailure = [&] { ++failures; };
        player.RemoteLoadComplete = [&](double w, double h, bool& cancel) {
            sizes.push_back({w, h});
            cancel = c.cancel;
        };
        player.LoadAnimatedGIF_Remote(server.url());
        ASSERT_TRUE(waitFor([&] { return failures > 0 || !sizes.empty(); })) << c.name;
        EXPECT_EQ(failures, c.complete ? 0 : 1) << c.name;
        if (c.complete) {
            EXPECT_EQ(sizes, (std::vector<std::pair<double, double>>{{3, 2}})) << c.name;
        }
        EXPECT_EQ(player.FrameCount(), c.frames) << c.name;
    }
    int failures = 0;
    player.RemoteLoadFailure = [&] { ++failures; };
    player.LoadAnimatedGIF_Remote(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(failures, 1) << "only http and https";
}

} // namespace

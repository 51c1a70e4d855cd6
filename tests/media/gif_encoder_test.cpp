// The GIF writer, checked by reading its files back with Qt's own GIF reader.
#include "media/gif/gif_encoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QList<QImage> readAll(const QByteArray& data, int* loopCount = nullptr,
                      QList<int>* delays = nullptr)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QList<QImage> frames;
    QImage frame;
    while (reader.read(&frame)) {
        frames.append(frame.convertToFormat(QImage::Format_ARGB32));
        if (delays) {
            delays->append(reader.nextImageDelay());
        }
    }
    if (loopCount) {
        *loopCount = reader.loopCount();
    }
    return frames;
}

// Largest difference of any channel between two pictures of one size (the colour of a wholly
// transparent pixel does not count).
int maxDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAlpha(p) == 0 && qAlpha(q) == 0) {
                continue;
            }
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return worst;
}

QImage noise(int w, int h, int colours, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int c = int(random.bounded(colours));
            image.setPixel(x, y, qRgb(c, (c * 7) & 0xFF, 255 - c));
        }
    }
    return image;
}

// Sizes of the data sub-blocks of compressed image data, terminator excluded.
QList<int> subBlockSizes(const QByteArray& data)
{
    QList<int> sizes;
    qsizetype at = 0;
    while (at < data.size() && data[at] != 0) {
        sizes.append(quint8(data[at]));
        at += quint8(data[at]) + 1;
    }
    EXPECT_EQ(at, data.size() - 1) << "the terminator ends the data";
    return sizes;
}

gif::IndexedFrame indexedFrame(int w, int h, std::vector<std::uint8_t> pixels,
                               int transparentIndex = -1)
{
    gif::IndexedFrame f;
    f.width = w;
    f.height = h;
    f.pixels = std::move(pixels);
    f.transparentIndex = transparentIndex;
    return f;
}

} // namespace

TEST(GifEncoder, TwoPixelFrameIsWrittenByteForByte)
{
    gif::IndexedGif g;
    g.width = 2;
    g.height = 1;
    g.globalPalette.fill(qRgb(0, 0, 0), 256);
    g.globalPalette[0] = qRgb(255, 0, 0);
    g.globalPalette[1] = qRgb(0, 0, 255);
    g.frames.push_back(indexedFrame(2, 1, {0, 1}));
    const QByteArray out = gif::encode(g);

    QByteArray expected("GIF89a\x02\x00\x01\x00\x87\x00\x00", 13);
    QByteArray table(768, '\0');
    table[0] = char(255);
    table[5] = char(255);
    expected += table;
    expected += QByteArray("\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x00", 10);
    // Minimum code size 8; codes 256, 0, 1, 257 at 9 bits, least significant bit first.
    expected += QByteArray("\x08\x05\x00\x01\x04\x08\x08\x00\x3B", 9);
    EXPECT_EQ(out.toHex(' '), expected.toHex(' '));
}

TEST(GifEncoder, TransparentIndexedFrameGetsItsControlExtension)
{
    gif::IndexedGif g;
    g.width = 1;
    g.height = 1;
    g.globalPalette = {qRgb(1, 2, 3), qRgb(4, 5, 6)};
    g.frames.push_back(indexedFrame(1, 1, {1}, 1));
    const QByteArray out = gif::encode(g);
    const QByteArray control("\x21\xF9\x04\x01\x00\x00\x01\x00", 8);
    EXPECT_EQ(out.indexOf(control), 13 + 6);
}

TEST(GifEncoder, InconsistentRecordsGiveNothing)
{
    gif::IndexedGif g;
    g.width = 2;
    g.height = 2;
    g.globalPalette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    EXPECT_TRUE(gif::encode(g).isEmpty()) << "no frames";
    g.frames.push_back(indexedFrame(2, 2, {0, 1, 1}));
    EXPECT_TRUE(gif::encode(g).isEmpty()) << "pixel count does not match";
    g.frames[0].pixels = {0, 1, 2, 0};
    EXPECT_TRUE(gif::encode(g).isEmpty()) << "index outside the table";
    g.frames[0].pixels = {0, 1, 1, 0};
    g.globalPalette.clear();
    EXPECT_TRUE(gif::encode(g).isEmpty()) << "no colour table";
    EXPECT_TRUE(gif::encodeImage(QImage()).isEmpty());
    EXPECT_TRUE(gif::encodeAnimation({}).isEmpty());
}

TEST(GifEncoder, CompressedDataUsesFullSubBlocksOf254Bytes)
{
    const QImage image = noise(120, 90, 256, 7);
    const gif::Quantized q = gif::quantize({image});
    const QByteArray data = gif::compressLzw(q.indices[0], 8);
    const QList<int> sizes = subBlockSizes(data);
    ASSERT_GT(sizes.size(), 2);
    for (qsizetype i = 0; i + 1 < sizes.size(); ++i) {
        EXPECT_EQ(sizes[i], 254);
    }
    EXPECT_GE(sizes.back(), 1);
    EXPECT_LE(sizes.back(), 254);
}

// Pictures that reach every corner of the compressor: one colour (long strings, code widths up
// to 12), noise (the dictionary fills and is cleared many times), two colours (smallest code
// size), few colours kept exactly.
TEST(GifEncoder, StillPicturesRoundTripExactly)
{
    struct Case {
        const char* name;
        QImage image;
    };
    QImage plain(100, 100, QImage::Format_ARGB32);
    plain.fill(qRgb(10, 200, 30));
    QImage twoColours(33, 17, QImage::Format_ARGB32);
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 33; ++x) {
            twoColours.setPixel(x, y, (x * y) % 3 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    QImage single(1, 1, QImage::Format_ARGB32);
    single.fill(qRgb(9, 8, 7));
    const Case cases[] = {
        {"one colour", plain},
        {"noise of 256 colours", noise(300, 200, 256, 1)},
        {"noise of 5 colours", noise(640, 480, 5, 2)},
        {"two colours", twoColours},
        {"one pixel", single},
    };
    for (const Case& c : cases) {
        const QList<QImage> back = readAll(gif::encodeImage(c.image));
        ASSERT_EQ(back.size(), 1) << c.name;
        ASSERT_EQ(back[0].size(), c.image.size()) << c.name;
        EXPECT_EQ(maxDifference(back[0], c.image), 0) << c.name;
    }
}

TEST(GifEncoder, ManyColoursAreReducedCloseToTheOriginal)
{
    QImage image(256, 64, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 256, 0);
    gradient.setColorAt(0, QColor(200, 30, 30));
    gradient.setColorAt(0.5, QColor(240, 220, 160));
    gradient.setColorAt(1, QColor(20, 90, 40));
    p.fillRect(image.rect(), gradient);
    p.setPen(Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(QRectF(20, 8, 200, 48));
    p.end();
    const QList<QImage> back = readAll(gif::encodeImage(image));
    ASSERT_EQ(back.size(), 1);
    EXPECT_LE(maxDifference(back[0], image), 24);
}

TEST(GifEncoder, TransparentPixelsStayTransparent)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 5; y < 25; ++y) {
        for (int x = 10; x < 30; ++x) {
            image.setPixel(x, y, qRgb(x / 2 * 16, y / 2 * 16, 100));
        }
    }
    const QList<QImage> back = readAll(gif::encodeImage(image));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(maxDifference(back[0], image), 0);
    EXPECT_EQ(qAlpha(back[0].pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(back[0].pixel(39, 29)), 0);
    EXPECT_EQ(back[0].pixel(10, 5), qRgb(80, 32, 100));
}

TEST(GifEncoder, AnimationKeepsFramesDelaysAndLoop)
{
    const int delays[] = {100, 250, 50, 300, 70, 1000};
    QList<gif::Frame> frames;
    for (int i = 0; i < 6; ++i) {
        // A dot that moves over a transparent ground: no frame may show an earlier one's dot.
        QImage image(24, 12, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 4; y < 8; ++y) {
            for (int x = i * 4; x < i * 4 + 4; ++x) {
                image.setPixel(x, y, qRgb(255, 40 * i, 0));
            }
        }
        frames.append({image, delays[i]});
    }
    int loops = 99;
    QList<int> readDelays;
    const QList<QImage> back = readAll(gif::encodeAnimation(frames, 0), &loops, &readDelays);
    ASSERT_EQ(back.size(), 6);
    EXPECT_EQ(loops, -1) << "Qt reports an endless loop as -1";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(readDelays[i], delays[i]) << "frame " << i;
        EXPECT_EQ(maxDifference(back[i], frames[i].image), 0) << "frame " << i;
    }
}

TEST(GifEncoder, AnimationWithCountedLoopsAndOpaqueFrames)
{
    QList<gif::Frame> frames;
    for (int i = 0; i < 3; ++i) {
        frames.append({noise(16, 16, 40, quint32(10 + i)), 40});
    }
    int loops = 0;
    const QList<QImage> back = readAll(gif::encodeAnimation(frames, 3), &loops);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(loops, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(maxDifference(back[i], frames[i].image), 0) << "frame " << i;
    }
}

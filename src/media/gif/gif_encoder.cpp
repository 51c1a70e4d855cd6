#include "media/gif/gif_encoder.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <climits>
#include <unordered_map>

namespace gif {

namespace {

constexpr int kMaxCodes = 4096;
// Data sub-blocks carry at most 254 bytes: the frame export of the animated-GIF control writes its
// blocks that way, and every decoder accepts any size up to 255.
constexpr int kSubBlockBytes = 254;

class ByteWriter {
public:
    void byte(int b) { out.append(char(b & 0xFF)); }
    void word(int w)
    {
        byte(w);
        byte(w >> 8);
    }
    void bytes(const char* s, int n) { out.append(s, n); }
    void append(const QByteArray& a) { out.append(a); }

    QByteArray out;
};

// Packs codes least significant bit first into data sub-blocks.
class CodePacker {
public:
    void put(int code, int width)
    {
        accumulator |= std::uint32_t(code) << bitCount;
        bitCount += width;
        while (bitCount >= 8) {
            pushByte(int(accumulator & 0xFF));
            accumulator >>= 8;
            bitCount -= 8;
        }
    }

    // Writes the waiting bits, the last block and the terminator.
    QByteArray finish()
    {
        if (bitCount > 0) {
            pushByte(int(accumulator & 0xFF));
        }
        accumulator = 0;
        bitCount = 0;
        flushBlock();
        out.append('\0');
        return out;
    }

private:
    void pushByte(int b)
    {
        block[blockSize++] = char(b);
        if (blockSize == kSubBlockBytes) {
            flushBlock();
        }
    }
    void flushBlock()
    {
        if (blockSize == 0) {
            return;
        }
        out.append(char(blockSize));
        out.append(block.data(), blockSize);
        blockSize = 0;
    }

    std::uint32_t accumulator = 0;
    int bitCount = 0;
    std::array<char, kSubBlockBytes> block{};
    int blockSize = 0;
    QByteArray out;
};

int tableBits(qsizetype colours)
{
    int bits = 1;
    while ((qsizetype(1) << bits) < colours) {
        ++bits;
    }
    return bits;
}

void writeColourTable(ByteWriter& w, const QList<QRgb>& palette, int bits)
{
    const int entries = 1 << bits;
    for (int i = 0; i < entries; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        w.byte(qRed(c));
        w.byte(qGreen(c));
        w.byte(qBlue(c));
    }
}

bool frameIsValid(const IndexedFrame& f, const QList<QRgb>& global)
{
    const QList<QRgb>& table = f.localPalette.isEmpty() ? global : f.localPalette;
    if (table.isEmpty() || table.size() > 256) {
        return false;
    }
    if (f.width < 1 || f.height < 1 || f.width > 65535 || f.height > 65535 || f.left < 0 ||
        f.top < 0 || f.left > 65535 || f.top > 65535) {
        return false;
    }
    if (f.pixels.size() != std::size_t(f.width) * std::size_t(f.height)) {
        return false;
    }
    if (f.transparentIndex >= int(table.size()) || f.disposal < 0 || f.disposal > 3) {
        return false;
    }
    const int limit = int(table.size());
    return std::all_of(f.pixels.begin(), f.pixels.end(),
                       [limit](std::uint8_t p) { return p < limit; });
}

void writeLoopExtension(ByteWriter& w, int loops)
{
    w.byte(0x21);
    w.byte(0xFF);
    w.byte(11);
    w.bytes("NETSCAPE2.0", 11);
    w.byte(3);
    w.byte(1);
    w.word(std::clamp(loops, 0, 65535));
    w.byte(0);
}

void writeFrame(ByteWriter& w, const IndexedFrame& f, const QList<QRgb>& global)
{
    if (f.delayMs > 0 || f.transparentIndex >= 0 || f.disposal != 0) {
        w.byte(0x21);
        w.byte(0xF9);
        w.byte(4);
        w.byte((f.disposal << 2) | (f.transparentIndex >= 0 ? 1 : 0));
        w.word(std::clamp(f.delayMs / 10, 0, 65535));
        w.byte(f.transparentIndex >= 0 ? f.transparentIndex : 0);
        w.byte(0);
    }
    w.byte(0x2C);
    w.word(f.left);
    w.word(f.top);
    w.word(f.width);
    w.word(f.height);
    int bits = 0;
    if (f.localPalette.isEmpty()) {
        bits = tableBits(global.size());
        w.byte(0);
    } else {
        bits = tableBits(f.localPalette.size());
        w.byte(0x80 | (bits - 1));
        writeColourTable(w, f.localPalette, bits);
    }
    const int minCodeSize = std::max(2, bits);
    w.byte(minCodeSize);
    w.append(compressLzw(f.pixels, minCodeSize));
}

// ---- palette reduction -------------------------------------------------------------------------

// Colours are gathered in 32 levels per channel; each bin keeps the sums of the exact colours, so
// that the palette entry of a box is the true average of what it holds.
struct Bin {
    std::uint64_t count = 0;
    std::uint64_t r = 0, g = 0, b = 0;
};

int binIndex(QRgb c)
{
    return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
}
int binChannel(int index, int channel)
{
    return (index >> (10 - 5 * channel)) & 31;
}

struct Box {
    std::vector<int> bins;
    std::uint64_t count = 0;
    int splitChannel = 0;
    int range = 0;
};

void measure(Box& box, const std::vector<Bin>& hist)
{
    std::array<int, 3> lo{31, 31, 31};
    std::array<int, 3> hi{0, 0, 0};
    box.count = 0;
    for (int i : box.bins) {
        box.count += hist[i].count;
        for (int ch = 0; ch < 3; ++ch) {
            lo[ch] = std::min(lo[ch], binChannel(i, ch));
            hi[ch] = std::max(hi[ch], binChannel(i, ch));
        }
    }
    box.range = -1;
    for (int ch = 0; ch < 3; ++ch) {
        if (hi[ch] - lo[ch] > box.range) {
            box.range = hi[ch] - lo[ch];
            box.splitChannel = ch;
        }
    }
}

QList<QRgb> medianCut(const std::vector<Bin>& hist, int maxColours)
{
    std::vector<Box> boxes(1);
    for (int i = 0; i < int(hist.size()); ++i) {
        if (hist[i].count > 0) {
            boxes[0].bins.push_back(i);
        }
    }
    measure(boxes[0], hist);
    while (int(boxes.size()) < maxColours) {
        // Split the box that is both populous and wide.
        auto best = boxes.end();
        std::uint64_t bestScore = 0;
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            const std::uint64_t score = it->count * std::uint64_t(it->range);
            if (it->bins.size() > 1 && score > bestScore) {
                bestScore = score;
                best = it;
            }
        }
        if (best == boxes.end()) {
            break;
        }
        const int ch = best->splitChannel;
        std::sort(best->bins.begin(), best->bins.end(),
                  [ch](int a, int b) { return binChannel(a, ch) < binChannel(b, ch); });
        std::uint64_t half = best->count / 2;
        std::uint64_t running = 0;
        std::size_t cut = 1;
        for (std::size_t k = 0; k + 1 < best->bins.size(); ++k) {
            running += hist[best->bins[k]].count;
            cut = k + 1;
            if (running >= half) {
                break;
            }
        }
        Box upper;
        upper.bins.assign(best->bins.begin() + std::ptrdiff_t(cut), best->bins.end());
        best->bins.resize(cut);
        measure(*best, hist);
        measure(upper, hist);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        Bin sum;
        for (int i : box.bins) {
            sum.count += hist[i].count;
            sum.r += hist[i].r;
            sum.g += hist[i].g;
            sum.b += hist[i].b;
        }
        if (sum.count > 0) {
            palette.append(qRgb(int((sum.r + sum.count / 2) / sum.count),
                                int((sum.g + sum.count / 2) / sum.count),
                                int((sum.b + sum.count / 2) / sum.count)));
        }
    }
    return palette;
}

int nearest(const QList<QRgb>& palette, int opaqueCount, QRgb c)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < opaqueCount; ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        // Weighted towards green, as the eye is.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

QByteArray compressLzw(std::span<const std::uint8_t> indices, int minCodeSize)
{
    minCodeSize = std::clamp(minCodeSize, 2, 8);
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int width = minCodeSize + 1;
    int nextCode = clearCode + 2;
    // Key: prefix code x 256 + pixel.
    std::unordered_map<std::uint32_t, std::uint16_t> dictionary;
    dictionary.reserve(kMaxCodes * 2);

    CodePacker packer;
    packer.put(clearCode, width);
    if (!indices.empty()) {
        int current = indices[0];
        for (std::size_t i = 1; i < indices.size(); ++i) {
            const int pixel = indices[i];
            const std::uint32_t key = std::uint32_t(current) << 8 | std::uint32_t(pixel);
            if (auto it = dictionary.find(key); it != dictionary.end()) {
                current = it->second;
                continue;
            }
            packer.put(current, width);
            const int assigned = nextCode++;
            if (assigned < kMaxCodes) {
                dictionary.emplace(key, std::uint16_t(assigned));
            }
            if (assigned > (1 << width) - 1) {
                if (assigned == kMaxCodes) {
                    // The table is full: start over.
                    packer.put(clearCode, width);
                    dictionary.clear();
                    width = minCodeSize + 1;
                    nextCode = clearCode + 2;
                } else {
                    ++width;
                }
            }
            current = pixel;
        }
        packer.put(current, width);
    }
    packer.put(endCode, width);
    return packer.finish();
}

QByteArray encode(const IndexedGif& gif)
{
    if (gif.frames.empty() || gif.width < 1 || gif.height < 1 || gif.width > 65535 ||
        gif.height > 65535 || gif.globalPalette.size() > 256) {
        return {};
    }
    for (const IndexedFrame& f : gif.frames) {
        if (!frameIsValid(f, gif.globalPalette)) {
            return {};
        }
    }
    ByteWriter w;
    w.bytes("GIF89a", 6);
    w.word(gif.width);
    w.word(gif.height);
    if (gif.globalPalette.isEmpty()) {
        w.byte(0);
    } else {
        // Colour resolution and sort flag stay 0.
        w.byte(0x80 | (tableBits(gif.globalPalette.size()) - 1));
    }
    w.byte(0); // background colour index
    w.byte(0); // pixel aspect ratio
    if (!gif.globalPalette.isEmpty()) {
        writeColourTable(w, gif.globalPalette, tableBits(gif.globalPalette.size()));
    }
    if (gif.loopCount >= 0) {
        writeLoopExtension(w, gif.loopCount);
    }
    for (const IndexedFrame& f : gif.frames) {
        writeFrame(w, f, gif.globalPalette);
    }
    w.byte(0x3B);
    return w.out;
}

Quantized quantize(const QList<QImage>& images)
{
    QList<QImage> argb;
    bool anyTransparent = false;
    for (const QImage& image : images) {
        argb.append(image.convertToFormat(QImage::Format_ARGB32));
        const QImage& a = argb.back();
        for (int y = 0; y < a.height() && !anyTransparent; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                if (qAlpha(row[x]) < kAlphaThreshold) {
                    anyTransparent = true;
                    break;
                }
            }
        }
    }
    const int maxOpaque = anyTransparent ? 255 : 256;

    // Few colours are kept exactly; otherwise the median cut chooses.
    QHash<QRgb, int> exact;
    std::vector<Bin> hist(32 * 32 * 32);
    for (const QImage& a : argb) {
        for (int y = 0; y < a.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                const QRgb c = row[x];
                if (qAlpha(c) < kAlphaThreshold) {
                    continue;
                }
                const QRgb opaque = c | 0xFF000000u;
                if (exact.size() <= maxOpaque) {
                    exact.insert(opaque, 0);
                }
                Bin& bin = hist[std::size_t(binIndex(opaque))];
                ++bin.count;
                bin.r += std::uint64_t(qRed(opaque));
                bin.g += std::uint64_t(qGreen(opaque));
                bin.b += std::uint64_t(qBlue(opaque));
            }
        }
    }

    Quantized q;
    if (exact.size() <= maxOpaque) {
        q.palette = exact.keys();
        std::sort(q.palette.begin(), q.palette.end());
    } else {
        q.palette = medianCut(hist, maxOpaque);
    }
    if (q.palette.isEmpty()) {
        q.palette.append(qRgb(0, 0, 0)); // a wholly transparent picture still needs a colour
    }
    const int opaqueCount = int(q.palette.size());
    if (anyTransparent) {
        q.transparentIndex = opaqueCount;
        q.palette.append(qRgb(0, 0, 0));
    }

    QHash<QRgb, std::uint8_t> cache;
    for (const QImage& a : argb) {
        std::vector<std::uint8_t> out(std::size_t(a.width()) * std::size_t(a.height()));
        std::size_t k = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            for (int x = 0; x < a.width(); ++x, ++k) {
                const QRgb c = row[x];
                if (qAlpha(c) < kAlphaThreshold) {
                    out[k] = std::uint8_t(q.transparentIndex);
                    continue;
                }
                const QRgb opaque = c | 0xFF000000u;
                auto it = cache.constFind(opaque);
                if (it == cache.constEnd()) {
                    it =
                        cache.insert(opaque, std::uint8_t(nearest(q.palette, opaqueCount, opaque)));
                }
                out[k] = *it;
            }
        }
        q.indices.push_back(std::move(out));
    }
    return q;
}

QByteArray encodeImage(const QImage& image)
{
    if (image.isNull()) {
        return {};
    }
    return encodeAnimation({Frame{image, 0}}, -1);
}

QByteArray encodeAnimation(const QList<Frame>& frames, int loopCount)
{
    if (frames.isEmpty() || frames.front().image.isNull()) {
        return {};
    }
    const QSize size = frames.front().image.size();
    QList<QImage> images;
    for (const Frame& f : frames) {
        QImage image = f.image.convertToFormat(QImage::Format_ARGB32);
        if (image.size() != size) {
            QImage fitted(size, QImage::Format_ARGB32);
            fitted.fill(Qt::transparent);
            for (int y = 0; y < std::min(size.height(), image.height()); ++y) {
                std::copy_n(reinterpret_cast<const QRgb*>(image.constScanLine(y)),
                            std::min(size.width(), image.width()),
                            reinterpret_cast<QRgb*>(fitted.scanLine(y)));
            }
            image = fitted;
        }
        images.append(image);
    }
    Quantized q = quantize(images);

    IndexedGif gif;
    gif.width = size.width();
    gif.height = size.height();
    gif.globalPalette = q.palette;
    const bool animated = frames.size() > 1;
    gif.loopCount = animated ? loopCount : -1;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        IndexedFrame f;
        f.width = size.width();
        f.height = size.height();
        f.pixels = std::move(q.indices[std::size_t(i)]);
        f.transparentIndex = q.transparentIndex;
        f.delayMs = animated ? frames[i].delayMs : 0;
        // Whole-canvas frames: a transparent one must not show the frame before it through.
        if (animated) {
            f.disposal = q.transparentIndex >= 0 ? 2 : 1;
        }
        gif.frames.push_back(std::move(f));
    }
    return encode(gif);
}

} // namespace gif

#pragma once
// The program's own GIF writer: GIF89a with variable-length-code LZW compression, single pictures
// and animations (per-frame delay, transparency, loop count). Two levels:
//  - encode() writes pictures that are already palette indices, byte for byte as described by the
//    IndexedGif record (the animated-GIF control's frame export uses this level);
//  - encodeImage() / encodeAnimation() take true-colour QImages, reduce them to one palette of at
//    most 256 colours (exact when they hold few colours, median cut otherwise) and write them.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <cstdint>
#include <span>
#include <vector>

namespace gif {

// One image of a GIF file, as palette indices.
struct IndexedFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width x height indices, row by row from the top
    QList<QRgb> localPalette;         // empty: the frame uses the global colour table
    int delayMs = 0;                  // stored in hundredths of a second (rounded down)
    int transparentIndex = -1;        // -1: opaque
    int disposal = 0;                 // 0..3 as GIF defines them
};

struct IndexedGif {
    int width = 0; // logical screen
    int height = 0;
    QList<QRgb> globalPalette; // empty: every frame brings its own table
    int loopCount = -1;        // -1: no loop extension; 0: endless; n: n passes
    std::vector<IndexedFrame> frames;
};

// Writes the file. A frame gets a graphic control extension when it has a delay, a transparent
// index or a disposal method. Colour tables are padded with black to the next power of two (at
// least 2 entries); the minimum code size is that table's bit count, but at least 2. Returns an
// empty array when the record is inconsistent (no frames, a frame without a colour table, a pixel
// count that does not match the frame's size, an index outside the frame's table, a frame outside
// 1..65535 pixels).
QByteArray encode(const IndexedGif& gif);

// Compresses indices below 2^minCodeSize (minCodeSize 2..8) into GIF image data: the code size byte
// is not included, the data sub-blocks and their zero terminator are. Indices must fit the code
// size.
QByteArray compressLzw(std::span<const std::uint8_t> indices, int minCodeSize);

// True-colour input.
struct Frame {
    QImage image;
    int delayMs = 100;
};

// Pixels whose alpha is below this are written transparent; the others opaque.
inline constexpr int kAlphaThreshold = 128;

// One picture. A null image gives an empty array.
QByteArray encodeImage(const QImage& image);
// Frames of one size (later frames are cropped or padded to the first frame's size) with one
// shared palette; loopCount 0 plays endlessly. No frames give an empty array.
QByteArray encodeAnimation(const QList<Frame>& frames, int loopCount = 0);

// The palette reduction used by encodeImage and encodeAnimation: the palette (at most 256 entries,
// the transparent entry last when there is one) and every image as indices.
struct Quantized {
    QList<QRgb> palette;
    int transparentIndex = -1;
    std::vector<std::vector<std::uint8_t>> indices; // one per image, width x height
};
Quantized quantize(const QList<QImage>& images);

} // namespace gif

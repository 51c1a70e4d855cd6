#pragma once
// The block structure of a GIF file (GIF87a, GIF89a): for every image its geometry, delay,
// disposal method, transparency, colour table and the byte range of its image, plus the loop count
// of a NETSCAPE2.0 extension and the canvas that holds every frame. The compressed image data is
// not decoded here. Every read is checked against the end of the data: reading past it ends the
// parse with the frames completed so far.

#include <QRgb>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace media::anigif {

struct GifFrame {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int DelayMs = 0;      // the graphic control extension's delay x 10; 0 without one
    int PaletteIndex = 0; // 0: the global table; k: the k-th local table of the file
    int DataStart = -1;   // offset of the frame's first byte (its extension, else its image)
    int StripX = 0;       // where the frame lies in the strip of decoded frames
    std::uint8_t TransIndex = 0;
    std::uint8_t Transparent = 0;
    std::uint8_t Disposal = 0;
};

// The bytes of one image: from its image separator through the terminator of its data (cut at the
// end of the file).
struct FrameChunk {
    int Start = 0;
    int Length = 0;
};

// A colour table: count entries (2, 4, ..., 256) as read; the rest black.
struct Palette {
    std::array<QRgb, 256> colors{};
    int count = 0;
};

struct ParsedGif {
    std::vector<GifFrame> frames;
    std::vector<FrameChunk> chunks; // one per frame
    std::vector<Palette> palettes;  // row 0: the global table (empty count without one)
    bool hasGlobalTable = false;
    int loops = 0; // 0: endless
    int CanvasWidth = 0;
    int CanvasHeight = 0;
};

// Case-insensitive "gif89a" or "gif87a" in the first six bytes.
bool hasGifSignature(std::span<const std::uint8_t> bytes);

// Parses the file. No frames for data without the signature, and for a file without a global
// table in which an image has no local table.
ParsedGif ParseGif(std::span<const std::uint8_t> bytes);

} // namespace media::anigif

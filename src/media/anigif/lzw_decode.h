#pragma once
// The LZW data of one GIF image decoded into palette indices, with the rules Qt's GIF reader
// applies to damaged data, so that a frame shows the same whichever of the two decodes it:
//  - codes that run past the end of the picture are dropped, a stream that ends early leaves the
//    rest of the picture at index 0;
//  - a code that is not yet in the table (beyond the next one) repeats the previous string, a
//    chain that loops or runs away breaks the stream;
//  - an interlaced picture copies each row of the first three passes to the rows below it until
//    a later pass writes them (what shows of a picture cut short);
//  - with a local colour table of n entries, indices n and up read as 255.
// A broken stream keeps what it decoded only when the break lies in the last 4 KiB piece of the
// frame as a file of its own (see LzwFrame); otherwise, and when no data byte could be read, the
// frame is lost and its area is left as it was.

#include <cstdint>
#include <span>
#include <vector>

namespace media::anigif {

// Where one image goes: width x height indices at pixels, rows stride bytes apart.
struct LzwFrame {
    std::uint8_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    int colors = 256; // entries of the colour table the indices refer to
    // The frame as a one-image file of its own: the offset of the first sub-block byte and the
    // file's size (the reader's 4 KiB pieces are counted in it).
    std::int64_t fileOffset = 0;
    std::int64_t fileSize = 0;
};

// The decoder's code tables and the copy of an area kept while it is decoded: made once, used for
// every frame.
struct LzwScratch {
    std::vector<std::uint16_t> tables;
    std::vector<std::uint8_t> saved;
};

// Decodes the data sub-blocks that follow the minimum code size (2..8). A final byte 0x3B (the
// trailer of the file of its own) is read after the blocks as if it were part of them. Returns
// false when the frame is lost.
bool DecodeLzwFrame(std::span<const std::uint8_t> blocks, int codeSize, const LzwFrame& frame,
                    LzwScratch& scratch);

} // namespace media::anigif

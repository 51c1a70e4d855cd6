#include "media/anigif/gif_parse.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace media::anigif {

namespace {

// Reading past the last byte.
struct EndOfFile {};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t pos = 0;

    std::size_t size() const { return bytes_.size(); }
    int byte()
    {
        if (pos >= bytes_.size())
            throw EndOfFile{};
        return bytes_[pos++];
    }
    int word()
    {
        const int low = byte();
        return low | byte() << 8;
    }
    // n bytes, or n zero bytes with the cursor left where it was when fewer remain.
    std::vector<std::uint8_t> bytes(std::size_t n)
    {
        if (bytes_.size() - std::min(pos, bytes_.size()) < n)
            return std::vector<std::uint8_t>(n, 0);
        std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos),
                                      bytes_.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
        return out;
    }
    // Data sub-blocks up to and past their terminator; the cursor may end beyond the data.
    void skipSubBlocks()
    {
        while (pos < bytes_.size() && bytes_[pos] != 0)
            pos += bytes_[pos] + 1u;
        ++pos;
    }
    // 2^bits colours; a table that would end at or beyond the last byte is the end of the file.
    void colorTable(Palette& palette, int bits)
    {
        const std::size_t count = std::size_t{1} << bits;
        if (pos + 3 * count >= bytes_.size())
            throw EndOfFile{};
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* rgb = &bytes_[pos + 3 * i];
            palette.colors[i] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
        palette.count = static_cast<int>(count);
        pos += 3 * count;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

bool equalsIgnoringCase(const std::vector<std::uint8_t>& bytes, const char* text)
{
    const std::size_t n = std::strlen(text);
    if (bytes.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(bytes[i]) != std::tolower(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

} // namespace

bool hasGifSignature(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 6)
        return false;
    const std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + 6);
    return equalsIgnoringCase(head, "gif89a") || equalsIgnoringCase(head, "gif87a");
}

ParsedGif ParseGif(std::span<const std::uint8_t> bytes)
{
    ParsedGif gif;
    gif.palettes.resize(1);
    if (!hasGifSignature(bytes))
        return gif;
    Reader in(bytes);
    GifFrame pending;
    try {
        in.pos = 10;
        const int screenPacked = in.byte();
        in.pos = 13;
        if (screenPacked & 0x80) {
            in.colorTable(gif.palettes[0], (screenPacked & 7) + 1);
            gif.hasGlobalTable = true;
        }
        for (;;) {
            const std::size_t at = in.pos;
            const int block = in.byte();
            if (block == 0)
                continue;
            if (block == 0x21) {
                const int label = in.byte();
                if (label == 0xFF) {
                    const int n = in.byte();
                    if (equalsIgnoringCase(in.bytes(static_cast<std::size_t>(n)), "NETSCAPE2.0")) {
                        if (in.byte() == 3) {
                            in.byte();
                            gif.loops = in.word();
                        } else {
                            --in.pos;
                        }
                    }
                } else if (label == 0xF9) {
                    pending = GifFrame{};
                    pending.DataStart = static_cast<int>(at);
                    in.byte(); // block size, not trusted
                    const int packed = in.byte();
                    pending.Disposal = static_cast<std::uint8_t>((packed >> 2) & 3);
                    if (pending.Disposal == 3 && gif.frames.empty())
                        pending.Disposal = 0;
                    pending.Transparent = static_cast<std::uint8_t>(packed & 1);
                    pending.DelayMs = in.word() * 10;
                    if (pending.Transparent)
                        pending.TransIndex = static_cast<std::uint8_t>(in.byte());
                    else
                        in.pos = at + 7;
                }
                in.skipSubBlocks();
                continue;
            }
            if (block != 0x2C)
                break; // the trailer, or anything else, ends the file
            FrameChunk chunk;
            chunk.Start = static_cast<int>(at);
            if (pending.DataStart < 0)
                pending.DataStart = chunk.Start;
            pending.Left = in.word();
            pending.Top = in.word();
            pending.Width = in.word();
            pending.Height = in.word();
            const int packed = in.byte();
            if (packed & 0x80) {
                Palette local;
                in.colorTable(local, (packed & 7) + 1);
                gif.palettes.push_back(local);
                pending.PaletteIndex = static_cast<int>(gif.palettes.size()) - 1;
            } else if (!gif.hasGlobalTable) {
                return ParsedGif{{}, {}, {Palette{}}, false, 0, 0, 0};
            }
            in.byte(); // minimum code size: the decoder's business
            in.skipSubBlocks();
            chunk.Length = static_cast<int>(std::min(in.pos, in.size())) - chunk.Start;
            if (chunk.Length < 3)
                continue;
            gif.CanvasWidth = std::max(gif.CanvasWidth, pending.Left + pending.Width);
            gif.CanvasHeight = std::max(gif.CanvasHeight, pending.Top + pending.Height);
            gif.frames.push_back(pending);
            gif.chunks.push_back(chunk);
            pending = GifFrame{};
        }
    } catch (const EndOfFile&) {
        // A truncated file keeps the frames completed before the cut.
    }
    return gif;
}

} // namespace media::anigif

#include "media/anigif/gif_animation.h"

#include "media/gif/gif_encoder.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace media::anigif {

namespace {

constexpr int kScreenHeader = 13;

using Strip = std::shared_ptr<const std::vector<std::uint8_t>>;

// A file's bytes and the strip of its frames, every one decoded.
struct SharedStrip {
    QByteArray bytes;
    Strip strip;
    std::int64_t size() const { return bytes.size() + static_cast<std::int64_t>(strip->size()); }
};

// The most recently used first.
std::vector<SharedStrip>& sharedStrips()
{
    static std::vector<SharedStrip> all;
    return all;
}

Strip findSharedStrip(const QByteArray& bytes, std::size_t size)
{
    auto& all = sharedStrips();
    const auto it = std::find_if(all.begin(), all.end(), [&](const SharedStrip& s) {
        return s.strip->size() == size && s.bytes == bytes;
    });
    if (it == all.end())
        return nullptr;
    std::rotate(all.begin(), it, it + 1);
    return all.front().strip;
}

void offerSharedStrip(const QByteArray& bytes, const Strip& strip)
{
    if (bytes.size() + static_cast<std::int64_t>(strip->size()) > GifAnimation::kLargestShared ||
        findSharedStrip(bytes, strip->size()) != nullptr)
        return;
    // The bytes are copied: they may be a resource's, not owned by the array.
    auto& all = sharedStrips();
    all.insert(all.begin(), SharedStrip{QByteArray(bytes.constData(), bytes.size()), strip});
    std::int64_t total = 0;
    for (const SharedStrip& s : all)
        total += s.size();
    while (static_cast<int>(all.size()) > GifAnimation::kSharedStrips ||
           total > GifAnimation::kSharedBytes) {
        total -= all.back().size();
        all.pop_back();
    }
}

} // namespace

void GifAnimation::dropSharedStrips()
{
    sharedStrips().clear();
}

int GifAnimation::sharedStripCount()
{
    return static_cast<int>(sharedStrips().size());
}

const std::vector<std::uint8_t>& GifAnimation::strip() const
{
    static const std::vector<std::uint8_t> none;
    return strip_ ? *strip_ : none;
}

std::vector<std::uint8_t>& GifAnimation::ownStrip()
{
    if (strip_.use_count() > 1)
        strip_ = std::make_shared<std::vector<std::uint8_t>>(*strip_);
    // Every strip is made as a vector that is not const: the animation holding the only
    // reference may change it.
    return const_cast<std::vector<std::uint8_t>&>(*strip_);
}

int GifAnimation::parse(const QByteArray& bytes)
{
    *this = GifAnimation{};
    bytes_ = bytes;
    gif_ = ParseGif(std::span(reinterpret_cast<const std::uint8_t*>(bytes_.constData()),
                              static_cast<std::size_t>(bytes_.size())));
    return frameCount();
}

const Palette& GifAnimation::palette(int f) const
{
    const std::size_t row = static_cast<std::size_t>(frame(f).PaletteIndex);
    return gif_.palettes[std::min(row, gif_.palettes.size() - 1)];
}

bool GifAnimation::createSurfaces()
{
    const int n = frameCount();
    if (n == 0)
        return false;
    std::int64_t width = 0;
    int height = 0;
    bool anyTransparent = false;
    bool allToBackground = true;
    bool needsMask = false;
    for (const GifFrame& f : gif_.frames) {
        width += f.Width;
        height = std::max(height, f.Height);
        anyTransparent = anyTransparent || f.Transparent;
        allToBackground = allToBackground && f.Disposal == 2;
        needsMask = needsMask || f.Disposal == 2 || f.Disposal == 3;
    }
    const GifFrame& first = gif_.frames.front();
    if (n == 1) {
        width = first.Width;
        height = first.Height;
    }
    if (width < 1 || height < 1 || width * height > kMaxStripPixels)
        return false;
    hasCanvas_ = n > 1 && !allToBackground;
    hasMask_ = hasCanvas_ && (needsMask || first.Transparent ||
                              (anyTransparent && (first.Width != gif_.CanvasWidth ||
                                                  first.Height != gif_.CanvasHeight)));
    if (hasCanvas_) {
        const std::int64_t area = std::int64_t{gif_.CanvasWidth} * gif_.CanvasHeight;
        if (area < 1 || area > kMaxCanvasPixels)
            return false;
        canvas_ = QImage(gif_.CanvasWidth, gif_.CanvasHeight, QImage::Format_ARGB32_Premultiplied);
        if (canvas_.isNull())
            return false;
        fillCanvas(canvas_.rect());
        disposal_ = 0;
    }
    stripWidth_ = static_cast<int>(width);
    stripHeight_ = height;
    const auto size = static_cast<std::size_t>(width * height);
    strip_ = findSharedStrip(bytes_, size);
    areas_.assign(static_cast<std::size_t>(n), strip_ ? Area::Decoded : Area::Blank);
    blankAreas_ = strip_ ? 0 : n;
    if (!strip_)
        strip_ = std::make_shared<std::vector<std::uint8_t>>(size, 0);
    int x = 0;
    for (GifFrame& f : gif_.frames) {
        f.StripX = x;
        x += f.Width;
    }
    return true;
}

void GifAnimation::decodeFrame(int f)
{
    if (f < 1 || f > static_cast<int>(areas_.size()) || bytes_.size() < kScreenHeader)
        return;
    // Decoding again writes what the area holds already.
    Area& area = areas_[static_cast<std::size_t>(f - 1)];
    if (area == Area::Decoded)
        return;
    const bool wasBlank = area == Area::Blank;
    if (wasBlank) {
        area = Area::Decoded;
        --blankAreas_;
    }
    decodeArea(f);
    // Only a strip that is the file's alone is shared: none of its areas turned.
    if (wasBlank && blankAreas_ == 0 &&
        std::ranges::none_of(areas_, [](Area a) { return a == Area::Changed; }))
        offerSharedStrip(bytes_, strip_);
}

void GifAnimation::decodeArea(int f)
{
    const GifFrame& frame = gif_.frames[static_cast<std::size_t>(f - 1)];
    const FrameChunk& chunk = gif_.chunks[static_cast<std::size_t>(f - 1)];
    if (frame.Width < 1 || frame.Height < 1 || chunk.Length < 10)
        return;
    if (frame.StripX + frame.Width > stripWidth_ || frame.Height > stripHeight_)
        return;
    const auto* image = reinterpret_cast<const std::uint8_t*>(bytes_.constData()) + chunk.Start;
    const int packed = image[9];
    int colors = 256;
    int codeSizeAt = 10;
    if (frame.PaletteIndex != 0) {
        colors = 2 << (packed & 7);
        codeSizeAt += 3 * colors;
    }
    // Codes of more than 12 bits do not exist, and our indices are bytes: a minimum code size
    // outside 2..8 is no picture to decode.
    if (codeSizeAt >= chunk.Length)
        return;
    const int codeSize = image[codeSizeAt];
    if (codeSize < 2 || codeSize > 8)
        return;

    LzwFrame target;
    target.pixels = ownStrip().data() + frame.StripX;
    target.stride = stripWidth_;
    target.width = frame.Width;
    target.height = frame.Height;
    target.interlaced = (packed & 0x40) != 0;
    target.colors = colors;
    // A damaged stream keeps what it decoded when the damage lies in its last 4 KiB, counted as
    // in the frame written out on its own with a full colour table (the reader reads in such
    // pieces and gives up on a frame it cannot finish while more data waits).
    const bool extension = frame.DataStart != chunk.Start && frame.DataStart + 8 <= bytes_.size();
    target.fileOffset = kScreenHeader + 768 + (extension ? 8 : 0) + codeSizeAt + 1;
    target.fileSize = kScreenHeader + 768 + (extension ? 8 : 0) + chunk.Length + 1;
    const std::span<const std::uint8_t> blocks(
        image + codeSizeAt + 1, static_cast<std::size_t>(chunk.Length - codeSizeAt - 1));
    DecodeLzwFrame(blocks, codeSize, target, scratch_);
}

void GifAnimation::releaseSource()
{
    bytes_ = QByteArray();
    gif_.chunks.clear();
}

void GifAnimation::fillCanvas(const QRect& rect)
{
    // Black and see-through under a mask; opaque black without one.
    const QRect area = rect.intersected(canvas_.rect());
    const QRgb fill = hasMask_ ? 0u : 0xFF000000u;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
        std::fill(line + area.left(), line + area.left() + area.width(), fill);
    }
}

void GifAnimation::drawOnCanvas(int f)
{
    const GifFrame& frame = this->frame(f);
    const Palette& colors = palette(f);
    const QRect area =
        QRect(frame.Left, frame.Top, frame.Width, frame.Height).intersected(canvas_.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int row = y - frame.Top;
        if (row >= stripHeight_)
            break;
        // The frame's row in the strip; canvas column x is its column x - Left.
        const std::uint8_t* in = strip().data() + static_cast<std::size_t>(row) * stripWidth_ +
                                 static_cast<std::size_t>(frame.StripX);
        auto* out = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const std::uint8_t index = in[x - frame.Left];
            if (frame.Transparent && index == frame.TransIndex)
                continue;
            out[x] = colors.colors[index] | 0xFF000000u;
        }
    }
}

QImage GifAnimation::frameImage(int f) const
{
    const GifFrame& frame = this->frame(f);
    const Palette& colors = palette(f);
    const int w = std::min(frame.Width, stripWidth_ - frame.StripX);
    const int h = std::min(frame.Height, stripHeight_);
    if (w < 1 || h < 1)
        return {};
    // Each index's pixel, opaque, or see-through for the transparent index.
    std::array<QRgb, 256> pixel;
    for (std::size_t i = 0; i < pixel.size(); ++i)
        pixel[i] = colors.colors[i] | 0xFF000000u;
    if (frame.Transparent)
        pixel[frame.TransIndex] = 0u;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* in = &strip()[static_cast<std::size_t>(y) * stripWidth_ + frame.StripX];
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[x] = pixel[in[x]];
    }
    return image;
}

void GifAnimation::compose(int f)
{
    // The frame shown until now shares the canvas: let go of it first, so that drawing the next
    // one does not copy the whole canvas.
    shown_ = QImage();
    if (f < 1 || f > frameCount() || strip().empty())
        return;
    const GifFrame& frame = this->frame(f);
    if (!hasCanvas_) {
        shown_ = frameImage(f);
        shownOrigin_ = QPoint(frame.Left, frame.Top);
        return;
    }
    // The canvas is drawn on in place: the picture shown so far lets go of it first.
    shown_ = QImage();
    dispose();
    const QRect area(frame.Left, frame.Top, frame.Width, frame.Height);
    if (f == 1)
        fillCanvas(canvas_.rect());
    if (frame.Disposal == 3)
        saved_ = canvas_.copy(area);
    drawOnCanvas(f);
    shown_ = canvas_;
    shownOrigin_ = QPoint(0, 0);
    disposal_ = frame.Disposal;
    disposalArea_ = area;
}

void GifAnimation::dispose()
{
    if (disposal_ == 2) {
        fillCanvas(disposalArea_);
    } else if (disposal_ == 3 && !saved_.isNull()) {
        QPainter p(&canvas_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(disposalArea_.topLeft(), saved_);
    }
    disposal_ = 0;
}

void GifAnimation::mirror(int d, int from, int to, bool includeCanvas)
{
    d &= 3;
    if (d == 0)
        return;
    const int first = std::max(from, 1);
    const int last = std::min(to, frameCount());
    std::uint8_t* pixels = nullptr;
    if (first <= last && strip_) {
        pixels = ownStrip().data();
        for (int f = first; f <= std::min(last, static_cast<int>(areas_.size())); ++f)
            areas_[static_cast<std::size_t>(f - 1)] = Area::Changed;
    }
    for (int f = first; f <= last; ++f) {
        GifFrame& frame = gif_.frames[static_cast<std::size_t>(f - 1)];
        const int w = std::min(frame.Width, stripWidth_ - frame.StripX);
        const int h = std::min(frame.Height, stripHeight_);
        if (d & 1) {
            for (int y = 0; y < h; ++y) {
                auto* row = pixels + static_cast<std::ptrdiff_t>(y) * stripWidth_ + frame.StripX;
                std::reverse(row, row + std::max(w, 0));
            }
            frame.Left = gif_.CanvasWidth - (frame.Left + frame.Width);
        }
        if (d & 2) {
            for (int y = 0; y < h / 2; ++y) {
                auto* top = pixels + static_cast<std::ptrdiff_t>(y) * stripWidth_ + frame.StripX;
                auto* bottom =
                    pixels + static_cast<std::ptrdiff_t>(h - 1 - y) * stripWidth_ + frame.StripX;
                std::swap_ranges(top, top + std::max(w, 0), bottom);
            }
            frame.Top = gif_.CanvasHeight - (frame.Top + frame.Height);
        }
    }
    if (includeCanvas && hasCanvas_) {
        dispose();
        canvas_ = canvas_.mirrored(d & 1, d & 2);
    }
}

std::vector<std::uint8_t> GifAnimation::framePixels(int f) const
{
    const GifFrame& frame = this->frame(f);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(frame.Width) * frame.Height, 0);
    const int w = std::min(frame.Width, stripWidth_ - frame.StripX);
    const int h = std::min(frame.Height, stripHeight_);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>(y) * frame.Width + x] =
                strip()[static_cast<std::size_t>(y) * stripWidth_ + frame.StripX + x];
    return pixels;
}

QByteArray GifAnimation::exportFrame(int f) const
{
    if (f < 1 || f > frameCount() || strip().empty())
        return {};
    const GifFrame& frame = this->frame(f);
    const Palette& colors = palette(f);
    QByteArray out("GIF89a");
    const auto word = [&out](int v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>((v >> 8) & 0xFF));
    };
    word(frame.Width);
    word(frame.Height);
    out.append(static_cast<char>(135));
    out.append(2, '\0');
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < colors.count ? colors.colors[static_cast<std::size_t>(i)] : 0;
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    if (frame.Transparent) {
        out.append("\x21\xF9\x04\x01\x00\x00", 6);
        out.append(static_cast<char>(frame.TransIndex));
        out.append('\0');
    }
    out.append('\x2C');
    word(0);
    word(0);
    word(frame.Width);
    word(frame.Height);
    out.append('\0');
    out.append('\x08');
    out.append(gif::compressLzw(framePixels(f), 8));
    out.append('\x3B');
    return out;
}

} // namespace media::anigif

#pragma once
// The frames of one animated GIF as the animated-GIF control plays them. Each frame's LZW data is
// decoded (lzw_decode.h) straight into one 8-bit strip where the palette indices of all frames lie
// side by side; colours are applied only when a frame is composed. Frames are composed on a canvas
// (with a see-through mask) when disposal methods or transparency need one, or shown on their own
// otherwise.
//
// The strip of a file whose frames were all decoded, and never turned, is kept in a small cache of
// the process, shared read-only: another animation of the same bytes takes it instead of
// decoding again (the same few emoticons are played over and over). A strip is copied before it
// is changed while another animation or the cache holds it. GUI thread only: nothing locks.
//
//   GifAnimation gif;
//   if (gif.parse(bytes) > 0 && gif.createSurfaces()) {
//       for (int f = 1; f <= gif.frameCount(); ++f) gif.decodeFrame(f);
//       gif.compose(1);  // gif.shown() is what the control draws at gif.shownOrigin()
//   }

#include "media/anigif/gif_parse.h"
#include "media/anigif/lzw_decode.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <vector>

namespace media::anigif {

class GifAnimation {
public:
    // The largest strip and canvas made (in pixels); a file that needs more fails to load as when
    // the platform refuses the memory.
    static constexpr std::int64_t kMaxStripPixels = std::int64_t{64} << 20;
    static constexpr std::int64_t kMaxCanvasPixels = std::int64_t{16} << 20;
    // The cache of shared strips: at most this many files, their strips and bytes together at
    // most kSharedBytes, none over kLargestShared; the least recently used leaves first.
    static constexpr int kSharedStrips = 16;
    static constexpr std::int64_t kSharedBytes = std::int64_t{4} << 20;
    static constexpr std::int64_t kLargestShared = std::int64_t{1} << 20;

    // Parses the file (the bytes are kept until release()); returns the number of frames.
    int parse(const QByteArray& bytes);
    // Makes the strip (and the canvas when the frames need one); false when they cannot be made.
    // With one frame the strip takes that frame's size and there is no canvas. The strip of the
    // same bytes in the cache is taken as it is, every frame already decoded.
    bool createSurfaces();
    // Decodes frame f (1-based) into its strip area; nothing when the area already holds it. A
    // frame that is lost (lzw_decode.h), or of no size, leaves the area as it was.
    void decodeFrame(int f);
    // Lets go of the file's bytes and the image ranges once every frame is decoded.
    void releaseSource();

    // Shows frame f (1-based): on the canvas after what the frames before it left there, or on
    // its own. Composing frame 1 starts the canvas afresh.
    void compose(int f);
    // Nothing shown.
    void clearShown() { shown_ = QImage(); }
    // What compose() made: the canvas, or the frame alone (see-through where transparent).
    const QImage& shown() const { return shown_; }
    // Where shown() lies in the animation's pixels: (0, 0) for the canvas, else the frame's place.
    QPoint shownOrigin() const { return shownOrigin_; }

    // Flips frames along the axes in d (bit 1 left to right, bit 2 top to bottom): their strip
    // areas in place and their places in the canvas; frames from..to (1-based), and the canvas too
    // when asked.
    void mirror(int d, int from, int to, bool includeCanvas);

    // Empties the cache of shared strips (animations keep theirs).
    static void dropSharedStrips();
    // The files in the cache.
    static int sharedStripCount();

    // Frame f's pixels (its palette indices, row by row) and its colours.
    std::vector<std::uint8_t> framePixels(int f) const;
    // Frame f as a one-frame GIF89a file written with the program's own LZW compressor.
    QByteArray exportFrame(int f) const;

    int frameCount() const { return static_cast<int>(gif_.frames.size()); }
    const GifFrame& frame(int f) const { return gif_.frames[static_cast<std::size_t>(f - 1)]; }
    const Palette& palette(int f) const;
    int loops() const { return gif_.loops; }
    int CanvasWidth() const { return gif_.CanvasWidth; }
    int CanvasHeight() const { return gif_.CanvasHeight; }
    bool hasCanvas() const { return hasCanvas_; }
    bool hasMask() const { return hasMask_; }
    int stripWidth() const { return stripWidth_; }
    int stripHeight() const { return stripHeight_; }
    const std::vector<std::uint8_t>& strip() const;

private:
    // What a frame's strip area holds.
    enum class Area : std::uint8_t { Blank, Decoded, Changed };

    // The strip to write in: copied first when it is shared.
    std::vector<std::uint8_t>& ownStrip();
    void decodeArea(int f);
    QImage frameImage(int f) const;
    void drawOnCanvas(int f);
    void fillCanvas(const QRect& rect);
    // Puts the disposal of the frame last composed on the canvas.
    void dispose();

    QByteArray bytes_;
    ParsedGif gif_;
    std::shared_ptr<const std::vector<std::uint8_t>> strip_;
    std::vector<Area> areas_; // by frame
    int blankAreas_ = 0;      // frames never decoded
    int stripWidth_ = 0;
    int stripHeight_ = 0;
    bool hasCanvas_ = false;
    bool hasMask_ = false;
    QImage canvas_;
    QImage saved_; // what a frame with disposal 3 covered
    QImage shown_;
    // The disposal of the frame last composed, with its area: made when the canvas is next drawn
    // on, so that until then the shown picture is the canvas itself, not a copy of it.
    int disposal_ = 0;
    QRect disposalArea_;
    QPoint shownOrigin_;
    LzwScratch scratch_;
};

} // namespace media::anigif

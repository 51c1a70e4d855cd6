// The animated-GIF reader: any bytes go the way the animated-GIF control loads a file (parse, the
// strip and canvas, every frame decoded), then every frame is composed twice (two loops),
// mirrored both ways, composed again and exported. A file that does not load is a normal outcome;
// a sanitizer report or a crash is a failure.

#include "media/anigif/gif_animation.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using media::anigif::GifAnimation;

namespace {

// Filling and composing a canvas near the control's limits (16 M pixels, a strip of 64 M) takes
// seconds per file under the sanitizers, and large sizes lead to no code that small ones miss
// (a side of 65535 pixels still fits when the other is 1): files whose canvas or strip exceeds
// 64 Ki pixels are parsed only, which keeps every input to a millisecond or so. (The limits
// themselves are tested in the unit tests.)
constexpr std::int64_t kLargestSearched = std::int64_t{1} << 16;

// The larger of the canvas and the strip the file needs.
std::int64_t Pixels(const GifAnimation& gif)
{
    std::int64_t stripWidth = 0;
    std::int64_t stripHeight = 0;
    for (int f = 1; f <= gif.frameCount(); ++f) {
        stripWidth += gif.frame(f).Width;
        stripHeight = std::max<std::int64_t>(stripHeight, gif.frame(f).Height);
    }
    return std::max(stripWidth * stripHeight, std::int64_t{gif.CanvasWidth()} * gif.CanvasHeight());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GifAnimation gif;
    const int n =
        gif.parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (n == 0 || Pixels(gif) > kLargestSearched || !gif.createSurfaces())
        return 0;
    for (int f = 1; f <= n; ++f)
        gif.decodeFrame(f);
    gif.releaseSource();
    for (int loop = 0; loop < 2; ++loop)
        for (int f = 1; f <= n; ++f)
            gif.compose(f);
    gif.mirror(3, 1, n, true);
    for (int f = 1; f <= n; ++f) {
        gif.compose(f);
        static_cast<void>(gif.framePixels(f));
    }
    static_cast<void>(gif.exportFrame(1));
    static_cast<void>(gif.exportFrame(n));
    return 0;
}

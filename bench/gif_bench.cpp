// Animated GIFs: every frame of every generated animation decoded and composed the animated-GIF
// control's way (the block parser, each frame's LZW data decoded into the index strip,
// composition on the canvas), in phases, beside giflib's DGifSlurp with a
// plain composition of the same frames on an RGBA canvas (giflib only as a yardstick; without it
// those benchmarks are left out). Items are frames.
#include "media/anigif/gif_animation.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <vector>

#ifdef MJ_HAVE_GIFLIB
#include <gif_lib.h>

#include <cstring>
#endif

using media::anigif::GifAnimation;

namespace {

struct Animation {
    QString name;
    QByteArray bytes;
    int frames = 0;
};

// The generated pictures with more than one frame, read once.
const std::vector<Animation>& Animations()
{
    static const std::vector<Animation> all = [] {
        std::vector<Animation> out;
        const QDir dir(QStringLiteral(":/res/GIF"));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            Animation a{name, file.readAll()};
            GifAnimation gif;
            a.frames = gif.parse(a.bytes);
            if (a.frames > 1)
                out.push_back(std::move(a));
        }
        return out;
    }();
    return all;
}

std::int64_t FramesPerPass()
{
    std::int64_t n = 0;
    for (const Animation& a : Animations())
        n += a.frames;
    return n;
}

// Parse, strip and canvas, every frame decoded: what the control does when it loads a file. The
// strips kept from the previous pass are dropped, so that the file is decoded, not found decoded.
void DecodeAll(GifAnimation& gif, const QByteArray& bytes)
{
    GifAnimation::dropSharedStrips();
    gif.parse(bytes);
    if (!gif.createSurfaces())
        return;
    for (int f = 1; f <= gif.frameCount(); ++f)
        gif.decodeFrame(f);
    gif.releaseSource();
}

void BM_AniGifParse(benchmark::State& state)
{
    for (auto _ : state)
        for (const Animation& a : Animations()) {
            GifAnimation gif;
            benchmark::DoNotOptimize(gif.parse(a.bytes));
        }
    state.SetItemsProcessed(state.iterations() * FramesPerPass());
}
BENCHMARK(BM_AniGifParse)->Unit(benchmark::kMillisecond);

void BM_AniGifDecode(benchmark::State& state)
{
    for (auto _ : state)
        for (const Animation& a : Animations()) {
            GifAnimation gif;
            DecodeAll(gif, a.bytes);
            benchmark::DoNotOptimize(gif.strip().data());
        }
    state.SetItemsProcessed(state.iterations() * FramesPerPass());
}
BENCHMARK(BM_AniGifDecode)->Unit(benchmark::kMillisecond);

// Every frame composed once, on animations decoded beforehand.
void BM_AniGifCompose(benchmark::State& state)
{
    std::vector<GifAnimation> decoded(Animations().size());
    for (std::size_t i = 0; i < decoded.size(); ++i)
        DecodeAll(decoded[i], Animations()[i].bytes);
    for (auto _ : state)
        for (GifAnimation& gif : decoded)
            for (int f = 1; f <= gif.frameCount(); ++f) {
                gif.compose(f);
                benchmark::DoNotOptimize(gif.shown().constBits());
            }
    state.SetItemsProcessed(state.iterations() * FramesPerPass());
}
BENCHMARK(BM_AniGifCompose)->Unit(benchmark::kMillisecond);

void BM_AniGifDecodeCompose(benchmark::State& state)
{
    for (auto _ : state)
        for (const Animation& a : Animations()) {
            GifAnimation gif;
            DecodeAll(gif, a.bytes);
            for (int f = 1; f <= gif.frameCount(); ++f) {
                gif.compose(f);
                benchmark::DoNotOptimize(gif.shown().constBits());
            }
        }
    state.SetItemsProcessed(state.iterations() * FramesPerPass());
}
BENCHMARK(BM_AniGifDecodeCompose)->Unit(benchmark::kMillisecond);

#ifdef MJ_HAVE_GIFLIB

struct MemoryReader {
    const QByteArray* bytes;
    qsizetype pos = 0;
};

int ReadFromMemory(GifFileType* file, GifByteType* out, int n)
{
    auto* in = static_cast<MemoryReader*>(file->UserData);
    const int take = static_cast<int>(std::min<qsizetype>(n, in->bytes->size() - in->pos));
    std::memcpy(out, in->bytes->constData() + in->pos, static_cast<std::size_t>(take));
    in->pos += take;
    return take;
}

GifFileType* Slurp(const QByteArray& bytes, MemoryReader& reader)
{
    int error = 0;
    GifFileType* file = DGifOpen(&reader, ReadFromMemory, &error);
    if (file && DGifSlurp(file) != GIF_OK) {
        DGifCloseFile(file, &error);
        return nullptr;
    }
    return file;
}

// A plain composition of every frame on an RGBA canvas: colours through the frame's table,
// transparency, disposals 2 (to the background, here see-through) and 3 (what was there before).
void ComposeAll(const GifFileType* file, std::vector<std::uint32_t>& canvas,
                std::vector<std::uint32_t>& saved)
{
    const int cw = file->SWidth;
    const int ch = file->SHeight;
    canvas.assign(static_cast<std::size_t>(cw) * ch, 0);
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& image = file->SavedImages[i];
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(const_cast<GifFileType*>(file), i, &gcb);
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : file->SColorMap;
        if (!map)
            continue;
        const GifImageDesc& d = image.ImageDesc;
        const int x0 = std::max(d.Left, 0), y0 = std::max(d.Top, 0);
        const int x1 = std::min(d.Left + d.Width, cw), y1 = std::min(d.Top + d.Height, ch);
        if (gcb.DisposalMode == DISPOSE_PREVIOUS)
            saved = canvas;
        for (int y = y0; y < y1; ++y) {
            const GifByteType* in = image.RasterBits + (y - d.Top) * d.Width - d.Left;
            std::uint32_t* out = canvas.data() + static_cast<std::size_t>(y) * cw;
            for (int x = x0; x < x1; ++x) {
                const int index = in[x];
                if (index == gcb.TransparentColor || index >= map->ColorCount)
                    continue;
                const GifColorType c = map->Colors[index];
                out[x] = 0xFF000000u | c.Red << 16 | c.Green << 8 | c.Blue;
            }
        }
        benchmark::DoNotOptimize(canvas.data());
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = y0; y < y1; ++y)
                std::fill_n(canvas.data() + static_cast<std::size_t>(y) * cw + x0, x1 - x0, 0u);
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
            canvas.swap(saved);
        }
    }
}

void BM_GiflibSlurp(benchmark::State& state)
{
    for (auto _ : state)
        for (const Animation& a : Animations()) {
            MemoryReader reader{&a.bytes};
            int error = 0;
            GifFileType* file = Slurp(a.bytes, reader);
            benchmark::DoNotOptimize(file);
            if (file)
                DGifCloseFile(file, &error);
        }
    state.SetItemsProcessed(state.iterations() * FramesPerPass());
}
BENCHMARK(BM_GiflibSlurp)->Unit(benchmark::kMillisecond);

void BM_GiflibSlurpCompose(benchmark::State& state)
{
    std::vector<std::uint32_t> canvas, saved;
    for (auto _ : state)
        for (const Animation& a : Animations()) {
            MemoryReader reader{&a.bytes};
            int error = 0;
            GifFileType* file = Slurp(a.bytes, reader);
            if (!file) {
                state.SkipWithError("giflib cannot read a generated animation");
                return;
            }
            ComposeAll(file, canvas, saved);
            DGifCloseFile(file, &error);
        }
    state.SetItemsProcessed(state.iterations() * FramesPerPass());
}
BENCHMARK(BM_GiflibSlurpCompose)->Unit(benchmark::kMillisecond);

#endif

} // namespace

BENCHMARK_MAIN();

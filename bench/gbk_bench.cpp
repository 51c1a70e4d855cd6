// GBK throughput: encoding and decoding table text (chat lines, names, notices: Chinese with ASCII
// digits, names and punctuation between), as whole texts of several sizes and as the short fields
// a frame holds. Bytes per second count the GBK bytes.
#include "core/gbk.h"
#include "net/game_frame.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace {

// One chat-like mix of at least bytesWanted GBK bytes: about two thirds of the bytes are
// double-byte characters. Each size is built once per run (the benchmark library calls a benchmark
// function several times), from the lines' encoded sizes, so that the set-up stays linear.
struct MixedInput {
    QString text;
    QByteArray bytes;
};

const MixedInput& Mixed(qsizetype bytesWanted)
{
    static const char16_t* const lines[] = {
        u"张三说道： 今天手气不错，再来一局！",  u"系统提示：比赛将在15秒内开始，请做好准备。",
        u"你对player_07说 ：碰! 杠! 胡了 (8番)", u"沃岚麻将 — 东南西北 中发白 1万 2条 3筒",
        u"李四 wins 12000 金币 & 3 jade",
    };
    static std::map<qsizetype, MixedInput> built;
    const auto [it, isNew] = built.try_emplace(bytesWanted);
    if (isNew) {
        qsizetype bytes = 0;
        for (std::size_t i = 0; bytes < bytesWanted; ++i) {
            const QString line = QString::fromUtf16(lines[i % std::size(lines)]);
            it->second.text += line;
            bytes += gbk::encode(line).size();
        }
        it->second.bytes = gbk::encode(it->second.text);
    }
    return it->second;
}

void BM_GbkEncode(benchmark::State& state)
{
    const QString& text = Mixed(state.range(0)).text;
    const qsizetype bytes = Mixed(state.range(0)).bytes.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(gbk::encode(text));
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_GbkEncode)->Arg(32)->Arg(200)->Arg(4096)->Arg(1 << 20);

void BM_GbkDecode(benchmark::State& state)
{
    const QByteArray& bytes = Mixed(state.range(0)).bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(gbk::decode(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_GbkDecode)->Arg(32)->Arg(200)->Arg(4096)->Arg(1 << 20);

// The chat field of a frame: write a line, read it back, as sender and receiver do per frame.
void BM_GbkChatField(benchmark::State& state)
{
    const QString line = Mixed(150).text.left(frame::kChatTextMaxChars);
    const auto written = static_cast<std::int64_t>(gbk::encode(line).size());
    GameFrame chat{};
    for (auto _ : state) {
        frame::packChatBody(chat, line, nullptr);
        benchmark::DoNotOptimize(gbk::readField(chat, kBodyStart, 200));
    }
    state.SetBytesProcessed(state.iterations() * written * 2);
}
BENCHMARK(BM_GbkChatField);

// Short ASCII and pair fields of a player profile: the common case of a name.
void BM_GbkProfileFields(benchmark::State& state)
{
    std::array<std::uint8_t, 272> frame{};
    const auto put = [&](std::size_t offset, const QString& text) {
        const QByteArray bytes = gbk::encode(text);
        std::copy(bytes.begin(), bytes.end(), frame.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    put(16, QStringLiteral("player_07"));
    put(72, QStringLiteral("雀圣"));
    put(168, QStringLiteral("player07"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(gbk::readField(frame, 16, 32));
        benchmark::DoNotOptimize(gbk::readField(frame, 72, 8, gbk::ByteRule::BytePairs));
        benchmark::DoNotOptimize(gbk::readField(frame, 168, 16, gbk::ByteRule::SingleBytes));
    }
    state.SetBytesProcessed(state.iterations() * (9 + 4 + 8));
}
BENCHMARK(BM_GbkProfileFields);

} // namespace

BENCHMARK_MAIN();

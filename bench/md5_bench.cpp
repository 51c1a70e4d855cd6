// MD5 throughput of our own implementation beside OpenSSL's, over the same 64 MiB buffer.
//
// OpenSSL is measured through both of its interfaces: EVP (EVP_md5(), the supported one) and the
// low-level MD5_Init/MD5_Update/MD5_Final, deprecated since OpenSSL 3 and used here with the
// deprecation warnings suppressed. On x86_64 both end in the same block function, OpenSSL's
// hand-written assembly (md5-x86_64); the low-level one avoids EVP's provider dispatch.

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "media/md5.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kBufferSize = 64u << 20;

const std::vector<std::uint8_t>& buffer()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b(kBufferSize);
        std::uint32_t x = 12345;
        for (auto& byte : b) {
            x = x * 1664525u + 1013904223u;
            byte = static_cast<std::uint8_t>(x >> 24);
        }
        return b;
    }();
    return bytes;
}

void BM_Md5Own(benchmark::State& state)
{
    const auto& data = buffer();
    for (auto _ : state) {
        Md5 md5;
        md5.update(data.data(), data.size());
        benchmark::DoNotOptimize(md5.final());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_Md5Own)->Unit(benchmark::kMillisecond);

void BM_Md5OpenSslLowLevel(benchmark::State& state)
{
    const auto& data = buffer();
    for (auto _ : state) {
        MD5_CTX ctx;
        unsigned char digest[MD5_DIGEST_LENGTH];
        MD5_Init(&ctx);
        MD5_Update(&ctx, data.data(), data.size());
        MD5_Final(digest, &ctx);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_Md5OpenSslLowLevel)->Unit(benchmark::kMillisecond);

void BM_Md5OpenSslEvp(benchmark::State& state)
{
    const auto& data = buffer();
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    for (auto _ : state) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
        EVP_DigestUpdate(ctx, data.data(), data.size());
        EVP_DigestFinal_ex(ctx, digest, &length);
        benchmark::DoNotOptimize(digest);
    }
    EVP_MD_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_Md5OpenSslEvp)->Unit(benchmark::kMillisecond);

// The size of text the recharge links digest: dominated by the closing block and the text
// conversion, not by throughput.
void BM_Md5OfStringShortText(benchmark::State& state)
{
    const QString text = QStringLiteral("player0012345678901234567890abcdefvrelqkey");
    for (auto _ : state)
        benchmark::DoNotOptimize(Md5OfString(text));
}
BENCHMARK(BM_Md5OfStringShortText);

} // namespace

BENCHMARK_MAIN();

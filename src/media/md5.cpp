#include "media/md5.h"

#include "core/gbk.h"
#include "core/vb.h"

#include <QFile>
#include <bit>
#include <cstring>
#include <vector>

namespace {

// Message words are little-endian whatever the machine; memcpy keeps unaligned loads defined and
// compiles to a single load.
inline std::uint32_t load32(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big)
        v = (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
    return v;
}

inline void store32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

// The four auxiliary functions, written so that b, the word computed last, enters last: the rest
// of each step's sum is ready by then, which keeps the dependency chain short. In G the two halves
// share no bits, so their sum is their OR, and the half without b can be added early.
inline std::uint32_t F(std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return d ^ (b & (c ^ d));
}
inline std::uint32_t G(std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return (b & d) + (c & ~d);
}
inline std::uint32_t H(std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return b ^ c ^ d;
}
inline std::uint32_t I(std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return c ^ (b | ~d);
}

// a = b + ((a + f(b, c, d) + x + t) <<< s)
template <int S>
inline void step(std::uint32_t& a, std::uint32_t b, std::uint32_t f, std::uint32_t xt)
{
    a = std::rotl(a + xt + f, S) + b;
}

} // namespace

void Md5::reset()
{
    state_[0] = 0x67452301u;
    state_[1] = 0xefcdab89u;
    state_[2] = 0x98badcfeu;
    state_[3] = 0x10325476u;
    length_ = 0;
}

void Md5::transform(const std::uint8_t* blocks, std::size_t count)
{
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (; count > 0; --count, blocks += 64) {
        std::uint32_t x[16];
        for (int i = 0; i < 16; ++i)
            x[i] = load32(blocks + 4 * i);
        const std::uint32_t aa = a, bb = b, cc = c, dd = d;

        step<7>(a, b, F(b, c, d), x[0] + 0xd76aa478u);
        step<12>(d, a, F(a, b, c), x[1] + 0xe8c7b756u);
        step<17>(c, d, F(d, a, b), x[2] + 0x242070dbu);
        step<22>(b, c, F(c, d, a), x[3] + 0xc1bdceeeu);
        step<7>(a, b, F(b, c, d), x[4] + 0xf57c0fafu);
        step<12>(d, a, F(a, b, c), x[5] + 0x4787c62au);
        step<17>(c, d, F(d, a, b), x[6] + 0xa8304613u);
        step<22>(b, c, F(c, d, a), x[7] + 0xfd469501u);
        step<7>(a, b, F(b, c, d), x[8] + 0x698098d8u);
        step<12>(d, a, F(a, b, c), x[9] + 0x8b44f7afu);
        step<17>(c, d, F(d, a, b), x[10] + 0xffff5bb1u);
        step<22>(b, c, F(c, d, a), x[11] + 0x895cd7beu);
        step<7>(a, b, F(b, c, d), x[12] + 0x6b901122u);
        step<12>(d, a, F(a, b, c), x[13] + 0xfd987193u);
        step<17>(c, d, F(d, a, b), x[14] + 0xa679438eu);
        step<22>(b, c, F(c, d, a), x[15] + 0x49b40821u);

        step<5>(a, b, G(b, c, d), x[1] + 0xf61e2562u);
        step<9>(d, a, G(a, b, c), x[6] + 0xc040b340u);
        step<14>(c, d, G(d, a, b), x[11] + 0x265e5a51u);
        step<20>(b, c, G(c, d, a), x[0] + 0xe9b6c7aau);
        step<5>(a, b, G(b, c, d), x[5] + 0xd62f105du);
        step<9>(d, a, G(a, b, c), x[10] + 0x02441453u);
        step<14>(c, d, G(d, a, b), x[15] + 0xd8a1e681u);
        step<20>(b, c, G(c, d, a), x[4] + 0xe7d3fbc8u);
        step<5>(a, b, G(b, c, d), x[9] + 0x21e1cde6u);
        step<9>(d, a, G(a, b, c), x[14] + 0xc33707d6u);
        step<14>(c, d, G(d, a, b), x[3] + 0xf4d50d87u);
        step<20>(b, c, G(c, d, a), x[8] + 0x455a14edu);
        step<5>(a, b, G(b, c, d), x[13] + 0xa9e3e905u);
        step<9>(d, a, G(a, b, c), x[2] + 0xfcefa3f8u);
        step<14>(c, d, G(d, a, b), x[7] + 0x676f02d9u);
        step<20>(b, c, G(c, d, a), x[12] + 0x8d2a4c8au);

        step<4>(a, b, H(b, c, d), x[5] + 0xfffa3942u);
        step<11>(d, a, H(a, b, c), x[8] + 0x8771f681u);
        step<16>(c, d, H(d, a, b), x[11] + 0x6d9d6122u);
        step<23>(b, c, H(c, d, a), x[14] + 0xfde5380cu);
        step<4>(a, b, H(b, c, d), x[1] + 0xa4beea44u);
        step<11>(d, a, H(a, b, c), x[4] + 0x4bdecfa9u);
        step<16>(c, d, H(d, a, b), x[7] + 0xf6bb4b60u);
        step<23>(b, c, H(c, d, a), x[10] + 0xbebfbc70u);
        step<4>(a, b, H(b, c, d), x[13] + 0x289b7ec6u);
        step<11>(d, a, H(a, b, c), x[0] + 0xeaa127fau);
        step<16>(c, d, H(d, a, b), x[3] + 0xd4ef3085u);
        step<23>(b, c, H(c, d, a), x[6] + 0x04881d05u);
        step<4>(a, b, H(b, c, d), x[9] + 0xd9d4d039u);
        step<11>(d, a, H(a, b, c), x[12] + 0xe6db99e5u);
        step<16>(c, d, H(d, a, b), x[15] + 0x1fa27cf8u);
        step<23>(b, c, H(c, d, a), x[2] + 0xc4ac5665u);

        step<6>(a, b, I(b, c, d), x[0] + 0xf4292244u);
        step<10>(d, a, I(a, b, c), x[7] + 0x432aff97u);
        step<15>(c, d, I(d, a, b), x[14] + 0xab9423a7u);
        step<21>(b, c, I(c, d, a), x[5] + 0xfc93a039u);
        step<6>(a, b, I(b, c, d), x[12] + 0x655b59c3u);
        step<10>(d, a, I(a, b, c), x[3] + 0x8f0ccc92u);
        step<15>(c, d, I(d, a, b), x[10] + 0xffeff47du);
        step<21>(b, c, I(c, d, a), x[1] + 0x85845dd1u);
        step<6>(a, b, I(b, c, d), x[8] + 0x6fa87e4fu);
        step<10>(d, a, I(a, b, c), x[15] + 0xfe2ce6e0u);
        step<15>(c, d, I(d, a, b), x[6] + 0xa3014314u);
        step<21>(b, c, I(c, d, a), x[13] + 0x4e0811a1u);
        step<6>(a, b, I(b, c, d), x[4] + 0xf7537e82u);
        step<10>(d, a, I(a, b, c), x[11] + 0xbd3af235u);
        step<15>(c, d, I(d, a, b), x[2] + 0x2ad7d2bbu);
        step<21>(b, c, I(c, d, a), x[9] + 0xeb86d391u);

        a += aa;
        b += bb;
        c += cc;
        d += dd;
    }
    state_[0] = a;
    state_[1] = b;
    state_[2] = c;
    state_[3] = d;
}

void Md5::update(const void* data, std::size_t size)
{
    if (size == 0)
        return;
    auto p = static_cast<const std::uint8_t*>(data);
    const std::size_t used = static_cast<std::size_t>(length_ % 64);
    length_ += size;

    if (used > 0) {
        const std::size_t take = std::min(64 - used, size);
        std::memcpy(buffer_ + used, p, take);
        p += take;
        size -= take;
        if (used + take < 64)
            return;
        transform(buffer_, 1);
    }
    const std::size_t whole = size / 64;
    if (whole > 0) {
        transform(p, whole);
        p += whole * 64;
        size -= whole * 64;
    }
    if (size > 0)
        std::memcpy(buffer_, p, size);
}

Md5::Digest Md5::final()
{
    // The marker byte, zeros up to 56 bytes into the last block, then the bit length (modulo
    // 2^64) low byte first.
    const std::uint64_t bits = length_ * 8;
    const std::size_t used = static_cast<std::size_t>(length_ % 64);
    std::uint8_t tail[64 + 8] = {0x80};
    const std::size_t padding = (used < 56 ? 56 : 120) - used;
    for (int i = 0; i < 8; ++i)
        tail[padding + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    update(tail, padding + 8);

    Digest digest;
    for (int i = 0; i < 4; ++i)
        store32(digest.data() + 4 * i, state_[i]);
    reset();
    return digest;
}

QString Md5::toHex(const Digest& digest)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    QString text(32, Qt::Uninitialized);
    for (std::size_t i = 0; i < digest.size(); ++i) {
        text[2 * i] = QLatin1Char(kDigits[digest[i] >> 4]);
        text[2 * i + 1] = QLatin1Char(kDigits[digest[i] & 0x0f]);
    }
    return text;
}

QString Md5OfBytes(QByteArrayView bytes)
{
    Md5 md5;
    md5.update(bytes);
    return Md5::toHex(md5.final());
}

QString Md5OfBytes(QByteArrayView bytes, qsizetype count)
{
    if (count < 0 || count > bytes.size())
        throw vb::Error(vb::kSubscriptOutOfRange, "byte count outside the array");
    return Md5OfBytes(bytes.first(count));
}

QString Md5OfString(QStringView text)
{
    if (text.isEmpty())
        return {};
    return Md5OfBytes(gbk::encode(text));
}

QString Md5OfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Md5 md5;
    std::vector<char> chunk(1 << 20);
    for (;;) {
        const qint64 got = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got < 0)
            return {};
        if (got == 0)
            break;
        md5.update(chunk.data(), static_cast<std::size_t>(got));
    }
    return Md5::toHex(md5.final());
}

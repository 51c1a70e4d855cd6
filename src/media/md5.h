#pragma once
// MD5 message digests (RFC 1321), computed by our own code.
//
// The catalogue cache check compares a file's digest with the one the server sends, and the
// recharge links carry the digest of a text. Digest texts are always 32 lowercase hexadecimal
// digits: the 16 digest bytes in RFC 1321 order, two digits per byte.

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>

// Streaming digest: feed any number of update() calls, then final() once. The byte count is a
// 64-bit number, so messages of any size are digested.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5() { reset(); }

    void reset();
    void update(const void* data, std::size_t size);
    void update(QByteArrayView bytes)
    {
        update(bytes.data(), static_cast<std::size_t>(bytes.size()));
    }
    // Closes the message and returns its digest; the object then starts a new message.
    Digest final();

    static QString toHex(const Digest& digest);

private:
    void transform(const std::uint8_t* blocks, std::size_t count);

    std::uint32_t state_[4];
    std::uint64_t length_;    // bytes fed so far
    std::uint8_t buffer_[64]; // a partial block waiting for more bytes
};

// Digest text of the bytes.
QString Md5OfBytes(QByteArrayView bytes);
// Digest text of the first `count` bytes; a count outside 0..size throws
// vb::Error(kSubscriptOutOfRange).
QString Md5OfBytes(QByteArrayView bytes, qsizetype count);
// "" for an empty text; otherwise the digest text of the text's GBK bytes.
QString Md5OfString(QStringView text);
// Digest text of the file's whole content; "" when the file cannot be opened or read to its end,
// so that a missing file never passes a digest comparison. An empty file gives the digest of
// empty input.
QString Md5OfFile(const QString& path);

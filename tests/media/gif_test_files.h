#pragma once
// Small GIF files for the animated-GIF tests, written by the program's own encoder, and the few
// byte patches that make the odd ones (other signatures, other disposal bits, broken blocks).

#include "media/gif/gif_encoder.h"

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <string>
#include <vector>

namespace giftest {

// Palette letters: R red, G green, B blue, W white, K black, Y yellow, C cyan, M magenta.
inline const QList<QRgb> kColors = {qRgb(255, 0, 0),     qRgb(0, 255, 0),  qRgb(0, 0, 255),
                                    qRgb(255, 255, 255), qRgb(0, 0, 0),    qRgb(255, 255, 0),
                                    qRgb(0, 255, 255),   qRgb(255, 0, 255)};
inline constexpr char kLetters[] = "RGBWKYCM";

inline std::vector<std::uint8_t> indices(const std::string& letters)
{
    std::vector<std::uint8_t> out;
    for (char c : letters)
        out.push_back(static_cast<std::uint8_t>(std::string(kLetters).find(c)));
    return out;
}

// One frame from rows of letters.
inline gif::IndexedFrame frame(const std::vector<std::string>& rows, int left = 0, int top = 0,
                               int delayMs = 0, int disposal = 0, char transparent = 0)
{
    gif::IndexedFrame f;
    f.left = left;
    f.top = top;
    f.height = static_cast<int>(rows.size());
    f.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const std::string& row : rows)
        for (std::uint8_t i : indices(row))
            f.pixels.push_back(i);
    f.delayMs = delayMs;
    f.disposal = disposal;
    if (transparent)
        f.transparentIndex = static_cast<int>(std::string(kLetters).find(transparent));
    return f;
}

inline QByteArray file(std::vector<gif::IndexedFrame> frames, int loopCount = -1, int width = 0,
                       int height = 0)
{
    gif::IndexedGif g;
    g.globalPalette = kColors;
    g.loopCount = loopCount;
    for (const auto& f : frames) {
        width = std::max(width, f.left + f.width);
        height = std::max(height, f.top + f.height);
    }
    g.width = width;
    g.height = height;
    g.frames = std::move(frames);
    return gif::encode(g);
}

// The offset of the n-th (0-based) occurrence of the bytes, or -1.
inline qsizetype find(const QByteArray& data, const QByteArray& what, int n = 0)
{
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i) {
        at = data.indexOf(what, at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}

// The n-th graphic control extension's packed byte.
inline qsizetype gcePacked(const QByteArray& data, int n)
{
    const qsizetype at = find(data, QByteArray("\x21\xF9\x04", 3), n);
    return at < 0 ? -1 : at + 3;
}

// The n-th image descriptor (by its separator after the header and tables).
inline qsizetype imageDescriptor(const QByteArray& data, int n)
{
    // Separators are searched after the global table, past extensions.
    qsizetype at = 13 + 3 * 8;
    for (int i = 0; i <= n; ++i) {
        while (at < data.size()) {
            const char c = data[at];
            if (c == '\x2C')
                break;
            if (c == '\x21') { // extension: label, then sub-blocks
                at += 2;
                while (at < data.size() && data[at] != 0)
                    at += static_cast<std::uint8_t>(data[at]) + 1;
                ++at;
                continue;
            }
            return -1;
        }
        if (i < n) { // skip this image: descriptor, code size, sub-blocks
            at += 10;
            at += 1;
            while (at < data.size() && data[at] != 0)
                at += static_cast<std::uint8_t>(data[at]) + 1;
            ++at;
        }
    }
    return at < data.size() ? at : -1;
}

} // namespace giftest

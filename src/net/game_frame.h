#pragma once
// The 272-byte frames of the game server protocol and the command records packed into and decoded
// from their headers. Pure byte work: no socket, no ring, no widget.
//
// Header: bytes 0-1 zero, 2-3 command (big-endian; receivers use byte 3), 4 zero, 5 Spare, 6 seat,
// 7 Param, 8-15 Value(0..3) as 16-bit big-endian numbers; body 16-271; bytes 260-261 carry the
// session bytes.

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kFrameSize = 272;
inline constexpr std::size_t kBodyStart = 16;
inline constexpr std::size_t kSessionOffset = 260;

using GameFrame = std::array<std::uint8_t, kFrameSize>;

struct CommandRecord {
    std::int16_t Command = 0;
    std::uint8_t Spare = 0;
    std::uint8_t seat = 0;
    std::uint8_t Param = 0;
    std::array<std::int16_t, 4> Value{};

    bool operator==(const CommandRecord&) const = default;
};

namespace frame {

// Bytes 2..15 of a frame from a record; everything else zero. A command outside 0..65535 leaves
// byte 2 at zero (the high byte does not fit), negative Values keep their bit pattern.
GameFrame packHeader(const CommandRecord& record);

// The record of a received frame's header. The command is byte 3 alone; seat is byte 6 And 15;
// Value(i) is the low byte alone, except: HandSettlement (17) signed 16-bit, ClaimOffer (6) and
// ClaimOperation (7) with Value(0) = 15 bits (bit 15 dropped).
CommandRecord decodeHeader(const GameFrame& frame);

// The chat body of a ChatCommand: the text (cut to 100 characters) as GBK from byte 16 and, when
// `name` is given, the sender's name as GBK from byte 217, clipped at the frame's end.
void packChatBody(GameFrame& frame, const QString& text, const QString* name);
inline constexpr int kChatTextMaxChars = 100;
inline constexpr std::size_t kChatTextBytes = 2 * kChatTextMaxChars; // up to byte 215
inline constexpr std::size_t kChatNameOffset = 217;

// Bytes 8-9 as an unsigned big-endian number.
inline int headerWord0(const GameFrame& frame)
{
    return frame[8] << 8 | frame[9];
}

} // namespace frame

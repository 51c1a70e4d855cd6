#include "net/game_frame.h"

#include "core/gbk.h"
#include "net/commands.h"

namespace frame {

GameFrame packHeader(const CommandRecord& record)
{
    GameFrame out{};
    const int command = record.Command;
    const int high = command / 256;
    if (high >= 0 && high <= 255)
        out[2] = static_cast<std::uint8_t>(high);
    out[3] = static_cast<std::uint8_t>(command & 255);
    out[5] = record.Spare;
    out[6] = record.seat;
    out[7] = record.Param;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto bits = static_cast<std::uint16_t>(record.Value[i]);
        out[8 + 2 * i] = static_cast<std::uint8_t>(bits >> 8);
        out[9 + 2 * i] = static_cast<std::uint8_t>(bits & 0xFF);
    }
    return out;
}

CommandRecord decodeHeader(const GameFrame& frame)
{
    CommandRecord r;
    r.Command = frame[3];
    r.Spare = frame[5];
    r.seat = frame[6] & 15;
    r.Param = frame[7];
    for (std::size_t i = 0; i < 4; ++i) {
        const int hi = frame[8 + 2 * i];
        const int lo = frame[9 + 2 * i];
        int value = lo;
        if (r.Command == cmd::HandSettlement)
            value = static_cast<std::int16_t>(static_cast<std::uint16_t>(hi << 8 | lo));
        else if (i == 0 && (r.Command == cmd::ClaimOffer || r.Command == cmd::ClaimOperation))
            value = (hi & 127) << 8 | lo;
        r.Value[i] = static_cast<std::int16_t>(value);
    }
    return r;
}

void writeClipped(GameFrame& frame, std::size_t offset, const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size() && offset + static_cast<std::size_t>(i) < kFrameSize;
         ++i)
        frame[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
}

void packChatBody(GameFrame& frame, const QString& text, const QString* name)
{
    // At most 100 characters of at most two bytes each: the text ends by byte 215.
    writeClipped(frame, kBodyStart, gbk::encode(QStringView(text).left(kChatTextMaxChars)));
    if (name)
        writeClipped(frame, kChatNameOffset, gbk::encode(*name));
}

} // namespace frame

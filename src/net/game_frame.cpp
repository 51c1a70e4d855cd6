#include "net/game_frame.h"

#include "net/commands.h"
#include "net/frame_writer.h"

namespace frame {

GameFrame packHeader(const CommandRecord& record)
{
    GameFrame out{};
    Writer header(out);
    const int command = record.Command;
    const int high = command / 256;
    if (high >= 0 && high <= 255)
        header.byte(2, static_cast<std::uint8_t>(high));
    header.byte(3, static_cast<std::uint8_t>(command & 255))
        .byte(5, record.Spare)
        .byte(6, record.seat)
        .byte(7, record.Param);
    for (std::size_t i = 0; i < 4; ++i)
        header.i16(8 + 2 * i, record.Value[i]);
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

void packChatBody(GameFrame& frame, const QString& text, const QString* name)
{
    Writer body(frame);
    body.text(kBodyStart, kChatTextBytes, QStringView(text).left(kChatTextMaxChars));
    if (name)
        body.text(kChatNameOffset, kFrameSize - kChatNameOffset, *name);
}

} // namespace frame

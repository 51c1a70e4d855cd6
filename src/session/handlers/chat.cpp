// Received chat lines, phrases and emoticons. They are shown while the frame is cut, before it
// reaches the dispatcher; by then nothing is left to do for them.

#include "session/handlers/chat.h"

#include "app/client.h"
#include "net/frame_reader.h"
#include "platform/plugin_host.h"
#include "session/handlers/drops.h"
#include "session/session.h"

namespace {

// Bytes 236..239: 272 or 260 mark a frame of the props plug-in carried as command 19.
constexpr std::size_t kPluginMarkOffset = 236;
constexpr std::size_t kNumberWord = 14; // Value(3), of which byte 15 is the number
constexpr std::size_t kChatNameWidth = 16;

bool isPluginRelay(const frame::Reader& f)
{
    const std::uint32_t mark = f.u32(kPluginMarkOffset);
    return mark == 272 || mark == 260;
}

} // namespace

ReceivedChat handlers::ReadChatFrame(const GameFrame& msg, std::uint8_t ownSeat)
{
    const frame::Reader f(msg);
    ReceivedChat chat;
    chat.pluginRelay = isPluginRelay(f);
    // The text runs to byte 215; a lead byte there takes byte 216 as its trail.
    chat.text = f.text(kBodyStart, frame::kChatTextBytes, gbk::ByteRule::MixedTrailPastEnd);
    chat.name = f.text(frame::kChatNameOffset, kChatNameWidth, gbk::ByteRule::SingleBytes);
    const std::uint8_t sender = f.byte(6) & 15;
    chat.relSeat = (Seats::SeatIndexFromBit(ownSeat) + 4 - Seats::SeatIndexFromBit(sender)) & 3;
    chat.kind = f.byte(9);
    chat.number = f.byte(15);
    return chat;
}

void handlers::ReceiveChatCommand(Session& p)
{
    Client& c = p.c;
    const ReceivedChat chat = ReadChatFrame(p.Msg, c.table.hands.custom[0].seat);
    if (chat.pluginRelay) {
        if (c.rewards.plugin.Prop_GameDllState > 0)
            c.rewards.plugin.PropPlugin.Rec_MSG(p.Msg);
        return;
    }
    p.Rinfo.seat = static_cast<std::uint8_t>(chat.relSeat);
    const bool rich = c.table.hands.custom[0].seat != 0 || chat.relSeat == 0;
    if (rich && chat.kind == ChatEmoticon) {
        if (chat.number < 1 || chat.number > Chat::kEmoticonCount)
            handlers::LogIgnored(
                p.Rinfo, "emoticon " + std::to_string(frame::Reader(p.Msg).u16(kNumberWord)) +
                             " names no emoticon");
        c.chat.ReceiveEmoticon(chat.number, chat.relSeat);
        return;
    }
    if (rich && (chat.kind == ChatPhrase1 || chat.kind == ChatPhrase2)) {
        // A phrase that cannot be shown (no such entry, no window) still reaches the history.
        try {
            c.chat.ReceivePhrase(chat.kind, chat.number, chat.relSeat);
        } catch (const std::exception& e) {
            qCWarning(lcSession) << "phrase not shown:" << e.what();
        }
    }
    c.chat.ShowReceivedText(chat.text, chat.relSeat);
}

void handlers::OnChatCommand(Session&, const CommandRecord&) {}

// Decoding a player's profile.

#include "table/player_info.h"

#include "core/vb.h"
#include "net/frame_reader.h"

#include <array>

namespace {

constexpr std::size_t kNickOffset = 16, kNickBytes = 32;
constexpr std::size_t kAvatarOffset = 48, kAvatarBytes = 16;
constexpr std::size_t kGender = 64;
constexpr std::size_t kTitleOffset = 72, kTitleBytes = 8;
constexpr std::size_t kLevelOffset = 112, kLevelBytes = 16;
constexpr std::size_t kAccountOffset = 168, kAccountBytes = 16;
constexpr std::size_t kNameTagOffset = 184, kNameTagBytes = 24;
constexpr std::size_t kVipGrade = 209;
constexpr std::size_t kVoiceCodeOffset = 210, kVoiceBytes = 8;
constexpr std::size_t kVoiceVariantOffset = 218;

// The default avatar of a profile that names none.
const QString kDefaultAvatar = QStringLiteral("m1");

// An unsigned little-endian 64-bit field as a Double (exact up to 2^53).
double readQuad(const frame::Reader& f, std::size_t offset)
{
    return static_cast<double>(f.u64(offset, frame::LittleEndian));
}

// A little-endian 32-bit count, which must stay below 2^31.
std::int32_t readCount(const frame::Reader& f, std::size_t offset)
{
    const std::uint32_t value = f.u32(offset, frame::LittleEndian);
    if (value > INT32_MAX)
        throw vb::Error(vb::kOverflow, "profile count of 2^31 or more");
    return static_cast<std::int32_t>(value);
}

} // namespace

QString ProfileAccount(const GameFrame& msg)
{
    return frame::Reader(msg).text(kAccountOffset, kAccountBytes, gbk::ByteRule::SingleBytes);
}

void ParsePlayerInfo(PlayerInfoRecord& record, const GameFrame& msg)
{
    using gbk::ByteRule;
    const frame::Reader f(msg);
    PlayerInfoRecord r = record;
    r.Account = ProfileAccount(msg);
    r.Nick = f.text(kNickOffset, kNickBytes, ByteRule::Mixed);
    r.Avatar = f.text(kAvatarOffset, kAvatarBytes, ByteRule::SingleBytes);
    if (r.Avatar.isEmpty())
        r.Avatar = kDefaultAvatar;
    r.Gender = f.byte(kGender);
    r.Title = f.text(kTitleOffset, kTitleBytes, ByteRule::BytePairs);
    r.ScoreValue = readQuad(f, 80);
    r.ProfileValueA = readQuad(f, 88);
    r.Coins = readQuad(f, 96);
    r.ProfileValueB = readQuad(f, 104);
    r.ProfileValueC = readQuad(f, 128);
    r.ProfileValueD = readQuad(f, 136);
    r.ProfileValueE = readQuad(f, 144);
    r.RoomKey = f.byte(146);
    r.ProfileCountA = readCount(f, 152);
    r.ProfileCountB = readCount(f, 156);
    r.Wins = readCount(f, 160);
    r.Losses = readCount(f, 164);
    r.LevelText = f.text(kLevelOffset, kLevelBytes, ByteRule::BytePairs);
    r.NameTag = f.text(kNameTagOffset, kNameTagBytes, ByteRule::BytePairs);
    r.VoiceCode = f.text(kVoiceCodeOffset, kVoiceBytes, ByteRule::SingleBytes);
    r.VoiceVariant = f.text(kVoiceVariantOffset, kVoiceBytes, ByteRule::SingleBytes);
    r.UserId = readQuad(f, 226);
    r.VipGrade = f.byte(kVipGrade);
    record = std::move(r);
}

int AvatarPicture(const QString& avatarId)
{
    constexpr int kPortraitsPerSet = 10;
    constexpr int kWomenFirst = 10;
    const auto digit = [&](int i) {
        const QChar ch = avatarId.at(i);
        return ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : -1;
    };
    int n = -1;
    if (avatarId.size() == 2 && digit(1) >= 0)
        n = digit(1) - 1;
    else if (avatarId.size() == 3 && digit(1) >= 0 && digit(2) >= 0)
        n = 10 * digit(1) + digit(2) - 1;
    if (n < 0)
        return 0; // no portrait number: the first portrait
    if (n >= kPortraitsPerSet)
        n = 0;
    if (avatarId.startsWith(u'w'))
        n += kWomenFirst;
    return n;
}

std::optional<ui::VbColor> VipNameColor(int grade)
{
    // Red, green, blue by grade.
    constexpr std::array<std::array<int, 3>, 7> kColours{{{128, 255, 255},
                                                          {112, 245, 137},
                                                          {2, 101, 237},
                                                          {255, 255, 0},
                                                          {235, 36, 36},
                                                          {181, 46, 238},
                                                          {255, 132, 0}}};
    if (grade < 0 || grade >= static_cast<int>(kColours.size()))
        return std::nullopt;
    const auto& [r, g, b] = kColours[static_cast<std::size_t>(grade)];
    return static_cast<ui::VbColor>(r | g << 8 | b << 16);
}

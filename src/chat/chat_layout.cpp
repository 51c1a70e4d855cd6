#include "chat/chat_layout.h"

#include "ui/label.h"

// A row names only what it sets; GCC 12 warns of the members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace chat {

namespace {

using ui::At;
using ui::Units;

constexpr ui::VbColor kWhite = 0xFFFFFF;
constexpr ui::VbColor kDarkBlue = 0x602000;
constexpr ui::VbColor kGold = 0x40D0FF;
constexpr ui::VbColor kLightCyan = ui::RGB(192, 255, 255);

// clang-format off
constexpr ui::Placement kTalk[] = {
    // 120, 0, 4575 x 255 twips: the title across the top; a click closes the window.
    {.control = "Label1", .at = At::Definition, .units = Units::Pixels, .left = 8, .top = 0,
     .width = 305, .height = 17, .fontName = "宋体", .fontSize = 9, .foreColor = kWhite,
     .backStyle = ui::Label::Transparent, .visible = true},
    // 120, 240, 4575 x 2370 twips.
    {.control = "Text1", .at = At::Definition, .units = Units::Pixels, .left = 8, .top = 16,
     .width = 305, .height = 158, .fontName = "宋体", .fontSize = 10.5, .visible = true},
};

constexpr ui::Placement kPhrases[] = {
    {.control = "Picture1", .at = At::Definition, .units = Units::Pixels, .left = 10, .top = 10,
     .width = 83, .height = 17, .picture = 832, .visible = true},
    {.control = "Picture2", .at = At::Definition, .units = Units::Pixels, .left = 96, .top = 10,
     .width = 83, .height = 17, .picture = 834, .visible = true},
    {.control = "Label1", .at = At::Definition, .units = Units::Pixels, .left = 262, .top = 10,
     .width = 36, .height = 18, .fontName = "宋体", .fontSize = 9, .foreColor = kWhite,
     .backStyle = ui::Label::Transparent, .visible = true},
    // Both lists at 120, 480, 4575 x 2055 twips, one above the other, on light cyan; 宋体 14.25
    // points.
    {.control = "List1", .at = At::Definition, .units = Units::Pixels, .left = 8, .top = 32,
     .width = 305, .height = 137, .fontName = "宋体", .fontSize = 14.25, .foreColor = kDarkBlue,
     .visible = false, .backColor = kLightCyan},
    {.control = "List2", .at = At::Definition, .units = Units::Pixels, .left = 8, .top = 32,
     .width = 305, .height = 137, .fontName = "宋体", .fontSize = 14.25, .foreColor = kDarkBlue,
     .visible = true, .backColor = kLightCyan},
};

constexpr ui::Placement kPicker[] = {
    {.control = "Img_ss", .at = At::Definition, .units = Units::Pixels, .left = 10, .top = 0,
     .width = 81, .height = 21, .picture = 765, .visible = true},
    {.control = "Img_dd", .at = At::Definition, .units = Units::Pixels, .left = 94, .top = 0,
     .width = 81, .height = 21, .picture = 767, .visible = true},
    {.control = "Label_tishi", .at = At::Definition, .units = Units::Pixels, .left = 178,
     .top = 5, .width = 132, .height = 12, .fontName = "宋体", .fontSize = 7, .foreColor = kGold,
     .backStyle = ui::Label::Transparent, .visible = true},
};

// The page: eight cells in two rows of four, the paging buttons and the page number below.
constexpr ui::Placement kPage[] = {
    {.control = "ucAni_DBQ", .index = 0, .at = At::Definition, .units = Units::Pixels,
     .left = 4, .top = 2, .width = 70, .height = 64},
    {.control = "ucAni_DBQ", .index = 1, .at = At::Definition, .units = Units::Pixels,
     .left = 79, .top = 2, .width = 70, .height = 64},
    {.control = "ucAni_DBQ", .index = 2, .at = At::Definition, .units = Units::Pixels,
     .left = 154, .top = 2, .width = 70, .height = 64},
    {.control = "ucAni_DBQ", .index = 3, .at = At::Definition, .units = Units::Pixels,
     .left = 229, .top = 2, .width = 70, .height = 64},
    {.control = "ucAni_DBQ", .index = 4, .at = At::Definition, .units = Units::Pixels,
     .left = 4, .top = 70, .width = 70, .height = 64},
    {.control = "ucAni_DBQ", .index = 5, .at = At::Definition, .units = Units::Pixels,
     .left = 79, .top = 70, .width = 70, .height = 64},
    {.control = "ucAni_DBQ", .index = 6, .at = At::Definition, .units = Units::Pixels,
     .left = 154, .top = 70, .width = 70, .height = 64},
    {.control = "ucAni_DBQ", .index = 7, .at = At::Definition, .units = Units::Pixels,
     .left = 229, .top = 70, .width = 70, .height = 64},
    {.control = "Cmd_Dpp", .at = At::Definition, .units = Units::Pixels, .left = 96, .top = 140,
     .width = 30, .height = 15, .visible = true},
    {.control = "Lbl_Dcp", .at = At::Definition, .units = Units::Pixels, .left = 134, .top = 140,
     .width = 36, .height = 15, .fontName = "宋体", .fontSize = 9, .foreColor = kWhite,
     .backStyle = ui::Label::Transparent, .visible = true},
    {.control = "Cmd_Dnp", .at = At::Definition, .units = Units::Pixels, .left = 176, .top = 140,
     .width = 30, .height = 15, .visible = true},
};

// 2100 x 750 twips, 宋体 10.5 points.
constexpr ui::Placement kSpeakBox[] = {
    {.control = "labPhrase", .at = At::Definition, .units = Units::Pixels, .width = 140,
     .height = 50, .fontName = "宋体", .fontSize = 10.5, .foreColor = 0x000000,
     .backStyle = ui::Label::Transparent, .visible = true},
};

constexpr ui::Placement kSlots[] = {
    {.control = "ucAni_BBQS", .index = 0, .left = 510, .top = 441, .width = 65, .height = 65},
    {.control = "ucAni_BBQS", .index = 1, .left = 197, .top = 341, .width = 65, .height = 65},
    {.control = "ucAni_BBQS", .index = 2, .left = 452, .top = 165, .width = 65, .height = 65},
    {.control = "ucAni_BBQS", .index = 3, .left = 752, .top = 262, .width = 65, .height = 65},
};
// clang-format on

} // namespace

const std::span<const ui::Placement> kTalkLayout{kTalk};
const std::span<const ui::Placement> kPhraseLayout{kPhrases};
const std::span<const ui::Placement> kEmoticonPickerLayout{kPicker};
const std::span<const ui::Placement> kEmoticonPageLayout{kPage};
const std::span<const ui::Placement> kSpeakBoxLayout{kSpeakBox};
const std::span<const ui::Placement> kEmoticonSlotLayout{kSlots};

} // namespace chat

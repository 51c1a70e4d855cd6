#pragma once
// The chat's layout tables: the controls of the pop-up windows, the emoticon slots on the table,
// and the speech bubbles' places beside the seats.

#include "ui/placement.h"

#include <array>
#include <span>

namespace chat {

// The pop-ups' controls, as the windows are defined (pixels of the window).
extern const std::span<const ui::Placement> kTalkLayout;
extern const std::span<const ui::Placement> kPhraseLayout;
extern const std::span<const ui::Placement> kEmoticonPickerLayout;
extern const std::span<const ui::Placement> kEmoticonPageLayout;
extern const std::span<const ui::Placement> kSpeakBoxLayout;
// The four emoticon slots ucAni_BBQS(0..3) on Pic1, by RelSeat, in design units.
extern const std::span<const ui::Placement> kEmoticonSlotLayout;

// Where a seat's bubble goes, in twips of the screen relative to the main window (times the scale),
// and where its phrase sits inside it. Seats 0 and 1 park left of the screen, 2 and 3 above it.
// The bubble of the seat across stands below its level label and right of its ready mark (the
// table's 512, 82 at scale 1, inside the window's frame), so that it hides neither them nor the
// VIP badge; at 6150, 1050 it lay over all three.
struct BubblePlace {
    double showLeft, showTop;
    double phraseLeft, phraseTop;
    bool parkLeftOfScreen;
};
inline constexpr std::array<BubblePlace, 4> kBubblePlaces{{
    {1500, 8550, 260, 180, true},
    {1050, 3000, 570, 350, true},
    {7800, 1530, 450, 620, false},
    {11400, 3000, 270, 470, false},
}};

} // namespace chat

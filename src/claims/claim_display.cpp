// The display of a claim operation that the server announces for any seat: the claim sizes, the
// speech bubble with the action word and the seat's voice, and the branch of the operation. The
// meld branches are in claim_display_melds.cpp, the final re-stacking in claim_display_order.cpp.
//
// A frame's tiles are checked before anything is shown: a tile the operation uses whose rank is 0
// or above 9 takes the error exit, as the dispatcher's count of claimed tiles does; any other tile
// that is no tile of the set (a suit nibble that is not one bit, an honour above 7, a wind egg of
// suit tiles) and a seat byte that names no single seat are logged and the frame is dropped, so
// that no picture or record index is ever taken from a hostile value.

#include "claims/claims.h"

#include "app/client.h"
#include "app/table_controls.h"
#include "claims/claim_controls.h"
#include "core/vb.h"
#include "table/seat_controls.h"
#include "table/tiles.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcClaimDisplay, "mj.claims.display")

namespace {

constexpr int kDiscardSound = 2; // SoundNames: "dapai.wav"

// The action word and the voice of another seat's operation; k indexes GifActionWords.
struct ActionWord {
    std::int16_t op;
    int k;
    const char* voice; // suffix of the seat's voice file, nullptr for none
};
constexpr ActionWord kActionWords[] = {
    {2, 8, nullptr}, // 听
    {4, 0, "01"},    // 吃
    {8, 1, "02"},    // 碰
    {16, 2, "03"},   // 杠
    {32, 3, "03"},   // 暗杠
    {64, 6, "03"},   // 开杠
    {128, 7, "04"},  // 胡
    {512, 2, "03"},  // 杠
};

const ActionWord* actionWordOf(std::int16_t op)
{
    for (const ActionWord& row : kActionWords)
        if (row.op == op)
            return &row;
    return nullptr;
}

// The bubble of RelSeat 1..3 (Speak(RelSeat - 1)) and the size of the word inside it, in design
// units. The bubble of the seat across hangs below that seat's avatar instead.
struct BubblePlace {
    double left, top;
    double wordWidth, wordHeight;
    bool belowAvatar;
};
constexpr double kBubbleSize = 81;
constexpr BubblePlace kBubblePlaces[] = {
    {8, 280, 90, 67, false},   // left
    {0, 0, 79, 79, true},      // across: from Tou(2)
    {896, 280, 90, 67, false}, // right
};
constexpr double kWordDown = 0.24; // the word's place inside its bubble, as parts of the bubble
constexpr double kWordRight = 0.17;
// Where the bubbles of the left and the right seat wait while the table is cleared.
constexpr double kClearedTop = 280;
constexpr double kClearedLeftBubble = 8;
constexpr double kClearedRightBubble = 936;

// The place of the bubble of the seat across: below that seat's avatar.
QPointF acrossBubble(const ui::Image& avatar, double sy)
{
    return {avatar.Left() + 0.8 * avatar.Width() - 60 * sy,
            avatar.Top() + 0.8 * avatar.Height() + 65 * sy};
}

bool isOneSeat(std::uint8_t seat)
{
    return seat == 1 || seat == 2 || seat == 4 || seat == 8;
}

// Which of the three tiles an operation shows; for a wind egg they must be honours.
std::array<bool, 3> tilesUsed(std::int16_t op)
{
    switch (op) {
    case 4:
    case 8:
    case 16:
    case 512:
        return {true, true, true};
    case 32:
    case 64:
        return {false, false, true};
    default:
        return {false, false, false};
    }
}

} // namespace

// Throws for a used tile with no rank 1..9; false (logged) for any other tile that is no tile.
bool Claims::TilesShowable(std::int16_t op, const OperationTiles& tiles)
{
    const std::array<bool, 3> used = tilesUsed(op);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!used[i])
            continue;
        const int code = tiles::CodeFromWire(tiles[i]);
        const int rank = tiles::Rank(code);
        if (rank < 1 || rank > 9)
            throw vb::Error(vb::kSubscriptOutOfRange, "claim tile with no rank");
        const bool honourWanted = op == 512;
        if (!tiles::IsTileCode(code) || (honourWanted && tiles::SuitNibble(code) != 1)) {
            qCWarning(lcClaimDisplay) << "operation" << op << "with tile" << Qt::hex << code
                                      << "that it cannot show - dropped";
            return false;
        }
    }
    return true;
}

void Claims::ApplyClaimOperation(std::int16_t op, std::uint8_t seat, const OperationTiles& tiles)
{
    Table& t = c.table;
    if (!isOneSeat(seat)) {
        qCWarning(lcClaimDisplay) << "operation" << op << "for seat byte" << seat
                                  << "names no single seat - dropped";
        return;
    }
    if (!TilesShowable(op, tiles))
        return;

    t.hands.SetTileSizes(TileSizeSet::Claim, c.scale.ScaleX, c.scale.ScaleY);
    const int rel = t.seats.RelSeatOf(seat);

    if (rel > 0) {
        ShowClaimBubble(op, rel);
    } else if (op == 128) {
        c.media.PlayAtFullVolume(
            c.media.VoiceFile(c.table.seats.SeatVoice(0), QStringLiteral("04")));
    }

    // The operation's own branch; any failure from here on takes the error exit.
    switch (op) {
    case 2:
        ShowTing(rel);
        break;
    case 4:
    case 8:
        ShowChiPeng(op, rel, tiles);
        break;
    case 16:
    case 32:
        ShowKong(op, rel, tiles);
        break;
    case 64:
        ShowAddedKong(rel, tiles);
        break;
    case 128:
        ShowWin(rel);
        break;
    case 512:
        ShowWindEgg(rel, tiles);
        break;
    default:
        break; // a pass or an operation with nothing to lay
    }
    RestackAfterOperation(rel, op);
}

void Claims::ShowClaimBubble(std::int16_t op, int rel)
{
    ShowBubbleWord(op, rel, true);
    ClaimControls& ui = controls();
    ClaimBubbleOn = true;
    BubbleTicks = 0;
    ClaimBubbleIndex = rel - 1;
    for (int i = 1; i <= 3; ++i)
        if (i != rel)
            ui.Speak[i - 1].setVisible(false);
}

void Claims::ShowBubbleWord(std::int16_t op, int rel, bool discardEffect)
{
    ClaimControls& ui = controls();
    const double sx = c.scale.ScaleX, sy = c.scale.ScaleY;
    const BubblePlace& place = vb::At(kBubblePlaces, rel - 1);
    ui::Image& bubble = ui.Speak[rel - 1];

    // Even an operation with no word of its own shows the bubble, with the word last loaded.
    if (op > 1) {
        double left = place.left * sx, top = place.top * sy;
        if (place.belowAvatar) {
            const QPointF across = acrossBubble(c.table.seats.seatControls().Tou[2], sy);
            left = across.x();
            top = across.y();
        }
        bubble.Move(left, top, kBubbleSize * sx, kBubbleSize * sy);
        ui.Words.Move(bubble.Left() + kWordRight * bubble.Width(),
                      bubble.Top() + kWordDown * bubble.Height(), place.wordWidth * sx,
                      place.wordHeight * sy);
        bubble.setVisible(true);
        ui.Words.setVisible(true);
        bubble.ZOrder(0);
        ui.Words.ZOrder(0);
    }

    // Sound and word never stop the table: a failing step is logged and the next one runs.
    const auto step = [](const char* what, auto&& run) {
        try {
            run();
        } catch (const std::exception& e) {
            qCWarning(lcClaimDisplay) << what << "skipped:" << e.what();
        }
    };
    const bool soundOn = c.media.SoundOn == vb::kTrue;
    QString voice;
    step("discard effect", [&] {
        if (soundOn && discardEffect)
            c.media.PlaySoundFile(c.media.SoundNames[kDiscardSound], 0, rel);
    });
    step("action word", [&] {
        if (const ActionWord* word = actionWordOf(op)) {
            c.media.LoadResGif(vb::At(vb::At(c.media.GifActionWords, rel), word->k),
                               QStringLiteral("GIF"), ui.Words);
            if (soundOn && word->voice)
                voice = c.media.VoiceFile(c.table.seats.SeatVoice(rel),
                                          QString::fromLatin1(word->voice));
        }
    });
    // An empty path stops the discard effect and plays nothing.
    step("voice", [&] { c.media.PlayAtFullVolume(voice, rel); });
}

void Claims::ShowTing(int rel)
{
    c.table.ShowTingMark(rel);
    if (rel == 0)
        TingFlag = vb::kTrue;
}

void Claims::ShowWin(int rel)
{
    if (c.table.hands.WinnerSeat >= 0)
        return; // only the first hu of a hand counts
    c.table.hands.SetWinnerSeat(rel);
    c.settlement.MarkWinnerName(rel);
    if (rel == 0)
        c.table.hands.LayOwnWinningTile();
}

void Claims::CountBubbleTick()
{
    ++BubbleTicks;
}

void Claims::ClaimBubbleStep()
{
    constexpr int kBubbleTicks = 40;
    if (BubbleTicks < kBubbleTicks)
        return;
    if (ClaimBubbleOn)
        HideBubble(ClaimBubbleIndex + 1);
    BubbleTicks = 0;
}

void Claims::StopClaimBubble()
{
    ClaimBubbleOn = false;
}

ClaimControls& Claims::controls()
{
    return c.mainwindow.controls();
}

// ---- The table left, as the session asks --------------------------------------------------------

void Claims::HideClaimBubbles()
{
    ClaimControls& ui = controls();
    for (int i = 0; i <= 5; ++i)
        ui.Speak[i].setVisible(false);
    ui.Words.setVisible(false);
}

// ---- Steps of the hand's frames: bao tile -------------------------------------------------------

void Claims::HideBubbles()
{
    ClaimControls& ui = controls();
    for (int k = 0; k <= 2; ++k)
        ui.Speak[k].setVisible(false);
    ui.Words.setVisible(false);
}

// ---- Asked by the table display and the side view -----------------------------------------------

void Claims::DisableAndHideClaimButtons()
{
    ClaimControls& ui = controls();
    for (int i = 0; i <= ui.Operation.UBound(); ++i) {
        ui.Operation[i].setEnabled(false);
        ui.Operation[i].setVisible(false);
    }
}

void Claims::ClearClaimDisplay()
{
    ClaimControls& ui = controls();
    const double sx = c.scale.ScaleX, sy = c.scale.ScaleY;
    HideClaimButtons();
    for (int k = 0; k <= 2; ++k)
        ui.Speak[k].setVisible(false);
    ui.Words.setVisible(false);

    // The bubbles of the left and right seats at their places, the one across under its avatar.
    ui.Speak[0].Move(kClearedLeftBubble * sx, kClearedTop * sy);
    const QPointF across = acrossBubble(c.table.seats.seatControls().Tou[2], sy);
    ui.Speak[1].Move(across.x(), across.y());
    ui.Speak[2].Move(kClearedRightBubble * sx, kClearedTop * sy);
    for (auto* choices : {&ui.Chi, &ui.Gang, &ui.FGang})
        for (int i = 0; i <= choices->UBound(); ++i)
            (*choices)[i].setVisible(false);
}

void Claims::ForgetOwnTing()
{
    TingFlag = 0;
}

void Claims::BringBubbleToFront(int rel)
{
    ClaimControls& ui = controls();
    ui.Speak[rel - 1].ZOrder(0);
    ui.Words.ZOrder(0);
}

void Claims::HideBubble(int rel)
{
    ClaimControls& ui = controls();
    ui.Speak[rel - 1].setVisible(false);
    ui.Words.setVisible(false);
}

void Claims::ShowPassingBubble(std::int16_t op, int rel, double seconds)
{
    ShowBubbleWord(op, rel, false);
    BringBubbleToFront(rel);
    c.clock().sleepSeconds(seconds);
    HideBubble(rel);
}

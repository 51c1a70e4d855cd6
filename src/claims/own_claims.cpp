// The own seat's answers to a claim offer: the choosers that list what the hand can claim, and the
// senders that record the claimed meld in the own meld slots and queue one ClaimOperation. Nothing
// moves on the table here; the own layers (own_melds.cpp) lay the meld once the server confirms it.
//
// A chooser that finds nothing to claim (a chi run without a pair, no kong of the named tile, no
// wind egg, no pair for a peng) has already seen the countdown stopped and the buttons disabled:
// it restarts the countdown at half the turn time, so that the timeout passes the offer.

#include "claims/claims.h"

#include "app/client.h"
#include "claims/claim_buttons.h"
#include "claims/claim_controls.h"
#include "claims/own_claims.h"
#include "core/vb.h"
#include "net/commands.h"
#include "session/session.h"
#include "table/tiles.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOwnClaims, "mj.claims.own")

using namespace own_claims;

namespace {

constexpr int kHonourSuit = 1;
constexpr int kFirstDragon = 5;
constexpr int kLastDragon = 7;
constexpr int kLastWind = 4;

// The wind eggs a hand can lay, in the order they are offered: honour ranks, ascending.
constexpr std::array<std::array<int, 3>, 5> kWindEggs{
    {{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}, {5, 6, 7}}};

enum class KongKind { OntoWindEgg, Added, Exposed, Concealed };

int lowByte(int code)
{
    return code & 0xFF;
}

bool isHonour(int code)
{
    return tiles::SuitNibble(code) == kHonourSuit;
}

bool isWind(int code)
{
    return isHonour(code) && tiles::Rank(code) <= kLastWind;
}

bool isDragon(int code)
{
    return isHonour(code) && tiles::Rank(code) >= kFirstDragon;
}

int code(const SeatRecord& seat, int entry)
{
    return vb::At(seat.Tiles, entry).Code;
}

// The large own-hand face of a code, as a picture id; a code that is no tile shows the back.
QString ownHandFace(const Client& c, int tileCode)
{
    const int picture = tiles::IsTileCode(tileCode) ? tiles::TilePicture(tileCode, tiles::OwnHand)
                                                    : tiles::StandingBack(tiles::OwnHand);
    return c.media.GifTiles[static_cast<std::size_t>(picture)];
}

struct Own {
    Client& c;
    const SeatRecord& seat;
    ClaimControls& ui;

    explicit Own(Client& client)
        : c(client), seat(client.table.hands.custom[0]), ui(client.claims.controls())
    {
    }

    void send(int op, int v1, int v2, int v3, bool answers = true)
    {
        CommandRecord r;
        r.Command = cmd::ClaimOperation;
        r.seat = seat.seat;
        r.Value = {static_cast<std::int16_t>(op), static_cast<std::int16_t>(v1),
                   static_cast<std::int16_t>(v2), static_cast<std::int16_t>(v3)};
        c.session.SendCommand(r);
        if (answers)
            c.claims.MarkClaimAnswered();
    }

    const TileEntry& slot(int fromMeldSlot) const
    {
        return vb::At(seat.Tiles, seat.MeldSlot + fromMeldSlot);
    }

    void voice(const char* suffix)
    {
        c.media.PlayAtFullVolume(
            c.media.VoiceFile(c.table.seats.SeatVoice(0), QString::fromLatin1(suffix)));
    }

    void hideButtons(int from, int to)
    {
        for (int i = from; i <= to; ++i)
            ui.Operation[i].setVisible(false);
    }

    void restartHalfCountdown()
    {
        c.ownPlay.StartTurnCountdown(vb::IntDiv(c.ownPlay.TurnSeconds(), 2));
    }

    // A choice picture: four fifths of an own hand tile, the k-th above the first.
    void showChoice(ui::Image& picture, int tileCode, double left, double baseTop, int row)
    {
        const double width = kChoiceScale * c.table.hands.TileWidth[0];
        const double height = kChoiceScale * c.table.hands.TileHeight[0];
        c.media.LoadResGif(ownHandFace(c, tileCode), QStringLiteral("GIF"), picture);
        picture.Move(left, baseTop - row * kChoiceScale * height, width, height);
        picture.setVisible(true);
        picture.ZOrder(0);
        picture.setEnabled(true);
    }

    int lastConcealed() const { return seat.First + seat.sum - 1; }
};

// The choice picture k of an array, made when the array has none at k yet.
ui::Image& choicePicture(ui::ControlArray<ui::Image>& array, int k)
{
    return array.loaded(k) ? array[k] : array.Load(k);
}

} // namespace

// ---- Senders ------------------------------------------------------------------------------------

void Claims::SendChi(int a, int b)
{
    Own own(c);
    c.table.hands.NoteOwnClaim(EntryKind::Chi, {a, b}, c.table.hands.LastTileCode);
    own.send(Chi, tiles::ClaimToWire(own.slot(-2).Code), tiles::ClaimToWire(own.slot(-1).Code),
             tiles::ClaimToWire(own.slot(0).Code));
}

void Claims::SendPeng(int tileCode)
{
    Own own(c);
    const int wanted = tileCode & 0xFF;
    int pair = -1;
    for (int i = own.seat.First; i <= own.lastConcealed() - 1 && pair < 0; ++i)
        if (code(own.seat, i) == wanted && code(own.seat, i + 1) == code(own.seat, i))
            pair = i;
    if (pair < 0) {
        qCWarning(lcOwnClaims) << "peng of" << Qt::hex << wanted << "without the pair in hand";
        own.restartHalfCountdown();
        return;
    }
    c.table.hands.NoteOwnClaim(EntryKind::Peng, {pair, pair + 1}, wanted);
    const int wire = tiles::ClaimToWire(own.slot(-2).Code);
    own.send(Peng, wire, wire, wire);
}

void Claims::SendExposedKong(int a)
{
    Own own(c);
    c.table.hands.NoteOwnClaim(EntryKind::ExposedKong, {a, a + 1, a + 2});
    const int wire = tiles::ClaimToWire(own.slot(-2).Code);
    own.send(ExposedKong, wire, wire, wire);
}

void Claims::SendConcealedKong(int a)
{
    Own own(c);
    c.table.hands.NoteOwnClaim(EntryKind::ConcealedKong, {a, a + 1, a + 2});
    const int wire = tiles::ClaimToWire(code(own.seat, a));
    own.send(ConcealedKong, wire, wire, wire);
}

void Claims::SendAddedKong(int a)
{
    Own own(c);
    // A scratch copy only: MeldSlot stays, and the next meld overwrites it.
    c.table.hands.NoteOwnClaim(EntryKind::AddedKong, {a});
    own.send(AddedKong, 0, 0, tiles::ClaimToWire(own.slot(-2).Code));
}

void Claims::SendTing()
{
    Own(c).send(Ting, 0, 0, 0);
}

void Claims::SendWin()
{
    // The hu leaves the offer open: a later pass path still answers it.
    Own(c).send(Hu, 0, 0, 0, false);
}

void Claims::SendWindEgg(int a, int b, int cc)
{
    Own own(c);
    const bool winds = tiles::Rank(code(own.seat, a)) <= kLastWind;
    c.table.hands.NoteOwnWindEgg(a, b, cc);
    std::array<const TileEntry*, 3> laid{};
    for (int k = 0; k < 3; ++k)
        laid[static_cast<std::size_t>(k)] =
            winds ? &own.seat.WindSlots[static_cast<std::size_t>(k)] : &own.slot(k - 2);
    own.send(WindEgg, tiles::ClaimToWire(laid[0]->Code), tiles::ClaimToWire(laid[1]->Code),
             tiles::ClaimToWire(laid[2]->Code));
}

// ---- Chi chooser --------------------------------------------------------------------------------

void Claims::ChooseChi(int claimed)
{
    Own own(c);
    Table& t = c.table;
    t.hands.SetTileSizes(TileSizeSet::WideAcrossHand, c.scale.ScaleX, c.scale.ScaleY);
    const SeatRecord& seat = own.seat;
    t.hands.SortHand(0, seat.sum); // the sort restarts the scan at the first concealed entry

    // The run: every concealed tile of the claimed suit; for an honour the dragons, which the
    // sorted hand keeps last.
    const int suit = tiles::SuitNibble(claimed);
    const int last = own.lastConcealed();
    int start = -1;
    for (int i = seat.First + seat.ScanStart; i <= last && start < 0; ++i) {
        const int ci = code(seat, i);
        if (suit == kHonourSuit ? isDragon(ci) : tiles::SuitNibble(ci) == suit)
            start = i;
    }
    int end = start;
    while (start >= 0 && end < last && tiles::SuitNibble(code(seat, end + 1)) == suit)
        ++end;
    if (start < 0 || end - start <= 0) {
        own.restartHalfCountdown();
        return;
    }

    std::array<int, 10> count{}; // by rank 1..9
    for (int i = start; i <= end; ++i)
        ++vb::At(count, tiles::Rank(code(seat, i)));
    std::array<int, 10> cum{};
    for (int r = 1; r <= 9; ++r)
        cum[static_cast<std::size_t>(r)] =
            cum[static_cast<std::size_t>(r - 1)] + count[static_cast<std::size_t>(r)];
    const int r = tiles::Rank(claimed);
    int n = 0;
    // The last entry of rank x and of rank y in the run.
    const auto addPair = [&](int x, int y) {
        vb::At(ChiChoices, n) = start + vb::At(cum, x) - 1;
        vb::At(ChiChoices, n + 1) = start + vb::At(cum, y) - 1;
        n += 2;
    };
    const auto has = [&](int rank) { return rank >= 1 && rank <= 9 && vb::At(count, rank) > 0; };
    if (r > 2 && has(r - 2) && has(r - 1))
        addPair(r - 2, r - 1);
    if (r > 1 && r < 9 && has(r - 1) && has(r + 1))
        addPair(r - 1, r + 1);
    if (r < 8 && has(r + 1) && has(r + 2))
        addPair(r + 1, r + 2);

    if (n == 2) {
        own.ui.Operation[claim_buttons::Chi].setVisible(false);
        SendChi(ChiChoices[0], ChiChoices[1]);
        return;
    }
    for (int i = claim_buttons::Peng; i < claim_buttons::kCount; ++i) {
        own.ui.Operation[i].setVisible(false);
        own.ui.Operation[i].setEnabled(false);
    }
    const double top = own.ui.Operation[claim_buttons::Chi].Top();
    const double left = own.ui.Operation[claim_buttons::Peng].Left();
    for (int k = 0; k < n; ++k)
        own.showChoice(own.ui.Chi[k], code(seat, ChiChoices[static_cast<std::size_t>(k)]),
                       left + (k % 2) * kChoiceScale * t.hands.TileWidth[0], top, k / 2);
    own.restartHalfCountdown();
}

// ---- Kong chooser -------------------------------------------------------------------------------

namespace {

struct KongCandidate {
    int entry;
    KongKind kind;
};

std::vector<KongCandidate> kongCandidates(const Client& c, int flags)
{
    const Table& t = c.table;
    const SeatRecord& seat = t.hands.custom[0];
    const int first = seat.First;
    const int last = seat.First + seat.sum - 1;
    const int winds = WindsLaid(seat);
    const int dragons = DragonsLaid(seat);
    std::vector<KongCandidate> found;
    const auto firstWith = [&](auto matches) {
        for (int i = first; i <= last; ++i)
            if (matches(code(seat, i)))
                return i;
        return -1;
    };
    if (flags & AddedKong) {
        const auto honoursFrom = [&](int low, int high) {
            for (int rank = low; rank <= high; ++rank) {
                const int i =
                    firstWith([rank](int ci) { return isHonour(ci) && tiles::Rank(ci) == rank; });
                if (i >= 0)
                    found.push_back({i, KongKind::OntoWindEgg});
            }
        };
        if (dragons >= kEggOfThree)
            honoursFrom(kFirstDragon, kLastDragon);
        if (winds >= kEggOfThree)
            honoursFrom(1, kLastWind);
        for (int g = 1; g <= seat.MeldSlot - 5; g += 3) {
            const TileEntry& meld = vb::At(seat.Tiles, g);
            if (meld.Kind != EntryKind::Peng)
                continue;
            const int pengCode = lowByte(meld.Code);
            const bool allowed = !isHonour(pengCode) || (isDragon(pengCode) && dragons == 0) ||
                                 (isWind(pengCode) && winds == 0);
            const int i = firstWith([pengCode](int ci) { return lowByte(ci) == pengCode; });
            if (allowed && i >= 0)
                found.push_back({i, KongKind::Added});
        }
    }
    if (flags & ExposedKong) {
        for (int i = first; i <= last - 2; ++i) {
            if (lowByte(code(seat, i + 2)) == lowByte(code(seat, i)) &&
                lowByte(code(seat, i)) == lowByte(t.hands.LastTileCode)) {
                found.push_back({i, KongKind::Exposed});
                break;
            }
        }
    }
    if (flags & ConcealedKong) {
        for (int i = first; i <= last - 3; ++i) {
            const int ci = code(seat, i);
            if (lowByte(code(seat, i + 3)) == lowByte(ci) && !(isWind(ci) && winds >= kEggOfThree))
                found.push_back({i, KongKind::Concealed});
        }
    }
    return found;
}

} // namespace

void Claims::ChooseKong()
{
    Own own(c);
    const std::vector<KongCandidate> found = kongCandidates(c, OperationFlags);
    if (KongChoices.size() < found.size())
        KongChoices.resize(found.size());
    for (std::size_t d = 0; d < found.size(); ++d) {
        KongChoices[d] = found[d].entry;
        c.media.LoadResGif(ownHandFace(c, code(own.seat, found[d].entry)), QStringLiteral("GIF"),
                           choicePicture(own.ui.Gang, static_cast<int>(d)));
    }
    const auto sendFirst = [&] {
        switch (found.front().kind) {
        case KongKind::OntoWindEgg:
        case KongKind::Added:
            SendAddedKong(KongChoices[0]);
            break;
        case KongKind::Exposed:
            SendExposedKong(KongChoices[0]);
            break;
        case KongKind::Concealed:
            SendConcealedKong(KongChoices[0]);
            break;
        }
    };
    if (c.ownPlay.InputState() == OwnPlay::Input::Locked) {
        // The countdown ran out: the first candidate goes without asking.
        if (!found.empty())
            sendFirst();
        return;
    }
    if (found.size() == 1) {
        own.voice("03");
        own.ui.Operation[claim_buttons::Kong].setVisible(false);
        sendFirst();
        return;
    }
    own.hideButtons(0, claim_buttons::kCount - 1);
    const double top = own.ui.Operation[claim_buttons::Chi].Top();
    const double left = own.ui.Operation[claim_buttons::WindEgg].Left();
    for (std::size_t d = 0; d < found.size(); ++d) {
        ui::Image& picture = own.ui.Gang[static_cast<int>(d)];
        const double width = kChoiceScale * c.table.hands.TileWidth[0];
        const double height = kChoiceScale * c.table.hands.TileHeight[0];
        picture.Move(left, top - static_cast<double>(d) * kChoiceScale * height, width, height);
        picture.setVisible(true);
        picture.ZOrder(0);
        picture.setEnabled(true);
    }
    own.restartHalfCountdown();
}

void Claims::KongWithTile(int tile)
{
    if (tile == 0)
        return;
    Own own(c);
    const SeatRecord& seat = own.seat;
    const int first = seat.First;
    const int last = own.lastConcealed();
    const int wanted = lowByte(tile);
    const auto take = [&](int i, void (Claims::*sender)(int)) {
        KongChoices.at(0) = i;
        own.voice("03");
        (this->*sender)(i);
    };
    if (OperationFlags & ExposedKong) {
        for (int i = first; i <= last - 2; ++i)
            if (lowByte(code(seat, i + 2)) == lowByte(code(seat, i)) &&
                lowByte(code(seat, i)) == lowByte(c.table.hands.LastTileCode) &&
                lowByte(c.table.hands.LastTileCode) == wanted)
                return take(i, &Claims::SendExposedKong);
    }
    if (OperationFlags & ConcealedKong) {
        for (int i = first; i <= last - 3; ++i) {
            const int ci = code(seat, i);
            if (isWind(ci) && WindsLaid(seat) >= kEggOfThree)
                continue;
            if (lowByte(code(seat, i + 3)) == lowByte(ci) && lowByte(ci) == wanted)
                return take(i, &Claims::SendConcealedKong);
        }
    }
    if (OperationFlags & AddedKong) {
        for (int i = first; i <= last; ++i) {
            const int ci = code(seat, i);
            if (tiles::SuitNibble(ci) == tiles::SuitNibble(tile) &&
                tiles::Rank(ci) == tiles::Rank(tile))
                return take(i, &Claims::SendAddedKong);
        }
    }
    qCWarning(lcOwnClaims) << "no kong of" << Qt::hex << wanted << "in hand - the offer times out";
    own.restartHalfCountdown();
}

// ---- Wind-egg chooser ---------------------------------------------------------------------------

void Claims::ChooseWindEgg()
{
    Own own(c);
    const SeatRecord& seat = own.seat;
    std::array<int, 8> count{}; // by honour rank 1..7
    std::array<int, 8> firstOf{};
    for (int i = seat.First; i <= own.lastConcealed(); ++i) {
        const int ci = code(seat, i);
        if (!isHonour(ci))
            continue;
        const int r = tiles::Rank(ci);
        if (++vb::At(count, r) == 1)
            vb::At(firstOf, r) = i;
    }
    const bool windsAllowed = WindsLaid(seat) == 0;
    const bool dragonsAllowed = DragonsLaid(seat) == 0;
    int t = 0;
    for (const auto& egg : kWindEggs) {
        const bool allowed = egg[0] <= kLastWind ? windsAllowed : dragonsAllowed;
        if (!allowed || count[static_cast<std::size_t>(egg[0])] == 0 ||
            count[static_cast<std::size_t>(egg[1])] == 0 ||
            count[static_cast<std::size_t>(egg[2])] == 0)
            continue;
        for (std::size_t j = 0; j < 3; ++j)
            vb::At(WindEggChoices, t)[j] =
                static_cast<std::int16_t>(firstOf[static_cast<std::size_t>(egg[j])]);
        ++t;
    }
    if (t == 1) {
        own.voice("03");
        own.ui.Operation[claim_buttons::WindEgg].setVisible(false);
        SendWindEgg(WindEggChoices[0][0], WindEggChoices[0][1], WindEggChoices[0][2]);
        return;
    }
    own.hideButtons(0, claim_buttons::kCount - 1);
    const double top = own.ui.Operation[claim_buttons::Chi].Top();
    const double left = own.ui.Operation[claim_buttons::WindEgg].Left();
    for (int i = 0; i < t; ++i)
        for (int j = 0; j < 3; ++j)
            own.showChoice(
                own.ui.FGang[3 * i + j],
                code(seat,
                     WindEggChoices[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]),
                left + j * kChoiceScale * c.table.hands.TileWidth[0], top, i);
    own.restartHalfCountdown();
}

// ---- The claim buttons and choice pictures under the player's hand -----------------------------

namespace {

void hideChoicePictures(ui::ControlArray<ui::Image>& pictures, bool disable)
{
    for (int k = 0; k <= pictures.UBound(); ++k) {
        if (!pictures.loaded(k))
            continue;
        if (disable)
            pictures[k].setEnabled(false);
        pictures[k].setVisible(false);
    }
}

} // namespace

void Claims::IdleClaimButton(int index)
{
    ui::Image& button = controls().Operation[index];
    c.media.LoadResGif(
        c.media.GifOperations[static_cast<std::size_t>(vb::At(claim_buttons::kIdleSlots, index))],
        QStringLiteral("GIF"), button);
    button.setEnabled(false);
}

void Claims::IdleClaimButtons()
{
    for (int i = 0; i < claim_buttons::kCount; ++i)
        IdleClaimButton(i);
}

void Claims::HideClaimButtons(int first)
{
    Own(c).hideButtons(first, claim_buttons::kCount - 1);
}

void Claims::ResetClaimButtons()
{
    for (int i = 0; i < claim_buttons::kCount; ++i) {
        IdleClaimButton(i);
        controls().Operation[i].setVisible(false);
    }
}

void Claims::WithdrawClaimButtons()
{
    ClaimControls& ui = controls();
    ResetClaimButtons();
    hideChoicePictures(ui.Gang, true);
    hideChoicePictures(ui.Chi, true);
    hideChoicePictures(ui.FGang, false);
}

void Claims::SendChiPair(int a, int b)
{
    ChiChoices[0] = a;
    ChiChoices[1] = b;
    SendChi(a, b);
}

void Claims::KongWithWinClaimTile()
{
    KongWithTile(WinClaimTile);
    WinClaimTile = 0;
}

void Claims::PickChiChoice(int index)
{
    const int j = index / 2;
    SendChiPair(vb::At(ChiChoices, 2 * j), vb::At(ChiChoices, 2 * j + 1));
    hideChoicePictures(controls().Chi, true);
    controls().Operation[claim_buttons::Chi].setVisible(false);
}

void Claims::PickKongChoice(int index)
{
    hideChoicePictures(controls().Gang, true);
    HideClaimButtons();
    Own own(c);
    const SeatRecord& seat = own.seat;
    const int e = KongChoices.at(static_cast<std::size_t>(index));
    const int end = seat.First + seat.sum; // one past the last concealed entry
    const auto low = [&seat](int entry) { return lowByte(code(seat, entry)); };
    const int tile = low(e);
    const bool honour = tiles::SuitNibble(tile) == 1;
    const bool wind = honour && tiles::Rank(tile) <= 4;
    const int flags = OperationFlags;
    if (flags & AddedKong) {
        own.voice("03");
        bool added = false;
        if (honour && ((DragonsLaid(seat) >= kEggOfThree && !wind) ||
                       (WindsLaid(seat) >= kEggOfThree && wind)))
            added = true; // a fourth honour onto the wind egg
        else if (e + 1 < end)
            added = tile != low(e + 1);
        else
            added = tile != low(e - 1);
        if (added) {
            KongChoices[0] = e;
            SendAddedKong(e);
            return;
        }
    }
    if (e + 3 < end && (flags & ConcealedKong) && tile == low(e + 3) &&
        !(wind && WindsLaid(seat) >= kEggOfThree)) {
        own.voice("03");
        KongChoices[0] = e;
        SendConcealedKong(e);
    } else if (e + 2 < end && (flags & ExposedKong) && tile == low(e + 2)) {
        own.voice("03");
        KongChoices[0] = e;
        SendExposedKong(e);
    }
}

void Claims::PickWindEggChoice(int index)
{
    hideChoicePictures(controls().FGang, true);
    HideClaimButtons();
    Own(c).voice("03");
    WindEggChoices[0] = vb::At(WindEggChoices, index / 3);
    const auto& row = WindEggChoices[0];
    SendWindEgg(row[0], row[1], row[2]);
}

// ---- Steps of the hand's frames: own offer ------------------------------------------------------

void Claims::ShowOffer(const std::array<int, 7>& offered, int mask, int kongTile)
{
    ClaimControls& ui = controls();
    ClaimReplySent = vb::kFalse;
    for (int button = 0; button < claim_buttons::kCount; ++button) {
        if (offered[static_cast<std::size_t>(button)] != claim_buttons::kOffered)
            continue;
        ui::Image& b = ui.Operation[button];
        b.setEnabled(true);
        c.media.LoadResGif(c.media.GifOperations[static_cast<std::size_t>(
                               claim_buttons::kOfferedSlots[static_cast<std::size_t>(button)])],
                           QStringLiteral("GIF"), b);
    }
    if (offered[claim_buttons::Kong] == claim_buttons::kOffered) {
        OperationFlags = mask;
        WinClaimTile = TingFlag != 0 ? kongTile : 0;
    }
    for (int i = 0; i < claim_buttons::kCount; ++i)
        ShowClaimButton(i);
}

void Claims::ShowClaimButton(int button)
{
    ui::Image& b = controls().Operation[button];
    b.setVisible(true);
    b.ZOrder(0);
}

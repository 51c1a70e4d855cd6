// Sign-up messages: the answers to the own sign-up and its cancellation, the list of runs the
// player is signed up for, the sign-up counts and the automatic sign-up setting.

#include "app/client.h"
#include "app/table_controls.h"
#include "match/match.h"
#include "match/match_fields.h"
#include "match/match_handlers.h"
#include "match/match_panel_controls.h"
#include "session/handlers/drops.h"
#include "session/session.h"

using namespace matchfields;

namespace {

bool catalogueReady(const Match& m)
{
    return m.CatalogueLoaded != 0 && m.MatchPanelEnabled != 0;
}

bool catalogueKnown(const Match& m)
{
    return m.CatalogueLoaded != 0 || m.CatalogueDownloading != 0;
}

// Entries of the sign-up list that fit the frame.
constexpr int kMaxSignUpEntries = 28;

// A run's sign-up count. One above the players its match takes is taken as it came, and logged.
void takeSignUpCount(const Match& m, LiveMatch& lm, const CommandRecord& info, int count)
{
    lm.SignUpCount = count;
    const int def = m.FindMatchDefById(lm);
    if (def <= 0)
        return;
    const std::int32_t most = m.MatchDefs[static_cast<std::size_t>(def)].MaxPlayers;
    if (most > 0 && count > most)
        handlers::LogTaken(info,
                           "sign-up count " + std::to_string(count) + " is above the " +
                               std::to_string(most) + " players of its match",
                           "it came");
}

} // namespace

void handlers::OnMatchSignUp(Session& p, const CommandRecord& info)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    if (!catalogueReady(m)) {
        m.SwitchOffMatchEntry();
        return;
    }
    const std::int32_t id = Long(f, 16);
    const std::int32_t start = Long(f, 20);
    const QString text = Text(f, 31);
    const int index = m.FindLiveMatchById(id);
    if (index <= 0)
        return;
    const QString st = m.ClockText(start);
    if (f.byte(24) == 1) {
        const std::int16_t count = WordInt(f, 25);
        const std::int32_t value = Long(f, 27);
        LiveMatch& lm = m.live(index);
        if (st == lm.StartText) {
            takeSignUpCount(m, lm, info, count);
            lm.SignedUp = 1;
            lm.LastSignUpTick = p.c.clock().milliseconds();
            m.CopyPrizeTableToLiveMatch(id, value, st);
            m.BuildShownMatchList();
            m.RefreshDetailOf(id);
        } else if (st == lm.NextStartText ||
                   (!lm.StartText.isEmpty() && m.SecondsBetween(lm.StartText, st) > 0)) {
            lm.StartText = st;
            lm.SignedUp = 1;
            takeSignUpCount(m, lm, info, count);
            lm.Running = 0;
            lm.LastSignUpTick = p.c.clock().milliseconds();
            m.CopyPrizeTableToLiveMatch(id, value, st);
        }
    }
    m.AddSystemNotice(QStringLiteral("报名(") + st + QStringLiteral(")：") + text);
}

void handlers::OnMatchSignUpCancel(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    if (!catalogueReady(m)) {
        m.SwitchOffMatchEntry();
        return;
    }
    const std::int32_t id = Long(f, 16);
    Long(f, 20);
    const QString text = Text(f, 25);
    const int index = m.FindLiveMatchById(id);
    if (index <= 0)
        return;
    if (f.byte(24) == 1) {
        LiveMatch& lm = m.live(index);
        lm.SignedUp = 0;
        lm.LastSignUpTick = p.c.clock().milliseconds();
        m.BuildShownMatchList();
        m.RefreshDetailOf(id);
    }
    m.AddSystemNotice(text);
}

void handlers::OnMatchSignUpList(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    if (!catalogueKnown(m))
        return;
    if (m.CatalogueMd5.isEmpty() || m.CatalogueUrl.isEmpty()) {
        m.SwitchOffMatchEntry();
        return;
    }
    const int n = f.byte(16);
    if (n > kMaxSignUpEntries)
        throw vb::Error(vb::kSubscriptOutOfRange, "sign-up list longer than the frame");
    m.LiveListReceived = vb::kTrue;
    MatchControls& t = m.tableControls();
    for (int k = 0; k < n; ++k) {
        const std::size_t at = 17 + 9 * static_cast<std::size_t>(k);
        const std::int32_t id = Long(f, at);
        const std::int32_t start = Long(f, at + 4);
        const int state = f.byte(at + 8);
        const int index = m.FindLiveMatchById(id);
        if (index <= 0)
            continue;
        LiveMatch& lm = m.live(index);
        const QString st = m.ClockText(start);
        lm.SignedUp = 1;
        lm.LastSignUpTick = p.c.clock().milliseconds();
        lm.Running = state == 2 ? 1 : 0;
        if (lm.StartText.isEmpty()) {
            lm.StartText = st;
        } else if (lm.StartText != st) {
            if (m.SecondsBetween(st, lm.StartText) > 0) {
                lm.NextStartText = lm.StartText;
                lm.StartText = st;
            } else {
                lm.NextStartText = st;
            }
            lm.NextDuration = lm.Duration;
            lm.NextDurationText = lm.DurationText;
        }
        if (lm.Running == 1 && !t.ImgShowSort.Visible()) {
            t.ImgShowSort.setVisible(true);
            t.ImgShowSort.setEnabled(true);
            t.ImgShowSort.ZOrder(0);
            m.controls().ListSort.Tag = QString::number(lm.Id);
        }
    }
    if (m.CatalogueDownloading == 0 && m.CatalogueParsed != 0) {
        m.BuildShownMatchList();
        int page = 1;
        if (m.ShowMatchList(page)) {
            m.ShowMatchEntry();
        } else {
            m.CatalogueLoaded = m.MatchPanelEnabled = vb::kFalse;
        }
    }
}

void handlers::OnMatchSignUpCount(Session& p, const CommandRecord& info)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    const std::int32_t id = Long(f, 16);
    const std::int32_t start = Long(f, 20);
    const std::int16_t count = WordInt(f, 24);
    const std::int32_t value = Long(f, 26);
    const QString st = m.ClockText(start);
    const int index = m.FindLiveMatchById(id);
    if (index > 0 && m.live(index).StartText == st) {
        takeSignUpCount(m, m.live(index), info, count);
        m.CopyPrizeTableToLiveMatch(id, value, st);
    }
    m.BuildShownMatchList();
    MatchControls& t = m.tableControls();
    if (m.ShownMatchCount > 0 && t.Pic_matchDetail->isVisible()) {
        const int row = TagNumber(m.controls().LblMathStart[0].Tag);
        int page = TagNumber(t.Pic_matchDetail->Tag);
        m.ShowMatchList(page);
        if (row > 0)
            m.ShowMatchDetail(row);
    }
}

void handlers::OnAutoSignUpSetting(Session& p, const CommandRecord&)
{
    p.c.match.AutoSignUpLead = Long(frame::Reader(p.Msg), 16);
}

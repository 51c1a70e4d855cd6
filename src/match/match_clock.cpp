// The match clock: called on every scheduler tick, it works once a second. It keeps the local copy
// of the server clock, the countdowns of the shown matches, the automatic sign-up, the captions of
// the match entry button and the countdowns of an open panel.

#include "app/client.h"
#include "app/table_controls.h"
#include "match/match.h"
#include "match/match_panel_controls.h"
#include "match/match_time.h"
#include "session/session.h"

#include <cmath>

namespace {

const QString kEntryFirst = QStringLiteral(" 沃岚麻将...");

// Whole minutes, rounded up, of at least one second.
std::int64_t minutesUp(std::int64_t seconds)
{
    return (std::max<std::int64_t>(seconds, 1) + 59) / 60;
}

std::int32_t clampLong(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

std::int32_t Match::RowSecondsLeft(const LiveMatch& row) const
{
    const std::int64_t e = SecondsBetween(row.StartText, ServerClockText);
    std::int64_t left;
    if (row.Running == 0)
        left = e > 0 ? 3 : -e;
    else if (row.Running == 1)
        left = (e < 0 || e > row.Duration) ? 3 : row.Duration - e;
    else
        left = e < 0 ? -e : (e <= row.Duration ? row.Duration - e : e - row.Duration);
    return clampLong(left);
}

void Match::MatchTimerTick()
{
    if (MatchPanelEnabled == 0 || ServerClock == 0 || TimeSyncTick == 0 || !c.session.InGame)
        return;
    const std::int64_t now = c.clock().milliseconds();
    if (TimeRequestTick != 0 && now - TimeRequestTick >= kTimeRequestExpiryMs)
        TimeRequestTick = 0;

    // The one-second step; the milliseconds past the last whole second are carried over.
    if (!ClockSynced && now - ClockTick < 1000)
        return;
    ClockSynced = false;
    const std::int64_t elapsed = now - ClockTick;
    ServerClock += elapsed / 1000;
    ClockTick = now - elapsed % 1000;
    MatchPanelControls& ui = controls();
    MatchControls& t = tableControls();
    ui.LblServerTime.setCaption(matchtime::ClockCaption(ServerClock));
    ServerClockText = ClockText(ServerClock);

    if (RankingRequestTick > 0 && now - RankingRequestTick >= 15500) {
        RankingRequestTick = 0;
        if (t.Pic_sortDetail->isVisible() && ui.ImgRefresh.Visible() && !ui.ImgRefresh.Enabled()) {
            ui.ImgRefresh.Tag = QStringLiteral("0");
            c.media.LoadResGif(552, QStringLiteral("GIF"), ui.ImgRefresh);
            ui.ImgRefresh.setEnabled(true);
        }
    }

    if (AutoSignUpLead > 0) {
        for (int i = 1; i <= LiveMatchCount; ++i) {
            LiveMatch& m = live(i);
            if (m.StartText.isEmpty() || m.SignedUp != 0 || m.Running != 0 || m.LastSignUpTick != 0)
                continue;
            const std::int64_t s = SecondsBetween(ServerClockText, m.StartText);
            if (s > 0 && s <= AutoSignUpLead) {
                SendMatchSignUp(m);
                m.LastSignUpTick = now;
            }
        }
    }

    for (int i = 1; i <= ShownMatchCount; ++i) {
        LiveMatch& row = ShownMatches[static_cast<std::size_t>(i)];
        if (row.StartText.isEmpty() || row.IsPrevRow() != 0)
            continue;
        row.SecondsLeft = RowSecondsLeft(row);
        if (row.SignedUp != 1)
            continue;
        if (row.Running == 1) {
            t.lbl_matchtime.setCaption(QString());
            t.lbl_matchtime.setVisible(false);
            t.lbl_matchinfo[0].setCaption(matchtime::FormatCountdown(row.SecondsLeft));
            t.lbl_matchinfo[1].setCaption(QString::number(row.SignUpCount));
        } else if (row.Running == 0 || row.Running == 2) {
            t.lbl_matchtime.setVisible(true);
            t.lbl_matchinfo[0].setCaption(QString());
            t.lbl_matchinfo[1].setCaption(row.Running == 0 ? QString::number(row.SignUpCount)
                                                           : QString());
        }
    }

    RotateEntryCaptions(now);
    StepOpenPanel(now);
}

void Match::RotateEntryCaptions(std::int64_t now)
{
    media::inode_pic& button = tableControls().ImgShowMatch;
    bool shownAtOnce = false;
    if (button.Enabled()) {
        auto fits = [this](bool running) -> LiveMatch* {
            for (int i = 1; i <= LiveMatchCount; ++i) {
                LiveMatch& m = live(i);
                if (m.SignedUp == 1 && !m.StartText.isEmpty() && (!running || m.Running == 1))
                    return &m;
            }
            return nullptr;
        };
        QStringList texts;
        if (LiveMatch* m = fits(true)) {
            const std::int64_t e = SecondsBetween(m->StartText, ServerClockText);
            texts = {kEntryFirst, vb::CStr(m->MyScore) + QStringLiteral("积分"),
                     m->MyPlace != 0 ? QStringLiteral("第%1名").arg(m->MyPlace)
                                     : QStringLiteral("无排名"),
                     QStringLiteral("剩%1分结束").arg(minutesUp(m->Duration - e)),
                     QStringLiteral("点击查看排名")};
        } else if (LiveMatch* m = fits(false)) {
            const std::int64_t s = SecondsBetween(ServerClockText, m->StartText);
            texts = {kEntryFirst, QStringLiteral("%1人已报名").arg(m->SignUpCount),
                     QStringLiteral("剩%1分开始").arg(minutesUp(s)),
                     QStringLiteral("点击查看详细")};
        } else if (RotationTexts.size() != 3) {
            QString reward = QStringLiteral("奖励丰富");
            if (MatchDefCount >= 1 && MatchDefs.size() > 1 && !MatchDefs[1].PrizeTable.empty()) {
                const QString first = MatchDefs[1].PrizeTable[0].RewardText;
                if (!first.trimmed().isEmpty())
                    reward = first.left(7) + QStringLiteral("...");
            }
            texts = {kEntryFirst, reward, QStringLiteral("点击报名")};
            shownAtOnce = true;
        }
        if (!texts.isEmpty()) {
            if (texts.size() != RotationTexts.size())
                shownAtOnce = true;
            RotationTexts = texts;
            if (shownAtOnce)
                button.Tag = QStringLiteral("0");
        }
    }
    if (shownAtOnce || now - RotationTick >= 14500) {
        RotationTick = now;
        if (RotationTexts.size() > 2) {
            const int i =
                std::clamp(TagNumber(button.Tag), 0, static_cast<int>(RotationTexts.size()) - 1);
            button.setICaption(RotationTexts[i]);
            button.Refresh();
            button.Tag = QString::number((i + 1) % RotationTexts.size());
        }
    }
}

void Match::StepOpenPanel(std::int64_t now)
{
    MatchControls& t = tableControls();
    MatchPanelControls& ui = controls();
    if (t.Pic_sortDetail->isVisible()) {
        const int index = FindLiveMatchById(TagNumber(ui.ListSort.Tag));
        if (index < 1)
            return;
        LiveMatch& m = live(index);
        ui::Label& left = ui.LblSortInfo[3];
        if (!m.StartText.isEmpty() && m.Running == 1) {
            const std::int64_t e = SecondsBetween(m.StartText, ServerClockText);
            if (e >= 0 && e <= m.Duration) {
                m.SecondsLeft = clampLong(std::max<std::int64_t>(m.Duration - e, 1));
                left.setCaption(
                    QStringLiteral("还有") +
                    matchtime::FormatMatchTime(m.SecondsLeft, matchtime::kDuration, RoomKind));
                left.setVisible(true);
                return;
            }
        }
        left.setCaption(QString());
        left.setVisible(false);
        return;
    }
    const int page = TagNumber(t.Pic_matchDetail->Tag);
    if (!t.Pic_matchDetail->isVisible() || page < 1)
        return;
    const int first = (page - 1) * 5 + 1;
    if (first > ShownMatchCount)
        return;
    const QString ended = QStringLiteral("已结束");
    for (int r = 0; r <= 4 && first + r <= ShownMatchCount; ++r) {
        LiveMatch& row = ShownMatches[static_cast<std::size_t>(first + r)];
        ui::Label& left = ui.LblMathLeft[r];
        ui::Label& num = ui.LblMathNum[r];
        if (!ui.ImgMatch[r].Visible() || row.StartText.isEmpty()) {
            if (left.Caption() != ended) {
                left.setCaption(ended);
                num.setCaption(QString());
            }
            continue;
        }
        if (row.IsPrevRow() != 0) {
            left.setCaption(ended);
            num.setCaption(QString());
            continue;
        }
        row.SecondsLeft = RowSecondsLeft(row);
        const QString duration =
            matchtime::FormatMatchTime(row.SecondsLeft, matchtime::kDuration, RoomKind);
        const QString count = QString::number(row.SignUpCount) + QStringLiteral("人已报名");
        if (row.Running == 1) {
            left.setCaption(QStringLiteral("距离结束时间：") + duration);
            num.setCaption(count);
        } else if (row.Running == 0) {
            left.setCaption(QStringLiteral("距离开赛时间：") + duration);
            num.setCaption(count);
        } else if (row.Running == 2) {
            left.setCaption(QStringLiteral("距离开赛时间：") + duration);
            num.setCaption(QString());
        } else {
            left.setCaption(QString());
            num.setCaption(QString());
        }
        const int d = row.DefIndex;
        const QString name =
            d >= 0 && d < static_cast<int>(MatchDefs.size()) ? MatchDefs[d].Name : QString();
        if (ui.LblShowName.Caption() == QStringLiteral("沃岚麻将") + name &&
            ui.LblShowInfo[0].Caption() == row.StartText && row.Running == 1) {
            ui::Label& shown = ui.LblShowLeftTime;
            shown.setVisible(true);
            if (shown.Font().size != 18) {
                shown.setFontSize(18);
                shown.setForeColor(0xFFFFFF);
            }
            shown.setCaption(QStringLiteral("剩余时间：") + duration);
        }
    }
    if (now - TimeSyncTick > 180000 && TimeRequestTick == 0)
        RequestServerTime();
}

// The match clock on the fake clock: the automatic sign-up, the entry button's captions and the
// countdowns of the shown rows.

#include "match_fixture.h"

#include "app/table_controls.h"
#include "frames/match_frames.h"

namespace {

constexpr std::uint32_t kStart = 45296; // the live match's start, "12:34:56"

} // namespace

class MatchClock : public MatchMessages {
protected:
    MatchClock()
    {
        p.InGame = true;
        connect();
        tick(2);
        sentFrames(); // the login
    }
    // A clock step at this server time: the reply makes the next call step at once.
    void stepAt(std::uint32_t serverSeconds)
    {
        serverTime(serverSeconds);
        m.MatchTimerTick();
    }
    // Whether a sign-up for match 11 went out since the last call.
    bool signUpSent()
    {
        tick(2);
        for (const GameFrame& f : sentFrames())
            if (f[3] == 72 && f[16] == 11)
                return true;
        return false;
    }
    QString caption() { return controls().ImgShowMatch.iCaption(); }
};

TEST_F(MatchClock, SignsUpByItselfWithinTheLead)
{
    struct Row {
        const char* what;
        int lead;
        int secondsToStart;
        int signedUp;
        int running;
        std::int64_t lastSignUpTick;
        bool sent;
    };
    for (const Row& r : std::initializer_list<Row>{
             {"at the lead", 60, 60, 0, 0, 0, true},
             {"a second before the lead", 60, 61, 0, 0, 0, false},
             {"just before the start", 60, 1, 0, 0, 0, true},
             {"at the start", 60, 0, 0, 0, 0, false},
             {"after the start", 60, -5, 0, 0, 0, false},
             {"signed up already", 60, 30, 1, 0, 0, false},
             {"running", 60, 30, 0, 1, 0, false},
             {"a sign-up went out before", 60, 30, 0, 0, 1, false},
             {"off", 0, 30, 0, 0, 0, false},
         }) {
        dispatch(frames::autoSignUpSetting(r.lead));
        LiveMatch& lm = m.live(1);
        lm.SignedUp = static_cast<std::uint8_t>(r.signedUp);
        lm.Running = static_cast<std::uint8_t>(r.running);
        lm.LastSignUpTick = r.lastSignUpTick;
        stepAt(static_cast<std::uint32_t>(static_cast<std::int64_t>(kStart) - r.secondsToStart));
        EXPECT_EQ(signUpSent(), r.sent) << r.what;
        EXPECT_EQ(m.live(1).LastSignUpTick != 0, r.sent || r.lastSignUpTick != 0) << r.what;
        if (r.sent) {
            clock().advance(1000);
            m.MatchTimerTick();
            EXPECT_FALSE(signUpSent()) << r.what << ": once sent, never again for this run";
        }
    }
}

TEST_F(MatchClock, EntryCaptionsRotateEvery14AndAHalfSeconds)
{
    controls().ImgShowMatch.setEnabled(true);
    const std::uint32_t t0 = kStart - 600;
    stepAt(t0);
    ASSERT_EQ(m.RotationTexts.size(), 3);
    EXPECT_EQ(caption(), " 沃岚麻将...") << "a new set of texts shows at once";
    // Steps at chosen milliseconds after the first caption (a time reply moves the step there).
    struct Row {
        std::int64_t ms;
        const char* caption;
    };
    std::int64_t at = 0;
    for (const Row& r : std::initializer_list<Row>{{14499, " 沃岚麻将..."},
                                                   {14500, "奖励丰富"},
                                                   {28999, "奖励丰富"},
                                                   {29000, "点击报名"},
                                                   {43500, " 沃岚麻将..."},
                                                   {58000, "奖励丰富"}}) {
        clock().advance(r.ms - at);
        at = r.ms;
        stepAt(t0 + static_cast<std::uint32_t>(r.ms / 1000));
        EXPECT_EQ(caption(), QString::fromUtf8(r.caption)) << r.ms << " ms";
    }

    // Signing up replaces the set at once, from its first text, with fresh numbers each second.
    dispatch(signUpReply(1, "成功"));
    clock().advance(1000);
    m.MatchTimerTick();
    EXPECT_EQ(m.RotationTexts,
              (QStringList{" 沃岚麻将...", "12人已报名", "剩10分开始", "点击查看详细"}));
    EXPECT_EQ(caption(), " 沃岚麻将...");
    clock().advance(14500);
    m.MatchTimerTick();
    EXPECT_EQ(caption(), "12人已报名");
}

TEST_F(MatchClock, RunningCaptionsCountTheMinutesToTheEnd)
{
    controls().ImgShowMatch.setEnabled(true);
    LiveMatch& lm = m.live(1);
    lm.SignedUp = 1;
    lm.Running = 1;
    lm.MyScore = 1250;
    lm.MyPlace = 3;
    struct Row {
        int secondsToEnd;
        const char* minutes;
    };
    for (const Row& r : std::initializer_list<Row>{
             {100, "剩2分结束"}, {120, "剩2分结束"}, {121, "剩3分结束"}, {1, "剩1分结束"}}) {
        stepAt(kStart + 600 - static_cast<std::uint32_t>(r.secondsToEnd));
        ASSERT_EQ(m.RotationTexts.size(), 5) << r.secondsToEnd;
        EXPECT_EQ(m.RotationTexts, (QStringList{" 沃岚麻将...", "1250积分", "第3名",
                                                QString::fromUtf8(r.minutes), "点击查看排名"}))
            << r.secondsToEnd << " s before the end";
    }
    lm.MyPlace = 0;
    clock().advance(1000);
    m.MatchTimerTick();
    EXPECT_EQ(m.RotationTexts[2], "无排名");
}

TEST_F(MatchClock, ShownRowsCountDown)
{
    struct Row {
        const char* what;
        int running;
        int secondsAfterStart; // negative: before it
        std::int32_t left;
    };
    for (const Row& r : std::initializer_list<Row>{
             {"waiting, 90 s to go", 0, -90, 90},
             {"waiting, the start has passed", 0, 5, 3},
             {"running, 100 s to the end", 1, 500, 100},
             {"running, before its start", 1, -5, 3},
             {"running, past its end", 1, 601, 3},
             {"ended, before its start", 2, -5, 5},
             {"ended, inside the run", 2, 100, 500},
             {"ended, past the run", 2, 700, 100},
         }) {
        m.live(1).Running = static_cast<std::uint8_t>(r.running);
        m.BuildShownMatchList();
        ASSERT_EQ(m.ShownMatchCount, 1);
        stepAt(static_cast<std::uint32_t>(static_cast<std::int64_t>(kStart) + r.secondsAfterStart));
        EXPECT_EQ(m.ShownMatches[1].SecondsLeft, r.left) << r.what;
    }
}

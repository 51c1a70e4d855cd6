#pragma once
// The props plug-in host: loading the plug-in when the profiles allow it, its outputs (messages,
// notices, frames, clicks and keys), its notice label on TimerProp, the hand's result that it
// computes (held here for the chests and the settlement), and its shutdown.

#include "core/vb.h"
#include "net/game_frame.h"
#include "platform/plugin_host.h"
#include "ui/timer.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Client;

class PropHost {
public:
    explicit PropHost(Client& c);
    PropHost(const PropHost&) = delete;
    PropHost& operator=(const PropHost&) = delete;

    Client& c;

    // The props plug-in: -1 disabled, 0 not loaded, 1 active, 2 active with treasure chests.
    std::int16_t Prop_GameDllState = 0;
    // The props plug-in, as the platform hosts it.
    PluginHost& PropPlugin;
    bool PropPluginReady = false;
    // The last output fetched from the plug-in.
    QImage PluginPicture;
    QString PluginText;
    std::vector<std::uint8_t> PluginFrameBytes;
    int PluginOutputKind = -1;
    std::vector<int> PropNoticeParams; // width, height, left, top of the notice
    std::vector<int> PropNoticeStyle;  // interval, duration in ticks, font size, colour, alignment
    // The notice's own time on TimerProp.
    bool NoticeOn = false;
    int NoticeTicks = 0;
    int NoticeDuration = 0;
    // The notice and coin-count timer (designed at 50 ms, off until used).
    ui::Timer TimerProp;
    // The hand's result is awaited from the plug-in (from the hand's settlement frames), and the
    // plug-in has its data (a prop frame came); stamped so that a silent plug-in cannot hold the
    // settlement back.
    bool PropResultPending = false;
    bool PropScorePending = false;
    std::int64_t PropResultSince = 0;
    // The hand was settled by a plug-in path: nothing settles it again.
    bool PropHandSettled = false;
    // 1 while a hand's result is awaited, 2 after the settlement, 0 otherwise; PropFollowUp: the
    // table was left meanwhile, and the plug-in ends after the settlement.
    int PropFollowMode = 0;
    bool PropFollowUp = false;
    // The chests' layout the plug-in gave, and the hand's result it computed.
    ChestLayout Chest;
    std::array<double, 4> PropScore{};
    std::array<QString, 4> PropScoreText{};
    std::array<std::array<QString, 4>, 2> PropInfo{};
    // A seat's share of the hand's result: its amount and its items' text ('|' between items).
    struct SeatPropScore {
        double score = 0;
        QString text;
    };
    // The settlement takes a seat's share: the seat's amount and text are cleared, and the info
    // of every seat with them.
    SeatPropScore TakePropScore(int seat);

    // True when the plug-in was loaded and initialised.
    bool InitPropPlugin();
    void ExitPropPlugin(int& mode);
    // The plug-in stays off (the profiles do not allow it, or it refused a seat).
    void DisablePropPlugin();
    // The table is left: a plug-in in follow mode is told to follow up, any other running one ends.
    void LeavePropPlugin();
    // A new hand: no follow-up is due.
    void ResetPropFollow();
    // Truth value: the plug-in is due to hear of the seats' state, once in a hand: set when a hand
    // starts, cleared when it has heard and by a new login.
    int PropSeatStateDue() const { return propSeatStateDue_; }
    void MarkSeatStateDue() { propSeatStateDue_ = vb::kTrue; }
    void ClearSeatStateDue() { propSeatStateDue_ = 0; }
    // A player left the table: while the plug-in runs and a hand has started, the first time in
    // the hand the plug-in hears that the three opponents' seats are no longer taken, their
    // avatars show again and the plug-in starts afresh from newkpp.xml.
    void PlayerLeftTable();
    // The settlement is shown: a plug-in told to follow up ends now, any other follows the hand.
    void FollowSettlement();
    // A prop frame came: the plug-in has the data of the hand's result.
    void PropScoreArrived();
    // Leaves the text cut to 45 characters.
    void AddPropMessage(QString& text);
    void ShowPropNotice(const QString& text, const std::vector<int>& box,
                        const std::vector<int>& style);
    // The notice's time stops (the label is taken by the chests).
    void StopNoticeTime();
    // TimerProp runs the coin count at the interval given.
    void StartCoinTimer(int intervalMs);
    void TimerProp_Timer();
    // The scheduler's props step: the plug-in's outputs, the hand's result and the chest
    // countdown. False when it ended early.
    bool PropsStep();
    // A hand was settled with the plug-in running (the four settlement frames are in).
    void StartPropHandResult();
    // The settlement of a hand from a plug-in path, once per hand, then InitShowNext(False).
    void SettlePropHand();
    // The plug-in's output just fetched.
    void HandlePluginOutput();

    // ---- Asked by the table ---------------------------------------------------------------------
    // The plug-in's notice hides (the table display is cleared).
    void HidePropNotice();

private:
    void clearPropResult();

    int propSeatStateDue_ = 0;
};

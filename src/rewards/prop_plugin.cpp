// The props plug-in host: loading the plug-in when the profiles allow it, its outputs (messages,
// notices, frames, clicks and keys), its notice label on TimerProp, the hand's result that it
// computes, and its shutdown.

#include "rewards/prop_plugin.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "chat/chat.h"
#include "core/vb.h"
#include "net/frame_writer.h"
#include "rewards/rewards.h"
#include "session/session.h"
#include "settlement/settlement.h"
#include "ui/colors.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcProps, "mjtable.rewards.props", QtWarningMsg)

namespace {

// How long the plug-in may take to hand over a hand's result before the hand is settled without
// it.
constexpr std::int64_t kPropResultLimitMs = 10000;
// TimerProp's designed interval.
constexpr int kTimerPropMs = 50;

// Entry i of a list the plug-in handed out; 0 when it is missing.
int valueAt(const std::vector<int>& values, std::size_t i)
{
    return i < values.size() ? values[i] : 0;
}

QString propPluginPath(const Client& c)
{
    return QDir(c.appDir()).filePath(QStringLiteral("plugin/tools/libItemLib.so"));
}

} // namespace

bool PropHost::InitPropPlugin()
{
    const Session& p = c.session;
    RewardControls& ui = c.rewards.controls();
    try {
        c.table.ShowBagButton();
        c.mainwindow.PreviewTableKeys();
        c.clock().randomize();
        if (!PropPlugin.loaded()) {
            // A file or a folder of the name says that the plug-in is wanted.
            if (!p.InGame || !QFileInfo::exists(propPluginPath(c))) {
                Prop_GameDllState = -1;
                return false;
            }
            PropPlugin.load(propPluginPath(c));
        }
        if (!PropPlugin.loaded() || !p.InGame) {
            Prop_GameDllState = -1;
            return false;
        }
        Prop_GameDllState = -1;
        int scaleMode = c.scale.ScaleY == 1.0 ? 1 : 2;
        QString account = p.cmdLine.AccountName;
        QString ticket = p.cmdLine.LobbyTicket;
        int initValue = p.cmdLine.PropInitValue;
        if (!PropPlugin.Initdll(account, ticket, QStringLiteral("DLL"),
                                static_cast<qlonglong>(c.mainForm().winId()),
                                QStringLiteral("newkpp"), scaleMode, initValue)) {
            PropPluginReady = false;
            Prop_GameDllState = 0;
            PropPlugin.unload();
            return false;
        }
        Prop_GameDllState = PropPlugin.GetBaoInfo(Chest) ? 2 : 1;
        // The chests' click is wired at the plug-in's first start; a restart finds it wired.
        if (!ui.ImgProp.events().Click)
            ui.ImgProp.events().Click = [this](int index) {
                c.rewards.chests.ImgProp_Click(index);
            };
        ui.ImgProp[0].setVisible(false);
        ui.ImgProp[0].setEnabled(false);
        for (int k = 1; k < propplugin::kChests; ++k) {
            ui::Image& chest = ui.ImgProp.loaded(k) ? ui.ImgProp[k] : ui.ImgProp.Load(k);
            chest.setVisible(false);
            chest.setEnabled(false);
        }
        PropPluginReady = true;
        qCInfo(lcProps) << "props plug-in running, state" << Prop_GameDllState;
        return true;
    } catch (const vb::Error& e) {
        qCWarning(lcProps) << "props plug-in not started:" << e.what();
        return false;
    }
}

void PropHost::ExitPropPlugin(int& mode)
{
    if (Prop_GameDllState < 1)
        return;
    PropPlugin.InitExit(mode);
    Prop_GameDllState = 0;
    PropPluginReady = false;
    TimerProp.setEnabled(false);
    // A hand whose result was still awaited, or whose chests were still open, is settled now,
    // without the result the plug-in did not hand over.
    const bool awaited = PropResultPending;
    const bool chestsOpen = c.rewards.chests.StopChests();
    const bool unsettled = awaited || chestsOpen;
    RewardControls& ui = c.rewards.controls();
    for (int k = ui.ImgProp.UBound(); k >= 1; --k)
        if (ui.ImgProp.loaded(k))
            ui.ImgProp.Unload(k);
    ui.ImgProp[0].setVisible(false);
    ui.ImgProp[0].setEnabled(false);
    ui.LbProp.setCaption(QString());
    ui.LbProp.setVisible(false);
    if (unsettled && mode != 1) {
        PropResultPending = false;
        PropScorePending = false;
        if (awaited)
            clearPropResult();
        qCInfo(lcProps) << "the props plug-in ended before the hand was settled";
        SettlePropHand();
    }
}

void PropHost::DisablePropPlugin()
{
    Prop_GameDllState = -1;
}

void PropHost::LeavePropPlugin()
{
    if (PropFollowMode == 1) {
        PropFollowUp = true;
    } else if (Prop_GameDllState > 0) {
        int mode = 0;
        ExitPropPlugin(mode);
    }
}

void PropHost::PlayerLeftTable()
{
    if (Prop_GameDllState <= 0 || c.table.hands.HandStarted == 0 || propSeatStateDue_ == 0)
        return;
    propSeatStateDue_ = 0;
    for (int i = 1; i <= 3; ++i)
        PropPlugin.rec_state(2, vb::kFalse, i);
    c.table.seats.ShowOpponentAvatars();
    PropPlugin.Ainit(QStringLiteral("newkpp") + QStringLiteral(".xml"));
}

void PropHost::ResetPropFollow()
{
    PropFollowUp = false;
    PropFollowMode = 0;
}

void PropHost::FollowSettlement()
{
    if (PropFollowUp) {
        if (Prop_GameDllState > 0) {
            int mode = 0;
            ExitPropPlugin(mode);
        }
        PropFollowMode = 0;
    } else {
        PropFollowMode = 2;
    }
}

void PropHost::PropScoreArrived()
{
    PropScorePending = true;
}

void PropHost::AddPropMessage(QString& text)
{
    c.chat.AddHistoryText(text, 44);
    text = text.left(45);
    c.chat.PushNoticeLine(text);
}

void PropHost::ShowPropNotice(const QString& text, const std::vector<int>& box,
                              const std::vector<int>& style)
{
    ui::Label& notice = c.rewards.controls().LbProp;
    notice.setVisible(false);
    notice.Move(valueAt(box, 2), valueAt(box, 3), valueAt(box, 0), valueAt(box, 1));
    // What the plug-in asks for outside what a label can take keeps the label's own.
    if (const int size = valueAt(style, 2); size >= 1 && size <= 72)
        notice.setFontSize(size);
    if (const int colour = valueAt(style, 3); colour >= 0 && colour <= 0xFFFFFF)
        notice.setForeColor(static_cast<ui::VbColor>(colour));
    if (const int alignment = valueAt(style, 4); alignment >= 0 && alignment <= 2)
        notice.setAlignment(alignment);
    notice.setCaption(text);
    notice.setVisible(true);
    notice.ZOrder(0);
    if (valueAt(style, 0) >= 1 && valueAt(style, 1) >= 1) {
        TimerProp.setInterval(valueAt(style, 0));
        NoticeDuration = valueAt(style, 1);
        NoticeTicks = 0;
        NoticeOn = true;
        TimerProp.setEnabled(true);
    }
}

void PropHost::StopNoticeTime()
{
    NoticeOn = false;
}

void PropHost::StartCoinTimer(int intervalMs)
{
    TimerProp.setInterval(intervalMs);
    NoticeOn = false;
    TimerProp.setEnabled(true);
}

void PropHost::TimerProp_Timer()
{
    TimerProp.setEnabled(false);
    if (c.rewards.chests.CoinAnimOn) {
        if (c.rewards.chests.CoinCountTick())
            TimerProp.setEnabled(true);
        return;
    }
    if (NoticeOn && ++NoticeTicks == NoticeDuration) {
        ui::Label& notice = c.rewards.controls().LbProp;
        notice.setCaption(QString());
        notice.setVisible(false);
        NoticeTicks = 0;
        NoticeOn = false;
        return;
    }
    TimerProp.setEnabled(true);
}

bool PropHost::PropsStep()
{
    if (Prop_GameDllState > 0) {
        const int outputs = PropPlugin.CheckSendBuff();
        for (int i = 0; i < outputs; ++i) {
            if (Prop_GameDllState < 1)
                return false;
            PluginOutputKind = -1;
            PropPlugin.GetSendBuff(PluginPicture, PluginText, PluginFrameBytes, PluginOutputKind,
                                   PropNoticeParams, PropNoticeStyle);
            HandlePluginOutput();
        }
    }
    if (PropResultPending) {
        if (Prop_GameDllState < 1) {
            PropResultPending = false;
            SettlePropHand();
            return false;
        }
        if (!PropScorePending) {
            PropResultPending = false;
            SettlePropHand();
        } else if (PropPlugin.GetScoreInfo(PropScoreText, PropScore, PropInfo) == 1) {
            PropResultPending = false;
            PropScorePending = false;
            if (Prop_GameDllState == 2)
                c.rewards.chests.ShowTreasureChests();
            else
                SettlePropHand();
        } else if (c.clock().milliseconds() - PropResultSince >= kPropResultLimitMs) {
            qCWarning(lcProps) << "no hand result from the props plug-in: settled without it";
            PropResultPending = false;
            PropScorePending = false;
            clearPropResult();
            SettlePropHand();
        }
    }
    if (c.rewards.chests.ChestCountdownOn)
        c.rewards.chests.ChestCountdownTick();
    return true;
}

void PropHost::HandlePluginOutput()
{
    // The seat or key an output names, as a whole number; none when its text holds none that fits.
    const auto number = [this]() -> std::optional<int> {
        double v = 0;
        try {
            v = vb::Val(PluginText);
        } catch (const vb::Error&) {
            return std::nullopt; // beyond a Double ("1e999")
        }
        if (!(v > -32768.5 && v < 32767.5))
            return std::nullopt;
        return vb::CInt(v);
    };
    using namespace propplugin;
    switch (PluginOutputKind) {
    case OutMessage:
        if (!PluginText.isEmpty()) {
            AddPropMessage(PluginText);
            PluginText.clear();
        }
        break;
    case OutNotice:
        if (!PluginText.isEmpty() && PropNoticeParams.size() == 4) {
            ShowPropNotice(PluginText, PropNoticeParams, PropNoticeStyle);
            PluginText.clear();
            PropNoticeParams.clear();
            PropNoticeStyle.clear();
        }
        break;
    case OutFrame:
        if (PluginFrameBytes.size() == kFrameBytes) {
            GameFrame out{};
            frame::Writer(out).bytes(0, PluginFrameBytes);
            c.session.QueueFrame(out);
            std::copy(out.begin(), out.end(), PluginFrameBytes.begin());
        }
        break;
    case OutHeadClick:
        if (const auto k = number(); k && *k >= 1 && *k <= 3)
            c.mainwindow.Tou_Click(*k);
        break;
    case OutKey:
        if (const auto k = number())
            c.mainwindow.Pic1_KeyDown(*k, 0);
        break;
    case OutHeadHover:
        if (const auto k = number(); k && *k >= 0 && *k <= 3)
            c.mainwindow.Tou_MouseMove(*k, 0, 0, 0, 0);
        break;
    default:
        break;
    }
}

void PropHost::StartPropHandResult()
{
    PropResultPending = true;
    PropResultSince = c.clock().milliseconds();
    PropHandSettled = false;
    PropFollowMode = 1;
    clearPropResult();
    PropPlugin.InitShowEnd();
}

void PropHost::SettlePropHand()
{
    if (PropHandSettled)
        return;
    PropHandSettled = true;
    c.settlement.ShowSettlement();
    if (Prop_GameDllState > 0)
        PropPlugin.InitShowNext(false);
}

void PropHost::clearPropResult()
{
    PropScore = {};
    PropScoreText = {};
    PropInfo = {};
}

PropHost::PropHost(Client& c) : c(c), PropPlugin(*c.platform().plugin)
{
    TimerProp.setClock(&c.clock());
    TimerProp.setInterval(kTimerPropMs);
    TimerProp.onTimer = [this] { TimerProp_Timer(); };
}

PropHost::SeatPropScore PropHost::TakePropScore(int seat)
{
    SeatPropScore taken{std::exchange(vb::At(PropScore, seat), 0.0),
                        std::exchange(vb::At(PropScoreText, seat), QString())};
    PropInfo = {};
    return taken;
}

// ---- Asked by the table -------------------------------------------------------------------------

void PropHost::HidePropNotice()
{
    c.rewards.controls().LbProp.setVisible(false);
}

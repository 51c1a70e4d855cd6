// Every frame received from the game server takes effect here: the session bytes are kept, the
// command's handler runs (or the frame goes to the props plug-in or the match subsystem), and the
// jade exchange button comes back to the front. A handler that fails ends the program through the
// common error exit.

#include "app/client.h"
#include "match/match_handlers.h"
#include "net/commands.h"
#include "net/frame_reader.h"
#include "session/handlers/bao.h"
#include "session/handlers/chat.h"
#include "session/handlers/claim_offer.h"
#include "session/handlers/coins.h"
#include "session/handlers/continue.h"
#include "session/handlers/drops.h"
#include "session/handlers/hand_start.h"
#include "session/handlers/leaving.h"
#include "session/handlers/login.h"
#include "session/handlers/reconnect.h"
#include "session/handlers/seats.h"
#include "session/handlers/settlement.h"
#include "session/handlers/snapshot.h"
#include "session/handlers/tiles.h"
#include "session/session.h"
#include "ui/scene_dump.h"

void Session::DispatchServerMessage(const CommandRecord& info)
{
    const frame::Reader msg(Msg);
    if (!cmd::keepsSessionBytes(msg.byte(3))) {
        SessionBytes[0] = msg.byte(kSessionOffset);
        SessionBytes[1] = msg.byte(kSessionOffset + 1);
    }
    qCDebug(lcSession) << "dispatch"
                       << cmd::logName(info.Command, cmd::Direction::FromServer).c_str();
    try {
        RunHandler(info);
        c.rewards.exchange.BringButtonToFront();
    } catch (const std::exception& e) {
        qCWarning(lcSession) << cmd::logName(info.Command, cmd::Direction::FromServer).c_str()
                             << "failed:" << e.what();
        ErrorExit();
    }
    ui::writeSceneDumpIfRequested();
}

void Session::RunHandler(const CommandRecord& info)
{
    const cmd::Info row = cmd::fromServer(info.Command);
    Rewards& r = c.rewards;
    auto taken = [&](std::string_view taker) {
        if (dispatchTrace)
            dispatchTrace(info.Command, taker);
    };
    switch (row.route) {
    case cmd::Route::Handler:
        switch (info.Command) {
#define MJ_DISPATCH_Handler(number, name)                                                          \
    case number:                                                                                   \
        taken("On" #name);                                                                         \
        handlers::On##name(*this, info);                                                           \
        return;
#define MJ_DISPATCH_PropPlugin(number, name)
#define MJ_DISPATCH_PropScore(number, name)
#define MJ_DISPATCH_MatchStandings(number, name)
#define MJ_DISPATCH_Match(number, name)
#define MJ_DISPATCH_None(number, name)
#define MJ_DISPATCH(number, name, direction, route, deferral) MJ_DISPATCH_##route(number, name)
            MJ_PROTOCOL_COMMANDS(MJ_DISPATCH)
#undef MJ_DISPATCH
#undef MJ_DISPATCH_None
#undef MJ_DISPATCH_Match
#undef MJ_DISPATCH_MatchStandings
#undef MJ_DISPATCH_PropScore
#undef MJ_DISPATCH_PropPlugin
#undef MJ_DISPATCH_Handler
        default:
            return;
        }
    case cmd::Route::PropScore:
        if (r.plugin.Prop_GameDllState > 0) {
            r.plugin.PropScoreArrived();
            taken("Rec_MSG");
            r.plugin.PropPlugin.Rec_MSG(Msg);
        }
        return;
    case cmd::Route::MatchStandings:
        taken("HandleMatchRoomStandings");
        c.match.HandleMatchRoomStandings(Msg);
        return;
    case cmd::Route::Match:
        return;
    case cmd::Route::PropPlugin:
    case cmd::Route::None:
        if (r.plugin.Prop_GameDllState > 0) {
            taken("Rec_MSG");
            r.plugin.PropPlugin.Rec_MSG(Msg);
        } else if (info.Command != cmd::PropFrame44 && info.Command != cmd::PropFrame) {
            // Without the plug-in, a number that is no command of the table (0, 200, a command
            // only the client sends) means nothing: most often a stream out of step. The log
            // names the whole number of bytes 2-3, of which byte 3 was taken.
            handlers::LogDropped(frame::Reader(Msg).u16(2),
                                 "is no command of the table and no props plug-in runs");
        }
        return;
    }
}

void Session::ViewAddTilesToHand(std::uint8_t seat, std::uint8_t count,
                                 const std::array<std::int16_t, 4>& tiles)
{
    if (IsSpectator)
        c.spectator.SpectatorAddTilesToHand(seat, count, tiles);
    else
        c.table.hands.AddTilesToHand(seat, count, tiles);
}

void Session::ViewShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t image)
{
    if (IsSpectator)
        c.spectator.SpectatorShowDiscard(seat, code, image);
    else
        c.table.hands.ShowDiscard(seat, code, image);
}

// ---- What the main window's input asks of the session ------------------------------------------

void Session::TraceDispatch(std::function<void(int command, std::string_view taker)> trace)
{
    dispatchTrace = std::move(trace);
}

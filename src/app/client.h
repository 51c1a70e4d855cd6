#pragma once
// The Client owns the whole run: the platform seams and one object per subsystem, each holding
// that subsystem's state and procedures. Subsystems reach each other through it.

#include "platform/platform.h"

#include "app/tick.h"
#include "chat/chat.h"
#include "claims/claims.h"
#include "mainwindow/mainwindow.h"
#include "match/match.h"
#include "media/media.h"
#include "own_play/own_play.h"
#include "rewards/rewards.h"
#include "settlement/settlement.h"
#include "spectator/spectator.h"
#include "table/table.h"
#include "ui/scale.h"

#include <memory>

class MainForm;
class Session;
class VosSet;
class frmOtherExit;

class Client {
public:
    explicit Client(std::unique_ptr<Platform> platform);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    Platform& platform() { return *platform_; }
    Clock& clock() { return *platform_->clock; }
    const QString& appDir() const { return platform_->appDir; }
    // Shows a message box (also logged to standard error); returns the answer.
    int msgBox(const QString& prompt, int buttons, const QString& title);
    // Ends the program through the one exit (hooks first). Never returns.
    [[noreturn]] void end(int status);

    // The main window, created on first use.
    MainForm& mainForm();
    // The sound settings window, created on first use.
    VosSet& vosSet();
    // The dialog for a table that must be left, created on first use; unloading it deletes it
    // once the event that closed it has been handled.
    frmOtherExit& otherExit();
    void unloadOtherExit();
    bool otherExitLoaded() const { return otherExit_ != nullptr; }

private:
    std::unique_ptr<Platform> platform_;
    // Held apart so that only the files that use the session include its header.
    std::unique_ptr<Session> session_;

public:
    Session& session;
    // The table's scale, set once by start-up.
    ui::Scale scale;
    Media media;
    Table table;
    Claims claims;
    MainWindow mainwindow;
    OwnPlay ownPlay; // the own seat's play: its offer, input and turn countdown
    Settlement settlement;
    Spectator spectator;
    Chat chat;
    Match match;
    Rewards rewards;
    Tick tick; // the 50 ms tick, its steps calling the subsystems above

private:
    // Windows last, so that they go before the subsystems their handlers use.
    std::unique_ptr<MainForm> mainForm_;
    std::unique_ptr<VosSet> vosSet_;
    std::unique_ptr<frmOtherExit> otherExit_;
};

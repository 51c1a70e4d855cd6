// The main window minimised or restored, and closed: the speech bubbles, the lobby window and the
// props plug-in kept in step, and the orderly end of the program.

#include "app/client.h"
#include "app/main_form.h"
#include "session/session.h"

#include <QApplication>

void Session::Form_Resize()
{
    MainForm& form = c.mainForm();
    if (form.isMinimized()) {
        c.chat.HideSpeakBoxes();
        return;
    }
    form.bringToFront();
    form.activateWindow();
    c.mainwindow.WindowRestored();
    MinimizeLobbyWindow();
    if (c.rewards.plugin.Prop_GameDllState > 0)
        c.rewards.plugin.PropPlugin.FixBuffPos();
    if (c.settlement.juNum > 0)
        c.chat.ResetSpeakBoxes();
}

void Session::Form_Unload()
{
    // The lobby's messages first: nothing may reach a window that is going.
    UnhookLobbyMessages();
    ConnectWatch.stop();
    connection.StopProxyWatch();
    LobbyWatch.setEnabled(false);
    UnloadReconnectWindow();
    Media& m = c.media;
    if (m.MusicOn != 0)
        m.StopMusic();
    if (m.SoundOn != 0)
        m.StopSound();
    MainForm& form = c.mainForm();
    for (QWidget* w : ui::Form::programWindows()) {
        if (w != &form && w->isVisible())
            w->close();
    }
    if (c.rewards.plugin.Prop_GameDllState > 0) {
        int mode = 1;
        c.rewards.plugin.ExitPropPlugin(mode);
    }
    c.end(ProgramEnd::kPlanned);
}

#pragma once
// Scripted mouse input for unattended runs (end-to-end tests, recorded demos): when the
// environment variable MJTABLE_INPUT_SCRIPT names a file, the table surface Pic1 gets the mouse
// presses the file lists, each once the server frame it waits for has been handled. One step per
// line; blank lines and lines starting with "#" are skipped:
//
//   ClaimOffer 1 left Operation 1     after the 1st ClaimOffer: left click on Operation(1)
//   ClaimOffer 2 right at 300 300     after the 2nd ClaimOffer: right click at (300, 300) on Pic1
//
// The command is named as the protocol's command table names it. A click is a real press and
// release at the centre of the control (or at the point) on Pic1, so that it meets whatever lies
// on top there, as a player's click would. A step that names no control, or a malformed line, is
// logged and skipped.

#include <QString>
#include <vector>

class Client;

struct ScriptedClick {
    QString command; // the server command after whose n-th dispatch the click comes
    int occurrence = 1;
    int button = 1;      // VB button: 1 left, 2 right
    QString control;     // windowless control of Pic1; empty: at the point
    int index = -1;      // element of a control array, -1 for a single control
    double x = 0, y = 0; // the point, for a click "at"
};

// The steps of a script's text; malformed lines are left out (and logged).
std::vector<ScriptedClick> ParseInputScript(const QString& text);

// Installs the script named by MJTABLE_INPUT_SCRIPT, if any, on the client's dispatcher.
void InstallScriptedInput(Client& c);

#pragma once
// frmOtherExit: the dialog for a table that must be left. Its callers put the message into Label1
// and show it; OK leaves the table for the lobby, Cancel keeps the player at the table (the start
// button then leaves it). Neither does anything while a hand is being played.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"

class Client;

class frmOtherExit : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 300;
    static constexpr int kClientHeight = 150;

    explicit frmOtherExit(Client& c);

    Client& c;
    ui::Surface Surface;
    ui::Label Label1;    // the message
    ui::Image imgOK;     // leave for the lobby
    ui::Image imgCancel; // stay at the table

    void imgOK_Click();
    void imgCancel_Click();
    // Topmost, centred over the main window, shown.
    void ShowOverMainForm();
};

#pragma once
// frmExit: the small modeless dialog through which the player leaves the table. Esc on the table
// and the tool bar's exit button show and hide it (MainWindow::ToggleExitDialog); its leave button
// tells the server, resets the table and hands the screen back to the lobby; its stay button
// closes it. Made on first use by MainWindow, unloaded (deleted) by stay, leave and the boss key.
// It opens without taking the keyboard, and whatever keys reach it act at the table. It is drawn
// translucent over the table (ui/translucent.h).

#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"

class Client;

class frmExit : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 320;
    static constexpr int kClientHeight = 180;

    explicit frmExit(Client& c);

    Client& c;
    ui::Surface Surface;
    ui::Label Label1;    // the question
    ui::Label Label2;    // the warning during a hand
    ui::Label Label3;    // the warning during the start countdown
    ui::Image pbCloseMe; // leave
    ui::Image pbCancel;  // stay

    // Sets the three labels for the moment: the start countdown, a hand being played as a player,
    // or neither.
    void ShowTextsForMoment();
    // Back to the question: the start warning is emptied and hidden (the start countdown ended).
    void ShowQuestion();
    void pbCloseMe_Click();
    void pbCancel_Click();

private:
    void Form_Load();
};

#pragma once
// The sound settings window VosSet ("音效设置"): one row per switch (background music, system
// sounds, function sounds, dialect), each with its label picture and a toggle picture, and OK and
// Cancel. A toggle takes effect at once; Cancel flips back the rows toggled since the last OK or
// Cancel. The toggles start out showing 关闭 (turn off) whatever the switches are.
//
// Created on first use and owned by the Client; the main window's settings button shows and hides
// it.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/surface.h"

#include <array>

class Client;

class VosSet : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 221;
    static constexpr int kClientHeight = 331;

    explicit VosSet(Client& c);

    Client& c;
    // The client area, with the background picture.
    ui::Surface Surface;
    ui::ControlArray<ui::Image> Image1;   // row labels 0..3
    ui::ControlArray<ui::Image> Command2; // row toggles 0..3
    ui::ControlArray<ui::Image> Command1; // 0 OK, 1 Cancel
    // Per row: toggled an odd number of times since the last OK or Cancel (-1/0).
    std::array<int, 4> OptionChanged{};

    void Command2_Click(int index);
    void Command1_Click(int index);

private:
    void Form_Load();
    // Row 0: music on (restarted from the beginning) or off (the main buffer stopped).
    void setMusic(int on);
    void showToggle(int row, int on);
};

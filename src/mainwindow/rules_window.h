#pragma once
// rule: the rules window. Shows rule.ini, the operator's free text beside the program, whole and
// unchanged (read once per run as GBK, not parsed). Dragged by a press on its margins. Made on
// first touch by MainWindow; the tool bar opens and closes it, the boss key and the table hide it.

#include "ui/form.h"
#include "ui/label.h"
#include "ui/surface.h"

class Client;

class rule : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 335;
    static constexpr int kClientHeight = 533;

    explicit rule(Client& c);

    Client& c;
    ui::Surface Surface;
    ui::Label Label1; // the title
    ui::Label Label2; // the whole text of rule.ini

    // Centres the window on the main window.
    void CentreOnMainForm();

private:
    void Form_Load();
};

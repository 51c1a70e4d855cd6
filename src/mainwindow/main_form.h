#pragma once
// The main window: borderless, laid out for 1024 x 768 design pixels, with the table surface Pic1
// covering it. Every table control lies on Pic1.

#include "ui/form.h"
#include "ui/surface.h"

class Client;

class MainForm : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kDesignWidth = 1024;
    static constexpr int kDesignHeight = 768;

    explicit MainForm(Client& c);

    Client& c;
    ui::Surface Pic1;
};

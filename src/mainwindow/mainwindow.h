#pragma once
// Table input and main window: MainForm, keys, tool bar, tile input, exit dialog, rules.

class Client;

class MainWindow {
public:
    explicit MainWindow(Client& c) : c(c) {}
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    Client& c;
};

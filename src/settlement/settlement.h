#pragma once
// Settlement and hand history: score sheet, coins and totals, info.KP.

class Client;

class Settlement {
public:
    explicit Settlement(Client& c) : c(c) {}
    Settlement(const Settlement&) = delete;
    Settlement& operator=(const Settlement&) = delete;

    Client& c;
};

#pragma once
// Bets, props plug-in host and rewards.

class Client;

class Rewards {
public:
    explicit Rewards(Client& c) : c(c) {}
    Rewards(const Rewards&) = delete;
    Rewards& operator=(const Rewards&) = delete;

    Client& c;
};

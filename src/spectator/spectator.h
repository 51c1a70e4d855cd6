#pragma once
// Spectator side view and automatic play.

class Client;

class Spectator {
public:
    explicit Spectator(Client& c) : c(c) {}
    Spectator(const Spectator&) = delete;
    Spectator& operator=(const Spectator&) = delete;

    Client& c;
};

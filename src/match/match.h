#pragma once
// Matches and prop catalogue, system notices.

class Client;

class Match {
public:
    explicit Match(Client& c) : c(c) {}
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    Client& c;
};

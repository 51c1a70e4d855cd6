#pragma once
// Claims and melds: the own claim cycle and every announced operation.

class Client;

class Claims {
public:
    explicit Claims(Client& c) : c(c) {}
    Claims(const Claims&) = delete;
    Claims& operator=(const Claims&) = delete;

    Client& c;
};

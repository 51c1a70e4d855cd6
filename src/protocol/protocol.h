#pragma once
// Connection and server protocol: frames, rings, the tick, dispatch, start-up, the lobby link.

class Client;

class Protocol {
public:
    explicit Protocol(Client& c) : c(c) {}
    Protocol(const Protocol&) = delete;
    Protocol& operator=(const Protocol&) = delete;

    Client& c;
};

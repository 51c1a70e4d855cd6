#pragma once
// Table display: layout, walls, seat records, deal, draw, discard, sort and reveal.

class Client;

class Table {
public:
    explicit Table(Client& c) : c(c) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Client& c;
};

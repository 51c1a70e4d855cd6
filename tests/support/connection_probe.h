#pragma once
// The connection's rings and held-back frames, which tests read and set to build a situation
// (a half-read ring, a deferral in force) without the frames that would lead there.

#include "net/connection.h"

struct ConnectionProbe {
    static auto& rings(Connection& connection) { return connection.rings; }
    static auto& deferral(Connection& connection) { return connection.deferral; }
    static const auto& rings(const Connection& connection) { return connection.rings; }
    static const auto& deferral(const Connection& connection) { return connection.deferral; }
};

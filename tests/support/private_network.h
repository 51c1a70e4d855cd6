#pragma once
// A test that needs a machine-wide name of its own (the fixed window captions, which are abstract
// socket names) runs again in a private user and network namespace (unshare), where no demo and
// no other run of the suite can hold the name.

#include <QString>
#include <gtest/gtest.h>

// Whether this process is the run inside the private namespace.
bool insidePrivateNetwork();
// Why a private namespace cannot be had here; empty when it can.
QString privateNetworkRefusal();
// Runs the current test again inside a private user and network namespace, its output passed on,
// and expects it to pass.
void runAgainInPrivateNetwork();
// A fresh network namespace starts with its loopback interface down: brings it up.
bool bringLoopbackUp();

// The first statement of such a test: outside the private namespace it runs the test again inside
// one (or skips it, saying why, where the machine refuses one) and returns; inside, the test goes
// on.
#define MJ_RUN_IN_PRIVATE_NETWORK()                                                                \
    do {                                                                                           \
        if (!insidePrivateNetwork()) {                                                             \
            const QString refusal = privateNetworkRefusal();                                       \
            if (!refusal.isEmpty())                                                                \
                GTEST_SKIP() << "needs a private network namespace, as the fixed captions are "    \
                                "machine-wide: "                                                   \
                             << refusal.toStdString();                                             \
            runAgainInPrivateNetwork();                                                            \
            return;                                                                                \
        }                                                                                          \
    } while (false)

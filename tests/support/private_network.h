#pragma once
// A test that needs a machine-wide name of its own (the fixed window captions, which are abstract
// socket names) runs again in a private user and network namespace (unshare), where no demo and
// no other run of the suite can hold the name.

#include <QString>

// Whether this process is the run inside the private namespace.
bool insidePrivateNetwork();
// Why a private namespace cannot be had here; empty when it can.
QString privateNetworkRefusal();
// Runs the current test again inside a private user and network namespace, its output passed on,
// and expects it to pass.
void runAgainInPrivateNetwork();
// A fresh network namespace starts with its loopback interface down: brings it up.
bool bringLoopbackUp();

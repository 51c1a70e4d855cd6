#pragma once
// The own seat's input state, discard turn and expiry count, which tests set to build a situation
// (a turn played, input locked) without the clicks and countdowns that would lead there.

#include "own_play/own_play.h"

struct OwnPlayProbe {
    static OwnPlay::Input& inputState(OwnPlay& play) { return play.inputState_; }
    static int& discardTurn(OwnPlay& play) { return play.discardTurn_; }
    static int& timeoutCount(OwnPlay& play) { return play.timeoutCount_; }
};

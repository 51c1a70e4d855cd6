#pragma once
// The own seat's input state, which tests set to build a situation (a turn played, input locked)
// without the clicks and countdowns that would lead there.

#include "own_play/own_play.h"

struct OwnPlayProbe {
    static OwnPlay::Input& inputState(OwnPlay& play) { return play.inputState_; }
};

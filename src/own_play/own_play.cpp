#include "own_play/own_play.h"

#include "core/vb.h"

OwnPlay::OwnPlay(Client& c) : c(c), autoTurn(c) {}

void OwnPlay::StartUp()
{
    autoTurn.TrusteeMode = vb::kFalse;
    TurnCountdown.Stop();
}

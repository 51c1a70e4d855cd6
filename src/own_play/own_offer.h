#pragma once
// An offer of claims to the own seat as its frame brings it. The session's handler reads the frame
// and hands the offer to the own seat's play, which opens it (OwnPlay::OpenOffer, own_offer.cpp).

#include <cstdint>
#include <vector>

struct OwnOffer {
    std::uint8_t token = 0; // goes back with the answer
    int claims = 0;         // ClaimOp bits 0..9 of the claims offered
    int kongTile = 0;       // the tile of an offered kong
    // The tiles the offer allows to discard, at most a hand's thirteen; empty when it lists none.
    std::vector<int> listed;
    int answerSeconds = 0; // the server's answer time; below 2 it means the default
};

#pragma once
// Claims and melds: the own claim cycle and every announced operation.
//
// ApplyClaimOperation stands in for the claim display until it is built: it does nothing and
// logs each call as a stand-in (mj.standin).

#include <QStringList>
#include <array>
#include <cstdint>

class Client;

class Claims {
public:
    explicit Claims(Client& c) : c(c) {}
    Claims(const Claims&) = delete;
    Claims& operator=(const Claims&) = delete;

    Client& c;

    // Truth values (-1/0).
    int ClaimReplySent = 0; // the own seat has answered the current offer
    int TingFlag = 0;       // the own seat has declared ting in this hand
    int OperationFlags = 0;
    int WinClaimTile = 0;

    // Shows the operation of any seat and applies it to the seat's record and tile images.
    void ApplyClaimOperation(std::int16_t op, std::uint8_t seat,
                             const std::array<std::int16_t, 3>& tiles);
};
